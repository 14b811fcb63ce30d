-- HRD Hearts & Arrows sub-grade bands (values in % of the diameter). Bands nest:
-- the smallest serial that holds a value wins.
-- Girdle at the bezels: the HRD chart gives Very Good 2.0-4.5 and Good 1.0-1.5 /
-- 5.0-7.5 in steps of 0.5; we close its gaps at the quarter points and take the
-- Very Good band as Excellent, the Good band as Very Good (our choice: the H&A
-- grade judges the girdle as the HRD chart does, one class up).
INSERT INTO GIRDLE_BEZEL (Serial, Min, Max) VALUES (0, 1.75, 4.75), (1, 0.75, 7.75), (2, 0.25, 8.5);
-- Girdle at the narrow points (the valleys, thinner than the bezels by about a
-- point): the same bands moved down by one (our choice).
INSERT INTO GIRDLE_NARROW (Serial, Min, Max) VALUES (0, 0.75, 4.75), (1, 0.25, 7.75), (2, 0, 8.5);
-- Lower-half length %: hearts and arrows need 75-82 (our choice, inside GIA's
-- Excellent 70-85).
INSERT INTO LOWERFACET (Serial, Min, Max) VALUES (0, 75, 82), (1, 70, 85), (2, 60, 90);
-- Culet % (HRD chart: Very Good pointed to 1.9, Good 2.0-3.9, Unusual from 4.0).
INSERT INTO CULET (Serial, Min, Max) VALUES (0, 0, 1.95), (1, 1.95, 2.95), (2, 2.95, 3.95);
