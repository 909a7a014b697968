-- The Y470 and the Y480: indicators of level and volume.
INSERT INTO options VALUES
    ('hardware assignment', 1, json_array(
        'Alarms on relays, process variable retransmitted',
        'Alarms on relays, average retransmitted',
        'Custom')),
    ('switched output', 13, json_array('Any alarm')),
    ('analog output', 8, json_array('Retransmit volume')),
    ('own input configuration', 1, json_array('4 to 20 mA', '4 to 20 mA, square root', 'Custom')),
    ('operator displays', 0, json_array(
        'None', 'Max/min', 'Average', 'Max/min and average', 'Volume', 'Max/min and volume',
        'Average and volume', 'All three')),
    ('operator controls', 0, json_array('Disabled', 'Enabled'));

.read small/shorthand.sql
INSERT INTO first_preset VALUES (json_array(1, 2, 3, 13));
.read small/indicator.sql

-- From here on, the rows of a file's second pass.
INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup, repsum) VALUES
    ('specific gravity', 2, 1,   9999, 1000, 'three', 'Analog inputs', 1),
    ('volume constant',  4, 0, 999999,   10, 'one',   'Analog inputs', 1);

.read small/lineariser.sql
