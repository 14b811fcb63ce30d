// The proportion serial of a table, crown and pavilion: the best row of the laboratory's
// proportion table, read through the work table "AGS" (engines/work_table.h), pointed at the
// rounded table size first.

#include "common/round_off.h"
#include "engines/gia/gia_engine.h"
#include "engines/work_table.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix {

namespace {
// An angle for the query: it must read as a number, as it did inside the query text.
vb::Variant angle(const std::string& text) { return vb::CDbl(text); }
}  // namespace

std::string GiaFamilyEngine::AGSGClass(double Tbl, const std::string& Pav, const std::string& Crn) {
    const std::string kept = Table;
    std::string proportion = "-1";
    vb::step([&] { Table = vb::CStr(xPublicVar::RoundOff(Tbl, 0)); });
    // A proportion table that cannot be read leaves no rows to grade by: no grade.
    if (!vb::step([&] { refillWorkTable(fnc().connection(), "IGA", vb::Val(Table)); }))
        fnc().shared().UnreadTable = "IGA";
    vb::step([&] {
        if (Rec.isOpen()) Rec.close();
    });
    bool found = false;
    vb::step([&] {
        Rec.open(fnc().connection(), "Select Serial From AGS where Pavilion=? and Crown=? order by Serial",
                 {angle(Pav), angle(Crn)});
        found = !Rec.isEOF();
    });
    vb::step([&] {
        if (found) {
            const vb::Variant serial = Rec.field("Serial");
            if (!serial.isNull()) proportion = serial.toText();
            return;
        }
        Rec.close();
        Rec.open(fnc().connection(), "Select Max(Serial) from Class");
        proportion = Rec.field(0).toText();
    });
    Table = kept;
    return proportion;
}

}  // namespace facetrix
