// The shared engines' results by laboratory.

#include "grading/lab_results.h"

#include "common/classifier_state.h"
#include "common/laboratory.h"
#include "engines/ags_engines.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "engines/hearts_arrows_engine.h"
#include "engines/hrd2009_engine.h"
#include "program.h"

#include <stdexcept>
#include <string>

namespace facetrix {

// Returns the stored result itself, not a copy: FindClass writes grades through this reference and
// resets a laboratory it leaves out by assigning a fresh LabResult to it.
LabResult& shownResult(Program& program, int lab) {
    if (lab == lab::HRDHeartsArrows) return program.engines.HAEngine().result;
    if (lab == lab::AGS) return program.engines.AGSEngine().result;
    if (lab == lab::AGSGold) return program.engines.AGSGoldEngine().result;
    if (lab == lab::HRD2009) return program.engines.HRD2009Engine().result;
    if (lab == lab::GIA) return program.gia.GIAEngine(program).result;
    if (lab == lab::IIDGR) return program.gia.IIDGREngine(program).result;
    if (lab == lab::IGI) return program.classifier.igi;
    if (lab == lab::UserLab) return program.classifier.userLab;
    // ShowLabCaptions asks for every index below kLabCount without catching this, so a laboratory
    // added to that count needs a branch above first.
    throw std::invalid_argument("no typed result for laboratory " + std::to_string(lab));
}

}  // namespace facetrix
