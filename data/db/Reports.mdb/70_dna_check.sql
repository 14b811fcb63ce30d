-- DNA check: scans exported outside the program, one row each, under the names of the
-- scan-export keys; the "DNA Check" button looks for rows that hold the first row's
-- twenty measurement values exactly, each written with its fixed decimals. The program
-- never writes this table. The default row is the sample stone SAMPLE-001 as the
-- scanner writes it (more decimals than the check's texts), so a fresh installation
-- reports "TEST PASS".
CREATE TABLE "DNA_Check_Export" (
    "STONE_ID" TEXT COLLATE NOCASE,
    "WEIGHT_4_CT" TEXT COLLATE NOCASE,
    "TOTAL_DEPTH_MM" TEXT COLLATE NOCASE,
    "DIAMETER_MM" TEXT COLLATE NOCASE,
    "DIAMETER_MM_MIN" TEXT COLLATE NOCASE,
    "DIAMETER_MM_MAX" TEXT COLLATE NOCASE,
    "CROWN_ANGLE_DEG" TEXT COLLATE NOCASE,
    "PAVILION_DEPTH_MM" TEXT COLLATE NOCASE,
    "PAVILION_DEPTH_MM_MIN" TEXT COLLATE NOCASE,
    "PAVILION_DEPTH_MM_MAX" TEXT COLLATE NOCASE,
    "PAVILION_DEPTH_MM_1" TEXT COLLATE NOCASE,
    "PAVILION_ANGLE_DEG" TEXT COLLATE NOCASE,
    "PAVILION_ANGLE_DEG_1" TEXT COLLATE NOCASE,
    "HALVES_DEPTH_MM" TEXT COLLATE NOCASE,
    "HALVES_ANGLE_DEG_1" TEXT COLLATE NOCASE,
    "HALVES_ANGLE_DEG_16" TEXT COLLATE NOCASE,
    "GIRDLE_WIDE_BEZEL_MM" TEXT COLLATE NOCASE,
    "GIRDLE_WIDE_BEZEL_MM_MIN" TEXT COLLATE NOCASE,
    "GIRDLE_WIDE_BEZEL_MM_MAX" TEXT COLLATE NOCASE,
    "GIRDLE_WIDE_BONE_MM" TEXT COLLATE NOCASE,
    "GIRDLE_NARROW_MM" TEXT COLLATE NOCASE
) STRICT;

INSERT INTO "DNA_Check_Export" VALUES
    ('SAMPLE-001', '1.0069', '3.966', '6.450', '6.440', '6.460', '34.50', '2.778', '2.766', '2.790',
     '2.778', '40.80', '40.80', '2.156', '42.18', '42.02', '0.219', '0.212', '0.227', '0.217', '0.094');
