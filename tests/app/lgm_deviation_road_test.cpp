// The pavilion-depth spread LGM_DEV is the stone's own from its load on: every road grades
// the symmetry pairs that read it (IGI's rows of the result table) and stores it in the
// user laboratory's record only after it is computed, never empty or the stone before's.

#include "forms/windows/report_form.h"
#include "graded_home.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;

namespace {

// The sample stone with one pavilion depth 4.82 % deeper: its LGM spread is 5.00, IGI's
// "Fair" (the sample's own is 0.37, "Excellent").
struct Spread {
    const char* value;     // as the user laboratory's record keeps it
    const char* igiClass;  // IGI's class of it in the result rows
};
constexpr Spread kDeep{"5", "Fair"};
constexpr Spread kSample{"0.37", "Excellent"};

// The sample's first pavilion depth deepened to `depth` (its shallowest is 42.89).
void deepenOnePavilion(GradedHome& t, const std::filesystem::path& file, const char* depth = "47.89") {
    std::string text = t.read(file.filename().string());
    const std::string key = "PAVILION_DEPTH_PC_1=43.07";
    const auto at = text.find(key);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, key.size(), std::string("PAVILION_DEPTH_PC_1=") + depth);
    t.write(file.filename().string(), text);
}

// IGI's symmetry rows (its own pair and HRD 2009's) and the user laboratory's record.
void expectSpread(GradedHome& t, const Spread& s) {
    const auto rows = t.reportRows("Select RID, Sym_LGM_DEV, sym_Over from RoundCutSym where SYM_LAB='IGI'");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        EXPECT_EQ(row.at("Sym_LGM_DEV"), s.igiClass) << "row " << row.at("RID");
        EXPECT_EQ(row.at("sym_Over"), s.igiClass) << "row " << row.at("RID");
    }
    EXPECT_EQ(t.reportRow("YK08_USERLAB")["A_LGM_DEV"], s.value);
}

struct Case {
    const char* name;
    bool deepStoneFirst;  // the start-up road's stone: the deep one, else the sample
    bool gia;             // "GIA" the chosen symmetry laboratory (no database symmetry is graded)
    std::vector<std::pair<const char*, const char*>> options;
    // The grader's road after the start-up road, if any.
    std::function<void(GradedHome&, const std::filesystem::path& deep)> road;
    Spread expected;
};

void openExport(GradedHome& t, const std::filesystem::path& file) {
    t.dialogs.answerOpenFile(file.string());
    t.window().MnuLoadHPData.click();
}

}  // namespace

TEST(LgmDeviationRoad, EveryRoadGradesAndStoresTheSpreadOfTheStoneItGrades) {
    const auto loadReports = [](GradedHome& t, const std::filesystem::path&) { t.window().loadReportsButton.click(); };
    const auto reportWindow = [](GradedHome& t, const std::filesystem::path&) {
        t.window().ToolBar.userClick(24);  // "New Reports"
        t.program.forms.get<ReportForm>(t.program).loadReportsButton.click();
    };
    const auto openDeep = [](GradedHome& t, const std::filesystem::path& deep) { openExport(t, deep); };
    const auto openSample = [](GradedHome& t, const std::filesystem::path&) {
        openExport(t, kSamples / "older_generation.txt");
    };
    const Case cases[] = {
        {"start-up with windows", true, false, {}, nullptr, kDeep},
        {"start-up with GIA's symmetry", true, true, {}, nullptr, kDeep},
        {"start-up with the automatic recut", true, true, {{"AutoRecut", "1"}}, nullptr, kDeep},
        {"Load Reports", true, true, {}, loadReports, kDeep},
        {"the report window's Load Reports", true, true, {}, reportWindow, kDeep},
        {"Ctrl+H to the deep stone", false, false, {}, openDeep, kDeep},
        {"Ctrl+H to the deep stone with GIA's symmetry", false, true, {}, openDeep, kDeep},
        {"Ctrl+H back to the sample with GIA's symmetry", true, true, {}, openSample, kSample},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GradedHome t("older_generation.txt");
        const std::filesystem::path deep = t.home() / "deep.txt";
        std::filesystem::copy_file(kSamples / "older_generation.txt", deep);
        deepenOnePavilion(t, deep);
        if (c.deepStoneFirst) deepenOnePavilion(t, t.home() / "Test.txt");
        if (c.gia) t.setSetting("SOFTWARE\\Brillora\\Settings", "AgsSymLab", "GIA");
        std::string options = "[NumericalParameters]\r\n";
        for (const auto& [key, value] : c.options) options += std::string(key) + "=" + value + "\r\n";
        t.write("YKExportParam.txt", options);
        t.road();
        if (c.road) t.program.forms.runUserRoad([&] { c.road(t, deep); });
        expectSpread(t, c.expected);
    }
}

// Unattended, the run ends with the road: what it stored is the deep stone's.
TEST(LgmDeviationRoad, TheUnattendedRoadStoresTheSpreadOfItsStone) {
    for (const bool gia : {false, true}) {
        SCOPED_TRACE(gia ? "GIA's symmetry" : "no symmetry laboratory chosen");
        GradedHome t("older_generation.txt");
        deepenOnePavilion(t, t.home() / "Test.txt");
        if (gia) t.setSetting("SOFTWARE\\Brillora\\Settings", "AgsSymLab", "GIA");
        t.write("user_end.sh", "true\n");
        t.road();
        expectSpread(t, kDeep);
    }
}

namespace {

// The symmetry blocks of a laboratory in a grade export: each block's lines after its
// "SERIAL=<lab>_<RID>" line, by RID, for the blocks of kind "Sym".
std::map<std::string, std::string> symmetryBlocks(const std::string& lines, const std::string& lab) {
    std::map<std::string, std::string> blocks;
    const std::string serial = "SERIAL=" + lab + "_";
    for (auto at = lines.find(serial); at != std::string::npos;) {
        const auto from = at + serial.size();
        const std::string rid = lines.substr(from, lines.find('\r', from) - from);
        const auto next = lines.find("SERIAL=", from);
        const std::string block = lines.substr(from, next == std::string::npos ? std::string::npos : next - from);
        if (block.find(lab + "_SYM_") != std::string::npos || block.find(lab + "_Sym_") != std::string::npos)
            blocks[rid] = block;
        at = lines.find(serial, from);
    }
    return blocks;
}

}  // namespace

// The grade export "Grade.txt" of the start-up road grades the spread the road computed:
// IGI's symmetry blocks name it in the class of the result rows, and their overall class
// is that of the rows.
TEST(LgmDeviationRoad, TheGradeExportGradesTheSpreadAsTheResultRowsDo) {
    for (const bool deep : {true, false}) {
        SCOPED_TRACE(deep ? "the deep stone" : "the sample");
        const Spread& expected = deep ? kDeep : kSample;
        GradedHome t("older_generation.txt");
        if (deep) deepenOnePavilion(t, t.home() / "Test.txt");
        t.write("YKExportParam.txt", "[NumericalParameters]\r\nExCutSym=1\r\n");
        t.road();
        expectSpread(t, expected);
        const auto blocks = symmetryBlocks(t.read("Grade.txt"), "IGI");
        const auto rows = t.reportRows("Select RID, sym_Over from RoundCutSym where SYM_LAB='IGI'");
        ASSERT_EQ(blocks.size(), rows.size());
        for (const auto& row : rows) {
            const std::string& block = blocks.at(row.at("RID"));
            EXPECT_NE(block.find("\nIGI_SYM_LGM_DEV_=" + std::string(expected.igiClass) + "\r"), std::string::npos)
                << block;
            EXPECT_NE(block.find("\nIGI_SYM_Over=" + row.at("sym_Over") + "\r"), std::string::npos) << block;
        }
    }
}

// With IGI chosen in "Symmetry lab", the main window's symmetry box grades the spread as the
// result rows do: at 1.21 (just past IGI's Excellent 1.2) and at 5.00 the box, every IGI
// row of the result table and the user laboratory's record name one class, on the start-up
// road, on the choice of the laboratory in the list and on opening the stone with Ctrl+H.
TEST(LgmDeviationRoad, TheIgiSymmetryBoxGradesTheSpreadAsTheResultRowsDo) {
    struct Stone {
        const char* depth;  // the first pavilion depth
        Spread spread;
    };
    const Stone stones[] = {{"44.10", {"1.21", "Very Good"}}, {"47.89", kDeep}};
    enum class Road { StartUp, ChosenInTheList, OpenedWithCtrlH };
    for (const Stone& stone : stones)
        for (const Road road : {Road::StartUp, Road::ChosenInTheList, Road::OpenedWithCtrlH}) {
            SCOPED_TRACE(std::string(stone.spread.value) + " road " + std::to_string(static_cast<int>(road)));
            GradedHome t("older_generation.txt");
            const std::filesystem::path spread = t.home() / "spread.txt";
            std::filesystem::copy_file(kSamples / "older_generation.txt", spread);
            deepenOnePavilion(t, spread, stone.depth);
            if (road != Road::OpenedWithCtrlH) deepenOnePavilion(t, t.home() / "Test.txt", stone.depth);
            t.setSetting("SOFTWARE\\Brillora\\Settings", "AgsSymLab", road == Road::ChosenInTheList ? "GIA" : "IGI");
            t.road();
            auto& w = t.window();
            if (road == Road::ChosenInTheList)
                t.program.forms.runUserRoad([&] {
                    for (int i = 0; i < w.AGSLabs.ListCount(); ++i)
                        if (w.AGSLabs.List(i) == "IGI") w.AGSLabs.userChoose(i);
                });
            if (road == Road::OpenedWithCtrlH) t.program.forms.runUserRoad([&] { openExport(t, spread); });
            ASSERT_EQ(w.AGSLabs.Text(), "IGI");
            expectSpread(t, stone.spread);
            EXPECT_EQ(w.aSYM.Text(), stone.spread.igiClass);
        }
}
