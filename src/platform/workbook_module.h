// The workbook module: the reading and writing of workbook files (liborcus and
// libxlsxwriter, with the zip, compression and crypto libraries they take) is a module
// beside the executable, loaded at the first workbook a run opens or writes; a run that
// opens or writes none loads none of those libraries.
#pragma once

namespace facetrix::platform {

inline constexpr const char* kWorkbookModuleFile = "facetrix-workbooks.so";

// The module's entry point of that name, from the module loaded once (kept for the rest
// of the process); vb::Failure, naming the module and why, when it cannot be loaded or
// has no such entry. A program linked with the module's code (the tests) calls that
// code directly and never comes here.
void* workbookModuleEntry(const char* name);

}  // namespace facetrix::platform
