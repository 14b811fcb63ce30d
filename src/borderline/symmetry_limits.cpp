// The rows of the symmetry border viewer and the allowances stored for them.

#include "borderline/symmetry_limits.h"

#include "common/main_api.h"
#include "program.h"
#include "vb/number.h"
#include "vb/text.h"

namespace facetrix {

frmlimit_sym::frmlimit_sym() : Form("frmlimit_sym") {
    setCaption("SYMMETRY LIMITS");
    ssGrid.setCols(2);
    ssGrid.setRows(21);
}

namespace LimitGridLayout_sym {

namespace {
// The captions of the viewer's rows: two header rows, the graded symmetry rows, an
// empty row and the overall row.
std::vector<std::string> viewerRows(const Program& program) {
    const auto& table = program.symmetry.SymDetailTable;
    std::vector<std::string> rows = {"PARAMETERS", ""};
    for (int k = 0; k <= 16; ++k) rows.push_back(table[static_cast<std::size_t>(k)][0]);
    rows.emplace_back();
    rows.push_back(table[22][0]);
    return rows;
}
}  // namespace

void LayoutSymGrid(Program& program) { LoadSymLimits(program); }

void LoadSymLimits(Program& program) {
    auto& grid = program.forms.get<frmlimit_sym>().ssGrid;
    const auto rows = viewerRows(program);
    grid.setRows(static_cast<int>(rows.size()));
    const std::string key = "SOFTWARE\\Brillora\\Limits_sym\\" + program.borderline.LabRegKey;
    for (int r = 0; r < grid.Rows(); ++r) {
        const std::string& caption = rows[static_cast<std::size_t>(r)];
        grid.setTextMatrix(r, 0, caption);
        const std::string name = vb::Replace(vb::Replace(caption, " ", "_"), "+", "");
        const double limit = vb::Val(program.common.SettingsApi.RegKeyValues(HKEY_CURRENT_USER, key, name));
        grid.setTextMatrix(r, 1, vb::CStr(limit));
        program.borderline.BorderLimits.at(static_cast<std::size_t>(r)) = static_cast<float>(limit);
    }
    grid.setTextMatrix(0, 0, "PARAMETERS");
    grid.setTextMatrix(0, 1, "           LIMITS");
}

}  // namespace LimitGridLayout_sym
}  // namespace facetrix
