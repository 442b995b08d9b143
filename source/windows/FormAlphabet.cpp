// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormAlphabet.h"

#include "ArabDictionary.h"
#include "ArabSettings.h"
#include "QtText.h"
#include "ZU_ControlUtils.h"
#include "ZU_Platform.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The fixed pixel coordinates in CreateLayout are worked out for this window size, and FAnchors
// gets the same pair as its reference size, so a change here means going through those coordinates
// too.
constexpr int DesignWidth = 792;
constexpr int DesignHeight = 566;
constexpr const char* AppVersion = "4.0";
constexpr const char* AppDate = "12-04-2008";

// The label is sized to its caption in the font it inherits, so the parent's font must be set
// first. Nothing resizes it when the text changes later, which is why an empty label needs sizing
// again once it is filled.
QLabel* NewLabel(QWidget* parent, const QString& name, const char* caption, QPoint position)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(name);
    label->move(position);
    label->adjustSize();
    return label;
}

// A count: right-aligned in a label of fixed width.
QLabel* NewCountLabel(QWidget* parent, const QString& name, QPoint position)
{
    QLabel* label = NewLabel(parent, name, "", position);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->resize(41, label->fontMetrics().height());
    return label;
}

// A count wider than its label (a large dictionary) grows to the left, keeping its right edge.
void ShowCount(QLabel* label, long long count)
{
    label->setText(QString::number(count));
    // For example, a label at x 120 with width 41 has its right edge at 160. A text needing 55
    // pixels moves it to 160 - 55 + 1 = 106, and 106 + 55 - 1 is 160 again. A smaller count later
    // keeps the wider label, but stays aligned to the same edge.
    const int wide = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    if (wide > label->width()) {
        const int right = label->geometry().right();
        label->setGeometry(right - wide + 1, label->y(), wide, label->height());
    }
}

} // namespace

// Keeps a reference to the dictionary, which must outlive the window. The controls are built here
// once, while the date and counts are read when the window is shown.
TfrmAlphabet::TfrmAlphabet(const TArabDictionary& dictionary, QWidget* parent)
    : QDialog(parent), FDictionary(dictionary)
{
    CreateLayout();
}

void TfrmAlphabet::CreateLayout()
{
    setWindowTitle(QString::fromUtf8("Orvan's Arabski Rječnik - Info"));
    QFont font = SansFont();
    font.setPixelSize(16);
    setFont(font);
    resize(DesignWidth, DesignHeight);
    const QSize window(DesignWidth, DesignHeight);

    GroupBox3 = new QGroupBox(QString::fromUtf8("Rječnik"), this);
    GroupBox3->setObjectName("GroupBox3");
    GroupBox3->setGeometry(16, 16, 273, 185);
    NewLabel(GroupBox3, "Label1", "zad.snimak:", {20, 40});
    lblSaveDate = NewLabel(GroupBox3, "lblSaveDate", "", {120, 41});
    NewLabel(GroupBox3, "Label6", "Korijenova", {20, 79});
    lblStemCount = NewCountLabel(GroupBox3, "lblStemCount", {120, 79});
    NewLabel(GroupBox3, "Label7", "Riječi", {20, 121});
    lblEntryCount = NewCountLabel(GroupBox3, "lblEntryCount", {120, 121});

    GroupBox2 = new QGroupBox(QString::fromUtf8("Funkcije glavnog menija rječnika"), this);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setGeometry(16, 216, 273, 329);
    const char* keys[] = {"F1 pokazuje info",
                          "F4 briše harfove koje pišete",
                          "F5 show grammar verbs screen",
                          "F6 show grammar screen",
                          "F7 pretraga riječi",
                          "F8 info za harfove na tastaturi",
                          "F12 primjeri promjene glagola"};
    // Collects the rightmost pixel of the key captions. As right() is inclusive, a caption ending
    // at 290 gives a group width of 290 + 1 + 12 = 303; anything up to 260 keeps the design's 273.
    int textRight = 0;
    for (int i = 0; i < 7; ++i) {
        const QLabel* label =
            NewLabel(GroupBox2, QString("lblFunctionKey%1").arg(i), keys[i], {32, 32 + 32 * i});
        textRight = std::max(textRight, label->geometry().right());
    }
    // The stand-in font is wider than "MS Sans Serif": the groups widen until no text is cut off.
    const int groupWidth = std::max(273, textRight + 1 + 12);
    GroupBox2->resize(groupWidth, GroupBox2->height());
    GroupBox3->resize(groupWidth, GroupBox3->height());

    btnAbout = new QPushButton(QString::fromUtf8("O ovoj aplikaciji"), this);
    btnAbout->setObjectName("btnAbout");
    // Without this, the button would take over Enter whenever it has the focus; now Enter stays
    // with btnOk, the default button.
    btnAbout->setAutoDefault(false);
    btnAbout->setGeometry(328, 32, 217, 33);
    connect(btnAbout, &QPushButton::clicked, this, &TfrmAlphabet::btnAboutClick);

    btnShowHelp = new QPushButton(QString::fromUtf8("Pogledaj upute"), this);
    btnShowHelp->setObjectName("btnShowHelp");
    btnShowHelp->setAutoDefault(false);
    btnShowHelp->setGeometry(328, 80, 217, 33);
    connect(btnShowHelp, &QPushButton::clicked, this, &TfrmAlphabet::btnShowHelpClick);

    btnOk = new QPushButton(QString::fromUtf8("U redu"), this);
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    // The design rectangle lies 13 pixels from the right edge (792 - 704 - 75) and 13 from the
    // bottom (566 - 528 - 25). Unlike the other buttons, this one gets its place through FAnchors.
    FAnchors.Add(btnOk, {704, 528, 75, 25}, window, TAnchors::Right | TAnchors::Bottom);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmAlphabet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmAlphabet::FormShow()
{
    // The date text comes in code page 1250 and must be converted. The label was built empty, so
    // it has to be sized to the text now.
    lblSaveDate->setText(Cp1250ToQString(FDictionary.SaveDate()));
    lblSaveDate->adjustSize();
    ShowCount(lblStemCount, FDictionary.StemCount());
    ShowCount(lblEntryCount, FDictionary.TotalEntryCount());
}

void TfrmAlphabet::btnAboutClick()
{
    ShowAboutMessage(AppVersion, AppDate);
}

void TfrmAlphabet::btnShowHelpClick()
{
    // Nothing is reported when the document cannot be opened.
    OpenWithAssociatedProgram(GetSettings().HelpFile());
}

void TfrmAlphabet::resizeEvent(QResizeEvent* event)
{
    // Qt delivers the resize made in CreateLayout just before the window is first shown, so btnOk
    // is already registered with FAnchors by then.
    QDialog::resizeEvent(event);
    FAnchors.Apply();
}

void ShowInfoWindow(const TArabDictionary& dictionary)
{
    TfrmAlphabet window(dictionary);
    window.exec();
}
