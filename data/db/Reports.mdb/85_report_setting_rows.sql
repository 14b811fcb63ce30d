-- The shipped report settings: for every shape of Shapes.txt and its "-Semi" key, twelve
-- rows (FID 1 to 12) naming the shipped report files of the folder "Report"; F1, the full
-- grading report, is the default. Nothing prints at once and no window closes by itself.
-- The zoom 1 shows a page as wide as the report display (2 would fit the whole page).
CREATE TABLE IF NOT EXISTS "NewReportSetting" (
    "Shape"         TEXT COLLATE NOCASE,
    "ReportName"    TEXT COLLATE NOCASE,
    "FID"           INTEGER,
    "RZoom"         TEXT COLLATE NOCASE,
    "RDef"          TEXT COLLATE NOCASE,
    "RDirect"       TEXT COLLATE NOCASE,
    "RExport"       INTEGER,
    "RUserData"     INTEGER,
    "RDirectReport" INTEGER,
    "RMultigrade"   INTEGER,
    "ExitPrint"     INTEGER,
    "InProgress"    INTEGER,
    "CutLab"        TEXT COLLATE NOCASE,
    "SymLab"        TEXT COLLATE NOCASE,
    "Previous"      INTEGER
);

WITH
  "shapes"("Place", "Name") AS (VALUES (1, 'Brilliant'), (2, 'Marquise'), (3, 'Oval'), (4, 'Pear'), (5, 'Heart'),
      (6, 'Princess'), (7, 'Emerald'), (8, 'Cushion'), (9, 'Radiant'), (10, 'Square Radiant'), (11, 'Asscher'),
      (12, 'Baguette'), (13, 'Trillion')),
  "kinds"("Place", "Suffix", "Separator") AS (VALUES (1, '', '_'), (2, '-Semi', '-Semi_')),
  "keys"("FID", "Report", "Zoom") AS (VALUES
      (1, 'Full', '1'), (2, 'LabPairs', '1'), (3, 'BorderLine', '1'), (4, 'Recut', '1'),
      (5, 'FacetWare', '1'), (6, 'StoneData', '1'), (7, 'Summary', '1'), (8, 'Full', '150'),
      (9, 'Summary', '150'), (10, 'LabPairs', '75'), (11, 'Recut', '150'), (12, 'StoneData', '150'))
INSERT INTO "NewReportSetting"
  ("Shape", "ReportName", "FID", "RZoom", "RDef", "RDirect", "RExport", "RUserData", "RDirectReport",
   "RMultigrade", "ExitPrint", "InProgress", "CutLab", "SymLab", "Previous")
SELECT "shapes"."Name" || "kinds"."Suffix",
       "shapes"."Name" || "kinds"."Separator" || "keys"."Report" || '.rpt',
       "keys"."FID", "keys"."Zoom",
       CASE WHEN "keys"."FID" = 1 THEN 'Yes' ELSE 'No' END, 'No',
       0, 0, 0, 1, 0, 0, 'GIA', 'GIA', 0
FROM "shapes", "kinds", "keys"
ORDER BY "shapes"."Place", "kinds"."Place", "keys"."FID";
