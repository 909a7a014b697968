.read schema.sql
INSERT INTO model VALUES ('Q480');

INSERT INTO options VALUES
    ('option board', 0, json_array(
        'Two relays',
        'One relay, digital input, Modbus',
        'Two relays, digital input'));

.read small/totaliser.sql
.read small/lineariser.sql
