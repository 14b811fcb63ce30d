// The stone record: the one-row record of the stone as loaded ("YK08_ACTUAL") or of its
// recut proposal ("YK08_RECUT"), the grade tables of the same side after it, and the
// "*" marks on every recut value that differs from the actual one.

#include "reportdb/stone_record.h"

#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/result_panel.h"
#include "engines/gia/facetware_cells.h"
#include "input/input_state.h"
#include "input/stone_params.h"
#include "program.h"
#include "reportdb/record_writers.h"
#include "reportdb/reports_connection.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace facetrix {

const std::array<StoneColumn, 37> kStoneColumns = {{
    {"DIAMETER_1", stone::Diameter},
    {"DIAMETER_2", stone::DiameterMax},
    {"DIAMETER_RATIO", stone::DiameterDeviation},
    {"TABLE_PC", stone::Table},
    {"TABLE_MM", stone::TableMm},
    {"PAVILION_ANGLE", stone::PavilionAngle},
    {"PAVILION_DEPTH_PC", stone::PavilionDepth},
    {"PAVILION_DEPTH_MM", stone::PavilionDepthMm},
    {"CROWN_ANGLE", stone::CrownAngle},
    {"CROWN_HEIGHT_PC", stone::CrownHeight},
    {"CROWN_HEIGHT_MM", stone::CrownHeightMm},
    {"LOWER_HALVES_PC", stone::LowerHalf},
    {"STAR_PC", stone::Star},
    {"GIRDLE_BEZEL_PC", stone::GirdleBezel},
    {"GIRDLE_BEZEL_MM", stone::GirdleBezelMm},
    {"GIRDLE_BEZEL_MIN_PC", stone::GirdleBezelMin},
    {"GIRDLE_BEZEL_MIN_MM", stone::GirdleBezelMinMm},
    {"GIRDLE_BEZEL_MAX_PC", stone::GirdleBezelMax},
    {"GIRDLE_BEZEL_MAX_MM", stone::GirdleBezelMaxMm},
    {"GIRDLE_BONE_PC", stone::GirdleBone},
    {"GIRDLE_BONE_MM", stone::GirdleBoneMm},
    {"GIRDLE_BONE_MIN_PC", stone::GirdleBoneMin},
    {"GIRDLE_BONE_MIN_MM", stone::GirdleBoneMinMm},
    {"GIRDLE_BONE_MAX_PC", stone::GirdleBoneMax},
    {"GIRDLE_BONE_MAX_MM", stone::GirdleBoneMaxMm},
    {"GIRDLE_NARROW_PC", stone::GirdleNarrow},
    {"GIRDLE_NARROW_MM", stone::GirdleNarrowMm},
    {"GIRDLE_NARROW_MIN_PC", stone::GirdleNarrowMin},
    {"GIRDLE_NARROW_MIN_MM", stone::GirdleNarrowMinMm},
    {"GIRDLE_NARROW_MAX_PC", stone::GirdleNarrowMax},
    {"GIRDLE_NARROW_MAX_MM", stone::GirdleNarrowMaxMm},
    {"GIRDLE_TYPE", stone::CrownHeightBoneDev},
    {"TOTAL_DEPTH_PC", stone::TotalDepth},
    {"TOTAL_DEPTH_MM", stone::TotalDepthMm},
    {"CULET_PC", stone::Culet},
    {"CULET_MM", stone::CuletMm},
    {"Spread", stone::Spread},
}};

namespace {

// Whether the stone shown is an edit of the stone as loaded: one of its stone columns holds
// another value than the stone as loaded the record keeps.
bool editOfStoneAsLoaded(const Program& program) {
    const auto& in = program.input;
    if (!in.StoneLoaded || in.ScanValuesMode) return false;
    const auto& loaded = program.recordWriters.RecordedAsLoaded;
    return std::any_of(kStoneColumns.begin(), kStoneColumns.end(), [&](const StoneColumn& column) {
        const auto at = static_cast<std::size_t>(column.index);
        return at < in.StoneParams.size() && at < loaded.size() && !sameStoneValue(in.StoneParams[at], loaded[at]);
    });
}

// The weight the actual record gives its stone: the stone's own, or for an edit of it the
// weight the edit's road estimated for the stone it describes.
int actualWeight(const Program& program) {
    return editOfStoneAsLoaded(program) ? stone::EstimatedWeight : stone::Weight;
}

}  // namespace

// Every step runs with errors ignored: a value that cannot be read or stored leaves its
// column empty and the rest of the record is still written.
void SetDBData(Program& program, const std::string& TableName, const std::string& Suffix) {
    const FacetWareGirdle figures = facetWareGirdleFigures(program);
    loadMainWindowFirst(program);
    auto& con = reportConnection(program);
    if (!con.isOpen()) return;

    auto& Rec = program.recordWriters.Rec;
    const auto& P = program.input.StoneParams;
    beginRecordRewrite(con, Rec, TableName);
    setColumn(Rec, "Shape", [&] { return P.at(stone::CuttingType); });
    const int weight = Suffix == "RCT_" ? stone::EstimatedWeight : actualWeight(program);
    setColumn(Rec, Suffix + "Weight", [&] { return P.at(weight); });
    for (const StoneColumn& column : kStoneColumns)
        setColumn(Rec, Suffix + column.name, [&] { return P.at(column.index); });
    setGradeColumns(program, Rec, Suffix, figures);
    if (program.input.StoneLoaded) {
        const auto& in = program.input;
        setColumn(Rec, Suffix + "STONE_ID", [&] { return in.StoneId; });
        setColumn(Rec, Suffix + "STONE_ID_Cntr", [&] { return in.StoneIdCounter; });
        setColumn(Rec, Suffix + "STONE_ID_with_Cntr", [&] { return in.StoneIdWithCounter; });
        setColumn(Rec, Suffix + "STONE_ID_label", [&] { return program.grading.panel[panelRow::StoneName]; });
        setColumn(Rec, Suffix + "Load", [&] { return in.ExportOpenedByMenu ? -1 : 0; });
    }
    const bool written = vb::step([&] { Rec.update(); });
    if (written && TableName == "YK08_RECUT") program.recordWriters.RecutMarked.clear();

    // The actual record now holds the stone the window shows.
    if (TableName == "YK08_ACTUAL") {
        program.input.ActualRecordParams = P;
        facetware::keepRecordedFigures(program);
        program.input.StoneEdited = false;
        recordEditedFields(program);
    }
    if (Suffix == "ACT_")
        ExportClass(program, "A");
    else if (Suffix == "RCT_")
        ExportClass(program, "R");
    markRecutRecord(program);
}

void recordEditedFields(Program& program) {
    auto& con = program.common.ReportConnection;
    const auto& in = program.input;
    vb::step([&] { con.execute("Delete from YK08_ACTUAL_EDITS"); });
    if (!in.StoneLoaded) return;
    // The record holds the stone as loaded: it is what a later edit is measured against.
    auto& loaded = program.recordWriters.RecordedAsLoaded;
    if (in.ScanValuesMode) {
        loaded.assign(in.StoneParams.begin(), in.StoneParams.end());
        return;
    }
    // Each field with the entry the record took it from and the entry of the stone as loaded
    // it is measured against: an edited stone's weight is its estimate, against the weight.
    struct Field {
        std::string name;
        int recorded, asLoaded;
    };
    std::vector<Field> fields{{"Weight", actualWeight(program), stone::Weight}};
    for (const StoneColumn& column : kStoneColumns) fields.push_back({column.name, column.index, column.index});
    for (const Field& field : fields) {
        const auto at = static_cast<std::size_t>(field.recorded), was = static_cast<std::size_t>(field.asLoaded);
        if (at >= in.StoneParams.size() || was >= loaded.size()) continue;
        if (sameStoneValue(in.StoneParams[at], loaded[was])) continue;
        vb::step([&] {
            con.execute("Insert into YK08_ACTUAL_EDITS (FIELD, LOADED) values (?, ?)",
                        {vb::Variant(field.name), vb::Variant(loaded[was])});
        });
    }
}

void storeActualBorderLines(Program& program, bool cut) {
    const auto& panel = program.grading.panel;
    vb::step([&] {
        if (cut)
            reportConnection(program).execute(
                "UPDATE YK08_ACTUAL SET ACT_GIA_BORDER_LINE = ?, ACT_GIA_BORDER_LINE_SYM = ?",
                {panel[panelRow::CutBorder], panel[panelRow::SymmetryBorder]});
        else
            reportConnection(program).execute("UPDATE YK08_ACTUAL SET ACT_GIA_BORDER_LINE_SYM = ?",
                                              {panel[panelRow::SymmetryBorder]});
    });
    markRecutRecord(program);
}

namespace {

// Whether a name begins with the prefix (in small letters), letter case aside.
bool prefixedBy(std::string_view name, const char (&prefix)[5]) {
    if (name.size() <= 4) return false;
    for (size_t i = 0; i < 4; ++i)
        if (vb::lowerAsciiByte(name[i]) != static_cast<unsigned char>(prefix[i])) return false;
    return true;
}

// Whether a column of the recut record pairs with a column of the actual record: the same
// name (letter case aside), where the actual record's prefix "ACT_" is the recut record's
// "RCT_".
bool pairedNames(std::string_view actual, std::string_view recut) {
    const size_t size = actual.size();
    if (size != recut.size() || size == 0) return false;
    // As the layouts spell them: the same name, or "ACT_" and "RCT_" before the same rest.
    if (std::memcmp(actual.data() + 1, recut.data() + 1, size - 1) == 0) {
        if (actual[0] == recut[0]) return !prefixedBy(actual, "act_");
        return prefixedBy(actual, "act_") && prefixedBy(recut, "rct_");
    }
    // Written in other letter case.
    if (prefixedBy(actual, "act_"))
        return prefixedBy(recut, "rct_") && vb::equalsNoCase(actual.substr(4), recut.substr(4));
    return vb::equalsNoCase(actual, recut);
}

// The position of the recut record's column that pairs with the actual record's column at
// `at` (where the two records' layouts agree, the same position); -1 when none does.
int pairedColumn(const std::vector<std::string>& actual, const std::vector<std::string>& recut, size_t at) {
    const std::string& name = actual[at];
    if (at < recut.size() && pairedNames(name, recut[at])) return static_cast<int>(at);
    for (size_t i = 0; i < recut.size(); ++i)
        if (pairedNames(name, recut[i])) return static_cast<int>(i);
    return -1;
}

// The recut record's column of each column of the actual record, kept while the two
// tables' fields stay as described.
const std::vector<int>& recutPairs(RecordWriterState& state, const db::Recordset& actual, const db::Recordset& recut) {
    auto actualFields = actual.fieldsDescription(), recutFields = recut.fieldsDescription();
    if (actualFields == state.PairedActualFields && recutFields == state.PairedRecutFields) return state.RecutPairs;
    const auto& actualNames = actual.fieldNames();
    state.RecutPairs.resize(actualNames.size());
    for (size_t i = 0; i < actualNames.size(); ++i)
        state.RecutPairs[i] = pairedColumn(actualNames, recut.fieldNames(), i);
    state.PairedActualFields = std::move(actualFields);
    state.PairedRecutFields = std::move(recutFields);
    return state.RecutPairs;
}

}  // namespace

void markRecutRecord(Program& program) {
    auto& con = program.common.ReportConnection;
    auto& marked = program.recordWriters.RecutMarked;
    db::Recordset actual, recut;
    // Read as the record's rewrite reads them, so that the statements prepared there serve.
    // A recut record without its row has nothing to mark: the actual record is not read.
    vb::step([&] { recut.open(con, wholeTableQuery(con, "YK08_RECUT")); });
    if (vb::testOrTrue([&] { return recut.isEOF(); })) return;
    vb::step([&] { actual.open(con, wholeTableQuery(con, "YK08_ACTUAL")); });
    int columns = 0;
    vb::step([&] { columns = actual.fieldCount(); });
    const std::vector<int> none;
    const std::vector<int>* pairs = &none;
    vb::step([&] { pairs = &recutPairs(program.recordWriters, actual, recut); });
    // Each mark is a change of the row of its own, stored at once; all of them are set
    // first and stored together, which leaves the same row (the row's other values do not
    // move meanwhile). Where that one storing fails, nothing of it is kept and the marks
    // are stored one at a time: the ones before a refused one stay stored, the refused one
    // and those after it stay unstored. A value keeps one mark however often the records
    // are written, and loses it once it is the actual value again.
    struct Mark {
        int column;
        std::string text;
        bool marked;
    };
    std::vector<Mark> marks;
    for (int i = 0; i < columns; ++i) {
        if (vb::testOrTrue([&] { return recut.isEOF(); })) break;
        // Each value is marked against the actual value of its own column, by name: a
        // value missing (Null) on either side, or a column the other record lacks, is
        // never marked.
        const int at = static_cast<size_t>(i) < pairs->size() ? (*pairs)[static_cast<size_t>(i)] : -1;
        if (at < 0) continue;
        vb::step([&] {
            const vb::Variant was = actual.field(i), now = recut.field(at);
            if (was.isNull() || now.isNull()) return;
            std::string written = now.toText();
            const bool carries = marked.contains(at) && written.ends_with('*');
            if (carries) written.pop_back();
            // The same number in another spelling ("40.8" beside "40.80") is the same value.
            const bool differs = !sameStoneValue(was.toText(), written);
            if (differs == carries) return;
            const Mark mark{at, differs ? written + "*" : written, differs};
            recut.setField(at, mark.text);
            marks.push_back(mark);
        });
    }
    const auto stored = [&](const Mark& mark) {
        if (mark.marked)
            marked.insert(mark.column);
        else
            marked.erase(mark.column);
    };
    if (marks.empty()) return;
    if (vb::step([&] { recut.update(); })) {
        for (const Mark& mark : marks) stored(mark);
        return;
    }
    vb::step([&] { recut.cancelUpdate(); });
    for (const Mark& mark : marks) {
        vb::step([&] {
            recut.setField(mark.column, mark.text);
            recut.update();
            stored(mark);
        });
    }
}

}  // namespace facetrix
