// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArabDictionary.h"
#include "BaseData.h"

#include <QLabel>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QScrollArea;
class TADQuery;

// A label of a list row. It carries its row index as its tag and takes every mouse click that
// lands on it, so that a click on a row never counts as a click on the list's background; a left
// click is reported to its click handler, when it has one.
class TRowLabel : public QLabel {
public:
    using TClick = std::function<void(TRowLabel* label)>;

    TRowLabel(QWidget* parent, int tag);

    int Tag() const { return FTag; }
    void SetOnClick(TClick onClick) { FOnClick = std::move(onClick); }

    // Shows the text on one line, sized to it; Wrap breaks it again from this text.
    void SetWholeText(const QString& text);
    const QString& WholeText() const { return FWholeText; }
    // Breaks the whole text at the separator into lines no wider than the width, a word wider than
    // that at its characters; fromRight fills the lines from the text's right end (font text in
    // visual order). The label sizes itself; returns the height it gained.
    int Wrap(int width, QChar separator, bool fromRight);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int FTag;
    TClick FOnClick;
    QString FWholeText;
};

// The list of dictionary items inside a panel of its owner: a stem's entries, an entry's examples
// or the results of a search, one row per item. A row shows the item's Arabic text, a marker in
// the colour of the entry's word type and the translation. The rows are a fixed set of labels
// built once; showing other items only changes their texts, positions and visibility.
//
// The box is not a widget: it puts a scroll area into the panel and its labels into that scroll
// area's content widget. It only refers to the lists it shows, which the owner keeps alive.
//
// A derived box overrides the virtual row operations and makes TDictionaryBox its friend, so that
// New can reach its protected constructor.
class TDictionaryBox : public TDataObject {
public:
    using TItemClick = std::function<void(QLabel* label, TADTranslation* item)>;

    // Constructs the box, then builds its rows through the virtual Create, so that a derived
    // box's row operations take part.
    template <class TBox = TDictionaryBox>
    static std::unique_ptr<TBox> New(QWidget* panel, TItemClick onItemClick)
    {
        std::unique_ptr<TBox> box(new TBox(panel, std::move(onItemClick)));
        static_cast<TDictionaryBox*>(box.get())->Create();
        return box;
    }

    // Frees the rows; the scroll area stays with the panel.
    ~TDictionaryBox() override;

    // Each fails "argument = nil" when given no object.
    void ShowStemEntries(const TADStem* stem);
    void ShowEntryExamples(const TADEntry* entry);
    void ShowQueryResults(const TADQuery* query);
    // The entry rows come first, then the example rows; either list may be none.
    void SetEntries(const TDataList<TADEntry>* entries);
    void SetExamples(const TDataList<TADEntryExample>* examples);

    // Visibility, texts, then positions (placing needs the texts' widths).
    void Refresh();
    // New texts for the shown rows, positions unchanged.
    virtual void FillRows();
    void PlaceRows();
    // Gives the scroll area the panel's current size and places the rows again.
    void FitToPanel();

    void ScrollToFirstRow();
    // Does nothing when no row is shown.
    void ScrollToLastRow();

    // The shown rows: the entries, then the examples, at most one per label row.
    int RowCount() const;
    int EntryCount() const;
    bool IsEntryRow(int row) const;
    TADEntry* EntryAt(int row) const;
    TADEntryExample* ExampleAt(int index) const;
    // The example index of an example row; an entry row fails "Illegal index".
    int RowToExampleIndex(int row) const;

    QScrollArea* ScrollBox() const { return FScrollBox; }
    // A left click on the list's empty area, outside every row label.
    void SetBackgroundClick(std::function<void()> onClick) { FOnBackgroundClick = std::move(onClick); }

    int RowHeight() const { return FRowHeight; }
    // Takes effect at the next placing of the rows.
    void SetRowHeight(int rowHeight) { FRowHeight = rowHeight; }

    // The size of the Arabic text in percent of the design's; the rows grow with it.
    int Zoom() const { return FZoom; }
    void SetZoom(int percent);
    // The row height at the current zoom.
    int ZoomedRowHeight() const { return FRowHeight * FZoom / 100; }

    // The item of a shown row: an entry or an example.
    TADTranslation* ItemAt(int row) const;
    // The shown rows as copied, one per line.
    QString RowsText() const;

    // The labels of a row of 0 .. LabelCount() - 1; other rows fail "Illegal index".
    QLabel* ArabLabel(int row) const;
    QLabel* MarkLabel(int row) const;
    QLabel* TranslationLabel(int row) const;

protected:
    TDictionaryBox(QWidget* panel, TItemClick onItemClick);

    // Destroys the three labels of every row, row 0 first.
    virtual void FreeRows();
    // The labels of row r are visible exactly when r < RowCount().
    virtual void UpdateRowVisibility();
    virtual void CreateRow(int row);
    virtual void CreateArabLabel(int row);
    virtual void CreateMarkLabel(int row);
    virtual void CreateTranslationLabel(int row);
    virtual void PlaceRow(int row);
    virtual void FillRow(int row);
    // Builds the label rows (EntryLabelCount of the settings); New calls it once.
    virtual void Create();

    // The number of label rows, fixed when the box is built.
    int LabelCount() const { return FLabelCount; }
    QWidget* Panel() const { return FPanel; }
    // A hidden, plain-text label of the given row in the scroll area's content.
    TRowLabel* NewRowLabel(int row) const;
    // The Arabic and translation labels' click handler.
    void ItemClick(TRowLabel* label);
    // The top of a row: its place in a list of rows of RowHeight, below the lines that the rows
    // above it gained by wrapping.
    int RowTop(int row) const { return row * ZoomedRowHeight() + ZoomedRowHeight() / 2 + FWrapOffset; }
    // How much lower than a row's Arabic text its marker and translation sit: 12 pixels at the
    // design's size, so that they stay beside the middle of the Arabic text as it grows.
    int SmallTextOffset() const { return (24 * FZoom - 1200) / 100; }
    // The context menu of a row's labels: copy the row, copy its Arabic, speak it. None for a
    // hidden row.
    QMenu* NewRowMenu(TRowLabel* label) const;
    // Wraps the row's Arabic text to the room left of its right edge and its translation to the
    // room right of its left edge, then moves the rows below down by the height the row gained.
    void WrapRow(int row, int arabWidth, int translationLeft);
    // Fails "Illegal index" for a row outside the label rows.
    void CheckRow(int row) const;

private:
    void UpdateContentSize();

    const int FLabelCount; // EntryLabelCount of the settings when the box was built
    QScrollArea* FScrollBox;
    TItemClick FOnItemClick;
    const TDataList<TADEntry>* FEntries = nullptr;
    const TDataList<TADEntryExample>* FExamples = nullptr;
    QWidget* FPanel;
    int FRowHeight = 42;
    int FZoom = 100;
    int FWrapOffset = 0; // while placing: the height gained by the rows placed so far
    QChar FArabSpace;    // the font character of the space letter
    // Guarded: should the panel go first, the labels go with it.
    std::vector<QPointer<QLabel>> FArabLabels;
    std::vector<QPointer<QLabel>> FMarkLabels;
    std::vector<QPointer<QLabel>> FTranslationLabels;
    std::function<void()> FOnBackgroundClick;
    QPointer<QObject> FEventHook; // follows the panel's size, sees the background's clicks
};
