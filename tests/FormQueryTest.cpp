// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTestSupport.h"

#include "ADQuery.h"
#include "ArabAlphabet.h"
#include "ArabDictionary.h"
#include "ArabEdit.h"
#include "ArabSettings.h"
#include "FormQuery.h"
#include "QtText.h"
#include "QueryBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Roots ktb, bkt, kbr and drs, and a root smt of 24 entries "rijec 0" .. "rijec 23" whose first
// entry has the example "rijec primjer". Entries with k and t next to each other: pisati (V, two
// examples with kt), knjiga, ured, plakati (V) and napisano (S, never searched); pisar (A, an
// alif between k and t) and velik have k without t. Sorted, bkt comes before ktb.
std::string FixtureDictionary()
{
    // The "24" closing this block announces the entries the loop below appends, so the two numbers
    // have to be changed together. The same holds for the "5" of stem vcb, whose last entry is the
    // one of type S.
    std::string text =
        Lines({"18-12-2026", "5",         "vcb",    "5",         "vPcPbP",  "pisati", "V",       "2",
               "vPcPbPc",    "pisala je", "vPcPbc", "pisao sam", "vQcPabZ", "knjiga", "N",       "0",
               "xPvScPbZ",   "ured",      "N",      "0",         "vPacQbZ", "pisar",  "A",       "0",
               "xPvScRbZ",   "napisano",  "S",      "0",         "bvc",     "1",      "bPvPcP",  "plakati",
               "V",          "0",         "vbj",    "1",         "vPbQjZ",  "velik",  "N",       "0",
               "hjl",        "2",         "hPjPlP", "uciti",     "V",       "1",      "hPjPlPc", "ucila je",
               "xPhjPlPC",   "skola",     "P",      "0",         "nxc",     "24"});
    // Types alternate between N and V. The first entry announces one example, whose two lines must
    // follow at once, before the next entry is added.
    for (int i = 0; i < 24; ++i) {
        text += Lines({"nPxPcP", "rijec " + std::to_string(i), i % 2 == 0 ? "N" : "V", i == 0 ? "1" : "0"});
        if (i == 0)
            text += Lines({"nPxPcP_bPyc", "rijec primjer"});
    }
    return text;
}

class FormQueryTest : public TQtDataTest {
protected:
    FormQueryTest()
    {
        // The dictionary is sorted here, once for each test, and the row lists expected below are
        // in that sorted order, not in the order of the text above.
        LoadData();
        FDictionary.LoadFromString(FixtureDictionary());
        FDictionary.Sort();
    }

    TfrmQuery& Open(TQueryMode mode = qmArabic)
    {
        FWindow = std::make_unique<TfrmQuery>(FDictionary, mode);
        // A plain window of fixed size: the layout test derives its numbers from the 745 pixels
        // the list panel has at this width.
        FWindow->setWindowState(Qt::WindowNoState);
        FWindow->resize(792, 566);
        FWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FWindow.get()));
        FWindow->activateWindow();
        // Type and Press send keys to the application's focus widget, which exists only while a
        // window is active.
        QApplication::setActiveWindow(FWindow.get());
        return *FWindow;
    }

    template <class T> T* Find(const char* name) const
    {
        // Reports a missing widget under the name searched for, then returns the null pointer all
        // the same; the check does not stop the test.
        T* widget = FWindow->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Typed as a person types: into whatever has the focus.
    static void Type(const char* keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // Without a position the click goes to the middle of the widget. A QPoint of (0, 0) counts as
    // null, so the very corner cannot be asked for; tests use (5, 5) instead.
    static void Click(QWidget* widget, QPoint at = {})
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }

    QString Count() const { return Find<QLabel>("lblCount")->text(); }

    // The translations of the shown rows, in row order.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        TQueryBox* box = FWindow->QueryBox();
        for (int row = 0; row < box->RowCount(); ++row)
            rows.push_back(box->TranslationLabel(row)->text().toStdString());
        return rows;
    }

    // Counts the visible labels of the list, whatever their column. This tells an emptied list
    // from one that holds results without displaying them, which the number of results does not
    // reveal.
    int ShownLabels() const
    {
        int shown = 0;
        for (const QLabel* label : FWindow->QueryBox()->ScrollBox()->widget()->findChildren<QLabel*>())
            shown += label->isVisible() ? 1 : 0;
        return shown;
    }

    // Declared before the window, so it is destroyed after it: the window is given this dictionary
    // and must not outlive it.
    TArabDictionary FDictionary;
    std::unique_ptr<TfrmQuery> FWindow;
};

using TRows = std::vector<std::string>;

} // namespace

TEST_F(FormQueryTest, OpensInArabicModeWithEveryWordTypeButTheExamples)
{
    TfrmQuery& window = Open();
    EXPECT_EQ(window.windowTitle(), "Pretraga po harfovima");
    EXPECT_EQ(window.Mode(), qmArabic);
    EXPECT_EQ(window.Result(), -1);
    EXPECT_TRUE(window.ArabEdit()->isVisible());
    EXPECT_FALSE(Find<QLineEdit>("txtEngQuery")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window.ArabEdit());
    EXPECT_TRUE(Find<QRadioButton>("optArabQuery")->isChecked());
    for (const char* name : {"chkNoun", "chkVerb", "chkAdjective", "chkPreposition", "chkOther"})
        EXPECT_TRUE(Find<QCheckBox>(name)->isChecked()) << name;
    EXPECT_FALSE(Find<QCheckBox>("chkExamples")->isChecked());
    // A dash means that no search was run; a search without a hit shows "0".
    EXPECT_EQ(Count(), "-");
    EXPECT_EQ(ShownLabels(), 0);
}

TEST_F(FormQueryTest, OneArabicLetterShowsNothingAndTheSecondRunsTheSearch)
{
    Open();
    Type("k");
    EXPECT_EQ(Count(), "-");
    EXPECT_EQ(ShownLabels(), 0);
    Type("t");
    // Dictionary order; the S entry is never found.
    EXPECT_EQ(Count(), "4");
    // Four of the k-t entries remain. napisano is left out for its type S, pisar for the alif
    // between the two letters. plakati leads because its stem bkt sorts before ktb.
    EXPECT_EQ(Rows(), (TRows{"plakati", "pisati", "ured", "knjiga"}));
    // Back to a single letter, the old results must vanish along with their count.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Count(), "-");
    EXPECT_EQ(ShownLabels(), 0);
}

TEST_F(FormQueryTest, ALetterAndAVowelSearchWithTheLetterAlone)
{
    Open();
    // The minimum of two is met by id characters, although just the k is searched for. That is why
    // six entries appear here while a lone k shows none; velik and pisar join in because no t is
    // required any more.
    Type("ka"); // kaaf and the vowel a: two id characters, one letter of key
    EXPECT_EQ(FWindow->ArabEdit()->IdText(), "vP");
    EXPECT_EQ(Count(), "6");
    EXPECT_EQ(Rows(), (TRows{"plakati", "velik", "pisati", "pisar", "ured", "knjiga"}));
}

TEST_F(FormQueryTest, TooManyResultsShowOnlyTheCountUntilTheTextNarrowsThem)
{
    TfrmQuery& window = Open(qmTranslation);
    EXPECT_EQ(window.Mode(), qmTranslation);
    EXPECT_TRUE(Find<QRadioButton>("optEngQuery")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("txtEngQuery"));
    Type("rijec");
    EXPECT_EQ(Count(), "24");
    EXPECT_EQ(window.QueryBox()->RowCount(), 24);
    // The 24 entries still fit. The example "rijec primjer" makes 25, and at that number the
    // labels are hidden and only the count is given.
    Click(Find<QCheckBox>("chkExamples")); // one more: as many as the box has rows
    EXPECT_EQ(Count(), "25");
    EXPECT_EQ(ShownLabels(), 0);
    // Typed without clicking back into the box, so the focus must have returned from the check
    // box. "rijec 1" is contained in itself and in "rijec 10" to "rijec 19", which makes 11.
    Type(" 1");
    EXPECT_EQ(Count(), "11");
    TRows rows = Rows(); // entries of one Arabic text: their order is the sort's
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (TRows{"rijec 1", "rijec 10", "rijec 11", "rijec 12", "rijec 13", "rijec 14", "rijec 15",
                           "rijec 16", "rijec 17", "rijec 18", "rijec 19"}));
}

TEST_F(FormQueryTest, TheCheckBoxesChangeTheResultsAtOnce)
{
    TfrmQuery& window = Open();
    Type("kt");
    Click(Find<QCheckBox>("chkVerb"));
    EXPECT_EQ(Rows(), (TRows{"ured", "knjiga"}));
    EXPECT_EQ(Count(), "2");
    Click(Find<QCheckBox>("chkNoun"));
    // With verbs and nouns both off, none of the k-t entries is left: the search did run, so the
    // count is "0" and not a dash.
    EXPECT_EQ(Rows(), TRows{});
    EXPECT_EQ(Count(), "0");
    Click(Find<QCheckBox>("chkNoun"));

    // The examples come after every entry row, without markers, whatever their entry's type.
    Click(Find<QCheckBox>("chkExamples"));
    // Both examples belong to pisati, a verb, and verbs are switched off at this point. They are
    // listed even so, after the two nouns.
    EXPECT_EQ(Rows(), (TRows{"ured", "knjiga", "pisala je", "pisao sam"}));
    TQueryBox* box = window.QueryBox();
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(box->MarkLabel(row)->isVisible(), row < 2) << "row " << row;
    Click(Find<QCheckBox>("chkVerb"));
    EXPECT_EQ(Rows(), (TRows{"plakati", "pisati", "ured", "knjiga", "pisala je", "pisao sam"}));
    EXPECT_EQ(Count(), "6");
}

TEST_F(FormQueryTest, SwitchingModesKeepsTheResultsUntilTheNextChange)
{
    TfrmQuery& window = Open();
    Type("kt");
    Click(Find<QRadioButton>("optEngQuery"));
    EXPECT_EQ(window.Mode(), qmTranslation);
    auto* txtEngQuery = Find<QLineEdit>("txtEngQuery");
    EXPECT_TRUE(txtEngQuery->isVisible());
    EXPECT_FALSE(window.ArabEdit()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), txtEngQuery);
    // A switch of mode alone starts no search, so the four Arabic results stay although the
    // translation box is empty.
    EXPECT_EQ(Rows().size(), 4u);
    EXPECT_EQ(Count(), "4");
    // Only the example "ucila je" contains this text; its entry is called uciti. Nothing is found
    // until the examples are switched on.
    Type("ucil");
    EXPECT_EQ(Rows(), TRows{});
    Click(Find<QCheckBox>("chkExamples"));
    EXPECT_EQ(Rows(), TRows{"ucila je"});

    // Back by the option: the Arabic text and the results stay.
    Click(Find<QRadioButton>("optArabQuery"));
    EXPECT_EQ(window.Mode(), qmArabic);
    EXPECT_EQ(window.ArabEdit()->IdText(), "vc");
    EXPECT_EQ(Rows(), TRows{"ucila je"});
    EXPECT_EQ(QApplication::focusWidget(), window.ArabEdit());

    // F7 goes to translation mode and back; into Arabic mode it empties the Arabic text.
    Press(Qt::Key_F7);
    EXPECT_EQ(window.Mode(), qmTranslation);
    EXPECT_EQ(QApplication::focusWidget(), txtEngQuery);
    EXPECT_EQ(Rows(), TRows{"ucila je"});
    Press(Qt::Key_F7);
    EXPECT_EQ(window.Mode(), qmArabic);
    EXPECT_EQ(window.ArabEdit()->IdText(), "");
    EXPECT_EQ(ShownLabels(), 0);
    EXPECT_EQ(Count(), "-");
    EXPECT_EQ(QApplication::focusWidget(), window.ArabEdit());
}

TEST_F(FormQueryTest, F4ClearsTheArabicTextOrFocusesTheTranslation)
{
    TfrmQuery& window = Open();
    Type("kt");
    Press(Qt::Key_F4);
    EXPECT_EQ(window.ArabEdit()->IdText(), "");
    EXPECT_EQ(Count(), "-");
    Press(Qt::Key_F7);
    Type("pis");
    // In translation mode F4 does not clear anything: "pis" stays and the box just gets the focus.
    Press(Qt::Key_F4);
    EXPECT_EQ(Find<QLineEdit>("txtEngQuery")->text(), "pis");
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("txtEngQuery"));
}

TEST_F(FormQueryTest, AResultRowReadsStemArabicMarkerAndTranslationFromTheLeft)
{
    TfrmQuery& window = Open();
    Type("kt");
    Click(Find<QCheckBox>("chkExamples"));
    TQueryBox* box = window.QueryBox();
    // Columns are fractions of this width with the decimals cut off: the stem ends at 20 %, 149,
    // and the Arabic text at 50 %, 372 from 372.5. The marker follows 10 pixels later and the
    // translation 30, at 382 and 402.
    const int width = Find<QWidget>("pnlQueryList")->width();
    ASSERT_EQ(width, 745);
    ASSERT_EQ(box->RowCount(), 6);
    for (int row = 0; row < box->RowCount(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        // An entry row knows its stem directly. An example row first needs its row number turned
        // into an example index, and then reaches the stem through its entry.
        const TADStem* stem = box->IsEntryRow(row)
                                  ? box->EntryAt(row)->Stem()
                                  : box->ExampleAt(box->RowToExampleIndex(row))->Entry()->Stem();
        const QLabel* stemLabel = box->StemLabel(row);
        EXPECT_TRUE(stemLabel->isVisible());
        EXPECT_EQ(stemLabel->text(), FontTextToQString(stem->Arab().Font()));
        EXPECT_EQ(stemLabel->font().pointSize(), 24);
        EXPECT_EQ(stemLabel->x() + stemLabel->width(), 149); // 20 % of 745
        const int top = row * 50 + 25;
        EXPECT_EQ(stemLabel->y(), top);
        const QLabel* arab = box->ArabLabel(row);
        EXPECT_EQ(arab->x() + arab->width(), 372);
        EXPECT_EQ(arab->y(), top);
        EXPECT_EQ(box->MarkLabel(row)->pos(), QPoint(382, top + 12));
        EXPECT_EQ(box->TranslationLabel(row)->pos(), QPoint(402, top + 12));
    }
    // Row 6 is the first one past the six results; its label exists but stays hidden.
    EXPECT_FALSE(box->StemLabel(6)->isVisible());

    // The design's panel follows the window.
    window.resize(1000, 600);
    // The window grows from 792 to 1000, and the panel takes all 208 pixels: 953 * 0.2 = 190.6,
    // cut to 190.
    EXPECT_EQ(box->StemLabel(0)->x() + box->StemLabel(0)->width(), static_cast<int>((745 + 208) * 0.2));
}

TEST_F(FormQueryTest, AClickOnAResultClosesTheWindowWithItsStem)
{
    TfrmQuery& window = Open();
    Type("kt");
    Click(Find<QCheckBox>("chkExamples"));
    ASSERT_EQ(Rows()[5], "pisao sam");
    Click(window.QueryBox()->TranslationLabel(5));
    EXPECT_FALSE(window.isVisible());
    // Two different things: result() is the closing code of QDialog, Result() the index of the
    // chosen stem in the dictionary. The clicked row is an example, so the index is that of its
    // entry's stem.
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(FDictionary.Stems(window.Result())->Arab().Id(), "vcb");
}

TEST_F(FormQueryTest, NazadEnterAndEscapeCloseWithoutAStem)
{
    // Results are on display in each round, so the -1 shows that closing picks none of them by
    // itself.
    for (const std::string how : {"Nazad", "Enter", "Escape", "title bar"}) {
        SCOPED_TRACE(how);
        TfrmQuery& window = Open();
        Type("kt");
        if (how == "Nazad")
            Click(Find<QPushButton>("btnOk"));
        else if (how == "Enter")
            Press(Qt::Key_Return);
        else if (how == "Escape")
            Press(Qt::Key_Escape);
        else
            window.close();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.Result(), -1);
    }
}

TEST_F(FormQueryTest, TypingAfterAClickGoesOnInTheInputBox)
{
    TfrmQuery& window = Open();
    Type("k");
    TQueryBox* box = window.QueryBox();
    QWidget* viewport = box->ScrollBox()->viewport();
    Click(viewport, {5, viewport->height() - 5}); // the empty list
    // Switched off and on again, so the filter ends as it began and the four results expected
    // below are not affected.
    Click(Find<QCheckBox>("chkVerb"));
    Click(Find<QCheckBox>("chkVerb"));
    Click(Find<QWidget>("grpWordTypes"), {5, 5});
    Click(Find<QLabel>("lblCount"));
    Press(Qt::Key_Tab);
    Type("t");
    EXPECT_EQ(window.ArabEdit()->IdText(), "vc");
    ASSERT_EQ(box->RowCount(), 4);
    // Marker and stem labels are not choices: the window must stay open after these clicks and the
    // typing go on.
    Click(box->MarkLabel(0));
    Click(box->StemLabel(0));
    Click(viewport, {5, viewport->height() - 5});
    Press(Qt::Key_Tab);
    Type("b");
    EXPECT_EQ(window.ArabEdit()->IdText(), "vcb");
    EXPECT_EQ(QApplication::focusWidget(), window.ArabEdit());

    // In translation mode the translation box keeps the typing.
    Click(Find<QRadioButton>("optEngQuery"));
    Type("pis");
    Click(viewport, {5, viewport->height() - 5});
    Click(Find<QCheckBox>("chkExamples"));
    // Tab must not leave the translation box either; the a then completes "pis" to "pisa".
    Press(Qt::Key_Tab);
    Type("a");
    EXPECT_EQ(Find<QLineEdit>("txtEngQuery")->text(), "pisa");
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("txtEngQuery"));
}

TEST_F(FormQueryTest, PageDownAndPageUpGoToTheLastAndTheFirstResult)
{
    TfrmQuery& window = Open(qmTranslation);
    Type("rijec");
    TQueryBox* box = window.QueryBox();
    ASSERT_EQ(box->RowCount(), 24);
    const QScrollArea* scrollBox = box->ScrollBox();
    // True if the whole label lies inside the visible part of the list; a label cut off at the
    // edge counts as out of view.
    const auto inView = [&](int row) {
        const QLabel* label = box->ArabLabel(row);
        return scrollBox->viewport()->rect().contains(
            QRect(label->mapTo(scrollBox->viewport(), QPoint(0, 0)), label->size()));
    };
    // At 50 pixels a row, 24 rows need 1200, more than the window is high, so the last one starts
    // out of sight. Without this the next check would prove nothing.
    ASSERT_FALSE(inView(23));
    Press(Qt::Key_PageDown);
    EXPECT_TRUE(inView(23));
    EXPECT_FALSE(inView(0));
    Press(Qt::Key_PageUp);
    EXPECT_TRUE(inView(0));
    // The paging keys act on the list while the focus stays in the text box, whose content must
    // not change.
    EXPECT_EQ(Find<QLineEdit>("txtEngQuery")->text(), "rijec");
}

TEST_F(FormQueryTest, TheForgivingSearchIgnoresCapitalsAndMarksAndIsRemembered)
{
    // The setting is global and the window takes it over when it opens, so it has to be set before
    // Open.
    GetSettings().SetFoldedSearch(false);
    Open(qmTranslation);
    auto* fold = Find<QCheckBox>("chkFold");
    EXPECT_EQ(fold->text().toStdString(), "bez kvačica i velikih slova");
    EXPECT_FALSE(fold->isChecked()); // the search is exact until the user asks
    // Inside the word-type group, below its other boxes, and above the list.
    EXPECT_EQ(fold->parentWidget(), Find<QGroupBox>("grpWordTypes"));
    EXPECT_GT(fold->y(), Find<QCheckBox>("chkExamples")->geometry().bottom());
    EXPECT_LT(Find<QGroupBox>("grpWordTypes")->geometry().bottom(), Find<QWidget>("pnlQueryList")->y());

    Type("SKOLA");
    EXPECT_EQ(Rows(), TRows{});
    Click(fold);
    EXPECT_EQ(Rows(), TRows{"skola"});
    EXPECT_EQ(Count(), "1");
    Click(fold);
    EXPECT_EQ(Rows(), TRows{});
    // Destroys the first window before the next one opens; fold points into it and must not be
    // used after this.
    FWindow.reset();

    // Checked in a window that ShowQueryWindow opens: remembered in the settings (written with the
    // other keys on the orderly exit), and the next window starts so.
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        QTest::mouseClick(modal->findChild<QCheckBox*>("chkFold"), Qt::LeftButton);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_EQ(ShowQueryWindow(FDictionary, qmTranslation), -1);
    // The choice is remembered although the window was left with Escape: it does not depend on a
    // result being picked.
    EXPECT_TRUE(GetSettings().FoldedSearch());
    Open(qmTranslation);
    EXPECT_TRUE(Find<QCheckBox>("chkFold")->isChecked());
    Type("skola");
    EXPECT_EQ(Rows(), TRows{"skola"});
}
