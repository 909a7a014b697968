-- The tables of a model database, and the shorthand that fills them. See docs/databases.md.

CREATE TABLE template (
    name           TEXT NOT NULL,
    datatype       TEXT NOT NULL CHECK (datatype IN ('e', 'd', 't')),
    numbytes       INTEGER NOT NULL,
    modaddr        INTEGER,
    signnotunsighn INTEGER NOT NULL DEFAULT 0,
    limlo          INTEGER NOT NULL DEFAULT 0,
    limhi          INTEGER NOT NULL DEFAULT 0,
    enumindex      INTEGER NOT NULL DEFAULT 0,
    exthi          TEXT,
    extlo          TEXT,
    dpinfo         TEXT,
    repgroup       TEXT,
    repsum         INTEGER NOT NULL DEFAULT 0,
    standard       NOT NULL,
    reporder       INTEGER,
    v4order        INTEGER
);
CREATE UNIQUE INDEX nameind ON template (name COLLATE NOCASE);
CREATE INDEX repind ON template (reporder);
CREATE INDEX v4index ON template (v4order);

CREATE TABLE descriptions (enumindex INTEGER NOT NULL, option INTEGER NOT NULL, english TEXT NOT NULL);
CREATE UNIQUE INDEX ind ON descriptions (enumindex, option);

CREATE TABLE groups (groups TEXT NOT NULL);

CREATE TABLE origin (addresses_verified INTEGER NOT NULL);
INSERT INTO origin VALUES (0);

-- Everything below is temporary: it is gone from the finished file.

-- The model being built, for scripts that several models share: WHERE 'Q630' IN model.
CREATE TEMP TABLE model (designation TEXT NOT NULL);

-- The addresses that rows may take. A new row takes the first room that is large enough.
CREATE TEMP TABLE memory (first INTEGER NOT NULL, last INTEGER NOT NULL);

CREATE TEMP TRIGGER place_row AFTER INSERT ON main.template BEGIN
    UPDATE template SET reporder = NEW.rowid, v4order = NEW.rowid WHERE rowid = NEW.rowid;
END;

CREATE TEMP TRIGGER address_row AFTER INSERT ON main.template WHEN NEW.modaddr IS NULL BEGIN
    SELECT RAISE(ABORT, 'the instrument''s memory is full')
    WHERE NOT EXISTS (SELECT 1 FROM memory WHERE last - first + 1 >= NEW.numbytes);

    UPDATE template
    SET modaddr = (SELECT min(first) FROM memory WHERE last - first + 1 >= NEW.numbytes)
    WHERE rowid = NEW.rowid;

    UPDATE memory SET first = first + NEW.numbytes
    WHERE first = (SELECT modaddr FROM template WHERE rowid = NEW.rowid);
END;

-- Option lists go by name. One that must have a certain number is entered here before it is used.
CREATE TEMP TABLE list_number (enumindex INTEGER PRIMARY KEY, list TEXT NOT NULL UNIQUE);

-- options: a JSON array of texts for the codes from `first` on. A list may be given in pieces.
CREATE TEMP VIEW options (list, first, texts) AS SELECT NULL, NULL, NULL;
CREATE TEMP TRIGGER add_options INSTEAD OF INSERT ON options BEGIN
    INSERT OR IGNORE INTO list_number (list) VALUES (NEW.list);
    INSERT INTO descriptions
    SELECT enumindex, NEW.first + key, value FROM list_number, json_each(NEW.texts)
    WHERE list = NEW.list;
END;

-- choice: a row that holds an option. Its limits are those of its list unless they are given.
CREATE TEMP VIEW choice (name, list, standard, repgroup, repsum, limlo, limhi, modaddr)
AS SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL;
CREATE TEMP TRIGGER add_choice INSTEAD OF INSERT ON choice BEGIN
    SELECT RAISE(ABORT, 'a choice names a list that has no options')
    WHERE NOT EXISTS (SELECT 1 FROM list_number WHERE list = NEW.list);

    INSERT INTO template (name, datatype, numbytes, modaddr, limlo, limhi, enumindex,
                          repgroup, repsum, standard)
    SELECT NEW.name, 'e', 1, NEW.modaddr, ifnull(NEW.limlo, min(option)),
           ifnull(NEW.limhi, max(option)), enumindex, NEW.repgroup, ifnull(NEW.repsum, 0),
           NEW.standard
    FROM list_number JOIN descriptions USING (enumindex) WHERE list = NEW.list;
END;

-- number: a row that holds a raw value. It is signed if its low limit is negative.
CREATE TEMP VIEW number (name, numbytes, limlo, limhi, standard, dpinfo, repgroup, repsum,
                         extlo, exthi)
AS SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL;
CREATE TEMP TRIGGER add_number INSTEAD OF INSERT ON number BEGIN
    INSERT INTO template (name, datatype, numbytes, signnotunsighn, limlo, limhi, exthi, extlo,
                          dpinfo, repgroup, repsum, standard)
    VALUES (NEW.name, 'd', NEW.numbytes, NEW.limlo < 0, NEW.limlo, NEW.limhi, NEW.exthi, NEW.extlo,
            NEW.dpinfo, NEW.repgroup, ifnull(NEW.repsum, 0), NEW.standard);
END;

-- characters: a row that holds a text.
CREATE TEMP VIEW characters (name, numbytes, standard, repgroup, repsum)
AS SELECT NULL, NULL, NULL, NULL, NULL;
CREATE TEMP TRIGGER add_characters INSTEAD OF INSERT ON characters BEGIN
    INSERT INTO template (name, datatype, numbytes, repgroup, repsum, standard)
    VALUES (NEW.name, 't', NEW.numbytes, NEW.repgroup, ifnull(NEW.repsum, 0), NEW.standard);
END;
