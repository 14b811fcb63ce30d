// The scan export's key lines as every reader takes them, read again after the file changes.
#include "common/scan_export_entries.h"

#include "platform/file_stamp.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using Entries = std::vector<platform::ProfileEntry>;

// The same file written again (same size, within the file times' tick, inside a pass and
// outside one) gives its new lines; a key given twice keeps its first value.
TEST(ScanExportEntries, FollowTheFilesContentAndKeepTheFirstOfEqualKeys) {
    TempFolder folder;
    const auto file = folder.write("Test.txt", "[Other]\nA=0\n[NumericalParameters]\nA=1\nb = 2\nB=3\n");
    EXPECT_EQ(scanExportEntries(file), (Entries{{"A", "1"}, {"b", "2"}}));
    EXPECT_EQ(scanExportEntries(file), (Entries{{"A", "1"}, {"b", "2"}}));
    folder.write("Test.txt", "[Other]\nA=0\n[NumericalParameters]\nA=7\nc = 2\nB=3\n");
    EXPECT_EQ(scanExportEntries(file), (Entries{{"A", "7"}, {"c", "2"}, {"B", "3"}}));
    {
        platform::StampPass pass;
        EXPECT_EQ(scanExportEntries(file), (Entries{{"A", "7"}, {"c", "2"}, {"B", "3"}}));
        folder.write("Test.txt", "[NumericalParameters]\nA=8\n");
        platform::forgetStamp(file.string());
        EXPECT_EQ(scanExportEntries(file), (Entries{{"A", "8"}}));
    }
    const auto other = folder.write("Other.txt", "[NumericalParameters]\nZ=9\n");
    EXPECT_EQ(scanExportEntries(other), (Entries{{"Z", "9"}}));
    EXPECT_EQ(scanExportEntries(file), (Entries{{"A", "8"}}));
    std::filesystem::remove(file);
    EXPECT_TRUE(scanExportEntries(file).empty());
}

}  // namespace
}  // namespace facetrix
