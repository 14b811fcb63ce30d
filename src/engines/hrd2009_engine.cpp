// The HRD 2009 cut-grade engine: fourteen parameters, each graded through its own
// band table, and the worst of their serials as the class. Nothing is snapped.

#include "engines/hrd2009_engine.h"

#include "common/laboratory.h"
#include "common/round_off.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <cmath>

namespace facetrix {

namespace {
std::string text(double value) { return vb::CStr(value); }
}  // namespace

std::string MainHRD2009::FindGrade(const std::string& pTable, const std::string& pPavAngle,
                                   const std::string& pPavDepth, const std::string& pCrnAngle,
                                   const std::string& pCrnHeight, const std::string& pGirdle,
                                   const std::string& pGirdle_Bone, const std::string& pCuletPC,
                                   const std::string& pHalves, const std::string& pStar, const std::string& pTotalDepth,
                                   const std::string& pFishEye, const std::string& pKozibe) {
    const KeptClassNames names(shared_);
    fnc_.OpenConnection(lab::HRD2009);
    // A laboratory whose database did not open grades nothing: grading on over the
    // closed connection would leave every lookup at serial 0, the best class.
    if (con().connectionText().empty() || !con().isOpen()) {
        static_cast<Hrd2009GradeFields&>(*this) = {};
        return "";
    }
    shared_.UnreadTable.clear();

    CrownAngle = text(vb::Val(pCrnAngle));
    CrownHeight = text(vb::Val(pCrnHeight));
    PavlionAngle = text(vb::Val(pPavAngle));
    PavlionDepth = text(vb::Val(pPavDepth));
    Table = text(vb::Val(pTable));
    Girdle = text(vb::Val(pGirdle));
    BoneMax = text(vb::Val(pGirdle_Bone));
    Culet = text(vb::Val(pCuletPC));
    TotalDepth = text(vb::Val(pTotalDepth));
    SumAB = text(vb::Val(pCrnAngle) + vb::Val(pPavAngle));
    Halves = text(vb::Val(pHalves));
    Star = text(vb::Val(pStar));
    FishEye = text(vb::Val(pFishEye));
    Kozibe = text(vb::Val(pKozibe));

    std::string result = HRD09Class();
    if (!shared_.UnreadTable.empty()) {
        reportUnreadTable(shared_, lab::HRD2009);
        static_cast<Hrd2009GradeFields&>(*this) = {};
        return "";
    }
    AllClassName();
    return result;
}

// Every statement runs with errors ignored.
std::string MainHRD2009::HRD09Class() {
    db::Connection& c = con();
    if (!c.isOpen()) {
        ClassHRD09.clear();
        return "";
    }
    shared_.UnreadTable.clear();
    struct Parameter {
        std::string& serial;
        const std::string& value;
        const char* table;
        bool absolute;
    };
    const Parameter parameters[] = {
        {CrownAngleSerial, CrownAngle, "CROWN_ANGLE", false},
        {CrownHeightSerial, CrownHeight, "CROWN_HEIGHT", false},
        {PavlionAngleSerial, PavlionAngle, "PAVILION_ANGLE", false},
        {PavlionDepthSerial, PavlionDepth, "PAVILION_DEPTH", false},
        {TableSerial, Table, "TABLE_SIZE", false},
        {GirdleSerial, Girdle, "GIRDLE", false},
        {CuletSerial, Culet, "CULET", false},
        {TotalDepthSerial, TotalDepth, "TOTALDEPTH", false},
        {SumABSerial, SumAB, "SUM_AB", false},
        {HalvesSerial, Halves, "HALVES", false},
        {StarSerial, Star, "STAR", false},
        {FishEyeSerial, FishEye, "FISHEYE", false},
        {KozibeSerial, Kozibe, "KOZIBE", true},  // a negative kozibe grades like the positive one
        {BoneSerial, BoneMax, "GIRDLE_BONE", false},
    };
    for (const Parameter& p : parameters)
        vb::step([&] {
            const double value = p.absolute ? std::fabs(vb::Val(p.value)) : vb::Val(p.value);
            p.serial = text(fnc_.eGetData(value, p.table, c));
        });
    vb::step([&] { GirdleDesc = vb::UCase(fnc_.eDescription(vb::Val(Girdle), "GIRDLE_DESCRIPTION", c)); });
    vb::step([&] { BoneDesc = vb::UCase(fnc_.eDescription(vb::Val(BoneMax), "GIRDLE_DESCRIPTION", c)); });
    vb::step([&] { CuletDesc = vb::UCase(fnc_.eDescription(vb::Val(Culet), "CULET_DESCRIPTION", c)); });

    if (!shared_.UnreadTable.empty()) {
        ClassHRD09.clear();
        return "";
    }

    int16_t worst = -99;
    for (const Parameter& p : parameters)
        vb::step([&] {
            // An empty serial reads as 0 but does not convert, so it leaves the worst as it was.
            if (vb::Val(p.serial) > worst) worst = vb::CInt(std::string_view(p.serial));
        });
    ClassHRD09 = text(worst);
    std::string name;
    vb::step([&] { name = fnc_.eClassName(worst, c); });
    vb::step([&] { OverallColor = fnc_.eClassColor(worst, c).toText(); });
    return name;
}

// The first failing step ends it and reaches the caller.
vb::Variant MainHRD2009::AllClassName() {
    db::Connection& c = con();
    struct Family {
        const std::string& serial;
        std::string& className;
        std::string& colour;
    };
    const Family families[] = {
        {CrownAngleSerial, CrownAngleClass, CrownAngleColor},
        {CrownHeightSerial, CrownHeightClass, CrownHeightColor},
        {PavlionAngleSerial, PavlionAngleClass, PavlionAngleColor},
        {PavlionDepthSerial, PavlionDepthClass, PavlionDepthColor},
        {TableSerial, TableClass, TableColor},
        {GirdleSerial, GirdleClass, GirdleColor},
        {BoneSerial, BoneClass, BoneColor},
        {CuletSerial, CuletClass, CuletColor},
        {TotalDepthSerial, TotalDepthClass, TotalDepthColor},
        {SumABSerial, SumABClass, SumABColor},
        {HalvesSerial, HalvesClass, HalvesColor},
        {StarSerial, StarClass, StarColor},
        {FishEyeSerial, FishEyeClass, FishEyeColor},
        {KozibeSerial, KozibeClass, KozibeColor},
    };
    for (const Family& f : families) f.className = fnc_.eClassName(vb::CInt(std::string_view(f.serial)), c);
    for (const Family& f : families) f.colour = fnc_.eClassColor(vb::CInt(std::string_view(f.serial)), c).toText();
    CuletDescColor = fnc_.eDescriptionColor(vb::Val(Culet), "CULET_DESCRIPTION", c).toText();
    return {};
}

SuggestionArray MainHRD2009::eGetSuggestion(double pTable, double pPavilion, double pCrown, double pDiameter,
                                            double pStar, int16_t cGrade, int16_t sLabs, int16_t sField) {
    const double table = xPublicVar::RoundOff(vb::Variant(pTable), 0);
    const double pavilion = fnc_.FormatPavilion(text(pPavilion), sLabs);
    const double crown = fnc_.FormatCrown(text(pCrown), sLabs);
    const double star = fnc_.FormatStar(text(pStar), sLabs);
    return fnc_.eGetSuggestion(table, pavilion, crown, pDiameter, star, cGrade, sLabs, con(), sField);
}

double MainHRD2009::eAutoSuggestion(double, double, double, double, double, int16_t, int16_t, int16_t,
                                    int16_t sDeduction) {
    struct SubGrade {
        const char* table;
        const std::string& serial;
        int index;
    };
    const SubGrade subGrades[] = {
        {"Girdle_Bezel", GirdleSerial, 16},   {"Girdle_Bone", BoneSerial, 22}, {"Girdle_Narrow", GirdleSerial, 26},
        {"TOTALDEPTH", TotalDepthSerial, 31}, {"STAR", StarSerial, 11},        {"LOWERFACET", HalvesSerial, 43},
        {"CULET", CuletSerial, 33},
    };
    auto& params = shared_.host.stoneParams();
    for (const SubGrade& s : subGrades)
        if (vb::Val(s.serial) + sDeduction == vb::Val(ClassHRD09))
            fnc_.eGetAutoData(s.table, vb::CInt(std::string_view(s.serial)), static_cast<float>(s.index), con(),
                              vb::Val(params.at(static_cast<size_t>(s.index))));
    return 0;
}

}  // namespace facetrix
