// A report photo that cannot be drawn, on the window's road: named with the reason in the
// window's message, stored as a missing photo is, and the road goes on.
#include "common/app_state.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "started_program.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace facetrix {
namespace {

namespace fs = std::filesystem;

// The drive root the program's folder is made with: its own for this test.
const fs::path& drive() {
    static const fs::path root = fs::temp_directory_path() / ("facetrix-photo-drive-" + std::to_string(::getpid()));
    return root;
}

class DamagedReportPhoto : public StartedProgram {
public:
    static void SetUpTestSuite() {
        fs::create_directories(drive() / "ReportPhoto");
        std::ofstream(drive() / "ReportPhoto" / "Photo.jpg", std::ios::binary) << std::string(400, '\x5a');
        ::setenv("FACETRIX_DRIVE_ROOT", drive().c_str(), 1);
    }
    static void TearDownTestSuite() {
        ::unsetenv("FACETRIX_DRIVE_ROOT");
        std::error_code ec;
        fs::remove_all(drive(), ec);
    }
};

TEST_F(DamagedReportPhoto, IsNamedInTheWindowAndNotStored) {
    const std::string text = said();
    EXPECT_NE(text.find("The picture " + (drive() / "ReportPhoto" / "Photo.jpg").string() + " cannot be read: "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(": it is not shown."), std::string::npos) << text;
    db::Connection c;
    c.openForReading(file);
    db::Recordset rs;
    rs.open(c, "Select Photo from Images");
    ASSERT_FALSE(rs.isEOF());
    EXPECT_EQ(rs.field("Photo").toText(), "");
    EXPECT_EQ(program.app.runFailed, "");
}

}  // namespace
}  // namespace facetrix
