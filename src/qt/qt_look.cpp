// Colours, fonts, captions and key codes between the forms and Qt.
#include "qt/qt_look.h"

#include <QKeyEvent>

namespace facetrix::qt {

// Converts form values to Qt ones and Qt key events to the numbers the forms use. Nearly all of it
// is stateless: the result depends on the arguments, and the palette or base font passed in fills
// what the form leaves open. The exception is lastHanded, one slot shared by three functions.
// noteKeyHanded fills it, takeKeyHanded compares a later event with it and empties it on a match,
// and forgetHandedKey empties it without a test.
QColor toQColor(forms::Color color, const QPalette& palette) {
    if (!forms::isSystemColor(color)) return QColor(forms::redOf(color), forms::greenOf(color), forms::blueOf(color));
    switch (forms::systemColorRole(color)) {
        case 0x05:
            return palette.color(QPalette::Base);
        case 0x08:
            return palette.color(QPalette::Text);
        case 0x0C:
            return palette.color(QPalette::Dark);
        case 0x0D:
            return palette.color(QPalette::Highlight);
        case 0x0E:
            return palette.color(QPalette::HighlightedText);
        case 0x10:
            return palette.color(QPalette::Mid);
        case 0x12:
            return palette.color(QPalette::ButtonText);
        case 0x18:
            return palette.color(QPalette::ToolTipBase);
        // A system colour whose role has no case above is drawn in the palette's button colour.
        default:
            return palette.color(QPalette::Button);
    }
}

// Starts from base, so a size of zero or less keeps the base size and "MS Sans Serif" keeps the
// base family. Bold, italic and underline are overwritten even when base has them set.
QFont toQFont(const forms::Font& font, const QFont& base) {
    QFont f = base;
    if (font.Name != "MS Sans Serif") f.setFamily(QString::fromStdString(font.Name));
    if (font.Size > 0) f.setPointSizeF(font.Size);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    return f;
}

// The length is passed along, so a zero byte inside the text does not end it.
QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string fromQString(const QString& text) { return text.toUtf8().toStdString(); }

// Walks the caption once, looking one character ahead. "Save && &Close" becomes "Save & Close",
// and an "&" at the very end is dropped.
QString plainCaption(const std::string& caption) {
    QString out;
    const QString in = toQString(caption);
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '&') {
            // The comma puts both steps under the if: the second "&" is skipped along with the
            // first, so in "a&&&b" the third one is judged afresh and the result is "a&b".
            if (i + 1 < in.size() && in[i + 1] == '&') out += '&', ++i;
            continue;
        }
        if (in[i] == '\r') {  // a line break, alone or before a line feed
            // Skipping the line feed makes "\r\n" one break instead of two.
            if (i + 1 < in.size() && in[i + 1] == '\n') ++i;
            out += '\n';
            continue;
        }
        out += in[i];
    }
    return out;
}

namespace {

// The last key event handed: the same event object on its way up, recognised also by its
// time and key, since a later event may be built at the same address.
struct HandedKey {
    // Only compared, never followed, as the event may be gone by then.
    const QKeyEvent* event = nullptr;
    quint64 timestamp = 0;
    int key = 0;
};
HandedKey lastHanded;

}  // namespace

void noteKeyHanded(const QKeyEvent& event) { lastHanded = {&event, event.timestamp(), event.key()}; }

// All three values must match. A match empties the slot, so asking twice about one event gives
// true, then false.
bool takeKeyHanded(const QKeyEvent& event) {
    const bool handed =
        lastHanded.event == &event && lastHanded.timestamp == event.timestamp() && lastHanded.key == event.key();
    if (handed) forgetHandedKey();
    return handed;
}

void forgetHandedKey() { lastHanded = {}; }

int virtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    // Qt numbers these keys by their ASCII codes, capitals for letters, so A gives 65 with or
    // without Shift.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    // The function keys are consecutive in Qt: F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Backtab; the code stays 9 and shiftState tells the two apart.
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Semicolon:
            return 186;
        case Qt::Key_Equal:
            return 187;
        case Qt::Key_Comma:
            return 188;
        case Qt::Key_Minus:
            return 189;
        case Qt::Key_Period:
            return 190;
        case Qt::Key_Slash:
            return 191;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde:
            return 192;
        case Qt::Key_BracketLeft:
            return 219;
        case Qt::Key_Backslash:
            return 220;
        case Qt::Key_BracketRight:
            return 221;
        case Qt::Key_Apostrophe:
            return 222;
        default:
            return 0;
    }
}

// The bits add up, so Shift with Alt gives 1 + 4 = 5. Other modifiers are ignored.
int shiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    return shift;
}

}  // namespace facetrix::qt
