-- GIA grade database: lies beside the GIA grade grid and describes it: what each grade
-- digit of a cell stands for and how the six axes lay out the cells.
CREATE TABLE GradeDigit (Digit TEXT PRIMARY KEY, Serial INTEGER NOT NULL, Grade TEXT NOT NULL) STRICT;
INSERT INTO GradeDigit VALUES ('1', 0, 'Excellent'), ('2', 1, 'Very Good'), ('3', 2, 'Good'),
  ('4', 3, 'Fair'), ('5', 4, 'Poor');

-- Cell offset = sum over the axes of index x Stride; index = (value - First) / Step.
CREATE TABLE GridAxis (Axis TEXT PRIMARY KEY, First REAL NOT NULL, Step REAL NOT NULL,
  Length INTEGER NOT NULL, Stride INTEGER NOT NULL) STRICT;
INSERT INTO GridAxis VALUES ('Table', 44, 1, 29, 1330560), ('Crown', 20, 0.5, 44, 30240),
  ('Pavilion', 37.2, 0.2, 35, 864), ('Star', 35, 5, 9, 96), ('Lower', 60, 5, 8, 12),
  ('Girdle', 1.5, 0.5, 12, 1);
