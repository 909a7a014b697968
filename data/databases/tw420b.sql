.read schema.sql
INSERT INTO model VALUES ('TW420B'), ('TW420');
INSERT INTO memory VALUES (1, 1540), (2125, 3020);

.read recorder/recorder.sql
