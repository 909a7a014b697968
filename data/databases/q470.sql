.read schema.sql
INSERT INTO model VALUES ('Q470');

INSERT INTO options VALUES
    ('option board', 0, json_array(
        'None',
        'One relay',
        'Two relays, digital input',
        'One relay, digital input, Modbus'));

.read small/totaliser.sql
