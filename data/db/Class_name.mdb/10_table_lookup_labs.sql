-- Class names of the table-lookup laboratories for the round brilliant.
-- AGS and AGS Gold: the AGS 0-10 scale (0 Ideal, 1 Excellent, 2 Very Good,
-- 3-4 Good, 5-7 Fair, 8-10 Poor). HRD Hearts & Arrows and HRD 2009: Excellent,
-- Very Good, Good and Unusual (the HRD chart's words, with Excellent above them).
-- Each laboratory also files its worst class under serial 99 (see CLASS).
INSERT INTO cut (Serial, lab, shape, Class) VALUES
  (0, 'AGS2006', 'Brilliant', '0 Ideal'),
  (1, 'AGS2006', 'Brilliant', '1 Excellent'),
  (2, 'AGS2006', 'Brilliant', '2 Very Good'),
  (3, 'AGS2006', 'Brilliant', '3 Good'),
  (4, 'AGS2006', 'Brilliant', '4 Good'),
  (5, 'AGS2006', 'Brilliant', '5 Fair'),
  (6, 'AGS2006', 'Brilliant', '6 Fair'),
  (7, 'AGS2006', 'Brilliant', '7 Fair'),
  (8, 'AGS2006', 'Brilliant', '8 Poor'),
  (9, 'AGS2006', 'Brilliant', '9 Poor'),
  (10, 'AGS2006', 'Brilliant', '10 Poor'),
  (99, 'AGS2006', 'Brilliant', '10 Poor'),

  (0, 'AGSGOLD', 'Brilliant', '0 Ideal'),
  (1, 'AGSGOLD', 'Brilliant', '1 Excellent'),
  (2, 'AGSGOLD', 'Brilliant', '2 Very Good'),
  (3, 'AGSGOLD', 'Brilliant', '3 Good'),
  (4, 'AGSGOLD', 'Brilliant', '4 Good'),
  (5, 'AGSGOLD', 'Brilliant', '5 Fair'),
  (6, 'AGSGOLD', 'Brilliant', '6 Fair'),
  (7, 'AGSGOLD', 'Brilliant', '7 Fair'),
  (8, 'AGSGOLD', 'Brilliant', '8 Poor'),
  (9, 'AGSGOLD', 'Brilliant', '9 Poor'),
  (10, 'AGSGOLD', 'Brilliant', '10 Poor'),
  (99, 'AGSGOLD', 'Brilliant', '10 Poor'),

  (0, 'HA2008', 'Brilliant', 'Excellent'),
  (1, 'HA2008', 'Brilliant', 'Very Good'),
  (2, 'HA2008', 'Brilliant', 'Good'),
  (3, 'HA2008', 'Brilliant', 'Unusual'),
  (99, 'HA2008', 'Brilliant', 'Unusual'),

  (0, 'hrd_2020', 'Brilliant', 'Excellent'),
  (1, 'hrd_2020', 'Brilliant', 'Very Good'),
  (2, 'hrd_2020', 'Brilliant', 'Good'),
  (3, 'hrd_2020', 'Brilliant', 'Unusual'),
  (99, 'hrd_2020', 'Brilliant', 'Unusual');
