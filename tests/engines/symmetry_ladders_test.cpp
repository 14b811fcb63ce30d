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

// Every bound of every ladder: on it the better grade, one step of the values it grades
// beyond it the next (findg1 and findg2 grade offsets of three decimals, findg3 and
// findg4 values of at most two; the scaled ladders values of one decimal, on the steps
// the symmetry grades use).
TEST(SymmetryLadders, EveryBoundHoldsItsGradeAndOneStepBeyondIsTheNext) {
    struct Ladder {
        const char* name;
        int16_t (*grade)(float);
        float step;  // 0 for a fixed ladder
        float bound[4], beyond[4];
    };
    const Ladder ladders[] = {
        {"findg1", findg1, 0, {0.7f, 1.4f, 2.8f, 5.6f}, {0.701f, 1.401f, 2.801f, 5.601f}},
        {"findg2", findg2, 0, {0.5f, 1.0f, 1.9f, 4.0f}, {0.501f, 1.001f, 1.901f, 4.001f}},
        {"findg3", findg3, 0, {1.0f, 2.0f, 3.9f, 8.0f}, {1.01f, 2.01f, 3.91f, 8.01f}},
        {"findg4", findg4, 0, {0.7f, 1.5f, 3.0f, 6.0f}, {0.71f, 1.51f, 3.01f, 6.01f}},
        {"StepGrade on 1.2", nullptr, 1.2f, {1.2f, 2.4f, 4.8f, 9.6f}, {1.3f, 2.5f, 4.9f, 9.7f}},
        {"StepGrade on 1.4", nullptr, 1.4f, {1.4f, 2.8f, 5.6f, 11.2f}, {1.5f, 2.9f, 5.7f, 11.3f}},
        {"StepGrade on 2.2", nullptr, 2.2f, {2.2f, 4.4f, 8.8f, 17.6f}, {2.3f, 4.5f, 8.9f, 17.7f}},
        {"StepGrade on 2.9", nullptr, 2.9f, {2.9f, 5.8f, 11.6f, 23.2f}, {3.0f, 5.9f, 11.7f, 23.3f}},
        {"StepGrade on 4.8", nullptr, 4.8f, {4.8f, 9.6f, 19.2f, 38.4f}, {4.9f, 9.7f, 19.3f, 38.5f}},
        {"StepGrade on 7.2", nullptr, 7.2f, {7.2f, 14.4f, 28.8f, 57.6f}, {7.3f, 14.5f, 28.9f, 57.7f}},
    };
    for (const auto& l : ladders) {
        auto grade = [&](float v) { return l.grade ? l.grade(v) : StepGrade(v, l.step); };
        for (int16_t k = 0; k < 4; ++k) {
            EXPECT_EQ(grade(l.bound[k]), k) << l.name << " at " << l.bound[k];
            EXPECT_EQ(grade(l.beyond[k]), k + 1) << l.name << " at " << l.beyond[k];
        }
    }
}

}  // namespace
}  // namespace facetrix
