// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IntegerList.h"

#include <QFrame>

#include <vector>

class QLabel;

// A titled table of text labels with per-column widths and per-row heights; display only.
// Widths, heights and the margin take effect at the next Layout; font and alignment setters act at
// once. Callers set everything first and call Layout last.
class TLabelGrid : public QFrame {
    Q_OBJECT
public:
    TLabelGrid(QWidget* owner, int rows, int cols);

    int RowCount() const { return FRowCount; }
    int ColCount() const { return FColCount; }

    QLabel* Title() const { return FAllLabels.front(); }
    QLabel* Cells(int row, int col) const;

    TIntegerList& ColWidths() { return FColWidths; }
    TIntegerList& RowHeights() { return FRowHeights; }
    const TIntegerList& ColWidths() const { return FColWidths; }
    const TIntegerList& RowHeights() const { return FRowHeights; }

    int LeftMargin() const { return FMargin; }
    void SetLeftMargin(int margin) { FMargin = margin; }

    void SetAllColumnWidths(int width);
    void SetAllRowHeights(int height);

    // Horizontal alignment (Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter); text stays centred in
    // its row's height.
    void SetColumnAlignment(int col, Qt::Alignment alignment);
    // A face of the design, with its stand-in where the system lacks it; sizes in points.
    void SetColumnFontName(int col, const QString& name);
    void SetColumnFontSize(int col, int size);
    void SetRowFontName(int row, const QString& name);
    void SetRowFontSize(int row, int size);

    int ColumnLeft(int col) const;
    int RowTop(int row) const;

    void Layout();

private:
    void CheckRow(int row) const;
    void CheckColumn(int col) const;

    int FRowCount;
    int FColCount;
    int FMargin = 10;
    // The title first, then the cells row by row.
    std::vector<QLabel*> FAllLabels;
    TIntegerList FColWidths;
    TIntegerList FRowHeights;
};
