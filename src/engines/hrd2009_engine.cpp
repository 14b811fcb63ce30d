// The HRD 2009 cut-grade engine: fourteen parameters, each graded through its own
// band table, and the worst of their serials as the class. Nothing is snapped.

#include "engines/hrd2009_engine.h"

#include "common/laboratory.h"
#include "common/round_off.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <cmath>
#include <utility>

namespace facetrix {

using namespace gradeItem;

namespace {
std::string text(double value) { return vb::CStr(value); }

// Each graded sub-grade with the band table its serial comes from, in the order they
// are looked up; a negative kozibe grades like the positive one.
struct Graded {
    Item item;
    const char* table;
    bool absolute;
};
constexpr Graded kGraded[] = {
    {CrownAngle, "CROWN_ANGLE", false},
    {CrownHeight, "CROWN_HEIGHT", false},
    {PavilionAngle, "PAVILION_ANGLE", false},
    {PavilionDepth, "PAVILION_DEPTH", false},
    {Table, "TABLE_SIZE", false},
    {GirdleBezel, "GIRDLE", false},
    {Culet, "CULET", false},
    {TotalDepth, "TOTALDEPTH", false},
    {SumAB, "SUM_AB", false},
    {LowerHalf, "HALVES", false},
    {Star, "STAR", false},
    {FishEye, "FISHEYE", false},
    {Kozibe, "KOZIBE", true},
    {GirdleBone, "GIRDLE_BONE", false},
};
// The sub-grades named and coloured, in that order.
constexpr Item kNamed[] = {CrownAngle, CrownHeight, PavilionAngle, PavilionDepth, Table, GirdleBezel, GirdleBone,
                           Culet,      TotalDepth,  SumAB,         LowerHalf,     Star,  FishEye,     Kozibe};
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
        result.clearGrading();
        return "";
    }
    shared_.beginReads(con());

    LabResult& r = result;
    r[CrownAngle].value = text(vb::Val(pCrnAngle));
    r[CrownHeight].value = text(vb::Val(pCrnHeight));
    r[PavilionAngle].value = text(vb::Val(pPavAngle));
    r[PavilionDepth].value = text(vb::Val(pPavDepth));
    r[Table].value = text(vb::Val(pTable));
    r[GirdleBezel].value = text(vb::Val(pGirdle));
    r[GirdleBone].value = text(vb::Val(pGirdle_Bone));
    r[Culet].value = text(vb::Val(pCuletPC));
    r[TotalDepth].value = text(vb::Val(pTotalDepth));
    r[SumAB].value = text(vb::Val(pCrnAngle) + vb::Val(pPavAngle));
    r[LowerHalf].value = text(vb::Val(pHalves));
    r[Star].value = text(vb::Val(pStar));
    r[FishEye].value = text(vb::Val(pFishEye));
    r[Kozibe].value = text(vb::Val(pKozibe));

    std::string name = HRD09Class();
    if (shared_.readsFailed()) {
        reportUnreadTable(shared_, lab::HRD2009);
        result.clearGrading();
        return "";
    }
    AllClassName();
    return name;
}

// Every statement runs with errors ignored.
std::string MainHRD2009::HRD09Class() {
    db::Connection& c = con();
    LabResult& r = result;
    if (!c.isOpen()) {
        r.serial.clear();
        return "";
    }
    shared_.beginReads(c);
    for (const Graded& g : kGraded)
        vb::step([&] {
            const double value = g.absolute ? std::fabs(vb::Val(r[g.item].value)) : vb::Val(r[g.item].value);
            r[g.item].serial = text(fnc_.eGetData(value, g.table, c));
        });
    // The two girdle readings and the culet with their description words, upper case. The
    // culet's word is the laboratory's own, as its colour: the built-in culet words of a
    // brilliant are GIA's scale.
    const std::pair<Item, const char*> described[] = {{GirdleBezel, "GIRDLE_DESCRIPTION"},
                                                      {GirdleBone, "GIRDLE_DESCRIPTION"}};
    for (const auto& d : described)
        vb::step([&] { r[d.first].word = vb::UCase(fnc_.eDescription(vb::Val(r[d.first].value), d.second, c)); });
    vb::step(
        [&] { r[Culet].word = vb::UCase(fnc_.eTableDescription(vb::Val(r[Culet].value), "CULET_DESCRIPTION", c)); });

    if (shared_.readsFailed()) {
        r.serial.clear();
        return "";
    }

    int16_t worst = -99;
    for (const Graded& g : kGraded)
        vb::step([&] {
            // An empty serial reads as 0 but does not convert, so it leaves the worst as it was.
            if (vb::Val(r[g.item].serial) > worst) worst = vb::CInt(std::string_view(r[g.item].serial));
        });
    r.serial = text(worst);
    std::string name;
    vb::step([&] { name = fnc_.eClassName(worst, c); });
    vb::step([&] { r.colour = fnc_.eClassColor(worst, c).toText(); });
    return name;
}

// The first failing step ends it and reaches the caller.
vb::Variant MainHRD2009::AllClassName() {
    db::Connection& c = con();
    LabResult& r = result;
    auto serial = [&](gradeItem::Item i) { return vb::CInt(std::string_view(r[i].serial)); };
    // Names first, then colours, each in this order; the first failure ends it.
    for (gradeItem::Item i : kNamed) r[i].name = fnc_.eClassName(serial(i), c);
    for (gradeItem::Item i : kNamed) r[i].colour = fnc_.eClassColor(serial(i), c).toText();
    r[Culet].wordColour = fnc_.eDescriptionColor(vb::Val(r[Culet].value), "CULET_DESCRIPTION", c).toText();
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
        Item item;
        int index;
    };
    const SubGrade subGrades[] = {
        {"Girdle_Bezel", GirdleBezel, 16},
        {"Girdle_Bone", GirdleBone, 22},
        {"Girdle_Narrow", GirdleBezel, 26},
        {"TOTALDEPTH", TotalDepth, 31},
        {"STAR", Star, 11},
        {"LOWERFACET", LowerHalf, 43},
        {"CULET", Culet, 33},
    };
    auto& params = shared_.host.stoneParams();
    for (const SubGrade& s : subGrades) {
        const std::string& serial = result[s.item].serial;
        if (vb::Val(serial) + sDeduction == vb::Val(result.serial))
            fnc_.eGetAutoData(s.table, vb::CInt(std::string_view(serial)), static_cast<float>(s.index), con(),
                              vb::Val(params.at(static_cast<size_t>(s.index))));
    }
    return 0;
}

}  // namespace facetrix
