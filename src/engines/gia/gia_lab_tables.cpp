// The grading-database services of a GIA-family engine: its own MainFNC object,
// always asked on the engine's laboratory connection slot.

#include "engines/gia/gia_lab_tables.h"

#include "engines/engine_state.h"
#include "program.h"

namespace facetrix {

// Forwards grading lookups to one MainFNC object, adding the laboratory's connection so that
// engine code never has to name it. The slot number is fixed here for the object's lifetime, while
// the connection is looked up again through the shared databases at each call that needs it.
// Results come back as MainFNC gives them. OpenConnection has to run before the table lookups can
// find an open database.
GiaLabTables::GiaLabTables(Program& program, int lab)
    : program_(program), lab_(lab), fnc_(program.engines.databases()) {}

// Returns a reference to the slot's own connection, so whatever a caller does to it is seen by
// every other user of that slot.
db::Connection& GiaLabTables::connection() { return program_.engines.databases().labConnection(lab_); }

// Tests the stored connection text, not whether the connection is open at this moment.
bool GiaLabTables::connectionSet() { return !connection().connectionText().empty(); }

// MainFNC takes the laboratory as a float here; small slot numbers such as 2 and 7 convert
// exactly.
void GiaLabTables::OpenConnection() { fnc_.OpenConnection(static_cast<float>(lab_)); }

int32_t GiaLabTables::eGetData(double eVal, const std::string& eTable) {
    return fnc_.eGetData(eVal, eTable, connection());
}
int32_t GiaLabTables::EeGetData(double eVal, const std::string& eTable) {
    return fnc_.EeGetData(eVal, eTable, connection());
}
std::string GiaLabTables::eDescription(double eVal, const std::string& eTable) {
    return fnc_.eDescription(eVal, eTable, connection());
}
vb::Variant GiaLabTables::eDescriptionColor(double eVal, const std::string& eTable) {
    return fnc_.eDescriptionColor(eVal, eTable, connection());
}
std::string GiaLabTables::eDescriptionID(double eVal, const std::string& eTable) {
    return fnc_.eDescriptionID(eVal, eTable, connection());
}
int32_t GiaLabTables::eDescription_ID(double eVal1, double eVal2, const std::string& eTable) {
    return fnc_.eDescription_ID(eVal1, eVal2, eTable, connection());
}
std::string GiaLabTables::eClassName(int16_t eClass) { return fnc_.eClassName(eClass, connection()); }
vb::Variant GiaLabTables::eClassColor(int16_t eClass) { return fnc_.eClassColor(eClass, connection()); }

// The four Format calls pass no connection: they work from the text and LabType given, so LabType
// is the caller's choice and is not derived from lab_.
double GiaLabTables::FormatCrown(const std::string& eCrown, int16_t LabType) {
    return fnc_.FormatCrown(eCrown, LabType);
}
double GiaLabTables::FormatPavilion(const std::string& ePavilion, int16_t LabType) {
    return fnc_.FormatPavilion(ePavilion, LabType);
}
double GiaLabTables::FormatPavilion_1(const std::string& ePavilion, int16_t LabType) {
    return fnc_.FormatPavilion_1(ePavilion, LabType);
}
double GiaLabTables::FormatStar(const std::string& eStar, int16_t LabType) { return fnc_.FormatStar(eStar, LabType); }

SuggestionArray GiaLabTables::eGetSuggestion(double pTable, double pPavilion, double pCrown, double pDiameter,
                                             double pStar, int16_t cGrade, int16_t sLabs, int16_t sField) {
    return fnc_.eGetSuggestion(pTable, pPavilion, pCrown, pDiameter, pStar, cGrade, sLabs, connection(), sField);
}

// Here sField comes before the connection, whereas eGetSuggestion takes the connection first; keep
// each order when changing either call.
double GiaLabTables::eAutoSuggestion(double pTable, double pPavilion, double pCrown, double pCrownH, double pDiameter,
                                     double pStar, int16_t cGrade, int16_t sLabs, int16_t sField) {
    return fnc_.eAutoSuggestion(pTable, pPavilion, pCrown, pCrownH, pDiameter, pStar, cGrade, sLabs, sField,
                                connection());
}

std::string GiaLabTables::eGetAutoData(const std::string& xTable, int16_t xClass, float arrIndex, double xData) {
    return fnc_.eGetAutoData(xTable, xClass, arrIndex, connection(), xData);
}

void GiaLabTables::eGetAutoStarCalc(double str_star_old, const std::string& serial) {
    fnc_.eGetAutoStarCalc(str_star_old, serial, connection());
}

}  // namespace facetrix
