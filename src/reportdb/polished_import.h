// The main window's import of a polished stone's working export "TEST.txt" into the
// stone tables of its shape family in the reports database, line by line.
#pragma once

namespace facetrix {

struct Program;
namespace db {
class Connection;
}

// frmgrading.LoadRoundTables: Round1 to Round7 renewed with one row RID 101 holding
// the export's keys, RoundCutSym emptied, the shape written into UserData (a row RID
// 100 added to an empty table), SemiPolishedFlag taken from MODEL_IS_SEMI_POLISHED,
// and the computed crown angle, pavilion angle, table and girdle published and stored
// in Round5 with crown height and pavilion depth. Every step runs with errors ignored,
// on the shared ReportConnection, which must be open.
void LoadRoundTables(Program& program);
// Its last step: the computed proportions of the stone shown published and stored in Round5 on
// connection (the report window's import of a round stone takes it too, for its rules read them
// from there).
void publishRoundProportions(Program& program, db::Connection& connection);

// frmgrading.LoadFancyTables and frmgrading.LoadPrinceTables: the same line import
// into FancyRound1 to FancyRound4 or Prince1 to Prince11; their result table is
// renewed with one empty row RID 101 and an empty UserData gets a row RID 101.
void LoadFancyTables(Program& program);
void LoadPrinceTables(Program& program);

}  // namespace facetrix
