// The main window's result panel as the program keeps it (GradingState::panel): the text
// of every row for whichever laboratory the panel shows, the border-line buttons, the
// stone's name and the symmetry grade, FacetWare total height and GIA girdle thickness
// boxes. The grade display and the layout of the field sets set its rows and the result
// views show them; the GIA engines' channel, the scan export's reading and the border
// checks write it through showRow, which shows the row on the window as well; what a
// grader types into a box, or a step writes into one, is kept as the box changes. The records, the FacetWare and symmetry windows and
// the recut read it here, never from the window.
#pragma once

#include <array>
#include <string>
#include <utility>

namespace facetrix {

namespace forms {
class Form;
class Label;
}  // namespace forms

namespace panelRow {

// The grade rows first, in the order of the layout's field table, then the overall
// grade and the pattern grade, which no field set lays out, then the rest.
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
    CutBorder,             // the cut's border-line button
    SymmetryBorder,        // the symmetry's border-line button
    StoneName,             // the stone's name above the panel
    SymmetryGrade,         // box: the symmetry grade
    FacetWareTotalHeight,  // box: the FacetWare total height
    GiaGirdleThickness,    // box: the GIA girdle thickness
};

constexpr int kGradeRowCount = Overall;
constexpr int kCount = GiaGirdleThickness + 1;

// The main window's control of each row, by its design name.
constexpr std::array<const char*, kCount> kLabel = {
    "Table",      "Crown",       "CrownHgt",        "Pavilion",        "PavilionDpt",   "Star",          "Lower",
    "TotalHgt",   "GiaTotalHgt", "BZavg",           "BZavgDesc",       "BZmin",         "BZminDesc",     "BZmax",
    "BZmaxDesc",  "BNavg",       "BNavgDesc",       "BNmin",           "BNminDesc",     "BNmax",         "BNmaxDesc",
    "NRavg",      "NRavgDesc",   "NRmin",           "NRminDesc",       "NRmax",         "NRmaxDesc",     "Girdle",
    "GirdleDesc", "GirdleType",  "GirdleTypeDesc",  "Culet",           "CuletDesc",     "Culetact",      "CuletactDesc",
    "Deduction",  "FishEye",     "Kozibe",          "DIG_PAINT_CRN",   "DIG_PAINT_PAV", "DIG_PAINT_SUM", "FinalGrade",
    "pat_grade",  "Border_line", "Border_line_sym", "Label1_stone_id", "aSYM",          "FWTht",         "FWGrd"};

}  // namespace panelRow

struct ResultPanel {
    // As a new main window shows it: "-" in every grade row and box, "GIA" as the overall
    // grade, the border buttons safe, no pattern grade and no stone.
    ResultPanel();

    const std::string& operator[](panelRow::Row row) const { return rows_[row]; }
    // A row's text as the program puts it (or as a grader typed it into a box); the result
    // views show it.
    void set(panelRow::Row row, std::string text) { rows_[row] = std::move(text); }
    bool operator==(const ResultPanel&) const = default;

private:
    std::array<std::string, panelRow::kCount> rows_;
};

// The window's label of a grade row, the overall grade, the pattern grade or the stone.
forms::Label& panelLabel(forms::Form& window, panelRow::Row row);
// Keeps the row's text and shows it on its control of the window.
void showRow(ResultPanel& panel, forms::Form& window, panelRow::Row row, const std::string& text);
// Shows every row on the window, as a new window does.
void showAllRows(const ResultPanel& panel, forms::Form& window);

}  // namespace facetrix
