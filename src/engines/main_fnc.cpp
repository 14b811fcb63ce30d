// The grading-database class: opens a laboratory's grading database by its number,
// turns a value into a class serial through the bands of a table, names and colours
// class serials, and describes girdle and culet. Table names that reach a query are
// checked against the database's own tables and every value is a bound parameter.

#include "engines/main_fnc.h"

#include "common/laboratory.h"
#include "common/round_off.h"
#include "common/shape_names.h"
#include "engines/builtin_bands.h"
#include "engines/grid_snapping.h"
#include "input/stone_params.h"
#include "platform/db/connection.h"
#include "platform/db/damage_notes.h"
#include "platform/file_stamp.h"
#include "platform/fs.h"
#include "platform/plain_file.h"
#include "vb/failure.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <algorithm>
#include <filesystem>

namespace facetrix {

namespace {

constexpr const char* kBrilliant = "Brilliant";

// Whether a band holds the value. A bound that is empty or no number ends the
// scan as a match when errors are ignored, and fails otherwise.
bool holds(const vb::Variant& min, const vb::Variant& max, double value, double widen, bool lenient) {
    if (lenient) {
        if (min.isNull() || max.isNull()) return true;
        if ((min.isText() && !vb::IsNumeric(min.text())) || (max.isText() && !vb::IsNumeric(max.text()))) return true;
    }
    return min.toNumber() <= value && value <= max.toNumber() + widen;
}

int16_t serialOf(const vb::Variant& value) { return vb::CInt(value.toNumber()); }

}  // namespace

LabDatabaseName labDatabaseName(int number) {
    switch (number) {
        case lab::AGS:
            return {"AGS2006.mdb", "AGS2006", "AGS is not graded"};
        case lab::AGSGold:
            return {"AGSGOLD.mdb", "AGSGOLD", "AGS Gold is not graded"};
        case lab::GIA:
            return {"GIA2006.mdb", "GIA2006", "GIA is not graded"};
        case lab::HRDHeartsArrows:
            return {"HA2008.mdb", "HA2008", "HRD Hearts & Arrows is not graded"};
        case lab::HRD2009:
            return {"hrd_2020.enc", "HRD2008", "HRD 2009 is not graded"};
        case lab::IGI:
        case lab::UserLab:
            return {"CLASS.mdb", "CLASS", "IGI and the user laboratory are not graded"};
        case lab::IIDGR:
            return {"IIDGR2016.mdb", "IIDGR2016", "IIDGR is not graded"};
        default:
            return {"", "", ""};
    }
}

namespace {

constexpr const char* kPartUnread = "a part of it cannot be read";

// What is wrong with a database file that is there: "" when it is whole, else what the
// header shows ("it is cut short (...)"), a table its opening found missing, or for a
// sound header over damaged pages what SQLite's own check of the pages finds.
std::string damageOf(const std::filesystem::path& file) {
    if (std::string damage = db::databaseDamage(file); !damage.empty()) return damage;
    if (std::string noted = db::damageNoted(file.native()); !noted.empty()) return noted;
    return db::databaseState(file).damaged() ? kPartUnread : "";
}

// The same for a file on which a read met damaged pages, or whose opening found a table
// missing, which needs no check of its pages.
std::string metDamageOf(const std::filesystem::path& file) {
    if (std::string damage = db::databaseDamage(file); !damage.empty()) return damage;
    std::string noted = db::damageNoted(file.native());
    return noted.empty() ? kPartUnread : noted;
}

// Tells once that the database is damaged and what the run does without it.
void tellDamaged(GradingDatabases& shared, const std::filesystem::path& file, const std::string& damage,
                 const std::string& consequence) {
    shared.tellDamaged(file, damage,
                       "The database " + file.string() + " is damaged: " + damage + ": " + consequence + ".");
}

constexpr const char* kNamesNotGiven = "the grades it names are not given";

}  // namespace

void reportUnreadTable(GradingDatabases& shared, int lab) {
    const auto file = platform::findIgnoringCase(shared.host.programFolder(), labDatabaseName(lab).file);
    const std::string& table = shared.UnreadTable;
    // No table named: a read of another part of the file met it damaged.
    const std::string damage = table.empty() ? metDamageOf(file) : damageOf(file);
    if (damage.empty()) {
        shared.tellOnce("The database " + file.string() + " is damaged: it lacks its table " + table + ": " +
                        labDatabaseName(lab).graded + ".");
        return;
    }
    tellDamaged(shared, file, table.empty() ? damage : damage + " (its table " + table + ")",
                labDatabaseName(lab).graded);
}

void reportDamagedDatabases(GradingDatabases& shared) {
    if (!db::anyDamageMet()) return;
    const auto tellIfMet = [&shared](const char* name, const std::string& consequence) {
        const auto file = platform::findIgnoringCase(shared.host.programFolder(), name);
        if (db::damageMet(file.native()) == 0) return;
        // Told once per file, but a table found missing since is another damage, told too.
        const auto& told = shared.damagedTold();
        const std::string noted = db::damageNoted(file.native());
        if (std::find(told.begin(), told.end(), file) != told.end() &&
            (noted.empty() || shared.damageTold(file, noted)))
            return;
        tellDamaged(shared, file, metDamageOf(file), consequence);
    };
    for (int lab = 0; lab < kLabCount; ++lab) {
        // The class database also holds the symmetry laboratories' rule tables and the
        // laboratory pairs, so more than IGI and the user laboratory rests on it.
        const bool classes = lab == lab::IGI || lab == lab::UserLab;
        tellIfMet(labDatabaseName(lab).file, classes ? kClassGradesNotGiven : labDatabaseName(lab).graded);
    }
    tellIfMet("Class_name.mdb", kNamesNotGiven);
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
    int n = -1;
    std::filesystem::path file;
    const auto failure = vb::firstFailureEnds([&] {
        n = vb::CInt(static_cast<double>(xLabs));
        const LabDatabaseName name = labDatabaseName(n);
        file = platform::findIgnoringCase(shared_.host.programFolder(), *name.file ? name.file : ".mdb");
        db::Connection& slot = shared_.labConnection(n);
        if (slot.isOpen()) slot.close();
        platform::FileStamp stamp;  // looked at once in a pass over the files
        if (!platform::passStampOf(file, stamp)) throw vb::Failure(vb::ErrorNumber::FileNotFound, "File not found");
        // The database password of these files is a setting; SQLite files carry none.
        slot.openForReading(file);
    });
    if (!failure) return {};
    const LabDatabaseName name = labDatabaseName(n);
    tellDatabaseFailure(shared_, file, *failure,
                        *name.graded ? name.graded : "laboratory " + std::to_string(n) + " is not graded");
    return {};
}

void tellDatabaseFailure(GradingDatabases& shared, const std::filesystem::path& file, const std::string& failure,
                         const std::string& consequence) {
    // A refusal (no permission, a pipe in its place) already names the file and why.
    if (failure.rfind("The file ", 0) == 0) {
        shared.tellOnce(failure);
        return;
    }
    std::error_code ec;
    const bool found = std::filesystem::exists(file, ec);
    const std::string damage = found ? damageOf(file) : "";
    if (!damage.empty()) return tellDamaged(shared, file, damage, consequence);
    const std::string what = !found ? "was not found" : "cannot be opened (" + failure + ")";
    shared.tellOnce("The database " + file.string() + " " + what + ": " + consequence + ".");
}

const CachedTable& MainFNC::classTable(db::Connection& con1) {
    try {
        return shared_.tables.table(con1, "Class");
    } catch (const vb::Failure&) {
        shared_.UnreadTable = "Class";
        throw;
    }
}

int16_t MainFNC::worstSerial(db::Connection& con1) {
    const CachedTable& classes = classTable(con1);
    vb::Variant worst{vb::NullValue{}};
    if (!classes.rows.empty()) {
        const size_t serial = classes.column("Serial");
        for (const auto& row : classes.rows)
            if (row[serial].isNumber() && (worst.isNull() || row[serial].number() > worst.number()))
                worst = row[serial];
    }
    return serialOf(worst);
}

// The rows are walked in serial order, as "Select * from <table> order by serial".
int16_t MainFNC::bandSerial(double eVal, const std::string& eTable, db::Connection& con1, double widen) {
    const bool lenient = widen == 0;
    const CachedTable& table = shared_.tables.table(con1, eTable);
    if (!table.rows.empty()) {
        const size_t min = table.column("Min"), max = table.column("Max"), serial = table.column("Serial");
        for (const size_t i : table.bySerial) {
            const auto& row = table.rows[i];
            if (holds(row[min], row[max], eVal, widen, lenient)) return serialOf(row[serial]);
        }
    }
    return worstSerial(con1);
}

int16_t MainFNC::eGetData(double eVal, const std::string& eTable, db::Connection& con1) {
    int16_t result = 0;
    if (isBrilliant(shared_.host.cuttingType()) && (eTable == "DIG_PAINT_CRN" || eTable == "DIG_PAINT_PAV")) {
        vb::step([&] {
            const auto& p = shared_.host.stoneParams();
            result =
                paintingClass(eTable == "DIG_PAINT_CRN", p.at(stone::CrownPainting), p.at(stone::PavilionPainting));
        });
        return result;
    }
    // A table that cannot be read grades nothing: its 0 would be the best class.
    if (!vb::step([&] { result = bandSerial(eVal, eTable, con1, 0); })) shared_.UnreadTable = eTable;
    return result;
}

int16_t MainFNC::EeGetData(double eVal, const std::string& eTable, db::Connection& con1) {
    return bandSerial(eVal, eTable, con1, 0.5);
}

// The rows are walked in the order the database returns them, as "Select * from <table>".
const std::vector<vb::Variant>* MainFNC::findBand(double eVal, const std::string& eTable, db::Connection& con1,
                                                  const CachedTable*& table) {
    table = &shared_.tables.table(con1, eTable);
    if (table->rows.empty()) return nullptr;
    const size_t min = table->column("Min"), max = table->column("Max");
    for (const auto& row : table->rows)
        if (holds(row[min], row[max], eVal, 0, true)) return &row;
    return nullptr;
}

std::string MainFNC::eDescription(double eVal, const std::string& eTable, db::Connection& con1) {
    std::string result;
    vb::step([&] {
        eVal = xPublicVar::RoundOff(vb::Variant(eVal), 2);
        if (isBrilliant(shared_.host.cuttingType()) && (eTable == "GirdleThickness" || eTable == "CULET_DESCRIPTION")) {
            const auto word = eTable == "GirdleThickness" ? girdleThicknessWord(eVal) : culetSizeWord(eVal);
            if (word) {
                shared_.LastDescriptionId = word->id;
                result = word->text;
            }
            return;
        }
        result = eTableDescription(eVal, eTable, con1);
    });
    return result;
}

std::string MainFNC::eTableDescription(double eVal, const std::string& eTable, db::Connection& con1) {
    std::string result;
    vb::step([&] {
        eVal = xPublicVar::RoundOff(vb::Variant(eVal), 2);
        const CachedTable* table = nullptr;
        if (const auto* row = findBand(eVal, eTable, con1, table))
            result = (*row)[table->column("Description")].toText();
    });
    return result;
}

int16_t MainFNC::eDescription_ID(double eVal1, double eVal2, const std::string& eTable, db::Connection& con1) {
    int16_t result = 0;
    vb::step([&] {
        const CachedTable& table = shared_.tables.table(con1, eTable);
        if (table.rows.empty()) return;
        const size_t thinId = table.column("ThinID"), thickId = table.column("ThikID"), grade = table.column("Grade");
        for (const auto& row : table.rows) {
            const vb::Variant &thin = row[thinId], &thick = row[thickId];
            if (thin.isNull() || thick.isNull() || (thin.toNumber() == eVal1 && thick.toNumber() == eVal2)) {
                result = serialOf(row[grade]);
                return;
            }
        }
    });
    return result;
}

vb::Variant MainFNC::eDescriptionColor(double eVal, const std::string& eTable, db::Connection& con1) {
    vb::Variant result;
    vb::step([&] {
        const CachedTable* table = nullptr;
        const auto* row = findBand(eVal, eTable, con1, table);
        result = row ? vb::Variant(
                           colourOf((*row)[table->column("R")], (*row)[table->column("G")], (*row)[table->column("B")]))
                     : vb::Variant("");
    });
    return result;
}

std::string MainFNC::eDescriptionID(double eVal, const std::string& eTable, db::Connection& con1) {
    std::string result;
    vb::step([&] {
        const CachedTable* table = nullptr;
        if (const auto* row = findBand(eVal, eTable, con1, table)) result = (*row)[table->column("ID")].toText();
    });
    return result;
}

std::string MainFNC::eClassName(int16_t eClass, db::Connection& con1) {
    std::string result;
    const std::string& key = shared_.labKey(con1.connectionText());
    const bool keeping = shared_.classNameKeepers > 0;
    if (keeping) {
        const auto kept = shared_.keptClassNames.find({key, eClass});
        if (kept != shared_.keptClassNames.end()) return kept->second;
    }
    vb::step([&] {
        db::Connection& names = shared_.classNameConnection();
        if (names.isOpen()) names.close();
        const auto file = platform::findIgnoringCase(shared_.host.programFolder(), "Class_name.mdb");
        // A file that cannot be opened, or whose tables cannot be read (a damaged page past
        // a sound header), names no grade: the grader is told once which file and why.
        const auto read = [&](auto&& reading) {
            if (const auto failure = vb::firstFailureEnds(reading)) {
                tellDatabaseFailure(shared_, file, *failure, kNamesNotGiven);
                throw vb::Failure(vb::ErrorNumber::DatabaseError, *failure);
            }
        };
        const CachedTable* cutTable = nullptr;
        read([&] {
            names.openForReading(file);
            cutTable = &shared_.tables.table(names, "cut");
        });
        // "Select Class from cut where Serial=<serial> and lab=<key> and shape='Brilliant'",
        // falling back to the serial (SELECT MAX(SERIAL) FROM CLASS).
        const CachedTable& cut = *cutTable;
        auto nameOf = [&](const vb::Variant& wanted) -> const vb::Variant* {
            if (cut.rows.empty() || !wanted.isNumber()) return nullptr;
            const size_t serial = cut.column("Serial"), lab = cut.column("lab"), shape = cut.column("shape"),
                         name = cut.column("Class");
            for (const auto& row : cut.rows)
                if (row[serial].isNumber() && row[serial].number() == wanted.number() && row[lab].isText() &&
                    vb::equalsNoCase(row[lab].text(), key) && row[shape].isText() &&
                    vb::equalsNoCase(row[shape].text(), kBrilliant))
                    return &row[name];
            return nullptr;
        };
        const vb::Variant* found = nameOf(vb::Variant(static_cast<int>(eClass)));
        if (!found) {
            const CachedTable* classTable = nullptr;
            read([&] { classTable = &shared_.tables.table(names, "CLASS"); });
            const CachedTable& classes = *classTable;
            vb::Variant worst{vb::NullValue{}};
            if (!classes.rows.empty()) {
                const size_t serial = classes.column("SERIAL");
                for (const auto& row : classes.rows)
                    if (row[serial].isNumber() && (worst.isNull() || row[serial].number() > worst.number()))
                        worst = row[serial];
            }
            found = nameOf(worst);
        }
        if (found) result = found->toText();
    });
    if (keeping) shared_.keptClassNames.emplace(std::make_pair(key, static_cast<int>(eClass)), result);
    return result;
}

std::string MainFNC::eUserClassName(int16_t eClass, const std::string& eLabs, const std::string& pShape,
                                    db::Connection& con1) {
    db::Recordset& rs = reopen(con1, "SELECT Class FROM cut WHERE Serial=? AND lab=? AND shape=?",
                               {vb::Variant(static_cast<int>(eClass)), eLabs, pShape});
    return rs.isEOF() ? std::string() : rs.field(0).toText();
}

// "Select R,G,B from Class where serial=<serial>", else the worst class's colour.
vb::Variant MainFNC::eClassColor(int16_t eClass, db::Connection& con1) {
    const CachedTable& classes = classTable(con1);
    if (classes.rows.empty()) return {};
    const size_t serial = classes.column("Serial");
    auto colourOfSerial = [&](double wanted) -> vb::Variant {
        for (const auto& row : classes.rows)
            if (row[serial].isNumber() && row[serial].number() == wanted)
                return colourOf(row[classes.column("R")], row[classes.column("G")], row[classes.column("B")]);
        return {};
    };
    vb::Variant colour = colourOfSerial(eClass);
    if (colour.isEmpty()) {
        vb::Variant worst{vb::NullValue{}};
        for (const auto& row : classes.rows)
            if (row[serial].isNumber() && (worst.isNull() || row[serial].number() > worst.number()))
                worst = row[serial];
        if (worst.isNumber()) colour = colourOfSerial(worst.number());
    }
    return colour;
}

double MainFNC::FormatCrown(const std::string& eCrown, int16_t LabType) {
    return facetrix::FormatCrown(eCrown, LabType);
}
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
