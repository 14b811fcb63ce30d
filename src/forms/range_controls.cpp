// Range rules of the progress bar and the up-down spinner.
#include "forms/range_controls.h"

#include "vb/failure.h"

#include <algorithm>

namespace facetrix::forms {

namespace {
// Keeps the values of progress bars and spinners within their limits, where a progress bar's
// limits must stay in order but a spinner's may be reversed.
[[noreturn]] void invalidValue() { throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "Invalid property value"); }
}  // namespace

void ProgressBar::setMin(double v) {
    touch();
    if (v >= s_.max) invalidValue();
    s_.min = v;
    // The value follows a limit that passes it: at 20, a new minimum of 30 makes it 30.
    s_.value = std::max(s_.value, v);
    changed(Property::Range);
}

void ProgressBar::setMax(double v) {
    touch();
    if (v <= s_.min) invalidValue();
    s_.max = v;
    s_.value = std::min(s_.value, v);
    changed(Property::Range);
}

void ProgressBar::setValue(double v) {
    touch();
    if (v < s_.min || v > s_.max) return;
    assign(s_.value, v, Property::Value);
}

void UpDown::setValue(int v) {
    touch();
    if (v < std::min(s_.min, s_.max) || v > std::max(s_.min, s_.max)) invalidValue();
    if (assign(s_.value, v, Property::Value)) raise(Change);
}

void UpDown::userStep(bool up) {
    touch();
    const int low = std::min(s_.min, s_.max), high = std::max(s_.min, s_.max);
    // Min above Max turns the arrows round.
    const int direction = (up == (s_.min <= s_.max)) ? 1 : -1;
    long next = static_cast<long>(s_.value) + static_cast<long>(direction) * s_.increment;
    // From 9 in 0 to 10, a step of 5 gives 14, which becomes 10, or 0 with wrap.
    if (next > high) next = s_.wrap ? low : high;
    if (next < low) next = s_.wrap ? high : low;
    // Change comes before the click event, which is raised even when the value stays at its limit.
    setValue(static_cast<int>(next));
    raise(up ? UpClick : DownClick);
}

}  // namespace facetrix::forms
