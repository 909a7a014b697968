-- The rows of the basic pages. The standard configuration is a single loop with 4 to 20 mA in and
-- out, and holds every value that the template and the input configurations derive.

INSERT INTO options VALUES
    ('mains frequency', 0, json_array('50 Hz', '60 Hz')),
    ('feed forward type', 0, json_array('Add to output', 'Multiply output')),
    ('input configuration', 0, json_array(
        'Not used', 'Type B thermocouple', 'Type E thermocouple', 'Type J thermocouple',
        'Type K thermocouple', 'Type L thermocouple', 'Type N thermocouple', 'Type R thermocouple',
        'Type S thermocouple', 'Type T thermocouple', 'Pt100 resistance thermometer', '0 to 20 mA',
        '4 to 20 mA', '0 to 5 V', '1 to 5 V', '0 to 50 mV', '4 to 20 mA, square root',
        '4 to 20 mA, power 3/2', '4 to 20 mA, power 5/2', 'Millivolt position feedback',
        'Resistance position feedback', 'Millivolt transmitter', 'U - custom')),
    ('input type', 0, json_array(
        'Off', 'Millivolts', 'Milliamps', 'Volts', 'Resistance', 'Resistance thermometer',
        'Thermocouple')),
    ('lineariser', 0, json_array(
        'None', 'Type B', 'Type E', 'Type J', 'Type K', 'Type L', 'Type N', 'Type R', 'Type S',
        'Type T', 'Pt100', 'Square root', 'Power 3/2', 'Power 5/2')),
    ('lineariser units', 0, json_array('None', 'Degrees C', 'Degrees F')),
    ('broken sensor', 0, json_array('No action', 'Drive downscale', 'Drive upscale')),
    ('remote fault action', 0, json_array(
        'No action', 'Use the local set point', 'Use the default set point')),
    ('power recovery', 0, json_array(
        'Last mode', 'Manual, last output', 'Manual, 0 % output', 'Manual, 100 % output', 'Auto',
        'Last mode within the recovery time')),
    ('pv fail action', 0, json_array('No action', 'Hold the output', 'Use the default output')),
    ('slew rate function', 0, json_array('Rising and falling', 'Rising only', 'Falling only')),
    ('local/remote key', 0, json_array(
        'Disabled', 'Local or remote', 'Two local set points', 'Three local set points',
        'Four local set points', 'Local or cascade', 'Cascade, two local set points',
        'Cascade, three local set points', 'Cascade, four local set points'));

-- A bias has the decimal places of its ratio/bias block's source: rb1dps or rb2dps.
INSERT INTO quantity VALUES
    ('places',            1,     0,    3, 'zero',      NULL,     NULL),
    ('electrical places', 1,     0,    2, 'zero',      NULL,     NULL),
    ('electrical',        2, -9999, 9999, 'dpelec#',   NULL,     NULL),
    ('engineering',       2, -9999, 9999, 'dpeng#',    NULL,     NULL),
    ('filter time',       1,     0,   60, 'zero',      NULL,     NULL),
    ('fault level',       1,     0,  100, 'zero',      NULL,     NULL),
    ('seconds',           2,     0, 9999, 'zero',      NULL,     NULL),
    ('alarm trip',        2, -9999, 9999, '860aldps#', NULL,     NULL),
    ('alarm hysteresis',  2,     0, 9999, '860aldps#', NULL,     NULL),
    ('level',             2, -9999, 9999, 'pvdps',     NULL,     NULL),
    ('level difference',  2,     0, 9999, 'pvdps',     NULL,     NULL),
    ('slave level',       2, -9999, 9999, 'pv2dps',    NULL,     NULL),
    ('ratio',             2,     1, 9999, 'three',     NULL,     NULL),
    ('bias',              2, -9999, 9999, 'rb1dps',    NULL,     NULL),
    ('cascade bias',      2, -9999, 9999, 'rb2dps',    NULL,     NULL),
    ('percentage',        2,     0, 1000, 'one',       NULL,     NULL),
    ('signed percentage', 2, -1000, 1000, 'one',       NULL,     NULL),
    ('output limit',      2,     0, 1100, 'one',       NULL,     NULL),
    ('cool limit',        2, -1100, 1100, 'one',       NULL,     NULL),
    ('fixed output',      2, -1100, 1101, 'one',       NULL,     'Last'),
    ('slew rate',         2,     0, 9999, 'two',       'off',    NULL),
    ('cycle time',        2,     9, 3000, 'one',       'on/off', NULL),
    ('on/off hysteresis', 2,     0, 9999, 'dpeng1',    NULL,     NULL),
    ('proportional band', 2,     1, 9999, 'one',       NULL,     NULL),
    ('integral time',     2,     0, 7200, 'zero',      'off',    NULL),
    ('derivative time',   2,     0, 9999, 'one',       'off',    NULL),
    ('approach band',     1,     1,   30, 'one',       NULL,     NULL),
    ('gain',              2,     0, 9999, 'two',       'off',    NULL),
    ('deadband',          2,     0, 9999, 'pvdps',     'off',    NULL),
    ('bargraph step',     1,     1,   10, 'zero',      NULL,     NULL),
    ('pass code',         2,     0, 9999, 'zero',      NULL,     NULL);

INSERT INTO setting SELECT 'Templates', '', * FROM (VALUES
    ('template application', 'template',            iif('Q740' IN model, 18, 1), 1),
    ('control output type',  'control output type', 1, 1),
    ('control action',       'control action',      0, 1),
    ('slave control action', 'control action',      0, 0),
    ('customised template',  'no or yes',           0, 1),
    ('mains frequency',      'mains frequency',     0, 1),
    ('option board type',    'option board',        4, 0));

INSERT INTO setting SELECT 'Sources', '', * FROM (VALUES
    ('process variable 1 source',         'analog source',      7, 1),
    ('process variable 2 source',         'analog source',      0, 0),
    ('control output 1 source',           'analog source',     26, 1),
    ('control output 2 source',           'analog source',      0, 0),
    ('control output 3 source',           'analog source',      0, 0),
    ('heat/cool source',                  'analog source',      0, 0),
    ('remote setpoint 1 source',          'analog source',      0, 0),
    ('cascade setpoint source',           'analog source',      0, 0),
    ('feed forward input source',         'analog source',      0, 0),
    ('feed forward disturbance variable', 'analog source',      0, 0),
    ('feed forward type',                 'feed forward type',  0, 0),
    ('position feedback source',          'analog source',      0, 0),
    ('analog backup master source',       'analog source',      0, 0),
    ('analog backup selection source',    'digital source',     0, 0));
INSERT INTO field VALUES
    ('ratio/bias block # source',      'analog source',   0, 0),
    ('ratio # source',                 'analog source',   0, 0),
    ('bias # source',                  'analog source',   0, 0),
    ('setpoint # mode config',         'setpoint mode',   0, 0),
    ('local/remote # switch function', 'switch function', 0, 0);
INSERT INTO family (repgroup, count) VALUES ('Sources', 2);

INSERT INTO field VALUES
    ('input # configuration', 'input configuration',   12, 1),
    ('input # type',          'input type',             2, 0),
    ('lin # type',            'lineariser',             0, 0),
    ('lin # units',           'lineariser units',       0, 0),
    ('elec # high',           'electrical',          2000, 0),
    ('elec # low',            'electrical',           400, 0),
    ('elec # dp',             'electrical places',      2, 0),
    ('eng # high',            'engineering',         1000, 1),
    ('eng # low',             'engineering',            0, 1),
    ('eng # dp',              'places',                 1, 0),
    ('broken sensor #',       'broken sensor',          2, 0),
    ('fault detect #',        'fault level',           10, 0),
    ('input # filter',        'filter time',            0, 0);
INSERT INTO family (repgroup, count) VALUES ('Analog inputs', 3);

INSERT INTO field VALUES
    ('alarm # type',      'alarm type',       0, 1),
    ('alarm # trip',      'alarm trip',       0, 1),
    ('alarm # hyst',      'alarm hysteresis', 0, 0),
    ('alarm # time hyst', 'seconds',          0, 0);
INSERT INTO family (repgroup, count) VALUES ('Alarms', 8);
INSERT INTO setting SELECT 'Alarms', '', * FROM (VALUES
    ('alarm disable source',    'digital source', 0, 0),
    ('global alarm ack source', 'digital source', 0, 0));

INSERT INTO field VALUES
    ('local setpoint value #',  'level',          500, 1),
    ('local setpoint source #', 'digital source',   0, 0);
INSERT INTO family (repgroup, count) VALUES ('Set points', 4);
INSERT INTO setting SELECT 'Set points', '', * FROM (VALUES
    ('setpoint high limit',            'level',                1000, 1),
    ('setpoint low limit',             'level',                   0, 1),
    ('ramp rate 1',                    'level difference',        0, 0),
    ('setpoint tracking enable',       'enable',                  0, 0),
    ('local/remote spt source',        'digital source',          0, 0),
    ('local setpoint source',          'digital source',          0, 0),
    ('remote setpoint source',         'digital source',          0, 0),
    ('remote setpoint 1 fault action', 'remote fault action',     0, 0),
    ('local setpoint 1 default value', 'level',                   0, 0),
    ('ratio value',                    'ratio',                1000, 0),
    ('ratio high limit',               'ratio',                9999, 0),
    ('ratio low limit',                'ratio',                   1, 0),
    ('bias value',                     'bias',                    0, 0),
    ('bias high limit',                'bias',                 1000, 0),
    ('bias low limit',                 'bias',                -1000, 0),
    ('local setpoint 2 value 1',       'slave level',             0, 0),
    ('slave setpoint high limit',      'slave level',          1000, 0),
    ('slave setpoint low limit',       'slave level',             0, 0),
    ('cascade ratio value',            'ratio',                1000, 0),
    ('cascade bias value',             'cascade bias',            0, 0));

INSERT INTO setting SELECT 'Control', '', * FROM (VALUES
    ('power fail recovery mode',       'power recovery',        0, 1),
    ('power fail recovery time',       'seconds',               0, 0),
    ('pv fail action',                 'pv fail action',        2, 1),
    ('pv fail default output',         'fixed output',          0, 1),
    ('output high limit',              'output limit',       1000, 1),
    ('output low limit',               'output limit',          0, 1),
    ('output 1 high limit',            'output limit',       1000, 0),
    ('output 2 high limit',            'cool limit',         1000, 0),
    ('output 2 low limit',             'cool limit',            0, 0),
    ('output slew rate',               'slew rate',             0, 0),
    ('slew rate disable source',       'digital source',        0, 0),
    ('slew rate function',             'slew rate function',    0, 0),
    ('configured output 1',            'fixed output',       1101, 0),
    ('manual 1 mode selection source', 'digital source',        0, 0),
    ('configured output 2',            'fixed output',       1101, 0),
    ('manual 2 mode selection source', 'digital source',        0, 0),
    ('configured output 3',            'fixed output',       1101, 0),
    ('auto/manual selection source',   'digital source',        0, 0),
    ('auto mode selection source',     'digital source',        0, 0));

-- Each tune parameter is the signal that selects the band and time of its number.
INSERT INTO field VALUES
    ('proportional band #',    'proportional band', 1000, 1),
    ('integral action time #', 'integral time',        0, 1),
    ('tune parameter #',       'digital source',       0, 0);
INSERT INTO family (repgroup, count) VALUES ('Tuning', 4);
INSERT INTO setting SELECT 'Tuning', '', * FROM (VALUES
    ('derivative action time 1',     'derivative time',      0, 1),
    ('approach band 1',              'approach band',       10, 0),
    ('manual reset value 1',         'percentage',         500, 0),
    ('slave proportional band',      'proportional band', 1000, 0),
    ('slave integral action time',   'integral time',        0, 0),
    ('slave derivative action time', 'derivative time',      0, 0),
    ('slave approach band',          'approach band',       10, 0),
    ('slave manual reset value',     'percentage',         500, 0),
    ('feed forward gain',            'gain',               100, 0),
    ('feed forward bias',            'signed percentage',    0, 0),
    ('control deadband',             'deadband',             0, 0));
INSERT INTO field VALUES
    ('cycle time output #',        'cycle time',         50, 0),
    ('on/off hysteresis output #', 'on/off hysteresis',   0, 0),
    ('heat/cool output # start',   'percentage',        500, 0);
INSERT INTO family (repgroup, count) VALUES ('Tuning', 2);

INSERT INTO setting SELECT 'Operator', '', * FROM (VALUES
    ('front panel auto/man enable',   'enable',           1, 1),
    ('front panel alarm ack enable',  'enable',           1, 0),
    ('front panel loc/rem enable',    'local/remote key', 0, 0),
    ('setpoint adjust enable',        'enable',           1, 1),
    ('operator ratio display enable', 'no or yes',        0, 0),
    ('operator bias display enable',  'no or yes',        0, 0),
    ('bargraph increment',            'bargraph step',    1, 0));
INSERT INTO setting SELECT NULL, '', * FROM (VALUES
    ('auto tune password',     'pass code', 0, 0),
    ('setup password',         'pass code', 0, 0),
    ('configuration password', 'pass code', 0, 0));
