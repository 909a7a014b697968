-- Shapes that several subjects use.

INSERT INTO options VALUES
    ('enable', 0, json_array('Disabled', 'Enabled')),
    ('yes or no', 0, json_array('No', 'Yes')),
    ('print interval', 0, json_array(
        'Off', 'Every 10 minutes', 'Every 20 minutes', 'Every 30 minutes', 'Every hour',
        'Every 2 hours', 'Every 3 hours', 'Every 4 hours', 'Every 6 hours', 'Every 8 hours',
        'Every 12 hours', 'Every 24 hours'));

INSERT INTO words VALUES
    ('TW420', 'pen', 0, json_array('None', 'Pen 1', 'Pen 2', 'Pen 3', 'Pen 4', 'Pen 5', 'Pen 6')),
    ('TW630', 'pen', 0, json_array('None', 'Red', 'Blue', 'Green', 'Violet', 'Brown', 'Black'));

INSERT INTO quantity (shape, numbytes, limlo, limhi) VALUES ('decimal places', 1, 0, 3);
