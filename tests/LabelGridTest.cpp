// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "ZU_ControlUtils.h"
#include "ZU_Errors.h"
#include "ZU_IniUtils.h"
#include "ZU_LabelGrid.h"

#include <QFontInfo>
#include <QLabel>
#include <QWidget>

#include <vector>

namespace {

std::vector<int> ColumnLefts(const TLabelGrid& grid)
{
    std::vector<int> lefts;
    for (int c = 0; c < grid.ColCount(); ++c)
        lefts.push_back(grid.ColumnLeft(c));
    return lefts;
}

// Takes the positions from the labels themselves, so the result differs from ColumnLefts between a
// change of size and the next Layout.
std::vector<int> CellLefts(const TLabelGrid& grid, int row)
{
    std::vector<int> lefts;
    for (int c = 0; c < grid.ColCount(); ++c)
        lefts.push_back(grid.Cells(row, c)->x());
    return lefts;
}

std::vector<int> CellTops(const TLabelGrid& grid, int col)
{
    std::vector<int> tops;
    for (int r = 0; r < grid.RowCount(); ++r)
        tops.push_back(grid.Cells(r, col)->y());
    return tops;
}

// Counts the title as well as the cells, so a grid of r rows and c columns gives 1 + r * c.
int LabelCount(const TLabelGrid& grid)
{
    return static_cast<int>(grid.findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size());
}

} // namespace

TEST(LabelGrid, ANewGridHasItsTitleAndDefaultCells)
{
    // Declared before the grid so that it is destroyed after it: a QWidget deletes its remaining
    // children, and the grid is a local variable.
    QWidget owner;
    TLabelGrid grid(&owner, 2, 3);
    EXPECT_EQ(grid.parentWidget(), &owner);
    EXPECT_EQ(LabelCount(grid), 1 + 2 * 3);
    EXPECT_EQ(grid.Title()->text(), "Title");
    EXPECT_EQ(grid.Title()->pos(), QPoint(10, 10));
    EXPECT_EQ(grid.Title()->size(), grid.Title()->sizeHint());
    EXPECT_TRUE(grid.Title()->font().bold());
    EXPECT_EQ(grid.Title()->font().pointSize(), 12);
    EXPECT_EQ(grid.LeftMargin(), 10);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE("cell " + std::to_string(r) + "," + std::to_string(c));
            const QLabel* cell = grid.Cells(r, c);
            EXPECT_EQ(cell->text(), "");
            EXPECT_EQ(cell->font().pointSize(), 12);
            EXPECT_FALSE(cell->font().bold());
            EXPECT_EQ(cell->geometry(), QRect(grid.ColumnLeft(c), grid.RowTop(r), 100, 40));
        }
    }
    // Cells are distinct labels, row by row.
    EXPECT_NE(grid.Cells(0, 2), grid.Cells(1, 0));
}

TEST(LabelGrid, AGridOfNoRowsOrNoColumnsHasOnlyItsTitle)
{
    struct TCase {
        int Rows;
        int Cols;
    };
    for (const TCase& size : {TCase{0, 3}, TCase{4, 0}, TCase{0, 0}}) {
        SCOPED_TRACE(std::to_string(size.Rows) + " x " + std::to_string(size.Cols));
        TLabelGrid grid(nullptr, size.Rows, size.Cols);
        EXPECT_EQ(LabelCount(grid), 1);
        EXPECT_EQ(grid.Title()->text(), "Title");
        // The size lists keep their length even when the other dimension is 0 and no cell exists.
        EXPECT_EQ(grid.ColWidths().Count(), size.Cols);
        EXPECT_EQ(grid.RowHeights().Count(), size.Rows);
        grid.SetAllColumnWidths(50);
        grid.SetAllRowHeights(20);
        grid.Layout();
        // The row is checked before the column: 0 x 0 complains about the row, 4 x 0 about the
        // column.
        EXPECT_CHECK_FAILS(grid.Cells(0, 0),
                           size.Rows == 0 ? "Row index out of range: 0" : "Column index out of range: 0",
                           "ZU_LabelGrid");
    }
}

TEST(LabelGrid, ColumnsStartAfterTheMarginAndTheWidthsBeforeThem)
{
    TLabelGrid grid(nullptr, 2, 3);
    // The margin of 10 also separates the columns: 10, then 10 + 100 + 10 = 120, then 120 + 100 +
    // 10 = 230.
    EXPECT_EQ(ColumnLefts(grid), (std::vector<int>{10, 120, 230}));
    EXPECT_EQ(CellLefts(grid, 1), (std::vector<int>{10, 120, 230}));

    grid.SetLeftMargin(15);
    grid.ColWidths().SetItems(0, 270);
    grid.ColWidths().SetItems(1, 190);
    grid.ColWidths().SetItems(2, 210);
    // ColumnLeft follows the new sizes before Layout: 15, then 15 + 270 + 15 = 300, then 300 + 190
    // + 15 = 505.
    EXPECT_EQ(ColumnLefts(grid), (std::vector<int>{15, 300, 505}));
    grid.Layout();
    EXPECT_EQ(CellLefts(grid, 0), (std::vector<int>{15, 300, 505}));
    EXPECT_EQ(grid.Cells(1, 2)->width(), 210);
}

TEST(LabelGrid, RowsFollowTheTitleWithoutGaps)
{
    TLabelGrid grid(nullptr, 3, 2);
    // A fixed title height makes the expected row positions independent of the font installed.
    grid.Title()->setFixedHeight(20);
    grid.Title()->move(10, 70); // the title's position does not count
    grid.Layout();
    EXPECT_EQ(grid.Title()->height(), 20);
    // The first row starts 20 below the title's height, 20 + 20 = 40, and the next ones follow at
    // the default height of 40.
    EXPECT_EQ(grid.RowTop(0), 40);
    EXPECT_EQ(grid.RowTop(1), 80);
    EXPECT_EQ(grid.RowTop(2), 120);
    EXPECT_EQ(CellTops(grid, 1), (std::vector<int>{40, 80, 120}));

    grid.SetAllRowHeights(49);
    grid.RowHeights().SetItems(0, 30);
    grid.Layout();
    // Rows of 30, 49 and 49 start at 40, 40 + 30 = 70 and 70 + 49 = 119.
    EXPECT_EQ(CellTops(grid, 0), (std::vector<int>{40, 70, 119}));
    EXPECT_EQ(grid.Cells(2, 0)->height(), 49);
}

TEST(LabelGrid, SizesAndTheMarginTakeEffectOnlyAtLayout)
{
    TLabelGrid grid(nullptr, 2, 2);
    const QRect before = grid.Cells(1, 1)->geometry();
    grid.ColWidths().SetItems(0, 300);
    grid.SetAllRowHeights(10);
    grid.SetLeftMargin(0);
    EXPECT_EQ(grid.Cells(1, 1)->geometry(), before);
    EXPECT_EQ(grid.Cells(0, 0)->width(), 100);
    grid.Layout();
    EXPECT_EQ(grid.Cells(0, 0)->width(), 300);
    // With a margin of 0 the second column starts at 0 + 300 + 0. The second row lies below the
    // title's height, the fixed 20 and a first row of 10.
    EXPECT_EQ(grid.Cells(1, 1)->geometry(), QRect(300, grid.Title()->height() + 20 + 10, 100, 10));
}

TEST(LabelGrid, CellsOutsideTheGridFailWithTheirIndex)
{
    TLabelGrid grid(nullptr, 4, 3);
    EXPECT_CHECK_FAILS(grid.Cells(4, 0), "Row index out of range: 4", "ZU_LabelGrid");
    EXPECT_CHECK_FAILS(grid.Cells(0, 3), "Column index out of range: 3", "ZU_LabelGrid");
    EXPECT_CHECK_FAILS(grid.Cells(-1, 0), "Row index out of range: -1", "ZU_LabelGrid");
    EXPECT_CHECK_FAILS(grid.Cells(0, -1), "Column index out of range: -1", "ZU_LabelGrid");
    EXPECT_CHECK_FAILS(grid.SetColumnFontSize(3, 10), "Column index out of range: 3", "ZU_LabelGrid");
    EXPECT_CHECK_FAILS(grid.SetRowFontName(7, "Arial"), "Row index out of range: 7", "ZU_LabelGrid");
    // The width list checks its own range, so the message and the unit named differ from those of
    // the grid.
    EXPECT_CHECK_FAILS(grid.ColWidths().Items(3), "Index [3] out of range.", "IntegerList");
    EXPECT_NO_THROW(grid.Cells(3, 2));
}

TEST(LabelGrid, WidthsReadFromAnIniValueLayOutTheColumns)
{
    TTempFolder folder;
    const TIniFile ini(folder.Write("grid.ini", "[grid]\nWidths=3,,x,4\n"));
    TLabelGrid grid(nullptr, 1, 4);
    grid.ColWidths().LoadFromIni(ini, "grid", "Widths");
    // Asserted, not merely expected, because the checks below rely on four widths.
    ASSERT_EQ(grid.ColWidths().Count(), 4);
    grid.Layout();
    std::vector<int> widths;
    for (int c = 0; c < 4; ++c)
        widths.push_back(grid.Cells(0, c)->width());
    // The empty item and the x both read as 0 and keep their places, so 4 still belongs to the
    // last column.
    EXPECT_EQ(widths, (std::vector<int>{3, 0, 0, 4}));
    // A column of width 0 still takes its gap: 10 + 3 + 10 = 23, then 33, then 43.
    EXPECT_EQ(CellLefts(grid, 0), (std::vector<int>{10, 23, 33, 43}));
}

TEST(LabelGrid, FontAndAlignmentSettersActAtOnceOnTheirColumnOrRow)
{
    QWidget owner;
    QFont base("DejaVu Sans");
    // The owner's size is set in pixels, yet the cells below must still report the grid's own 12
    // points.
    base.setPixelSize(15);
    owner.setFont(base);
    TLabelGrid grid(&owner, 3, 3);
    EXPECT_EQ(grid.Cells(0, 0)->font().family(), "DejaVu Sans"); // the owner's face

    grid.SetColumnFontName(1, "Times New Roman");
    grid.SetColumnFontSize(1, 24);
    grid.SetColumnAlignment(1, Qt::AlignRight);
    // Set after column 1, so at cell 0,1, where the two cross, the row's face and size win.
    grid.SetRowFontName(0, "DejaVu Serif");
    grid.SetRowFontSize(0, 9);
    grid.SetColumnAlignment(2, Qt::AlignHCenter);

    EXPECT_EQ(grid.Cells(2, 1)->font().families(), FontFamilies("Times New Roman"));
    EXPECT_EQ(grid.Cells(2, 1)->font().pointSize(), 24);
    // The column setter is given only the horizontal part; the cells stay centred vertically.
    EXPECT_EQ(grid.Cells(2, 1)->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(grid.Cells(0, 1)->font().family(), "DejaVu Serif");
    EXPECT_EQ(grid.Cells(0, 1)->font().pointSize(), 9);
    EXPECT_EQ(grid.Cells(0, 1)->alignment(), Qt::AlignRight | Qt::AlignVCenter); // alignment kept
    EXPECT_EQ(grid.Cells(1, 2)->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(grid.Cells(1, 0)->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(grid.Cells(1, 0)->font().pointSize(), 12);
    EXPECT_EQ(grid.Cells(1, 0)->font().family(), "DejaVu Sans");
    // Row 0 is the first row of cells, so its font must not reach the title above it.
    EXPECT_FALSE(grid.Title()->font().family() == "DejaVu Serif");
}

TEST(ControlUtils, FacesThatLinuxLacksHaveInstalledStandIns)
{
    for (const char* face : {"MS Sans Serif", "Times New Roman", "Bookman Old Style"}) {
        SCOPED_TRACE(face);
        const QStringList families = FontFamilies(face);
        ASSERT_GE(families.size(), 2);
        EXPECT_EQ(families[0], face);
        QFont font;
        font.setFamilies(families);
        // The face drawn is the one asked for or its stand-in, never an unrelated fallback; a face
        // installed from two foundries is named with its foundry, "URW Bookman [urw]".
        const QString drawn = QFontInfo(font).family().section(" [", 0, 0);
        EXPECT_TRUE(families.contains(drawn)) << drawn.toStdString();
    }
    EXPECT_EQ(FontFamilies("OrvanArabic"), QStringList{"OrvanArabic"});
}
