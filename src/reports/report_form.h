// The report window. The report presentation subsystem owns this window (its design,
// load, grading and report steps, unload); what is here so far is what the window's
// own import of the scanner's files needs: its connection to "Reports.mdb", the shape
// it read from the export and the recordsets the import leaves open for the road.
#pragma once

#include <string>

#include "forms/controls.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace facetrix {

struct Program;

class ReportForm : public forms::Form {
public:
    explicit ReportForm(Program& program);

    Program& program() const { return program_; }

    // The window's own connection to "Reports.mdb", opened by its load; every
    // statement of the window's import runs on it.
    db::Connection ReportFormConnection;
    // CUTTING_TYPE of the export as the window's import last read it; empty at first.
    std::string ReportFormShape;
    // "Select * from UserData" and the shape's result table, opened by the stone tables
    // loaders and left on their rows for the rest of the road; closed by the unload.
    db::Recordset ReportFormUserData;
    db::Recordset ReportFormResultSet;
    // "Select * from Fancy_QR", kept open between the fancy proportion records.
    db::Recordset FancyQRSet;

private:
    Program& program_;
};

}  // namespace facetrix
