// Each key of each sample export in turn removed, emptied, written "-" or with its name
// garbled: the run is refused naming the key, or grades the stone exactly as it grades
// the sample, every class of its result table included. A key a grader reads is never
// taken as 0 in silence. The keys an oval and a princess are refused without are those
// README names for their shapes. A key a round brilliant may lack changes no grade of any
// road, whatever value it holds.
#include "app/run_report.h"
#include "app/startup_road.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/shape_names.h"
#include "forms/windows/main_window_controls.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "input/scan_export_ranges.h"
#include "platform/program_end.h"
#include "platform/text_case.h"
#include "reportdb/export_refusal.h"
#include "support/database_dump.h"
#include "support/readme_keys.h"
#include "vb/number.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace facetrix;
using facetrix::testing::kSamples;

namespace {

// A key line's value replaced, or the line taken out (value null).
std::string withKey(std::string text, const std::string& key, const char* value, bool garbled = false) {
    const auto at = text.find("\n" + key + "=") + 1;
    const auto end = text.find('\n', at) + 1;
    if (garbled)
        text[at] = text[at] == 'Q' ? 'X' : 'Q';
    else if (!value)
        text.erase(at, end - at);
    else
        text.replace(at, end - at, key + "=" + value + "\r\n");
    return text;
}

struct Change {
    const char* name;
    const char* value;  // null: the line is taken out (or garbled)
    bool garbled;
};
const Change kChanges[] = {
    {"removed", nullptr, false},
    {"empty", "", false},
    {"dash", "-", false},
    {"garbled", nullptr, true},
};

// What the run graded: its printout without the lines that show the export's own values
// (the stone id, the stone's values and the actual record's measures and weight), and
// every class of the result table it graded into, parameter by parameter.
std::string grades(Program& program) {
    std::ostringstream out, err;
    printRunReport(program, out, err);
    std::istringstream lines(out.str());
    std::string kept, line;
    bool values = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("STONE_ID:")) values = true;
        if (line.starts_with("Actual record")) values = false;
        const bool measure =
            line.starts_with("  ") &&
            (line.find(" (mm): ") != std::string::npos || line.find(" (%): ") != std::string::npos ||
             line.find(" (degrees): ") != std::string::npos || line.find(" (ct): ") != std::string::npos);
        if (!values && !measure) kept += line + "\n";
    }
    const auto* report = program.forms.find<ReportForm>();
    const std::string table = isBrilliant(program.app.CuttingType) ? program.classifier.ResultTable
                              : report                             ? report->ResultTable
                                                                   : "";
    if (!table.empty()) kept += facetrix::testing::dumpDatabase(program.folder.find("Reports.mdb"), {table}).rows;
    return kept;
}

// The installation with the export given. The grade grid, the program and its modules are
// only read (no case here writes them): linked where the folders allow it, not copied, so
// that a run costs little more than its road.
struct SampleHome : facetrix::testing::AppHome {
    explicit SampleHome(const std::string& text) : AppHome(false) {
        for (const auto& entry : std::filesystem::directory_iterator(FACETRIX_BUILT_HOME)) {
            const auto name = entry.path().filename();
            std::error_code linked = std::make_error_code(std::errc::not_supported);
            if (name == "GIAGrid.dat" || name == "facetrix" || name.extension() == ".so")
                std::filesystem::create_hard_link(entry.path(), home() / name, linked);
            if (linked) install(name);
        }
        write("Test.txt", text);
    }
    void road() {
        try {
            SetR7ProcessStatus::Main(program);
        } catch (const ProgramEnd&) {}
    }
};

std::string gradedRun(const std::string& text) {
    SampleHome t(text);
    t.road();
    return t.program.app.runRefused.empty() ? grades(t.program) : "refused: " + t.program.app.runRefused;
}

// The keys of an export, in its order.
std::vector<std::string> keysOf(const std::string& text) {
    std::vector<std::string> keys;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (const auto eq = line.find('='); eq != std::string::npos) keys.push_back(line.substr(0, eq));
    return keys;
}

// The keys README calls required of a sample of a shape the report window grades; none for
// a round brilliant (tests/input/scan_export_check_test.cpp compares those).
std::optional<std::set<std::string>> readmeRequired(const std::string& sample) {
    using namespace facetrix::testing;
    const std::string passage = readmeBetween("A stone of another cutting type", "Every other key") + "Every other key";
    const std::string shape = sample == "oval.txt"       ? "an oval needs"
                              : sample == "princess.txt" ? "a princess needs"
                                                         : "";
    if (shape.empty()) return std::nullopt;
    std::set<std::string> keys = namedKeys(between(passage, "its weight", "(the computed"));
    keys.merge(namedKeys(between(passage, shape, sample == "oval.txt" ? "; a princess" : "Every other key")));
    return keys;
}

class MissingKey : public ::testing::TestWithParam<std::tuple<const char*, Change>> {};

TEST_P(MissingKey, IsRefusedByNameOrChangesNoGrade) {
    const auto& [sample, change] = GetParam();
    const std::string text = facetrix::testing::fileBytes(kSamples / sample);
    SampleHome clean(text);
    const std::string expected = gradedRun(text);
    ASSERT_EQ(expected.find("refused"), std::string::npos) << expected;
    std::set<std::string> refused;
    for (const std::string& key : keysOf(text)) {
        const std::string changed = withKey(text, key, change.value, change.garbled);
        const auto problem = scanExportRefusal(clean.program, clean.write("Test.txt", changed));
        if (problem) {
            EXPECT_NE(problem->find(key), std::string::npos) << key << ": " << *problem;
            refused.insert(key);
        } else {
            EXPECT_EQ(gradedRun(changed), expected) << key;
        }
    }
    if (auto required = readmeRequired(sample)) {
        required->insert("CUTTING_TYPE");  // every export names its cutting type
        EXPECT_EQ(refused, *required);
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, MissingKey,
                         ::testing::Combine(::testing::Values("older_generation.txt", "newer_generation.txt",
                                                              "poor_stone.txt", "oval.txt", "princess.txt"),
                                            ::testing::ValuesIn(kChanges)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param);
                             name = name.substr(0, name.find('.'));
                             return name + "_" + std::get<1>(info.param).name;
                         });

}  // namespace

namespace {

// Every grade a round brilliant's roads give: the start-up road's (its printout, its result
// table and the grade export "Grade.txt"), then the report window's ("New Reports": its
// result table and grade export). The grade export's stone id is the export's own value.
std::string everyGrade(const std::string& text) {
    SampleHome t(text);
    t.options({{"ExCutSym", "1"}});
    t.road();
    if (!t.program.app.runRefused.empty()) return "refused: " + t.program.app.runRefused;
    const auto gradeExport = [&] {
        std::string lines = t.read("Grade.txt");
        const auto id = lines.find("STONE_ID=");
        return id == std::string::npos ? lines : lines.erase(id, lines.find('\n', id) - id);
    };
    std::string all = grades(t.program) + gradeExport();
    try {
        t.window().ToolBar.userClick(24);  // "New Reports"
    } catch (const ProgramEnd&) {
        return all + "the report window ended the program";
    }
    return all + grades(t.program) + gradeExport();
}

// Other values a key may hold: the ends of its range, else a number or a word.
std::vector<std::string> otherValues(const std::string& key) {
    const std::string upper = platform::toUpperAscii(key);
    if (const auto range = rangeOf(upper)) return {vb::CStr(range->low), vb::CStr(range->high)};
    if (namesMeasure(upper)) return {"0", "25"};
    return {"0", "Other"};
}

class OptionalKey : public ::testing::TestWithParam<const char*> {};

// A key the check lets a round brilliant's export lack is read by no engine, record,
// report or export that grades: the export with any other value of it is graded alike on
// every road (or refused, when the value contradicts the stone's other values). The mark
// of the newer generation is the one key whose absence changes how the stone is read
// (from its facets, as one of the older generation), never into a placeholder.
TEST_P(OptionalKey, ChangesNoGradeOfAnyRoadWhateverItsValue) {
    const std::string text = facetrix::testing::fileBytes(kSamples / GetParam());
    SampleHome clean(text);
    const std::string expected = everyGrade(text);
    ASSERT_EQ(expected.find("refused"), std::string::npos) << expected;
    for (const std::string& key : keysOf(text)) {
        if (key == "CUTTING_TYPE" || key == "DIAMETER_MM_GIA_ROUNDED") continue;
        if (scanExportRefusal(clean.program, clean.write("Test.txt", withKey(text, key, nullptr)))) continue;
        for (const std::string& value : otherValues(key)) {
            const std::string changed = withKey(text, key, value.c_str());
            if (scanExportRefusal(clean.program, clean.write("Test.txt", changed))) continue;
            EXPECT_EQ(everyGrade(changed), expected) << key << "=" << value;
        }
    }
}

// The newer generation's export has the same readers; it may lack the older generation's
// facets besides, which only the GIA-rounded set of that generation reads.
INSTANTIATE_TEST_SUITE_P(Samples, OptionalKey, ::testing::Values("older_generation.txt", "poor_stone.txt"),
                         [](const auto& info) {
                             const std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
