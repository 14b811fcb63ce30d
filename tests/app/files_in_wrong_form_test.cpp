// A pipe or a folder where the program reads or writes one of its files: the run is
// refused at once with a message naming the file and a non-zero exit, and the reports
// database is left as it was (the refusal comes before anything holds or writes it).
#include "graded_home.h"
#include "installed_folder.h"
#include "support/database_dump.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;
using facetrix::TempFolder;
using facetrix::testing::dumpDatabase;
using facetrix::testing::installedFolder;
using facetrix::testing::InstalledFolder;

namespace {

constexpr int kRefusedRun = 3;

}  // namespace

TEST(FilesInWrongForm, AreRefusedAtOnceNamingTheFile) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    enum class Form { Pipe, Folder, DeviceLink };
    struct Case {
        const char* where;  // under the test's folder: home/... or beside the settings file
        Form form;
    };
    const std::vector<Case> cases = {
        {"home/winpos.txt", Form::Pipe},
        {"home/DMC_Original.txt", Form::Pipe},
        {"home/Shapes.txt", Form::Pipe},
        {"settings.ini", Form::Pipe},
        {"settings.ini", Form::Folder},
        {"home/winpos.txt", Form::Folder},
        {"home/DMC_Original.txt", Form::Folder},
        {"home/Report/Brilliant_Full.rpt", Form::Pipe},
        {"home/Report/Brilliant_Full.rpt", Form::DeviceLink},
        {"home/Reports.mdb.ended", Form::Pipe},
        {"home/icons/Open.xpm", Form::Pipe},
        {"home/Template_GIA.xls", Form::Folder},
        {"home/Combinations.enc", Form::Folder},
        // Read only on the road (the plain copy of the combinations beside the settings).
        {"Combinations.ini", Form::Pipe},
    };
    for (const Case& c : cases) {
        const char* kind = c.form == Form::Pipe ? "a pipe" : c.form == Form::Folder ? "a folder" : "a device";
        SCOPED_TRACE(std::string(c.where) + " as " + kind);
        TempFolder at;
        installed.copyTo(at.path());
        const fs::path odd = at.path() / c.where;
        fs::remove(odd);
        if (c.form == Form::Pipe)
            ASSERT_EQ(::mkfifo(odd.c_str(), 0600), 0);
        else if (c.form == Form::Folder)
            fs::create_directory(odd);
        else
            fs::create_symlink("/dev/zero", odd);
        const auto before = dumpDatabase(at.path() / "home" / "Reports.mdb");

        const auto result = InstalledFolder::run(at.path(), false);
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, kRefusedRun) << result.err;
        EXPECT_NE(result.err.find(odd.string()), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(kind), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(dumpDatabase(at.path() / "home" / "Reports.mdb").rows, before.rows);
    }
}

// In the window a road that meets such a file goes on without it, and the grader is told
// which file and what it is, once; "Export" writes nothing without its folder.
TEST(FilesInWrongForm, AWindowRoadNamesWhatItCouldNotRead) {
    facetrix::testing::GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    const fs::path preset = t.home() / "Funcs 3.txt", exportPath = t.home() / "export_path.txt";
    ASSERT_EQ(::mkfifo(preset.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(exportPath.c_str(), 0600), 0);
    struct Road {
        const char* name;
        fs::path file;
        std::function<void()> press;
        const char* after;  // what the message says after the refusal
    };
    const std::vector<Road> roads = {
        {"a preset key", preset, [&] { w.cmdF[3].MouseDown(1, 0, 0, 0); }, "\r\nThe step went on without it."},
        {"Export", exportPath, [&] { w.Command_exp.click(); }, " The report was not exported."},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        t.dialogs.clearCalls();
        t.program.forms.runUserRoad(road.press);
        const std::string refusal =
            "The file " + road.file.string() + " cannot be read: it is a pipe, not a plain file.";
        EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{refusal + road.after});
    }
}
