-- What a model says about itself before it reads the scripts in this folder.

-- The raw values that its display can show.
CREATE TEMP TABLE display (numbytes, limlo, limhi);

-- Its inputs: the number in their rows' names (NULL for a sole input), and whether the standard
-- configuration measures 4 to 20 mA rather than a type K thermocouple.
CREATE TEMP TABLE input (n, is_linear);
CREATE TEMP VIEW standard_range AS
SELECT n, iif(is_linear, 1000, 1300) AS high, iif(is_linear, 0, -100) AS low,
       'dpeng' || ifnull(n, '') AS dpinfo
FROM input;

-- Its alarms, with their standard types and trips.
CREATE TEMP TABLE alarm (n, type, trip, trip_dpinfo, hysteresis_dpinfo);

-- The functions of relays 1 to 3 and the logic output under its first hardware assignment.
CREATE TEMP TABLE first_preset (switched_outputs);

-- reading: a row that holds any value that the display can show.
CREATE TEMP VIEW reading (name, standard, dpinfo, repgroup, repsum)
AS SELECT NULL, NULL, NULL, NULL, NULL;
CREATE TEMP TRIGGER add_reading INSTEAD OF INSERT ON reading BEGIN
    INSERT INTO number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup, repsum)
    SELECT NEW.name, numbytes, limlo, limhi, NEW.standard, NEW.dpinfo, NEW.repgroup, NEW.repsum
    FROM display;
END;

-- span: the readings "<name> high" and "<name> low", which start as the range of input n.
CREATE TEMP VIEW span (name, n, repgroup, repsum) AS SELECT NULL, NULL, NULL, NULL;
CREATE TEMP TRIGGER add_span INSTEAD OF INSERT ON span BEGIN
    INSERT INTO reading
    SELECT NEW.name || ' ' || column1, iif(column1 = 'high', high, low), dpinfo, NEW.repgroup,
           NEW.repsum
    FROM standard_range CROSS JOIN (VALUES ('high'), ('low')) WHERE n IS NEW.n;
END;

INSERT INTO options VALUES ('mains filter', 0, json_array('50 Hz', '60 Hz'));
