// The symmetry border viewer's rows and allowances, laid out from the GIA symmetry
// table that the last GIA symmetry calculation left in SymDetailTable.

#include "symmetry/symmetry_border_grid.h"

#include "common/common_state.h"
#include "common/main_api.h"
#include "common/symmetry_state.h"
#include "forms/forms.h"
#include "forms/windows/border_viewers.h"
#include "input/borderline_state.h"
#include "program.h"
#include "vb/number.h"
#include "vb/text.h"

#include <string>

namespace facetrix {

namespace {

// The short code of each GIA symmetry row, shown in the viewer's last column.
const char* const kSymmetryCodes[17] = {"OR", "TV",  "CV",  "PV",   "SV",   "SB",  "MM",  "MS", "Fac",
                                        "GV", "CHV", "PHV", "T/oc", "C/oc", "T/c", "ALN", "TEV"};

}  // namespace

namespace LimitGridLayout_sym {

void LayoutSymGrid(Program& program) {
    const auto& table = program.symmetry.SymDetailTable;
    auto& MSF = program.forms.made<frmlimit_sym>().MSF;
    MSF.setRows(21);
    // Copies one table row into the viewer; the columns change order, table columns 0, 3, 7, 4 and
    // 8 becoming viewer columns 0 to 4.
    auto fill = [&](int row, const std::array<std::string, 12>& cells) {
        MSF.setTextMatrix(row, 0, cells[0]);
        MSF.setTextMatrix(row, 1, cells[3]);
        MSF.setTextMatrix(row, 2, cells[7]);
        MSF.setTextMatrix(row, 3, cells[4]);
        MSF.setTextMatrix(row, 4, cells[8]);
    };
    for (int r = 0; r <= 16; ++r) fill(r + 2, table[static_cast<std::size_t>(r)]);
    for (int c = 0; c <= 4; ++c) MSF.setTextMatrix(19, c, "");
    fill(20, table[symRow::Overall]);
    for (int r = 0; r <= 16; ++r) MSF.setTextMatrix(r + 2, 5, kSymmetryCodes[r]);
    // Comes last because it works from the viewer's row count.
    LoadSymLimits(program);
}

void LoadSymLimits(Program& program) {
    auto& window = program.forms.made<frmlimit_sym>();
    auto& MSF = window.MSF;
    auto& ssGrid = window.ssGrid;
    for (int c = 2; c <= 4; ++c) MSF.setTextMatrix(0, c, program.borderline.LabDisplayName);
    // Must precede the loop, which takes its setting names from the limits grid's first column.
    matchLimitsGrid(MSF, ssGrid);
    const std::string key = "SOFTWARE\\Brillora\\Limits_sym\\" + program.borderline.LabRegKey;
    for (int i = 2; i < MSF.Rows(); ++i) {
        // Blanks are replaced before "+" is dropped, so a caption "A + B" reads the setting
        // "A__B", with two underscores.
        const std::string name = vb::Replace(vb::Replace(ssGrid.TextMatrix(i, 0), " ", "_"), "+", "");
        // Val gives 0 for text that does not start with a number, so an empty setting counts as an
        // allowance of 0.
        const double allowance = vb::Val(program.common.SettingsApi.RegKeyValues(HKEY_CURRENT_USER, key, name));
        ssGrid.setTextMatrix(i, 1, vb::CStr(allowance));
        const auto row = static_cast<std::size_t>(i - 2);
        // Viewer rows past the end of SymBorderLimits get their grid text only.
        if (row < program.borderline.SymBorderLimits.size())
            program.borderline.SymBorderLimits[row] = vb::CSng(allowance);
    }
    headLimitsGrid(ssGrid);
    // The loop writes a figure for each viewer row from 2 on, including the empty and overall rows
    // at the end; the last two grid rows are blanked again. This touches the displayed text only,
    // not SymBorderLimits.
    const int last = ssGrid.Rows() - 1;
    ssGrid.setTextMatrix(last, 1, "");
    ssGrid.setTextMatrix(last - 1, 1, "");
}

}  // namespace LimitGridLayout_sym

}  // namespace facetrix
