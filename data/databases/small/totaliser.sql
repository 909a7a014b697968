-- The Q470 and the Q480: indicators with a totaliser.
INSERT INTO options VALUES
    ('hardware assignment', 1, json_array(
        'Alarms on relays, wrap pulse on logic output',
        'Alarms on relays, count pulse on logic output',
        'Wrap pulse on relay 1, count pulse on logic output',
        'Count pulse on relay 1, wrap pulse on logic output',
        'Alarms on relays, wrap pulse, average retransmitted',
        'Custom')),
    ('operator displays', 0, json_array(
        'None', 'Max/min', 'Average', 'Max/min and average', 'Preset/predetermined',
        'Max/min and preset/predetermined', 'Average and preset/predetermined', 'All three')),
    ('operator controls', 0, json_array(
        'None', 'Stop/go', 'Reset', 'Stop/go and reset', 'Maths reset', 'Stop/go and maths reset',
        'Reset and maths reset', 'All three')),
    ('digital input', 4, json_array('Totaliser stop/go', 'Reset totaliser')),
    ('totaliser', 0, json_array(
        'Off', 'Count up, stop at the predetermined value', 'Count up and wrap',
        'Count down, stop at the predetermined value', 'Count down and wrap'));

.read small/shorthand.sql
INSERT INTO first_preset VALUES (json_array(1, 2, 3, 12));
.read small/indicator.sql

INSERT INTO groups VALUES ('Totalizer');
INSERT INTO choice (name, list, standard, repgroup, repsum) VALUES
    ('totalizer setup', 'totaliser', 0, 'Totalizer', 1);
INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup, repsum) VALUES
    ('preset value',               4, 0, 999999,      0, 'dptot', 'Totalizer', 1),
    ('predetermined value',        4, 0, 999999, 100000, 'dptot', 'Totalizer', 1),
    ('totalizer decimal place',    1, 0,      3,      0, 'zero',  'Totalizer', 0),
    ('totalizer full scale count', 4, 1,  99999,   1000, 'three', 'Totalizer', 1),
    ('totalizer count cut off',    4, 0,  99999,      0, 'dpeng', 'Totalizer', 0);
