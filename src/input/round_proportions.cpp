// The computed proportions of a round stone.

#include "input/round_proportions.h"

#include "common/cut_geometry.h"
#include "common/round_off.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix {

// A name outside the four gives the same empty text as an angle or table without a value, so a
// caller cannot tell the two apart.
std::string RoundProportions::text(const std::string& name) const {
    const auto textOf = [](const vb::Variant& v) { return v.isNull() ? std::string() : v.toText(); };
    if (name == "Calc_Crn") return textOf(crownAngle);
    if (name == "Calc_Pav") return textOf(pavilionAngle);
    if (name == "Calc_Tbl") return textOf(table);
    // The float has no null state; only girdleComputed tells a girdle that failed from one that
    // came out as zero.
    if (name == "Calc_Grd") return vb::CStr(girdle);
    return std::string();
}

// Each value on its own: one the stone's values cannot give stays empty.
RoundProportions roundProportions(const ParamArray& p) {
    RoundProportions r;
    vb::step([&] {
        const double table = vb::Val(p.at(stone::Table)), crown = vb::Val(p.at(stone::CrownHeight));
        r.crownAngle = xPublicVar::RoundOff(vb::Variant(geometry::crownAngleBy22Over7(crown, table)), 2);
    });
    vb::step([&] {
        const double angle = geometry::pavilionAngleBy22Over7(vb::Val(p.at(stone::PavilionDepth)));
        r.pavilionAngle = xPublicVar::RoundOff(vb::Variant(angle), 2);
    });
    vb::step([&] { r.table = xPublicVar::RoundOff(vb::Variant(p.at(stone::Table)), 2); });
    // CDbl fails on text such as "-", where Val above reads 0. The step then ends before the
    // assignment, so girdle keeps its 0 and the flag is false. Total 61.5, pavilion 43.1 and crown
    // 15 leave 3.4.
    r.girdleComputed = vb::step([&] {
        const double girdle = (vb::CDbl(p.at(stone::TotalDepth)) - vb::CDbl(p.at(stone::PavilionDepth))) -
                              vb::CDbl(p.at(stone::CrownHeight));
        r.girdle = static_cast<float>(xPublicVar::RoundOff(vb::Variant(girdle), 2));
    });
    return r;
}

}  // namespace facetrix
