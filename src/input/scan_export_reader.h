// The scan export reader: fills StoneParams from the scanner's numerical export and
// leaves the state the rest of the program expects after a stone has been loaded.
#pragma once

#include <string>
#include <vector>

namespace facetrix {

struct Program;

// The scan-export keys that fill StoneParams, each with the index it fills and the key read
// in its place when it gives no number other than 0 (the weight: CORRECTED_MASS, else
// WEIGHT_4_CT), or nullptr.
struct StoneParamKey {
    const char* key;
    int index;
    const char* orElse = nullptr;
};
const std::vector<StoneParamKey>& stoneParamKeys();

// The painting words "Digging" and "Painting" change places, as the reader takes them from
// the export; any other text stays as it is.
std::string exchangedPaintingWord(const std::string& word);

// The export keys and the StoneParams index each fills: 66 rows, the first 35 used.
void rebuildParamKeyMap(Program& program);

// frmgrading.GetPolishData: reads the export fName. Every step runs with errors
// ignored. An export that does not exist is reported to the operator and nothing is
// read, copied or changed: the result is then false; otherwise true. The working export
// of the stone shown read again (a recut's start) is no new measurement: its stone id and
// number stay, and the measure counter does not run.
bool GetPolishData(Program& program, const std::string& fName);

}  // namespace facetrix
