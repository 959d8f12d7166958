#pragma once

// Folder PINs. The stored text binds the PIN to its folder ("Quorbelox:rid" + folder id +
// ":" + PIN), so a hash copied from one folder to another never opens it. Current form:
// "pbkdf2$<iterations>$<Base64 salt>$<Base64 key>"; databases of older versions still hold
// the unsalted form: 64 hexadecimal digits of SHA-256 over the same text.

#include "core/time/DateTime.h"

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace vdv {

class PincodeHelper {
public:
    // The bytes that are hashed for a PIN of a folder. Stored hashes depend on the domain
    // text: it must never change between builds that share a database.
    static std::string GehashteTekst(int mapId, std::string_view pin);

    static std::string Hash(int mapId, std::string_view pin);

    // An empty stored text means "no PIN" and never verifies. Never throws.
    static bool Verifieer(int mapId, std::string_view pin, std::string_view opgeslagen);

    // True for a stored text of the older unsalted form, which should be replaced after the
    // next successful check.
    static bool IsVerouderdeHash(std::string_view opgeslagen) noexcept;

    // Exactly four ASCII digits.
    static bool IsGeldigFormaat(std::string_view pin) noexcept;

    // Until when (universal time) further attempts are refused after `mislukt` failed
    // attempts, or nothing when there is no lock: 0-2 none, 3-5 30 s, 6-9 5 min, 10+ 1 h.
    // Both the folder PIN and the master password follow this table. `tijd` gives the
    // current universal time; an empty function is refused (ArgumentNullFout "tijd").
    static std::optional<DateTime> BerekenVergrendelingTot(int mislukt, const std::function<DateTime()>& tijd);
    static std::optional<DateTime> BerekenVergrendelingTot(int mislukt);

    static std::future<std::string> HashAsync(int mapId, std::string pin);
    static std::future<bool> VerifieerAsync(int mapId, std::string pin, std::string opgeslagen);
};

} // namespace vdv
