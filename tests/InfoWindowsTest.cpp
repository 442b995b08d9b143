// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTestSupport.h"

#include "ArabAlphabet.h"
#include "ArabDictionary.h"
#include "FormAlphabet.h"
#include "FormLetterInfo.h"
#include "QtText.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs the action once the next modal window is open (a modal exec() runs its own loop).
void WhenModalOpens(std::function<void(QWidget*)> action)
{
    // A timer of 0 ms fires when an event loop next runs, which is the loop of the modal window
    // itself. The call therefore has to come before the window is opened, and whatever the action
    // captures by reference must live until that window has closed.
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
    });
}

// Loads the data before a test body makes its window, since Letter and Shapes read the global
// alphabet, as do several of the checks.
class LetterInfoTest : public TQtDataTest {
protected:
    LetterInfoTest() { LoadData(); }

    const TArabLetter& Letter(TArabLetterEnum letter) const { return GetArabAlphabet().Letters(letter); }

    // The font text of the given forms of a letter, separated by blanks.
    QString Shapes(TArabLetterEnum letter, std::initializer_list<TLetterForm> forms) const
    {
        // Each form is one character of the font text. With a blank between them, n forms give 2n
        // - 1 characters, and the whole is converted in one go as the expected text of a label.
        std::string text;
        for (const TLetterForm form : forms) {
            if (!text.empty())
                text += ' ';
            text += static_cast<char>(Letter(letter).FForms[form]);
        }
        return FontTextToQString(text);
    }
};

} // namespace

TEST_F(LetterInfoTest, ListsEveryLetterOneRowApart)
{
    TfrmLetterInfo window;
    EXPECT_EQ(window.windowTitle().toStdString(), "Orvan's Arabski Rječnik - Harf info");
    QWidget* content = window.CharsBox()->widget();
    // Each of the 46 letters has two labels, one for its shapes and one for its name and key.
    EXPECT_EQ(content->findChildren<QLabel*>().size(), 2 * 46);
    // The rows are numbered from 0 to 45, so 46 is the first number that must be refused.
    EXPECT_THROW(window.ShapesLabel(46), std::out_of_range);
    EXPECT_EQ(window.ShapesLabel(0)->geometry(), QRect(15, 10, 150, 60));
    EXPECT_EQ(window.TextLabel(0)->pos(), QPoint(260, 18));
    // The rows are 63 pixels apart: 10 + 45 * 63 = 2845 for the shapes and 18 + 45 * 63 = 2853 for
    // the text.
    EXPECT_EQ(window.ShapesLabel(45)->geometry(), QRect(15, 2845, 150, 60));
    EXPECT_EQ(window.TextLabel(45)->pos(), QPoint(260, 2853));
    EXPECT_EQ(window.TextLabel(45)->height(), 60);
    // The list scrolls down to the last row's labels.
    EXPECT_GE(content->height(), 2845 + 60);
}

TEST_F(LetterInfoTest, ShowsAsManyShapesAsTheLetterJoins)
{
    TfrmLetterInfo window;
    struct TRow {
        TArabLetterEnum Letter;
        int Shapes;
    };
    // Grouped by the number of shapes expected: one for the hamsa and the signs, two for letters
    // with only an isolated and a final form, four for letters that also have a medial and an
    // initial one.
    const TRow rows[] = {{alHamsa, 1},
                         {alLeftBracket, 1},
                         {alRightBracket, 1},
                         {alSpace, 1},
                         {alDash, 1},
                         {alSlash, 1},
                         {alPeriod, 1},
                         {alDaal, 2},
                         {alRaa, 2},
                         {alWaa, 2},
                         {alAlif, 2},
                         {alAlifHamsaTop, 2},
                         {alAlifHamsaBottom, 2},
                         {alAlifDouble, 2},
                         {alLaamAlif, 2},
                         {alBaa, 4},
                         {alYaaHamsa, 4}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(Letter(row.Letter).FName);
        const QString text = window.ShapesLabel(row.Letter)->text();
        // The blank is converted like the rest of the font text before it is counted. Four shapes
        // have three blanks between them and so seven characters, which the next check confirms.
        EXPECT_EQ(text.count(FontTextToQString(" ")) + 1, row.Shapes); // blanks of the font text
        EXPECT_EQ(text.size(), 2 * row.Shapes - 1);
    }
    // Left to right: isolated, final, medial, initial.
    EXPECT_EQ(window.ShapesLabel(alBaa)->text(), Shapes(alBaa, {lfIsolated, lfFinal, lfMedial, lfInitial}));
    EXPECT_EQ(window.ShapesLabel(alRaa)->text(), Shapes(alRaa, {lfIsolated, lfFinal}));
    EXPECT_EQ(window.ShapesLabel(alHamsa)->text(), Shapes(alHamsa, {lfIsolated}));
    const QFont font = window.ShapesLabel(alBaa)->font();
    EXPECT_EQ(font.family().toStdString(), GetArabAlphabet().FontName());
    EXPECT_EQ(font.pointSize(), 22);
}

TEST_F(LetterInfoTest, NamesAreRightAlignedInTwentyFiveCharactersBeforeTheKey)
{
    TfrmLetterInfo window;
    struct TRow {
        TArabLetterEnum Letter;
        const char* Text;
    };
    // The name is filled up with blanks on its left to 25 characters, then come four blanks and
    // the key. "baa" gets 22 blanks and "laam alif hamsa bottom", with its 22 characters, gets 3.
    const TRow rows[] = {
        {alLaamAlifHamsaBottom, "   laam alif hamsa bottom    ]"},
        {alBaa, "                      baa    b"},
        {alAlifDouble, "              alif double    |"},
        {alTaaMarbuta, "              taa marbuta    p"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Text);
        EXPECT_EQ(window.TextLabel(row.Letter)->text().toStdString(), row.Text);
    }
    for (int letter = 0; letter < 46; ++letter) {
        SCOPED_TRACE(letter);
        const QString text = window.TextLabel(letter)->text();
        EXPECT_EQ(text.size(), 25 + 4 + 1);
        EXPECT_EQ(text.mid(25, 4), "    ");
        // The last character has to be the key that types the letter, so the list follows the
        // alphabet file.
        EXPECT_EQ(text.back(), QChar(Letter(static_cast<TArabLetterEnum>(letter)).FInputChar));
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // QFontInfo tells which font is really used, not just the one asked for. The padding with
    // blanks lines the names up only if that font has a fixed pitch.
    const QFontInfo font(window.TextLabel(alBaa)->font());
    EXPECT_TRUE(font.fixedPitch()) << font.family().toStdString();
    EXPECT_EQ(font.pixelSize(), 16);
    // Every row's text fits in the list without being cut.
    EXPECT_LE(window.TextLabel(alLaamAlifHamsaBottom)->geometry().right(),
              window.CharsBox()->viewport()->width());
}

TEST_F(LetterInfoTest, PageUpAndPageDownScrollTheListByAPage)
{
    TfrmLetterInfo window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QScrollBar* bar = window.CharsBox()->verticalScrollBar();
    // Without a range to scroll the key presses below would prove nothing, so the test stops here.
    ASSERT_GT(bar->maximum(), 0);
    const int page = bar->pageStep();
    EXPECT_GT(page, 0);
    // The keys go to whatever widget has the focus after opening, as they would for a user who has
    // not clicked into the list.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), page);
    QTest::keyClick(focused, Qt::Key_PageDown);
    // Holds only while the list is longer than three pages in all, otherwise the bar would stop at
    // its maximum before.
    EXPECT_EQ(bar->value(), 2 * page);
    QTest::keyClick(focused, Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), page);
    EXPECT_TRUE(window.isVisible()); // the keys did not close the window

    // With a list 489 pixels high and rows down to 2905, about six presses reach the end. The
    // remaining ones check that the bar stays at its maximum, and the loop further down does the
    // same for the top.
    for (int i = 0; i < 46; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), bar->maximum());
    // The label's position is relative to the scrolled content; taking away the bar's value gives
    // its place in the visible part.
    const QRect last = window.ShapesLabel(45)->geometry().translated(0, -bar->value());
    EXPECT_TRUE(window.CharsBox()->viewport()->rect().contains(last.topLeft())) << last.y();
    for (int i = 0; i < 46; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(LetterInfoTest, OkEnterAndEscapeClose)
{
    for (const char* way : {"Ok", "Enter", "Escape"}) {
        SCOPED_TRACE(way);
        TfrmLetterInfo window;
        const std::string how = way;
        // Arranged before exec() below, which does not return until the action has closed the
        // window. The captured "how" lives to the end of this round.
        WhenModalOpens([&](QWidget* modal) {
            if (how == "Ok")
                QTest::mouseClick(modal->findChild<QPushButton*>("btnOk"), Qt::LeftButton);
            else
                QTest::keyClick(modal->focusWidget() != nullptr ? modal->focusWidget() : modal,
                                how == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        });
        // Should the window not close, the test fails instead of waiting for ever.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &window, [&] {
            ADD_FAILURE() << "the window stayed open";
            window.done(QDialog::Rejected);
        });
        // Ten seconds. After a normal close the timer is destroyed with this round of the loop and
        // never fires.
        guard.start(10000);
        window.exec();
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(LetterInfoTest, OkStaysAtItsDistanceFromTheCorner)
{
    TfrmLetterInfo window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* ok = window.findChild<QPushButton*>("btnOk");
    EXPECT_EQ(ok->geometry(), QRect(696, 512, 75, 25));
    window.resize(792 + 100, 566 + 50);
    // The button moves by exactly the growth of the window: 696 + 100 and 512 + 50. The list keeps
    // its place and size.
    EXPECT_EQ(ok->geometry(), QRect(796, 562, 75, 25));
    EXPECT_EQ(window.CharsBox()->geometry(), QRect(16, 48, 641, 489));
}

namespace {

// Every stem has the same root and two entries without examples, so n stems always give 2n
// entries. The tests on the counts rely on this.
std::string DictionaryText(int stems)
{
    std::string text = "21-12-2026\r\n" + std::to_string(stems) + "\r\n";
    for (int i = 0; i < stems; ++i)
        text += "vcb\r\n2\r\nvPcPbP\r\npisati\r\nV\r\n0\r\nvQcPabZ\r\nknjiga\r\nN\r\n0\r\n";
    return text;
}

// Each test starts with a dictionary of 3 stems and 6 entries. The data is loaded first and the
// dictionary filled after it.
class InfoWindowTest : public TQtDataTest {
protected:
    InfoWindowTest()
    {
        // Puts the help document under a path in the temporary folder, which the test of the help
        // button later expects to be handed on unchanged.
        LoadData("HelpFile=" + FFolder.File("upute.html") + "\n");
        FDictionary.LoadFromString(DictionaryText(3));
    }

    // The label must exist, as the result of the search is used without a check.
    static QString Text(const QWidget& window, const char* label)
    {
        return window.findChild<QLabel*>(label)->text();
    }

    TArabDictionary FDictionary;
};

} // namespace

TEST_F(InfoWindowTest, ShowsTheCountsOfTheDictionaryWhenShown)
{
    TfrmAlphabet window(FDictionary);
    EXPECT_EQ(window.windowTitle().toStdString(), "Orvan's Arabski Rječnik - Info");
    // More stems read after the window was made: the show counts what is in memory then.
    FDictionary.LoadFromString(DictionaryText(2));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(Text(window, "lblSaveDate"), "21-12-2026");
    // The second load adds to the first instead of replacing it: 3 + 2 stems, and twice as many
    // entries.
    EXPECT_EQ(Text(window, "lblStemCount"), "5");
    EXPECT_EQ(Text(window, "lblEntryCount"), "10");
    QLabel* count = window.findChild<QLabel*>("lblStemCount");
    EXPECT_EQ(count->geometry().topLeft(), QPoint(120, 79));
    EXPECT_EQ(count->width(), 41);
    EXPECT_TRUE(count->alignment() & Qt::AlignRight);
}

TEST_F(InfoWindowTest, ALargeCountIsShownWhole)
{
    // 60000 stems with two entries each, on top of the 6 entries from the fixture, give 120006
    // entries.
    FDictionary.LoadFromString(DictionaryText(60000)); // six digits of entries
    TfrmAlphabet window(FDictionary);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const char* name : {"lblStemCount", "lblEntryCount"}) {
        SCOPED_TRACE(name);
        const QLabel* count = window.findChild<QLabel*>(name);
        ASSERT_NE(count, nullptr);
        // Measures the text in the label's own font, because a number cut off on the screen would
        // still be complete in text().
        EXPECT_LE(count->fontMetrics().horizontalAdvance(count->text()), count->contentsRect().width());
        // QRect::right() is left + width - 1, so the edge stays at 160 and a wider label can grow
        // only to the left.
        EXPECT_EQ(count->geometry().right(), 120 + 41 - 1); // still ends where the design puts it
    }
    EXPECT_EQ(Text(window, "lblEntryCount"), QString::number(FDictionary.TotalEntryCount()));
}

TEST_F(InfoWindowTest, ShowsTheFunctionKeys)
{
    TfrmAlphabet window(FDictionary);
    const char* keys[] = {"F1 pokazuje info",
                          "F4 briše harfove koje pišete",
                          "F5 show grammar verbs screen",
                          "F6 show grammar screen",
                          "F7 pretraga riječi",
                          "F8 info za harfove na tastaturi",
                          "F12 primjeri promjene glagola"};
    // The labels are numbered from 0 in the order of the list, not by their function key: F4 is in
    // lblFunctionKey1 and F12 in lblFunctionKey6.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(keys[i]);
        QLabel* label = window.findChild<QLabel*>(QString("lblFunctionKey%1").arg(i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), keys[i]);
        EXPECT_EQ(label->parentWidget()->objectName(), "GroupBox2");
        // One line every 32 pixels within the group box, from 32 for the first to 224 for the
        // last.
        EXPECT_EQ(label->pos(), QPoint(32, 32 + 32 * i));
        // Nothing cut off, and the group stays left of the buttons.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        EXPECT_LT(label->geometry().right(), label->parentWidget()->width());
        EXPECT_LT(label->parentWidget()->geometry().right(), window.findChild<QPushButton*>("btnAbout")->x());
    }
}

TEST_F(InfoWindowTest, TheHelpButtonAsksTheDesktopToOpenTheHelpDocument)
{
    std::vector<std::string> opened;
    // While the guard lives, requests to open a document end here, so no viewer is started by the
    // test. The list is declared before it and therefore outlives it.
    TDocumentOpenerGuard recorder([&](const std::string& file) {
        opened.push_back(file);
        return false; // a failed open is not reported
    });
    TfrmAlphabet window(FDictionary);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QPushButton*>("btnShowHelp"), Qt::LeftButton);
    // Comparing the whole list also fails if the document is asked for twice.
    EXPECT_EQ(opened, std::vector<std::string>{FFolder.File("upute.html")});
    EXPECT_TRUE(window.isVisible());
    // The recorder reported a failure, yet no message box may have come up.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(InfoWindowTest, TheAboutButtonShowsTheVersionsInAPlainBox)
{
    TfrmAlphabet window(FDictionary);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QString text;
    // Starts with an icon that the box must not have, so the check at the end cannot pass unless
    // the box was really read.
    QMessageBox::Icon icon = QMessageBox::Critical;
    WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    // The click returns only once the box has been accepted by the action above, after which text
    // and icon are filled.
    QTest::mouseClick(window.findChild<QPushButton*>("btnAbout"), Qt::LeftButton);
    // The lines are separated by "\n\r", in this order, and compared character by character.
    EXPECT_EQ(text.toStdString(),
              "App version: 4.0\n\rApp date: 12-04-2008\n\rLib version: 138\n\rLib date: 29-10-2002");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
}

TEST_F(InfoWindowTest, URedoClosesTheWindow)
{
    TfrmAlphabet window(FDictionary);
    // These checks run inside exec() below, and the click at their end is what lets it return.
    WhenModalOpens([](QWidget* modal) {
        auto* ok = modal->findChild<QPushButton*>("btnOk");
        EXPECT_EQ(ok->text(), "U redu");
        EXPECT_EQ(ok->geometry(), QRect(704, 528, 75, 25));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    // The result has to be Accepted, which tells the button apart from a window that was merely
    // dismissed.
    EXPECT_EQ(window.exec(), QDialog::Accepted);
}
