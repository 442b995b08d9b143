// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormMain.h"

#include "ArabActions.h"
#include "ArabAlphabet.h"
#include "ArabDictionary.h"
#include "ArabEdit.h"
#include "ArabSettings.h"
#include "ArabSpeech.h"
#include "ArabUtils.h"
#include "DictionaryBox.h"
#include "FormAlphabet.h"
#include "FormConjugator.h"
#include "FormGrammar.h"
#include "FormGrammarVerbs.h"
#include "FormLetterInfo.h"
#include "FormQuery.h"
#include "QtText.h"
#include "ZU_ControlUtils.h"
#include "ZU_Errors.h"
#include "ZU_IniUtils.h"
#include "ZU_StringUtils.h"
#include "ZU_Utils.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <exception>

namespace {

// The layout's design size (client area) and the window's own fonts.
constexpr int DesignWidth = 792;
constexpr int DesignHeight = 566;
constexpr int RandomSoundIntervalMs = 46000;
const QColor CurrentStemBackground(0x80, 0x80, 0x80);
const QColor TitleNotFound(0x80, 0x80, 0x80);
const QColor StemNotFound(0xC0, 0xC0, 0xC0);
constexpr int TitleDesignHeight = 48;
constexpr int TitleFontHeight = 37;
constexpr int ZoomStep = 10;
constexpr size_t MaxHistory = 100;

// The design gives the window's fonts by their character height in pixels.
QFont SansFontOfHeight(int pixelSize)
{
    QFont font = SansFont();
    font.setPixelSize(pixelSize);
    return font;
}

void SetBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without this a child widget does not paint its Window colour, and the new background would
    // not show.
    widget->setAutoFillBackground(true);
}

} // namespace

// A label of the stem list: clicked, it moves by its offset from the current stem.
class TStemLabel : public QLabel {
public:
    // The handler gets the clicked label itself, so one handler can serve all rows and tell them
    // apart.
    TStemLabel(QWidget* parent, std::function<void(TStemLabel*)> onClick)
        : QLabel(parent), FOnClick(std::move(onClick))
    {
        // The pointing hand over the stem labels, the arrow elsewhere.
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Releasing outside the label cancels the click: the label that was pressed gets the
        // release even then, so the position has to be tested.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            FOnClick(this);
    }

private:
    std::function<void(TStemLabel*)> FOnClick;
};

// The dictionary starts empty and is loaded when the window is first shown. CreateLayout goes
// first because FormCreate fills the panels and labels it makes.
TfrmMain::TfrmMain(QWidget* parent) : QWidget(parent), FDictionary(std::make_unique<TArabDictionary>())
{
    CreateLayout();
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    // The box refers to the dictionary's lists and lives in the window's panel: it goes first.
    FDictionaryBox.reset();
}

void TfrmMain::CreateLayout()
{
    setFont(SansFontOfHeight(16));
    resize(DesignWidth, DesignHeight);
    const QSize window(DesignWidth, DesignHeight);

    imgPtStemEdit = new QWidget(this);
    imgPtStemEdit->setGeometry(16, 16, 113, 49);
    imgPtStemEdit->hide(); // a placeholder: the Arabic edit takes its bounds

    pnlEntries = new QWidget(this);
    pnlEntries->setObjectName("pnlEntries");
    pnlEntries->setFont(SansFontOfHeight(32));
    FAnchors.Add(pnlEntries, {152, 16, 617, 529}, window, TAnchors::All);

    lblStem = new QLabel(pnlEntries);
    lblStem->setObjectName("lblStem");
    lblStem->setAlignment(Qt::AlignCenter);
    lblStem->setAutoFillBackground(true);
    // The bounds are relative to the panel, so the size passed is the panel's design size, 617 by
    // 529, and not the window's.
    FAnchors.Add(lblStem, {40, 3, 513, 48}, {617, 529}, TAnchors::Left | TAnchors::Top | TAnchors::Right);

    pnlEntryList = new QWidget(pnlEntries);
    pnlEntryList->setObjectName("pnlEntryList");
    FAnchors.Add(pnlEntryList, {24, 54, 571, 454}, {617, 529}, TAnchors::All);

    pnlStemList = new QWidget(this);
    pnlStemList->setObjectName("pnlStemList");
    pnlStemList->setFont(SansFontOfHeight(32));
    FAnchors.Add(pnlStemList, {15, 96, 117, 375}, window, TAnchors::Left | TAnchors::Top | TAnchors::Bottom);

    btnShowInfo = new QPushButton(QString::fromUtf8("Informacije"), this);
    btnShowInfo->setObjectName("btnShowInfo");
    // The buttons take no focus, so a click on them leaves it in the Arabic edit, where the keys
    // are handled.
    btnShowInfo->setFocusPolicy(Qt::NoFocus);
    FAnchors.Add(btnShowInfo, {15, 487, 118, 25}, window, TAnchors::Left | TAnchors::Bottom);
    connect(btnShowInfo, &QPushButton::clicked, this, &TfrmMain::btnShowInfoClick);

    btnExit = new QPushButton(QString::fromUtf8("Izlaz"), this);
    btnExit->setObjectName("btnExit");
    btnExit->setFocusPolicy(Qt::NoFocus);
    FAnchors.Add(btnExit, {15, 520, 119, 25}, window, TAnchors::Left | TAnchors::Bottom);
    connect(btnExit, &QPushButton::clicked, this, &TfrmMain::btnExitClick);

    timSound = new QTimer(this);
    timSound->setInterval(RandomSoundIntervalMs);
    connect(timSound, &QTimer::timeout, this, &TfrmMain::timSoundTimer);
    timSound->start();
}

// The steps build on each other: the settings name the alphabet file, the alphabet gives the
// fonts, and SetZoom needs the dictionary box. An exception skips all later steps, so
// FDictionaryBox and FArabEdit can stay null and other methods test for that.
void TfrmMain::FormCreate()
{
    setWindowTitle(QString::fromUtf8("Orvanov Arabski Rječnik v4.0 ") + "-" +
                   QString::fromUtf8(" Traži korijen"));
    try {
        CreateSettings();
        GetSettings().LoadFromIni(*GetAppIniFile());
        CreateArabAlphabet(TIniFile(GetSettings().AlphabetIniFile()));
        FDictionaryBox = TDictionaryBox::New(
            pnlEntryList, [this](QLabel* label, TADTranslation* item) { EntryClicked(label, item); });
        FDictionaryBox->SetRowHeight(50);
        FDictionaryBox->SetBackgroundClick([this] { BoxBackgroundClick(); });
        CreateStemLabels();
        QFont title = lblStem->font();
        title.setFamily(QString::fromStdString(GetArabAlphabet().FontName()));
        title.setPixelSize(TitleFontHeight);
        lblStem->setFont(title);
        // Storing the loaded zoom again changes no setting; the call is made to apply it to the
        // title, the box and the layout.
        SetZoom(GetSettings().ZoomPercent());
        FArabEdit = new TArabEdit(this);
        SetBackground(FArabEdit, StemNotFound);
        QPalette palette = FArabEdit->palette();
        palette.setColor(QPalette::Base, StemNotFound);
        FArabEdit->setPalette(palette);
        TArabEdit::PlaceOverImage(FArabEdit, imgPtStemEdit);
        FArabEdit->OnArabChange = [this](TArabEdit*) { ArabEditChanged(); };
        FArabEdit->OnInvalidKey = [this](TArabEdit*) { PlayThemeSound(&TSoundTheme::Error); };
        FArabEdit->OnPaste = [this](TArabEdit*, std::string& pasted) { return ArabEditPaste(pasted); };
        // The window sees every key first: the Arabic edit is all that takes the focus. (A filter on
        // the application would see a key twice when a window it opens adds a filter of its own.)
        FArabEdit->installEventFilter(this);
        // Adding the flag keeps the other state bits; the window comes up maximized when it is
        // shown.
        setWindowState(windowState() | Qt::WindowMaximized);
    } catch (const std::exception& error) {
        // Set before the message, since the sound timer already runs and could fire while the
        // message is open; timSoundTimer then finds the flag.
        FCreateFailed = true;
        ShowErrorMessage(error.what());
    }
}

void TfrmMain::CreateStemLabels()
{
    // Whole-number division gives (375 - 30) / 7 = 49, so the seven labels start at 15, 64 and so
    // on to 309.
    const int spacing = (375 - 30) / 7;
    QFont font(QString::fromStdString(GetArabAlphabet().FontName()));
    font.setPointSize(24);
    for (int i = 0; i < 7; ++i) {
        auto* label = new TStemLabel(pnlStemList, [this](TStemLabel* clicked) { StemLabelClick(clicked); });
        label->setGeometry(10, i * spacing + 15, 117 - 20, 40);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setText("capt;");
        // The names run from lblArab00 to lblArab06. StemLabelClick reads the row back from the
        // last two digits, so the name must keep this form.
        label->setObjectName(QString("lblArab%1").arg(i, 2, 10, QChar('0')));
        FStemLabels.push_back(label);
    }
    // Row 2 is the current stem's fixed place: two stems are shown before it and four after it.
    // FillStemLabels, StemLabelClick and SetTitleColors count on the same row.
    SetBackground(FStemLabels[2], CurrentStemBackground);
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window gets a show event each time it is shown again, but the dictionary must be loaded
    // once only. The flag is set before the call so that a show event during loading does not
    // start it again.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TfrmMain::FormShow()
{
    if (FCreateFailed) {
        // Quitting before the event loop runs would do nothing: quit once it runs.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return;
    }
    PlayThemeSound(&TSoundTheme::Start);
    try {
        FDictionary->LoadFromFile(GetSettings().DictionaryFile());
    } catch (const std::exception& error) {
        ShowErrorMessage(error.what());
        return;
    }
    // FCurrentStem and the history hold positions in the stem list, so the list is sorted before
    // the first position is used.
    FDictionary->Sort();
    FCurrentStem = 1; // so that GoToStem(0) always refreshes
    GoToStem(0);
    // The first stem becomes the first visit, so that going back can return to it.
    RecordVisit();
    ResetArabEdit();
}

void TfrmMain::ResetArabEdit()
{
    // Null when FormCreate failed before it made the edit.
    if (FArabEdit == nullptr)
        return;
    FArabEdit->Clear();
    FArabEdit->setFocus();
}

QLabel* TfrmMain::StemLabel(int index) const
{
    return FStemLabels.at(static_cast<size_t>(index));
}

TADStem* TfrmMain::CurrentStem() const
{
    return FDictionary->Stems(FCurrentStem);
}

void TfrmMain::GoToStem(int index)
{
    if (index == FCurrentStem || FDictionaryBox == nullptr)
        return;
    const int count = FDictionary->StemCount();
    // The index is limited only after the test above, so callers may step past either end. With
    // 500 stems, 500 becomes 499 and -1 becomes 0. With none, the inner minimum is -1 and the
    // result still 0.
    FCurrentStem = std::max(0, std::min(index, count - 1));
    FillStemLabels();
    if (count == 0) {
        // An empty dictionary: empty labels and an empty list.
        FDictionaryBox->SetEntries(nullptr);
        FDictionaryBox->SetExamples(nullptr);
        lblStem->clear();
        return;
    }
    ShowStem(CurrentStem());
}

void TfrmMain::FillStemLabels()
{
    for (int i = 0; i < 7; ++i) {
        // On stem 0 the first two rows give -2 and -1 and stay empty, and row 2 shows stem 0
        // itself.
        const int k = FCurrentStem + i - 2;
        FStemLabels[static_cast<size_t>(i)]->setText(
            k >= 0 && k < FDictionary->StemCount() ? FontTextToQString(FDictionary->Stems(k)->Arab().Font())
                                                   : QString());
    }
}

void TfrmMain::ShowStem(TADStem* stem)
{
    ZU_CHECK(stem != nullptr, "argument = nil");
    FView = mvStem;
    // Cleared along with the view, so that copying and speaking go by the stem again.
    FShownEntry = nullptr;
    FDictionaryBox->ShowStemEntries(stem);
    lblStem->setText(FontTextToQString(stem->Arab().Font()));
    SetBackground(lblStem, palette().color(QPalette::Window));
}

void TfrmMain::ShowEntry(TADEntry* entry)
{
    ZU_CHECK(entry != nullptr, "argument = nil");
    FView = mvEntry;
    FShownEntry = entry;
    FDictionaryBox->ShowEntryExamples(entry);
    // The parts are joined as id text and converted to the font in one go, dash and blanks
    // included. FCurrentStem is left alone, so CurrentStem() still leads back from this view.
    const std::string title = std::string(entry->Arab().Id()) + LettersToId({alSpace, alDash, alSpace}) +
                              std::string(entry->Stem()->Arab().Id());
    lblStem->setText(FontTextToQString(GetArabAlphabet().IdToFont(title)));
}

void TfrmMain::EntryClicked(QLabel*, TADTranslation* item)
{
    if (FView == mvStem) {
        // In the stem view only an entry with examples opens; a click on any other item does
        // nothing. In the entry view a click on any item returns to the stem.
        auto* entry = dynamic_cast<TADEntry*>(item);
        if (entry != nullptr && entry->ExampleCount() > 0)
            ShowEntry(entry);
    } else {
        ShowStem(CurrentStem());
    }
}

void TfrmMain::BoxBackgroundClick()
{
    if (FView == mvEntry)
        ShowStem(CurrentStem());
}

void TfrmMain::SetTitleColors(const QColor& title, const QColor& currentStem)
{
    SetTextColor(lblStem, title);
    SetTextColor(FStemLabels[2], currentStem);
}

void TfrmMain::ArabEditChanged()
{
    const std::string& typed = FArabEdit->IdText();
    // Every stem starts with an empty text, so without this test clearing the box would jump to
    // the first stem.
    if (FArabEdit->text().isEmpty() || typed.empty())
        return;
    for (int k = 0; k < FDictionary->StemCount(); ++k) {
        const std::string_view stem = FDictionary->Stems(k)->Arab().Id();
        // The first stem in list order that begins with the typed letters is taken, so the list
        // follows the typing letter by letter.
        if (!stem.starts_with(typed))
            continue;
        GoToStem(k);
        // A mere beginning only moves the list. The whole root counts as a visit, plays the sound
        // and sets the colours back to black after a failed search.
        if (stem == typed) {
            RecordVisit();
            PlayThemeSound(&TSoundTheme::SearchOk);
            SetTitleColors(Qt::black, Qt::black);
        }
        return;
    }
    PlayThemeSound(&TSoundTheme::SearchBad);
    SetTitleColors(TitleNotFound, StemNotFound);
}

// Roots are stored without vowels, so a pasted word is taken without them. A word whose letters begin
// no root but are an entry's (as the Arabic search compares them, by sort key) brings that entry's
// root, as if typed: مَكْتَبَةٌ pasted lands on كتب.
bool TfrmMain::ArabEditPaste(std::string& pasted)
{
    const TArabAlphabet& alphabet = GetArabAlphabet();
    // The vowels are removed from the caller's own string, so they stay removed when the result is
    // false and the edit goes on with the paste.
    std::erase_if(pasted, [&alphabet](char id) { return alphabet.FindVowelById(id) != nullptr; });
    if (pasted.empty())
        return false;
    // The test uses what the box would hold after the paste, not the pasted part alone. If that
    // begins a root, the normal paste does the job.
    const std::string boxText = FArabEdit->IdTextWithInsertion(pasted);
    for (const TADStem* stem : FDictionary->StemList())
        if (stem->Arab().Id().starts_with(boxText))
            return false;
    // From here on only the pasted word counts, whatever the box already holds.
    const std::string key = alphabet.IdToSortKey(pasted);
    for (const TADStem* stem : FDictionary->StemList())
        for (const TADEntry* entry : stem->EntryList())
            if (entry->Arab().SortKey() == key) {
                // The root replaces the whole content of the box. True tells the edit that the
                // paste has been dealt with.
                FArabEdit->Clear();
                FArabEdit->SetIdText(std::string(stem->Arab().Id()));
                return true;
            }
    return false;
}

void TfrmMain::StemLabelClick(TStemLabel* label)
{
    // The last two digits are the row: lblArab05 gives 5, which is 5 - 2 = 3 stems ahead, and
    // lblArab00 gives two stems back. GoToStem limits a click on an empty row to the ends of the
    // list.
    const int offset = std::stoi(LastChars(label->objectName().toStdString(), 2));
    GoToStem(FCurrentStem + offset - 2);
    RecordVisit();
    PlayThemeSound(&TSoundTheme::Click);
}

void TfrmMain::CopyCurrent()
{
    if (FDictionary->StemCount() == 0)
        return;
    const TArabString& arab =
        FView == mvEntry && FShownEntry != nullptr ? FShownEntry->Arab() : CurrentStem()->Arab();
    // Id text is the program's own encoding, so it is turned into Unicode for other programs.
    CopyToClipboard(UnicodeArabic(arab.Id()));
}

void TfrmMain::SpeakCurrent()
{
    if (FView == mvEntry && FShownEntry != nullptr) {
        SpeakArabic(FShownEntry->Arab().Id());
        return;
    }
    // The root itself is not spoken in the stem view; its first entry stands in for it, and a stem
    // without entries stays silent.
    if (FDictionary->StemCount() > 0 && CurrentStem()->EntryCount() > 0)
        SpeakArabic(CurrentStem()->Entries(0)->Arab().Id());
}

void TfrmMain::RecordVisit()
{
    if (FDictionary->StemCount() == 0)
        return;
    // Repeated calls on the same stem add nothing, so callers may record after every move. This
    // also keeps GoBack and GoForward from landing on the same stem twice in a row.
    if (FHistoryPosition >= 0 && FHistory[static_cast<size_t>(FHistoryPosition)] == FCurrentStem)
        return;
    // A new visit drops those ahead of the position: with visits 3, 8, 12 and position 0, a visit
    // to 20 leaves 3, 20. Before the first visit the position is -1 and the size 0.
    FHistory.resize(static_cast<size_t>(FHistoryPosition + 1));
    FHistory.push_back(FCurrentStem);
    // The oldest visits go first; the position is set afterwards because erasing shifts the
    // indices.
    if (FHistory.size() > MaxHistory)
        FHistory.erase(FHistory.begin(), FHistory.end() - MaxHistory);
    FHistoryPosition = static_cast<int>(FHistory.size()) - 1;
}

void TfrmMain::GoBack()
{
    if (FHistoryPosition < 0)
        return;
    // Away from the last visit (typing passes stems that are no visits), back goes to it first.
    if (FHistory[static_cast<size_t>(FHistoryPosition)] == FCurrentStem) {
        if (FHistoryPosition == 0)
            return;
        // With visits 3, 8 and the position on 8, typing may have moved the list to 5: the first
        // step back shows 8, the next one 3.
        --FHistoryPosition;
    }
    GoToStem(FHistory[static_cast<size_t>(FHistoryPosition)]);
}

void TfrmMain::GoForward()
{
    // The cast keeps the comparison signed. An empty history has position -1, so 0 >= 0 ends the
    // call here.
    if (FHistoryPosition + 1 >= static_cast<int>(FHistory.size()))
        return;
    ++FHistoryPosition;
    GoToStem(FHistory[static_cast<size_t>(FHistoryPosition)]);
}

int TfrmMain::Zoom() const
{
    return FDictionaryBox != nullptr ? FDictionaryBox->Zoom() : 100;
}

void TfrmMain::SetZoom(int percent)
{
    GetSettings().SetZoomPercent(percent);
    // The value is read back so that the title, the box and the layout all use what the settings
    // hold, not the raw argument.
    const int zoom = GetSettings().ZoomPercent();
    QFont title = lblStem->font();
    // Adding 50 rounds to the nearest pixel: at 110 percent 37 * 110 + 50 = 4120 gives 41. The
    // font needs a pixel size above 0, hence the lower limit.
    title.setPixelSize(std::max(1, (TitleFontHeight * zoom + 50) / 100));
    lblStem->setFont(title);
    FDictionaryBox->SetZoom(zoom);
    // The title's height depends on the zoom, so the layout is worked out anew even though the
    // window kept its size.
    FormResize();
}

void TfrmMain::PlaceTitle()
{
    // At 150 percent the title grows from 48 to 72 pixels, so grown is 24. At 100 percent or less
    // it is 0 and the anchored layout stands.
    const int grown = std::max(0, TitleDesignHeight * Zoom() / 100 - TitleDesignHeight);
    if (grown == 0)
        return;
    lblStem->resize(lblStem->width(), TitleDesignHeight + grown);
    const QRect list = pnlEntryList->geometry();
    // Only the top edge moves down, so the list gives up the height that the title gains. The
    // shift starts from the anchored bounds; without FAnchors.Apply() before it, it would add up
    // with each call.
    pnlEntryList->setGeometry(list.adjusted(0, grown, 0, 0));
}

void TfrmMain::PlayThemeSound(const std::string& (TSoundTheme::*soundOf)() const, bool wait)
{
    // The theme is looked up at each call, so a theme changed with F2 is heard at once.
    PlaySoundFile((GetSettings().CurrentSoundTheme().*soundOf)(), wait);
}

void TfrmMain::timSoundTimer()
{
    // The timer starts in CreateLayout and so also runs when FormCreate failed, perhaps before
    // there were any settings.
    if (FCreateFailed)
        return;
    PlaySoundFile(GetSettings().CurrentSoundTheme().RandomFile(RandomInt(0, 4)), false);
}

void TfrmMain::btnShowInfoClick()
{
    ShowInfoWindow(*FDictionary);
}

void TfrmMain::btnExitClick()
{
    ExitProgram();
}

void TfrmMain::ExitProgram()
{
    // Played with wait set, so that quitting does not cut the sound short. The settings are saved
    // before the event loop is told to end.
    PlayThemeSound(&TSoundTheme::Exit, true);
    GetSettings().SetLastEntryCount(FDictionary->TotalEntryCount());
    GetSettings().SaveToIni(*GetAppIniFile());
    QCoreApplication::quit();
}

// True means the key is used up; false lets it go on to the Arabic edit even when something was
// done here. Up and Down are used up, as they move through the stems.
bool TfrmMain::FormKeyDown(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
        FDictionaryBox->ScrollToFirstRow();
        return false;
    case Qt::Key_PageDown:
        FDictionaryBox->ScrollToLastRow();
        return false;
    case Qt::Key_Up:
        // On the first stem the index differs all the same, so the stem view is shown again.
        GoToStem(FCurrentStem - 1);
        RecordVisit();
        return true;
    case Qt::Key_Down:
        GoToStem(FCurrentStem + 1);
        RecordVisit();
        return true;
    case Qt::Key_F3:
        SpeakCurrent();
        return false;
    case Qt::Key_F2:
        GetSettings().NextSoundTheme();
        PlayThemeSound(&TSoundTheme::Start);
        return false;
    case Qt::Key_F4:
        ResetArabEdit();
        return false;
    case Qt::Key_F12:
        ShowConjugatorWindow(this);
        return true;
    case Qt::Key_F5:
        // Opened once the key is through: a modal window opened during the key's delivery takes the
        // focus, and the same key would then reach this window a second time.
        QMetaObject::invokeMethod(
            this, [this] { ShowVerbGrammarWindow(this); }, Qt::QueuedConnection);
        return false;
    case Qt::Key_F6:
        QMetaObject::invokeMethod(
            this, [this] { ShowGrammarWindow(this); }, Qt::QueuedConnection);
        return false;
    case Qt::Key_F1:
        ShowInfoWindow(*FDictionary);
        return false;
    case Qt::Key_F8:
        ShowLetterInfo();
        return false;
    case Qt::Key_F7: {
        // A negative result means that no stem was chosen, and the view stays as it is.
        const int stem = ShowQueryWindow(*FDictionary, qmArabic, this);
        if (stem >= 0) {
            GoToStem(stem);
            RecordVisit();
        }
        return false;
    }
    default:
        return false;
    }
}

bool TfrmMain::FormShortcut(const QKeyEvent& event)
{
    // Shift and the keypad flag are left out, so Ctrl with Shift and = or with the keypad's plus
    // still counts as plain Ctrl.
    const Qt::KeyboardModifiers chord =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event.key();
    // The first test follows the platform's own copy keys, the second takes Ctrl+C everywhere.
    if (event.matches(QKeySequence::Copy) || (chord == Qt::ControlModifier && key == Qt::Key_C)) {
        CopyCurrent();
        return true;
    }
    if (key == Qt::Key_Back || (chord == Qt::AltModifier && key == Qt::Key_Left)) {
        GoBack();
        return true;
    }
    if (key == Qt::Key_Forward || (chord == Qt::AltModifier && key == Qt::Key_Right)) {
        GoForward();
        return true;
    }
    // An exact comparison, so Ctrl together with Alt is no zoom key, and plain typing leaves here.
    if (chord != Qt::ControlModifier)
        return false;
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        SetZoom(Zoom() + ZoomStep);
        return true;
    case Qt::Key_Minus:
        SetZoom(Zoom() - ZoomStep);
        return true;
    case Qt::Key_0:
        SetZoom(100);
        return true;
    default:
        return false;
    }
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == FArabEdit && !FCreateFailed &&
        FDictionaryBox != nullptr) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts are tried first, and a key they use never gets to FormKeyDown. The tests above
        // matter because both use the dictionary box without checking it.
        return FormShortcut(*key) || FormKeyDown(key->key());
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmMain::keyPressEvent(QKeyEvent* event)
{
    // Only keys that came while the Arabic edit was not the window's focus; those it passed on were
    // handled already (the edit stays the window's focus while another window is active).
    const bool handled = FArabEdit != nullptr && focusWidget() != FArabEdit && !FCreateFailed &&
                         FDictionaryBox != nullptr && (FormShortcut(*event) || FormKeyDown(event->key()));
    // The base class ignores the key, which lets it travel on to a parent widget.
    if (!handled)
        QWidget::keyPressEvent(event);
}

void TfrmMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TfrmMain::FormResize()
{
    // The order matters: anchoring sets the bounds for the new size, PlaceTitle changes them for
    // the zoom, and the box is fitted last to the panel's final size.
    FAnchors.Apply();
    PlaceTitle();
    // Labels that no longer fit are hidden. At the design height of 375 the limit is 345 and the
    // last label, at 309, shows; at 300 the limit is 270 and it disappears.
    for (TStemLabel* label : FStemLabels)
        label->setVisible(label->y() < pnlStemList->height() - 30);
    // The box is still null when the window is resized after a failed FormCreate.
    if (FDictionaryBox != nullptr)
        FDictionaryBox->FitToPanel();
}
