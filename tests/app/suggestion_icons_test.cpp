// The poor stone after the start-up road: the range icons beside the sub-grades that are
// not the best show a picture, the lock boxes show whether they are held, and GIA's crown
// suggestions list the better crown angles of its proportion table, opening at their top
// with no row chosen.
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "engines/suggestion_panel.h"
#include "graded_home.h"
#include "input/stone_params.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace facetrix;
using facetrix::testing::GradedHome;

TEST(SuggestionIcons, IconsAndLocksShowAndGiaSuggestsFromItsTable) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    w.TbPic[lab::GIA].Click();
    ASSERT_TRUE(w.SsPavilion.Visible());
    EXPECT_EQ(std::filesystem::path(w.SsPavilion.Picture()).filename(), "range.xpm");
    for (int box : {stone::CrownHeight, stone::Table})
        EXPECT_EQ(std::filesystem::path(w.CheBx[box].Picture()).filename(),
                  w.CheBx[box].Tag() == "1" ? "lock_held.xpm" : "lock_free.xpm")
            << box;

    auto& panel = *w.suggestions;
    panel.MnuTBC1.click();  // Crown
    EXPECT_TRUE(t.program.engines.databases().SuggestionsFound);
    ASSERT_GT(panel.MSug.Rows(), 2);
    EXPECT_EQ(panel.MSug.TextMatrix(1, 0), "32.00");
    EXPECT_EQ(panel.MSug.TextMatrix(1, 1), "GIA-G");
    EXPECT_EQ(panel.MSug.Row(), 0) << "a row chosen before the grader's click";
}
