// What the program knows of the stone being graded: the parameter array and its
// copies, the GIA-rounded and measured sets, the load flags, the stone id and the
// reference values that the loaders leave for the interactive grading.
#pragma once

#include "input/stone_params.h"
#include "vb/variant.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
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
};

// The first fourteen of those values as measured, kept at load.
struct MeasuredParams {
    double Diameter = 0, CrownAngle = 0, Table = 0, PavilionAngle = 0, CrownHeight = 0, Star = 0, LowerDepth = 0,
           LowerLength = 0, Culet = 0, TotalDepth = 0, PavilionDepth = 0, Girdle = 0, GirdleMin = 0;
    float GirdleMax = 0;
};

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
    std::array<std::string, 53> ParamSnapshot{};                   // entries 0-37 and 41-51 of a load
    std::vector<std::string> ParamUnits = boxUnits();              // filled again by SymbolSet at window load
    std::vector<std::pair<std::string, std::string>> ParamKeyMap;  // export key, index

    GiaRoundedParamSet GiaRoundedParams;
    MeasuredParams MeasuredParamSet;

    bool StoneLoaded = false;
    // The stone as the window shows it is kept in a file that outlives the program: a
    // stone file opened or saved, or a scan export opened from its own place (not the
    // working copy "Test.txt", which the program deletes when it ends). An edit of the
    // operator clears it.
    bool StoneSaved = false;
    // The operator changed the stone's values since its actual record was written; the
    // reports show the stone as the window does once they catch up.
    bool StoneEdited = false;
    // The imported stone tables hold the edited values rather than the export's.
    bool EditsImported = false;
    bool IsCarbonExport = false;
    bool ScanValuesMode = false;
    bool FacetWareValuesSet = false;
    bool ExportOpenedByMenu = false;
    int16_t SemiPolishedFlag = 0;

    std::string LgmValue;  // crown plus pavilion angle
    std::string GirdleHeightMethod;
    double WeightFactor = 1;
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

    // The interactive grading's UpdateData, which the completion of a semi-polished
    // stone runs after it lowered the girdle. Put in place by the interactive grading;
    // while it is missing the linked values stay as they are.
    std::function<void(Program&, bool& ful_l)> UpdateData;
};

}  // namespace facetrix
