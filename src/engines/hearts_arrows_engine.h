// The HRD Hearts & Arrows cut-grade engine: a proportion serial from the "HA"
// table copied into the work table, four sub-grades (girdle at the bezels and the
// narrow points, lower halves, culet) and the worst of the five as the class.
#pragma once

#include "common/lab_result.h"
#include "common/laboratory.h"
#include "engines/grading_databases.h"
#include "engines/main_fnc.h"
#include "engines/suggestion_array.h"
#include "platform/db/recordset.h"
#include "vb/variant.h"

#include <cstdint>
#include <string>

namespace facetrix {

class MainHA {
public:
    explicit MainHA(GradingDatabases& shared) : shared_(shared), fnc_(shared) {}

    // The results of the last grading: the proportion grade, the overall serial and
    // colour, and the sub-grades (table, angles, girdle, lower halves, star, culet).
    LabResult result{lab::HRDHeartsArrows};
    // The inputs as the engine stored them.
    double LowerFacetValue = 0;
    double StarFacetValue = 0;

    // The proportion serial, read through the work table pointed at the stored table %; the
    // first failure ends it and reaches the caller.
    std::string AGSGClass(double Tbl, const std::string& Pav, const std::string& Crn);
    std::string LGClass();
    // The overall class name; "" with every result emptied when the laboratory has no
    // database or one of its band tables cannot be read (with a message).
    std::string FindGrade(const std::string& pTable, const std::string& pPavilion, const std::string& pCrown,
                          const std::string& pBezel, const std::string& pNarrow, const std::string& pCuletPC,
                          const std::string& pLengthGirdleFacet, const std::string& pStar);
    vb::Variant AllClassName();
    SuggestionArray eGetSuggestion(double pTable, double pPavilion, double pCrown, double pDiameter, double pStar,
                                   int16_t cGrade, int16_t sLabs, int16_t sField);
    std::string eAutoSuggestion(double pTable, double pPavilion, double pCrown, double pCrownH, double pDiameter,
                                double pStar, int16_t cGrade, int16_t sLabs, int16_t sField, int16_t sDeduction);

    MainFNC& fnc() { return fnc_; }

private:
    // Empties the results and the stored inputs, as before any grading.
    void clear();
    db::Connection& con() { return shared_.labConnection(lab::HRDHeartsArrows); }
    // Points the work table at the rows of the table % a suggestion search reads; where it
    // cannot, the search finds no rows.
    void pointWorkTable(double table);

    GradingDatabases& shared_;
    MainFNC fnc_;
    db::Recordset rec_;
};

}  // namespace facetrix
