// The AGS and AGS Gold cut-grade engines: a proportion serial from the laboratory's
// proportion table copied into its work table, sub-grade serials for girdle, star,
// lower halves and culet, girdle descriptions, and the worst serial as the class.
#pragma once

#include "engines/grading_databases.h"
#include "engines/main_fnc.h"
#include "engines/suggestion_array.h"
#include "platform/db/recordset.h"
#include "vb/variant.h"

#include <cstdint>
#include <string>

namespace facetrix {

// The results of one grading, and the inputs as the engine stored them.
struct AgsGradeFields {
    std::string ClassAGS;      // proportion serial
    std::string Class;         // overall serial
    std::string OverallColor;  // colour of the overall class
    std::string TBCClass, TBCColor;
    std::string GrdMxDesc, GrdMnDesc, GrdMxValue, GrdMnValue;
    double LowerFacetValue = 0;
    double StarFacetValue = 0;
    std::string CuletClass, CuletColor, CuletSerial;
    std::string CuletDesc, CuletDescColor;
    std::string Culet;
    std::string BezelMin, BezelMax;
    std::string BezelClass, BezelColor, BezelSerial;
    std::string BezelDesc, BezelDescColor;
    std::string NarrowClass, NarrowColor, NarrowSerial;
    std::string NarrowMin, NarrowMax;
    std::string NarrowDesc, NarrowDescColor;
    std::string BoneClass, BoneColor, BoneSerial;
    std::string BoneMin, BoneMax;
    std::string BoneDesc, BoneDescColor;
    std::string Diameter;
    std::string Table;
    std::string Pavilion, Crown;
    std::string Deduction, DeductionColor;

    std::string LowerClass, LowerColor, LowerSerial;
    std::string Lower;
    std::string StarClass, StarColor, StarSerial;
    std::string Star;
    std::string BezelMinDesc, BezelMaxDesc, BoneMinDesc, BoneMaxDesc, NarrowMaxDesc, NarrowMinDesc;
    int16_t BezelMaxDescID = 0, BezelMinDescID = 0, BoneMaxDescID = 0, BoneMinDescID = 0, NarrowMaxDescID = 0,
            NarrowMinDescID = 0;
    vb::Variant BezelMaxColor, BezelMinColor, BoneMaxColor, BoneMinColor, NarrowMaxColor, NarrowMinColor;
    std::string FinalGrdDesc, FinalGrdDescID, FinalGrdClass, FinalGrdColor;
    std::string SymmetrySerial, SymmetryClass, SymmetryColor;
};

// What the two engines share; each engine is its own class below.
class AgsEngineCore : public AgsGradeFields {
public:
    // The diameter and table % the work table was last filled for, and its source table.
    std::string LastDiameter, LastTable;
    std::string AgsDataTable;

    // The proportion serial of the stored table % and the angle texts Pav and Crn
    // (Tbl is not used); refills the work table when the rounded table % changed.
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
    // Empties every result of the last grading.
    void clearGrade();

    GradingDatabases& shared_;
    const bool gold_;
    const int lab_;
    MainFNC fnc_;
    db::Recordset rec_;
    std::string* spreadSerial_ = nullptr;  // AGS Gold's spread fields
    std::string* spreadColor_ = nullptr;
    std::string* spreadClass_ = nullptr;
};

class MainAGS final : public AgsEngineCore {
public:
    explicit MainAGS(GradingDatabases& shared) : AgsEngineCore(shared, false) {}
    // The recordset on which the engine runs its own queries.
    db::Recordset& Rec = rec_;
};

class MainAGSGOLD final : public AgsEngineCore {
public:
    explicit MainAGSGOLD(GradingDatabases& shared) : AgsEngineCore(shared, true) {
        spreadSerial_ = &SpreadSerial;
        spreadColor_ = &SpreadColor;
        spreadClass_ = &SpreadClass;
    }
    std::string SpreadSerial, SpreadClass, SpreadColor;
};

// A value rounded to a whole number and moved to the multiple of 5 below or above:
// remainders 3 and 4 go up, 0 to 2 down.
double snapToFive(double rounded);

}  // namespace facetrix
