// The forms' colours, fonts, captions and keys in Qt's terms: platform colour numbers
// (system colours through the palette), fonts, "&" captions, virtual-key codes.
#pragma once

#include "forms/color.h"
#include "forms/control.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <string>

class QKeyEvent;

namespace facetrix::qt {

QColor toQColor(forms::Color color, const QPalette& palette);
QFont toQFont(const forms::Font& font, const QFont& base);
QString toQString(const std::string& text);
std::string fromQString(const QString& text);
// A label's caption: "&&" shows one "&", a single "&" marks the access key and is not shown.
QString plainCaption(const std::string& caption);
// The key event as a virtual-key code (0 when it has none) and shift state.
int virtualKeyCode(const QKeyEvent& event);
int shiftState(Qt::KeyboardModifiers modifiers);
// A key event a control's binder handed to its form. Qt passes a key the control does not
// use (Esc, the function keys) on to the window, which must not hand it to the form again;
// its own test of the focus fails when the form's handler ran a dialog meanwhile.
// takeKeyHanded tells whether the event is that one and forgets it; so does the key's
// release (forgetHandedKey).
void noteKeyHanded(const QKeyEvent& event);
bool takeKeyHanded(const QKeyEvent& event);
void forgetHandedKey();

}  // namespace facetrix::qt
