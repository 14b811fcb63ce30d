// The symmetry threshold ladders: a deviation becomes a grade 0 (best) to 4 by four
// ascending bounds, compared in single precision; a value on a bound takes the
// better grade, and a value at or below zero grades 0.
#pragma once

#include <cstdint>

namespace facetrix {

// Bounds 0.7, 1.4, 2.8, 5.6.
int16_t findg1(float r33);
// Bounds 0.5, 1.0, 1.9, 4.0.
int16_t findg2(float r33);
// Bounds 1.0, 2.0, 3.9, 8.0.
int16_t findg3(float r33);
// Bounds 0.7, 1.5, 3.0, 6.0.
int16_t findg4(float value);
// Bounds step, 2 step, 4 step and 8 step, each product in single precision.
int16_t StepGrade(float value, float step);

// A stone whose export lacks its smallest or largest diameter (DIAMETER_MM_MIN or
// DIAMETER_MM_MAX missing, 0 or less): no deviation relative to the diameter can be taken,
// so its symmetry cannot be called good and counts as the worst grade, wherever it is
// graded (the cut grade's symmetry and the GIA symmetry table alike).
inline bool symmetryDiameterMissing(double smallest, double largest) { return smallest <= 0 || largest <= 0; }
inline constexpr int16_t kSymGradeWithoutDiameter = 4;

}  // namespace facetrix
