// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ADQuery.h"
#include "ZU_ControlUtils.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TADTranslation;
class TArabDictionary;
class TArabEdit;
class TQueryBox;

// The search window: finds entries, and on request examples, by Arabic letters or by translation,
// among the checked word types, and closes on a click on a result with that result's root.
class TfrmQuery : public QDialog {
    Q_OBJECT
public:
    TfrmQuery(TArabDictionary& dictionary, TQueryMode mode, QWidget* parent = nullptr);
    ~TfrmQuery() override;

    // The index of the clicked result's stem, -1 while none is chosen.
    int Result() const { return FResult; }
    TQueryMode Mode() const { return FQuery->Mode(); }
    TArabEdit* ArabEdit() const { return FArabEdit; }
    TQueryBox* QueryBox() const { return FQueryBox.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateLayout();
    QCheckBox* CreateCheckBox(const char* name, const char* caption, QPoint place, bool checked);
    void FormCreate();
    void CreateArabEdit();
    void FormShow();
    // Handles a key before the focused control; the key always goes on to it.
    void FormKeyDown(int key);
    // Ctrl+C copies every result row; true when the key was it.
    bool FormShortcut(const QKeyEvent& event);
    void optEngQueryClick();
    void txtEngQueryChange();
    void chkNounClick();
    void ArabEditChanged();
    TWordTypes CheckedWordTypes() const;
    void RunQuery();
    void ClearResultDisplay();
    void ResultClicked(QLabel* label, TADTranslation* item);
    void SelectMode(QRadioButton* option);

    std::unique_ptr<TQueryBox> FQueryBox;
    std::unique_ptr<TADQuery> FQuery;
    TArabDictionary* FDictionary;
    TArabEdit* FArabEdit = nullptr;
    int FResult = -1;
    bool FShown = false;

    QWidget* pnlArabEdit = nullptr;
    QLineEdit* txtEngQuery = nullptr;
    QRadioButton* optArabQuery = nullptr;
    QRadioButton* optEngQuery = nullptr;
    QGroupBox* grpWordTypes = nullptr;
    QCheckBox* chkNoun = nullptr;
    QCheckBox* chkVerb = nullptr;
    QCheckBox* chkAdjective = nullptr;
    QCheckBox* chkPreposition = nullptr;
    QCheckBox* chkOther = nullptr;
    QCheckBox* chkExamples = nullptr;
    QCheckBox* chkFold = nullptr;
    QLabel* lblFou = nullptr;
    QLabel* lblCount = nullptr;
    QPushButton* btnOk = nullptr;
    QWidget* pnlQueryList = nullptr;

    TAnchors FAnchors;
};

// Opens the search window modally; returns the index of the stem of the result clicked, or -1.
int ShowQueryWindow(TArabDictionary& dictionary, TQueryMode mode, QWidget* parent = nullptr);
