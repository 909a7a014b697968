-- The rows of the Hardware page. The model supplies the lists 'option board', 'switched output',
-- 'analog output' and 'hardware assignment', whose last option is the free one.
INSERT INTO options VALUES ('mains filter', 0, json_array('50 Hz', '60 Hz'));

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
    ('mains filter',         'mains filter',        0, 'Hardware', 0),
    ('relay 1 function',     'switched output',     4, 'Hardware', 1),
    ('relay 2 function',     'switched output',     1, 'Hardware', 1),
    ('relay 3 function',     'switched output',     2, 'Hardware', 1),
    ('logic o/p function',   'switched output',     4, 'Hardware', 1),
    ('analog o/p function',  'analog output',       1, 'Hardware', 1);
INSERT INTO choice (name, list, standard, repgroup)
SELECT 'retransmission 2', 'analog output', 0, 'Hardware' WHERE 'Q630' IN model;
