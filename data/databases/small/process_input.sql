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

INSERT INTO choice (name, list, standard, repgroup, repsum) VALUES
    ('input configuration', 'input configuration', 4, 'Analog inputs', 1),
    ('input type',          'input type',          6, 'Analog inputs', 0),
    ('lineariser type',     'lineariser',          4, 'Analog inputs', 0),
    ('lineariser units',    'lineariser units',    0, 'Analog inputs', 1),
    ('broken sensor',       'broken sensor',       2, 'Analog inputs', 0),
    ('input filter',        'input filter',        0, 'Analog inputs', 0);
INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup, repsum) VALUES
    ('fault detection level',      1,     0,  100,   10, 'zero',  'Analog inputs', 0),
    ('electrical range high',      2, -8000, 9999, 2000, 'two',   'Analog inputs', 0),
    ('electrical range low',       2, -8000, 9999,  400, 'two',   'Analog inputs', 0),
    ('engineering range high',     2, -9999, 9999, 1300, 'dpeng', 'Analog inputs', 1),
    ('engineering range low',      2, -9999, 9999, -100, 'dpeng', 'Analog inputs', 1),
    ('number of decimal places',   1,     0, iif('Q420' IN model, 3, 4),
                                                      0, 'zero',  'Analog inputs', 0),
    ('remote setpoint range high', 2, -9999, 9999, 1300, 'dpeng', 'Analog inputs', 0),
    ('remote setpoint range low',  2, -9999, 9999, -100, 'dpeng', 'Analog inputs', 0);
