// The main window's result panel as the program keeps it (GradingState::panel): the text
// of every row for whichever laboratory the panel shows. The grade display, the GIA
// engines' channel, the scan export's reading and the layout of the field sets write it
// through showRow, which shows the row on the window as well; the records, the
// FacetWare and symmetry windows and the recut read it here, never from a label.
#pragma once

#include <array>
#include <string>

namespace facetrix {

namespace forms {
class Form;
class Label;
}  // namespace forms

namespace panelRow {

// The grade rows first, in the order of the layout's field table, then the overall
// grade and the pattern grade, which no field set lays out.
enum Row : int {
    Table,
    Crown,
    CrownHeight,
    Pavilion,
    PavilionDepth,
    Star,
    Lower,
    TotalDepth,
    TotalDepthGia,
    BezelAvg,
    BezelAvgWord,
    BezelMin,
    BezelMinWord,
    BezelMax,
    BezelMaxWord,
    BoneAvg,
    BoneAvgWord,
    BoneMin,
    BoneMinWord,
    BoneMax,
    BoneMaxWord,
    NarrowAvg,
    NarrowAvgWord,
    NarrowMin,
    NarrowMinWord,
    NarrowMax,
    NarrowMaxWord,
    Girdle,
    GirdleWord,
    GirdleType,
    GirdleTypeWord,
    Culet,
    CuletWord,
    CuletActual,
    CuletActualWord,
    Deduction,
    FishEye,
    Kozibe,
    PaintCrown,
    PaintPavilion,
    PaintSum,
    Overall,
    PatternGrade,
};

constexpr int kGradeRowCount = Overall;
constexpr int kCount = PatternGrade + 1;

// The main window's label of each row, by its design name.
constexpr std::array<const char*, kCount> kLabel = {
    "Table",      "Crown",       "CrownHgt",       "Pavilion",      "PavilionDpt",   "Star",          "Lower",
    "TotalHgt",   "GiaTotalHgt", "BZavg",          "BZavgDesc",     "BZmin",         "BZminDesc",     "BZmax",
    "BZmaxDesc",  "BNavg",       "BNavgDesc",      "BNmin",         "BNminDesc",     "BNmax",         "BNmaxDesc",
    "NRavg",      "NRavgDesc",   "NRmin",          "NRminDesc",     "NRmax",         "NRmaxDesc",     "Girdle",
    "GirdleDesc", "GirdleType",  "GirdleTypeDesc", "Culet",         "CuletDesc",     "Culetact",      "CuletactDesc",
    "Deduction",  "FishEye",     "Kozibe",         "DIG_PAINT_CRN", "DIG_PAINT_PAV", "DIG_PAINT_SUM", "FinalGrade",
    "pat_grade"};

}  // namespace panelRow

struct ResultPanel {
    // As a new main window shows it: "-" in every grade row, "GIA" as the overall grade,
    // no pattern grade.
    ResultPanel();

    const std::string& operator[](panelRow::Row row) const { return rows_[row]; }

private:
    friend void showRow(ResultPanel&, forms::Form&, panelRow::Row, const std::string&);
    std::array<std::string, panelRow::kCount> rows_;
};

// The window's label of the row.
forms::Label& panelLabel(forms::Form& window, panelRow::Row row);
// Keeps the row's text and shows it on its label of the window.
void showRow(ResultPanel& panel, forms::Form& window, panelRow::Row row, const std::string& text);
// Shows every row on the window, as a new window does.
void showAllRows(const ResultPanel& panel, forms::Form& window);

}  // namespace facetrix
