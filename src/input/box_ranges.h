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

// The one check of every road that changes the stone's values (a typed, picked or stepped
// value, a preset, a measurement or stone file, a removal of a border): the first measure
// whose extremes the edit left out of order, else the first entry, by index, that it changed
// and left outside its box's range (the ranges of `after`, so a millimetre value follows the
// new diameter), in words for the grader: "GIRDLE_NARROW_MIN=1.90 above GIRDLE_NARROW_MAX=1.75
// (...)", the value the edit moved named first; "TABLE_PC=99 (a polished diamond's TABLE_PC
// lies from 20 to 95)". The measures with extremes are the girdle at the bezels, the bones
// and the narrow points (%) and the diameter (mm); one is looked at where the edit changed
// one of its three values. Last, the first agreement of the values that the edit broke (a
// total depth its crown, girdle and pavilion do not add up to, a pavilion depth its angle
// does not give, a millimetre value its percentage does not give): the values lie further
// apart than a polished diamond's do, and further than before the edit. A value that is no
// number is left to the steps that read it. A stone read whole is checked against `before` =
// noValues(): its ranges and extremes; its agreement is its measurement's, which the scan
// export's check holds. Nothing when the stone holds.
std::optional<std::string> impossibleEdit(const ParamArray& before, const ParamArray& after);
// The same without the agreement: for values given before the change works out the values
// they give (a preset's pavilion angle beside the pavilion depth it will give).
std::optional<std::string> impossibleValues(const ParamArray& before, const ParamArray& after);
// A stone of no values ("-" in every entry): as `before`, every value of `after` counts as changed.
ParamArray noValues();

}  // namespace facetrix
