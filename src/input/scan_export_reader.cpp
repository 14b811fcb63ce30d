// Reading the scan export into the stone parameter array, in the order the rest of
// the program relies on: read, derive, snapshot, complete for the weight estimate,
// then put the values as read back and show them.

#include "input/scan_export_reader.h"

#include <cmath>

#include "common/division.h"
#include "common/profile_readers.h"
#include "common/round_off.h"
#include "input/gia_rounded_sets.h"
#include "input/main_window_link.h"
#include "input/parameter_completion.h"
#include "input/stone_id_counter.h"
#include "program.h"
#include "input/weight_estimate.h"
#include "platform/ini.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix {

namespace {

using xPublicVar::RoundOff;

constexpr int kKeyMapRows = 66;

const std::pair<const char*, int> kExportKeys[] = {
    {"DIAMETER_MM", 1},          {"TABLE_PC", 2},           {"PAVILION_ANGLE_DEG", 4},
    {"PAVILION_DEPTH_PC", 5},    {"CROWN_ANGLE_DEG", 7},    {"CROWN_HEIGHT_PC", 8},
    {"DEPTH_GIRDLE_FACET", 10},  {"STAR_RATIO_PC", 11},     {"GIRDLE_WIDE_BEZEL", 12},
    {"GIRDLE_WIDE_BEZEL_MAX", 16}, {"GIRDLE_WIDE_BEZEL_MIN", 14}, {"GIRDLE_WIDE_BONE", 18},
    {"GIRDLE_WIDE_BONE_MAX", 22}, {"GIRDLE_WIDE_BONE_MIN", 20}, {"GIRDLE_NARROW", 24},
    {"GIRDLE_NARROW_MIN", 26},   {"GIRDLE_NARROW_MAX", 28}, {"TOTAL_DEPTH_PC", 31},
    {"CULET_PC", 33},            {"AGS_SPREAD_PC", 35},     {"CUTTING_TYPE", 36},
    {"TOTAL_DEPTH_MM", 32},      {"DIAMETER_MM_MAX", 37},   {"DIAMETER_DEV_PC", 38},
    {"CORRECTED_MASS", 39},      {"LENGTH_GIRDLE_FACET", 43}, {"MODEL_IS_SEMI_POLISHED", 44},
    {"FISH_EYE_DEG", 45},        {"KOZIBE_DEG", 46},        {"CRN_PAINTING_DEG_AVG", 47},
    {"CROWN_HEIGHT_BONE_PC_DEV", 30}, {"PAV_PAINTING_DEG_AVG", 48}, {"CRN_PAINTING_TEXT_TYPE", 49},
    {"PAV_PAINTING_TEXT_TYPE", 50}, {"DIAMETER_MM_MIN", 51},
};

// The painting words change places; any other text stays as it is.
std::string exchangedPaintingWord(const std::string& word) {
    if (word == "Digging") return "Painting";
    if (word == "Painting") return "Digging";
    return word;
}

void showFailedToOpen(Program& program) {
    platform::MessageRequest request;
    request.prompt = "Failed to open/load file\r\nPlease check the path or file.";
    request.icon = platform::MsgBoxIcon::Information;
    program.dialogs().msgBox(request);
}

}  // namespace

const std::vector<StoneParamKey>& stoneParamKeys() {
    static const std::vector<StoneParamKey> keys = [] {
        std::vector<StoneParamKey> all;
        for (const auto& [key, index] : kExportKeys) all.push_back({key, index});
        return all;
    }();
    return keys;
}

void rebuildParamKeyMap(Program& program) {
    auto& map = program.input.ParamKeyMap;
    map.assign(kKeyMapRows, {});
    int row = 0;
    for (const auto& [key, index] : kExportKeys) map[row++] = {key, std::to_string(index)};
}

bool GetPolishData(Program& program, const std::string& fName) {
    auto& input = program.input;
    auto& P = input.StoneParams;
    const auto v = [&](int k) { return vb::Val(P[k]); };
    const auto workingCopy = [&] { return program.folder.find("Test.txt"); };
    using vb::step;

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
    input.FacetWareValuesSet = false;
    program.borderline.newStone();
    input.StoneEdited = false;
    input.EditsImported = false;
    P[0] = "0.100";
    for (int i = 1; i <= kLastStoneParam; ++i) {
        step([&] { mainwin::setBoxText(program, i, std::string()); });
        P[i] = std::string(1, '0');
    }
    rebuildParamKeyMap(program);

    for (const auto& entry : input.ParamKeyMap) {
        const std::string& key = entry.first;
        const std::string& index = entry.second;
        if (key.empty()) continue;
        step([&] { P.at(std::stoi(index)) = GetString("NumericalParameters", key, source); });
    }
    step([&] {
        if (P[39] == "-" || v(39) == 0) {
            P[39] = vb::CStr(vb::Val(GetString("NumericalParameters", "WEIGHT_4_CT", source)));
            input.ActualParams[39] = P[39];
        }
    });
    P[49] = exchangedPaintingWord(P[49]);
    P[50] = exchangedPaintingWord(P[50]);
    P[52] = P[50];
    step([&] { P[53] = vb::CStr(v(47) + v(48)); });
    step([&] { input.LgmValue = vb::CStr(v(7) + v(4)); });
    step([&] {
        const std::string id = GetString("NumericalParameters", "Stone_ID", source);
        if (!input.ExportOpenedByMenu) mainwin::setStoneIdCaption(program, "Stone_ID= " + id);
    });
    if (program.app.OptStn == "1" && !input.ExportOpenedByMenu) step([&] { Stnid(program); });
    step([&] { Find_Carbon(input, program.folder.path()); });

    const int s = P[44] == "0" ? 0 : 1;
    input.SemiPolishedFlag = static_cast<int16_t>(s);

    for (int k : {2, 5, 8, 12, 14, 16, 18, 20, 22, 24, 26, 28})
        step([&] { P[k + 1] = vb::Format(RoundOff(vb::Variant(v(k) * v(1) / 100), 3), "0.000"); });
    for (int i = 0; i <= 51; ++i) step([&] { mainwin::setBoxToolTip(program, i, P[i]); });
    for (int i = 0; i <= 51; ++i)
        if (i <= 37 || i >= 41) input.ParamSnapshot[i] = P[i];
    input.LoadedDiameter = P[1];
    input.LoadedTotalDepthMm = P[32];

    auto& measured = input.MeasuredParamSet;
    step([&] { measured.Diameter = RoundOff(P[1], 3); });
    step([&] { measured.CrownAngle = RoundOff(P[7], 2); });
    step([&] { measured.Table = RoundOff(P[2], 2); });
    step([&] { measured.PavilionAngle = RoundOff(P[4], 2); });
    step([&] { measured.CrownHeight = RoundOff(P[8], 2); });
    step([&] { measured.Star = RoundOff(P[11], 2); });
    step([&] { measured.LowerDepth = RoundOff(P[10], 2); });
    step([&] { measured.LowerLength = RoundOff(P[43], 2); });
    step([&] { measured.Culet = RoundOff(P[33], 2); });
    step([&] { measured.TotalDepth = RoundOff(P[31], 2); });
    step([&] { measured.PavilionDepth = RoundOff(P[5], 2); });
    step([&] { measured.Girdle = RoundOff(P[12], 2); });
    step([&] { measured.GirdleMin = RoundOff(P[26], 2); });
    step([&] { measured.GirdleMax = static_cast<float>(RoundOff(P[28], 2)); });

    if (input.SemiPolishedFlag == 1 && program.app.OptFast == "0") step([&] { recccc_1(program); });
    input.ScanValuesMode = true;

    // Completion for the weight estimate; step 29 puts the read values back.
    if (P[11] == "-") P[11] = "50";
    if (P[10] == "-" || !vb::IsNumeric(P[10]) || vb::CDbl(P[10]) == 0) P[10] = "80";
    if (P[43] == "-" || !vb::IsNumeric(P[43]) || vb::CDbl(P[43]) == 0) P[43] = "80";
    if (P[33] == "-") P[33] = "1.4";
    if (P[2] == "-") P[2] = "58.49";
    if (P[8] == "-") P[8] = "10";
    if (P[7] == "-") P[7] = "26";
    if (P[4] == "-") {
        P[4] = "41.29";
        step([&] { P[5] = vb::Format(50 * std::tan(v(4) * program.app.DegToRad), "0.00"); });
    }
    step([&] {
        const double g = RoundOff(vb::Variant(v(31) - v(8) - v(5)), 1);
        if (P[12] == "-" || v(12) == 0) P[12] = vb::CStr(g);
    });
    step([&] { input.LoadedGirdle = vb::CDbl(P[12]); });
    step([&] { mainwin::selectPolishOption(program, s); });
    step([&] { mainwin::setBoxVisible(program, 40, false); });
    step([&] {
        P[40] = vb::CStr(xWGT::EstimateWeightSpread(input, P[36], RoundOff(vb::Variant(v(1)), 3), v(4), v(5), v(7),
                                                    v(8), v(2), v(31), v(12), v(18), v(24), v(33)));
    });
    step([&] { input.WeightFactor = s == 0 ? divide(v(39), v(40)) : 1.0; });
    step([&] { input.PrevCrownAngle = vb::CDbl(P[7]); });
    input.PrevPavilionAngle = P[4];
    input.PrevCrownHeight = P[8];
    input.PrevPavilionDepth = P[5];
    input.StoneLoaded = true;

    for (int i = 0; i <= 51; ++i) {
        if (i > 37 && i < 41) continue;
        P[i] = input.ParamSnapshot[i];
        step([&] { mainwin::setBoxText(program, i, P[i] + input.ParamUnits.at(i)); });
    }
    // The stone as loaded: the Actual view (which the FacetWare record runs during the
    // Load Reports road, before the road keeps its own copy) restores it from here.
    input.ActualParams = P;
    step([&] { mainwin::setWindowCaption(program, "Tarvo Facetrix-" + mainwin::stoneIdCaption(program)); });

    // Painting and total depth for the FacetWare record, from the working copy.
    step([&] {
        const auto working = workingCopy();
        const std::string crown = vb::Format(vb::Val(GetString("NumericalParameters", "CRN_PAINTING_DEG_AVG", working)), "0.00");
        const std::string pavilion = vb::Format(vb::Val(GetString("NumericalParameters", "PAV_PAINTING_DEG_AVG", working)), "0.00");
        input.GirdleHeightMethod = GetString("NumericalParameters", "GIRDLE_HEIGHT_METHOD", working);
        input.FacetWareCrownPainting = RoundOff(vb::Variant(crown), 1);
        input.FacetWarePavilionPainting = RoundOff(vb::Variant(pavilion), 1);
        input.FacetWarePaintingSum =
            RoundOff(vb::Variant(input.FacetWarePavilionPainting + input.FacetWareCrownPainting), 1);
    });
    double totalMm = 0;
    step([&] {
        totalMm = RoundOff(vb::Variant(vb::Val(GetString("NumericalParameters", "TOTAL_DEPTH_MM", workingCopy()))), 3);
    });
    step([&] {
        input.GiaRoundedParams.TotalDepth =
            RoundOff(vb::Variant(divide(totalMm * 100, input.GiaRoundedParams.Diameter.toNumber())), 2);
    });
    step([&] {
        measured.TotalDepth = RoundOff(vb::Variant(divide(totalMm * 100, input.GiaRoundedParams.Diameter.toNumber())), 2);
    });
    input.FacetWareTotalDepth = vb::CStr(measured.TotalDepth);
    if (!program.app.StartGiaClass.empty()) step([&] { mainwin::setFinalGradeCaption(program, program.app.StartGiaClass); });
    return true;
}

}  // namespace facetrix
