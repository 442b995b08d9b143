// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZU_ControlUtils.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class TArabDictionary;

// Facts about the open dictionary, the main window's function keys, the about message and the
// help document.
class TfrmAlphabet : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAlphabet(const TArabDictionary& dictionary, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateLayout();
    void FormShow();
    void btnAboutClick();
    void btnShowHelpClick();

    const TArabDictionary& FDictionary;

    QGroupBox* GroupBox3 = nullptr;
    QLabel* lblSaveDate = nullptr;
    QLabel* lblStemCount = nullptr;
    QLabel* lblEntryCount = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* btnAbout = nullptr;
    QPushButton* btnShowHelp = nullptr;
    QPushButton* btnOk = nullptr;

    TAnchors FAnchors;
};

// Creates the info window on the dictionary, shows it modally and destroys it when it closes.
void ShowInfoWindow(const TArabDictionary& dictionary);
