-- Rows that no page edits. Their limits are as wide as their meaning allows, so that what an
-- instrument holds there goes back to it unchanged.

INSERT INTO options VALUES ('unused', 0, json_array('Not used'));
INSERT INTO series VALUES ('TW420A', 'totaliser', 0, 'Totalizer T%1', 'number', 6);
INSERT INTO quantity (shape, numbytes, limlo, limhi) VALUES
    ('any byte', 1,      0,   255),
    ('any word', 2, -32768, 32767);

INSERT INTO field VALUES
    ('TW420', '%1 span calibration',      'any word', 0, 'never'),
    ('TW420', '%1 zero calibration',      'any word', 0, 'never'),
    ('TW420', '%1 lineariser range high', 'any word', 0, 'never'),
    ('TW420', '%1 lineariser range low',  'any word', 0, 'never');
INSERT INTO for_each VALUES ('channel', 1, 12, NULL);

INSERT INTO nested_field VALUES
    ('TW630', 'mod %1 dig o/p src %2', 'unused', 0, 'never', 6),
    ('TW630', 'mod %1 dig o/p pol %2', 'unused', 0, 'never', 6);
INSERT INTO for_each VALUES ('letter', 5, 7, NULL);

INSERT INTO nested_field VALUES
    ('all',    'print test status',                   'enable',         0, 'never',  1),
    ('all',    'datalogging group %2',                'unused',         0, 'never', 32),
    ('all',    'datalogging pen %2',                  'unused',         0, 'never', 32),
    ('BZ630',  'maths %2 hival src',                  'analog source',  0, 'never',  8),
    ('BZ630',  'maths %2 hival reset',                'digital source', 0, 'never',  8),
    ('BZ630',  'maths %2 loval src',                  'analog source',  0, 'never',  8),
    ('BZ630',  'maths %2 loval reset',                'digital source', 0, 'never',  8),
    ('TW420A', 'frame %2 totaliser id 1',             'totaliser',      0, 'never',  8),
    ('TW420A', 'frame %2 totaliser id 2',             'totaliser',      0, 'never',  8),
    ('TW420',  'rtd offset calibration key',          'any word',       0, 'never',  1),
    ('TW420',  'bypass timer enable (sp01)',          'enable',         0, 'never',  1),
    ('TW420',  'batch count increment source (sp11)', 'digital source', 0, 'never',  1),
    ('TW420',  'batch count reset source (sp11)',     'digital source', 0, 'never',  1),
    ('TW420',  'spare',                               'any byte',       0, 'never',  1),
    ('TW420',  'spare %2',                            'any byte',       0, 'never', 33);
INSERT INTO once VALUES (NULL);

-- A BZ630 maths block of the equation function reports these with its other rows.
UPDATE template SET repgroup = 'Maths Blocks'
WHERE name GLOB 'maths * [hl][io]val *' AND 'BZ630' IN model;
