// The state the grading-database class and the table-lookup engines keep for one
// run: the shared connections, the program-wide GradeTables object and the single
// engine objects, each created on first use.

#include "engines/engine_state.h"

namespace facetrix {

std::unique_ptr<GradingHost> makeProgramGradingHost(Program& program);

EngineState::EngineState(Program& program) : EngineState(makeProgramGradingHost(program)) {}

EngineState::EngineState(std::unique_ptr<GradingHost> host) : host_(std::move(host)), databases_(*host_) {}

EngineState::~EngineState() = default;

namespace {
template <typename T>
T& created(std::unique_ptr<T>& slot, GradingDatabases& databases) {
    if (!slot) slot = std::make_unique<T>(databases);
    return *slot;
}
}  // namespace

MainFNC& EngineState::GradeTables() { return created(gradeTables_, databases_); }
MainFNC& EngineState::GradeRangeTables() { return created(gradeRangeTables_, databases_); }
MainAGS& EngineState::AGSEngine() { return created(ags_, databases_); }
MainAGSGOLD& EngineState::AGSGoldEngine() { return created(agsGold_, databases_); }
MainHA& EngineState::HAEngine() { return created(ha_, databases_); }
MainHRD2009& EngineState::HRD2009Engine() { return created(hrd2009_, databases_); }

}  // namespace facetrix
