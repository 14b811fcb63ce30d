// The state the grading-database class and the table-lookup engines keep for one
// run: the shared connections, the program-wide GradeTables object and the single
// engine objects, each created on first use.
#pragma once

#include "engines/ags_engines.h"
#include "engines/grading_databases.h"
#include "engines/grading_host.h"
#include "engines/hearts_arrows_engine.h"
#include "engines/hrd2009_engine.h"
#include "engines/main_fnc.h"

#include <memory>

namespace facetrix {

struct Program;

class EngineState {
public:
    // On the program's stone, folder and dialogs.
    explicit EngineState(Program& program);
    // On a host of the caller's own (tests).
    explicit EngineState(std::unique_ptr<GradingHost> host);
    ~EngineState();
    EngineState(const EngineState&) = delete;
    EngineState& operator=(const EngineState&) = delete;

    GradingHost& host() { return *host_; }
    GradingDatabases& databases() { return databases_; }

    MainFNC& GradeTables();
    // The grading-database object of the grade range windows' routines, and their recordset.
    MainFNC& GradeRangeTables();
    db::Recordset GradeRangeRecordset;
    MainAGS& AGSEngine();
    MainAGSGOLD& AGSGoldEngine();
    MainHA& HAEngine();
    MainHRD2009& HRD2009Engine();

private:
    std::unique_ptr<GradingHost> host_;
    GradingDatabases databases_;
    std::unique_ptr<MainFNC> gradeTables_;
    std::unique_ptr<MainFNC> gradeRangeTables_;
    std::unique_ptr<MainAGS> ags_;
    std::unique_ptr<MainAGSGOLD> agsGold_;
    std::unique_ptr<MainHA> ha_;
    std::unique_ptr<MainHRD2009> hrd2009_;
};

}  // namespace facetrix
