// FacetWare's girdle thickness and total height from the angles (snapped to the GIA
// grid), the table (a whole percent) and a total height.

#include "common/cut_geometry.h"
#include "common/laboratory.h"
#include "common/round_off.h"
#include "engines/gia/gia_engine.h"
#include "program.h"
#include "vb/number.h"

namespace facetrix {

namespace {
// Turns FacetWare's angles, table and total height into the girdle thickness left between crown
// and pavilion, and back into a total height. Both engine methods go through the one helper, so
// they work from the same snapped angles and rounded table. The girdle is what remains of the
// total height, and the total height is built up again from a girdle brought to a half-percent
// step.
struct Heights {
    double pavilionDepth, crownHeight, girdle;
};

// The girdle is the remainder: 61.5 in total with depths of 43.1 and 15.0 leaves 3.4. It comes out
// negative when the two depths exceed the total.
Heights facetWareHeights(GiaLabTables& tables, double xPav, double xCrn, double xTab, double xThta) {
    const double p = tables.FormatPavilion(vb::CStr(xPav), lab::GIA);
    const double c = tables.FormatCrown(vb::CStr(xCrn), lab::GIA);
    const double hp = geometry::pavilionDepth(p);
    const double t = xPublicVar::RoundOff(xTab, 0);
    const double hc = geometry::crownHeight(t, c);
    const double g = xPublicVar::RoundOff(xPublicVar::RoundOff(xThta, 1) - hp - hc, 2);
    return {hp, hc, g};
}
}  // namespace

double GiaFamilyEngine::FWGirdle(double xPav, double xCrn, double xTab, double xThta) {
    return facetWareHeights(fnc(), xPav, xCrn, xTab, xThta).girdle;
}

double GiaFamilyEngine::FWTotalHeight(double xPav, double xCrn, double xTab, double xThta) {
    const Heights h = facetWareHeights(fnc(), xPav, xCrn, xTab, xThta);
    double s = xPublicVar::RoundOff(2 * h.girdle, 0) / 2;
    // Up to 6.5 the girdle goes up to the next half, not to the nearest: 3.1 first gives 3.0, then
    // the step from 3.0 to 3.5 makes it 3.5. Above 6.5 the nearest half stands, so 6.7 stays 6.5.
    if (h.girdle > 0 && h.girdle <= 6.5)
        for (double d = 0; d <= 6.0; d += 0.5)
            if (d < h.girdle && h.girdle <= d + 0.5) {
                s = d + 0.5;
                break;
            }
    return xPublicVar::RoundOff(s + h.crownHeight + h.pavilionDepth, 1);
}

}  // namespace facetrix
