INSERT INTO options VALUES
    ('fitted', 0, json_array('Not fitted', 'Fitted')),
    ('polarity', 0, json_array('Positive', 'Negative')),
    ('serial type', 0, json_array('ASCII', 'Modbus RTU')),
    ('baud rate', 0, json_array('1200 baud', '2400 baud', '4800 baud', '9600 baud', '19200 baud')),
    ('parity', 0, json_array('None', 'Odd', 'Even'));
INSERT INTO words VALUES
    ('TW630', 'channel count', 0, json_array('3', '6', '9', '12', '15', '18', '21', '24')),
    ('TW630', 'isolation', 0, json_array('Standard inputs', 'Isolated inputs')),
    ('TW630', 'module', 0, json_array(
        'None', 'Three relays', 'Six relays', 'Analog and digital outputs',
        'Transmitter power supply', 'Serial communications')),
    ('TW420', 'channel count', 1, json_array('1', '2', '3', '4', '5', '6')),
    ('TW420', 'module', 0, json_array(
        'None', 'Three relays', 'Three analog outputs', 'Two relays and an analog output',
        'Three digital inputs/outputs', 'Serial communications (position F)',
        'Reserved (code 6)', 'Reserved (code 7)', 'Reserved (code 8)', 'Reserved (code 9)',
        'Reserved (code 10)', 'One analog input', 'Two analog inputs', 'Three analog inputs',
        'Four analog inputs', 'Five analog inputs', 'Six analog inputs'));
INSERT INTO borrowed VALUES
    ('TW630', 'channel',      'analog source',  0, 24),
    ('TW420', 'relay source', 'digital source', 0, 66);
INSERT INTO series VALUES ('TW420', 'relay source', 67, 'Totalizer %1 count pulse', 'number', 6);

INSERT INTO quantity (shape, numbytes, limlo, limhi, dpinfo) VALUES
    ('output range',    2, -9999, 9999, 'mod630'),
    ('output current',  2,     0,  200, 'one'),
    ('serial identity', 1,     1,   99, 'zero');

INSERT INTO field VALUES
    ('TW630', 'bz630 no of inputs',    'channel count', 1, 'summary'),
    ('TW630', 'bz630 input isolation', 'isolation',     0, iif('BZ630' IN model, 'summary', 'never')),
    ('BZ630', 'memory card option',    'fitted',        0, 'summary'),
    ('TW420', 'no. of inputs',         'channel count', 6, 'summary'),
    ('TW420', 'memory card option',    'fitted',        0, iif('TW420A' IN model, 'summary', 'never'));
INSERT INTO once VALUES ('Hardware');

INSERT INTO nested_field VALUES
    ('TW630', 'module %1 type',                   'module',            0, 'summary', 1),
    ('TW630', 'module %1 relay %2 source',        'digital source',    0, 'full',    6),
    ('TW630', 'module %1 relay %2 polarity',      'polarity',          0, 'full',    6),
    ('TW630', 'module %1 analog o/p source %2',   'channel',           0, 'full',    2),
    ('TW630', 'module %1 analog o/p eng high %2', 'output range',   1000, 'full',    2),
    ('TW630', 'module %1 analog o/p eng low %2',  'output range',      0, 'full',    2),
    ('TW630', 'module %1 analog o/p ma high %2',  'output current',  200, 'full',    2),
    ('TW630', 'module %1 analog o/p ma low %2',   'output current',   40, 'full',    2),
    ('TW420', 'module %1 option type',            'module',            0, 'summary', 1),
    ('TW420', 'mod %1 dig o/p src %2',            'relay source',      0, 'full',    3),
    ('TW420', 'mod %1 dig o/p pol %2',            'polarity',          0, 'full',    3),
    ('TW420', 'module %1 analog o/p source %2',   'analog source',     0, 'full',    3),
    ('TW420', 'module %1 analog o/p ma high %2',  'output current',  200, 'full',    3),
    ('TW420', 'module %1 analog o/p ma low %2',   'output current',   40, 'full',    3);
INSERT INTO for_each VALUES ('letter', iif('TW420' IN model, 2, 5), 7, 'Option Modules');

INSERT INTO field VALUES
    ('all',   'module %1 serial type',      'serial type',     1, 'full'),
    ('all',   'module %1 serial identity',  'serial identity', 1, 'summary'),
    ('all',   'module %1 serial baud rate', 'baud rate',       3, 'full'),
    ('all',   'module %1 serial parity',    'parity',          0, 'full'),
    ('TW420', 'block check character',      'enable',          1, 'full');
INSERT INTO for_each
SELECT 'letter', position, position, 'Option Modules'
FROM (SELECT iif('TW420' IN model, 6, 7) AS position);

-- Only position B of a TW420 takes analog inputs, and only F the serial module.
UPDATE template SET limhi = 4 WHERE name GLOB 'module [cdeg] option type';
UPDATE template SET limhi = 5 WHERE name = 'module f option type';

-- No transfer carries a TW630's hardware: an upload derives it, just above the last address.
UPDATE template SET modaddr = iif('BZ630' IN model, 7551, 3050) + column2
FROM (VALUES ('bz630 no of inputs', 2), ('module e type', 3), ('module f type', 4),
             ('module g type', 5), ('memory card option', 6))
WHERE name = column1 AND 'TW630' IN model;
