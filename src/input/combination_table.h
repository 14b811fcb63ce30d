// The laboratory combination table of the main window: deciphered once into a plain
// copy kept outside the program folder, then read record by record.
#pragma once

#include <cstdint>
#include <string>

#include "input/input_state.h"

namespace facetrix {

// Splits one record text (ending with a comma) into the fields of record Index.
// Leading empty fields are dropped; file fields 2 and 3 change places.
void SetCombiData(InputState& input, const std::string& Ret, int32_t Index);

}  // namespace facetrix
