-- HRD girdle words by % (the HRD chart's bands, gaps closed at the quarter
-- points) and culet words by %. ID orders the words; Serial is the word's grade.
INSERT INTO GIRDLE_DESCRIPTION (ID, Description, Serial, Min, Max, R, G, B) VALUES
  ('1', 'Very Thin', 3, 0, 0.75, 210, 20, 20),
  ('2', 'Thin', 2, 0.75, 1.75, 240, 200, 40),
  ('3', 'Medium', 0, 1.75, 4.75, 0, 160, 0),
  ('4', 'Thick', 2, 4.75, 7.75, 240, 200, 40),
  ('5', 'Very Thick', 3, 7.75, 99, 210, 20, 20);
INSERT INTO CULET_DESCRIPTION (ID, Description, Serial, Min, Max, R, G, B) VALUES
  ('1', 'Pointed', 0, 0, 0.5, 0, 160, 0),
  ('2', 'Small', 0, 0.5, 1.95, 0, 160, 0),
  ('3', 'Medium', 2, 1.95, 3.95, 240, 200, 40),
  ('4', 'Large', 3, 3.95, 100, 210, 20, 20);
