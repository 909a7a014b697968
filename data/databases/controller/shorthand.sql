-- A controller has hundreds of rows of a few kinds, most of them in numbered families.

-- numbered_options: `count` options from `first` on, with 1, 2 ... in place of "#".
CREATE TEMP VIEW numbered_options (list, first, count, text) AS SELECT NULL, NULL, NULL, NULL;
CREATE TEMP TRIGGER add_numbered_options INSTEAD OF INSERT ON numbered_options BEGIN
    INSERT INTO options
    SELECT NEW.list, NEW.first, json_group_array(replace(NEW.text, '#', value))
    FROM generate_series(1, NEW.count);
END;

-- quantity: a kind of number.
CREATE TEMP TABLE quantity (kind TEXT PRIMARY KEY, numbytes, limlo, limhi, dpinfo, extlo, exthi);

-- setting: a row whose kind is a quantity or an option list. `item` takes the place of "#" in its
-- name and dpinfo. Its report group is created when first named.
CREATE TEMP VIEW setting (repgroup, item, name, kind, standard, repsum)
AS SELECT NULL, NULL, NULL, NULL, NULL, NULL;
CREATE TEMP TRIGGER add_setting INSTEAD OF INSERT ON setting BEGIN
    INSERT INTO groups
    SELECT NEW.repgroup WHERE NEW.repgroup IS NOT NULL AND NEW.repgroup NOT IN groups;

    INSERT INTO number
    SELECT replace(NEW.name, '#', NEW.item), numbytes, limlo, limhi, NEW.standard,
           replace(dpinfo, '#', NEW.item), NEW.repgroup, NEW.repsum, extlo, exthi
    FROM quantity WHERE kind = NEW.kind;

    INSERT INTO choice (name, list, standard, repgroup, repsum)
    SELECT replace(NEW.name, '#', NEW.item), NEW.kind, NEW.standard, NEW.repgroup, NEW.repsum
    WHERE NEW.kind NOT IN (SELECT kind FROM quantity);
END;

-- family: turns the fields entered since the last family into the settings of `count` items, item
-- by item. Items are numbered, unless `labels` gives each a character.
CREATE TEMP TABLE field (name, kind, standard, repsum);
CREATE TEMP VIEW family (repgroup, count, labels) AS SELECT NULL, NULL, NULL;
CREATE TEMP TRIGGER add_family INSTEAD OF INSERT ON family BEGIN
    INSERT INTO setting
    SELECT NEW.repgroup, ifnull(substr(NEW.labels, value, 1), value), field.*
    FROM generate_series(1, NEW.count), field ORDER BY value, field.rowid;

    DELETE FROM field;
END;
