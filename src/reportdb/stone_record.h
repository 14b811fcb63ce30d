// The pieces of the stone record that its writer, the recut candidate writer and the
// tests share: the stone columns, the laboratory grade columns, the FacetWare girdle
// figures, the pattern grade and the recut marks.
#pragma once

#include "platform/db/recordset.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace facetrix {

struct Program;

// A stone column of the record (after the prefix) and the StoneParams index it copies.
struct StoneColumn {
    const char* name;
    int index;
};
// Columns 4 to 40 of the record in their order; LOWER_HALVES_PC takes the lower-half
// length (43) here, the candidate writer takes the lower-girdle depth (10) instead.
extern const std::array<StoneColumn, 37> kStoneColumns;

// The FacetWare girdle figures of the working values: g1 the girdle thickness that the
// total depth leaves once the angles' pavilion depth and crown height are taken off,
// g2 its FacetWare step, and the bezel girdle to the nearest half percent.
struct FacetWareGirdle {
    double g1 = 0, g2 = 0, bezelStep = 0;
};
FacetWareGirdle facetWareGirdleFigures(Program& program);
// g2 of g1: the nearest multiple of 0.5, then for 0 < g1 <= 6.5 the next multiple of
// 0.5 at or above g1.
double facetWareGirdleStep(double g1);

// The GIA pattern grade: the GIA engine's "Strict" display text for its grid serial and
// the AGS engine's proportion serial. Fails when either serial is not a number.
std::string patternGrade(Program& program);

// The GIA block's girdle words: the GIA engine's own descriptions and final girdle grade,
// as its table "YK08_GIA" holds them, whichever laboratory the main window shows (its
// panel shows the selected laboratory's words). Column (after the prefix) and text.
std::vector<std::pair<const char*, std::string>> giaGirdleWords(Program& program);

// Which record a GIA block is written for.
enum class GiaBlock { StoneRecord, RecutCandidate };
// The GIA block's columns from the result panel the program keeps (whichever laboratory
// it shows), and the engine's girdle words among them, on the row being written; the two records differ in a few columns.
void setGiaLabelColumns(Program& program, db::Recordset& rs, const std::string& prefix, GiaBlock block);
// The GIA block's columns from the GIA engine and the result panel's border-line rows:
// pattern grade, girdle wavy, dig paint and border line.
void setGiaEngineColumns(Program& program, db::Recordset& rs, const std::string& prefix);

// Sets the 76 laboratory grade columns on the row being written; the last seven only
// while a stone is loaded.
void setGradeColumns(Program& program, db::Recordset& rs, const std::string& prefix, const FacetWareGirdle& figures);

// The fields of the actual record whose value is not the stone's as loaded (an operator's
// edit), each with its value as the record held it for the stone as loaded, in
// "YK08_ACTUAL_EDITS": the reports name that row for what it holds and mark those fields.
// Written with the actual record; empty while it holds the stone as loaded.
void recordEditedFields(Program& program);

// Appends "*" to every value of the recut record that differs from the value of the
// actual record's column of the same name, its prefix "RCT_" for "ACT_" (a number written
// otherwise, "40.8" beside "40.80", does not), once: a value that carries the mark keeps
// one, and loses it when the actual value is its own again. Columns pair by name, so that
// a table whose columns stand in another order, or that lacks one, marks no value against
// another column's.
void markRecutRecord(Program& program);

// Writes the border buttons' captions into the actual record (the cut border's too when
// `cut`), checked again since the record was written, and marks the recut record against
// it, as a rewrite of either record would.
void storeActualBorderLines(Program& program, bool cut);

}  // namespace facetrix
