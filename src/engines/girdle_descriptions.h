// The girdle descriptions of the six measured girdle thicknesses, shared by the AGS and
// GIA-family engines: each value's description, colour and band from its position's
// table, the thinnest minimum and the thickest maximum, and the two joined into one text.
#pragma once

#include "common/lab_result.h"
#include "common/round_off.h"
#include "vb/number.h"
#include "vb/text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace facetrix {

// The bands of the thinnest minimum and the thickest maximum.
struct GirdleExtremes {
    int16_t thin = 0;
    int16_t thick = 0;
};

// A girdle thickness as the descriptions read it: a recut's trial that thins the girdle past
// nothing (below 0 %) leaves no girdle there, 0 %, which the thinnest band holds.
inline double girdleThickness(double value) { return value < 0 ? 0.0 : value; }

// Fills the words (upper case), colours and bands of the six readings of `r`, then
// girdleMinWord, girdleMaxWord and FinalGirdle's word. `describe`, `colour` and `band`
// look a thickness up in the named table (the band's ID as text, "" when no band holds it);
// all words are read first, then all colours, then all bands. A value that lies between
// the ends of two bands as given (0.0995 beside bands ending at 0.099 and starting at 0.1)
// takes the colour and band of its two decimals, those of the band its description names:
// every reading has its band, and the grade is never left to the reading before. Only the
// maxima compete for the thickest and the minima for the thinnest; on equal bands the
// earlier one (bezel, bone, narrow) stays.
template <class Describe, class Colour, class Band>
GirdleExtremes describeGirdles(LabResult& r, Describe describe, Colour colour, Band band) {
    // The readings' tables, in the order of r.girdle: minimum and maximum of each position.
    static constexpr const char* tables[] = {"GIRDLE_DESC_BEZEL", "GIRDLE_DESC_BEZEL",  "GIRDLE_DESC_BONE",
                                             "GIRDLE_DESC_BONE",  "GIRDLE_DESC_NARROW", "GIRDLE_DESC_NARROW"};
    auto& g = r.girdle;
    std::array<double, std::tuple_size_v<decltype(LabResult::girdle)>> thickness{};
    for (size_t i = 0; i < g.size(); ++i) thickness[i] = girdleThickness(vb::Val(g[i].value));
    const auto described = [&](size_t i) { return xPublicVar::RoundOff(vb::Variant(thickness[i]), 2); };
    for (size_t i = 0; i < g.size(); ++i) g[i].word = vb::UCase(describe(thickness[i], tables[i]));
    for (size_t i = 0; i < g.size(); ++i) {
        vb::Variant c = colour(thickness[i], tables[i]);
        if (c.toText().empty()) c = colour(described(i), tables[i]);
        g[i].colour = c;
    }
    for (size_t i = 0; i < g.size(); ++i) {
        std::string id = band(thickness[i], tables[i]);
        if (id.empty()) id = band(described(i), tables[i]);
        g[i].band = vb::CInt(std::string_view(id));
    }

    size_t thinnest = 0, thickest = 1;
    for (size_t i : {size_t{2}, size_t{4}})
        if (g[i].band < g[thinnest].band) thinnest = i;
    for (size_t i : {size_t{3}, size_t{5}})
        if (g[i].band > g[thickest].band) thickest = i;
    r.girdleMinWord = g[thinnest].word;
    r.girdleMaxWord = g[thickest].word;
    r[gradeItem::FinalGirdle].word = r.girdleMinWord + " - " + r.girdleMaxWord;
    return {g[thinnest].band, g[thickest].band};
}

}  // namespace facetrix
