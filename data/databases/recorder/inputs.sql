INSERT INTO options VALUES
    ('input type', 0, json_array(
        'Off', 'Millivolts', 'Milliamps', 'Volts', 'Resistance', 'Thermocouple',
        'Resistance thermometer')),
    ('lineariser', 0, json_array(
        'None', 'Type B', 'Type E', 'Type J', 'Type K', 'Type L', 'Type N', 'Type R', 'Type S',
        'Type T', 'Pt100', 'Square root', 'Power 3/2', 'Power 5/2')),
    ('broken sensor drive', 0, json_array('No action', 'Drive upscale', 'Drive downscale')),
    ('mains frequency', 0, json_array('50 Hz', '60 Hz'));
INSERT INTO words VALUES
    ('TW420',  'temperature units', 0, json_array('Degrees C', 'Degrees F')),
    ('TW420A', 'lineariser', 14, json_array('Custom lineariser')),
    ('BZ630',  'lineariser', 14, json_array('Custom lineariser 1', 'Custom lineariser 2'));

INSERT INTO quantity (shape, numbytes, limlo, limhi, dpinfo, extlo) VALUES
    ('electrical',  2, -2000, 9999, 'elec630', NULL),
    ('engineering', 2, -9999, 9999, 'eng630',  NULL),
    ('percent',     1,     0,  100, 'zero',    NULL),
    ('permille',    2,     0, 1000, 'one',     NULL),
    ('filter time', 1,     0,   60, 'zero',    'Off');

INSERT INTO field VALUES
    ('TW630', 'mains frequency',     'mains frequency', 0, 'full'),
    ('TW420', 'rejection frequency', 'mains frequency', 0, 'full');
INSERT INTO once VALUES ('Analog Inputs');

-- The report knows a channel's rows by their capital letter.
INSERT INTO field VALUES
    ('all',   '%1 channel tag',                'text 20',      'Input %1', 'summary'),
    ('all',   '%1 input type',                 'input type',            2, 'summary'),
    ('all',   '%1 lineariser type',            'lineariser',            0, 'full'),
    ('TW420', '%1 lineariser units',           'temperature units',     0, 'full'),
    ('all',   '%1 electrical range low',       'electrical',           40, 'full'),
    ('all',   '%1 electrical range high',      'electrical',          200, 'full'),
    ('all',   '%1 electrical decimal places',  'decimal places',        1, 'full'),
    ('all',   '%1 engineering range low',      'engineering',           0, 'summary'),
    ('all',   '%1 engineering range high',     'engineering',        1000, 'summary'),
    ('all',   '%1 engineering decimal places', 'decimal places',        1, 'full'),
    ('all',   '%1 engineering units',          'text 6',              '%', 'summary'),
    ('all',   '%1 broken sensor drive',        'broken sensor drive',   1, 'full'),
    ('TW630', '%1 broken sensor level',        'percent',              10, 'full'),
    ('TW420', '%1 broken sensor level',        'permille',            100, 'full'),
    ('all',   '%1 filter time',                'filter time',           0, 'full'),
    ('BX630', '%1 scale print',                'yes or no',             1, 'full'),
    ('BZ630', '%1 scale print',                'yes or no',             0, 'never');
INSERT INTO for_each VALUES ('channel', 1, iif('BZ630' IN model, 24, 12), 'Analog Inputs');

INSERT INTO nested_field VALUES
    ('advanced', 'cl%1 bpx %2', 'permille', 0, 'full', 20),
    ('advanced', 'cl%1 bpy %2', 'permille', 0, 'full', 20);
INSERT INTO for_each VALUES ('number', 1, iif('BZ630' IN model, 2, 1), 'Custom Lineariser');

-- A straight line from 0 to 100 %.
UPDATE template SET standard = (substr(name, 9) - 1) * 1000 / 19 WHERE name GLOB 'cl[12] bp[xy] *';
