// The multiple-symmetry grading. The road is chosen by the symmetry list: its text
// "MULTIPLE-SYM" grades row 101 under the selected cut laboratory and the optical
// symmetry "OPT.SYM", then rows 106 ("OPT.SYM1") and 107 ("OPT.SYM2"), looks their
// classes up in the class database and keeps the worse in "UserData"; any other text
// grades the current laboratory pair into a single row.

#include "multigrade/multiple_symmetry.h"

#include "classifier/class_database.h"
#include "forms/windows/report_form.h"
#include "multigrade/grading_window.h"
#include "multigrade/lab_keys.h"
#include "multigrade/multigrade_state.h"
#include "multigrade/pair_rows.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cstdint>

namespace facetrix {
namespace {

struct SymClass {
    int16_t serial;
    std::string name;
};

void emptyResultTable(GradingWindow& w) {
    w.reports().execute("Delete from " + w.reports().checkedTable(w.resultTable()));
}

// The overall symmetry class of a row, always read from the round stones' result table.
std::string overallSymmetryOf(GradingWindow& w, int rid) {
    db::Recordset rs;
    rs.open(w.reports(), "Select SYM_OVER from RoundCutSym where RID=?", {rid});
    std::string value = rs.field(0).isNull() ? std::string() : rs.field(0).toText();
    rs.close();
    return value;
}

// The serial and class of a class text under one optical rule set; a text the class
// database does not hold fails at the serial.
SymClass lookUp(GradingWindow& w, const char* lab, const std::string& className) {
    db::Recordset& rs = w.classLookup();
    closeIfOpen(rs);
    rs.open(w.classes(),
            std::string("Select Serial,Class from SYM where lab='") + lab + "' and Class=? and  shape='Brilliant'",
            {className});
    return SymClass{vb::CInt(rs.field(0).toNumber()), rs.field(1).toText()};
}

void singlePairRoad(GradingWindow& w) {
    const int16_t rid = w.program().multigrade.CurrentGradeRid;
    db::Recordset& pairs = w.labPairs();
    emptyResultTable(w);
    reopenPairRecordset(w);
    db::Recordset& rs = w.pairRecordset();
    rs.addNew();
    rs.setField("RID", static_cast<int>(rid));
    rs.setField("CUT_LAB", pairs.field(1));
    rs.setField("SYM_LAB", pairs.field(2));
    rs.update();
    w.GetCutClass("Sym", pairs.field(2).toText(), rid);
    w.GetCutClass("Cut", pairs.field(1).toText(), rid);
}

void multipleSymmetryRoad(GradingWindow& w, const std::string& cutLab) {
    db::Recordset& rs = w.pairRecordset();
    const std::string symLab = labkeys::OPT_SYM;
    emptyResultTable(w);
    reopenPairRecordset(w);
    addPairRow(rs, 101, cutLab, symLab, false);
    w.GetCutClass("Cut", cutLab, 101);
    w.GetCutClass("Sym", symLab, 101);

    deleteResultRows(w, 106);
    addPairRow(rs, 106, "SYM-1", "SYM-1", false);
    w.GetCutClass("Sym", "OPT.SYM1", 106);
    const std::string c1 = overallSymmetryOf(w, 106);
    const SymClass first = lookUp(w, "OPT.SYM1", c1);

    reopenPairRecordset(w);
    deleteResultRows(w, 107);
    addPairRow(rs, 107, "SYM-2", "SYM-2", false);
    w.GetCutClass("Sym", "OPT.SYM2", 107);
    const std::string c2 = overallSymmetryOf(w, 107);
    const SymClass second = lookUp(w, "OPT.SYM2", c2);

    // The class with the larger serial is the worse; on equal serials the second.
    w.reports().execute("update userdata set SpSymLab=?", {first.serial > second.serial ? c1 : c2});
    w.reports().execute("update userdata set Sym1=?,Sym2=?", {first.name, second.name});
}

}  // namespace

// The optical deviations are refreshed for "OPT.SYM" and for the multiple-symmetry
// road, whose rule sets grade them.
void cutSym(GradingWindow& w) {
    const auto failure = vb::firstFailureEnds([&] {
        const std::string cutLab = w.cutLabText(), symLab = w.symLabText();
        const bool multiple = symLab == kMultipleSymmetry;
        if (symLab == labkeys::OPT_SYM || multiple) w.OpticalSym();
        recordPairInUserData(w, cutLab, symLab);
        if (multiple)
            multipleSymmetryRoad(w, cutLab);
        else
            singlePairRoad(w);
    });
    if (failure) {
        platform::MessageRequest message;
        message.prompt = *failure;
        w.program().dialogs().msgBox(message);
    }
}

void CutSym(Program& program) { cutSym(*mainGradingWindow(program)); }

void ReportForm::CutSym() { cutSym(*reportGradingWindow(*this)); }

}  // namespace facetrix
