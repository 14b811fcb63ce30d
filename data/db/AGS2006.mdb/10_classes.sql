-- AGS class scale 0 (Ideal) to 10 (Poor); colours from green (best) through
-- yellow to red (worst). The names are in Class_name.mdb under the key AGS2006.
INSERT INTO Class (Serial, R, G, B) VALUES
  (0, 0, 160, 0), (1, 60, 180, 40), (2, 120, 200, 60), (3, 170, 210, 60),
  (4, 210, 210, 50), (5, 240, 200, 40), (6, 250, 170, 40), (7, 250, 140, 40),
  (8, 240, 100, 40), (9, 230, 60, 40), (10, 210, 20, 20);

-- One proportion table serves every diameter.
INSERT INTO source (source, Dmin, dmax) VALUES ('AGSDATA', 0, 100);
