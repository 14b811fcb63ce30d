-- AGS sub-grade bands (values in % of the diameter, culet in mm). Bands of one
-- table may nest: the smallest serial that holds a value wins.
-- Girdle: AGS grades thin to slightly thick as Ideal; the word bounds are the
-- AGS-style girdle table (ETN < 0.4, VTN 0.4-1.0, THN 1.0-1.5, MED 1.7-3.0,
-- STK 3.0-4.5, THK 4.5-5.5, VTK 5.5-7.0, ETK > 7.0). The thickest values (bezel
-- and bone maximum) grade the thick side, the narrow minimum the thin side;
-- the serials of THK (1), VTK (3), ETK (6), VTN (1) and ETN (6) are our choice.
INSERT INTO GIRDLE_BEZEL (Serial, Min, Max) VALUES (0, 0, 4.5), (1, 4.5, 5.5), (3, 5.5, 7.0), (6, 7.0, 99);
INSERT INTO GIRDLE_BONE (Serial, Min, Max) VALUES (0, 0, 4.5), (1, 4.5, 5.5), (3, 5.5, 7.0), (6, 7.0, 99);
INSERT INTO GIRDLE_NARROW (Serial, Min, Max) VALUES (0, 1.0, 99), (1, 0.4, 1.0), (6, 0, 0.4);

-- Star length %: 40-65 is Ideal (GIA's Excellent star range is 45-65); wider
-- bands cost one to five grades (our choice).
INSERT INTO STAR (Serial, Min, Max) VALUES (0, 40, 65), (1, 35, 70), (3, 30, 75), (5, 0, 100);

-- Lower-girdle facet depth %: 70-85 is Ideal (GIA's Excellent lower-half range).
INSERT INTO LOWERFACET (Serial, Min, Max) VALUES (0, 70, 85), (1, 65, 88), (3, 60, 90), (5, 0, 100);

-- Culet size in mm: AGS Ideal allows pointed to medium; the word bounds are the
-- AGS-style culet table (MED to 0.09, SLG to 0.22, LGE to 0.40, VLG to 0.80).
INSERT INTO CULET (Serial, Min, Max) VALUES (0, 0, 0.09), (1, 0.09, 0.22), (3, 0.22, 0.40), (6, 0.40, 0.80), (9, 0.80, 99);
