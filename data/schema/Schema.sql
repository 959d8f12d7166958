-- The user database "vededuvezi.db", schema version 21 (PRAGMA user_version).
-- Every statement is idempotent: the script runs at every start, on new and existing
-- databases alike, before any migration of an older database.
--
-- The indexes on Personen (MapId) and Mappen (ParentMapId) are not created here: the
-- oldest databases lack those columns until the migration adds them, and an index on a
-- missing column fails the whole script. They are created after the migration, with the
-- switch to the write-ahead log.

PRAGMA foreign_keys = ON;

CREATE TABLE IF NOT EXISTS "Mappen" (
    "Id" INTEGER NOT NULL CONSTRAINT "PK_Mappen" PRIMARY KEY AUTOINCREMENT,
    "Naam" TEXT NOT NULL,
    "ParentMapId" INTEGER NULL,
    "PincodeHash" TEXT NULL,
    "PincodeMislukt" INTEGER NOT NULL DEFAULT 0,
    "PincodeVergrendeldTot" TEXT NULL,
    CONSTRAINT "FK_Mappen_Mappen_ParentMapId" FOREIGN KEY ("ParentMapId") REFERENCES "Mappen" ("Id") ON DELETE CASCADE
);

CREATE TABLE IF NOT EXISTS "BeveiligingInstellingen" (
    "Id" INTEGER NOT NULL CONSTRAINT "PK_BeveiligingInstellingen" PRIMARY KEY AUTOINCREMENT,
    "MasterWachtwoordHash" TEXT NULL,
    "MasterWachtwoordSalt" TEXT NULL,
    "Iteraties" INTEGER NOT NULL DEFAULT 100000,
    "AangemaaktOp" TEXT NOT NULL DEFAULT (datetime('now')),
    "MasterMislukt" INTEGER NOT NULL DEFAULT 0,
    "MasterVergrendeldTot" TEXT NULL
);

CREATE TABLE IF NOT EXISTS "Personen" (
    "Id" INTEGER NOT NULL CONSTRAINT "PK_Personen" PRIMARY KEY AUTOINCREMENT,
    "Voornaam" TEXT NOT NULL DEFAULT '',
    "Tussenvoegsels" TEXT NULL,
    "Achternaam" TEXT NOT NULL DEFAULT '',
    "Notities" TEXT NULL,
    "AangemaaktOp" TEXT NOT NULL DEFAULT (datetime('now')),
    "MapId" INTEGER NULL,
    "IsTijdOnbekend" INTEGER NOT NULL DEFAULT 0,
    CONSTRAINT "FK_Personen_Mappen_MapId" FOREIGN KEY ("MapId") REFERENCES "Mappen" ("Id") ON DELETE CASCADE
);

-- The zodiac-system column is spelled ZodiacSystemeem: the import tool writes it under
-- that name, so renaming it needs a new schema version.
CREATE TABLE IF NOT EXISTS "Horoscopen" (
    "Id" INTEGER NOT NULL CONSTRAINT "PK_Horoscopen" PRIMARY KEY AUTOINCREMENT,
    "PersoonId" INTEGER NOT NULL,
    "Type" TEXT NOT NULL,
    "Label" TEXT NOT NULL,
    "GeboorteTijdUtc" TEXT NOT NULL,
    "TijdzoneId" TEXT NOT NULL,
    "Latitude" REAL NOT NULL,
    "Longitude" REAL NOT NULL,
    "Hoogte" REAL NOT NULL,
    "Plaatsnaam" TEXT NULL,
    "ZodiacSystemeem" INTEGER NOT NULL DEFAULT 0,
    "Ayanamsa" INTEGER NOT NULL DEFAULT 0,
    "DirectieWaarde" REAL NOT NULL DEFAULT 0,
    "DirectieMethode" TEXT NOT NULL DEFAULT '',
    "Vraag" TEXT NULL,
    "OuderRadix1Id" INTEGER NULL,
    "OuderRadix2Id" INTEGER NULL,
    "Posities" TEXT NULL,
    "Huizen" TEXT NULL,
    "Asc" REAL NULL,
    "Mc" REAL NULL,
    "HeersersOverrideJson" TEXT NULL,
    "HeersersOverrideVersie" INTEGER NULL,
    "ComposietZodiacSysteem" INTEGER NULL,
    "ComposietAyanamsa" INTEGER NULL,
    "ComposietZodiacOffset" REAL NULL,
    "ComposietHarmonischeFactor" INTEGER NULL,
    "AangemaaktOp" TEXT NOT NULL DEFAULT (datetime('now')),
    "BerekendOp" TEXT NULL,
    CONSTRAINT "FK_Horoscopen_Personen_PersoonId" FOREIGN KEY ("PersoonId") REFERENCES "Personen" ("Id") ON DELETE CASCADE
);

CREATE INDEX IF NOT EXISTS "IX_Horoscopen_PersoonId" ON "Horoscopen" ("PersoonId");
CREATE INDEX IF NOT EXISTS "IX_Horoscopen_Type" ON "Horoscopen" ("Type");

CREATE TABLE IF NOT EXISTS "Logboeknotities" (
    "Id" INTEGER NOT NULL CONSTRAINT "PK_Logboeknotities" PRIMARY KEY AUTOINCREMENT,
    "RadixId" INTEGER NOT NULL,
    "Tekst" TEXT NOT NULL,
    "AangemaaktOp" TEXT NOT NULL,
    "LaatstGewijzigdOp" TEXT NULL,
    "Titel" TEXT NOT NULL DEFAULT '',
    CONSTRAINT "FK_Logboeknotities_Horoscopen_RadixId" FOREIGN KEY ("RadixId") REFERENCES "Horoscopen" ("Id") ON DELETE CASCADE
);

CREATE INDEX IF NOT EXISTS "IX_Logboeknotities_RadixId" ON "Logboeknotities" ("RadixId");
