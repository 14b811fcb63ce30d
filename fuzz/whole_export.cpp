// Feeds arbitrary bytes as the scan export to the road's own sequence: the export check,
// and for an export it takes, the reader and the grading of every laboratory, in a
// program folder holding the built installation data. Nothing may crash or show
// undefined behaviour; an export the check refuses is never read and changes nothing of
// the stone before it; an accepted one is loaded with the value of each key as the one
// reading of the export gives it (the stone's entries and the GIA-rounded diameter, the
// export's own for a semi-polished model). At exit it prints how many inputs reached the
// grading and how many came out with every laboratory's class, the proof that the
// grading is reached. Every number the check took is the number each reader of the
// program takes from its text (the lenient and the strict reading, the rule tables' and
// the symmetry's leading number, a value written as text and read back, SQLite's reading
// in the reports database's views, the newer generation's GIA-rounded set as loaded):
// a spelling they read two ways aborts. The GIA-rounded total depth is always the one the
// millimetres give.

#include "common/app_state.h"
#include "common/cut_geometry.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/leading_number.h"
#include "common/profile_readers.h"
#include "common/round_off.h"
#include "common/scan_export_entries.h"
#include "engines/gia/gia_state.h"
#include "grading/grading_dispatch.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "input/scan_export_check.h"
#include "input/scan_export_reader.h"
#include "input/stone_params.h"
#include "installed_program.h"
#include "platform/db/recordset.h"
#include "platform/text_case.h"
#include "reportdb/export_refusal.h"
#include "vb/number.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace facetrix;
namespace fs = std::filesystem;

namespace {

// Inputs that reached the grading, and those after which every laboratory had a class.
struct GradingCount {
    long graded = 0, everyLab = 0;
    ~GradingCount() {
        std::fprintf(stderr, "whole_export: %ld inputs graded, %ld with every laboratory's class\n", graded, everyLab);
    }
};
GradingCount gradingCount;

// The class each of the six laboratories' gradings sets.
std::array<std::string*, 6> labClasses(Program& program) {
    std::array<std::string*, 6> grades{};
    const int labs[] = {lab::AGS, lab::AGSGold, lab::HRDHeartsArrows, lab::HRD2009, lab::IIDGR, lab::GIA};
    for (std::size_t i = 0; i < grades.size(); ++i) grades[i] = &shownResult(program, labs[i]).grade;
    return grades;
}

// The export's values by upper-case key, as the one reading gives them.
using ExportValues = std::map<std::string, std::string>;
ExportValues oneReading(const fs::path& exportFile) {
    ExportValues values;
    for (const auto& entry : scanExportEntries(exportFile))
        values.emplace(platform::toUpperAscii(entry.key), entry.value);  // the first of equal keys
    return values;
}

// The entry of a key as the reader keeps it: "-" for a missing key, the untouched buffer
// for an empty value, else the value cut to the reader's 254 characters.
std::string asLoaded(const ExportValues& values, const std::string& key) {
    const auto it = values.find(key);
    if (it == values.end()) return "-";
    if (it->second.empty()) return untouchedProfileBuffer();
    return it->second.substr(0, 254);
}

// Every entry the reader fills from one key and keeps as read holds that key's value, and
// the GIA-rounded diameter of an older export is the one its diameters give.
void expectOneReading(Program& program, const ExportValues& values) {
    const auto& P = program.input.StoneParams;
    for (const StoneParamKey& key : stoneParamKeys()) {
        const int i = key.index;
        const bool keptAsRead = i < stone::DiameterDeviation || i > stone::EstimatedWeight;
        if (!keptAsRead || i == stone::CrownPaintingKind || i == stone::PavilionPaintingKind) continue;
        if (P.at(static_cast<std::size_t>(i)) != asLoaded(values, key.key)) std::abort();
    }
    if (program.input.IsCarbonExport) return;
    // A semi-polished model (any flag but "0", a missing one included) leaves the
    // completed values in the GIA-rounded set: its diameter is the export's own.
    if (asLoaded(values, "MODEL_IS_SEMI_POLISHED") != "0") {
        if (program.input.GiaRoundedParams.Diameter.toText() != asLoaded(values, "DIAMETER_MM")) std::abort();
        return;
    }
    const auto number = [&](const char* key) { return vb::Val(asLoaded(values, key)); };
    const double diameter =
        xPublicVar::RoundOff(vb::Variant(geometry::meanExtremeDiameter(
                                 number("DIAMETER_MM_MIN"), number("DIAMETER_MM_MAX"), number("DIAMETER_MM"))),
                             3);
    if (program.input.GiaRoundedParams.Diameter.toNumber() != diameter) std::abort();
}

// Whatever the generation and the completion, the GIA-rounded total depth is the one the
// export's millimetres give over the set's diameter (none without a diameter).
void expectTotalDepthFromMillimetres(Program& program, const ExportValues& values) {
    const auto& gia = program.input.GiaRoundedParams;
    const double diameter = gia.Diameter.toNumber();
    if (diameter == 0) return;
    const double millimetres = xPublicVar::RoundOff(vb::Variant(vb::Val(asLoaded(values, "TOTAL_DEPTH_MM"))), 3);
    if (gia.TotalDepth.toNumber() != xPublicVar::RoundOff(vb::Variant(millimetres * 100 / diameter), 2)) std::abort();
}

// The number SQLite takes from a text where the reports database's views compare it.
double sqliteNumber(const db::Connection& reports, const std::string& text) {
    db::Recordset rs;
    rs.open(reports, "Select CAST(? AS REAL)", {vb::Variant(text)});
    return rs.field(0).toNumber();
}

// Each reading of a number's text gives the check's number.
void expectEveryReaderTakesTheCheckNumber(Program& program, const ExportValues& values, const ScanExportNumbers& taken,
                                          const db::Connection& reports) {
    for (const auto& [key, number] : taken) {
        const auto it = values.find(key);
        if (it == values.end() || it->second != number.text) std::abort();
        const std::string& text = number.text;
        std::vector<double> readings = {
            vb::Val(text),                     // the graders' lenient reading
            leadingNumber(text),               // the rule tables and the symmetry
            vb::Val(vb::CStr(vb::Val(text))),  // a value written as text and read back
            sqliteNumber(reports, text),       // the reports database's views
        };
        // A text that is a number as a whole ("12.5 mm" is none) reads so strictly too.
        if (vb::IsNumeric(text)) {
            readings.push_back(vb::CDbl(text));                // the strict reading
            readings.push_back(vb::Variant(text).toNumber());  // a text held as a value
        }
        for (const double reading : readings)
            if (reading != number.value) std::abort();
    }
    // The semi-polished flag, as the reader set it.
    if (const auto flag = taken.find("MODEL_IS_SEMI_POLISHED");
        flag != taken.end() && flag->second.value != program.input.SemiPolishedFlag)
        std::abort();
    if (!program.input.IsCarbonExport) return;
    const auto& gia = program.input.GiaRoundedParams;
    // A semi-polished model's completion leaves its completed entries in the set (the
    // entries themselves come back to the values as read at the end of the load, and the
    // completion may have replaced any of them): each is a text every reader takes as one
    // number.
    if (program.input.SemiPolishedFlag == 1) {
        for (const GiaRoundedSlot& slot : kGiaProportionSlots) {
            const vb::Variant& completed = gia.*slot.rounded;
            if (!completed.isText()) continue;  // the total depth, a number from the millimetres
            const std::string text = completed.toText();
            if (!vb::IsNumeric(text) || completed.toNumber() != vb::Val(text) || vb::CDbl(text) != vb::Val(text))
                std::abort();
        }
        return;
    }
    // The newer generation's GIA-rounded set, as the reader loaded it.
    const std::pair<const char*, double> loaded[] = {
        {"DIAMETER_MM_GIA_ROUNDED", gia.Diameter.toNumber()},
        {"TABLE_SIZE_GIA", gia.Table.toNumber()},
        {"CROWN_ANGLE_GIA", gia.CrownAngle.toNumber()},
        {"PAVILION_ANGLE_GIA", gia.PavilionAngle.toNumber()},
        {"STAR_LENGTH_GIA", gia.Star.toNumber()},
        {"CULET_SIZE_GIA", gia.Culet.toNumber()},
    };
    for (const auto& [key, value] : loaded)
        if (taken.contains(key) && taken.at(key).value != value) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::InstalledProgram installed("whole");
    Program& program = *installed.program;
    const fs::path exportFile = installed.home / "Test.txt";
    {
        std::ofstream out(exportFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    installed.dialogs.clearCalls();
    static const auto cuttingTypes = knownCuttingTypes(program);
    const auto classes = labClasses(program);
    // The stone and the grades the last accepted export left.
    static std::vector<std::string> lastStone;
    const auto stoneAndGrades = [&] {
        std::vector<std::string> all(program.input.StoneParams.begin(), program.input.StoneParams.end());
        for (const std::string* grade : classes) all.push_back(*grade);
        return all;
    };
    static db::Connection reports;
    if (!reports.isOpen()) reports.open(installed.home / "Reports.mdb");
    ScanExportNumbers taken;
    if (scanExportProblem(exportFile, cuttingTypes, &taken)) {
        // The road ends here for such an export, and the stone before it stays as it was.
        if (gradingCount.graded > 0 && stoneAndGrades() != lastStone) std::abort();
        return 0;
    }

    program.app.CuttingType = "Brilliant";
    program.app.OptFast = "0";
    program.grading.CutLabIndex = lab::GIA;
    vb::step([&] { GetPolishData(program, exportFile.string()); });
    if (program.input.StoneParams.size() != 54) std::abort();
    const ExportValues values = oneReading(exportFile);
    expectOneReading(program, values);
    expectEveryReaderTakesTheCheckNumber(program, values, taken, reports);
    expectTotalDepthFromMillimetres(program, values);
    for (std::string* grade : classes) grade->clear();
    vb::step([&] { FindClass(program, 1); });
    ++gradingCount.graded;
    lastStone = stoneAndGrades();
    if (std::none_of(classes.begin(), classes.end(), [](const std::string* grade) { return grade->empty(); }))
        ++gradingCount.everyLab;
    return 0;
}
