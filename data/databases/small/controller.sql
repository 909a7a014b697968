-- What the Q420 and the Q630 share. The valve group is last: a report leaves the last group out
-- when no valve board is fitted.
INSERT INTO groups VALUES
    ('Hardware'), ('Analog inputs'), ('Alarms'), ('Setpoints'), ('Profile'),
    ('Control parameters'), ('Operator setup'), ('Comms & Retransmission'), ('Motorised valve');

INSERT INTO options VALUES
    ('hardware assignment', 1, json_array(
        'Heat on relay 1 and logic output',
        'Heat on analog output',
        'Heat on relay 1 and logic output, cool on relay 2',
        'Heat on analog output, cool on relay 1 and logic output',
        'Heat on logic output, alarms on relays')),
    ('alarm type', 0, json_array(
        'None', 'High process', 'Low process', 'High deviation', 'Low deviation', 'Loop break'));

.read small/shorthand.sql
INSERT INTO display VALUES (2, -9999, 9999);
INSERT INTO first_preset VALUES (json_array(4, 1, 2, 4));
INSERT INTO input VALUES (NULL, FALSE);
INSERT INTO alarm VALUES (1, 1, 800, 'al1dps', 'dpeng'), (2, 2, 200, 'al2dps', 'dpeng');

.read small/hardware.sql
.read small/inputs.sql
.read small/alarms.sql

-- Setpoints

INSERT INTO options VALUES
    ('setpoint type', 0, json_array(
        'Local', 'Local and remote', 'Remote only', 'Four fixed setpoints',
        'Ramp/soak profile in minutes', 'Ramp/soak profile in hours')),
    ('tracking', 0, json_array('Off', 'Track the process variable in manual'));

INSERT INTO choice (name, list, standard, repgroup, repsum) VALUES
    ('setpoint types',          'setpoint type', 0, 'Setpoints', 1),
    ('local setpoint tracking', 'tracking',      0, 'Setpoints', 0);
INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup, repsum, extlo) VALUES
    ('local setpoint value',  2, -9999, 9999,  500, 'dpeng', 'Setpoints', 1, NULL),
    ('setpoint high limit',   2, -9999, 9999, 1300, 'dpeng', 'Setpoints', 1, NULL),
    ('setpoint low limit',    2, -9999, 9999, -100, 'dpeng', 'Setpoints', 1, NULL),
    ('ramping setpoint rate', 2,     0, 9999,    0, 'dpeng', 'Setpoints', 0, 'off'),
    ('remote setpoint ratio', 2,    10, 9999, 1000, 'three', 'Setpoints', 0, NULL),
    ('remote setpoint bias',  2, -9999, 9999,    0, 'dpeng', 'Setpoints', 0, NULL);
INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup)
SELECT format('fixed setpoint %d', value), 2, -9999, 9999, 100 * value, 'dpeng', 'Setpoints'
FROM generate_series(1, 4);

-- Profile

INSERT INTO options VALUES ('self seeking', 0, json_array('Off', 'On'));

INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup, extlo, exthi) VALUES
    ('segment 1 start value',           2, -9999, 9999,   20, 'dpeng',   'Profile', NULL,  NULL),
    ('segment 1 end value',             2, -9999, 9999,  400, 'dpeng',   'Profile', NULL,  NULL),
    ('segment 1 ramp rate',             2,     0, 9999, 2000, 'dpengpo', 'Profile', NULL,  NULL),
    ('segment 2 soak time',             2,     0, 9999,   20, 'one',     'Profile', NULL,  NULL),
    ('segment 3 end value',             2, -9999, 9999,  200, 'dpeng',   'Profile', NULL,  NULL),
    ('segment 3 ramp rate',             2,     0, 9999, 1000, 'dpengpo', 'Profile', NULL,  NULL),
    ('segment 4 soak time',             2,     0, 9999,   10, 'one',     'Profile', NULL,  NULL),
    ('repeats',                         1,     0,  100,    0, 'zero',    'Profile', NULL,  'Infinite'),
    ('guaranteed ramp/soak hysteresis', 2,     0, 9999,    0, 'dpeng',   'Profile', 'Off', NULL);
INSERT INTO choice (name, list, standard, repgroup) VALUES
    ('self seeking setpoint enable', 'self seeking', 0, 'Profile');

-- Control

INSERT INTO options VALUES
    ('control action', 0, json_array(
        'Reverse (direct)', 'Direct (reverse)', 'Reverse (reverse)', 'Direct (direct)'));

INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup, repsum, extlo, exthi) VALUES
    ('proportional band heat', 2,     1, 9999, 1000, 'one',   'Control parameters', 1, NULL,     NULL),
    ('proportional band cool', 2,     1, 9999, 1000, 'one',   'Control parameters', 0, NULL,     NULL),
    ('integral time',          2,     0, 7201,  300, 'zero',  'Control parameters', 1, 'Off',    'Off'),
    ('manual reset value',     2,     0, 1000,  500, 'one',   'Control parameters', 0, NULL,     NULL),
    ('derivative action time', 2,     0, 9999,    0, 'one',   'Control parameters', 1, 'Off',    NULL),
    ('output heat limit',      2,     0, 1100, 1000, 'one',   'Control parameters', 0, NULL,     NULL),
    ('output cool limit',      2,     0, 1100, 1000, 'one',   'Control parameters', 0, NULL,     NULL),
    ('cycle (heat) time',      2,     9, 3000,   50, 'one',   'Control parameters', 1, 'On/off', NULL),
    ('cycle (cool) time',      2,     9, 3000,   50, 'one',   'Control parameters', 0, 'On/off', NULL),
    ('on/off hysteresis',      2,     0, 9999,    2, 'dpeng', 'Control parameters', 0, NULL,     NULL),
    ('heat/cool overlap',      2, -1000, 1000,    0, 'one',   'Control parameters', 0, NULL,     NULL),
    ('regulator travel time',  2,     1, 5000,   30, 'zero',  'Motorised valve',    1, NULL,     NULL),
    ('deadband',               2,     0, 9999,    2, 'dpeng', 'Motorised valve',    1, NULL,     NULL);
INSERT INTO choice (name, list, standard, repgroup, repsum) VALUES
    ('control action', 'control action', 0, 'Control parameters', 1);

-- Operator set-up

INSERT INTO options VALUES
    ('power failure', 0, json_array(
        'Last mode', 'Manual, last output', 'Manual, lowest output', 'Manual, full output',
        'Auto', 'Custom')),
    ('startup mode', 0, json_array('Last mode', 'Manual', 'Auto')),
    ('auto state', 0, json_array('Reset the integral term', 'Keep the integral term')),
    ('control functions', 0, json_array(
        'Auto/manual and auto-tune', 'Auto/manual only', 'Auto-tune only', 'None')),
    ('setpoint functions', 0, json_array(
        'Adjust and select', 'Adjust only', 'Select only', 'None')),
    ('digital input', 0, json_array(
        'Not used', 'Auto/manual', 'Local/remote setpoint', 'Select fixed setpoint',
        'Start profile', 'Hold profile', 'Reset profile', 'Lock front panel'));

INSERT INTO choice (name, list, standard, repgroup, repsum) VALUES
    ('power failure settings',         'power failure',      0, 'Operator setup', 1),
    ('power failure mode',             'startup mode',       0, 'Operator setup', 0),
    ('auto state',                     'auto state',         0, 'Operator setup', 0),
    ('operator functions - control',   'control functions',  0, 'Operator setup', 0),
    ('operator functions - setpoints', 'setpoint functions', 0, 'Operator setup', 0),
    ('digital input functions',        'digital input',      0, 'Operator setup', 1);
INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup, exthi) VALUES
    ('power failure output', 2, -100, 1101, 0, 'one',  'Operator setup', 'Last'),
    ('configured output',    2, -100, 1101, 0, 'one',  'Operator setup', 'Last'),
    ('auto tune password',   2,    0, 9999, 0, 'zero', NULL,             NULL),
    ('setup password',       2,    0, 9999, 0, 'zero', NULL,             NULL);

.read small/comms.sql
