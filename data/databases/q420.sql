.read schema.sql
INSERT INTO model VALUES ('Q420');
INSERT INTO memory VALUES (35, 173), (176, 446);

INSERT INTO options VALUES
    ('option board', 0, json_array(
        'None',
        'One relay',
        'Two relays, digital input, remote setpoint',
        'One relay, digital input, remote setpoint, Modbus',
        'Motorised valve, digital input, remote setpoint')),
    ('hardware assignment', 6, json_array('Custom'));

.read small/controller.sql
