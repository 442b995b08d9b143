// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArabEdit.h"

#include "ArabActions.h"
#include "ArabAlphabet.h"
#include "ArabLetterData.h"
#include "ArabUnicode.h"
#include "ArabUtils.h"
#include "QtText.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr int ArabFontSize = 28;

QString DisplayOf(const std::string& id)
{
    return FontTextToQString(GetArabAlphabet().IdToFont(id));
}

} // namespace

TArabEdit::TArabEdit(QWidget* parent) : QLineEdit(parent)
{
    resize(100, 100); // owners place it with PlaceOverImage
    setFont(QFont(Cp1250ToQString(GetArabAlphabet().FontName()), ArabFontSize));
    setLayoutDirection(Qt::LeftToRight);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, &TArabEdit::DisplayChanged);
    // The line edit's own menu would copy font characters and paste Latin text into the picture.
    SetContextMenu(this, [this] {
        QMenu* menu = NewContextMenu(this);
        AddMenuAction(menu, "actCopyArabic", "Kopiraj", [this] {
            if (!FIdText.empty())
                CopyToClipboard(UnicodeArabic(SelectedIdText()));
        })->setEnabled(!FIdText.empty());
        AddMenuAction(menu, "actPasteArabic", "Zalijepi",
                      [this] { PasteUnicode(QGuiApplication::clipboard()->text()); });
        return menu;
    });
}

void TArabEdit::SetIdText(const std::string& id)
{
    FIdText = id;
    setText(DisplayOf(FIdText)); // DisplayChanged follows when the picture differs
}

void TArabEdit::Clear()
{
    FCaret = 0;
    SetIdText({});
}

void TArabEdit::PlaceOverImage(QWidget* control, const QWidget* image)
{
    control->setGeometry(image->geometry());
}

void TArabEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        PasteUnicode(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    // What the box shows is font text: other programs get the Arabic as Unicode.
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        if (!FIdText.empty())
            CopyToClipboard(UnicodeArabic(SelectedIdText()));
        if (event->matches(QKeySequence::Cut) && hasSelectedText()) {
            ReplaceSelection("");
            DisplayChanged();
        }
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
        DeleteBackward();
        event->accept();
        return;
    case Qt::Key_Delete:
        DeleteForward();
        event->accept();
        return;
    case Qt::Key_Home:
    case Qt::Key_End: {
        // Arabic starts at the right end: Home goes there and End to the left end.
        QKeyEvent exchanged(event->type(), event->key() == Qt::Key_Home ? Qt::Key_End : Qt::Key_Home,
                            event->modifiers(), event->text(), event->isAutoRepeat(), event->count());
        QLineEdit::keyPressEvent(&exchanged);
        event->setAccepted(exchanged.isAccepted());
        return;
    }
    default:
        break;
    }
    if (TypeCharacter(*event))
        event->accept();
    else
        QLineEdit::keyPressEvent(event); // navigation, shortcuts, Tab, Enter, ...
}

void TArabEdit::keyReleaseEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        FCaret = SelStart();
        break;
    default:
        break;
    }
    QLineEdit::keyReleaseEvent(event);
}

void TArabEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    FCaret = SelStart();
}

int TArabEdit::IdCaret() const
{
    const int length = static_cast<int>(FIdText.size());
    return std::clamp(length - FCaret, 0, length);
}

int TArabEdit::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TArabEdit::DeleteBackward()
{
    if (hasSelectedText())
        ReplaceSelection({});
    else if (const int p = IdCaret(); p > 0)
        FIdText.erase(static_cast<size_t>(p - 1), 1); // the character right of the caret on screen
    RefreshDisplay();
    Notify(OnArabChange);
}

void TArabEdit::DeleteForward()
{
    if (hasSelectedText())
        ReplaceSelection({});
    else {
        if (const size_t p = static_cast<size_t>(IdCaret()); p < FIdText.size())
            FIdText.erase(p, 1); // the character left of the caret on screen
        if (FCaret > 0)
            --FCaret;
    }
    RefreshDisplay();
    Notify(OnArabChange);
}

bool TArabEdit::TypeCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty() || !text.front().isPrint())
        return false;
    // Ctrl+Alt is AltGr on some keyboards and types; other chords are shortcuts.
    const Qt::KeyboardModifiers chord =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (chord != Qt::NoModifier && chord != (Qt::ControlModifier | Qt::AltModifier))
        return false;

    // The alphabet's keys are bytes: only a Latin-1 character can be one.
    const char16_t code = text.front().unicode();
    if (code > 0xFF)
        return true;
    const char key = static_cast<char>(code);
    TArabAlphabet& alphabet = GetArabAlphabet();
    if (const TArabLetter* letter = alphabet.FindLetterByInputChar(key)) {
        // FCaret stays, so the caret remains left of the new letter, as Arabic is written.
        if (hasSelectedText())
            ReplaceSelection(std::string_view(&letter->FIdChar, 1));
        else
            FIdText.insert(static_cast<size_t>(IdCaret()), 1, letter->FIdChar);
    } else if (const TArabVowel* vowel = alphabet.FindVowelByInputChar(key)) {
        FIdText.insert(static_cast<size_t>(IdCaret()), 1, vowel->FIdChar); // a selection stays
        if (RemoveDoubleVowel(FIdText))
            Notify(OnInvalidKey);
    } else
        return true; // not a key of the alphabet: nothing changes
    // Reported like the line edit's own insertion of the character, even when the picture stays
    // the same (a vowel that is not shown, a refused vowel): the owner looks the id text up again.
    DisplayChanged();
    return true;
}

void TArabEdit::RefreshDisplay()
{
    {
        const QScopedValueRollback refreshing(FRefreshing, true);
        setText(DisplayOf(FIdText));
    }
    setCursorPosition(std::min(FCaret, static_cast<int>(text().size())));
}

std::pair<int, int> TArabEdit::InsertionSpan() const
{
    if (!hasSelectedText())
        return {IdCaret(), IdCaret()};
    // The selected display span is the reversed id span.
    const int length = static_cast<int>(FIdText.size());
    const int start = selectionStart();
    const int from = std::clamp(length - (start + selectionLength()), 0, length);
    const int to = std::clamp(length - start, from, length);
    return {from, to};
}

void TArabEdit::ReplaceSelection(std::string_view ids)
{
    const auto [from, to] = InsertionSpan();
    FIdText.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), ids);
}

std::string TArabEdit::SelectedIdText() const
{
    const auto [from, to] = InsertionSpan();
    if (from == to)
        return FIdText;
    return FIdText.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
}

std::string TArabEdit::IdTextWithInsertion(std::string_view ids) const
{
    const auto [from, to] = InsertionSpan();
    std::string text = FIdText;
    text.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), ids);
    return text;
}

void TArabEdit::PasteUnicode(const QString& text)
{
    // Only what the alphabet has an id for; blanks (from around Latin words) trimmed at the ends and
    // kept single inside.
    const TArabAlphabet& alphabet = GetArabAlphabet();
    const char blank = LetterRow(alSpace).IdChar;
    std::string pasted;
    for (const char id : UnicodeToId(text.toStdString())) {
        if (alphabet.FindLetterById(id) == nullptr && alphabet.FindVowelById(id) == nullptr)
            continue;
        if (id == blank && (pasted.empty() || pasted.back() == blank))
            continue;
        pasted.push_back(id);
    }
    while (!pasted.empty() && pasted.back() == blank)
        pasted.pop_back();
    if (OnPaste && OnPaste(this, pasted))
        return;
    if (pasted.empty())
        return;
    ReplaceSelection(pasted);
    bool refused = false;
    while (RemoveDoubleVowel(FIdText))
        refused = true;
    if (refused)
        Notify(OnInvalidKey);
    DisplayChanged();
}

void TArabEdit::DisplayChanged()
{
    if (FRefreshing)
        return;
    RefreshDisplay();
    repaint();
    Notify(OnArabChange);
}

void TArabEdit::Notify(const std::function<void(TArabEdit*)>& event)
{
    if (event)
        event(this);
}
