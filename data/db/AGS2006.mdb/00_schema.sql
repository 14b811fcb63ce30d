-- AGS2006.mdb: the AGS grading database (laboratory database number 0).
-- Class scale with colours, the diameter -> proportion table index, the proportion
-- table, the work table the engine refills for the stone's table %, sub-grade bands,
-- girdle and culet descriptions, the girdle description grade and the spread bands.
-- Text compares without regard to case; a value of the wrong type is refused.

CREATE TABLE Class (
  Serial INTEGER PRIMARY KEY,
  R INTEGER NOT NULL CHECK (R BETWEEN 0 AND 255),
  G INTEGER NOT NULL CHECK (G BETWEEN 0 AND 255),
  B INTEGER NOT NULL CHECK (B BETWEEN 0 AND 255)
) STRICT;

-- Which proportion table serves a diameter (mm), both bounds inclusive.
CREATE TABLE source (
  source TEXT NOT NULL COLLATE NOCASE,
  Dmin REAL NOT NULL,
  dmax REAL NOT NULL
) STRICT;

-- Proportion table: one row per table % x crown angle x pavilion angle on the AGS grid.
CREATE TABLE AGSDATA (
  "Table" REAL NOT NULL,
  Crown REAL NOT NULL,
  Pavilion REAL NOT NULL,
  Star REAL,
  Serial INTEGER NOT NULL
) STRICT;
-- The engines read one table %'s rows through it and look the angles up in them.
CREATE INDEX AGSDATA_TablePavilionCrown ON AGSDATA ("Table", Pavilion, Crown, Serial);

-- Work table: the proportion rows of one table %, refilled by the engine.
CREATE TABLE AGS (
  "Table" REAL NOT NULL,
  Crown REAL NOT NULL,
  Pavilion REAL NOT NULL,
  Star REAL,
  Serial INTEGER NOT NULL
) STRICT;
CREATE INDEX AGS_PavilionCrown ON AGS (Pavilion, Crown, Serial);

-- Sub-grade bands: the first band (by serial) that holds a value gives its serial.
CREATE TABLE GIRDLE_BEZEL (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;
CREATE TABLE GIRDLE_BONE (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;
CREATE TABLE GIRDLE_NARROW (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;
CREATE TABLE STAR (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;
CREATE TABLE LOWERFACET (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;
CREATE TABLE CULET (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;

-- Description tables: a band's words, ID (the order of thickness) and colour.
CREATE TABLE GIRDLE_DESC_BEZEL (
  ID TEXT NOT NULL COLLATE NOCASE, Description TEXT NOT NULL COLLATE NOCASE,
  Serial INTEGER NOT NULL, Min REAL, Max REAL,
  R INTEGER NOT NULL, G INTEGER NOT NULL, B INTEGER NOT NULL
) STRICT;
CREATE TABLE GIRDLE_DESC_BONE (
  ID TEXT NOT NULL COLLATE NOCASE, Description TEXT NOT NULL COLLATE NOCASE,
  Serial INTEGER NOT NULL, Min REAL, Max REAL,
  R INTEGER NOT NULL, G INTEGER NOT NULL, B INTEGER NOT NULL
) STRICT;
CREATE TABLE GIRDLE_DESC_NARROW (
  ID TEXT NOT NULL COLLATE NOCASE, Description TEXT NOT NULL COLLATE NOCASE,
  Serial INTEGER NOT NULL, Min REAL, Max REAL,
  R INTEGER NOT NULL, G INTEGER NOT NULL, B INTEGER NOT NULL
) STRICT;
CREATE TABLE CULET_DESCRIPTION (
  ID TEXT NOT NULL COLLATE NOCASE, Description TEXT NOT NULL COLLATE NOCASE,
  Serial INTEGER NOT NULL, Min REAL, Max REAL,
  R INTEGER NOT NULL, G INTEGER NOT NULL, B INTEGER NOT NULL
) STRICT;
-- Spread bands: the serial is the AGS Gold deduction, the colour marks the spread.
CREATE TABLE SPREAD (
  ID TEXT NOT NULL COLLATE NOCASE, Description TEXT NOT NULL COLLATE NOCASE,
  Serial INTEGER NOT NULL, Min REAL, Max REAL,
  R INTEGER NOT NULL, G INTEGER NOT NULL, B INTEGER NOT NULL
) STRICT;

-- Girdle description grade of the thinnest and the thickest girdle description ID.
CREATE TABLE Girdle_desc_Class (
  ThinID INTEGER NOT NULL, ThikID INTEGER NOT NULL, Grade INTEGER NOT NULL,
  PRIMARY KEY (ThinID, ThikID)
) STRICT;
