// A workbook's package (a zip file of XML parts) taken apart and put together again: its
// parts read by name, and a copy written in which only the parts given anew change; every
// other part keeps its compressed bytes, its name, its time and its place in the package.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace facetrix::platform {

class XlsxPackage {
public:
    // Reads the package's list of parts; vb::Failure when the file is no zip package.
    explicit XlsxPackage(std::filesystem::path file);

    // The part's content as it is after unpacking; nullopt when the package has none of the name.
    std::optional<std::string> part(const std::string& name) const;

    // Writes the package to `to`: each part of `changed` with its new content (a part the
    // package lacks is added at its end), each name of `removed` left out, every other part
    // copied as it stands. vb::Failure when the copy cannot be written.
    void writeCopy(const std::filesystem::path& to, const std::map<std::string, std::string>& changed,
                   const std::vector<std::string>& removed = {}) const;

private:
    std::filesystem::path file_;
    std::vector<std::string> names_;
};

}  // namespace facetrix::platform
