// FindGrade of each table-lookup engine on the sample well-cut stone, warm, and a
// whole pass over the four engines, on copies of the built grading databases. Every
// grading timed must give the stone's known class, or the benchmark fails.
#include "engines/engine_state.h"
#include "engines/grading_host.h"
#include "support/checks.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace facetrix {
namespace {

class BenchHost : public GradingHost {
public:
    std::filesystem::path folder;
    std::vector<std::string> params = std::vector<std::string>(54, "-");
    double spread = 0;

    std::filesystem::path programFolder() const override { return folder; }
    std::string cuttingType() const override { return "Brilliant"; }
    std::vector<std::string>& stoneParams() override { return params; }
    double& spreadPercent() override { return spread; }
    void showInformation(const std::string&) override {}
    std::string ruleMatrixCell(bool, int, int) const override { return ""; }
};

// A program folder with copies of the built databases, removed at the end.
struct BenchHome {
    std::filesystem::path path;
    BenchHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "facetrix-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
        for (const char* name : {"AGS2006.mdb", "AGSGOLD.mdb", "HA2008.mdb", "hrd_2020.enc", "Class_name.mdb"})
            std::filesystem::copy_file(std::filesystem::path(FACETRIX_BUILT_HOME) / name, path / name);
    }
    ~BenchHome() { std::filesystem::remove_all(path); }
};

struct Engines {
    BenchHome home;
    BenchHost* host = new BenchHost;
    EngineState state{std::unique_ptr<GradingHost>(host)};
    Engines() { host->folder = home.path; }

    std::string ags() {
        return state.AGSEngine().FindGrade("6.45", "56.30", "40.80", "34.50", "3.28", "3.52", "1.15", "1.75", "3.24",
                                           "3.48", "0.013", "-1.59", "77.60", "50.10");
    }
    std::string gold() {
        return state.AGSGoldEngine().FindGrade("6.45", "56.30", "40.80", "34.50", "3.28", "3.52", "1.15", "1.75",
                                               "3.24", "3.48", "0.013", "-1.59", "77.60", "50.10");
    }
    std::string ha() {
        return state.HAEngine().FindGrade("56.30", "40.80", "34.50", "3.40", "1.15", "0.20", "78.00", "50.10");
    }
    std::string hrd() {
        return state.HRD2009Engine().FindGrade("56.30", "40.80", "43.07", "34.50", "15.02", "3.40", "3.36", "0.20",
                                               "77.60", "50.10", "61.49", "2.30", "-0.35");
    }
};

// The sample well-cut stone's classes under each engine.
constexpr const char* kAgsIdeal = "0 Ideal";
constexpr const char* kExcellent = "Excellent";

// The class a grading gave is the one it should have given.
void check(const std::string& grade, const char* known, const char* engine) {
    if (grade != known) bench::fail(std::string(engine) + " graded the stone \"" + grade + "\", not \"" + known + "\"");
}

void BM_FindGrade(benchmark::State& st, std::string (Engines::*grade)(), const char* engine, const char* known) {
    Engines engines;
    check((engines.*grade)(), known, engine);  // warm: the work table holds the stone's table %
    for (auto _ : st) check((engines.*grade)(), known, engine);
}
BENCHMARK_CAPTURE(BM_FindGrade, AGS, &Engines::ags, "AGS", kAgsIdeal)
    ->Name("FindGrade/AGS")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindGrade, AGSGold, &Engines::gold, "AGS Gold", kAgsIdeal)
    ->Name("FindGrade/AGSGold")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindGrade, HeartsArrows, &Engines::ha, "Hearts and arrows", kExcellent)
    ->Name("FindGrade/HeartsArrows")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindGrade, HRD2009, &Engines::hrd, "HRD 2009", kExcellent)
    ->Name("FindGrade/HRD2009")
    ->Unit(benchmark::kMicrosecond);

// Every grading changes the table %, so each refills its work table: what a table edit
// costs the table-lookup engines.
void BM_TableChanges(benchmark::State& st) {
    Engines engines;
    auto& ags = engines.state.AGSEngine();
    auto& ha = engines.state.HAEngine();
    // The table % and the classes the stone has with it (the larger table lowers both).
    struct Table {
        const char* percent;
        const char* ags;
        const char* ha;
    };
    const Table tables[] = {{"56.30", kAgsIdeal, kExcellent}, {"60.50", "2 Very Good", "Good"}};
    int i = 0;
    for (auto _ : st) {
        const Table& t = tables[i++ % 2];
        check(ags.FindGrade("6.45", t.percent, "40.80", "34.50", "3.28", "3.52", "1.15", "1.75", "3.24", "3.48",
                            "0.013", "-1.59", "77.60", "50.10"),
              t.ags, "AGS");
        check(ha.FindGrade(t.percent, "40.80", "34.50", "3.40", "1.15", "0.20", "78.00", "50.10"), t.ha,
              "Hearts and arrows");
    }
}
BENCHMARK(BM_TableChanges)->Name("FindGrade/AgsAndHeartsArrowsNewTable")->Unit(benchmark::kMicrosecond);

void BM_AllFourEngines(benchmark::State& st) {
    Engines engines;
    const auto pass = [&] {
        check(engines.ags(), kAgsIdeal, "AGS");
        check(engines.gold(), kAgsIdeal, "AGS Gold");
        check(engines.ha(), kExcellent, "Hearts and arrows");
        check(engines.hrd(), kExcellent, "HRD 2009");
    };
    pass();
    for (auto _ : st) pass();
}
BENCHMARK(BM_AllFourEngines)->Name("FindGrade/AllFour")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace facetrix
