#pragma once

// The start-up's low-disk check, at most once per UTC calendar day: which of the
// database's and the log's disks to warn about, if any.

#include "core/time/DateTime.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vdv {

class SchijfControle {
public:
    using VrijeRuimteFunctie = std::function<std::optional<std::int64_t>(const std::string& pad)>;
    using RootFunctie = std::function<std::string(const std::string& pad)>;

    struct Waarschuwing {
        std::int64_t VrijeBytes = 0;
        std::string Pad;
        friend bool operator==(const Waarschuwing&, const Waarschuwing&) = default;
    };

    static constexpr std::int64_t Grens = 104'857'600; // 100 MiB; exactly this much still warns

    SchijfControle() = delete;

    // Whether a warning was already given on the UTC date of `nuUtc` (the stored moment is
    // taken as UTC whatever its kind).
    static bool VandaagAlGewaarschuwd(const std::optional<DateTime>& laatsteUtc, const DateTime& nuUtc);

    // The disk to warn about: the database path alone when the log has no root or shares
    // the database's root (ignoring case), else both, database first; of the queries that
    // succeeded and found at most Grens bytes, the one with the least space (the first on
    // a tie). None when no such query.
    static std::optional<Waarschuwing> Bepaal(const std::string& databasePad, const std::string& logPad,
                                              const VrijeRuimteFunctie& vrijeRuimte, const RootFunctie& root);

    // "[Schijf] Weinig ruimte: <MB> MB vrij op <root>".
    static std::string LogRegel(const Waarschuwing& w, const RootFunctie& root);
};

} // namespace vdv
