-- Cut class names of the GIA and IIDGR grading databases (lab keys GIA2006, IIDGR2016),
-- serial 0 the best. GIA names its five grades "GIA-E" to "GIA-P" (the names its symmetry
-- window colours by); IIDGR names them in words. Each files its
-- worst class again under serial 99, the serial the name lookup falls back to.
CREATE TABLE IF NOT EXISTS cut (Serial INTEGER, lab TEXT COLLATE NOCASE, shape TEXT COLLATE NOCASE,
  Class TEXT COLLATE NOCASE);
INSERT INTO cut (Serial, lab, shape, Class) VALUES
  (0, 'GIA2006', 'Brilliant', 'GIA-E'), (1, 'GIA2006', 'Brilliant', 'GIA-V'),
  (2, 'GIA2006', 'Brilliant', 'GIA-G'), (3, 'GIA2006', 'Brilliant', 'GIA-F'),
  (4, 'GIA2006', 'Brilliant', 'GIA-P'),
  (0, 'IIDGR2016', 'Brilliant', 'Excellent'), (1, 'IIDGR2016', 'Brilliant', 'Very Good'),
  (2, 'IIDGR2016', 'Brilliant', 'Good'), (3, 'IIDGR2016', 'Brilliant', 'Fair'),
  (4, 'IIDGR2016', 'Brilliant', 'Poor'),
  (99, 'GIA2006', 'Brilliant', 'GIA-P'), (99, 'IIDGR2016', 'Brilliant', 'Poor');
