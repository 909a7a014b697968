INSERT INTO options VALUES
    ('comms mode', 0, json_array(
        'Off', '2400 baud, 2-wire', '2400 baud, 4-wire', '9600 baud, 2-wire', '9600 baud, 4-wire')),
    ('parity', 0, json_array('None', 'Odd', 'Even'));

INSERT INTO choice (name, list, standard, repgroup) VALUES
    ('baud rate/comms mode', 'comms mode', 0, 'Comms & Retransmission'),
    ('parity',               'parity',     0, 'Comms & Retransmission');
INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup, repsum) VALUES
    ('modbus address',      1,     1,   99,    1, 'zero',  'Comms & Retransmission', 1),
    ('retransmission high', 2, -9999, 9999, 1300, 'dpeng', 'Comms & Retransmission', 1),
    ('retransmission low',  2, -9999, 9999, -100, 'dpeng', 'Comms & Retransmission', 1);
INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup)
SELECT column1, 2, -9999, 9999, column2, 'dpeng', 'Comms & Retransmission'
FROM (VALUES ('retransmission 2 high', 1300), ('retransmission 2 low', -100))
WHERE 'Q630' IN model;
