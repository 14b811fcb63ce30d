-- The class database: the laboratories defined as data (IGI, the user laboratory,
-- the table-defined symmetry laboratories), the laboratory lists and pairs of each
-- shape, the rule parameters, the value ranges and the class names.

-- The cut and symmetry laboratories a shape offers, in the order they are listed.
CREATE TABLE "Cutlab" ("Lab" TEXT COLLATE NOCASE NOT NULL, "shape" TEXT COLLATE NOCASE NOT NULL) STRICT;
CREATE TABLE "symlab" ("Lab" TEXT COLLATE NOCASE NOT NULL, "shape" TEXT COLLATE NOCASE NOT NULL) STRICT;

-- The laboratory pairs graded together; the readers take the cut and the symmetry
-- laboratory from the second and third column.
CREATE TABLE "MultiData" (
  "Shape" TEXT COLLATE NOCASE NOT NULL,
  "CutLab" TEXT COLLATE NOCASE NOT NULL,
  "SymLab" TEXT COLLATE NOCASE NOT NULL) STRICT;

-- The rule parameters of a shape, graded in ID order by every laboratory of that
-- grading type. A name is a scan-export key (a column of the shape's data tables)
-- or a computed name; it also names the result column <type>_<name>.
CREATE TABLE "CutPara" ("ID" INTEGER NOT NULL, "Shape" TEXT COLLATE NOCASE NOT NULL,
  "Parameters" TEXT COLLATE NOCASE NOT NULL) STRICT;
CREATE TABLE "SymPara" ("ID" INTEGER NOT NULL, "Shape" TEXT COLLATE NOCASE NOT NULL,
  "Parameters" TEXT COLLATE NOCASE NOT NULL) STRICT;

-- The value ranges: per laboratory, parameter and shape, tried in Serial order; the
-- first whose bounds (both inclusive) hold the value gives its class. A larger serial
-- is a worse class. include and Show of the lowest serial say whether the parameter
-- counts toward the overall class and whether its class name is shown (-1 Yes, 0 No).
CREATE TABLE "CutData" (
  "Lab" TEXT COLLATE NOCASE NOT NULL,
  "cfPara" TEXT COLLATE NOCASE NOT NULL,
  "shape" TEXT COLLATE NOCASE NOT NULL,
  "Serial" INTEGER NOT NULL,
  "cName" TEXT COLLATE NOCASE NOT NULL,
  "cMin" REAL,
  "cMax" REAL,
  "include" INTEGER NOT NULL DEFAULT 0 CHECK ("include" IN (-1, 0)),
  "Show" INTEGER NOT NULL DEFAULT 0 CHECK ("Show" IN (-1, 0))) STRICT;
CREATE TABLE "SymData" (
  "Lab" TEXT COLLATE NOCASE NOT NULL,
  "cfPara" TEXT COLLATE NOCASE NOT NULL,
  "shape" TEXT COLLATE NOCASE NOT NULL,
  "Serial" INTEGER NOT NULL,
  "cName" TEXT COLLATE NOCASE NOT NULL,
  "cMin" REAL,
  "cMax" REAL,
  "include" INTEGER NOT NULL DEFAULT 0 CHECK ("include" IN (-1, 0)),
  "Show" INTEGER NOT NULL DEFAULT 0 CHECK ("Show" IN (-1, 0))) STRICT;

-- The class names: range serial s is named by the row of Serial s - 1.
CREATE TABLE "Cut" ("lab" TEXT COLLATE NOCASE NOT NULL, "Serial" INTEGER NOT NULL,
  "shape" TEXT COLLATE NOCASE NOT NULL, "Class" TEXT COLLATE NOCASE NOT NULL) STRICT;
CREATE TABLE "Sym" ("lab" TEXT COLLATE NOCASE NOT NULL, "Serial" INTEGER NOT NULL,
  "shape" TEXT COLLATE NOCASE NOT NULL, "Class" TEXT COLLATE NOCASE NOT NULL) STRICT;
