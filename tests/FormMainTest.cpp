// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTestSupport.h"

#include "ArabAlphabet.h"
#include "ArabDictionary.h"
#include "ArabEdit.h"
#include "ArabSettings.h"
#include "DictionaryBox.h"
#include "FormConjugator.h"
#include "FormGrammar.h"
#include "FormGrammarVerbs.h"
#include "FormMain.h"
#include "FormQuery.h"
#include "QtText.h"
#include "QueryBox.h"
#include "ZU_ControlUtils.h"
#include "ZU_Platform.h"
#include "ZU_QtPlatform.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A dictionary whose stems sort as bvc, vcb, vcc, vhj, xvc (keys BVC, VCB, VCC, VHJ, YVC); the file
// lists them in another order. Stem vcb has an entry with two examples and one without.
std::string FixtureDictionary()
{
    // The nesting follows the counts: a header line, the number of stems, then for each stem its
    // id and entry count, for each entry its id, translation, type letter and example count, and
    // for each example its id and translation. Every count must match what follows it. Stem vcb,
    // for instance, announces 2 entries, and the first of them announces 2 examples before knjiga
    // begins.
    return Lines({"18-12-2026",  "5",          "xvc",    "1",           "xPvScPbZ", "ured",   "N",
                  "0",           "vcb",        "2",      "vPcPbP",      "pisati",   "V",      "2",
                  "vPcPbP_bPcP", "napisao je", "vRcQbP", "napisano je", "vQcPabZ",  "knjiga", "N",
                  "0",           "bvc",        "1",      "bPvPcP",      "plakati",  "V",      "0",
                  "vhj",         "1",          "vPhPjP", "zamutiti",    "V",        "0",      "vcc",
                  "1",           "vPcTP",      "nabiti", "V",           "0"});
}

// A settings file in the test's folder (the executable's folder) naming the real alphabet and font,
// a dictionary of the test and two sound themes whose files exist; a recorder stands in for the
// wave player, another for the message box.
class FormMainTest : public TAppFolderTest {
protected:
    FormMainTest()
    {
        InstallQtPlatform();
        SetDocumentOpener(nullptr); // no test opens a real document
        // Records the sound by its theme path instead of playing it. A sound the program waits for
        // gets " (waited)" appended, so a test can tell "exit.wav" played in passing from one that
        // held the program up.
        SetWavPlayer([this](const std::string& file, bool wait) {
            FPlayed.push_back(Name(file) + (wait ? " (waited)" : ""));
            // A copy of the settings file is taken while the waited sound is still playing, which
            // lets the exit test prove that nothing was written before the sound ended.
            if (wait)
                FSettingsWhenExitPlayed = FFolder.Read("Arab.ini");
            return true;
        });
        SetErrorMessageHandler([this](const std::string& message) { FMessages.push_back(message); });
        // Two themes of seven sounds give fourteen files. Their content is never decoded, since
        // the recorder replaces the player; they need only exist. Of the random sounds just number
        // 0 gets a file.
        for (const std::string theme : {"one", "two"})
            for (const std::string sound : {"start", "click", "ok", "bad", "error", "exit", "bird0"})
                FFolder.Write("sounds/" + theme + "/" + sound + ".wav", "RIFF");
    }

    // The window goes first, while the recorders and the global alphabet and settings are still
    // there for it. The two handlers capture this fixture and must be taken out before it dies.
    // Resetting the globals keeps one test's settings from reaching the next.
    ~FormMainTest() override
    {
        FWindow.reset();
        SetErrorMessageHandler(nullptr);
        SetWavPlayer(nullptr);
        GL_Alphabet.reset();
        GL_Settings.reset();
    }

    // "two/ok.wav" for a theme file.
    std::string Name(const std::string& path) const
    {
        // Cuts off the test folder, which differs from run to run, so that expectations can name
        // "one/ok.wav". A path outside the sounds folder is returned whole and would show up in a
        // failed comparison.
        const std::string folder = FFolder.File("sounds/");
        return path.starts_with(folder) ? path.substr(folder.size()) : path;
    }

    // Builds the settings text around the given dictionary path. Several tests lean on these
    // values: theme 0 of 2 is current, at most 25 entry labels are made, and LastEntryCount=3
    // differs on purpose-built data from the 6 entries of the fixture dictionary, so that a
    // rewritten count can be seen.
    std::string Settings(const std::string& dictionary) const
    {
        const std::string data = ARAB_DATA_DIR;
        std::string text =
            "; the test's settings\n[general]\nAlphabetIniFile=" + data + "/alphabet.ini\nFontPath=" + data +
            "/fonts\nfont=0\nConjugationIniFile=" + data + "/conjugation.ini\nDictionaryFile=" + dictionary +
            "\nCurrentThemeIndex=0\nSoundOn=1\nLastEntryCount=3\nEntryLabelCount=25\nsoundthemecount=2\n"
            "[fonts]\n0=" +
            data + "/ArabFont.ini\n";
        // Theme "one" becomes section soundtheme0 and "two" becomes soundtheme1, in step with the
        // soundthemecount=2 above. Random holds just the stem of a file name; the number and the
        // extension are added to it, as in bird0.wav.
        for (const std::string theme : {"one", "two"})
            text +=
                "[soundtheme" + std::string(theme == "one" ? "0" : "1") + "]\nRelativePath=sounds/" + theme +
                "\nStart=start.wav\nClick=click.wav\nSearchOk=ok.wav\nSearchBad=bad.wav\nError=error.wav\n"
                "Exit=exit.wav\nRandom=bird\n";
        return text;
    }

    // Creates and shows the main window on the given dictionary text.
    TfrmMain& Open(const std::string& dictionaryText = FixtureDictionary())
    {
        // The inner call writes the dictionary first and hands its path to the settings text. Both
        // files have to be on disk before the window is constructed, because it reads them while
        // starting.
        FFolder.Write("Arab.ini", Settings(FFolder.Write("dictionary.txt", dictionaryText)));
        // When a test calls Open again, the new window is constructed before the assignment
        // destroys the old one. References and widget pointers taken from the earlier window are
        // invalid from here on.
        FWindow = std::make_unique<TfrmMain>();
        // The window starts maximized. Without this reset the size set next would not hold, and
        // the tests that compare pixel positions count on exactly 792 by 566.
        FWindow->setWindowState(Qt::WindowNoState);
        FWindow->resize(792, 566);
        FWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FWindow.get()));
        FWindow->activateWindow();
        // Makes the window active inside Qt without relying on a window manager. Press sends its
        // key to QApplication::focusWidget(), which is null as long as no window is active.
        QApplication::setActiveWindow(FWindow.get());
        if (FWindow->ArabEdit() != nullptr)
            FWindow->ArabEdit()->setFocus();
        // Drops the start sound, so that a test sees just the sounds it causes itself. FMessages
        // is kept on purpose: errors reported during construction are what the test of the bad
        // word type looks at.
        FPlayed.clear();
        return *FWindow;
    }

    // Needs a dictionary with at least one stem, as the current index is used to fetch it. The
    // test with the empty dictionary therefore checks labels and sounds instead.
    std::string StemId(const TfrmMain& window) const
    {
        return std::string(window.Dictionary().Stems(window.CurrentStemIndex())->Arab().Id());
    }

    // Labels hold text in the encoding of the Arabic font, not ids, so an expected id has to take
    // the same way through the alphabet before it can be compared.
    static QString Font(const std::string& id) { return FontTextToQString(GetArabAlphabet().IdToFont(id)); }

    // Keys are Latin letters that the box turns into ids: "ktb" becomes "vcb", and a short a
    // becomes "P". The keys go straight to the Arabic box wherever the focus is, so tests about
    // focus must not use this method.
    void Type(const char* keys) { QTest::keyClicks(FWindow->ArabEdit(), keys); }
    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Queues what is done in the search window that the next key opens; the window is closed should
    // the steps leave it open.
    void InSearchWindow(std::function<void(TfrmQuery& query)> steps, bool& done)
    {
        // The key that opens the search window does not return until that window closes, so the
        // steps are posted beforehand and run from the window's own event loop. Both flag and
        // steps outlive this call: done is held by reference and must stay alive in the test until
        // the key press returns.
        done = false;
        QTimer::singleShot(0, FWindow.get(),
                           [this, steps = std::move(steps), &done] { RunInSearchWindow(steps, done); });
    }

    void RunInSearchWindow(const std::function<void(TfrmQuery& query)>& steps, bool& done)
    {
        auto* query = qobject_cast<TfrmQuery*>(QApplication::activeModalWidget());
        // Only the window's modal loop hears of its closing: events may already be handled while
        // the window is being shown, before that loop runs.
        if (query == nullptr || QThread::currentThread()->loopLevel() == 0) {
            // Posts itself again until the search window is ready. The main window is the timer's
            // context, so a try still waiting is dropped when that window is destroyed.
            QTimer::singleShot(0, FWindow.get(), [this, steps, &done] { RunInSearchWindow(steps, done); });
            return;
        }
        // Set before the steps run: a failed ASSERT inside them leaves just the lambda, and the
        // test should then report that failure, not also claim that the window never opened.
        done = true;
        steps(*query);
        // A window left open would keep the modal loop running and the test would hang in its key
        // press. Rejecting it turns that into an ordinary failure.
        if (query->isVisible()) {
            ADD_FAILURE() << "the search window is still open";
            query->reject();
        }
    }

    std::unique_ptr<TfrmMain> FWindow;
    std::vector<std::string> FPlayed;
    std::vector<std::string> FMessages;
    // Content of Arab.ini at the moment the last waited sound was played; empty if there was none.
    std::string FSettingsWhenExitPlayed;
};

} // namespace

// Builds the window by hand because Open would hide what is checked here: it resets the maximized
// state and clears the recorded start sound.
TEST_F(FormMainTest, StartsOnTheFirstStemWithTheStartSound)
{
    FFolder.Write("Arab.ini", Settings(FFolder.Write("dictionary.txt", FixtureDictionary())));
    TfrmMain window;
    EXPECT_EQ(window.windowTitle().toStdString(), "Orvanov Arabski Rječnik v4.0 - Traži korijen");
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    // Until the window is shown its labels carry the placeholder "capt;". The stems are written
    // into them in the course of show(), which the checks below confirm.
    EXPECT_EQ(window.StemLabel(0)->text(), "capt;");
    window.show();
    EXPECT_EQ(FPlayed, std::vector<std::string>{"one/start.wav"});
    EXPECT_EQ(StemId(window), "bvc");
    EXPECT_EQ(window.StemTitle()->text(), Font("bvc"));
    // Label 2 stands for the current stem, labels 0 and 1 for the two before it and 3 to 6 for
    // those after it. On the first stem there is nothing two places back, so label 0 is emptied.
    EXPECT_EQ(window.StemLabel(0)->text(), "");
    EXPECT_EQ(window.StemLabel(2)->text(), Font("bvc"));
    EXPECT_EQ(window.StemLabel(3)->text(), Font("vcb"));
    EXPECT_EQ(window.DictionaryBox()->RowCount(), 1);
    EXPECT_TRUE(window.ArabEdit()->IdText().empty());
    EXPECT_TRUE(FMessages.empty());
}

TEST_F(FormMainTest, TypingARootFindsItWithItsSounds)
{
    TfrmMain& window = Open();
    Type("k"); // kaaf: vcb and vcc begin with it; vcb comes first in sort order
    EXPECT_EQ(StemId(window), "vcb");
    // The beginning of a root moves the list but makes no sound. The sound for a hit comes when
    // the typed text is a complete root, here with the third letter.
    EXPECT_TRUE(FPlayed.empty());
    Type("tb");
    EXPECT_EQ(StemId(window), "vcb");
    EXPECT_EQ(FPlayed, std::vector<std::string>{"one/ok.wav"});
    EXPECT_EQ(window.StemTitle()->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(window.StemLabel(2)->palette().color(QPalette::WindowText), QColor(Qt::black));

    FPlayed.clear();
    // A letter too many finds nothing. The last stem found stays current, but its title and label
    // turn grey to show that it no longer answers the typed text.
    Type("q"); // no root begins with kaaf, taa, baa, qaaf
    EXPECT_EQ(FPlayed, std::vector<std::string>{"one/bad.wav"});
    EXPECT_EQ(StemId(window), "vcb");
    EXPECT_EQ(window.StemTitle()->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(window.StemLabel(2)->palette().color(QPalette::WindowText), QColor(0xC0, 0xC0, 0xC0));

    FPlayed.clear();
    // Four letters were typed, so the fifth Backspace meets an empty box. On the way back the text
    // passes through vcb, vc and v, and for each of these vcb is the first match in sort order.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(window.ArabEdit(), Qt::Key_Backspace);
    EXPECT_TRUE(window.ArabEdit()->IdText().empty());
    EXPECT_EQ(StemId(window), "vcb"); // deleting all typed text changes nothing
}

TEST_F(FormMainTest, StepsThroughTheStemsWithTheArrowKeys)
{
    TfrmMain& window = Open();
    Press(Qt::Key_Up);
    EXPECT_EQ(StemId(window), "bvc");
    // Four presses lead from the first of the five stems to the last; the other two must stay
    // there instead of running past the end.
    for (int i = 0; i < 6; ++i)
        Press(Qt::Key_Down);
    EXPECT_EQ(StemId(window), "xvc");
    EXPECT_EQ(window.StemLabel(3)->text(), "");
    EXPECT_TRUE(FPlayed.empty());

    // From the entry view, Up on the first stem returns to the stem view.
    Press(Qt::Key_Home);
    // Four Up presses are enough from the last stem to the first, and surplus ones stay on the
    // first. The single Down that follows then has to land on vcb, the stem whose first entry has
    // examples.
    for (int i = 0; i < 4; ++i)
        Press(Qt::Key_Up);
    Press(Qt::Key_Down);
    ASSERT_EQ(StemId(window), "vcb");
    QTest::mouseClick(window.DictionaryBox()->TranslationLabel(0), Qt::LeftButton);
    ASSERT_EQ(window.View(), mvEntry);
    Press(Qt::Key_Up);
    Press(Qt::Key_Down);
    EXPECT_EQ(window.View(), mvStem);
}

// A click on label i moves by i - 2 stems. From bvc at index 0, label 4 goes to index 2, vcc;
// label 2 moves by nothing; label 0 goes back two to bvc; label 1 would lead to -1 and is held at
// 0.
TEST_F(FormMainTest, StemLabelsMoveByTheirOffsetAndClick)
{
    TfrmMain& window = Open();
    QTest::mouseClick(window.StemLabel(4), Qt::LeftButton);
    EXPECT_EQ(StemId(window), "vcc");
    QTest::mouseClick(window.StemLabel(2), Qt::LeftButton);
    EXPECT_EQ(StemId(window), "vcc");
    QTest::mouseClick(window.StemLabel(0), Qt::LeftButton);
    EXPECT_EQ(StemId(window), "bvc");
    QTest::mouseClick(window.StemLabel(1), Qt::LeftButton); // clamped at the first stem
    EXPECT_EQ(StemId(window), "bvc");
    // Four clicks, four sounds: the click is heard even in the two cases where the stem does not
    // change.
    EXPECT_EQ(FPlayed,
              (std::vector<std::string>{"one/click.wav", "one/click.wav", "one/click.wav", "one/click.wav"}));
}

TEST_F(FormMainTest, AnEntryWithExamplesOpensThemAndAClickGoesBack)
{
    TfrmMain& window = Open();
    Type("ktb");
    TDictionaryBox& box = *window.DictionaryBox();
    ASSERT_EQ(box.RowCount(), 2);
    // After the sort the shorter word comes first: kataba (3 letters), kitaab (4).
    EXPECT_EQ(box.EntryAt(0)->Arab().Id(), "vPcPbP");
    QTest::mouseClick(box.TranslationLabel(1), Qt::LeftButton); // kitaab has no examples
    EXPECT_EQ(window.View(), mvStem);
    // The Arabic label and the translation label of a row react alike. The entry view then
    // replaces the entries by the examples of the chosen one, so the 2 rows now are examples and
    // IsEntryRow says no.
    QTest::mouseClick(box.ArabLabel(0), Qt::LeftButton);
    ASSERT_EQ(window.View(), mvEntry);
    EXPECT_EQ(box.RowCount(), 2);
    EXPECT_FALSE(box.IsEntryRow(0));
    // In the entry view the title joins the id of the entry and the id of its stem with "_-_".
    EXPECT_EQ(window.StemTitle()->text(), Font("vPcPbP_-_vcb"));
    QTest::mouseClick(box.TranslationLabel(1), Qt::LeftButton);
    EXPECT_EQ(window.View(), mvStem);
    EXPECT_EQ(window.StemTitle()->text(), Font("vcb"));

    QTest::mouseClick(box.ArabLabel(0), Qt::LeftButton);
    ASSERT_EQ(window.View(), mvEntry);
    // Two rows of 50 pixels that start at 25 end at 125, so a point at height 400 lies on the bare
    // list. Clicking there also leaves the entry view.
    QTest::mouseClick(box.ScrollBox()->widget(), Qt::LeftButton, {}, QPoint(5, 400));
    EXPECT_EQ(window.View(), mvStem);
}

// With two themes the index goes 0, 1 and back to 0. Each step plays the start sound of the theme
// just chosen, so the recorded list begins with theme two.
TEST_F(FormMainTest, F2StepsTheThemeAndF4ClearsTheBox)
{
    TfrmMain& window = Open();
    Press(Qt::Key_F2);
    EXPECT_EQ(GetSettings().CurrentThemeIndex(), 1);
    Press(Qt::Key_F2);
    EXPECT_EQ(GetSettings().CurrentThemeIndex(), 0);
    EXPECT_EQ(FPlayed, (std::vector<std::string>{"two/start.wav", "one/start.wav"}));
    Type("kt");
    ASSERT_EQ(window.ArabEdit()->IdText(), "vc");
    Press(Qt::Key_F4);
    // The ids and the displayed text are two separate strings; both have to be empty after the
    // clearing.
    EXPECT_TRUE(window.ArabEdit()->IdText().empty());
    EXPECT_TRUE(window.ArabEdit()->text().isEmpty());
}

TEST_F(FormMainTest, ARefusedKeyPlaysTheErrorSound)
{
    TfrmMain& window = Open();
    // The k alone is the start of a root and stays silent. The first a makes vP, which no root
    // begins with: bad. The second a is refused, which gives the error sound and then bad once
    // more, and the text remains vP.
    Type("kaa");
    EXPECT_EQ(window.ArabEdit()->IdText(), "vP");
    // Each change is looked up (no root begins with a voweled kaaf); the refused vowel sounds once.
    EXPECT_EQ(FPlayed, (std::vector<std::string>{"one/bad.wav", "one/error.wav", "one/bad.wav"}));
}

TEST_F(FormMainTest, TheRandomSoundPlaysOneOfTheThemesFiles)
{
    TfrmMain& window = Open();
    EXPECT_EQ(window.SoundTimer()->interval(), 46000);
    EXPECT_TRUE(window.SoundTimer()->isActive());
    // 200 ticks: the chance that none of them draws the number 0 is below 1e-24.
    for (int i = 0; i < 200; ++i)
        QMetaObject::invokeMethod(window.SoundTimer(), "timeout");
    // Only bird0.wav exists; the other numbers play nothing and report nothing.
    EXPECT_FALSE(FPlayed.empty());
    for (const std::string& played : FPlayed)
        EXPECT_EQ(played, "one/bird0.wav");
    EXPECT_TRUE(FMessages.empty());
}

TEST_F(FormMainTest, IzlazWritesTheThreeKeysAfterTheWholeExitSound)
{
    TfrmMain& window = Open();
    const std::string before = FFolder.Read("Arab.ini");
    // Changes the theme in memory, so that the settings to be written differ from the file. The
    // start sound this causes is cleared before the exit is tested.
    Press(Qt::Key_F2);
    FPlayed.clear();
    QTest::mouseClick(window.findChild<QPushButton*>("btnExit"), Qt::LeftButton);
    EXPECT_EQ(FPlayed, std::vector<std::string>{"two/exit.wav (waited)"});
    EXPECT_EQ(FSettingsWhenExitPlayed, before); // nothing written while the sound played
    std::string expected = before;
    // The lengths 19 and 16 are those of the searched texts. The expected file is the old one with
    // just these two values exchanged; the comment line, the other keys and their order must come
    // through unchanged. The 6 is the number of entries over the five stems: 1 + 2 + 1 + 1 + 1.
    expected.replace(expected.find("CurrentThemeIndex=0"), 19, "CurrentThemeIndex=1");
    expected.replace(expected.find("LastEntryCount=3"), 16, "LastEntryCount=6");
    EXPECT_EQ(FFolder.Read("Arab.ini"), expected);
}

TEST_F(FormMainTest, ClosingByTheTitleBarWritesNothing)
{
    TfrmMain& window = Open();
    const std::string before = FFolder.Read("Arab.ini");
    // The theme in memory now differs from the one on disk. If closing saved anything, the
    // comparison would show it.
    Press(Qt::Key_F2);
    FPlayed.clear();
    window.close();
    EXPECT_EQ(FFolder.Read("Arab.ini"), before);
    EXPECT_TRUE(FPlayed.empty());
}

TEST_F(FormMainTest, AMissingDictionaryIsShownAndTheProgramEnds)
{
    // File only names the path and creates nothing, unlike Write, so the settings point to a
    // dictionary that is not there. Open is avoided because it waits for a window on the screen.
    FFolder.Write("Arab.ini", Settings(FFolder.File("missing.txt")));
    TfrmMain window;
    EXPECT_TRUE(window.CreateFailed());
    ASSERT_EQ(FMessages.size(), 1u);
    EXPECT_TRUE(FMessages[0].starts_with("DictionaryFile not found: " + FFolder.File("missing.txt")))
        << FMessages[0];
    window.show();
    // The show asks for the end; the event loop must then really end.
    bool ended = true;
    QTimer::singleShot(5000, [&] {
        ended = false;
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(FPlayed.empty());
}

TEST_F(FormMainTest, ABadWordTypeIsShownAndTheWindowStaysWithTheStemsRead)
{
    // The word types are capital letters, so the "n" in the second stem stops the reading. Three
    // stems are announced, but just vcb, complete before the error, is kept; bvc is dropped and
    // xvc is never reached.
    TfrmMain& window = Open(Lines({"d", "3", "vcb", "1", "vPcPbP", "pisati", "V", "0", "bvc", "1", "bPvPcP",
                                   "plakati", "n", "0", "xvc", "0"}));
    ASSERT_EQ(FMessages.size(), 1u);
    EXPECT_TRUE(FMessages[0].starts_with("Wordtype not found for: n")) << FMessages[0];
    EXPECT_EQ(window.Dictionary().StemCount(), 1);
    // The labels still carry their placeholder: after the failed load they were not filled with
    // stems.
    EXPECT_EQ(window.StemLabel(2)->text(), "capt;");
    // Nothing that follows may fail.
    QTest::keyClicks(window.ArabEdit(), "kt");
    QTest::keyClick(window.ArabEdit(), Qt::Key_Down);
    QTest::keyClick(window.ArabEdit(), Qt::Key_Up);
    QTest::mouseClick(window.StemLabel(0), Qt::LeftButton);
    // Still the one message from loading. The keys and the click neither raised a new error nor
    // moved away from the single stem.
    EXPECT_EQ(FMessages.size(), 1u);
    EXPECT_EQ(StemId(window), "vcb");
}

TEST_F(FormMainTest, AnEmptyDictionaryShowsNothingAndNothingFails)
{
    TfrmMain& window = Open(Lines({"d", "0"}));
    // Empty, not "capt;": here loading succeeded and the labels were filled, with nothing to show.
    EXPECT_EQ(window.StemLabel(2)->text(), "");
    EXPECT_EQ(window.DictionaryBox()->RowCount(), 0);
    Type("k");
    EXPECT_EQ(FPlayed, std::vector<std::string>{"one/bad.wav"});
    // With no stem there is no valid index to move from, so the keys and the label click must not
    // try to fetch one.
    Press(Qt::Key_Down);
    Press(Qt::Key_Up);
    QTest::mouseClick(window.StemLabel(3), Qt::LeftButton);
    EXPECT_TRUE(FMessages.empty());
}

// The Arabic label ends at 40 % of the panel's width, the marker starts 10 pixels after that and
// the translation 30. For 571 pixels this gives 228 (228.4 cut off), 238 and 258. Rows are 50
// apart beginning at 25, with marker and translation 12 lower: 37 in the first row, 87 in the
// second.
TEST_F(FormMainTest, RowsSitAtTheirFractionsOfThePanelAndFollowIt)
{
    TfrmMain& window = Open();
    Type("ktb");
    TDictionaryBox& box = *window.DictionaryBox();
    QWidget* panel = window.findChild<QWidget*>("pnlEntryList");
    ASSERT_EQ(panel->width(), 571);
    EXPECT_EQ(box.RowHeight(), 50);
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the edge itself.
    EXPECT_EQ(box.ArabLabel(0)->geometry().right() + 1, 228);
    EXPECT_EQ(box.ArabLabel(0)->y(), 25);
    EXPECT_EQ(box.MarkLabel(0)->pos(), QPoint(238, 37));
    EXPECT_EQ(box.TranslationLabel(1)->pos(), QPoint(258, 87));
    // The panel takes up the whole gain in width: 571 + 429 = 1000, which makes the expected
    // positions 400, 410 and 430.
    window.resize(792 + 429, 566 + 100);
    ASSERT_EQ(panel->width(), 1000);
    EXPECT_EQ(box.ArabLabel(0)->geometry().right() + 1, 400);
    EXPECT_EQ(box.MarkLabel(0)->x(), 410);
    EXPECT_EQ(box.TranslationLabel(0)->x(), 430);
}

// The limit is EntryLabelCount=25 from the settings. The five entries beyond it get no row, and
// loading them must not disturb the rows that exist.
TEST_F(FormMainTest, AStemOfThirtyEntriesShowsTwentyFiveRows)
{
    std::vector<std::string> lines = {"d", "1", "vcb", "30"};
    for (int i = 0; i < 30; ++i)
        for (const std::string& line :
             {std::string("vPcPb"), "entry " + std::to_string(i), std::string("N"), std::string("0")})
            lines.push_back(line);
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    TfrmMain& window = Open(text);
    EXPECT_EQ(window.DictionaryBox()->RowCount(), 25);
    // Row 24 lies below the visible part of the list. isVisibleTo asks whether the label is shown
    // within the scrolled widget, regardless of the scroll position.
    EXPECT_TRUE(
        window.DictionaryBox()->ArabLabel(24)->isVisibleTo(window.DictionaryBox()->ScrollBox()->widget()));
}

TEST_F(FormMainTest, StemLabelsShowOnlyWhileTheirTopIsAboveThePanelsEnd)
{
    TfrmMain& window = Open();
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(window.StemLabel(i)->isVisibleTo(&window)) << i;
    window.resize(792, 566 - 200); // the stem panel shrinks to 175 pixels
    // A label needs its top above 175 - 30 = 145 to be shown. The rule is checked for each of the
    // seven against its own position, and the last one must really have gone.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(window.StemLabel(i)->isVisibleTo(&window), window.StemLabel(i)->y() < 175 - 30) << i;
    EXPECT_FALSE(window.StemLabel(6)->isVisibleTo(&window));
}

TEST_F(FormMainTest, F12OpensTheConjugatorAndClosingReturnsUnchanged)
{
    TfrmMain& window = Open();
    Type("kt");
    ASSERT_EQ(StemId(window), "vcb");
    const QString typed = window.ArabEdit()->text();

    // The conjugator is modal: look at it and close it with Escape from inside its own loop.
    QString title, formShown;
    bool showsAVerb = false;
    // Posted before the key, because Press returns after the conjugator has closed. The findings
    // are copied into locals here and compared afterwards, when the window is gone.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* conjugator = qobject_cast<TfrmConjugator*>(modal)) {
            title = conjugator->windowTitle();
            formShown = conjugator->findChild<QComboBox*>("cboVerbForm")->currentText();
            showsAVerb = !conjugator->findChild<QLabel*>("lblPersonHe")->text().isEmpty();
        }
        // Closes whatever modal window is up, even if it is not the conjugator. The title would
        // then stay empty and fail the check, but the test would not hang.
        if (modal != nullptr)
            QTest::keyClick(modal->focusWidget() != nullptr ? modal->focusWidget() : modal, Qt::Key_Escape);
    });
    Press(Qt::Key_F12);

    EXPECT_EQ(title.toStdString(), "Orvan's Arabski Rječnik - Promjena glagola");
    EXPECT_EQ(formShown, "I");
    EXPECT_TRUE(showsAVerb);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window.ArabEdit()->text(), typed);
    EXPECT_EQ(window.ArabEdit()->IdText(), "vc");
    EXPECT_EQ(StemId(window), "vcb");
    EXPECT_EQ(window.View(), mvStem);
    EXPECT_TRUE(FMessages.empty());
}

TEST_F(FormMainTest, F5AndF6OpenTheGrammarWindowsAndClosingKeepsTheTypedRoot)
{
    struct TCase {
        Qt::Key Key;
        const char* Title;
        int Pages;
    };
    for (const TCase& test : {TCase{Qt::Key_F5, "Orvan's Arabski Rječnik - Verb info", 2},
                              TCase{Qt::Key_F6, "Orvan's Arabski Rječnik - Grammar info", 3}}) {
        SCOPED_TRACE(test.Title);
        TfrmMain& window = Open();
        Type("kt");
        ASSERT_EQ(StemId(window), "vcb");
        std::vector<std::string> shown;
        bool closed = false;
        // Once a grammar window shows: leaf once with Space, then leave with Escape, as the user does.
        QTimer watcher;
        watcher.setInterval(0);
        // The timer keeps firing, so a window that opens twice leaves two lines in shown and fails
        // the comparison. The entry is recorded before the keys are sent, as Escape closes the
        // window.
        QObject::connect(&watcher, &QTimer::timeout, &watcher, [&] {
            auto* grammar = qobject_cast<TfrmBaseFormGrammar*>(QApplication::activeModalWidget());
            if (grammar == nullptr)
                return;
            shown.push_back(grammar->windowTitle().toStdString() + ", " +
                            std::to_string(grammar->PageControl()->count()) + " pages" +
                            (grammar->isModal() ? ", modal" : ""));
            QApplication::setActiveWindow(grammar);
            grammar->PageControl()->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            closed = !grammar->isVisible();
        });
        watcher.start();
        Press(test.Key);
        QTRY_VERIFY(closed);
        // Nothing opens a second time once the key has gone through.
        QCoreApplication::processEvents();
        watcher.stop();
        EXPECT_EQ(shown, std::vector<std::string>{std::string(test.Title) + ", " +
                                                  std::to_string(test.Pages) + " pages, modal"});
        // Closed and gone; the main window is as it was.
        QTRY_VERIFY(window.findChildren<TfrmBaseFormGrammar*>().isEmpty());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(window.ArabEdit()->IdText(), "vc");
        EXPECT_EQ(StemId(window), "vcb");
        EXPECT_EQ(window.StemTitle()->text(), Font("vcb"));
        EXPECT_EQ(window.View(), mvStem);
        EXPECT_TRUE(FMessages.empty());
        // Typing goes on where it stopped.
        QApplication::setActiveWindow(&window);
        window.ArabEdit()->setFocus();
        Type("b");
        EXPECT_EQ(window.ArabEdit()->IdText(), "vcb");
        // Sounds have been recorded since Open, so this also shows that opening, leafing and
        // closing the grammar window were silent.
        EXPECT_EQ(FPlayed, std::vector<std::string>{"one/ok.wav"});
    }
}

TEST_F(FormMainTest, F1F8AndInformacijeOpenTheirWindowsAndClosingLeavesTheStem)
{
    TfrmMain& window = Open();
    struct TWay {
        const char* Name;
        std::function<void()> Open;
        const char* Caption;
    };
    // The button and F1 lead to the same window, so they share a caption; F8 opens another one.
    const TWay ways[] = {
        {"F1", [this] { Press(Qt::Key_F1); }, "Orvan's Arabski Rječnik - Info"},
        {"F8", [this] { Press(Qt::Key_F8); }, "Orvan's Arabski Rječnik - Harf info"},
        {"Informacije",
         [&window] { QTest::mouseClick(window.findChild<QPushButton*>("btnShowInfo"), Qt::LeftButton); },
         "Orvan's Arabski Rječnik - Info"},
    };
    Type("kt");
    ASSERT_EQ(StemId(window), "vcb");
    for (const TWay& way : ways) {
        SCOPED_TRACE(way.Name);
        std::string caption;
        QString stemCount;
        int opened = 0;
        // Closes every window that opens, so that one opened twice is counted, not waited for.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, &window, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr)
                return;
            caption = modal->windowTitle().toStdString();
            if (auto* count = modal->findChild<QLabel*>("lblStemCount"))
                stemCount = count->text();
            ++opened;
            QTest::mouseClick(modal->findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        });
        closer.start(0);
        way.Open();
        closer.stop();
        EXPECT_EQ(caption, way.Caption);
        EXPECT_EQ(opened, 1);
        // Matches the general info window alone. "Harf info" has a small i and ends differently,
        // so no stem count is expected there. The 5 is the number of stems in the fixture
        // dictionary.
        if (std::string(way.Caption).ends_with("- Info")) {
            EXPECT_EQ(stemCount, "5");
        }
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // The window manager activates the main window again: the Arabic box has the focus.
        QApplication::setActiveWindow(&window);
        EXPECT_EQ(QApplication::focusWidget(), window.ArabEdit());
        EXPECT_EQ(window.ArabEdit()->IdText(), "vc");
        EXPECT_EQ(StemId(window), "vcb");
        EXPECT_EQ(window.StemTitle()->text(), Font("vcb"));
    }
    // Typing goes on where it was.
    Type("b");
    EXPECT_EQ(window.ArabEdit()->IdText(), "vcb");
    EXPECT_TRUE(FMessages.empty());
}

TEST_F(FormMainTest, APastedWordIsTakenWithoutVowelsAndAnEntryBringsItsRoot)
{
    TfrmMain& window = Open();
    const struct {
        const char* name;
        const char* clipboard;
        std::string box;
        std::string stem;
        std::vector<std::string> played;
    } cases[] = {
        {"a voweled root", "\u0643\u064E\u062A\u064E\u0628\u064E", "vcb", "vcb", {"one/ok.wav"}}, // كَتَبَ
        {"an entry, not a root",
         "\u0643\u0650\u062A\u064E\u0627\u0628\u064C",
         "vcb",
         "vcb",
         {"one/ok.wav"}}, // كِتَابٌ
        {"another stem's entry",
         "\u0645\u064E\u0643\u0652\u062A\u064E\u0628\u064C",
         "xvc",
         "xvc",
         {"one/ok.wav"}},                                                     // مَكْتَبٌ
        {"the start of a root", "\u0628\u064E\u0643\u064E", "bv", "bvc", {}}, // بَكَ
        {"neither root nor entry",
         "\u0633\u064E\u0644\u064E\u0627\u0645\u064C",
         "lDx",
         "bvc",
         {"one/bad.wav"}},
    };
    // The cases build on each other: F4 empties the box but leaves the current stem. That is why
    // the last word, which finds nothing, still expects bvc from the case before it.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Press(Qt::Key_F4);
        FPlayed.clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(row.clipboard));
        // Vowels are dropped on pasting. If the remaining letters belong to an entry and not to a
        // root, the box receives the entry's root: the fourth letter of the second word disappears
        // and vcb remains.
        QTest::keyClick(window.ArabEdit(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(window.ArabEdit()->IdText(), row.box);
        EXPECT_EQ(StemId(window), row.stem);
        EXPECT_EQ(FPlayed, row.played);
    }
}

TEST_F(FormMainTest, F7SearchesAndAClickOnAnExampleShowsTheStemOfItsEntry)
{
    TfrmMain& window = Open();
    ASSERT_EQ(StemId(window), "bvc");
    bool searched = false;
    InSearchWindow(
        [](TfrmQuery& query) {
            EXPECT_EQ(query.windowTitle(), "Pretraga po harfovima");
            EXPECT_EQ(query.Mode(), qmArabic);
            QTest::keyClicks(query.ArabEdit(), "kt");
            QTest::mouseClick(query.findChild<QCheckBox*>("chkExamples"), Qt::LeftButton);
            const TQueryBox* box = query.QueryBox();
            // Five entries have k and t next to each other (every one but zamutiti), and the two
            // examples of pisati follow them: 5 + 2 = 7.
            ASSERT_EQ(box->RowCount(), 7);
            // The last row: the second example of kataba, of root ktb.
            EXPECT_EQ(box->TranslationLabel(6)->text(), "napisano je");
            QTest::mouseClick(box->TranslationLabel(6), Qt::LeftButton);
        },
        searched);
    Press(Qt::Key_F7);
    EXPECT_TRUE(searched);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The main window stood on bvc, so the change to vcb comes from the chosen example, by way of
    // its entry to that entry's stem.
    EXPECT_EQ(StemId(window), "vcb");
    EXPECT_EQ(window.View(), mvStem);
    EXPECT_EQ(window.StemTitle()->text(), Font("vcb"));
    EXPECT_EQ(window.StemLabel(2)->text(), Font("vcb"));
}

TEST_F(FormMainTest, ASearchClosedWithoutAChoiceLeavesTheCurrentStem)
{
    for (const std::string how : {"Nazad", "Enter", "Escape"}) {
        SCOPED_TRACE(how);
        TfrmMain& window = Open();
        // Leaves the first stem, so that an unwanted jump back to the start could be told from
        // staying where it was.
        Press(Qt::Key_Down);
        ASSERT_EQ(StemId(window), "vcb");
        bool searched = false;
        InSearchWindow(
            [&how](TfrmQuery& query) {
                QTest::keyClicks(query.ArabEdit(), "kt");
                if (how == "Nazad")
                    QTest::mouseClick(query.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
                else
                    QTest::keyClick(query.ArabEdit(), how == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
                EXPECT_EQ(query.Result(), -1);
            },
            searched);
        Press(Qt::Key_F7);
        EXPECT_TRUE(searched);
        EXPECT_EQ(StemId(window), "vcb");
        // Asks the window for its own focus widget, which is known even while the window is not
        // the active one.
        EXPECT_EQ(window.focusWidget(), window.ArabEdit()); // the typing goes on there
    }
}

TEST_F(FormMainTest, TypingAfterAClickOrTabGoesOnInTheArabicBox)
{
    TfrmMain& window = Open();
    // Sends the keys to whatever has the focus, unlike Type. If a click took the focus away from
    // the Arabic box, the letters would go astray and the checks would fail.
    const auto typeOn = [](const char* keys) { QTest::keyClicks(QApplication::focusWidget(), keys); };
    typeOn("k");
    ASSERT_EQ(StemId(window), "vcb");
    TDictionaryBox& box = *window.DictionaryBox();
    QWidget* viewport = box.ScrollBox()->viewport();
    const auto expectTypingInTheBox = [&](const std::string& step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(QApplication::focusWidget(), window.ArabEdit());
    };
    QTest::mouseClick(box.TranslationLabel(1), Qt::LeftButton); // a word without examples
    expectTypingInTheBox("a word");
    QTest::mouseClick(box.ArabLabel(0), Qt::LeftButton);
    ASSERT_EQ(window.View(), mvEntry);
    expectTypingInTheBox("a word with examples");
    QTest::mouseClick(box.TranslationLabel(1), Qt::LeftButton);
    ASSERT_EQ(window.View(), mvStem);
    expectTypingInTheBox("an example");
    QTest::mouseClick(box.MarkLabel(0), Qt::LeftButton);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(5, viewport->height() - 5));
    expectTypingInTheBox("the empty list");
    QTest::mouseClick(window.StemTitle(), Qt::LeftButton);
    // Tab and Backtab must not move on to another widget. The t after each of them has to reach
    // the box, which takes the text from v to vc and then to vcc.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    expectTypingInTheBox("Tab");
    typeOn("t");
    EXPECT_EQ(window.ArabEdit()->IdText(), "vc");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    typeOn("t");
    EXPECT_EQ(window.ArabEdit()->IdText(), "vcc");
    EXPECT_EQ(StemId(window), "vcc");
}
