// Which field of a fixed laboratory's grading each column of its result row takes.

#include "multigrade/cut_row_columns.h"

#include <string>

namespace facetrix {

using namespace gradeItem;

// Several names differ from the field they receive. The FacetWare girdle value is stored
// as the number 0.
CutRowColumns giaFamilyRowColumns(const LabResult& r) {
    // Call this after grading, since it only reads what the engine left in r. CUT_TABLE_PC takes
    // the Proportions class, not a table class, and CUT_GIRDLE_TYPE takes DigPaint, while the
    // girdle type itself goes to GIRDLE_TYPE_DEV as a word. The six girdle words run in pairs,
    // plain column then _MAX, for bezel, bone and narrow: girdle[2] and girdle[3] are the two bone
    // words. CUT_FW_GIRDLE_VALUE is a constant, so it is 0 even when the engine did not grade.
    return {
        {"CUT_TABLE_PC", r[Proportions].name},
        {"CUT_LENGTH_GIRDLE_FACET", r[LowerHalf].name},
        {"CUT_STAR_RATIO_PC", r[Star].name},
        {"CUT_GIRDLE_WIDE_BEZEL", r[GirdleBezel].name},
        {"CUT_GIRDLE_WIDE_BONE", r[GirdleBone].name},
        {"CUT_GIRDLE_NARROW", r[GirdleNarrow].name},
        {"CUT_GIRDLE_TYPE", r[DigPaint].name},
        {"CUT_TOTAL_DEPTH_PC", r[TotalDepth].name},
        {"CUT_CULET_PC", r[Culet].name},
        {"CUT_SPREAD_PC", r[Spread].name},
        {"GIRDLE_TYPE_DEV", r[GirdleType].word},
        {"CUT_GIRDLE_WIDE_BEZEL_DESC", r.girdle[0].word},
        {"CUT_GIRDLE_WIDE_BEZEL_DESC_MAX", r.girdle[1].word},
        {"CUT_GIRDLE_WIDE_BONE_DESC", r.girdle[2].word},
        {"CUT_GIRDLE_WIDE_BONE_DESC_MAX", r.girdle[3].word},
        {"CUT_GIRDLE_NARROW_DESC", r.girdle[4].word},
        {"CUT_GIRDLE_NARROW_DESC_MAX", r.girdle[5].word},
        {"CUT_FINALGIRDLE_DESC", r[FinalGirdle].word},
        {"CUT_FINALGIRDLEGRADE", r[FinalGirdle].name},
        {"CUT_FW_TOTALHEIGHT_VALUE", r[TotalDepthGia].value},
        {"CUT_FW_TOTALHEIGHT", r[TotalDepthGia].name},
        {"CUT_FW_GIRDLE_VALUE", 0.0},
        {"CUT_FW_GIRDLE", r[GirdleThickness].name},
        {"DIG_PAINT_CRN", r[PaintCrown].value},
        {"DIG_PAINT_CRNClass", r[PaintCrown].name},
        {"DIG_PAINT_PAV", r[PaintPavilion].value},
        {"DIG_PAINT_PAVClass", r[PaintPavilion].name},
        {"DIG_PAINT_SUM", r[PaintSum].value},
        {"DIG_PAINT_SUMClass", r[PaintSum].name},
    };
}

// Places the lower-half class in CUT_DEPTH_GIRDLE_FACET and the star class in CUT_STAR_ANGLE_DEG,
// where the GIA family uses CUT_LENGTH_GIRDLE_FACET and CUT_STAR_RATIO_PC. Without spread,
// CUT_SPREAD_PC is still listed with an empty text, so the writer stores that text instead of
// skipping the column.
CutRowColumns agsRowColumns(const LabResult& r, bool spread) {
    return {
        {"CUT_TABLE_PC", r[Proportions].name},
        {"CUT_DEPTH_GIRDLE_FACET", r[LowerHalf].name},
        {"CUT_STAR_ANGLE_DEG", r[Star].name},
        {"CUT_GIRDLE_WIDE_BEZEL", r[GirdleBezel].name},
        {"CUT_GIRDLE_WIDE_BONE", r[GirdleBone].name},
        {"CUT_GIRDLE_NARROW", r[GirdleNarrow].name},
        {"CUT_CULET_MM", r[Culet].name},
        {"CUT_CULET_MM_DESC", r[Culet].word},
        {"CUT_SPREAD_PC", spread ? r[Spread].name : std::string()},
        {"CUT_GIRDLE_WIDE_BEZEL_DESC", r.girdle[0].word},
        {"CUT_GIRDLE_WIDE_BEZEL_DESC_MAX", r.girdle[1].word},
        {"CUT_GIRDLE_WIDE_BONE_DESC", r.girdle[2].word},
        {"CUT_GIRDLE_WIDE_BONE_DESC_MAX", r.girdle[3].word},
        {"CUT_GIRDLE_NARROW_DESC", r.girdle[4].word},
        {"CUT_GIRDLE_NARROW_DESC_MAX", r.girdle[5].word},
        {"CUT_FINALGIRDLE_DESC", r[FinalGirdle].word},
    };
}

// The two girdle descriptions come from the words of the GirdleBezel and GirdleNarrow items, not
// from the r.girdle array that the GIA and AGS lists read. Each fills the plain column, and its
// _MAX partner is emptied.
CutRowColumns heartsArrowsRowColumns(const LabResult& r) {
    const std::string none;
    // Ungraded columns are listed with an empty text so that they are written too. That includes
    // CUT_FW_TOTALHEIGHT_VALUE, which the GIA list fills from a value field.
    return {
        {"CUT_TABLE_PC", r[Proportions].name},
        {"CUT_DEPTH_GIRDLE_FACET", r[LowerHalf].name},
        {"CUT_STAR_RATIO_PC", none},
        {"CUT_GIRDLE_WIDE_BEZEL", r[GirdleBezel].name},
        {"CUT_GIRDLE_WIDE_BONE", none},
        {"CUT_GIRDLE_NARROW", r[GirdleNarrow].name},
        {"CUT_GIRDLE_TYPE", none},
        {"CUT_TOTAL_DEPTH_PC", none},
        {"CUT_CULET_PC", r[Culet].name},
        {"CUT_SPREAD_PC", none},
        {"GIRDLE_TYPE_DEV", none},
        {"CUT_GIRDLE_WIDE_BEZEL_DESC", r[GirdleBezel].word},
        {"CUT_GIRDLE_WIDE_BEZEL_DESC_MAX", none},
        {"CUT_GIRDLE_WIDE_BONE_DESC", none},
        {"CUT_GIRDLE_WIDE_BONE_DESC_MAX", none},
        {"CUT_GIRDLE_NARROW_DESC", r[GirdleNarrow].word},
        {"CUT_GIRDLE_NARROW_DESC_MAX", none},
        {"CUT_FINALGIRDLE_DESC", none},
        {"CUT_FINALGIRDLEGRADE", none},
        {"CUT_FW_TOTALHEIGHT_VALUE", none},
        {"CUT_FW_TOTALHEIGHT", none},
    };
}

// Here CUT_TABLE_PC takes the Table class itself, unlike the other three lists, which put
// Proportions there. Only class names are passed on. Columns such as the spread and the girdle
// descriptions are left out, not emptied, so storing this list does not touch them.
CutRowColumns hrd2009RowColumns(const LabResult& r) {
    return {
        {"CUT_TABLE_PC", r[Table].name},
        {"CUT_CROWN_HEIGHT_PC", r[CrownHeight].name},
        {"CUT_PAVILION_ANGLE_DEG", r[PavilionAngle].name},
        {"CUT_PAVILION_DEPTH_PC", r[PavilionDepth].name},
        {"CUT_CROWN_ANGLE_DEG", r[CrownAngle].name},
        {"CUT_DEPTH_GIRDLE_FACET", r[LowerHalf].name},
        {"CUT_STAR_RATIO_PC", r[Star].name},
        {"CUT_GIRDLE_WIDE_BEZEL", r[GirdleBezel].name},
        {"CUT_GIRDLE_WIDE_BONE", r[GirdleBone].name},
        // Both windows repeat the lower-half class here, so a row the report window
        // writes again holds what the main window's row held.
        {"CUT_LENGTH_GIRDLE_FACET", r[LowerHalf].name},
        {"CUT_TOTAL_DEPTH_PC", r[TotalDepth].name},
        {"CUT_CULET_PC", r[Culet].name},
    };
}

}  // namespace facetrix
