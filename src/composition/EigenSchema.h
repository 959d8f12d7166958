#pragma once

// Whether a database file holds a schema this program made: the one its schema script
// and start-up create, or an older generation that its migration brings to that one
// without losing rows. What counts is what SQLite itself makes of the file, read from its
// pragmas and column metadata, never from the text of the definitions: the tables with their columns
// (names, types, NULL or not, defaults, keys, collations), their options (STRICT, WITHOUT
// ROWID), the indexes with their columns, order and collations, the foreign keys with
// their actions, which keys take AUTOINCREMENT, and no trigger, view or virtual table,
// which the program never creates and which would run on every later write. The clauses
// SQLite keeps in no pragma (CHECK, DEFERRABLE, ON CONFLICT) are found among the words of
// the definition as SQLite's tokenizer splits it, comments, texts and quoted names apart;
// the program's own tables have none.
//
// The program's schema is not written down a second time here: it is made on empty
// scratch files by the schema initialisation itself, in its two forms: a new database,
// and the oldest generation brought up to date by the migration (whose rebuilt tables
// lack foreign keys a migration cannot add). The keys of a file must be those of one form
// whole. A file of an older schema version (below the current one; the program stamps
// the current version only on a complete schema) is judged the way a start would treat
// it: a scratch copy is migrated, and must then match and keep its persons, charts and
// notes. Scratch files live in a private temporary folder that goes with the check.

#include <optional>
#include <string>

namespace vdv {

class EigenSchema {
public:
    EigenSchema() = delete;

    // None when the file's schema is the program's own or one its migration brings up to
    // date; otherwise the first difference, in Dutch for the message of a refusal
    // ("tabel Personen ontbreekt", "trigger Wis bestaat niet in Vededuvezi", ...).
    // SqliteFout when the file cannot be read.
    static std::optional<std::string> Afwijking(const std::string& pad);

    // The start-up's schema steps, in its order, on the file at `pad` (which nothing else
    // has open): the migration where the file needs it, the schema script, the
    // write-ahead log. Failures are raised; a failed migration leaves the file as it was.
    static void BrengOpSchema(const std::string& pad);
};

} // namespace vdv
