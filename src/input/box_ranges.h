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
// the new diameter), with its key, value and range in the words of the export's refusal.
// A value that is no number is left to the steps that read it.
std::optional<std::string> firstValueLeavingRange(const ParamArray& before, const ParamArray& after);

// The first measure of `after` whose extremes an edit from `before` left out of order, in
// words for the grader, the value the edit moved first ("GIRDLE_NARROW_MIN=1.90 above
// GIRDLE_NARROW_MAX=1.75 (...)", "DIAMETER_MM_MAX=6.445 below DIAMETER_MM=6.450 (...)"): a
// minimum above its mean or its maximum, a mean above its maximum. The measures with
// extremes are the girdle at the bezels, the bones and the narrow points (%) and the
// diameter (mm); one is looked at where the edit changed one of its three values, and a
// value that is no number or lies outside its range is left to the range check. Nothing
// when every one is in order.
std::optional<std::string> extremesOutOfOrder(const ParamArray& before, const ParamArray& after);

// The one check of every road that changes the stone's values (a typed, picked or stepped
// value, a preset, a measurement or stone file, a removal of a border): the first measure
// whose extremes the edit left out of order, else the first value it left outside its range.
// A stone read whole is checked against `before` = noValues(). Nothing when the stone holds.
std::optional<std::string> impossibleEdit(const ParamArray& before, const ParamArray& after);
// A stone of no values ("-" in every entry): as `before`, every value of `after` counts as changed.
ParamArray noValues();

}  // namespace facetrix
