-- An equation's preview leaves out an operand that reads "none".
INSERT INTO words VALUES
    ('BZ630',  'logic operand',  0, json_array('none')),
    ('BZ630',  'logic operator', 0, json_array('END', 'AND', 'OR', 'NAND', 'NOR', 'XOR')),
    ('TW420A', 'logic element', 67, json_array('AND', 'OR', 'XOR', 'NOT', 'END'));
INSERT INTO borrowed VALUES
    ('BZ630',  'logic operand', 'digital source', 1, 200),
    ('TW420A', 'logic element', 'digital source', 0,  66);

INSERT INTO nested_field VALUES
    ('BZ630', 'log %1 operand %2',  'logic operand',  0, 'summary', 5),
    ('BZ630', 'log %1 operator %2', 'logic operator', 0, 'summary', 4);
INSERT INTO for_each VALUES ('number', 1, 10, 'Logic Equations');

-- An empty TW420 equation prints nothing, so a group of their own could be a bare heading.
INSERT INTO nested_field VALUES
    ('TW420A', 'logic %1 element %2', 'logic element', 0, 'summary', 16);
INSERT INTO for_each VALUES ('number', 1, 10, 'Maths and Logic');

INSERT INTO field VALUES
    ('BZ630', 'dly source %1',   'digital source', 0, 'summary'),
    ('BZ630', 'dly delay %1',    'seconds',        0, 'full'),
    ('BZ630', 'dly duration %1', 'seconds',        0, 'full');
INSERT INTO for_each VALUES ('number', 1, 4, 'Delay Timers');
