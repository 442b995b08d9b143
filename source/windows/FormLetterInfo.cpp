// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormLetterInfo.h"

#include "ArabAlphabet.h"
#include "QtText.h"
#include "ZU_ControlUtils.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <cstdio>

namespace {

// Builds a modal window with a scrolling list, one row per letter of the alphabet: its joined
// shapes on the left, its name and key on the right. CreateLayout makes the scroll area and its
// content widget, which CreateLetterRows then fills and sizes, so the two must run in that order.
// An event filter on the application takes Page Up and Page Down before the focused control does
// and scrolls the list.
constexpr int DesignWidth = 792;
constexpr int DesignHeight = 566;
constexpr int RowSpacing = 63;

// Isolated, then final, medial and initial as far as the letter joins, separated by blanks.
std::string ShapesText(const TArabLetter& letter)
{
    // Each shape is one byte of the font's own encoding, which the caller turns into a QString. A
    // letter that joins on both sides gives four shapes, one that joins only the previous letter
    // gives two: isolated and final.
    std::string text(1, static_cast<char>(letter.FForms[lfIsolated]));
    const auto add = [&](TLetterForm form) {
        text += ' ';
        text += static_cast<char>(letter.FForms[form]);
    };
    if (letter.FJoinsPrevious)
        add(lfFinal);
    if (letter.FJoinsPrevious && letter.FJoinsNext)
        add(lfMedial);
    if (letter.FJoinsNext)
        add(lfInitial);
    return text;
}

// The name right-aligned in 25 characters, four blanks, the typed key.
QString NameAndKeyText(const TArabLetter& letter)
{
    char text[64];
    const char key[2] = {letter.FInputChar, 0};
    // The fixed width lines up the keys of all rows only in a fixed-pitch font, hence CourierFont
    // for these labels. Text beyond 63 bytes would be cut off.
    std::snprintf(text, sizeof text, "%25s    %s", letter.FName.c_str(), key);
    return QString::fromUtf8(text);
}

} // namespace

TfrmLetterInfo::TfrmLetterInfo(QWidget* parent) : QDialog(parent)
{
    CreateLayout();
    CreateLetterRows();
}

void TfrmLetterInfo::CreateLayout()
{
    setWindowTitle(QString::fromUtf8("Orvan's Arabski Rječnik - Harf info"));
    QFont font = SansFont();
    font.setPixelSize(16);
    setFont(font);
    resize(DesignWidth, DesignHeight);
    const QSize window(DesignWidth, DesignHeight);

    Label1 = new QLabel(QString::fromUtf8("za harf"), this);
    Label1->setObjectName("Label1");
    Label1->move(24, 16);
    Label1->adjustSize();

    Label2 = new QLabel(QString::fromUtf8("Kucaj"), this);
    Label2->setObjectName("Label2");
    Label2->move(526, 16);
    Label2->adjustSize();

    scrChars = new QScrollArea(this);
    scrChars->setObjectName("scrChars");
    scrChars->setFocusPolicy(Qt::NoFocus);
    // The scroll area owns this widget and does not resize it, so CreateLetterRows has to give it
    // its size.
    scrChars->setWidget(new QWidget);
    FAnchors.Add(scrChars, {16, 48, 641, 489}, window, TAnchors::Left | TAnchors::Top);

    btnOk = new QPushButton(QString::fromUtf8("Ok"), this);
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    FAnchors.Add(btnOk, {696, 512, 75, 25}, window, TAnchors::Right | TAnchors::Bottom);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    // The window sees every key first.
    qApp->installEventFilter(this);
}

void TfrmLetterInfo::CreateLetterRows()
{
    QWidget* content = scrChars->widget();
    QFont shapesFont(QString::fromStdString(GetArabAlphabet().FontName()));
    shapesFont.setPointSize(22);
    QFont textFont = CourierFont();
    textFont.setPixelSize(16);
    for (int index = 0; index < ArabLetterCount; ++index) {
        const TArabLetter& letter = GetArabAlphabet().Letters(static_cast<TArabLetterEnum>(index));
        const int top = RowSpacing * index;

        // Rows are 63 pixels apart and the labels 60 high, so they do not overlap: the shapes of
        // row 0 span 10 to 69, those of row 1 start at 73.
        auto* shapes = new QLabel(FontTextToQString(ShapesText(letter)), content);
        shapes->setObjectName(QString("lblShapes%1").arg(index, 2, 10, QChar('0')));
        shapes->setFont(shapesFont);
        shapes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        shapes->setGeometry(15, top + 10, 150, 60);
        FShapesLabels.push_back(shapes);

        auto* text = new QLabel(NameAndKeyText(letter), content);
        text->setObjectName(QString("lblName%1").arg(index, 2, 10, QChar('0')));
        text->setFont(textFont);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->move(260, top + 18);
        text->resize(text->sizeHint().width(), 60);
        FTextLabels.push_back(text);
    }
    // The content reaches to the lowest label, as a scroll box's range does.
    const QRect used = content->childrenRect();
    // QRect's right and bottom are the last pixels inside it, hence the + 1. Using them instead of
    // the width and height keeps the margin left of and above the first label.
    content->resize(used.right() + 1, used.bottom() + 1);
}

QLabel* TfrmLetterInfo::ShapesLabel(int letter) const
{
    // The index is the letter's place in the alphabet, from 0; at() throws for any other, a
    // negative one included.
    return FShapesLabels.at(static_cast<size_t>(letter));
}

QLabel* TfrmLetterInfo::TextLabel(int letter) const
{
    return FTextLabels.at(static_cast<size_t>(letter));
}

bool TfrmLetterInfo::FormKeyDown(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
        ScrollPageUp(scrChars);
        return true;
    case Qt::Key_PageDown:
        ScrollPageDown(scrChars);
        return true;
    default:
        return false;
    }
}

bool TfrmLetterInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Once per key: for the widget it is first delivered to (the focused one, or this window).
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : this;
        // The filter also sees the keys of other windows, which the window test leaves alone. A
        // true result ends the delivery of the key.
        if (watched == target && target->window() == this)
            return FormKeyDown(static_cast<QKeyEvent*>(event)->key());
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmLetterInfo::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FAnchors.Apply();
}

void ShowLetterInfo()
{
    TfrmLetterInfo window;
    window.exec();
}
