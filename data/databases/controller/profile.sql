-- The rows that only the Q730 and Q740 have. The table `profile` gives the counts.

INSERT INTO options VALUES
    ('time units', 0, json_array('Minutes', 'Hours')),
    ('ramp type', 0, json_array('Ramp rate', 'Ramp time')),
    ('profile recovery', 0, json_array(
        'Resume from the process value', 'Resume from the set point', 'Restart the program',
        'Hold the program')),
    ('retort action', 0, json_array(
        'None', 'Hold while below the set point', 'Hold while above the set point')),
    ('skip key', 0, json_array(
        'Disabled', 'Forward only', 'Backward only', 'Forward and backward')),
    ('time adjustment key', 0, json_array(
        'Disabled', 'Increase only', 'Decrease only', 'Increase and decrease')),
    ('guarantee', 0, json_array(
        'Off', 'Above the set point', 'Below the set point', 'Above and below')),
    ('time events', 0, json_array(
        'None', 'Event 1', 'Event 2', 'Events 1, 2', 'Event 3', 'Events 1, 3', 'Events 2, 3',
        'Events 1, 2, 3', 'Event 4', 'Events 1, 4', 'Events 2, 4', 'Events 1, 2, 4', 'Events 3, 4',
        'Events 1, 3, 4', 'Events 2, 3, 4', 'Events 1, 2, 3, 4')),
    ('local/cascade display', 0, json_array('Hidden', 'Shown', 'Shown and selectable'));

INSERT INTO quantity VALUES
    ('register',     2, 0,  999, 'zero',  'Off', NULL),
    ('profile time', 2, 0, 9999, 'one',   NULL,  NULL),
    ('time or rate', 2, 0, 9999, 'rrdps', NULL,  NULL),
    ('repeat count', 1, 0,  100, 'zero',  NULL,  'Infinite');
INSERT INTO quantity SELECT 'start segment', 1, 0, segments, 'zero', 'Off', NULL FROM profile;
INSERT INTO quantity SELECT 'end segment',   1, 1, segments, 'zero', NULL,  NULL FROM profile;

INSERT INTO setting
VALUES ('Operator', '', 'operator local-cascade display', 'local/cascade display', 0, 0);
INSERT INTO setting SELECT NULL, '', * FROM (VALUES
    ('profile operator code', 'pass code', 0, 0),
    ('profile config code',   'pass code', 0, 0));
INSERT INTO setting
SELECT 'Serial', value, 'ieee float value # register source', 'register', 0, 0
FROM generate_series(1, 8);

INSERT INTO setting SELECT 'Profile control', '', * FROM (VALUES
    ('rampsoak enable',                    'enable',              'Q740' IN model, 1),
    ('rampsoak time units',                'time units',           0, 1),
    ('ramp type',                          'ramp type',            0, 1),
    ('self seek enable',                   'enable',               0, 0),
    ('rampsoak recovery',                  'profile recovery',     0, 0),
    ('power down time',                    'profile time',         0, 0),
    ('retort action',                      'retort action',        0, 0),
    ('segment time adjust',                'profile time',        10, 0),
    ('next program source',                'digital source',       0, 0),
    ('run hold source',                    'digital source',       0, 0),
    ('run source',                         'digital source',       0, 0),
    ('hold source',                        'digital source',       0, 0),
    ('skip forward source',                'digital source',       0, 0),
    ('skip backward source',               'digital source',       0, 0),
    ('reset source',                       'digital source',       0, 0),
    ('end event reset source',             'digital source',       0, 0),
    ('time inc source',                    'digital source',       0, 0),
    ('time dec source',                    'digital source',       0, 0),
    ('front panel run/hold enable',        'enable',               1, 0),
    ('front panel stop key enable',        'enable',               1, 0),
    ('front panel program select enable',  'enable',               1, 0),
    ('front panel skip enable',            'skip key',             0, 0),
    ('front panel time adjustment enable', 'time adjustment key',  0, 0));

INSERT INTO field VALUES
    ('program # start segment',     'start segment',    0, 1),
    ('program # end segment',       'end segment',      1, 1),
    ('program # ramp hysteresis',   'level difference', 0, 0),
    ('program # soak hysteresis',   'level difference', 0, 0),
    ('program # repeat count',      'repeat count',     0, 0),
    ('program # dig select source', 'digital source',   0, 0);
INSERT INTO family SELECT 'Profile programs', programs, '123456789abcdefghjkl' FROM profile;
UPDATE template SET standard = 1 WHERE name = 'program 1 start segment';

INSERT INTO setting VALUES ('Profile segments', '', 'segment 1 start value', 'level', 0, 1);
INSERT INTO field VALUES
    ('segment # end value',            'level',        0, 0),
    ('segment # ramp rate soak time',  'time or rate', 0, 0),
    ('segment # guaranteed ramp soak', 'guarantee',    0, 0),
    ('segment # time event states',    'time events',  0, 0);
INSERT INTO family (repgroup, count) SELECT 'Profile segments', segments FROM profile;
