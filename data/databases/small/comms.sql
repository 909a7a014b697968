INSERT INTO options VALUES
    ('comms mode', 0, json_array(
        'Off', '2400 baud, 2-wire', '2400 baud, 4-wire', '9600 baud, 2-wire', '9600 baud, 4-wire')),
    ('parity', 0, json_array('None', 'Odd', 'Even'));

INSERT INTO choice (name, list, standard, repgroup) VALUES
    ('baud rate/comms mode', 'comms mode', 0, 'Comms & Retransmission'),
    ('parity',               'parity',     0, 'Comms & Retransmission');
INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup, repsum) VALUES
    ('modbus address', 1, 1, 99, 1, 'zero', 'Comms & Retransmission', 1);
INSERT INTO span VALUES ('retransmission', NULL, 'Comms & Retransmission', 1);
INSERT INTO span SELECT 'retransmission 2', NULL, 'Comms & Retransmission', 0 WHERE 'Q630' IN model;
