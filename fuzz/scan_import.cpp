// Feeds arbitrary bytes as the scanner's files (the working export, the rough planning
// export and the recut plans) to both windows' imports: nothing may crash, no import
// waits on its input, and every stone table holds at most its one row.

#include "reportdb/scan_import.h"

#include "common/app_state.h"
#include "common/common_state.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "fuzz_folder.h"
#include "platform/db/recordset.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "program.h"
#include "reportdb/report_window_import.h"
#include "support/scripted_dialogs.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace facetrix;

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

int rowsOf(const db::Connection& connection, const char* table) {
    db::Recordset rs;
    rs.open(connection, std::string("Select Count(*) from ") + table);
    return static_cast<int>(rs.field(0).toNumber());
}

// One program for every input, on a copy of the installed reports database (every stone
// table the imports write), with its report window and both windows' connections open:
// each import starts from its own reset of the stone's rows.
struct Installed {
    fs::path home = fuzzing::fuzzFolder("import");
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;
    ReportForm* form = nullptr;

    Installed() {
        fs::copy_file(fs::path(FACETRIX_BUILT_HOME) / "Reports.mdb", home / "Reports.mdb",
                      fs::copy_options::overwrite_existing);
        program = std::make_unique<Program>(platform::ProgramFolder(home, home),
                                            platform::SettingsStore(home / "settings.ini"));
        program->useDialogs(dialogs);
        program->common.ReportConnection.open(home / "Reports.mdb");
        form = &program->forms.get<ReportForm>(*program);
        form->OwnReportConnection.open(home / "Reports.mdb");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: it lives as long as the process, as a program does.
    static Installed& installed = *new Installed;
    Program& program = *installed.program;
    const fs::path& home = installed.home;
    for (const char* name : {"Test.txt", "ROUGH_RECUT.txt", "TEST_RECUT.TXT"}) write(home / name, data, size);
    fs::remove(home / "POLISH_RECUT.txt");
    installed.dialogs.clearCalls();

    static const char* const shapes[] = {"Brilliant", "Oval", "Emerald"};
    program.app.ctype = shapes[size % 3];
    try {
        PolishMain(program);
    } catch (const ProgramEnd&) {}
    write(home / "POLISH_RECUT.txt", data, size);
    try {
        PolishMain(*installed.form);
    } catch (const ProgramEnd&) {}
    for (const char* table : {"Round1", "Prince1", "roughdata1", "roughdata5", "RecutRound1", "Fancy_QR"})
        if (rowsOf(program.common.ReportConnection, table) > 1) std::abort();
    return 0;
}
