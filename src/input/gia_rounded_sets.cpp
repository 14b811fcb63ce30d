// The GIA-rounded parameter set from either export generation.

#include "input/gia_rounded_sets.h"

#include "common/cut_geometry.h"
#include "common/division.h"
#include "common/profile_readers.h"
#include "common/round_off.h"
#include "input/program_files.h"
#include "vb/number.h"
#include "vb/step.h"

#include <span>
#include <string>

namespace facetrix {

namespace {

using xPublicVar::RoundOff;

// Both routes to a GIA-rounded set read through this class: Find_Carbon and the two FindGIA
// readers give it a file, giaRoundedSetOf a function of its caller's. carbonSets and oxygenSets
// therefore work the same on either.
class ExportKeys {
public:
    // The lambda keeps its own copy of the path, so the reader stays usable after the caller's
    // path is gone. Each lookup goes to the file again.
    explicit ExportKeys(const std::filesystem::path& file)
        : text_([file](const std::string& key) { return GetString("NumericalParameters", key, file); }) {}
    explicit ExportKeys(ExportKeyText text) : text_(std::move(text)) {}
    std::string text(const std::string& key) const { return text_(key); }
    double value(const std::string& key) const { return vb::Val(text(key)); }

    // The facets stem1 .. stemN, each rounded to r1, summed (a missing facet adds 0),
    // divided by the full count and rounded to r2.
    double facetMean(const std::string& stem, int count, int16_t r1, int16_t r2) const {
        // Each facet is rounded before it is added, so the order of rounding is part of the
        // result. With eight facets, seven at 34.5 and one missing, the sum is 241.5 and the mean
        // 30.1875, which gives 30.19: a gap lowers the mean instead of being left out of it.
        double sum = 0;
        for (int i = 1; i <= count; ++i) sum += RoundOff(vb::Variant(value(stem + std::to_string(i))), r1);
        return RoundOff(vb::Variant(sum / count), r2);
    }

private:
    ExportKeyText text_;
};

// A length as a percentage of the diameter, to two decimals: 3.9 mm on a diameter of 6.5 mm gives
// 60. A zero diameter fails in divide, which ends the reading of the set at that slot.
double percentOf(double millimetres, double diameter) {
    return RoundOff(vb::Variant(divide(millimetres * 100, diameter)), 2);
}

}  // namespace

bool isNewerGeneration(const std::string& version, const std::string& stoneFile, bool hasGiaDiameter) {
    if (version.substr(0, 9) != "HP Carbon") return false;
    // A name shorter than four characters is taken whole, since size() - 4 would wrap round and
    // substr would throw. Such a name cannot match either ending.
    const std::string tail = stoneFile.size() >= 4 ? stoneFile.substr(stoneFile.size() - 4) : stoneFile;
    // Only the last letter may be of either case; a name ending in "OX2Z" does not count.
    return (tail == "ox2z" || tail == "ox2Z") && hasGiaDiameter;
}

// This list has to stay in step with the keys carbonSets and oxygenSets read: a facet family or
// count changed there must be changed here too, or a missing key goes unnoticed and counts as 0.
std::vector<std::string> giaRoundedSetKeys(bool newerGeneration) {
    struct Facets {
        const char* stem;
        int count;
    };
    // The facets each generation averages (see FindGIA_Carbon and FindGIA_Oxygen).
    static const Facets kNewerFacets[] = {{"DEPTH_GIRDLE_FACET_", 16}, {"LENGTH_GIRDLE_FACET_", 16}};
    static const Facets kOlderFacets[] = {
        {"TABLE_MM_", 4},          {"CROWN_ANGLE_DEG_", 8},      {"PAVILION_ANGLE_DEG_", 8},
        {"STAR_ANGLE_DEG_", 8},    {"UPPER_ANGLE_DEG_", 16},     {"HALVES_ANGLE_DEG_", 16},
        {"STAR_RATIO_PC_", 8},     {"DEPTH_GIRDLE_FACET_", 16},  {"LENGTH_GIRDLE_FACET_", 16},
        {"PAVILION_DEPTH_MM_", 8}, {"GIRDLE_WIDE_BEZEL_MM_", 8}, {"CROWN_HEIGHT_MM_", 8},
    };
    // The single keys come first, then the facets family by family: 15 and 32 make 47 keys for the
    // newer generation, 4 and 124 make 128 for the older.
    std::vector<std::string> keys;
    if (newerGeneration)
        keys = {"DIAMETER_MM_GIA_ROUNDED", "TABLE_SIZE_GIA",           "CROWN_ANGLE_GIA",          "PAVILION_ANGLE_GIA",
                "STAR_ANGLE_GIA",          "UPPER_ANGLE_GIA",          "LOWER_HALVES_GIA",         "STAR_LENGTH_GIA",
                "CULET_SIZE_GIA",          "GIRDLE_THICKNESS_MIN_GIA", "GIRDLE_THICKNESS_MAX_GIA", "TOTAL_DEPTH_GIA",
                "PAVILION_DEPTH_GIA",      "GIRDLE_THICKNESS_GIA",     "CROWN_HEIGHT_GIA"};
    else
        keys = {"CULET_MM", "GIRDLE_NARROW_MM_MIN", "GIRDLE_NARROW_MM_MAX", "TOTAL_DEPTH_MM"};
    // The two tables differ in length and so in type; the spans give both branches one type to
    // loop over.
    for (const auto& [stem, count] :
         newerGeneration ? std::span<const Facets>(kNewerFacets) : std::span<const Facets>(kOlderFacets))
        for (int i = 1; i <= count; ++i) keys.push_back(stem + std::to_string(i));
    return keys;
}

namespace {

// The diameter counts as present for any text but "-", the mark of a missing key, even when that
// text is no number.
bool newerGenerationOf(const ExportKeys& keys) {
    return isNewerGeneration(keys.text("VERSION_NUMBER"), keys.text("STONE_FILENAME"),
                             keys.text("DIAMETER_MM_GIA_ROUNDED") != "-");
}

// The newer generation's set, and the measured values it gives.
void carbonSets(const ExportKeys& keys, GiaRoundedParamSet& gia, MeasuredParams& measured) {
    gia.Diameter = keys.value("DIAMETER_MM_GIA_ROUNDED");
    gia.Table = keys.value("TABLE_SIZE_GIA");
    gia.CrownAngle = keys.value("CROWN_ANGLE_GIA");
    gia.PavilionAngle = keys.value("PAVILION_ANGLE_GIA");
    gia.StarAngle = keys.value("STAR_ANGLE_GIA");
    gia.UpperAngle = keys.value("UPPER_ANGLE_GIA");
    // The value passes through single precision, so 42.3 is kept as about 42.2999992. Dropping the
    // casts would shift comparisons that fall exactly on a limit.
    gia.LowerHalvesAngle = static_cast<double>(static_cast<float>(keys.value("LOWER_HALVES_GIA")));
    gia.Star = keys.value("STAR_LENGTH_GIA");
    // The two girdle facet means are worked out here as in oxygenSets, not taken from a "_GIA"
    // key.
    gia.LowerDepth = keys.facetMean("DEPTH_GIRDLE_FACET_", 16, 1, 2);
    gia.LowerLength = keys.facetMean("LENGTH_GIRDLE_FACET_", 16, 1, 2);
    gia.Culet = keys.value("CULET_SIZE_GIA");
    gia.GirdleMin = keys.value("GIRDLE_THICKNESS_MIN_GIA");
    gia.GirdleMax = keys.value("GIRDLE_THICKNESS_MAX_GIA");
    // From here on one value goes into both sets, so the measured set holds the export's own GIA
    // figure for these four.
    gia.TotalDepth = measured.TotalDepth = keys.value("TOTAL_DEPTH_GIA");
    gia.PavilionDepth = measured.PavilionDepth = keys.value("PAVILION_DEPTH_GIA");
    gia.Girdle = measured.Girdle = keys.value("GIRDLE_THICKNESS_GIA");
    gia.CrownHeight = measured.CrownHeight = keys.value("CROWN_HEIGHT_GIA");
}

// The older generation's set, and the measured values it gives.
void oxygenSets(const ExportKeys& keys, GiaRoundedParamSet& gia, MeasuredParams& measured) {
    // The diameter is rounded to three decimals before anything is divided by it, and every
    // percentage below uses this rounded value. Extremes of 6.50 and 6.53 give 6.515; a mean table
    // of 3.713 mm is then 56.99 per cent.
    const double d =
        RoundOff(vb::Variant(geometry::meanExtremeDiameter(keys.value("DIAMETER_MM_MIN"), keys.value("DIAMETER_MM_MAX"),
                                                           keys.value("DIAMETER_MM"))),
                 3);
    // Stored ahead of the first division, so a zero diameter is already in the set when the table
    // percentage fails.
    gia.Diameter = d;
    gia.Table = percentOf(keys.facetMean("TABLE_MM_", 4, 3, 3), d);
    gia.CrownAngle = keys.facetMean("CROWN_ANGLE_DEG_", 8, 1, 2);
    gia.PavilionAngle = keys.facetMean("PAVILION_ANGLE_DEG_", 8, 1, 2);
    gia.StarAngle = keys.facetMean("STAR_ANGLE_DEG_", 8, 1, 2);
    gia.UpperAngle = keys.facetMean("UPPER_ANGLE_DEG_", 16, 1, 2);
    gia.LowerHalvesAngle = static_cast<double>(static_cast<float>(keys.facetMean("HALVES_ANGLE_DEG_", 16, 1, 2)));
    gia.Star = keys.facetMean("STAR_RATIO_PC_", 8, 1, 2);
    gia.LowerDepth = keys.facetMean("DEPTH_GIRDLE_FACET_", 16, 1, 2);
    gia.LowerLength = keys.facetMean("LENGTH_GIRDLE_FACET_", 16, 1, 2);
    // A single reading is rounded to three decimals first, as the millimetre facets are, and only
    // then turned into a percentage.
    gia.Culet = percentOf(RoundOff(vb::Variant(keys.value("CULET_MM")), 3), d);
    // Unlike percentOf, this divides before multiplying by 100 and takes the millimetres
    // unrounded. The two orders can differ in the last binary digit, enough to tip a value lying
    // on a rounding edge.
    gia.GirdleMin = RoundOff(vb::Variant(divide(keys.value("GIRDLE_NARROW_MM_MIN"), d) * 100), 2);
    gia.GirdleMax = RoundOff(vb::Variant(divide(keys.value("GIRDLE_NARROW_MM_MAX"), d) * 100), 2);
    const double total = percentOf(RoundOff(vb::Variant(keys.value("TOTAL_DEPTH_MM")), 3), d);
    gia.TotalDepth = total;
    measured.TotalDepth = total;
    const double pavilion = percentOf(keys.facetMean("PAVILION_DEPTH_MM_", 8, 3, 3), d);
    gia.PavilionDepth = pavilion;
    measured.PavilionDepth = pavilion;
    const double girdle = percentOf(keys.facetMean("GIRDLE_WIDE_BEZEL_MM_", 8, 3, 3), d);
    gia.Girdle = girdle;
    measured.Girdle = girdle;
    const double crown = percentOf(keys.facetMean("CROWN_HEIGHT_MM_", 8, 3, 3), d);
    gia.CrownHeight = crown;
    measured.CrownHeight = crown;
}

}  // namespace

void Find_Carbon(InputState& input, const std::filesystem::path& programFolder) {
    const auto file = besideProgram(programFolder, "test.txt");
    // The flag is set before either reader runs, so it describes this export even when the reader
    // fails part way.
    input.IsCarbonExport = newerGenerationOf(ExportKeys(file));
    if (!input.IsCarbonExport) return FindGIA_Oxygen(input, file);
    FindGIA_Carbon(input, file);
}

void FindGIA_Carbon(InputState& input, const std::filesystem::path& exportFile) {
    carbonSets(ExportKeys(exportFile), input.GiaRoundedParams, input.MeasuredParamSet);
}

void FindGIA_Oxygen(InputState& input, const std::filesystem::path& exportFile) {
    oxygenSets(ExportKeys(exportFile), input.GiaRoundedParams, input.MeasuredParamSet);
}

// The millimetres are not rounded here, so the caller passes them already rounded to three
// decimals. A depth of 4 mm on a diameter of 6.4 gives 62.5.
double giaTotalDepthOf(double totalDepthMm, const vb::Variant& giaDiameter) {
    return RoundOff(vb::Variant(divide(totalDepthMm * 100, giaDiameter.toNumber())), 2);
}

ExportGiaSet giaRoundedSetOf(const ExportKeyText& text) {
    const ExportKeys keys(text);
    ExportGiaSet set;
    // Only there to satisfy the readers; it is dropped at the end, and the program's own measured
    // set is untouched.
    MeasuredParams measured;
    set.newerGeneration = newerGenerationOf(keys);
    // A failing step ends the set's reading, as a load's; the slots not yet read stay 0.
    vb::step([&] {
        if (set.newerGeneration)
            carbonSets(keys, set.rounded, measured);
        else
            oxygenSets(keys, set.rounded, measured);
    });
    // A step of its own, run after the reading because it needs the diameter. It replaces the
    // total depth read above; if the division fails, nothing is assigned and the earlier figure
    // stays.
    vb::step([&] {
        set.rounded.TotalDepth =
            giaTotalDepthOf(RoundOff(vb::Variant(keys.value("TOTAL_DEPTH_MM")), 3), set.rounded.Diameter);
    });
    return set;
}

MeasuredParams measuredSetOf(ParamArray& P) {
    MeasuredParams measured;
    // Each slot has its own step, so a value that cannot be rounded leaves only its own slot at 0
    // and the rest are still read.
    for (const GiaRoundedSlot& slot : kGiaMeasuredSlots)
        vb::step([&] {
            const double value = RoundOff(P[static_cast<std::size_t>(slot.index)], slot.digits);
            measured.*slot.measured = slot.index == stone::GirdleNarrowMax ? static_cast<float>(value) : value;
        });
    return measured;
}

void takeFacetWarePaintings(InputState& input, const std::string& crown, const std::string& pavilion) {
    // The text is cut to two decimals before the rounding to one, so 0.449 reaches RoundOff as
    // 0.45.
    input.FacetWareCrownPainting = RoundOff(vb::Variant(vb::Format(vb::Val(crown), "0.00")), 1);
    input.FacetWarePavilionPainting = RoundOff(vb::Variant(vb::Format(vb::Val(pavilion), "0.00")), 1);
    // The sum is of the rounded paintings: 0.34 and 0.34 give 0.3 + 0.3 = 0.6, not the 0.7 of
    // 0.68. The last rounding clears the binary remainder of the addition.
    input.FacetWarePaintingSum =
        RoundOff(vb::Variant(input.FacetWarePavilionPainting + input.FacetWareCrownPainting), 1);
}

void FindGIA_StoneFile(InputState& input) {
    ParamArray asLoaded = input.ActualParams;  // the rounding rewrites the entries it reads
    const auto v = [&](int k) { return vb::Val(asLoaded[static_cast<std::size_t>(k)]); };
    // Worked out before measuredSetOf runs, because that call rewrites entries of asLoaded in
    // rounded form.
    const double d = RoundOff(
        vb::Variant(geometry::meanExtremeDiameter(v(stone::DiameterMin), v(stone::DiameterMax), v(stone::Diameter))),
        3);
    // Must come before the loop below, which copies from this set.
    input.MeasuredParamSet = measuredSetOf(asLoaded);
    auto& gia = input.GiaRoundedParams;
    gia = GiaRoundedParamSet{};
    // A slot with a measured counterpart takes that value, already rounded, so the two sets agree;
    // the others round their own entry to the slot's decimals.
    for (const GiaRoundedSlot& slot : kGiaRoundedSlots)
        gia.*slot.rounded = slot.measured
                                ? vb::Variant(input.MeasuredParamSet.*slot.measured)
                                : vb::Variant(RoundOff(asLoaded[static_cast<std::size_t>(slot.index)], slot.digits));
    // Set after the loop, so the mean diameter stands whatever the loop stored.
    gia.Diameter = d;
    gia.StarAngle = gia.UpperAngle = gia.LowerHalvesAngle = vb::Variant(vb::NullValue{});
    input.FacetWareTotalDepth = vb::CStr(input.MeasuredParamSet.TotalDepth);
    takeFacetWarePaintings(input, asLoaded[stone::CrownPainting], asLoaded[stone::PavilionPainting]);
}

}  // namespace facetrix
