// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZU_ControlUtils.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

// Every letter of the alphabet with its shapes in the Arabic font, its name and the key that types
// it. Page Up and Page Down scroll the list by a page.
class TfrmLetterInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLetterInfo(QWidget* parent = nullptr);

    QScrollArea* CharsBox() const { return scrChars; }
    // The two labels of a letter's row.
    QLabel* ShapesLabel(int letter) const;
    QLabel* TextLabel(int letter) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateLayout();
    void CreateLetterRows();
    // Handles a key before the focused control; false when the key is to go on to it.
    bool FormKeyDown(int key);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QScrollArea* scrChars = nullptr;
    QPushButton* btnOk = nullptr;
    std::vector<QLabel*> FShapesLabels;
    std::vector<QLabel*> FTextLabels;

    TAnchors FAnchors;
};

// Creates the letter-info window, shows it modally and destroys it when it closes.
void ShowLetterInfo();
