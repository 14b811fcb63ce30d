-- The choices of the User Information frame: operators (name, two spare columns), colours,
-- clarities, and polish and symmetry grades (one list for both).
CREATE TABLE "opt" ("OPNAME" TEXT COLLATE NOCASE, "OPT2" TEXT COLLATE NOCASE, "OPT3" TEXT COLLATE NOCASE);
CREATE TABLE "color" ("COLOR" TEXT COLLATE NOCASE);
CREATE TABLE "clarity" ("CLARITY" TEXT COLLATE NOCASE);
CREATE TABLE "polish" ("POLISH" TEXT COLLATE NOCASE);

INSERT INTO "color" VALUES ('D'), ('E'), ('F'), ('G'), ('H'), ('I'), ('J'), ('K'), ('L'), ('M');
INSERT INTO "clarity" VALUES ('FL'), ('IF'), ('VVS1'), ('VVS2'), ('VS1'), ('VS2'), ('SI1'), ('SI2'), ('I1'), ('I2'), ('I3');
INSERT INTO "polish" VALUES ('EX'), ('VG'), ('G'), ('F'), ('P');

-- The User Information as the reports and the windowless printout show it: the ten details
-- of the first row of "UserData" (the one the frame reads and writes), in the frame's order
-- (its left column, then its right one), each trimmed, "-" where the field is empty. No row
-- of "UserData" gives ten rows of "-". "Typed" is 1 where the field holds a value.
CREATE VIEW "UserInformation" AS
    WITH "u" AS (SELECT * FROM (SELECT 1) LEFT JOIN (SELECT * FROM "UserData" ORDER BY rowid LIMIT 1) ON 1),
    "d"("Ord", "NAME", "V") AS (
        SELECT 1, 'Lot', "LOT" FROM "u"
        UNION ALL SELECT 2, 'Kapan no.', "KAPAN" FROM "u"
        UNION ALL SELECT 3, 'Operator', "OPERATOR" FROM "u"
        UNION ALL SELECT 4, 'Machine', "MACHINE" FROM "u"
        UNION ALL SELECT 5, 'Company', "COMPANY" FROM "u"
        UNION ALL SELECT 6, 'Colour', "COLOR" FROM "u"
        UNION ALL SELECT 7, 'Clarity', "CLARITY" FROM "u"
        UNION ALL SELECT 8, 'Real weight (ct)', "RWGHT" FROM "u"
        UNION ALL SELECT 9, 'Polish', "POLISH" FROM "u"
        UNION ALL SELECT 10, 'Symmetry', "SYM1" FROM "u")
    SELECT "Ord", "NAME", coalesce(nullif(trim("V"), ''), '-') AS "VALUE",
        CASE WHEN coalesce(trim("V"), '') = '' THEN 0 ELSE 1 END AS "Typed" FROM "d";
