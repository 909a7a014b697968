-- What the source codes mean. src/recorder/sources_rules.cpp says which of them are offered.

INSERT INTO options VALUES
    ('analog source', 0, json_array('None')),
    ('digital source', 0, json_array('None'));

INSERT INTO series VALUES
    ('TW630', 'analog source',  1, 'Analog Input %1', 'channel', 24),
    ('BZ630', 'analog source', 25, 'Maths Block M%1', 'number',   8),
    ('TW420', 'analog source',  1, 'Maths Block M%1', 'number',   4),
    ('TW420', 'analog source',  5, 'Analog Input %1', 'channel', 12);

INSERT INTO series VALUES
    ('TW630', 'digital source',   1, 'Digital input A%1',          'number',   2),
    ('TW630', 'digital source',   3, 'Digital input B%1',          'number',   2),
    ('TW630', 'digital source',   5, 'Digital input C%1',          'number',   2),
    ('TW630', 'digital source',   7, 'Digital input D%1',          'number',   2),
    ('TW630', 'digital source',   9, 'Digital input E%1',          'number',   6),
    ('TW630', 'digital source',  15, 'Digital output E%1',         'number',   6),
    ('TW630', 'digital source',  21, 'Digital input F%1',          'number',   6),
    ('TW630', 'digital source',  27, 'Digital output F%1',         'number',   6),
    ('TW630', 'digital source',  33, 'Digital input G%1',          'number',   6),
    ('TW630', 'digital source',  39, 'Digital output G%1',         'number',   6),
    ('TW630', 'digital source',  45, 'Process alarm %1',           'alarm',   24),
    ('TW630', 'digital source',  69, 'Alarm %1 unacknowledged',    'alarm',   24),
    ('TW630', 'digital source',  93, 'Real time alarm %1',         'number',   4),
    ('TW630', 'digital source', 113, 'Serial link signal %1',      'number',   8),
    ('TW630', 'digital source', 121, 'Input %1 failed',            'channel', 24),
    ('TW630', 'digital source', 145, 'Maths block M%1 failed',     'number',   8),
    ('BZ630', 'digital source', 163, 'Totalizer %1 count reached', 'number',  12),
    ('BZ630', 'digital source', 175, 'Totalizer %1 count pulse',   'number',  12),
    ('BZ630', 'digital source', 187, 'Logic equation %1',          'number',  10),
    ('BZ630', 'digital source', 197, 'Delay timer %1',             'number',   4);
INSERT INTO words VALUES
    ('TW630', 'digital source', 97, json_array(
        'Any alarm active', 'Any alarm unacknowledged', 'Any high alarm', 'Any low alarm',
        'Any rate alarm', 'Any input failed', 'Chart stopped', 'Chart speed 1 in use',
        'Chart speed 2 in use', 'Chart speed 3 in use', 'Paper low', 'Paper out',
        'Paper advancing', 'Chart cassette removed', 'Pens lifted', 'Text being printed')),
    ('TW630', 'digital source', 153, json_array(
        'Power restored', 'Clock not set', 'Serial link silent', 'Configuration in progress',
        'Acknowledge key pressed', 'Print key pressed', 'Start of each hour', 'Start of each day',
        'Start of each week', 'Always on'));

INSERT INTO series VALUES
    ('TW420', 'digital source',  1, 'Process alarm %1',           'alarm',   12),
    ('TW420', 'digital source', 13, 'Real time alarm %1',         'number',   2),
    ('TW420', 'digital source', 15, 'Logic equation %1',          'number',  10),
    ('TW420', 'digital source', 30, 'Digital input B%1',          'number',   3),
    ('TW420', 'digital source', 33, 'Digital input C%1',          'number',   3),
    ('TW420', 'digital source', 36, 'Digital input D%1',          'number',   3),
    ('TW420', 'digital source', 39, 'Digital input E%1',          'number',   3),
    ('TW420', 'digital source', 42, 'Digital input F%1',          'number',   3),
    ('TW420', 'digital source', 45, 'Digital input G%1',          'number',   3),
    ('TW420', 'digital source', 48, 'Input %1 failed',            'channel', 12),
    ('TW420', 'digital source', 60, 'Totalizer %1 count reached', 'number',   6);
INSERT INTO words VALUES
    ('TW420', 'digital source', 25, json_array(
        'Any alarm active', 'Any alarm unacknowledged', 'Paper low', 'Paper out', 'Pens lifted')),
    ('TW420', 'digital source', 66, json_array('Power restored'));
