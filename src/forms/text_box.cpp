// Text box behaviour: length limit, selection bounds and the Change event.
#include "forms/text_box.h"

#include "forms/color.h"
#include "vb/failure.h"

#include <algorithm>

namespace facetrix::forms {

int characterCount(const std::string& text) {
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the two bytes of "é"
    // count as one.
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

std::string firstCharacters(const std::string& text, int n) {
    if (n <= 0) return {};
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // seen rises only on a byte that starts a character, so the cut falls just before
        // character n + 1. For "éa" and n = 1, byte 2 stops the loop and the two bytes of "é" are
        // returned.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == n) return text.substr(0, i);
    }
    return text;
}

TextBox::TextBox(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
    setBackColor(SystemColors::WindowBackground);
    setForeColor(SystemColors::WindowText);
}

void TextBox::setText(std::string text) {
    touch();
    if (s_.maxLength > 0 && characterCount(text) > s_.maxLength) text = firstCharacters(text, s_.maxLength);
    // Reset before the assignment, so a Change handler already sees the caret at 0; an unchanged
    // text resets them too.
    s_.selStart = 0;
    s_.selLength = 0;
    s_.typed = false;
    if (assign(s_.text, std::move(text), Property::Text)) raise(Change);
}

void TextBox::userEdit(std::string text, int caret) {
    touch();
    // Must come before the text is moved from, because the caret is bounded by the new text's
    // length.
    s_.selStart = std::clamp(caret, 0, characterCount(text));
    s_.selLength = 0;
    if (!assign(s_.text, std::move(text), Property::Text)) return;
    s_.typed = true;
    raise(Change);
}

void TextBox::userSelect(int start, int length) {
    touch();
    const int count = characterCount(s_.text);
    s_.selStart = std::clamp(start, 0, count);
    // Bounded by what is left after the start: with 5 characters, start 3 and length 9 give 2.
    s_.selLength = std::clamp(length, 0, count - s_.selStart);
}

void TextBox::setSelStart(int start) {
    touch();
    if (start < 0) throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "Invalid property value");
    const int length = characterCount(s_.text);
    s_.selStart = std::min(start, length);
    // Moving the start drops the selection, so a caller sets SelStart first and SelLength after
    // it.
    s_.selLength = 0;
    changed(Property::Selection);
}

void TextBox::setSelLength(int length) {
    touch();
    if (length < 0) throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "Invalid property value");
    assign(s_.selLength, std::min(length, characterCount(s_.text) - s_.selStart), Property::Selection);
}

std::string TextBox::SelText() const {
    touch();
    // The byte size of the first selStart characters is the byte offset where the selection
    // begins.
    const std::string from = s_.text.substr(firstCharacters(s_.text, s_.selStart).size());
    return firstCharacters(from, s_.selLength);
}

void TextBox::saveDesign() {
    Control::saveDesign();
    design_ = s_;
}

void TextBox::restoreDesign() {
    Control::restoreDesign();
    s_ = design_;
}

}  // namespace facetrix::forms
