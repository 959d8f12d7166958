/*
 * Turns the caching headers of a tile response into the time the tile may be kept. UitKoppen
 * parses the raw header text into the fields, using LeesHttpDatum for Expires, and Bewaartermijn
 * later weighs those fields against the current time. Unreadable values shorten the term to zero
 * rather than fall back to the default of seven days.
 */
#include "core/wereldkaart/TegelCacheHeaders.h"

#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <string>

namespace vdv {

namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool GelijkZonderHoofdletters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool LeesGetal(std::string_view s, int& uit)
{
    // The whole text must be a number: std::from_chars stops at the first other character, so "8x"
    // is read as 8 but fails the check on the end pointer.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), uit);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

} // namespace

TegelCacheHeaders TegelCacheHeaders::UitKoppen(std::optional<std::string_view> cacheControl,
                                               std::optional<std::string_view> expires)
{
    TegelCacheHeaders h;
    if (cacheControl) {
        std::string_view rest = *cacheControl;
        while (!rest.empty()) {
            const auto komma = rest.find(',');
            const auto deel = Trim(rest.substr(0, komma));
            // The part after the comma is handled in the next round. Without a comma, substr above
            // has already taken everything and the empty rest ends the loop.
            rest = komma == std::string_view::npos ? std::string_view{} : rest.substr(komma + 1);
            const auto is = deel.find('=');
            // Without an equals sign the position is npos and the whole part is the name, as for
            // "no-store". Names that match neither directive are skipped.
            const auto naam = Trim(deel.substr(0, is));
            if (GelijkZonderHoofdletters(naam, "no-store")) {
                h.GeenOpslaan = true;
            } else if (GelijkZonderHoofdletters(naam, "max-age") && is != std::string_view::npos) {
                auto waarde = Trim(deel.substr(is + 1));
                // The value may be quoted, so max-age="60" reads the same as max-age=60. When the
                // directive occurs twice, the last one counts.
                if (waarde.size() >= 2 && waarde.front() == '"' && waarde.back() == '"')
                    waarde = waarde.substr(1, waarde.size() - 2);
                std::int64_t seconden = 0;
                const auto r = std::from_chars(waarde.data(), waarde.data() + waarde.size(), seconden);
                if (r.ec == std::errc::result_out_of_range) {
                    h.MaxAgeSeconden = INT64_MAX;
                } else if (r.ec == std::errc{} && r.ptr == waarde.data() + waarde.size() && seconden >= 0) {
                    h.MaxAgeSeconden = seconden;
                } else {
                    // A max-age that cannot be read: keep nothing rather than guess.
                    h.MaxAgeSeconden = 0;
                }
            }
        }
    }
    if (expires) {
        // An Expires that is not a valid date means "already expired".
        h.ExpiresTicks = LeesHttpDatum(Trim(*expires)).value_or(0);
    }
    return h;
}

std::int64_t TegelCacheHeaders::Bewaartermijn(std::int64_t nuTicks) const
{
    // The order is the precedence: no-store beats any max-age, and max-age beats Expires.
    if (GeenOpslaan) return 0;
    if (MaxAgeSeconden) {
        // Caps the age at about 461 billion seconds before multiplying, so the product cannot
        // overflow. The result is at most half the int64 range, which leaves room to add a
        // present-day tick count to it.
        constexpr std::int64_t grens = INT64_MAX / TicksPerSeconde / 2;
        return *MaxAgeSeconden > grens ? grens * TicksPerSeconde : *MaxAgeSeconden * TicksPerSeconde;
    }
    if (ExpiresTicks) return *ExpiresTicks > nuTicks ? *ExpiresTicks - nuTicks : 0;
    return ZevenDagenTicks;
}

std::optional<std::int64_t> TegelCacheHeaders::LeesHttpDatum(std::string_view t)
{
    // "Sun, 06 Nov 1994 08:49:37 GMT": 29 characters at fixed places.
    if (t.size() != 29 || t[3] != ',' || t[4] != ' ' || t[7] != ' ' || t[11] != ' ' || t[16] != ' ' || t[19] != ':' ||
        t[22] != ':' || t.substr(25) != " GMT")
        return std::nullopt;
    // Month names are compared with their exact case, unlike the directive names in UitKoppen.
    static constexpr std::array<std::string_view, 12> maanden{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int maand = 0;
    while (maand < 12 && maanden[static_cast<std::size_t>(maand)] != t.substr(8, 3)) ++maand;
    int dag = 0, jaar = 0, uur = 0, minuut = 0, seconde = 0;
    if (maand == 12 || !LeesGetal(t.substr(5, 2), dag) || !LeesGetal(t.substr(12, 4), jaar) ||
        !LeesGetal(t.substr(17, 2), uur) || !LeesGetal(t.substr(20, 2), minuut) || !LeesGetal(t.substr(23, 2), seconde))
        return std::nullopt;
    // Second 60 is let through for leap seconds; 23:59:60 comes out as midnight of the next day.
    if (uur > 23 || minuut > 59 || seconde > 60 || jaar < 1) return std::nullopt;
    const std::chrono::year_month_day datum{std::chrono::year{jaar},
                                            std::chrono::month{static_cast<unsigned>(maand + 1)},
                                            std::chrono::day{static_cast<unsigned>(dag)}};
    // Rejects days the month does not have, such as 30 Feb, before the conversion to a day count.
    if (!datum.ok()) return std::nullopt;
    const auto dagen = std::chrono::sys_days{datum}.time_since_epoch().count();
    // 06 Nov 1994 is day 9075, and 08:49:37 adds 31777 seconds, together 784111777. Dates before
    // 1970 give a negative number, which the epoch offset below makes up for.
    const std::int64_t seconden = static_cast<std::int64_t>(dagen) * 86400 + uur * 3600 + minuut * 60 + seconde;
    return UnixEpochTicks + seconden * TicksPerSeconde;
}

} // namespace vdv
