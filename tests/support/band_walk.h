// A walk over both ends of every band of a value table, for pinning installed rule tables:
// at each end of a band, the end itself, the nearest hundredth on the band's side of it
// and the nearest hundredth beyond it are graded, each by the program's own lookup, and
// must take the class the pinned bands give there (the first pinned band, in their order,
// that holds the value, both ends inclusive; none: the class outside every band). The walk
// covers the ends of the pinned bands and those of the installed ones, so a moved end, a
// band added or one taken away changes a class somewhere on it.
#pragma once

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace facetrix::testing {

struct Band {
    std::string name;  // the class it gives: a serial as text, or a class name
    double min, max;
};

// Bands of the serials 0, 1, 2, ... in order.
inline std::vector<Band> serials(std::initializer_list<std::pair<double, double>> ends) {
    std::vector<Band> bands;
    for (const auto& [min, max] : ends) bands.push_back({std::to_string(bands.size()), min, max});
    return bands;
}

// The class the bands give a value: the first that holds it, else `outside`.
inline std::string classOfBands(const std::vector<Band>& bands, double value, const std::string& outside) {
    for (const Band& band : bands)
        if (band.min <= value && value <= band.max) return band.name;
    return outside;
}

// The values a walk grades about one end (upper: the band's maximum).
inline std::vector<double> valuesAboutEnd(double end, bool upper) {
    const auto hundredths = [](double v) { return std::round(v * 100) / 100; };
    const double scaled = end * 100;
    const bool onHundredth = std::fabs(scaled - std::round(scaled)) < 1e-6;
    const double inside = onHundredth ? hundredths(end) : (upper ? std::floor(scaled) : std::ceil(scaled)) / 100;
    const double beyond = hundredths(inside + (upper ? 0.01 : -0.01));
    return {end, inside, beyond};
}

// Grades every value about the ends of the pinned and the installed bands with `lookup` and
// expects the class of the pinned bands; `what` names the table in a failure.
inline void expectBandEnds(const std::vector<Band>& pinned, const std::vector<Band>& installed,
                           const std::string& outside, const std::function<std::string(double)>& lookup,
                           const std::string& what) {
    std::set<double> values;
    for (const auto* bands : {&pinned, &installed})
        for (const Band& band : *bands)
            for (const bool upper : {false, true})
                for (const double v : valuesAboutEnd(upper ? band.max : band.min, upper)) values.insert(v);
    for (const double v : values) {
        std::ostringstream at;
        at << std::setprecision(10) << v;
        EXPECT_EQ(lookup(v), classOfBands(pinned, v, outside)) << what << " at " << at.str();
    }
}

}  // namespace facetrix::testing
