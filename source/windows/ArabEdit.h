// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

class QFocusEvent;
class QKeyEvent;

// The single-line box in which the user types Arabic. The keys that the alphabet assigns to letters
// and vowels build the id text, which is what the box holds; the characters of the line edit are
// only a picture of it (its font text) and are rewritten from the id text after every change.
//
// Font text is already in visual order, so the layout stays left to right and the text is only
// aligned right: the word grows to the left, and the arrow keys move the caret the way they point.
// FCaret counts display characters from the left end; the id position it stands for is the id
// text's length minus FCaret.
class TArabEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TArabEdit(QWidget* parent = nullptr);

    const std::string& IdText() const { return FIdText; }
    // Shows the id text; FCaret stays. The owner hears of it when the display changes.
    void SetIdText(const std::string& id);
    // Empties the box and puts the caret at the left end.
    void Clear();
    // The caret that typing and deleting work at (the visible caret may differ after a mouse click).
    int Caret() const { return FCaret; }

    // Inserts Unicode Arabic at the caret as typed letters and vowels would be (Ctrl+V and Shift+Insert
    // paste the clipboard's text): what has no id character is skipped, blanks at the ends are dropped,
    // a vowel next to another vowel is refused. Text without Arabic changes nothing.
    void PasteUnicode(const QString& text);
    // The selected id text, or the whole when nothing is selected.
    std::string SelectedIdText() const;
    // The id text the box would hold with ids inserted at the caret (over a selection).
    std::string IdTextWithInsertion(std::string_view ids) const;

    // Before a paste, with the pasted id text: the owner may change it, or take the paste over and
    // return true (then nothing is inserted).
    std::function<bool(TArabEdit* sender, std::string& pasted)> OnPaste;
    // After every change of the display and after Backspace or Delete.
    std::function<void(TArabEdit* sender)> OnArabChange;
    // After a vowel typed next to another vowel (the later one is removed again).
    std::function<void(TArabEdit* sender)> OnInvalidKey;

    // Gives the control the geometry of a placeholder that the owner's layout reserves for it.
    static void PlaceOverImage(QWidget* control, const QWidget* image);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The id position of FCaret, kept inside the id text.
    int IdCaret() const;
    // The platform's selection start: the left end of a selection, else the visible caret.
    int SelStart() const;

    void DeleteBackward();
    void DeleteForward();
    // A character the alphabet may know; false when the event is no typing (a control character or
    // a shortcut chord), which leaves it to the line edit.
    bool TypeCharacter(const QKeyEvent& event);

    void RefreshDisplay();
    void ReplaceSelection(std::string_view ids);
    // Where ids typed now go: the selected id span, or the empty span at the caret.
    std::pair<int, int> InsertionSpan() const;
    // The text-changed handling: redraw from the id text and tell the owner.
    void DisplayChanged();
    void Notify(const std::function<void(TArabEdit*)>& event);

    std::string FIdText;
    int FCaret = 0;
    bool FRefreshing = false; // RefreshDisplay is writing the display
};
