// Joining the two stored parts of each GIA data file.

#include "app/gia_data_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/program_end.h"
#include "program.h"
#include "vb/failure.h"

namespace facetrix {

namespace {

void appendPart(std::ofstream& out, const std::filesystem::path& part) {
    std::ifstream in(part, std::ios::binary);
    if (!in) throw vb::Failure(vb::ErrorNumber::FileNotFound, "File not found: " + part.string());
    std::copy(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), std::ostreambuf_iterator<char>(out));
    if (!out) throw vb::Failure("Cannot write the joined file");
}

void build(Program& program, const std::string& name) {
    const auto target = program.folder.find(name);
    joinStoredParts(program.folder.find(name + kFirstStoredPart), program.folder.find(name + kSecondStoredPart),
                    target);
    std::error_code ec;
    if (!std::filesystem::exists(target, ec)) endProgram();
}

}  // namespace

void joinStoredParts(const std::filesystem::path& first, const std::filesystem::path& second,
                     const std::filesystem::path& target) {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) throw vb::Failure("Cannot create " + target.string());
    appendPart(out, first);
    appendPart(out, second);
}

void BuildGiaGridFile(Program& program) { build(program, kGiaGridFile); }

void BuildGiaGradeDatabase(Program& program) { build(program, kGiaGradeDatabaseFile); }

}  // namespace facetrix
