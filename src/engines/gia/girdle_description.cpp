// The girdle description grade: a description, colour and band for each of the six
// measured girdle thicknesses, the thinnest and thickest joined into one description,
// and the grade of that pair of bands.

#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "program.h"
#include "vb/step.h"
#include "vb/number.h"
#include "vb/text.h"

namespace facetrix {

void GiaFamilyEngine::describeSixGirdles() {
    GiaLabTables& t = fnc();
    struct Girdle {
        const std::string& value;
        const char* table;
        std::string& desc;
        vb::Variant& colour;
        int16_t& id;
    };
    const Girdle six[] = {
        {BezelMin, "GIRDLE_DESC_BEZEL", BezelMinDesc, BezelMinColor, BezelMinDescID},
        {BezelMax, "GIRDLE_DESC_BEZEL", BezelMaxDesc, BezelMaxColor, BezelMaxDescID},
        {BoneMin, "GIRDLE_DESC_BONE", BoneMinDesc, BoneMinColor, BoneMinDescID},
        {BoneMax, "GIRDLE_DESC_BONE", BoneMaxDesc, BoneMaxColor, BoneMaxDescID},
        {NarrowMin, "GIRDLE_DESC_NARROW", NarrowMinDesc, NarrowMinColor, NarrowMinDescID},
        {NarrowMax, "GIRDLE_DESC_NARROW", NarrowMaxDesc, NarrowMaxColor, NarrowMaxDescID},
    };
    for (const Girdle& g : six) g.desc = vb::UCase(t.eDescription(vb::Val(g.value), g.table));
    for (const Girdle& g : six) g.colour = t.eDescriptionColor(vb::Val(g.value), g.table);
    for (const Girdle& g : six) g.id = vb::CInt(std::string_view(t.eDescriptionID(vb::Val(g.value), g.table)));

    // Only the maxima compete for the thickest and the minima for the thinnest; on equal
    // bands the earlier one (bezel, bone, narrow) stays.
    int16_t thick = BezelMaxDescID, thin = BezelMinDescID;
    GrdMxDesc = BezelMaxDesc;
    GrdMxValue = BezelMax;
    GrdMnDesc = BezelMinDesc;
    GrdMnValue = BezelMin;
    if (BoneMaxDescID > thick) thick = BoneMaxDescID, GrdMxDesc = BoneMaxDesc, GrdMxValue = BoneMax;
    if (NarrowMaxDescID > thick) thick = NarrowMaxDescID, GrdMxDesc = NarrowMaxDesc, GrdMxValue = NarrowMax;
    if (BoneMinDescID < thin) thin = BoneMinDescID, GrdMnDesc = BoneMinDesc, GrdMnValue = BoneMin;
    if (NarrowMinDescID < thin) thin = NarrowMinDescID, GrdMnDesc = NarrowMinDesc, GrdMnValue = NarrowMin;
    FinalGrdDesc = GrdMnDesc + " - " + GrdMxDesc;
    girdleThin_ = thin;
    girdleThick_ = thick;
}

void GiaFamilyEngine::gradeGirdlePair(int16_t thin, int16_t thick) {
    if (Rec.isOpen()) Rec.close();
    Rec.open(fnc().connection(), "Select Grade from GIRDLE_DESC_CLASS where ThinID=? and ThikID=?",
             {vb::Variant(static_cast<int>(thin)), vb::Variant(static_cast<int>(thick))});
    if (!Rec.isEOF()) FinalGrdDescID = vb::CStr(vb::Val(Rec.field("Grade").toText()));
}

int16_t GiaFamilyEngine::builtInGirdleKey(double value) {
    fnc().eDescription(value, "GirdleThickness");
    return vb::CInt(lastDescriptionBand(program_) - 1);
}

int16_t GiaFamilyEngine::narrowGirdleClass() {
    // GIRDLE_DESC_CLASS is keyed by the built-in girdle bands less one and holds the class
    // itself; the girdle description step reads it the same way.
    int16_t thin = 0, thick = 0, grade = 0;
    auto& params = program_.input.StoneParams;
    vb::step([&] { thin = builtInGirdleKey(vb::CDbl(params[26])); });
    vb::step([&] { thick = builtInGirdleKey(vb::CDbl(params[28])); });
    vb::step([&] { grade = vb::CInt(static_cast<double>(fnc().eDescription_ID(thin, thick, "GIRDLE_DESC_CLASS"))); });
    return grade;
}

void MainGIA::GirdleDescClass() {
    describeSixGirdles();
    // The stone's girdle reads from the narrow minimum to the narrow maximum, graded by
    // their built-in girdle-thickness bands.
    const int16_t thin = builtInGirdleKey(vb::Val(NarrowMin));
    NarrowMinDescID = thin;
    const int16_t thick = builtInGirdleKey(vb::Val(NarrowMax));
    NarrowMaxDescID = thick;
    GrdMnDesc = NarrowMinDesc;
    GrdMxDesc = NarrowMaxDesc;
    FinalGrdDesc = GrdMnDesc + " - " + GrdMxDesc;
    gradeGirdlePair(thin, thick);
}

void MainIIDGR::GirdleDescClass() {
    describeSixGirdles();
    gradeGirdlePair(girdleThin_, girdleThick_);
}

}  // namespace facetrix
