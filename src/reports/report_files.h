// The report files of the folder "Report" beside the program, and the report list that
// both report windows fill from them.
#pragma once

#include "forms/controls.h"
#include "platform/db/connection.h"

#include <filesystem>
#include <string>
#include <vector>

namespace facetrix {

struct Program;

// The names of the files in "Report", in listing order (by name); none without the folder.
std::vector<std::string> reportFolderFiles(const Program& program);
// The full path of a report file named by a settings row or the list, found in "Report"
// without regard to case (a shape written "brilliant" finds "Brilliant_Full.rpt").
std::filesystem::path reportPath(const Program& program, const std::string& reportName);

// Files of the shape's polished reports (semi 0: names beginning with the shape but not
// with shape & "-Semi") or semi-polished ones (names beginning with shape & "-Semi"); both
// tests without regard to letter case. Each entry is the name from the character after the separator on.
std::vector<std::string> reportListEntries(const std::vector<std::string>& files, const std::string& shape, int semi);
// Fills the list with them (cleared first).
void fillReportList(forms::ComboBox& list, const Program& program, const std::string& shape, int semi);

// The part of a report file name that the list shows: after the first "-", or when there
// is none after the first "_"; the whole name when neither occurs.
std::string listTextOf(const std::string& reportName);

// The laboratories the class database lists for the shape, in the order returned: the cut
// laboratories into cut, the symmetry laboratories into sym (each emptied first). The first
// failure reaches the caller.
void fillLaboratoryLists(forms::ComboBox& cut, forms::ComboBox& sym, const db::Connection& classes,
                         const std::string& shape);

// Starts an installation's hook that a command needs; a missing one is a failure
// (vb::Failure), as starting a missing program was.
void runNeededHook(Program& program, const std::string& name);
// "UserExport.bat" beside the program started; its absence told.
void runUserExport(Program& program);

// Sets a combo box's text without running its Click handler.
void setTextQuietly(forms::ComboBox& box, const std::string& text);
// Shows the laboratory key in the list when the list offers it, else the list's first
// laboratory, so the list names one of the shape's own laboratories; an empty list
// shows the key.
void chooseListedLaboratory(forms::ComboBox& list, const std::string& key);

}  // namespace facetrix
