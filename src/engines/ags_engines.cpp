// The AGS and AGS Gold cut-grade engines: a proportion serial from the laboratory's
// proportion table copied into its work table, sub-grade serials for girdle, star,
// lower halves and culet, girdle descriptions, and the worst serial as the class.

#include "engines/ags_engines.h"

#include "common/laboratory.h"
#include "common/round_off.h"
#include "engines/girdle_descriptions.h"
#include "engines/work_table.h"
#include "input/stone_params.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <cmath>

namespace facetrix {

namespace {

std::string text(double value) { return vb::CStr(value); }
// A field's text as the number a query compares with, as the text would read in SQL.
vb::Variant sqlNumber(const std::string& value) { return vb::CDbl(value); }

}  // namespace

double snapToFive(double rounded) {
    const double m = std::fmod(rounded, 5.0);
    return m > 2.5 ? rounded + (5 - m) : rounded - m;
}

AgsEngineCore::AgsEngineCore(GradingDatabases& shared, bool gold)
    : shared_(shared), gold_(gold), lab_(gold ? lab::AGSGold : lab::AGS), fnc_(shared) {}

db::Connection& AgsEngineCore::con() { return shared_.labConnection(lab_); }

std::string AgsEngineCore::FindGrade(const std::string& pDiameter, const std::string& pTable,
                                     const std::string& pPavilion, const std::string& pCrown,
                                     const std::string& pBezelMin, const std::string& pBezelMax,
                                     const std::string& pNarrowMin, const std::string& pNarrowMax,
                                     const std::string& pBoneMin, const std::string& pBoneMax,
                                     const std::string& pCuletMM, const std::string& pSpread,
                                     const std::string& pDepthGirdleFacet, const std::string& pStar) {
    const KeptClassNames names(shared_);
    fnc_.OpenConnection(static_cast<float>(lab_));
    // A laboratory whose database did not open grades nothing: grading on over the
    // closed connection would leave every lookup at serial 0, the best class.
    if (con().connectionText().empty() || !con().isOpen()) {
        clearGrade();
        return "";
    }
    shared_.UnreadTable.clear();

    Diameter = text(vb::Val(pDiameter));
    Table = text(xPublicVar::RoundOff(vb::Variant(vb::Val(pTable)), 0));
    if (gold_) {
        Pavilion = text(xPublicVar::RoundOff(vb::Variant(vb::Val(pPavilion)), 1));
        Crown = text(fnc_.FormatCrown(text(vb::Val(pCrown)), lab::AGSGold));
    } else {
        Pavilion = text(fnc_.FormatPavilion(text(vb::Val(pPavilion)), lab::AGS));
        Crown = text(fnc_.FormatCrown(text(vb::Val(pCrown)), lab::AGS));
    }
    BezelMin = text(vb::Val(pBezelMin));
    BezelMax = text(vb::Val(pBezelMax));
    BoneMin = text(vb::Val(pBoneMin));
    BoneMax = text(vb::Val(pBoneMax));
    NarrowMin = text(vb::Val(pNarrowMin));
    NarrowMax = text(vb::Val(pNarrowMax));
    Culet = text(vb::Val(pCuletMM));
    shared_.host.spreadPercent() = vb::Val(pSpread);
    Lower = text(vb::Val(pDepthGirdleFacet));
    Star = text(vb::Val(pStar));

    StarFacetValue = snapToFive(xPublicVar::RoundOff(vb::Variant(vb::Val(pStar)), 0));
    // Rounding the field itself leaves a non-zero Lower as its three-decimal text.
    LowerFacetValue = snapToFive(xPublicVar::RoundOff(Lower, 0));

    std::string result = LAclass();
    if (!shared_.UnreadTable.empty()) {
        reportUnreadTable(shared_, lab_);
        clearGrade();
        return "";
    }
    AllClassName();
    return result;
}

void AgsEngineCore::clearGrade() {
    static_cast<AgsGradeFields&>(*this) = AgsGradeFields{};
    for (std::string* field : {spreadSerial_, spreadColor_, spreadClass_})
        if (field) field->clear();
}

// Every statement runs with errors ignored: a failing one leaves its field as it was.
std::string AgsEngineCore::LAclass() {
    db::Connection& c = con();
    vb::step([&] { ClassAGS = AGSGClass(vb::Val(Table), Pavilion, Crown); });

    struct SubGrade {
        std::string& serial;
        const std::string& value;
        const char* table;
    };
    const SubGrade subGrades[] = {
        {BezelSerial, BezelMax, "GIRDLE_BEZEL"},    {BoneSerial, BoneMax, "GIRDLE_BONE"},
        {NarrowSerial, NarrowMin, "GIRDLE_NARROW"}, {StarSerial, Star, "STAR"},
        {LowerSerial, Lower, "LOWERFACET"},         {CuletSerial, Culet, "CULET"},
    };
    for (const SubGrade& s : subGrades) vb::step([&] { s.serial = text(fnc_.eGetData(vb::Val(s.value), s.table, c)); });

    const double spread = shared_.host.spreadPercent();
    if (gold_) vb::step([&] { Deduction = text(fnc_.eGetData(spread, "SPREAD", c)); });
    vb::step([&] { DeductionColor = fnc_.eDescriptionColor(spread, "SPREAD", c).toText(); });
    vb::step([&] { GirdleDescClass(); });
    vb::step([&] { Class = text(vb::Val(ClassAGS)); });
    for (const std::string* serial :
         {&BezelSerial, &BoneSerial, &NarrowSerial, &CuletSerial, &LowerSerial, &StarSerial})
        vb::step([&] {
            if (vb::Val(*serial) > vb::Val(Class)) Class = *serial;
        });
    if (spreadSerial_)
        vb::step([&] {
            if (vb::Val(*spreadSerial_) > vb::Val(Class)) Class = *spreadSerial_;
        });
    vb::step([&] {
        if (vb::Val(Deduction) != 0) Class = text(vb::Val(Class) + vb::Val(Deduction));
    });
    std::string name;
    vb::step([&] { name = fnc_.eClassName(vb::CInt(vb::Val(Class)), c); });
    vb::step([&] { OverallColor = fnc_.eClassColor(vb::CInt(vb::Val(Class)), c).toText(); });
    return name;
}

// Every statement runs with errors ignored.
std::string AgsEngineCore::AGSGClass(double, const std::string& Pav, const std::string& Crn) {
    db::Connection& c = con();
    bool sourceChanged = false;
    if (!gold_)
        vb::step([&] {
            if (Diameter == LastDiameter) return;
            const double d = vb::Val(Diameter);
            if (rec_.isOpen()) rec_.close();
            rec_ = db::Recordset();
            if (!vb::step([&] { rec_.open(c, "SELECT source FROM source WHERE Dmin<=? AND dmax>=?", {d, d}); })) {
                shared_.UnreadTable = "source";
                return;
            }
            if (rec_.isEOF()) return;
            AgsDataTable = rec_.field(0).toText();
            LastDiameter = Diameter;
            sourceChanged = true;
        });
    vb::step([&] {
        if (xPublicVar::RoundOff(vb::Variant(vb::Val(Table)), 0) ==
                xPublicVar::RoundOff(vb::Variant(vb::Val(LastTable)), 0) &&
            !sourceChanged && hasWorkTable(c))
            return;
        const std::string source = gold_ ? std::string("AGSGOLD") : AgsDataTable;
        // A proportion table that cannot be read leaves no rows to grade by: no grade.
        if (!vb::step([&] {
                // Rounding the field itself leaves Table as its three-decimal text.
                const std::string t = text(xPublicVar::RoundOff(Table, 0));
                refillWorkTable(c, source, sqlNumber(t));
            }))
            shared_.UnreadTable = source.empty() ? std::string("source") : source;
        vb::step([&] { LastTable = Table; });
    });
    std::string result;
    bool found = false;
    vb::step([&] {
        if (rec_.isOpen()) rec_.close();
        rec_ = db::Recordset();
        rec_.open(c, "SELECT Serial FROM AGS WHERE Pavilion=? AND Crown=? ORDER BY Serial",
                  {sqlNumber(Pav), sqlNumber(Crn)});
        // No row for the pair: the laboratory's worst class, below.
        if (rec_.isEOF()) return;
        result = rec_.field("Serial").toText();
        found = true;
    });
    if (found) return result;
    vb::step([&] {
        if (rec_.isOpen()) rec_.close();
        rec_ = db::Recordset();
        rec_.open(c, "SELECT Max(Serial) FROM Class");
        result = rec_.field(0).toText();
    });
    return result;
}

// The first failing step ends it.
void AgsEngineCore::GirdleDescClass() {
    db::Connection& c = con();
    const GirdleExtremes x = describeGirdles(
        *this, [&](const std::string& v, const char* t) { return fnc_.eDescription(vb::Val(v), t, c); },
        [&](const std::string& v, const char* t) { return fnc_.eDescriptionColor(vb::Val(v), t, c); },
        [&](const std::string& v, const char* t) {
            return vb::CInt(std::string_view(vb::UCase(fnc_.eDescriptionID(vb::Val(v), t, c))));
        });

    if (rec_.isOpen()) rec_.close();
    rec_ = db::Recordset();
    rec_.open(c, "SELECT Grade FROM Girdle_desc_Class WHERE ThinID=? AND ThikID=?",
              {vb::Variant(static_cast<int>(x.thin)), vb::Variant(static_cast<int>(x.thick))});
    FinalGrdDescID = text(rec_.field("Grade").toNumber());
}

// The first failing step ends it and reaches the caller.
vb::Variant AgsEngineCore::AllClassName() {
    db::Connection& c = con();
    auto serial = [](const std::string& s) { return vb::CInt(std::string_view(s)); };
    LowerClass = fnc_.eClassName(serial(LowerSerial), c);
    StarClass = fnc_.eClassName(serial(StarSerial), c);
    BezelClass = fnc_.eClassName(serial(BezelSerial), c);
    BoneClass = fnc_.eClassName(serial(BoneSerial), c);
    NarrowClass = fnc_.eClassName(serial(NarrowSerial), c);
    CuletClass = fnc_.eClassName(serial(CuletSerial), c);
    const int16_t proportion = vb::CInt(vb::Val(ClassAGS));
    TBCClass = fnc_.eClassName(proportion, c);

    LowerColor = fnc_.eClassColor(serial(LowerSerial), c).toText();
    StarColor = fnc_.eClassColor(serial(StarSerial), c).toText();
    BezelColor = fnc_.eClassColor(serial(BezelSerial), c).toText();
    BoneColor = fnc_.eClassColor(serial(BoneSerial), c).toText();
    NarrowColor = fnc_.eClassColor(serial(NarrowSerial), c).toText();
    CuletColor = fnc_.eClassColor(serial(CuletSerial), c).toText();
    TBCColor = fnc_.eClassColor(proportion, c).toText();
    if (spreadColor_) *spreadColor_ = fnc_.eClassColor(vb::CInt(vb::Val(*spreadSerial_)), c).toText();

    if (FinalGrdDescID.empty()) FinalGrdDescID.push_back('0');
    FinalGrdColor = fnc_.eClassColor(serial(FinalGrdDescID), c).toText();

    CuletDesc = fnc_.eDescription(vb::Val(Culet), "CULET_DESCRIPTION", c);
    CuletDescColor = fnc_.eDescriptionColor(vb::Val(Culet), "CULET_DESCRIPTION", c).toText();
    return {};
}

SuggestionArray AgsEngineCore::eGetSuggestion(double pTable, double pPavilion, double pCrown, double pDiameter,
                                              double pStar, int16_t cGrade, int16_t sLabs, int16_t sField) {
    const double table = xPublicVar::RoundOff(vb::Variant(pTable), 0);
    const double pavilion = fnc_.FormatPavilion(text(pPavilion), sLabs);
    const double crown = fnc_.FormatCrown(text(pCrown), sLabs);
    const double star = fnc_.FormatStar(text(pStar), sLabs);
    // AGS searches the caller's laboratory (the panel's fallback passes 0 for AGS Gold too).
    db::Connection& c = shared_.labConnection(gold_ ? 1 : sLabs);
    return fnc_.eGetSuggestion(table, pavilion, crown, pDiameter, star, cGrade, sLabs, c, sField);
}

std::string AgsEngineCore::eAutoSuggestion(double pTable, double pPavilion, double pCrown, double pCrownH,
                                           double pDiameter, double pStar, int16_t cGrade, int16_t sLabs,
                                           int16_t sField, int16_t sDeduction) {
    std::string result;
    // The search runs when the proportions set the overall class.
    if (vb::Val(Class) == cGrade + sDeduction)
        result = fnc_.eAutoSuggestionSnapped(pTable, pPavilion, pCrown, pCrownH, pDiameter, pStar, cGrade, sLabs,
                                             sField, shared_.labConnection(gold_ ? 1 : sLabs));
    const AutoSubGrade ags[] = {
        {"Girdle_Bezel", BezelSerial, stone::GirdleBezelMax},    {"Girdle_Bone", BoneSerial, stone::GirdleBoneMax},
        {"Girdle_Narrow", NarrowSerial, stone::GirdleNarrowMin}, {"Culet", CuletSerial, stone::Culet},
        {"LOWERFACET", LowerSerial, stone::LowerGirdleDepth},    {"STAR", StarSerial, stone::Star},
    };
    const AutoSubGrade gold[] = {
        {"GIRDLE_BEZEL", BezelSerial, stone::GirdleBezel},
        {"GIRDLE_BONE", BoneSerial, stone::GirdleBoneMax},
        {"GIRDLE_NARROW", NarrowSerial, stone::GirdleNarrow},
        {"LOWERFACET", LowerSerial, stone::LowerGirdleDepth},
        {"CULET", CuletSerial, stone::Culet},
    };
    if (gold_)
        fnc_.moveLimitingSubGrades(gold, Class, sDeduction, shared_.labConnection(lab_));
    else
        fnc_.moveLimitingSubGrades(ags, Class, sDeduction, shared_.labConnection(lab_));
    return result;
}

}  // namespace facetrix
