// The girdle description grade: a description, colour and band for each of the six
// measured girdle thicknesses, the thinnest and thickest joined into one description,
// and the grade of that pair of bands.

#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "engines/girdle_descriptions.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

namespace facetrix {

void GiaFamilyEngine::describeSixGirdles() {
    GiaLabTables& t = fnc();
    const GirdleExtremes x = describeGirdles(
        result, [&](double v, const char* table) { return t.eDescription(v, table); },
        [&](double v, const char* table) { return t.eDescriptionColor(v, table); },
        [&](double v, const char* table) { return t.eDescriptionID(v, table); });
    girdleThin_ = x.thin;
    girdleThick_ = x.thick;
}

void GiaFamilyEngine::gradeGirdlePair(int16_t thin, int16_t thick) {
    if (Rec.isOpen()) Rec.close();
    Rec.open(fnc().connection(), "Select Grade from GIRDLE_DESC_CLASS where ThinID=? and ThikID=?",
             {vb::Variant(static_cast<int>(thin)), vb::Variant(static_cast<int>(thick))});
    if (!Rec.isEOF()) result[gradeItem::FinalGirdle].serial = vb::CStr(vb::Val(Rec.field("Grade").toText()));
}

int16_t GiaFamilyEngine::builtInGirdleKey(double value) {
    fnc().eDescription(girdleThickness(value), "GirdleThickness");
    return vb::CInt(lastDescriptionBand(program_) - 1);
}

int16_t GiaFamilyEngine::narrowGirdleClass() {
    // GIRDLE_DESC_CLASS is keyed by the built-in girdle bands less one and holds the class
    // itself; the girdle description step reads it the same way.
    int16_t thin = 0, thick = 0, grade = 0;
    const ParamArray& params = gradedValues();
    vb::step([&] { thin = builtInGirdleKey(vb::CDbl(params[26])); });
    vb::step([&] { thick = builtInGirdleKey(vb::CDbl(params[28])); });
    vb::step([&] { grade = vb::CInt(static_cast<double>(fnc().eDescription_ID(thin, thick, "GIRDLE_DESC_CLASS"))); });
    return grade;
}

void MainGIA::GirdleDescClass() {
    describeSixGirdles();
    // The stone's girdle reads from the narrow minimum to the narrow maximum, graded by
    // their built-in girdle-thickness bands.
    GirdleReading& narrowMin = result.girdle[4];
    GirdleReading& narrowMax = result.girdle[5];
    const int16_t thin = builtInGirdleKey(vb::Val(narrowMin.value));
    narrowMin.band = thin;
    const int16_t thick = builtInGirdleKey(vb::Val(narrowMax.value));
    narrowMax.band = thick;
    result.girdleMinWord = narrowMin.word;
    result.girdleMaxWord = narrowMax.word;
    result[gradeItem::FinalGirdle].word = result.girdleMinWord + " - " + result.girdleMaxWord;
    gradeGirdlePair(thin, thick);
}

void MainIIDGR::GirdleDescClass() {
    describeSixGirdles();
    gradeGirdlePair(girdleThin_, girdleThick_);
}

}  // namespace facetrix
