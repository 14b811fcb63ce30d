// What the program knows of the stone being graded: the parameter array and its
// copies, the GIA-rounded and measured sets, the load flags, the stone id and the
// reference values that the loaders leave for the interactive grading.
#pragma once

#include "input/shown_stone_identity.h"
#include "input/stone_params.h"
#include "vb/variant.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace facetrix {

struct Program;

// The parameter set as the GIA procedure expects it, rounded and averaged. Each slot
// holds a general value (a number, or a text where a completion stored one); every
// reader takes its numeric value. Empty before the first load.
struct GiaRoundedParamSet {
    vb::Variant Diameter, CrownAngle, Table, PavilionAngle, CrownHeight, Star, LowerDepth, LowerLength, Culet,
        TotalDepth, PavilionDepth, Girdle, GirdleMin, GirdleMax;
    vb::Variant CrownPainting, PavilionPainting, StarAngle, UpperAngle, LowerHalvesAngle;
    bool operator==(const GiaRoundedParamSet&) const = default;
};

// The first fourteen of those values as measured, kept at load. GirdleMax holds a
// single-precision value: it is rounded to one when taken.
struct MeasuredParams {
    double Diameter = 0, CrownAngle = 0, Table = 0, PavilionAngle = 0, CrownHeight = 0, Star = 0, LowerDepth = 0,
           LowerLength = 0, Culet = 0, TotalDepth = 0, PavilionDepth = 0, Girdle = 0, GirdleMin = 0, GirdleMax = 0;

    bool operator==(const MeasuredParams&) const = default;
};

// A GIA-rounded value's place: the StoneParams entry it fills, its measured counterpart
// (none for the paintings) and the decimals the measured and switched values keep.
struct GiaRoundedSlot {
    int index;
    vb::Variant GiaRoundedParamSet::*rounded;
    double MeasuredParams::*measured;
    int16_t digits;
};

inline constexpr GiaRoundedSlot kGiaRoundedSlots[] = {
    {stone::Diameter, &GiaRoundedParamSet::Diameter, &MeasuredParams::Diameter, 3},
    {stone::CrownAngle, &GiaRoundedParamSet::CrownAngle, &MeasuredParams::CrownAngle, 2},
    {stone::Table, &GiaRoundedParamSet::Table, &MeasuredParams::Table, 2},
    {stone::PavilionAngle, &GiaRoundedParamSet::PavilionAngle, &MeasuredParams::PavilionAngle, 2},
    {stone::CrownHeight, &GiaRoundedParamSet::CrownHeight, &MeasuredParams::CrownHeight, 2},
    {stone::Star, &GiaRoundedParamSet::Star, &MeasuredParams::Star, 2},
    {stone::LowerGirdleDepth, &GiaRoundedParamSet::LowerDepth, &MeasuredParams::LowerDepth, 2},
    {stone::LowerHalf, &GiaRoundedParamSet::LowerLength, &MeasuredParams::LowerLength, 2},
    {stone::Culet, &GiaRoundedParamSet::Culet, &MeasuredParams::Culet, 2},
    {stone::TotalDepth, &GiaRoundedParamSet::TotalDepth, &MeasuredParams::TotalDepth, 2},
    {stone::PavilionDepth, &GiaRoundedParamSet::PavilionDepth, &MeasuredParams::PavilionDepth, 2},
    {stone::GirdleBezel, &GiaRoundedParamSet::Girdle, &MeasuredParams::Girdle, 2},
    {stone::GirdleNarrowMin, &GiaRoundedParamSet::GirdleMin, &MeasuredParams::GirdleMin, 2},
    {stone::GirdleNarrowMax, &GiaRoundedParamSet::GirdleMax, &MeasuredParams::GirdleMax, 2},
    {stone::CrownPainting, &GiaRoundedParamSet::CrownPainting, nullptr, 2},
    {stone::PavilionPainting, &GiaRoundedParamSet::PavilionPainting, nullptr, 2},
};
// The twelve proportions that the FacetWare entry and the semi-polished completion put
// into the parameter array; the fourteen that have a measured value.
inline constexpr std::span<const GiaRoundedSlot> kGiaProportionSlots{kGiaRoundedSlots, 12};
inline constexpr std::span<const GiaRoundedSlot> kGiaMeasuredSlots{kGiaRoundedSlots, 14};

// The GIA-rounded value that fills StoneParams entry index; std::out_of_range for an
// entry the set has none for.
vb::Variant& giaRoundedValue(GiaRoundedParamSet& set, int index);
const vb::Variant& giaRoundedValue(const GiaRoundedParamSet& set, int index);

// A GIA-rounded value as a number: a text is read as Val reads it, a value never set
// is 0, Null fails.
double giaRoundedNumber(const vb::Variant& value);

// One record of the laboratory combination table: nine fields, unset where the
// record text had no field.
struct CombinationRecord {
    std::array<std::optional<std::string>, 9> fields;  // record fields 1 to 9 at 0 to 8
};

struct InputState {
    ParamArray StoneParams = newParamArray();
    ParamArray ActualParams = newParamArray();
    ParamArray RecutParams = newParamArray();
    ParamArray GradedParams = newParamArray();
    // The stone the actual record "YK08_ACTUAL" holds, as its writer last took it (empty
    // before the first): the stone the actual result table grades.
    ParamArray ActualRecordParams;
    // The text each parameter box of the main window shows, TeBox(0) to TeBox(53): what a
    // step writes there and what a grader types, kept as the box changes. The folders read
    // the boxes here, never from the window.
    std::array<std::string, kStoneParamCount> ShownParams{};
    std::array<std::string, 53> ParamSnapshot{};                   // entries 0-37 and 41-51 of a load
    std::vector<std::string> ParamUnits = boxUnits();              // filled again by SymbolSet at window load
    std::vector<std::pair<std::string, std::string>> ParamKeyMap;  // export key, index

    GiaRoundedParamSet GiaRoundedParams;
    MeasuredParams MeasuredParamSet;
    // The two sets above are the current stone's: its scan export's, or, for a stone
    // opened from a file, its own values as loaded, rounded (FindGIA_StoneFile). True
    // only for an export's, which GIA's own reading made: only those go into the values
    // and grades of the stone.
    bool GiaSetsOfStone = false;

    bool StoneLoaded = false;
    // Which stone the windows show and the working export it was loaded with.
    ShownStoneIdentity ShownIdentity;
    // The stone as the window shows it is kept in a file that outlives the program: a
    // stone file opened or saved, or a scan export opened from its own place (not the
    // working copy "Test.txt", which the program deletes when it ends). An edit of the
    // operator clears it.
    bool StoneSaved = false;
    // The operator changed the stone's values since its actual record was written; the
    // reports show the stone as the window does once they catch up.
    bool StoneEdited = false;
    // The stone shown is a recut proposal (RecutParams), not the stone as loaded
    // (ActualParams): an edit of it changes the proposal and the recut record, never the
    // actual record. Set by the recut commands, a picked recut column and the "Recut"
    // view; cleared by a load and by the "Actual" view.
    bool ProposalShown = false;
    // The proposal was edited since the recut record was written: the record and the
    // report shown catch up with it.
    bool ProposalEdited = false;
    // The imported stone tables hold the edited values rather than the export's.
    bool EditsImported = false;
    bool IsCarbonExport = false;
    bool ScanValuesMode = false;
    bool FacetWareValuesSet = false;
    // The recut search's proposal that the "Actual" view put aside into RecutParams: the
    // "Recut" view that brings exactly it back lets the search's links drive it again.
    std::optional<ParamArray> RecutDrivenKept;
    // What the last "Actual" view showed and the stone as loaded it showed: pressed again
    // while both stand, the view has nothing to change.
    struct ActualView {
        ParamArray loaded, shown;
    };
    std::optional<ActualView> ActualViewShown;
    // The FacetWare data entry filled its figures since the stone was read from an export.
    bool FacetWareFilled = false;
    bool ExportOpenedByMenu = false;
    int16_t SemiPolishedFlag = 0;

    std::string LgmValue;  // crown plus pavilion angle
    std::string GirdleHeightMethod;
    double WeightFactor = 1;
    // The weight factor of the stone as loaded (a recut in symmetry scales the current one by
    // its target's allowance): the "Actual" view gives it back with the stone's values.
    double ActualWeightFactor = 1;
    double SpreadPercent = 0;  // the stone's spread, set by the weight estimate and the engines

    // Reference values of the stone as loaded or as before the next edit.
    vb::Variant LoadedDiameter, LoadedTotalDepthMm;
    double LoadedGirdle = 0;
    double PrevCrownAngle = 0;
    vb::Variant PrevPavilionAngle, PrevCrownHeight, PrevPavilionDepth;

    // Values for the FacetWare record.
    double FacetWareCrownPainting = 0, FacetWarePavilionPainting = 0, FacetWarePaintingSum = 0;
    std::string FacetWareTotalDepth;

    std::string StoneId, StoneIdCounter, StoneIdWithCounter;
    std::string CurrentStoneFile;

    std::vector<CombinationRecord> CombinationTable;
    // Why the combination data could not be read whole, naming the file; "" when they
    // were. While it is set the laboratory pairs the combinations decide are not graded.
    std::string CombinationFault;

    // The interactive grading's UpdateData, which the completion of a semi-polished
    // stone runs after it lowered the girdle. Put in place by the interactive grading;
    // while it is missing the linked values stay as they are.
    std::function<void(Program&, bool& ful_l)> UpdateData;
};

// Whether the stone shown came from a scan export, whose working copy "Test.txt" holds its
// measurements (each facet's values, the extremes, the symmetry deviations). A stone opened
// from a stone file holds its proportions alone: what needs those measurements is not
// given for it, and never taken from the export graded before.
inline bool stoneHasScanExport(const InputState& input) { return input.GiaSetsOfStone; }

}  // namespace facetrix
