// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTestSupport.h"

#include "ArabAlphabet.h"
#include "ArabEdit.h"
#include "QtText.h"

#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The character our font draws for a font code.
QChar Glyph(int32_t code)
{
    return QChar(static_cast<char16_t>(0xF000 + (code & 0xFF)));
}

// What the box shows for an id text.
QString Shown(const std::string& id)
{
    return FontTextToQString(GetArabAlphabet().IdToFont(id));
}

// The box in a window of its own, placed over a placeholder image, beside a second line edit that
// can take the focus away. Typed with the real keys of data/alphabet.ini: b baa, t taa, k kaaf,
// a fatha, i kasra; their ids are b, c, v, P and Q.
class ArabEditTest : public TQtDataTest {
protected:
    void SetUp() override
    {
        LoadData();
        FWindow = std::make_unique<QWidget>();
        FWindow->resize(420, 160);
        FImage = new QLabel(FWindow.get());
        FImage->setGeometry(12, 10, 380, 60);
        FOther = new QLineEdit(FWindow.get());
        FOther->setGeometry(12, 100, 200, 30);
        FEdit = new TArabEdit(FWindow.get());
        TArabEdit::PlaceOverImage(FEdit, FImage);
        QWidget::setTabOrder(FOther, FEdit);
        FEdit->OnArabChange = [this](TArabEdit* sender) {
            EXPECT_EQ(sender, FEdit);
            ++FArabChanges;
        };
        FEdit->OnInvalidKey = [this](TArabEdit* sender) {
            EXPECT_EQ(sender, FEdit);
            ++FInvalidKeys;
        };
        FWindow->show();
        FWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FWindow.get()));
        FEdit->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([this] { return FEdit->hasFocus(); }));
    }
    void TearDown() override { FWindow.reset(); }

    void Type(const char* keys) { QTest::keyClicks(FEdit, keys); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(FEdit, key, modifiers);
    }
    // A fresh box holding "bat": id "bPc", shown taa, fatha, baa; the caret at the left end.
    void TypeBat()
    {
        FEdit->Clear();
        Type("bat");
        ASSERT_EQ(FEdit->IdText(), "bPc");
        FArabChanges = 0;
        FInvalidKeys = 0;
    }
    void Click(QWidget* widget, int x)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, widget->height() / 2));
    }
    // Where the visible caret is drawn, in the box's coordinates.
    int CaretX() const { return FEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(); }
    // The box shows its id text, with the visible caret where FCaret says.
    void ExpectShows(const std::string& id, int caret)
    {
        EXPECT_EQ(FEdit->IdText(), id);
        EXPECT_EQ(FEdit->text(), Shown(id)) << id;
        EXPECT_EQ(FEdit->Caret(), caret) << id;
        EXPECT_EQ(FEdit->cursorPosition(), caret) << id;
        EXPECT_FALSE(FEdit->hasSelectedText()) << id;
    }

    std::unique_ptr<QWidget> FWindow;
    QLabel* FImage = nullptr;
    QLineEdit* FOther = nullptr;
    TArabEdit* FEdit = nullptr;
    int FArabChanges = 0;
    int FInvalidKeys = 0;
};

TEST_F(ArabEditTest, ShowsTheArabicFontAlignedRightOverItsPlaceholder)
{
    const TArabEdit fresh;
    EXPECT_EQ(fresh.size(), QSize(100, 100));
    EXPECT_EQ(fresh.IdText(), "");
    EXPECT_EQ(fresh.text(), "");
    EXPECT_EQ(fresh.Caret(), 0);

    EXPECT_EQ(FEdit->geometry(), FImage->geometry());
    EXPECT_EQ(QFontInfo(FEdit->font()).family(), "Orvan Arabic");
    EXPECT_EQ(FEdit->font().pointSize(), 28);
    EXPECT_EQ(FEdit->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(FEdit->layoutDirection(), Qt::LeftToRight);
}

TEST_F(ArabEditTest, TypedLettersGrowToTheLeft)
{
    Type("bat");
    EXPECT_EQ(FEdit->IdText(), "bPc");
    const TArabAlphabet& alphabet = GetArabAlphabet();
    const QString expected = QString(Glyph(alphabet.Letters(alTaa).FForms[lfFinal])) +
                             Glyph(alphabet.Vowels(avA).FGlyph) +
                             Glyph(alphabet.Letters(alBaa).FForms[lfInitial]);
    EXPECT_EQ(FEdit->text(), expected);
    EXPECT_EQ(FEdit->Caret(), 0);
    EXPECT_EQ(FEdit->cursorPosition(), 0);
    // Short text stands at the right, with the caret on its left.
    EXPECT_GT(CaretX(), FEdit->width() / 2);
    EXPECT_EQ(FArabChanges, 3);
    EXPECT_EQ(FInvalidKeys, 0);
}

// Backspace takes the character right of the caret on screen, Delete the one on its left; either
// way the owner hears of it, even when nothing was there to delete.
TEST_F(ArabEditTest, BackspaceAndDeleteAtTheCaret)
{
    struct TCase {
        const char* Name;
        std::vector<Qt::Key> Moves;
        Qt::Key Key;
        std::string Id;
        int Caret;
    };
    const std::vector<TCase> cases = {
        {"backspace at the left end", {}, Qt::Key_Backspace, "bP", 0},
        {"delete at the left end", {}, Qt::Key_Delete, "bPc", 0},
        {"backspace at the right end", {Qt::Key_Home}, Qt::Key_Backspace, "bPc", 3},
        {"delete at the right end", {Qt::Key_Home}, Qt::Key_Delete, "Pc", 2},
        {"backspace in the middle", {Qt::Key_Right}, Qt::Key_Backspace, "bc", 1},
        {"delete in the middle", {Qt::Key_Right}, Qt::Key_Delete, "bP", 0},
        {"delete further right", {Qt::Key_Home, Qt::Key_Left}, Qt::Key_Delete, "bc", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TypeBat();
        for (const Qt::Key move : c.Moves)
            Press(move);
        Press(c.Key);
        EXPECT_EQ(FEdit->IdText(), c.Id);
        EXPECT_EQ(FEdit->text(), Shown(c.Id));
        EXPECT_EQ(FEdit->Caret(), c.Caret);
        EXPECT_EQ(FArabChanges, 1);
    }
}

TEST_F(ArabEditTest, AVowelNextToAVowelIsRefused)
{
    struct TCase {
        const char* Name;
        int Rights;
        const char* Key;
        std::string Id;
    };
    const std::vector<TCase> cases = {
        {"the same vowel again", 0, "a", "bP"},
        {"another vowel after it", 0, "i", "bP"},
        {"a vowel before it: the later one goes", 1, "i", "bQ"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FEdit->Clear();
        Type("ba");
        Press(Qt::Key_Right, Qt::NoModifier, c.Rights);
        FArabChanges = 0;
        FInvalidKeys = 0;
        Type(c.Key);
        ExpectShows(c.Id, c.Rights);
        EXPECT_EQ(FInvalidKeys, 1);
        EXPECT_EQ(FArabChanges, 1);
    }
}

TEST_F(ArabEditTest, KeysOutsideTheAlphabetChangeNothing)
{
    Type("b");
    FArabChanges = 0;
    QSignalSpy returns(FEdit, &QLineEdit::returnPressed);
    Type("c1#");
    QTest::keyClick(FEdit, Qt::Key_B, Qt::ControlModifier);
    // Not Latin-1: U+0162 would be "b" if only its low byte counted.
    for (const char16_t ch : {u'\u00E9', u'\u0162', u'\u010D'})
        QTest::sendKeyEvent(QTest::Click, FEdit, Qt::Key_unknown, QString(QChar(ch)), Qt::NoModifier);
    Press(Qt::Key_Return); // left to the line edit and its window
    ExpectShows("b", 0);
    EXPECT_EQ(returns.count(), 1);
    EXPECT_EQ(FArabChanges, 0);
    EXPECT_EQ(FInvalidKeys, 0);
}

TEST_F(ArabEditTest, AVowelWithoutItsLetterIsKeptButNotShown)
{
    Type("a");
    ExpectShows("P", 0);
    EXPECT_EQ(FEdit->text(), "");
    EXPECT_EQ(FInvalidKeys, 0);
    EXPECT_EQ(FArabChanges, 1); // the owner still looks the new id text up
}

TEST_F(ArabEditTest, HomeGoesToTheRightEndAndEndToTheLeftEnd)
{
    TypeBat();
    Press(Qt::Key_Home);
    EXPECT_EQ(FEdit->Caret(), 3);
    EXPECT_EQ(FEdit->cursorPosition(), 3);
    const int rightEnd = CaretX();
    Type("k"); // where the Arabic starts
    ExpectShows("vbPc", 3);
    Press(Qt::Key_End);
    EXPECT_EQ(FEdit->Caret(), 0);
    EXPECT_EQ(FEdit->cursorPosition(), 0);
    EXPECT_LT(CaretX(), rightEnd);
}

TEST_F(ArabEditTest, AClickMovesOnlyTheVisibleCaret)
{
    TypeBat();
    Click(FEdit, FEdit->width() - 3);
    EXPECT_EQ(FEdit->cursorPosition(), 3);
    EXPECT_EQ(FEdit->Caret(), 0);
    Type("k");
    ExpectShows("bPcv", 0);
}

TEST_F(ArabEditTest, EnteringTheBoxTakesTheVisibleCaret)
{
    TypeBat();
    Click(FEdit, FEdit->width() - 3); // visible caret to the right end
    Click(FOther, 5);
    ASSERT_TRUE(FOther->hasFocus());
    Click(FEdit, 3); // entering records the right end before the click moves the caret
    ASSERT_TRUE(FEdit->hasFocus());
    EXPECT_EQ(FEdit->Caret(), 3);
    EXPECT_EQ(FEdit->cursorPosition(), 0);
    Type("k");
    ExpectShows("vbPc", 3);

    // Tabbing in selects everything: the caret is the selection's start.
    Click(FOther, 5);
    QTest::keyClick(FOther, Qt::Key_Tab);
    ASSERT_TRUE(FEdit->hasFocus());
    EXPECT_EQ(FEdit->selectedText().size(), 4);
    EXPECT_EQ(FEdit->Caret(), 0);
}

// A letter replaces the selection; Backspace and Delete remove it; a vowel leaves it alone.
TEST_F(ArabEditTest, TypingOverASelection)
{
    struct TCase {
        const char* Name;
        std::function<void()> Select;
        std::function<void()> Act;
        std::string Id;
        int Caret;
    };
    const auto shiftRight = [this](int times) {
        return [=, this] { Press(Qt::Key_Right, Qt::ShiftModifier, times); };
    };
    const std::vector<TCase> cases = {
        {"a letter over two", shiftRight(2), [this] { Type("k"); }, "bv", 0},
        {"a letter over all, selected to the right end", [this] { Press(Qt::Key_Home, Qt::ShiftModifier); },
         [this] { Type("k"); }, "v", 0},
        {"a letter over the middle",
         [this] {
             Press(Qt::Key_Right);
             Press(Qt::Key_Right, Qt::ShiftModifier);
         },
         [this] { Type("k"); }, "bvc", 1},
        {"backspace", shiftRight(1), [this] { Press(Qt::Key_Backspace); }, "bP", 0},
        {"delete", shiftRight(2), [this] { Press(Qt::Key_Delete); }, "b", 0},
        {"a vowel goes to the caret", shiftRight(2), [this] { Type("i"); }, "bPcQ", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TypeBat();
        c.Select();
        ASSERT_TRUE(FEdit->hasSelectedText());
        c.Act();
        ExpectShows(c.Id, c.Caret);
        EXPECT_EQ(FArabChanges, 1);
    }
}

TEST_F(ArabEditTest, SetIdTextAndClear)
{
    Press(Qt::Key_Right); // nothing to move over: the caret stays 0
    FEdit->SetIdText("bPc");
    ExpectShows("bPc", 0);
    EXPECT_EQ(FArabChanges, 1);
    FEdit->SetIdText("bPc"); // the display does not change: no news
    EXPECT_EQ(FArabChanges, 1);

    Press(Qt::Key_Home);
    FEdit->SetIdText("bc"); // the caret stays where it was
    EXPECT_EQ(FEdit->Caret(), 3);
    EXPECT_EQ(FArabChanges, 2);

    FEdit->Clear();
    ExpectShows("", 0);
    EXPECT_EQ(FArabChanges, 3);
    Type("k");
    ExpectShows("v", 0);
}

} // namespace

TEST_F(ArabEditTest, PastingUnicodeArabicInsertsItAtTheCaretAsTyped)
{
    const struct {
        const char* name;
        const char* clipboard;
        std::string typedFirst; // keys typed before the paste
        std::string id;         // the box's id text after it
        int refused;            // vowels refused as a typed one next to another would be
    } cases[] = {
        {"voweled word", "\u0643\u064E\u062A\u064E\u0628\u064E", "", "vPcPbP", 0},          // كَتَبَ
        {"unvoweled word", "\u0643\u062A\u0628", "", "vcb", 0},                             // كتب
        {"at the caret, left of what was typed", "\u062A\u0628", "k", "vcb", 0},            // k, then تب
        {"mixed with Latin text", "the word \u0643\u062A\u0628 means", "", "vcb", 0},       // blanks trimmed
        {"two words keep one blank", "\u0643\u062A\u0628   \u0628\u062A", "", "vcb_bc", 0}, // كتب بت
        {"marks the model cannot hold", "\u0643\u0670\u062A\u0652\u0651\u0628", "", "vcWb", 1},
        {"no Arabic at all", "hello", "b", "b", 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        FEdit->Clear();
        Type(row.typedFirst.c_str());
        QGuiApplication::clipboard()->setText(QString::fromUtf8(row.clipboard));
        const int changesBefore = FArabChanges;
        const int refusedBefore = FInvalidKeys;
        Press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(FInvalidKeys - refusedBefore, row.refused);
        EXPECT_EQ(FEdit->IdText(), row.id);
        EXPECT_EQ(FEdit->text(), Shown(row.id));
        EXPECT_EQ(FArabChanges - changesBefore, row.id == row.typedFirst ? 0 : 1);
    }
    // Shift+Insert pastes too; a pasted mark without a letter before it is dropped.
    FEdit->Clear();
    Type("ba");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\u064F\u062A")); // damma, taa
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(FEdit->IdText(), "bPc");
}

TEST_F(ArabEditTest, CopyAndTheBoxMenuGiveUnicodeArabic)
{
    Type("ktb"); // كتب
    QGuiApplication::clipboard()->clear();
    Press(Qt::Key_C, Qt::ControlModifier); // nothing selected: the whole text
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("\u0643\u062A\u0628"));
    FEdit->setSelection(0, 1); // the leftmost letter shown: baa, the last one typed
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("\u0628"));
    EXPECT_EQ(FEdit->IdText(), "vc");

    // The box's own menu: "Kopiraj" copies Unicode, "Zalijepi" pastes it as Ctrl+V does.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\u0628\u064E")); // بَ
    QTest::mouseClick(FEdit, Qt::RightButton, {}, FEdit->rect().center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = menu->findChild<QAction*>("actPasteArabic");
    ASSERT_NE(paste, nullptr);
    EXPECT_EQ(paste->text(), "Zalijepi");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(FEdit->IdText(), "vcbP");

    QTest::mouseClick(FEdit, Qt::RightButton, {}, FEdit->rect().center());
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* copy = menu->findChild<QAction*>("actCopyArabic");
    ASSERT_NE(copy, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("\u0643\u062A\u0628\u064E"));
}
