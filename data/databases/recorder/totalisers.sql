INSERT INTO words VALUES
    ('BZ630',  'totaliser type',  0, json_array('Off', 'Analog', 'Digital')),
    ('BZ630',  'count direction', 0, json_array('Down', 'Up')),
    ('TW420A', 'count direction', 0, json_array('Up', 'Down'));

INSERT INTO quantity (shape, numbytes, limlo, limhi, dpinfo) VALUES
    ('BZ630 rate',     4,     0,    99999, 'three'),
    ('BZ630 cut off',  2, -9999,     9999, 'zero'),
    ('count',          4,     0, 99999999, 'dpcount'),
    ('point position', 1,     0,        8, 'zero'),
    ('TW420 rate',     2,     0,     9999, 'dprate'),
    ('rate places',    1,     2,        3, 'zero'),
    ('digit',          1,     0,        9, 'zero'),
    ('count format',   1,     0,       10, 'zero');

INSERT INTO field VALUES
    ('BZ630',  'totalizer %1 type',       'totaliser type', 0, 'summary'),
    ('BZ630',  'totalizer %1 ana source', 'analog source',  0, 'summary'),
    ('BZ630',  'totalizer %1 dig source', 'digital source', 0, 'summary'),
    ('BZ630',  'tot %1 tag',              'text 10', 'Total %1', 'full'),
    ('BZ630',  'tot %1 count rate',       'BZ630 rate',  1000, 'full'),
    ('BZ630',  'tot %1 cut off',          'BZ630 cut off',  0, 'full'),
    ('BZ630',  'tot %1 preset',           'count',          0, 'full'),
    ('BZ630',  'tot %1 predet',           'count',   99999999, 'full'),
    ('BZ630',  'tot %1 preset dp',        'point position', 8, 'full'),
    ('TW420A', 'totalizer %1 ana source', 'analog source',  0, 'summary'),
    ('TW420A', 'tot %1 tag',              'text 8', 'Total %1', 'full'),
    ('TW420A', 'tot %1 count rate',       'TW420 rate',   100, 'full'),
    ('TW420A', 'tot %1 count rate low',   'TW420 rate',     0, 'full'),
    ('TW420A', 'tot %1 count rate dp',    'rate places',    2, 'full'),
    ('TW420A', 'tot %1 cut off',          'permille',       0, 'full'),
    ('TW420A', 'tot %1 preset dp',        'count format',   8, 'never');

-- The report prints a whole count on the row of its first digit.
INSERT INTO field
SELECT 'TW420A', format('tot %%1 %s %s', column1, value), 'digit', column2,
       iif(key = 0, 'full', 'never')
FROM (VALUES ('preset', 0), ('predet', 9)),
     json_each(json_array('ten millions', 'millions', 'hundred thousands', 'ten thousands',
                          'thousands', 'hundreds', 'tens', 'units'))
ORDER BY column2, key;

INSERT INTO field VALUES
    ('advanced', 'tot %1 units',                'text 6',        '', 'full'),
    ('advanced', 'tot %1 count dir',            'count direction', iif('BZ630' IN model, 1, 0), 'full'),
    ('advanced', 'tot %1 wrap enable',          'enable',         1, 'full'),
    ('advanced', 'tot %1 front pan reset',      'enable',         0, 'full'),
    ('advanced', 'tot %1 front pan reset src',  'digital source', 0, 'full'),
    ('advanced', 'tot %1 front pan stopgo',     'enable',         0, 'full'),
    ('advanced', 'tot %1 front pan stopgo src', 'digital source', 0, 'full'),
    ('advanced', 'tot %1 print pen',            'pen',            0, 'full'),
    ('advanced', 'tot %1 print pen src',        'digital source', 0, 'full');
INSERT INTO for_each VALUES ('number', 1, iif('BZ630' IN model, 12, 6), 'Totalizers');

INSERT INTO field VALUES
    ('TW420',    'tot print all high byte', 'zero byte',      0, 'never'),
    ('advanced', 'tot print all',           'print interval', 0, 'full'),
    ('advanced', 'tot print all src',       'digital source', 0, 'full');
INSERT INTO once VALUES ('Totalizers');
