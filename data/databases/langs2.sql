-- The program adds a row for every text that it shows. A further column is a further language.
CREATE TABLE translations (english TEXT NOT NULL);
CREATE UNIQUE INDEX ind ON translations (english);
