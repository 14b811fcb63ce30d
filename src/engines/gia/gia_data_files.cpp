// Joins the stored parts of the GIA data files into the files the GIA engine reads.

#include "engines/gia/gia_data_files.h"

#include <fstream>
#include <string>

#include "engines/gia/gia_grid.h"

namespace facetrix {

bool joinStoredParts(const platform::ProgramFolder& folder, std::string_view fileName) {
    const auto target = folder.find(fileName);
    if (std::filesystem::exists(target)) return true;
    {
        std::ofstream out(target, std::ios::binary);
        for (const char* suffix : {kStoredPartSuffix1, kStoredPartSuffix2}) {
            std::ifstream part(folder.find(std::string(fileName) + suffix), std::ios::binary);
            if (part) out << part.rdbuf();
        }
    }
    return std::filesystem::exists(target);
}

}  // namespace facetrix
