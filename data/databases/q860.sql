.read schema.sql
INSERT INTO model VALUES ('Q860');
INSERT INTO memory VALUES (1, 923);

.read controller/shorthand.sql
.read controller/options.sql
.read controller/basic.sql
.read controller/advanced.sql
