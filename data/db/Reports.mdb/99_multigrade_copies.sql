-- The copies of the multi-grade reports: "Roundcutsym_1" to "_6" and "FancyRoundcutsym_1"
-- to "_6" each receive the rows of one RID of the round and the fancy result table
-- ("select *" copies). They take the result tables' columns as every earlier file left
-- them, so this file stays last; the copies hold no key, as a RID may come twice.
CREATE TABLE "Roundcutsym_1" AS SELECT * FROM "RoundCutSym" WHERE 0;
CREATE TABLE "Roundcutsym_2" AS SELECT * FROM "RoundCutSym" WHERE 0;
CREATE TABLE "Roundcutsym_3" AS SELECT * FROM "RoundCutSym" WHERE 0;
CREATE TABLE "Roundcutsym_4" AS SELECT * FROM "RoundCutSym" WHERE 0;
CREATE TABLE "Roundcutsym_5" AS SELECT * FROM "RoundCutSym" WHERE 0;
CREATE TABLE "Roundcutsym_6" AS SELECT * FROM "RoundCutSym" WHERE 0;
CREATE TABLE "FancyRoundcutsym_1" AS SELECT * FROM "FancyRoundCutSym" WHERE 0;
CREATE TABLE "FancyRoundcutsym_2" AS SELECT * FROM "FancyRoundCutSym" WHERE 0;
CREATE TABLE "FancyRoundcutsym_3" AS SELECT * FROM "FancyRoundCutSym" WHERE 0;
CREATE TABLE "FancyRoundcutsym_4" AS SELECT * FROM "FancyRoundCutSym" WHERE 0;
CREATE TABLE "FancyRoundcutsym_5" AS SELECT * FROM "FancyRoundCutSym" WHERE 0;
CREATE TABLE "FancyRoundcutsym_6" AS SELECT * FROM "FancyRoundCutSym" WHERE 0;
