// The IGI and user-laboratory class matrices of the main window and their overall
// classes. A row keeps the worst serial of its value, minimum and maximum; the
// overall class is named one serial below the worst row, never below the
// laboratory's smallest serial.

#include "classifier/matrix_classifier.h"

#include "classifier/class_database.h"
#include "classifier/shape_context.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/leading_number.h"
#include "common/profile_readers.h"
#include "engines/engine_state.h"
#include "engines/table_cache.h"
#include "input/input_state.h"
#include "input/lgm_spread.h"
#include "input/round_proportions.h"
#include "input/shown_stone_identity.h"
#include "input/stone_params.h"
#include "platform/db/damage_notes.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace facetrix {
namespace {

struct MatrixRow {
    const char* name;
    int index;           // StoneParams entry of the value
    const char* minKey;  // scan-export keys of the user laboratory's extremes
    const char* maxKey;
    gradeItem::Item item;  // the sub-grade the row's class is
};

// Rows 0-11; the IGI run uses the rows of the same names in its own order.
constexpr std::array<MatrixRow, 12> kUserRows{{
    {"CROWN_ANGLE_DEG", stone::CrownAngle, "CROWN_ANGLE_DEG_MIN", "CROWN_ANGLE_DEG_MAX", gradeItem::CrownAngle},
    {"CROWN_HEIGHT_PC", stone::CrownHeight, "CROWN_HEIGHT_PC_MIN", "CROWN_HEIGHT_PC_MAX", gradeItem::CrownHeight},
    {"PAVILION_ANGLE_DEG", stone::PavilionAngle, "PAVILION_ANGLE_DEG_MIN", "PAVILION_ANGLE_DEG_MAX",
     gradeItem::PavilionAngle},
    {"PAVILION_DEPTH_PC", stone::PavilionDepth, "PAVILION_DEPTH_PC_MIN", "PAVILION_DEPTH_PC_MAX",
     gradeItem::PavilionDepth},
    {"GIRDLE_WIDE_BEZEL", stone::GirdleBezel, "GIRDLE_WIDE_BEZEL_MIN", "GIRDLE_WIDE_BEZEL_MAX", gradeItem::GirdleBezel},
    {"GIRDLE_WIDE_BONE", stone::GirdleBone, "GIRDLE_WIDE_BONE_MIN", "GIRDLE_WIDE_BONE_MAX", gradeItem::GirdleBone},
    {"GIRDLE_NARROW", stone::GirdleNarrow, "GIRDLE_WIDE_NARROW_MIN", "GIRDLE_WIDE_NARROW_MAX", gradeItem::GirdleNarrow},
    {"TABLE_PC", stone::Table, "TABLE_PC_MIN", "TABLE_PC_MAX", gradeItem::Table},
    {"TOTAL_DEPTH_PC", stone::TotalDepth, "TOTAL_DEPTH_PC_MIN", "TOTAL_DEPTH_PC_MAX", gradeItem::TotalDepth},
    {"CULET_PC", stone::Culet, "CULET_PC_MIN", "CULET_PC_MAX", gradeItem::Culet},
    // The lower-girdle facet depth stands under the lower-half name, with its own extremes.
    {"LENGTH_GIRDLE_FACET", stone::LowerGirdleDepth, "DEPTH_GIRDLE_FACET_MIN", "DEPTH_GIRDLE_FACET_MAX",
     gradeItem::LowerHalf},
    {"STAR_RATIO_PC", stone::Star, "STAR_RATIO_PC_MIN", "STAR_RATIO_PC_MAX", gradeItem::Star},
}};

constexpr std::array<MatrixRow, 7> kIgiRows{{
    {"CROWN_ANGLE_DEG", stone::CrownAngle, "", "", gradeItem::CrownAngle},
    {"CROWN_HEIGHT_PC", stone::CrownHeight, "", "", gradeItem::CrownHeight},
    {"PAVILION_ANGLE_DEG", stone::PavilionAngle, "", "", gradeItem::PavilionAngle},
    {"PAVILION_DEPTH_PC", stone::PavilionDepth, "", "", gradeItem::PavilionDepth},
    {"GIRDLE_WIDE_BEZEL", stone::GirdleBezel, "", "", gradeItem::GirdleBezel},
    {"TABLE_PC", stone::Table, "", "", gradeItem::Table},
    {"TOTAL_DEPTH_PC", stone::TotalDepth, "", "", gradeItem::TotalDepth},
}};

// Rows 12-16 of the user laboratory: LGM (total depth less pavilion depth), then the
// values computed from the facets.
struct ComputedRow {
    const char* name;
    gradeItem::Item item;
};
constexpr std::array<ComputedRow, 4> kCalcRows{{
    {"Calc_Crn", gradeItem::CalcCrownAngle},
    {"Calc_Pav", gradeItem::CalcPavilionAngle},
    {"Calc_Tbl", gradeItem::CalcTable},
    {"Calc_Grd", gradeItem::CalcGirdle},
}};
constexpr std::size_t kLgmRow = 12;
constexpr gradeItem::Item kLgmItem = gradeItem::SumAB;  // the records' "sum A+B" of this laboratory

constexpr const char* kShape = "Brilliant";

int16_t flagOf(const vb::Variant& field) { return field.isNull() ? 0 : vb::CInt(field.toNumber()); }

// The class database's ranges of one parameter of the laboratory for the brilliant (the
// matrix reads them for each of its rows at every grading); none when they cannot be read.
classdb::KeptRanges cutRanges(Program& program, const db::Connection& con, const std::string& lab,
                              const std::string& parameter) {
    classdb::KeptRanges out;
    vb::step(
        [&] { out = classdb::keptRanges(program.engines.databases().tables, con, "Cut", lab, parameter, kShape); });
    if (!out.table) out.rows.clear();
    return out;
}

// A matrix row's serial (column 2) and class name (column 3) as the sub-grade item.
void keepRow(LabResult& r, gradeItem::Item item, const std::array<std::string, 8>& row) {
    r[item].serial = row[2];
    r[item].name = row[3];
}

// A run's sub-grades, one per row of rows.
template <std::size_t N>
LabResult resultOf(int lab, const ClassMatrix& m, const std::array<MatrixRow, N>& rows) {
    LabResult r(lab);
    for (std::size_t i = 0; i < N; ++i) keepRow(r, rows[i].item, m[i]);
    return r;
}

// IGI: its seven rows from the stone's values, each its own minimum and maximum; the rows
// below take no part.
MatrixGrading igiReading(Program& program, const ParamArray& stone) {
    MatrixGrading g;
    ClassMatrix& m = g.grid;
    for (size_t i = 0; i < kIgiRows.size(); ++i) {
        m[i][0] = kIgiRows[i].name;
        m[i][1] = stone.at(static_cast<size_t>(kIgiRows[i].index));
        m[i][4] = m[i][1];
        m[i][5] = m[i][1];
    }
    g.rows = kIgiRows.size();
    g.grade = CalcCnvClass(program, m, "IGI", static_cast<int>(kIgiRows.size()) - 1);
    return g;
}

// The user laboratory: its seventeen rows; the extremes of the stone's scan export where
// they count.
MatrixGrading userLabReading(Program& program, const ParamArray& p, const StoneKeys* keys) {
    MatrixGrading g;
    ClassMatrix& m = g.grid;
    for (size_t i = 0; i < kUserRows.size(); ++i) {
        m[i][0] = kUserRows[i].name;
        m[i][1] = p.at(static_cast<size_t>(kUserRows[i].index));
    }
    m[kLgmRow][0] = "LGM";
    m[kLgmRow][1] = vb::CStr(vb::Val(p.at(stone::TotalDepth)) - vb::Val(p.at(stone::PavilionDepth)));
    const RoundProportions computed = roundProportions(p);
    for (size_t k = 0; k < kCalcRows.size(); ++k) {
        m[13 + k][0] = kCalcRows[k].name;
        m[13 + k][1] = computed.text(kCalcRows[k].name);
    }
    for (auto& row : m) {
        row[4] = row[1];
        row[5] = row[1];
    }

    // A stone without a scan export (opened from a stone file) has no extremes, and its
    // rows are graded on their values as without the extremes.
    if ((program.grading.CutLabIndex == lab::GIA || program.app.OptFast != "1") && keys) {
        auto number = [&](const std::string& key) { return vb::Val((*keys)(key)); };
        for (size_t i = 0; i < 11; ++i) m[i][4] = vb::CStr(number(kUserRows[i].minKey));
        for (size_t i = 0; i < 11; ++i) m[i][5] = vb::CStr(number(kUserRows[i].maxKey));
        // Row 11 (the star) reads its own extremes.
        m[11][4] = vb::CStr(number(kUserRows[11].minKey));
        m[11][5] = vb::CStr(number(kUserRows[11].maxKey));
        // LGM: total depth less each position's pavilion depth.
        const LgmExtremes lgm = lgmExtremes(number);
        m[kLgmRow][4] = vb::CStr(lgm.smallest);
        m[kLgmRow][5] = vb::CStr(lgm.largest);
    }

    g.rows = m.size();
    g.grade = CalcCnvClass(program, m, program.app.usLabName);
    return g;
}

}  // namespace

bool isMatrixLaboratory(const Program& program, const std::string& lab) {
    return lab == "IGI" || (!lab.empty() && lab == program.app.usLabName);
}

std::optional<MatrixGrading> gradeMatrixReading(Program& program, const std::string& lab, const ParamArray& stone,
                                                const StoneKeys* keys) {
    if (!isMatrixLaboratory(program, lab)) return std::nullopt;
    if (lab == "IGI") return igiReading(program, stone);
    return userLabReading(program, stone, keys);
}

std::optional<StoneKeys> shownStoneKeys(Program& program) {
    if (!stoneHasScanExport(program.input)) return std::nullopt;
    // Read once, at the first key asked for.
    auto reading = std::make_shared<std::shared_ptr<const platform::ParsedProfile>>();
    return StoneKeys([&program, reading](const std::string& key) {
        if (!*reading) *reading = shownStoneExport(program);
        return GetString("NumericalParameters", key, reading->get());
    });
}

void GetCnvClass1(Program& program) {
    ClassifierState& c = program.classifier;
    const ParamArray& stone = program.input.StoneParams;
    MatrixGrading g = igiReading(program, stone);
    c.igi = resultOf(lab::IGI, g.grid, kIgiRows);
    c.igi.grade = std::move(g.grade);
    c.IgiClassMatrix = g.grid;
    c.igiStone = stone;
}

void GetCnvClass2(Program& program) {
    ClassifierState& c = program.classifier;
    const ParamArray& stone = program.input.StoneParams;
    const auto keys = shownStoneKeys(program);
    MatrixGrading g = userLabReading(program, stone, keys ? &*keys : nullptr);
    LabResult& r = c.userLab = resultOf(lab::UserLab, g.grid, kUserRows);
    r.grade = std::move(g.grade);
    keepRow(r, kLgmItem, g.grid[kLgmRow]);
    for (std::size_t k = 0; k < kCalcRows.size(); ++k) keepRow(r, kCalcRows[k].item, g.grid[13 + k]);
    c.UserLabClassMatrix = g.grid;
    c.userLabStone = stone;
}

std::optional<MatrixGrading> matrixGrading(Program& program, const std::string& lab, const ParamArray& stone) {
    if (!isMatrixLaboratory(program, lab)) return std::nullopt;
    const ClassifierState& c = program.classifier;
    // The stone the tile's run graded keeps that grading.
    if (lab == "IGI" && sameStoneValues(c.igiStone, stone))
        return MatrixGrading{c.IgiClassMatrix, kIgiRows.size(), c.igi.grade};
    if (lab != "IGI" && sameStoneValues(c.userLabStone, stone))
        return MatrixGrading{c.UserLabClassMatrix, c.UserLabClassMatrix.size(), c.userLab.grade};
    const auto keys = shownStoneKeys(program);
    return gradeMatrixReading(program, lab, stone, keys ? &*keys : nullptr);
}

std::string CalcCnvClass(Program& program, ClassMatrix& grid, const std::string& usLabs, int lastRow) {
    if (usLabs.empty()) return std::string();
    ClassifierState& c = program.classifier;
    db::Connection& con = c.MatrixConnection;
    db::Recordset& rec = c.Rec;
    const auto classFile = program.folder.find("Class.mdb");
    const db::DamageWatch classReads(classFile.native());
    vb::step([&] {
        if (con.isOpen()) con.close();
        con.openForReading(classFile);
    });

    closeIfOpen(rec);
    int16_t worst = -1;
    for (int i = 0; i <= lastRow && i < static_cast<int>(grid.size()); ++i) {
        auto& row = grid[static_cast<size_t>(i)];
        const double v = leadingNumber(row[1]);
        double lo = leadingNumber(row[4]), hi = leadingNumber(row[5]);
        if (lo <= 0) lo = v;
        if (hi <= 0) hi = v;
        if (program.app.OptInt == "0") lo = hi = v;

        const classdb::KeptRanges cut = cutRanges(program, con, usLabs, row[0]);
        const auto& ranges = cut.rows;
        auto field = [&](const std::vector<vb::Variant>* range, const char* column) -> const vb::Variant& {
            return cut.field(range, column);
        };
        std::string name(ranges.empty() ? "" : "-");
        int16_t serial = -1;
        if (!ranges.empty()) {
            row[2] = "-1";
            int16_t include = 0, show = 0;
            vb::step([&] { include = flagOf(field(ranges.front(), "include")); });
            vb::step([&] { show = flagOf(field(ranges.front(), "Show")); });
            // A parameter switched off keeps its class text and cannot worsen the result.
            if (include == 0 || show == 0) continue;

            // The first range holding x; a bound that cannot be read takes the row.
            auto scan = [&](double x, bool onlyWhenWorse) {
                for (const auto* range : ranges) {
                    const bool holds = vb::testOrTrue([&] {
                        return leadingNumberOf(field(range, "cMin")) <= x && x <= leadingNumberOf(field(range, "cMax"));
                    });
                    if (!holds) continue;
                    int16_t found = serial;
                    vb::step([&] { found = vb::CInt(field(range, "Serial").toNumber()); });
                    if (!onlyWhenWorse || found > serial) {
                        serial = found;
                        vb::step([&] { name = field(range, "cName").toText(); });
                        vb::step([&] { row[2] = field(range, "Serial").toText(); });
                    }
                    return;
                }
            };
            scan(v, false);
            scan(lo, true);
            scan(hi, true);
        }

        if (serial == -1) {
            // No range at all: the class of the whole table's largest serial, when
            // that row belongs to this laboratory and shape.
            db::Recordset fallback;
            vb::step([&] {
                fallback.open(con, "SELECT * FROM CUT WHERE LAB=? and Shape=? and SERIAL=(SELECT MAX(SERIAL) FROM CUT)",
                              {usLabs, std::string(kShape)});
            });
            vb::step([&] { name = fallback.field("cLASS").toText(); });
            vb::step([&] { row[2] = fallback.field("Serial").toText(); });
        }
        row[3] = name;
        const double rowSerial = leadingNumber(row[2]);
        if (rowSerial > worst) vb::step([&] { worst = vb::CInt(rowSerial); });
    }

    // Ranges the damaged class database could not give would pass for a better class.
    std::string result = "-";
    if (worst > 0 && !classReads.met()) {
        double smallest = 0;
        vb::step([&] {
            closeIfOpen(rec);
            rec.open(con, "Select Min(Serial) from Cut where lab=? and shape=?", {usLabs, std::string(kShape)});
        });
        vb::step([&] {
            const vb::Variant m = rec.field(0);
            smallest = m.isNull() ? 0 : m.toNumber();
        });
        const double serial = std::max(smallest, static_cast<double>(worst - 1));
        vb::step([&] {
            closeIfOpen(rec);
            rec.open(con, "Select Class from cut where Serial=? and lab=? and shape=?",
                     {static_cast<int>(vb::CLng(serial)), usLabs, std::string(kShape)});
        });
        if (!vb::testOrTrue([&] { return rec.isEOF(); })) vb::step([&] { result = rec.field(0).toText(); });
    }
    vb::step([&] { con.close(); });
    return result;
}

}  // namespace facetrix
