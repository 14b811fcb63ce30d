// The main window's symmetry box as the GIA symmetry table shows it: the class and its
// colour, or plain white while "Disable Color" is ticked.
#include "common/result_panel.h"
#include "forms/windows/main_window_controls.h"
#include "symmetry/gia_symmetry_fixture.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::GiaSymmetryFixture;

TEST(SymmetryBoxView, ShowsTheClassInItsColourUnlessColoursAreDisabled) {
    const struct {
        bool disabled;
        forms::Color colour;
    } cases[] = {{false, forms::rgb(0, 176, 80)}, {true, forms::rgb(255, 255, 255)}};
    for (const auto& c : cases) {
        GiaSymmetryFixture f;
        f.main().MnuEnableColor.setChecked(c.disabled);
        f.load();
        EXPECT_EQ(f.main().aSYM.Text(), "GIA-E") << c.disabled;
        EXPECT_EQ(f.main().aSYM.BackColor(), c.colour) << c.disabled;
    }
}

}  // namespace
}  // namespace facetrix
