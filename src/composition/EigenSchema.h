#pragma once

// Whether a database file holds a schema this program made: the one its schema script
// and start-up create, or an older generation that its migration brings to that one
// without losing rows. What counts is every object of the file: the tables with their
// columns (names, types, NULL or not, defaults, keys) and no constraint the program's own
// tables lack (a CHECK, a COLLATE, WITHOUT ROWID), the indexes with their columns, the
// foreign keys (a subset of the program's own, since a migrated table cannot gain them),
// and no trigger or view, which the program never creates and which would run on every
// later write.
//
// The program's schema is not written down a second time here: it is made on an empty
// file by the schema initialisation itself. A file of an older schema version (below the
// current one; the program stamps the current version only on a complete schema) is
// judged the way a start would treat it: a scratch copy is migrated, and must then match
// and keep its persons, charts and notes. Scratch files live in a private temporary folder that goes with the
// check.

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
