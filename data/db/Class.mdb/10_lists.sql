-- The laboratories of a round brilliant, the pairs graded together for the
-- multi-grade reports, and the rule parameters of its result rows.

-- The engines' laboratories first, then the two of the rule tables.
INSERT INTO "Cutlab" ("Lab", "shape") VALUES
  ('AGS', 'Brilliant'), ('AGSGOLD', 'Brilliant'), ('GIA', 'Brilliant'), ('HRD-HA', 'Brilliant'),
  ('HRD-2009', 'Brilliant'), ('IIDGR', 'Brilliant'), ('IGI', 'Brilliant'), ('USERLAB', 'Brilliant');

-- GIA symmetry from its own table; IGI and optical symmetry from the rule tables.
INSERT INTO "symlab" ("Lab", "shape") VALUES
  ('GIA', 'Brilliant'), ('IGI', 'Brilliant'), ('OPT.SYM', 'Brilliant');

-- Every cut laboratory once, each with a symmetry laboratory: the engines' own laboratories
-- with GIA's symmetry table, HRD Hearts & Arrows with the optical symmetry (an optical
-- judgement of the pattern), HRD 2009 with IGI's measured-deviation rules. The multi-grade
-- copies take the first six rows; the reports read the rest from the result table.
INSERT INTO "MultiData" ("Shape", "CutLab", "SymLab") VALUES
  ('Brilliant', 'GIA', 'GIA'),
  ('Brilliant', 'AGS', 'GIA'),
  ('Brilliant', 'IGI', 'IGI'),
  ('Brilliant', 'USERLAB', 'OPT.SYM'),
  ('Brilliant', 'AGSGOLD', 'GIA'),
  ('Brilliant', 'HRD-HA', 'OPT.SYM'),
  ('Brilliant', 'HRD-2009', 'IGI'),
  ('Brilliant', 'IIDGR', 'GIA');

-- Scan-export keys, read from the shape's data tables. IGI grades the first seven;
-- a laboratory without ranges for a parameter leaves it "-" and uncounted.
INSERT INTO "CutPara" ("ID", "Shape", "Parameters") VALUES
  (1, 'Brilliant', 'TABLE_PC'),
  (2, 'Brilliant', 'CROWN_ANGLE_DEG'),
  (3, 'Brilliant', 'CROWN_HEIGHT_PC'),
  (4, 'Brilliant', 'PAVILION_ANGLE_DEG'),
  (5, 'Brilliant', 'PAVILION_DEPTH_PC'),
  (6, 'Brilliant', 'GIRDLE_WIDE_BEZEL'),
  (7, 'Brilliant', 'TOTAL_DEPTH_PC'),
  (8, 'Brilliant', 'CULET_PC'),
  (9, 'Brilliant', 'STAR_RATIO_PC'),
  (10, 'Brilliant', 'LENGTH_GIRDLE_FACET');

-- Per-facet spreads and centring of the scan export, the pavilion-depth spread, and
-- the optical-symmetry values derived from the azimuth deviations and girdle widths.
INSERT INTO "SymPara" ("ID", "Shape", "Parameters") VALUES
  (1, 'Brilliant', 'DIAMETER_DEV_PC'),
  (2, 'Brilliant', 'TABLE_PC_DEV'),
  (3, 'Brilliant', 'CROWN_ANGLE_DEG_DEV'),
  (4, 'Brilliant', 'PAVILION_ANGLE_DEG_DEV'),
  (5, 'Brilliant', 'CROWN_HEIGHT_PC_DEV'),
  (6, 'Brilliant', 'PAVILION_DEPTH_PC_DEV'),
  (7, 'Brilliant', 'GIRDLE_WIDE_BEZEL_DEV'),
  (8, 'Brilliant', 'OFFSET_GIRDLE_TABLE_PC'),
  (9, 'Brilliant', 'OFFSET_GIRDLE_CULET_PC'),
  (10, 'Brilliant', 'OFFSET_TABLE_CULET_PC'),
  (11, 'Brilliant', 'LGM_DEV'),
  (12, 'Brilliant', 'CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV'),
  (13, 'Brilliant', 'PAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV'),
  (14, 'Brilliant', 'HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV'),
  (15, 'Brilliant', 'UPPER_AZIMUTH_DEV_IDEAL_DEG_DEV'),
  (16, 'Brilliant', 'STAR_AZIMUTH_DEV_IDEAL_DEG_DEV'),
  (17, 'Brilliant', 'GIRDLE_TYPE_DEV');
