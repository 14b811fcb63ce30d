-- Cut class names of the GIA and IIDGR grading databases (lab keys GIA2006, IIDGR2016),
-- serial 0 the best. Both laboratories name their five cut grades alike; each files its
-- worst class again under serial 99, the serial the name lookup falls back to.
CREATE TABLE IF NOT EXISTS cut (Serial INTEGER, lab TEXT COLLATE NOCASE, shape TEXT COLLATE NOCASE,
  Class TEXT COLLATE NOCASE);
INSERT INTO cut (Serial, lab, shape, Class) VALUES
  (0, 'GIA2006', 'Brilliant', 'Excellent'), (1, 'GIA2006', 'Brilliant', 'Very Good'),
  (2, 'GIA2006', 'Brilliant', 'Good'), (3, 'GIA2006', 'Brilliant', 'Fair'),
  (4, 'GIA2006', 'Brilliant', 'Poor'),
  (0, 'IIDGR2016', 'Brilliant', 'Excellent'), (1, 'IIDGR2016', 'Brilliant', 'Very Good'),
  (2, 'IIDGR2016', 'Brilliant', 'Good'), (3, 'IIDGR2016', 'Brilliant', 'Fair'),
  (4, 'IIDGR2016', 'Brilliant', 'Poor'),
  (99, 'GIA2006', 'Brilliant', 'Poor'), (99, 'IIDGR2016', 'Brilliant', 'Poor'),
  -- The GIA girdle-description rule's "no limit" (-1).
  (-1, 'GIA2006', 'Brilliant', 'Excellent');
