// The vocabulary of the change procedures: StoneParams read leniently or strictly,
// the fixed and plain number texts, tangents in degrees, the lock boxes and the
// parameter boxes of the main window as the rules read them.
#pragma once

#include "input/stone_params.h"

#include <optional>
#include <string>

namespace facetrix {

struct Program;
class WindowViews;

namespace change {

// xPublicVar.RoundOff of a computed value.
double rounded(double value, int digits);
// The number's own text: "." as the point, no trailing zeros, 15 digits at most.
std::string plain(double value);
// The number with two or three decimals, halves away from zero.
std::string fixed2(double value);
std::string fixed3(double value);

// One run of a change procedure over the stone of the main window.
struct Stone {
    explicit Stone(Program& program);

    Program& program;
    ParamArray& P;
    WindowViews& views;  // the main window's boxes
    // The girdle means stay as they stand, not worked out again from their extremes (a
    // value picked from a list changes that value alone).
    bool girdleMeansKept = false;

    // The leading number of entry i ("-" reads as 0).
    double value(int i) const;
    // Entry i as a whole number; a text that is no number fails (vb::Failure).
    double number(int i) const;
    std::string& at(int i) { return P.at(static_cast<std::size_t>(i)); }

    // The culet in mm as its percentage and the diameter give it, unrounded, so that the
    // manual change's pavilion depth does not follow how the millimetre entry was last
    // written (0.013 or 0.01); entry 34 when the percentage is no number.
    double culetMm() const;
    // The pavilion depth in % for a pavilion angle, less the culet's share:
    // rounded 2 of 50 x tan(angle), less 50 x culet in mm / diameter; the culet in mm is
    // entry 34 as written unless given.
    double pavilionDepthFor(double angle) const;
    double pavilionDepthFor(double angle, double culetMm) const;
    // The crown height for a crown angle at the stored table (rounded to 2);
    // nothing when the table or the angle is no number.
    std::optional<double> crownHeightFor(double crownAngle) const;
    std::optional<double> crownHeightForStoredAngle() const;
    // Table from height: rounded 2 of 100 - crown height / tan(crown angle) x 2.
    std::string tableFromHeight() const;
    // Angle from height: rounded 2 of arc(crown height / ((100 - table) / 2)).
    std::string angleFromHeight(double crownHeight, double table) const;

    // Lock box CheBx(i) is set: its kept state is 1.
    bool locked(int box) const;
    // The text of parameter box TeBox(i) and its leading number.
    std::string boxText(int box) const;
    double shown(int box) const;

    // A message in a modal box with the information icon and the program's title.
    void inform(const std::string& text) const;
};

// Where the change procedures stand in the chain, by ChangedParamIndex; nothing
// when the index holds no number.
std::optional<int> changedIndex(const Program& program);

}  // namespace change
}  // namespace facetrix
