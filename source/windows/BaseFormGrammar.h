// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZU_ControlUtils.h"

#include <QDialog>

class QPushButton;
class QTabWidget;

// The common base of the grammar reference windows: tabbed pages leafed through with the space bar
// (Shift+Space backwards, both wrapping around), Escape to close, and a "?" button that says so.
class TfrmBaseFormGrammar : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBaseFormGrammar(QWidget* parent = nullptr);

    QTabWidget* PageControl() const { return pagGrammar; }
    QWidget* Page(int index) const;
    void SetPageCaption(int index, const QString& caption);

    void NextPage();
    void PreviousPage();

protected:
    // A page named and captioned as in the design; the builders set the captions shown.
    QWidget* AddPage(const QString& name);
    // The page control follows all four sides of the window.
    void AnchorPageControl();
    // Makes the window taller where a page's tables reach below the page (with the stand-in fonts),
    // within the screen; called once the tables are built.
    void GrowToShowAllRows();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QTabWidget* pagGrammar = nullptr;
    QPushButton* btnHelp = nullptr;

private:
    // Sees every key before the focused control; passes them all on.
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void btnHelpClick();

    TAnchors FAnchors;
};
