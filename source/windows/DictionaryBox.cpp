// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictionaryBox.h"

#include "ADQuery.h"
#include "ArabActions.h"
#include "ArabAlphabet.h"
#include "ArabSettings.h"
#include "ArabSpeech.h"
#include "ArabUtils.h"
#include "QtText.h"
#include "ZU_Errors.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>

#include <algorithm>

namespace {

// Hands the events of the widgets it watches to a function; true from it stops an event.
class TEventHook : public QObject {
public:
    using THandler = std::function<bool(QObject* watched, QEvent* event)>;

    TEventHook(QObject* parent, THandler handler) : QObject(parent), FHandler(std::move(handler)) {}

    bool eventFilter(QObject* watched, QEvent* event) override { return FHandler(watched, event); }

private:
    THandler FHandler;
};

// The small texts of a row.
QFont SansFont(int pointSize)
{
    // The :: is needed: inside this function the plain name finds only the one-argument SansFont
    // above.
    QFont font = ::SansFont();
    font.setPointSize(pointSize);
    return font;
}

void SetLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

// The word-type marker: its text in the label's colour inside a thin dark outline, so that the
// light colours stand out on a light background.
class TMarkLabel : public TRowLabel {
public:
    using TRowLabel::TRowLabel;

protected:
    // The stroke is drawn first, 2 pixels wide and centred on the letter's edge; the fill then
    // covers its inner half, so about 1 pixel of outline remains outside. Text starts at x = 1 to
    // leave room for that pixel.
    void paintEvent(QPaintEvent*) override
    {
        const QFontMetrics metrics(font());
        QPainterPath path;
        path.addText(1, (height() - metrics.height()) / 2 + metrics.ascent(), font(), text());
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(path, QPen(QColor(0x20, 0x20, 0x20), 2));
        painter.fillPath(path, palette().color(QPalette::WindowText));
    }
};

TRowLabel* AsRowLabel(const QPointer<QLabel>& label)
{
    // The cast holds because every label stored in the row lists is created in this file as a
    // TRowLabel or TMarkLabel.
    return static_cast<TRowLabel*>(label.data());
}

void SetUnderline(QLabel* label, bool underline)
{
    if (label->font().underline() == underline)
        return;
    QFont font = label->font();
    font.setUnderline(underline);
    label->setFont(font);
}

} // namespace

// TRowLabel

TRowLabel::TRowLabel(QWidget* parent, int tag) : QLabel(parent), FTag(tag)
{
}

// Keeps the unbroken text beside the one displayed, because Wrap replaces the displayed text with
// a version that has line breaks.
void TRowLabel::SetWholeText(const QString& text)
{
    FWholeText = text;
    setText(text);
    adjustSize();
}

// Breaks the text into lines no wider than width and returns how many pixels taller the label
// became, 0 if one line was enough. With fromRight the text is in visual order and reading starts
// at its right end: "C B A" with room for two words becomes "B A" above "C".
int TRowLabel::Wrap(int width, QChar separator, bool fromRight)
{
    // Start from the whole text again, since an earlier call for a narrower width may have left
    // line breaks in it.
    setText(FWholeText);
    adjustSize();
    const int oneLine = height();
    if (this->width() <= width)
        return 0;
    const QFontMetrics metrics(font());
    const auto fits = [&](const QString& line) {
        return metrics.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, line).width() <= width;
    };
    // The start of a text in reading order, and what is left after it.
    const auto head = [&](const QString& text, qsizetype n) {
        return fromRight ? text.right(n) : text.left(n);
    };
    const auto rest = [&](const QString& text, qsizetype n) {
        return fromRight ? text.left(text.size() - n) : text.mid(n);
    };
    QStringList words = FWholeText.split(separator);
    // From here on the words are in reading order in both cases; only the joining, head and rest
    // still depend on the direction.
    if (fromRight)
        std::reverse(words.begin(), words.end());
    QStringList lines;
    QString line;
    for (QString word : words) {
        if (!line.isEmpty()) {
            const QString joined = fromRight ? word + separator + line : line + separator + word;
            if (fits(joined)) {
                line = joined;
                continue;
            }
            lines << line;
        }
        // A word too wide for a line of its own is cut. Each piece takes at least one character,
        // so the loop ends even at width 1. If four characters fit, a word of ten gives pieces of
        // 4 and 4, and the last 2 begin the next line, where further words may join them.
        while (word.size() > 1 && !fits(word)) {
            qsizetype n = 1;
            while (n + 1 < word.size() && fits(head(word, n + 1)))
                ++n;
            lines << head(word, n);
            word = rest(word, n);
        }
        line = word;
    }
    lines << line;
    setText(lines.join('\n'));
    adjustSize();
    return std::max(0, height() - oneLine);
}

// Accepted so that the press does not go on to the content widget behind the label.
void TRowLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

// Accepted for each button, whether or not it counts as a click: a left release that went on to
// the content would be taken for a background click. As with a button, letting go outside the
// label cancels the click.
void TRowLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && FOnClick)
        FOnClick(this);
}

// TDictionaryBox

TDictionaryBox::TDictionaryBox(QWidget* panel, TItemClick onItemClick)
    : FLabelCount(std::max(0, GetSettings().EntryLabelCount())), FScrollBox(nullptr),
      FOnItemClick(std::move(onItemClick)), FPanel(panel)
{
    ZU_CHECK(panel != nullptr, "argument = nil");
    FScrollBox = new QScrollArea(panel);
    FScrollBox->setGeometry(0, 0, panel->width(), panel->height());
    // Empty for now; UpdateContentSize gives it the extent of the rows. The scroll area owns it,
    // and it is the parent of the row labels.
    FScrollBox->setWidget(new QWidget);
    FScrollBox->widget()->resize(0, 0);
    // Only the owner's input controls take the focus: a click on the list or Tab leaves it there.
    for (QWidget* widget : {static_cast<QWidget*>(FScrollBox), FScrollBox->viewport(), FScrollBox->widget(),
                            static_cast<QWidget*>(FScrollBox->verticalScrollBar()),
                            static_cast<QWidget*>(FScrollBox->horizontalScrollBar())})
        widget->setFocusPolicy(Qt::NoFocus);
    // The space as it appears in font text, which is where Wrap has to break the Arabic. An
    // ordinary blank stands in if the alphabet yields nothing.
    const QString space = FontTextToQString(GetArabAlphabet().IdToFont(LettersToId({alSpace})));
    FArabSpace = space.isEmpty() ? QChar(' ') : space[0];
    FScrollBox->show(); // at once when the panel is already shown, otherwise with it

    // The scroll area keeps to the panel's size, as if anchored to its four sides; a left click
    // that reaches the content or the viewport missed every row label.
    auto* hook = new TEventHook(FScrollBox, [this](QObject* watched, QEvent* event) {
        if (watched == FPanel) {
            // The panel already has its new size when this event arrives. Only the scroll area
            // follows here; the rows are wrapped to the new width by FitToPanel.
            if (event->type() == QEvent::Resize)
                FScrollBox->resize(FPanel->size());
            return false;
        }
        if (event->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        if (FOnBackgroundClick)
            FOnBackgroundClick();
        return true; // the content's click must not reach the viewport as a second one
    });
    panel->installEventFilter(hook);
    FScrollBox->viewport()->installEventFilter(hook);
    FScrollBox->widget()->installEventFilter(hook);
    FEventHook = hook;
}

TDictionaryBox::~TDictionaryBox()
{
    // The labels go before the hook. Both belong to widgets of the panel, so the box must not
    // leave them behind with handlers that point to it.
    FreeRows();
    delete FEventHook; // its handler refers to this box
}

// Makes the fixed set of FLabelCount rows, which are reused for whatever is shown later. It has to
// run before any of the Show methods, since UpdateRowVisibility indexes every one of these rows.
void TDictionaryBox::Create()
{
    FArabLabels.resize(static_cast<size_t>(FLabelCount));
    FMarkLabels.resize(static_cast<size_t>(FLabelCount));
    FTranslationLabels.resize(static_cast<size_t>(FLabelCount));
    for (int row = 0; row < FLabelCount; ++row)
        CreateRow(row);
}

void TDictionaryBox::FreeRows()
{
    // The lists hold tracking pointers: a label that was already destroyed together with the panel
    // reads as null, and deleting null does nothing.
    for (size_t row = 0; row < FArabLabels.size(); ++row) {
        delete FArabLabels[row];
        delete FMarkLabels[row];
        delete FTranslationLabels[row];
    }
    FArabLabels.clear();
    FMarkLabels.clear();
    FTranslationLabels.clear();
}

void TDictionaryBox::CreateRow(int row)
{
    CreateArabLabel(row);
    CreateMarkLabel(row);
    CreateTranslationLabel(row);
}

TRowLabel* TDictionaryBox::NewRowLabel(int row) const
{
    auto* label = new TRowLabel(FScrollBox->widget(), row);
    // Plain text, so that a dictionary text containing something like a tag is shown as it is and
    // not interpreted as rich text.
    label->setTextFormat(Qt::PlainText);
    label->hide();
    // Capturing the label is sound because the hook holding this function is the label's child and
    // goes with it.
    SetContextMenu(label, [this, label] { return NewRowMenu(label); });
    return label;
}

void TDictionaryBox::CreateArabLabel(int row)
{
    TRowLabel* label = NewRowLabel(row);
    QFont font(QString::fromStdString(GetArabAlphabet().FontName()));
    // 24 points at 100 percent, so 36 at 150. Using FZoom here makes a zoom set before Create
    // count as well.
    font.setPointSizeF(24.0 * FZoom / 100);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->resize(label->width(), 48);
    label->SetOnClick([this](TRowLabel* clicked) { ItemClick(clicked); });
    FArabLabels[static_cast<size_t>(row)] = label;
}

void TDictionaryBox::CreateMarkLabel(int row)
{
    // Built here and not by NewRowLabel because it has to be a TMarkLabel; the other settings
    // match. It gets no click handler, so a left click on the marker does nothing.
    TRowLabel* label = new TMarkLabel(FScrollBox->widget(), row);
    label->setTextFormat(Qt::PlainText);
    label->hide();
    SetContextMenu(label, [this, label] { return NewRowMenu(label); });
    QFont font = SansFont(8);
    font.setBold(true);
    label->setFont(font);
    // The marker's text and size stay as set here; FillRow changes only its colour and visibility.
    SetLabelText(label, "o");
    label->resize(label->width() + 2, label->height()); // room for the outline
    FMarkLabels[static_cast<size_t>(row)] = label;
}

void TDictionaryBox::CreateTranslationLabel(int row)
{
    TRowLabel* label = NewRowLabel(row);
    label->setFont(SansFont(12));
    label->SetOnClick([this](TRowLabel* clicked) { ItemClick(clicked); });
    FTranslationLabels[static_cast<size_t>(row)] = label;
}

void TDictionaryBox::ShowStemEntries(const TADStem* stem)
{
    ZU_CHECK(stem != nullptr, "argument = nil");
    // The box keeps a pointer to the stem's list and makes no copy. The list has to stay alive as
    // long as it is shown, because clicks, menus and resizing read it again.
    SetEntries(&stem->EntryList());
    SetExamples(nullptr);
}

void TDictionaryBox::ShowEntryExamples(const TADEntry* entry)
{
    ZU_CHECK(entry != nullptr, "argument = nil");
    SetEntries(nullptr);
    SetExamples(&entry->ExampleList());
}

void TDictionaryBox::ShowQueryResults(const TADQuery* query)
{
    ZU_CHECK(query != nullptr, "argument = nil");
    // Entries take the first rows and examples the rows after them; RowToExampleIndex and
    // IsEntryRow rely on that order.
    SetEntries(&query->EntryResults());
    SetExamples(&query->ExampleResults());
}

void TDictionaryBox::SetEntries(const TDataList<TADEntry>* entries)
{
    FEntries = entries;
    Refresh();
}

void TDictionaryBox::SetExamples(const TDataList<TADEntryExample>* examples)
{
    FExamples = examples;
    Refresh();
}

// The order matters: wrapping and placing measure the texts that FillRows sets, and the content
// size at the end counts only labels that are not hidden.
void TDictionaryBox::Refresh()
{
    UpdateRowVisibility();
    FillRows();
    PlaceRows();
}

void TDictionaryBox::UpdateRowVisibility()
{
    const int rowCount = RowCount();
    // Goes through all the labels, not just the used ones, so that rows left over from a longer
    // list disappear.
    for (int row = 0; row < FLabelCount; ++row) {
        const bool visible = row < rowCount;
        const auto r = static_cast<size_t>(row);
        FArabLabels[r]->setVisible(visible);
        FMarkLabels[r]->setVisible(visible);
        FTranslationLabels[r]->setVisible(visible);
    }
}

void TDictionaryBox::FillRows()
{
    const int rowCount = RowCount();
    for (int row = 0; row < rowCount; ++row)
        FillRow(row);
}

void TDictionaryBox::FillRow(int row)
{
    const auto r = static_cast<size_t>(row);
    QLabel* mark = FMarkLabels[r];
    QLabel* translation = FTranslationLabels[r];
    const TADTranslation* item;
    if (IsEntryRow(row)) {
        const TADEntry* entry = EntryAt(row);
        item = entry;
        mark->show();
        SetTextColor(mark, ToQColor(WordTypeColor(entry->WordType())));
        // The underline tells the user that the entry has examples.
        SetUnderline(translation, entry->ExampleCount() > 0);
    } else {
        item = ExampleAt(RowToExampleIndex(row));
        // UpdateRowVisibility has just shown the marker of every used row; only entries keep
        // theirs.
        mark->hide();
        SetUnderline(translation, false);
    }
    AsRowLabel(FArabLabels[r])->SetWholeText(FontTextToQString(item->Arab().Font()));
    AsRowLabel(FTranslationLabels[r])->SetWholeText(Cp1250ToQString(item->Translation()));
}

void TDictionaryBox::PlaceRows()
{
    const int rowCount = RowCount();
    // Collects the height that wrapped rows gain during one pass from the top down. It must start
    // at 0, or the gains of the previous pass would be counted again.
    FWrapOffset = 0;
    for (int row = 0; row < rowCount; ++row)
        PlaceRow(row);
    FWrapOffset = 0;
    UpdateContentSize();
}

void TDictionaryBox::PlaceRow(int row)
{
    const auto r = static_cast<size_t>(row);
    // The column edge between Arabic and translation. In a panel 500 wide it lies at 200: the
    // Arabic ends there, the marker starts at 210 and the translation at 230.
    const int a = static_cast<int>(FPanel->width() * 0.4);
    // Read before WrapRow adds this row's own gain to FWrapOffset, which is meant for the rows
    // below.
    const int top = RowTop(row);
    // Has to precede the moves, because wrapping changes the width from which the Arabic label's
    // left edge is calculated.
    WrapRow(row, a, a + 30);
    QLabel* arab = FArabLabels[r];
    arab->move(a - arab->width(), top);
    FMarkLabels[r]->move(a + 10, top + SmallTextOffset());
    FTranslationLabels[r]->move(a + 30, top + SmallTextOffset());
}

void TDictionaryBox::WrapRow(int row, int arabWidth, int translationLeft)
{
    const auto r = static_cast<size_t>(row);
    // The list's width inside its frame, less a vertical scroll bar should one be needed.
    const int listWidth = FPanel->width() - 2 * FScrollBox->frameWidth() -
                          FScrollBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                           FScrollBox->verticalScrollBar());
    // At least 1, as a very narrow panel can leave no width or a negative one. For a panel 500
    // wide, with a frame of 1 and a scroll bar of 16, the list is 482 wide and the translation
    // gets 482 - 230 = 252.
    const int arabGained = AsRowLabel(FArabLabels[r])->Wrap(std::max(1, arabWidth), FArabSpace, true);
    const int translationGained =
        AsRowLabel(FTranslationLabels[r])->Wrap(std::max(1, listWidth - translationLeft), ' ', false);
    // The two texts stand side by side, so the taller gain alone counts: 48 and 20 make the row 48
    // taller.
    FWrapOffset += std::max(arabGained, translationGained);
}

// The content reaches to the shown labels' far edges, so that scrolling reaches every row.
void TDictionaryBox::UpdateContentSize()
{
    QWidget* content = FScrollBox->widget();
    const QRect shown = content->childrenRect();
    // QRect::right and bottom name the last pixel inside, hence the + 1. With no label shown the
    // rectangle is empty and the content shrinks to 0 by 0, which removes the scroll bars.
    content->resize(std::max(0, shown.right() + 1), std::max(0, shown.bottom() + 1));
}

// To be called after the panel's size has changed: it wraps the texts to the new width without
// filling the rows again.
void TDictionaryBox::FitToPanel()
{
    FScrollBox->resize(FPanel->size());
    PlaceRows();
}

void TDictionaryBox::ScrollToFirstRow()
{
    if (FLabelCount > 0)
        FScrollBox->ensureWidgetVisible(FArabLabels[0]);
}

void TDictionaryBox::ScrollToLastRow()
{
    const int rowCount = RowCount();
    if (rowCount > 0)
        FScrollBox->ensureWidgetVisible(FArabLabels[static_cast<size_t>(rowCount - 1)]);
}

int TDictionaryBox::RowCount() const
{
    const int itemCount = EntryCount() + (FExamples != nullptr ? FExamples->Count() : 0);
    // Items beyond the number of labels are not shown: with 40 labels, 30 entries and 15 examples,
    // the last 5 examples are left out.
    return std::min(FLabelCount, itemCount);
}

int TDictionaryBox::EntryCount() const
{
    return FEntries != nullptr ? FEntries->Count() : 0;
}

bool TDictionaryBox::IsEntryRow(int row) const
{
    return FEntries != nullptr && row < FEntries->Count();
}

TADEntry* TDictionaryBox::EntryAt(int row) const
{
    if (FEntries == nullptr)
        throw EListError(row);
    return FEntries->Items(row);
}

TADEntryExample* TDictionaryBox::ExampleAt(int index) const
{
    if (FExamples == nullptr)
        throw EListError(index);
    return FExamples->Items(index);
}

int TDictionaryBox::RowToExampleIndex(int row) const
{
    // With 3 entries, row 5 is example 2. A row that belongs to an entry is refused.
    ZU_CHECK(row >= EntryCount(), "Illegal index");
    return row - EntryCount();
}

void TDictionaryBox::ItemClick(TRowLabel* label)
{
    if (!FOnItemClick)
        return;
    // The label knows only its row number, so the item is looked up in the current lists at the
    // moment of the click.
    const int row = label->Tag();
    if (IsEntryRow(row))
        FOnItemClick(label, EntryAt(row));
    else
        FOnItemClick(label, ExampleAt(row - EntryCount()));
}

TADTranslation* TDictionaryBox::ItemAt(int row) const
{
    if (IsEntryRow(row))
        return EntryAt(row);
    return ExampleAt(RowToExampleIndex(row));
}

// Covers just the rows on display, so it stops at the number of labels as RowCount does. Lines are
// separated by a newline, with none after the last.
QString TDictionaryBox::RowsText() const
{
    QStringList rows;
    for (int row = 0; row < RowCount(); ++row)
        rows << CopiedRow(*ItemAt(row));
    return rows.join('\n');
}

void TDictionaryBox::SetZoom(int percent)
{
    FZoom = percent;
    for (const QPointer<QLabel>& label : FArabLabels) {
        QFont font = label->font();
        // Same formula as in CreateArabLabel; only the Arabic is scaled. The percentage must be
        // above 0, since Qt rejects a font size of 0 or less.
        font.setPointSizeF(24.0 * FZoom / 100);
        label->setFont(font);
    }
    // New letter sizes change the widths, so the rows have to be wrapped and placed again.
    Refresh();
}

QMenu* TDictionaryBox::NewRowMenu(TRowLabel* label) const
{
    const int row = label->Tag();
    // A label whose row is not in use has no item to offer; null means no menu to SetContextMenu.
    if (row >= RowCount())
        return nullptr;
    const TADTranslation* item = ItemAt(row);
    // The texts are taken now: the menu outlives nothing of the row.
    const QString copied = CopiedRow(*item);
    const QString arabic = UnicodeArabic(item->Arab().Id());
    // Copied into a string of its own because the action runs after this method has returned, when
    // the list may already show something else.
    const std::string id(item->Arab().Id());
    QMenu* menu = NewContextMenu(label);
    menu->setObjectName("mnuRow");
    AddMenuAction(menu, "actCopy", "Kopiraj", [copied] { CopyToClipboard(copied); });
    AddMenuAction(menu, "actCopyArabic", "Kopiraj arapski", [arabic] { CopyToClipboard(arabic); });
    AddMenuAction(menu, "actSpeak", "Izgovori", [id] { SpeakArabic(id); });
    return menu;
}

void TDictionaryBox::CheckRow(int row) const
{
    // Checked against the labels that exist, not against RowCount: a hidden row's label may be
    // asked for, while before Create every row is refused.
    ZU_CHECK(row >= 0 && row < static_cast<int>(FArabLabels.size()), "Illegal index");
}

QLabel* TDictionaryBox::ArabLabel(int row) const
{
    CheckRow(row);
    return FArabLabels[static_cast<size_t>(row)];
}

QLabel* TDictionaryBox::MarkLabel(int row) const
{
    CheckRow(row);
    return FMarkLabels[static_cast<size_t>(row)];
}

QLabel* TDictionaryBox::TranslationLabel(int row) const
{
    CheckRow(row);
    return FTranslationLabels[static_cast<size_t>(row)];
}
