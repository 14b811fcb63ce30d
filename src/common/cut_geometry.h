// The proportions of a round brilliant that follow from one another by the tangent:
// the pavilion depth from the pavilion angle, the crown height from the table and the
// crown angle, and back. Each gives the plain value, and the caller rounds it as its
// own step does; where a formula rounds inside, the digits are a parameter.
#pragma once

#include "common/division.h"
#include "common/round_off.h"

#include <cmath>
#include <cstdint>

namespace facetrix::geometry {

// Pi as the program writes it, and degrees to radians by it.
constexpr double kPi = 3.14159265358979;
constexpr double kDegToRad = kPi / 180;
// Radians to degrees by 22/7 for pi, as the girdle and recut steps have always turned
// a crown height back into an angle.
constexpr double kRadiansToDegrees22Over7 = 57.27272727272727;

inline double tanDeg(double degrees) { return std::tan(degrees * kDegToRad); }
// The same with the angle turned as degrees x pi / 180, the product first, as the weight
// estimate and the drawn profile turn it (the last bit may differ from tanDeg's).
inline double tanDegProductFirst(double degrees) { return std::tan(degrees * kPi / 180); }

// The tangent an angle in degrees is taken by.
using Tangent = double (*)(double degrees);

// The diameter the GIA-rounded values are taken of: the mean of the smallest and largest
// diameter, or the mean diameter measured when the export lacks either (not above 0).
inline double meanExtremeDiameter(double smallest, double largest, double measured) {
    return smallest > 0 && largest > 0 ? (smallest + largest) / 2 : measured;
}

// Pavilion depth, % of the diameter, of a pavilion that ends in a point.
inline double pavilionDepth(double pavilionAngle, Tangent tangent = tanDeg) { return 50 * tangent(pavilionAngle); }

// The same in mm for a diameter in mm.
inline double pavilionDepthMm(double diameter, double pavilionAngle, Tangent tangent = tanDeg) {
    return diameter * tangent(pavilionAngle) / 2;
}

// Pavilion depth, % of the diameter, of a pavilion whose culet spans culet % of it.
inline double pavilionDepthToCulet(double culet, double pavilionAngle) {
    return (100 - culet) / 2 * tanDeg(pavilionAngle);
}

// Pavilion depth rounded to `digits`, less the culet's share (culet in mm over the
// diameter in mm).
inline double pavilionDepthLessCulet(double pavilionAngle, double culetMm, double diameter, int16_t digits = 2) {
    return xPublicVar::RoundOff(vb::Variant(pavilionDepth(pavilionAngle)), digits) - divide(50 * culetMm, diameter);
}

// The pavilion angle (degrees) whose pavilion, less the culet's share, is depth % deep:
// the inverse of pavilionDepthLessCulet before its rounding.
inline double pavilionAngleLessCulet(double depth, double culetMm, double diameter) {
    return std::atan((depth + divide(50 * culetMm, diameter)) / 50) / kDegToRad;
}

// Crown height, % of the diameter, over the table (%) at the crown angle.
inline double crownHeight(double table, double crownAngle, Tangent tangent = tanDeg) {
    return (100 - table) / 2 * tangent(crownAngle);
}

// The table (%) that the crown height leaves at the crown angle.
inline double tableFromCrown(double crownHeight, double crownAngle) {
    return 100 - divide(2 * crownHeight, tanDeg(crownAngle));
}

// The crown angle (degrees) of a crown height over the table.
inline double crownAngle(double crownHeight, double table) {
    return divide(std::atan(divide(crownHeight, (100 - table) * 0.5)), kDegToRad);
}
// The same by 22/7 for pi.
inline double crownAngleBy22Over7(double crownHeight, double table) {
    return std::atan(divide(crownHeight, (100 - table) / 2)) * kRadiansToDegrees22Over7;
}

// The pavilion angle (degrees, by 22/7 for pi) of a pointed pavilion's depth.
inline double pavilionAngleBy22Over7(double pavilionDepth) {
    return std::atan(pavilionDepth / 50) * kRadiansToDegrees22Over7;
}

}  // namespace facetrix::geometry
