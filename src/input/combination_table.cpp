// Reading the laboratory combination table.

#include "input/combination_table.h"

#include "common/file_cipher.h"
#include "input/input_state.h"
#include "input/scan_export_numbers.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/ini.h"
#include "platform/plain_file.h"
#include "platform/settings.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/step.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace facetrix {

namespace {

// The installation's combination key, written into the settings when they lack one.
constexpr const char* kInstalledCombinationKey = "9021750628174035";

void tellCombinations(Program& program, const std::string& text) {
    platform::MessageRequest message;
    message.prompt = text;
    message.icon = platform::MsgBoxIcon::Information;
    program.dialogs().msgBox(message);
}

}  // namespace

std::filesystem::path combinationPlainCopy(const Program& program) {
    return program.settings.file().parent_path() / "Combinations.ini";
}

std::string combinationKey(Program& program) {
    std::string key = program.settings.get(kCombinationKeyPath, kCombinationKeyName);
    if (key.empty()) {
        key = kInstalledCombinationKey;
        // Kept for the next run where the settings can be written; the run deciphers with
        // it either way (a settings file that cannot be written is told on its own).
        vb::step([&] { program.settings.set(kCombinationKeyPath, kCombinationKeyName, key); });
    }
    return key;
}

namespace {

// The plain copy as it stands: its bytes when it reads whole, and why no new copy may take
// its place ("" when one may). A pipe, device or folder in its place is neither read nor
// removed: it is the grader's, not the program's, and the run takes the combinations from
// the enciphered file itself. A plain file that cannot be read (too large, no permission)
// is the program's own and is made again.
struct PlainCopy {
    std::optional<std::string> bytes;
    std::string notReplaceable;
};

PlainCopy readPlainCopy(const std::filesystem::path& copy) {
    PlainCopy held;
    platform::OpenedFile opened(copy, platform::kLargestTextFile);
    if (opened.ok()) {
        vb::step([&] { held.bytes = opened.readAll(); });
    } else if (!opened.missing()) {
        const std::string kind = platform::notPlainFileKind(copy);
        if (!kind.empty()) held.notReplaceable = "it is " + kind + ", not a plain file";
    }
    return held;
}

// The combination file deciphered and its records read: their table, or what is wrong
// with the file ("" when it is whole) and the nonce its header holds, if it has one.
struct CombinationFile {
    std::vector<CombinationRecord> table;
    std::string fault;
    std::optional<int32_t> nonce;
    std::string plain;
};

// Why a record read into the table is not one a grading can use ("" when it is): its nine
// fields plain decimals, the class serial a whole one. Fields are named in the order of
// the record text, which puts the second and third the other way round.
std::string recordFault(const CombinationRecord& record) {
    const auto held =
        std::count_if(record.fields.begin(), record.fields.end(), [](const auto& f) { return f.has_value(); });
    if (held < 9) return "it has " + std::to_string(held) + " of its 9 fields";
    for (std::size_t inText = 0; inText < 9; ++inText) {
        const std::string& text = *record.fields[inText == 1 ? 2 : inText == 2 ? 1 : inText];
        const bool whole = inText != 8 || text.find('.') == std::string::npos;
        if (!isPlainDecimal(text) || !whole)
            return "its field " + std::to_string(inText + 1) + " is no " + (inText == 8 ? "whole number" : "number");
    }
    return std::string();
}

// The records of data deciphered, or why they are not whole: a count that is missing or
// no whole number from 0 to 32767, a record they count and lack, or one no grading can use.
void readCombinationRecords(CombinationFile& file) {
    const platform::ProfileSectionReading section("Sections", platform::profileOfText(file.plain));
    const auto count = section.value("TotalC");
    if (!count) {
        file.fault = "its count of records (TotalC) is missing";
        return;
    }
    int n = -1;
    const auto [end, error] = std::from_chars(count->data(), count->data() + count->size(), n);
    if (error != std::errc() || end != count->data() + count->size() || n < 0 || n > 32767 || !isPlainDecimal(*count)) {
        file.fault = "its count of records (TotalC) is no whole number from 0 to 32767";
        return;
    }
    InputState read;
    read.CombinationTable.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        std::string key(1, 'C');
        key += std::to_string(i + 1);
        const auto text = section.value(key);
        if (!text) {
            file.fault = "it lacks its record " + key + " of the " + std::to_string(n) + " it counts";
            return;
        }
        SetCombiData(read, std::string(*text) + ",", i);
        const std::string why = recordFault(read.CombinationTable[static_cast<std::size_t>(i)]);
        if (!why.empty()) {
            file.fault = "its record " + key + " is no combination: " + why;
            return;
        }
    }
    file.table = std::move(read.CombinationTable);
}

// The combination file beside the program, deciphered and read.
CombinationFile readCombinationFile(Program& program, const std::filesystem::path& original) {
    CombinationFile file;
    platform::OpenedFile opened(original);
    if (opened.missing()) {
        file.fault = "was not found";
        return file;
    }
    try {
        if (!opened.ok()) {
            opened.noteRefusal();
            throw vb::Failure(platform::kFileRefused, opened.cause());
        }
        const std::string enciphered = opened.readAll();
        file.nonce = Crypto::storedNonce(enciphered);
        file.plain = Crypto().decipher(enciphered, combinationKey(program));
    } catch (const vb::Failure& failure) {
        file.fault = std::string("cannot be read: ") + failure.what();
        return file;
    }
    readCombinationRecords(file);
    if (!file.fault.empty()) file.fault = "cannot be read: " + file.fault;
    return file;
}

// The note that ties the plain copy to the file it was made from: the nonce of that file's
// header and the digest of the copy. A file whose header is left but whose data cannot be
// read whole is known by it, and the copy, unchanged since, stands for its data.
std::string copyNote(int32_t nonce, const std::string& copy) {
    return std::to_string(nonce) + " " + Crypto().SHA256(copy);
}

}  // namespace

void xLoadCombinatios(Program& program) {
    auto& input = program.input;
    input.CombinationTable.clear();
    input.CombinationFault.clear();
    const auto original = program.folder.find(kCombinationDataFile);
    const auto copyFile = combinationPlainCopy(program);
    const PlainCopy copy = readPlainCopy(copyFile);
    CombinationFile file = readCombinationFile(program, original);
    const std::string named = "The combination file " + original.string() + " ";
    const std::string note = program.settings.get(kCombinationKeyPath, kCombinationCopyNoteName);
    if (!file.fault.empty()) {
        CombinationFile fromCopy;
        if (copy.bytes && file.nonce && note == copyNote(*file.nonce, *copy.bytes)) {
            fromCopy.plain = *copy.bytes;
            readCombinationRecords(fromCopy);
        }
        if (fromCopy.plain.empty() || !fromCopy.fault.empty()) {
            input.CombinationFault = named + file.fault;
            tellCombinations(program, input.CombinationFault + ": IIDGR is not graded.");
            return;
        }
        tellCombinations(program, named + file.fault + ": the run took the combinations from its copy " +
                                      copyFile.string() + ", made while it was whole.");
        file = fromCopy;
    } else {
        // The copy is the program's own: one that is missing, does not read whole or holds
        // other bytes (damaged, or made from an earlier file) is made again, and noted as
        // this file's.
        std::string unwritten;
        // A copy that already holds this file's data under a note of this file's nonce was
        // noted when it was made: its digest is not worked out again at every start.
        const bool notedAlready = copy.bytes == file.plain && note.starts_with(std::to_string(*file.nonce) + " ");
        if (copy.bytes == file.plain) {
            // Already this file's data.
        } else if (!copy.notReplaceable.empty()) {
            unwritten = "Cannot write " + copyFile.string() + " (" + copy.notReplaceable + ")";
        } else {
            try {
                std::filesystem::create_directories(copyFile.parent_path());
                Crypto::writePlain(copyFile.string(), file.plain);
            } catch (const std::exception& failure) {
                unwritten = failure.what();
            }
        }
        if (!unwritten.empty())
            tellCombinations(program, unwritten + ": the run took the laboratory combinations from " +
                                          original.string() + " itself.");
        else if (!notedAlready)
            if (const std::string made = copyNote(*file.nonce, file.plain); note != made)
                vb::step([&] { program.settings.set(kCombinationKeyPath, kCombinationCopyNoteName, made); });
    }

    input.CombinationTable = std::move(file.table);
}

void SetCombiData(InputState& input, const std::string& Ret, int32_t Index) {
    auto& record = input.CombinationTable.at(static_cast<size_t>(Index)).fields;
    // List item -> record field (1-based): 0->1, 1->3, 2->2, 3..8->4..9.
    static constexpr int target[9] = {1, 3, 2, 4, 5, 6, 7, 8, 9};
    // Each comma ends a field. Empty fields before the first that holds text are dropped
    // (field 1 stays empty when none holds text); the text after the last comma is no field.
    const std::string_view text(Ret);
    std::size_t item = 0;
    for (std::size_t start = 0, comma; item < 9 && (comma = text.find(',', start)) != std::string_view::npos;
         start = comma + 1) {
        const std::string_view field = text.substr(start, comma - start);
        if (item == 0 && field.empty()) continue;
        record[target[item++] - 1] = std::string(field);
    }
    if (item == 0) record[0] = std::string();
}

}  // namespace facetrix
