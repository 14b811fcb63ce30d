// The stone's values under the keys of a scan export, as the stone tables and the extra
// fields take them: the working export's lines for a stone read from a scan export, and
// for a stone opened from a stone file its own values, which are all such a file holds.
#pragma once

#include "input/stone_params.h"
#include "platform/ini.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace facetrix {

struct Program;
struct InputState;

// The stone's values a stone file holds, each under the export key that gives it ("-",
// a value the file lacks, left out), the painting words as an export writes them, and
// the stone's id (STONE_ID) when it has one.
std::vector<platform::ProfileEntry> stoneOwnEntries(const InputState& input);
// The same of the values given, with the id given ("" for none).
std::vector<platform::ProfileEntry> stoneOwnEntries(const ParamArray& values, const std::string& stoneId);

// The key lines of the working export "TEST.txt" while the stone shown came from a scan
// export; else stoneOwnEntries: no line of another stone's export stands for it.
std::vector<platform::ProfileEntry> stoneEntries(Program& program);

// The stone's values key by key as the main window reads the working export ("-" when it
// lacks the key); for a stone opened from a stone file its own ("-" for a key the file does
// not give). Taken once for a run of keys.
class StoneKeyValues {
public:
    explicit StoneKeyValues(Program& program);
    std::string operator()(const std::string& key) const;

private:
    std::shared_ptr<const platform::ParsedProfile> exportReading_;
    std::optional<std::vector<platform::ProfileEntry>> own_;
};

}  // namespace facetrix
