-- The lists whose codes the program knows (src/store/controller_codes.h), and those that several
-- pages share.

INSERT INTO options VALUES
    ('no or yes', 0, json_array('No', 'Yes')),
    ('enable', 0, json_array('Disabled', 'Enabled')),
    ('option board', 0, json_array(
        'None', 'Two relays', 'Two relays, analog input and output', 'Modbus',
        'Two relays, analog input and output, Modbus')),
    ('template', 0, json_array(
        'None', 'Single loop', 'Single loop, remote set point',
        'Auto/manual station, low signal select', 'Auto/manual station, digital select',
        'Analog backup, low signal select', 'Analog backup, digital select',
        'Indicator', 'Manual loader station', 'Feedforward', 'Feedforward, remote set point',
        'Cascade', 'Cascade, remote set point', 'Cascade with feedforward',
        'Ratio control', 'Ratio control, remote ratio', 'Ratio station',
        'Ratio station, remote ratio', 'Single loop with profile', 'Cascade with profile')),
    ('control output type', 0, json_array(
        'None', 'Analog output', 'Relay output', 'Digital output',
        'Motorised valve with feedback', 'Motorised valve without feedback',
        'Heat relay, cool relay', 'Heat relay, cool digital', 'Heat digital, cool relay',
        'Heat digital, cool digital', 'Heat analog, cool relay', 'Heat analog, cool digital',
        'Heat analog, cool analog')),
    ('control action', 0, json_array(
        'Reverse', 'Direct', 'Heat reverse, cool direct', 'Heat reverse, cool reverse',
        'Heat direct, cool reverse', 'Heat direct, cool direct')),
    ('setpoint mode', 0, json_array('Local only', 'Local or remote')),
    ('switch function', 0, json_array('Not used', 'Selects local or remote')),
    ('output signal', 0, json_array('Analog', 'Digital')),
    ('alarm type', 0, json_array(
        'None', 'High process', 'Low process', 'High process, latching', 'Low process, latching',
        'High deviation', 'Low deviation', 'High analog input 1', 'Low analog input 1',
        'High analog input 2', 'Low analog input 2', 'High analog input 3', 'Low analog input 3',
        'High output', 'Low output', 'High maths block 1', 'Low maths block 1',
        'High maths block 2', 'Low maths block 2', 'High maths block 3', 'Low maths block 3',
        'High maths block 4', 'Low maths block 4')),
    ('maths block type', 0, json_array(
        'None', 'Standard maths block', 'Relative humidity', 'Real time average', 'High value',
        'Low value', 'Multiplexer', 'Square root'));

INSERT INTO numbered_options VALUES
    ('analog source',  0, 1, 'None'),
    ('analog source',  1, 2, 'Control output #'),
    ('analog source',  3, 2, 'Process variable #'),
    ('analog source',  5, 1, 'Master process variable'),
    ('analog source',  6, 1, 'Slave process variable'),
    ('analog source',  7, 3, 'Analog input #'),
    ('analog source', 10, 1, 'Control set point'),
    ('analog source', 11, 4, 'Local set point #'),
    ('analog source', 15, 1, 'Remote set point'),
    ('analog source', 16, 1, 'Slave set point'),
    ('analog source', 17, 1, 'Master deviation'),
    ('analog source', 18, 1, 'Slave deviation'),
    ('analog source', 19, 1, 'Valve position'),
    ('analog source', 20, 4, 'Maths block #'),
    ('analog source', 24, 2, 'Custom lineariser #'),
    ('analog source', 26, 2, 'PID block # output'),
    ('analog source', 28, 2, 'Ratio/bias block # output'),
    ('analog source', 30, 1, 'Feedforward block output'),
    ('analog source', 31, 1, 'Manual output'),
    ('analog source', 32, 1, 'Ratio 1'),
    ('analog source', 33, 1, 'Bias 1'),
    ('analog source', 34, 1, 'Ratio 2'),
    ('analog source', 35, 1, 'Bias 2'),
    ('analog source', 36, 1, 'Heat demand'),
    ('analog source', 37, 1, 'Cool demand'),
    ('analog source', 38, 1, 'Cascade set point'),
    ('analog source', 39, 1, 'Control output 3'),

    ('digital source',  0, 1, 'None'),
    ('digital source',  1, 2, 'Control output #'),
    ('digital source',  3, 1, 'Open valve'),
    ('digital source',  4, 1, 'Close valve'),
    ('digital source',  5, 8, 'Alarm # active'),
    ('digital source', 13, 8, 'Alarm # unacknowledged'),
    ('digital source', 21, 4, 'Digital input #'),
    ('digital source', 25, 1, 'Manual mode'),
    ('digital source', 26, 1, 'Auto mode'),
    ('digital source', 27, 1, 'Local control'),
    ('digital source', 28, 1, 'Remote control'),
    ('digital source', 29, 3, 'Analog input # failed'),
    ('digital source', 32, 6, 'Logic equation #'),
    ('digital source', 38, 2, 'Real time alarm #'),
    ('digital source', 40, 2, 'Delay timer #'),
    ('digital source', 42, 4, 'Modbus signal #'),
    ('digital source', 46, 1, 'Always on');
INSERT INTO numbered_options SELECT 'digital source', * FROM (VALUES
    (47, 4, 'Time event #'),
    (51, 1, 'Program running'),
    (52, 1, 'Program held'),
    (53, 1, 'End of program'))
WHERE 'Q860' NOT IN model;

-- An equation's preview leaves out the operand "none".
INSERT INTO options
SELECT 'logic operand', option, json_array(iif(option = 0, 'none', english))
FROM list_number JOIN descriptions USING (enumindex) WHERE list = 'digital source';

INSERT INTO options
SELECT 'maths operand', option, json_array(english)
FROM list_number JOIN descriptions USING (enumindex) WHERE list = 'analog source';
INSERT INTO numbered_options VALUES ('maths operand', 40, 8, 'Constant #');
