-- The rows that end a file's second pass, and so the table. The standard curve is a straight line.
INSERT INTO groups VALUES ('Custom lineariser');

INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo) VALUES
    ('config password', 2, 0, 9999, 0, 'zero');
INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup)
SELECT format('breakpoint x%d', value), 2, -8000, 9999, iif(value = 20, 2000, 320 + 80 * value),
       'two', 'Custom lineariser'
FROM generate_series(1, 20);
INSERT INTO reading
SELECT format('breakpoint y%d', value), iif(value = 20, 1000, 50 * (value - 1)), 'dpeng',
       'Custom lineariser', 0
FROM generate_series(1, 20);
