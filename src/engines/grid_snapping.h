// Moves crown, pavilion and star values onto each laboratory's measuring grid
// before they are looked up in its tables. The value comes as its decimal text
// and is worked on digit by digit.
#pragma once

#include <cstdint>
#include <string>

namespace facetrix {

// The crown angle on the laboratory's grid: even tenths for 0, half degrees for
// 1, 2 and 3, and 0 for any other laboratory type.
double FormatCrown(const std::string& eCrown, int16_t LabType);
// The pavilion angle: even tenths for 0 and 1, truncated even tenths for 2 and 3,
// 0 for any other type.
double FormatPavilion(const std::string& ePavilion, int16_t LabType);
// As FormatPavilion with the strict even tenth for 0 and 1, and 7 accepted.
double FormatPavilion_1(const std::string& ePavilion, int16_t LabType);
// The star length on multiples of 5, whatever the type. remainder receives the
// whole star length modulo 5 when the text reads as a number.
double FormatStar(const std::string& eStar, double& remainder);

}  // namespace facetrix
