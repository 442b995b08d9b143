// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZU_LabelGrid.h"

#include "ZU_ControlUtils.h"
#include "ZU_Errors.h"

#include <QLabel>

#include <string>

namespace {

// Builds a table of child QLabels under one title and places them from stored column widths and
// row heights. The constructor puts the title and then the cells into FAllLabels, and Cells turns
// a row and column into an index in that list. The font and alignment setters reach their labels
// through Cells, which range-checks each access. The size setters change only the stored lists,
// which Layout later turns into geometry through ColumnLeft and RowTop.
constexpr int DefaultMargin = 10;
constexpr int DefaultColumnWidth = 100;
constexpr int DefaultRowHeight = 40;
constexpr int LabelFontSize = 12;
constexpr int TitleGap = 20;

QLabel* NewLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Plain text makes markup such as "<b>" show as typed instead of being interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font;
    font.setPointSize(LabelFontSize);
    label->setFont(font);
    return label;
}

void SetFamily(QLabel* label, const QString& name)
{
    // Starts from a copy of the label's current font, so size and weight survive a change of
    // family.
    QFont font = label->font();
    font.setFamilies(FontFamilies(name));
    label->setFont(font);
}

void SetPointSize(QLabel* label, int size)
{
    QFont font = label->font();
    font.setPointSize(size);
    label->setFont(font);
}

} // namespace

TLabelGrid::TLabelGrid(QWidget* owner, int rows, int cols) : QFrame(owner), FRowCount(rows), FColCount(cols)
{
    QLabel* title = NewLabel(this);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    title->setText("Title");
    // The title's position is fixed and doesn't follow FMargin: SetLeftMargin shifts the columns
    // only.
    title->move(10, 10);
    title->adjustSize();
    FAllLabels.push_back(title);
    FMargin = DefaultMargin;

    // The size lists must be filled before the cells are made, because each new cell reads its
    // width and height from them.
    for (int c = 0; c < cols; ++c)
        FColWidths.Add(DefaultColumnWidth);
    for (int r = 0; r < rows; ++r)
        FRowHeights.Add(DefaultRowHeight);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            QLabel* cell = NewLabel(this);
            cell->resize(FColWidths.Items(c), FRowHeights.Items(r));
            FAllLabels.push_back(cell);
        }
    }
    Layout();
}

void TLabelGrid::CheckRow(int row) const
{
    ZU_CHECK(row >= 0 && row < FRowCount, "Row index out of range: " + std::to_string(row));
}

void TLabelGrid::CheckColumn(int col) const
{
    ZU_CHECK(col >= 0 && col < FColCount, "Column index out of range: " + std::to_string(col));
}

QLabel* TLabelGrid::Cells(int row, int col) const
{
    CheckRow(row);
    CheckColumn(col);
    // The 1 steps over the title at index 0: with 3 columns, row 1 and column 2 give 1 * 3 + 2 + 1
    // = 6.
    return FAllLabels[static_cast<size_t>(row * FColCount + col + 1)];
}

void TLabelGrid::SetAllColumnWidths(int width)
{
    for (int c = 0; c < FColWidths.Count(); ++c)
        FColWidths.SetItems(c, width);
}

void TLabelGrid::SetAllRowHeights(int height)
{
    for (int r = 0; r < FRowHeights.Count(); ++r)
        FRowHeights.SetItems(r, height);
}

void TLabelGrid::SetColumnAlignment(int col, Qt::Alignment alignment)
{
    // The mask drops any vertical flag the caller passes, so the two vertical alignments can't be
    // combined.
    for (int r = 0; r < FRowCount; ++r)
        Cells(r, col)->setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

void TLabelGrid::SetColumnFontName(int col, const QString& name)
{
    for (int r = 0; r < FRowCount; ++r)
        SetFamily(Cells(r, col), name);
}

void TLabelGrid::SetColumnFontSize(int col, int size)
{
    for (int r = 0; r < FRowCount; ++r)
        SetPointSize(Cells(r, col), size);
}

void TLabelGrid::SetRowFontName(int row, const QString& name)
{
    for (int c = 0; c < FColCount; ++c)
        SetFamily(Cells(row, c), name);
}

void TLabelGrid::SetRowFontSize(int row, int size)
{
    for (int c = 0; c < FColCount; ++c)
        SetPointSize(Cells(row, c), size);
}

int TLabelGrid::ColumnLeft(int col) const
{
    // One margin stands before each column, the first included: with margin 10 and widths of 100,
    // column 2 starts at 10 * 3 + 200 = 230.
    int left = FMargin * (col + 1);
    for (int c = 0; c < col; ++c)
        left += FColWidths.Items(c);
    return left;
}

int TLabelGrid::RowTop(int row) const
{
    // Depends on the title's current height, which is why Layout adjusts the title before it
    // places cells. As the title starts at y = 10, a TitleGap of 20 leaves 10 pixels between it
    // and row 0.
    int top = Title()->height() + TitleGap;
    for (int r = 0; r < row; ++r)
        top += FRowHeights.Items(r);
    return top;
}

void TLabelGrid::Layout()
{
    // The title keeps its size to its text, which the caller may have changed.
    Title()->adjustSize();
    for (int r = 0; r < FRowCount; ++r)
        for (int c = 0; c < FColCount; ++c)
            Cells(r, c)->setGeometry(ColumnLeft(c), RowTop(r), FColWidths.Items(c), FRowHeights.Items(r));
}
