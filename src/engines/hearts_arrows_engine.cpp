// The HRD Hearts & Arrows cut-grade engine: a proportion serial from the "HA"
// table copied into the work table, four sub-grades (girdle at the bezels and the
// narrow points, lower halves, culet) and the worst of the five as the class.

#include "engines/hearts_arrows_engine.h"

#include "common/laboratory.h"
#include "common/round_off.h"
#include "engines/ags_engines.h"
#include "engines/work_table.h"
#include "input/stone_params.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

namespace facetrix {

namespace {
std::string text(double value) { return vb::CStr(value); }
}  // namespace

using gradeItem::Culet;
using gradeItem::GirdleBezel;
using gradeItem::GirdleNarrow;
using gradeItem::LowerHalf;
using gradeItem::Proportions;

void MainHA::clear() {
    result.clearGrading();
    LowerFacetValue = 0;
    StarFacetValue = 0;
}

std::string MainHA::FindGrade(const std::string& pTable, const std::string& pPavilion, const std::string& pCrown,
                              const std::string& pBezel, const std::string& pNarrow, const std::string& pCuletPC,
                              const std::string& pLengthGirdleFacet, const std::string& pStar) {
    const KeptClassNames names(shared_);
    fnc_.OpenConnection(lab::HRDHeartsArrows);
    // A laboratory whose database did not open grades nothing: grading on over the
    // closed connection would leave every lookup at serial 0, the best class.
    if (con().connectionText().empty() || !con().isOpen()) {
        clear();
        return "";
    }
    shared_.beginReads(con());

    result[gradeItem::Table].value = text(xPublicVar::RoundOff(vb::Variant(vb::Val(pTable)), 0));
    // No laboratory grid: both angles are rounded to one decimal.
    result[gradeItem::PavilionAngle].value = text(xPublicVar::RoundOff(vb::Variant(vb::Val(pPavilion)), 1));
    result[gradeItem::CrownAngle].value = text(xPublicVar::RoundOff(vb::Variant(vb::Val(pCrown)), 1));
    result[GirdleBezel].value = text(vb::Val(pBezel));
    result[GirdleNarrow].value = text(vb::Val(pNarrow));
    result[Culet].value = text(vb::Val(pCuletPC));
    result[LowerHalf].value = text(vb::Val(pLengthGirdleFacet));
    result[gradeItem::Star].value = text(vb::Val(pStar));
    StarFacetValue = snapToFive(xPublicVar::RoundOff(vb::Variant(vb::Val(pStar)), 0));
    // The lower-half length on the five-step, as the AGS laboratories keep theirs.
    LowerFacetValue = snapToFive(xPublicVar::RoundOff(result[LowerHalf].value, 0));

    std::string name = LGClass();
    if (shared_.readsFailed()) {
        reportUnreadTable(shared_, lab::HRDHeartsArrows);
        clear();
        return "";
    }
    AllClassName();
    return name;
}

// Every statement runs with errors ignored.
std::string MainHA::LGClass() {
    db::Connection& c = con();
    LabResult& r = result;
    // A proportion table that cannot be read gives no grade, not the last stone's serial.
    if (!vb::step([&] {
            r[Proportions].serial = AGSGClass(vb::Val(r[gradeItem::Table].value), r[gradeItem::PavilionAngle].value,
                                              r[gradeItem::CrownAngle].value);
        }))
        shared_.UnreadTable = "HA";
    // Each graded sub-grade with the band table its serial comes from.
    struct Graded {
        gradeItem::Item item;
        const char* table;
    };
    const Graded graded[] = {
        {GirdleBezel, "GIRDLE_BEZEL"}, {GirdleNarrow, "GIRDLE_NARROW"}, {LowerHalf, "LOWERFACET"}, {Culet, "CULET"}};
    for (const Graded& g : graded)
        vb::step([&] { r[g.item].serial = text(fnc_.eGetData(vb::Val(r[g.item].value), g.table, c)); });
    vb::step([&] { r.serial = text(vb::Val(r[Proportions].serial)); });
    for (const Graded& g : graded)
        vb::step([&] {
            if (vb::Val(r[g.item].serial) > vb::Val(r.serial)) r.serial = r[g.item].serial;
        });
    std::string name;
    vb::step([&] { name = fnc_.eClassName(vb::CInt(vb::Val(r.serial)), c); });
    vb::step([&] { r.colour = fnc_.eClassColor(vb::CInt(vb::Val(r.serial)), c).toText(); });
    return name;
}

std::string MainHA::AGSGClass(double, const std::string& Pav, const std::string& Crn) {
    db::Connection& c = con();
    refillWorkTable(c, "HA", vb::Variant(vb::CDbl(result[gradeItem::Table].value)));
    if (rec_.isOpen()) rec_.close();
    rec_ = db::Recordset();
    rec_.open(c, "SELECT Serial FROM AGS WHERE Pavilion=? AND Crown=? ORDER BY Serial",
              {vb::Variant(vb::CDbl(Pav)), vb::Variant(vb::CDbl(Crn))});
    if (!rec_.isEOF()) return rec_.field("Serial").toText();
    rec_.close();
    rec_ = db::Recordset();
    rec_.open(c, "SELECT Max(Serial) FROM Class");
    return rec_.field(0).toText();
}

// The first failing step ends it and reaches the caller.
vb::Variant MainHA::AllClassName() {
    db::Connection& c = con();
    LabResult& r = result;
    auto serial = [&](gradeItem::Item i) { return vb::CInt(std::string_view(r[i].serial)); };
    // Names first, then colours, each in this order; the first failure ends it.
    const gradeItem::Item named[] = {LowerHalf, GirdleBezel, GirdleNarrow, Culet, Proportions};
    for (gradeItem::Item i : named) r[i].name = fnc_.eClassName(serial(i), c);
    for (gradeItem::Item i : named) r[i].colour = fnc_.eClassColor(serial(i), c).toText();

    r[GirdleBezel].word = vb::UCase(fnc_.eDescription(vb::Val(r[GirdleBezel].value), "GIRDLE_DESC_BEZEL", c));
    r[GirdleNarrow].word = vb::UCase(fnc_.eDescription(vb::Val(r[GirdleNarrow].value), "GIRDLE_DESC_NARROW", c));
    // The culet's word is the laboratory's own, as its colour: the built-in culet words of a
    // brilliant are GIA's scale.
    r[Culet].word = fnc_.eTableDescription(vb::Val(r[Culet].value), "CULET_DESCRIPTION", c);
    r[Culet].wordColour = fnc_.eDescriptionColor(vb::Val(r[Culet].value), "CULET_DESCRIPTION", c).toText();
    return {};
}

void MainHA::pointWorkTable(double table) {
    vb::step([&] { refillWorkTable(con(), "HA", vb::Variant(table)); });
}

SuggestionArray MainHA::eGetSuggestion(double pTable, double pPavilion, double pCrown, double pDiameter, double pStar,
                                       int16_t cGrade, int16_t sLabs, int16_t sField) {
    const double table = xPublicVar::RoundOff(vb::Variant(pTable), 0);
    const double pavilion = fnc_.FormatPavilion(text(pPavilion), sLabs);
    const double crown = fnc_.FormatCrown(text(pCrown), sLabs);
    const double star = fnc_.FormatStar(text(pStar), sLabs);
    pointWorkTable(table);
    return fnc_.eGetSuggestion(table, pavilion, crown, pDiameter, star, cGrade, sLabs, con(), sField);
}

std::string MainHA::eAutoSuggestion(double pTable, double pPavilion, double pCrown, double pCrownH, double pDiameter,
                                    double pStar, int16_t cGrade, int16_t sLabs, int16_t sField, int16_t) {
    std::string suggestion;
    db::Connection& c = con();
    // The search runs when the proportions set the overall class; no deduction counts.
    if (vb::Val(result.serial) == cGrade) {
        pointWorkTable(xPublicVar::RoundOff(vb::Variant(pTable), 0));
        suggestion =
            fnc_.eAutoSuggestionSnapped(pTable, pPavilion, pCrown, pCrownH, pDiameter, pStar, cGrade, sLabs, sField, c);
    }
    const AutoSubGrade subGrades[] = {
        {"GIRDLE_BEZEL", result[GirdleBezel].serial, stone::GirdleBezel},
        {"GIRDLE_NARROW", result[GirdleNarrow].serial, stone::GirdleNarrow},
        {"LOWERFACET", result[LowerHalf].serial, stone::LowerGirdleDepth},
        {"CULET", result[Culet].serial, stone::Culet},
    };
    fnc_.moveLimitingSubGrades(subGrades, result.serial, 0, c);
    return suggestion;
}

}  // namespace facetrix
