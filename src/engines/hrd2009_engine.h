// The HRD 2009 cut-grade engine: fourteen parameters, each graded through its own
// band table, and the worst of their serials as the class. Nothing is snapped.
#pragma once

#include "common/lab_result.h"
#include "common/laboratory.h"
#include "engines/grading_databases.h"
#include "engines/main_fnc.h"
#include "engines/suggestion_array.h"
#include "vb/variant.h"

#include <cstdint>
#include <string>

namespace facetrix {

class MainHRD2009 {
public:
    explicit MainHRD2009(GradingDatabases& shared) : shared_(shared), fnc_(shared) {}

    // The results of the last grading: the overall serial and colour, and each of the
    // fourteen sub-grades with the value graded (the girdle's and culet's with their
    // description words).
    LabResult result{lab::HRD2009};

    // The class name of the values the result holds, looked up afresh; "" (and no overall
    // serial) when the database is not open or a band table cannot be read, so that a
    // lookup that failed never counts as the best band.
    std::string HRD09Class();
    // The overall class name; "" with every result emptied when the laboratory has no
    // database or one of its band tables cannot be read (with a message).
    std::string FindGrade(const std::string& pTable, const std::string& pPavAngle, const std::string& pPavDepth,
                          const std::string& pCrnAngle, const std::string& pCrnHeight, const std::string& pGirdle,
                          const std::string& pGirdle_Bone, const std::string& pCuletPC, const std::string& pHalves,
                          const std::string& pStar, const std::string& pTotalDepth, const std::string& pFishEye,
                          const std::string& pKozibe);
    vb::Variant AllClassName();
    SuggestionArray eGetSuggestion(double pTable, double pPavilion, double pCrown, double pDiameter, double pStar,
                                   int16_t cGrade, int16_t sLabs, int16_t sField);
    // Moves each sub-grade whose serial sets the class onto the nearest bound of
    // the next better band; HRD 2009 has no proportion table to search. Returns 0.
    double eAutoSuggestion(double pTable, double pPavilion, double pCrown, double pDiameter, double pStar,
                           int16_t cGrade, int16_t sLabs, int16_t sField, int16_t sDeduction);

    MainFNC& fnc() { return fnc_; }

private:
    db::Connection& con() { return shared_.labConnection(lab::HRD2009); }

    GradingDatabases& shared_;
    MainFNC fnc_;
};

}  // namespace facetrix
