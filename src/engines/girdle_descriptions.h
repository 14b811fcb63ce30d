// The girdle descriptions of the six measured girdle thicknesses, shared by the AGS and
// GIA-family engines: each value's description, colour and band from its position's
// table, the thinnest minimum and the thickest maximum, and the two joined into one text.
#pragma once

#include "vb/text.h"

#include <cstdint>
#include <string>

namespace facetrix {

// The bands of the thinnest minimum and the thickest maximum.
struct GirdleExtremes {
    int16_t thin = 0;
    int16_t thick = 0;
};

// Fills the descriptions (upper case), colours and bands of the six values of `e`, then
// GrdMn*, GrdMx* and FinalGrdDesc. `describe`, `colour` and `band` look a value up in the
// named table; all descriptions are read first, then all colours, then all bands, so a
// failing lookup leaves the later ones as they were. Only the maxima compete for the
// thickest and the minima for the thinnest; on equal bands the earlier one (bezel, bone,
// narrow) stays.
template <class Engine, class Describe, class Colour, class Band>
GirdleExtremes describeGirdles(Engine& e, Describe describe, Colour colour, Band band) {
    struct Position {
        const std::string& value;
        const char* table;
        std::string& desc;
        decltype(e.BezelMinColor)& colour;
        int16_t& id;
    };
    const Position positions[] = {
        {e.BezelMin, "GIRDLE_DESC_BEZEL", e.BezelMinDesc, e.BezelMinColor, e.BezelMinDescID},
        {e.BezelMax, "GIRDLE_DESC_BEZEL", e.BezelMaxDesc, e.BezelMaxColor, e.BezelMaxDescID},
        {e.BoneMin, "GIRDLE_DESC_BONE", e.BoneMinDesc, e.BoneMinColor, e.BoneMinDescID},
        {e.BoneMax, "GIRDLE_DESC_BONE", e.BoneMaxDesc, e.BoneMaxColor, e.BoneMaxDescID},
        {e.NarrowMin, "GIRDLE_DESC_NARROW", e.NarrowMinDesc, e.NarrowMinColor, e.NarrowMinDescID},
        {e.NarrowMax, "GIRDLE_DESC_NARROW", e.NarrowMaxDesc, e.NarrowMaxColor, e.NarrowMaxDescID},
    };
    for (const Position& p : positions) p.desc = vb::UCase(describe(p.value, p.table));
    for (const Position& p : positions) p.colour = colour(p.value, p.table);
    for (const Position& p : positions) p.id = band(p.value, p.table);

    GirdleExtremes x{e.BezelMinDescID, e.BezelMaxDescID};
    e.GrdMxDesc = e.BezelMaxDesc;
    e.GrdMxValue = e.BezelMax;
    if (e.BoneMaxDescID > x.thick) x.thick = e.BoneMaxDescID, e.GrdMxDesc = e.BoneMaxDesc, e.GrdMxValue = e.BoneMax;
    if (e.NarrowMaxDescID > x.thick)
        x.thick = e.NarrowMaxDescID, e.GrdMxDesc = e.NarrowMaxDesc, e.GrdMxValue = e.NarrowMax;
    e.GrdMnDesc = e.BezelMinDesc;
    e.GrdMnValue = e.BezelMin;
    if (e.BoneMinDescID < x.thin) x.thin = e.BoneMinDescID, e.GrdMnDesc = e.BoneMinDesc, e.GrdMnValue = e.BoneMin;
    if (e.NarrowMinDescID < x.thin)
        x.thin = e.NarrowMinDescID, e.GrdMnDesc = e.NarrowMinDesc, e.GrdMnValue = e.NarrowMin;
    e.FinalGrdDesc = e.GrdMnDesc + " - " + e.GrdMxDesc;
    return x;
}

}  // namespace facetrix
