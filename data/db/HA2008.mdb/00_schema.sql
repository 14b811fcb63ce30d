-- HA2008.mdb: the HRD Hearts & Arrows grading database (laboratory database number 3).
-- Class scale with colours, the proportion table "HA" (with star lengths), the work
-- table the engine refills for the stone's table %, sub-grade bands and the
-- girdle and culet descriptions.
-- Text compares without regard to case; a value of the wrong type is refused.

CREATE TABLE Class (
  Serial INTEGER PRIMARY KEY,
  R INTEGER NOT NULL CHECK (R BETWEEN 0 AND 255),
  G INTEGER NOT NULL CHECK (G BETWEEN 0 AND 255),
  B INTEGER NOT NULL CHECK (B BETWEEN 0 AND 255)
) STRICT;

-- Proportion table: table % x crown angle x pavilion angle x star length.
CREATE TABLE HA (
  "Table" REAL NOT NULL,
  Crown REAL NOT NULL,
  Pavilion REAL NOT NULL,
  Star REAL,
  Serial INTEGER NOT NULL
) STRICT;
-- The engines read one table %'s rows through it and look the angles up in them.
CREATE INDEX HA_TablePavilionCrown ON HA ("Table", Pavilion, Crown, Serial);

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
CREATE TABLE GIRDLE_NARROW (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;
CREATE TABLE LOWERFACET (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;
CREATE TABLE CULET (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;

CREATE TABLE GIRDLE_DESC_BEZEL (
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
