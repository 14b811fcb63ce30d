// What a click on a sub-grade icon of the main window does: the range window of the
// better classes of that parameter, the girdle or culet description window, or a
// message.

#include "engines/grade_range_icons.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/lab_result.h"
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "engines/grade_range_windows.h"
#include "forms/forms.h"
#include "input/stone_params.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/number.h"

#include <optional>
#include <string>

namespace facetrix {

namespace {

// Each click handler reads the selected laboratory and hands a constant description of its icon to
// one or both of two shared routines. databaseRange covers AGS to HRD 2009: it asks the
// laboratory's engine for the stone's serial in that sub-grade and opens the range window for the
// lower serials, which are the better classes. ruleRange does the same for the rule-table
// laboratories, with the serial and the parameter name taken from the host's rule matrix. Each
// routine returns quietly for a laboratory it does not cover, so a handler can call one after the
// other.
void information(Program& program, const std::string& text) {
    program.dialogs().msgBox(
        {text, platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Information, 1, std::nullopt});
}

// A sub-grade serial field of the selected laboratory's engine, by name.
std::string serialField(Program& program, int lab, const std::string& field) {
    EngineState& e = program.engines;
    // Serves both AGS engines, which are each passed as an AgsEngineCore. A field name it does not
    // list gives an empty string, which the callers take as "no serial".
    auto ags = [&](AgsEngineCore& x) -> std::string {
        using namespace gradeItem;
        if (field == "BezelSerial") return x.result[GirdleBezel].serial;
        if (field == "BoneSerial") return x.result[GirdleBone].serial;
        if (field == "NarrowSerial") return x.result[GirdleNarrow].serial;
        if (field == "LowerSerial") return x.result[LowerHalf].serial;
        if (field == "StarSerial") return x.result[Star].serial;
        return "";
    };
    switch (lab) {
        case lab::AGS:
            return ags(e.AGSEngine());
        case lab::AGSGold:
            return ags(e.AGSGoldEngine());
        case lab::GIA:
            // The host may have no GIA engine, so the pointer is tested first; the serial is then
            // empty and the click does nothing.
            return e.host().giaEngine() ? e.host().giaEngine()->SubGradeSerial(field) : "";
        case lab::HRDHeartsArrows:
            return field == "LowerSerial" ? e.HAEngine().result[gradeItem::LowerHalf].serial : "";
        case lab::HRD2009: {
            // HRD 2009 keeps its single girdle serial in the GirdleBezel entry, so GirdleSerial is
            // read from there.
            const LabResult& h = e.HRD2009Engine().result;
            if (field == "LowerSerial") return h[gradeItem::LowerHalf].serial;
            if (field == "StarSerial") return h[gradeItem::Star].serial;
            if (field == "GirdleSerial") return h[gradeItem::GirdleBezel].serial;
            if (field == "TotalDepthSerial") return h[gradeItem::TotalDepth].serial;
            return "";
        }
        default:
            return "";
    }
}

// One database laboratory's entry of an icon: the table, the caption per
// laboratory and the parameter a double-click sets.
struct DatabaseIcon {
    // Must match a name that serialField knows for the laboratory; otherwise the serial comes back
    // empty and no window opens.
    const char* field;
    const char* table;
    const char* captions[lab::HRD2009 + 1];  // by laboratory AGS to HRD 2009; null: no window here
    // The range window keeps this as arrIndex. GIA uses giaIndex instead, which matters for the
    // lower halves: LowerHalf there, LowerGirdleDepth elsewhere.
    float index;
    float giaIndex;
};

// Serial 0 is the best class and gets a message instead of a window. A serial of 3 opens the
// window on the table's rows with serials below 3.
void databaseRange(Program& program, const DatabaseIcon& icon) {
    const int lab = program.grading.CutLabIndex;
    // The range test must come first, because lab is used as an index into captions only after it
    // is known to lie within the array.
    if (lab < lab::AGS || lab > lab::HRD2009 || !icon.captions[lab]) return;
    const std::string text = serialField(program, lab, icon.field);
    // An engine that has not graded the stone has no serial to show ranges from.
    if (text.empty()) return;
    const int16_t serial = vb::CInt(std::string_view(text));
    if (serial == 0) {
        information(program, "Already in best class");
        return;
    }
    xPublicVar::ShowGradeRangeTable(program, icon.table, serial, static_cast<int16_t>(lab), icon.captions[lab],
                                    lab == lab::GIA ? icon.giaIndex : icon.index);
}

// One icon's rows of the rule-table laboratories (-1: none) and its caption.
struct RuleIcon {
    // The two matrices number their rows differently: the table is row 5 for IGI but row 7 for the
    // user laboratory.
    int igiRow, userRow;
    const char* caption;
    float index;
};

// In a matrix row, column 2 is the stone's serial and column 0 the parameter name that the class
// database is searched by. With iidgrAsUser, IIDGR takes the user laboratory's row and name.
void ruleRange(Program& program, const RuleIcon& icon, bool iidgrAsUser = false) {
    const int lab = program.grading.CutLabIndex;
    const bool igi = lab == lab::IGI;
    if (!(igi || lab == lab::UserLab || (iidgrAsUser && lab == lab::IIDGR))) return;
    const int row = igi ? icon.igiRow : icon.userRow;
    if (row < 0) return;
    GradingHost& host = program.engines.host();
    const std::string serial = host.ruleMatrixCell(igi, row, 2);
    // A row the laboratory does not define holds no serial of the stone.
    if (serial.empty()) return;
    xPublicVar::ShowUserGradeRangeTable(program, host.ruleMatrixCell(igi, row, 0), vb::CInt(std::string_view(serial)),
                                        igi ? std::string("IGI") : program.app.usLabName, icon.caption, icon.index);
}

}  // namespace

// The null captions keep both HRD laboratories out, so this icon does nothing for them.
void SsBZmax_Click(Program& program) {
    databaseRange(program,
                  {"BezelSerial",
                   "GIRDLE_BEZEL",
                   {"AGS - Girdle Bezel Max", "AGSGOLD - Girdle Bezel Max", "GIA - Girdle Bezel Max", nullptr, nullptr},
                   stone::GirdleBezelMax,
                   stone::GirdleBezelMax});
}

void SsBNmax_Click(Program& program) {
    databaseRange(program,
                  {"BoneSerial",
                   "GIRDLE_BONE",
                   {"AGS - Girdle Bone Max", "AGSGOLD - Girdle Bone Max", "GIA - Girdle Bone Max", nullptr, nullptr},
                   stone::GirdleBoneMax,
                   stone::GirdleBoneMax});
}

void SsNRmin_Click(Program& program) {
    databaseRange(program, {"NarrowSerial",
                            "GIRDLE_NARROW",
                            {"AGS - Girdle Narrow Min", "AGSGOLD - Girdle Narrow Min", "GIA - Girdle Narrow Min",
                             nullptr, nullptr},
                            stone::GirdleNarrowMin,
                            stone::GirdleNarrowMin});
}

// IGI has no row for the lower halves (-1), so only the database laboratories and the user
// laboratory open a window here.
void SsLower_Click(Program& program) {
    databaseRange(program, {"LowerSerial",
                            "LOWERFACET",
                            {"AGS - Lower", "AGSGOLD - Lower", "GIA - Lower", "HRD H&A - Lower", "HRD2009 - Lower"},
                            stone::LowerGirdleDepth,
                            stone::LowerHalf});
    ruleRange(program, {-1, 10, "LOWER", stone::LowerGirdleDepth});
}

void SsStar_Click(Program& program) {
    databaseRange(program, {"StarSerial",
                            "Star",
                            {"AGS - Star", "AGSGOLD - Star", "GIA - Star", nullptr, "HRD2009 - Star"},
                            stone::Star,
                            stone::Star});
    ruleRange(program, {-1, 11, "STAR", stone::Star});
}

// HRD 2009 is the only database laboratory with a caption here; IGI and the user laboratory both
// use matrix row 4.
void SsBZavg_Click(Program& program) {
    databaseRange(program, {"GirdleSerial",
                            "GIRDLE",
                            {nullptr, nullptr, nullptr, nullptr, "HRD2009 - Girdle Bezel Max"},
                            stone::GirdleBezel,
                            stone::GirdleBezel});
    ruleRange(program, {4, 4, "GIRDLE", stone::GirdleBezel});
}

// The -1 leaves IGI out, so this icon and the next one answer for the user laboratory alone.
void SsBNavg_Click(Program& program) { ruleRange(program, {-1, 5, "GIRDLE", stone::GirdleBone}); }
void SsNRavg_Click(Program& program) { ruleRange(program, {-1, 6, "GIRDLE", stone::GirdleNarrow}); }
void SsCrown_Click(Program& program) { ruleRange(program, {0, 0, "CROWN", stone::CrownAngle}); }
void SsTable_Click(Program& program) { ruleRange(program, {5, 7, "TABLE", stone::Table}); }
void SsPavilion_RuleTableClick(Program& program) { ruleRange(program, {2, 2, "PAVILION", stone::PavilionAngle}); }

// GIA and HRD 2009 answer with a message, not a list of ranges: one text for serial 0 and advice
// for any other serial. An empty serial gives no message. The remaining database laboratories fall
// through to ruleRange, which returns at once for them.
void SsTotalHgt_Click(Program& program) {
    const int lab = program.grading.CutLabIndex;
    if (lab == lab::GIA || lab == lab::HRD2009) {
        const std::string text = serialField(program, lab, "TotalDepthSerial");
        if (text.empty()) return;
        information(program, vb::CInt(std::string_view(text)) == 0 ? "Already in best class"
                                                                   : "Try to Reduce your Pavilion or Crown height");
        return;
    }
    ruleRange(program, {6, 8, "TOTAL HEIGHT", stone::TotalDepth});
}

// The same window opens for each laboratory from AGS to HRD 2009; its own AGS and GIA buttons
// choose which database is shown.
void SsCulet_Click(Program& program) {
    const int lab = program.grading.CutLabIndex;
    if (lab >= lab::AGS && lab <= lab::HRD2009) {
        program.forms.get<FrmCuletDesc>(program).Show(forms::ShowMode::Modal);
        return;
    }
    // IIDGR shows the user laboratory's culet row, as the user laboratory does.
    ruleRange(program, {-1, 9, "CULET", stone::Culet}, true);
}

void ssGirdle_Click(Program& program) {
    if (program.grading.CutLabIndex == lab::GIA) program.forms.get<FrmGrdDesc>(program).Show(forms::ShowMode::Modal);
}

}  // namespace facetrix
