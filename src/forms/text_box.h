// The text box: an editable text with its selection, a length limit and a lock.
// Positions count characters; a text set from code fires Change when it differs.
#pragma once

#include "forms/control.h"

namespace facetrix::forms {

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name, int index = -1);

    const std::string& Text() const { return get(s_.text); }
    // Longer than MaxLength (when set) keeps only the first MaxLength characters;
    // the caret goes to the start. Fires Change when the text differs.
    void setText(std::string text);
    int SelStart() const { return get(s_.selStart); }
    // Beyond the end puts the caret at the end; negative fails.
    void setSelStart(int start);
    int SelLength() const { return get(s_.selLength); }
    void setSelLength(int length);
    std::string SelText() const;
    int MaxLength() const { return get(s_.maxLength); }
    void setMaxLength(int v) { assign(s_.maxLength, v, Property::MaxLength); }
    bool Locked() const { return get(s_.locked); }
    // 0 left, 1 right, 2 centre.
    int Alignment() const { return get(s_.alignment); }
    void setAlignment(int v) { assign(s_.alignment, v, Property::Alignment); }
    bool MultiLine() const { return s_.multiLine; }
    const std::string& PasswordChar() const { return s_.passwordChar; }

    // The user typed: the text and the caret as the edit left them.
    void userEdit(std::string text, int caret);
    // The text holds what the user typed: changed by an edit since the program last set it.
    bool Typed() const { return get(s_.typed); }
    // The user moved the caret or the selection (the widget shows it already).
    void userSelect(int start, int length);

    std::function<void()> Change;

    bool canTakeFocus() const override { return true; }
    void saveDesign() override;
    void restoreDesign() override;

private:
    struct State {
        std::string text;
        int selStart = 0, selLength = 0, maxLength = 0, alignment = 0;
        bool locked = false, multiLine = false, typed = false;
        std::string passwordChar;
    };
    State s_, design_;
};

// Characters (not bytes) of a UTF-8 text, and its first n characters.
int characterCount(const std::string& text);
std::string firstCharacters(const std::string& text, int n);

}  // namespace facetrix::forms
