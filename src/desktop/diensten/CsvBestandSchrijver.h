#pragma once

// Writes the text of a CSV export to a file the user chooses: UTF-8 with a byte-order
// mark (EF BB BF), so spreadsheets read the accented names right. The caller builds the
// text (cells through CsvCel, rows ending in a line feed).
//
// The file is replaced atomically: the text goes to "<file>.tmp" beside it, is flushed,
// read back and only then renamed over the target, so a failed export leaves an earlier
// file of that name as it was. Blocking: runs on a worker thread, and so does the
// chooser it is given (the platform's blocking save picker).

#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/diensten/CsvUitkomst.h"

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace vdv {

class CsvBestandSchrijver {
public:
    // The path the user chose, or none when the user cancelled.
    using BestandKiezer = std::function<std::optional<std::string>()>;

    CsvBestandSchrijver() = delete;

    // The file written, nothing for a cancelled chooser, or the failure (logged as "[Export]
    // CSV schrijven mislukt - " with the shortened error text; a file the system would not
    // write is a BestandOpslaanFout of the chosen path with its reason). A stop request
    // before the rename throws GeannuleerdFout and leaves the target untouched.
    static CsvUitkomst SchrijfNaarKeuze(const BestandKiezer& kiezer, std::string_view tekst, ISternwaldLogger& logger,
                                        std::stop_token ct = {});
    // False only when writing failed; a cancelled chooser writes nothing and gives true.
    static bool Schrijf(const BestandKiezer& kiezer, std::string_view tekst, ISternwaldLogger& logger,
                        std::stop_token ct = {})
    {
        return SchrijfNaarKeuze(kiezer, tekst, logger, std::move(ct)).Gelukt;
    }
};

} // namespace vdv
