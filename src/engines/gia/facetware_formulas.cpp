// FacetWare's girdle thickness and total height from the angles (snapped to the GIA
// grid), the table (a whole percent) and a total height.

#include "common/app_state.h"
#include "common/laboratory.h"
#include "common/round_off.h"
#include "engines/gia/gia_engine.h"
#include "program.h"
#include "vb/number.h"

#include <cmath>

namespace facetrix {

namespace {
struct Heights {
    double pavilionDepth, crownHeight, girdle;
};

Heights facetWareHeights(GiaLabTables& tables, double degToRad, double xPav, double xCrn, double xTab, double xThta) {
    const double p = tables.FormatPavilion(vb::CStr(xPav), lab::GIA);
    const double c = tables.FormatCrown(vb::CStr(xCrn), lab::GIA);
    const double hp = std::tan(p * degToRad) * 50;
    const double t = xPublicVar::RoundOff(xTab, 0);
    const double hc = std::tan(c * degToRad) * (100 - t) / 2;
    const double g = xPublicVar::RoundOff(xPublicVar::RoundOff(xThta, 1) - hp - hc, 2);
    return {hp, hc, g};
}
}  // namespace

double GiaFamilyEngine::FWGirdle(double xPav, double xCrn, double xTab, double xThta) {
    return facetWareHeights(fnc(), program_.app.DegToRad, xPav, xCrn, xTab, xThta).girdle;
}

double GiaFamilyEngine::FWTotalHeight(double xPav, double xCrn, double xTab, double xThta) {
    const Heights h = facetWareHeights(fnc(), program_.app.DegToRad, xPav, xCrn, xTab, xThta);
    double s = xPublicVar::RoundOff(2 * h.girdle, 0) / 2;
    if (h.girdle > 0 && h.girdle <= 6.5)
        for (double d = 0; d <= 6.0; d += 0.5)
            if (d < h.girdle && h.girdle <= d + 0.5) {
                s = d + 0.5;
                break;
            }
    return xPublicVar::RoundOff(s + h.crownHeight + h.pavilionDepth, 1);
}

}  // namespace facetrix
