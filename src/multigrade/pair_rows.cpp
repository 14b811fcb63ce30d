// The steps the laboratory-pair gradings share.

#include "multigrade/pair_rows.h"

#include "classifier/class_database.h"
#include "common/shape_names.h"
#include "engines/gia/gia_symmetry_tables.h"
#include "multigrade/gia_symmetry_reuse.h"
#include "multigrade/grading_window.h"
#include "multigrade/multigrade_state.h"
#include "program.h"
#include "reportdb/record_writers.h"
#include "symmetry/gia_symmetry_step.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix {

void deleteResultRows(GradingWindow& w, int16_t rid) {
    db::Connection& reports = w.reports();
    reports.execute("Delete from " + reports.checkedTable(w.resultTable()) + " where RID=?", {static_cast<int>(rid)});
}

int16_t chosenPairRid(GradingWindow& w, const std::string& cutLab) {
    db::Connection& reports = w.reports();
    const std::string table = reports.checkedTable(w.resultTable());
    db::Recordset rs;
    rs.open(reports,
            "Select min(RID) from " + table +
                " where coalesce((Select Code from LabAliases where Alias=CUT_LAB), CUT_LAB)=?",
            {cutLab});
    if (!rs.field(0).isNull()) return static_cast<int16_t>(vb::CInt(rs.field(0).toNumber()));
    rs.close();
    rs.open(reports, "Select max(RID) from " + table + " where exists (Select 1 from " + table +
                         " where RID=101 and coalesce(CUT_LAB, '-') not in ('', '-'))");
    if (rs.field(0).isNull()) return 101;
    return static_cast<int16_t>(vb::CInt(rs.field(0).toNumber()) + 1);
}

void reopenPairRecordset(GradingWindow& w) {
    db::Recordset& rs = w.pairRecordset();
    closeIfOpen(rs);
    rs.open(w.reports(), "Select RID,CUT_LAB,SYM_LAB from " + w.reports().checkedTable(w.resultTable()));
}

void addPairRow(db::Recordset& rs, int16_t rid, const vb::Variant& cutLab, const vb::Variant& symLab, bool stepwise) {
    auto run = [stepwise](auto&& body, vb::Place where = vb::Place::here()) {
        if (stepwise)
            vb::step(body, where);
        else
            body();
    };
    run([&] { rs.addNew(); });
    run([&] { rs.setField("RID", static_cast<int>(rid)); });
    run([&] { rs.setField("CUT_LAB", cutLab); });
    run([&] { rs.setField("SYM_LAB", symLab); });
    run([&] { rs.update(); });
}

// The keys go in as bound values, so a key holding an apostrophe is stored as it stands.
void recordPairInUserData(GradingWindow& w, const std::string& cutLab, const std::string& symLab) {
    w.reports().execute("update userdata set CUT_LAB=?,SYM_LAB=?", {cutLab, symLab});
}

// The symmetry columns go through the grading window's own connection: the report window
// grades while the main window's connection is closed, and its rows must get them too.
// Within a pass, a step that finds everything as the last whole step left it writes the
// pair's columns alone: the symmetry window and the FacetWare record would be made again
// the same. GIA's symmetry is a round stone's: another shape's grading writes no GIA
// symmetry, nor the round stone's records and result row.
void giaSymmetryStep(GradingWindow& w) {
    if (!isBrilliant(w.gradingShape())) return;
    Program& program = w.program();
    if (!giaSymmetryAsLeft(program)) {
        const bool refreshed = vb::step([&] { refreshGiaSymmetry(program); });
        const bool saved = vb::step([&] { SaveFacetDat(program); });
        keepGiaSymmetryLeft(program, refreshed && saved);
    }
    vb::step([&] { fillgiasym(program, w.reports(), program.multigrade.CurrentGradeRid); });
}

bool symKeyIs(const vb::Variant& CurrentSymLab, const char* key) {
    return CurrentSymLab.isText() && CurrentSymLab.text() == key;
}

}  // namespace facetrix
