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

std::string MainHA::FindGrade(const std::string& pTable, const std::string& pPavilion, const std::string& pCrown,
                              const std::string& pBezel, const std::string& pNarrow, const std::string& pCuletPC,
                              const std::string& pLengthGirdleFacet, const std::string& pStar) {
    const KeptClassNames names(shared_);
    fnc_.OpenConnection(lab::HRDHeartsArrows);
    // A laboratory whose database did not open grades nothing: grading on over the
    // closed connection would leave every lookup at serial 0, the best class.
    if (con().connectionText().empty() || !con().isOpen()) {
        static_cast<HaGradeFields&>(*this) = {};
        return "";
    }
    shared_.UnreadTable.clear();

    Table = text(xPublicVar::RoundOff(vb::Variant(vb::Val(pTable)), 0));
    // No laboratory grid: both angles are rounded to one decimal.
    Pavilion = text(xPublicVar::RoundOff(vb::Variant(vb::Val(pPavilion)), 1));
    Crown = text(xPublicVar::RoundOff(vb::Variant(vb::Val(pCrown)), 1));
    Bezel = text(vb::Val(pBezel));
    Narrow = text(vb::Val(pNarrow));
    Culet = text(vb::Val(pCuletPC));
    Lower = text(vb::Val(pLengthGirdleFacet));
    Star = text(vb::Val(pStar));
    StarFacetValue = snapToFive(xPublicVar::RoundOff(vb::Variant(vb::Val(pStar)), 0));

    std::string result = LGClass();
    if (!shared_.UnreadTable.empty()) {
        reportUnreadTable(shared_, lab::HRDHeartsArrows);
        static_cast<HaGradeFields&>(*this) = {};
        return "";
    }
    AllClassName();
    return result;
}

// Every statement runs with errors ignored.
std::string MainHA::LGClass() {
    db::Connection& c = con();
    // A proportion table that cannot be read gives no grade, not the last stone's serial.
    if (!vb::step([&] { ClassGIA = AGSGClass(vb::Val(Table), Pavilion, Crown); })) shared_.UnreadTable = "HA";
    vb::step([&] { BezelSerial = text(fnc_.eGetData(vb::Val(Bezel), "GIRDLE_BEZEL", c)); });
    vb::step([&] { NarrowSerial = text(fnc_.eGetData(vb::Val(Narrow), "GIRDLE_NARROW", c)); });
    vb::step([&] { LowerSerial = text(fnc_.eGetData(vb::Val(Lower), "LOWERFACET", c)); });
    vb::step([&] { CuletSerial = text(fnc_.eGetData(vb::Val(Culet), "CULET", c)); });
    vb::step([&] { Class = text(vb::Val(ClassGIA)); });
    for (const std::string* serial : {&BezelSerial, &NarrowSerial, &LowerSerial, &CuletSerial})
        vb::step([&] {
            if (vb::Val(*serial) > vb::Val(Class)) Class = *serial;
        });
    std::string name;
    vb::step([&] { name = fnc_.eClassName(vb::CInt(vb::Val(Class)), c); });
    vb::step([&] { OverallColor = fnc_.eClassColor(vb::CInt(vb::Val(Class)), c).toText(); });
    return name;
}

std::string MainHA::AGSGClass(double, const std::string& Pav, const std::string& Crn) {
    db::Connection& c = con();
    if (xPublicVar::RoundOff(vb::Variant(vb::Val(Table)), 0) !=
            xPublicVar::RoundOff(vb::Variant(vb::Val(LastTable)), 0) ||
        !hasWorkTable(c)) {
        refillWorkTable(c, "HA", vb::Variant(vb::CDbl(Table)));
        LastTable = Table;
    }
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
    auto serial = [](const std::string& s) { return vb::CInt(std::string_view(s)); };
    LowerClass = fnc_.eClassName(serial(LowerSerial), c);
    BezelClass = fnc_.eClassName(serial(BezelSerial), c);
    NarrowClass = fnc_.eClassName(serial(NarrowSerial), c);
    CuletClass = fnc_.eClassName(serial(CuletSerial), c);
    TBCClass = fnc_.eClassName(serial(ClassGIA), c);

    LowerColor = fnc_.eClassColor(serial(LowerSerial), c).toText();
    BezelColor = fnc_.eClassColor(serial(BezelSerial), c).toText();
    NarrowColor = fnc_.eClassColor(serial(NarrowSerial), c).toText();
    CuletColor = fnc_.eClassColor(serial(CuletSerial), c).toText();
    TBCColor = fnc_.eClassColor(serial(ClassGIA), c).toText();

    BezelDesc = vb::UCase(fnc_.eDescription(vb::Val(Bezel), "GIRDLE_DESC_BEZEL", c));
    NarrowDesc = vb::UCase(fnc_.eDescription(vb::Val(Narrow), "GIRDLE_DESC_NARROW", c));
    CuletDesc = fnc_.eDescription(vb::Val(Culet), "CULET_DESCRIPTION", c);
    CuletDescColor = fnc_.eDescriptionColor(vb::Val(Culet), "CULET_DESCRIPTION", c).toText();
    return {};
}

SuggestionArray MainHA::eGetSuggestion(double pTable, double pPavilion, double pCrown, double pDiameter, double pStar,
                                       int16_t cGrade, int16_t sLabs, int16_t sField) {
    const double table = xPublicVar::RoundOff(vb::Variant(pTable), 0);
    const double pavilion = fnc_.FormatPavilion(text(pPavilion), sLabs);
    const double crown = fnc_.FormatCrown(text(pCrown), sLabs);
    const double star = fnc_.FormatStar(text(pStar), sLabs);
    return fnc_.eGetSuggestion(table, pavilion, crown, pDiameter, star, cGrade, sLabs, con(), sField);
}

std::string MainHA::eAutoSuggestion(double pTable, double pPavilion, double pCrown, double pCrownH, double pDiameter,
                                    double pStar, int16_t cGrade, int16_t sLabs, int16_t sField, int16_t) {
    std::string result;
    db::Connection& c = con();
    // The search runs when the proportions set the overall class; no deduction counts.
    if (vb::Val(Class) == cGrade)
        result =
            fnc_.eAutoSuggestionSnapped(pTable, pPavilion, pCrown, pCrownH, pDiameter, pStar, cGrade, sLabs, sField, c);
    const AutoSubGrade subGrades[] = {
        {"GIRDLE_BEZEL", BezelSerial, stone::GirdleBezel},
        {"GIRDLE_NARROW", NarrowSerial, stone::GirdleNarrow},
        {"LOWERFACET", LowerSerial, stone::LowerGirdleDepth},
        {"CULET", CuletSerial, stone::Culet},
    };
    fnc_.moveLimitingSubGrades(subGrades, Class, 0, c);
    return result;
}

}  // namespace facetrix
