-- Master-stone check: one row per value of the scanned master stone to compare. The
-- installation fills the key, the reference value and the tolerance; the "Master
-- Stone" button writes, in place and by position, the failure count (RID), the value
-- measured in "Test.txt", the absolute difference and the verdict "OK" or "Not OK",
-- which the report "MasterStone.rpt" prints. The default rows describe the sample
-- stone SAMPLE-001 as a master stone, with tolerances of a well calibrated scanner.
CREATE TABLE "Master" (
    "RID"        INTEGER,
    "Parameter"  TEXT COLLATE NOCASE,
    "Reference"  TEXT COLLATE NOCASE,
    "Measured"   REAL,
    "Tolerance"  TEXT COLLATE NOCASE,
    "Difference" REAL,
    "Result"     TEXT COLLATE NOCASE
) STRICT;

INSERT INTO "Master" ("RID", "Parameter", "Reference", "Tolerance") VALUES
    (1, 'DIAMETER_MM', '6.450', '0.010'),
    (1, 'TOTAL_DEPTH_PC', '61.49', '0.20'),
    (1, 'TABLE_PC', '56.30', '0.30'),
    (1, 'CROWN_ANGLE_DEG', '34.50', '0.20'),
    (1, 'PAVILION_ANGLE_DEG', '40.80', '0.10'),
    (1, 'CORRECTED_MASS', '1.0065', '0.0020');
