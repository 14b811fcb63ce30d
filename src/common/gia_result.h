// The GIA laboratory's result as the program keeps it (GiaState::result): what each GIA
// grading leaves besides its engine's fields, the GIA panel as the main window last
// showed it, and the girdle thickness the manual entry passes to the next gradings. The
// engines and the grade panel write it; the records, the FacetWare and symmetry windows
// read it, and the main window only shows it.
#pragma once

#include "vb/variant.h"

#include <optional>
#include <string>

namespace facetrix {

// Left by every GIA grading, whichever GIA engine graded (the shared one, a border
// check's trial, a record's or an export's own): the last grading's.
struct GiaGradingNotes {
    std::string gridClass;     // the class of the proportions grid
    vb::Variant gridColour;    // its colour number
    std::string girdleClass;   // the class of the girdle description
    vb::Variant girdleColour;  // its colour number, Empty until a grading coloured it
};

// The GIA panel's rows as the main window shows them after a grading with the GIA tab
// selected. A row the GIA panel does not write reads "".
struct GiaPanel {
    std::string overall;        // FinalGrade
    std::string proportions;    // Table: table, crown and pavilion together
    std::string pavilion;       // Pavilion: the proportions grid's class
    std::string girdle;         // Girdle: the girdle description's class
    std::string pavilionDepth;  // PavilionDpt: the pattern grade of the moment
    std::string lower, star;
    std::string paintCrown, paintPavilion, paintSum;  // DIG_PAINT_CRN, _PAV, _SUM
    std::string girdleThickness;                      // BZavg
    std::string bezelMax, boneMax, narrowMin;         // BZmax, BNmax, NRmin
    std::string girdleType, girdleTypeWord;           // GirdleType, GirdleTypeDesc
    std::string totalDepth, totalDepthGia;            // TotalHgt, GiaTotalHgt
    std::string culet;
    std::string culetWord;  // CuletDesc, in upper case
    std::string spread;     // Deduction
    // The girdle's words: BZminDesc, BZmaxDesc, BNminDesc, BNmaxDesc, NRminDesc, NRmaxDesc.
    std::string bezelMinWord, bezelMaxWord, boneMinWord, boneMaxWord, narrowMinWord, narrowMaxWord;
    std::string girdleWord;  // GirdleDesc
};

struct GiaResult {
    GiaGradingNotes notes;
    // Set while the main window's panel shows GIA's grading: from the GIA panel's writing
    // to the next emptying of the panel.
    std::optional<GiaPanel> panel;
    // The GIA girdle thickness the manual entry worked out, passed to every GIA grading
    // after it; "" until then.
    std::string manualGirdleThickness;
};

// What the main window shows in one result row: the GIA panel's row while the panel
// shows GIA, else the window's own caption (another laboratory's panel, or the "-" of a
// window never graded), which windowCaption() reads.
template <class WindowCaption>
std::string shownText(const GiaResult& result, std::string GiaPanel::*row, WindowCaption&& windowCaption) {
    if (result.panel) return (*result.panel).*row;
    return windowCaption();
}

}  // namespace facetrix
