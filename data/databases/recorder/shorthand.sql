-- A recorder's rows come in sets: the same fields for each channel, alarm or trace. A script lists
-- the fields of one item, then says for which items they repeat. See docs/databases.md.

INSERT INTO model VALUES ('all');

-- What stands for the items in names.
CREATE TEMP TABLE label (kind TEXT, number INTEGER, text TEXT, PRIMARY KEY (kind, number));
INSERT INTO label
SELECT 'number', value, value FROM generate_series(1, 33) UNION ALL
SELECT 'letter', value, char(unicode('a') + value - 1) FROM generate_series(1, 7) UNION ALL
SELECT 'alarm', value, substr('ABCDEFGHJKLMNPQRSTUVWXYZ', value, 1) FROM generate_series(1, 24)
UNION ALL
SELECT 'channel', value + 1, char(unicode('A') + value / 6) || (value % 6 + 1)
FROM generate_series(0, 23);
INSERT INTO label
SELECT 'signal', number, lower(text) FROM label WHERE kind = 'channel' UNION ALL
SELECT 'signal', 24 + value, 'm' || value FROM generate_series(1, 8);

-- series: options from `first` on whose texts are `pattern` with "%1" = each of `count` labels.
CREATE TEMP VIEW series (models, list, first, pattern, labels, count)
AS SELECT NULL, NULL, NULL, NULL, NULL, NULL;
CREATE TEMP TRIGGER add_series INSTEAD OF INSERT ON series WHEN NEW.models IN model BEGIN
    INSERT INTO options
    SELECT NEW.list, NEW.first + number - 1, json_array(replace(NEW.pattern, '%1', text))
    FROM label WHERE kind = NEW.labels AND number <= NEW.count;
END;

-- words: options from `first` on, for some models only.
CREATE TEMP VIEW words (models, list, first, texts) AS SELECT NULL, NULL, NULL, NULL;
CREATE TEMP TRIGGER add_words INSTEAD OF INSERT ON words WHEN NEW.models IN model BEGIN
    INSERT INTO options VALUES (NEW.list, NEW.first, NEW.texts);
END;

-- borrowed: a list takes the options `first` to `last` of another.
CREATE TEMP VIEW borrowed (models, list, lender, first, last) AS SELECT NULL, NULL, NULL, NULL, NULL;
CREATE TEMP TRIGGER add_borrowed INSTEAD OF INSERT ON borrowed WHEN NEW.models IN model BEGIN
    INSERT INTO options
    SELECT NEW.list, option, json_array(english) FROM list_number JOIN descriptions USING (enumindex)
    WHERE list = NEW.lender AND option BETWEEN NEW.first AND NEW.last;
END;

-- A field's shape is a quantity, an option list, or 'text N' for N characters.
CREATE TEMP TABLE quantity (
    shape TEXT PRIMARY KEY, numbytes, limlo, limhi, dpinfo DEFAULT 'zero', extlo, exthi);

CREATE TEMP VIEW shapes (shape, datatype, numbytes, limlo, limhi, enumindex, dpinfo, extlo, exthi) AS
SELECT shape, 'd', numbytes, limlo, limhi, 0, dpinfo, extlo, exthi FROM quantity
UNION ALL
SELECT list, 'e', 1, min(option), max(option), enumindex, NULL, NULL, NULL
FROM list_number JOIN descriptions USING (enumindex) GROUP BY list
UNION ALL
SELECT 'text ' || number, 't', number, 0, 0, 0, NULL, NULL, NULL FROM label WHERE kind = 'number';

-- The fields of one item. "%1" in a name or a standard text is the item's label; a name with "%2"
-- repeats within the item, `times` times.
CREATE TEMP TABLE nested_field (
    models, name, shape, standard, report CHECK (report IN ('summary', 'full', 'never')), times);

CREATE TEMP VIEW field (models, name, shape, standard, report) AS SELECT NULL, NULL, NULL, NULL, NULL;
CREATE TEMP TRIGGER add_field INSTEAD OF INSERT ON field BEGIN
    INSERT INTO nested_field VALUES (NEW.models, NEW.name, NEW.shape, NEW.standard, NEW.report, 1);
END;

-- for_each: turns the fields listed so far into rows, item by item. Without a group, no report
-- prints them.
CREATE TEMP VIEW for_each (labels, first, last, repgroup) AS SELECT NULL, NULL, NULL, NULL;
CREATE TEMP TRIGGER add_items INSTEAD OF INSERT ON for_each BEGIN
    DELETE FROM nested_field WHERE models NOT IN model;

    SELECT RAISE(ABORT, 'a field needs exactly one shape') FROM nested_field
    WHERE (SELECT count(*) FROM shapes WHERE shapes.shape = nested_field.shape) <> 1;

    INSERT INTO groups
    SELECT DISTINCT NEW.repgroup FROM nested_field
    WHERE report <> 'never' AND NEW.repgroup NOT IN groups;

    INSERT INTO template (name, datatype, numbytes, signnotunsighn, limlo, limhi, enumindex, dpinfo,
                          extlo, exthi, repgroup, repsum, standard)
    SELECT replace(replace(name, '%1', item.text), '%2', part.text), datatype, numbytes, limlo < 0,
           limlo, limhi, enumindex, dpinfo, extlo, exthi,
           iif(report = 'never', NULL, NEW.repgroup), report = 'summary',
           iif(datatype = 't', replace(standard, '%1', item.text), standard)
    FROM nested_field JOIN shapes USING (shape), label AS item, label AS part
    WHERE item.kind = NEW.labels AND item.number BETWEEN NEW.first AND NEW.last
      AND part.kind = 'number' AND part.number <= times
    ORDER BY item.number, part.number, nested_field.rowid;

    DELETE FROM nested_field;
END;

-- once: the same for fields that belong to no item.
CREATE TEMP VIEW once (repgroup) AS SELECT NULL;
CREATE TEMP TRIGGER add_once INSTEAD OF INSERT ON once BEGIN
    INSERT INTO for_each VALUES ('number', 1, 1, NEW.repgroup);
END;

-- standard_for: where the standard configuration differs from item to item.
CREATE TEMP VIEW standard_for (name, standard) AS SELECT NULL, NULL;
CREATE TEMP TRIGGER set_standard INSTEAD OF INSERT ON standard_for BEGIN
    UPDATE template SET standard = NEW.standard WHERE name = NEW.name COLLATE NOCASE;
END;
