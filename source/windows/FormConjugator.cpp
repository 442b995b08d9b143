// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormConjugator.h"

#include "ArabActions.h"
#include "ArabAlphabet.h"
#include "ArabEdit.h"
#include "ArabSettings.h"
#include "ArabSpeech.h"
#include "QtText.h"
#include "ZU_ControlUtils.h"
#include "ZU_Errors.h"
#include "ZU_IniUtils.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <exception>

namespace {

// The layout's design size (client area).
constexpr int DesignWidth = 792;
constexpr int DesignHeight = 566;
// In the rows that hold two persons, the left form is drawn in Masculine and the right one in
// Feminine; rows with one person use black. The status text borrows Feminine as well.
const QColor Masculine(0x00, 0x00, 0x80); // navy
const QColor Feminine(0x80, 0x00, 0x00);  // maroon

// Works on its own copy of the font, so the family and style carry over. Sizes are in pixels
// because the controls they must fit have fixed pixel geometry.
QFont WithPixelSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

QFont BookmanFont(int pixelSize)
{
    QFont font;
    font.setFamilies(FontFamilies(QStringLiteral("Bookman Old Style")));
    return WithPixelSize(font, pixelSize);
}

// A caption at its design place; where the face it gets is wider than the design's, it moves left so
// that it ends before the control at its right.
QLabel* AddCaption(QWidget* parent, const char* name, const char* text, int left, int top, int controlLeft)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    // The width is needed for the move, so the label is sized first. With left 23 and a control at
    // 162, a caption 130 wide stays at 23, while one 150 wide moves to 162 - 4 - 150 = 8. Beyond
    // 158 it stops at 0.
    label->adjustSize();
    label->move(std::max(0, std::min(left, controlLeft - 4 - label->width())), top);
    return label;
}

// One row of the persons: its top, pronoun and the person or persons of the row.
struct TPersonRow {
    // Top is relative to GroupBox4. Right and RightName are read only when Paired is true; a
    // single row repeats its own person there as a filler.
    int Top;
    const char* Pronoun;
    TVerbPerson Left;
    const char* LeftName;
    bool Paired;
    TVerbPerson Right;
    const char* RightName;
};

// The tops are 64 pixels apart and the labels 55 high, which leaves a gap of 9. Each person must
// appear in the table, because CreateLayout fills FPersonLabels from it and then uses every
// element of that array.
constexpr TPersonRow PersonRows[] = {
    {116, "ja", vpI, "lblPersonI", false, vpI, ""},
    {180, "ti", vpYouM, "lblPersonYouM", true, vpYouF, "lblPersonYouF"},
    {244, "on/ona", vpHe, "lblPersonHe", true, vpShe, "lblPersonShe"},
    {308, "mi", vpWe, "lblPersonWe", false, vpWe, ""},
    {372, "vi", vpYouMP, "lblPersonYouMP", true, vpYouFP, "lblPersonYouFP"},
    {436, "oni", vpTheyM, "lblPersonTheyM", true, vpTheyF, "lblPersonTheyF"},
};

// The form I vowel pairs of a typed root, with a verb of each.
struct TVowelPairItem {
    // Pair is stored as the item's data and is what SelectedVowels returns; Text is just what the
    // user sees and can be reworded freely.
    const char* Pair;
    const char* Text;
};

constexpr TVowelPairItem VowelPairItems[] = {
    {"au", "a – u (kataba yaktubu)"}, {"ai", "a – i (daraba yadribu)"}, {"aa", "a – a (fataha yaftahu)"},
    {"ia", "i – a ('alima ya'lamu)"}, {"ii", "i – i (hasiba yahsibu)"}, {"uu", "u – u (hasuna yahsunu)"},
};

} // namespace

// CreateLayout must run first, since FormCreate sets fonts and context menus on the labels it
// builds. Choosing a verb and showing its forms waits for the first show event.
TfrmConjugator::TfrmConjugator(QWidget* parent) : QDialog(parent)
{
    CreateLayout();
    FormCreate();
}

TfrmConjugator::~TfrmConjugator()
{
    FormDestroy();
}

// The geometry is relative to the parent and the font height is in pixels. Plain text keeps Qt
// from reading characters of the Arabic font text as markup. The font family set here is
// provisional: FormCreate replaces it with the Arabic face.
QLabel* TfrmConjugator::AddResultLabel(QWidget* parent, const char* name, const QRect& geometry,
                                       int fontHeight, const QColor& color)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    label->setFont(WithPixelSize(label->font(), fontHeight));
    SetTextColor(label, color);
    return label;
}

void TfrmConjugator::CreateLayout()
{
    setObjectName("frmConjugator");
    setWindowTitle(QString::fromUtf8("Orvan's Arabski Rječnik - Promjena glagola"));
    setFont(WithPixelSize(SansFont(), 16));
    resize(DesignWidth, DesignHeight);

    // The way a verb is chosen: a sample verb of the form, or a typed root.
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(24, 16, 345, 160);
    optRegular = new QRadioButton(QString::fromUtf8("Primjeri"), GroupBox1);
    optRegular->setObjectName("optRegular");
    optRegular->setGeometry(20, 29, 92, 17);
    optRegular->setChecked(true);
    optTyped = new QRadioButton(QString::fromUtf8("Upiši korijen"), GroupBox1);
    optTyped->setObjectName("optTyped");
    optTyped->setGeometry(20, 84, 130, 17);
    edtRoot = new TArabEdit(GroupBox1);
    edtRoot->setObjectName("edtRoot");
    edtRoot->setGeometry(160, 70, 170, 44);
    edtRoot->OnArabChange = [this](TArabEdit*) { TypedRootChange(); };
    cboVowels = new QComboBox(GroupBox1);
    cboVowels->setObjectName("cboVowels");
    AddCaption(GroupBox1, "lblVowels", "Vokali", 160, 125, 160);
    cboVowels->setGeometry(160, 120, 170, 28);
    cboVowels->setFont(WithPixelSize(SansFont(), 13));
    for (const TVowelPairItem& item : VowelPairItems)
        cboVowels->addItem(QString::fromUtf8(item.Text), QString::fromLatin1(item.Pair));
    // Lets the open list be as wide as its longest item, which the 170 pixels of the closed box
    // need not hold.
    cboVowels->view()->setMinimumWidth(cboVowels->view()->sizeHintForColumn(0) + 8);
    // Connected after the items are added: the first item added to an empty box changes its index
    // from -1 to 0, and the handler would then use FConjugator, which does not exist until
    // FormCreate. The other combo boxes follow the same order.
    connect(cboVowels, &QComboBox::currentIndexChanged, this, &TfrmConjugator::TypedRootChange);
    // Exclusive, so that a click on the checked option leaves it checked.
    FVerbChoice = new QButtonGroup(this);
    FVerbChoice->addButton(optRegular);
    FVerbChoice->addButton(optTyped);
    connect(optRegular, &QRadioButton::clicked, this, &TfrmConjugator::optRegularClick);
    connect(optTyped, &QRadioButton::clicked, this, &TfrmConjugator::optTypedClick);

    lblStaticForm = AddCaption(this, "lblStaticForm", "Vrsta", 193, 57, 246);
    // A child of the window, not of GroupBox1, although it lies within that group's area. It is
    // visible there because it is created after the group and so stacks above it.
    cboVerbForm = new QComboBox(this);
    cboVerbForm->setObjectName("cboVerbForm");
    cboVerbForm->setGeometry(246, 52, 61, 28);
    cboVerbForm->setFont(BookmanFont(16));
    cboVerbForm->addItems({"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"});
    connect(cboVerbForm, &QComboBox::currentIndexChanged, this, &TfrmConjugator::cboVerbFormChange);

    GroupBox3 = new QGroupBox(QString::fromUtf8("Glagolske izvedenice"), this);
    GroupBox3->setObjectName("GroupBox3");
    GroupBox3->setGeometry(16, 184, 361, 193);
    AddCaption(GroupBox3, "Label9", "Glagolska imenica", 23, 37, 162);
    lblVerbalNoun = AddResultLabel(GroupBox3, "lblVerbalNoun", {162, 25, 203, 37}, 32, Qt::black);
    AddCaption(GroupBox3, "Label5", "Akt. particip", 23, 93, 162);
    lblActPart = AddResultLabel(GroupBox3, "lblActPart", {162, 81, 138, 37}, 32, Qt::black);
    AddCaption(GroupBox3, "Label7", "Pas. particip", 23, 149, 162);
    lblPassPart = AddResultLabel(GroupBox3, "lblPassPart", {162, 137, 162, 37}, 32, Qt::black);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName("lblStatus");
    lblStatus->setGeometry(18, 392, 359, 153);
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setWordWrap(true);
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont status = WithPixelSize(SansFont(), 13);
    status.setBold(true);
    lblStatus->setFont(status);
    SetTextColor(lblStatus, Feminine);

    GroupBox4 = new QGroupBox(QString::fromUtf8("Konjugacija"), this);
    GroupBox4->setObjectName("GroupBox4");
    GroupBox4->setGeometry(392, 8, 385, 513);
    AddCaption(GroupBox4, "Label8", "Vrijeme", 98, 35, 157);
    cboVerbMode = new QComboBox(GroupBox4);
    cboVerbMode->setObjectName("cboVerbMode");
    cboVerbMode->setGeometry(157, 32, 164, 28);
    // The order of these items is binding: SelectedMode casts the index straight to TVerbMode. The
    // same holds for the voices in cboActive and TVerbVoice.
    cboVerbMode->addItems({"Prezent", "Perfekt", "Konjuktiv", "Iussive", "Imperativ"});
    connect(cboVerbMode, &QComboBox::currentIndexChanged, this, &TfrmConjugator::cboVerbModeChange);
    AddCaption(GroupBox4, "Label10", "Aktiv", 98, 75, 157);
    cboActive = new QComboBox(GroupBox4);
    cboActive->setObjectName("cboActive");
    cboActive->setGeometry(157, 72, 164, 28);
    cboActive->addItems({"Aktiv", "Pasiv"});
    connect(cboActive, &QComboBox::currentIndexChanged, this, &TfrmConjugator::optForm1Click);

    QFont pronounFont = BookmanFont(16);
    pronounFont.setBold(true);
    constexpr int rowHeight = 55;
    for (const TPersonRow& row : PersonRows) {
        auto* pronoun = new QLabel(QString::fromUtf8(row.Pronoun), GroupBox4);
        pronoun->setGeometry(12, row.Top, 69, rowHeight);
        pronoun->setFont(pronounFont);
        pronoun->setAlignment(Qt::AlignCenter);
        if (row.Paired) {
            FPersonLabels[row.Left] =
                AddResultLabel(GroupBox4, row.LeftName, {93, row.Top, 129, rowHeight}, 37, Masculine);
            FPersonLabels[row.Right] =
                AddResultLabel(GroupBox4, row.RightName, {225, row.Top, 148, rowHeight}, 37, Feminine);
        } else {
            FPersonLabels[row.Left] =
                AddResultLabel(GroupBox4, row.LeftName, {96, row.Top, 274, rowHeight}, 37, Qt::black);
        }
    }
    for (QLabel* label : FPersonLabels)
        label->setAlignment(Qt::AlignCenter);
    for (QLabel* label : {lblVerbalNoun, lblActPart, lblPassPart})
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    btnClose = new QPushButton(QString::fromUtf8("Zatvori"), this);
    btnClose->setObjectName("btnClose");
    btnClose->setGeometry(704, 536, 75, 25);
    // Keeps the dialog from making this its default button, so that Enter, pressed after typing a
    // root for instance, does not close the window.
    btnClose->setAutoDefault(false);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Gathers the person labels, followed by the two participles and the verbal noun. FormCreate and
// ClearForms both go through this list, so a new kind of form must be added here, with the array
// size raised, to get the Arabic font and menu and to be cleared.
std::array<QLabel*, VerbPersonCount + 3> TfrmConjugator::ResultLabels() const
{
    std::array<QLabel*, VerbPersonCount + 3> labels{};
    std::copy(FPersonLabels.begin(), FPersonLabels.end(), labels.begin());
    labels[VerbPersonCount] = lblActPart;
    labels[VerbPersonCount + 1] = lblPassPart;
    labels[VerbPersonCount + 2] = lblVerbalNoun;
    return labels;
}

void TfrmConjugator::FormCreate()
{
    // Created outside the try block, because FormShow and the option handlers use the conjugator
    // even when loading its file has failed.
    FConjugator = std::make_unique<TArabVerbConjugator>();
    try {
        FConjugator->LoadFromIni(TIniFile(GetSettings().ConjugationIniFile()));
    } catch (const std::exception& error) {
        // The window opens all the same, with the cases read before the error.
        ShowErrorMessage(error.what());
    }
    const QString face = QString::fromStdString(GetArabAlphabet().FontName());
    for (QLabel* label : ResultLabels()) {
        // Changes the family on a copy of the label's own font, so that the sizes from
        // CreateLayout, 32 for the derived forms and 37 for the persons, are kept.
        QFont font = label->font();
        font.setFamily(face);
        label->setFont(font);
        SetContextMenu(label, [this, label] { return NewFormMenu(label); });
    }
}

// The label receives characters of the Arabic font, from which the id text is not read back. The
// id is therefore remembered per label, for NewFormMenu to speak.
void TfrmConjugator::ShowForm(QLabel* label, const std::string& id)
{
    label->setText(FontTextToQString(GetArabAlphabet().IdToFont(id)));
    FFormIds[label] = id;
}

// Looks the id up when the menu is built, so it matches the form shown at that moment. The action
// holds its own copy, independent of FFormIds, which ClearForms empties. A label with no id gets
// the action greyed out.
QMenu* TfrmConjugator::NewFormMenu(QLabel* label)
{
    const auto found = FFormIds.find(label);
    const std::string id = found != FFormIds.end() ? found->second : std::string();
    QMenu* menu = NewContextMenu(label);
    menu->setObjectName("mnuForm");
    AddMenuAction(menu, "actSpeak", "Izgovori", [id] { SpeakArabic(id); })->setEnabled(!id.empty());
    return menu;
}

void TfrmConjugator::FormDestroy()
{
    // FCase points at a case owned by the conjugator, so it is dropped before its owner goes.
    FCase = nullptr;
    FConjugator.reset();
}

void TfrmConjugator::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Later show events, such as those after the window was hidden, must not reset the user's
    // choices, so the initial state is set just once.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TfrmConjugator::FormShow()
{
    lblStatus->setText(Cp1250ToQString(FConjugator->StatusText()));
    for (QComboBox* box : {cboVerbForm, cboActive, cboVerbMode}) {
        // The handlers stay silent during the reset: no case is selected yet, and the one for the
        // mode would run into the check in ShowConjugation. optRegularClick below then selects a
        // sample verb of form I.
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(0);
    }
    SetCase(nullptr);
    optRegularClick();
}

int TfrmConjugator::SelectedForm() const
{
    return cboVerbForm->currentIndex() + 1;
}

TVerbMode TfrmConjugator::SelectedMode() const
{
    return static_cast<TVerbMode>(cboVerbMode->currentIndex());
}

TVerbVoice TfrmConjugator::SelectedVoice() const
{
    return static_cast<TVerbVoice>(cboActive->currentIndex());
}

std::string TfrmConjugator::SelectedVowels() const
{
    return cboVowels->currentData().toString().toStdString();
}

void TfrmConjugator::ClearForms()
{
    for (QLabel* label : ResultLabels())
        label->clear();
    // Texts and ids are cleared together; an id left behind would let the menu speak a form that
    // is no longer shown.
    FFormIds.clear();
}

// The one place where a case is selected or dropped while the window is in use. Without a case the
// forms are blank and the mode and voice boxes disabled, so the user cannot trigger
// ShowConjugation. With a case nothing is drawn yet: the caller must also set FVerb and then call
// ShowConjugation.
void TfrmConjugator::SetCase(const TConjugationCase* conjugationCase)
{
    FCase = conjugationCase;
    if (FCase == nullptr)
        ClearForms();
    cboVerbMode->setEnabled(FCase != nullptr);
    cboActive->setEnabled(FCase != nullptr && SelectedMode() != vmImperative);
}

void TfrmConjugator::optRegularClick()
{
    // Set before cboVerbFormChange, which uses the flag to decide between sample verbs and the
    // typed root. The status text is restored because ShowTypedRoot may have left its message
    // about an uncovered root there.
    FTypedRoot = false;
    lblStatus->setText(Cp1250ToQString(FConjugator->StatusText()));
    SetCase(nullptr);
    cboVerbFormChange();
}

void TfrmConjugator::optTypedClick()
{
    FTypedRoot = true;
    ShowTypedRoot();
}

// A new root or vowel pair chooses the typed root.
void TfrmConjugator::TypedRootChange()
{
    // setChecked does not emit clicked, so the handler is called explicitly below. The button
    // group unchecks optRegular by itself.
    if (!optTyped->isChecked())
        optTyped->setChecked(true);
    optTypedClick();
}

// Starts by dropping the old case, so when the conjugator finds none for this root, form and vowel
// pair, the forms stay blank and the status explains why. Otherwise the root's radicals become
// FVerb and are conjugated in the mode and voice already chosen.
void TfrmConjugator::ShowTypedRoot()
{
    SetCase(nullptr);
    const std::string vowels = SelectedVowels();
    const auto typed = FConjugator->ChooseTypedRoot(edtRoot->IdText(), SelectedForm(), vowels);
    if (typed.Case == nullptr) {
        lblStatus->setText(
            QString::fromStdString(UncoveredRootMessageBosnian(typed.Root, SelectedForm(), vowels)));
        return;
    }
    lblStatus->setText(Cp1250ToQString(FConjugator->StatusText()));
    // ShowConjugation fills label after label, so a failure midway leaves some forms showing.
    // Dropping the case in the handler clears those as well.
    try {
        FVerb = typed.Root->Radicals();
        SetCase(typed.Case);
        ShowConjugation();
    } catch (const std::exception& error) {
        // A case too short for its patterns.
        SetCase(nullptr);
        ShowErrorMessage(error.what());
    }
}

void TfrmConjugator::cboVerbFormChange()
{
    cboVowels->setEnabled(SelectedForm() == 1);
    if (FTypedRoot) {
        ShowTypedRoot();
        return;
    }
    SetCase(nullptr);
    try {
        // Every match is taken: the last case of the form in the file wins.
        for (int i = 0; i < FConjugator->CaseCount(); ++i) {
            const TConjugationCase& conjugationCase = FConjugator->Cases(i);
            if (conjugationCase.VerbTypeId() == 1 && conjugationCase.VerbFormNr() == SelectedForm()) {
                // If the file has two matching cases, at positions 3 and 8 say, the second
                // replaces both FCase and FVerb. The pointer refers to the conjugator's own case,
                // not a copy. With no match FCase stays null and the forms remain blank.
                SetCase(&conjugationCase);
                FVerb = conjugationCase.Verbs(0);
            }
        }
        if (FCase != nullptr)
            ShowConjugation();
    } catch (const std::exception& error) {
        // A case without a sample verb, or one too short for its patterns: no verb is selected.
        SetCase(nullptr);
        ShowErrorMessage(error.what());
    }
}

void TfrmConjugator::cboVerbModeChange()
{
    if (SelectedMode() == vmImperative) {
        // Changing Pasiv to Aktiv here would otherwise call optForm1Click and draw the forms once
        // more, before the draw at the end. The choice of Pasiv is not restored when another mode
        // is selected later.
        const QSignalBlocker quiet(cboActive);
        cboActive->setCurrentIndex(vvActive);
        cboActive->setEnabled(false);
    } else {
        cboActive->setEnabled(true);
    }
    ShowConjugation();
}

void TfrmConjugator::optForm1Click()
{
    ShowConjugation();
}

// Redraws every form of FVerb from FCase; each change of verb, mode or voice ends here. The
// participles and the verbal noun do not depend on mode or voice. Errors from the case are passed
// on to the caller, possibly after some labels have changed.
void TfrmConjugator::ShowConjugation()
{
    ZU_CHECK(FCase != nullptr, "conjCase = nil");
    ShowForm(lblActPart, FCase->ActiveParticiple(FVerb));
    ShowForm(lblPassPart, FCase->PassiveParticiple(FVerb));
    // A typed root and a sample verb get their verbal noun from different methods of the case, so
    // FTypedRoot must match the origin of FVerb.
    ShowForm(lblVerbalNoun, FTypedRoot ? FCase->RootVerbalNoun(FVerb) : FCase->VerbalNoun(FVerb));

    const TVerbMode mode = SelectedMode();
    const TVerbVoice voice = SelectedVoice();
    // In the imperative just the four "you" labels stay visible. The hidden ones are still filled
    // below, and selecting another mode shows them again.
    for (TVerbPerson person : {vpI, vpHe, vpShe, vpWe, vpTheyM, vpTheyF})
        FPersonLabels[person]->setVisible(mode != vmImperative);
    // The shown case itself, not the first case with its id: a file may repeat an id.
    for (int person = 0; person < VerbPersonCount; ++person)
        ShowForm(FPersonLabels[static_cast<size_t>(person)],
                 FCase->Conjugate(FVerb, mode, static_cast<TVerbPerson>(person), voice));
}

void ShowConjugatorWindow(QWidget* parent)
{
    TfrmConjugator window(parent);
    // Centres on the parent's screen when there is a parent, otherwise on the window's own. On an
    // available area of 1920 by 1040 at the origin, the centres are (959, 519) and (395, 282),
    // which puts the window at (564, 237). The constructor has already set the size this relies
    // on.
    const QScreen* screen = parent != nullptr ? parent->screen() : window.screen();
    if (screen != nullptr)
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.exec();
}
