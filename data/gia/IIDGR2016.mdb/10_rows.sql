-- Rows of the IIDGR grading database. IIDGR's own proportion charts were not at hand:
-- the ranges are the five-grade envelopes of the GIA-style system (reference 2.1.4) and
-- the GIA database's own choices; see ../README.md.

INSERT INTO Class VALUES (0, 0, 176, 80), (1, 146, 208, 80), (2, 255, 255, 0), (3, 255, 192, 0), (4, 255, 0, 0);

-- Proportions, each from its minimum and maximum in the scan export.
INSERT INTO Table_ VALUES (0, 52, 62), (1, 50, 66), (2, 47, 69), (3, 44, 72), (4, 0, 100);
INSERT INTO TOTALDEPTH_ VALUES (0, 57.5, 63.0), (1, 56.0, 64.5), (2, 53.2, 66.5), (3, 51.1, 70.2), (4, 0, 100);
INSERT INTO CROWNANGLE_ VALUES (0, 31.5, 36.5), (1, 26.5, 38.5), (2, 22, 40), (3, 20, 41.5), (4, 0, 90);
INSERT INTO CROWNHEIGHT_ VALUES (0, 12, 17), (1, 10.5, 18), (2, 9, 19.5), (3, 7, 21), (4, 0, 100);
INSERT INTO PAVILIONANGLE_ VALUES (0, 40.6, 41.8), (1, 39.8, 42.2), (2, 38.8, 43.0), (3, 37.4, 43.8), (4, 0, 90);
-- Girdle thickness %: valleys (smallest, each band to just below the edge of the next girdle
-- word), bezels and bones (largest), bezels (average).
INSERT INTO GIRDLE_NARROW_MIN VALUES (0, 0.75, 2.949), (1, 0.5, 4.149), (2, 0.3, 6.149), (3, 0.1, 10.0), (4, 0, 100);
INSERT INTO GIRDLE_BEZEL_MAX VALUES (0, 1.5, 5.0), (1, 1.0, 6.5), (2, 0.7, 7.5), (3, 0.5, 11.0), (4, 0, 100);
INSERT INTO GIRDLE_BEZEL VALUES (0, 1.5, 4.5), (1, 1.0, 6.0), (2, 0.7, 7.0), (3, 0.5, 10.5), (4, 0, 100);
INSERT INTO STAR VALUES (0, 45, 65), (1, 40, 70), (2, 35, 75), (3, 30, 80), (4, 0, 100);
INSERT INTO LOWERFACET VALUES (0, 70, 85), (1, 65, 90), (2, 60, 95), (3, 55, 100), (4, 0, 100);
-- Culet %: each band to just below the edge of the next culet word.
INSERT INTO CULET VALUES (0, 0, 2.249), (1, 0, 3.749), (2, 0, 8.749), (3, 0, 13.749), (4, 0, 100);
INSERT INTO SPREAD VALUES (0, -6, 6), (1, -10, 10), (2, -15, 15), (3, -22, 22), (4, -100, 100);

INSERT INTO DIG_PAINT_CRN VALUES
  (0, '1', 'NEG', 0, 4.25, 0, 176, 80), (1, '2', 'MOD', 4.25, 7.75, 146, 208, 80),
  (2, '3', 'SIG', 7.75, 9.75, 255, 192, 0), (3, '4', 'STG', 9.75, 99, 255, 0, 0);
INSERT INTO DIG_PAINT_PAV VALUES
  (0, '1', 'NEG', 0, 3.25, 0, 176, 80), (1, '2', 'MOD', 3.25, 5.25, 146, 208, 80),
  (2, '3', 'SIG', 5.25, 6.75, 255, 192, 0), (3, '4', 'STG', 6.75, 99, 255, 0, 0);

-- Girdle words by thickness %. The band IDs of the six-value girdle description are 11
-- (Extremely Thin) to 18 (Extremely Thick): they key their own rows of GIRDLE_DESC_CLASS,
-- apart from the rows 0 to 8 that the downgrade rule reads with the built-in bands.
-- At the valleys (the narrowest places) the built-in bands; at the hills (bezels and
-- bones) the scanner maker's bands, as in the GIA database (README).
INSERT INTO GIRDLE_DESC_NARROW VALUES
  ('11', 'Extremely Thin', 0, 0.099, 255, 0, 0), ('12', 'Very Thin', 0.1, 0.749, 255, 192, 0),
  ('13', 'Thin', 0.75, 1.249, 0, 176, 80), ('14', 'Medium', 1.25, 2.049, 0, 176, 80),
  ('15', 'Slightly Thick', 2.05, 2.949, 0, 176, 80), ('16', 'Thick', 2.95, 4.149, 146, 208, 80),
  ('17', 'Very Thick', 4.15, 6.149, 255, 192, 0), ('18', 'Extremely Thick', 6.15, 999, 255, 0, 0);
INSERT INTO GirdleThickness SELECT * FROM GIRDLE_DESC_NARROW;
INSERT INTO GIRDLE_DESC_BEZEL VALUES
  ('11', 'Extremely Thin', 0, 0.399, 255, 0, 0), ('12', 'Very Thin', 0.4, 0.999, 255, 192, 0),
  ('13', 'Thin', 1.0, 1.699, 0, 176, 80), ('14', 'Medium', 1.7, 2.999, 0, 176, 80),
  ('15', 'Slightly Thick', 3.0, 4.499, 0, 176, 80), ('16', 'Thick', 4.5, 5.499, 146, 208, 80),
  ('17', 'Very Thick', 5.5, 6.999, 255, 192, 0), ('18', 'Extremely Thick', 7.0, 999, 255, 0, 0);
INSERT INTO GIRDLE_DESC_BONE SELECT * FROM GIRDLE_DESC_BEZEL;
-- The bone girdle's own description (the largest bone girdle, a hill).
INSERT INTO GIRDLE_DESCRIPTION SELECT * FROM GIRDLE_DESC_BEZEL;

INSERT INTO GIRDLE_TYPE VALUES
  ('1', 'Even', -1.2, 1.2, 0, 176, 80),
  ('2', 'Slightly Wavy', 1.2, 2.0, 146, 208, 80), ('2', 'Slightly Wavy', -2.0, -1.2, 146, 208, 80),
  ('3', 'Wavy', 2.0, 4.5, 255, 192, 0), ('3', 'Wavy', -4.5, -2.0, 255, 192, 0),
  ('4', 'Very Wavy', 4.5, 100, 255, 0, 0), ('4', 'Very Wavy', -100, -4.5, 255, 0, 0);

INSERT INTO CULET_DESCRIPTION VALUES
  ('1', 'NON', 0, 1.249, 0, 176, 80, 0), ('1', 'SML', 1.25, 2.249, 0, 176, 80, 1.75),
  ('2', 'MED', 2.25, 3.749, 146, 208, 80, 3.0), ('3', 'SLG', 3.75, 5.749, 255, 255, 0, 4.75),
  ('3', 'LGE', 5.75, 8.749, 255, 255, 0, 7.25), ('4', 'VLG', 8.75, 13.749, 255, 192, 0, 11.25),
  ('5', 'ELG', 13.75, 100, 255, 0, 0, 16.0);

-- Girdle description grade, as in the GIA database: rows 0 to 8 keyed by the built-in
-- girdle band less one, read so by the downgrade rule; rows 11 to 18 (the band IDs above)
-- hold the class of those two bands for the six-value girdle description. Grade is the
-- class serial in both.
INSERT INTO GIRDLE_DESC_CLASS
  WITH RECURSIVE band(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM band WHERE i < 8),
                 pair(t, k, c) AS (
                   SELECT thin.i, thick.i,
                          max(CASE thin.i WHEN 0 THEN 3 WHEN 1 THEN 1 ELSE 0 END,
                              CASE thick.i WHEN 5 THEN 1 WHEN 6 THEN 2 WHEN 7 THEN 3 WHEN 8 THEN 4 ELSE 0 END)
                   FROM band AS thin, band AS thick)
  SELECT t, k, c FROM pair UNION ALL SELECT t + 11, k + 11, c FROM pair WHERE t < 8 AND k < 8;

INSERT INTO Strict
  WITH RECURSIVE gia(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM gia WHERE i < 4),
                 ags(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM ags WHERE i < 10),
                 pair(g, a, lvl) AS (SELECT gia.i, ags.i, max(gia.i, min(ags.i / 2, 4)) FROM gia, ags)
  SELECT g, a,
         CASE WHEN g = 0 AND a = 0 THEN 'Ideal'
              ELSE CASE lvl WHEN 0 THEN 'Excellent' WHEN 1 THEN 'Very Good' WHEN 2 THEN 'Good'
                            WHEN 3 THEN 'Fair' ELSE 'Poor' END END,
         CASE lvl WHEN 0 THEN 0 WHEN 1 THEN 146 ELSE 255 END,
         CASE lvl WHEN 0 THEN 176 WHEN 1 THEN 208 WHEN 2 THEN 255 WHEN 3 THEN 192 ELSE 0 END,
         CASE lvl WHEN 0 THEN 80 WHEN 1 THEN 80 ELSE 0 END
  FROM pair ORDER BY g, a;
