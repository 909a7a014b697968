INSERT INTO options VALUES
    ('input configuration', 1, json_array(
        'Type B thermocouple', 'Type E thermocouple', 'Type J thermocouple', 'Type K thermocouple',
        'Type N thermocouple', 'Type R thermocouple', 'Type S thermocouple', 'Type T thermocouple',
        'Pt100 resistance thermometer', '0 to 20 mA', '4 to 20 mA', '0 to 5 V', '1 to 5 V',
        '0 to 50 mV', '4 to 20 mA, square root', 'Custom')),
    ('input type', 1, json_array(
        'Millivolts', 'Milliamps', 'Resistance', 'Resistance thermometer', 'Volts', 'Thermocouple')),
    ('lineariser', 0, json_array(
        'None', 'Type B', 'Type E', 'Type J', 'Type K', 'Type N', 'Type R', 'Type S', 'Type T',
        'Pt100', 'Square root')),
    ('lineariser units', 0, json_array('Degrees C', 'Degrees F')),
    ('broken sensor', 0, json_array('No action', 'Drive downscale', 'Drive upscale')),
    ('input filter', 0, json_array(
        'Off', '1 second', '2 seconds', '5 seconds', '10 seconds', '20 seconds', '40 seconds',
        '60 seconds'));

-- A sole input has "input type" and "broken sensor"; one of two has "input 1 type" and
-- "input 1 broken sensor".
CREATE TEMP VIEW named_input AS
SELECT n, is_linear, ifnull('input ' || n || ' ', 'input ') AS input,
       ifnull('input ' || n || ' ', '') AS its, ifnull('Input ' || n, 'Analog inputs') AS repgroup
FROM input;

-- A model may bring a list of configurations of its own, whose first is the standard one.
INSERT INTO choice (name, list, standard, repgroup, repsum)
SELECT input || 'configuration', ifnull(list, 'input configuration'),
       iif(list NOTNULL, 1, iif(is_linear, 11, 4)), repgroup, 1
FROM named_input LEFT JOIN list_number ON list = 'own input configuration';

INSERT INTO choice (name, list, standard, repgroup, repsum)
SELECT iif(column1 IN ('type', 'filter'), input, its) || column1, column2,
       iif(is_linear, column4, column3), repgroup, column5
FROM named_input CROSS JOIN (VALUES
    -- name              list                thermocouple  linear  summary
    ('type',             'input type',       6,            2,      0),
    ('lineariser type',  'lineariser',       4,            0,      0),
    ('lineariser units', 'lineariser units', 0,            iif('TO420' IN model, 2, 0), 1),
    ('broken sensor',    'broken sensor',    2,            0,      0),
    ('filter',           'input filter',     0,            0,      0));

-- A sole input's electrical range shows the places of its input type; the TO420's show two.
INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup)
SELECT its || column1, column2, column3, column4, column5,
       ifnull(column6, iif(n ISNULL, 'dpelectype', 'two')), repgroup
FROM named_input CROSS JOIN (VALUES
    ('fault detection level', 1,     0,  100,   10, 'zero'),
    ('electrical range high', 2, -8000, 9999, 2000, NULL),
    ('electrical range low',  2, -8000, 9999,  400, NULL));

INSERT INTO span SELECT its || 'engineering range', n, repgroup, 1 FROM named_input;

INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup)
SELECT its || 'number of decimal places', 1, 0, iif('Q420' IN model, 3, 4), iif(is_linear, 1, 0),
       'zero', repgroup
FROM named_input;

INSERT INTO span SELECT 'remote setpoint range', n, repgroup, 0 FROM named_input WHERE n IS NULL;
