-- Rows of the GIA grading database. Sources and our own choices: ../README.md.
-- Range tables nest: serial 0 is the Excellent envelope, each next serial a wider one,
-- so the first row in serial order that holds a value is its best grade.

-- Classes 0 Excellent .. 4 Poor, with their colours.
INSERT INTO Class VALUES (0, 0, 176, 80), (1, 146, 208, 80), (2, 255, 255, 0), (3, 255, 192, 0), (4, 255, 0, 0);

-- Girdle thickness % at the bezels (largest), at the bones (largest), at the valleys (smallest;
-- these bands end just below the edge of the next girdle word).
INSERT INTO GIRDLE_BEZEL VALUES (0, 1.5, 4.5), (1, 1.0, 6.0), (2, 0.7, 7.0), (3, 0.5, 10.5), (4, 0, 100);
INSERT INTO GIRDLE_BONE VALUES (0, 1.5, 5.0), (1, 1.0, 6.5), (2, 0.7, 7.5), (3, 0.5, 11.0), (4, 0, 100);
INSERT INTO GIRDLE_NARROW VALUES (0, 0.75, 2.949), (1, 0.5, 4.149), (2, 0.3, 6.149), (3, 0.1, 10.0), (4, 0, 100);
-- FacetWare girdle thickness %: the girdle axis of the grid.
INSERT INTO FWCALCGIRDLE VALUES (0, 1.5, 4.5), (1, 1.0, 6.0), (2, 0.7, 7.0), (3, 0.5, 10.5), (4, 0, 100);
-- Total depth % (five-grade envelopes, reference 2.1.4).
INSERT INTO TOTALDEPTH VALUES (0, 57.5, 63.0), (1, 56.0, 64.5), (2, 53.2, 66.5), (3, 51.1, 70.2), (4, 0, 100);
-- Girdle waviness: the crown height deviation at the bones, %, as an absolute value.
INSERT INTO GIRDLE_WAVY VALUES (0, 0, 1.2), (1, 0, 2.0), (2, 0, 3.0), (3, 0, 4.5), (4, 0, 100);
-- Culet % of the diameter: NON-SML, MED, SLG-LGE, VLG, ELG (reference 2.1.2), each to just
-- below the edge of the next culet word.
INSERT INTO CULET VALUES (0, 0, 2.249), (1, 0, 3.749), (2, 0, 8.749), (3, 0, 13.749), (4, 0, 100);
-- Spread %: lighter (+) or heavier (-) than the reference weight of the diameter.
INSERT INTO SPREAD VALUES (0, -6, 6), (1, -10, 10), (2, -15, 15), (3, -22, 22), (4, -100, 100);
-- Star and lower-half length % (Excellent from reference 2.1.3; the wider ones our own).
INSERT INTO STAR VALUES (0, 45, 65), (1, 40, 70), (2, 35, 75), (3, 30, 80), (4, 0, 100);
INSERT INTO LOWERFACET VALUES (0, 70, 85), (1, 65, 90), (2, 60, 95), (3, 55, 100), (4, 0, 100);

-- Digging/painting by the absolute angle in degrees, one decimal; the bands of the
-- built-in brilliant classes, made contiguous for values with more decimals.
INSERT INTO DIG_PAINT_CRN VALUES
  (0, '1', 'NEG', 0, 4.25, 0, 176, 80), (1, '2', 'MOD', 4.25, 7.75, 146, 208, 80),
  (2, '3', 'SIG', 7.75, 9.75, 255, 192, 0), (3, '4', 'STG', 9.75, 99, 255, 0, 0);
INSERT INTO DIG_PAINT_PAV VALUES
  (0, '1', 'NEG', 0, 3.25, 0, 176, 80), (1, '2', 'MOD', 3.25, 5.25, 146, 208, 80),
  (2, '3', 'SIG', 5.25, 6.75, 255, 192, 0), (3, '4', 'STG', 6.75, 99, 255, 0, 0);

-- Girdle words by thickness %, each band from its lower bound to just below the next.
-- At the valleys (the narrowest places, where the word is judged) the built-in bands.
INSERT INTO GIRDLE_DESC_NARROW VALUES
  ('1', 'Extremely Thin', 0, 0.099, 255, 0, 0), ('2', 'Very Thin', 0.1, 0.749, 255, 192, 0),
  ('3', 'Thin', 0.75, 1.249, 0, 176, 80), ('4', 'Medium', 1.25, 2.049, 0, 176, 80),
  ('5', 'Slightly Thick', 2.05, 2.949, 0, 176, 80), ('6', 'Thick', 2.95, 4.149, 146, 208, 80),
  ('7', 'Very Thick', 4.15, 6.149, 255, 192, 0), ('8', 'Extremely Thick', 6.15, 999, 255, 0, 0);
INSERT INTO GirdleThickness SELECT * FROM GIRDLE_DESC_NARROW;
-- At the hills (bezels and bones), where the girdle % is measured and the girdle is
-- thicker than at the valleys of the same stone: the scanner maker's girdle bands
-- (README, reference 2.2.4), their "slightly thin" counted as Thin.
INSERT INTO GIRDLE_DESC_BEZEL VALUES
  ('1', 'Extremely Thin', 0, 0.399, 255, 0, 0), ('2', 'Very Thin', 0.4, 0.999, 255, 192, 0),
  ('3', 'Thin', 1.0, 1.699, 0, 176, 80), ('4', 'Medium', 1.7, 2.999, 0, 176, 80),
  ('5', 'Slightly Thick', 3.0, 4.499, 0, 176, 80), ('6', 'Thick', 4.5, 5.499, 146, 208, 80),
  ('7', 'Very Thick', 5.5, 6.999, 255, 192, 0), ('8', 'Extremely Thick', 7.0, 999, 255, 0, 0);
INSERT INTO GIRDLE_DESC_BONE SELECT * FROM GIRDLE_DESC_BEZEL;

-- Girdle type by the crown height deviation at the bones, % (signed).
INSERT INTO GIRDLE_TYPE VALUES
  ('1', 'Even', -1.2, 1.2, 0, 176, 80),
  ('2', 'Slightly Wavy', 1.2, 2.0, 146, 208, 80), ('2', 'Slightly Wavy', -2.0, -1.2, 146, 208, 80),
  ('3', 'Wavy', 2.0, 4.5, 255, 192, 0), ('3', 'Wavy', -4.5, -2.0, 255, 192, 0),
  ('4', 'Very Wavy', 4.5, 100, 255, 0, 0), ('4', 'Very Wavy', -100, -4.5, 255, 0, 0);

-- Culet words by culet % (the built-in brilliant bands); Culet_Pav_Fac is the middle of
-- the band, which the FacetWare pavilion depth takes off the 100 % of the diameter.
INSERT INTO CULET_DESCRIPTION VALUES
  ('1', 'NON', 0, 1.249, 0, 176, 80, 0), ('1', 'SML', 1.25, 2.249, 0, 176, 80, 1.75),
  ('2', 'MED', 2.25, 3.749, 146, 208, 80, 3.0), ('3', 'SLG', 3.75, 5.749, 255, 255, 0, 4.75),
  ('3', 'LGE', 5.75, 8.749, 255, 255, 0, 7.25), ('4', 'VLG', 8.75, 13.749, 255, 192, 0, 11.25),
  ('5', 'ELG', 13.75, 100, 255, 0, 0, 16.0);

-- Girdle description grade by the girdle bands of the thinnest and the thickest girdle,
-- keyed by band less one (0 Extremely Thin ... 7 Extremely Thick; 8 beyond), Grade the
-- class serial: Extremely Thin limits to Fair, Very Thin to Very Good; Thick to Very Good,
-- Very Thick to Good, Extremely Thick to Fair. The girdle description step and the
-- cut grade's girdle description rule both read it so.
INSERT INTO GIRDLE_DESC_CLASS
  WITH RECURSIVE band(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM band WHERE i < 8)
  SELECT thin.i, thick.i,
         max(CASE thin.i WHEN 0 THEN 3 WHEN 1 THEN 1 ELSE 0 END,
             CASE thick.i WHEN 5 THEN 1 WHEN 6 THEN 2 WHEN 7 THEN 3 WHEN 8 THEN 4 ELSE 0 END)
  FROM band AS thin, band AS thick ORDER BY thin.i, thick.i;

-- Pattern grade: the worse of the GIA grid serial and the AGS proportion serial taken
-- two AGS steps to one GIA step (AGS 0-1 Excellent ... 8-10 Poor); GIA 0 with AGS 0 is "Ideal".
INSERT INTO Strict
  WITH RECURSIVE gia(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM gia WHERE i < 4),
                 ags(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM ags WHERE i < 10),
                 pair(g, a, lvl) AS (SELECT gia.i, ags.i, max(gia.i, min(ags.i / 2, 4)) FROM gia, ags)
  SELECT g, a,
         CASE WHEN g = 0 AND a = 0 THEN 'Ideal'
              ELSE CASE lvl WHEN 0 THEN 'Excellent' WHEN 1 THEN 'Very Good' WHEN 2 THEN 'Good'
                            WHEN 3 THEN 'Fair' ELSE 'Poor' END END,
         CASE lvl WHEN 0 THEN 0 WHEN 1 THEN 146 WHEN 2 THEN 255 WHEN 3 THEN 255 ELSE 255 END,
         CASE lvl WHEN 0 THEN 176 WHEN 1 THEN 208 WHEN 2 THEN 255 WHEN 3 THEN 192 ELSE 0 END,
         CASE lvl WHEN 0 THEN 80 WHEN 1 THEN 80 ELSE 0 END
  FROM pair ORDER BY g, a;
