.read schema.sql
INSERT INTO model VALUES ('Q630');
INSERT INTO memory VALUES (35, 173), (176, 378);

INSERT INTO options VALUES
    ('option board', 0, json_array(
        'None',
        'One relay',
        'Two relays, digital input, remote setpoint',
        'One relay, digital input, remote setpoint, Modbus',
        'One relay, remote setpoint, second retransmission',
        'Valve, one relay',
        'Valve, two relays, remote setpoint',
        'Valve, two relays, remote setpoint, Modbus',
        'Valve with feedback, one relay',
        'Valve with feedback, two relays, remote setpoint',
        'Valve with feedback, two relays, remote setpoint, Modbus')),
    ('hardware assignment', 6, json_array('Motorised valve on relays 1 and 2', 'Custom')),
    ('switched output', 13, json_array('Open valve', 'Close valve'));

.read small/controller.sql
