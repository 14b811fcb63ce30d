// The button sets of the message box and the answer of its default button.

#include "platform/dialogs.h"

namespace facetrix::platform {

// Turns a message box's button set and a position counted from 1 into the answer that button
// gives: buttonAt checks the position against buttonCount, and defaultAnswer feeds it a request's
// fields.
int buttonCount(MsgBoxButtons buttons) {
    switch (buttons) {
        case MsgBoxButtons::OKOnly:
            return 1;
        case MsgBoxButtons::OKCancel:
        case MsgBoxButtons::YesNo:
        case MsgBoxButtons::RetryCancel:
            return 2;
        case MsgBoxButtons::AbortRetryIgnore:
        case MsgBoxButtons::YesNoCancel:
            return 3;
    }
    return 1;
}

MsgBoxResult buttonAt(MsgBoxButtons buttons, int number) {
    // An out-of-range number becomes the first button before the branches below, whose last case
    // takes whatever is left: 3 with YesNo becomes 1 and answers Yes, where it would otherwise
    // fall through to No.
    if (number < 1 || number > buttonCount(buttons)) number = 1;
    using R = MsgBoxResult;
    switch (buttons) {
        case MsgBoxButtons::OKOnly:
            return R::OK;
        case MsgBoxButtons::OKCancel:
            return number == 1 ? R::OK : R::Cancel;
        case MsgBoxButtons::AbortRetryIgnore:
            return number == 1 ? R::Abort : number == 2 ? R::Retry : R::Ignore;
        case MsgBoxButtons::YesNoCancel:
            return number == 1 ? R::Yes : number == 2 ? R::No : R::Cancel;
        case MsgBoxButtons::YesNo:
            return number == 1 ? R::Yes : R::No;
        case MsgBoxButtons::RetryCancel:
            return number == 1 ? R::Retry : R::Cancel;
    }
    return R::OK;
}

MsgBoxResult defaultAnswer(const MessageRequest& request) { return buttonAt(request.buttons, request.defaultButton); }

}  // namespace facetrix::platform
