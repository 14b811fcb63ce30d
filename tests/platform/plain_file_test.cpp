// Every reader of the program takes a file only when it is a plain file: a pipe, a folder
// or a device in its place is refused at once with its name and what it is (a pipe never
// holds the reader, a device never feeds it without end), the refusal noted for the run;
// a missing file is no refusal. Writes never go through such an entry either.
#include "platform/plain_file.h"

#include "platform/fs.h"
#include "platform/ini.h"
#include "platform/text_input.h"
#include "support/temp_folder.h"
#include "vb/failure.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace facetrix::platform {
namespace {

namespace fs = std::filesystem;

TEST(PlainFile, TheReadersRefuseWhatIsNoPlainFileAndNoteIt) {
    TempFolder dir;
    const fs::path pipe = dir.path() / "pipe.txt", folder = dir.path() / "folder.txt", device = dir.path() / "zero.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(folder);
    fs::create_symlink("/dev/zero", device);
    const std::vector<std::pair<fs::path, std::string>> odd = {
        {pipe, "a pipe"}, {folder, "a folder"}, {device, "a device"}};
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> readers = {
        {"readBytes", [](const fs::path& f) { readBytes(f); }},
        {"readLines", [](const fs::path& f) { readLines(f); }},
        {"ListInput", [](const fs::path& f) { ListInput{f}; }},
        {"the profile reader", [](const fs::path& f) { getPrivateProfileString("S", "K", "", 255, f); }},
    };
    for (const auto& [file, kind] : odd)
        for (const auto& [name, read] : readers) {
            SCOPED_TRACE(std::string(name) + " of " + kind);
            forgetRefusedFiles();
            try {
                read(file);
            } catch (const vb::Failure& failure) {
                EXPECT_EQ(failure.number(), kFileRefused) << failure.what();
            }
            const std::string refusal =
                "The file " + file.string() + " cannot be read: it is " + kind + ", not a plain file.";
            EXPECT_EQ(refusedFiles(), std::vector<std::string>{refusal});
        }

    // A missing file is the caller's own case; a plain one is read.
    forgetRefusedFiles();
    EXPECT_FALSE(readPlainFileIfPresent(dir.path() / "missing.txt"));
    EXPECT_FALSE(plainFileRefusal(dir.path() / "missing.txt"));
    dir.write("plain.txt", "text");
    EXPECT_EQ(readPlainFile(dir.path() / "plain.txt"), "text");
    EXPECT_TRUE(refusedFiles().empty());
}

TEST(PlainFile, AWriteGoesThroughNoPipeOrDevice) {
    TempFolder dir;
    const fs::path pipe = dir.path() / "pipe.txt", device = dir.path() / "null.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink("/dev/null", device);
    for (const auto& [file, kind] : {std::pair{pipe, "a pipe"}, std::pair{device, "a device"}}) {
        try {
            writeBytes(file, "x");
            ADD_FAILURE() << file << " was written";
        } catch (const vb::Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find(std::string("it is ") + kind), std::string::npos)
                << failure.what();
        }
    }
}

}  // namespace
}  // namespace facetrix::platform
