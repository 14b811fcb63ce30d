// The IIDGR cut grade: eleven sub-grades from the scan export's minimum and maximum
// values, the worst of them and of the proportion serial as the base grade, lowered
// by the girdle description, culet, digging/painting and symmetry rules.

#include <algorithm>

#include "common/round_off.h"
#include "engines/gia/export_values.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "program.h"
#include "common/symmetry_state.h"
#include "input/input_state.h"
#include "platform/fs.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

namespace facetrix {

std::string MainIIDGR::LGIAClass() {
    Program& program = program_;
    auto& params = program.input.StoneParams;
    GiaLabTables& t = fnc();
    const ExportValues exportValue(program.folder.path());
    auto serialOf = [&](const char* key, const char* table) { return t.eGetData(exportValue(key), table); };
    auto worse = [&](const char* low, const char* high, const char* table) {
        return vb::CStr(static_cast<double>(std::max(serialOf(low, table), serialOf(high, table))));
    };
    auto single = [&](const char* key, const char* table) {
        return vb::CStr(static_cast<double>(serialOf(key, table)));
    };
    const bool carbon = program.input.IsCarbonExport;
    const bool semiPolished = program.input.SemiPolishedFlag == 1;

    // 1. Sub-grades from the export.
    vb::step([&] {
        TableSerial = carbon ? single("TABLE_PC_AVG", "Table_") : worse("TABLE_PC_MIN", "TABLE_PC_MAX", "Table_");
    });
    vb::step([&] { TotalDepthSerial = single("TOTAL_HEIGHT_PC", "TOTALDEPTH_"); });
    vb::step([&] {
        CrownAngleSerial = carbon ? single("CROWN_ANGLE_DEG", "CROWNANGLE_")
                                  : worse("CROWN_ANGLE_DEG_MIN", "CROWN_ANGLE_DEG_MAX", "CROWNANGLE_");
    });
    vb::step([&] {
        CrownHeightSerial = carbon ? single("CROWN_HEIGHT_PC", "CROWNHEIGHT_")
                                   : worse("CROWN_HEIGHT_PC_MIN", "CROWN_HEIGHT_PC_MAX", "CROWNHEIGHT_");
    });
    vb::step([&] {
        PavlionAngleSerial = carbon ? single("PAVILION_ANGLE_DEG", "PAVILIONANGLE_")
                                    : worse("PAVILION_ANGLE_DEG_MIN", "PAVILION_ANGLE_DEG_MAX", "PAVILIONANGLE_");
    });
    vb::step([&] { BezelSerial = GirdleSerial = single("GIRDLE_WIDE_BEZEL", "GIRDLE_BEZEL"); });
    vb::step([&] { NarrowSerial = single("GIRDLE_NARROW_MIN", "GIRDLE_NARROW_MIN"); });
    vb::step([&] {
        BoneSerial = carbon ? single("GIRDLE_WIDE_BEZEL_MAX", "GIRDLE_BEZEL_MAX")
                            : worse("GIRDLE_WIDE_BEZEL_MAX", "GIRDLE_WIDE_BONE_MAX", "GIRDLE_BEZEL_MAX");
    });
    vb::step([&] { StarSerial = semiPolished ? "0" : worse("STAR_RATIO_PC_MIN", "STAR_RATIO_PC_MAX", "STAR"); });
    vb::step([&] {
        LowerSerial =
            semiPolished ? "0" : worse("LENGTH_GIRDLE_FACET_MIN", "LENGTH_GIRDLE_FACET_MAX", "LOWERFACET");
    });
    vb::step([&] { CuletSerial = semiPolished ? "0" : single("CULET_PC_MAX", "CULET"); });

    // 2. The bone girdle's description.
    vb::step([&] { BoneDesc = vb::UCase(t.eDescription(vb::Val(BoneMax), "GIRDLE_DESCRIPTION")); });

    // 3. The worst sub-grade.
    int16_t m = -99;
    for (const std::string* s : {&TableSerial, &TotalDepthSerial, &CrownAngleSerial, &CrownHeightSerial,
                                 &PavlionAngleSerial, &GirdleSerial, &NarrowSerial, &BoneSerial, &StarSerial,
                                 &LowerSerial, &CuletSerial})
        vb::step([&] { m = std::max(m, vb::CInt(vb::Val(*s))); });

    // 4. The proportion serial; the base serial is the worse of the two.
    int16_t p = 0;
    vb::step([&] { p = vb::CInt(vb::Val(AGSGClass(vb::Val(Table), Pavilion, Crown))); });
    const int16_t base = p > m ? p : m;
    if (p >= m) PavlionAngleSerial = CrownAngleSerial = TableSerial = vb::CStr(p);
    // The base serial stands where the GIA engine keeps its grid grade.
    ClassGIA = vb::CStr(base);
    int16_t running = base;

    // 5. Girdle description of the narrow minimum and maximum.
    const int16_t d = narrowGirdleClass();
    running = std::max(running, d);
    if (d > base) NarrowSerial = FinalGrdDescID = vb::CStr(d);

    // 6. Culet size.
    int16_t c = 0;
    vb::step([&] { CuletDesc = t.eDescription(vb::CDbl(Culet), "CULET_DESCRIPTION"); });
    vb::step([&] { c = vb::CInt(lastDescriptionBand(program) - 1); });
    running = std::max(running, c);
    if (c > base) CuletSerial = vb::CStr(c);

    // 7. Digging and painting of crown, pavilion and their sum.
    double a = 0, pv = 0;
    vb::step([&] { a = xPublicVar::RoundOff(vb::Val(params[47]), 1); });
    vb::step([&] { pv = xPublicVar::RoundOff(vb::Val(params[48]), 1); });
    program.input.GiaRoundedParams.CrownPainting = a;
    program.input.GiaRoundedParams.PavilionPainting = pv;
    const double sum = xPublicVar::RoundOff(a + pv, 1);
    GiaMainWindow& window = giaWindow(program);
    int16_t sumClass = base;
    const struct {
        double value;
        const char* label;
        std::string* serial;
    } paints[] = {{a, "DIG_PAINT_CRN", &DIG_PAINT_CRNSerial},
                  {pv, "DIG_PAINT_PAV", &DIG_PAINT_PAVSerial},
                  {sum, "DIG_PAINT_SUM", &DIG_PAINT_SUMSerial}};
    for (int i = 0; i < 3; ++i) {
        const int16_t cls = giaPaintClass(paints[i].value, i, base);
        vb::step([&] { window.setCaption(paints[i].label, t.eClassName(cls)); });
        *paints[i].serial = vb::CStr(cls);
        running = std::max(running, cls);
        sumClass = cls;
    }
    if (sumClass > base)
        DIG_PAINT_CRNSerial = DIG_PAINT_PAVSerial = DIG_PAINT_SUMSerial = DigPaintSerial = vb::CStr(sumClass);
    else
        DigPaintSerial = std::string("0");

    // 8. Symmetry, unless the recut search drives the values.
    if (!program.input.FacetWareValuesSet) {
        vb::step([&] { symmet(); });
        const double symGrade = program.symmetry.SymGrade.isEmpty() ? 0 : program.symmetry.SymGrade.toNumber();
        if (symGrade == 4 && running < 3) running = 3;
        else if (symGrade == 3 && running < 2) running = 2;
        else if (symGrade == 2 && running < 1) running = 1;
    }

    // 9. The final serial, which the recut steps compare the sub-grades with; the girdle
    // description grade; 10. the name of the final serial.
    Class = vb::CStr(running);
    vb::step([&] { GirdleDescClass(); });
    std::string result;
    vb::step([&] { result = t.eClassName(running); });
    vb::step([&] { OverallColor = t.eClassColor(running).toText(); });
    return result;
}

}  // namespace facetrix
