// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTestSupport.h"

#include "ADQuery.h"
#include "ArabAlphabet.h"
#include "ArabDictionary.h"
#include "ArabUtils.h"
#include "DictionaryBox.h"
#include "QtText.h"
#include "ZU_Errors.h"

#include <QFontInfo>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Both texts go into the dictionary text as they stand, so Arab is in letter codes and Translation
// in Windows-1250 bytes.
struct TExampleSpec {
    std::string Arab, Translation;
};

struct TEntrySpec {
    std::string Arab, Translation;
    char Type = 'N';
    std::vector<TExampleSpec> Examples;
};

// One stem block of the dictionary file, lines ended by CR LF.
std::string StemBlock(const std::string& id, const std::vector<TEntrySpec>& entries)
{
    // The counts come from the vectors, so they agree with the lines that follow. The loader reads
    // by count, and a wrong one would make it take an example's line for the next entry's. An
    // entry without examples becomes four lines, such as vPcPbP, pisati, V and 0.
    std::string text = id + "\r\n" + std::to_string(entries.size()) + "\r\n";
    for (const TEntrySpec& entry : entries) {
        text += entry.Arab + "\r\n" + entry.Translation + "\r\n" + entry.Type + "\r\n" +
                std::to_string(entry.Examples.size()) + "\r\n";
        for (const TExampleSpec& example : entry.Examples)
            text += example.Arab + "\r\n" + example.Translation + "\r\n";
    }
    return text;
}

// Entries "rijec 0" .. "rijec n-1" of alternating word types, without examples.
std::vector<TEntrySpec> NumberedEntries(int count)
{
    // A count of 3 gives the types V, N, V and the translations rijec 0, rijec 1, rijec 2, so a
    // row can be identified by its text.
    std::vector<TEntrySpec> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(
            {i % 2 == 0 ? "vPcPbP" : "bPyPc", "rijec " + std::to_string(i), i % 2 == 0 ? 'V' : 'N', {}});
    return entries;
}

QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The label's place in the viewport lies wholly inside the viewport.
bool IsInView(const QScrollArea* scrollBox, const QLabel* label)
{
    // mapTo takes the current scrolling into account; the label's own pos() is relative to the
    // content widget and would not.
    const QRect placed(label->mapTo(scrollBox->viewport(), QPoint(0, 0)), label->size());
    return scrollBox->viewport()->rect().contains(placed);
}

// Each test gets a shown window with a 571 by 454 panel and a fresh box in that panel. Members are
// destroyed in reverse order, so FBox goes first, while the panel, FDictionary and FClicks it
// refers to still exist. FWindow goes last and deletes FPanel as its child.
class DictionaryBoxTest : public TQtDataTest {
protected:
    DictionaryBoxTest()
    {
        LoadData();
        FWindow.resize(1200, 700);
        FPanel = new QWidget(&FWindow);
        FPanel->setGeometry(24, 54, 571, 454);
        // The window has to be shown before rows are tested: QWidget::isVisible is true only if
        // the ancestors are visible too.
        FWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&FWindow));
        FBox = NewBox();
    }

    // The handler records label and item in click order, so a test can check how many clicks
    // arrived and what they reported. It captures the fixture, which the box must therefore not
    // outlive.
    std::unique_ptr<TDictionaryBox> NewBox()
    {
        return TDictionaryBox::New(
            FPanel, [this](QLabel* label, TADTranslation* item) { FClicks.emplace_back(label, item); });
    }

    // A dictionary of the one stem; returns it.
    const TADStem* LoadStem(const std::vector<TEntrySpec>& entries)
    {
        // Loading adds to the stems already held, so Stems(0) is the stem just loaded only on the
        // first load of a test.
        FDictionary.LoadFromString("01-02-2026\r\n1\r\n" + StemBlock("vcb", entries));
        return FDictionary.Stems(0);
    }

    QList<QLabel*> ContentLabels() const { return FBox->ScrollBox()->widget()->findChildren<QLabel*>(); }

    void ExpectRowShown(int row, bool withMarker)
    {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_TRUE(FBox->ArabLabel(row)->isVisible());
        EXPECT_EQ(FBox->MarkLabel(row)->isVisible(), withMarker);
        EXPECT_TRUE(FBox->TranslationLabel(row)->isVisible());
    }

    // RowCount could be 0 while old labels stay on the screen, so the labels themselves are
    // checked as well, including those of unused rows.
    void ExpectNothingShown()
    {
        EXPECT_EQ(FBox->RowCount(), 0);
        for (const QLabel* label : ContentLabels())
            EXPECT_FALSE(label->isVisible()) << label->text().toStdString();
    }

    QWidget FWindow;
    QWidget* FPanel = nullptr;
    TArabDictionary FDictionary;
    std::vector<std::pair<QLabel*, TADTranslation*>> FClicks;
    std::unique_ptr<TDictionaryBox> FBox;
};

// A derived box whose row operation New must reach.
class TCountingBox : public TDictionaryBox {
    friend class ::TDictionaryBox;

public:
    int FCreatedRows = 0;

protected:
    using TDictionaryBox::TDictionaryBox;
    // A virtual call made in the base class's constructor would not reach this override, so the
    // count becomes 25 only if the rows are created once the whole object exists. The base call is
    // still needed, because it makes the labels.
    void CreateRow(int row) override
    {
        ++FCreatedRows;
        TDictionaryBox::CreateRow(row);
    }
};

} // namespace

TEST_F(DictionaryBoxTest, ShowsNoMoreRowsThanItHasLabels)
{
    const TADStem* stem = LoadStem(NumberedEntries(30));
    FBox->ShowStemEntries(stem);
    // The list is five longer than the 25 rows: EntryCount reports the whole list, RowCount only
    // the rows filled. Entries 25 to 29 must not turn up in any label.
    EXPECT_EQ(FBox->EntryCount(), 30);
    ASSERT_EQ(FBox->RowCount(), 25);
    for (int row = 0; row < 25; ++row) {
        ExpectRowShown(row, true);
        EXPECT_EQ(FBox->EntryAt(row), stem->Entries(row));
        EXPECT_EQ(FBox->TranslationLabel(row)->text(), Utf8("rijec " + std::to_string(row)));
    }
    for (const QLabel* label : ContentLabels())
        for (int hidden = 25; hidden < 30; ++hidden)
            EXPECT_NE(label->text(), Utf8("rijec " + std::to_string(hidden)));
}

TEST_F(DictionaryBoxTest, BuildsItsLabelsOnceAndOnlyReusesThem)
{
    const QList<QLabel*> built = ContentLabels();
    // A row has three labels (Arabic, marker, translation), so 25 rows make 75, all built before a
    // list is shown.
    ASSERT_EQ(built.size(), 3 * 25);
    const TADStem* stem = LoadStem(NumberedEntries(30));
    FBox->ShowStemEntries(stem);
    FBox->ShowEntryExamples(stem->Entries(0));
    FBox->SetEntries(nullptr);
    const QList<QLabel*> after = ContentLabels();
    // The sets compare the label objects themselves, whatever order findChildren returns them in.
    EXPECT_EQ(std::set<QLabel*>(after.begin(), after.end()), std::set<QLabel*>(built.begin(), built.end()));

    auto counting = TDictionaryBox::New<TCountingBox>(FPanel, nullptr);
    EXPECT_EQ(counting->FCreatedRows, 25);
    EXPECT_EQ(counting->ScrollBox()->widget()->findChildren<QLabel*>().size(), 3 * 25);
}

TEST_F(DictionaryBoxTest, FillsEntryRowsWithArabicMarkerAndTranslation)
{
    // Entry holds the bytes of the file and ShownTranslation the text the label must show, so each
    // case also checks the conversion. Underlined is true for the entries that have examples.
    struct TCase {
        TEntrySpec Entry;
        std::string ShownTranslation; // UTF-8
        TWordType Type;
        bool Underlined;
    };
    // An octal escape takes at most three digits, so "\346a" is the byte 0xE6 followed by the
    // letter a.
    const std::vector<TCase> cases = {
        {{"vPcPbP", "pisati", 'V', {}}, "pisati", wtV, false},
        // Windows-1250: \346 is ć, \232 is š.
        {{"bPyPc", "ku\346a", 'N', {{"bPyPcRZ", "velika ku\346a"}, {"bQyc", "mala"}}}, "kuća", wtN, true},
        {{"bQyc", "\232kola", 'S', {{"byc", "stara"}}}, "škola", wtS, true},
        {{"byc", "<b>a</b>", 'T', {}}, "<b>a</b>", wtT, false},
    };
    std::vector<TEntrySpec> entries;
    for (const TCase& c : cases)
        entries.push_back(c.Entry);
    const TADStem* stem = LoadStem(entries);
    FBox->ShowStemEntries(stem);
    ASSERT_EQ(FBox->RowCount(), static_cast<int>(cases.size()));

    for (int row = 0; row < FBox->RowCount(); ++row) {
        const TCase& c = cases[static_cast<size_t>(row)];
        SCOPED_TRACE(c.Entry.Translation);
        ExpectRowShown(row, true);
        const QLabel* arab = FBox->ArabLabel(row);
        EXPECT_EQ(arab->text(), FontTextToQString(GetArabAlphabet().IdToFont(c.Entry.Arab)));
        // QFontInfo tells which font is really in use. The label's font() would only repeat the
        // family asked for, even where Qt had substituted another.
        EXPECT_EQ(QFontInfo(arab->font()).family(), Utf8(GetArabAlphabet().FontName())); // the font is found
        EXPECT_EQ(arab->font().pointSize(), 24);
        // The label is no larger than its text, which leaves the space beside it to the list's
        // background.
        EXPECT_EQ(arab->size(), arab->sizeHint());

        const QLabel* mark = FBox->MarkLabel(row);
        EXPECT_EQ(mark->text(), "o");
        EXPECT_TRUE(mark->font().bold());
        EXPECT_EQ(mark->font().pointSize(), 8);
        EXPECT_EQ(mark->palette().color(QPalette::WindowText), ToQColor(WordTypeColor(c.Type)));

        const QLabel* translation = FBox->TranslationLabel(row);
        EXPECT_EQ(translation->text(), Utf8(c.ShownTranslation));
        // With Qt's default automatic format the translation "<b>a</b>" would be taken for markup
        // and shown as a bold a.
        EXPECT_EQ(translation->textFormat(), Qt::PlainText);
        EXPECT_EQ(translation->font().pointSize(), 12);
        EXPECT_EQ(translation->font().underline(), c.Underlined);
        EXPECT_EQ(translation->size(), translation->sizeHint());
    }
}

TEST_F(DictionaryBoxTest, ShowsExamplesWithoutMarkersAndWithPlainTranslations)
{
    const TADStem* stem =
        LoadStem({{"vPcPbP",
                   "pisati",
                   'V',
                   {{"vPcPbPc", "pisala je"}, {"vPcPbc", "pisao sam"}, {"vPcPbZ", "pisali su"}}},
                  {"bPyPc", "kuca", 'N', {{"byc", "stara"}}}});
    FBox->ShowStemEntries(stem); // the second row's translation is underlined now
    const TADEntry* entry = stem->Entries(0);
    // The same labels are filled again: row 1 had a marker and an underlined kuca, and both must
    // be gone now that it shows "pisao sam".
    FBox->ShowEntryExamples(entry);
    EXPECT_EQ(FBox->EntryCount(), 0);
    ASSERT_EQ(FBox->RowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        ExpectRowShown(row, false);
        EXPECT_FALSE(FBox->IsEntryRow(row));
        EXPECT_EQ(FBox->RowToExampleIndex(row), row);
        EXPECT_EQ(FBox->ExampleAt(row), entry->Examples(row));
        EXPECT_EQ(FBox->ArabLabel(row)->text(), FontTextToQString(entry->Examples(row)->Arab().Font()));
        EXPECT_EQ(FBox->TranslationLabel(row)->text(), Cp1250ToQString(entry->Examples(row)->Translation()));
        EXPECT_FALSE(FBox->TranslationLabel(row)->font().underline());
    }
    for (int row = 3; row < 25; ++row)
        EXPECT_FALSE(FBox->ArabLabel(row)->isVisible() || FBox->MarkLabel(row)->isVisible() ||
                     FBox->TranslationLabel(row)->isVisible())
            << "row " << row;
}

TEST_F(DictionaryBoxTest, ShowsQueryResultsAsEntryRowsThenExampleRows)
{
    // Three texts contain kuca: the first entry and the example of each entry. The entry pas does
    // not match, yet its example does.
    LoadStem(
        {{"vPcPbP", "kuca", 'N', {{"byc", "stara kuca"}}}, {"bPyPc", "pas", 'V', {{"bQyc", "moja kuca"}}}});
    TADQuery query(&FDictionary);
    query.SetWordTypes(WordTypeBit(wtN) | WordTypeBit(wtV));
    query.SetWithExamples(true);
    query.Execute("kuca");
    FBox->ShowQueryResults(&query);
    ASSERT_EQ(FBox->RowCount(), 3);
    EXPECT_EQ(FBox->EntryCount(), 1);
    const std::vector<std::string> translations = {"kuca", "stara kuca", "moja kuca"};
    for (int row = 0; row < 3; ++row) {
        ExpectRowShown(row, row == 0);
        EXPECT_EQ(FBox->IsEntryRow(row), row == 0);
        EXPECT_EQ(FBox->TranslationLabel(row)->text(), Utf8(translations[static_cast<size_t>(row)]));
    }
    EXPECT_EQ(FBox->EntryAt(0), query.Entries(0));
    // The example index is the row less the entry rows before it, here 2 - 1 = 1. ExampleAt takes
    // that index and not a row, so ExampleAt(1) is "moja kuca", shown in row 2.
    EXPECT_EQ(FBox->RowToExampleIndex(2), 1);
    EXPECT_EQ(FBox->ExampleAt(1), query.Examples(1));
}

TEST_F(DictionaryBoxTest, PlacesRowsAtFixedFractionsOfThePanelWidth)
{
    const TADStem* stem = LoadStem(NumberedEntries(2));
    FBox->ShowStemEntries(stem);
    EXPECT_EQ(FBox->RowHeight(), 42);
    // Row 0 starts half a row height down and each later row one height lower, so row 1 is at 42 +
    // 21 = 63. SetRowHeight alone moves nothing; PlaceRows does.
    EXPECT_EQ(FBox->ArabLabel(1)->y(), 42 + 21);
    FBox->SetRowHeight(50);
    EXPECT_EQ(FBox->ArabLabel(1)->y(), 42 + 21); // until the rows are placed again
    FBox->PlaceRows();

    // With a height of 50 the Arabic labels start at 25 and 75, and the marker and translation 12
    // pixels lower, at 37 and 87.
    struct TRowCase {
        int Row, ArabTop, SmallTop;
    };
    // The Arabic text ends at 40 % of the panel width, and the marker and translation start 10 and
    // 30 pixels further right. A width of 571 gives 228.4, cut to 228, then 238 and 258.
    struct TWidthCase {
        int PanelWidth, ArabRight, MarkLeft, TranslationLeft;
    };
    for (const TWidthCase& width : {TWidthCase{571, 228, 238, 258}, TWidthCase{1000, 400, 410, 430}}) {
        if (FPanel->width() != width.PanelWidth) {
            FPanel->resize(width.PanelWidth, FPanel->height());
            // The scroll area follows the panel at once, but the labels keep their old columns
            // until FitToPanel is called.
            EXPECT_EQ(FBox->ScrollBox()->size(), FPanel->size());
            EXPECT_EQ(FBox->ArabLabel(0)->x() + FBox->ArabLabel(0)->width(), 228); // not placed yet
            FBox->FitToPanel();
        }
        for (const TRowCase& row : {TRowCase{0, 25, 37}, TRowCase{1, 75, 87}}) {
            SCOPED_TRACE("width " + std::to_string(width.PanelWidth) + ", row " + std::to_string(row.Row));
            const QLabel* arab = FBox->ArabLabel(row.Row);
            EXPECT_EQ(arab->x() + arab->width(), width.ArabRight);
            EXPECT_EQ(arab->y(), row.ArabTop);
            EXPECT_EQ(FBox->MarkLabel(row.Row)->pos(), QPoint(width.MarkLeft, row.SmallTop));
            EXPECT_EQ(FBox->TranslationLabel(row.Row)->pos(), QPoint(width.TranslationLeft, row.SmallTop));
        }
    }
    EXPECT_EQ(FBox->ScrollBox()->size(), QSize(1000, 454));
}

TEST_F(DictionaryBoxTest, ScrollsTheFirstAndTheLastRowIntoView)
{
    // 25 rows of 50 pixels need 1250 pixels in a panel 454 high, so the last row starts out of
    // sight and real scrolling is needed.
    FBox->SetRowHeight(50);
    FBox->ShowStemEntries(LoadStem(NumberedEntries(30)));
    QScrollArea* scrollBox = FBox->ScrollBox();
    ASSERT_FALSE(IsInView(scrollBox, FBox->ArabLabel(24)));
    FBox->ScrollToLastRow();
    EXPECT_GT(scrollBox->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(IsInView(scrollBox, FBox->ArabLabel(24)));
    EXPECT_EQ(FBox->ArabLabel(24)->y(), 24 * 50 + 25); // content coordinates, whatever the scrolling
    FBox->ScrollToFirstRow();
    EXPECT_EQ(scrollBox->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(IsInView(scrollBox, FBox->ArabLabel(0)));
}

TEST_F(DictionaryBoxTest, ReportsTheRowsItemForArabicAndTranslationClicks)
{
    int backgroundClicks = 0;
    FBox->SetBackgroundClick([&] { ++backgroundClicks; });
    const TADStem* stem = LoadStem(
        {{"vPcPbP", "pisati", 'V', {}}, {"bPyPc", "kuca", 'N', {{"byc", "stara"}, {"bQyc", "nova"}}}});
    FBox->ShowStemEntries(stem);

    // A click on the marker reports no item. The check of backgroundClicks at the end shows that
    // neither this click nor the right-button one counts as a background click.
    QTest::mouseClick(FBox->MarkLabel(1), Qt::LeftButton);
    EXPECT_TRUE(FClicks.empty());
    for (QLabel* label : {FBox->ArabLabel(1), FBox->TranslationLabel(1)}) {
        FClicks.clear();
        QTest::mouseClick(label, Qt::LeftButton);
        ASSERT_EQ(FClicks.size(), 1u);
        EXPECT_EQ(FClicks[0].first, label);
        EXPECT_EQ(FClicks[0].second, stem->Entries(1));
    }
    FClicks.clear();
    QTest::mouseClick(FBox->TranslationLabel(0), Qt::RightButton);
    EXPECT_TRUE(FClicks.empty());

    // The same label must now report an example, so the item has to be looked up in the current
    // list and not fixed when the label is built.
    FBox->ShowEntryExamples(stem->Entries(1));
    FClicks.clear();
    QTest::mouseClick(FBox->TranslationLabel(1), Qt::LeftButton);
    ASSERT_EQ(FClicks.size(), 1u);
    EXPECT_EQ(FClicks[0].second, stem->Entries(1)->Examples(1));
    EXPECT_EQ(backgroundClicks, 0);
}

TEST_F(DictionaryBoxTest, AClickBesideTheRowsIsABackgroundClick)
{
    int backgroundClicks = 0;
    FBox->SetBackgroundClick([&] { ++backgroundClicks; });
    FBox->ShowStemEntries(LoadStem(NumberedEntries(3)));
    // The pointer is fetched here because it is used after FBox.reset(), when the box can no
    // longer be asked for it. The scroll area itself lives on as a child of the panel.
    QScrollArea* scrollBox = FBox->ScrollBox();

    QTest::mouseClick(scrollBox->widget(), Qt::LeftButton, {}, QPoint(5, 5)); // above row 0's labels
    EXPECT_EQ(backgroundClicks, 1);
    QTest::mouseClick(scrollBox->viewport(), Qt::LeftButton, {}, QPoint(5, 440)); // below the content
    EXPECT_EQ(backgroundClicks, 2);
    FBox->SetEntries(nullptr);
    QTest::mouseClick(scrollBox->viewport(), Qt::LeftButton, {}, QPoint(300, 100)); // where a row was
    EXPECT_EQ(backgroundClicks, 3);
    EXPECT_TRUE(FClicks.empty());

    // A freed box leaves its empty scroll area in the panel, deaf to clicks.
    FBox.reset();
    ASSERT_EQ(FPanel->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_TRUE(scrollBox->widget()->findChildren<QLabel*>().empty());
    QTest::mouseClick(scrollBox->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(backgroundClicks, 3);

    auto silent = TDictionaryBox::New(FPanel, nullptr);
    silent->SetEntries(&FDictionary.Stems(0)->EntryList());
    QTest::mouseClick(silent->TranslationLabel(0), Qt::LeftButton);
    EXPECT_TRUE(FClicks.empty());
}

TEST_F(DictionaryBoxTest, ShowsNothingWithoutListsOrItems)
{
    ExpectNothingShown();
    FBox->ScrollToLastRow();
    EXPECT_EQ(FBox->ScrollBox()->verticalScrollBar()->value(), 0);

    const TADStem* stem = LoadStem(NumberedEntries(3));
    // This load adds its stem behind the first one, so "stem" stays usable and the stem without
    // entries is at index 1.
    FDictionary.LoadFromString("d\r\n1\r\n" + StemBlock("byc", {}));
    const TADStem* empty = FDictionary.Stems(1);
    const std::vector<std::pair<std::string, std::function<void()>>> emptyViews = {
        {"no lists",
         [&] {
             FBox->SetEntries(nullptr);
             FBox->SetExamples(nullptr);
         }},
        {"a stem without entries", [&] { FBox->ShowStemEntries(empty); }},
        {"an entry without examples", [&] { FBox->ShowEntryExamples(stem->Entries(0)); }},
    };
    for (const auto& [name, show] : emptyViews) {
        SCOPED_TRACE(name);
        // Each view starts from three visible rows, so the test shows that an empty list hides
        // them and not merely that a new box is blank.
        FBox->ShowStemEntries(stem);
        ASSERT_EQ(FBox->RowCount(), 3);
        show();
        ExpectNothingShown();
        FBox->ScrollToLastRow();
        EXPECT_EQ(FBox->ScrollBox()->verticalScrollBar()->value(), 0);
    }
}

TEST_F(DictionaryBoxTest, FailsItsChecks)
{
    EXPECT_CHECK_FAILS(FBox->ShowStemEntries(nullptr), "argument = nil", "DictionaryBox");
    EXPECT_CHECK_FAILS(FBox->ShowEntryExamples(nullptr), "argument = nil", "DictionaryBox");
    EXPECT_CHECK_FAILS(FBox->ShowQueryResults(nullptr), "argument = nil", "DictionaryBox");

    FBox->ShowStemEntries(LoadStem({{"vPcPbP", "pisati", 'V', {{"byc", "stara"}}}}));
    EXPECT_CHECK_FAILS(FBox->RowToExampleIndex(0), "Illegal index", "DictionaryBox");
    // The method only subtracts the one entry: row 1 gives 1 - 1 = 0 although just row 0 is shown.
    // Row 0 is an entry row and has no example index.
    EXPECT_EQ(FBox->RowToExampleIndex(1), 0);
    // Rows 0 to 24 have labels whatever number is filled; -1 and 25 are the nearest rows outside
    // that range.
    for (const int row : {-1, 25})
        EXPECT_CHECK_FAILS(FBox->ArabLabel(row), "Illegal index", "DictionaryBox");
}

TEST_F(DictionaryBoxTest, ARowTooLongForItsRoomWrapsInsideTheListAndMovesTheRowsBelow)
{
    FBox->SetRowHeight(50);
    // Ten words of Arabic and a translation of twelve words, with short rows around them.
    std::string longArab = "bPyPcZ";
    // The letter "_" is the space, where the Arabic text may break; nine more words after the
    // first make ten.
    for (int i = 0; i < 9; ++i)
        longArab += "_vPcPbP";
    const TADStem* stem =
        LoadStem({{"vPcPbP", "pisati", 'V', {}},
                  {longArab, "jedna vrlo duga recenica koja nikako ne moze stati u jedan red ovdje", 'N', {}},
                  {"bQyc", "mala", 'N', {}}});
    FBox->ShowStemEntries(stem);
    ASSERT_EQ(FBox->RowCount(), 3);

    const QWidget* viewport = FBox->ScrollBox()->viewport();
    const auto expectInsideList = [&](const QLabel* label) {
        // Only the horizontal limits matter here. QRect::right() is left + width - 1, hence the
        // comparison with width() - 1.
        const QRect placed(label->mapTo(viewport, QPoint(0, 0)), label->size());
        EXPECT_GE(placed.left(), 0);
        EXPECT_LE(placed.right(), viewport->width() - 1);
    };
    const QLabel* arab = FBox->ArabLabel(1);
    const QLabel* translation = FBox->TranslationLabel(1);
    // The Arabic text keeps its right edge at 40 % and breaks at its spaces; the first line holds
    // the beginning in reading order, which is the right end of the font text.
    const QString whole = FontTextToQString(stem->Entries(1)->Arab().Font());
    const QChar space = FontTextToQString(GetArabAlphabet().IdToFont("_"))[0];
    // The font text holds the words as they stand on the screen, the first one at the right end,
    // while the label's lines run from the first words downwards. Reversing the lines before
    // joining them gives the font text back, with one space for each break.
    QStringList lines = arab->text().split('\n');
    ASSERT_GT(lines.size(), 1);
    std::reverse(lines.begin(), lines.end());
    EXPECT_EQ(lines.join(space), whole);
    EXPECT_EQ(arab->x() + arab->width(), 228);
    EXPECT_EQ(arab->alignment() & Qt::AlignRight, Qt::AlignRight);
    expectInsideList(arab);
    EXPECT_GT(translation->text().count('\n'), 0);
    EXPECT_EQ(translation->text().split('\n').join(' '),
              QString::fromUtf8("jedna vrlo duga recenica koja nikako ne moze stati u jedan red ovdje"));
    EXPECT_EQ(translation->pos(), QPoint(258, 75 + 12));
    expectInsideList(translation);

    // The rows that fit keep their places; the row below moves down by what the long row gained.
    EXPECT_EQ(FBox->ArabLabel(0)->pos().y(), 25);
    EXPECT_EQ(FBox->ArabLabel(0)->text(), FontTextToQString(stem->Entries(0)->Arab().Font()));
    // Either text may need more lines, so the row grows by the larger of the two gains, measured
    // against the single-line labels of row 0. Row 2 then starts at 125 + gained instead of 125.
    const int gained = std::max(arab->height() - FBox->ArabLabel(0)->height(),
                                translation->height() - FBox->TranslationLabel(0)->height());
    EXPECT_GT(gained, 0);
    EXPECT_EQ(FBox->ArabLabel(2)->y(), 2 * 50 + 25 + gained);
    EXPECT_EQ(FBox->TranslationLabel(2)->y(), 2 * 50 + 25 + gained + 12);
    EXPECT_GE(FBox->TranslationLabel(2)->y(), translation->y() + translation->height());

    // A wider list needs fewer lines, and the text is whole again where it fits.
    FPanel->resize(3000, FPanel->height());
    FBox->FitToPanel();
    EXPECT_EQ(arab->text(), whole);
    EXPECT_EQ(FBox->ArabLabel(2)->y(), 2 * 50 + 25);
}

TEST_F(DictionaryBoxTest, EveryMarkerHasADarkOutlineAroundItsColour)
{
    const TADStem* stem =
        LoadStem({{"vPcPbP", "a", 'P', {}}, {"bPyPc", "b", 'A', {}}, {"bQyc", "c", 'V', {}}});
    FBox->ShowStemEntries(stem);
    const std::vector<TWordType> types = {wtP, wtA, wtV};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const QColor colour = ToQColor(WordTypeColor(types[static_cast<size_t>(row)]));
        // The label is rendered to an image, so the test sees the painted pixels and not only the
        // palette.
        const QImage image = FBox->MarkLabel(row)->grab().toImage();
        int coloured = 0, dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // The marker's own colour is tested first, so a dark marker colour is not counted
                // as outline. Lighter blended pixels at the edges count as neither.
                if (pixel == colour)
                    ++coloured;
                else if (pixel.lightness() < 60)
                    ++dark;
            }
        EXPECT_GT(coloured, 0);
        EXPECT_GT(dark, 0);
    }
}
