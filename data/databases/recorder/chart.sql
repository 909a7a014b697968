INSERT INTO options VALUES
    ('chart type', 0, json_array('Roll', 'Fanfold')),
    ('printing speed', 0, json_array('Normal', 'Fast'));
INSERT INTO words VALUES
    ('TW630', 'chart divisions', 0, json_array(
        '80 divisions', '100 divisions', '120 divisions', '140 divisions', '150 divisions')),
    ('TW420', 'text printing', 0, json_array('Off', 'All text', 'Time and date only')),
    ('TW420', 'scale divisions', 0, json_array(
        '30 divisions', '40 divisions', '50 divisions', '60 divisions', '70 divisions',
        '75 divisions')),
    ('advanced', 'trace function', 0, json_array('None', 'Trend', 'Event')),
    ('BZ630', 'trace colour', 7, json_array('All colours in turn')),
    ('BZ630', 'margin', 0, json_array('Left edge'));
INSERT INTO borrowed VALUES ('BZ630', 'trace colour', 'pen', 0, 6);
INSERT INTO series VALUES ('BZ630', 'margin', 1, 'Division %10', 'number', 15);

INSERT INTO quantity (shape, numbytes, limlo, limhi, dpinfo, extlo) VALUES
    ('chart speed',          2,     0, 1500, 'zero',    NULL),
    ('chart length',         1,     1,   50, 'zero',    NULL),
    ('trend range',          2, -9999, 9999, 'dptrend', NULL),
    ('trace zone',           1,     0,   10, 'zero',    NULL),
    ('event zone',           1,     0,    5, 'plusone', NULL),
    ('scale range',          2,  -999, 9999, 'dpscale', NULL),
    ('scale places',         1,     0,    2, 'zero',    NULL),
    ('TW630 scale interval', 2,    19, 2000, 'zero',    'off'),
    ('TW420 scale interval', 1,     9,  240, 'zero',    'Off');

INSERT INTO field VALUES
    ('TW630', 'chart speed 0 source',      'digital source',   0, 'full'),
    ('all',   'chart speed 1',             'chart speed',     20, 'summary'),
    ('all',   'chart speed 1 source',      'digital source',   0, 'full'),
    ('all',   'chart speed 2',             'chart speed',     60, 'summary'),
    ('all',   'chart speed 2 source',      'digital source',   0, 'full'),
    ('all',   'chart speed 3',             'chart speed',    120, 'summary'),
    ('all',   'chart speed 3 source',      'digital source',   0, 'full'),
    ('all',   'chart type',                'chart type',       0, 'summary'),
    ('all',   'chart length',              'chart length',    25, 'full'),
    ('TW630', 'chart divisions',           'chart divisions',  1, 'full'),
    ('all',   'printing speed',            'printing speed',   0, 'full'),
    ('TW630', 'text printing enable',      'enable',           1, 'full'),
    ('TW420', 'text printing enable',      'text printing',    1, 'full'),
    ('all',   'time line advance enable',  'enable',           0, 'full'),
    ('TW630', 'chart speed select enable', 'enable',           1, 'full'),
    ('all',   'pen lift enable',           'enable',           1, 'full'),
    ('all',   'auto pen drop enable',      'enable',           1, 'full'),
    ('all',   'alarm printing enable',     'enable',           1, 'full'),
    ('all',   'glanceview enable',         'enable',           0, 'full'),
    ('TW630', 'paper advance enable',      'enable',           1, 'full'),
    ('TW420', 'automatic rewind enable',   'enable',           0, 'full');
INSERT INTO once VALUES ('Chart Control');

INSERT INTO field VALUES ('TW420', 'scale print interval', 'TW420 scale interval', 60, 'full');
INSERT INTO once VALUES ('Chart Scaling');
INSERT INTO field VALUES
    ('TW420', 'scale %1 engineering low',     'scale range',     0, 'summary'),
    ('TW420', 'scale %1 engineering high',    'scale range',  1000, 'summary'),
    ('TW420', 'scale %1 engineering dp',      'scale places',    1, 'full'),
    ('TW420', 'scale %1 number of divisions', 'scale divisions', 2, 'full'),
    ('TW420', 'scale %1 print pen',           'pen',             0, 'full'),
    ('TW420', 'scale %1 print source',        'digital source',  0, 'full');
INSERT INTO for_each VALUES ('number', 1, 6, 'Chart Scaling');

INSERT INTO field VALUES
    ('advanced', 'trace %1 function',               'trace function', 0, 'summary'),
    ('advanced', 'trend %1 source',                 'analog source',  0, 'summary'),
    ('BZ630',    'trend %1 range low',              'trend range',    0, 'summary'),
    ('BZ630',    'trend %1 range high',             'trend range', 1000, 'summary'),
    ('BZ630',    'trend %1 scale print',            'yes or no',      1, 'full'),
    ('BZ630',    'trend %1 scale print source',     'digital source', 0, 'full'),
    ('advanced', 'event %1 high source',            'digital source', 0, 'summary'),
    ('advanced', 'event %1 low source',             'digital source', 0, 'summary'),
    ('TW420A',   'event %1 zone',                   'event zone',     0, 'full'),
    ('BZ630',    'primary %1 trace color',          'trace colour',   6, 'full'),
    ('BZ630',    'secondary %1 trace color',        'trace colour',   1, 'full'),
    ('BZ630',    'secondary %1 trace color source', 'digital source', 0, 'full'),
    ('BZ630',    'zone %1 number',                  'trace zone',     0, 'full');
INSERT INTO for_each VALUES ('number', 1, iif('BZ630' IN model, 24, 6), 'Traces');

INSERT INTO field VALUES
    ('BZ630', 'zone %1 left margin',  'margin',  0, 'full'),
    ('BZ630', 'zone %1 right margin', 'margin', 10, 'full');
INSERT INTO for_each VALUES ('number', 1, 10, 'Traces');
INSERT INTO field VALUES ('BZ630', 'scale print interval', 'TW630 scale interval', 240, 'full');
INSERT INTO once VALUES ('Traces');

-- Each of the six standard channels is drawn as a trend, with a pen of its own.
INSERT INTO standard_for
SELECT format('trace %d function', value), 1 FROM generate_series(1, 6) UNION ALL
SELECT format('trend %d source', value), value + iif('TW420' IN model, 4, 0)
FROM generate_series(1, 6) UNION ALL
SELECT format('primary %d trace color', value), value FROM generate_series(1, 6) UNION ALL
SELECT format('scale %d print pen', value), value FROM generate_series(1, 6);
