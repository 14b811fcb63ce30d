-- A princess (square step cut): IGI cut and symmetry from rules of the same kind as an
-- oval's, over the proportions the step-cut tables hold; our own defaults after the
-- trade's princess-cut proportion charts (see README.md).

INSERT INTO "Cutlab" ("Lab", "shape") VALUES ('IGI', 'Princess');
INSERT INTO "symlab" ("Lab", "shape") VALUES ('IGI', 'Princess');
INSERT INTO "MultiData" ("Shape", "CutLab", "SymLab") VALUES ('Princess', 'IGI', 'IGI');

INSERT INTO "CutPara" ("ID", "Shape", "Parameters") VALUES
  (1, 'Princess', 'TABLE_PC'), (2, 'Princess', 'TOTAL_DEPTH_PC'), (3, 'Princess', 'GIRDLE_WIDE_BEZEL'),
  (4, 'Princess', 'CULET_PC'), (5, 'Princess', 'DIAMETER_RATIO');
INSERT INTO "SymPara" ("ID", "Shape", "Parameters") VALUES
  (1, 'Princess', 'TABLE_PC_DEV'), (2, 'Princess', 'CROWN_ANGLE_DEG_DEV'), (3, 'Princess', 'PAVILION_ANGLE_DEG_DEV');

INSERT INTO "Cut" ("lab", "Serial", "shape", "Class") VALUES
  ('IGI', 0, 'Princess', 'Excellent'),
  ('IGI', 1, 'Princess', 'Very Good'),
  ('IGI', 2, 'Princess', 'Good'),
  ('IGI', 3, 'Princess', 'Fair'),
  ('IGI', 4, 'Princess', 'Poor');
INSERT INTO "Sym" ("lab", "Serial", "shape", "Class") VALUES
  ('IGI', 0, 'Princess', 'Excellent'),
  ('IGI', 1, 'Princess', 'Very Good'),
  ('IGI', 2, 'Princess', 'Good'),
  ('IGI', 3, 'Princess', 'Fair'),
  ('IGI', 4, 'Princess', 'Poor');
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'TABLE_PC', 'Princess', 1, 'Excellent', 67, 72, -1, -1),
  ('IGI', 'TABLE_PC', 'Princess', 2, 'Very Good', 62, 74, -1, -1),
  ('IGI', 'TABLE_PC', 'Princess', 3, 'Good', 60, 76, -1, -1),
  ('IGI', 'TABLE_PC', 'Princess', 4, 'Fair', 57, 79, -1, -1),
  ('IGI', 'TABLE_PC', 'Princess', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'TOTAL_DEPTH_PC', 'Princess', 1, 'Excellent', 64, 75, -1, -1),
  ('IGI', 'TOTAL_DEPTH_PC', 'Princess', 2, 'Very Good', 60, 76, -1, -1),
  ('IGI', 'TOTAL_DEPTH_PC', 'Princess', 3, 'Good', 58, 78, -1, -1),
  ('IGI', 'TOTAL_DEPTH_PC', 'Princess', 4, 'Fair', 56, 80, -1, -1),
  ('IGI', 'TOTAL_DEPTH_PC', 'Princess', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'GIRDLE_WIDE_BEZEL', 'Princess', 1, 'Excellent', 0.4, 4.5, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL', 'Princess', 2, 'Very Good', 0.4, 5.5, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL', 'Princess', 3, 'Good', 0.4, 7, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL', 'Princess', 4, 'Fair', 0, 9, -1, -1),
  ('IGI', 'GIRDLE_WIDE_BEZEL', 'Princess', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'CULET_PC', 'Princess', 1, 'Excellent', 0, 0.45, -1, -1),
  ('IGI', 'CULET_PC', 'Princess', 2, 'Very Good', 0, 1.15, -1, -1),
  ('IGI', 'CULET_PC', 'Princess', 3, 'Good', 0, 1.95, -1, -1),
  ('IGI', 'CULET_PC', 'Princess', 4, 'Fair', 0, 3.75, -1, -1),
  ('IGI', 'CULET_PC', 'Princess', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "CutData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'DIAMETER_RATIO', 'Princess', 1, 'Excellent', 0.97, 1.03, -1, -1),
  ('IGI', 'DIAMETER_RATIO', 'Princess', 2, 'Very Good', 0.96, 1.04, -1, -1),
  ('IGI', 'DIAMETER_RATIO', 'Princess', 3, 'Good', 0.95, 1.05, -1, -1),
  ('IGI', 'DIAMETER_RATIO', 'Princess', 4, 'Fair', 0.92, 1.08, -1, -1),
  ('IGI', 'DIAMETER_RATIO', 'Princess', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'TABLE_PC_DEV', 'Princess', 1, 'Excellent', 0, 1.2, -1, -1),
  ('IGI', 'TABLE_PC_DEV', 'Princess', 2, 'Very Good', 0, 2.4, -1, -1),
  ('IGI', 'TABLE_PC_DEV', 'Princess', 3, 'Good', 0, 4.8, -1, -1),
  ('IGI', 'TABLE_PC_DEV', 'Princess', 4, 'Fair', 0, 9.6, -1, -1),
  ('IGI', 'TABLE_PC_DEV', 'Princess', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'CROWN_ANGLE_DEG_DEV', 'Princess', 1, 'Excellent', 0, 1.2, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG_DEV', 'Princess', 2, 'Very Good', 0, 2.4, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG_DEV', 'Princess', 3, 'Good', 0, 4.8, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG_DEV', 'Princess', 4, 'Fair', 0, 9.6, -1, -1),
  ('IGI', 'CROWN_ANGLE_DEG_DEV', 'Princess', 5, 'Poor', -9999, 9999, -1, -1);
INSERT INTO "SymData" ("Lab", "cfPara", "shape", "Serial", "cName", "cMin", "cMax", "include", "Show") VALUES
  ('IGI', 'PAVILION_ANGLE_DEG_DEV', 'Princess', 1, 'Excellent', 0, 0.9, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG_DEV', 'Princess', 2, 'Very Good', 0, 1.8, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG_DEV', 'Princess', 3, 'Good', 0, 3.6, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG_DEV', 'Princess', 4, 'Fair', 0, 7.2, -1, -1),
  ('IGI', 'PAVILION_ANGLE_DEG_DEV', 'Princess', 5, 'Poor', -9999, 9999, -1, -1);
