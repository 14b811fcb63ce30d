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
    SELECT "d"."column1" AS "Ord", "d"."column2" AS "NAME",
        coalesce(nullif(trim("V"), ''), '-') AS "VALUE",
        CASE WHEN coalesce(trim("V"), '') = '' THEN 0 ELSE 1 END AS "Typed"
    FROM (SELECT "d".*, CASE "d"."column1" WHEN 1 THEN "LOT" WHEN 2 THEN "KAPAN" WHEN 3 THEN "OPERATOR"
            WHEN 4 THEN "MACHINE" WHEN 5 THEN "COMPANY" WHEN 6 THEN "COLOR" WHEN 7 THEN "CLARITY"
            WHEN 8 THEN "RWGHT" WHEN 9 THEN "POLISH" ELSE "SYM1" END AS "V"
        FROM (VALUES (1, 'Lot'), (2, 'Kapan no.'), (3, 'Operator'), (4, 'Machine'), (5, 'Company'),
                (6, 'Colour'), (7, 'Clarity'), (8, 'Real weight (ct)'), (9, 'Polish'), (10, 'Symmetry')) AS "d"
        LEFT JOIN (SELECT "LOT", "KAPAN", "OPERATOR", "MACHINE", "COMPANY", "COLOR", "CLARITY", "RWGHT", "POLISH",
                "SYM1" FROM "UserData" ORDER BY rowid LIMIT 1) ON 1) AS "d";
