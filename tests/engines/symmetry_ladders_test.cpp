// The symmetry ladders: bounds belong to the better grade, single precision decides.

#include "engines/symmetry_ladders.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

TEST(SymmetryLadders, ABoundBelongsToTheBetterGrade) {
    struct Case {
        const char* ladder;
        int16_t (*grade)(float);
        float value;
        int16_t expected;
    };
    const Case cases[] = {
        {"findg1", findg1, 0.7f, 0},  {"findg1", findg1, 0.71f, 1}, {"findg1", findg1, 2.8f, 2},
        {"findg1", findg1, 5.6f, 3},  {"findg1", findg1, 5.61f, 4}, {"findg2", findg2, 0.5f, 0},
        {"findg2", findg2, 1.0f, 1},  {"findg2", findg2, 1.9f, 2},  {"findg2", findg2, 1.91f, 3},
        {"findg2", findg2, 4.0f, 3},  {"findg2", findg2, 4.01f, 4}, {"findg3", findg3, 1.0f, 0},
        {"findg3", findg3, 3.9f, 2},  {"findg3", findg3, 3.91f, 3}, {"findg3", findg3, 8.0f, 3},
        {"findg3", findg3, 8.01f, 4}, {"findg4", findg4, 1.5f, 1},  {"findg4", findg4, 1.45f, 1},
        {"findg4", findg4, 6.0f, 3},  {"findg4", findg4, 6.01f, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(c.grade(c.value), c.expected) << c.ladder << "(" << c.value << ")";
    for (auto grade : {findg1, findg2, findg3, findg4}) {
        EXPECT_EQ(grade(0), 0);
        EXPECT_EQ(grade(-7.5f), 0);
    }
}

TEST(SymmetryLadders, StepGradeDoublesItsStep) {
    struct Case {
        float value, step;
        int16_t expected;
    };
    const Case cases[] = {
        {1.2f, 1.2f, 0}, {1.3f, 1.2f, 1}, {2.4f, 1.2f, 1},  {4.8f, 1.2f, 2},  {9.6f, 1.2f, 3},
        {9.7f, 1.2f, 4}, {3.0f, 1.2f, 2}, {17.6f, 2.2f, 3}, {17.7f, 2.2f, 4}, {-1, 2.9f, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(StepGrade(c.value, c.step), c.expected) << c.value << " on " << c.step;
}

}  // namespace
}  // namespace facetrix
