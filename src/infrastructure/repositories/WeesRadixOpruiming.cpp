/*
 * Clears what combined charts still hold of parents that are gone, and then rewrites the database
 * file so that deleted content does not linger. The two reference methods run plain updates on the
 * caller's connection and let errors through, so the caller's transaction decides their fate. The
 * compaction has to come after that commit, since SQLite refuses VACUUM inside a transaction.
 */
#include "infrastructure/repositories/WeesRadixOpruiming.h"

#include "infrastructure/database/SqliteOpdracht.h"

#include <exception>
#include <string>

namespace vdv {

void WeesRadixOpruiming::ScrubWeesReferenties(const IDbVerbinding& conn)
{
    // One missing parent is enough to blank both texts, even when the other parent still exists.
    SqliteOpdracht(conn, "UPDATE Horoscopen SET Label = '', Plaatsnaam = '' "
                         "WHERE Type IN ('Composiet', 'Combine', 'Synastrie') AND ("
                         "(OuderRadix1Id IS NOT NULL AND OuderRadix1Id NOT IN (SELECT Id FROM Horoscopen)) OR "
                         "(OuderRadix2Id IS NOT NULL AND OuderRadix2Id NOT IN (SELECT Id FROM Horoscopen)))")
        .VoerUit();
    WisWeesOuderReferenties(conn);
}

void WeesRadixOpruiming::WisWeesOuderReferenties(const IDbVerbinding& conn)
{
    SqliteOpdracht(conn, "UPDATE Horoscopen SET OuderRadix1Id = NULL WHERE OuderRadix1Id IS NOT NULL AND "
                         "OuderRadix1Id NOT IN (SELECT Id FROM Horoscopen)")
        .VoerUit();
    // Each parent column has its own statement, so a chart that lost only one parent keeps the id
    // of the other.
    SqliteOpdracht(conn, "UPDATE Horoscopen SET OuderRadix2Id = NULL WHERE OuderRadix2Id IS NOT NULL AND "
                         "OuderRadix2Id NOT IN (SELECT Id FROM Horoscopen)")
        .VoerUit();
}

void WeesRadixOpruiming::VacuumEnCheckpoint(const IDbVerbinding& conn, ISternwaldLogger& logger,
                                            std::string_view context)
{
    try {
        // The connection's busy timeout (5 s) bounds how long both commands wait for
        // other connections.
        SqliteOpdracht(conn, "VACUUM;").VoerUit();
        // The checkpoint comes second because in WAL mode VACUUM itself writes the rebuilt pages
        // to the log.
        auto r = SqliteOpdracht(conn, "PRAGMA wal_checkpoint(TRUNCATE);").Lees();
        if (r.Stap()) {
            const int busy = r.Int32(0);
            // A blocked checkpoint is reported in the first column of the result row, not as an
            // error, so it must be tested here.
            if (busy != 0) {
                logger.Waarschuwing("[DB] wal_checkpoint(TRUNCATE) na " + std::string(context) +
                                    " kon niet volledig voltooien (busy=" + std::to_string(busy) +
                                    ") — het WAL-bestand kan nog leesbare restanten bevatten");
            }
        }
    } catch (...) {
        logger.Fout("[DB] VACUUM na " + std::string(context) +
                        " mislukt — vrije pagina's kunnen nog leesbare restanten bevatten",
                    std::current_exception());
    }
}

} // namespace vdv
