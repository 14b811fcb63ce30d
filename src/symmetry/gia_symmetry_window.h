// The GIA symmetry window. Its load is the program's GIA symmetry calculation: the
// symmetry rows graded at their deviations and at the deviations minus and plus their
// border allowances, the recut side when a recut in symmetry asks for it, and the grid
// with its border marks. Most callers load and unload it unseen.
#pragma once

#include "forms/controls.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace facetrix {

struct Program;

// The numbers of the scan export's keys, a missing key as 0.
using ExportKey = std::function<double(std::string_view key)>;
// Whether the scan export gives a key a measured value (not missing, empty or "-").
using ExportKeyMeasured = std::function<bool(std::string_view key)>;

// The names of the table's rows 17 to 21, which are named and never graded.
inline constexpr const char* kNamedSymmetryRows[] = {"CULET_SIZE_PC_DEV", "TOTAL_DEPTH_PC_DEV",
                                                     "AVG_CROWN_PAINTING_DEG_DEV", "AVG_PAVILION_PAINTING_DEG_DEV",
                                                     "AVG_SUM_OF_PAINTING_DEG_DEV"};

class FrmSymData_GIA : public forms::Form {
public:
    explicit FrmSymData_GIA(Program& program);

    forms::Label originalCaption{*this, "Label4"};
    forms::ControlArray<forms::Label> fieldCaptions{*this, "Label5", 0, 5};
    forms::Label originalWeight{*this, "Label1"};
    forms::Label originalCutGrade{*this, "Label6"};
    forms::Label ASYMM{*this, "ASYMM"};
    forms::Label recutCaption{*this, "Label2"};
    forms::Label recutWeight{*this, "Label3"};
    forms::Label recutCutGrade{*this, "Label7"};
    forms::Label recutSymmetryGrade{*this, "ASYMM_1"};
    forms::Line sideDivider{*this, "Line1"};
    forms::ControlArray<forms::Line> fieldDividers{*this, "Line2", 0, 6};
    forms::Grid MSF{*this, "MSF"};
    forms::CommandButton printButton{*this, "Command1"};
    forms::CommandButton Cmd_GIA_SYM{*this, "Cmd_GIA_SYM"};

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Cmd_GIA_SYM_Click();
    void Command1_Click();

    // Marks and colours grid row RowIndex (table row RowIndex - 1) by its grades at
    // the value and at the value minus and plus its allowance.
    void SetLimitColor(float CurGrade, float MinLimitGrade, float MaxLimitGrade, float RowIndex);

    // The mean of the facet values par1 & 1 .. par1 & tot_n that lie at most
    // allo_diff above the value of par1 & "MIN"; 0 when none does. Leaves the kept
    // values' extremes in RecutFacetMax and RecutFacetMin.
    float findpar(const std::string& par1, int16_t tot_n, float allo_diff, const ExportKey& key);
    float RecutFacetMax = 0, RecutFacetMin = 100, RecutFacetSpread = 0;

private:
    // One pass of the load; false when the diameter sum is 0 and the load ends.
    bool gradePass(const ExportKey& key, const ExportKeyMeasured& measured);
    // The symmetry rows 0 to 16 and the overall row of SymDetailTable.
    bool gradeRows(const ExportKey& key, const ExportKeyMeasured& measured);
    // The overall row of SymDetailTable and the main window's symmetry box.
    void showOverall(int16_t SymGrade);
    // The recut side of the table and the recut proportions, when asked for.
    void recutPass(const ExportKey& key);
    // The grid, the labels of the pass and the recut table's every-load cells.
    void fillGrid();
    // The grid's columns, and its rows from the two tables; marked: each graded row
    // coloured and marked by its border grades.
    void layoutGrid();
    void writeGridRows(bool marked);
    // A stone without symmetry measurements (opened from a stone file): both tables and the
    // overall grade "-", nothing graded.
    void showNotMeasured();
    // The GIA class name of a grade, looked up once per grade within a load.
    std::string className(int16_t grade);

    Program& program_;
    std::array<std::optional<std::string>, 5> classNames_;
    // Each symmetry row's deviation and the scanner's own value (none when it measured
    // none), worked out once per load.
    struct RowFigures {
        double deviation = 0;
        std::optional<double> value;
    };
    std::vector<RowFigures> rowFigures_;
};

// Which recut-in-symmetry buttons a stone allows: "Recut in [EX] Sym" to
// "Recut in [FR] Sym" at 0 to 3 and "Recut in [ORG] Sym" at 4.
std::array<bool, 5> symmetryRecutButtons(int16_t GiaCutSerial, int16_t SymGrade, int16_t SemiPolishedFlag);

}  // namespace facetrix
