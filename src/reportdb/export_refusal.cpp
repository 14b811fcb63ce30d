// The scan export's check for every road that reads it, with the class database's rules
// of a shape the report window grades.

#include "reportdb/export_refusal.h"

#include "classifier/class_database.h"
#include "classifier/rule_keys.h"
#include "common/profile_readers.h"
#include "common/shape_names.h"
#include "input/graded_export_keys.h"
#include "input/input_state.h"
#include "input/scan_export_check.h"
#include "input/shown_stone_identity.h"
#include "platform/db/connection.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/step.h"

#include <algorithm>

namespace facetrix {

namespace {

// Why a stone the report window grades by the class database's rules cannot be graded: a
// key its road or its rules read without a usable number. A class database that cannot be
// read names no rule's key: the grading then says what is wrong with it.
std::optional<std::string> missingRuleKey(Program& program, const std::filesystem::path& file,
                                          const ScanExportNumbers& numbers) {
    const std::string type = xProfileString::ReadProfileString("NumericalParameters", "CUTTING_TYPE", file);
    if (isBrilliant(type) || isShape(type, "Rough") || isShape(type, "SemiPolish")) return std::nullopt;
    std::vector<std::string> keys = reportWindowKeys();
    vb::step([&] {
        db::Connection classes;
        classes.openForReading(program.folder.find("Class.mdb"));
        for (std::string& key : ruleTableKeys(classes, type))
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
    });
    return missingKeyProblem(file, numbers, keys, "a stone of cutting type " + type + " is not graded without it");
}

}  // namespace

std::vector<std::string> knownCuttingTypes(const Program& program) {
    std::vector<std::string> types = {"Brilliant", "Rough", "SemiPolish"};
    vb::step([&] {
        for (auto& shape : shapesMapped(program.folder.find("Shapes.txt")))
            if (std::find(types.begin(), types.end(), shape) == types.end()) types.push_back(std::move(shape));
    });
    return types;
}

std::optional<std::string> scanExportRefusal(Program& program, const std::filesystem::path& file) {
    ScanExportNumbers numbers;
    const auto known = knownCuttingTypes(program);
    auto problem = scanExportProblem(file, known, &numbers);
    if (!problem) return missingRuleKey(program, file, numbers);
    // A shape the program would know but for a damaged result-table map: the map is named,
    // where the cutting type is what the check refused (the check then says otherwise with
    // the type known).
    const std::string type = xProfileString::ReadProfileString("NumericalParameters", "CUTTING_TYPE", file);
    auto withType = known;
    withType.push_back(type);
    if (std::none_of(known.begin(), known.end(), [&](const std::string& k) { return isShape(type, k); }) &&
        scanExportProblem(file, withType) != problem) {
        const auto map = program.folder.find("Shapes.txt");
        const ShapeMapAnswer answer = shapeMapAnswer(map, type, db::Connection());
        if (!answer.fault.empty()) problem->append(" ").append(shapeMapFaultText(map, answer.fault)).append(".");
    }
    return problem;
}

namespace {

void tellRefusal(Program& program, const std::string& prompt) {
    platform::MessageRequest message;
    message.prompt = prompt;
    message.buttons = platform::MsgBoxButtons::OKOnly;
    message.icon = platform::MsgBoxIcon::Exclamation;
    vb::step([&] { program.dialogs().msgBox(message); });
}

// What opens the stone the working export holds now, or brings the stone shown's back.
std::string remedy(const Program& program, ExportHolds holds) {
    if (program.input.ShownIdentity.road == StoneRoad::ReportWindow)
        return holds == ExportHolds::NoExport
                   ? "Put the stone's export back as Test.txt to go on with it."
                   : "The report window grades the stone it was started with: start the program again to grade "
                     "the export now beside it.";
    return holds == ExportHolds::NoExport
               ? "Put the stone's export back as Test.txt to go on with it, or open another with File > Open "
                 "Vuvide Polish Data (Ctrl+H)."
               : "The main window's Load Reports, or its File > Open Vuvide Polish Data (Ctrl+H), opens the "
                 "stone it holds now.";
}

}  // namespace

bool exportChangeRefused(Program& program, const std::string& command, const std::string& consequence) {
    const ExportHolds holds = workingExportHolds(program);
    if (holds != ExportHolds::AnotherStone && holds != ExportHolds::NoExport) return false;
    tellRefusal(program, exportChangeText(program) + "\r\n" + command + consequence + " " + remedy(program, holds));
    return true;
}

bool workingExportRefused(Program& program, const std::string& command) {
    const ExportHolds holds = workingExportHolds(program);
    const bool changed = holds == ExportHolds::AnotherStone || holds == ExportHolds::NoExport;
    std::optional<std::string> problem;
    if (program.folder.present("Test.txt")) problem = scanExportRefusal(program, program.folder.find("Test.txt"));
    if (!changed && !problem) return false;
    std::string prompt;
    if (changed) prompt.append(exportChangeText(program)).append("\r\n");
    if (problem) prompt.append(*problem).append("\r\n");
    if (changed) prompt.append(command).append(" was not run. ");
    prompt.append("Nothing of it was read, graded or stored: the stone shown stays as it was.");
    if (changed) prompt.append(" ").append(remedy(program, holds));
    tellRefusal(program, prompt);
    return true;
}

}  // namespace facetrix
