// The four fixed symmetry ladders and the scaled one.

#include "engines/symmetry_ladders.h"

namespace facetrix {

namespace {
// Tests the bounds from the smallest up, so the first one not exceeded decides the grade; this
// works only with ascending bounds.
int16_t ladder(float value, float b1, float b2, float b3, float b4) {
    if (value <= b1) return 0;
    if (value <= b2) return 1;
    if (value <= b3) return 2;
    if (value <= b4) return 3;
    return 4;
}
}  // namespace

int16_t findg1(float r33) { return ladder(r33, 0.7f, 1.4f, 2.8f, 5.6f); }
int16_t findg2(float r33) { return ladder(r33, 0.5f, 1.0f, 1.9f, 4.0f); }
int16_t findg3(float r33) { return ladder(r33, 1.0f, 2.0f, 3.9f, 8.0f); }
int16_t findg4(float value) { return ladder(value, 0.7f, 1.5f, 3.0f, 6.0f); }

// A step of 0.5 gives bounds 0.5, 1, 2 and 4, so 1.2 grades 2.
int16_t StepGrade(float value, float step) {
    const float b2 = step * 2, b3 = step * 4, b4 = step * 8;
    return ladder(value, step, b2, b3, b4);
}

}  // namespace facetrix
