// Turns a proportion rules file into the SQL rows of a laboratory's proportion table
// (table % x crown angle x pavilion angle [x star] -> class serial).
// Usage: proportion_table RULES OUT.sql   (the rules format is described in data/tools/README.md)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Axis {
    bool present = false;
    std::vector<std::string> texts;  // the grid values as written into the table
    std::vector<double> values;      // the same values read back as numbers
};

struct Band {
    int serial;
    double lo;
    double hi;
};

struct Rules {
    std::string table;
    Axis tables, crowns, pavilions, stars;
    double girdle = 0;
    double balanceCrown = 34.5, balancePavilion = 40.8, balanceRatio = 5;
    int worst = -1;
    std::map<std::string, std::vector<Band>> bands;
};

[[noreturn]] void fail(const std::string& file, int line, const std::string& what) {
    std::cerr << file << ":" << line << ": " << what << "\n";
    std::exit(1);
}

int decimalsOf(const std::string& text) {
    const auto dot = text.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
}

// Grid values from `from` to `to` by `step`, counted in whole steps so that no
// rounding drift creeps in; each written with as many decimals as the step has.
Axis makeAxis(const std::string& from, const std::string& to, const std::string& step) {
    Axis axis;
    axis.present = true;
    const int decimals = std::max(decimalsOf(from), decimalsOf(step));
    const double a = std::stod(from), b = std::stod(to), s = std::stod(step);
    const long count = std::lround((b - a) / s);
    for (long i = 0; i <= count; ++i) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, a + static_cast<double>(i) * s);
        axis.texts.push_back(buffer);
        axis.values.push_back(std::strtod(buffer, nullptr));
    }
    return axis;
}

Rules readRules(const std::string& file) {
    std::ifstream in(file);
    if (!in) fail(file, 0, "cannot read the rules file");
    Rules rules;
    std::string line;
    int number = 0;
    static const char* known[] = {"table",         "crown",      "pavilion", "crownheight",
                                  "paviliondepth", "totaldepth", "balance",  "star"};
    while (std::getline(in, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string key;
        if (!(words >> key)) continue;
        if (key == "output") {
            words >> rules.table;
        } else if (key == "axis") {
            std::string name, from, to, step;
            if (!(words >> name >> from >> to >> step)) fail(file, number, "axis NAME FROM TO STEP");
            Axis axis = makeAxis(from, to, step);
            if (name == "table")
                rules.tables = axis;
            else if (name == "crown")
                rules.crowns = axis;
            else if (name == "pavilion")
                rules.pavilions = axis;
            else if (name == "star")
                rules.stars = axis;
            else
                fail(file, number, "unknown axis " + name);
        } else if (key == "girdle") {
            if (!(words >> rules.girdle)) fail(file, number, "girdle PERCENT");
        } else if (key == "balance") {
            if (!(words >> rules.balanceCrown >> rules.balancePavilion >> rules.balanceRatio))
                fail(file, number, "balance CROWN PAVILION RATIO");
        } else if (key == "worst") {
            if (!(words >> rules.worst)) fail(file, number, "worst SERIAL");
        } else if (key == "band") {
            std::string name;
            Band band{};
            if (!(words >> name >> band.serial >> band.lo >> band.hi)) fail(file, number, "band NAME SERIAL LO HI");
            bool ok = false;
            for (const char* k : known) ok = ok || name == k;
            if (!ok) fail(file, number, "unknown parameter " + name);
            if (band.lo > band.hi) fail(file, number, "band bounds reversed");
            rules.bands[name].push_back(band);
        } else {
            fail(file, number, "unknown keyword " + key);
        }
    }
    if (rules.table.empty()) fail(file, number, "no output table named");
    if (!rules.tables.present || !rules.crowns.present || !rules.pavilions.present)
        fail(file, number, "the table, crown and pavilion axes are required");
    if (rules.worst < 0) fail(file, number, "no worst serial given");
    return rules;
}

// The grade of one value: the smallest serial whose band holds it, else the worst.
int gradeOf(const Rules& rules, const std::string& name, double value) {
    const auto it = rules.bands.find(name);
    if (it == rules.bands.end()) return 0;
    int best = rules.worst;
    for (const Band& band : it->second)
        if (band.lo <= value && value <= band.hi && band.serial < best) best = band.serial;
    return best;
}

constexpr double kDegree = 3.14159265358979323846 / 180.0;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: proportion_table RULES OUT.sql\n";
        return 2;
    }
    const Rules rules = readRules(argv[1]);
    const std::string tmp = std::string(argv[2]) + ".part";
    std::ofstream out(tmp, std::ios::binary);
    if (!out) {
        std::cerr << "proportion_table: cannot write " << argv[2] << "\n";
        return 1;
    }
    out << "-- Generated by proportion_table from " << argv[1] << "; do not edit.\n";

    const std::vector<std::string> noStar{"NULL"};
    const std::vector<double> noStarValue{0};
    const auto& starTexts = rules.stars.present ? rules.stars.texts : noStar;
    const auto& starValues = rules.stars.present ? rules.stars.values : noStarValue;

    long rows = 0, inBatch = 0;
    auto emit = [&](const std::string& values) {
        if (inBatch == 0)
            out << "INSERT INTO \"" << rules.table << "\" (\"Table\", Crown, Pavilion, Star, Serial) VALUES\n";
        else
            out << ",\n";
        out << values;
        if (++inBatch == 500) {
            out << ";\n";
            inBatch = 0;
        }
        ++rows;
    };

    for (size_t t = 0; t < rules.tables.values.size(); ++t) {
        const double table = rules.tables.values[t];
        for (size_t c = 0; c < rules.crowns.values.size(); ++c) {
            const double crown = rules.crowns.values[c];
            const double crownHeight = (100.0 - table) / 2.0 * std::tan(crown * kDegree);
            for (size_t p = 0; p < rules.pavilions.values.size(); ++p) {
                const double pavilion = rules.pavilions.values[p];
                const double pavilionDepth = 50.0 * std::tan(pavilion * kDegree);
                const double totalDepth = crownHeight + pavilionDepth + rules.girdle;
                const double balance =
                    std::fabs((crown - rules.balanceCrown) + rules.balanceRatio * (pavilion - rules.balancePavilion));
                int serial = 0;
                serial = std::max(serial, gradeOf(rules, "table", table));
                serial = std::max(serial, gradeOf(rules, "crown", crown));
                serial = std::max(serial, gradeOf(rules, "pavilion", pavilion));
                serial = std::max(serial, gradeOf(rules, "crownheight", crownHeight));
                serial = std::max(serial, gradeOf(rules, "paviliondepth", pavilionDepth));
                serial = std::max(serial, gradeOf(rules, "totaldepth", totalDepth));
                serial = std::max(serial, gradeOf(rules, "balance", balance));
                for (size_t s = 0; s < starTexts.size(); ++s) {
                    int cell = serial;
                    if (rules.stars.present) cell = std::max(cell, gradeOf(rules, "star", starValues[s]));
                    // A cell at the worst serial is left out: the lookup falls back to the
                    // worst class for a combination the table lacks.
                    if (cell >= rules.worst) continue;
                    emit("(" + rules.tables.texts[t] + "," + rules.crowns.texts[c] + "," + rules.pavilions.texts[p] +
                         "," + starTexts[s] + "," + std::to_string(cell) + ")");
                }
            }
        }
    }
    if (inBatch != 0) out << ";\n";
    out << "-- " << rows << " rows\n";
    out.close();
    if (std::rename(tmp.c_str(), argv[2]) != 0) {
        std::cerr << "proportion_table: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
