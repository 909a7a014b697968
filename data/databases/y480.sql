.read schema.sql
INSERT INTO model VALUES ('Y480');

INSERT INTO options VALUES
    ('option board', 0, json_array(
        'None',
        'Two relays',
        'One relay, digital input',
        'One relay, digital input, Modbus'));

.read small/level.sql
