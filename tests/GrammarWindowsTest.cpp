// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTestSupport.h"

#include "ArabAlphabet.h"
#include "BaseFormGrammar.h"
#include "FormGrammar.h"
#include "FormGrammarVerbs.h"
#include "GrammarFormUtils.h"
#include "QtText.h"
#include "ZU_ControlUtils.h"
#include "ZU_LabelGrid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// One expected cell text, at a zero-based row and column of a grid. The specs below list a sample
// of cells, so a cell that is left out has no text check from CheckTable.
struct TCell {
    int Row;
    int Col;
    const char* Text; // id text in the Arabic columns
};

// What CheckTable expects of one grid. Widths needs at least Cols entries and Heights at least
// Rows entries, because CheckTable indexes them up to those counts without a bounds check.
struct TTableSpec {
    const char* Grid;
    int Page;
    const char* Caption;
    const char* Title;
    int Rows;
    int Cols;
    // x, y, width and height relative to the tab page that holds the grid, as QWidget::geometry()
    // reports them.
    QRect Geometry;
    // The gap before the first column and again between neighbouring columns. With margin 10 and
    // widths 180, 120, 200, 220 the columns start at 10, 200, 330 and 540.
    int Margin;
    std::vector<int> Widths;
    // Row heights in pixels. Rows touch, so unlike the columns they have no margin added between
    // them.
    std::vector<int> Heights;
    // Zero-based columns whose expected texts are converted with Font() and whose labels must have
    // the Arabic font, size and alignment.
    std::vector<int> ArabicColumns;
    int ArabicSize;
    Qt::Alignment ArabicAlignment;
    std::vector<TCell> Cells;
};

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. The braces fill TTableSpec by position: a field added or moved there has to be added or
// moved in the entries here and in GrammarTables() too.
const std::vector<TTableSpec>& VerbTables()
{
    static const std::vector<TTableSpec> tables = {
        {"grdTiming",
         0,
         "Timing",
         "Verb timing",
         4,
         4,
         {5, 5, 790, 550},
         10,
         {180, 120, 200, 220},
         {46, 46, 46, 46},
         {2},
         20,
         Qt::AlignRight,
         {{0, 0, "Formation"},
          {0, 2, ""},
          {0, 3, "Meaning"},
          {1, 0, "kaan + (qad) + past tense"},
          {1, 2, "vay_awvwb_Evw_awgbk"},
          {2, 2, "vay_Bvcb_vcaba"},
          {3, 1, "..used to.."},
          {3, 2, "vay_Bvcb_vcba_vdBjC"},
          {3, 3, "He used to write lots of books"}}},
        {"grdSubjunctive",
         1,
         "Use of subjunctive",
         "Common use of subjunctive",
         8,
         3,
         {5, 5, 733, 460},
         15,
         {220, 250, 210},
         {50, 50, 50, 50, 50, 50, 50, 50},
         {1},
         24,
         Qt::AlignRight,
         {{0, 0, "following 'an, 'allaa, and 'an laa"},
          {0, 1, "Egat_Ey_BPESvRwPAR_awiKb"},
          {1, 0, ""},
          {2, 1, "Exj_ED_cPrSbRhRza_ND_NBaA"},
          {3, 1, "wy_BPvScRbRza"},
          {4, 2, "study, so you will be successful"},
          {5, 1, "Ehr_fcL_cPsSjRbP_awmxl"},
          {5, 2, "run, until the sun sets"},
          {6, 1, ""},
          {7, 2, ""}}},
    };
    return tables;
}

// The cardinal numbers entry samples rows 3 and 9 but not the heading. Its headings are Latin text
// in columns 1 and 2, which CheckTable would pass through Font();
// CardinalNumbersShowBothFormsOfOneInTwoRows compares them as plain text instead.
const std::vector<TTableSpec>& GrammarTables()
{
    static const std::vector<TTableSpec> tables = {
        {"grdAccusative",
         0,
         "Accusative",
         "Use of accusative",
         8,
         3,
         {20, 10, 740, 460},
         15,
         {270, 190, 210},
         {40, 40, 40, 40, 40, 40, 40, 40},
         {1},
         24,
         Qt::AlignRight,
         {{0, 1, "vcb_vcabaX"},
          {1, 0, "subject following inna, anna, ka-anna etc"},
          {2, 0, "circumstantial (ḥāl)"},
          {2, 1, "uaw_oafvaX"},
          {2, 2, "he said, laughing"},
          {5, 0, ""},
          {5, 1, "AB_Epzw_mrjaX"},
          {7, 1, "vx_vcabaX"}}},
        {"grdNegation",
         1,
         "Negation",
         "Negation",
         5,
         3,
         {20, 10, 300, 260},
         15,
         {100, 80, 50},
         {40, 40, 40, 40, 40},
         {2},
         24,
         Qt::AlignRight,
         {{0, 0, "time"},
          {0, 1, "verb form"},
          {0, 2, ""},
          {1, 2, "D"},
          {2, 1, "iussive"},
          {2, 2, "wx"},
          {3, 2, "xa"},
          {4, 0, "future"},
          {4, 1, "subjunctive"},
          {4, 2, "wy"}}},
        {"grdCardinalNumbers",
         2,
         "Cardinal numbers",
         "Cardinal numbers",
         10,
         3,
         {20, 5, 500, 515},
         10,
         {30, 90, 90},
         {30, 49, 49, 49, 49, 49, 49, 49, 49, 49},
         {1, 2},
         24,
         Qt::AlignHCenter,
         {{3, 0, "2"}, {3, 1, "aQdSyPay"}, {9, 0, "8"}, {9, 2, "dPxPay"}}},
    };
    return tables;
}

class GrammarWindowsTest : public TQtDataTest {
protected:
    // googletest constructs a new fixture object for each test, so the data is loaded before a
    // test body builds a window or calls Font().
    GrammarWindowsTest() { LoadData(); }

    // Turns the id text of the specs into the string a label should hold: the alphabet maps ids to
    // font text, which is then made a QString. The expected values therefore follow the loaded
    // alphabet and hold no font codes of their own.
    static QString Font(const std::string& id) { return FontTextToQString(GetArabAlphabet().IdToFont(id)); }

    // Shows the window and makes it the active one, as the user sees it.
    static void Show(TfrmBaseFormGrammar& window)
    {
        window.show();
        // Wait for the window to be on screen before asking for the focus. A failed ASSERT here
        // returns from Show() alone, and the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        // activateWindow() is a request to the window system that may be granted late or not at
        // all. This call sets the active window inside Qt, so that the focus check below does not
        // depend on the window manager.
        QApplication::setActiveWindow(&window);
        // A QTabWidget passes the focus on to its tab bar as its focus proxy, and hasFocus()
        // follows that proxy, so the check below holds although the tab bar is the real focus
        // widget.
        window.PageControl()->setFocus();
        ASSERT_TRUE(window.PageControl()->hasFocus());
    }

    // Sends the key to whatever widget has the focus at this moment, as real typing would. Call
    // Show() first, since some widget must have the focus; after a key that moves the focus, the
    // next key goes to the new widget.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Compares one grid with its spec: place, title, size, column and row positions, Arabic style,
    // then the sampled texts. It reads widget properties alone, so the window need not be shown. A
    // failed ASSERT ends the check of this table, and the caller's loop goes on with the next one.
    static void CheckTable(TfrmBaseFormGrammar& window, const TTableSpec& spec)
    {
        SCOPED_TRACE(spec.Grid);
        // The search goes through all descendants by type and object name, so it would find the
        // grid on a wrong page too; the parent check below pins the page.
        auto* grid = window.findChild<TLabelGrid*>(spec.Grid);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->parentWidget(), window.Page(spec.Page));
        EXPECT_EQ(window.PageControl()->tabText(spec.Page).toStdString(), spec.Caption);
        EXPECT_EQ(grid->Title()->text().toStdString(), spec.Title);
        // These two counts are asserted because the loops below address cells up to the spec's
        // rows and columns.
        ASSERT_EQ(grid->RowCount(), spec.Rows);
        ASSERT_EQ(grid->ColCount(), spec.Cols);
        EXPECT_EQ(grid->geometry(), spec.Geometry);
        EXPECT_EQ(grid->LeftMargin(), spec.Margin);
        // Running x position of the expected column. For the subjunctive grid, margin 15 and
        // widths 220 and 250 give 15, then 15 + 220 + 15 = 250, then 250 + 250 + 15 = 515.
        int left = spec.Margin;
        for (int c = 0; c < spec.Cols; ++c) {
            EXPECT_EQ(grid->ColWidths().Items(c), spec.Widths[static_cast<size_t>(c)]) << c;
            EXPECT_EQ(grid->Cells(0, c)->x(), left) << c;
            left += spec.Widths[static_cast<size_t>(c)] + spec.Margin;
        }
        // The first row starts 20 pixels below the title's height. That height is read from the
        // label because it can vary with the font in use.
        int top = grid->Title()->height() + 20;
        for (int r = 0; r < spec.Rows; ++r) {
            EXPECT_EQ(grid->Cells(r, 0)->geometry().top(), top) << r;
            EXPECT_EQ(grid->Cells(r, 0)->height(), spec.Heights[static_cast<size_t>(r)]) << r;
            top += spec.Heights[static_cast<size_t>(r)];
        }
        const QString arabFont = Cp1250ToQString(GetArabAlphabet().FontName());
        // Row 0 of the cardinal numbers grid has Latin headings in its Arabic columns, so the
        // Arabic style is checked from row 1 there and from row 0 in the other grids.
        const int firstArabicRow = std::string(spec.Grid) == "grdCardinalNumbers" ? 1 : 0;
        for (const int col : spec.ArabicColumns) {
            for (int r = firstArabicRow; r < spec.Rows; ++r) {
                const QLabel* cell = grid->Cells(r, col);
                EXPECT_EQ(cell->font().family(), arabFont) << r << "," << col;
                EXPECT_EQ(cell->font().pointSize(), spec.ArabicSize) << r << "," << col;
                // The mask drops the vertical alignment bits, so just the left, right or centre
                // part is compared.
                EXPECT_EQ(cell->alignment() & Qt::AlignHorizontal_Mask, spec.ArabicAlignment)
                    << r << "," << col;
            }
        }
        for (const TCell& cell : spec.Cells) {
            SCOPED_TRACE("cell " + std::to_string(cell.Row) + "," + std::to_string(cell.Col));
            // The column decides how the expected text is read. In grdTiming column 2 goes through
            // Font(), while column 0 is taken as UTF-8, which also covers letters such as those in
            // "ḥāl".
            const bool arabic = std::find(spec.ArabicColumns.begin(), spec.ArabicColumns.end(), cell.Col) !=
                                spec.ArabicColumns.end();
            EXPECT_EQ(grid->Cells(cell.Row, cell.Col)->text(),
                      arabic ? Font(cell.Text) : QString::fromUtf8(cell.Text));
        }
    }

    // Runs the check on the message box once it shows, then closes it.
    static void WhenMessageShows(std::function<void(QMessageBox&)> check)
    {
        // A zero timer fires when an event loop next runs, which is the message box's own loop
        // once it is open. So this has to be called before the click that opens the box. The
        // lambda holds a copy of check because it runs after this function has returned.
        QTimer::singleShot(0, [check] {
            // The result is null both when no modal widget is active and when the active one is
            // not a QMessageBox.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                ADD_FAILURE() << "no message box";
                return;
            }
            check(*box);
            // Ends the box's modal loop, so that the click that opened it can return to the test.
            box->accept();
        });
    }
};

// The two windows under one interface, for the tests that hold for both.
struct TWindowKind {
    const char* Name;
    // Makes a new window at each call, owned by the caller, so a loop can start every round from
    // an untouched window.
    std::function<std::unique_ptr<TfrmBaseFormGrammar>()> Create;
    // The number of tab pages, from which the tests work out where leafing wraps around.
    int Pages;
};

const std::vector<TWindowKind>& WindowKinds()
{
    static const std::vector<TWindowKind> kinds = {
        {"verb window", [] { return std::make_unique<TfrmGrammarVerbs>(); }, 2},
        {"grammar window", [] { return std::make_unique<TfrmGrammar>(); }, 3},
    };
    return kinds;
}

} // namespace

TEST_F(GrammarWindowsTest, TheVerbWindowShowsTimingAndSubjunctive)
{
    TfrmGrammarVerbs window;
    EXPECT_EQ(window.windowTitle().toStdString(), "Orvan's Arabski Rječnik - Verb info");
    EXPECT_EQ(window.size(), QSize(792, 566));
    EXPECT_EQ(window.PageControl()->geometry(), QRect(8, 8, 753, 537));
    // Asserted, as the lines below reach for pages 0 and 1.
    ASSERT_EQ(window.PageControl()->count(), 2);
    EXPECT_EQ(window.Page(0)->objectName(), "TabSheet1");
    EXPECT_EQ(window.Page(1)->objectName(), "TabSheet2");
    EXPECT_EQ(window.PageControl()->currentIndex(), 0);
    for (const TTableSpec& spec : VerbTables())
        CheckTable(window, spec);
}

TEST_F(GrammarWindowsTest, TheGrammarWindowShowsAccusativeNegationAndNumbers)
{
    TfrmGrammar window;
    EXPECT_EQ(window.windowTitle().toStdString(), "Orvan's Arabski Rječnik - Grammar info");
    ASSERT_EQ(window.PageControl()->count(), 3);
    EXPECT_EQ(window.Page(2)->objectName(), "TabSheet3");
    for (const TTableSpec& spec : GrammarTables())
        CheckTable(window, spec);
}

TEST_F(GrammarWindowsTest, TheHelpButtonSitsBesideThePagesOutOfTheTabOrder)
{
    TfrmGrammar window;
    auto* help = window.findChild<QPushButton*>("btnHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), "?");
    // At its design place, as far from the window's bottom as there when the window grew to show its
    // tables whole.
    EXPECT_EQ(help->geometry(), QRect(769, 517 + window.height() - 566, 20, 27));
    EXPECT_TRUE(help->font().bold());
    EXPECT_EQ(help->font().pixelSize(), 16);
    // This tests the TabFocus bit. Qt::StrongFocus contains that bit and would fail, while
    // Qt::ClickFocus passes, so the button may still take the focus from a click.
    EXPECT_FALSE(help->focusPolicy() & Qt::TabFocus);
    // pixelSize() is -1 for a font set in points, so this also shows that the size was given in
    // pixels.
    EXPECT_EQ(window.font().pixelSize(), 15);
    EXPECT_EQ(window.font().families(), FontFamilies("MS Sans Serif"));
}

TEST_F(GrammarWindowsTest, SpaceLeafsForwardAndShiftSpaceBackWrappingAround)
{
    for (const TWindowKind& kind : WindowKinds()) {
        SCOPED_TRACE(kind.Name);
        std::unique_ptr<TfrmBaseFormGrammar> window = kind.Create();
        Show(*window);
        QTabWidget& pages = *window->PageControl();
        std::vector<int> visited;
        // One press more than there are pages, to see that leafing carries on after the wrap.
        for (int i = 0; i < kind.Pages + 1; ++i) {
            Press(Qt::Key_Space);
            visited.push_back(pages.currentIndex());
        }
        // Forward through every page, the last one followed by the first.
        std::vector<int> forward;
        // With three pages this gives 1, 2, 0 and the line after the loop adds 1; with two pages
        // the result is 1, 0, 1.
        for (int i = 1; i <= kind.Pages; ++i)
            forward.push_back(i % kind.Pages);
        forward.push_back(1);
        EXPECT_EQ(visited, forward);

        // Starting from the first page makes the first step back the wrapping one: three pages
        // give 2 and then 1, two pages give 1 and then 0.
        pages.setCurrentIndex(0);
        Press(Qt::Key_Space, Qt::ShiftModifier);
        EXPECT_EQ(pages.currentIndex(), kind.Pages - 1);
        Press(Qt::Key_Space, Qt::ShiftModifier);
        EXPECT_EQ(pages.currentIndex(), kind.Pages - 2);
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(GrammarWindowsTest, EscapeClosesFromEveryPageWhateverHasTheFocus)
{
    for (const TWindowKind& kind : WindowKinds()) {
        for (int page = 0; page < kind.Pages; ++page) {
            // Escape closes the window, so each mix of window, page and focus needs a window of
            // its own: (2 + 3) pages times 3 focus cases makes 15.
            for (const char* focused : {"pages", "btnHelp", "nothing"}) {
                SCOPED_TRACE(std::string(kind.Name) + ", page " + std::to_string(page) + ", focus on " +
                             focused);
                std::unique_ptr<TfrmBaseFormGrammar> window = kind.Create();
                Show(*window);
                window->PageControl()->setCurrentIndex(page);
                QWidget* target = window.get(); // with no focused control the window gets the key
                if (std::string(focused) == "pages")
                    target = window->PageControl()->tabBar();
                else if (std::string(focused) == "btnHelp")
                    target = window->findChild<QPushButton*>("btnHelp");
                if (target == window.get()) {
                    // Show() left the focus on the tab bar, so it has to be taken away to reach
                    // the case without a focused control.
                    QApplication::focusWidget()->clearFocus();
                    ASSERT_EQ(QApplication::focusWidget(), nullptr);
                } else {
                    target->setFocus();
                    ASSERT_TRUE(target->hasFocus());
                }
                // The key goes straight to the target and not through Press(), which would have no
                // widget to send it to when nothing has the focus.
                QTest::keyClick(target, Qt::Key_Escape);
                EXPECT_FALSE(window->isVisible());
                EXPECT_EQ(window->result(), QDialog::Rejected);
            }
        }
    }
}

TEST_F(GrammarWindowsTest, OtherKeysLeaveThePageAndTheWindowAlone)
{
    TfrmGrammar window;
    Show(window);
    // The second of three pages is chosen so that a step forward, a step back and a jump to the
    // first page would all show in the index.
    window.PageControl()->setCurrentIndex(1);
    // Tab comes last because it may move the focus, and Press() would send any later key to the
    // newly focused widget.
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_F5, Qt::Key_Tab})
        Press(key);
    EXPECT_EQ(window.PageControl()->currentIndex(), 1);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(GrammarWindowsTest, TheHelpButtonExplainsTheKeysAndGivesTheFocusToThePages)
{
    TfrmGrammarVerbs window;
    Show(window);
    auto* help = window.findChild<QPushButton*>("btnHelp");
    QString text;
    // Set to a value other than the expected one, so the icon check fails if the callback did not
    // run.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Set up before the click, since mouseClick() does not return until the box is closed.
    // Capturing the locals by reference works because the callback runs during that click, while
    // they still exist.
    WhenMessageShows([&](QMessageBox& box) {
        text = box.text();
        icon = box.icon();
        buttons = box.standardButtons();
    });
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(text.toStdString(),
              "Use the space bar to leaf through the tab pages. Press escape to return to the dictionary.");
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    // The clicked button took the focus; the pages have it back once the window is active again.
    EXPECT_EQ(window.focusWidget(), window.PageControl()->tabBar());
    // QWidget::focusWidget() above reports the widget the window remembers, even while it is
    // inactive. hasFocus() below asks for the application's focus, for which the window must be
    // the active one again.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(window.PageControl()->hasFocus());
    // The next Space leafs, and does not press the button again.
    Press(Qt::Key_Space);
    EXPECT_EQ(window.PageControl()->currentIndex(), 1);
    // A second press of the help button would have left a message box open here.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(GrammarWindowsTest, TheSubjunctiveGridTakesThePageControlsWidthWhenBuilt)
{
    TfrmGrammarVerbs window;
    auto* grid = window.findChild<TLabelGrid*>("grdSubjunctive");
    ASSERT_NE(grid, nullptr);
    // 753 is the page control's width at its design size, so the grid starts at 733.
    EXPECT_EQ(grid->width(), 753 - 20);
    Show(window);

    // The page control follows the window; a table built then takes the new width, the first stays.
    window.resize(792 + 200, 566 + 50);
    // The control keeps its corner at 8, 8 and grows by as much as the window: 753 + 200 = 953 and
    // 537 + 50 = 587.
    ASSERT_EQ(window.PageControl()->geometry(), QRect(8, 8, 953, 587));
    EXPECT_EQ(grid->width(), 733);
    // Builds a second table in the same window. It is reached through the returned pointer, and
    // the first one through the pointer found earlier, so no search by name has to tell the two
    // apart.
    TLabelGrid* later = BuildSubjunctiveTable(window);
    EXPECT_EQ(later->width(), 953 - 20);
    EXPECT_EQ(later->geometry().topLeft(), QPoint(5, 5));
}

TEST_F(GrammarWindowsTest, TheTimingGridIsWiderThanItsPageAndCutOff)
{
    TfrmGrammarVerbs window;
    Show(window);
    auto* grid = window.findChild<TLabelGrid*>("grdTiming");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->width(), 790);
    // The grid starts at x = 5 on the page, so its right edge lies at 795, beyond the page's
    // width.
    EXPECT_LT(window.Page(0)->width(), 5 + 790);
    // visibleRegion() leaves out what the parent widgets clip. It is empty for a hidden widget, so
    // the window has to be shown first.
    EXPECT_LT(grid->visibleRegion().boundingRect().width(), 790);
}

TEST_F(GrammarWindowsTest, CardinalNumbersShowBothFormsOfOneInTwoRows)
{
    TfrmGrammar window;
    Show(window);
    // A tab widget hides the pages that are not current, and isVisible() on a label needs all its
    // parents visible. Without this switch the visibility checks below would fail.
    window.PageControl()->setCurrentIndex(2);
    auto* grid = window.findChild<TLabelGrid*>("grdCardinalNumbers");
    ASSERT_NE(grid, nullptr);

    // Heading row: Latin text in the Arabic columns, in Times New Roman (or its stand-in).
    EXPECT_EQ(grid->Cells(0, 0)->text(), "");
    EXPECT_EQ(grid->Cells(0, 1)->text(), "Masculine");
    EXPECT_EQ(grid->Cells(0, 2)->text(), "Feminine");
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(grid->Cells(0, c)->font().families(), FontFamilies("Times New Roman")) << c;
        EXPECT_EQ(grid->Cells(0, c)->font().pointSize(), 12) << c;
    }

    // One: two rows, masculine and feminine forms in each, the number only in the first.
    EXPECT_EQ(grid->Cells(1, 0)->text(), "1");
    EXPECT_EQ(grid->Cells(1, 1)->text(), Font("EPfPh"));
    EXPECT_EQ(grid->Cells(1, 2)->text(), Font("NQfShPL"));
    EXPECT_EQ(grid->Cells(2, 0)->text(), "");
    EXPECT_EQ(grid->Cells(2, 1)->text(), Font("zPafQh"));
    EXPECT_EQ(grid->Cells(2, 2)->text(), Font("zPafQhPC"));
    // 49 is the row height, so the second row for one lies directly under the first.
    EXPECT_EQ(grid->Cells(2, 1)->y(), grid->Cells(1, 1)->y() + 49);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c)
            EXPECT_TRUE(grid->Cells(r, c)->isVisible()) << r << "," << c;

    // Then one row for each of 2 to 8, the number in the narrow centred first column.
    for (int n = 2; n <= 8; ++n) {
        // The heading takes row 0 and the number one takes rows 1 and 2, so n stands in row n + 1:
        // 2 is in row 3 and 8 in row 9, the last of the ten.
        const QLabel* number = grid->Cells(n + 1, 0);
        EXPECT_EQ(number->text(), QString::number(n));
        EXPECT_EQ(number->width(), 30);
        EXPECT_EQ(number->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // Here it is enough that both forms are there; GrammarTables() gives the exact text for
        // one form of 2 and one of 8.
        EXPECT_FALSE(grid->Cells(n + 1, 1)->text().isEmpty()) << n;
        EXPECT_FALSE(grid->Cells(n + 1, 2)->text().isEmpty()) << n;
    }
}

TEST_F(GrammarWindowsTest, EachOpeningStartsOnTheFirstPage)
{
    for (const TWindowKind& kind : WindowKinds()) {
        SCOPED_TRACE(kind.Name);
        {
            // The inner block destroys this window before the next is made. A page number kept
            // anywhere outside the window would then show up in the second opening.
            std::unique_ptr<TfrmBaseFormGrammar> window = kind.Create();
            Show(*window);
            Press(Qt::Key_Space);
            ASSERT_EQ(window->PageControl()->currentIndex(), 1);
        }
        std::unique_ptr<TfrmBaseFormGrammar> again = kind.Create();
        EXPECT_EQ(again->PageControl()->currentIndex(), 0);
    }
}

TEST_F(GrammarWindowsTest, EveryArabicCellShowsAllItsText)
{
    TfrmGrammarVerbs verbs;
    TfrmGrammar grammar;
    // The casts give both pointers the same type, which the braced list needs to be looped over.
    for (TfrmBaseFormGrammar* window :
         {static_cast<TfrmBaseFormGrammar*>(&verbs), static_cast<TfrmBaseFormGrammar*>(&grammar)}) {
        Show(*window);
        for (int page = 0; page < window->PageControl()->count(); ++page) {
            // Each page is made current before it is measured, so its labels are checked in the
            // state in which the user sees them.
            window->PageControl()->setCurrentIndex(page);
            for (const TLabelGrid* grid : window->Page(page)->findChildren<TLabelGrid*>())
                for (int row = 0; row < grid->RowCount(); ++row)
                    for (int col = 0; col < grid->ColCount(); ++col) {
                        const QLabel* cell = grid->Cells(row, col);
                        if (cell->wordWrap() || cell->text().isEmpty())
                            continue; // Latin text wraps; only Arabic keeps to one line
                        SCOPED_TRACE(grid->objectName().toStdString() + " row " + std::to_string(row) +
                                     " col " + std::to_string(col));
                        // Inside the page that shows it, whatever the fonts' sizes.
                        const QRect onPage(cell->mapTo(window->Page(page), QPoint(0, 0)), cell->size());
                        // mapTo() turned the label's place in the grid into page coordinates, so
                        // the grid's own offset is counted. Just the bottom edge is compared with
                        // the page.
                        EXPECT_LE(onPage.bottom(), window->Page(page)->height());
                        const QFontMetrics metrics(cell->font());
                        // The text stays on one line, so its full advance width must fit the area
                        // inside the label's margins.
                        EXPECT_LE(metrics.horizontalAdvance(cell->text()), cell->contentsRect().width());
                        // The tight rectangle covers the marks this text really draws, not the
                        // font's full line height, so a row may be lower than the line height as
                        // long as nothing drawn is cut off.
                        EXPECT_LE(metrics.tightBoundingRect(cell->text()).height(),
                                  cell->contentsRect().height());
                    }
        }
        // Closed before the next round, so that the second window is shown and made active without
        // the first one still open.
        window->close();
    }
}
