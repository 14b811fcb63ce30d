// The rough planning export "ROUGH_RECUT.txt" in the reports database: its keys in
// roughdata1 to roughdata4 and the runs of values after three of its keys in the
// numbered columns of roughdata5.
#pragma once

#include "platform/db/connection.h"

#include <filesystem>
#include <string>
#include <vector>

namespace facetrix {

struct Program;
class StoneTableRows;

// frmgrading.LoadRoughSummary: roughdata5 renewed from "ROUGH_RECUT.txt" (run by
// SemiMainRough, declared with the other entry points in scan_import.h).
void LoadRoughSummary(Program& program);

// The summary of a rough planning file, read item by item from its start: one row
// RID 101 in roughdata5 whose columns "<start key>-<n>", n = 1 to 20, hold the values
// of the items that follow the item of each start key, up to the item of its end key:
//   DIAMOND_WEIGHT4_TOTAL_CT        up to DIAMOND_PRICE_TOTAL
//   ALLOCATION_CUT_GRADE_GIA_1      up to ALLOCATION_SYMMETRY_GRADE_1
//   ALLOCATION_SYMMETRY_GRADE_GIA_1 up to ALLOCATION_OVERALL_GRADE_1
// A run also stops after 20 items and at the end of the file. Both windows' imports
// use it. Every step runs with errors ignored.
void fillRoughSummary(db::Connection& connection, const std::filesystem::path& file);

// How the two windows' imports of a rough planning export differ.
struct RoughImportStyle {
    // Empty texts are passed over (see writeRoughKeys).
    bool skipEmpty = false;
};

// The first pass of a rough planning import: the texts after the first (read by the
// caller) into new rows RID 101 of roughdata1 to roughdata4, emptied first, and a row RID
// 101 in UserData when it has none; the rows UserData holds stay as they are. One
// transaction; every step with errors ignored.
void importRoughKeys(db::Connection& connection, const std::vector<std::string>& texts, RoughImportStyle style);

// Writes the KEY=value texts of a rough planning export, those after its first, to the
// column of each key, an empty value as it stands. A text without "=" is a further piece
// of the key before it and overwrites that column, but REPORT_DATE gathers its later
// texts and pieces joined by ",". Empty texts are passed over when skipEmpty is set.
void writeRoughKeys(StoneTableRows& rows, const std::vector<std::string>& texts, bool skipEmpty);

}  // namespace facetrix
