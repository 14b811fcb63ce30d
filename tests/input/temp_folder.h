// A temporary program folder per test, and small writers for scan exports in it.
#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace facetrix::testing {

using KeyValues = std::vector<std::pair<std::string, std::string>>;

// Owns one directory on disk from construction to destruction; the writers and the reader take
// names relative to it. The directory name joins suite, test and process id, so parallel test
// processes stay apart. Two instances alive in one test would share the path, and the second
// constructor would wipe the first one's files.
class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("facetrix-" + std::string(info ? info->test_suite_name() : "t") + "-" +
                 std::string(info ? info->name() : "t") + "-" + std::to_string(::getpid()));
        // A directory left by an earlier run with the same process id would otherwise leak its
        // files into this test.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // A copy would delete the directory while the original still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Writes a scan export: section [NumericalParameters], one KEY=value line each.
    std::filesystem::path writeExport(const std::string& name, const KeyValues& keys) const {
        std::string text = "[NumericalParameters]\r\n";
        for (const auto& [k, v] : keys) text += k + "=" + v + "\r\n";
        return write(name, text);
    }
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        const auto file = path_ / name;
        // The name may contain subfolders, which an output stream does not create.
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the line ends exactly as given, and the temporary stream closes with
        // this statement, so the file is complete on return.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    std::string read(const std::string& name) const {
        // A file that cannot be opened reads as an empty text.
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path path_;
};

}  // namespace facetrix::testing
