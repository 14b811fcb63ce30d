-- The user laboratory "USERLAB": five cut classes, Excellent to Poor, GIA style,
-- over the seventeen parameters of its matrix. The computed Calc_ values are listed
-- but switched off (include and Show No); see README.md for the figures.

INSERT INTO "Cut" ("lab", "Serial", "shape", "Class") VALUES
  ('USERLAB', 0, 'Brilliant', 'Excellent'),
  ('USERLAB', 1, 'Brilliant', 'Very Good'),
  ('USERLAB', 2, 'Brilliant', 'Good'),
  ('USERLAB', 3, 'Brilliant', 'Fair'),
  ('USERLAB', 4, 'Brilliant', 'Poor');

INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'CROWN_ANGLE_DEG', 'Brilliant', 1, 'Excellent', 31.5, 36.5, -1, -1),
  ('USERLAB', 'CROWN_ANGLE_DEG', 'Brilliant', 2, 'Very Good', 26.5, 38.5, -1, -1),
  ('USERLAB', 'CROWN_ANGLE_DEG', 'Brilliant', 3, 'Good', 22, 40, -1, -1),
  ('USERLAB', 'CROWN_ANGLE_DEG', 'Brilliant', 4, 'Fair', 20, 41.5, -1, -1),
  ('USERLAB', 'CROWN_ANGLE_DEG', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'CROWN_HEIGHT_PC', 'Brilliant', 1, 'Excellent', 12, 17, -1, -1),
  ('USERLAB', 'CROWN_HEIGHT_PC', 'Brilliant', 2, 'Very Good', 10.5, 18, -1, -1),
  ('USERLAB', 'CROWN_HEIGHT_PC', 'Brilliant', 3, 'Good', 9, 19.5, -1, -1),
  ('USERLAB', 'CROWN_HEIGHT_PC', 'Brilliant', 4, 'Fair', 7, 21, -1, -1),
  ('USERLAB', 'CROWN_HEIGHT_PC', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'PAVILION_ANGLE_DEG', 'Brilliant', 1, 'Excellent', 40.6, 41.8, -1, -1),
  ('USERLAB', 'PAVILION_ANGLE_DEG', 'Brilliant', 2, 'Very Good', 39.8, 42.2, -1, -1),
  ('USERLAB', 'PAVILION_ANGLE_DEG', 'Brilliant', 3, 'Good', 38.8, 43.0, -1, -1),
  ('USERLAB', 'PAVILION_ANGLE_DEG', 'Brilliant', 4, 'Fair', 37.4, 43.8, -1, -1),
  ('USERLAB', 'PAVILION_ANGLE_DEG', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'PAVILION_DEPTH_PC', 'Brilliant', 1, 'Excellent', 42, 44, -1, -1),
  ('USERLAB', 'PAVILION_DEPTH_PC', 'Brilliant', 2, 'Very Good', 41, 44.5, -1, -1),
  ('USERLAB', 'PAVILION_DEPTH_PC', 'Brilliant', 3, 'Good', 41, 45.5, -1, -1),
  ('USERLAB', 'PAVILION_DEPTH_PC', 'Brilliant', 4, 'Fair', 41, 46.5, -1, -1),
  ('USERLAB', 'PAVILION_DEPTH_PC', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'GIRDLE_WIDE_BEZEL', 'Brilliant', 1, 'Excellent', 1.0, 4.5, -1, -1),
  ('USERLAB', 'GIRDLE_WIDE_BEZEL', 'Brilliant', 2, 'Very Good', 0.7, 5.5, -1, -1),
  ('USERLAB', 'GIRDLE_WIDE_BEZEL', 'Brilliant', 3, 'Good', 0.4, 7.0, -1, -1),
  ('USERLAB', 'GIRDLE_WIDE_BEZEL', 'Brilliant', 4, 'Fair', 0, 8.5, -1, -1),
  ('USERLAB', 'GIRDLE_WIDE_BEZEL', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'GIRDLE_WIDE_BONE', 'Brilliant', 1, 'Excellent', 1.0, 4.5, -1, -1),
  ('USERLAB', 'GIRDLE_WIDE_BONE', 'Brilliant', 2, 'Very Good', 0.7, 5.5, -1, -1),
  ('USERLAB', 'GIRDLE_WIDE_BONE', 'Brilliant', 3, 'Good', 0.4, 7.0, -1, -1),
  ('USERLAB', 'GIRDLE_WIDE_BONE', 'Brilliant', 4, 'Fair', 0, 8.5, -1, -1),
  ('USERLAB', 'GIRDLE_WIDE_BONE', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'GIRDLE_NARROW', 'Brilliant', 1, 'Excellent', 1.0, 4.5, -1, -1),
  ('USERLAB', 'GIRDLE_NARROW', 'Brilliant', 2, 'Very Good', 0.7, 5.5, -1, -1),
  ('USERLAB', 'GIRDLE_NARROW', 'Brilliant', 3, 'Good', 0.4, 7.0, -1, -1),
  ('USERLAB', 'GIRDLE_NARROW', 'Brilliant', 4, 'Fair', 0, 8.5, -1, -1),
  ('USERLAB', 'GIRDLE_NARROW', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'TABLE_PC', 'Brilliant', 1, 'Excellent', 52, 62, -1, -1),
  ('USERLAB', 'TABLE_PC', 'Brilliant', 2, 'Very Good', 50, 66, -1, -1),
  ('USERLAB', 'TABLE_PC', 'Brilliant', 3, 'Good', 47, 69, -1, -1),
  ('USERLAB', 'TABLE_PC', 'Brilliant', 4, 'Fair', 44, 72, -1, -1),
  ('USERLAB', 'TABLE_PC', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'TOTAL_DEPTH_PC', 'Brilliant', 1, 'Excellent', 57.5, 63, -1, -1),
  ('USERLAB', 'TOTAL_DEPTH_PC', 'Brilliant', 2, 'Very Good', 56, 64.5, -1, -1),
  ('USERLAB', 'TOTAL_DEPTH_PC', 'Brilliant', 3, 'Good', 53.2, 66.5, -1, -1),
  ('USERLAB', 'TOTAL_DEPTH_PC', 'Brilliant', 4, 'Fair', 51.1, 70.2, -1, -1),
  ('USERLAB', 'TOTAL_DEPTH_PC', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'CULET_PC', 'Brilliant', 1, 'Excellent', 0, 1.95, -1, -1),
  ('USERLAB', 'CULET_PC', 'Brilliant', 2, 'Very Good', 0, 3.75, -1, -1),
  ('USERLAB', 'CULET_PC', 'Brilliant', 3, 'Good', 0, 8.05, -1, -1),
  ('USERLAB', 'CULET_PC', 'Brilliant', 4, 'Fair', 0, 12.05, -1, -1),
  ('USERLAB', 'CULET_PC', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'LENGTH_GIRDLE_FACET', 'Brilliant', 1, 'Excellent', 70, 85, -1, -1),
  ('USERLAB', 'LENGTH_GIRDLE_FACET', 'Brilliant', 2, 'Very Good', 65, 90, -1, -1),
  ('USERLAB', 'LENGTH_GIRDLE_FACET', 'Brilliant', 3, 'Good', 60, 95, -1, -1),
  ('USERLAB', 'LENGTH_GIRDLE_FACET', 'Brilliant', 4, 'Fair', 50, 100, -1, -1),
  ('USERLAB', 'LENGTH_GIRDLE_FACET', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'STAR_RATIO_PC', 'Brilliant', 1, 'Excellent', 45, 65, -1, -1),
  ('USERLAB', 'STAR_RATIO_PC', 'Brilliant', 2, 'Very Good', 40, 70, -1, -1),
  ('USERLAB', 'STAR_RATIO_PC', 'Brilliant', 3, 'Good', 35, 75, -1, -1),
  ('USERLAB', 'STAR_RATIO_PC', 'Brilliant', 4, 'Fair', 30, 80, -1, -1),
  ('USERLAB', 'STAR_RATIO_PC', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'LGM', 'Brilliant', 1, 'Excellent', 13.5, 21.0, -1, -1),
  ('USERLAB', 'LGM', 'Brilliant', 2, 'Very Good', 12.0, 22.5, -1, -1),
  ('USERLAB', 'LGM', 'Brilliant', 3, 'Good', 10.0, 24.5, -1, -1),
  ('USERLAB', 'LGM', 'Brilliant', 4, 'Fair', 8.0, 27.0, -1, -1),
  ('USERLAB', 'LGM', 'Brilliant', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'Calc_Crn', 'Brilliant', 1, 'Excellent', 31.5, 36.5, 0, 0),
  ('USERLAB', 'Calc_Crn', 'Brilliant', 2, 'Very Good', 26.5, 38.5, 0, 0),
  ('USERLAB', 'Calc_Crn', 'Brilliant', 3, 'Good', 22, 40, 0, 0),
  ('USERLAB', 'Calc_Crn', 'Brilliant', 4, 'Fair', 20, 41.5, 0, 0),
  ('USERLAB', 'Calc_Crn', 'Brilliant', 5, 'Poor', -9999, 9999, 0, 0);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'Calc_Pav', 'Brilliant', 1, 'Excellent', 40.6, 41.8, 0, 0),
  ('USERLAB', 'Calc_Pav', 'Brilliant', 2, 'Very Good', 39.8, 42.2, 0, 0),
  ('USERLAB', 'Calc_Pav', 'Brilliant', 3, 'Good', 38.8, 43.0, 0, 0),
  ('USERLAB', 'Calc_Pav', 'Brilliant', 4, 'Fair', 37.4, 43.8, 0, 0),
  ('USERLAB', 'Calc_Pav', 'Brilliant', 5, 'Poor', -9999, 9999, 0, 0);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'Calc_Tbl', 'Brilliant', 1, 'Excellent', 52, 62, 0, 0),
  ('USERLAB', 'Calc_Tbl', 'Brilliant', 2, 'Very Good', 50, 66, 0, 0),
  ('USERLAB', 'Calc_Tbl', 'Brilliant', 3, 'Good', 47, 69, 0, 0),
  ('USERLAB', 'Calc_Tbl', 'Brilliant', 4, 'Fair', 44, 72, 0, 0),
  ('USERLAB', 'Calc_Tbl', 'Brilliant', 5, 'Poor', -9999, 9999, 0, 0);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('USERLAB', 'Calc_Grd', 'Brilliant', 1, 'Excellent', 1.0, 4.5, 0, 0),
  ('USERLAB', 'Calc_Grd', 'Brilliant', 2, 'Very Good', 0.7, 5.5, 0, 0),
  ('USERLAB', 'Calc_Grd', 'Brilliant', 3, 'Good', 0.4, 7.0, 0, 0),
  ('USERLAB', 'Calc_Grd', 'Brilliant', 4, 'Fair', 0, 8.5, 0, 0),
  ('USERLAB', 'Calc_Grd', 'Brilliant', 5, 'Poor', -9999, 9999, 0, 0);
