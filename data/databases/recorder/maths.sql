-- The BX630 and TW420B carry these rows, but neither show nor report them.

INSERT INTO words VALUES
    ('TW630', 'maths function', 0, json_array(
        'Off', 'Equation', 'Relative humidity', 'Mass flow, linear input',
        'Mass flow, differential pressure', 'Sterilisation F value', 'Time average',
        'Maximum detect', 'Minimum detect')),
    ('TW630', 'maths operator', 0, json_array(
        'END', 'Addition', 'Subtraction', 'Multiplication', 'Division', 'High select',
        'Low select', 'Median')),
    ('TW420', 'maths function', 0, json_array(
        'Off', 'a + b + c', 'a + b - c', '(a x b) + c', '(a + b) x c', '(a - b) x c',
        '(a x b) / c', 'Highest of a, b and c', 'Lowest of a, b and c', 'Median of a, b and c',
        'Mass flow, linear input', 'Mass flow, differential pressure', 'Relative humidity',
        'Sterilisation F value')),
    ('TW420', 'maths input', 0, json_array('Constant', 'Source'));
INSERT INTO borrowed VALUES ('TW630', 'operand', 'analog source', 0, 24);
INSERT INTO series VALUES
    ('TW630', 'operand', 25, 'Maths Block M%1', 'number',  8),
    ('TW630', 'operand', 33, 'Constant K%1',    'number', 16);

-- The report scales a 'factor' by a rule of its own, which goes by the row's name.
INSERT INTO quantity (shape, numbytes, limlo, limhi, dpinfo) VALUES
    ('result',     2, -9999, 9999, 'dpmaths'),
    ('constant',   2, -9999, 9999, 'dpconst'),
    ('mass scale', 2, -9999, 9999, 'dpmassscale'),
    ('mass ref',   2, -9999, 9999, 'dpmassref'),
    ('factor',     2, -9999, 9999, 'zero');

INSERT INTO field VALUES
    ('TW630', 'maths %1 function', 'maths function', 0, 'summary'),
    ('TW630', 'maths %1 tag',      'text 20', 'Maths M%1', 'full');
INSERT INTO field
SELECT 'TW630', format('maths %%1 %s %d', iif(value % 2, 'operand', 'operator'), (value + 1) / 2),
       iif(value % 2, 'operand', 'maths operator'), 0, 'full'
FROM generate_series(1, 7);
INSERT INTO field VALUES
    ('TW630', 'maths %1 mass scale const',    'mass scale',     1, 'full'),
    ('TW630', 'maths %1 mass scale const dp', 'decimal places', 0, 'full'),
    ('TW630', 'maths %1 mass ref',            'mass ref',      20, 'full'),
    ('TW630', 'maths %1 mass ref dp',         'decimal places', 0, 'full'),
    ('TW630', 'maths %1 pres ref',            'factor',         1, 'full'),
    ('TW630', 'maths %1 mass pres ref dp',    'decimal places', 0, 'full'),
    ('TW630', 'maths %1 f start',             'digital source', 0, 'full'),
    ('TW630', 'maths %1 f reset',             'digital source', 0, 'full'),
    ('TW630', 'maths %1 eng low',             'result',         0, 'full'),
    ('TW630', 'maths %1 eng high',            'result',      1000, 'full'),
    ('TW630', 'maths %1 eng dp',              'decimal places', 1, 'full'),
    ('TW630', 'maths %1 units',               'text 6',        '', 'full');
INSERT INTO for_each VALUES ('number', 1, 8, iif('advanced' IN model, 'Maths Blocks', NULL));

INSERT INTO field VALUES
    ('TW630', 'maths constant %1', 'constant',       0, 'full'),
    ('TW630', 'maths const dp %1', 'decimal places', 0, 'never');
INSERT INTO for_each VALUES ('number', 1, 16, iif('advanced' IN model, 'Maths Blocks', NULL));

INSERT INTO field VALUES
    ('TW420', 'maths %1 function', 'maths function', 0, 'summary'),
    ('TW420', 'maths %1 tag',      'text 20', 'Maths M%1', 'full');
INSERT INTO field
SELECT 'TW420', replace(replace(column2, '%x', text), '%k', number), column3, column4, column5
FROM label, (VALUES (1, 'maths %1 input %x type',  'maths input',    1, 'full'),
                    (2, 'maths %1 operand %k',     'analog source',  0, 'full'),
                    (3, 'maths %1 constant %x',    'factor',         0, 'full'),
                    (4, 'maths %1 constant %x dp', 'decimal places', 0, 'never'))
WHERE kind = 'letter' AND number <= 3 ORDER BY number, column1;
INSERT INTO field VALUES
    ('TW420', 'maths %1 scaling const/target temp', 'factor',            1, 'full'),
    ('TW420', 'maths %1 scaling const dp',          'decimal places',    0, 'never'),
    ('TW420', 'maths %1 temp ref/z-factor',         'factor',           20, 'full'),
    ('TW420', 'maths %1 temp ref dp',               'decimal places',    0, 'never'),
    ('TW420', 'maths %1 temperature units',         'temperature units', 0, 'full'),
    ('TW420', 'maths %1 pres ref',                  'factor',            1, 'full'),
    ('TW420', 'maths %1 pres ref dp',               'decimal places',    0, 'never'),
    ('TW420', 'maths %1 f value start source',      'digital source',    0, 'full'),
    ('TW420', 'maths %1 f value stop source',       'digital source',    0, 'full'),
    ('TW420', 'maths %1 display zero',              'result',            0, 'full'),
    ('TW420', 'maths %1 display full scale',        'result',         1000, 'full'),
    ('TW420', 'maths %1 display dp',                'decimal places',    1, 'full'),
    ('TW420', 'maths %1 units',                     'text 6',           '', 'full');
INSERT INTO for_each VALUES ('number', 1, 4, iif('advanced' IN model, 'Maths and Logic', NULL));
