// Makes the objects of one run in a fixed order: the trace of its caught failures, the
// folder and settings, then the
// state of each subsystem (a state made with the Program may use the states made
// before it), then the console dialogs and the system clock; they go in reverse.
#include "program.h"

#include "app/road_records.h"
#include "app/window_makers.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/recut_state.h"
#include "common/reportdb_state.h"
#include "common/symmetry_state.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_state.h"
#include "export/export_state.h"
#include "forms/forms.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "multigrade/multigrade_state.h"
#include "platform/clock.h"
#include "platform/console_dialogs.h"
#include "platform/fs.h"
#include "platform/settings.h"
#include "reportdb/reports_connection.h"
#include "reports/reports_state.h"
#include "vb/failure_trace.h"

#include <optional>
#include <utility>

namespace facetrix {

// Each object is made when the Program's member that refers to it is bound, so the
// members bound before it are there for its constructor.
struct Program::Objects {
    std::optional<vb::FailureTrace> trace;
    std::optional<platform::ProgramFolder> folder;
    std::optional<platform::SettingsStore> settings;
    std::optional<InputState> input;
    std::optional<CommonState> common;
    std::optional<EngineState> engines;
    std::optional<GiaState> gia;
    std::optional<SymmetryState> symmetry;
    std::optional<ClassifierState> classifier;
    std::optional<GradingState> grading;
    std::optional<AppState> app;
    std::optional<ReportDbState> reportdb;
    std::optional<RecordWriterState> recordWriters;
    std::optional<MultigradeState> multigrade;
    std::optional<ReportsState> reports;
    std::optional<BorderlineState> borderline;
    std::optional<RecutState> recut;
    std::optional<ExportState> exports;
    std::optional<forms::Forms> forms;
    std::optional<platform::ConsoleDialogs> consoleDialogs;
    std::optional<platform::SystemClock> systemClock;
};

Program::Program(platform::ProgramFolder folder) : Program(std::move(folder), platform::SettingsStore()) {}

Program::Program(platform::ProgramFolder programFolder, platform::SettingsStore settingsStore)
    : objects_(std::make_unique<Objects>()),
      trace(objects_->trace.emplace()),
      folder(objects_->folder.emplace(std::move(programFolder))),
      settings(objects_->settings.emplace(std::move(settingsStore))),
      input(objects_->input.emplace()),
      common(objects_->common.emplace(settings)),
      engines(objects_->engines.emplace(*this)),
      gia(objects_->gia.emplace()),
      symmetry(objects_->symmetry.emplace()),
      classifier(objects_->classifier.emplace()),
      grading(objects_->grading.emplace(*this)),
      app(objects_->app.emplace()),
      reportdb(objects_->reportdb.emplace()),
      recordWriters(objects_->recordWriters.emplace()),
      multigrade(objects_->multigrade.emplace()),
      reports(objects_->reports.emplace()),
      borderline(objects_->borderline.emplace(*this)),
      recut(objects_->recut.emplace(*this)),
      exports(objects_->exports.emplace(*this)),
      forms(objects_->forms.emplace()),
      dialogs_(&objects_->consoleDialogs.emplace()),
      clock_(&objects_->systemClock.emplace()) {
    // Until a stone file is opened, the GIA-rounded and measured sets count as the stone's
    // (empty before the first export is loaded).
    input.GiaSetsOfStone = true;
    // The windows lower folders use are made through makers, put in place here.
    provideWindows(*this);
    forms.setRoadKeeper([this](const std::function<void()>& road) { keepRoadRecords(*this, road); });
    forms.setFailureTeller([this](const std::exception& failure) { tellRoadFailure(*this, failure); });
}

Program::~Program() = default;

}  // namespace facetrix
