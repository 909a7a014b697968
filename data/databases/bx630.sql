.read schema.sql
INSERT INTO model VALUES ('BX630'), ('TW630');
INSERT INTO memory VALUES (2, 3049);

.read recorder/recorder.sql
