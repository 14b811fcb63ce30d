// Reading the laboratory combination table.

#include "input/combination_table.h"

#include "common/file_cipher.h"
#include "common/profile_readers.h"
#include "input/input_state.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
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

}  // namespace

namespace {

void tellCombinationsDamaged(Program& program, const std::string& text) {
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
        program.settings.set(kCombinationKeyPath, kCombinationKeyName, key);
    }
    return key;
}

namespace {

// The records of the plain copy, or the number of the first one it lacks (a copy cut
// short or damaged names fewer records than it counts).
struct CombinationRecords {
    std::vector<std::string> records;
    int32_t firstMissing = 0;
};

CombinationRecords readCombinationRecords(const std::filesystem::path& plain) {
    const int16_t n = vb::CInt(xProfileString::ReadProfileString("Sections", "TotalC", plain));
    if (n <= 0) throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
    CombinationRecords read;
    for (int32_t i = 0; i < n; ++i) {
        std::string key(1, 'C');
        key += std::to_string(i + 1);
        read.records.push_back(xProfileString::ReadProfileString("Sections", key, plain));
        // A missing key reads as "0", which no record of a combination is.
        if (read.records.back() == "0" && read.firstMissing == 0) read.firstMissing = i + 1;
    }
    return read;
}

void decipherCombinations(Program& program, const std::filesystem::path& plain) {
    std::filesystem::create_directories(plain.parent_path());
    Crypto().DeCryptFile(program.folder.find(kCombinationDataFile).string(), plain.string(), combinationKey(program));
}

}  // namespace

void xLoadCombinatios(Program& program) {
    const auto plain = combinationPlainCopy(program);
    if (!std::filesystem::exists(plain)) decipherCombinations(program, plain);
    std::optional<CombinationRecords> read;
    vb::step([&] { read = readCombinationRecords(plain); });
    if (!read || read->firstMissing != 0) {
        // The plain copy is the program's own, made from the enciphered file: a copy without
        // its count or with fewer records than it counts is made again.
        vb::step([&] { decipherCombinations(program, plain); });
        read = readCombinationRecords(plain);
        if (read->firstMissing != 0)
            tellCombinationsDamaged(program, "The laboratory combinations " + plain.string() +
                                                 " lack their record number " + std::to_string(read->firstMissing) +
                                                 " of the " + std::to_string(read->records.size()) +
                                                 " they count, also as deciphered again from " +
                                                 program.folder.find(kCombinationDataFile).string() +
                                                 ": the pairs graded by them are not graded.");
    }
    auto& table = program.input.CombinationTable;
    table.assign(read->records.size(), CombinationRecord{});
    for (std::size_t i = 0; i < read->records.size(); ++i)
        SetCombiData(program.input, read->records[i] + ",", static_cast<int32_t>(i));
}

void SetCombiData(InputState& input, const std::string& Ret, int32_t Index) {
    std::vector<std::string> items(1);
    std::string field;
    for (char c : Ret) {
        if (c != ',') {
            field.push_back(c);
            continue;
        }
        if (items[0].empty())
            items[0] = field;
        else
            items.push_back(field);
        field.clear();
    }
    auto& record = input.CombinationTable.at(static_cast<size_t>(Index)).fields;
    // List item -> record field (1-based): 0->1, 1->3, 2->2, 3..8->4..9.
    const int target[9] = {1, 3, 2, 4, 5, 6, 7, 8, 9};
    for (size_t i = 0; i < items.size() && i < 9; ++i) record[target[i] - 1] = items[i];
}

}  // namespace facetrix
