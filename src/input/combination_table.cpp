// Reading the laboratory combination table.

#include "input/combination_table.h"

#include "common/file_cipher.h"
#include "common/profile_readers.h"
#include "input/input_state.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/ini.h"
#include "platform/plain_file.h"
#include "platform/settings.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/number.h"
#include "vb/step.h"

#include <filesystem>
#include <optional>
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

// The combination data, deciphered from the enciphered file; when that cannot be read
// whole, the plain copy if it is the data the digest in the file's header names (a copy
// made while the file was whole). fault says what is wrong with the enciphered file.
struct CombinationData {
    std::optional<std::string> plain;
    std::string fault;  // "" when the file was read whole
};

CombinationData combinationData(Program& program, const std::filesystem::path& original, const PlainCopy& copy) {
    CombinationData data;
    platform::OpenedFile opened(original);
    if (opened.missing()) {
        data.fault = "was not found";
        return data;
    }
    const Crypto crypto;
    std::string enciphered;
    try {
        if (!opened.ok()) {
            opened.noteRefusal();
            throw vb::Failure(platform::kFileRefused, opened.cause());
        }
        enciphered = opened.readAll();
        data.plain = crypto.decipher(enciphered, combinationKey(program));
        return data;
    } catch (const vb::Failure& failure) {
        data.fault = std::string("cannot be read: ") + failure.what();
    }
    const auto nonce = Crypto::storedNonce(enciphered);
    if (copy.bytes && nonce && crypto.nonceFor(*copy.bytes) == *nonce) data.plain = copy.bytes;
    return data;
}

// The records the data count, each as the profile reader gives it, and the number of the
// first one they lack (0 when none). A count that is no number fails; one of 0 or less
// gives no records.
struct CombinationRecords {
    std::vector<std::string> records;
    int32_t firstMissing = 0;
};

CombinationRecords readCombinationRecords(const std::string& plain) {
    const auto reading = platform::profileOfText(plain);
    const int16_t n = vb::CInt(xProfileString::ReadProfileString("Sections", "TotalC", reading.get()));
    if (n <= 0) throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
    CombinationRecords read;
    for (int32_t i = 0; i < n; ++i) {
        std::string key(1, 'C');
        key += std::to_string(i + 1);
        read.records.push_back(xProfileString::ReadProfileString("Sections", key, reading.get()));
        // A missing key reads as "0", which no record of a combination is.
        if (read.records.back() == "0" && read.firstMissing == 0) read.firstMissing = i + 1;
    }
    return read;
}

}  // namespace

void xLoadCombinatios(Program& program) {
    auto& input = program.input;
    input.CombinationTable.clear();
    input.CombinationFault.clear();
    const auto original = program.folder.find(kCombinationDataFile);
    const auto copyFile = combinationPlainCopy(program);
    const PlainCopy copy = readPlainCopy(copyFile);
    const CombinationData data = combinationData(program, original, copy);
    const std::string named = "The combination file " + original.string() + " ";
    if (!data.plain) {
        input.CombinationFault = named + data.fault;
        tellCombinations(program, input.CombinationFault + ": IIDGR is not graded.");
        return;
    }
    if (!data.fault.empty()) {
        tellCombinations(program, named + data.fault + ": the run took the combinations from its copy " +
                                      copyFile.string() + ", made while it was whole.");
    } else if (copy.bytes != data.plain) {
        // The copy is the program's own: one that is missing, does not read whole or holds
        // other bytes (damaged, or made from an earlier file) is made again.
        std::string unwritten;
        if (!copy.notReplaceable.empty()) {
            unwritten = "Cannot write " + copyFile.string() + " (" + copy.notReplaceable + ")";
        } else {
            try {
                std::filesystem::create_directories(copyFile.parent_path());
                Crypto::writePlain(copyFile.string(), *data.plain);
            } catch (const std::exception& failure) {
                unwritten = failure.what();
            }
        }
        if (!unwritten.empty())
            tellCombinations(program, unwritten + ": the run took the laboratory combinations from " +
                                          original.string() + " itself.");
    }

    const CombinationRecords read = readCombinationRecords(*data.plain);
    if (read.firstMissing != 0) {
        input.CombinationFault = "The laboratory combinations of " + original.string() + " lack their record number " +
                                 std::to_string(read.firstMissing) + " of the " + std::to_string(read.records.size()) +
                                 " they count";
        tellCombinations(program, input.CombinationFault + ": IIDGR is not graded.");
    }
    auto& table = input.CombinationTable;
    table.assign(read.records.size(), CombinationRecord{});
    for (std::size_t i = 0; i < read.records.size(); ++i)
        SetCombiData(input, read.records[i] + ",", static_cast<int32_t>(i));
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
