// Joining the two stored parts of each GIA data file.

#include "app/gia_data_files.h"

#include <fstream>

#include "app/program_end.h"
#include "engines/gia/gia_grid.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/step.h"

namespace facetrix {

namespace {

void appendPart(std::ofstream& out, const std::filesystem::path& part) {
    std::ifstream in(part, std::ios::binary);
    if (!in) throw vb::Failure(vb::ErrorNumber::FileNotFound, "File not found: " + part.string());
    if (in.peek() != std::char_traits<char>::eof()) out << in.rdbuf();  // an empty part adds nothing
    if (!out) throw vb::Failure("Cannot write the joined file");
}

void build(Program& program, const std::string& name) {
    const auto target = program.folder.find(name);
    vb::step([&] {
        joinGiaParts(program.folder.find(name + kStoredPartSuffix1), program.folder.find(name + kStoredPartSuffix2),
                     target);
    });
    std::error_code ec;
    if (!std::filesystem::exists(target, ec)) endProgram();
}

}  // namespace

void joinGiaParts(const std::filesystem::path& first, const std::filesystem::path& second,
                     const std::filesystem::path& target) {
    // Joined under a temporary name and renamed at the end: a part that cannot be read
    // leaves no half-joined file behind, which would pass for the whole file at every
    // later start.
    auto partial = target;
    partial += ".joining";
    try {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) throw vb::Failure("Cannot create " + partial.string());
        appendPart(out, first);
        appendPart(out, second);
        out.close();
        if (!out) throw vb::Failure("Cannot write " + partial.string());
        std::filesystem::rename(partial, target);
    } catch (...) {
        std::error_code ec;
        std::filesystem::remove(partial, ec);
        throw;
    }
}

void BuildGiaGridFile(Program& program) { build(program, kGiaGridFileName); }

void BuildGiaGradeDatabase(Program& program) { build(program, kGiaGradeDatabaseName); }

}  // namespace facetrix
