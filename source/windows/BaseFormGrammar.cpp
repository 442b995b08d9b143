// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseFormGrammar.h"

#include "QtText.h"
#include "ZU_LabelGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

// The design's client area of the 800 x 600 window.
constexpr int DesignWidth = 792;
constexpr int DesignHeight = 566;
// Ends at x = 8 + 753 = 761 and y = 8 + 537 = 545, which leaves a column at the right for btnHelp,
// placed at x = 769.
const QRect PageControlRect(8, 8, 753, 537);

const char* const HelpText =
    "Use the space bar to leaf through the tab pages. Press escape to return to the dictionary.";

} // namespace

TfrmBaseFormGrammar::TfrmBaseFormGrammar(QWidget* parent) : QDialog(parent)
{
    QFont font = SansFont();
    // Pixels, not points: the controls are placed at fixed pixel positions, so the text must not
    // grow with the screen's resolution setting.
    font.setPixelSize(15);
    setFont(font);
    resize(DesignWidth, DesignHeight);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(DesignWidth / 2, DesignHeight / 2));

    pagGrammar = new QTabWidget(this);
    pagGrammar->setObjectName("pagGrammar");
    pagGrammar->setGeometry(PageControlRect);

    btnHelp = new QPushButton("?", this);
    btnHelp->setObjectName("btnHelp");
    QFont helpFont = btnHelp->font();
    helpFont.setBold(true);
    helpFont.setPixelSize(16);
    btnHelp->setFont(helpFont);
    btnHelp->setGeometry(769, 517, 20, 27);
    btnHelp->setFocusPolicy(Qt::ClickFocus); // not reached with Tab
    // Push buttons in a dialog are auto-default, so Enter would otherwise open the help text.
    btnHelp->setAutoDefault(false);
    connect(btnHelp, &QPushButton::clicked, this, &TfrmBaseFormGrammar::btnHelpClick);

    // The window sees every key first.
    qApp->installEventFilter(this);
}

QWidget* TfrmBaseFormGrammar::AddPage(const QString& name)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    pagGrammar->addTab(page, name);
    return page;
}

QWidget* TfrmBaseFormGrammar::Page(int index) const
{
    return pagGrammar->widget(index);
}

void TfrmBaseFormGrammar::SetPageCaption(int index, const QString& caption)
{
    pagGrammar->setTabText(index, caption);
}

void TfrmBaseFormGrammar::AnchorPageControl()
{
    // Registered with the design rectangle and design size rather than the current ones, so the
    // margins kept are 8 left and top, 31 right (792 - 761) and 21 below (566 - 545).
    FAnchors.Add(pagGrammar, PageControlRect, {DesignWidth, DesignHeight}, TAnchors::All);
}

// Finds the lowest table edge on any page and adds what is missing to the window's height. With a
// page control 537 high and tabs 24 high, a page has 537 - 24 - 4 = 509 pixels; a table ending at
// 560 makes the window 51 taller.
void TfrmBaseFormGrammar::GrowToShowAllRows()
{
    int needed = 0;
    for (int page = 0; page < pagGrammar->count(); ++page)
        for (const TLabelGrid* grid : Page(page)->findChildren<TLabelGrid*>()) {
            if (grid->RowCount() > 0 && grid->ColCount() > 0)
                needed =
                    std::max(needed, grid->y() + grid->Cells(grid->RowCount() - 1, 0)->geometry().bottom());
        }
    // The page's height inside the tab control: below the tabs, inside the frame.
    const int available = pagGrammar->height() - pagGrammar->tabBar()->sizeHint().height() - 4;
    int grow = needed - available;
    if (const QScreen* screen = this->screen())
        grow = std::min(grow, screen->availableGeometry().height() - 40 - height());
    // Negative when everything fits or the screen has no room left; the window is never made
    // smaller here.
    if (grow <= 0)
        return;
    // The resize reaches the page control through resizeEvent and FAnchors, so AnchorPageControl
    // has to come first for the pages to gain the height. The help button is not anchored and is
    // moved by hand.
    resize(width(), height() + grow);
    btnHelp->move(btnHelp->x(), btnHelp->y() + grow);
    // Half of the growth goes upwards to keep the window centred, but its top stays on the screen.
    move(x(), std::max(0, y() - grow / 2));
}

void TfrmBaseFormGrammar::NextPage()
{
    const int last = pagGrammar->count() - 1;
    // Of three pages, index 2 is followed by 0. Without pages the index asked for does not exist
    // and the tab widget ignores it.
    pagGrammar->setCurrentIndex(pagGrammar->currentIndex() >= last ? 0 : pagGrammar->currentIndex() + 1);
}

void TfrmBaseFormGrammar::PreviousPage()
{
    const int last = pagGrammar->count() - 1;
    pagGrammar->setCurrentIndex(pagGrammar->currentIndex() <= 0 ? last : pagGrammar->currentIndex() - 1);
}

void TfrmBaseFormGrammar::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Space) {
        if ((modifiers & Qt::ShiftModifier) != 0)
            PreviousPage();
        else
            NextPage();
    } else if (key == Qt::Key_Escape) {
        // Hides the dialog, which eventFilter then notices through isVisible.
        reject();
    }
}

void TfrmBaseFormGrammar::btnHelpClick()
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), HelpText,
                    QMessageBox::Ok, this);
    box.exec();
    // The click gave btnHelp the focus, and a focused button answers the space bar itself. Handing
    // the focus back leaves space to the leafing.
    pagGrammar->setFocus();
}

bool TfrmBaseFormGrammar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Once per key: for the widget it is first delivered to (the focused one, or this window).
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : this;
        // The filter sits on the application, so it sees the keys of other windows too, and the
        // same key again when it travels from a control to its parents. Both are left out here;
        // the message box of btnHelpClick is a window of its own and keeps its keys.
        if (watched == target && target->window() == this && isVisible()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            FormKeyDown(key->key(), key->modifiers());
            // Closed: the key has nothing left to reach.
            return !isVisible();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmBaseFormGrammar::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FAnchors.Apply();
}
