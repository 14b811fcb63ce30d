// The grading-database class: opens a laboratory's grading database by its number,
// turns a value into a class serial through the bands of a table, names and colours
// class serials, and describes girdle and culet. Table names that reach a query are
// checked against the database's own tables and every value is a bound parameter.

#include "engines/main_fnc.h"

#include <algorithm>
#include <filesystem>

#include "common/round_off.h"
#include "engines/builtin_bands.h"
#include "engines/grid_snapping.h"
#include "platform/fs.h"
#include "vb/failure.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

namespace facetrix {

namespace {

constexpr const char* kBrilliant = "Brilliant";

// Whether a band holds the value. A bound that is empty or no number ends the
// scan as a match when errors are ignored, and fails otherwise.
bool holds(const vb::Variant& min, const vb::Variant& max, double value, double widen, bool lenient) {
    if (lenient) {
        if (min.isNull() || max.isNull()) return true;
        if ((min.isText() && !vb::IsNumeric(min.text())) || (max.isText() && !vb::IsNumeric(max.text())))
            return true;
    }
    return min.toNumber() <= value && value <= max.toNumber() + widen;
}

int16_t serialOf(const vb::Variant& value) { return vb::CInt(value.toNumber()); }

std::string folderText(const std::filesystem::path& folder) {
    std::string text = folder.string();
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    return text;
}

}  // namespace

LabDatabaseName labDatabaseName(int number) {
    switch (number) {
        case 0: return {"AGS2006.mdb", "AGS2006"};
        case 1: return {"AGSGOLD.mdb", "AGSGOLD"};
        case 2: return {"GIA2006.mdb", "GIA2006"};
        case 3: return {"HA2008.mdb", "HA2008"};
        case 4: return {"hrd_2020.enc", "HRD2008"};
        case 5:
        case 6: return {"CLASS.mdb", "CLASS"};
        case 7: return {"IIDGR2016.mdb", "IIDGR2016"};
        default: return {"", ""};
    }
}

double colourOf(const vb::Variant& r, const vb::Variant& g, const vb::Variant& b) {
    auto component = [](const vb::Variant& v) { return std::min<int>(vb::CInt(v.toNumber()), 255); };
    return component(r) + 256.0 * component(g) + 65536.0 * component(b);
}

db::Recordset& MainFNC::reopen(const db::Connection& con, const std::string& sql,
                               const std::vector<vb::Variant>& params) {
    if (rec_.isOpen()) rec_.close();
    rec_ = db::Recordset();
    rec_.open(con, sql, params);
    return rec_;
}

vb::Variant MainFNC::OpenConnection(float xLabs) {
    std::string name;
    const auto failure = vb::firstFailureEnds([&] {
        const int n = vb::CInt(static_cast<double>(xLabs));
        db::Connection& slot = shared_.labConnection(n);
        if (slot.isOpen()) slot.close();
        name = labDatabaseName(n).message;
        const std::filesystem::path folder = shared_.host.programFolder();
        if (n == 4) {
            // Opened without a test for the file; its messages call it HRD2008.
            slot.open(platform::findIgnoringCase(folder, "hrd_2020.enc"));
            return;
        }
        const std::filesystem::path file = platform::findIgnoringCase(folder, name + ".mdb");
        if (!std::filesystem::is_regular_file(file)) {
            shared_.host.showInformation(name + " CLASS Database not found");
            return;
        }
        // The database password of these files is a setting; SQLite files carry none.
        slot.open(file);
    });
    if (failure) shared_.host.showInformation(name + ".mdb CLASS File not found!");
    return {};
}

int16_t MainFNC::bandSerial(double eVal, const std::string& eTable, db::Connection& con1, double widen) {
    const bool lenient = widen == 0;
    db::Recordset& rs = reopen(con1, "SELECT * FROM " + con1.checkedTable(eTable) + " ORDER BY Serial");
    for (; !rs.isEOF(); rs.moveNext())
        if (holds(rs.field("Min"), rs.field("Max"), eVal, widen, lenient)) return serialOf(rs.field("Serial"));
    db::Recordset& worst = reopen(con1, "SELECT Max(Serial) FROM Class");
    return serialOf(worst.field(0));
}

int16_t MainFNC::eGetData(double eVal, const std::string& eTable, db::Connection& con1) {
    int16_t result = 0;
    if (shared_.host.cuttingType() == kBrilliant && (eTable == "DIG_PAINT_CRN" || eTable == "DIG_PAINT_PAV")) {
        vb::step([&] {
            const auto& p = shared_.host.stoneParams();
            result = paintingClass(eTable == "DIG_PAINT_CRN", p.at(47), p.at(48));
        });
        return result;
    }
    vb::step([&] { result = bandSerial(eVal, eTable, con1, 0); });
    return result;
}

int16_t MainFNC::EeGetData(double eVal, const std::string& eTable, db::Connection& con1) {
    return bandSerial(eVal, eTable, con1, 0.5);
}

bool MainFNC::findBand(double eVal, const std::string& eTable, db::Connection& con1) {
    db::Recordset& rs = reopen(con1, "SELECT * FROM " + con1.checkedTable(eTable));
    for (; !rs.isEOF(); rs.moveNext())
        if (holds(rs.field("Min"), rs.field("Max"), eVal, 0, true)) return true;
    return false;
}

std::string MainFNC::eDescription(double eVal, const std::string& eTable, db::Connection& con1) {
    std::string result;
    vb::step([&] {
        eVal = xPublicVar::RoundOff(vb::Variant(eVal), 2);
        if (shared_.host.cuttingType() == kBrilliant && (eTable == "GirdleThickness" || eTable == "CULET_DESCRIPTION")) {
            const auto word = eTable == "GirdleThickness" ? girdleThicknessWord(eVal) : culetSizeWord(eVal);
            if (word) {
                shared_.LastDescriptionId = word->id;
                result = word->text;
            }
            return;
        }
        if (findBand(eVal, eTable, con1)) result = rec_.field("Description").toText();
    });
    return result;
}

int16_t MainFNC::eDescription_ID(double eVal1, double eVal2, const std::string& eTable, db::Connection& con1) {
    int16_t result = 0;
    vb::step([&] {
        db::Recordset& rs = reopen(con1, "SELECT * FROM " + con1.checkedTable(eTable));
        for (; !rs.isEOF(); rs.moveNext()) {
            const vb::Variant thin = rs.field("ThinID"), thick = rs.field("ThikID");
            if (thin.isNull() || thick.isNull() || (thin.toNumber() == eVal1 && thick.toNumber() == eVal2)) {
                result = serialOf(rs.field("Grade"));
                return;
            }
        }
    });
    return result;
}

vb::Variant MainFNC::eDescriptionColor(double eVal, const std::string& eTable, db::Connection& con1) {
    vb::Variant result;
    vb::step([&] {
        result = findBand(eVal, eTable, con1)
                     ? vb::Variant(colourOf(rec_.field("R"), rec_.field("G"), rec_.field("B")))
                     : vb::Variant("");
    });
    return result;
}

std::string MainFNC::eDescriptionID(double eVal, const std::string& eTable, db::Connection& con1) {
    std::string result;
    vb::step([&] {
        if (findBand(eVal, eTable, con1)) result = rec_.field("ID").toText();
    });
    return result;
}

std::string MainFNC::eClassName(int16_t eClass, db::Connection& con1) {
    std::string result;
    const std::filesystem::path folder = shared_.host.programFolder();
    // The lab key: the base name of the database file behind con1.
    std::string key;
    vb::step([&] {
        const std::string text = con1.connectionText();
        int p = vb::InStr(text, ".mdb", vb::Compare::Text);
        if (p == 0) p = vb::InStr(text, ".enc", vb::Compare::Text);
        const std::string folderPath = folderText(folder);
        const int start = vb::InStr(text, folderPath) + vb::Len(folderPath) + 1;
        key = vb::Mid(text, start, p - start);
    });
    vb::step([&] {
        db::Connection& names = shared_.classNameConnection();
        if (names.isOpen()) names.close();
        names.open(platform::findIgnoringCase(folder, "Class_name.mdb"));
        db::Recordset* rs = &reopen(names, "SELECT Class FROM cut WHERE Serial=? AND lab=? AND shape=?",
                                    {vb::Variant(static_cast<int>(eClass)), key, kBrilliant});
        if (rs->isEOF())
            rs = &reopen(names,
                         "SELECT Class FROM cut WHERE Serial=(SELECT MAX(SERIAL) FROM CLASS) AND lab=? AND shape=?",
                         {key, kBrilliant});
        if (!rs->isEOF()) result = rs->field(0).toText();
    });
    return result;
}

std::string MainFNC::eUserClassName(int16_t eClass, const std::string& eLabs, const std::string& pShape,
                                    db::Connection& con1) {
    db::Recordset& rs = reopen(con1, "SELECT Class FROM cut WHERE Serial=? AND lab=? AND shape=?",
                               {vb::Variant(static_cast<int>(eClass)), eLabs, pShape});
    return rs.isEOF() ? std::string() : rs.field(0).toText();
}

vb::Variant MainFNC::eClassColor(int16_t eClass, db::Connection& con1) {
    db::Recordset* rs = &reopen(con1, "SELECT R, G, B FROM Class WHERE Serial=?", {vb::Variant(static_cast<int>(eClass))});
    if (rs->isEOF()) rs = &reopen(con1, "SELECT R, G, B FROM Class WHERE Serial=(SELECT MAX(SERIAL) FROM CLASS)");
    if (rs->isEOF()) return {};
    return colourOf(rs->field(0), rs->field(1), rs->field(2));
}

double MainFNC::FormatCrown(const std::string& eCrown, int16_t LabType) { return facetrix::FormatCrown(eCrown, LabType); }
double MainFNC::FormatPavilion(const std::string& ePavilion, int16_t LabType) {
    return facetrix::FormatPavilion(ePavilion, LabType);
}
double MainFNC::FormatPavilion_1(const std::string& ePavilion, int16_t LabType) {
    return facetrix::FormatPavilion_1(ePavilion, LabType);
}
double MainFNC::FormatStar(const std::string& eStar, int16_t) {
    return facetrix::FormatStar(eStar, shared_.FiveStepRemainder);
}

}  // namespace facetrix
