// The grading-database class: opens a laboratory's grading database by its number,
// turns a value into a class serial through the bands of a table, names and colours
// class serials, describes girdle and culet, snaps values onto the laboratories'
// grids and runs the suggestion searches.
#pragma once

#include "engines/grading_databases.h"
#include "engines/suggestion_array.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "vb/variant.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace facetrix {

// The file and message name of each laboratory database number (0 to 7).
struct LabDatabaseName {
    const char* file;     // in the program folder
    const char* message;  // the database's short name
    const char* graded;   // what the run does without it: "AGS is not graded"
};
LabDatabaseName labDatabaseName(int number);

// A sub-grade that the automatic suggestion moves when it holds a laboratory's overall
// class down: its range table, the engine's serial field, the StoneParams index of its value.
// `millimetres`: the table's bands are lengths (the AGS culet), so the value is read from
// the length after `index` (index + 1) and the bound found is written to `index` as the
// percentage of the diameter that lies inside the band.
struct AutoSubGrade {
    const char* table;
    const std::string& serial;
    int index;
    bool millimetres = false;
};

class MainFNC {
public:
    explicit MainFNC(GradingDatabases& shared) : shared_(shared) {}

    // Closes and reopens LabConnections(xLabs) on that laboratory's database; shows
    // a message when the file is missing or cannot be opened. Returns Empty.
    vb::Variant OpenConnection(float xLabs);
    // The serial of the first band (by serial) of eTable that holds eVal; the
    // laboratory's worst serial when none does; the built-in painting class for
    // "DIG_PAINT_CRN" / "DIG_PAINT_PAV" on a brilliant. Errors give 0 and leave the
    // table's name in the shared UnreadTable, so that the engine grades nothing.
    int16_t eGetData(double eVal, const std::string& eTable, db::Connection& con1);
    // As eGetData with every upper bound widened by 0.5 and no built-in case; failures reach the caller.
    int16_t EeGetData(double eVal, const std::string& eTable, db::Connection& con1);
    // The description of the band that holds eVal rounded to two decimals, or a
    // built-in girdle-thickness or culet word on a brilliant. Errors give "".
    std::string eDescription(double eVal, const std::string& eTable, db::Connection& con1);
    // The same from the table alone, for a value in the table's own unit (the AGS culet
    // in millimetres, where the built-in culet words are percentages of the diameter).
    std::string eTableDescription(double eVal, const std::string& eTable, db::Connection& con1);
    // The Grade of the row with ThinID = eVal1 and ThikID = eVal2; 0 when none.
    int16_t eDescription_ID(double eVal1, double eVal2, const std::string& eTable, db::Connection& con1);
    // The colour of the band that holds eVal; "" when none, Empty when the table cannot be read.
    vb::Variant eDescriptionColor(double eVal, const std::string& eTable, db::Connection& con1);
    // The ID of the band that holds eVal; "" when none.
    std::string eDescriptionID(double eVal, const std::string& eTable, db::Connection& con1);
    // The class name of eClass for the laboratory whose database con1 is connected to
    // (kept while a KeptClassNames of the shared connections lives).
    std::string eClassName(int16_t eClass, db::Connection& con1);
    // The class name of a rule-table laboratory; failures reach the caller.
    std::string eUserClassName(int16_t eClass, const std::string& eLabs, const std::string& pShape,
                               db::Connection& con1);
    // The colour of class eClass, of the worst class when eClass has none; Empty
    // when neither has one. Failures reach the caller.
    vb::Variant eClassColor(int16_t eClass, db::Connection& con1);

    // Range suggestions.
    SuggestionArray eGetSuggestion(double pTable, double pPavilion, double pCrown, double pDiameter, double pStar,
                                   int16_t cGrade, int16_t sLabs, db::Connection& con1, int16_t sField);

    // Grid snapping.
    double FormatCrown(const std::string& eCrown, int16_t LabType);
    double FormatPavilion(const std::string& ePavilion, int16_t LabType);
    double FormatPavilion_1(const std::string& ePavilion, int16_t LabType);
    double FormatStar(const std::string& eStar, int16_t LabType);

    // The automatic suggestion search and the sub-grade and star bounds.
    double eAutoSuggestion(double pTable, double pPavilion, double pCrown, double pCrownH, double pDiameter,
                           double pStar, int16_t cGrade, int16_t sLabs, int16_t sField, db::Connection& sCon);
    std::string eGetAutoData(const std::string& xTable, int16_t xClass, float arrIndex, db::Connection& con,
                             double xData);
    vb::Variant eGetAutoStarCalc(double str_star_old, const std::string& serial, db::Connection& con);
    // The table-lookup engines' two steps of the automatic suggestion: the search on the
    // inputs snapped as the range suggestion snaps them (the table whole, the angles and
    // the star onto laboratory sLabs' grid), its result as text; then eGetAutoData for each
    // sub-grade, in order, whose serial plus deduction equals the overall class.
    std::string eAutoSuggestionSnapped(double pTable, double pPavilion, double pCrown, double pCrownH, double pDiameter,
                                       double pStar, int16_t cGrade, int16_t sLabs, int16_t sField,
                                       db::Connection& sCon);
    // A girdle value moved past its measure's mean or far extreme carries them along, so
    // the measure keeps its minimum at or below its mean and its mean at or below its maximum.
    void moveLimitingSubGrades(std::span<const AutoSubGrade> subGrades, const std::string& overallClass,
                               int16_t deduction, db::Connection& con);

    GradingDatabases& shared() { return shared_; }

private:
    // The band of the next better class: the first row of xTable below serial xClass (the
    // highest such serial, and within it the band with the largest Max); none without one.
    struct Band {
        double min, max;
    };
    std::optional<Band> betterBand(const std::string& xTable, int16_t xClass, db::Connection& con);
    // Closes the instance's recordset when open and opens a query on it.
    db::Recordset& reopen(const db::Connection& con, const std::string& sql,
                          const std::vector<vb::Variant>& params = {});
    int16_t bandSerial(double eVal, const std::string& eTable, db::Connection& con1, double widen);
    // The first row of eTable (in row order) whose band holds eVal; null when none.
    const std::vector<vb::Variant>* findBand(double eVal, const std::string& eTable, db::Connection& con1,
                                             const CachedTable*& table);
    // The largest serial of the laboratory's Class table: its worst class.
    int16_t worstSerial(db::Connection& con1);
    // The laboratory's Class table. One that cannot be read fails and is left in the shared
    // UnreadTable, so that the engine grades nothing and says which file is damaged.
    const CachedTable& classTable(db::Connection& con1);
    GradingDatabases& shared_;
    db::Recordset rec_;
};

// The message that laboratory database number `lab` lacks, or cannot read, the table named
// in shared.UnreadTable (or a part of its file, with none named), so that its engine grades nothing.
void reportUnreadTable(GradingDatabases& shared, int lab);
// What a class database that cannot be read leaves out: IGI, the user laboratory, the
// symmetry laboratories and the laboratory pairs rest on it.
inline constexpr const char* kClassGradesNotGiven = "the grades that rest on it are not given";
// Tells once that a database could not be opened (failure, the opening's own words): the
// file by its own name, whether it is missing, unreadable or damaged, and the consequence
// ("AGS is not graded").
void tellDatabaseFailure(GradingDatabases& shared, const std::filesystem::path& file, const std::string& failure,
                         const std::string& consequence);
// Names, once per run, each grading database of the program folder (the laboratories', the
// class database, the class names) on which a read met damaged pages, with what rests on it.
void reportDamagedDatabases(GradingDatabases& shared);

// R + 256 G + 65536 B of three field values, each taken as a 16-bit integer and
// held to 255 at most.
double colourOf(const vb::Variant& r, const vb::Variant& g, const vb::Variant& b);

}  // namespace facetrix
