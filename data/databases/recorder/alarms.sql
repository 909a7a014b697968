INSERT INTO options VALUES
    ('alarm type', 0, json_array(
        'Off', 'High process', 'Low process', 'High latching', 'Low latching', 'Fast rate',
        'Slow rate')),
    ('acknowledge type', 0, json_array('Not required', 'Normal', 'Latched until acknowledged'));

INSERT INTO quantity (shape, numbytes, limlo, limhi, dpinfo, exthi) VALUES
    ('trip',            2, -9999, 9999, iif('TW420' IN model, 'triptw420', 'trip630'), NULL),
    ('hysteresis',      2,     0, 9999, iif('TW420' IN model, 'triptw420', 'trip630'), NULL),
    ('seconds',         2,     0, 9999, 'zero', NULL),
    ('date',            1,     1,   32, 'time', 'Every Day'),
    ('month',           1,     1,   13, 'time', 'Every Month'),
    ('year',            1,     0,  100, 'time', 'Every Year'),
    ('hour',            1,     0,   24, 'time', iif('TW420' IN model, 'Every Hour', '**')),
    ('minute',          1,     0,   59, 'time', NULL),
    ('hours of a week', 1,     0,  167, 'time', NULL);

INSERT INTO field VALUES
    ('all',   'ackn type',                    'acknowledge type', 0, 'full'),
    ('all',   'ackn source',                  'digital source',   0, 'full'),
    ('TW420', 'power fail indication enable', 'yes or no',        0, 'full');
INSERT INTO once VALUES ('Process Alarms');

-- The report knows an alarm by its capital letter.
INSERT INTO field VALUES
    ('TW630', 'pa%1 alarm tag',       'text 20', 'Alarm %1', 'full'),
    ('all',   'pa%1 type',            'alarm type',       0, 'summary'),
    ('all',   'pa%1 source',          'analog source',    0, 'summary'),
    ('all',   'pa%1 trip',            'trip',             0, 'summary'),
    ('all',   'pa%1 hysteresis',      'hysteresis',       0, 'full'),
    ('TW630', 'pa%1 time hysteresis', 'seconds',          0, 'full');
INSERT INTO for_each VALUES ('alarm', 1, iif('TW420' IN model, 12, 24), 'Process Alarms');

INSERT INTO field VALUES
    ('TW630',  'rti %1 tag',            'text 20', 'Real time alarm %1', 'full'),
    ('TW630',  'rti %1 sun enable',     'yes or no',       0, 'full'),
    ('TW630',  'rti %1 mon enable',     'yes or no',       0, 'full'),
    ('TW630',  'rti %1 tue enable',     'yes or no',       0, 'full'),
    ('TW630',  'rti %1 wed enable',     'yes or no',       0, 'full'),
    ('TW630',  'rti %1 thu enable',     'yes or no',       0, 'full'),
    ('TW630',  'rti %1 fri enable',     'yes or no',       0, 'full'),
    ('TW630',  'rti %1 sat enable',     'yes or no',       0, 'full'),
    ('TW630',  'rti %1 on time hours',  'hour',            0, 'summary'),
    ('TW630',  'rti %1 on time mins',   'minute',          0, 'summary'),
    ('TW630',  'rti %1 duration hours', 'hours of a week', 0, 'full'),
    ('TW630',  'rti %1 duration mins',  'minute',          0, 'full'),
    ('TW420A', 'rti %1 enable',         'yes or no',       0, 'summary'),
    ('TW420A', 'rti %1 on time date',   'date',           32, 'full'),
    ('TW420A', 'rti %1 on time month',  'month',          13, 'full'),
    ('TW420A', 'rti %1 on time year',   'year',          100, 'full'),
    ('TW420A', 'rti %1 on time hours',  'hour',            8, 'full'),
    ('TW420A', 'rti %1 on time mins',   'minute',          0, 'full'),
    ('TW420A', 'rti %1 off time date',  'date',           32, 'full'),
    ('TW420A', 'rti %1 off time month', 'month',          13, 'full'),
    ('TW420A', 'rti %1 off time year',  'year',          100, 'full'),
    ('TW420A', 'rti %1 off time hours', 'hour',           17, 'full'),
    ('TW420A', 'rti %1 off time mins',  'minute',          0, 'full');
INSERT INTO for_each VALUES ('number', 1, iif('TW420' IN model, 2, 4), 'Real Time Alarms');
