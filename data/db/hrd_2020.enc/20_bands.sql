-- HRD 2009 bands. Bands nest: the smallest serial that holds a value wins; a value
-- in no band is Unusual (3), the worst class.
-- Very Good (1) and Good (2) are the HRD proportion chart (Very Good | Good on
-- either side), its gaps closed halfway between the printed steps. Excellent (0)
-- is our own narrower band inside Very Good, drawn from GIA's Excellent envelope
-- and the ideal ranges of the published criteria.
INSERT INTO TABLE_SIZE (Serial, Min, Max) VALUES (0, 53, 62), (1, 52.5, 66.5), (2, 50.5, 70.5);
INSERT INTO CROWN_HEIGHT (Serial, Min, Max) VALUES (0, 12.0, 16.0), (1, 10.75, 16.25), (2, 8.75, 18.25);
INSERT INTO PAVILION_DEPTH (Serial, Min, Max) VALUES (0, 42.0, 44.5), (1, 41.25, 45.25), (2, 39.75, 46.75);
INSERT INTO CROWN_ANGLE (Serial, Min, Max) VALUES (0, 32.0, 36.5), (1, 30.65, 37.75), (2, 26.95, 40.65);
INSERT INTO PAVILION_ANGLE (Serial, Min, Max) VALUES (0, 40.4, 41.6), (1, 39.55, 42.25), (2, 38.45, 43.15);
INSERT INTO TOTALDEPTH (Serial, Min, Max) VALUES (0, 57.5, 63.0), (1, 55.45, 63.95), (2, 52.95, 66.95);
-- Girdle % (at the bezels, and at the bones): Very Good 2.0-4.5, Good 1.0-1.5 and
-- 5.0-7.5 on the chart. Excellent is the chart's Very Good band (HRD 2009 asks
-- no more of the girdle); Very Good reaches half a point further each way (our
-- choice).
INSERT INTO GIRDLE (Serial, Min, Max) VALUES (0, 1.75, 4.75), (1, 1.25, 5.25), (2, 0.75, 7.75);
INSERT INTO GIRDLE_BONE (Serial, Min, Max) VALUES (0, 1.75, 4.75), (1, 1.25, 5.25), (2, 0.75, 7.75);
-- Culet %: Very Good pointed to 1.9, Good 2.0-3.9; Excellent to 1.0 (our choice).
INSERT INTO CULET (Serial, Min, Max) VALUES (0, 0, 1.0), (1, 0, 1.95), (2, 0, 3.95);
-- Crown plus pavilion angle: the crown-pavilion balance (one degree of crown for
-- 0.2 degree of pavilion keeps the sum near the classic 34.5 + 40.8 = 75.3); the
-- bands are our choice.
INSERT INTO SUM_AB (Serial, Min, Max) VALUES (0, 73.5, 77.0), (1, 72.0, 78.5), (2, 69.0, 81.0);
-- Lower-girdle facet depth % and star %: GIA's Excellent ranges widened (our choice).
INSERT INTO HALVES (Serial, Min, Max) VALUES (0, 72, 85), (1, 65, 88), (2, 60, 92);
INSERT INTO STAR (Serial, Min, Max) VALUES (0, 42, 62), (1, 38, 66), (2, 33, 70);
-- Fish-eye and kozibe angles in degrees: HRD publishes no figures. A fish-eye
-- angle up to 3 (the sample well-cut stone shows 2.3) and a kozibe up to 1 (graded
-- by its absolute value) are Excellent, a missing value (0) too; each further
-- two degrees of fish-eye or one of kozibe cost a class (our choice).
INSERT INTO FISHEYE (Serial, Min, Max) VALUES (0, -90, 3), (1, 3, 5), (2, 5, 8);
INSERT INTO KOZIBE (Serial, Min, Max) VALUES (0, 0, 1), (1, 1, 2), (2, 2, 3);

INSERT INTO LOWERFACET SELECT * FROM HALVES;
INSERT INTO GIRDLE_BEZEL SELECT * FROM GIRDLE;
INSERT INTO GIRDLE_NARROW SELECT * FROM GIRDLE;
