// The symmetry classifier of the laboratories that the class database defines: one
// value per symmetry parameter from the scan export, the class range it falls in, and
// the worst counted class as the stone's symmetry class.
#pragma once

#include "common/symmetry_state.h"
#include "platform/db/recordset.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace facetrix {

struct Program;

class MainSYM {
public:
    explicit MainSYM(Program& program) : program_(program) {}

    // The symmetry class name of the stone under laboratory SymLabs, "-" when no
    // counted parameter has a class; fills SymmetryDetails. Every step runs with
    // errors ignored, so it always returns a text.
    std::string GetSymClass(const std::string& SymLabs);
    // A copy of SymmetryDetails.
    SymmetryDetailArray OpticalSymmetryData() const;

    // The largest and smallest entry over the whole list, and the sum of every entry
    // divided by the upper bound (the lists carry one spare entry at the top).
    template <std::size_t N>
    static double Maximum(const std::array<double, N>& FieldArray);
    template <std::size_t N>
    static double Minimum(const std::array<double, N>& FieldArray);
    template <std::size_t N>
    static double Average(const std::array<double, N>& FieldArray);

    // The absolute azimuth deviations per facet group (kept between runs) and their maxima.
    std::array<double, 9> CrownAzimuth{}, PavilionAzimuth{}, StarAzimuth{};
    std::array<double, 17> HalvesAzimuth{}, UpperAzimuth{};
    double CrownMax = 0, PavilionMax = 0, HalvesMax = 0, UpperMax = 0, StarMax = 0;

private:
    // The steps of GetSymClass: the class database of the folder the settings name, the
    // shape's parameters and their values (azimuth maxima, then the scan export of that
    // folder, and LGM_DEV's the stone's spread taken when it loads); then each parameter's
    // class, and the overall class named.
    std::filesystem::path openClassDatabase();
    void readShapeParameters();
    void assignValue(std::string_view name, const std::string& value);
    void assignAzimuthMaxima();
    void assignExportValues(const std::filesystem::path& folder);
    // The parameter's class in SymmetryDetails; the serial it counts with, -1 for none.
    int classifyParameter(const std::string& SymLabs, std::size_t j);
    // The serial (and class name) of the first range row of rs_ that holds the value.
    int rangeSerial(double value, std::string& className);
    std::string overallClass(const std::string& SymLabs, int worst);
    std::string& detail(std::size_t row, int column);
    // Fills the azimuth lists from "Test.txt" and takes their maxima; the first
    // failure ends it with the maxima as they were.
    void ReadAzimuthDeviations();
    db::Recordset& query(const std::string& sql, const std::vector<vb::Variant>& params);

    Program& program_;
    db::Recordset rs_;
    std::vector<std::string> parameters_;
    std::vector<std::string> values_;  // each parameter's value as found
};

template <std::size_t N>
double MainSYM::Maximum(const std::array<double, N>& FieldArray) {
    double m = FieldArray[0];
    for (double v : FieldArray)
        if (v > m) m = v;
    return m;
}

template <std::size_t N>
double MainSYM::Minimum(const std::array<double, N>& FieldArray) {
    double m = FieldArray[0];
    for (double v : FieldArray)
        if (v < m) m = v;
    return m;
}

template <std::size_t N>
double MainSYM::Average(const std::array<double, N>& FieldArray) {
    double sum = 0;
    for (double v : FieldArray) sum += v;
    return sum / static_cast<double>(N - 1);
}

}  // namespace facetrix
