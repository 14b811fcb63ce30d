// The grading-database services of a GIA-family engine, read straight from the
// laboratory's SQLite database through the connection slot the engine owns.

#include "engines/gia/gia_lab_tables.h"

#include <cmath>

#include "common/round_off.h"
#include "engines/gia/gia_state.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

namespace facetrix {

namespace {

std::string labName(int lab) {
    switch (lab) {
        case 2: return "GIA2006";
        case 7: return "IIDGR2016";
        default: return "";
    }
}

// The colour number of three colour parts, each taken as a whole number up to 255.
vb::Variant colourOf(const vb::Variant& r, const vb::Variant& g, const vb::Variant& b) {
    auto part = [](const vb::Variant& v) { return std::min<int32_t>(vb::CInt(v.toNumber()), 255); };
    return static_cast<double>(part(r) + 256 * part(g) + 65536 * part(b));
}

bool holds(const db::Recordset& rs, double value, double widen = 0) {
    const vb::Variant lo = rs.field("Min"), hi = rs.field("Max");
    if (lo.isNull() || hi.isNull()) return true;
    return lo.toNumber() <= value && value <= hi.toNumber() + widen;
}

// The built-in digging/painting class of a value: 1 to 4, 5 beyond -99 or 99 (0 for
// the sum, which has no class there).
int paintClass(double v, const double (&negative)[3], const double (&positive)[3], int beyond) {
    if (v < -99 || v > 99) return beyond;
    if (v >= 0) {
        if (v <= positive[0]) return 1;
        if (v <= positive[1]) return 2;
        if (v <= positive[2]) return 3;
        return 4;
    }
    if (v >= negative[0]) return 1;
    if (v >= negative[1]) return 2;
    if (v >= negative[2]) return 3;
    return 4;
}

struct Band {
    double from, below;
    const char* text;
    int id;
};
constexpr Band kGirdleBands[] = {{0, 0.1, "Extr.Thin(ETN)", 1},       {0.1, 0.75, "Very Thin(VTN)", 2},
                                 {0.75, 1.25, "Thin(THN)", 3},         {1.25, 2.05, "Med(MED)", 4},
                                 {2.05, 2.95, "Slightly Thick(STK)", 5}, {2.95, 4.15, "Thick(THK)", 6},
                                 {4.15, 6.15, "Very Thick(VTK)", 7},   {6.15, 999, "Extremely Thick(ETK)", 8}};
constexpr Band kCuletBands[] = {{0, 1.25, "NON", 1},    {1.25, 2.25, "SML", 1}, {2.25, 3.75, "MED", 2},
                                {3.75, 5.75, "SLG", 3}, {5.75, 8.75, "LGE", 3}, {8.75, 13.75, "VLG", 4},
                                {13.75, 100, "ELG", 5}};

}  // namespace

GiaLabTables::GiaLabTables(Program& program, int lab) : program_(program), lab_(lab) {}

db::Connection& GiaLabTables::connection() { return program_.gia.LabConnections[static_cast<size_t>(lab_)]; }

bool GiaLabTables::connectionSet() const {
    return !program_.gia.LabConnections[static_cast<size_t>(lab_)].connectionText().empty();
}

void GiaLabTables::OpenConnection() {
    db::Connection& con = connection();
    const std::string name = labName(lab_);
    vb::step([&] {
        if (con.isOpen()) con.close();
    });
    if (!program_.folder.present(name + ".mdb")) {
        program_.dialogs().msgBox({name + " CLASS Database not found", platform::MsgBoxButtons::OKOnly,
                                   platform::MsgBoxIcon::Information});
        return;
    }
    if (!vb::step([&] { con.open(program_.folder.find(name + ".mdb")); }))
        program_.dialogs().msgBox({name + ".mdb CLASS File not found!", platform::MsgBoxButtons::OKOnly,
                                   platform::MsgBoxIcon::Information});
}

int32_t GiaLabTables::eGetData(double eVal, const std::string& eTable) {
    int32_t result = 0;
    const bool brilliant = program_.input.StoneParams[36] == "Brilliant";
    if (brilliant && (eTable == "DIG_PAINT_CRN" || eTable == "DIG_PAINT_PAV")) {
        vb::step([&] {
            const auto& p = program_.input.StoneParams;
            const double c = xPublicVar::RoundOff(vb::Val(p[47]), 1);
            const double v = xPublicVar::RoundOff(vb::Val(p[48]), 1);
            const double s = xPublicVar::RoundOff(c + v, 1);
            const int crown = paintClass(c, {-3.2, -5.2, -7.7}, {4.2, 7.7, 9.7}, 5);
            const int pav = paintClass(v, {-3.2, -4.7, -6.2}, {3.2, 5.2, 6.7}, 5);
            const int sum = paintClass(s, {-4.2, -6.2, -9.2}, {6.2, 9.7, 12.2}, 0);
            result = std::max(eTable == "DIG_PAINT_CRN" ? crown : pav, sum);
        });
        return result;
    }
    vb::step([&] {
        if (rec_.isOpen()) rec_.close();
        rec_.open(connection(), "Select * from " + eTable + " order by serial");
        for (; !rec_.isEOF(); rec_.moveNext())
            if (holds(rec_, eVal)) {
                result = static_cast<int32_t>(rec_.field("Serial").toNumber());
                return;
            }
        rec_.close();
        rec_.open(connection(), "Select Max(Serial) from class");
        result = static_cast<int32_t>(rec_.field(0).toNumber());
    });
    return result;
}

int32_t GiaLabTables::EeGetData(double eVal, const std::string& eTable) {
    if (rec_.isOpen()) rec_.close();
    rec_.open(connection(), "Select * from " + eTable + " order by serial");
    for (; !rec_.isEOF(); rec_.moveNext())
        if (holds(rec_, eVal, 0.5)) return static_cast<int32_t>(rec_.field("Serial").toNumber());
    rec_.close();
    rec_.open(connection(), "Select Max(Serial) from class");
    return static_cast<int32_t>(rec_.field(0).toNumber());
}

std::string GiaLabTables::eDescription(double eVal, const std::string& eTable) {
    std::string result;
    vb::step([&] {
        const double v = xPublicVar::RoundOff(eVal, 2);
        const bool brilliant = program_.input.StoneParams[36] == "Brilliant";
        auto fixed = [&](const auto& bands) {
            for (const Band& b : bands)
                if (v >= b.from && v < b.below) {
                    program_.gia.LastDescriptionId = b.id;
                    result = b.text;
                    return;
                }
        };
        if (brilliant && eTable == "GirdleThickness") return fixed(kGirdleBands);
        if (brilliant && eTable == "CULET_DESCRIPTION") return fixed(kCuletBands);
        if (rec_.isOpen()) rec_.close();
        rec_.open(connection(), "Select * from " + eTable);
        for (; !rec_.isEOF(); rec_.moveNext())
            if (holds(rec_, v)) {
                result = rec_.field("Description").toText();
                return;
            }
    });
    return result;
}

vb::Variant GiaLabTables::eDescriptionColor(double eVal, const std::string& eTable) {
    vb::Variant result = std::string();
    vb::step([&] {
        if (rec_.isOpen()) rec_.close();
        rec_.open(connection(), "Select * from " + eTable);
        for (; !rec_.isEOF(); rec_.moveNext())
            if (holds(rec_, eVal)) {
                result = colourOf(rec_.field("R"), rec_.field("G"), rec_.field("B"));
                return;
            }
    });
    return result;
}

std::string GiaLabTables::eDescriptionID(double eVal, const std::string& eTable) {
    std::string result;
    vb::step([&] {
        if (rec_.isOpen()) rec_.close();
        rec_.open(connection(), "Select * from " + eTable);
        for (; !rec_.isEOF(); rec_.moveNext())
            if (holds(rec_, eVal)) {
                result = rec_.field("ID").toText();
                return;
            }
    });
    return result;
}

int32_t GiaLabTables::eDescription_ID(double eVal1, double eVal2, const std::string& eTable) {
    int32_t result = 0;
    vb::step([&] {
        if (rec_.isOpen()) rec_.close();
        rec_.open(connection(), "Select * from " + eTable);
        for (; !rec_.isEOF(); rec_.moveNext()) {
            const vb::Variant thin = rec_.field("ThinID"), thick = rec_.field("ThikID");
            if (thin.isNull() || thick.isNull() || (thin.toNumber() == eVal1 && thick.toNumber() == eVal2)) {
                result = static_cast<int32_t>(rec_.field("Grade").toNumber());
                return;
            }
        }
    });
    return result;
}

std::string GiaLabTables::eClassName(int16_t eClass) {
    std::string result;
    vb::step([&] {
        const std::string text = connection().connectionText();
        const std::string file = std::filesystem::path(text).filename().string();
        const auto dot = file.rfind('.');
        const std::string key = text.empty() ? "" : file.substr(0, dot);
        db::Connection& names = program_.common.ClassNameConnection;
        if (names.isOpen()) names.close();
        names.open(program_.folder.find("Class_name.mdb"));
        if (rec_.isOpen()) rec_.close();
        rec_.open(names, "Select Class from cut where Serial=? and lab=? and shape=?",
                  {vb::Variant(static_cast<int>(eClass)), key, "Brilliant"});
        if (rec_.isEOF()) {
            rec_.close();
            rec_.open(names, "Select Class from cut where serial=(SELECT MAX(SERIAL) FROM CLASS) and lab=? and shape=?",
                      {key, "Brilliant"});
        }
        if (!rec_.isEOF()) result = rec_.field(0).toText();
    });
    return result;
}

vb::Variant GiaLabTables::eClassColor(int16_t eClass) {
    if (rec_.isOpen()) rec_.close();
    rec_.open(connection(), "Select R,G,B from Class where serial=?", {vb::Variant(static_cast<int>(eClass))});
    if (rec_.isEOF()) {
        rec_.close();
        rec_.open(connection(), "Select R,G,B from Class where serial=(SELECT MAX(SERIAL) FROM CLASS)");
    }
    if (rec_.isEOF()) return vb::Variant();
    return colourOf(rec_.field(0), rec_.field(1), rec_.field(2));
}

namespace {

// The value's text split at its point: the whole part and the digits after it.
struct DecimalText {
    bool hasPoint = false;
    std::string whole, digits;
};
DecimalText splitDecimal(const std::string& text) {
    DecimalText d;
    const auto p = text.find('.');
    if (p == std::string::npos) {
        d.whole = text;
        return d;
    }
    d.hasPoint = true;
    d.whole = text.substr(0, p);
    d.digits = text.substr(p + 1);
    return d;
}

double firstDecimalCut(const DecimalText& d) { return vb::CDbl(d.whole + "." + d.digits.substr(0, 1)); }

double evenTenth(const std::string& text, bool strict) {
    const DecimalText d = splitDecimal(text);
    if (!d.hasPoint) return xPublicVar::RoundOff(vb::Variant(text), 1);
    const double cut = firstDecimalCut(d);
    const int d1 = d.digits.empty() ? 0 : d.digits[0] - '0';
    if (d1 % 2 == 0) return cut;
    double r = 0;
    if (d.digits.size() == 2) r = (d.digits[1] - '0') / 100.0;
    if (d.digits.size() == 3) r = (10 * (d.digits[1] - '0') + (d.digits[2] - '0')) / 1000.0;
    const bool up = strict ? 200 * r > 1 : 200 * r >= 1;
    return up ? cut + 0.1 : cut - 0.1;
}

double truncatedEvenTenth(const std::string& text) {
    const DecimalText d = splitDecimal(text);
    if (!d.hasPoint) return xPublicVar::RoundOff(vb::Variant(text), 1);
    const double cut = firstDecimalCut(d);
    const int d1 = d.digits.empty() ? 0 : d.digits[0] - '0';
    return d1 % 2 == 0 ? cut : cut + 0.1;
}

double halfDegree(const std::string& text) {
    const DecimalText d = splitDecimal(text);
    if (!d.hasPoint) return vb::CDbl(text);
    const int d1 = d.digits.empty() ? 0 : d.digits[0] - '0';
    if (d1 == 0 || d1 == 5) return firstDecimalCut(d);
    const double whole = vb::CDbl(d.whole);
    const double f = vb::CDbl("0." + d.digits);
    if (f > 0.5) return 2 * f >= 1.5 ? whole + 1 : whole + 0.5;
    return 4 * f >= 1 ? whole + 0.5 : whole;
}

}  // namespace

double GiaLabTables::FormatCrown(const std::string& eCrown, int16_t LabType) {
    double result = 0;
    vb::step([&] {
        if (LabType == 0) result = evenTenth(eCrown, false);
        else if (LabType >= 1 && LabType <= 3) result = halfDegree(eCrown);
    });
    return result;
}

double GiaLabTables::FormatPavilion(const std::string& ePavilion, int16_t LabType) {
    double result = 0;
    vb::step([&] {
        if (LabType == 0 || LabType == 1) result = evenTenth(ePavilion, false);
        else if (LabType == 2 || LabType == 3) result = truncatedEvenTenth(ePavilion);
    });
    return result;
}

double GiaLabTables::FormatPavilion_1(const std::string& ePavilion, int16_t LabType) {
    double result = 0;
    vb::step([&] {
        if (LabType == 0 || LabType == 1 || LabType == 7) result = evenTenth(ePavilion, true);
        else if (LabType == 2 || LabType == 3) result = truncatedEvenTenth(ePavilion);
    });
    return result;
}

double GiaLabTables::FormatStar(const std::string& eStar, int16_t) {
    double result = 0;
    vb::step([&] {
        const double r = xPublicVar::RoundOff(vb::Variant(eStar), 0);
        const int32_t m = vb::Mod(r, 5);
        program_.gia.FiveStepRemainder = m;
        result = m > 2.5 ? r + 5 - m : r - m;
    });
    return result;
}

std::vector<std::array<std::string, 3>> GiaLabTables::eGetSuggestion(double pTable, double pPavilion, double pCrown,
                                                                     double, double, int16_t cGrade, int16_t sLabs,
                                                                     int16_t sField) {
    const double t = xPublicVar::RoundOff(pTable, 0);
    if (sLabs < 0 || sLabs > 2 || (sField != 1 && sField != 2))
        throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "Invalid procedure call or argument");
    const bool crowns = sField == 1;
    const std::string sql =
        crowns ? "Select Crown,Serial From AGS where \"Table\"=? and Pavilion=? and Serial<? order by Serial desc,Crown desc"
               : "Select Pavilion,Serial From AGS where \"Table\"=? and Crown=? and Serial<? order by Serial desc,Pavilion desc";
    const double other = vb::Val(vb::CStr(crowns ? pPavilion : pCrown));
    if (rec_.isOpen()) rec_.close();
    rec_.open(connection(), sql, {t, other, vb::Variant(static_cast<int>(cGrade))});
    std::vector<std::array<std::string, 3>> rows;
    std::vector<std::pair<std::string, int16_t>> found;
    for (; !rec_.isEOF(); rec_.moveNext())
        found.emplace_back(rec_.field(0).toText(), vb::CInt(rec_.field(1).toNumber()));
    if (found.empty()) return std::vector<std::array<std::string, 3>>(100);
    for (const auto& [value, serial] : found)
        rows.push_back({value, eClassName(serial), eClassColor(serial).toText()});
    rows.push_back({});
    return rows;
}

double GiaLabTables::eAutoSuggestion(double, double, double, double, double, double, int16_t, int16_t, int16_t) {
    // The proportion search of the recut belongs to the grading-database services.
    return 0;
}

std::string GiaLabTables::eGetAutoData(const std::string& xTable, int16_t xClass, float arrIndex, double xData) {
    if (rec_.isOpen()) rec_.close();
    rec_.open(connection(), "Select Max,min from " + xTable + " where Serial<? order by serial desc, max desc",
              {vb::Variant(static_cast<int>(xClass))});
    if (rec_.isEOF()) return "";
    const double mx = rec_.field(0).toNumber(), mn = rec_.field(1).toNumber();
    const double v = std::fabs(xData - mx) > std::fabs(xData - mn) ? mn : mx;
    program_.input.StoneParams[static_cast<size_t>(vb::CInt(static_cast<double>(arrIndex)))] = vb::CStr(v);
    return "";
}

void GiaLabTables::eGetAutoStarCalc(double str_star_old, const std::string& serial) {
    if (rec_.isOpen()) rec_.close();
    rec_.open(connection(), "Select min,max From star where serial=?", {vb::CDbl(serial) - 1});
    const double mn = rec_.field("min").toNumber(), mx = rec_.field("max").toNumber();
    program_.input.StoneParams[11] = vb::CStr(std::fabs(mn - str_star_old) > std::fabs(mx - str_star_old) ? mx : mn);
}

}  // namespace facetrix
