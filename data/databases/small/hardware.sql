-- The rows of the Hardware page. The model supplies the lists 'option board' and
-- 'hardware assignment', whose last option is the free one, and fills first_preset. The page offers
-- each model only some of the output functions.
INSERT INTO options VALUES
    ('switched output', 0, json_array(
        'Not used', 'Alarm 1', 'Alarm 2', 'Alarm 3', 'Heat output', 'Cool output',
        'Profile segment 1', 'Profile segment 2', 'Profile segment 3', 'Profile segment 4',
        'Profile complete')),
    ('analog output', 0, json_array(
        'Not used', 'Retransmit process variable', 'Heat output', 'Cool output',
        'Retransmit setpoint'));
INSERT INTO options
SELECT 'switched output', 11, json_array('Totaliser count pulse', 'Totaliser wrap pulse')
WHERE 'Q420' NOT IN model;

-- The packed code: every preset at 50 Hz, every preset at 60 Hz, then the free assignment.
INSERT INTO options
WITH assignment AS (
    SELECT option, english, max(option) OVER () - 1 AS presets
    FROM descriptions JOIN list_number USING (enumindex) WHERE list = 'hardware assignment')
SELECT 'hardware code', option, json_array(english || ', 50 Hz') FROM assignment WHERE option <= presets
UNION ALL
SELECT 'hardware code', option + presets,
       json_array(english || iif(option <= presets, ', 60 Hz', ''))
FROM assignment;

INSERT INTO choice (name, list, standard, repgroup, repsum) VALUES
    ('option board',         'option board',        0, 'Hardware', 1),
    ('hardware assignment',  'hardware assignment', 1, 'Hardware', 1),
    ('hardware assignment2', 'hardware code',       1, NULL,       0),
    ('mains filter',         'mains filter',        0, 'Hardware', 0);
INSERT INTO choice (name, list, standard, repgroup, repsum)
SELECT iif(key < 3, format('relay %d function', key + 1), 'logic o/p function'), 'switched output',
       value, 'Hardware', 1
FROM first_preset, json_each(switched_outputs);
INSERT INTO choice (name, list, standard, repgroup, repsum) VALUES
    ('analog o/p function', 'analog output', 1, 'Hardware', 1);
INSERT INTO choice (name, list, standard, repgroup)
SELECT 'retransmission 2', 'analog output', 0, 'Hardware' WHERE 'Q630' IN model;
