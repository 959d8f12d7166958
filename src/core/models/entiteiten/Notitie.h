#pragma once

// A dated log note on a chart: one row of the table Logboeknotities. The text keeps the
// note editor's inline markup ("[b]"…"[/b]" bold, "[i]"…"[/i]" italic). A mutable object
// held by std::shared_ptr and compared by identity.

#include "core/time/DateTime.h"

#include <optional>
#include <string>

namespace vdv {

class Notitie {
public:
    int Id = 0;
    int RadixId = 0; // the chart the note belongs to
    std::string Tekst;
    std::string Titel;
    DateTime AangemaaktOp = DateTime::UtcNow(); // UTC
    std::optional<DateTime> LaatstGewijzigdOp;  // UTC; none when never edited
};

} // namespace vdv
