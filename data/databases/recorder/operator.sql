INSERT INTO options VALUES ('language', 0, json_array('English', 'French', 'German'));
INSERT INTO words VALUES
    ('TW420A', 'complexity', 0, json_array('Basic', 'Advanced')),
    ('TW420A', 'frame type', 0, json_array(
        'Off', 'Analog value', 'Totalizer', 'Digital state', 'Pen values')),
    ('TW420A', 'lower line', 0, json_array('Units', 'Bar graph')),
    ('BZ630', 'frame type', 0, json_array(
        'Off', 'Analog value', 'Bar graph', 'Totalizer', 'Digital state', 'Three analog values')),
    ('BZ630', 'message', 0, json_array('None')),
    ('BZ630', 'totaliser', 0, json_array('None'));
INSERT INTO series VALUES
    ('BZ630', 'message',   1, 'Message block %1', 'number', 24),
    ('BZ630', 'totaliser', 1, 'Totalizer T%1',    'number', 12);

-- A frame's first source is analog, digital or a totaliser, by the frame's type. Its own list names
-- the analog sources, and goes on with the codes that can only be digital.
INSERT INTO borrowed VALUES
    ('BZ630', 'frame source', 'analog source',   0,  32),
    ('BZ630', 'frame source', 'digital source', 33, 200);

INSERT INTO quantity (shape, numbytes, limlo, limhi) VALUES ('pass code', 2, 0, 9999);

INSERT INTO nested_field VALUES
    ('all',    'user language',               'language',       0, 'summary', 1),
    ('TW630',  'level %2 password',           'pass code',      0, 'never',   3),
    ('TW420',  'access %2 security password', 'pass code',      0, 'never',   3),
    ('TW630',  'operator message',            'text 20',       '', 'full',    1),
    ('TW630',  'operator message source',     'digital source', 0, 'full',    1),
    ('TW630',  'operator message enable',     'enable',         0, 'full',    1),
    ('BZ630',  'view signals page',           'enable',         1, 'full',    1),
    ('BZ630',  'process review page',         'enable',         1, 'full',    1),
    ('BZ630',  'print messages page',         'enable',         1, 'full',    1),
    ('BX630',  'view signals page',           'enable',         0, 'never',   1),
    ('BX630',  'process review page',         'enable',         0, 'never',   1),
    ('BX630',  'print messages page',         'enable',         0, 'never',   1),
    ('TW420A', 'operating level complexity',  'complexity',     1, 'summary', 1),
    ('TW420A', 'view signals page',           'enable',         1, 'full',    1),
    ('TW420A', 'process review page',         'enable',         1, 'full',    1),
    ('TW420A', 'speed adjust enable',         'enable',         1, 'full',    1);
INSERT INTO once VALUES ('Operator Setup');

INSERT INTO field VALUES ('TW420A', 'tag display enable', 'enable', 1, 'full');
INSERT INTO once VALUES ('Operating Pages');
INSERT INTO nested_field VALUES
    ('advanced', 'operating tag %1',            'text 20', 'Page %1', 'summary', 1),
    ('BZ630',    'oper tag %1 enable',          'enable',          1, 'full',    1),
    ('BZ630',    'frame %2 tp %1',              'frame type',      0, 'full',   12),
    ('BZ630',    'frame %2 sc1 %1',             'frame source',    1, 'full',   12),
    ('BZ630',    'frame %2 sc2 %1',             'analog source',   2, 'full',   12),
    ('BZ630',    'frame %2 sc3 %1',             'analog source',   3, 'full',   12),
    ('BZ630',    'frame %2 on %1',              'message',         0, 'full',   12),
    ('BZ630',    'frame %2 off %1',             'message',         0, 'full',   12),
    ('TW420A',   'frame %2 tp %1',              'frame type',      0, 'full',    8),
    ('TW420A',   'frame %2 analog source %1',   'analog source',   5, 'full',    8),
    ('TW420A',   'frame %2 digital source %1',  'digital source',  0, 'full',    8),
    ('TW420A',   'frame %2 lower line type %1', 'lower line',      0, 'full',    8);
INSERT INTO for_each VALUES ('number', 1, 2, 'Operating Pages');

-- The first page shows the six standard channels.
INSERT INTO standard_for
SELECT format('frame %d tp 1', value), 1 FROM generate_series(1, 6) UNION ALL
SELECT format('frame %d sc1 1', value), value FROM generate_series(1, 6) UNION ALL
SELECT format('frame %d analog source 1', value), value + 4 FROM generate_series(1, 6);
