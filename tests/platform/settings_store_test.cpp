// The settings store in place of the registry: values survive a write and a
// fresh read, names ignore case, writes are atomic.

#include "platform/settings.h"
#include "support/temp_folder.h"
#include "vb/failure.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace facetrix::platform {
namespace {

const char* const Settings = "SOFTWARE\\Brillora\\Settings";

TEST(SettingsStore, AwkwardValuesSurviveARead) {
    TempFolder dir;
    const auto file = dir.path() / "sub" / "settings.ini";
    const char* const odd = "SOFTWARE\\Brillora\\Odd [key]; path";
    struct Case {
        const char* keyPath;
        std::string name;
        std::string value;
    };
    const Case cases[] = {
        {Settings, "Empty", ""},
        {Settings, "Plain", "plain"},
        {Settings, "Blanks", "  leading and trailing blanks  "},
        {Settings, "Equals", "a=b=c"},
        {Settings, "Lines", "line1\r\nline2\nline3\r"},
        {Settings, "Tab", "tab\there"},
        {Settings, "Percent", "100%25 %% %"},
        {Settings, "Section", "[not a section]"},
        {Settings, "Comment", "; not a comment"},
        {Settings, "Folder", "C:\\Program Files\\Brillora\\"},
        {Settings, "Nul", std::string("with\0nul", 8)},
        {Settings, "Quoted", "\"quoted\""},
        {Settings, "Unicode", "unicode: \xC3\xA9\xE2\x82\xAC"},
        {odd, "odd = name", "1"},
        {odd, " [x];", "2"},
        {odd, "Limits%", "3"},
        {odd, "", "default value"},
    };
    {
        SettingsStore store(file);
        for (const auto& c : cases) store.set(c.keyPath, c.name, c.value);
    }
    SettingsStore reread(file);
    for (const auto& c : cases) EXPECT_EQ(reread.get(c.keyPath, c.name), c.value) << c.name;
}

TEST(SettingsStore, MatchesKeysAndNamesWithoutRegardToCase) {
    TempFolder dir;
    SettingsStore store(dir.path() / "settings.ini");
    EXPECT_EQ(store.get(Settings, "AGSPath"), "");
    EXPECT_FALSE(store.has(Settings, "AGSPath"));

    store.set(Settings, "AGSPath", "/opt/one");
    store.set("software\\brillora\\SETTINGS\\", "agspath", "/opt/two");
    EXPECT_EQ(store.get("Software\\Brillora\\Settings", "AGSPATH"), "/opt/two");
    EXPECT_EQ(store.valueNames(Settings), std::vector<std::string>{"AGSPath"});
    EXPECT_EQ(store.get("SOFTWARE\\Brillora\\Tools", "AGSPath"), "") << "another key";
    EXPECT_EQ(store.get("SOFTWARE\\Brillora", "AGSPath"), "") << "the parent key";

    store.set("SOFTWARE\\Brillora\\Limits_sym\\", "Table", "0.5");
    EXPECT_EQ(store.get("SOFTWARE\\Brillora\\Limits_sym", "Table"), "0.5") << "trailing backslash";

    store.remove(Settings, "AGSPATH");
    EXPECT_FALSE(store.has(Settings, "AGSPath"));
    EXPECT_FALSE(SettingsStore(store.file()).has(Settings, "AGSPath")) << "removal reaches the file";
    store.remove(Settings, "NeverThere");
}

TEST(SettingsStore, WritesOnlyOnAChange) {
    TempFolder dir;
    const auto file = dir.path() / "settings.ini";
    SettingsStore store(file);
    store.set(Settings, "LastSelLab", "2");
    std::filesystem::remove(file);  // a write would bring it back
    store.set(Settings, "lastsellab", "2");
    EXPECT_FALSE(std::filesystem::exists(file)) << "the same value again writes nothing";
    store.set(Settings, "LastSelLab", "3");
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(SettingsStore(file).get(Settings, "LastSelLab"), "3");
}

TEST(SettingsStore, WritesAtomicallyAndChangesNothingWhenAWriteFails) {
    TempFolder dir;
    const auto file = dir.path() / "settings.ini";
    SettingsStore store(file);
    store.set(Settings, "R7xRun", "1");
    store.set(Settings, "R7xRun", "0");
    auto leftovers = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        return names;
    };
    EXPECT_EQ(leftovers(), std::vector<std::string>{"settings.ini"});
    EXPECT_EQ(store.writeProblem(), "");

    // The file's place is taken by a folder: the rename over it fails.
    std::filesystem::remove(file);
    dir.write("settings.ini/keep", "");
    EXPECT_THROW(store.set(Settings, "R7xRun", "1"), vb::Failure);
    EXPECT_EQ(store.get(Settings, "R7xRun"), "0") << "a failed write changes nothing";
    EXPECT_EQ(leftovers(), std::vector<std::string>{"settings.ini"}) << "no temporary file left";
    // The first failure is kept, naming the file; a later one does not replace it.
    const std::string first = store.writeProblem();
    EXPECT_EQ(first.rfind("Cannot write the settings file " + file.string() + ": ", 0), 0u) << first;
    EXPECT_THROW(store.remove(Settings, "R7xRun"), vb::Failure);
    EXPECT_EQ(store.writeProblem(), first);

    // The folder cannot be made: a plain file stands in its way.
    dir.write("blocker", "");
    SettingsStore blocked(dir.path() / "blocker" / "settings.ini");
    EXPECT_THROW(blocked.set(Settings, "R7xRun", "1"), vb::Failure);
    EXPECT_FALSE(blocked.has(Settings, "R7xRun"));
    EXPECT_NE(blocked.writeProblem().find((dir.path() / "blocker" / "settings.ini").string()), std::string::npos)
        << blocked.writeProblem();
}

// While a road holds the writes, every change is checked at once and fails there as a
// write would, store unchanged; the file is written once, when the last hold ends. A
// write that fails then leaves the store as the file holds it and says why, unthrown.
TEST(SettingsStore, HeldWritesReachTheFileOnceAndFailAtOnce) {
    TempFolder dir;
    const auto file = dir.path() / "settings.ini";
    SettingsStore store(file);
    store.set(Settings, "Kept", "before");
    EXPECT_EQ(store.fileWrites(), 1u);
    {
        SettingsStore::HeldWrites road(store);
        store.set(Settings, "A", "1");
        {
            SettingsStore::HeldWrites inner(store);
            store.set(Settings, "B", "2");
            store.remove(Settings, "Kept");
        }
        EXPECT_EQ(store.fileWrites(), 1u) << "nothing written inside the hold";
        EXPECT_EQ(SettingsStore(file).get(Settings, "Kept"), "before");
        EXPECT_FALSE(SettingsStore(file).has(Settings, "B"));
        EXPECT_EQ(store.get(Settings, "B"), "2") << "the store reads its own changes";
        EXPECT_FALSE(store.has(Settings, "Kept"));
    }
    EXPECT_EQ(store.fileWrites(), 2u) << "one write at the end";
    SettingsStore reread(file);
    EXPECT_EQ(reread.get(Settings, "A"), "1");
    EXPECT_EQ(reread.get(Settings, "B"), "2");
    EXPECT_FALSE(reread.has(Settings, "Kept"));
    EXPECT_EQ(store.writeProblem(), "");
    {
        SettingsStore::HeldWrites road(store);
        store.set(Settings, "A", "1");  // the same value: nothing to write
    }
    EXPECT_EQ(store.fileWrites(), 2u);

    // A folder in the file's place: the change fails at once, as an unheld one does.
    std::filesystem::remove(file);
    dir.write("settings.ini/keep", "");
    {
        SettingsStore::HeldWrites road(store);
        EXPECT_THROW(store.set(Settings, "A", "changed"), vb::Failure);
        EXPECT_EQ(store.get(Settings, "A"), "1") << "a refused change changes nothing";
    }
    EXPECT_EQ(store.writeProblem().rfind("Cannot write the settings file " + file.string() + ": ", 0), 0u)
        << store.writeProblem();
    EXPECT_EQ(store.fileWrites(), 2u);

    // A folder that cannot be made (a plain file in its way) fails at once too.
    dir.write("blocker", "");
    SettingsStore blocked(dir.path() / "blocker" / "settings.ini");
    {
        SettingsStore::HeldWrites road(blocked);
        EXPECT_THROW(blocked.set(Settings, "LastCnvLab", "USERLAB"), vb::Failure);
        EXPECT_FALSE(blocked.has(Settings, "LastCnvLab"));
    }

    // The write at the end fails (the file's place taken after the change was checked):
    // the store is back at what the file holds, and the failure is noted.
    const auto other = dir.path() / "other" / "settings.ini";
    SettingsStore late(other);
    late.set(Settings, "A", "1");
    {
        SettingsStore::HeldWrites road(late);
        late.set(Settings, "A", "changed");
        std::filesystem::remove(other);
        dir.write("other/settings.ini/keep", "");
        EXPECT_NO_THROW(late.writeHeld());
        EXPECT_EQ(late.get(Settings, "A"), "1");
        EXPECT_EQ(late.writeProblem().rfind("Cannot write the settings file " + other.string() + ": ", 0), 0u)
            << late.writeProblem();
    }
    EXPECT_EQ(late.fileWrites(), 2u) << "the failed write is not tried again";
}

TEST(SettingsStore, ReadsAHandWrittenFile) {
    TempFolder dir;
    const auto file = dir.write("settings.ini",
                                "; written by hand\r\n"
                                "[SOFTWARE\\Brillora\\CheBx]\r\n"
                                "  Box2 = 1  \r\n"
                                "Box2=ignored\r\n"
                                "stray line\r\n"
                                "[ software\\brillora\\chebx ]\r\n"
                                "Box7=0\r\n");
    SettingsStore store(file);
    EXPECT_EQ(store.get("SOFTWARE\\Brillora\\CheBx", "Box2"), "1");
    EXPECT_EQ(store.get("SOFTWARE\\Brillora\\CheBx", "Box7"), "0");
}

TEST(SettingsStore, AFileLargerThanTheLimitIsNeitherReadNorWrittenOver) {
    TempFolder dir;
    const std::string head = "[SOFTWARE\\Brillora\\Settings]\nLastSelLab=2\n;";
    for (const std::size_t size : {SettingsStore::kLargestFile, SettingsStore::kLargestFile + 1}) {
        const std::string text = head + std::string(size - head.size() - 1, 'x') + "\n";
        const auto file = dir.write("settings.ini", text);
        SettingsStore store(file);
        const bool read = size <= SettingsStore::kLargestFile;
        EXPECT_EQ(store.problem().empty(), read) << size;
        EXPECT_EQ(store.get(Settings, "LastSelLab"), read ? "2" : "") << size;
        if (read) continue;
        EXPECT_NE(store.problem().find("larger than"), std::string::npos);
        EXPECT_THROW(store.set(Settings, "LastSelLab", "3"), vb::Failure);
        EXPECT_TRUE(dir.read("settings.ini") == text) << "the file is kept as it is";
    }
    // Nor does a change make the file larger than the limit.
    SettingsStore store(dir.path() / "new.ini");
    EXPECT_THROW(store.set(Settings, "Big", std::string(SettingsStore::kLargestFile, 'x')), vb::Failure);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "new.ini"));
}

// A file that is no text (damaged, or another file in its place) is not read: its values
// would pass for the defaults. The store says why and keeps the file as it is. Tabs and
// both line ends of a hand-written file are text.
TEST(SettingsStore, AFileThatIsNoTextIsNeitherReadNorWrittenOver) {
    const std::string head = "[SOFTWARE\\Brillora\\Settings]\r\n\tLastSelLab=2\r\n";
    struct Case {
        std::string text;
        const char* problem;  // "" when read
    };
    const std::vector<Case> cases = {
        {head, ""},
        {head + std::string("LastCnvLab=IG\0I\n", 16), "it is no text (a control byte at offset 58)"},
        {std::string("\x01\x9c", 2) + head, "it is no text (a control byte at offset 0)"},
        {head + "x=\x7f\n", "it is no text (a control byte at offset 47)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        TempFolder dir;
        const auto file = dir.write("settings.ini", c.text);
        SettingsStore store(file);
        EXPECT_EQ(store.problem(), c.problem);
        EXPECT_EQ(store.get(Settings, "LastSelLab"), *c.problem ? "" : "2");
        if (!*c.problem) continue;
        EXPECT_THROW(store.set(Settings, "LastSelLab", "3"), vb::Failure);
        EXPECT_TRUE(dir.read("settings.ini") == c.text) << "the file is kept as it is";
    }
}

TEST(SettingsStore, DefaultFileFollowsTheEnvironment) {
    const std::string savedSettings = std::getenv("FACETRIX_SETTINGS");
    const std::string savedXdg = std::getenv("XDG_CONFIG_HOME");
    ::setenv("FACETRIX_SETTINGS", "/tmp/x/mine.ini", 1);
    EXPECT_EQ(SettingsStore::defaultFile(), "/tmp/x/mine.ini");
    ::unsetenv("FACETRIX_SETTINGS");
    ::setenv("XDG_CONFIG_HOME", "/tmp/config", 1);
    EXPECT_EQ(SettingsStore::defaultFile(), "/tmp/config/Brillora/settings.ini");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsStore::defaultFile().filename(), "settings.ini");
    EXPECT_EQ(SettingsStore::defaultFile().parent_path().filename(), "Brillora");
    ::setenv("FACETRIX_SETTINGS", savedSettings.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
}

}  // namespace
}  // namespace facetrix::platform
