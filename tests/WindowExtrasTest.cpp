// SPDX-License-Identifier: GPL-3.0-or-later
// Copying as Unicode, the row menus, the history of visited stems, the zoom and speech, in the main
// window, the search window and the conjugator, driven by keys and clicks as a person uses them.
#include "QtTestSupport.h"

#include "ArabAlphabet.h"
#include "ArabDictionary.h"
#include "ArabEdit.h"
#include "ArabSettings.h"
#include "ArabUnicode.h"
#include "DictionaryBox.h"
#include "FormConjugator.h"
#include "FormMain.h"
#include "FormQuery.h"
#include "QtText.h"
#include "QueryBox.h"
#include "ZU_ControlUtils.h"
#include "ZU_Platform.h"
#include "ZU_QtPlatform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Stems bvc, vcb, vcc, vhj, xvc in sort order (typed bkt, ktb, ktt, kdr, mkt). Stem vcb: kataba with
// two examples, then kitaab, whose translation has a Bosnian letter (Windows-1250 in the file).
std::string FixtureDictionary()
{
    // Each count announces what follows: 5 stems, then for a stem its number of entries and for an
    // entry its number of examples, so adding or removing one means changing the count before it.
    // The stems stand out of order here, while the tests use their sorted indices: bvc 0, vcb 1,
    // vcc 2, vhj 3, xvc 4.
    return Lines({"18-12-2026", "5",        "xvc",         "1",       "xPvScPbZ",
                  "ured",       "N",        "0",           "vcb",     "2",
                  "vPcPbP",     "pisati",   "V",           "2",       "vPcPbP_bPcP",
                  "napisao je", "vRcQbP",   "napisano je", "vQcPabZ", "knjiga, \xE8itanka",
                  "N",          "0",        "bvc",         "1",       "bPvPcP",
                  "plakati",    "V",        "0",           "vhj",     "1",
                  "vPhPjP",     "zamutiti", "V",           "0",       "vcc",
                  "1",          "vPcTP",    "nabiti",      "V",       "0"});
}

// count stems of one entry each, in sort order stem 0, 1, ...: three-letter roots of six letters.
std::string ManyStems(int count)
{
    const std::string letters = "bcvxhj";
    std::string text = Lines({"d", std::to_string(count)});
    for (int i = 0; i < count; ++i) {
        // Writes i in base 6 with the letters as digits: 110 is 3, 0, 2 and gives xbv. The stems
        // differ from each other up to a count of 216; after that they would repeat.
        const std::string stem = {letters[static_cast<size_t>(i / 36 % 6)],
                                  letters[static_cast<size_t>(i / 6 % 6)],
                                  letters[static_cast<size_t>(i % 6)]};
        text += Lines({stem, "1", stem, "rijec " + std::to_string(i), "N", "0"});
    }
    return text;
}

// The Unicode texts of the fixture.
const QString Bkt = QString::fromUtf8("\u0628\u0643\u062A");                            // بكت
const QString Ktb = QString::fromUtf8("\u0643\u062A\u0628");                            // كتب
const QString Kataba = QString::fromUtf8("\u0643\u064E\u062A\u064E\u0628\u064E");       // كَتَبَ
const QString Kitaab = QString::fromUtf8("\u0643\u0650\u062A\u064E\u0627\u0628\u064C"); // كِتَابٌ
const QString Kutiba = QString::fromUtf8("\u0643\u064F\u062A\u0650\u0628\u064E");       // كُتِبَ
const QString Maktab = QString::fromUtf8("\u0645\u064E\u0643\u0652\u062A\u064E\u0628\u064C"); // مَكْتَبٌ
const QString Bakata = QString::fromUtf8("\u0628\u064E\u0643\u064E\u062A\u064E");             // بَكَتَ
const QString Kattab = QString::fromUtf8("\u0643\u064E\u062A\u064E\u0651");                   // كَتَّ
const QString KatabaBata = QString::fromUtf8("\u0643\u064E\u062A\u064E\u0628\u064E \u0628\u064E\u062A\u064E");
// A copied row is the Arabic, a tab and the translation. The byte E8 of the dictionary has to
// arrive here as U+010D.
const QString KitaabRow = Kitaab + QString::fromUtf8("\tknjiga, \u010Ditanka");

// The real alphabet, font and rule file, a dictionary of the test and a sound theme whose files
// exist; recorders stand in for the wave player, the speech synthesizer and the message box.
class WindowExtrasTest : public TAppFolderTest {
protected:
    WindowExtrasTest()
        : FSynthesizer([this](const std::string& text, std::string&) {
              FSpoken.push_back(QString::fromStdString(text));
              return std::string("RIFF....WAVEfmt ");
          })
    {
        InstallQtPlatform();
        SetDocumentOpener(nullptr);
        // A theme sound is recorded by its path below sounds/, such as "one/ok.wav"; a file from
        // anywhere else counts as "speech". The suffix shows whether the caller asked to wait for
        // the end of the sound.
        SetWavPlayer([this](const std::string& file, bool wait) {
            const std::string folder = FFolder.File("sounds/");
            FPlayed.push_back(
                (file.starts_with(folder) ? file.substr(folder.size()) : std::string("speech")) +
                (wait ? " (waited)" : ""));
            return true;
        });
        SetErrorMessageHandler([this](const std::string& message) { FMessages.push_back(message); });
        // Four bytes are enough, since the recorder above looks only at the path.
        for (const std::string sound : {"start", "click", "ok", "bad", "error", "exit"})
            FFolder.Write("sounds/one/" + sound + ".wav", "RIFF");
        // The clipboard belongs to the whole process, so a text left by an earlier test could make
        // a copy check pass by accident.
        QGuiApplication::clipboard()->clear();
    }

    ~WindowExtrasTest() override
    {
        // The search window and the conjugator were built on the main window, and the search
        // window was given its dictionary, so both have to go before it.
        FSearch.reset();
        FConjugator.reset();
        FWindow.reset();
        // The handlers capture this fixture and must not outlive it. They are dropped only after
        // the windows, so whatever a window sounds or reports while it is destroyed still reaches
        // the recorders.
        SetErrorMessageHandler(nullptr);
        SetWavPlayer(nullptr);
        // These globals outlive a test. The next one has its own folder and files, so it must not
        // find the alphabet and settings loaded here.
        GL_Alphabet.reset();
        GL_Settings.reset();
    }

    std::string Settings(const std::string& dictionary, const std::string& extra) const
    {
        const std::string data = ARAB_DATA_DIR;
        // The extra lines come first in the section because the first of two equal keys counts:
        // with "SoundOn=0" in extra, the SoundOn=1 further down has no effect.
        return "[general]\n" + extra + "AlphabetIniFile=" + data + "/alphabet.ini\nFontPath=" + data +
               "/fonts\nfont=0\nConjugationIniFile=" + data +
               "/conjugation.ini\nDictionaryFile=" + dictionary +
               "\nCurrentThemeIndex=0\nSoundOn=1\nLastEntryCount=3\nEntryLabelCount=25\n"
               "soundthemecount=1\n[fonts]\n0=" +
               data +
               "/ArabFont.ini\n[soundtheme0]\nRelativePath=sounds/one\nStart=start.wav\nClick=click.wav\n"
               "SearchOk=ok.wav\nSearchBad=bad.wav\nError=error.wav\nExit=exit.wav\nRandom=bird\n";
    }

    // Creates and shows the main window; extra lines go to the settings' section "general".
    TfrmMain& Open(const std::string& dictionaryText = FixtureDictionary(), const std::string& extra = "")
    {
        // Both files must be there before the window is built, and the dictionary is written first
        // because its path goes into the settings. A further call in the same test writes both
        // files anew and builds the new window before the old one is destroyed.
        FFolder.Write("Arab.ini", Settings(FFolder.Write("dictionary.txt", dictionaryText), extra));
        FWindow = std::make_unique<TfrmMain>();
        FWindow->setWindowState(Qt::WindowNoState);
        // A fixed size, since the zoom tests compare positions in pixels.
        FWindow->resize(792, 566);
        FWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FWindow.get()));
        // Type and Press send their keys to the application's focus widget, so the window has to
        // be active and its box focused before a test goes on.
        QApplication::setActiveWindow(FWindow.get());
        FWindow->ArabEdit()->setFocus();
        // Drops what sounded while the window opened, so that a test sees only the sounds it
        // causes itself.
        FPlayed.clear();
        return *FWindow;
    }

    // The search window over the main window's dictionary, shown as F7 shows it.
    TfrmQuery& OpenSearch()
    {
        // Needs Open() first. The window is shown without a modal loop, so the test goes on at
        // once; for the modal one that F7 opens there is InSearchWindow.
        FSearch = std::make_unique<TfrmQuery>(FWindow->Dictionary(), qmArabic, FWindow.get());
        FSearch->setWindowState(Qt::WindowNoState);
        FSearch->resize(792, 566);
        FSearch->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FSearch.get()));
        QApplication::setActiveWindow(FSearch.get());
        FSearch->ArabEdit()->setFocus();
        return *FSearch;
    }

    TfrmConjugator& OpenConjugator()
    {
        FConjugator = std::make_unique<TfrmConjugator>(FWindow.get());
        FConjugator->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FConjugator.get()));
        return *FConjugator;
    }

    std::string StemId() const
    {
        return std::string(FWindow->Dictionary().Stems(FWindow->CurrentStemIndex())->Arab().Id());
    }

    static QString Font(const std::string& id) { return FontTextToQString(GetArabAlphabet().IdToFont(id)); }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }

    // The keys are Latin letters that the box turns into ids: k, t, b, d, r, m become v, c, b, h,
    // j, x, so "ktb" gives vcb.
    void Type(const char* keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void Back() { Press(Qt::Key_Left, Qt::AltModifier); }
    void Forward() { Press(Qt::Key_Right, Qt::AltModifier); }

    // Opens the widget's context menu with a right click and chooses the action by a click on it.
    static void ChooseFromMenu(QWidget* widget, const char* action)
    {
        QTest::mouseClick(widget, Qt::RightButton, {}, widget->rect().center());
        ChooseFromOpenMenu(action);
    }

    static void ChooseFromOpenMenu(const char* action)
    {
        // Expects the menu to be open already, as a popup that does not block the test. A failed
        // assertion leaves only this helper; the calling test runs on, and its later checks may
        // fail as a result.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no context menu";
        // The action is found by its object name, so the caption may change without breaking the
        // tests.
        auto* chosen = menu->findChild<QAction*>(action);
        ASSERT_NE(chosen, nullptr) << action;
        const QPoint at = menu->actionGeometry(chosen).center();
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        // Waits until the popup is gone, or the next right click could meet the old menu.
        QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    }

    // The captions of the widget's context menu, which is closed again.
    static QStringList MenuCaptions(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::RightButton, {}, widget->rect().center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a menu the list stays empty, so the caller's comparison fails instead of the
        // test crashing.
        QStringList captions;
        if (menu == nullptr)
            return captions;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                captions << action->text();
        menu->close();
        return captions;
    }

    // Runs the steps in the search window that the next key opens, once its modal loop runs (only
    // that loop hears of its closing); closes it should the steps leave it open.
    void InSearchWindow(std::function<void(TfrmQuery& query)> steps)
    {
        // Must be called before the key press: that press does not return until the search window
        // closes, so the steps have to be queued beforehand and run from inside its event loop.
        // The main window as context cancels them should it be destroyed first.
        QTimer::singleShot(0, FWindow.get(), [this, steps = std::move(steps)]() mutable {
            auto* query = qobject_cast<TfrmQuery*>(QApplication::activeModalWidget());
            // Fired too early, before the window is the active modal one or while no event loop is
            // running, the call queues itself again with the same steps.
            if (query == nullptr || QThread::currentThread()->loopLevel() == 0) {
                InSearchWindow(std::move(steps));
                return;
            }
            steps(*query);
            // An assertion that fails in the steps returns early and leaves the window open.
            // Rejecting it ends the modal loop; otherwise the key press would never return and the
            // test would hang.
            if (query->isVisible()) {
                ADD_FAILURE() << "the search window is still open";
                query->reject();
            }
        });
    }

    std::unique_ptr<TfrmMain> FWindow;
    std::unique_ptr<TfrmQuery> FSearch;
    std::unique_ptr<TfrmConjugator> FConjugator;
    std::vector<std::string> FPlayed;
    std::vector<std::string> FMessages;
    std::vector<QString> FSpoken;
    // Declared last and so destroyed first, while FSpoken, which its lambda fills, still exists.
    TSpeechSynthesizerGuard FSynthesizer;
};

// Copy

TEST_F(WindowExtrasTest, CtrlCCopiesTheStemOrTheShownEntryAsUnicode)
{
    TfrmMain& window = Open();
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), Bkt); // the first stem

    Type("ktb");
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), Ktb);
    // Exactly the Unicode text: no font characters, no rich text.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->hasHtml());
    EXPECT_EQ(data->text(), Ktb);

    QTest::mouseClick(window.DictionaryBox()->ArabLabel(0), Qt::LeftButton);
    ASSERT_EQ(window.View(), mvEntry);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), Kataba);
    // The typed text stays as it was, and nothing sounds.
    EXPECT_EQ(window.ArabEdit()->IdText(), "vcb");
    // The one sound comes from completing the stem vcb; copying and opening the entry add none.
    EXPECT_EQ(FPlayed, std::vector<std::string>{"one/ok.wav"});
}

TEST_F(WindowExtrasTest, TheRowMenuCopiesTheRowOrItsArabic)
{
    TfrmMain& window = Open();
    Type("ktb");
    TDictionaryBox& box = *window.DictionaryBox();
    EXPECT_EQ(MenuCaptions(box.ArabLabel(0)), (QStringList{"Kopiraj", "Kopiraj arapski", "Izgovori"}));

    ChooseFromMenu(box.TranslationLabel(1), "actCopy");
    // In the stem view a row is an entry, and row 1 is the second entry of vcb. The menu is opened
    // from different labels of a row to show that each stands for the whole row.
    EXPECT_EQ(Clipboard(), KitaabRow);
    ChooseFromMenu(box.MarkLabel(1), "actCopyArabic");
    EXPECT_EQ(Clipboard(), Kitaab);
    ChooseFromMenu(box.ArabLabel(0), "actCopyArabic");
    EXPECT_EQ(Clipboard(), Kataba);
    EXPECT_EQ(window.View(), mvStem); // the right click opened no entry

    // An example row; the menu also opens on the context-menu event alone (the menu key, a tablet).
    QTest::mouseClick(box.ArabLabel(0), Qt::LeftButton);
    ASSERT_EQ(window.View(), mvEntry);
    // In the entry view the rows are the entry's examples, so row 1 is the second example, not the
    // second entry.
    QLabel* example = box.TranslationLabel(1);
    QContextMenuEvent event(QContextMenuEvent::Mouse, example->rect().center(),
                            example->mapToGlobal(example->rect().center()));
    QApplication::sendEvent(example, &event);
    ChooseFromOpenMenu("actCopy");
    EXPECT_EQ(Clipboard(), Kutiba + "\tnapisano je");
    EXPECT_EQ(window.View(), mvEntry);
    EXPECT_TRUE(FMessages.empty());
}

TEST_F(WindowExtrasTest, TheSearchWindowCopiesEveryResultRowAndHasTheRowMenu)
{
    Open();
    TfrmQuery& search = OpenSearch();
    Type("kt");
    const TQueryBox& box = *search.QueryBox();
    // "kt" is vc, which is found anywhere in a stem: one entry each from bvc, vcc and xvc and two
    // from vcb make 5. Only vhj has no vc.
    ASSERT_EQ(box.RowCount(), 5);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringList({Bakata + "\tplakati", Kataba + "\tpisati", KitaabRow,
                                        Kattab + "\tnabiti", Maktab + "\tured"})
                               .join('\n'));
    EXPECT_EQ(search.ArabEdit()->IdText(), "vc");

    // With the examples, in the translation box too.
    QTest::mouseClick(search.findChild<QCheckBox*>("chkExamples"), Qt::LeftButton);
    // The two examples of vcb join the 5 entries and stand after them.
    ASSERT_EQ(box.RowCount(), 7);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(
        Clipboard().endsWith(Maktab + "\tured\n" + KatabaBata + "\tnapisao je\n" + Kutiba + "\tnapisano je"))
        << Clipboard().toStdString();
    // Seven rows with a line feed between them and none at the end.
    EXPECT_EQ(Clipboard().count('\n'), 6);

    ChooseFromMenu(box.StemLabel(4), "actCopy");
    EXPECT_EQ(Clipboard(), Maktab + "\tured");
    ChooseFromMenu(box.ArabLabel(2), "actCopyArabic");
    EXPECT_EQ(Clipboard(), Kitaab);
    EXPECT_EQ(search.Result(), -1); // a right click chooses no result
    EXPECT_TRUE(search.isVisible());

    // Nothing found: the clipboard keeps what it had.
    QTest::keyClick(search.ArabEdit(), Qt::Key_F4);
    Type("xx");
    ASSERT_EQ(box.RowCount(), 0);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), Kitaab);
}

// History

TEST_F(WindowExtrasTest, AltLeftAndAltRightGoThroughTheVisitedStemsWithoutSound)
{
    TfrmMain& window = Open();
    Press(Qt::Key_Down);                                    // vcb
    Press(Qt::Key_Down);                                    // vcc
    // The current stem stands in label 2, so label 4 lies two stems further on: from vcc at index
    // 2 to xvc at index 4.
    QTest::mouseClick(window.StemLabel(4), Qt::LeftButton); // xvc
    ASSERT_EQ(StemId(), "xvc");
    // Cleared before the click on the entry, so the check for silence further down covers that
    // click too.
    FPlayed.clear();
    QTest::mouseClick(window.DictionaryBox()->ArabLabel(0), Qt::LeftButton); // no examples: stays
    // The visits so far are bvc, vcb, vcc, xvc. The repeated bvc and xvc are the two ends, where
    // one more key press changes nothing.
    const struct {
        bool back;
        std::string stem;
    } steps[] = {{true, "vcc"},  {true, "vcb"},  {true, "bvc"},  {true, "bvc"}, {false, "vcb"},
                 {false, "vcc"}, {false, "xvc"}, {false, "xvc"}, {true, "vcc"}};
    for (const auto& step : steps) {
        SCOPED_TRACE((step.back ? "back to " : "forward to ") + step.stem);
        step.back ? Back() : Forward();
        EXPECT_EQ(StemId(), step.stem);
        EXPECT_EQ(window.StemTitle()->text(), Font(step.stem));
        EXPECT_EQ(window.StemLabel(2)->text(), Font(step.stem));
        EXPECT_EQ(window.View(), mvStem);
    }
    EXPECT_TRUE(FPlayed.empty());

    // From an entry view, back shows the stem view of the stem before.
    Back();
    // The loop ended on vcc, so this step back reaches vcb, a stem with examples, whose entry view
    // can be opened.
    ASSERT_EQ(StemId(), "vcb");
    QTest::mouseClick(window.DictionaryBox()->ArabLabel(0), Qt::LeftButton);
    ASSERT_EQ(window.View(), mvEntry);
    Back();
    EXPECT_EQ(StemId(), "bvc");
    EXPECT_EQ(window.View(), mvStem);
    EXPECT_EQ(window.DictionaryBox()->RowCount(), 1);
    EXPECT_TRUE(FPlayed.empty());
    EXPECT_TRUE(window.ArabEdit()->IdText().empty()); // the box is not touched
}

TEST_F(WindowExtrasTest, AVisitAfterGoingBackDropsTheForwardPart)
{
    TfrmMain& window = Open();
    Press(Qt::Key_Down); // vcb
    Press(Qt::Key_Down); // vcc
    Press(Qt::Key_Down); // vhj
    Back();
    Back();
    ASSERT_EQ(StemId(), "vcb");
    // A search result is a visit.
    InSearchWindow([](TfrmQuery& query) {
        // Only xvc matches the three letters, so row 0 is the one to choose; the click on it
        // closes the window and lets the F7 press return.
        QTest::keyClicks(query.ArabEdit(), "mkt");
        ASSERT_EQ(query.QueryBox()->RowCount(), 1);
        QTest::mouseClick(query.QueryBox()->TranslationLabel(0), Qt::LeftButton);
    });
    Press(Qt::Key_F7);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QApplication::setActiveWindow(&window); // as the window manager does
    ASSERT_EQ(StemId(), "xvc");
    Forward(); // nothing ahead any more
    EXPECT_EQ(StemId(), "xvc");
    // The visits were 0, 1, 2, 3 and the place in them was 1. Going to stem 4 cuts off 2 and 3 and
    // adds 4.
    const std::vector<int> expected = {0, 1, 4};
    EXPECT_EQ(window.History(), expected);
    Back();
    EXPECT_EQ(StemId(), "vcb");
    Back();
    EXPECT_EQ(StemId(), "bvc");
    Forward();
    Forward();
    EXPECT_EQ(StemId(), "xvc");
}

TEST_F(WindowExtrasTest, ATypedWholeStemIsAVisitButTheStemsPassedOnTheWayAreNot)
{
    TfrmMain& window = Open();
    Type("k"); // passes vcb
    ASSERT_EQ(StemId(), "vcb");
    Type("d"); // vhj, not yet whole
    ASSERT_EQ(StemId(), "vhj");
    // Both vcb and vhj were shown on the way, but only as the first stem that fits the letters so
    // far. The history still holds just the stem shown at the start.
    EXPECT_EQ(window.History(), std::vector<int>{0});
    Type("r"); // kdr: the whole stem vhj
    // A single sound for three keys: it comes with the whole stem, not with the partial matches.
    EXPECT_EQ(FPlayed, std::vector<std::string>{"one/ok.wav"});
    EXPECT_EQ(window.History(), (std::vector<int>{0, 3}));
    Back();
    EXPECT_EQ(StemId(), "bvc");
    Forward();
    EXPECT_EQ(StemId(), "vhj");

    // Typing passes a stem that is no visit: back returns to the last visit first.
    Press(Qt::Key_F4);
    Type("mk");
    // "mk" is only xv, so xvc is shown without being visited. The place in the history is still
    // vhj, which is why the first step back goes there and not past it to bvc.
    ASSERT_EQ(StemId(), "xvc");
    Back();
    EXPECT_EQ(StemId(), "vhj");
    Back();
    EXPECT_EQ(StemId(), "bvc");
}

TEST_F(WindowExtrasTest, TheHistoryKeepsTheLastHundredVisits)
{
    TfrmMain& window = Open(ManyStems(120));
    for (int i = 0; i < 110; ++i)
        Press(Qt::Key_Down);
    ASSERT_EQ(window.CurrentStemIndex(), 110);
    ASSERT_EQ(window.History().size(), 100u);
    // The start and 110 key presses make 111 visits, stems 0 to 110. The oldest 11 are dropped, so
    // the list begins with stem 11.
    EXPECT_EQ(window.History().front(), 11);
    // 99 steps lead from the last of the 100 visits to the first, from stem 110 to stem 11.
    for (int i = 0; i < 99; ++i)
        Back();
    EXPECT_EQ(window.CurrentStemIndex(), 11);
    Back(); // the oldest visit kept
    EXPECT_EQ(window.CurrentStemIndex(), 11);
    Forward();
    EXPECT_EQ(window.CurrentStemIndex(), 12);
    EXPECT_TRUE(FPlayed.empty());
}

// Zoom

TEST_F(WindowExtrasTest, CtrlPlusAndMinusZoomTheArabicInStepsWithinTheLimitsAndCtrlZeroResets)
{
    TfrmMain& window = Open();
    Type("ktb");
    TDictionaryBox& box = *window.DictionaryBox();
    const int translationSize = box.TranslationLabel(0)->font().pointSize();
    struct TStep {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // Plus counts in each form a keyboard may send it: alone, with Shift, from the keypad, or as
    // the equals key that shares its place on many layouts. Each press changes the zoom by 10.
    const TStep steps[] = {{Qt::Key_Plus, ctrl, 110},
                           {Qt::Key_Equal, ctrl, 120},
                           {Qt::Key_Plus, ctrl | Qt::KeypadModifier, 130},
                           {Qt::Key_Plus, ctrl | Qt::ShiftModifier, 140},
                           {Qt::Key_Minus, ctrl, 130},
                           {Qt::Key_Minus, ctrl | Qt::KeypadModifier, 120},
                           {Qt::Key_0, ctrl, 100}};
    for (const TStep& step : steps) {
        Press(step.key, step.modifiers);
        EXPECT_EQ(window.Zoom(), step.zoom);
        // The size at 100 is 24 points, so 110 gives 26.4. It is a fraction, hence pointSizeF and
        // not the whole-number pointSize.
        EXPECT_DOUBLE_EQ(box.ArabLabel(0)->font().pointSizeF(), 24.0 * step.zoom / 100);
    }
    // 30 presses are more than enough for either limit: from 100 to 300 takes 20, from 300 down to
    // 50 takes 25. The surplus shows that the zoom stops there.
    for (int i = 0; i < 30; ++i)
        Press(Qt::Key_Plus, ctrl);
    EXPECT_EQ(window.Zoom(), 300);
    for (int i = 0; i < 30; ++i)
        Press(Qt::Key_Minus, ctrl);
    EXPECT_EQ(window.Zoom(), 50);
    Press(Qt::Key_0, ctrl | Qt::KeypadModifier);
    EXPECT_EQ(window.Zoom(), 100);
    // The keys never type, and the translations keep their size.
    EXPECT_EQ(window.ArabEdit()->IdText(), "vcb");
    EXPECT_EQ(box.TranslationLabel(0)->font().pointSize(), translationSize);
}

TEST_F(WindowExtrasTest, TheRowsAndTheTitleGrowWithTheZoom)
{
    TfrmMain& window = Open();
    Type("ktb");
    TDictionaryBox& box = *window.DictionaryBox();
    QWidget* list = window.findChild<QWidget*>("pnlEntryList");
    const int arabHeight = box.ArabLabel(0)->height();
    const int titleHeight = window.StemTitle()->height();
    // The layout at 100 percent is measured before any zoom; the later checks compare with it, and
    // the return to 100 must restore it exactly.
    const QRect listAt = list->geometry();
    ASSERT_EQ(box.ArabLabel(1)->y(), 75);
    ASSERT_EQ(box.TranslationLabel(1)->y(), 87);

    for (int i = 0; i < 10; ++i)
        Press(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(window.Zoom(), 200);
    // Only a lower bound, as the height of a label need not double exactly with its font.
    EXPECT_GT(box.ArabLabel(0)->height(), arabHeight * 3 / 2);
    EXPECT_EQ(box.ArabLabel(1)->y(), 150); // rows of 100 pixels
    // The translation lies 12 pixels below the top of the Arabic label at 100 percent and 36 at
    // 200, more than double, because its own font does not grow with the Arabic.
    EXPECT_EQ(box.TranslationLabel(1)->y(), 150 + 36);
    // QRect's right() is the last column inside the rectangle, so one is added to get the edge.
    EXPECT_EQ(box.ArabLabel(0)->geometry().right() + 1, 228); // the columns stay
    EXPECT_EQ(window.StemTitle()->font().pixelSize(), 74);
    EXPECT_EQ(window.StemTitle()->height(), 2 * titleHeight);
    // The title has grown by one titleHeight, and the list moves down by the same amount. Its
    // bottom stays, so the list loses that height.
    EXPECT_EQ(list->y(), listAt.y() + titleHeight); // the list starts below the title
    EXPECT_EQ(list->geometry().bottom(), listAt.bottom());
    // A resize keeps the grown layout.
    window.resize(900, 600);
    EXPECT_EQ(window.StemTitle()->height(), 2 * titleHeight);
    EXPECT_EQ(list->y(), listAt.y() + titleHeight);
    // Back to the size at which listAt was measured, or the comparison after the reset could not
    // hold.
    window.resize(792, 566);

    Press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(box.ArabLabel(0)->height(), arabHeight);
    EXPECT_EQ(box.ArabLabel(1)->y(), 75);
    EXPECT_EQ(window.StemTitle()->height(), titleHeight);
    EXPECT_EQ(list->geometry(), listAt);

    for (int i = 0; i < 5; ++i)
        Press(Qt::Key_Minus, Qt::ControlModifier);
    ASSERT_EQ(window.Zoom(), 50);
    // Half of 75, rounded down.
    EXPECT_EQ(box.ArabLabel(1)->y(), 37);
    EXPECT_LT(box.ArabLabel(0)->height(), arabHeight);
    // Below 100 percent the rows shrink, but the title keeps its normal height and does not give
    // up space.
    EXPECT_EQ(window.StemTitle()->height(), titleHeight);
}

TEST_F(WindowExtrasTest, TheZoomIsWrittenOnlyOnIzlazAndOnlyOnceUsed)
{
    // Untouched: the file keeps its bytes but for the three keys.
    Open();
    std::string before = FFolder.Read("Arab.ini");
    QTest::mouseClick(FWindow->findChild<QPushButton*>("btnExit"), Qt::LeftButton);
    std::string expected = before;
    // The count becomes 6, the number of entries in the fixture: two in vcb and one in each of the
    // other four stems. The theme index and the sound switch are written with the values they had,
    // so no other byte changes. 16 is the length of the replaced text.
    expected.replace(expected.find("LastEntryCount=3"), 16, "LastEntryCount=6");
    EXPECT_EQ(FFolder.Read("Arab.ini"), expected);

    // Zoomed: nothing written until Izlaz, then the key with the three.
    Open();
    // Read again, since Open() has just written the file afresh and the count is back at 3.
    before = FFolder.Read("Arab.ini");
    Press(Qt::Key_Plus, Qt::ControlModifier);
    Press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(FFolder.Read("Arab.ini"), before);
    QTest::mouseClick(FWindow->findChild<QPushButton*>("btnExit"), Qt::LeftButton);
    std::string written = FFolder.Read("Arab.ini");
    const size_t zoomLine = written.find("ZoomPercent=120\n");
    ASSERT_NE(zoomLine, std::string::npos) << written;
    // Cuts out the zoom line, 16 characters with its line feed. What remains must equal the file
    // of the untouched case, which shows that no other line was disturbed.
    written.erase(zoomLine, 16);
    expected = before;
    expected.replace(expected.find("LastEntryCount=3"), 16, "LastEntryCount=6");
    EXPECT_EQ(written, expected);

    // Read at the next start; closed by the title bar, the change is not written.
    TfrmMain& window = Open(FixtureDictionary(), "ZoomPercent=120\n");
    EXPECT_EQ(window.Zoom(), 120);
    // 24 points at 120 percent.
    EXPECT_DOUBLE_EQ(window.DictionaryBox()->ArabLabel(0)->font().pointSizeF(), 28.8);
    before = FFolder.Read("Arab.ini");
    // The zoom does change here, to 100, so an unchanged file proves that closing by the title bar
    // saves nothing.
    Press(Qt::Key_0, Qt::ControlModifier);
    window.close();
    EXPECT_EQ(FFolder.Read("Arab.ini"), before);

    // Back at 100 %, a file that has the key gets it written.
    Open(FixtureDictionary(), "ZoomPercent=120\n");
    Press(Qt::Key_0, Qt::ControlModifier);
    QTest::mouseClick(FWindow->findChild<QPushButton*>("btnExit"), Qt::LeftButton);
    EXPECT_NE(FFolder.Read("Arab.ini").find("ZoomPercent=100\n"), std::string::npos);
}

TEST_F(WindowExtrasTest, AZoomInTheSettingsIsKeptWithinTheLimits)
{
    // Numbers outside 50 to 300 are moved to the nearer limit, so -5 becomes 50. A text that is no
    // number, or an empty one, gives the default of 100, and no message is shown for it.
    const struct {
        const char* value;
        int zoom;
    } cases[] = {{"150", 150}, {"1000", 300}, {"10", 50}, {"-5", 50}, {"groß", 100}, {"", 100}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.value);
        // Each round writes a new settings file and replaces the window, so the value is read as
        // at a fresh start.
        TfrmMain& window = Open(FixtureDictionary(), std::string("ZoomPercent=") + row.value + "\n");
        EXPECT_EQ(window.Zoom(), row.zoom);
        EXPECT_EQ(GetSettings().ZoomPercent(), row.zoom);
        EXPECT_TRUE(FMessages.empty());
    }
}

// Speech

TEST_F(WindowExtrasTest, IzgovoriAndF3SpeakTheRightArabic)
{
    TfrmMain& window = Open();
    Type("ktb");
    FPlayed.clear();
    TDictionaryBox& box = *window.DictionaryBox();
    ChooseFromMenu(box.TranslationLabel(1), "actSpeak"); // an entry row
    Press(Qt::Key_F3);                                   // stem view: the stem's first entry
    QTest::mouseClick(box.ArabLabel(0), Qt::LeftButton);
    ASSERT_EQ(window.View(), mvEntry);
    ChooseFromMenu(box.ArabLabel(1), "actSpeak"); // an example row
    Press(Qt::Key_F3);                            // entry view: the entry
    Press(Qt::Key_F4);
    Type("mkt");
    // Drops the sound of completing the stem and the speech so far, so that just the next F3 is
    // left to check.
    FPlayed.clear();
    Press(Qt::Key_F3);
    // In order: the menu on the second entry, F3 in the stem view, the menu on the second example,
    // F3 in the entry view, and F3 after the change to xvc.
    EXPECT_EQ(FSpoken, (std::vector<QString>{Kitaab, Kataba, Kutiba, Kataba, Maktab}));
    EXPECT_EQ(FPlayed, std::vector<std::string>{"speech"}); // played at once, not waited for
    EXPECT_EQ(window.View(), mvStem);

    TfrmQuery& search = OpenSearch();
    Type("kt");
    ChooseFromMenu(search.QueryBox()->ArabLabel(0), "actSpeak");
    // The search for vc lists its rows in stem order, so row 0 belongs to bvc.
    EXPECT_EQ(FSpoken.back(), Bakata);
}

TEST_F(WindowExtrasTest, TheConjugatorSpeaksTheFormOfTheLabel)
{
    Open();
    TfrmConjugator& conjugator = OpenConjugator();
    ASSERT_NE(conjugator.Case(), nullptr);
    // The expected ids come from the window's own case and verb, so the test follows the rule file
    // instead of repeating it. It checks that the label, its menu and the spoken text agree on the
    // same form.
    const struct {
        const char* label;
        std::string id;
    } cases[] = {
        {"lblPersonHe", conjugator.Case()->Conjugate(conjugator.Verb(), vmPresent, vpHe, vvActive)},
        {"lblPersonYouFP", conjugator.Case()->Conjugate(conjugator.Verb(), vmPresent, vpYouFP, vvActive)},
        {"lblActPart", conjugator.Case()->ActiveParticiple(conjugator.Verb())},
        {"lblVerbalNoun", conjugator.Case()->VerbalNoun(conjugator.Verb())},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        auto* label = conjugator.findChild<QLabel*>(row.label);
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(label->text(), Font(row.id));
        // These labels offer speech only, with none of the copy actions of the dictionary rows.
        EXPECT_EQ(MenuCaptions(label), QStringList{"Izgovori"});
        FSpoken.clear();
        ChooseFromMenu(label, "actSpeak");
        ASSERT_EQ(FSpoken.size(), 1u);
        EXPECT_EQ(FSpoken[0], QString::fromStdString(IdToUnicode(row.id)));
        EXPECT_FALSE(FSpoken[0].isEmpty());
    }
    // The verb of the window is kataba: he writes.
    EXPECT_EQ(QString::fromStdString(IdToUnicode(cases[0].id)),
              QString::fromUtf8("\u064A\u064E\u0643\u0652\u062A\u064F\u0628\u064F")); // يَكْتُبُ
}

TEST_F(WindowExtrasTest, WithSoundOffNothingIsSpoken)
{
    TfrmMain& window = Open(FixtureDictionary(), "SoundOn=0\n");
    ASSERT_FALSE(GetSettings().SoundOn());
    // Completing a stem normally sounds ok.wav, so this also shows that the switch silences the
    // theme sounds and not just speech.
    Type("ktb");
    ChooseFromMenu(window.DictionaryBox()->ArabLabel(0), "actSpeak");
    Press(Qt::Key_F3);
    // Opens the entry view, so that F3 and the row menu are tried there as well as in the stem
    // view.
    QTest::mouseClick(window.DictionaryBox()->ArabLabel(0), Qt::LeftButton);
    Press(Qt::Key_F3);
    ChooseFromMenu(window.DictionaryBox()->ArabLabel(0), "actSpeak");
    TfrmConjugator& conjugator = OpenConjugator();
    ChooseFromMenu(conjugator.findChild<QLabel*>("lblPersonHe"), "actSpeak");
    // The synthesizer is not even asked, so no wave is made only to be thrown away, and the user
    // gets no message about it.
    EXPECT_TRUE(FSpoken.empty());
    EXPECT_TRUE(FPlayed.empty());
    EXPECT_TRUE(FMessages.empty());
}

} // namespace
