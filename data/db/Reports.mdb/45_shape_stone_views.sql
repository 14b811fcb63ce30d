-- The stone as loaded, for the reports of a fancy or step-cut stone: the report window's road
-- fills the shape's own tables and writes no row of YK08_ACTUAL (a round stone's record), so
-- these views give the reports the same column names read from the shape's tables. What the
-- shape's export has no key for (star, lower halves, the round stone's grades and border
-- marks) stays empty.

CREATE VIEW "Fancy_ACTUAL" AS
SELECT f1."RID" AS "RID",
       f1."CUTTING_TYPE" AS "Shape",
       f1."STONE_ID" AS "ACT_STONE_ID",
       NULL AS "ACT_STONE_ID_label",
       f1."WEIGHT_4_CT" AS "ACT_Weight",
       f1."WIDTH_MM" AS "ACT_DIAMETER_1",
       f1."LENGTH_MM" AS "ACT_DIAMETER_2",
       f1."TABLE_PC" AS "ACT_TABLE_PC",
       f2."CROWN_ANGLE_DEG" AS "ACT_CROWN_ANGLE",
       f2."CROWN_HEIGHT_PC" AS "ACT_CROWN_HEIGHT_PC",
       f3."PAVILION_ANGLE_DEG" AS "ACT_PAVILION_ANGLE",
       f3."PAVILION_DEPTH_PC" AS "ACT_PAVILION_DEPTH_PC",
       f4."GIRDLE_WIDE_BEZEL" AS "ACT_GIRDLE_BEZEL_PC",
       NULL AS "ACT_GIRDLE_BONE_PC",
       f1."TOTAL_DEPTH_PC" AS "ACT_TOTAL_DEPTH_PC",
       f1."TOTAL_DEPTH_MM" AS "ACT_TOTAL_DEPTH_MM",
       NULL AS "ACT_STAR_PC",
       NULL AS "ACT_LOWER_HALVES_PC",
       f4."CULET_PC" AS "ACT_CULET_PC",
       NULL AS "ACT_GIA_BORDER_LINE",
       NULL AS "ACT_GIA_BORDER_LINE_SYM",
       NULL AS "ACT_GIA_OVERALL_GRADE",
       NULL AS "ACT_AGS_OVERALL_GRADE"
FROM "FancyRound1" f1
LEFT JOIN "FancyRound2" f2 ON f2."RID" = f1."RID"
LEFT JOIN "FancyRound3" f3 ON f3."RID" = f1."RID"
LEFT JOIN "FancyRound4" f4 ON f4."RID" = f1."RID";

CREATE VIEW "Prince_ACTUAL" AS
SELECT p1."RID" AS "RID",
       p1."CUTTING_TYPE" AS "Shape",
       p1."STONE_ID" AS "ACT_STONE_ID",
       NULL AS "ACT_STONE_ID_label",
       p1."WEIGHT_4_CT" AS "ACT_Weight",
       p2."WIDTH_MM" AS "ACT_DIAMETER_1",
       p2."LENGTH_MM" AS "ACT_DIAMETER_2",
       p3."TABLE_PC" AS "ACT_TABLE_PC",
       p4."CROWN_ANGLE_DEG" AS "ACT_CROWN_ANGLE",
       p4."CROWN_HEIGHT_PC" AS "ACT_CROWN_HEIGHT_PC",
       p6."PAVILION_ANGLE_DEG" AS "ACT_PAVILION_ANGLE",
       p6."PAVILION_DEPTH_PC" AS "ACT_PAVILION_DEPTH_PC",
       p8."GIRDLE_WIDE_BEZEL" AS "ACT_GIRDLE_BEZEL_PC",
       NULL AS "ACT_GIRDLE_BONE_PC",
       p2."TOTAL_DEPTH_PC" AS "ACT_TOTAL_DEPTH_PC",
       p2."TOTAL_DEPTH_MM" AS "ACT_TOTAL_DEPTH_MM",
       NULL AS "ACT_STAR_PC",
       NULL AS "ACT_LOWER_HALVES_PC",
       p9."CULET_PC" AS "ACT_CULET_PC",
       NULL AS "ACT_GIA_BORDER_LINE",
       NULL AS "ACT_GIA_BORDER_LINE_SYM",
       NULL AS "ACT_GIA_OVERALL_GRADE",
       NULL AS "ACT_AGS_OVERALL_GRADE"
FROM "Prince1" p1
LEFT JOIN "Prince2" p2 ON p2."RID" = p1."RID"
LEFT JOIN "Prince3" p3 ON p3."RID" = p1."RID"
LEFT JOIN "Prince4" p4 ON p4."RID" = p1."RID"
LEFT JOIN "Prince6" p6 ON p6."RID" = p1."RID"
LEFT JOIN "Prince8" p8 ON p8."RID" = p1."RID"
LEFT JOIN "Prince9" p9 ON p9."RID" = p1."RID";
