// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArabVerbConjugator.h"

#include <QDialog>

#include <array>
#include <map>
#include <memory>
#include <string>

class TArabEdit;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;

// Shows one verb at a time: the ten persons of the chosen mode and voice and the verbal derivatives.
// The verb is the first sample verb of the chosen form's case of verb type 1 ("Primjeri"), or a root
// the user types, conjugated with the case its type picks ("Upiši korijen").
class TfrmConjugator : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConjugator(QWidget* parent = nullptr);
    ~TfrmConjugator() override;

    // What the window shows, for tests.
    const TArabVerbConjugator& Conjugator() const { return *FConjugator; }
    const TConjugationCase* Case() const { return FCase; }
    const std::string& Verb() const { return FVerb; }
    bool TypedRoot() const { return FTypedRoot; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateLayout();
    QLabel* AddResultLabel(QWidget* parent, const char* name, const QRect& geometry, int fontHeight,
                           const QColor& color);
    void FormCreate();
    void FormShow();
    void FormDestroy();

    void optRegularClick();
    void cboVerbFormChange();
    void cboVerbModeChange();
    void optForm1Click();
    void optTypedClick();
    void TypedRootChange();

    void SetCase(const TConjugationCase* conjugationCase);
    void ShowTypedRoot();
    void ShowConjugation();
    void ClearForms();
    int SelectedForm() const;
    TVerbMode SelectedMode() const;
    TVerbVoice SelectedVoice() const;
    std::string SelectedVowels() const;
    // The thirteen result labels: the ten persons, then the participles and the verbal noun.
    std::array<QLabel*, VerbPersonCount + 3> ResultLabels() const;
    // Shows the form's id text in the label and keeps it for speaking.
    void ShowForm(QLabel* label, const std::string& id);
    // "Izgovori": speaks the form that the label shows.
    QMenu* NewFormMenu(QLabel* label);

    std::unique_ptr<TArabVerbConjugator> FConjugator;
    std::string FVerb;
    const TConjugationCase* FCase = nullptr;
    bool FShown = false;
    std::map<const QLabel*, std::string> FFormIds; // the id text each result label shows
    bool FTypedRoot = false;                       // "Upiši korijen" is chosen

    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* optRegular = nullptr;
    QRadioButton* optTyped = nullptr;
    TArabEdit* edtRoot = nullptr;
    QComboBox* cboVowels = nullptr;
    QButtonGroup* FVerbChoice = nullptr;
    QLabel* lblStaticForm = nullptr;
    QComboBox* cboVerbForm = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* lblVerbalNoun = nullptr;
    QLabel* lblActPart = nullptr;
    QLabel* lblPassPart = nullptr;
    QLabel* lblStatus = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QComboBox* cboVerbMode = nullptr;
    QComboBox* cboActive = nullptr;
    std::array<QLabel*, VerbPersonCount> FPersonLabels{};
    QPushButton* btnClose = nullptr;
};

// Creates the conjugator window, shows it modally and destroys it when it closes.
void ShowConjugatorWindow(QWidget* parent = nullptr);
