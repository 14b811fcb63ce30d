-- The table-defined symmetry laboratories: IGI over the scanner's spreads and
-- centring, and optical symmetry ("OPT.SYM") over the azimuth deviations and the
-- girdle-type difference. Five classes each, Excellent to Poor; see README.md.

INSERT INTO "Sym" ("lab", "Serial", "shape", "Class") VALUES
  ('IGI', 0, 'Brilliant', 'Excellent'),
  ('IGI', 1, 'Brilliant', 'Very Good'),
  ('IGI', 2, 'Brilliant', 'Good'),
  ('IGI', 3, 'Brilliant', 'Fair'),
  ('IGI', 4, 'Brilliant', 'Poor');

INSERT INTO "Sym" ("lab", "Serial", "shape", "Class") VALUES
  ('OPT.SYM', 0, 'Brilliant', 'Excellent'),
  ('OPT.SYM', 1, 'Brilliant', 'Very Good'),
  ('OPT.SYM', 2, 'Brilliant', 'Good'),
  ('OPT.SYM', 3, 'Brilliant', 'Fair'),
  ('OPT.SYM', 4, 'Brilliant', 'Poor');

INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'DIAMETER_DEV_PC', 'Brilliant', 1, 'Excellent', 0, 0.9, -1, -1),
  ('IGI', 'DIAMETER_DEV_PC', 'Brilliant', 2, 'Very Good', 0, 1.8, -1, -1),
  ('IGI', 'DIAMETER_DEV_PC', 'Brilliant', 3, 'Good', 0, 3.6, -1, -1),
  ('IGI', 'DIAMETER_DEV_PC', 'Brilliant', 4, 'Fair', 0, 7.2, -1, -1),
  ('IGI', 'DIAMETER_DEV_PC', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'TABLE_PC_DEV', 'Brilliant', 1, 'Excellent', 0, 1.2, -1, -1),
  ('IGI', 'TABLE_PC_DEV', 'Brilliant', 2, 'Very Good', 0, 2.4, -1, -1),
  ('IGI', 'TABLE_PC_DEV', 'Brilliant', 3, 'Good', 0, 4.8, -1, -1),
  ('IGI', 'TABLE_PC_DEV', 'Brilliant', 4, 'Fair', 0, 9.6, -1, -1),
  ('IGI', 'TABLE_PC_DEV', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'CROWN_ANGLE_DEG_DEV', 'Brilliant', 1, 'Excellent', 0, 1.2, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG_DEV', 'Brilliant', 2, 'Very Good', 0, 2.4, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG_DEV', 'Brilliant', 3, 'Good', 0, 4.8, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG_DEV', 'Brilliant', 4, 'Fair', 0, 9.6, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG_DEV', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'PAVILION_ANGLE_DEG_DEV', 'Brilliant', 1, 'Excellent', 0, 0.9, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG_DEV', 'Brilliant', 2, 'Very Good', 0, 1.8, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG_DEV', 'Brilliant', 3, 'Good', 0, 3.6, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG_DEV', 'Brilliant', 4, 'Fair', 0, 7.2, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG_DEV', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'CROWN_HEIGHT_PC_DEV', 'Brilliant', 1, 'Excellent', 0, 1.2, -1, -1),
  ('IGI', 'CROWN_HEIGHT_PC_DEV', 'Brilliant', 2, 'Very Good', 0, 2.4, -1, -1),
  ('IGI', 'CROWN_HEIGHT_PC_DEV', 'Brilliant', 3, 'Good', 0, 4.8, -1, -1),
  ('IGI', 'CROWN_HEIGHT_PC_DEV', 'Brilliant', 4, 'Fair', 0, 9.6, -1, -1),
  ('IGI', 'CROWN_HEIGHT_PC_DEV', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'PAVILION_DEPTH_PC_DEV', 'Brilliant', 1, 'Excellent', 0, 1.2, -1, -1),
  ('IGI', 'PAVILION_DEPTH_PC_DEV', 'Brilliant', 2, 'Very Good', 0, 2.4, -1, -1),
  ('IGI', 'PAVILION_DEPTH_PC_DEV', 'Brilliant', 3, 'Good', 0, 4.8, -1, -1),
  ('IGI', 'PAVILION_DEPTH_PC_DEV', 'Brilliant', 4, 'Fair', 0, 9.6, -1, -1),
  ('IGI', 'PAVILION_DEPTH_PC_DEV', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'GIRDLE_WIDE_BEZEL_DEV', 'Brilliant', 1, 'Excellent', 0, 1.2, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL_DEV', 'Brilliant', 2, 'Very Good', 0, 2.4, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL_DEV', 'Brilliant', 3, 'Good', 0, 4.8, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL_DEV', 'Brilliant', 4, 'Fair', 0, 9.6, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL_DEV', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'OFFSET_GIRDLE_TABLE_PC', 'Brilliant', 1, 'Excellent', -100, 0.6, -1, -1),
  ('IGI', 'OFFSET_GIRDLE_TABLE_PC', 'Brilliant', 2, 'Very Good', -100, 1.2, -1, -1),
  ('IGI', 'OFFSET_GIRDLE_TABLE_PC', 'Brilliant', 3, 'Good', -100, 2.4, -1, -1),
  ('IGI', 'OFFSET_GIRDLE_TABLE_PC', 'Brilliant', 4, 'Fair', -100, 4.8, -1, -1),
  ('IGI', 'OFFSET_GIRDLE_TABLE_PC', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'OFFSET_GIRDLE_CULET_PC', 'Brilliant', 1, 'Excellent', -100, 0.6, -1, -1),
  ('IGI', 'OFFSET_GIRDLE_CULET_PC', 'Brilliant', 2, 'Very Good', -100, 1.2, -1, -1),
  ('IGI', 'OFFSET_GIRDLE_CULET_PC', 'Brilliant', 3, 'Good', -100, 2.4, -1, -1),
  ('IGI', 'OFFSET_GIRDLE_CULET_PC', 'Brilliant', 4, 'Fair', -100, 4.8, -1, -1),
  ('IGI', 'OFFSET_GIRDLE_CULET_PC', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'OFFSET_TABLE_CULET_PC', 'Brilliant', 1, 'Excellent', -100, 0.9, -1, -1),
  ('IGI', 'OFFSET_TABLE_CULET_PC', 'Brilliant', 2, 'Very Good', -100, 1.8, -1, -1),
  ('IGI', 'OFFSET_TABLE_CULET_PC', 'Brilliant', 3, 'Good', -100, 3.6, -1, -1),
  ('IGI', 'OFFSET_TABLE_CULET_PC', 'Brilliant', 4, 'Fair', -100, 7.2, -1, -1),
  ('IGI', 'OFFSET_TABLE_CULET_PC', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'LGM_DEV', 'Brilliant', 1, 'Excellent', 0, 1.2, -1, -1),
  ('IGI', 'LGM_DEV', 'Brilliant', 2, 'Very Good', 0, 2.4, -1, -1),
  ('IGI', 'LGM_DEV', 'Brilliant', 3, 'Good', 0, 4.8, -1, -1),
  ('IGI', 'LGM_DEV', 'Brilliant', 4, 'Fair', 0, 9.6, -1, -1),
  ('IGI', 'LGM_DEV', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);

INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('OPT.SYM', 'CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 1, 'Excellent', 0, 0.5, -1, -1),
  ('OPT.SYM', 'CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 2, 'Very Good', 0, 1, -1, -1),
  ('OPT.SYM', 'CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 3, 'Good', 0, 2, -1, -1),
  ('OPT.SYM', 'CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 4, 'Fair', 0, 4, -1, -1),
  ('OPT.SYM', 'CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('OPT.SYM', 'PAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 1, 'Excellent', 0, 0.5, -1, -1),
  ('OPT.SYM', 'PAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 2, 'Very Good', 0, 1, -1, -1),
  ('OPT.SYM', 'PAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 3, 'Good', 0, 2, -1, -1),
  ('OPT.SYM', 'PAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 4, 'Fair', 0, 4, -1, -1),
  ('OPT.SYM', 'PAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('OPT.SYM', 'HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 1, 'Excellent', 0, 0.5, -1, -1),
  ('OPT.SYM', 'HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 2, 'Very Good', 0, 1, -1, -1),
  ('OPT.SYM', 'HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 3, 'Good', 0, 2, -1, -1),
  ('OPT.SYM', 'HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 4, 'Fair', 0, 4, -1, -1),
  ('OPT.SYM', 'HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('OPT.SYM', 'UPPER_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 1, 'Excellent', 0, 0.5, -1, -1),
  ('OPT.SYM', 'UPPER_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 2, 'Very Good', 0, 1, -1, -1),
  ('OPT.SYM', 'UPPER_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 3, 'Good', 0, 2, -1, -1),
  ('OPT.SYM', 'UPPER_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 4, 'Fair', 0, 4, -1, -1),
  ('OPT.SYM', 'UPPER_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('OPT.SYM', 'STAR_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 1, 'Excellent', 0, 0.5, -1, -1),
  ('OPT.SYM', 'STAR_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 2, 'Very Good', 0, 1, -1, -1),
  ('OPT.SYM', 'STAR_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 3, 'Good', 0, 2, -1, -1),
  ('OPT.SYM', 'STAR_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 4, 'Fair', 0, 4, -1, -1),
  ('OPT.SYM', 'STAR_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('OPT.SYM', 'GIRDLE_TYPE_DEV', 'Brilliant', 1, 'Excellent', 0, 0.5, -1, -1),
  ('OPT.SYM', 'GIRDLE_TYPE_DEV', 'Brilliant', 2, 'Very Good', 0, 1, -1, -1),
  ('OPT.SYM', 'GIRDLE_TYPE_DEV', 'Brilliant', 3, 'Good', 0, 2, -1, -1),
  ('OPT.SYM', 'GIRDLE_TYPE_DEV', 'Brilliant', 4, 'Fair', 0, 4, -1, -1),
  ('OPT.SYM', 'GIRDLE_TYPE_DEV', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
