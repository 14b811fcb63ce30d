// Reading the scan export into the stone parameter array, in the order the rest of
// the program relies on: read, derive, snapshot, complete for the weight estimate,
// then put the values as read back and show them.

#include "input/scan_export_reader.h"

#include "common/app_state.h"
#include "common/cut_geometry.h"
#include "common/division.h"
#include "common/profile_readers.h"
#include "common/round_off.h"
#include "common/symmetry_state.h"
#include "input/borderline_state.h"
#include "input/gia_rounded_sets.h"
#include "input/input_state.h"
#include "input/lgm_spread.h"
#include "input/main_window_link.h"
#include "input/parameter_completion.h"
#include "input/shown_stone_identity.h"
#include "input/stone_id_counter.h"
#include "input/weight_estimate.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/ini.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cmath>
#include <iterator>

namespace facetrix {

namespace {

using vb::step;
using xPublicVar::RoundOff;

// The rows of ParamKeyMap: the export keys fill the first ones, the others stay empty.
constexpr int kKeyMapRows = 66;

const StoneParamKey kExportKeys[] = {
    {"DIAMETER_MM", stone::Diameter},
    {"TABLE_PC", stone::Table},
    {"PAVILION_ANGLE_DEG", stone::PavilionAngle},
    {"PAVILION_DEPTH_PC", stone::PavilionDepth},
    {"CROWN_ANGLE_DEG", stone::CrownAngle},
    {"CROWN_HEIGHT_PC", stone::CrownHeight},
    {"DEPTH_GIRDLE_FACET", stone::LowerGirdleDepth},
    {"STAR_RATIO_PC", stone::Star},
    {"GIRDLE_WIDE_BEZEL", stone::GirdleBezel},
    {"GIRDLE_WIDE_BEZEL_MAX", stone::GirdleBezelMax},
    {"GIRDLE_WIDE_BEZEL_MIN", stone::GirdleBezelMin},
    {"GIRDLE_WIDE_BONE", stone::GirdleBone},
    {"GIRDLE_WIDE_BONE_MAX", stone::GirdleBoneMax},
    {"GIRDLE_WIDE_BONE_MIN", stone::GirdleBoneMin},
    {"GIRDLE_NARROW", stone::GirdleNarrow},
    {"GIRDLE_NARROW_MIN", stone::GirdleNarrowMin},
    {"GIRDLE_NARROW_MAX", stone::GirdleNarrowMax},
    {"TOTAL_DEPTH_PC", stone::TotalDepth},
    {"CULET_PC", stone::Culet},
    {"AGS_SPREAD_PC", stone::Spread},
    {"CUTTING_TYPE", stone::CuttingType},
    {"TOTAL_DEPTH_MM", stone::TotalDepthMm},
    {"DIAMETER_MM_MAX", stone::DiameterMax},
    {"DIAMETER_DEV_PC", stone::DiameterDeviation},
    {"CORRECTED_MASS", stone::Weight, "WEIGHT_4_CT"},
    {"LENGTH_GIRDLE_FACET", stone::LowerHalf},
    {"MODEL_IS_SEMI_POLISHED", stone::SemiPolished},
    {"FISH_EYE_DEG", stone::FishEye},
    {"KOZIBE_DEG", stone::Kozibe},
    {"CRN_PAINTING_DEG_AVG", stone::CrownPainting},
    {"CROWN_HEIGHT_BONE_PC_DEV", stone::CrownHeightBoneDev},
    {"PAV_PAINTING_DEG_AVG", stone::PavilionPainting},
    {"CRN_PAINTING_TEXT_TYPE", stone::CrownPaintingKind},
    {"PAV_PAINTING_TEXT_TYPE", stone::PavilionPaintingKind},
    {"DIAMETER_MM_MIN", stone::DiameterMin},
};

void showFailedToOpen(Program& program) {
    platform::MessageRequest request;
    request.prompt = "Failed to open/load file\r\nPlease check the path or file.";
    request.icon = platform::MsgBoxIcon::Information;
    program.dialogs().msgBox(request);
}

}  // namespace

std::string exchangedPaintingWord(const std::string& word) {
    if (word == "Digging") return "Painting";
    if (word == "Painting") return "Digging";
    return word;
}

const std::vector<StoneParamKey>& stoneParamKeys() {
    static const std::vector<StoneParamKey> keys(std::begin(kExportKeys), std::end(kExportKeys));
    return keys;
}

void rebuildParamKeyMap(Program& program) {
    auto& map = program.input.ParamKeyMap;
    map.assign(kKeyMapRows, {});
    int row = 0;
    for (const StoneParamKey& key : kExportKeys) map[row++] = {key.key, std::to_string(key.index)};
}

namespace {

// The stone of the last load is forgotten: every entry "0", every box empty.
void startNewStone(Program& program, const std::filesystem::path& source) {
    auto& input = program.input;
    auto& P = input.StoneParams;
    input.FacetWareValuesSet = false;
    input.FacetWareFilled = false;
    program.borderline.newStone();
    input.StoneEdited = false;
    input.ProposalShown = false;
    // An export kept elsewhere keeps the stone; the working copy is deleted at the end.
    std::error_code noFile;
    input.StoneSaved = !std::filesystem::equivalent(source, program.folder.find("Test.txt"), noFile) && !noFile;
    input.EditsImported = false;
    // The step the grader chose stays with the next stone; before any choice it is 0.100.
    if (vb::Val(P[stone::SpinStep]) <= 0) P[stone::SpinStep] = "0.100";
    for (int i = 1; i <= kLastStoneParam; ++i) {
        step([&] { mainwin::setBoxText(program, i, std::string()); });
        P[i] = std::string(1, '0');
    }
    rebuildParamKeyMap(program);
}

// The export's texts into their entries as written ("-" for a missing key), the weight
// from the other weight key when the first gives none, the painting words exchanged,
// and the painting sum and crown-plus-pavilion angle taken from them.
void readExportValues(Program& program, const std::filesystem::path& source) {
    auto& input = program.input;
    auto& P = input.StoneParams;
    const auto v = [&](int k) { return vb::Val(P[k]); };
    for (const auto& entry : input.ParamKeyMap) {
        const std::string& key = entry.first;
        const std::string& index = entry.second;
        if (key.empty()) continue;
        step([&] { P.at(std::stoi(index)) = GetString("NumericalParameters", key, source); });
    }
    for (const StoneParamKey& key : kExportKeys)
        if (key.orElse)
            step([&] {
                if (P[key.index] == "-" || v(key.index) == 0) {
                    P[key.index] = vb::CStr(vb::Val(GetString("NumericalParameters", key.orElse, source)));
                    input.ActualParams[key.index] = P[key.index];
                }
            });
    P[stone::CrownPaintingKind] = exchangedPaintingWord(P[stone::CrownPaintingKind]);
    P[stone::PavilionPaintingKind] = exchangedPaintingWord(P[stone::PavilionPaintingKind]);
    P[stone::PavilionPaintingKindCopy] = P[stone::PavilionPaintingKind];
    // The sum of paintings the export lacks is missing as well.
    step([&] {
        const bool lacked = P[stone::CrownPainting] == "-" || P[stone::PavilionPainting] == "-";
        P[stone::PaintingSum] =
            lacked ? std::string(1, '-') : vb::CStr(v(stone::CrownPainting) + v(stone::PavilionPainting));
    });
    step([&] { input.LgmValue = vb::CStr(v(stone::CrownAngle) + v(stone::PavilionAngle)); });
    // The LGM spread, which the symmetry rule tables grade and the records keep as LGM_DEV,
    // is the stone's from its load on: no grading takes it before it is computed, nor from
    // the stone before.
    step([&] {
        const double spread = lgmDeviation(lgmExtremes(
            [&](const std::string& key) { return vb::Val(GetString("NumericalParameters", key, source)); }));
        auto& details = program.symmetry.SymmetryDetails;
        details[symmetryDetailIndex(kLgmDevRow, 0)] = "LGM_DEV";
        details[symmetryDetailIndex(kLgmDevRow, 1)] = vb::CStr(spread);
    });
}

// Whether the export read is the stone the main window shows, read again from its working
// export (a recut starts again from the stone as loaded): the same scan, no new measurement.
bool stoneShownReadAgain(const Program& program, const std::filesystem::path& source) {
    const auto& input = program.input;
    if (!input.StoneLoaded || input.ShownIdentity.road != StoneRoad::MainWindow) return false;
    std::error_code differs;
    return std::filesystem::equivalent(source, program.folder.find("Test.txt"), differs) && !differs &&
           workingExportHolds(program) == ExportHolds::StoneShown;
}

// The stone id on its label (unless the operator opened the export from the menu), the
// stone-id rules when the options ask for them, and the export's generation. The stone
// shown read again keeps its name and number: the measure counter counts scans.
void identifyStone(Program& program, const std::filesystem::path& source, bool readAgain) {
    auto& input = program.input;
    const bool named = !input.ExportOpenedByMenu && !readAgain;
    step([&] {
        const std::string id = GetString("NumericalParameters", "Stone_ID", source);
        if (named) mainwin::setStoneIdCaption(program, "Stone_ID= " + id);
    });
    if (program.app.OptStn == "1" && named) step([&] { Stnid(program); });
    step([&] { Find_Carbon(input, program.folder.path()); });
}

// The entries the reader keeps as read and puts back at the end: every box up to the
// diameter minimum but the diameter deviation, the weight and the estimated weight.
bool keptAsRead(int i) { return i < stone::DiameterDeviation || i > stone::EstimatedWeight; }

// The millimetre values of the percentages, the tool tips of the boxes, and the values
// as read kept for the end of the load.
void keepValuesAsRead(Program& program) {
    auto& input = program.input;
    auto& P = input.StoneParams;
    const auto v = [&](int k) { return vb::Val(P[k]); };
    for (int k : {stone::Table, stone::PavilionDepth, stone::CrownHeight, stone::GirdleBezel, stone::GirdleBezelMin,
                  stone::GirdleBezelMax, stone::GirdleBone, stone::GirdleBoneMin, stone::GirdleBoneMax,
                  stone::GirdleNarrow, stone::GirdleNarrowMin, stone::GirdleNarrowMax})
        step([&] {
            // The millimetres of a percentage the export lacks are missing as well.
            P[k + 1] =
                P[k] == "-" ? "-" : vb::Format(RoundOff(vb::Variant(v(k) * v(stone::Diameter) / 100), 3), "0.000");
        });
    for (int i = 0; i <= stone::DiameterMin; ++i) step([&] { mainwin::setBoxToolTip(program, i, P[i]); });
    for (int i = 0; i <= stone::DiameterMin; ++i)
        if (keptAsRead(i)) input.ParamSnapshot[i] = P[i];
    input.LoadedDiameter = P[stone::Diameter];
    input.LoadedTotalDepthMm = P[stone::TotalDepthMm];
}

// The measured set, rounded; the rounding leaves a numeric entry in three-decimal form
// until the values as read are put back.
void takeMeasuredSet(Program& program) { program.input.MeasuredParamSet = measuredSetOf(program.input.StoneParams); }

// Defaults for the values the weight estimate needs; the values as read come back at
// the end of the load.
void completeForWeightEstimate(Program& program) {
    auto& P = program.input.StoneParams;
    const auto v = [&](int k) { return vb::Val(P[k]); };
    const auto missingOrZero = [&](int k) { return P[k] == "-" || !vb::IsNumeric(P[k]) || vb::CDbl(P[k]) == 0; };
    if (P[stone::Star] == "-") P[stone::Star] = "50";
    if (missingOrZero(stone::LowerGirdleDepth)) P[stone::LowerGirdleDepth] = "80";
    if (missingOrZero(stone::LowerHalf)) P[stone::LowerHalf] = "80";
    if (P[stone::Culet] == "-") P[stone::Culet] = "1.4";
    if (P[stone::Table] == "-") P[stone::Table] = "58.49";
    if (P[stone::CrownHeight] == "-") P[stone::CrownHeight] = "10";
    if (P[stone::CrownAngle] == "-") P[stone::CrownAngle] = "26";
    if (P[stone::PavilionAngle] == "-") {
        P[stone::PavilionAngle] = "41.29";
        step([&] { P[stone::PavilionDepth] = vb::Format(geometry::pavilionDepth(v(stone::PavilionAngle)), "0.00"); });
    }
    step([&] {
        const double g =
            RoundOff(vb::Variant(v(stone::TotalDepth) - v(stone::CrownHeight) - v(stone::PavilionDepth)), 1);
        if (P[stone::GirdleBezel] == "-" || v(stone::GirdleBezel) == 0) P[stone::GirdleBezel] = vb::CStr(g);
    });
}

// The weight estimated from the completed values, the weight factor of a polished
// stone, and the values the interactive grading compares an edit with.
void estimateWeight(Program& program, int semi) {
    auto& input = program.input;
    auto& P = input.StoneParams;
    const auto v = [&](int k) { return vb::Val(P[k]); };
    step([&] { input.LoadedGirdle = vb::CDbl(P[stone::GirdleBezel]); });
    step([&] { mainwin::selectPolishOption(program, semi); });
    step([&] { mainwin::setBoxVisible(program, stone::EstimatedWeight, false); });
    step([&] { P[stone::EstimatedWeight] = vb::CStr(xWGT::EstimateWeight(input)); });
    step([&] { input.WeightFactor = xWGT::WeightFactorOf(v(stone::Weight), v(stone::EstimatedWeight), semi != 0); });
    step([&] { input.PrevCrownAngle = vb::CDbl(P[stone::CrownAngle]); });
    input.PrevPavilionAngle = P[stone::PavilionAngle];
    input.PrevCrownHeight = P[stone::CrownHeight];
    input.PrevPavilionDepth = P[stone::PavilionDepth];
}

// The values as read back in their entries and boxes, the stone as loaded kept, and the
// window captioned with the stone id.
void showValuesAsRead(Program& program) {
    auto& input = program.input;
    auto& P = input.StoneParams;
    for (int i = 0; i <= stone::DiameterMin; ++i) {
        if (!keptAsRead(i)) continue;
        P[i] = input.ParamSnapshot[i];
        step([&] { mainwin::setBoxText(program, i, P[i] + input.ParamUnits.at(i)); });
    }
    // The stone as loaded: the Actual view (which the FacetWare record runs during the
    // Load Reports road, before the road keeps its own copy) restores it from here.
    input.ActualParams = P;
    input.ActualWeightFactor = input.WeightFactor;
    step([&] { mainwin::setWindowCaption(program, "Tarvo Facetrix-" + mainwin::stoneIdCaption(program)); });
}

// Painting and total depth for the FacetWare record, from the working copy.
void readFacetWareValues(Program& program) {
    auto& input = program.input;
    const auto working = [&] { return program.folder.find("Test.txt"); };
    const auto exportText = [&](const char* key) { return GetString("NumericalParameters", key, working()); };
    step([&] {
        const std::string crown = exportText("CRN_PAINTING_DEG_AVG");
        const std::string pavilion = exportText("PAV_PAINTING_DEG_AVG");
        input.GirdleHeightMethod = exportText("GIRDLE_HEIGHT_METHOD");
        takeFacetWarePaintings(input, crown, pavilion);
    });
    // GIA's total depth is the millimetres over its own diameter. The measured set keeps the
    // export's percent, as every other measured value: the stone's total depth is read one
    // way, by its tiles and records as by its stone tables and its rule-table rows.
    // Without a diameter to divide by, the FacetWare record takes the measured total depth.
    double totalMm = 0, giaTotalDepth = input.MeasuredParamSet.TotalDepth;
    step([&] { totalMm = RoundOff(vb::Variant(vb::Val(exportText("TOTAL_DEPTH_MM"))), 3); });
    step([&] {
        giaTotalDepth = giaTotalDepthOf(totalMm, input.GiaRoundedParams.Diameter);
        input.GiaRoundedParams.TotalDepth = giaTotalDepth;
    });
    input.FacetWareTotalDepth = vb::CStr(giaTotalDepth);
}

}  // namespace

bool GetPolishData(Program& program, const std::string& fName) {
    auto& input = program.input;

    // A missing export leaves the working copy and the current stone alone.
    const std::filesystem::path source(fName);
    std::error_code missing;
    if (fName.empty() || !std::filesystem::is_regular_file(source, missing)) {
        step([&] { showFailedToOpen(program); });
        return false;
    }

    // The export and the working copy are read once each for the whole load, however
    // many keys it takes: one consistent reading, and no reading per key.
    const platform::ProfileReadingScope oneReading;
    const bool readAgain = stoneShownReadAgain(program, source);
    forgetShownExport(program);
    startNewStone(program, source);
    readExportValues(program, source);
    identifyStone(program, source, readAgain);
    const int semi = input.StoneParams[stone::SemiPolished] == "0" ? 0 : 1;
    input.SemiPolishedFlag = static_cast<int16_t>(semi);
    keepValuesAsRead(program);
    takeMeasuredSet(program);
    input.GiaSetsOfStone = true;
    if (input.SemiPolishedFlag == 1 && program.app.OptFast == "0") step([&] { completeSemiPolished(program); });
    input.ScanValuesMode = true;
    completeForWeightEstimate(program);
    estimateWeight(program, semi);
    input.StoneLoaded = true;
    // The stone shown is this export's, on the main window's road, from now on.
    takeShownStone(program, StoneRoad::MainWindow, workingExportStoneId(program));
    showValuesAsRead(program);
    readFacetWareValues(program);
    if (!program.app.StartGiaClass.empty())
        step([&] { mainwin::setFinalGradeCaption(program, program.app.StartGiaClass); });
    return true;
}

}  // namespace facetrix
