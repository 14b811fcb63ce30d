// The failures the program's roads catch and go on from: every sample on the road without
// anyone at the window (windowless with the installed options, with the automatic recut and
// both border checks, unattended, printed directly) and on the main window's roads catches
// none but the few expected below, each with its reason. The run lists them on standard error when FACETRIX_TRACE asks, and never else.
#include "app/frmgrading.h"
#include "capturing_renderer.h"
#include "forms/forms.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "installed_folder.h"
#include "platform/db/connection.h"
#include "reports/reports_state.h"
#include "support/installation_copy.h"
#include "support/main_window_load.h"
#include "support/process_run.h"
#include "support/temp_folder.h"
#include "vb/failure_trace.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace facetrix;
using facetrix::testing::CapturingRenderer;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;

namespace {

// A failure a road catches on purpose: where it is caught and words of its description.
struct Expected {
    const char* file;
    const char* words;
};

const Expected kExpected[] = {
    // The main window's load shows the FacetWare picture "gia_fw.jpg" beside the program (and
    // "gia_Recut.jpg" or "iidgr1.jpg" with GIA or IIDGR chosen). The pictures are the
    // installer's to supply and the installation ships none; a missing one leaves the picture
    // box empty, as the load's step is meant to.
    {"src/app/main_window_load.cpp", "File not found: "},
    // Ctrl+H takes the stone id from the file's name by the last rule of "Stone_Export.txt"
    // beside the program; a site without the file (none is shipped) keeps the id the export
    // gives, as the command's step is meant to when the rule file cannot be read.
    {"src/app/scan_export_open.cpp", "Stone_EXPORT.txt"},
    // The recut record's marks append "*" to each value that differs from the actual record's;
    // its last column, Load, takes yes or no and refuses a mark, and keeps its value.
    {"src/reportdb/stone_record.cpp", "cannot take the value"},
};

bool expected(const std::string& file, const std::string& description) {
    for (const Expected& e : kExpected)
        if (file == e.file && description.find(e.words) != std::string::npos) return true;
    return false;
}

const char* const kSampleFiles[] = {"older_generation.txt", "newer_generation.txt", "poor_stone.txt", "oval.txt",
                                    "princess.txt"};

// The options file of the road with the automatic recut, the border removal and both
// border-line checks on.
constexpr const char* kEverythingOn =
    "[NumericalParameters]\r\nAutoID=0\r\nExCutSym=0\r\nAutoRecut=1\r\nAutoRecut_Polish=0\r\n"
    "AutoRemove_Border=1\r\nPrint Dialogue=0\r\nExtensive Borderline Checking=1\r\nBorderline Checking=1\r\n"
    "Fast=0\r\nDouble=1\r\nLab=0\r\nInt=0\r\nStr=50.0\r\nUpr=80.0\r\nStn=0\r\nLmt=99\r\nTable Border=0\r\nSemi=0\r\n";

// The lines of the trace on standard error: "  file:line (function): description [kind]".
std::vector<std::string> traceLines(const std::string& err) {
    std::vector<std::string> lines;
    const std::size_t heading = err.find("Failures caught and gone on from: ");
    if (heading == std::string::npos) return lines;
    std::istringstream in(err.substr(err.find('\n', heading) + 1));
    for (std::string line; std::getline(in, line) && line.rfind("  ", 0) == 0;) lines.push_back(line.substr(2));
    return lines;
}

bool expectedLine(const std::string& line) {
    const std::size_t colon = line.find(':');
    const std::size_t words = line.find("): ");
    return colon != std::string::npos && words != std::string::npos &&
           expected(line.substr(0, colon), line.substr(words + 3));
}

// The change counter in a database file's header: every commit to the file moves it by one.
std::uint32_t changeCounter(const fs::path& database) {
    std::ifstream in(database, std::ios::binary);
    unsigned char bytes[28] = {};
    in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    return (std::uint32_t{bytes[24]} << 24) | (std::uint32_t{bytes[25]} << 16) | (std::uint32_t{bytes[26]} << 8) |
           bytes[27];
}

}  // namespace

// The ways the road runs without anyone at the window: with the installed options, with
// the automatic recut and both border checks, unattended (user_end.sh beside the program),
// and with windows nobody sees whose default report prints directly and ends the run.
enum class Way { Installed, EverythingOn, Unattended, Printed };

TEST(SwallowedFailures, TheRoadOfEverySampleCatchesOnlyTheExpectedOnes) {
    for (const Way way : {Way::Installed, Way::EverythingOn, Way::Unattended, Way::Printed}) {
        if (way == Way::Printed && !facetrix::testing::kProgramHasWindows) continue;
        for (const char* sample : kSampleFiles) {
            SCOPED_TRACE(std::string(sample) + ", way " + std::to_string(static_cast<int>(way)));
            TempFolder root;
            const fs::path home = root.path() / "home";
            facetrix::testing::copyInstallation(home);
            fs::copy_file(kSamples / sample, home / "Test.txt", fs::copy_options::overwrite_existing);
            if (way != Way::Installed && way != Way::Unattended)
                std::ofstream(home / "YKExportParam.txt", std::ios::binary) << kEverythingOn;
            if (way == Way::Unattended) std::ofstream(home / "user_end.sh") << "true\n";
            if (way == Way::Printed) {
                db::Connection reports;
                reports.open(home / "Reports.mdb");
                reports.execute("UPDATE NewReportSetting SET RDirect='Yes', ExitPrint=1 WHERE RDef='Yes'");
            }
            const std::uint32_t commitsBefore = changeCounter(home / "Reports.mdb");

            const auto run =
                facetrix::testing::InstalledFolder::run(root.path(), way == Way::Printed, {"FACETRIX_TRACE=1"});
            ASSERT_FALSE(run.timedOut);
            EXPECT_EQ(run.exitCode, 0) << run.err;
            for (const std::string& line : traceLines(run.err))
                EXPECT_TRUE(expectedLine(line)) << "caught and gone on from: " << line;
            // The road's records reach the file in the one commit of its batch: no write
            // of the road goes around it.
            EXPECT_EQ(changeCounter(home / "Reports.mdb"), commitsBefore + 1);
        }
    }
}

// The trace is listed only when asked; a road that catches an expected failure lists it.
TEST(SwallowedFailures, TheTraceIsListedOnlyWhenAsked) {
    for (const char* asked : {"FACETRIX_TRACE=", "FACETRIX_TRACE=0", "FACETRIX_TRACE=1"}) {
        TempFolder root;
        facetrix::testing::copyInstallation(root.path() / "home");
        const auto run = facetrix::testing::InstalledFolder::run(root.path(), false, {asked});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const bool listed = run.err.find("Failures caught and gone on from: ") != std::string::npos;
        EXPECT_EQ(listed, std::string(asked) == "FACETRIX_TRACE=1") << asked << "\n" << run.err;
        if (listed) {
            const auto lines = traceLines(run.err);
            ASSERT_FALSE(lines.empty());
            EXPECT_NE(lines[0].find("src/app/main_window_load.cpp:"), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find("gia_fw.jpg [error 53]"), std::string::npos) << lines[0];
        }
    }
}

// The main window's roads as the grader takes them, on every sample: open it (Ctrl+H), the
// report window, Load Reports, an edit with Enter, MULTI GRADE, RECUT, PRINT.
TEST(SwallowedFailures, TheMainWindowsRoadsCatchOnlyTheExpectedOnes) {
    GradedHome t("older_generation.txt");
    t.road();
    CapturingRenderer printer;
    t.program.reports.renderer = &printer;
    auto& w = t.window();
    struct Road {
        std::string name;
        std::function<void()> press;
    };
    std::vector<Road> roads;
    for (const char* sample : kSampleFiles) {
        const std::string name = sample;
        roads.push_back({"Ctrl+H on " + name, [&t, &w, name] {
                             t.dialogs.answerOpenFile((kSamples / name).string());
                             w.MnuLoadHPData.click();
                         }});
        // The report window first: the main window's roads after it use its records too.
        roads.push_back({"New Reports", [&w] { w.ToolBar.userClick(24); }});
        roads.push_back({"Load Reports", [&w] { w.loadReportsButton.click(); }});
        roads.push_back({"an edit with Enter", [&w] { typeIntoBox(w, 2, "57.5"); }});
        roads.push_back({"MULTI GRADE", [&w] { w.multiGradeButton.click(); }});
        roads.push_back({"RECUT", [&w] { w.btnRecut.click(); }});
        roads.push_back({"PRINT", [&w] { w.printButton.click(); }});
    }
    t.program.trace.clear();
    for (const Road& road : roads) {
        t.program.forms.runUserRoad(road.press);
        for (const vb::CaughtFailure& f : t.program.trace.failures()) {
            const std::string file = vb::shortFileName(f.where.file);
            EXPECT_TRUE(expected(file, f.description))
                << road.name << " caught and went on from: " << file << ":" << f.where.line << " (" << f.where.function
                << "): " << f.description;
        }
        t.program.trace.clear();
    }
    EXPECT_GT(printer.prints, 0);
}

// Under every laboratory chosen, with the automatic recut's trials graded too, the engines'
// grades (the girdle descriptions among them) and the painting of their colours catch no
// failure: on the poor stone, and on the newer sample with a narrow girdle so thin (0.55 %
// to 1.15 %, GIA-rounded 0.5 to 1.8) that the recut's trials thin it past nothing.
TEST(SwallowedFailures, GradingAndPaintingUnderEveryLaboratoryCatchNone) {
    const char* const steps[] = {"src/app/result_colour_view.cpp", "src/engines/ags_engines.cpp",
                                 "src/engines/gia/gia_cut_grade.cpp", "src/engines/gia/iidgr_cut_grade.cpp",
                                 "src/engines/gia/girdle_description.cpp"};
    for (const bool thinGirdle : {false, true})
        for (int lab = 0; lab <= 7; ++lab) {
            SCOPED_TRACE(std::string(thinGirdle ? "thin girdle" : "poor stone") + ", laboratory " +
                         std::to_string(lab));
            GradedHome t(thinGirdle ? "newer_generation.txt" : "poor_stone.txt");
            if (thinGirdle) {
                t.setKey("GIRDLE_NARROW_MIN", "0.55");
                t.setKey("GIRDLE_NARROW_MAX", "1.15");
                t.setKey("GIRDLE_THICKNESS_MIN_GIA", "0.5");
            }
            t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", std::to_string(lab).c_str());
            t.options({{"AutoRecut", "1"}});
            t.road();
            ASSERT_TRUE(t.program.input.StoneLoaded);
            for (const vb::CaughtFailure& f : t.program.trace.failures()) {
                const std::string file = vb::shortFileName(f.where.file);
                for (const char* step : steps)
                    EXPECT_NE(file, step)
                        << file << ":" << f.where.line << " (" << f.where.function << "): " << f.description;
            }
        }
}

// The start-up road under each laboratory chosen on every sample, and with the options that
// change its steps (each on the sample stones with AGS and GIA chosen) catches none but the
// expected ones: the stone's figures, grades and records are read only once they are there.
TEST(SwallowedFailures, EveryLaboratoryAndOptionOnTheRoadCatchesOnlyTheExpectedOnes) {
    struct Options {
        const char* name;
        std::initializer_list<std::pair<const char*, const char*>> keys;
    };
    const Options installed = {"the installed options", {}};
    const Options options[] = {
        {"Fast", {{"Fast", "1"}}},
        {"Fast with the automatic recut", {{"Fast", "1"}, {"AutoRecut", "1"}}},
        {"ExCutSym", {{"ExCutSym", "1"}}},
        {"the automatic recut, the border removal and both border checks",
         {{"AutoRecut", "1"},
          {"AutoRemove_Border", "1"},
          {"Borderline Checking", "1"},
          {"Extensive Borderline Checking", "1"},
          {"Double", "2"}}},
        {"AutoRecut_Polish", {{"AutoRecut", "1"}, {"AutoRecut_Polish", "1"}}},
    };
    const char* const samples[] = {
        "older_generation.txt", "newer_generation.txt", "poor_stone.txt", "thin girdle", "oval.txt", "princess.txt"};
    const auto road = [&](const std::string& sample, int lab, const Options& o) {
        SCOPED_TRACE(sample + ", laboratory " + std::to_string(lab) + ", " + o.name);
        const bool thin = sample == "thin girdle";
        GradedHome t(thin ? "newer_generation.txt" : sample.c_str());
        if (thin) {
            t.setKey("GIRDLE_NARROW_MIN", "0.55");
            t.setKey("GIRDLE_NARROW_MAX", "1.15");
            t.setKey("GIRDLE_THICKNESS_MIN_GIA", "0.5");
        }
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", std::to_string(lab).c_str());
        t.options(o.keys);
        t.road();
        for (const vb::CaughtFailure& f : t.program.trace.failures()) {
            const std::string file = vb::shortFileName(f.where.file);
            EXPECT_TRUE(expected(file, f.description))
                << file << ":" << f.where.line << " (" << f.where.function << "): " << f.description;
        }
    };
    for (const char* sample : samples) {
        for (int lab = 0; lab <= 7; ++lab) road(sample, lab, installed);
        for (const Options& o : options)
            for (const int lab : {0, 2}) road(sample, lab, o);
    }
}

// The roads of the other cutting types and of the scanner's mode files catch none but the
// expected ones: a rough or semi-polished export or model, the report window's road of a
// shape without rules, the rough recut's and the semi-polished recut's imports.
TEST(SwallowedFailures, EveryModeAndShapeCatchesOnlyTheExpectedOnes) {
    struct Case {
        const char* what;
        const char* sample;
        std::pair<const char*, const char*> key;  // a key given another value, {} for none
        const char* modeFile;                     // a copy of the export beside it, nullptr for none
    };
    const Case cases[] = {
        {"a rough export", "older_generation.txt", {"CUTTING_TYPE", "Rough"}, nullptr},
        {"a semi-polished export", "older_generation.txt", {"CUTTING_TYPE", "SemiPolish"}, nullptr},
        {"a semi-polished model", "poor_stone.txt", {"MODEL_IS_SEMI_POLISHED", "1"}, nullptr},
        {"a marquise, which has no rules", "oval.txt", {"CUTTING_TYPE", "Marquise"}, nullptr},
        {"an emerald, which has no rules", "princess.txt", {"CUTTING_TYPE", "Emerald"}, nullptr},
        {"the rough recut's import", "older_generation.txt", {}, "ROUGH_RECUT.txt"},
        {"the semi-polished recut's import", "poor_stone.txt", {"MODEL_IS_SEMI_POLISHED", "1"}, "POLISH_RECUT.txt"},
    };
    for (const Case& c : cases)
        for (const int lab : {0, 2}) {
            SCOPED_TRACE(std::string(c.what) + ", laboratory " + std::to_string(lab));
            GradedHome t(c.sample);
            if (c.key.first) t.setKey(c.key.first, c.key.second);
            if (c.modeFile) t.write(c.modeFile, t.read("Test.txt"));
            t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", std::to_string(lab).c_str());
            t.road();
            for (const vb::CaughtFailure& f : t.program.trace.failures()) {
                const std::string file = vb::shortFileName(f.where.file);
                EXPECT_TRUE(expected(file, f.description))
                    << file << ":" << f.where.line << " (" << f.where.function << "): " << f.description;
            }
        }
}
