// The automatic suggestion search, graded by a scripted GIA engine, and the
// sub-grade and star bounds.
#include "engine_fixture.h"
#include "engines/work_table.h"
#include "input/stone_params.h"
#include "sample_stones.h"
#include "vb/number.h"

#include <functional>
#include <gtest/gtest.h>

namespace facetrix {
namespace {

// A GIA engine whose class is a function of the stone's pavilion and crown.
class ScriptedGia : public GiaTrialGrader {
public:
    // Keeps a reference to the host, which has to outlive the engine.
    explicit ScriptedGia(FakeHost& host) : host_(host) {}
    // A lower class is better. By default no trial changes anything, as the answer is 2 for any
    // pair of angles; a test replaces this function to decide which trials succeed.
    std::function<int(double pavilion, double crown)> classOf = [](double, double) { return 2; };
    std::vector<double> refillTables;  // the table % of each pass
    // The crown as the host holds it when a pass begins, before the trials of that pass write
    // their own values.
    std::vector<std::string> crownsAtRefill;
    std::vector<std::string> trials;  // "P40.4" or "C34.5"
    std::string cls = "2";

    // Called at the start of a pass, so the entries recorded here also count the passes. The
    // constant "0" is returned whatever the table %.
    std::string AGSGClass(double Tbl, const std::string&, const std::string&) override {
        refillTables.push_back(Tbl);
        crownsAtRefill.push_back(host_.params[stone::CrownAngle]);
        return "0";
    }
    // Takes the angles from the host's parameters and not from arguments, so it sees just what the
    // search has written there before asking for a grade.
    std::string LGIAClass() override {
        const double pav = vb::Val(host_.params[stone::PavilionAngle]), crn = vb::Val(host_.params[stone::CrownAngle]);
        // A trial counts as a pavilion trial when the pavilion differs from the stone's own, and
        // as a crown trial otherwise. This works only if the pavilion member below was set first.
        trials.push_back(pav != pavilion ? "P" + host_.params[stone::PavilionAngle]
                                         : "C" + host_.params[stone::CrownAngle]);
        cls = std::to_string(classOf(pav, crn));
        return cls;
    }
    // Returns the class of the last trial without recording a new one, so reading it does not
    // disturb the list of trials.
    std::string Class() const override { return cls; }
    std::string ClassGIA() const override { return cls; }
    SuggestionArray eGetSuggestion(double, double, double, double, double, int16_t, int16_t, int16_t) override {
        return {};
    }
    std::string SubGradeSerial(const std::string&) const override { return ""; }
    double pavilion = 0;  // the stone's own, to tell the trials apart

private:
    FakeHost& host_;
};

class RecordingWindow : public SuggestionWindow {
public:
    explicit RecordingWindow(FakeHost& host) : host_(host) {}
    int16_t fBox = 0;
    // -1 can't be a real angle, so it shows that the search never set the value.
    double esPav = -1, esCrn = -1;
    std::function<double()> weight = [] { return 1.0; };
    void setFBox(int16_t v) override { fBox = v; }
    void setEsPav(double v) override { esPav = v; }
    void setEsCrn(double v) override { esCrn = v; }
    void setBoxText(int, const std::string&) override {}
    void setChangedParamIndex(int16_t) override {}
    // Stands in for the recalculation of a window: the weight function is asked at that moment and
    // its result stored as the estimated weight, so it can depend on the angles then in the host.
    void UpdateData(bool) override { host_.params[stone::EstimatedWeight] = vb::CStr(weight()); }
    // Writes straight into the host's parameters, where LGIAClass above picks the value up.
    void SetAutoData(int16_t index, double value) override {
        host_.params[static_cast<size_t>(index)] = vb::CStr(value);
    }
    void UpdateFieldData(float, double) override {}
    void SetData(int16_t, double) override {}

private:
    FakeHost& host_;
};

// The scripted engine and the window are built from *host. That works because the base fixture is
// constructed before the members of this struct.
struct SearchFixture : EngineFixture {
    ScriptedGia gia{*host};
    RecordingWindow window{*host};
    SearchFixture() {
        host->gia = &gia;
        host->window = &window;
        // Work table rows better than class 3: pavilions 40.2 to 41.2 on crown 34.5,
        // crowns 33.5 to 35.5 on pavilion 40.6 (the stone's own pair has no row).
        std::vector<std::string> sql = {
            "CREATE TABLE AGS (\"Table\" REAL, Crown REAL, Pavilion REAL, Star REAL, Serial INTEGER)",
            "CREATE TABLE Girdle_Bezel (Serial INTEGER, Min REAL, Max REAL)",
            "INSERT INTO Girdle_Bezel VALUES (0, 0.5, 3.0), (1, 0.5, 3.9), (1, 1, 2), (2, 0, 9)",
            "CREATE TABLE star (Serial INTEGER, Min REAL, Max REAL)",
            "INSERT INTO star VALUES (0, 45, 55), (1, 40, 60)",
        };
        // 40.6 is left out on purpose. The values are lopsided too: 41.2 has no partner at 40.0,
        // which lets a test tell the order of the trials.
        for (const char* p : {"40.2", "40.4", "40.8", "41.0", "41.2"})
            sql.push_back(std::string("INSERT INTO AGS VALUES (57, 34.5, ") + p + ", NULL, 1)");
        for (const char* c : {"33.5", "34.0", "35.0", "35.5"})
            sql.push_back(std::string("INSERT INTO AGS VALUES (57, ") + c + ", 40.6, NULL, 2)");
        makeDatabase("AGS2006.mdb", sql);
        open(0);
        // These parameters repeat the numbers that search() passes as arguments. The two must
        // agree, because the search takes arguments while the scripted engine reads the host.
        host->params[stone::Table] = "57";
        host->params[stone::PavilionAngle] = "40.6";
        host->params[stone::CrownAngle] = "34.5";
        host->params[stone::CrownHeight] = "15";
        // Must be the same number as the pavilion parameter, since trials are told apart by an
        // exact comparison.
        gia.pavilion = 40.6;
    }
    double search() { return fnc().eAutoSuggestion(57, 40.6, 34.5, 15, 6.5, 50, 3, 0, 1, dbs().labConnection(0)); }
};

TEST(AutomaticSuggestion, APavilionTrialThatGradesBetterIsTheAnswer) {
    SearchFixture f;
    // Of the pavilions in the table only 40.2 and 40.4 lie below 40.5. The nearer one, 40.4, is
    // tried first and ends the search for pavilions.
    f.gia.classOf = [](double pav, double) { return pav < 40.5 ? 1 : 2; };
    EXPECT_DOUBLE_EQ(f.search(), 40.4);
    EXPECT_EQ(f.window.fBox, 1);
    EXPECT_EQ(f.window.esCrn, 34.5);
    EXPECT_EQ(f.window.esPav, -1) << "not set for a pavilion answer";
    EXPECT_EQ(f.host->params[stone::PavilionAngle], "40.32");
    EXPECT_EQ(f.gia.trials.front(), "P40.4");
}

TEST(AutomaticSuggestion, TriesPavilionsInTurnWithinTheBetterRows) {
    SearchFixture f;
    // No trial improves on class 2, so none cuts the pass short and the full order can be seen.
    f.gia.classOf = [](double, double) { return 2; };
    f.search();
    const std::vector<std::string> first(f.gia.trials.begin(), f.gia.trials.begin() + 5);
    // Nearest first, and the lower one first at equal distance: 0.2 away are 40.4 and 40.8, 0.4
    // away 40.2 and 41, and 0.6 away only 41.2, as there is no row for 40.0.
    EXPECT_EQ(first, (std::vector<std::string>{"P40.4", "P40.8", "P40.2", "P41", "P41.2"}));
    EXPECT_EQ(f.gia.trials[5], "C34") << "then the crowns, 0.5 degree apart";
}

TEST(AutomaticSuggestion, WhenBothHelpTheLargerKeptWeightWinsAndATieTakesTheCrown) {
    struct Case {
        double pavilionWeight, crownWeight;
        int16_t fBox;
        double result;
    };
    for (const Case c : {Case{1.0, 0.9, 1, 40.4}, Case{0.9, 1.0, 2, 35.0}, Case{1.0, 1.0, 2, 35.0}}) {
        SearchFixture f;
        // Lets both directions succeed: pavilion 40.4 at once, and crown 35.0 after 34.0 has
        // failed. The search then has to choose between them.
        f.gia.classOf = [](double pav, double crn) { return pav < 40.5 || crn > 34.9 ? 1 : 2; };
        // Tells the two kinds of trial apart by the crown. While it is still "34.5" a pavilion is
        // being tried and the pavilion's weight applies, otherwise the crown's.
        f.window.weight = [&] {
            return f.host->params[stone::CrownAngle] == "34.5" ? c.pavilionWeight : c.crownWeight;
        };
        EXPECT_DOUBLE_EQ(f.search(), c.result) << c.pavilionWeight << " / " << c.crownWeight;
        EXPECT_EQ(f.window.fBox, c.fBox);
        EXPECT_EQ(f.host->params[stone::PavilionAngle], "40.6") << "the stone as the pass began";
        EXPECT_EQ(f.host->params[stone::CrownAngle], "34.5");
    }
}

TEST(AutomaticSuggestion, StepsTheTableDownAndUpAndEndsWithNothing) {
    SearchFixture f;
    // The default class function gives 2 for any trial, so no table % brings an improvement and 0
    // stands for no answer.
    EXPECT_EQ(f.search(), 0);
    // The start at 57, seven steps down to 50 and thirteen up to 70 make 21 passes. They
    // alternate, 56, 58, 55, 59, until 50 is reached at index 13 and 64 follows; from there only
    // the upward steps remain, ending with 70 at index 20.
    ASSERT_EQ(f.gia.refillTables.size(), 21u);
    EXPECT_EQ(f.gia.refillTables[1], 56);
    EXPECT_EQ(f.gia.refillTables[2], 58);
    EXPECT_EQ(f.gia.refillTables[13], 50);
    EXPECT_EQ(f.gia.refillTables[20], 70);
    EXPECT_EQ(f.gia.crownsAtRefill[1], "34.57") << "a smaller table keeps the crown height 15";
    EXPECT_EQ(f.host->params[stone::Table], "69.51");
}

TEST(AutomaticSuggestion, SubGradeAndStarMoveToTheNearestBoundOfTheNextBetterBand) {
    SearchFixture f;
    db::Connection& con = f.dbs().labConnection(0);
    // From serial 2 the next better is 1, with the bands 0.5 to 3.9 and 1 to 2; the bound closest
    // to 4.2 is 3.9. The name in capitals finds the table because SQLite ignores case in table
    // names.
    f.fnc().eGetAutoData("GIRDLE_BEZEL", 2, 16, con, 4.2);
    EXPECT_EQ(f.host->params[stone::GirdleBezelMax], "3.9");
    // A marker no calculation would produce, so an unwanted write shows up.
    f.host->params[stone::GirdleBezelMax] = "-";
    f.fnc().eGetAutoData("Girdle_Bezel", 0, 16, con, 4.2);
    EXPECT_EQ(f.host->params[stone::GirdleBezelMax], "-") << "no better band: nothing changes";
    // 1.75 lies exactly halfway between 0.5 and 3.0, 1.25 from either, and the maximum is taken.
    // The star below settles a tie the other way.
    f.fnc().eGetAutoData("Girdle_Bezel", 1, 16, con, 1.75);
    EXPECT_EQ(f.host->params[stone::GirdleBezelMax], "3")
        << "the band of serial 0 with the largest Max, its nearer bound";

    // The better star band for class 2 is serial 1, 40 to 60: from 57 the upper bound is 3 away
    // and the lower 17. In the next call 50 is 5 away from both 45 and 55.
    f.fnc().eGetAutoStarCalc(57, "2", con);
    EXPECT_EQ(f.host->params[stone::Star], "60");
    f.fnc().eGetAutoStarCalc(50, "1", con);
    EXPECT_EQ(f.host->params[stone::Star], "45") << "a tie takes the minimum";
    // No star band is better than serial 0. This throws, whereas eGetAutoData leaves the parameter
    // alone in the same situation, so a caller must not ask for a star of class 0.
    EXPECT_THROW(f.fnc().eGetAutoStarCalc(50, "0", con), std::exception);
}

TEST(AutomaticSuggestion, TheEngineSearchesWhenItsProportionsSetTheClassThenMovesTheSubGrades) {
    SearchFixture f;
    f.gia.classOf = [](double pav, double) { return pav < 40.5 ? 1 : 2; };
    // The AGS grid moves the crown 34.5 onto 34.4.
    std::vector<std::string> rows;
    for (const char* p : {"40.2", "40.4", "40.8"})
        rows.push_back(std::string("INSERT INTO AGS VALUES (57, 34.4, ") + p + ", NULL, 1)");
    // The rows are only inserts: they rely on the AGS table that the fixture's constructor has
    // already created in this database.
    f.makeDatabase("AGS2006.mdb", rows, true);
    MainAGS& ags = f.state.AGSEngine();
    // The result is filled in by hand instead of by a grading, so the test controls which
    // sub-grades appear to need moving.
    ags.result.serial = "2";
    ags.result[gradeItem::GirdleBezel].serial = "2";
    ags.result[gradeItem::Culet].serial = "1";
    f.host->params[stone::GirdleBezelMax] = "4.2";
    EXPECT_EQ(ags.eAutoSuggestion(57, 40.6, 34.5, 15, 6.5, 50, 2, 0, 1, 0), "40.4");
    EXPECT_EQ(f.host->params[stone::GirdleBezelMax], "3.9");

    // Now the class is 3 while the proportions passed in are still 2 with no deduction. Something
    // else sets the class, so a better angle could not improve it, and the girdle is left alone
    // too.
    ags.result.serial = "3";
    f.host->params[stone::GirdleBezelMax] = "4.2";
    EXPECT_EQ(ags.eAutoSuggestion(57, 40.6, 34.5, 15, 6.5, 50, 2, 0, 1, 0), "")
        << "the proportions do not set the class";
    EXPECT_EQ(f.host->params[stone::GirdleBezelMax], "4.2");
    // The scripted engine still holds the 1 of the successful trial above, and a new search would
    // start from that class.
    f.gia.cls = "2";  // the caller regraded the stone
    // The last argument is the deduction: 2 + 1 equals the class 3, so the proportions count as
    // decisive again and the search runs.
    EXPECT_EQ(ags.eAutoSuggestion(57, 40.6, 34.5, 15, 6.5, 50, 2, 0, 1, 1), "40.4") << "class = grade + deduction";
    EXPECT_EQ(f.host->params[stone::GirdleBezelMax], "3.9");
}

// The search reads the work table of the stone it searches for: another engine of the
// laboratory that graded another stone since (a row, an export) leaves it the same trials and
// the same answer.
TEST(AutomaticSuggestion, TheSearchReadsTheRowsOfItsStonesTableWhereverTheViewWasLeft) {
    // The program's engine of a laboratory grades a stone and searches for it; another engine
    // of the laboratory grades a stone of a table % the proportion table lacks between.
    SampleStone wide = kWellCut;
    wide.table = "75";
    SampleStone heartsPoor = kPoor;  // within the Hearts & Arrows table's sizes, its pavilions
    heartsPoor.table = "60";
    heartsPoor.pavilion = "41.6";
    heartsPoor.crown = "29";
    // The stone is held by reference, so it must outlive the table of cases; kPoor is a shared
    // sample and heartsPoor a local of this test.
    struct Lab {
        const char* name;
        const SampleStone& stone;
        std::function<std::string(EngineState&, const SampleStone&, bool anotherStoneBetween)> search;
    };
    // The engine under test comes by reference, as it must keep its result for the search. The
    // other one comes by value: it is a separate engine that shares only the databases.
    const auto searched = [&](auto& engine, auto other, const SampleStone& s, bool between, int16_t lab) {
        grade(engine, s);
        // Happens after the stone's own grading and before its search, the one moment at which the
        // work table can be left on foreign rows.
        if (between) grade(other, wide);
        return engine.eAutoSuggestion(vb::Val(s.table), vb::Val(s.pavilion), vb::Val(s.crown), 7.8, 6.45, 50.1,
                                      vb::CInt(vb::Val(engine.result.serial)), lab, 1, 0);
    };
    const Lab labs[] = {
        {"AGS", kPoor,
         [&](EngineState& e, const SampleStone& s, bool between) {
             return searched(e.AGSEngine(), MainAGS(e.databases()), s, between, lab::AGS);
         }},
        {"HRD Hearts & Arrows", heartsPoor,
         [&](EngineState& e, const SampleStone& s, bool between) {
             return searched(e.HAEngine(), MainHA(e.databases()), s, between, lab::HRDHeartsArrows);
         }},
    };
    for (const Lab& l : labs) {
        // Each run builds its own fixture, engine and window, so the two runs differ in nothing
        // but the extra grading.
        const auto search = [&](bool between) {
            EngineFixture f;
            f.installAll();
            ScriptedGia gia{*f.host};
            RecordingWindow window{*f.host};
            f.host->gia = &gia;
            f.host->window = &window;
            gia.classOf = [](double, double crn) { return crn > 27 ? 1 : 2; };
            // The host gets the same stone that the engine grades; otherwise the scripted engine
            // would judge the trials by other angles than the search does.
            for (auto [index, value] : {std::pair{stone::Table, l.stone.table},
                                        {stone::PavilionAngle, l.stone.pavilion},
                                        {stone::CrownAngle, l.stone.crown},
                                        {stone::CrownHeight, l.stone.crownHeight}})
                f.host->params[static_cast<size_t>(index)] = value;
            gia.pavilion = vb::Val(l.stone.pavilion);
            const std::string answer = l.search(f.state, l.stone, between);
            // The trials are copied out, because the fixture and the scripted engine end with this
            // call.
            return std::make_pair(answer, gia.trials);
        };
        const auto fresh = search(false);
        // Without any trials the comparison below would hold for two empty lists and prove
        // nothing.
        ASSERT_FALSE(fresh.second.empty()) << l.name;
        const auto after = search(true);
        EXPECT_EQ(after.first, fresh.first) << l.name;
        // Stricter than comparing the answers: wrong rows could lead to the same answer by another
        // route, but not through the same sequence of trials.
        EXPECT_EQ(after.second, fresh.second) << l.name;
    }
}

}  // namespace
}  // namespace facetrix
