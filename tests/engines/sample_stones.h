// The sample well-cut and poor stones as the engines' callers hand them over.
#pragma once

#include "engines/ags_engines.h"
#include "engines/hearts_arrows_engine.h"
#include "engines/hrd2009_engine.h"

#include <string>

namespace facetrix {

struct SampleStone {
    std::string diameter, table, pavilion, crown, pavilionDepth, crownHeight;
    std::string bezel, bezelMin, bezelMax, boneAvg, boneMin, boneMax, narrowMin, narrowMax;
    std::string culetMm, culetPc, spread, lowerDepth, lowerLength, star, totalDepth, fishEye, kozibe;
};

// The sample export of a classic well-cut stone, and the same stone with a large
// table, a flat crown and a deep pavilion.
inline const SampleStone kWellCut{"6.45",  "56.30", "40.80", "34.50", "43.07", "15.02", "3.40",  "3.28",
                                  "3.52",  "3.36",  "3.24",  "3.48",  "1.15",  "1.75",  "0.013", "0.20",
                                  "-1.59", "77.60", "78.00", "50.10", "61.49", "2.30",  "-0.35"};
inline const SampleStone kPoor{"6.45", "68.00", "42.80", "26.00", "46.21", "7.80", "3.40",  "3.28",
                               "3.52", "3.36",  "3.24",  "3.48",  "1.15",  "1.75", "0.013", "0.20",
                               "5.15", "77.60", "78.00", "50.10", "57.41", "2.30", "-0.35"};

inline std::string grade(AgsEngineCore& e, const SampleStone& s) {
    return e.FindGrade(s.diameter, s.table, s.pavilion, s.crown, s.bezelMin, s.bezelMax, s.narrowMin, s.narrowMax,
                       s.boneMin, s.boneMax, s.culetMm, s.spread, s.lowerDepth, s.star);
}
inline std::string grade(MainHA& e, const SampleStone& s) {
    return e.FindGrade(s.table, s.pavilion, s.crown, s.bezel, s.narrowMin, s.culetPc, s.lowerLength, s.star);
}
inline std::string grade(MainHRD2009& e, const SampleStone& s) {
    return e.FindGrade(s.table, s.pavilion, s.pavilionDepth, s.crown, s.crownHeight, s.bezel, s.boneAvg, s.culetPc,
                       s.lowerDepth, s.star, s.totalDepth, s.fishEye, s.kozibe);
}

}  // namespace facetrix
