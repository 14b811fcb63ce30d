-- AGS girdle and culet words with their bands (the AGS-style tables of the
-- published criteria); a value on a shared bound takes the thinner word.
-- ID orders the words from thinnest to thickest; Serial is the word's own grade.
CREATE TEMP TABLE girdle_words (ID TEXT, Description TEXT, Serial INTEGER, Min REAL, Max REAL, R INTEGER, G INTEGER, B INTEGER);
INSERT INTO girdle_words VALUES
  ('1', 'Extremely Thin', 6, 0, 0.4, 230, 60, 40),
  ('2', 'Very Thin', 1, 0.4, 1.0, 240, 200, 40),
  ('3', 'Thin', 0, 1.0, 1.5, 0, 160, 0),
  ('4', 'Slightly Thin', 0, 1.5, 1.7, 0, 160, 0),
  ('5', 'Medium', 0, 1.7, 3.0, 0, 160, 0),
  ('6', 'Slightly Thick', 0, 3.0, 4.5, 0, 160, 0),
  ('7', 'Thick', 1, 4.5, 5.5, 240, 200, 40),
  ('8', 'Very Thick', 3, 5.5, 7.0, 250, 140, 40),
  ('9', 'Extremely Thick', 6, 7.0, 99, 210, 20, 20);
INSERT INTO GIRDLE_DESC_BEZEL SELECT * FROM girdle_words;
INSERT INTO GIRDLE_DESC_BONE SELECT * FROM girdle_words;
INSERT INTO GIRDLE_DESC_NARROW SELECT * FROM girdle_words;

-- Girdle description grade: the worse of the two words' own grades.
INSERT INTO Girdle_desc_Class (ThinID, ThikID, Grade)
  SELECT CAST(a.ID AS INTEGER), CAST(b.ID AS INTEGER), max(a.Serial, b.Serial)
  FROM girdle_words a, girdle_words b;
DROP TABLE girdle_words;

-- Culet words in mm (AGS-style table): pointed to medium is Ideal.
INSERT INTO CULET_DESCRIPTION (ID, Description, Serial, Min, Max, R, G, B) VALUES
  ('1', 'Pointed', 0, 0, 0.01, 0, 160, 0),
  ('2', 'Very Small', 0, 0.01, 0.02, 0, 160, 0),
  ('3', 'Small', 0, 0.02, 0.03, 0, 160, 0),
  ('4', 'Medium', 0, 0.03, 0.09, 0, 160, 0),
  ('5', 'Slightly Large', 1, 0.09, 0.22, 240, 200, 40),
  ('6', 'Large', 3, 0.22, 0.40, 250, 140, 40),
  ('7', 'Very Large', 6, 0.40, 0.80, 240, 100, 40),
  ('8', 'Extremely Large', 9, 0.80, 99, 210, 20, 20);

-- Spread % (weight beyond an ideally cut stone of the same diameter): no
-- deduction up to 8 %, then one grade per further 4 % (our choice; AGS does not
-- publish its spread chart).
INSERT INTO SPREAD (ID, Description, Serial, Min, Max, R, G, B) VALUES
  ('1', 'No deduction', 0, -99, 8, 0, 160, 0),
  ('2', 'One grade', 1, 8, 12, 240, 200, 40),
  ('3', 'Two grades', 2, 12, 16, 250, 140, 40),
  ('4', 'Three grades', 3, 16, 999, 210, 20, 20);
