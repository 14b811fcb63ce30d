-- The laboratories as the reports name and show them. "LabNames": each code of the
-- laboratory lists (the result tables' CUT_LAB and SYM_LAB) with its name written out and
-- the key to its grades, best first; a code without a row is shown as it stands. The views
-- read what the road stored, for the reports to print it: "ResultPairs" the laboratory
-- pairs of the three result tables; "LabGrades" one row per laboratory of a result table
-- (the eight per-laboratory tables of a round brilliant first, then each other cut
-- laboratory of the pairs) with its cut grade and the symmetry of its first pair;
-- "LabKey" the key rows of the laboratories a result table's reports show; "LabSubgrades"
-- the sub-grades of the eight per-laboratory tables, one row per graded part, "-" where a
-- laboratory gives none. The pattern grade that the GIA and IIDGR tables keep (their STRICT)
-- is no sub-grade of theirs but the grade of the GIA and AGS proportion classes together,
-- on a scale of its own ("Ideal" to "Poor"): the reports show it on its own line.
CREATE TABLE "LabNames" (
    "Code"   TEXT COLLATE NOCASE,
    "Ord"    INTEGER,
    "Name"   TEXT COLLATE NOCASE,
    "Grades" TEXT COLLATE NOCASE
) STRICT;

INSERT INTO "LabNames" ("Code", "Ord", "Name", "Grades") VALUES
    ('AGS', 1, 'AGS (American Gem Society)',
     'classes 0 to 10, the number first: 0 Ideal, 1 Excellent, 2 Very Good, 3-4 Good, 5-7 Fair, 8-10 Poor'),
    ('AGSGOLD', 2, 'AGS Gold', 'the AGS classes, 0 Ideal to 10 Poor'),
    ('GIA', 3, 'GIA (Gemological Institute of America, with FacetWare)',
     'GIA-E Excellent, GIA-V Very Good, GIA-G Good, GIA-F Fair, GIA-P Poor'),
    ('HRD-HA', 4, 'HRD Hearts & Arrows', 'Excellent, Very Good, Good, Unusual'),
    ('HRD-2009', 5, 'HRD 2009 (HRD Antwerp)', 'Excellent, Very Good, Good, Unusual'),
    ('IGI', 6, 'IGI (International Gemological Institute)', 'Ideal, Excellent, Very Good, Good, Fair, Poor'),
    ('USERLAB', 7, 'User laboratory (USERLAB)', 'Excellent, Very Good, Good, Fair, Poor'),
    ('IIDGR', 8, 'IIDGR (International Institute of Diamond Grading and Research)',
     'Excellent, Very Good, Good, Fair, Poor'),
    ('OPT.SYM', 9, 'Optical symmetry (OPT.SYM, from the stone''s picture)', 'Excellent, Very Good, Good, Fair, Poor');

-- The multi-grading writes two laboratories' rows under their display names; these are the
-- codes they stand for.
CREATE TABLE "LabAliases" (
    "Alias" TEXT COLLATE NOCASE,
    "Code"  TEXT COLLATE NOCASE
) STRICT;

INSERT INTO "LabAliases" ("Alias", "Code") VALUES ('AGS GOLD', 'AGSGOLD'), ('HRD HA', 'HRD-HA');

CREATE VIEW "ResultPairs" AS
    WITH "rows"("Tbl", "RID", "CUT_LAB", "CUT_OVER", "SYM_LAB", "SYM_OVER") AS (
        SELECT 'RoundCutSym', "RID", "CUT_LAB", "CUT_OVER", "SYM_LAB", "SYM_OVER" FROM "RoundCutSym"
        UNION ALL SELECT 'FancyRoundCutSym', "RID", "CUT_LAB", "CUT_OVER", "SYM_LAB", "SYM_OVER" FROM "FancyRoundCutSym"
        UNION ALL SELECT 'PrinceCutSym', "RID", "CUT_LAB", "CUT_OVER", "SYM_LAB", "SYM_OVER" FROM "PrinceCutSym")
    SELECT r."Tbl", r."RID", coalesce((SELECT a."Code" FROM "LabAliases" a WHERE a."Alias" = r."CUT_LAB"), r."CUT_LAB") AS "CUT_LAB",
        r."CUT_OVER", coalesce((SELECT a."Code" FROM "LabAliases" a WHERE a."Alias" = r."SYM_LAB"), r."SYM_LAB") AS "SYM_LAB",
        r."SYM_OVER" FROM "rows" r;

CREATE VIEW "LabGrades" AS
    WITH "tables"("Tbl") AS (VALUES ('RoundCutSym'), ('FancyRoundCutSym'), ('PrinceCutSym')),
    "fixed"("Ord", "Code", "Cut") AS (
        SELECT 1, 'AGS', "A_OVERALL" FROM "YK08_AGS"
        UNION ALL SELECT 2, 'AGSGOLD', "A_OVERALL" FROM "YK08_AGSGOLD"
        UNION ALL SELECT 3, 'GIA', "A_OVERALL" FROM "YK08_GIA"
        UNION ALL SELECT 4, 'HRD-HA', "A_OVERALL" FROM "YK08_HA"
        UNION ALL SELECT 5, 'HRD-2009', "A_OVERALL" FROM "YK08_HRD09"
        UNION ALL SELECT 6, 'IGI', "A_OVERALL" FROM "YK08_IGI"
        UNION ALL SELECT 7, NULL, "A_OVERALL" FROM "YK08_USERLAB"
        UNION ALL SELECT 8, 'IIDGR', "A_OVERALL" FROM "YK08_IIDGR"),
    -- The first pair (by RID) of each cut laboratory of a result table, in the order of the
    -- pairs: read once here, where looking each one up again made the view slow to prepare.
    "firsts" AS MATERIALIZED (SELECT "Tbl", min("RID") AS "RID", "CUT_LAB", "CUT_OVER", "SYM_LAB", "SYM_OVER"
        FROM "ResultPairs" WHERE "CUT_LAB" IS NOT NULL GROUP BY "Tbl", "CUT_LAB"
        ORDER BY CASE "Tbl" WHEN 'RoundCutSym' THEN 1 WHEN 'FancyRoundCutSym' THEN 2 ELSE 3 END, "RID"),
    -- The user laboratory is the rule-table laboratory of the pairs; USERLAB without one.
    "named"("Tbl", "Ord", "Code", "Cut") AS (
        SELECT t."Tbl", f."Ord", coalesce(f."Code", (SELECT p."CUT_LAB" FROM "firsts" p WHERE p."Tbl" = t."Tbl"
            AND p."CUT_LAB" NOT IN ('AGS', 'AGSGOLD', 'GIA', 'HRD-HA', 'HRD-2009', 'IGI', 'IIDGR') ORDER BY p."RID" LIMIT 1),
            'USERLAB'), f."Cut" FROM "tables" t, "fixed" f),
    "labs"("Tbl", "Ord", "Code", "Cut") AS (
        SELECT "Tbl", "Ord", "Code", "Cut" FROM "named"
        UNION ALL SELECT p."Tbl", 100 + p."RID", p."CUT_LAB", p."CUT_OVER" FROM "firsts" p
            WHERE p."CUT_LAB" NOT IN (SELECT n."Code" FROM "named" n WHERE n."Tbl" = p."Tbl"))
    SELECT l."Tbl", l."Ord", l."Code", coalesce(n."Name", l."Code") AS "LAB",
        CASE WHEN coalesce(l."Cut", '') IN ('', '-') THEN 'not graded' ELSE l."Cut" END AS "CUT",
        CASE WHEN p."RID" IS NULL THEN '-' WHEN coalesce(p."SYM_OVER", '') IN ('', '-') THEN 'not graded'
            ELSE p."SYM_OVER" END AS "SYM",
        coalesce((SELECT s."Name" FROM "LabNames" s WHERE s."Code" = p."SYM_LAB"), p."SYM_LAB", '-') AS "SYM_LAB",
        coalesce(p."SYM_LAB", '-') AS "SYM_CODE"
    FROM "labs" l LEFT JOIN "LabNames" n ON n."Code" = l."Code"
        LEFT JOIN "firsts" p ON p."Tbl" = l."Tbl" AND p."CUT_LAB" = l."Code";

CREATE VIEW "LabKey" AS
    SELECT g."Tbl", k."Ord", k."Code", k."Name", k."Grades" FROM "LabNames" k JOIN (
        SELECT "Tbl", "Code" FROM "LabGrades"
        UNION SELECT "Tbl", "SYM_LAB" FROM "ResultPairs") g ON g."Code" = k."Code";

CREATE VIEW "LabSubgrades" AS
    with parts(Ord, NAME) as (values (1, 'Proportions (table, crown and pavilion together)'), (2, 'Table'),
    (3, 'Crown angle'), (4, 'Crown height'), (5, 'Pavilion angle'), (6, 'Pavilion depth'),
    (7, 'Crown angle + pavilion angle'), (8, 'LGM and its spread'), (9, 'Star'), (10, 'Lower halves'),
    (11, 'Girdle at the bezels'), (12, 'Girdle at the bones'), (13, 'Girdle at its thinnest'), (14, 'Girdle'),
    (15, 'Girdle thickness'), (16, 'Girdle type'), (17, 'Girdle waviness'), (18, 'Girdle (FacetWare)'), (19, 'Culet'),
    (20, 'Culet size'), (21, 'Total depth'), (22, 'Total depth (FacetWare)'), (23, 'Painting of the crown'),
    (24, 'Painting of the pavilion'), (25, 'Painting of crown and pavilion together'), (26, 'Digging and painting'),
    (27, 'Spread'), (28, 'Deduction'), (29, 'Fish-eye (the girdle seen in the table)'),
    (30, 'Kozibe (an optical effect, from the scan''s kozibe angle)')),
    -- Each laboratory's column: which value of its table's first row each part shows. Each
    -- table is named once and only the columns shown are read: a view that named a table once
    -- per value took some ten times as long to prepare.
    g(Ord, NAME, AGS, GOLD, GIA, HA, HRD, IGI, USR, IIDGR) as materialized (select p.Ord, p.NAME,
    case p.Ord when 1 then ags.A_TPC when 9 then ags.A_STAR when 10 then ags.A_LOWER_HALVES
        when 11 then ags.A_GIRDLE_BEZEL_MAX when 12 then ags.A_GIRDLE_BONE_MAX when 13 then ags.A_GIRDLE_NARROW_MIN
        when 19 then ags.A_CULET when 20 then ags.A_CULET_DESCRIPTION when 28 then ags.A_DEDUCTION end,
    case p.Ord when 1 then gold.A_TPC when 9 then gold.A_STAR when 10 then gold.A_LOWER_HALVES
        when 11 then gold.A_GIRDLE_BEZEL_MAX when 12 then gold.A_GIRDLE_BONE_MAX when 13 then gold.A_GIRDLE_NARROW_MIN
        when 19 then gold.A_CULET when 20 then gold.A_CULET_DESCRIPTION when 28 then gold.A_DEDUCTION end,
    case p.Ord when 1 then gia.A_TPC when 9 then gia.A_STAR when 10 then gia.A_LOWER_HALVES
        when 11 then gia.A_GIRDLE_BEZEL_MAX when 12 then gia.A_GIRDLE_BONE_MAX when 13 then gia.A_GIRDLE_NARROW_MIN
        when 14 then gia.A_FINAL_GIRDLE when 15 then gia.A_FINAL_GIRDLE_DESCRIPTION
        when 16 then gia.A_GIRDLE_TYPE_DESCRIPTION when 17 then gia.A_GIRDLE_WAVY when 18 then gia.A_GIA_GIRDLE
        when 19 then gia.A_CULET when 20 then gia.A_CULET_DESCRIPTION when 21 then gia.A_TOTAL_DEPTH
        when 22 then gia.A_GIA_TOTALDEPTH when 23 then gia.A_DIG_PAINT_CRN when 24 then gia.A_DIG_PAINT_PAV
        when 25 then gia.A_DIG_PAINT_SUM when 26 then gia.A_GIRDLE_TYPE when 27 then gia.A_DEDUCTION end,
    case p.Ord when 1 then ha.A_TPC when 9 then ha.A_STAR when 10 then ha.A_LOWER_HALVES when 11 then ha.A_GIRDLE_BEZEL
        when 13 then ha.A_GIRDLE_NARROW
        when 15 then case when ha.A_GIRDLE_NARROW_DESCRIPTION <> '' and ha.A_GIRDLE_BEZEL_DESCRIPTION <> ''
            and ha.A_GIRDLE_NARROW_DESCRIPTION <> ha.A_GIRDLE_BEZEL_DESCRIPTION
            then ha.A_GIRDLE_NARROW_DESCRIPTION || ' - ' || ha.A_GIRDLE_BEZEL_DESCRIPTION
            else coalesce(nullif(ha.A_GIRDLE_BEZEL_DESCRIPTION, ''), ha.A_GIRDLE_NARROW_DESCRIPTION) end
        when 19 then ha.A_CULET when 20 then ha.A_CULET_DESCRIPTION end,
    case p.Ord when 2 then hrd.A_TABLE when 3 then hrd.A_CROWN_ANGLE when 4 then hrd.A_CROWN_HEIGHT
        when 5 then hrd.A_PAVILION_ANGLE when 6 then hrd.A_PAVILION_DEPTH when 7 then hrd.A_SUM_AB
        when 9 then hrd.A_STAR when 10 then hrd.A_LOWER_HALVES when 11 then hrd.A_GIRDLE_BEZEL
        when 12 then hrd.A_GIRDLE_BONE when 13 then hrd.A_GIRDLE_NARROW
        when 15 then case when hrd.A_GIRDLE_NARROW_DESCRIPTION <> '' and hrd.A_GIRDLE_BEZEL_DESCRIPTION <> ''
            and hrd.A_GIRDLE_NARROW_DESCRIPTION <> hrd.A_GIRDLE_BEZEL_DESCRIPTION
            then hrd.A_GIRDLE_NARROW_DESCRIPTION || ' - ' || hrd.A_GIRDLE_BEZEL_DESCRIPTION
            else coalesce(nullif(hrd.A_GIRDLE_BEZEL_DESCRIPTION, ''), hrd.A_GIRDLE_NARROW_DESCRIPTION) end
        when 19 then hrd.A_CULET when 20 then hrd.A_CULET_DESCRIPTION when 21 then hrd.A_TOTAL_DEPTH
        when 29 then hrd.A_FISHEYE when 30 then hrd.A_KOZIBE end,
    case p.Ord when 2 then igi.A_TABLE when 3 then igi.A_CROWN_ANGLE when 4 then igi.A_CROWN_HEIGHT
        when 5 then igi.A_PAVILION_ANGLE when 6 then igi.A_PAVILION_DEPTH when 11 then igi.A_GIRDLE_BEZEL
        when 21 then igi.A_TOTAL_DEPTH end,
    case p.Ord when 2 then usr.A_TABLE when 3 then usr.A_CROWN_ANGLE when 4 then usr.A_CROWN_HEIGHT
        when 5 then usr.A_PAVILION_ANGLE when 6 then usr.A_PAVILION_DEPTH when 7 then usr.A_SUMAB
        when 8 then case when usr.A_LGM_Class <> '' then usr.A_LGM_Class || ' / ' || usr.A_LGM_DEV_Class end
        when 9 then usr.A_STAR when 10 then usr.A_LOWER_HALVES when 11 then usr.A_GIRDLE_BEZEL
        when 12 then usr.A_GIRDLE_BONE when 13 then usr.A_GIRDLE_NARROW when 19 then usr.A_CULET
        when 21 then usr.A_TOTAL_DEPTH end,
    case p.Ord when 1 then iidgr.A_TPC when 3 then iidgr.A_CROWN_ANGLE when 4 then iidgr.A_CROWN_HEIGHT
        when 5 then iidgr.A_PAVILION_ANGLE when 6 then iidgr.A_PAVILION_DEPTH when 9 then iidgr.A_STAR
        when 10 then iidgr.A_LOWER_HALVES when 11 then iidgr.A_GIRDLE_BEZEL_MAX when 12 then iidgr.A_GIRDLE_BONE_MAX
        when 13 then iidgr.A_GIRDLE_NARROW_MIN when 14 then iidgr.A_FINAL_GIRDLE
        when 15 then iidgr.A_FINAL_GIRDLE_DESCRIPTION when 16 then iidgr.A_GIRDLE_TYPE_DESCRIPTION
        when 17 then iidgr.A_GIRDLE_WAVY when 18 then iidgr.A_GIA_GIRDLE when 19 then iidgr.A_CULET
        when 20 then iidgr.A_CULET_DESCRIPTION when 21 then iidgr.A_TOTAL_DEPTH when 22 then iidgr.A_GIA_TOTALDEPTH
        when 23 then iidgr.A_DIG_PAINT_CRN when 24 then iidgr.A_DIG_PAINT_PAV when 25 then iidgr.A_DIG_PAINT_SUM
        when 26 then iidgr.A_GIRDLE_TYPE when 27 then iidgr.A_DEDUCTION end
    from parts p
    left join (select A_TPC, A_STAR, A_LOWER_HALVES, A_GIRDLE_BEZEL_MAX, A_GIRDLE_BONE_MAX, A_GIRDLE_NARROW_MIN,
        A_CULET, A_CULET_DESCRIPTION, A_DEDUCTION from YK08_AGS limit 1) ags on 1
    left join (select A_TPC, A_STAR, A_LOWER_HALVES, A_GIRDLE_BEZEL_MAX, A_GIRDLE_BONE_MAX, A_GIRDLE_NARROW_MIN,
        A_CULET, A_CULET_DESCRIPTION, A_DEDUCTION from YK08_AGSGOLD limit 1) gold on 1
    left join (select A_TPC, A_STAR, A_LOWER_HALVES, A_GIRDLE_BEZEL_MAX, A_GIRDLE_BONE_MAX, A_GIRDLE_NARROW_MIN,
        A_FINAL_GIRDLE, A_FINAL_GIRDLE_DESCRIPTION, A_GIRDLE_TYPE_DESCRIPTION, A_GIRDLE_WAVY, A_GIA_GIRDLE, A_CULET,
        A_CULET_DESCRIPTION, A_TOTAL_DEPTH, A_GIA_TOTALDEPTH, A_DIG_PAINT_CRN, A_DIG_PAINT_PAV, A_DIG_PAINT_SUM,
        A_GIRDLE_TYPE, A_DEDUCTION from YK08_GIA limit 1) gia on 1
    left join (select A_TPC, A_STAR, A_LOWER_HALVES, A_GIRDLE_BEZEL, A_GIRDLE_NARROW, A_GIRDLE_NARROW_DESCRIPTION,
        A_GIRDLE_BEZEL_DESCRIPTION, A_CULET, A_CULET_DESCRIPTION from YK08_HA limit 1) ha on 1
    left join (select A_TABLE, A_CROWN_ANGLE, A_CROWN_HEIGHT, A_PAVILION_ANGLE, A_PAVILION_DEPTH, A_SUM_AB, A_STAR,
        A_LOWER_HALVES, A_GIRDLE_BEZEL, A_GIRDLE_BONE, A_GIRDLE_NARROW, A_GIRDLE_NARROW_DESCRIPTION,
        A_GIRDLE_BEZEL_DESCRIPTION, A_CULET, A_CULET_DESCRIPTION, A_TOTAL_DEPTH, A_FISHEYE, A_KOZIBE
        from YK08_HRD09 limit 1) hrd on 1
    left join (select A_TABLE, A_CROWN_ANGLE, A_CROWN_HEIGHT, A_PAVILION_ANGLE, A_PAVILION_DEPTH, A_GIRDLE_BEZEL,
        A_TOTAL_DEPTH from YK08_IGI limit 1) igi on 1
    left join (select A_TABLE, A_CROWN_ANGLE, A_CROWN_HEIGHT, A_PAVILION_ANGLE, A_PAVILION_DEPTH, A_SUMAB, A_LGM_Class,
        A_LGM_DEV_Class, A_STAR, A_LOWER_HALVES, A_GIRDLE_BEZEL, A_GIRDLE_BONE, A_GIRDLE_NARROW, A_CULET, A_TOTAL_DEPTH
        from YK08_USERLAB limit 1) usr on 1
    left join (select A_TPC, A_CROWN_ANGLE, A_CROWN_HEIGHT, A_PAVILION_ANGLE, A_PAVILION_DEPTH, A_STAR, A_LOWER_HALVES,
        A_GIRDLE_BEZEL_MAX, A_GIRDLE_BONE_MAX, A_GIRDLE_NARROW_MIN, A_FINAL_GIRDLE, A_FINAL_GIRDLE_DESCRIPTION,
        A_GIRDLE_TYPE_DESCRIPTION, A_GIRDLE_WAVY, A_GIA_GIRDLE, A_CULET, A_CULET_DESCRIPTION, A_TOTAL_DEPTH,
        A_GIA_TOTALDEPTH, A_DIG_PAINT_CRN, A_DIG_PAINT_PAV, A_DIG_PAINT_SUM, A_GIRDLE_TYPE, A_DEDUCTION from
        YK08_IIDGR limit 1) iidgr on 1)
    select Ord, NAME, coalesce(nullif(AGS, ''), '-') as AGS, coalesce(nullif(GOLD, ''), '-') as GOLD,
    coalesce(nullif(GIA, ''), '-') as GIA, coalesce(nullif(HA, ''), '-') as HA, coalesce(nullif(HRD, ''), '-') as HRD,
    coalesce(nullif(IGI, ''), '-') as IGI, coalesce(nullif(USR, ''), '-') as USR, coalesce(nullif(IIDGR, ''), '-') as IIDGR
    from g where coalesce(nullif(AGS, ''), nullif(GOLD, ''), nullif(GIA, ''), nullif(HA, ''), nullif(HRD, ''), nullif(IGI, ''),
    nullif(USR, ''), nullif(IIDGR, '')) is not null;
