// The girdle descriptions of the six measured girdle thicknesses, shared by the AGS and
// GIA-family engines: each value's description, colour and band from its position's
// table, the thinnest minimum and the thickest maximum, and the two joined into one text.
#pragma once

#include "common/lab_result.h"
#include "vb/text.h"

#include <cstdint>
#include <string>

namespace facetrix {

// The bands of the thinnest minimum and the thickest maximum.
struct GirdleExtremes {
    int16_t thin = 0;
    int16_t thick = 0;
};

// Fills the words (upper case), colours and bands of the six readings of `r`, then
// girdleMinWord, girdleMaxWord and FinalGirdle's word. `describe`, `colour` and `band`
// look a value up in the named table; all words are read first, then all colours, then
// all bands, so a failing lookup leaves the later ones as they were. Only the maxima
// compete for the thickest and the minima for the thinnest; on equal bands the earlier
// one (bezel, bone, narrow) stays.
template <class Describe, class Colour, class Band>
GirdleExtremes describeGirdles(LabResult& r, Describe describe, Colour colour, Band band) {
    // The readings' tables, in the order of r.girdle: minimum and maximum of each position.
    static constexpr const char* tables[] = {"GIRDLE_DESC_BEZEL", "GIRDLE_DESC_BEZEL",  "GIRDLE_DESC_BONE",
                                             "GIRDLE_DESC_BONE",  "GIRDLE_DESC_NARROW", "GIRDLE_DESC_NARROW"};
    auto& g = r.girdle;
    for (size_t i = 0; i < g.size(); ++i) g[i].word = vb::UCase(describe(g[i].value, tables[i]));
    for (size_t i = 0; i < g.size(); ++i) g[i].colour = colour(g[i].value, tables[i]);
    for (size_t i = 0; i < g.size(); ++i) g[i].band = band(g[i].value, tables[i]);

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
