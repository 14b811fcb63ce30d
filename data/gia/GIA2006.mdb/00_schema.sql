-- GIA grading database: range, description, class and proportion tables read by the
-- GIA engine. Rows: 10_rows.sql (our model, see ../README.md); the proportion rows of
-- "IGA" are generated from the grid rules at build time.

-- Range tables: the first row in serial order whose Min..Max holds a value gives its Serial.
CREATE TABLE GIRDLE_BEZEL (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;
CREATE TABLE GIRDLE_BONE (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;
CREATE TABLE GIRDLE_NARROW (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;
CREATE TABLE FWCALCGIRDLE (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;
CREATE TABLE TOTALDEPTH (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;
CREATE TABLE GIRDLE_WAVY (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;
CREATE TABLE CULET (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;
CREATE TABLE SPREAD (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;
CREATE TABLE STAR (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;
CREATE TABLE LOWERFACET (Serial INTEGER NOT NULL, Min REAL, Max REAL) STRICT;

-- Range and description tables at once: digging/painting by crown and pavilion angle.
CREATE TABLE DIG_PAINT_CRN (Serial INTEGER NOT NULL, ID TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE,
  Min REAL, Max REAL, R INTEGER, G INTEGER, B INTEGER) STRICT;
CREATE TABLE DIG_PAINT_PAV (Serial INTEGER NOT NULL, ID TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE,
  Min REAL, Max REAL, R INTEGER, G INTEGER, B INTEGER) STRICT;

-- Description tables: the first row in stored order whose Min..Max holds a value.
CREATE TABLE GIRDLE_DESC_BEZEL (ID TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE,
  Min REAL, Max REAL, R INTEGER, G INTEGER, B INTEGER) STRICT;
CREATE TABLE GIRDLE_DESC_BONE (ID TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE,
  Min REAL, Max REAL, R INTEGER, G INTEGER, B INTEGER) STRICT;
CREATE TABLE GIRDLE_DESC_NARROW (ID TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE,
  Min REAL, Max REAL, R INTEGER, G INTEGER, B INTEGER) STRICT;
CREATE TABLE GIRDLE_TYPE (ID TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE,
  Min REAL, Max REAL, R INTEGER, G INTEGER, B INTEGER) STRICT;
CREATE TABLE GirdleThickness (ID TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE,
  Min REAL, Max REAL, R INTEGER, G INTEGER, B INTEGER) STRICT;
CREATE TABLE CULET_DESCRIPTION (ID TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE,
  Min REAL, Max REAL, R INTEGER, G INTEGER, B INTEGER, Culet_Pav_Fac REAL) STRICT;

-- Girdle description grade by the bands of the thinnest and the thickest girdle.
CREATE TABLE GIRDLE_DESC_CLASS (ThinID INTEGER NOT NULL, ThikID INTEGER NOT NULL, Grade INTEGER NOT NULL) STRICT;

-- Every class of the laboratory; the largest serial is the worst.
CREATE TABLE Class (Serial INTEGER PRIMARY KEY, R INTEGER, G INTEGER, B INTEGER) STRICT;

-- Proportion combinations and the work table that holds the rows of one table size.
CREATE TABLE IGA ("Table" INTEGER NOT NULL, Crown REAL NOT NULL, Pavilion REAL NOT NULL,
  Star INTEGER, Serial INTEGER NOT NULL) STRICT;
-- The engines read one table %'s rows through it and look the angles up in them.
CREATE INDEX IGA_TablePavilionCrown ON IGA ("Table", Pavilion, Crown, Serial);
CREATE TABLE AGS ("Table" INTEGER NOT NULL, Crown REAL NOT NULL, Pavilion REAL NOT NULL,
  Star INTEGER, Serial INTEGER NOT NULL) STRICT;

-- Pattern grade of a GIA grid serial together with an AGS proportion serial.
CREATE TABLE Strict (GIA INTEGER NOT NULL, AGS INTEGER NOT NULL, display TEXT COLLATE NOCASE,
  r INTEGER, g INTEGER, B INTEGER) STRICT;
