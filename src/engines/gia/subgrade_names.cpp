// Names and colours of every sub-grade serial the cut grade left, the girdle-type and
// culet descriptions, the digging/painting text and the colour of the GIA cut class.

#include "common/round_off.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cmath>

namespace facetrix {

namespace {
struct Family {
    std::string* serial;
    std::string* name;
};
struct Colour {
    std::string* serial;
    std::string* colour;
};
}  // namespace

// The name lookups of rows 1 to 27, the colours in their own order, then the
// descriptions; tbcSerial is the serial that TBCClass names.
static void nameAndColour(GiaFamilyEngine& e, Program& program, GiaLabTables& t, const std::string& tbcSerial,
                          const std::function<void(std::string&, const std::string&)>& nameOf,
                          const std::function<void(std::string&, const std::string&)>& colourOf,
                          const std::function<std::string(int)>& boxText) {
    vb::step([&] { e.bestClassName = t.eClassName(0); });
    const Family names[] = {
        {&e.shownGirdleWavySerial, &e.shownGirdleWavyClass},
        {&e.shownBezelSerial, &e.shownBezelClass},
        {&e.shownBoneSerial, &e.shownBoneClass},
        {&e.shownNarrowSerial, &e.shownNarrowClass},
        {&e.shownDigPaintSerial, &e.shownDigPaintClass},
        {&e.shownTotalDepthSerial, &e.shownTotalDepthClass},
        {&e.shownCuletSerial, &e.shownCuletClass},
        {&e.shownSpreadSerial, &e.shownSpreadClass},
        {&e.shownGirdleThicknessSerial, &e.shownGirdleThicknessClass},
        {&e.shownTotalDepthGiaSerial, &e.shownTotalDepthGiaClass},
        {&e.LowerSerial, &e.LowerClass},
        {&e.StarSerial, &e.StarClass},
        {&e.GIRDLE_WAVYSerial, &e.GIRDLE_WAVYClass},
        {&e.DIG_PAINT_CRNSerial, &e.DIG_PAINT_CRNClass},
        {&e.DIG_PAINT_PAVSerial, &e.DIG_PAINT_PAVClass},
        {&e.DIG_PAINT_SUMSerial, &e.DIG_PAINT_SUMClass},
        {&e.BezelSerial, &e.BezelClass},
        {&e.BoneSerial, &e.BoneClass},
        {&e.NarrowSerial, &e.NarrowClass},
        {&e.DigPaintSerial, &e.DigPaintClass},
        {&e.TotalDepthSerial, &e.TotalDepthClass},
        {&e.CuletSerial, &e.CuletClass},
        {&e.SpreadSerial, &e.SpreadClass},
    };
    for (const Family& f : names) nameOf(*f.name, *f.serial);
    nameOf(e.TBCClass, tbcSerial);
    if (e.FinalGrdDescID.empty()) e.FinalGrdDescID = std::string("0");
    nameOf(e.FinalGrdClass, e.FinalGrdDescID);
    nameOf(e.GrdThkClass, e.GrdThkSerial);
    nameOf(e.TotalDepth_GIAClass, e.TotalDepth_GIASerial);

    const Colour colours[] = {
        {&e.LowerSerial, &e.LowerColor},
        {&e.StarSerial, &e.StarColor},
        {&e.GIRDLE_WAVYSerial, &e.GIRDLE_WAVYColor},
        {&e.DIG_PAINT_CRNSerial, &e.DIG_PAINT_CRNColor},
        {&e.DIG_PAINT_PAVSerial, &e.DIG_PAINT_PAVColor},
        {&e.DIG_PAINT_SUMSerial, &e.DIG_PAINT_SUMColor},
        {&e.BezelSerial, &e.BezelColor},
        {&e.BoneSerial, &e.BoneColor},
        {&e.NarrowSerial, &e.NarrowColor},
        {&e.DigPaintSerial, &e.DigPaintColor},
        {&e.TotalDepthSerial, &e.TotalDepthColor},
        {&e.TotalDepth_GIASerial, &e.TotalDepth_GIAColor},
        {&e.CuletSerial, &e.CuletColor},
        {&e.SpreadSerial, &e.SpreadColor},
        {&e.ClassGIA, &e.TBCColor},
        {&e.FinalGrdDescID, &e.FinalGrdColor},
        {&e.GrdThkSerial, &e.GrdThkColor},
    };
    for (const Colour& c : colours) colourOf(*c.colour, *c.serial);

    vb::step([&] { e.GirdleType = t.eDescription(vb::CDbl(e.DigPaint), "GIRDLE_TYPE"); });
    vb::step([&] { e.CuletDesc = t.eDescription(vb::CDbl(e.Culet), "CULET_DESCRIPTION"); });
    vb::step([&] {
        const bool pavilion = vb::Val(e.DIG_PAINT_PAVSerial) > vb::Val(e.DIG_PAINT_CRNSerial);
        const double value = std::fabs(xPublicVar::RoundOff(vb::Val(boxText(pavilion ? 48 : 47)), 1));
        program.gia.DigPaintText = t.eDescription(value, pavilion ? "DIG_PAINT_PAV" : "DIG_PAINT_CRN");
    });
    vb::step([&] { e.GirdleTypeColor = t.eDescriptionColor(vb::CDbl(e.DigPaint), "GIRDLE_TYPE").toText(); });
    vb::step([&] { e.CuletDescColor = t.eDescriptionColor(vb::CDbl(e.Culet), "CULET_DESCRIPTION").toText(); });
}

void MainGIA::AllClassName() {
    GiaLabTables& t = fnc();
    nameAndColour(
        *this, program_, t, ClassGIA, [&](std::string& n, const std::string& s) { nameOf(n, s); },
        [&](std::string& c, const std::string& s) { colourOf(c, s); }, [&](int i) { return boxText(i); });
    vb::step([&] { program_.gia.GiaCutColor = t.eClassColor(program_.gia.GiaCutSerial).toText(); });
}

void MainIIDGR::AllClassName() {
    GiaLabTables& t = fnc();
    const Family names[] = {
        {&TableSerial, &TableClass},
        {&TotalDepthSerial, &TotalDepthClass},
        {&CrownAngleSerial, &CrownAngleClass},
        {&CrownHeightSerial, &CrownHeightClass},
        {&PavlionAngleSerial, &PavlionAngleClass},
        {&BezelSerial, &BezelClass},
        {&BoneSerial, &BoneClass},
        {&NarrowSerial, &NarrowClass},
        {&StarSerial, &StarClass},
        {&LowerSerial, &LowerClass},
        {&CuletSerial, &CuletClass},
    };
    for (const Family& f : names) nameOf(*f.name, *f.serial);
    const Colour colours[] = {
        {&TableSerial, &TableColor},
        {&TotalDepthSerial, &TotalDepthColor},
        {&CrownAngleSerial, &CrownAngleColor},
        {&CrownHeightSerial, &CrownHeightColor},
        {&PavlionAngleSerial, &PavlionAngleColor},
        {&GirdleSerial, &GirdleColor},
        {&BoneSerial, &BoneColor},
        {&CuletSerial, &CuletColor},
    };
    for (const Colour& c : colours) colourOf(*c.colour, *c.serial);
    vb::step([&] { CuletDescColor = t.eDescriptionColor(vb::CDbl(Culet), "CULET_DESCRIPTION").toText(); });
    nameAndColour(
        *this, program_, t, TableSerial, [&](std::string& n, const std::string& s) { nameOf(n, s); },
        [&](std::string& c, const std::string& s) { colourOf(c, s); }, [&](int i) { return boxText(i); });
}

}  // namespace facetrix
