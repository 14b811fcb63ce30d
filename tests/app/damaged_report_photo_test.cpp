// A report photo that cannot be drawn, on the road without windows: it is named with the
// reason on standard error, stored as a missing photo is, and the report printed without it.

#include "installed_folder.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "support/process_run.h"
#include "support/temp_folder.h"
#include "symmetry/picture_files.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using facetrix::testing::installedFolder;
using facetrix::testing::InstalledFolder;

struct PhotoRun {
    facetrix::testing::ProcessResult result;
    std::string stored;  // the column "Photo" of "Images"
    std::string pdf;     // the pictures of the printed report, as pdfimages lists them
};

// The installed folder's road, unattended with the direct print of its default report (a PDF
// file on a machine without a printer), with the photo given ("-" for none).
PhotoRun roadWithPhoto(const std::string& photo) {
    facetrix::TempFolder at;
    installedFolder().copyTo(at.path());
    const fs::path folder = at.path() / "drive" / "ReportPhoto";
    fs::create_directories(folder);
    if (photo != "-") std::ofstream(folder / "Photo.jpg", std::ios::binary) << photo;
    std::ofstream(at.path() / "home" / "user_end.sh") << "true\n";
    {
        facetrix::db::Connection reports;
        reports.open(at.path() / "home" / "Reports.mdb");
        reports.execute("UPDATE NewReportSetting SET RDirect='Yes', ExitPrint=1 WHERE RDef='Yes'");
    }
    PhotoRun run;
    run.result = InstalledFolder::run(at.path(), false);
    facetrix::db::Connection c;
    c.openForReading(at.path() / "home" / "Reports.mdb");
    facetrix::db::Recordset rs;
    rs.open(c, "Select Photo from Images");
    run.stored = rs.isEOF() ? "(no row)" : rs.field("Photo").toText();
    for (const auto& entry : fs::recursive_directory_iterator(at.path() / "home"))
        if (entry.path().extension() == ".pdf")
            run.pdf += facetrix::testing::runProcess({"/usr/bin/pdfimages", "-list", entry.path().string()}, {},
                                                     std::chrono::seconds(30))
                           .out;
    return run;
}

TEST(DamagedReportPhoto, IsNamedAndTheReportGoesOutAsWithoutAPhoto) {
    const PhotoRun none = roadWithPhoto("-");
    ASSERT_EQ(none.result.exitCode, 0) << none.result.err;
    ASSERT_EQ(none.stored, "");
    ASSERT_NE(none.pdf, "") << "the road prints its report";

    std::string noise(3000, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 131 + 7);
    const PhotoRun damaged = roadWithPhoto(noise);
    EXPECT_EQ(damaged.result.exitCode, 0) << damaged.result.err;
    EXPECT_NE(damaged.result.err.find("The picture "), std::string::npos) << damaged.result.err;
    EXPECT_NE(damaged.result.err.find("/ReportPhoto/Photo.jpg cannot be read: Invalid picture: it is not shown."),
              std::string::npos)
        << damaged.result.err;
    EXPECT_TRUE(damaged.stored == none.stored) << "the photo is stored as none is";
    EXPECT_EQ(damaged.result.out, none.result.out);
    EXPECT_EQ(damaged.pdf, none.pdf);

    // A whole photo is stored as it is and printed.
    const std::string jpeg = facetrix::testing::greyJpeg(8, 8, 90);
    const PhotoRun whole = roadWithPhoto(jpeg);
    EXPECT_EQ(whole.result.exitCode, 0) << whole.result.err;
    EXPECT_EQ(whole.result.err.find("The picture "), std::string::npos) << whole.result.err;
    EXPECT_EQ(whole.stored.size(), jpeg.size());
    EXPECT_NE(whole.pdf, none.pdf);
}

}  // namespace
