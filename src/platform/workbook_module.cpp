// Loading the workbook module from beside the executable, and its spreadsheet application.

#include "platform/workbook_module.h"

#include "platform/fs.h"
#include "platform/xlsx_workbook.h"
#include "vb/failure.h"

#include <dlfcn.h>
#include <string>

// The module's entry (platform/xlsx_workbook.h): present here only in a program linked
// with the module's code.
extern "C" facetrix::platform::SpreadsheetApp* facetrix_new_xlsx_spreadsheet_app() __attribute__((weak));

namespace facetrix::platform {

void* workbookModuleEntry(const char* name) {
    struct Loaded {
        void* module = nullptr;
        std::string failure;
    };
    const auto file = ProgramFolder::executableFolder() / kWorkbookModuleFile;
    static const Loaded loaded = [&file] {
        Loaded l;
        // Bound at once: a module that does not fit this executable fails here, not later.
        l.module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!l.module) l.failure = ::dlerror();
        return l;
    }();
    if (!loaded.module)
        throw vb::Failure(vb::ErrorNumber::FileNotFound,
                          "The workbook module " + file.string() + " cannot be loaded: " + loaded.failure);
    void* entry = ::dlsym(loaded.module, name);
    if (!entry)
        throw vb::Failure(vb::ErrorNumber::FileNotFound,
                          "The workbook module " + file.string() + " has no entry " + name);
    return entry;
}

std::unique_ptr<SpreadsheetApp> xlsxSpreadsheetApp() {
    using Entry = SpreadsheetApp* (*)();
    Entry entry = facetrix_new_xlsx_spreadsheet_app;
    if (!entry) entry = reinterpret_cast<Entry>(workbookModuleEntry("facetrix_new_xlsx_spreadsheet_app"));
    return std::unique_ptr<SpreadsheetApp>(entry());
}

}  // namespace facetrix::platform
