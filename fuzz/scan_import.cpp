// Feeds arbitrary bytes as the scanner's files (the working export, the rough planning
// export and the recut plans) to both windows' imports: nothing may crash, no import
// waits on its input, and every stone table holds at most its one row.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/program_end.h"
#include "platform/db/recordset.h"
#include "platform/scripted_dialogs.h"
#include "program.h"
#include "reportdb/report_window_import.h"
#include "reportdb/scan_import.h"
#include "forms/windows/report_form.h"
#include "fuzz_folder.h"

using namespace facetrix;

namespace {

const char* const kSchema[] = {
    "CREATE TABLE Round1 (RID INTEGER, STONE_ID TEXT, CUTTING_TYPE TEXT)",
    ("CREATE TABLE Round5 (RID INTEGER, Calc_Crn TEXT, Calc_Pav TEXT, Calc_Tbl TEXT, Calc_Grd TEXT, "
     "Calc_Cht TEXT, Calc_Pht TEXT)"),
    "CREATE TABLE RoundCutSym (RID INTEGER, CUT_LAB TEXT)",
    "CREATE TABLE FancyRound4 (RID INTEGER, STONE_ID TEXT, Calc_Opt TEXT, Az_Mn TEXT, Az_Mx TEXT, Az_Dv TEXT)",
    "CREATE TABLE FancyRoundCutSym (RID INTEGER)",
    "CREATE TABLE Prince1 (RID INTEGER, STONE_ID TEXT)",
    "CREATE TABLE PrinceCutSym (RID INTEGER)",
    "CREATE TABLE UserData (RID INTEGER, SHAPE TEXT)",
    "CREATE TABLE roughdata1 (RID INTEGER, STONE_ID TEXT, REPORT_DATE TEXT)",
    "CREATE TABLE roughdata5 (RID INTEGER, \"DIAMOND_WEIGHT4_TOTAL_CT-1\" TEXT)",
    "CREATE TABLE RecutRound1 (RID INTEGER, STONE_ID TEXT)",
    "CREATE TABLE Fancy_QR (RID INTEGER, STONE_ID TEXT, LENGTH_MM TEXT, \"SUM OF 3 & 4 CURVE ANGLE\" TEXT)",
};

void write(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

int rowsOf(const db::Connection& connection, const char* table) {
    db::Recordset rs;
    rs.open(connection, std::string("Select * from ") + table);
    return rs.recordCount();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path home = [] {
        const auto& folder = fuzzing::fuzzFolder("import");
        db::Connection maker;
        maker.create(folder / "Reports.mdb");
        for (const char* statement : kSchema) maker.execute(statement);
        maker.close();
        return folder;
    }();
    for (const char* name : {"Test.txt", "ROUGH_RECUT.txt", "TEST_RECUT.TXT"}) write(home / name, data, size);

    platform::ScriptedDialogs dialogs;
    Program program(platform::ProgramFolder(home, home), platform::SettingsStore(home / "settings.ini"));
    program.useDialogs(dialogs);
    static const char* const shapes[] = {"Brilliant", "Oval", "Emerald"};
    program.app.ctype = shapes[size % 3];
    program.common.ReportConnection.open(home / "Reports.mdb");

    try {
        PolishMain(program);
    } catch (const ProgramEnd&) {
    }
    write(home / "POLISH_RECUT.txt", data, size);
    try {
        auto& form = program.forms.get<ReportForm>(program);
        form.OwnReportConnection.open(home / "Reports.mdb");
        PolishMain(form);
    } catch (const ProgramEnd&) {
    }
    for (const char* table : {"Round1", "Prince1", "roughdata1", "roughdata5", "RecutRound1", "Fancy_QR"})
        if (rowsOf(program.common.ReportConnection, table) > 1) std::abort();
    return 0;
}
