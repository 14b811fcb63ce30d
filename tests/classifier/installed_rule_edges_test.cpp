// Every rule table of the shipped class database (the cut and symmetry ranges of each
// laboratory, parameter and shape), walked at both ends of every band, the installed ones
// and the pinned ones alike, through the rule-table grading the result rows are graded
// with: the value on an end, the hundredth on its side and the hundredth beyond take the
// class the pinned bands below give them (the first band by serial that holds the value;
// none: "-"). A range table installed without pinned bands here fails, so the walk reaches
// every band. So that every row shows its class, the walk's copy of the database counts and
// shows every range row and lists each parameter among its shape's parameters; the bands
// themselves are as installed.
//
// The pinned bands are the figures the data rests on, written out here and never read from
// the installed database (why each is what it is: data/db/Class.mdb/README.md): IGI's
// published Ideal, Excellent and Very Good ranges and our own beyond them; for the user
// laboratory GIA's Excellent envelope and the published five-grade envelopes; IGI's
// symmetry limits from GIA's Excellent-symmetry limits, each further class twice the one
// before; the optical symmetry's own bands; the oval's and princess's IGI ranges.
#include "classifier/rule_table_grading.h"
#include "engines/table_cache.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/text_case.h"
#include "support/band_walk.h"
#include "support/temp_program.h"
#include "vb/number.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace facetrix {
namespace {

using facetrix::testing::Band;

// The classes of a scale with their ends, Poor everywhere beyond them.
std::vector<Band> scale(std::initializer_list<const char*> names,
                        std::initializer_list<std::pair<double, double>> ends) {
    std::vector<Band> bands;
    auto name = names.begin();
    for (const auto& [min, max] : ends) bands.push_back({*name++, min, max});
    bands.push_back({"Poor", -9999, 9999});
    return bands;
}
std::vector<Band> five(std::initializer_list<std::pair<double, double>> ends) {
    return scale({"Excellent", "Very Good", "Good", "Fair"}, ends);
}
std::vector<Band> six(std::initializer_list<std::pair<double, double>> ends) {
    return scale({"Ideal", "Excellent", "Very Good", "Good", "Fair"}, ends);
}
// A spread's classes from 0, each limit twice the one before.
std::vector<Band> doubling(double excellent) {
    return five({{0, excellent}, {0, 2 * excellent}, {0, 4 * excellent}, {0, 8 * excellent}});
}
// A centring's classes from -100.
std::vector<Band> centring(double excellent) {
    return five({{-100, excellent}, {-100, 2 * excellent}, {-100, 4 * excellent}, {-100, 8 * excellent}});
}

struct PinnedRule {
    std::string type, lab, parameter, shape;
    std::vector<Band> bands;
    auto key() const {
        return std::make_tuple(type, platform::toUpperAscii(lab), platform::toUpperAscii(parameter),
                               platform::toUpperAscii(shape));
    }
};

std::vector<PinnedRule> pinnedRules() {
    const auto girdle = five({{1.0, 4.5}, {0.7, 5.5}, {0.4, 7.0}, {0, 8.5}});
    const auto crown = five({{31.5, 36.5}, {26.5, 38.5}, {22, 40}, {20, 41.5}});
    const auto pavilion = five({{40.6, 41.8}, {39.8, 42.2}, {38.8, 43.0}, {37.4, 43.8}});
    const auto table = five({{52, 62}, {50, 66}, {47, 69}, {44, 72}});
    const auto azimuth = five({{0, 0.5}, {0, 1}, {0, 2}, {0, 4}});
    const std::string B = "Brilliant";
    std::vector<PinnedRule> rules = {
        {"Cut", "IGI", "CROWN_ANGLE_DEG", B, six({{33, 36}, {32.7, 36.3}, {31.7, 36.8}, {26.5, 38.5}, {22, 40}})},
        {"Cut", "IGI", "CROWN_HEIGHT_PC", B,
         six({{13.0, 17.1}, {11.7, 17.4}, {11.3, 18.2}, {10.5, 18.2}, {9.0, 19.5}})},
        {"Cut", "IGI", "PAVILION_ANGLE_DEG", B,
         six({{40.0, 41.4}, {39.9, 41.6}, {39.7, 41.9}, {39.7, 42.2}, {38.8, 43.0}})},
        {"Cut", "IGI", "PAVILION_DEPTH_PC", B, six({{42, 44}, {41.8, 44.3}, {41.5, 44.8}, {41.0, 44.8}, {41.0, 45.5}})},
        {"Cut", "IGI", "GIRDLE_WIDE_BEZEL", B, six({{1.0, 4.5}, {1.0, 4.5}, {1.0, 7.0}, {0.4, 7.0}, {0, 9.0}})},
        {"Cut", "IGI", "TABLE_PC", B, six({{53, 60}, {52.5, 63.5}, {51.4, 63.5}, {50, 66}, {47, 69}})},
        {"Cut", "IGI", "TOTAL_DEPTH_PC", B, six({{58.5, 62.5}, {56, 63}, {53.5, 63}, {53.5, 64.5}, {53.2, 66.5}})},
        {"Cut", "USERLAB", "CROWN_ANGLE_DEG", B, crown},
        {"Cut", "USERLAB", "CROWN_HEIGHT_PC", B, five({{12, 17}, {10.5, 18}, {9, 19.5}, {7, 21}})},
        {"Cut", "USERLAB", "PAVILION_ANGLE_DEG", B, pavilion},
        {"Cut", "USERLAB", "PAVILION_DEPTH_PC", B, five({{42, 44}, {41, 44.5}, {41, 45.5}, {41, 46.5}})},
        {"Cut", "USERLAB", "GIRDLE_WIDE_BEZEL", B, girdle},
        {"Cut", "USERLAB", "GIRDLE_WIDE_BONE", B, girdle},
        {"Cut", "USERLAB", "GIRDLE_NARROW", B, girdle},
        {"Cut", "USERLAB", "TABLE_PC", B, table},
        {"Cut", "USERLAB", "TOTAL_DEPTH_PC", B, five({{57.5, 63}, {56, 64.5}, {53.2, 66.5}, {51.1, 70.2}})},
        {"Cut", "USERLAB", "CULET_PC", B, five({{0, 1.95}, {0, 3.75}, {0, 8.05}, {0, 12.05}})},
        {"Cut", "USERLAB", "LENGTH_GIRDLE_FACET", B, five({{70, 85}, {65, 90}, {60, 95}, {50, 100}})},
        {"Cut", "USERLAB", "STAR_RATIO_PC", B, five({{45, 65}, {40, 70}, {35, 75}, {30, 80}})},
        {"Cut", "USERLAB", "LGM", B, five({{13.5, 21.0}, {12.0, 22.5}, {10.0, 24.5}, {8.0, 27.0}})},
        {"Cut", "USERLAB", "Calc_Crn", B, crown},
        {"Cut", "USERLAB", "Calc_Pav", B, pavilion},
        {"Cut", "USERLAB", "Calc_Tbl", B, table},
        {"Cut", "USERLAB", "Calc_Grd", B, girdle},
        {"Sym", "IGI", "DIAMETER_DEV_PC", B, doubling(0.9)},
        {"Sym", "IGI", "TABLE_PC_DEV", B, doubling(1.2)},
        {"Sym", "IGI", "CROWN_ANGLE_DEG_DEV", B, doubling(1.2)},
        {"Sym", "IGI", "PAVILION_ANGLE_DEG_DEV", B, doubling(0.9)},
        {"Sym", "IGI", "CROWN_HEIGHT_PC_DEV", B, doubling(1.2)},
        {"Sym", "IGI", "PAVILION_DEPTH_PC_DEV", B, doubling(1.2)},
        {"Sym", "IGI", "GIRDLE_WIDE_BEZEL_DEV", B, doubling(1.2)},
        {"Sym", "IGI", "OFFSET_GIRDLE_TABLE_PC", B, centring(0.6)},
        {"Sym", "IGI", "OFFSET_GIRDLE_CULET_PC", B, centring(0.6)},
        {"Sym", "IGI", "OFFSET_TABLE_CULET_PC", B, centring(0.9)},
        {"Sym", "IGI", "LGM_DEV", B, doubling(1.2)},
        {"Cut", "IGI", "TABLE_PC", "Oval", five({{53, 63}, {50, 66}, {47, 70}, {44, 74}})},
        {"Cut", "IGI", "CROWN_ANGLE_DEG", "Oval", five({{31, 36.5}, {28, 38}, {25, 40}, {20, 42}})},
        {"Cut", "IGI", "PAVILION_DEPTH_PC", "Oval", five({{41, 46}, {39, 48}, {37, 51}, {35, 54}})},
        {"Cut", "IGI", "GIRDLE_WIDE_BEZEL", "Oval", five({{1, 4.5}, {0.8, 6}, {0.5, 7.5}, {0, 9}})},
        {"Cut", "IGI", "TOTAL_DEPTH_PC", "Oval", five({{58, 64}, {56, 67}, {54, 70}, {50, 74}})},
        {"Sym", "IGI", "TABLE_PC_DEV", "Oval", doubling(1.2)},
        {"Sym", "IGI", "CROWN_ANGLE_DEG_DEV", "Oval", doubling(1.2)},
        {"Sym", "IGI", "PAVILION_ANGLE_DEG_DEV", "Oval", doubling(0.8)},
        {"Cut", "IGI", "TABLE_PC", "Princess", five({{67, 72}, {62, 74}, {60, 76}, {57, 79}})},
        {"Cut", "IGI", "TOTAL_DEPTH_PC", "Princess", five({{64, 75}, {60, 76}, {58, 78}, {56, 80}})},
        {"Cut", "IGI", "GIRDLE_WIDE_BEZEL", "Princess", five({{0.4, 4.5}, {0.4, 5.5}, {0.4, 7}, {0, 9}})},
        {"Cut", "IGI", "CULET_PC", "Princess", five({{0, 0.45}, {0, 1.15}, {0, 1.95}, {0, 3.75}})},
        {"Cut", "IGI", "DIAMETER_RATIO", "Princess", five({{0.97, 1.03}, {0.96, 1.04}, {0.95, 1.05}, {0.92, 1.08}})},
        {"Sym", "IGI", "TABLE_PC_DEV", "Princess", doubling(1.2)},
        {"Sym", "IGI", "CROWN_ANGLE_DEG_DEV", "Princess", doubling(1.2)},
        {"Sym", "IGI", "PAVILION_ANGLE_DEG_DEV", "Princess", doubling(0.9)},
    };
    for (const char* parameter :
         {"CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV", "PAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV", "HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV",
          "UPPER_AZIMUTH_DEV_IDEAL_DEG_DEV", "STAR_AZIMUTH_DEV_IDEAL_DEG_DEV", "GIRDLE_TYPE_DEV"})
        rules.push_back({"Sym", "OPT.SYM", parameter, B, azimuth});
    return rules;
}

// Keeps the text the grading gives one parameter.
class OneParameter : public RuleTableSink {
public:
    explicit OneParameter(std::string name) : name_(platform::toUpperAscii(name)) {}
    void parameter(const std::string& name, bool, const std::string& text) override {
        if (platform::toUpperAscii(name) == name_) text_ = text;
    }
    void overall(const std::optional<std::string>&) override {}
    std::string text_ = "<not graded>";

private:
    std::string name_;
};

TEST(InstalledBands, EveryRuleTableKeepsEachBandToBothEnds) {
    TempProgram t;
    t.install("Class.mdb");
    db::Connection con;
    con.open(t.home() / "Class.mdb");
    const std::vector<PinnedRule> pinned = pinnedRules();

    // The installed range tables, each with its bands in serial order.
    std::map<std::tuple<std::string, std::string, std::string, std::string>, std::vector<Band>> installed;
    for (const std::string type : {"Cut", "Sym"}) {
        db::Recordset rs;
        rs.open(con, "Select * from " + type + "Data order by Lab, cfPara, shape, Serial");
        for (; !rs.isEOF(); rs.moveNext()) {
            const PinnedRule row{
                type, rs.field("Lab").toText(), rs.field("cfPara").toText(), rs.field("shape").toText(), {}};
            installed[row.key()].push_back(
                {rs.field("cName").toText(), rs.field("cMin").toNumber(), rs.field("cMax").toNumber()});
        }
    }
    std::set<std::tuple<std::string, std::string, std::string, std::string>> installedKeys, pinnedKeys;
    for (const auto& [key, bands] : installed) installedKeys.insert(key);
    for (const PinnedRule& rule : pinned) pinnedKeys.insert(rule.key());
    EXPECT_EQ(installedKeys, pinnedKeys) << "every range table installed is pinned here";

    // Every row counted and shown, and every parameter graded on its shape.
    for (const std::string type : {"Cut", "Sym"}) con.execute("Update " + type + "Data set include=-1, Show=-1");
    int id = 1000;
    for (const PinnedRule& rule : pinned)
        con.execute("Insert into " + rule.type + "Para (ID, Shape, Parameters) Select ?, ?, ? Where not exists " +
                        "(Select 1 from " + rule.type + "Para where Shape=? and Parameters=?)",
                    {++id, rule.shape, rule.parameter, rule.shape, rule.parameter});

    TableCache tables;
    db::Recordset paraRec, rec;
    for (const PinnedRule& rule : pinned) {
        const auto lookup = [&](double v) {
            OneParameter sink(rule.parameter);
            const RuleTableRun run{con,
                                   rule.shape,
                                   paraRec,
                                   rec,
                                   tables,
                                   [&](const std::string& name) {
                                       return platform::equalsIgnoreCase(name, rule.parameter) ? vb::CStr(v)
                                                                                               : std::string();
                                   },
                                   RangeSearch::Always,
                                   RunFailures::EndRun};
            gradeRuleTable(run, rule.type, rule.lab, sink);
            return sink.text_;
        };
        const auto it = installed.find(rule.key());
        facetrix::testing::expectBandEnds(rule.bands, it == installed.end() ? std::vector<Band>{} : it->second, "-",
                                          lookup, rule.type + " " + rule.lab + " " + rule.parameter + " " + rule.shape);
    }
}

}  // namespace
}  // namespace facetrix
