// The vocabulary of the change procedures.

#include "grading/change_terms.h"

#include "common/app_state.h"
#include "common/cut_geometry.h"
#include "common/division.h"
#include "common/grading_state.h"
#include "common/round_off.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cmath>

namespace facetrix::change {

// The value goes in as a temporary Variant, so any form the rounding writes back into what it
// reads lands there and not in the caller's number.
double rounded(double value, int digits) {
    return xPublicVar::RoundOff(vb::Variant(value), static_cast<int16_t>(digits));
}
std::string plain(double value) { return vb::CStr(value); }
std::string fixed2(double value) { return vb::Format(value, "0.00"); }
std::string fixed3(double value) { return vb::Format(value, "0.000"); }

// P and views are references into the program: a write through at() changes StoneParams at once,
// and windowViews must be set before a Stone is built.
Stone::Stone(Program& program) : program(program), P(program.input.StoneParams), views(*program.app.windowViews) {}

double Stone::value(int i) const { return vb::Val(P.at(static_cast<std::size_t>(i))); }
double Stone::number(int i) const { return vb::CDbl(P.at(static_cast<std::size_t>(i))); }

// A culet of 0.2 % on a diameter of 6.5 mm gives 0.013. The numeric test comes first because CDbl
// would fail on "-".
double Stone::culetMm() const {
    const std::string& culet = P.at(stone::Culet);
    if (!vb::IsNumeric(culet)) return value(stone::CuletMm);
    return vb::CDbl(culet) * value(stone::Diameter) / 100;
}

double Stone::pavilionDepthFor(double angle) const { return pavilionDepthFor(angle, value(stone::CuletMm)); }

// The diameter is a divisor, so it is read strictly: a text that is no number fails here instead
// of counting as 0.
double Stone::pavilionDepthFor(double angle, double culetMm) const {
    return geometry::pavilionDepthLessCulet(angle, culetMm, number(stone::Diameter));
}

std::optional<double> Stone::crownHeightFor(double crownAngle) const {
    std::optional<double> h;
    vb::step([&] { h = rounded(geometry::crownHeight(number(stone::Table), crownAngle), 2); });
    return h;
}

// The outer step is needed because the angle is read before crownHeightFor is entered, outside
// that method's own step.
std::optional<double> Stone::crownHeightForStoredAngle() const {
    std::optional<double> h;
    vb::step([&] { h = crownHeightFor(number(stone::CrownAngle)); });
    return h;
}

std::string Stone::tableFromHeight() const {
    return plain(rounded(geometry::tableFromCrown(value(stone::CrownHeight), value(stone::CrownAngle)), 2));
}

std::string Stone::angleFromHeight(double crownHeight, double table) const {
    return plain(rounded(geometry::crownAngleBy22Over7(crownHeight, table), 2));
}

bool Stone::locked(int box) const { return program.grading.choices.locked(box); }

std::string Stone::boxText(int box) const { return program.input.ShownParams.at(static_cast<std::size_t>(box)); }
// Val stops at the unit behind the number, so a box showing "57 %" reads as 57.
double Stone::shown(int box) const { return vb::Val(boxText(box)); }

void Stone::inform(const std::string& text) const {
    platform::MessageRequest message;
    message.prompt = text;
    message.icon = platform::MsgBoxIcon::Information;
    program.dialogs().msgBox(message);
}

std::optional<int> changedIndex(const Program& program) {
    std::optional<int> index;
    vb::step([&] {
        const double n = program.grading.ChangedParamIndex.toNumber();
        // A fraction such as 7.5 names no entry, and the bound keeps the cast within int. Negative
        // numbers pass, so callers check the range before indexing.
        if (n == std::floor(n) && std::fabs(n) < 100000) index = static_cast<int>(n);
    });
    return index;
}

}  // namespace facetrix::change
