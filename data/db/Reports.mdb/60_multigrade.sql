-- The grade data of the cut-row writers: the stone's proportion values in one row, read
-- by column name, from the stone tables of the polished import ("GradeData") and from the
-- recut model's table ("RecutGradeData"). The AGS writer reads its lower-half and star
-- values at positions 9 and 10 (counting from 0): keep DEPTH_GIRDLE_FACET and
-- STAR_RATIO_PC there.
CREATE VIEW "GradeData" AS SELECT
    r1."DIAMETER_MM", r1."TABLE_PC", r2."PAVILION_ANGLE_DEG", r2."CROWN_ANGLE_DEG",
    r2."GIRDLE_WIDE_BEZEL_MIN", r2."GIRDLE_WIDE_BEZEL_MAX", r2."GIRDLE_NARROW_MIN", r2."GIRDLE_NARROW_MAX",
    r4."CULET_MM", r4."DEPTH_GIRDLE_FACET", r4."STAR_RATIO_PC",
    r2."GIRDLE_WIDE_BONE_MIN", r2."GIRDLE_WIDE_BONE_MAX", r4."CULET_PC", r5."SPREAD_PC",
    r4."LENGTH_GIRDLE_FACET", r5."PAV_PAINTING_DEG_AVG", r5."CRN_PAINTING_DEG_AVG", r4."TOTAL_DEPTH_PC",
    r2."GIRDLE_WIDE_BEZEL", r2."GIRDLE_NARROW", r2."GIRDLE_WIDE_BONE", r2."PAVILION_DEPTH_PC",
    r2."CROWN_HEIGHT_PC", r5."FISH_EYE_DEG", r5."KOZIBE_DEG"
FROM "Round1" r1, "Round2" r2, "Round4" r4, "Round5" r5;

CREATE VIEW "RecutGradeData" AS SELECT
    "DIAMETER_MM", "TABLE_PC", "PAVILION_ANGLE_DEG", "CROWN_ANGLE_DEG",
    "GIRDLE_WIDE_BEZEL_MIN", "GIRDLE_WIDE_BEZEL_MAX", "GIRDLE_NARROW_MIN", "GIRDLE_NARROW_MAX",
    "CULET_MM", "DEPTH_GIRDLE_FACET", "STAR_RATIO_PC",
    "GIRDLE_WIDE_BONE_MIN", "GIRDLE_WIDE_BONE_MAX", "CULET_PC", "SPREAD_PC",
    "LENGTH_GIRDLE_FACET", "PAV_PAINTING_DEG_AVG", "CRN_PAINTING_DEG_AVG", "TOTAL_DEPTH_PC",
    "GIRDLE_WIDE_BEZEL", "GIRDLE_NARROW", "GIRDLE_WIDE_BONE", "PAVILION_DEPTH_PC",
    "CROWN_HEIGHT_PC", "FISH_EYE_DEG", "KOZIBE_DEG"
FROM "RecutRound1";
