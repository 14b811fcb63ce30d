// The laboratory combination table of the main window: deciphered from the enciphered
// file beside the program, with a plain copy kept outside the program folder, and read
// record by record.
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
// The setting beside it that ties the plain copy to the combination file it was made from.
constexpr const char* kCombinationCopyNoteName = "CombinationCopyOf";

// The deciphered copy: beside the settings file, outside the program folder, and
// readable by its owner only.
std::filesystem::path combinationPlainCopy(const Program& program);
// The combination key from the settings; a store without it gets the installation's
// key written into it first.
std::string combinationKey(Program& program);

// frmgrading.xLoadCombinatios: deciphers the combination data, whatever nonce their file's
// header holds, and reads every record into CombinationTable. Data are whole when they
// count their records and hold each, with nine plain decimal fields. The plain copy is made
// again whenever it is not those data byte for byte. A file that is missing or cannot be
// read whole (empty, cut into its header, a check block the key does not give, data that
// are not whole) is named with what is wrong and what the run did: it takes the copy when
// the copy was made from a file with the same header and is unchanged since, else it sets
// CombinationFault, and the pairs the combinations decide are not graded.
void xLoadCombinatios(Program& program);

// Splits one record text (ending with a comma) into the fields of record Index.
// Leading empty fields are dropped; file fields 2 and 3 change places.
void SetCombiData(InputState& input, const std::string& Ret, int32_t Index);

}  // namespace facetrix
