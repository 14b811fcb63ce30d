// The readings of the AGS, AGS Gold and both HRD laboratories.

#include "engines/lab_readings.h"

#include "common/round_off.h"
#include "engines/ags_engines.h"
#include "engines/hearts_arrows_engine.h"
#include "engines/hrd2009_engine.h"
#include "vb/number.h"

namespace facetrix {

namespace {
// Returns a reference into the stone's own array, so the text is not copied and stays usable only
// while that array lives unchanged.
const std::string& at(const ParamArray& stone, int index) { return stone.at(static_cast<std::size_t>(index)); }
}  // namespace

std::string wholeTable(const ParamArray& stone) {
    // Rounding comes before grading, so a table of 57.5 is graded as "58" and one of 57.4 as "57".
    return vb::CStr(xPublicVar::RoundOff(vb::Variant(at(stone, stone::Table)), 0));
}

std::string gradeAgsReading(AgsEngineCore& engine, const ParamArray& s) {
    using namespace stone;
    // The arguments are matched by position and are all text, so two swapped ones would still
    // compile; each girdle pair goes minimum first.
    return engine.FindGrade(at(s, Diameter), wholeTable(s), at(s, PavilionAngle), at(s, CrownAngle),
                            at(s, GirdleBezelMin), at(s, GirdleBezelMax), at(s, GirdleNarrowMin),
                            at(s, GirdleNarrowMax), at(s, GirdleBoneMin), at(s, GirdleBoneMax), at(s, CuletMm),
                            at(s, Spread), at(s, LowerGirdleDepth), at(s, Star));
}

std::string gradeHeartsArrowsReading(MainHA& engine, const ParamArray& s) {
    using namespace stone;
    // The lower halves are read from LowerHalf here, whereas the other two readings pass
    // LowerGirdleDepth.
    return engine.FindGrade(wholeTable(s), at(s, PavilionAngle), at(s, CrownAngle), at(s, GirdleBezel),
                            at(s, GirdleNarrowMin), at(s, Culet), at(s, LowerHalf), at(s, Star));
}

std::string gradeHrd2009Reading(MainHRD2009& engine, const ParamArray& s) {
    using namespace stone;
    // LowerGirdleDepth lands in the engine's pHalves, and each angle is followed by its own depth
    // or height.
    return engine.FindGrade(wholeTable(s), at(s, PavilionAngle), at(s, PavilionDepth), at(s, CrownAngle),
                            at(s, CrownHeight), at(s, GirdleBezel), at(s, GirdleBone), at(s, Culet),
                            at(s, LowerGirdleDepth), at(s, Star), at(s, TotalDepth), at(s, FishEye), at(s, Kozibe));
}

}  // namespace facetrix
