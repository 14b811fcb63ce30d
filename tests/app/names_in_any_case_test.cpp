// Every name the program looks up, beside it, in its folders and in the report pictures'
// folder at the drive root, is found without regard to letter case: a program folder whose
// every file and folder is spelt otherwise grades, reports and stores its pictures as the
// installed one does.
#include "installed_folder.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "support/temp_folder.h"
#include "symmetry/picture_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using facetrix::TempFolder;
using facetrix::testing::InstalledFolder;
using facetrix::testing::installedFolder;

namespace {

std::string spelt(std::string name, bool upper) {
    for (char& c : name)
        c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                    : std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Renames every entry below the folder (the deepest first) to its other spelling.
void respell(const fs::path& folder, bool upper) {
    std::vector<fs::path> entries;
    for (const auto& e : fs::recursive_directory_iterator(folder)) entries.push_back(e.path());
    std::sort(entries.begin(), entries.end(),
              [](const fs::path& a, const fs::path& b) { return a.native() > b.native(); });
    for (const fs::path& e : entries) {
        const fs::path to = e.parent_path() / spelt(e.filename().string(), upper);
        if (to != e) fs::rename(e, to);
    }
}

// The pictures "Reportimages.txt" names, each a small JPEG followed by its name as listed,
// in the picture folder and under the spelling given.
const std::string kJpeg = facetrix::testing::greyJpeg(2, 2, 128);

void writePictures(const fs::path& drive, const std::string& folder, bool upper) {
    fs::create_directories(drive / folder);
    for (const char* name : {"Photo.jpg", "Proportions.jpg", "Hearts.jpg", "Arrows.jpg"})
        std::ofstream(drive / folder / spelt(name, upper), std::ios::binary) << kJpeg << name;
}

std::string storedPicture(const fs::path& reports, const char* column) {
    facetrix::db::Connection c;
    c.openForReading(reports);
    facetrix::db::Recordset rs;
    rs.open(c, "Select * from Images");
    if (rs.isEOF()) return "(no row)";
    const std::string bytes = rs.field(column).toText();
    return bytes.rfind(kJpeg, 0) == 0 ? bytes.substr(kJpeg.size()) : bytes;
}

}  // namespace

TEST(NamesInAnyCase, AProgramFolderSpeltOtherwiseGradesAndStoresItsPicturesAsInstalled) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    // The round brilliant takes the main window's road, the oval the report window's; each
    // stores the report pictures on its own.
    for (const char* sample : {"older_generation.txt", "oval.txt"}) {
        TempFolder clean;
        installed.copyTo(clean.path());
        fs::copy_file(fs::path(FACETRIX_SOURCE_DIR) / "data" / "samples" / sample, clean.path() / "home" / "Test.txt",
                      fs::copy_options::overwrite_existing);
        writePictures(clean.path() / "drive", "ReportPhoto", false);
        const auto expected = InstalledFolder::run(clean.path(), false);
        ASSERT_EQ(expected.exitCode, 0) << expected.err;
        ASSERT_EQ(storedPicture(clean.path() / "home" / "Reports.mdb", "Hearts"), "Hearts.jpg");

        for (const bool upper : {false, true}) {
            SCOPED_TRACE(std::string(sample) + (upper ? ", upper case" : ", lower case"));
            TempFolder at;
            installed.copyTo(at.path());
            fs::copy_file(fs::path(FACETRIX_SOURCE_DIR) / "data" / "samples" / sample, at.path() / "home" / "Test.txt",
                          fs::copy_options::overwrite_existing);
            respell(at.path() / "home", upper);
            writePictures(at.path() / "drive", spelt("ReportPhoto", upper), upper);

            const auto result = InstalledFolder::run(at.path(), false);
            EXPECT_EQ(result.exitCode, 0) << result.err;
            EXPECT_EQ(result.out, expected.out);
            const fs::path reports = at.path() / "home" / spelt("Reports.mdb", upper);
            for (const char* column : {"Photo", "Proportions", "Hearts", "Arrows"})
                EXPECT_EQ(storedPicture(reports, column), std::string(column) + ".jpg");
        }
    }
}
