.read schema.sql
INSERT INTO model VALUES ('Q740');
INSERT INTO memory VALUES (1, 1762);

.read controller/shorthand.sql
.read controller/options.sql
.read controller/basic.sql
.read controller/advanced.sql

CREATE TEMP TABLE profile AS SELECT 20 AS programs, 99 AS segments;
.read controller/profile.sql
