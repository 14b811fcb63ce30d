// Moves crown, pavilion and star values onto each laboratory's measuring grid
// before they are looked up in its tables. The value comes as its decimal text
// and is worked on digit by digit.
#pragma once

#include <cstdint>
#include <string>

namespace facetrix {

// The crown angle on the grid of laboratory LabType (lab::Lab): even tenths for AGS,
// half degrees for AGS Gold, GIA and HRD Hearts & Arrows, and 0 for any other laboratory.
double FormatCrown(const std::string& eCrown, int16_t LabType);
// The pavilion angle: even tenths for AGS and AGS Gold, truncated even tenths for GIA
// and HRD Hearts & Arrows, 0 for any other laboratory.
double FormatPavilion(const std::string& ePavilion, int16_t LabType);
// As FormatPavilion with the strict even tenth for AGS and AGS Gold, and IIDGR among them.
double FormatPavilion_1(const std::string& ePavilion, int16_t LabType);
// The star length on multiples of 5, whatever the type. remainder receives the
// whole star length modulo 5 when the text reads as a number.
double FormatStar(const std::string& eStar, double& remainder);

}  // namespace facetrix
