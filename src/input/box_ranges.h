// Where the value of each parameter box of the main window can lie on a polished diamond:
// the scan export's range table applied to the boxes, a millimetre box scaled to the
// stone's diameter.
#pragma once

#include "input/scan_export_ranges.h"
#include "input/stone_params.h"

#include <optional>
#include <string>

namespace facetrix {

// A box's range and the key that names its value in a refusal. `on` is what the range
// depends on (" on DIAMETER_MM=6.450" for a millimetre box), empty otherwise.
struct BoxRange {
    std::string key;
    ValueRange range;
    std::string on;

    bool holds(double value) const { return value >= range.low && value <= range.high; }
};

// The range of box `index` for the stone P: the range of the export key that fills the
// box; for a millimetre box the range of its percentage times the diameter of P (within
// the length's own range); "Culet Actual" as the culet, "Recut Weight" as the weight.
// Nothing for the boxes of words, the step size and the painting sum.
std::optional<BoxRange> boxRange(int index, const ParamArray& P);

// Why `number`, given for box `index` of the stone P (typed, or read from a file), is no
// value of a polished diamond: no number, outside the box's range, or a 0 where a 0 stands
// for no value; the key, the value and the range in the words of the export's refusal.
// Nothing when it is one, or the box has no range.
std::optional<std::string> impossibleBoxValue(int index, const std::string& number, const ParamArray& P);

// The first entry, by index, that an edit changed from `before` to `after` and that the
// edit left outside its box's range (the ranges of `after`, so a millimetre value follows
// the new diameter). A value that is no number is left to the steps that read it.
std::optional<int> firstLeavingRange(const ParamArray& before, const ParamArray& after);
// That entry with its key, value and range, in the words of the export's refusal.
std::optional<std::string> firstValueLeavingRange(const ParamArray& before, const ParamArray& after);

}  // namespace facetrix
