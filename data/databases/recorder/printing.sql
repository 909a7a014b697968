INSERT INTO words VALUES
    ('BZ630', 'print group', 0, json_array('Not printed', 'Group A', 'Group B', 'Groups A and B'));

-- The BX630 and TW420B carry the message blocks, but neither show nor report them.
INSERT INTO field VALUES
    ('all',   'message block %1',        'text 20',       '', 'summary'),
    ('all',   'message block %1 source', 'digital source', 0, 'full'),
    ('TW630', 'message block %1 color',  'pen',            6, 'full'),
    ('TW420', 'message block %1 color',  'pen',            1, 'full');
INSERT INTO for_each VALUES
    ('number', 1, iif('TW630' IN model, 24, 14), iif('advanced' IN model, 'Message Blocks', NULL));
INSERT INTO field VALUES
    ('TW420A', 'operator message',        'text 20',       '', 'full'),
    ('TW420A', 'operator message source', 'digital source', 0, 'full');
INSERT INTO once VALUES ('Message Blocks');

INSERT INTO field VALUES
    ('BZ630', 'group %1 print interval', 'print interval', 0, 'summary'),
    ('BZ630', 'group %1 print source',   'digital source', 0, 'full');
INSERT INTO for_each VALUES ('letter', 1, 2, 'Print Values');
INSERT INTO field VALUES
    ('BZ630', 'print value %1',       'print group', 0, 'full'),
    ('BZ630', 'print value %1 color', 'pen',         6, 'full');
INSERT INTO for_each VALUES ('signal', 1, 32, 'Print Values');

INSERT INTO quantity (shape, numbytes, limlo, limhi) VALUES ('zero byte', 1, 0, 0);
INSERT INTO nested_field VALUES
    ('TW420',  'automatic print time high byte', 'zero byte',      0, 'never',   1),
    ('TW420A', 'automatic print time',           'print interval', 0, 'summary', 1),
    ('TW420A', 'print data source',              'digital source', 0, 'full',    1),
    ('TW420A', 'channel data print source',      'digital source', 0, 'full',    1),
    ('TW420A', 'value print source %2',          'analog source',  0, 'full',   12),
    ('TW420A', 'chan value %2 print colour',     'pen',            1, 'full',   12);
INSERT INTO once VALUES ('Print Values');
