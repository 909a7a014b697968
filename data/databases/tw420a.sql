.read schema.sql
INSERT INTO model VALUES ('TW420A'), ('TW420'), ('advanced');
INSERT INTO memory VALUES (1, 1540), (2125, 3020);

.read recorder/recorder.sql
