// The laboratory combination table of the main window: deciphered once into a plain
// copy kept outside the program folder, then read record by record.
#pragma once

#include "input/input_state.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace facetrix {

struct Program;

// The enciphered combination data beside the program.
constexpr const char* kCombinationDataFile = "Combinations.enc";
// The setting that holds the combination key.
constexpr const char* kCombinationKeyPath = "SOFTWARE\\Brillora\\Settings";
constexpr const char* kCombinationKeyName = "CombinationKey";

// The deciphered copy: beside the settings file, outside the program folder, and
// readable by its owner only.
std::filesystem::path combinationPlainCopy(const Program& program);
// The combination key from the settings; a store without it gets the installation's
// key written into it first.
std::string combinationKey(Program& program);

// frmgrading.xLoadCombinatios: deciphers the combination data once into the plain
// copy (only when that copy does not exist), then reads every record into
// CombinationTable. A failure ends it (vb::Failure to the caller); a data file that
// the key does not open leaves no plain copy behind.
void xLoadCombinatios(Program& program);

// Splits one record text (ending with a comma) into the fields of record Index.
// Leading empty fields are dropped; file fields 2 and 3 change places.
void SetCombiData(InputState& input, const std::string& Ret, int32_t Index);

}  // namespace facetrix
