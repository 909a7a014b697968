.read schema.sql
INSERT INTO model VALUES ('TO420');
INSERT INTO memory VALUES (51, 173), (176, 315);
INSERT INTO groups VALUES
    ('Hardware'), ('Operator setup'), ('Input 1'), ('Input 2'), ('Alarms'),
    ('Pen & Retransmission Ranges');

INSERT INTO options VALUES
    ('hardware configuration', 0, json_array(
        'Not set', 'Retransmit input 1, 50 Hz', 'Retransmit input 2, 50 Hz',
        'Retransmit input 1, 60 Hz', 'Retransmit input 2, 60 Hz', 'Custom')),
    ('analog output', 0, json_array('Not used', 'Retransmit input 1', 'Retransmit input 2')),
    -- Relay 1 / relay 2
    ('relay sources', 0, json_array(
        'None / None', 'Alarm 1 / Alarm 2', 'Alarm 1 / Alarm 3', 'Alarm 3 / Alarm 4',
        'Alarm 1 or 2 / Alarm 3 or 4', 'Any alarm / None')),
    -- Alarm acknowledge / chart fast / chart stop
    ('digital input', 0, json_array(
        'None / None / None',
        'Digital Input 1 / None / None',
        'None / Digital Input 1 / None',
        'None / None / Digital Input 1',
        'Digital Input 1 / Digital Input 2 / None',
        'None / Digital Input 1 / Digital Input 2',
        'Digital Input 1 / None / Digital Input 2')),
    ('lineariser units', 2, json_array('None')),
    ('alarm type', 0, json_array('None'));
INSERT INTO options
SELECT 'alarm type', 4 * value - 3,
       json_array(format('Input %d high', value), format('Input %d low', value),
                  format('Input %d high, latched', value), format('Input %d low, latched', value))
FROM generate_series(1, 2);

.read small/shorthand.sql
INSERT INTO display VALUES (2, -19999, 19999);
INSERT INTO input VALUES (1, FALSE), (2, TRUE);
INSERT INTO alarm
SELECT column1, column2, column3, 'dptrip' || column1, 'dptrip' || column1
FROM (VALUES (1, 1, 800), (2, 2, 200), (3, 5, 800), (4, 6, 200));

INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup, repsum, extlo, exthi)
VALUES ('instrument type', 1, 1, 2, 2, 'zero', 'Hardware', 1, 'TO421', 'TO422');
INSERT INTO choice (name, list, standard, repgroup, repsum) VALUES
    ('hardware configuration',      'hardware configuration', 1, 'Hardware',       1),
    ('analog o/p function',         'analog output',          1, 'Hardware',       0),
    ('mains filter',                'mains filter',           0, 'Hardware',       0),
    ('relay sources configuration', 'relay sources',          1, 'Hardware',       1),
    ('digital input functions',     'digital input',          0, 'Operator setup', 1);
INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup, repsum) VALUES
    ('normal chart speed',     2, 0, 1500,  20, 'zero', 'Operator setup', 1),
    ('fast chart speed',       2, 0, 1500, 120, 'zero', 'Operator setup', 1),
    ('setup password',         2, 0, 9999,   0, 'zero', NULL,             0),
    ('configuration password', 2, 0, 9999,   0, 'zero', NULL,             0);

.read small/inputs.sql
.read small/alarms.sql

INSERT INTO span SELECT format('pen %d range', n), n, 'Pen & Retransmission Ranges', 1 FROM input;
INSERT INTO span VALUES ('retransmission', 1, 'Pen & Retransmission Ranges', 1);
-- The analog output retransmits the input that its function names, and its range has that
-- input's places.
UPDATE template SET dpinfo = 'dpretrans'
WHERE name IN ('retransmission high', 'retransmission low');
