-- What the Q470, Q480, Y470 and Y480 share.
INSERT INTO memory VALUES (35, 173), (176, 446);
INSERT INTO groups VALUES
    ('Hardware'), ('Analog inputs'), ('Alarms'), ('Operator setup'), ('Comms & Retransmission');

INSERT INTO options VALUES
    ('analog output', 5, json_array(
        'Retransmit average', 'Retransmit maximum', 'Retransmit minimum')),
    ('alarm type', 0, json_array(
        'None', 'High process', 'Low process', 'High process, latched', 'Low process, latched')),
    ('digital input', 0, json_array(
        'Not used', 'Acknowledge alarms', 'Lock front panel', 'Reset max/min and average'));
INSERT INTO options
SELECT 'alarm type', 5,
       iif('Q470' IN model, json_array('Input failure'), json_array('Fast rate', 'Slow rate'));
INSERT INTO options
SELECT 'lineariser', 11, json_array('Power 3/2', 'Power 5/2', 'Custom') WHERE 'Q470' NOT IN model;

INSERT INTO display VALUES (4, -9999, 99999);
INSERT INTO input VALUES (NULL, TRUE);
-- A trip shows the places of its alarm's type: a rate's one, or the process value's.
INSERT INTO alarm VALUES
    (1, 1, 800, 'dptriptype', 'dpeng'), (2, 2, 200, 'dptriptype', 'dpeng'),
    (3, 0, 900, 'dptriptype', 'dpeng');

.read small/hardware.sql
.read small/inputs.sql
.read small/alarms.sql

INSERT INTO choice (name, list, standard, repgroup, repsum) VALUES
    ('operator level frame enable',   'operator displays', 0, 'Operator setup', 0),
    ('operator level control enable', 'operator controls', 0, 'Operator setup', 0),
    ('digital input functions',       'digital input',     0, 'Operator setup', 1);
INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo) VALUES
    ('setup password', 2, 0, 9999, 0, 'zero');

.read small/comms.sql
