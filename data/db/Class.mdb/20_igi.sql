-- IGI: six cut classes, Ideal to Poor, over the seven proportions of its matrix.
-- Ideal, Excellent and Very Good of table, crown angle, pavilion depth, girdle and
-- total depth are IGI's published ranges; the rest is our own (see README.md).

INSERT INTO "Cut" ("lab", "Serial", "shape", "Class") VALUES
  ('IGI', 0, 'Brilliant', 'Ideal'),
  ('IGI', 1, 'Brilliant', 'Excellent'),
  ('IGI', 2, 'Brilliant', 'Very Good'),
  ('IGI', 3, 'Brilliant', 'Good'),
  ('IGI', 4, 'Brilliant', 'Fair'),
  ('IGI', 5, 'Brilliant', 'Poor');

INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'CROWN_ANGLE_DEG', 'Brilliant', 1, 'Ideal', 33, 36, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG', 'Brilliant', 2, 'Excellent', 32.7, 36.3, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG', 'Brilliant', 3, 'Very Good', 31.7, 36.8, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG', 'Brilliant', 4, 'Good', 26.5, 38.5, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG', 'Brilliant', 5, 'Fair', 22, 40, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG', 'Brilliant', 6, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'CROWN_HEIGHT_PC', 'Brilliant', 1, 'Ideal', 13.0, 17.1, -1, -1),
  ('IGI', 'CROWN_HEIGHT_PC', 'Brilliant', 2, 'Excellent', 11.7, 17.4, -1, -1),
  ('IGI', 'CROWN_HEIGHT_PC', 'Brilliant', 3, 'Very Good', 11.3, 18.2, -1, -1),
  ('IGI', 'CROWN_HEIGHT_PC', 'Brilliant', 4, 'Good', 10.5, 18.2, -1, -1),
  ('IGI', 'CROWN_HEIGHT_PC', 'Brilliant', 5, 'Fair', 9.0, 19.5, -1, -1),
  ('IGI', 'CROWN_HEIGHT_PC', 'Brilliant', 6, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'PAVILION_ANGLE_DEG', 'Brilliant', 1, 'Ideal', 40.0, 41.4, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG', 'Brilliant', 2, 'Excellent', 39.9, 41.6, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG', 'Brilliant', 3, 'Very Good', 39.7, 41.9, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG', 'Brilliant', 4, 'Good', 39.7, 42.2, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG', 'Brilliant', 5, 'Fair', 38.8, 43.0, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG', 'Brilliant', 6, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'PAVILION_DEPTH_PC', 'Brilliant', 1, 'Ideal', 42, 44, -1, -1),
  ('IGI', 'PAVILION_DEPTH_PC', 'Brilliant', 2, 'Excellent', 41.8, 44.3, -1, -1),
  ('IGI', 'PAVILION_DEPTH_PC', 'Brilliant', 3, 'Very Good', 41.5, 44.8, -1, -1),
  ('IGI', 'PAVILION_DEPTH_PC', 'Brilliant', 4, 'Good', 41.0, 44.8, -1, -1),
  ('IGI', 'PAVILION_DEPTH_PC', 'Brilliant', 5, 'Fair', 41.0, 45.5, -1, -1),
  ('IGI', 'PAVILION_DEPTH_PC', 'Brilliant', 6, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'GIRDLE_WIDE_BEZEL', 'Brilliant', 1, 'Ideal', 1.0, 4.5, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL', 'Brilliant', 2, 'Excellent', 1.0, 4.5, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL', 'Brilliant', 3, 'Very Good', 1.0, 7.0, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL', 'Brilliant', 4, 'Good', 0.4, 7.0, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL', 'Brilliant', 5, 'Fair', 0, 9.0, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL', 'Brilliant', 6, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'TABLE_PC', 'Brilliant', 1, 'Ideal', 53, 60, -1, -1),
  ('IGI', 'TABLE_PC', 'Brilliant', 2, 'Excellent', 52.5, 63.5, -1, -1),
  ('IGI', 'TABLE_PC', 'Brilliant', 3, 'Very Good', 51.4, 63.5, -1, -1),
  ('IGI', 'TABLE_PC', 'Brilliant', 4, 'Good', 50, 66, -1, -1),
  ('IGI', 'TABLE_PC', 'Brilliant', 5, 'Fair', 47, 69, -1, -1),
  ('IGI', 'TABLE_PC', 'Brilliant', 6, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'TOTAL_DEPTH_PC', 'Brilliant', 1, 'Ideal', 58.5, 62.5, -1, -1),
  ('IGI', 'TOTAL_DEPTH_PC', 'Brilliant', 2, 'Excellent', 56, 63, -1, -1),
  ('IGI', 'TOTAL_DEPTH_PC', 'Brilliant', 3, 'Very Good', 53.5, 63, -1, -1),
  ('IGI', 'TOTAL_DEPTH_PC', 'Brilliant', 4, 'Good', 53.5, 64.5, -1, -1),
  ('IGI', 'TOTAL_DEPTH_PC', 'Brilliant', 5, 'Fair', 53.2, 66.5, -1, -1),
  ('IGI', 'TOTAL_DEPTH_PC', 'Brilliant', 6, 'Poor', -9999, 9999, -1, -1);
