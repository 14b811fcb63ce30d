-- HRD Hearts & Arrows class scale 0 (Excellent) to 3 (Unusual), green to red.
-- The names are in Class_name.mdb under the key HA2008.
INSERT INTO Class (Serial, R, G, B) VALUES (0, 0, 160, 0), (1, 120, 200, 60), (2, 240, 200, 40), (3, 210, 20, 20);
