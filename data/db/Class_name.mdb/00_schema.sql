-- Class_name.mdb: the class names of every laboratory's grading database.
-- cut: one row per laboratory key, shape and class serial; the key is the base
-- name of the laboratory's database file (AGS2006, AGSGOLD, GIA2006, HA2008,
-- hrd_2020, IIDGR2016). CLASS: the serial under which every laboratory files its
-- worst class a second time, so that a serial beyond a laboratory's scale is
-- named as its worst class.
CREATE TABLE cut (
  Serial INTEGER NOT NULL,
  lab TEXT NOT NULL COLLATE NOCASE,
  shape TEXT NOT NULL COLLATE NOCASE,
  Class TEXT NOT NULL COLLATE NOCASE,
  PRIMARY KEY (lab, shape, Serial)
) STRICT;

CREATE TABLE CLASS (SERIAL INTEGER PRIMARY KEY) STRICT;
INSERT INTO CLASS (SERIAL) VALUES (99);
