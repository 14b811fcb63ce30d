// The main window's grading of one laboratory: the steps before the rule table that
// reach the symmetry, the GIA engine and the reports database.

#include "multigrade/main_window_cut_class.h"

#include "classifier/azimuth_summary.h"
#include "classifier/main_window_rule_tables.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "engines/gia/gia_symmetry_tables.h"
#include "program.h"
#include "reportdb/record_writers.h"
#include "symmetry/gia_symmetry_step.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix {

std::string GetCutClass(Program& program, const std::string& pClassType, const std::string& eLab, int16_t eCnt) {
    // A value of the option that is no number fails the test, which takes the same road.
    const bool integral = vb::testOrTrue([&] {
        const bool intOn = vb::CDbl(program.app.OptInt) == 1;
        return intOn && pClassType == "Cut";
    });
    if (integral) return GetCutClass_H(program, pClassType, eLab, eCnt);
    if (eLab == "OPT.SYM" && pClassType == "Cut") vb::step([&] { OpticalSym(program); });
    if (eLab == "GIA" && pClassType == "Cut") {
        vb::step([&] { refreshGiaSymmetry(program); });
        vb::step([&] { SaveFacetDat(program); });
        // The pair's graders set the row being graded to eCnt before they call.
        vb::step([&] { fillgiasym(program, program.common.ReportConnection, eCnt); });
        return std::string();
    }
    return GetCutClass_H(program, pClassType, eLab, eCnt);
}

}  // namespace facetrix
