// The layout both border-line viewers give their limits grid.

#include "forms/windows/border_viewers.h"

namespace facetrix {

void matchLimitsGrid(forms::Grid& MSF, forms::Grid& ssGrid) {
    // The rows must exist before the loop writes their heights and captions.
    ssGrid.setRows(MSF.Rows());
    for (int i = 0; i < MSF.Rows(); ++i) {
        MSF.setRowHeight(i, 290);
        ssGrid.setRowHeight(i, 290);
        // Rows 0 and 1 are headers, which headLimitsGrid fills.
        if (i >= 2) ssGrid.setTextMatrix(i, 0, MSF.TextMatrix(i, 0));
        // Alignment applies to the current cell, so row and column are set first; the result
        // grid's current cell ends up moved.
        MSF.setRow(i);
        for (int c = 1; c < MSF.Cols(); ++c) {
            MSF.setCol(c);
            MSF.setCellAlignment(forms::GridAlign::CenterCenter);
        }
    }
}

void headLimitsGrid(forms::Grid& ssGrid) {
    ssGrid.setTextMatrix(0, 0, "PARAMETERS");
    ssGrid.setTextMatrix(0, 1, "           LIMITS");
    for (int c = 0; c <= 1; ++c) {
        ssGrid.setRow(0);
        ssGrid.setCol(c);
        ssGrid.setCellFontBold(true);
    }
    ssGrid.setTextMatrix(1, 0, "");
    ssGrid.setTextMatrix(1, 1, "");
}

}  // namespace facetrix
