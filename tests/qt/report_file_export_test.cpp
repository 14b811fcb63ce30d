// The "Export" button's file: folder, format and per-stone folder from "export_path.txt",
// the stone id as name with the first free "(n)", each file read back; and the refusals.
#include "reports/report_file_export.h"

#include "platform/fs.h"
#include "program.h"
#include "qt/report_drawing.h"
#include "reports/reports_state.h"
#include "support/command_output.h"
#include "support/temp_program.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string_view>

namespace facetrix {
namespace {

// Reads at most `n` bytes. The string is cut to the number really read, so a short file gives a
// shorter string and a missing one an empty string, and neither can pass for the expected bytes.
std::string bytesOf(const std::filesystem::path& file, std::size_t n) {
    std::ifstream in(file, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    s.resize(static_cast<std::size_t>(in.gcount()));
    return s;
}

// Each row is one complete run of the export. A row expects either a file and no message, or a
// message and no file.
struct Case {
    const char* name;
    const char* exportPath;            // "$" stands for the export folder
    std::vector<const char*> present;  // files (folders: ending in "/") in the export folder before
    const char* stoneLine;             // the scan export's Stone_ID line ("" for none)
    const char* expected;              // the file written below the export folder; "" for none
    const char* magic;                 // its first bytes
    const char* message;               // part of the message shown; "" for none
};

// An empty format means PDF, and formats are compared with their case, so ".DOC" is unknown. Both
// ".doc" and ".rtf" write a ".rtf" file. Only the flag "1" asks for a folder per stone; "yes" does
// not.
TEST(ReportFileExport, WritesTheFileTheSettingsName) {
    // The counter is the first free one: with "A12.rtf" and "A12(2).rtf" present the export
    // becomes "A12(1).rtf", while a present "A12.doc" does not count because the file written is
    // "A12.rtf". A folder given without its closing slash is used as a folder if it exists;
    // otherwise it is a prefix, so "$/Exports" gives "ExportsA12.pdf".
    const Case cases[] = {
        {"pdf by default", "$/\r\n\r\n0\r\n", {}, "Stone_ID=A12", "A12.pdf", "%PDF", ""},
        {"first counter", "$/\r\n.pdf\r\n", {"A12.pdf"}, "Stone_ID=A12", "A12(1).pdf", "%PDF", ""},
        {"next counter", "$/\r\n.doc\r\n", {"A12.rtf", "A12(1).rtf"}, "Stone_ID=A12", "A12(2).rtf", "{\\rtf", ""},
        {"first free counter", "$/,.doc", {"A12.rtf", "A12(2).rtf"}, "Stone_ID=A12", "A12(1).rtf", "{\\rtf", ""},
        {"word file named for its rich text", "$/\r\n.doc\r\n", {"A12.doc"}, "Stone_ID=A12", "A12.rtf", "{\\rtf", ""},
        {"rich text", "\"$/\"\r\n\".rtf\"\r\n", {}, "Stone_ID=A12", "A12.rtf", "{\\rtf", ""},
        {"per-stone folder", "$/\r\n.xls\r\n1\r\n", {}, "Stone_ID=A12", "A12/A12.xlsx", "PK", ""},
        {"flag word: no folder", "$/\r\n.rtf\r\nyes\r\n", {}, "Stone_ID=A12", "A12.rtf", "{\\rtf", ""},
        {"folder as plain prefix", "$/Exports\r\n\r\n", {}, "Stone_ID=A12", "ExportsA12.pdf", "%PDF", ""},
        {"existing folder without its closing /",
         "$/Exports\r\n\r\n",
         {"Exports/"},
         "Stone_ID=A12",
         "Exports/A12.pdf",
         "%PDF",
         ""},
        {"existing folder without its closing /, folder per stone",
         "$/Exports\r\n.rtf\r\n1\r\n",
         {"Exports/"},
         "Stone_ID=A12",
         "Exports/A12/A12.rtf",
         "{\\rtf",
         ""},
        {"no stone id key", "$/\r\n", {}, "", "-.pdf", "%PDF", ""},
        {"unknown format", "$/\r\n.DOC\r\n", {}, "Stone_ID=A12", "", "", "\".DOC\" is not known"},
        {"stone id leaves the folder", "$/\r\n.pdf\r\n1\r\n", {}, "Stone_ID=../up", "", "", "cannot name a file"},
        // A missing folder is named, with the reason, in every format.
        {"missing folder",
         "$/gone/\r\n.pdf\r\n",
         {},
         "Stone_ID=A12",
         "",
         "",
         "out/gone\" does not exist. The report was not exported."},
        {"missing folder, rich text",
         "$/gone/\r\n.rtf\r\n",
         {},
         "Stone_ID=A12",
         "",
         "",
         "out/gone\" does not exist. The report was not exported."},
        {"missing folder, workbook",
         "$/gone/\r\n.xls\r\n",
         {},
         "Stone_ID=A12",
         "",
         "",
         "out/gone\" does not exist. The report was not exported."},
        {"a file in the folder's place",
         "$/A12.pdf/\r\n.pdf\r\n",
         {"A12.pdf"},
         "Stone_ID=A12",
         "",
         "",
         "out/A12.pdf\" is no folder. The report was not exported."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row has a new program folder, so neither files nor messages of an earlier row can
        // affect its counter or its count of prompts.
        TempProgram t;
        qt::ReportDrawing drawing{t.program};
        t.install("Reports.mdb");
        t.install("Report");
        t.write("test.txt", std::string("[NumericalParameters]\r\n") + c.stoneLine + "\r\n");
        const auto out = t.home() / "out";
        std::filesystem::create_directories(out);
        // A name ending in "/" is a folder.
        for (const std::string_view name : c.present)
            if (name.ends_with('/'))
                std::filesystem::create_directories(out / name);
            else
                std::ofstream(out / name) << "old";
        std::string settings = c.exportPath;
        // The temporary folder is known only at run time, so the mark in the row is replaced by
        // its path here, before the settings file is written.
        settings.replace(settings.find('$'), 1, out.string());
        t.write("export_path.txt", settings);
        // The export opens the report itself from this path; the test does not open it beforehand.
        t.program.reports.CurrentReportPath = (t.home() / "Report" / "Brilliant_Full.rpt").string();

        const auto written = ExportReportFile(t.program, Display::Main);
        const std::string expected = c.expected;
        if (expected.empty()) {
            EXPECT_FALSE(written);
            // The count covers files and folders at every depth. Each present entry stands
            // directly in the folder and counts as one, so an equal number means that a refused
            // export left nothing, not even an empty stone folder. The distance is signed, hence
            // the cast.
            EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(out), {}),
                      static_cast<long>(c.present.size()));
        } else {
            ASSERT_TRUE(written);
            EXPECT_EQ(*written, out / expected);
            EXPECT_EQ(bytesOf(out / expected, std::string(c.magic).size()), c.magic);
            if (std::string(c.magic) == "%PDF") {
                EXPECT_FALSE(pdfTextOf(out / expected).empty());
            }
            // The files that were there before must still begin with "old", which shows that the
            // counter went round them and did not replace them.
            for (const std::string_view name : c.present) {
                if (!name.ends_with('/')) {
                    EXPECT_EQ(bytesOf(out / name, 3), "old");
                }
            }
        }
        const auto prompts = t.dialogs.prompts();
        if (*c.message) {
            ASSERT_EQ(prompts.size(), 1u);
            EXPECT_NE(prompts[0].find(c.message), std::string::npos) << prompts[0];
        } else {
            // The text after the check is evaluated only when the check fails, so `front` is not
            // called on an empty list.
            EXPECT_TRUE(prompts.empty()) << prompts.front();
        }
    }
}

// No "export_path.txt" is written here, and that is the only thing lacking for an export.
TEST(ReportFileExport, WithoutSettingsFileTellsAndWritesNothing) {
    TempProgram t;
    qt::ReportDrawing drawing{t.program};
    t.install("Reports.mdb");
    t.install("Report");
    t.write("test.txt", "[NumericalParameters]\r\nStone_ID=A12\r\n");
    t.program.reports.CurrentReportPath = (t.home() / "Report" / "Brilliant_Full.rpt").string();
    EXPECT_FALSE(ExportReportFile(t.program, Display::Main));
    ASSERT_EQ(t.dialogs.prompts().size(), 1u);
    EXPECT_EQ(t.dialogs.prompts()[0], "Export_path.txt File Not Found");
    // The report was opened all the same: it is the report object now.
    ASSERT_TRUE(t.program.reports.CurrentReportObject);
}

// Every format is written whole or not at all: until the last step, the rename of the
// whole copy, the export's name holds nothing and its copy under way ("A12.rtf.copy-Ab12Cd")
// the whole file, which a run killed there leaves for the next start to remove.
struct AtRename {
    bool reached = false, fileThere = false;
    std::filesystem::path file;
    // The first five bytes are enough to tell the formats apart and to compare the copy with the
    // finished file.
    std::string copyHead;
};
// The hook captures nothing and works through this variable. Being in an unnamed namespace, it
// does not clash with a variable of the same name in another test file.
AtRename atRename;

TEST(ReportFileExport, EveryFormatIsWrittenWholeOrNotAtAll) {
    const std::pair<const char*, const char*> formats[] = {
        {".pdf", "A12.pdf"}, {".rtf", "A12.rtf"}, {".doc", "A12.rtf"}, {".xls", "A12.xlsx"}};
    for (const auto& [format, name] : formats) {
        SCOPED_TRACE(format);
        TempProgram t;
        qt::ReportDrawing drawing{t.program};
        t.install("Reports.mdb");
        t.install("Report");
        t.write("test.txt", "[NumericalParameters]\r\nStone_ID=A12\r\n");
        const auto out = t.home() / "out";
        std::filesystem::create_directories(out);
        t.write("export_path.txt", out.string() + "/\r\n" + format + "\r\n");
        t.program.reports.CurrentReportPath = (t.home() / "Report" / "Brilliant_Full.rpt").string();
        // The expected path has to be set before the export starts, because the hook takes from it
        // both the folder to search and the name the copy begins with.
        atRename = {false, false, out / name, ""};
        // The hook looks only at the step before the rename, when the copy is finished and the
        // export's own name must still be free.
        platform::setCrashPoint([](const char* step) {
            if (std::string(step) != "rename the new file") return;
            atRename.reached = true;
            atRename.fileThere = std::filesystem::exists(atRename.file);
            for (const auto& e : std::filesystem::directory_iterator(atRename.file.parent_path()))
                if (e.path().filename().string().starts_with(atRename.file.filename().string() + ".copy-"))
                    atRename.copyHead = bytesOf(e.path(), 5);
        });
        const auto written = ExportReportFile(t.program, Display::Main);
        // The hook is removed before the first ASSERT, which would leave the test at once and keep
        // the hook in place for later writes.
        platform::setCrashPoint(nullptr);
        ASSERT_TRUE(written);
        EXPECT_TRUE(atRename.reached);
        EXPECT_FALSE(atRename.fileThere);
        // Had the hook found no copy, the left side would be empty and the comparison would fail,
        // so this line also proves that the copy existed.
        EXPECT_EQ(atRename.copyHead, bytesOf(*written, 5));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 1) << "only the file, no copy";
    }
}

}  // namespace
}  // namespace facetrix
