// A Program on a temporary program folder with scripted dialogs, a test clock and its
// main window loaded, and a well-cut sample stone to start completions and loaders from.
#pragma once

#include "input/stone_params.h"
#include "platform/fs.h"
#include "platform/settings.h"
#include "program.h"
#include "support/main_window_load.h"
#include "support/scripted_dialogs.h"
#include "support/test_clock.h"
#include "temp_folder.h"

#include <memory>

namespace facetrix::testing {

// Builds a Program whose root folder and settings file lie inside a temporary directory, hands it
// the scripted dialogs and the clock, then loads the main window. Tests reach the same dialogs and
// clock through the public members. The fill function is independent of this: it writes sample
// values into whatever parameter array it is given.
struct TestProgram {
    TestProgram()
        : program(platform::ProgramFolder(home.path(), home.path() / "root"),
                  platform::SettingsStore(home.path() / "settings.ini")) {
        program.useDialogs(dialogs);
        program.useClock(clock);
        // Comes last so that the window loads with the scripted dialogs and the test clock already
        // in place.
        loadMainWindow(program);
    }

    // Member order matters: members are constructed from top to bottom, and the program's
    // constructor already needs the directory's path. Destruction runs in reverse, so the program
    // goes before the clock and dialogs it was handed, and the directory is deleted last.
    TempFolder home;
    platform::ScriptedDialogs dialogs;
    platform::TestClock clock;
    Program program;
};

// The sample stone's values by StoneParams index.
inline void fillWellCutStone(ParamArray& P) {
    // The values fit together, so change related ones as a group. Millimetres follow from percent
    // of the diameter: 56.30 % of 6.450 gives 3.631. Pavilion depth, crown height and bezel girdle
    // add up to the total depth: 43.07 + 15.02 + 3.40 = 61.49. The bezel value is the mean of its
    // limits 3.28 and 3.52.
    const std::pair<int, const char*> values[] = {
        {stone::SpinStep, "0.100"},
        {stone::Diameter, "6.450"},
        {stone::Table, "56.30"},
        {stone::TableMm, "3.631"},
        {stone::PavilionAngle, "40.80"},
        {stone::PavilionDepth, "43.07"},
        {stone::PavilionDepthMm, "2.778"},
        {stone::CrownAngle, "34.50"},
        {stone::CrownHeight, "15.02"},
        {stone::CrownHeightMm, "0.969"},
        {stone::LowerGirdleDepth, "77.60"},
        {stone::Star, "50.10"},
        {stone::GirdleBezel, "3.40"},
        {stone::GirdleBezelMm, "0.219"},
        {stone::GirdleBezelMin, "3.28"},
        {stone::GirdleBezelMinMm, "0.212"},
        {stone::GirdleBezelMax, "3.52"},
        {stone::GirdleBezelMaxMm, "0.227"},
        {stone::GirdleBone, "3.36"},
        {stone::GirdleBoneMm, "0.217"},
        {stone::GirdleBoneMin, "3.24"},
        {stone::GirdleBoneMinMm, "0.209"},
        {stone::GirdleBoneMax, "3.48"},
        {stone::GirdleBoneMaxMm, "0.224"},
        {stone::GirdleNarrow, "1.45"},
        {stone::GirdleNarrowMm, "0.094"},
        {stone::GirdleNarrowMin, "1.15"},
        {stone::GirdleNarrowMinMm, "0.074"},
        {stone::GirdleNarrowMax, "1.75"},
        {stone::GirdleNarrowMaxMm, "0.113"},
        {stone::CrownHeightBoneDev, "0.05"},
        {stone::TotalDepth, "61.49"},
        {stone::TotalDepthMm, "3.966"},
        {stone::Culet, "0.20"},
        {stone::CuletMm, "0"},
        {stone::Spread, "-1.59"},
        {stone::CuttingType, "Brilliant"},
        {stone::DiameterMax, "6.460"},
        {stone::DiameterDeviation, "0.31"},
        {stone::Weight, "1.0065"},
        {stone::EstimatedWeight, "0"},
        {stone::CuletCopy, "0"},
        {stone::CuletMmCopy, "0"},
        {stone::LowerHalf, "78.00"},
        {stone::SemiPolished, "0"},
        {stone::FishEye, "33.2"},
        {stone::Kozibe, "1.1"},
        {stone::CrownPainting, "0.3"},
        {stone::PavilionPainting, "0.2"},
        {stone::CrownPaintingKind, "Painting"},
        {stone::PavilionPaintingKind, "Digging"},
        {stone::DiameterMin, "6.440"},
        {stone::PavilionPaintingKindCopy, "Digging"},
        {stone::PaintingSum, "0.5"},
    };
    // Overwrites just the listed indexes; other entries keep what the array held before.
    for (const auto& [i, v] : values) P[i] = v;
}

}  // namespace facetrix::testing
