-- The laboratories as the reports name and show them. "LabNames": each code of the
-- laboratory lists (the result tables' CUT_LAB and SYM_LAB) with its name written out and
-- the key to its grades, best first; a code without a row is shown as it stands. The views
-- read what the road stored, for the reports to print it: "ResultPairs" the laboratory
-- pairs of the three result tables; "LabGrades" one row per laboratory of a result table
-- (the eight per-laboratory tables of a round brilliant first, then each other cut
-- laboratory of the pairs) with its cut grade and the symmetry of its first pair;
-- "LabKey" the key rows of the laboratories a result table's reports show; "LabSubgrades"
-- the sub-grades of the eight per-laboratory tables, one row per graded part, "-" where a
-- laboratory gives none.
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
    -- The user laboratory is the rule-table laboratory of the pairs; USERLAB without one.
    "named"("Tbl", "Ord", "Code", "Cut") AS (
        SELECT t."Tbl", f."Ord", coalesce(f."Code", (SELECT p."CUT_LAB" FROM "ResultPairs" p WHERE p."Tbl" = t."Tbl"
            AND p."CUT_LAB" NOT IN ('AGS', 'AGSGOLD', 'GIA', 'HRD-HA', 'HRD-2009', 'IGI', 'IIDGR') ORDER BY p."RID" LIMIT 1),
            'USERLAB'), f."Cut" FROM "tables" t, "fixed" f),
    "labs"("Tbl", "Ord", "Code", "Cut") AS (
        SELECT "Tbl", "Ord", "Code", "Cut" FROM "named"
        UNION ALL SELECT p."Tbl", 100 + p."RID", p."CUT_LAB", p."CUT_OVER" FROM "ResultPairs" p
            WHERE p."CUT_LAB" NOT IN (SELECT n."Code" FROM "named" n WHERE n."Tbl" = p."Tbl")
            AND p."RID" = (SELECT min(q."RID") FROM "ResultPairs" q WHERE q."Tbl" = p."Tbl" AND q."CUT_LAB" = p."CUT_LAB"))
    SELECT l."Tbl", l."Ord", l."Code", coalesce(n."Name", l."Code") AS "LAB",
        CASE WHEN coalesce(l."Cut", '') IN ('', '-') THEN 'not graded' ELSE l."Cut" END AS "CUT",
        coalesce((SELECT CASE WHEN coalesce(p."SYM_OVER", '') IN ('', '-') THEN 'not graded' ELSE p."SYM_OVER" END
            FROM "ResultPairs" p WHERE p."Tbl" = l."Tbl" AND p."CUT_LAB" = l."Code" ORDER BY p."RID" LIMIT 1), '-') AS "SYM",
        coalesce((SELECT coalesce(s."Name", p."SYM_LAB") FROM "ResultPairs" p LEFT JOIN "LabNames" s ON s."Code" = p."SYM_LAB"
            WHERE p."Tbl" = l."Tbl" AND p."CUT_LAB" = l."Code" ORDER BY p."RID" LIMIT 1), '-') AS "SYM_LAB",
        coalesce((SELECT p."SYM_LAB" FROM "ResultPairs" p WHERE p."Tbl" = l."Tbl" AND p."CUT_LAB" = l."Code"
            ORDER BY p."RID" LIMIT 1), '-') AS "SYM_CODE"
    FROM "labs" l LEFT JOIN "LabNames" n ON n."Code" = l."Code";

CREATE VIEW "LabKey" AS
    SELECT g."Tbl", k."Ord", k."Code", k."Name", k."Grades" FROM "LabNames" k JOIN (
        SELECT "Tbl", "Code" FROM "LabGrades"
        UNION SELECT "Tbl", "SYM_LAB" FROM "ResultPairs") g ON g."Code" = k."Code";

CREATE VIEW "LabSubgrades" AS
    with ags as (select * from YK08_AGS limit 1), gold as (select * from YK08_AGSGOLD limit 1),
    gia as (select * from YK08_GIA limit 1), ha as (select * from YK08_HA limit 1), hrd as (select * from YK08_HRD09 limit 1),
    igi as (select * from YK08_IGI limit 1), usr as (select * from YK08_USERLAB limit 1), iidgr as (select * from YK08_IIDGR limit 1),
    g(Ord, NAME, AGS, GOLD, GIA, HA, HRD, IGI, USR, IIDGR) as (
    select 1, 'Proportions (table, crown and pavilion together)', (select A_TPC from ags), (select A_TPC from gold),
    (select A_TPC from gia), (select A_TPC from ha), null, null, null, (select A_TPC from iidgr)
    union all select 2, 'Table', null, null, null, null, (select A_TABLE from hrd), (select A_TABLE from igi),
    (select A_TABLE from usr), null
    union all select 3, 'Crown angle', null, null, null, null, (select A_CROWN_ANGLE from hrd),
    (select A_CROWN_ANGLE from igi), (select A_CROWN_ANGLE from usr), (select A_CROWN_ANGLE from iidgr)
    union all select 4, 'Crown height', null, null, null, null, (select A_CROWN_HEIGHT from hrd),
    (select A_CROWN_HEIGHT from igi), (select A_CROWN_HEIGHT from usr), (select A_CROWN_HEIGHT from iidgr)
    union all select 5, 'Pavilion angle', null, null, null, null, (select A_PAVILION_ANGLE from hrd),
    (select A_PAVILION_ANGLE from igi), (select A_PAVILION_ANGLE from usr), (select A_PAVILION_ANGLE from iidgr)
    union all select 6, 'Pavilion depth', null, null, null, null, (select A_PAVILION_DEPTH from hrd),
    (select A_PAVILION_DEPTH from igi), (select A_PAVILION_DEPTH from usr), (select A_PAVILION_DEPTH from iidgr)
    union all select 7, 'Crown angle + pavilion angle', null, null, null, null, (select A_SUM_AB from hrd), null,
    (select A_SUMAB from usr), null
    union all select 8, 'LGM and its spread', null, null, null, null, null, null,
    (select A_LGM_Class || ' / ' || A_LGM_DEV_Class from usr where A_LGM_Class <> ''), null
    union all select 9, 'Star', (select A_STAR from ags), (select A_STAR from gold), (select A_STAR from gia),
    (select A_STAR from ha), (select A_STAR from hrd), null, (select A_STAR from usr), (select A_STAR from iidgr)
    union all select 10, 'Lower halves', (select A_LOWER_HALVES from ags), (select A_LOWER_HALVES from gold),
    (select A_LOWER_HALVES from gia), (select A_LOWER_HALVES from ha), (select A_LOWER_HALVES from hrd), null,
    (select A_LOWER_HALVES from usr), (select A_LOWER_HALVES from iidgr)
    union all select 11, 'Girdle at the bezels', (select A_GIRDLE_BEZEL_MAX from ags),
    (select A_GIRDLE_BEZEL_MAX from gold), (select A_GIRDLE_BEZEL_MAX from gia), (select A_GIRDLE_BEZEL from ha),
    (select A_GIRDLE_BEZEL from hrd), (select A_GIRDLE_BEZEL from igi), (select A_GIRDLE_BEZEL from usr),
    (select A_GIRDLE_BEZEL_MAX from iidgr)
    union all select 12, 'Girdle at the bones', (select A_GIRDLE_BONE_MAX from ags), (select A_GIRDLE_BONE_MAX from gold),
    (select A_GIRDLE_BONE_MAX from gia), null, (select A_GIRDLE_BONE from hrd), null, (select A_GIRDLE_BONE from usr),
    (select A_GIRDLE_BONE_MAX from iidgr)
    union all select 13, 'Girdle at its thinnest', (select A_GIRDLE_NARROW_MIN from ags),
    (select A_GIRDLE_NARROW_MIN from gold), (select A_GIRDLE_NARROW_MIN from gia), (select A_GIRDLE_NARROW from ha),
    (select A_GIRDLE_NARROW from hrd), null, (select A_GIRDLE_NARROW from usr), (select A_GIRDLE_NARROW_MIN from iidgr)
    union all select 14, 'Girdle', null, null, (select A_FINAL_GIRDLE from gia), null, null, null, null,
    (select A_FINAL_GIRDLE from iidgr)
    union all select 15, 'Girdle thickness', null, null, (select A_FINAL_GIRDLE_DESCRIPTION from gia),
    (select case when A_GIRDLE_NARROW_DESCRIPTION <> '' and A_GIRDLE_BEZEL_DESCRIPTION <> ''
    and A_GIRDLE_NARROW_DESCRIPTION <> A_GIRDLE_BEZEL_DESCRIPTION
    then A_GIRDLE_NARROW_DESCRIPTION || ' - ' || A_GIRDLE_BEZEL_DESCRIPTION
    else coalesce(nullif(A_GIRDLE_BEZEL_DESCRIPTION, ''), A_GIRDLE_NARROW_DESCRIPTION) end from ha),
    (select case when A_GIRDLE_NARROW_DESCRIPTION <> '' and A_GIRDLE_BEZEL_DESCRIPTION <> ''
    and A_GIRDLE_NARROW_DESCRIPTION <> A_GIRDLE_BEZEL_DESCRIPTION
    then A_GIRDLE_NARROW_DESCRIPTION || ' - ' || A_GIRDLE_BEZEL_DESCRIPTION
    else coalesce(nullif(A_GIRDLE_BEZEL_DESCRIPTION, ''), A_GIRDLE_NARROW_DESCRIPTION) end from hrd),
    null, null, (select A_FINAL_GIRDLE_DESCRIPTION from iidgr)
    union all select 16, 'Girdle type', null, null, (select A_GIRDLE_TYPE_DESCRIPTION from gia), null, null, null, null,
    (select A_GIRDLE_TYPE_DESCRIPTION from iidgr)
    union all select 17, 'Girdle waviness', null, null, (select A_GIRDLE_WAVY from gia), null, null, null, null,
    (select A_GIRDLE_WAVY from iidgr)
    union all select 18, 'Girdle (FacetWare)', null, null, (select A_GIA_GIRDLE from gia), null, null, null, null,
    (select A_GIA_GIRDLE from iidgr)
    union all select 19, 'Culet', (select A_CULET from ags), (select A_CULET from gold), (select A_CULET from gia),
    (select A_CULET from ha), (select A_CULET from hrd), null, (select A_CULET from usr), (select A_CULET from iidgr)
    union all select 20, 'Culet size', (select A_CULET_DESCRIPTION from ags), (select A_CULET_DESCRIPTION from gold),
    (select A_CULET_DESCRIPTION from gia), (select A_CULET_DESCRIPTION from ha), (select A_CULET_DESCRIPTION from hrd),
    null, null, (select A_CULET_DESCRIPTION from iidgr)
    union all select 21, 'Total depth', null, null, (select A_TOTAL_DEPTH from gia), null, (select A_TOTAL_DEPTH from hrd),
    (select A_TOTAL_DEPTH from igi), (select A_TOTAL_DEPTH from usr), (select A_TOTAL_DEPTH from iidgr)
    union all select 22, 'Total depth (FacetWare)', null, null, (select A_GIA_TOTALDEPTH from gia), null, null, null,
    null, (select A_GIA_TOTALDEPTH from iidgr)
    union all select 23, 'Painting of the crown', null, null, (select A_DIG_PAINT_CRN from gia), null, null, null, null,
    (select A_DIG_PAINT_CRN from iidgr)
    union all select 24, 'Painting of the pavilion', null, null, (select A_DIG_PAINT_PAV from gia), null, null, null,
    null, (select A_DIG_PAINT_PAV from iidgr)
    union all select 25, 'Painting of crown and pavilion together', null, null, (select A_DIG_PAINT_SUM from gia),
    null, null, null, null, (select A_DIG_PAINT_SUM from iidgr)
    union all select 26, 'Digging and painting', null, null, (select A_GIRDLE_TYPE from gia), null, null, null, null,
    (select A_GIRDLE_TYPE from iidgr)
    union all select 27, 'Spread', null, null, (select A_DEDUCTION from gia), null, null, null, null,
    (select A_DEDUCTION from iidgr)
    union all select 28, 'Deduction', (select A_DEDUCTION from ags), (select A_DEDUCTION from gold), null, null, null,
    null, null, null
    union all select 29, 'Fish-eye (the girdle seen in the table)', null, null, null, null, (select A_FISHEYE from hrd),
    null, null, null
    union all select 30, 'Kozibe (an optical effect, from the scan''s kozibe angle)', null, null, null, null,
    (select A_KOZIBE from hrd), null, null, null
    union all select 31, 'Pattern (GIA and AGS proportions together)', null, null, (select A_STRICT from gia), null,
    null, null, null, (select A_STRICT from iidgr))
    select Ord, NAME, coalesce(nullif(AGS, ''), '-') as AGS, coalesce(nullif(GOLD, ''), '-') as GOLD,
    coalesce(nullif(GIA, ''), '-') as GIA, coalesce(nullif(HA, ''), '-') as HA, coalesce(nullif(HRD, ''), '-') as HRD,
    coalesce(nullif(IGI, ''), '-') as IGI, coalesce(nullif(USR, ''), '-') as USR, coalesce(nullif(IIDGR, ''), '-') as IIDGR
    from g where coalesce(nullif(AGS, ''), nullif(GOLD, ''), nullif(GIA, ''), nullif(HA, ''), nullif(HRD, ''), nullif(IGI, ''),
    nullif(USR, ''), nullif(IIDGR, '')) is not null;
