-- The rows of the output assignment dialog and the advanced pages.

INSERT INTO options VALUES
    ('polarity', 0, json_array('Positive', 'Negative')),
    ('serial configuration', 0, json_array(
        'Off', '2400 baud, 2-wire', '2400 baud, 4-wire', '9600 baud, 2-wire', '9600 baud, 4-wire',
        '19200 baud, 2-wire', '19200 baud, 4-wire')),
    ('parity', 0, json_array('None', 'Odd', 'Even')),
    ('logic operator', 0, json_array('END', 'AND', 'OR')),
    ('maths operator', 0, json_array(
        'END', 'Add', 'Subtract', 'Multiply', 'Divide', 'High select', 'Low select'));

-- The valve deadband's places depend on the output type: the report has a rule for it.
INSERT INTO quantity VALUES
    ('milliamps',      1,     0,  200, 'one',      NULL, NULL),
    ('retransmission', 2, -9999, 9999, 'anoutdp#', NULL, NULL),
    ('travel time',    2,     0, 5000, 'zero',     NULL, NULL),
    ('valve deadband', 2,     0, 9999, 'one',      NULL, NULL),
    ('valve ratio',    2,     1,  999, 'two',      NULL, NULL),
    ('address',        1,     1,   99, 'zero',     NULL, NULL),
    ('hour of day',    1,     0,   24, 'time',     NULL, '**'),
    ('hours',          1,     0,  167, 'time',     NULL, NULL),
    ('minutes',        1,     0,   59, 'time',     NULL, NULL),
    ('average time',   2,     1, 1440, 'zero',     NULL, NULL),
    ('maths range',    2,  -999, 9999, 'dpmb#',    NULL, NULL),
    ('constant',       2,  -999, 9999, 'mkdp#',    NULL, NULL);

INSERT INTO field VALUES
    ('relay # assignment', 'digital source', 0, 1),
    ('relay # polarity',   'polarity',       0, 0);
INSERT INTO family (repgroup, count) VALUES ('Outputs', 4);
UPDATE template SET standard = 4 + value  -- alarms 1 to 4
FROM generate_series(1, 4) WHERE name = format('relay %d assignment', value);
INSERT INTO field VALUES
    ('analog/digital output # type',    'output signal',     0, 1),
    ('analog output # source',          'analog source',     1, 1),
    ('analog output # electrical high', 'milliamps',       200, 0),
    ('analog output # electrical low',  'milliamps',        40, 0),
    ('analog output # rtx high',        'retransmission', 1000, 0),
    ('analog output # rtx low',         'retransmission',    0, 0),
    ('digital output # source',         'digital source',    0, 0),
    ('digital output # polarity',       'polarity',          0, 0);
INSERT INTO family (repgroup, count) VALUES ('Outputs', 2);
UPDATE template SET standard = 3 WHERE name = 'analog output 2 source';  -- process variable 1

INSERT INTO setting SELECT 'Motorised valve', '', * FROM (VALUES
    ('motorised valve travel time', 'travel time',        30, 1),
    ('motorised valve deadband',    'valve deadband',     10, 0),
    ('motorised valve ratio',       'valve ratio',       100, 0),
    ('motorised valve bias',        'signed percentage',   0, 0));

INSERT INTO setting SELECT 'Serial', '', * FROM (VALUES
    ('serial configuration', 'serial configuration', 0, 1),
    ('serial parity',        'parity',               0, 0),
    ('modbus address',       'address',              1, 1));

-- Both curves start as straight lines.
INSERT INTO field VALUES ('custom lineariser # source', 'analog source', 0, 1);
INSERT INTO field
SELECT 'lin # breakpoint ' || column1 || value, 'percentage', (value - 1) * 1000 / 14, 0
FROM generate_series(1, 15), (VALUES ('x'), ('y')) ORDER BY value, column1;
INSERT INTO family (repgroup, count) VALUES ('Custom linearisers', 2);

INSERT INTO field VALUES
    ('delay timer # source',     'digital source', 0, 1),
    ('delay timer # time delay', 'seconds',        0, 0),
    ('delay timer # duration',   'seconds',        0, 0);
INSERT INTO family (repgroup, count) VALUES ('Delay timers', 2);

INSERT INTO field VALUES
    ('real time alarm # sunday enable',    'no or yes',   0, 0),
    ('real time alarm # monday enable',    'no or yes',   0, 0),
    ('real time alarm # tuesday enable',   'no or yes',   0, 0),
    ('real time alarm # wednesday enable', 'no or yes',   0, 0),
    ('real time alarm # thursday enable',  'no or yes',   0, 0),
    ('real time alarm # friday enable',    'no or yes',   0, 0),
    ('real time alarm # saturday enable',  'no or yes',   0, 0),
    ('real time alarm # on hours',         'hour of day', 0, 1),
    ('real time alarm # on mins',          'minutes',     0, 1),
    ('real time alarm # duration hours',   'hours',       0, 0),
    ('real time alarm # duration mins',    'minutes',     0, 0);
INSERT INTO family (repgroup, count) VALUES ('Real time alarms', 2);

INSERT INTO field
SELECT column1 || value, column2, 0, value = 1 AND column2 = 'logic operand'
FROM generate_series(1, 8), (VALUES
    ('logic # not operator ', 'no or yes'),
    ('logic # operand ',      'logic operand'),
    ('logic # operator ',     'logic operator'))
WHERE value < 8 OR column2 <> 'logic operator' ORDER BY value, column1;
INSERT INTO family (repgroup, count) VALUES ('Logic equations', 6);

INSERT INTO field VALUES
    ('maths block # type',                    'maths block type',    0, 1),
    ('maths block # eng high',                'maths range',      1000, 0),
    ('maths block # eng low',                 'maths range',         0, 0),
    ('maths block # eng dp',                  'places',              1, 0),
    ('maths block # operand 1',               'maths operand',       0, 0),
    ('maths block # operator 1',              'maths operator',      0, 0),
    ('maths block # operand 2',               'maths operand',       0, 0),
    ('maths block # operator 2',              'maths operator',      0, 0),
    ('maths block # operand 3',               'maths operand',       0, 0),
    ('maths block # operator 3',              'maths operator',      0, 0),
    ('maths block # operand 4',               'maths operand',       0, 0),
    ('maths block # rh% wet source',          'analog source',       0, 0),
    ('maths block # rh% dry source',          'analog source',       0, 0),
    ('maths block # average source',          'analog source',       0, 0),
    ('maths block # average time',            'average time',        1, 0),
    ('maths block # average reset',           'digital source',      0, 0),
    ('maths block # max/min source',          'analog source',       0, 0),
    ('maths block # max/min reset',           'digital source',      0, 0),
    ('maths block # mux digital source',      'digital source',      0, 0),
    ('maths block # mux true analog source',  'maths operand',       0, 0),
    ('maths block # mux false analog source', 'maths operand',       0, 0),
    ('maths block # sqrt source',             'analog source',       0, 0);
INSERT INTO family (repgroup, count) VALUES ('Maths blocks', 4);
INSERT INTO field VALUES
    ('maths constant #',    'constant', 10, 0),
    ('maths constant # dp', 'places',    1, 0);
INSERT INTO family (repgroup, count) VALUES ('Maths blocks', 8);
