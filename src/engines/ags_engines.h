// The AGS and AGS Gold cut-grade engines: a proportion serial from the laboratory's
// proportion table copied into its work table, sub-grade serials for girdle, star,
// lower halves and culet, girdle descriptions, and the worst serial as the class.
#pragma once

#include "common/lab_result.h"
#include "engines/grading_databases.h"
#include "engines/main_fnc.h"
#include "engines/suggestion_array.h"
#include "platform/db/recordset.h"
#include "vb/variant.h"

#include <cstdint>
#include <string>

namespace facetrix {

// What the two engines share; each engine is its own class below.
class AgsEngineCore {
public:
    // The results of the last grading: the proportion grade, the overall serial and
    // colour, the sub-grades (lower halves, star, girdle bezel, bone and narrow, culet,
    // the girdle description grade), the six girdle readings and the spread. Spread's
    // name is the number of classes the spread deducts (AGS Gold only) and its word
    // colour the spread's colour; its serial, never filled, and colour are AGS Gold's.
    LabResult result;
    // The inputs as the engine stored them.
    std::string Diameter;
    double LowerFacetValue = 0;
    double StarFacetValue = 0;
    // AGS: the proportion table that serves the diameter it was last chosen for; none
    // where no row of "source" serves that diameter.
    std::string LastDiameter;
    std::string AgsDataTable;

    // The proportion serial of the stored table % and the angle texts Pav and Crn
    // (Tbl is not used), read through the work table pointed at that table %.
    std::string AGSGClass(double Tbl, const std::string& Pav, const std::string& Crn);
    // The class routine: every serial and the overall class from the fields; the class name.
    std::string LAclass();
    // The overall class name; "" with every result emptied when the laboratory has no
    // database or one of its band tables cannot be read (with a message).
    std::string FindGrade(const std::string& pDiameter, const std::string& pTable, const std::string& pPavilion,
                          const std::string& pCrown, const std::string& pBezelMin, const std::string& pBezelMax,
                          const std::string& pNarrowMin, const std::string& pNarrowMax, const std::string& pBoneMin,
                          const std::string& pBoneMax, const std::string& pCuletMM, const std::string& pSpread,
                          const std::string& pDepthGirdleFacet, const std::string& pStar);
    vb::Variant AllClassName();
    void GirdleDescClass();
    SuggestionArray eGetSuggestion(double pTable, double pPavilion, double pCrown, double pDiameter, double pStar,
                                   int16_t cGrade, int16_t sLabs, int16_t sField);
    std::string eAutoSuggestion(double pTable, double pPavilion, double pCrown, double pCrownH, double pDiameter,
                                double pStar, int16_t cGrade, int16_t sLabs, int16_t sField, int16_t sDeduction);

    MainFNC& fnc() { return fnc_; }

protected:
    AgsEngineCore(GradingDatabases& shared, bool gold);
    db::Connection& con();
    // Empties the results and the stored inputs, as before any grading.
    void clearGrade();
    // AGS: chooses AgsDataTable for the stored diameter (looked up when the diameter changed).
    void chooseProportionTable();
    // Points the work table at the rows of the engine's proportion table at that table %
    // (a bound number); one that cannot be read is left in the shared UnreadTable.
    void pointWorkTable(const vb::Variant& table);
    // The connection a suggestion search of laboratory sLabs reads, its work table pointed
    // at the stone's table % where it is the engine's own.
    db::Connection& searched(int16_t sLabs, double pTable);

    GradingDatabases& shared_;
    const bool gold_;
    const int lab_;
    MainFNC fnc_;
    db::Recordset rec_;
};

class MainAGS final : public AgsEngineCore {
public:
    explicit MainAGS(GradingDatabases& shared) : AgsEngineCore(shared, false) {}
    // The recordset on which the engine runs its own queries.
    db::Recordset& Rec = rec_;
};

class MainAGSGOLD final : public AgsEngineCore {
public:
    explicit MainAGSGOLD(GradingDatabases& shared) : AgsEngineCore(shared, true) {}
};

// A value rounded to a whole number and moved to the multiple of 5 below or above:
// remainders 3 and 4 go up, 0 to 2 down.
double snapToFive(double rounded);

}  // namespace facetrix
