// Grades the stone's symmetry under a laboratory of the class database: the shape's
// symmetry parameters, their values from the azimuth maxima and the scan export, the
// class range of each value and the worst class.

#include "symmetry/main_sym.h"

#include "common/common_state.h"
#include "common/leading_number.h"
#include "common/main_api.h"
#include "common/scan_export_entries.h"
#include "common/symmetry_state.h"
#include "input/input_state.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace facetrix {

namespace {

using vb::step;

const char* const kSettingsKey = "SOFTWARE\\Brillora\\Settings";
const std::string kShape = "Brilliant";

// A Yes/No field as the classifier reads it: Null as 0.
int flagOf(const vb::Variant& field) { return field.isNull() ? 0 : static_cast<int>(field.toNumber()); }

}  // namespace

MainSYM& SymmetryState::SymEngine(Program& program) {
    if (!engine_) engine_ = std::make_unique<MainSYM>(program);
    return *engine_;
}

SymmetryState::SymmetryState() = default;
SymmetryState::~SymmetryState() = default;

void SymmetryState::setRecutAim(const SymmetryRecutAim& aim) {
    SymRecutTarget = aim.target;
    SymRecutToEx = aim.toEx;
    SymRecutLimitG1 = aim.limitG1;
    SymRecutLimitG3 = aim.limitG3;
}

db::Recordset& MainSYM::query(const std::string& sql, const std::vector<vb::Variant>& params) {
    if (rs_.isOpen()) rs_.close();
    rs_.open(program_.common.ClassConnection, sql, params);
    return rs_;
}

SymmetryDetailArray MainSYM::OpticalSymmetryData() const { return program_.symmetry.SymmetryDetails; }

std::string MainSYM::GetSymClass(const std::string& SymLabs) {
    const std::filesystem::path folder = openClassDatabase();
    readShapeParameters();
    if (stoneHasScanExport(program_.input)) {
        step([&] { ReadAzimuthDeviations(); });
        assignAzimuthMaxima();
        assignExportValues(folder);
        // The pavilion-depth spread is graded as the stone's own, computed at its load, as
        // the result rows grade it: one stone, one symmetry class.
        assignValue("LGM_DEV", program_.symmetry.SymmetryDetails.at(symmetryDetailIndex(kLgmDevRow, 1)));
    } else {
        // A stone opened from a stone file has no symmetry measurements: its parameters
        // keep no value and get no class, never the export's graded before.
        for (std::size_t j = 0; j < parameters_.size(); ++j) step([&] { detail(j, 1).clear(); });
    }
    // The worst serial that counts gives the overall class.
    int worst = 0;
    for (std::size_t j = 0; j < parameters_.size(); ++j) worst = std::max(worst, classifyParameter(SymLabs, j));
    if (worst <= 0) return "-";
    return overallClass(SymLabs, worst);
}

std::string& MainSYM::detail(std::size_t row, int column) {
    return program_.symmetry.SymmetryDetails.at(symmetryDetailIndex(static_cast<int>(row), column));
}

std::filesystem::path MainSYM::openClassDatabase() {
    std::string giaPath;
    step([&] { giaPath = program_.common.SettingsApi.RegKeyValues(HKEY_CURRENT_USER, kSettingsKey, "GIAPath"); });
    // The folder the main window stored; without one, names start at the drive root.
    const std::filesystem::path folder = giaPath.empty() ? program_.folder.driveRoot() : std::filesystem::path(giaPath);
    auto& connection = program_.common.ClassConnection;
    step([&] {
        if (connection.isOpen()) connection.close();
    });
    step([&] { connection.openForReading(platform::findIgnoringCase(folder, "Class.mdb")); });
    return folder;
}

void MainSYM::readShapeParameters() {
    // The shape's symmetry parameters, in the class database's order, each without a value yet.
    parameters_.clear();
    values_.clear();
    step([&] {
        auto& rs = query("Select * from SYMPARA where Shape=? order by ID", {kShape});
        for (; !rs.isEOF(); rs.moveNext()) {
            const std::size_t row = parameters_.size();
            parameters_.emplace_back();
            values_.emplace_back();
            step([&] { parameters_[row] = vb::UCase(rs.field("Parameters").toText()); });
            step([&] { detail(row, 0) = vb::UCase(rs.field("Parameters").toText()); });
        }
    });
}

void MainSYM::assignValue(std::string_view name, const std::string& value) {
    const std::string key = vb::UCase(name);
    for (std::size_t j = 0; j < parameters_.size(); ++j) {
        if (parameters_[j] != key) continue;
        values_[j] = value;
        step([&] { detail(j, 1) = value; });
    }
}

void MainSYM::assignAzimuthMaxima() {
    const std::pair<const char*, double> azimuthMaxima[] = {
        {"CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV", CrownMax},   {"PAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV", PavilionMax},
        {"HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV", HalvesMax}, {"UPPER_AZIMUTH_DEV_IDEAL_DEG_DEV", UpperMax},
        {"STAR_AZIMUTH_DEV_IDEAL_DEG_DEV", StarMax},
    };
    for (const auto& pair : azimuthMaxima) step([&] { assignValue(pair.first, vb::CStr(pair.second)); });
}

void MainSYM::assignExportValues(const std::filesystem::path& folder) {
    // The scan export in the folder the settings name. Without one the parameters keep
    // no value: no other stone is graded in its place, and no file is left behind.
    step([&] {
        // The program's own working export is read as the stone shown was loaded from it.
        const auto file = platform::findIgnoringCase(folder, "Test.txt");
        std::error_code unlike;
        const bool working = std::filesystem::equivalent(file, program_.folder.find("Test.txt"), unlike);
        for (const auto& entry : working ? scanExportEntries(shownStoneExport(program_)) : scanExportEntries(file))
            assignValue(entry.key, entry.value);
    });
}

int MainSYM::rangeSerial(double value, std::string& className) {
    int serial = -1;
    step([&] {
        for (; !rs_.isEOF(); rs_.moveNext()) {
            // A bound that cannot be read lets the value through.
            const bool inside = vb::testOrTrue([&] {
                return leadingNumberOf(rs_.field("cMin")) <= value && value <= leadingNumberOf(rs_.field("cMax"));
            });
            if (!inside) continue;
            step([&] { serial = static_cast<int>(rs_.field("Serial").toNumber()); });
            step([&] { className = rs_.field("cName").toText(); });
            return;
        }
        className = std::string(1, '-');
    });
    return serial;
}

int MainSYM::classifyParameter(const std::string& SymLabs, std::size_t j) {
    const double v = leadingNumber(values_[j]);
    bool haveRows = false;
    step([&] {
        query("Select * from SymData where Lab=? and cfPara=? and shape=? order by Serial",
              {SymLabs, parameters_[j], kShape});
        haveRows = !rs_.isEOF();
    });
    // The laboratory's flags (-1 yes, 0 no) from the first range row: whether the
    // parameter's class counts for the overall class, and whether it is shown.
    int include = 0, show = 0;
    if (haveRows) {
        step([&] { include = flagOf(rs_.field("include")); });
        step([&] { show = flagOf(rs_.field("Show")); });
    }
    step([&] { detail(j, 2) = vb::CStr(include); });
    step([&] { detail(j, 3) = vb::CStr(show); });

    // A value of 0 is never classed.
    std::string className;
    int serial = haveRows && v != 0 ? rangeSerial(v, className) : -1;
    const std::string dash(1, '-');
    step([&] {
        if (serial < 0) {
            detail(j, 4) = dash;
        } else if (include == -1 && show == -1) {
            detail(j, 4) = className;
        } else if (include == -1 && show == 0) {
            detail(j, 4) = dash;
        } else if (include == 0 && show == -1) {
            detail(j, 4) = className;
            serial = -1;
        } else if (include == 0 && show == 0) {
            detail(j, 4) = dash;
            serial = -1;
        }
    });
    return serial;
}

std::string MainSYM::overallClass(const std::string& SymLabs, int worst) {
    // The class below the worst counted serial, but none better than the laboratory's best.
    std::string result;
    step([&] {
        auto& lowest = query("Select Min(Serial) from Sym where lab=? and shape=?", {SymLabs, kShape});
        // Without class names for the shape there is no class to name.
        if (lowest.isEOF() || lowest.field(0).isNull()) return;
        const int m = static_cast<int>(lowest.field(0).toNumber());
        const int k = m > worst - 2 ? m : worst - 1;
        auto& names = query("Select Class from Sym where Serial=? and lab=? and shape=?", {k, SymLabs, kShape});
        result = names.isEOF() ? std::string("-") : names.field("Class").toText();
    });
    return result;
}

void MainSYM::ReadAzimuthDeviations() {
    std::size_t crown = 0, pavilion = 0, halves = 0, upper = 0, star = 0;
    for (const auto& entry : scanExportEntries(shownStoneExport(program_))) {
        const std::string key = vb::UCase(entry.key);
        auto value = [&] { return std::fabs(vb::CDbl(entry.value)); };
        if (vb::InStr(key, "CROWN_AZIMUTH_DEV_IDEAL_DEG") > 0) {
            CrownAzimuth.at(crown++) = value();
        } else if (vb::InStr(key, "PAVILION_AZIMUTH_DEV_IDEAL_DEG") > 0) {
            PavilionAzimuth.at(pavilion++) = value();
        } else if (vb::InStr(key, "HALVES_AZIMUTH_DEV_IDEAL_DEG") > 0) {
            HalvesAzimuth.at(halves++) = value();
        } else if (vb::InStr(key, "UPPER_AZIMUTH_DEV_IDEAL_DEG") > 0) {
            UpperAzimuth.at(upper++) = value();
        } else if (vb::InStr(key, "STAR_AZIMUTH_DEV_IDEAL_DEG") > 0) {
            StarAzimuth.at(star++) = value();
        }
    }
    CrownMax = Maximum(CrownAzimuth);
    PavilionMax = Maximum(PavilionAzimuth);
    HalvesMax = Maximum(HalvesAzimuth);
    UpperMax = Maximum(UpperAzimuth);
    StarMax = Maximum(StarAzimuth);
}

}  // namespace facetrix
