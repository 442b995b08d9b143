// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrammarFormUtils.h"

#include "ArabAlphabet.h"
#include "FormGrammar.h"
#include "FormGrammarVerbs.h"
#include "QtText.h"
#include "ZU_LabelGrid.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTabWidget>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

using TRow = std::vector<const char*>;

// Arabic cannot wrap (font text runs in visual order): a cell whose Arabic is wider than the cell
// draws it in a smaller size, just enough to show all of it, whenever the cell's size changes.
class TFitArabic : public QObject {
public:
    // The cell is both parent and watched object: Qt deletes the fitter together with its cell,
    // and SetCells can find it through findChild and so add just one.
    explicit TFitArabic(QLabel* cell) : QObject(cell) { cell->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A new text alone does not refit the cell; that waits for the next of these events.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            Fit(static_cast<QLabel*>(watched));
        // False lets the label go on to handle the event itself.
        return false;
    }

private:
    // Each fit starts again from the design size, so a cell that grows gets its larger text back.
    // It steps down by 0.25 pt to no less than 60 %: from 24 pt the floor is 14.4, so the last
    // size tried is 14.5, which stays even if the text is still too large.
    void Fit(QLabel* cell)
    {
        // Taken once, at the first fit, because later the cell's font may be the reduced one. A
        // size given to the cell after that is replaced at the next fit, so set the column's font
        // size before the grid is shown.
        if (FDesignSize == 0)
            FDesignSize = cell->font().pointSizeF();
        // Keeps one pixel free at the left and right edges.
        const QRect room = cell->contentsRect().adjusted(1, 0, -1, 0);
        // The text's advance must fit the width, and its ink (letters with their marks above and below)
        // the height.
        const auto fits = [cell, room](const QFont& font) {
            const QFontMetrics metrics(font);
            return metrics.horizontalAdvance(cell->text()) <= room.width() &&
                   metrics.tightBoundingRect(cell->text()).height() <= room.height();
        };
        QFont font = cell->font();
        // With an empty room the loop below does not run and the design size stays.
        font.setPointSizeF(FDesignSize);
        // Widths do not scale exactly with the size (hinting): step down until it fits.
        const qreal smallest = FDesignSize * 0.6;
        while (!room.isEmpty() && !fits(font) && font.pointSizeF() - 0.25 >= smallest)
            font.setPointSizeF(font.pointSizeF() - 0.25);
        // Setting a font can bring on a new layout and with it another Resize, so it is done only
        // for a real change.
        if (font != cell->font())
            cell->setFont(font);
    }

    // In points; 0 means that no fit has run yet.
    qreal FDesignSize = 0;
};

// A grid on a page of the window, captioned and placed; the caller sets the rest and lays it out.
TLabelGrid* NewGrid(TfrmBaseFormGrammar& window, int page, const char* name, const char* caption, int rows,
                    int cols, const QRect& position)
{
    auto* grid = new TLabelGrid(window.Page(page), rows, cols);
    grid->setObjectName(name);
    window.SetPageCaption(page, QString::fromUtf8(caption));
    grid->setGeometry(position);
    return grid;
}

QString ArabFontName()
{
    return Cp1250ToQString(GetArabAlphabet().FontName());
}

void SetArabicColumn(TLabelGrid& grid, int col, int size, Qt::Alignment alignment)
{
    grid.SetColumnFontName(col, ArabFontName());
    grid.SetColumnFontSize(col, size);
    grid.SetColumnAlignment(col, alignment);
}

// The widths go to columns 0, 1, 2 and so on; columns past the end of the list keep theirs.
void SetColumnWidths(TLabelGrid& grid, std::initializer_list<int> widths)
{
    int col = 0;
    for (const int width : widths)
        grid.ColWidths().SetItems(col++, width);
}

bool Contains(std::initializer_list<int> columns, int col)
{
    for (const int c : columns)
        if (c == col)
            return true;
    return false;
}

// Rows from firstRow on; the cells of the Arabic columns are id text. Other text wraps at the column's
// width; Arabic never does, since font text runs in visual order.
void SetCells(TLabelGrid& grid, std::initializer_list<TRow> rows, std::initializer_list<int> arabicColumns,
              int firstRow = 0)
{
    int row = firstRow;
    for (const TRow& cells : rows) {
        // A row with fewer texts than the grid has columns leaves its remaining cells untouched.
        for (int col = 0; col < static_cast<int>(cells.size()); ++col) {
            const char* text = cells[static_cast<size_t>(col)];
            const bool arabic = Contains(arabicColumns, col);
            QLabel* cell = grid.Cells(row, col);
            // Set both ways, so that a cell filled again as the other kind changes its wrapping
            // too.
            cell->setWordWrap(!arabic);
            if (arabic && cell->findChild<TFitArabic*>() == nullptr)
                new TFitArabic(cell);
            cell->setText(arabic ? FontTextToQString(GetArabAlphabet().IdToFont(text))
                                 : QString::fromUtf8(text));
        }
        ++row;
    }
}

} // namespace

TLabelGrid* BuildTimingTable(TfrmGrammarVerbs& window)
{
    TLabelGrid* grid = NewGrid(window, 0, "grdTiming", "Timing", 4, 4, {5, 5, 790, 550});
    grid->SetLeftMargin(10);
    // 720 in all, 730 with the left margin, within the grid's width of 790.
    SetColumnWidths(*grid, {180, 120, 200, 220});
    grid->SetAllRowHeights(46);
    SetArabicColumn(*grid, 2, 20, Qt::AlignRight);
    for (const int col : {0, 1, 3})
        grid->SetColumnFontSize(col, 11);
    grid->Title()->setText("Verb timing");
    // Column 2 goes through IdToFont in the heading row too; a Latin heading there would need a
    // call of its own, as in BuildCardinalNumbersTable.
    SetCells(
        *grid,
        {{"Formation", "Translation", "", "Meaning"},
         {"kaan + (qad) + past tense", "..had done..", "vay_awvwb_Evw_awgbk", "The dog had eaten the bread"},
         {"kaan + present tense", "..was doing..", "vay_Bvcb_vcaba", "He was writing a book"},
         {"kaan + present tense", "..used to..", "vay_Bvcb_vcba_vdBjC", "He used to write lots of books"}},
        {2});
    // Comes last, when widths, heights, fonts and texts are all set.
    grid->Layout();
    return grid;
}

TLabelGrid* BuildSubjunctiveTable(TfrmGrammarVerbs& window)
{
    TLabelGrid* grid = NewGrid(window, 1, "grdSubjunctive", "Use of subjunctive", 8, 3,
                               {5, 5, window.PageControl()->width() - 20, 460});
    grid->SetLeftMargin(15);
    // 680 in all, 695 with the left margin: as the grid is 20 narrower than the page control, that
    // must be at least 715 wide to hold them.
    SetColumnWidths(*grid, {220, 250, 210});
    grid->SetAllRowHeights(50);
    SetArabicColumn(*grid, 1, 24, Qt::AlignRight);
    for (const int col : {0, 2})
        grid->SetColumnFontSize(col, 11);
    grid->Title()->setText("Common use of subjunctive");
    // A row without a first text is a further example of the rule above it.
    SetCells(
        *grid,
        {{"following 'an, 'allaa, and 'an laa", "Egat_Ey_BPESvRwPAR_awiKb", "I fear the wolf will eat him"},
         {"", "uahj_rwL_ay_BPrSxPwP_iwv", "he is capable of doing that"},
         {"", "Exj_ED_cPrSbRhRza_ND_NBaA", "he orders you to serve only him"},
         {"following lan (negation of future)", "wy_BPvScRbRza", "they will not write"},
         {"following li-, likay, kay, and hattaa", "Ehjl_vB_cPySePfP", "study, so you will be successful"},
         {"", "Ehr_fcL_cPsSjRbP_awmxl", "run, until the sun sets"}},
        {1});
    grid->Layout();
    return grid;
}

TLabelGrid* BuildAccusativeTable(TfrmGrammar& window)
{
    TLabelGrid* grid = NewGrid(window, 0, "grdAccusative", "Accusative", 8, 3, {20, 10, 740, 460});
    grid->SetLeftMargin(15);
    SetColumnWidths(*grid, {270, 190, 210});
    grid->SetAllRowHeights(40);
    SetArabicColumn(*grid, 1, 24, Qt::AlignRight);
    grid->Title()->setText("Use of accusative");
    // There is no heading row: the eight examples fill rows 0 to 7. The row without a first text
    // belongs to the definition of degree above it.
    SetCells(
        *grid,
        {{"direct object", "vcb_vcabaX", "he wrote a book"},
         {"subject following inna, anna, ka-anna etc", "NyW_tB_awbBc_jeDX", "there is a man in the house"},
         {"circumstantial (ḥāl)", "uaw_oafvaX", "he said, laughing"},
         {"subject complement", "wBl_vbBjaX", "he is not big"},
         {"definition of degree", "vbBj_ehaX", "very large"},
         {"", "AB_Epzw_mrjaX", "she has longer hair"},
         {"following numerals 11-99", "rmjzy_vcabaX", "twenty books"},
         {"following kam", "vx_vcabaX", "how many books"}},
        {1});
    grid->Layout();
    return grid;
}

TLabelGrid* BuildNegationTable(TfrmGrammar& window)
{
    TLabelGrid* grid = NewGrid(window, 1, "grdNegation", "Negation", 5, 3, {20, 10, 300, 260});
    grid->SetLeftMargin(15);
    SetColumnWidths(*grid, {100, 80, 50});
    grid->SetAllRowHeights(40);
    SetArabicColumn(*grid, 2, 24, Qt::AlignRight);
    grid->Title()->setText("Negation");
    // Each row pairs a time with the verb form that its negating particle takes; the particle, in
    // column 2, is id text.
    SetCells(*grid,
             {{"time", "verb form", ""},
              {"present", "indicative", "D"},
              {"past", "iussive", "wx"},
              {"past", "past", "xa"},
              {"future", "subjunctive", "wy"}},
             {2});
    grid->Layout();
    return grid;
}

TLabelGrid* BuildCardinalNumbersTable(TfrmGrammar& window)
{
    TLabelGrid* grid = NewGrid(window, 2, "grdCardinalNumbers", "Cardinal numbers", 10, 3, {20, 5, 500, 515});
    grid->SetLeftMargin(10);
    SetColumnWidths(*grid, {30, 90, 90});
    // Must precede the height of row 0, which it would otherwise overwrite. Together the rows take
    // 30 + 9 * 49 = 471 of the grid's 515.
    grid->SetAllRowHeights(49);
    grid->RowHeights().SetItems(0, 30);
    SetArabicColumn(*grid, 1, 24, Qt::AlignHCenter);
    SetArabicColumn(*grid, 2, 24, Qt::AlignHCenter);
    // The heading shares columns 1 and 2 with the Arabic, so row 0 gets a Latin font and size of
    // its own, after those of the columns.
    grid->SetRowFontName(0, "Times New Roman");
    grid->SetRowFontSize(0, 12);
    grid->SetColumnAlignment(0, Qt::AlignHCenter);
    grid->Title()->setText("Cardinal numbers");
    // The heading row is Latin text in the Arabic columns.
    SetCells(*grid, {{"", "Masculine", "Feminine"}}, {});
    // Starts at row 1, below the heading. The number 1 takes two rows, so 8 stands in row 9, the
    // last. From 3 on the masculine column holds the longer form, ending in C, and the feminine
    // the shorter: that is the Arabic rule for these numbers, not a swap of columns.
    SetCells(*grid,
             {{"1", "EPfPh", "NQfShPL"},
              {"", "zPafQh", "zPafQhPC"},
              {"2", "aQdSyPay", "aQdSyPcPay"},
              {"3", "dPDdPC", "dPDd"},
              {"4", "EPjSbPrPC", "EPjSbPr"},
              {"5", "gPxSlPC", "gPxSl"},
              {"6", "lQcTC", "lQcW"},
              {"7", "lPbSrPC", "lPbSr"},
              {"8", "dPxPayQBPC", "dPxPay"}},
             {1, 2}, 1);
    grid->Layout();
    return grid;
}
