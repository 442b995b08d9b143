// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormQuery.h"

#include "ArabActions.h"
#include "ArabAlphabet.h"
#include "ArabDictionary.h"
#include "ArabEdit.h"
#include "ArabSettings.h"
#include "QtText.h"
#include "QueryBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// The layout's design size (client area).
constexpr int DesignWidth = 792;
constexpr int DesignHeight = 566;
// The word-type group holds a fourth row (the forgiving search), so the list starts lower.
constexpr int GroupHeight = 130;
// Works out to 150, so the result list is 537 - 150 = 387 high in the design and its bottom edge
// stays at 537 even if GroupHeight changes.
constexpr int ListTop = 12 + GroupHeight + 8;
const QColor EditBackground(0xC0, 0xC0, 0xC0);

// Sets both palette roles because a QLineEdit paints its field with Base, while a widget that
// fills its own background uses Window by default.
void SetEditBackground(QWidget* edit)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Window, EditBackground);
    palette.setColor(QPalette::Base, EditBackground);
    edit->setPalette(palette);
    edit->setAutoFillBackground(true);
}

// A design rectangle, grown where the stand-in font needs more room than the design's.
QRect Fitted(const QWidget* widget, QRect design)
{
    // Each dimension grows separately and the top-left corner stays put: a 130 x 17 design with a
    // 145 x 15 hint becomes 145 x 17.
    design.setSize(design.size().expandedTo(widget->sizeHint()));
    return design;
}

} // namespace

// The order matters: CreateLayout makes the two panels that FormCreate fills, and the query must
// exist before any handler runs, since they all dereference FQuery.
TfrmQuery::TfrmQuery(TArabDictionary& dictionary, TQueryMode mode, QWidget* parent)
    : QDialog(parent), FDictionary(&dictionary)
{
    CreateLayout();
    FormCreate();
    FQuery = std::make_unique<TADQuery>(&dictionary);
    FQuery->SetMode(mode);
    // Checking the button fires toggled, so optEngQueryClick swaps the two input boxes. The Arabic
    // mode needs no such step, because its button is already checked and its box is the visible
    // one.
    if (mode == qmTranslation)
        optEngQuery->setChecked(true);
}

TfrmQuery::~TfrmQuery()
{
    FQuery.reset();
    FQueryBox.reset(); // before the panel it lives in
}

void TfrmQuery::CreateLayout()
{
    setWindowTitle("Pretraga po harfovima");
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    QFont font = SansFont();
    font.setPointSize(12);
    setFont(font);
    resize(DesignWidth, DesignHeight);
    const QSize window(DesignWidth, DesignHeight);
    constexpr unsigned LeftTop = TAnchors::Left | TAnchors::Top;

    pnlArabEdit = new QWidget(this);
    pnlArabEdit->setGeometry(29, 16, 105, 49);
    pnlArabEdit->hide(); // a placeholder: the Arabic edit takes its bounds

    txtEngQuery = new QLineEdit(this);
    txtEngQuery->setObjectName("txtEngQuery");
    SetEditBackground(txtEngQuery);
    FAnchors.Add(txtEngQuery, {28, 25, 106, 28}, window, LeftTop);
    txtEngQuery->hide();
    connect(txtEngQuery, &QLineEdit::textChanged, this, &TfrmQuery::txtEngQueryChange);

    // Only the two input boxes take the focus: a click anywhere else leaves the typing where it was.
    optArabQuery = new QRadioButton(QString::fromUtf8("Arabska &Riječ"), this);
    optArabQuery->setObjectName("optArabQuery");
    optArabQuery->setFocusPolicy(Qt::NoFocus);
    // Checked before the toggled connection is made below; otherwise optEngQueryClick would run
    // while FQuery and FArabEdit are still null.
    optArabQuery->setChecked(true);
    FAnchors.Add(optArabQuery, Fitted(optArabQuery, {160, 18, 130, 17}), window, LeftTop);
    optEngQuery = new QRadioButton(QString::fromUtf8("&Bosanska Riječ"), this);
    optEngQuery->setObjectName("optEngQuery");
    optEngQuery->setFocusPolicy(Qt::NoFocus);
    FAnchors.Add(optEngQuery, Fitted(optEngQuery, {160, 41, 150, 17}), window, LeftTop);
    for (QRadioButton* option : {optArabQuery, optEngQuery})
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            // One switch toggles both buttons, one off and one on. Reacting only to the one turned
            // on runs the handler once per switch.
            if (checked)
                optEngQueryClick();
        });

    grpWordTypes = new QGroupBox(QString::fromUtf8("Pretraga za tip riječi:"), this);
    grpWordTypes->setObjectName("grpWordTypes");
    grpWordTypes->setGeometry(320, 12, 310, 105);
    chkNoun = CreateCheckBox("chkNoun", "Ime", {24, 28}, true);
    chkVerb = CreateCheckBox("chkVerb", "Glagol", {24, 50}, true);
    chkAdjective = CreateCheckBox("chkAdjective", "Particip", {24, 72}, true);
    chkPreposition = CreateCheckBox("chkPreposition", "Ženski rod", {152, 28}, true);
    chkOther = CreateCheckBox("chkOther", "Ostalo", {152, 50}, true);
    chkExamples = CreateCheckBox("chkExamples", "dodatno značenje", {152, 72}, false);
    // The forgiving translation search, in a row of its own under the word types: too long a caption
    // for the room beside the group.
    chkFold =
        CreateCheckBox("chkFold", "bez kvačica i velikih slova", {24, 98}, GetSettings().FoldedSearch());
    // Wide enough for the stand-in font's captions.
    const int groupWidth = std::max(310, grpWordTypes->childrenRect().right() + 12);
    // The check boxes are already placed and sized here, so their extent can be measured: a
    // rightmost edge at 320 gives a width of 332, one at 280 leaves the design's 310.
    FAnchors.Add(grpWordTypes, {320, 12, groupWidth, GroupHeight}, window, LeftTop);

    lblFou = new QLabel(QString::fromUtf8("Našao:"), this);
    lblFou->setObjectName("lblFou");
    FAnchors.Add(lblFou, QRect(QPoint(24, 88), lblFou->sizeHint()), window, LeftTop);
    lblCount = new QLabel("-", this);
    lblCount->setObjectName("lblCount");
    FAnchors.Add(lblCount, QRect(QPoint(88, 88), QSize(60, lblCount->sizeHint().height())), window, LeftTop);

    btnOk = new QPushButton("Nazad", this);
    btnOk->setObjectName("btnOk");
    btnOk->setFocusPolicy(Qt::NoFocus);
    btnOk->setDefault(true); // Enter; Escape closes the dialog anyway
    FAnchors.Add(btnOk, {694, 89, 75, 25}, window, TAnchors::Top | TAnchors::Right);
    // Leaves without a result: FResult is still negative here, because ResultClicked closes the
    // dialog as soon as it has a valid index.
    connect(btnOk, &QPushButton::clicked, this, &QDialog::reject);

    pnlQueryList = new QWidget(this);
    pnlQueryList->setObjectName("pnlQueryList");
    FAnchors.Add(pnlQueryList, {24, ListTop, 745, 537 - ListTop}, window, TAnchors::All);
}

QCheckBox* TfrmQuery::CreateCheckBox(const char* name, const char* caption, QPoint place, bool checked)
{
    auto* check = new QCheckBox(QString::fromUtf8(caption), grpWordTypes);
    check->setObjectName(name);
    check->setFocusPolicy(Qt::NoFocus);
    check->setChecked(checked);
    check->move(place);
    check->adjustSize();
    // Uses clicked, which setChecked does not emit, so setting a box from code starts no query;
    // only the user's click or key does.
    connect(check, &QCheckBox::clicked, this, &TfrmQuery::chkNounClick);
    return check;
}

void TfrmQuery::FormCreate()
{
    // The box is built inside pnlQueryList and reports a click on a result through this callback,
    // which leads to ResultClicked.
    FQueryBox = TDictionaryBox::New<TQueryBox>(
        pnlQueryList, [this](QLabel* label, TADTranslation* item) { ResultClicked(label, item); });
    FQueryBox->SetRowHeight(50);
    CreateArabEdit();
    setWindowState(windowState() | Qt::WindowMaximized);
    FResult = -1;
}

void TfrmQuery::CreateArabEdit()
{
    FArabEdit = new TArabEdit(this);
    SetEditBackground(FArabEdit);
    TArabEdit::PlaceOverImage(FArabEdit, pnlArabEdit);
    FArabEdit->OnArabChange = [this](TArabEdit*) { ArabEditChanged(); };
    // The window sees every key first: the two input boxes are all that take the focus. (A filter on
    // the application, installed while the main window's filter runs, would see that key again.)
    FArabEdit->installEventFilter(this);
    txtEngQuery->installEventFilter(this);
}

void TfrmQuery::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Qt can send a show event more than once; the flag keeps the first-time placing and focusing
    // from being repeated.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TfrmQuery::FormShow()
{
    move(0, 0);
    if (FQuery->Mode() == qmArabic)
        FArabEdit->setFocus();
    else
        txtEngQuery->setFocus();
}

void TfrmQuery::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The anchors resize pnlQueryList first, and only then can the result box fit itself to it.
    // The null check covers a resize that arrives before FormCreate has made the box.
    FAnchors.Apply();
    if (FQueryBox != nullptr)
        FQueryBox->FitToPanel();
}

void TfrmQuery::optEngQueryClick()
{
    // Serves both radio buttons, reading the mode from optEngQuery alone. Hiding a focused box
    // makes Qt move the focus elsewhere, so the newly shown box is given it explicitly at the end.
    // No query is started here.
    const bool translation = optEngQuery->isChecked();
    FQuery->SetMode(translation ? qmTranslation : qmArabic);
    txtEngQuery->setVisible(translation);
    FArabEdit->setVisible(!translation);
    if (translation)
        txtEngQuery->setFocus();
    else
        FArabEdit->setFocus();
}

void TfrmQuery::ArabEditChanged()
{
    // An Arabic text needs an IdText of at least two before typing starts a search. Below that the
    // list is emptied and the count shows "-", which tells "not searched" apart from a search that
    // found 0.
    if (FQuery->Mode() != qmArabic || FArabEdit->IdText().size() >= 2) {
        RunQuery();
        return;
    }
    ClearResultDisplay();
    lblCount->setText("-");
}

void TfrmQuery::txtEngQueryChange()
{
    RunQuery();
}

void TfrmQuery::chkNounClick()
{
    RunQuery();
}

// Builds the set as one bit per checked box; with nothing checked it is 0.
TWordTypes TfrmQuery::CheckedWordTypes() const
{
    TWordTypes types = 0;
    if (chkNoun->isChecked())
        types |= WordTypeBit(wtN);
    if (chkVerb->isChecked())
        types |= WordTypeBit(wtV);
    if (chkPreposition->isChecked())
        types |= WordTypeBit(wtP);
    if (chkAdjective->isChecked())
        types |= WordTypeBit(wtA);
    if (chkOther->isChecked())
        types |= WordTypeBit(wtT);
    return types;
}

// Every search goes through here. All options are read afresh from the controls before Execute, so
// a changed check box needs no handling beyond calling this again.
void TfrmQuery::RunQuery()
{
    FQuery->SetWordTypes(CheckedWordTypes());
    FQuery->SetWithExamples(chkExamples->isChecked());
    FQuery->SetFold(chkFold->isChecked());
    // The search text depends on the mode: the Arabic box supplies its letter ids, the translation
    // box its text converted to code page 1250.
    FQuery->Execute(FQuery->Mode() == qmArabic ? FArabEdit->IdText() : QStringToCp1250(txtEngQuery->text()));
    lblCount->setText(QString::number(FQuery->ResultCount()));
    // The limit is exclusive: with an EntryLabelCount of 100, 99 results are listed but 100 are
    // not. The count label was set before the results are dropped, so the user still sees how many
    // were found and can narrow the search.
    if (FQuery->ResultCount() < GetSettings().EntryLabelCount()) {
        FQueryBox->ShowQueryResults(FQuery.get());
    } else {
        FQuery->ClearResults();
        FQueryBox->Refresh();
    }
}

void TfrmQuery::ClearResultDisplay()
{
    FQueryBox->SetEntries(nullptr);
    FQueryBox->SetExamples(nullptr);
}

void TfrmQuery::ResultClicked(QLabel*, TADTranslation* item)
{
    // The clicked item is identified by comparing its address with the query's current results,
    // entries first, then examples. An example has no direct stem here and reaches it through its
    // entry. Both loops stop once a stem is found.
    const TADStem* stem = nullptr;
    for (int i = 0; i < FQuery->EntryCount() && stem == nullptr; ++i)
        if (FQuery->Entries(i) == item)
            stem = FQuery->Entries(i)->Stem();
    for (int i = 0; i < FQuery->ExampleCount() && stem == nullptr; ++i)
        if (FQuery->Examples(i) == item)
            stem = FQuery->Examples(i)->Entry()->Stem();
    if (stem != nullptr)
        FResult = FDictionary->IndexOfStem(stem);
    // An item that matched nothing leaves FResult at -1, and the dialog stays open. Index 0 is a
    // valid stem, hence >= 0.
    if (FResult >= 0)
        accept();
}

void TfrmQuery::SelectMode(QRadioButton* option)
{
    // The toggled signal does the rest through optEngQueryClick; if the option is already checked,
    // no signal comes and nothing changes.
    option->setChecked(true);
}

void TfrmQuery::FormKeyDown(int key)
{
    // Read once, before F7 switches the mode, so the branches below mean the mode the key was
    // pressed in. F4 empties the Arabic box but keeps a translation text and only focuses it.
    const bool translation = FQuery->Mode() == qmTranslation;
    switch (key) {
    case Qt::Key_PageUp:
        FQueryBox->ScrollToFirstRow();
        break;
    case Qt::Key_PageDown:
        FQueryBox->ScrollToLastRow();
        break;
    case Qt::Key_F4:
        if (translation) {
            txtEngQuery->setFocus();
        } else {
            FArabEdit->Clear();
            FArabEdit->setFocus();
        }
        break;
    case Qt::Key_F7:
        if (translation) {
            // The mode is switched before the box is cleared, so a change reported by Clear is
            // handled as a short Arabic text and not as a search in translation mode.
            SelectMode(optArabQuery);
            FArabEdit->Clear();
            FArabEdit->setFocus();
        } else {
            SelectMode(optEngQuery);
            txtEngQuery->setFocus();
        }
        break;
    default:
        break;
    }
}

bool TfrmQuery::FormShortcut(const QKeyEvent& event)
{
    // Shift and keypad flags are masked out, so Ctrl+Shift+C also counts as copy, while Ctrl+Alt+C
    // does not match this test.
    const Qt::KeyboardModifiers chord =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!event.matches(QKeySequence::Copy) && !(chord == Qt::ControlModifier && event.key() == Qt::Key_C))
        return false;
    // All the results, not what the input box shows (the Arabic box would copy font text).
    if (FQueryBox->RowCount() > 0)
        CopyToClipboard(FQueryBox->RowsText());
    // The key is consumed even when there are no rows; the clipboard then keeps its content and
    // the input box does not copy its own text.
    return true;
}

bool TfrmQuery::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true for the copy chord stops it from reaching the box. Other keys are acted on by
    // FormKeyDown and still go on to the box, so typing works as usual.
    if (event->type() == QEvent::KeyPress && (watched == FArabEdit || watched == txtEngQuery)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (FormShortcut(*key))
            return true;
        FormKeyDown(key->key());
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmQuery::keyPressEvent(QKeyEvent* event)
{
    // Only keys that came while neither input box was the window's focus; those they passed on were
    // handled already.
    if (focusWidget() != FArabEdit && focusWidget() != txtEngQuery) {
        if (FormShortcut(*event))
            return;
        FormKeyDown(event->key());
    }
    // QDialog's own handling must still run: it closes on Escape and presses the default button on
    // Enter.
    QDialog::keyPressEvent(event);
}

int ShowQueryWindow(TArabDictionary& dictionary, TQueryMode mode, QWidget* parent)
{
    TfrmQuery window(dictionary, mode, parent);
    // Blocks until the dialog closes. The window is a local, so both the check box and the result
    // have to be read before this function returns. The box is found by the object name given in
    // CreateLayout, so the two names must stay the same.
    window.exec();
    // Remembered for the next opening, and written with the other keys on the orderly exit.
    GetSettings().SetFoldedSearch(window.findChild<QCheckBox*>("chkFold")->isChecked());
    return window.Result();
}
