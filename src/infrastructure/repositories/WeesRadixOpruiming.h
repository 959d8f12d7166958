#pragma once

// Repairs of charts that point to removed charts, and the compaction after a deletion.
//
// Combined charts keep the ids of their parent charts in OuderRadix1Id/OuderRadix2Id,
// without a foreign key. ScrubWeesReferenties runs inside the deleting transaction:
//   1. composites, Davison charts and synastries (stored type exactly "Composiet",
//      "Combine" or "Synastrie") with a dangling parent lose their label and place, so
//      no trace of the removed person stays in them;
//   2. and 3. every dangling parent id becomes NULL.
// The first statement must run before the other two: it finds its charts through the
// very references they clear. The whole table is looked at, so older dangling
// references are repaired too.
//
// VacuumEnCheckpoint runs after the commit, on the same connection: VACUUM, then a
// TRUNCATE checkpoint of the write-ahead log, so no readable remains of the removed rows
// stay in free pages or in the log. It never raises; problems only reach the log.

#include "core/interfaces/IDbVerbinding.h"
#include "core/interfaces/ISternwaldLogger.h"

#include <string_view>

namespace vdv {

class WeesRadixOpruiming {
public:
    WeesRadixOpruiming() = delete;

    static void ScrubWeesReferenties(const IDbVerbinding& conn);
    // Statements 2 and 3 alone (the chart delete keeps labels and places).
    static void WisWeesOuderReferenties(const IDbVerbinding& conn);

    // `context` names what was deleted: "verwijderen persoon 12".
    static void VacuumEnCheckpoint(const IDbVerbinding& conn, ISternwaldLogger& logger, std::string_view context);
};

} // namespace vdv
