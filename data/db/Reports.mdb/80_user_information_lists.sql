-- The choices of the User Information frame: operators (name, two spare columns), colours,
-- clarities, and polish and symmetry grades (one list for both).
CREATE TABLE "opt" ("OPNAME" TEXT COLLATE NOCASE, "OPT2" TEXT COLLATE NOCASE, "OPT3" TEXT COLLATE NOCASE);
CREATE TABLE "color" ("COLOR" TEXT COLLATE NOCASE);
CREATE TABLE "clarity" ("CLARITY" TEXT COLLATE NOCASE);
CREATE TABLE "polish" ("POLISH" TEXT COLLATE NOCASE);

INSERT INTO "color" VALUES ('D'), ('E'), ('F'), ('G'), ('H'), ('I'), ('J'), ('K'), ('L'), ('M');
INSERT INTO "clarity" VALUES ('FL'), ('IF'), ('VVS1'), ('VVS2'), ('VS1'), ('VS2'), ('SI1'), ('SI2'), ('I1'), ('I2'), ('I3');
INSERT INTO "polish" VALUES ('EX'), ('VG'), ('G'), ('F'), ('P');
