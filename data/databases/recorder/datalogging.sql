INSERT INTO quantity (shape, numbytes, limlo, limhi) VALUES
    ('logged channels', 1, 1, iif('BZ630' IN model, 24, 12)),
    ('BZ630 scan',      2, 3, 3600),
    ('TW420 scan',      1, 1,  240);

INSERT INTO nested_field VALUES
    ('advanced', 'mem channels',         'logged channels', 6, 'summary', 1),
    ('BZ630',    'mem scan',             'BZ630 scan',     60, 'summary', 1),
    ('TW420A',   'mem scan',             'TW420 scan',     60, 'summary', 1),
    ('BZ630',    'datalog start source', 'digital source',  0, 'full',    1),
    ('BZ630',    'datalog stop source',  'digital source',  0, 'full',    1),
    ('BZ630',    'mem chan src %2',      'analog source',   0, 'full',   24),
    ('TW420A',   'mem chan src %2',      'analog source',   0, 'full',   12);
INSERT INTO once VALUES ('Memory Card Datalogging');

INSERT INTO standard_for
SELECT format('mem chan src %d', value), value + iif('TW420' IN model, 4, 0)
FROM generate_series(1, 6);
