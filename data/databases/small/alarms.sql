-- The model supplies the list 'alarm type'.
INSERT INTO options VALUES
    ('alarm hysteresis', 0, json_array(
        'None', '0.1 % of span', '0.2 % of span', '0.5 % of span', '1.0 % of span',
        '2.0 % of span', '5.0 % of span', 'Custom'));

INSERT INTO choice (name, list, standard, repgroup, repsum)
SELECT format('alarm %d type', n), 'alarm type', type, 'Alarms', 1 FROM alarm;
INSERT INTO reading
SELECT format('alarm %d trip value', n), trip, trip_dpinfo, 'Alarms', 1 FROM alarm;
INSERT INTO choice (name, list, standard, repgroup) VALUES
    ('alarm hysteresis', 'alarm hysteresis', 3, 'Alarms');
INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup)
SELECT format('alarm hyst cust%d', n), 2, 0, 9999, 5, hysteresis_dpinfo, 'Alarms' FROM alarm;
