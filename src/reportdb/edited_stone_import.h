// The imported stone tables of a round stone brought up to the stone as the main window
// shows it, after the operator edited its values: the laboratory pairs grade those
// tables, so their rows then grade the stone the window grades.
#pragma once

namespace facetrix {

struct Program;
namespace db {
class Connection;
}

// Every column of "Round1" to "Round7" named by an export key takes the stone's value of
// that key: the edited value where the edit moved it from the stone as loaded, else the
// stone's own line ("-", a missing value, leaves the column as imported). Runs on the shared
// ReportConnection; a table or value that cannot be written is left as it was. A later
// import of the working export is followed by this again until the next stone is read.
void importEditedStone(Program& program);
// The same on another connection to the reports database: the report window's own, whose
// import of the working export the window's grading reads.
void importEditedStone(Program& program, db::Connection& con);

}  // namespace facetrix
