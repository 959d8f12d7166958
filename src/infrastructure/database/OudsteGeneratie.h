#pragma once

// The tables of the oldest generation of the user database, as the migration finds them:
// the old folder table, a person table with one name column, a chart table that still
// has the house-system column and whose key is a plain row id. Schema version 0, no rows.
// What the migration makes of these is the one older form the program knows of its own
// tables (the restore check compares a file with it).

#include <string>

namespace vdv {

inline std::string OudsteGeneratie()
{
    return "CREATE TABLE PersoonMap (Id INTEGER PRIMARY KEY, Naam TEXT NOT NULL);"
           "CREATE TABLE Personen (Id INTEGER PRIMARY KEY, Naam TEXT NOT NULL, Notities TEXT, AangemaaktOp TEXT "
           "NOT NULL DEFAULT (datetime('now')));"
           "CREATE TABLE Horoscopen (Id INTEGER PRIMARY KEY, PersoonId INTEGER NOT NULL, Type TEXT NOT NULL, "
           "Label TEXT NOT NULL, GeboorteTijdUtc TEXT NOT NULL, TijdzoneId TEXT NOT NULL, Latitude REAL NOT NULL, "
           "Longitude REAL NOT NULL, Hoogte REAL NOT NULL, Plaatsnaam TEXT, ZodiacSystemeem INTEGER NOT NULL "
           "DEFAULT 0, HuisSystemeem INTEGER NOT NULL DEFAULT 0, Posities TEXT, Huizen TEXT, Asc REAL, Mc REAL, "
           "AangemaaktOp TEXT NOT NULL DEFAULT (datetime('now')), BerekendOp TEXT);";
}

} // namespace vdv
