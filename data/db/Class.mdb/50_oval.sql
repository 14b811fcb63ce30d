-- An oval: IGI cut and symmetry from the same kind of rules as a round brilliant, over
-- the proportions a fancy shape's tables hold; our own defaults (see README.md).

INSERT INTO "Cutlab" ("Lab", "shape") VALUES ('IGI', 'Oval');
INSERT INTO "symlab" ("Lab", "shape") VALUES ('IGI', 'Oval');
INSERT INTO "MultiData" ("Shape", "CutLab", "SymLab") VALUES ('Oval', 'IGI', 'IGI');

INSERT INTO "CutPara" ("ID", "Shape", "Parameters") VALUES
  (1, 'Oval', 'TABLE_PC'), (2, 'Oval', 'CROWN_ANGLE_DEG'), (3, 'Oval', 'PAVILION_DEPTH_PC'),
  (4, 'Oval', 'GIRDLE_WIDE_BEZEL'), (5, 'Oval', 'TOTAL_DEPTH_PC');
INSERT INTO "SymPara" ("ID", "Shape", "Parameters") VALUES
  (1, 'Oval', 'TABLE_PC_DEV'), (2, 'Oval', 'CROWN_ANGLE_DEG_DEV'), (3, 'Oval', 'PAVILION_ANGLE_DEG_DEV');

INSERT INTO "Cut" ("lab", "Serial", "shape", "Class") VALUES
  ('IGI', 0, 'Oval', 'Excellent'),
  ('IGI', 1, 'Oval', 'Very Good'),
  ('IGI', 2, 'Oval', 'Good'),
  ('IGI', 3, 'Oval', 'Fair'),
  ('IGI', 4, 'Oval', 'Poor');
INSERT INTO "Sym" ("lab", "Serial", "shape", "Class") VALUES
  ('IGI', 0, 'Oval', 'Excellent'),
  ('IGI', 1, 'Oval', 'Very Good'),
  ('IGI', 2, 'Oval', 'Good'),
  ('IGI', 3, 'Oval', 'Fair'),
  ('IGI', 4, 'Oval', 'Poor');
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'TABLE_PC', 'Oval', 1, 'Excellent', 53, 63, -1, -1),
  ('IGI', 'TABLE_PC', 'Oval', 2, 'Very Good', 50, 66, -1, -1),
  ('IGI', 'TABLE_PC', 'Oval', 3, 'Good', 47, 70, -1, -1),
  ('IGI', 'TABLE_PC', 'Oval', 4, 'Fair', 44, 74, -1, -1),
  ('IGI', 'TABLE_PC', 'Oval', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'CROWN_ANGLE_DEG', 'Oval', 1, 'Excellent', 31, 36.5, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG', 'Oval', 2, 'Very Good', 28, 38, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG', 'Oval', 3, 'Good', 25, 40, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG', 'Oval', 4, 'Fair', 20, 42, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG', 'Oval', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'PAVILION_DEPTH_PC', 'Oval', 1, 'Excellent', 41, 46, -1, -1),
  ('IGI', 'PAVILION_DEPTH_PC', 'Oval', 2, 'Very Good', 39, 48, -1, -1),
  ('IGI', 'PAVILION_DEPTH_PC', 'Oval', 3, 'Good', 37, 51, -1, -1),
  ('IGI', 'PAVILION_DEPTH_PC', 'Oval', 4, 'Fair', 35, 54, -1, -1),
  ('IGI', 'PAVILION_DEPTH_PC', 'Oval', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'GIRDLE_WIDE_BEZEL', 'Oval', 1, 'Excellent', 1, 4.5, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL', 'Oval', 2, 'Very Good', 0.8, 6, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL', 'Oval', 3, 'Good', 0.5, 7.5, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL', 'Oval', 4, 'Fair', 0, 9, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL', 'Oval', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'TOTAL_DEPTH_PC', 'Oval', 1, 'Excellent', 58, 64, -1, -1),
  ('IGI', 'TOTAL_DEPTH_PC', 'Oval', 2, 'Very Good', 56, 67, -1, -1),
  ('IGI', 'TOTAL_DEPTH_PC', 'Oval', 3, 'Good', 54, 70, -1, -1),
  ('IGI', 'TOTAL_DEPTH_PC', 'Oval', 4, 'Fair', 50, 74, -1, -1),
  ('IGI', 'TOTAL_DEPTH_PC', 'Oval', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'TABLE_PC_DEV', 'Oval', 1, 'Excellent', 0, 1.2, -1, -1),
  ('IGI', 'TABLE_PC_DEV', 'Oval', 2, 'Very Good', 0, 2.4, -1, -1),
  ('IGI', 'TABLE_PC_DEV', 'Oval', 3, 'Good', 0, 4.8, -1, -1),
  ('IGI', 'TABLE_PC_DEV', 'Oval', 4, 'Fair', 0, 9.6, -1, -1),
  ('IGI', 'TABLE_PC_DEV', 'Oval', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'CROWN_ANGLE_DEG_DEV', 'Oval', 1, 'Excellent', 0, 1.2, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG_DEV', 'Oval', 2, 'Very Good', 0, 2.4, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG_DEV', 'Oval', 3, 'Good', 0, 4.8, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG_DEV', 'Oval', 4, 'Fair', 0, 9.6, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG_DEV', 'Oval', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'PAVILION_ANGLE_DEG_DEV', 'Oval', 1, 'Excellent', 0, 0.8, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG_DEV', 'Oval', 2, 'Very Good', 0, 1.6, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG_DEV', 'Oval', 3, 'Good', 0, 3.2, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG_DEV', 'Oval', 4, 'Fair', 0, 6.4, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG_DEV', 'Oval', 5, 'Poor', -9999, 9999, -1, -1);
