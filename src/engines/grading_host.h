// What the grading-database class and the table-lookup engines need of the rest of
// the program: the program folder, the stone, the cutting type, message boxes, the
// GIA engine that grades suggestion trials, and the main window's editing steps.
#pragma once

#include "engines/suggestion_array.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace facetrix {

// The GIA engine as the suggestion parts use it.
class GiaTrialGrader {
public:
    virtual ~GiaTrialGrader() = default;
    // Refills the GIA work table for the table % when it changed; the proportion serial.
    virtual std::string AGSGClass(double Tbl, const std::string& Pav, const std::string& Crn) = 0;
    // Grades the stone as StoneParams stands; the class name.
    virtual std::string LGIAClass() = 0;
    // The cut class of the last grading as a number text (0 EX, 1 VG, ...).
    virtual std::string Class() const = 0;
    // The grade-grid grade of the last grading.
    virtual std::string ClassGIA() const = 0;
    virtual SuggestionArray eGetSuggestion(double pTable, double pPavilion, double pCrown, double pDiameter,
                                           double pStar, int16_t cGrade, int16_t sLabs, int16_t sField) = 0;
    // A sub-grade serial field of the last grading by name ("BezelSerial",
    // "LowerSerial", "TotalDepthSerial", ...); "" when never set.
    virtual std::string SubGradeSerial(const std::string& field) const = 0;
};

// The main window's fields and editing steps that the suggestion search drives.
class SuggestionWindow {
public:
    virtual ~SuggestionWindow() = default;
    virtual void setFBox(int16_t value) = 0;
    virtual void setEsPav(double value) = 0;
    virtual void setEsCrn(double value) = 0;
    // Shows a text in parameter box index; nothing reacts.
    virtual void setBoxText(int index, const std::string& text) = 0;
    virtual void setChangedParamIndex(int16_t index) = 0;
    // Recomputes the linked values; with full, also regrades every engine.
    virtual void UpdateData(bool full) = 0;
    // The linked values worked out again for the stone as it stands, after no change of the
    // search's: a value nobody changed since its change was taken takes no rule again.
    virtual void deriveShown() { UpdateData(false); }
    virtual void SetAutoData(int16_t index, double value) = 0;
    // A value picked from a list for one parameter: taken as the same value typed into its
    // box (linked values, grading, records), or refused with a message.
    virtual void UpdateFieldData(float arrIndex, double xValue) = 0;
    // The same, then closes the proposal panel.
    virtual void SetData(int16_t index, double valu) = 0;
};

class GradingHost {
public:
    virtual ~GradingHost() = default;
    virtual std::filesystem::path programFolder() const = 0;
    // The cutting type of the loaded export ("Brilliant", ...).
    virtual std::string cuttingType() const = 0;
    // The stone being graded (54 texts).
    virtual std::vector<std::string>& stoneParams() = 0;
    // The stone's spread %, shared with the weight estimate.
    virtual double& spreadPercent() = 0;
    // A message box with the information icon and no title of its own.
    virtual void showInformation(const std::string& text) = 0;
    // The rule-table classifier's result grid cell (IGI or the user laboratory);
    // "" while the classifier has none.
    virtual std::string ruleMatrixCell(bool igi, int row, int col) const = 0;

    // The GIA engine and the main window put themselves here when they are made;
    // null until then.
    GiaTrialGrader* gia = nullptr;
    SuggestionWindow* window = nullptr;
    GiaTrialGrader* giaEngine() { return gia; }
    SuggestionWindow* suggestionWindow() { return window; }
};

}  // namespace facetrix
