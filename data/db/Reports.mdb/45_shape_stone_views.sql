-- The stone as loaded, for the reports of a fancy or step-cut stone: the report window's road
-- fills the shape's own tables and writes no row of YK08_ACTUAL (a round stone's record), so
-- these views give the reports the same column names read from the shape's tables. What the
-- shape's export has no key for (star, lower halves, the bone girdle, the round stone's
-- grades and border marks) stays empty.
--
-- The weight follows the rule of the round stone's reader: CORRECTED_MASS, or WEIGHT_4_CT
-- where it gives no weight. The outline is the length and width of the export, or, where it
-- lacks them, its largest and smallest diameter; ACT_DIAMETER_1 is the width, ACT_DIAMETER_2
-- the length, and the length-to-width ratio is the export's, or worked out from them.

CREATE VIEW "Fancy_ACTUAL" AS
SELECT s."RID" AS "RID",
       s."CUTTING_TYPE" AS "Shape",
       s."STONE_ID" AS "ACT_STONE_ID",
       NULL AS "ACT_STONE_ID_label",
       CASE WHEN CAST(s."CORRECTED_MASS" AS REAL) > 0 THEN s."CORRECTED_MASS" ELSE s."WEIGHT_4_CT" END AS "ACT_Weight",
       s."Width" AS "ACT_DIAMETER_1",
       s."Length" AS "ACT_DIAMETER_2",
       CASE WHEN CAST(s."DIAMETER_RATIO" AS REAL) > 0 THEN s."DIAMETER_RATIO"
            WHEN CAST(s."Width" AS REAL) > 0 THEN round(CAST(s."Length" AS REAL) / CAST(s."Width" AS REAL), 2)
       END AS "ACT_DIAMETER_RATIO",
       s."TABLE_PC" AS "ACT_TABLE_PC",
       f2."CROWN_ANGLE_DEG" AS "ACT_CROWN_ANGLE",
       f2."CROWN_HEIGHT_PC" AS "ACT_CROWN_HEIGHT_PC",
       f3."PAVILION_ANGLE_DEG" AS "ACT_PAVILION_ANGLE",
       f3."PAVILION_DEPTH_PC" AS "ACT_PAVILION_DEPTH_PC",
       f4."GIRDLE_WIDE_BEZEL" AS "ACT_GIRDLE_BEZEL_PC",
       NULL AS "ACT_GIRDLE_BONE_PC",
       s."TOTAL_DEPTH_PC" AS "ACT_TOTAL_DEPTH_PC",
       s."TOTAL_DEPTH_MM" AS "ACT_TOTAL_DEPTH_MM",
       NULL AS "ACT_STAR_PC",
       NULL AS "ACT_LOWER_HALVES_PC",
       f4."CULET_PC" AS "ACT_CULET_PC",
       NULL AS "ACT_GIA_BORDER_LINE",
       NULL AS "ACT_GIA_BORDER_LINE_SYM",
       NULL AS "ACT_GIA_OVERALL_GRADE",
       NULL AS "ACT_AGS_OVERALL_GRADE"
FROM (SELECT f1.*,
             CASE WHEN CAST(f1."LENGTH_MM" AS REAL) > 0 THEN f1."LENGTH_MM" ELSE f1."DIAMETER_MM_MAX" END AS "Length",
             CASE WHEN CAST(f1."WIDTH_MM" AS REAL) > 0 THEN f1."WIDTH_MM" ELSE f1."DIAMETER_MM_MIN" END AS "Width"
      FROM "FancyRound1" f1) s
LEFT JOIN "FancyRound2" f2 ON f2."RID" = s."RID"
LEFT JOIN "FancyRound3" f3 ON f3."RID" = s."RID"
LEFT JOIN "FancyRound4" f4 ON f4."RID" = s."RID";

CREATE VIEW "Prince_ACTUAL" AS
SELECT p1."RID" AS "RID",
       p1."CUTTING_TYPE" AS "Shape",
       p1."STONE_ID" AS "ACT_STONE_ID",
       NULL AS "ACT_STONE_ID_label",
       CASE WHEN CAST(p1."CORRECTED_MASS" AS REAL) > 0 THEN p1."CORRECTED_MASS" ELSE p1."WEIGHT_4_CT" END AS "ACT_Weight",
       s."Width" AS "ACT_DIAMETER_1",
       s."Length" AS "ACT_DIAMETER_2",
       CASE WHEN CAST(s."DIAMETER_RATIO" AS REAL) > 0 THEN s."DIAMETER_RATIO"
            WHEN CAST(s."Width" AS REAL) > 0 THEN round(CAST(s."Length" AS REAL) / CAST(s."Width" AS REAL), 2)
       END AS "ACT_DIAMETER_RATIO",
       p3."TABLE_PC" AS "ACT_TABLE_PC",
       p4."CROWN_ANGLE_DEG" AS "ACT_CROWN_ANGLE",
       p4."CROWN_HEIGHT_PC" AS "ACT_CROWN_HEIGHT_PC",
       p6."PAVILION_ANGLE_DEG" AS "ACT_PAVILION_ANGLE",
       p6."PAVILION_DEPTH_PC" AS "ACT_PAVILION_DEPTH_PC",
       p8."GIRDLE_WIDE_BEZEL" AS "ACT_GIRDLE_BEZEL_PC",
       NULL AS "ACT_GIRDLE_BONE_PC",
       s."TOTAL_DEPTH_PC" AS "ACT_TOTAL_DEPTH_PC",
       s."TOTAL_DEPTH_MM" AS "ACT_TOTAL_DEPTH_MM",
       NULL AS "ACT_STAR_PC",
       NULL AS "ACT_LOWER_HALVES_PC",
       p9."CULET_PC" AS "ACT_CULET_PC",
       NULL AS "ACT_GIA_BORDER_LINE",
       NULL AS "ACT_GIA_BORDER_LINE_SYM",
       NULL AS "ACT_GIA_OVERALL_GRADE",
       NULL AS "ACT_AGS_OVERALL_GRADE"
FROM "Prince1" p1
LEFT JOIN (SELECT p2.*,
                  CASE WHEN CAST(p2."LENGTH_MM" AS REAL) > 0 THEN p2."LENGTH_MM" ELSE p2."DIAMETER_MM_MAX" END AS "Length",
                  CASE WHEN CAST(p2."WIDTH_MM" AS REAL) > 0 THEN p2."WIDTH_MM" ELSE p2."DIAMETER_MM_MIN" END AS "Width"
           FROM "Prince2" p2) s ON s."RID" = p1."RID"
LEFT JOIN "Prince3" p3 ON p3."RID" = p1."RID"
LEFT JOIN "Prince4" p4 ON p4."RID" = p1."RID"
LEFT JOIN "Prince6" p6 ON p6."RID" = p1."RID"
LEFT JOIN "Prince8" p8 ON p8."RID" = p1."RID"
LEFT JOIN "Prince9" p9 ON p9."RID" = p1."RID";

-- A round stone's smallest diameter, for its reports' diameter range (the actual record
-- keeps the mean and the largest diameter, not the smallest): the imported scan's
-- DIAMETER_MM_MIN, where the scan's mean and largest diameter are the record's. After a
-- stone file of another stone was opened, the scan tables describe the export beside the
-- program, not the record's stone, and the view has no row.
CREATE VIEW "Round_DIAMETER_MIN" AS
SELECT a."RID" AS "RID",
       r."DIAMETER_MM_MIN" AS "ACT_DIAMETER_MIN"
FROM "YK08_ACTUAL" a
JOIN "Round1" r
  ON CAST(r."DIAMETER_MM_MIN" AS REAL) > 0
 AND CAST(a."ACT_DIAMETER_2" AS REAL) > 0
 AND CAST(r."DIAMETER_MM_MAX" AS REAL) = CAST(a."ACT_DIAMETER_2" AS REAL)
 AND CAST(r."DIAMETER_MM" AS REAL) = CAST(a."ACT_DIAMETER_1" AS REAL);
