// Builds the GIA grade grid from its rules file and writes it whole, with the
// proportion rows (best grade per table, crown and pavilion) as SQL.
//
//   gia_grid_gen grid RULES GRID IGA.sql
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Axis layout of the grid: the girdle varies fastest, the table slowest.
constexpr int kTables = 29, kCrowns = 44, kPavilions = 35, kStars = 9, kLowers = 8, kGirdles = 12;
constexpr long kCells = 1L * kTables * kCrowns * kPavilions * kStars * kLowers * kGirdles;
constexpr double kEps = 1e-9;

double tableAt(int i) { return 44 + i; }
double crownAt(int i) { return (200 + 5 * i) / 10.0; }
double pavilionAt(int i) { return (372 + 2 * i) / 10.0; }
double starAt(int i) { return 35 + 5 * i; }
double lowerAt(int i) { return 60 + 5 * i; }
double girdleAt(int i) { return (15 + 5 * i) / 10.0; }

struct Envelope {
    std::array<double, 8> bounds{};  // EX, VG, G, F as low/high pairs
    int grade(double v) const {
        for (int k = 0; k < 4; ++k)
            if (v >= bounds[2 * k] - kEps && v <= bounds[2 * k + 1] + kEps) return k;
        return 4;
    }
};

// The crown-pavilion balance b = (crown - crown centre) + ratio * (pavilion - pavilion
// centre), graded by an envelope of its own: below 0 the pair is shallow (a glassy
// stone), above 0 deep (a dark one), and the two sides may allow different amounts.
struct Balance {
    double crownCentre = 0, pavilionCentre = 0, ratio = 0;
    Envelope limits;
    int grade(double crown, double pavilion) const {
        return limits.grade((crown - crownCentre) + ratio * (pavilion - pavilionCentre));
    }
};

struct Rules {
    std::map<std::string, Envelope> envelopes;
    Balance balance;
    bool hasBalance = false;
};

const char* const kEnvelopeNames[] = {"table",  "crown_angle",  "pavilion_angle", "star",       "lower_half",
                                      "girdle", "crown_height", "pavilion_depth", "total_depth"};

bool readRules(const std::string& path, Rules& rules) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "gia_grid_gen: cannot read " << path << "\n";
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind)) continue;
        if (kind == "envelope") {
            std::string name;
            Envelope e;
            words >> name;
            for (auto& b : e.bounds) words >> b;
            if (!words) {
                std::cerr << path << ":" << lineNo << ": an envelope needs a name and eight bounds\n";
                return false;
            }
            rules.envelopes[name] = e;
        } else if (kind == "balance") {
            Balance& b = rules.balance;
            words >> b.crownCentre >> b.pavilionCentre >> b.ratio;
            for (auto& l : b.limits.bounds) words >> l;
            if (!words) {
                std::cerr << path << ":" << lineNo << ": balance needs two centres, a ratio and eight bounds\n";
                return false;
            }
            rules.hasBalance = true;
        } else {
            std::cerr << path << ":" << lineNo << ": unknown rule '" << kind << "'\n";
            return false;
        }
    }
    for (const char* name : kEnvelopeNames)
        if (!rules.envelopes.count(name)) {
            std::cerr << path << ": missing envelope " << name << "\n";
            return false;
        }
    if (!rules.hasBalance) {
        std::cerr << path << ": missing balance\n";
        return false;
    }
    return true;
}

// Rounds to one decimal, halves away from zero, as reported proportions are.
double round1(double v) { return std::copysign(std::floor(std::fabs(v) * 10 + 0.5 + kEps), v) / 10; }

constexpr double kDegToRad = 3.14159265358979 / 180;

// The total-depth grade of a girdle step. The engine puts a stone's girdle on the step
// nearest to it, so step G stands for every girdle from G - 0.25 to G + 0.25 %, and the
// stones of one cell differ in total depth by half a percent: the cell takes the best
// grade of that span (its ends, since no grade band is narrower than the span), so that
// the rounding of the girdle never grades a stone on a total depth it does not have.
int totalDepthGrade(const Envelope& eTD, double crownHeight, int g, double pavilionDepth) {
    const double low = round1(crownHeight + girdleAt(g) - 0.25 + pavilionDepth);
    const double high = round1(crownHeight + girdleAt(g) + 0.25 + pavilionDepth);
    return std::min(eTD.grade(low), eTD.grade(high));
}

bool writeGrid(const std::vector<char>& bytes, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "gia_grid_gen: cannot write " << path << "\n";
        return false;
    }
    return true;
}

std::string decimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}

int buildGrid(const std::string& rulesPath, const std::string& gridPath, const std::string& igaPath) {
    Rules rules;
    if (!readRules(rulesPath, rules)) return 1;
    const auto& env = rules.envelopes;
    const Envelope &eTable = env.at("table"), &eCrown = env.at("crown_angle"), &ePav = env.at("pavilion_angle"),
                   &eStar = env.at("star"), &eLower = env.at("lower_half"), &eGirdle = env.at("girdle"),
                   &eCH = env.at("crown_height"), &ePD = env.at("pavilion_depth"), &eTD = env.at("total_depth");

    std::array<int, kStars> starGrade{};
    std::array<int, kLowers> lowerGrade{};
    std::array<int, kGirdles> girdleGrade{};
    for (int s = 0; s < kStars; ++s) starGrade[s] = eStar.grade(starAt(s));
    for (int l = 0; l < kLowers; ++l) lowerGrade[l] = eLower.grade(lowerAt(l));
    for (int g = 0; g < kGirdles; ++g) girdleGrade[g] = eGirdle.grade(girdleAt(g));

    std::vector<char> grid(static_cast<size_t>(kCells));
    std::ofstream iga(igaPath);
    if (!iga) {
        std::cerr << "gia_grid_gen: cannot write " << igaPath << "\n";
        return 1;
    }
    iga << "-- Generated by gia_grid_gen from gia_grid_rules.txt: the best grid grade of every\n"
           "-- table, crown and pavilion combination, and the star at which it is reached.\n";
    size_t cell = 0;
    for (int t = 0; t < kTables; ++t) {
        const double table = tableAt(t);
        const int gTable = eTable.grade(table);
        for (int c = 0; c < kCrowns; ++c) {
            const double crown = crownAt(c);
            const double crownHeight = round1((100 - table) / 2 * std::tan(crown * kDegToRad));
            const int gTC = std::max({gTable, eCrown.grade(crown), eCH.grade(crownHeight)});
            for (int p = 0; p < kPavilions; ++p) {
                const double pavilion = pavilionAt(p);
                const double pavilionDepth = round1(50 * std::tan(pavilion * kDegToRad));
                const int gTCP = std::max(
                    {gTC, ePav.grade(pavilion), ePD.grade(pavilionDepth), rules.balance.grade(crown, pavilion)});
                std::array<int, kGirdles> withGirdle{};
                for (int g = 0; g < kGirdles; ++g)
                    withGirdle[g] =
                        std::max({gTCP, girdleGrade[g], totalDepthGrade(eTD, crownHeight, g, pavilionDepth)});
                int best = 5, bestStar = 0;
                for (int s = 0; s < kStars; ++s)
                    for (int l = 0; l < kLowers; ++l)
                        for (int g = 0; g < kGirdles; ++g) {
                            const int grade = std::max({withGirdle[g], starGrade[s], lowerGrade[l]});
                            grid[cell++] = static_cast<char>('1' + grade);
                            if (grade < best) {
                                best = grade;
                                bestStar = static_cast<int>(starAt(s));
                            }
                        }
                iga << "INSERT INTO IGA VALUES(" << decimal(table) << "," << decimal(crown) << "," << decimal(pavilion)
                    << "," << bestStar << "," << best << ");\n";
            }
        }
    }
    if (!iga) {
        std::cerr << "gia_grid_gen: cannot write " << igaPath << "\n";
        return 1;
    }
    return writeGrid(grid, gridPath) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "grid") return buildGrid(args[1], args[2], args[3]);
    std::cerr << "usage: gia_grid_gen grid RULES GRID IGA.sql\n";
    return 2;
}
