.read schema.sql
INSERT INTO model VALUES ('BZ630'), ('TW630'), ('advanced');
-- The instrument keeps the codes of its fitted boards from 3288 to 3295.
INSERT INTO memory VALUES (2, 3287), (3296, 7550);

-- The report finds a frame's source by these numbers, according to the frame's type.
INSERT INTO list_number VALUES (9, 'digital source'), (32, 'analog source'), (43, 'totaliser');

.read recorder/recorder.sql
