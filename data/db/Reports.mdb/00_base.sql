-- The reports database "Reports.mdb": the tables the report files read, filled by the program
-- for the stone being graded. This file holds the picture table; later files add their groups.

-- Report pictures: one row, no RID; one column of raw picture bytes per name listed in
-- "Reportimages.txt", named like the picture file without its four-character extension.
CREATE TABLE "Images" (
    "Photo"       BLOB,
    "Proportions" BLOB,
    "Hearts"      BLOB,
    "Arrows"      BLOB
) STRICT;
