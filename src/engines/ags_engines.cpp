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

using gradeItem::Culet;
using gradeItem::FinalGirdle;
using gradeItem::GirdleBezel;
using gradeItem::GirdleBone;
using gradeItem::GirdleNarrow;
using gradeItem::LowerHalf;
using gradeItem::Proportions;
using gradeItem::Spread;

double snapToFive(double rounded) {
    const double m = std::fmod(rounded, 5.0);
    return m > 2.5 ? rounded + (5 - m) : rounded - m;
}

AgsEngineCore::AgsEngineCore(GradingDatabases& shared, bool gold)
    : result(gold ? lab::AGSGold : lab::AGS), shared_(shared), gold_(gold), lab_(result.lab), fnc_(shared) {}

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
    shared_.beginReads(con());

    LabResult& r = result;
    Diameter = text(vb::Val(pDiameter));
    r[gradeItem::Table].value = text(xPublicVar::RoundOff(vb::Variant(vb::Val(pTable)), 0));
    std::string& pavilion = r[gradeItem::PavilionAngle].value;
    std::string& crown = r[gradeItem::CrownAngle].value;
    if (gold_) {
        pavilion = text(xPublicVar::RoundOff(vb::Variant(vb::Val(pPavilion)), 1));
        crown = text(fnc_.FormatCrown(text(vb::Val(pCrown)), lab::AGSGold));
    } else {
        pavilion = text(fnc_.FormatPavilion(text(vb::Val(pPavilion)), lab::AGS));
        crown = text(fnc_.FormatCrown(text(vb::Val(pCrown)), lab::AGS));
    }
    const std::string* girdle[] = {&pBezelMin, &pBezelMax, &pBoneMin, &pBoneMax, &pNarrowMin, &pNarrowMax};
    for (size_t i = 0; i < r.girdle.size(); ++i) r.girdle[i].value = text(vb::Val(*girdle[i]));
    r[Culet].value = text(vb::Val(pCuletMM));
    shared_.host.spreadPercent() = vb::Val(pSpread);
    r[LowerHalf].value = text(vb::Val(pDepthGirdleFacet));
    r[gradeItem::Star].value = text(vb::Val(pStar));

    StarFacetValue = snapToFive(xPublicVar::RoundOff(vb::Variant(vb::Val(pStar)), 0));
    // Rounding the field itself leaves a non-zero lower-halves value as its three-decimal text.
    LowerFacetValue = snapToFive(xPublicVar::RoundOff(r[LowerHalf].value, 0));

    std::string name = LAclass();
    if (shared_.readsFailed()) {
        reportUnreadTable(shared_, lab_);
        clearGrade();
        return "";
    }
    AllClassName();
    return name;
}

void AgsEngineCore::clearGrade() {
    result.clearGrading();
    Diameter.clear();
    LowerFacetValue = 0;
    StarFacetValue = 0;
}

// Every statement runs with errors ignored: a failing one leaves its field as it was.
std::string AgsEngineCore::LAclass() {
    db::Connection& c = con();
    LabResult& r = result;
    vb::step([&] {
        r[Proportions].serial = AGSGClass(vb::Val(r[gradeItem::Table].value), r[gradeItem::PavilionAngle].value,
                                          r[gradeItem::CrownAngle].value);
    });

    // Each graded sub-grade with the value and band table its serial comes from.
    struct Graded {
        gradeItem::Item item;
        const std::string& value;
        const char* table;
    };
    const Graded graded[] = {
        {GirdleBezel, r.girdle[1].value, "GIRDLE_BEZEL"},   {GirdleBone, r.girdle[3].value, "GIRDLE_BONE"},
        {GirdleNarrow, r.girdle[4].value, "GIRDLE_NARROW"}, {gradeItem::Star, r[gradeItem::Star].value, "STAR"},
        {LowerHalf, r[LowerHalf].value, "LOWERFACET"},      {Culet, r[Culet].value, "CULET"},
    };
    for (const Graded& g : graded)
        vb::step([&] { r[g.item].serial = text(fnc_.eGetData(vb::Val(g.value), g.table, c)); });

    const double spread = shared_.host.spreadPercent();
    std::string& deduction = r[Spread].name;
    if (gold_) vb::step([&] { deduction = text(fnc_.eGetData(spread, "SPREAD", c)); });
    vb::step([&] { r[Spread].wordColour = fnc_.eDescriptionColor(spread, "SPREAD", c).toText(); });
    vb::step([&] { GirdleDescClass(); });
    vb::step([&] { r.serial = text(vb::Val(r[Proportions].serial)); });
    // The worst serial sets the class, in this order; AGS Gold's spread serial counts too.
    for (gradeItem::Item i : {GirdleBezel, GirdleBone, GirdleNarrow, Culet, LowerHalf, gradeItem::Star})
        vb::step([&] {
            if (vb::Val(r[i].serial) > vb::Val(r.serial)) r.serial = r[i].serial;
        });
    if (gold_)
        vb::step([&] {
            if (vb::Val(r[Spread].serial) > vb::Val(r.serial)) r.serial = r[Spread].serial;
        });
    vb::step([&] {
        if (vb::Val(deduction) != 0) r.serial = text(vb::Val(r.serial) + vb::Val(deduction));
    });
    std::string name;
    vb::step([&] { name = fnc_.eClassName(vb::CInt(vb::Val(r.serial)), c); });
    vb::step([&] { r.colour = fnc_.eClassColor(vb::CInt(vb::Val(r.serial)), c).toText(); });
    return name;
}

void AgsEngineCore::chooseProportionTable() {
    if (gold_ || Diameter == LastDiameter) return;
    const double d = vb::Val(Diameter);
    if (rec_.isOpen()) rec_.close();
    rec_ = db::Recordset();
    if (!vb::step([&] { rec_.open(con(), "SELECT source FROM source WHERE Dmin<=? AND dmax>=?", {d, d}); })) {
        shared_.UnreadTable = "source";
        return;
    }
    // A diameter no row serves has no table of its own: it never takes the last stone's.
    AgsDataTable = rec_.isEOF() ? std::string() : rec_.field(0).toText();
    LastDiameter = Diameter;
}

void AgsEngineCore::pointWorkTable(const vb::Variant& table) {
    const std::string source = gold_ ? std::string("AGSGOLD") : AgsDataTable;
    // A proportion table that cannot be read leaves no rows to grade by: no grade.
    if (!vb::step([&] { refillWorkTable(con(), source, table); }))
        shared_.UnreadTable = source.empty() ? std::string("source") : source;
}

// Every statement runs with errors ignored.
std::string AgsEngineCore::AGSGClass(double, const std::string& Pav, const std::string& Crn) {
    db::Connection& c = con();
    vb::step([&] { chooseProportionTable(); });
    vb::step([&] {
        // Rounding the field itself leaves the table as its three-decimal text, at every
        // grading alike.
        std::string& table = result[gradeItem::Table].value;
        pointWorkTable(sqlNumber(text(xPublicVar::RoundOff(table, 0))));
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
        result, [&](double v, const char* t) { return fnc_.eDescription(v, t, c); },
        [&](double v, const char* t) { return fnc_.eDescriptionColor(v, t, c); },
        [&](double v, const char* t) { return vb::UCase(fnc_.eDescriptionID(v, t, c)); });

    if (rec_.isOpen()) rec_.close();
    rec_ = db::Recordset();
    rec_.open(c, "SELECT Grade FROM Girdle_desc_Class WHERE ThinID=? AND ThikID=?",
              {vb::Variant(static_cast<int>(x.thin)), vb::Variant(static_cast<int>(x.thick))});
    result[FinalGirdle].serial = text(rec_.field("Grade").toNumber());
}

// The first failing step ends it and reaches the caller.
vb::Variant AgsEngineCore::AllClassName() {
    db::Connection& c = con();
    LabResult& r = result;
    auto serial = [&](gradeItem::Item i) { return vb::CInt(std::string_view(r[i].serial)); };
    // Names first, then colours, each in this order; the first failure ends it.
    const gradeItem::Item named[] = {LowerHalf, gradeItem::Star, GirdleBezel, GirdleBone, GirdleNarrow, Culet};
    for (gradeItem::Item i : named) r[i].name = fnc_.eClassName(serial(i), c);
    const int16_t proportion = vb::CInt(vb::Val(r[Proportions].serial));
    r[Proportions].name = fnc_.eClassName(proportion, c);

    for (gradeItem::Item i : named) r[i].colour = fnc_.eClassColor(serial(i), c).toText();
    r[Proportions].colour = fnc_.eClassColor(proportion, c).toText();
    if (gold_) r[Spread].colour = fnc_.eClassColor(vb::CInt(vb::Val(r[Spread].serial)), c).toText();

    std::string& girdleSerial = r[FinalGirdle].serial;
    if (girdleSerial.empty()) girdleSerial.push_back('0');
    r[FinalGirdle].colour = fnc_.eClassColor(serial(FinalGirdle), c).toText();

    // The culet is in millimetres here: the database's own bands describe it.
    r[Culet].word = fnc_.eTableDescription(vb::Val(r[Culet].value), "CULET_DESCRIPTION", c);
    r[Culet].wordColour = fnc_.eDescriptionColor(vb::Val(r[Culet].value), "CULET_DESCRIPTION", c).toText();
    return {};
}

db::Connection& AgsEngineCore::searched(int16_t sLabs, double pTable) {
    // AGS searches the caller's laboratory (the panel's fallback passes 0 for AGS Gold too).
    db::Connection& c = shared_.labConnection(gold_ ? 1 : sLabs);
    if (&c == &con()) pointWorkTable(sqlNumber(text(xPublicVar::RoundOff(vb::Variant(pTable), 0))));
    return c;
}

SuggestionArray AgsEngineCore::eGetSuggestion(double pTable, double pPavilion, double pCrown, double pDiameter,
                                              double pStar, int16_t cGrade, int16_t sLabs, int16_t sField) {
    const double table = xPublicVar::RoundOff(vb::Variant(pTable), 0);
    const double pavilion = fnc_.FormatPavilion(text(pPavilion), sLabs);
    const double crown = fnc_.FormatCrown(text(pCrown), sLabs);
    const double star = fnc_.FormatStar(text(pStar), sLabs);
    return fnc_.eGetSuggestion(table, pavilion, crown, pDiameter, star, cGrade, sLabs, searched(sLabs, table), sField);
}

std::string AgsEngineCore::eAutoSuggestion(double pTable, double pPavilion, double pCrown, double pCrownH,
                                           double pDiameter, double pStar, int16_t cGrade, int16_t sLabs,
                                           int16_t sField, int16_t sDeduction) {
    std::string suggestion;
    const LabResult& r = result;
    // The search runs when the proportions set the overall class.
    if (vb::Val(r.serial) == cGrade + sDeduction)
        suggestion = fnc_.eAutoSuggestionSnapped(pTable, pPavilion, pCrown, pCrownH, pDiameter, pStar, cGrade, sLabs,
                                                 sField, searched(sLabs, pTable));
    // The culet bands are lengths, as the engine grades the culet (pCuletMM).
    const AutoSubGrade ags[] = {
        {"Girdle_Bezel", r[GirdleBezel].serial, stone::GirdleBezelMax},
        {"Girdle_Bone", r[GirdleBone].serial, stone::GirdleBoneMax},
        {"Girdle_Narrow", r[GirdleNarrow].serial, stone::GirdleNarrowMin},
        {"Culet", r[Culet].serial, stone::Culet, true},
        {"LOWERFACET", r[LowerHalf].serial, stone::LowerGirdleDepth},
        {"STAR", r[gradeItem::Star].serial, stone::Star},
    };
    const AutoSubGrade gold[] = {
        {"GIRDLE_BEZEL", r[GirdleBezel].serial, stone::GirdleBezel},
        {"GIRDLE_BONE", r[GirdleBone].serial, stone::GirdleBoneMax},
        {"GIRDLE_NARROW", r[GirdleNarrow].serial, stone::GirdleNarrow},
        {"LOWERFACET", r[LowerHalf].serial, stone::LowerGirdleDepth},
        {"CULET", r[Culet].serial, stone::Culet, true},
    };
    if (gold_)
        fnc_.moveLimitingSubGrades(gold, r.serial, sDeduction, shared_.labConnection(lab_));
    else
        fnc_.moveLimitingSubGrades(ags, r.serial, sDeduction, shared_.labConnection(lab_));
    return suggestion;
}

}  // namespace facetrix
