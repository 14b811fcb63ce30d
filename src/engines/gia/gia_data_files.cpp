// Joins the stored parts of the GIA data files into the files the GIA engine reads.

#include "engines/gia/gia_data_files.h"

#include "engines/gia/gia_grid.h"
#include "platform/fs.h"
#include "platform/plain_file.h"
#include "vb/failure.h"
#include "vb/failure_trace.h"

#include <fstream>
#include <string>
#include <system_error>

namespace facetrix {

namespace fs = std::filesystem;

namespace {

// Streamed block by block: a part is large.
void appendPart(std::ofstream& out, const fs::path& part) {
    platform::OpenedFile in(part);
    if (in.missing()) throw vb::Failure(vb::ErrorNumber::FileNotFound, "File not found: " + part.string());
    if (const auto refusal = in.noteRefusal()) throw vb::Failure(*refusal);
    in.readEach([&](std::string_view block) { out.write(block.data(), static_cast<std::streamsize>(block.size())); });
    // The stream does not throw by itself, so a failed write of any block is noticed here, once
    // the part has been read through.
    if (!out) throw vb::Failure("Cannot write the joined file");
}

// An unreadable length comes back as the largest possible value instead of an exception.
std::uintmax_t lengthOf(const fs::path& file) {
    std::error_code ec;
    const auto length = fs::file_size(file, ec);
    return ec ? static_cast<std::uintmax_t>(-1) : length;
}

}  // namespace

// Builds the target through the partial file that writeWhole supplies. Any failure leaves as an
// exception, which joinStoredParts catches.
void joinGiaParts(const fs::path& first, const fs::path& second, const fs::path& target) {
    const std::uintmax_t expected = lengthOf(first) + lengthOf(second);
    platform::writeWhole(target, [&](const fs::path& partial) {
        {
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            if (!out) throw vb::Failure("Cannot create " + partial.string());
            appendPart(out, first);
            appendPart(out, second);
            // Closing writes out what is still buffered, so the stream is tested once more
            // afterwards and the length is measured only then.
            out.close();
            if (!out) throw vb::Failure("Cannot write " + partial.string());
        }
        if (lengthOf(partial) != expected) throw vb::Failure("The joined file " + partial.string() + " is short");
    });
}

// Returns whether the target can be used. With either part absent nothing is joined, and the
// answer is simply whether the target exists.
bool joinStoredParts(const platform::ProgramFolder& folder, std::string_view fileName) {
    const fs::path target = folder.find(fileName);
    const fs::path first = folder.find(std::string(fileName) + kStoredPartSuffix1);
    const fs::path second = folder.find(std::string(fileName) + kStoredPartSuffix2);
    std::error_code ec;
    const bool parts = fs::is_regular_file(first, ec) && fs::is_regular_file(second, ec);
    if (!parts) return fs::exists(target, ec);
    // A target as long as both parts together is taken as already joined: parts of 700 and 300
    // bytes match a target of 1000. Only the lengths are compared, not the contents.
    if (fs::exists(target, ec) && lengthOf(target) == lengthOf(first) + lengthOf(second)) return true;
    try {
        joinGiaParts(first, second, target);
    } catch (const vb::Failure& failure) {
        // A failed join is noted and reported as false, so the caller can go on to its own checks.
        vb::noteCaught(failure);
        return false;
    } catch (const fs::filesystem_error& failure) {
        vb::noteCaught(failure);
        return false;
    }
    return true;
}

}  // namespace facetrix
