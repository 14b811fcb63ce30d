-- HRD girdle words by % (the HRD chart's bands with their gaps closed at the
-- quarter points) and culet words by %. ID orders the words; Serial is the word's
-- own grade; a value on a shared bound takes the earlier row.
CREATE TEMP TABLE girdle_words (ID TEXT, Description TEXT, Serial INTEGER, Min REAL, Max REAL, R INTEGER, G INTEGER, B INTEGER);
INSERT INTO girdle_words VALUES
  ('1', 'Very Thin', 3, 0, 0.75, 210, 20, 20),
  ('2', 'Thin', 1, 0.75, 1.75, 120, 200, 60),
  ('3', 'Medium', 0, 1.75, 4.75, 0, 160, 0),
  ('4', 'Thick', 1, 4.75, 7.75, 120, 200, 60),
  ('5', 'Very Thick', 3, 7.75, 99, 210, 20, 20);
INSERT INTO GIRDLE_DESC_BEZEL SELECT * FROM girdle_words;
INSERT INTO GIRDLE_DESC_NARROW SELECT * FROM girdle_words;
DROP TABLE girdle_words;

INSERT INTO CULET_DESCRIPTION (ID, Description, Serial, Min, Max, R, G, B) VALUES
  ('1', 'Pointed', 0, 0, 0.5, 0, 160, 0),
  ('2', 'Small', 0, 0.5, 1.95, 0, 160, 0),
  ('3', 'Medium', 2, 1.95, 3.95, 240, 200, 40),
  ('4', 'Large', 3, 3.95, 100, 210, 20, 20);
