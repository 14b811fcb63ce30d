// The overall class serials of the engines' last gradings.

#include "grading/overall_serials.h"

#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "grading/lab_results.h"
#include "program.h"
#include "vb/number.h"

#include <string>

namespace facetrix {

namespace {
// Turns a result's serial text into a number. Empty or non-numeric text gives none rather than the
// 0 that Val would make of it, which would compare as a better class than 1.
std::optional<double> serialOf(const std::string& text) {
    if (text.empty() || !vb::IsNumeric(text)) return std::nullopt;
    return vb::Val(text);
}
}  // namespace

std::optional<double> overallSerial(Program& program, int lab) {
    switch (lab) {
        case lab::AGS:
        case lab::AGSGold:
        case lab::GIA:
        case lab::HRDHeartsArrows:
        case lab::HRD2009:
        case lab::IIDGR:
            return serialOf(shownResult(program, lab).serial);
        case lab::IGI:
        case lab::UserLab: {
            // A rule-table laboratory's class is the one of its worst row.
            std::optional<double> worst;
            // Rows without a numeric serial are passed over, so serials "2", "" and "5" give 5;
            // with no numeric serial in any row, worst stays empty and the laboratory has no
            // class.
            for (const SubGrade& item : shownResult(program, lab).items)
                if (const auto serial = serialOf(item.serial); serial && (!worst || *serial > *worst)) worst = serial;
            return worst;
        }
        // Any other laboratory number gives none, and no result is looked up for it.
        default:
            return std::nullopt;
    }
}

}  // namespace facetrix
