// The grading-database services as a GIA-family engine uses them: its own MainFNC
// object bound to its laboratory's connection slot (2 GIA, 7 IIDGR). Band, description,
// class-name and colour lookups, the grid snapping, and the searches of the recut steps.
#pragma once

#include "engines/main_fnc.h"
#include "engines/suggestion_array.h"
#include "platform/db/connection.h"
#include "vb/variant.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace facetrix {

struct Program;

class GiaLabTables {
public:
    GiaLabTables(Program& program, int lab);

    // Closes and reopens the laboratory's grading database; tells the operator when
    // the file is missing. Afterwards connectionSet() says whether it was ever opened.
    void OpenConnection();
    bool connectionSet();
    db::Connection& connection();
    GradingDatabases& shared() { return fnc_.shared(); }

    int32_t eGetData(double eVal, const std::string& eTable);
    int32_t EeGetData(double eVal, const std::string& eTable);
    std::string eDescription(double eVal, const std::string& eTable);
    vb::Variant eDescriptionColor(double eVal, const std::string& eTable);
    std::string eDescriptionID(double eVal, const std::string& eTable);
    int32_t eDescription_ID(double eVal1, double eVal2, const std::string& eTable);
    std::string eClassName(int16_t eClass);
    vb::Variant eClassColor(int16_t eClass);

    double FormatCrown(const std::string& eCrown, int16_t LabType);
    double FormatPavilion(const std::string& ePavilion, int16_t LabType);
    double FormatPavilion_1(const std::string& ePavilion, int16_t LabType);
    double FormatStar(const std::string& eStar, int16_t LabType);

    SuggestionArray eGetSuggestion(double pTable, double pPavilion, double pCrown, double pDiameter, double pStar,
                                   int16_t cGrade, int16_t sLabs, int16_t sField);
    double eAutoSuggestion(double pTable, double pPavilion, double pCrown, double pCrownH, double pDiameter,
                           double pStar, int16_t cGrade, int16_t sLabs, int16_t sField);
    std::string eGetAutoData(const std::string& xTable, int16_t xClass, float arrIndex, double xData);
    void eGetAutoStarCalc(double str_star_old, const std::string& serial);

private:
    Program& program_;
    int lab_;
    MainFNC fnc_;
};

}  // namespace facetrix
