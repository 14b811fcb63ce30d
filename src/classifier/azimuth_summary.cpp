// The azimuth deviation summary of the imported stone tables, and the statistics
// it uses.

#include "classifier/azimuth_summary.h"

#include <array>
#include <cmath>
#include <string>

#include "classifier/class_database.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix {
namespace {

struct Family {
    const char* prefix;   // the beginning of its "Round3" column names
    const char* column;   // its "Round5" column
    size_t counted;       // how many of its columns take part
};

// In the order the column names are compared and the updates are run.
constexpr std::array<Family, 5> kFamilies{{
    {"CROWN_AZIMUTH_DEV_IDEAL_DEG", "CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV", 8},
    {"PAVILION_AZIMUTH_DEV_IDEAL_DEG", "PAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV", 8},
    {"HALVES_AZIMUTH_DEV_IDEAL_DEG", "HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV", 16},
    {"UPPER_AZIMUTH_DEV_IDEAL_DEG", "UPPER_AZIMUTH_DEV_IDEAL_DEG_DEV", 16},
    {"STAR_AZIMUTH_DEV_IDEAL_DEG", "STAR_AZIMUTH_DEV_IDEAL_DEG_DEV", 8},
}};

double at(const std::vector<double>& arr, int index) {
    if (index < 0 || index >= static_cast<int>(arr.size()))
        throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
    return arr[static_cast<size_t>(index)];
}

}  // namespace

void OpticalSym(Program& program) { OpticalSym(program.common.ReportConnection, program.classifier.Rec); }

void OpticalSym(db::Connection& ReportConnection, db::Recordset& Rec) {
    std::array<std::vector<double>, kFamilies.size()> lists;
    std::array<size_t, kFamilies.size()> places{};
    for (size_t f = 0; f < kFamilies.size(); ++f) lists[f].assign(kFamilies[f].counted, 0.0);

    vb::step([&] {
        closeIfOpen(Rec);
        Rec.open(ReportConnection, "select * from Round3");
    });
    int columns = 0;
    vb::step([&] { columns = Rec.fieldCount(); });
    for (int i = 0; i < columns; ++i) {
        const std::string& name = Rec.fieldName(i);
        for (size_t f = 0; f < kFamilies.size(); ++f) {
            if (name.rfind(kFamilies[f].prefix, 0) != 0) continue;
            // A value that is no number leaves 0 in its place but takes the place;
            // matches beyond the counted ones are passed over.
            if (places[f] < lists[f].size())
                vb::step([&] { lists[f][places[f]] = std::fabs(Rec.field(i).toNumber()); });
            ++places[f];
            break;
        }
    }
    vb::step([&] { Rec.close(); });

    for (size_t f = 0; f < kFamilies.size(); ++f) {
        const double m = std::fabs(MAX(lists[f], static_cast<int>(kFamilies[f].counted)));
        vb::step([&] {
            ReportConnection.execute(std::string("update Round5 set ") + kFamilies[f].column + "=?", {vb::CStr(m)});
        });
    }

    double bezel = 0, bone = 0;
    vb::step([&] {
        closeIfOpen(Rec);
        Rec.open(ReportConnection, "Select GIRDLE_WIDE_BEZEL,GIRDLE_WIDE_BONE from Round2");
    });
    vb::step([&] { bezel = vb::Val(Rec.field("GIRDLE_WIDE_BEZEL").toText()); });
    vb::step([&] { bone = vb::Val(Rec.field("GIRDLE_WIDE_BONE").toText()); });
    const double d = std::fabs(bezel - bone);
    vb::step([&] { ReportConnection.execute("update Round5 set GIRDLE_TYPE_DEV=?", {vb::CStr(d)}); });
}

double MAX(const std::vector<double>& arr, int idx) {
    double m = at(arr, 0);
    for (int i = 0; i < idx; ++i)
        if (at(arr, i) != 0 && at(arr, i) > m) m = at(arr, i);
    return m;
}

double MIN(const std::vector<double>& arr, int idx, int start) {
    double m = at(arr, start);
    for (int i = start; i < idx; ++i)
        if (at(arr, i) != 0 && at(arr, i) < m) m = at(arr, i);
    return m;
}

double AVG(const std::vector<double>& arr, int idx, int start) {
    double sum = 0;
    int count = 0;
    for (int i = start; i < idx; ++i)
        if (at(arr, i) != 0) {
            sum += at(arr, i);
            ++count;
        }
    return count == 0 ? 0 : sum / count;
}

}  // namespace facetrix
