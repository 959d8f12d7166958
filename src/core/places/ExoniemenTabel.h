#pragma once

// The exonym table: about 900 well-known places with their Dutch, English, German and French
// names and variant spellings. It lets a label show Keulen or Cologne for a place that the
// places database calls Köln, and lets a search for an exonym find the place.
//
// The shipped table is a gzip-compressed UTF-8 TSV embedded in the binary, read once on
// first use of Instance(). Every name is folded (Normaliseer) into one index, so a lookup
// costs one fold per candidate name, a binary search among the sorted keys and a scan of
// the few rows that share the key.

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/places/ExoniemTreffer.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

class ExoniemenTabel {
public:
    // One line of the table.
    struct Rij {
        int GeonameId = 0;
        std::string LandIso; // ISO 3166 alpha-2, upper case
        double Lat = 0.0;
        double Lon = 0.0;
        std::int64_t Pop = 0;
        std::string Naam; // as the places database spells it
        std::string Nl;
        std::string En;
        std::string De;
        std::string Fr;
        Lijst<std::string> Varianten;

        // A place that shares its name with a better-known one: it can be the nearest match
        // of a label lookup (which then keeps the input name) but never a search hit.
        bool IsBlokkeerrij() const noexcept { return Nl.empty() && En.empty() && De.empty() && Fr.empty(); }

        VDV_RECORD(Rij, GeonameId, LandIso, Lat, Lon, Pop, Naam, Nl, En, De, Fr, Varianten)
    };

    // An empty table that was never loaded.
    ExoniemenTabel() = default;
    ExoniemenTabel(std::vector<Rij> rijen, bool isGeladen);

    // The table of the process, read from the embedded resource on first use (thread-safe,
    // once). An unreadable resource gives an empty table with IsGeladen() false.
    static const ExoniemenTabel& Instance();

    // Reads the embedded resource. Never throws: any failure gives an empty, unloaded table.
    static ExoniemenTabel Laad();
    // The same for any gzip-compressed table.
    static ExoniemenTabel LaadUitGzip(std::span<const unsigned char> gzip);
    // Parses the uncompressed text (a leading byte-order mark is skipped). Malformed lines
    // are skipped without a message.
    static ExoniemenTabel UitTekst(std::string_view tekst);

    bool IsGeladen() const noexcept { return isGeladen_; }
    const std::vector<Rij>& Rijen() const noexcept { return rijen_; }
    // The row numbers (ascending) whose names fold to the key; empty for an unknown key.
    std::vector<int> RijenVoorSleutel(std::string_view sleutel) const;

    // The name to show for a place of the places database in language `taal` ("nl", "en",
    // "de", "fr"): the exonym of the nearest row of that name within the row's radius.
    std::string ZoekWeergavenaam(std::string_view naam, std::string_view landIso, std::string_view taal,
                                 double latitude, double longitude) const;
    // The same for a place known only by name and country; a name that two rows of the country
    // share is ambiguous and is returned unchanged.
    std::string ZoekWeergavenaamZonderCoordinaten(std::string_view naam, std::string_view landIso,
                                                  std::string_view taal) const;
    // The places whose names fold to the same key as the search text (blocking rows excluded).
    std::vector<ExoniemTreffer> ZoekTreffer(std::string_view zoektekst) const;

    // Index key of a name: canonical decomposition, non-spacing marks dropped, invariant
    // lower case, then only letters and decimal digits kept. "'s-Hertogenbosch" -> "shertogenbosch".
    static std::string Normaliseer(std::string_view tekst);
    // Normaliseer after spelling out German umlauts and ß: "Köln" -> "koeln".
    static std::string NormaliseerDuits(std::string_view tekst);
    // Great-circle distance in kilometres (haversine, earth diameter 12742 km).
    static double AfstandKm(double lat1, double lon1, double lat2, double lon2) noexcept;
    // Search radius of a place in kilometres: 3 + 0.02 * sqrt(population).
    static double StraalKm(std::int64_t populatie) noexcept;
    // The name itself, then each part of a "Brussel - Bruxelles" style double name.
    static std::vector<std::string> Kandidaten(std::string_view naam);
    static bool IsOndersteundeTaal(std::string_view taal) noexcept;
    static const std::string& NaamInTaal(const Rij& rij, std::string_view taal) noexcept;
    // True when every letter lies in a Latin block (Basic Latin to IPA, Latin Extended
    // Additional, C and D); digits, blanks and punctuation do not count.
    static bool IsLatijnsSchrift(std::string_view tekst);

private:
    std::string KiesNaam(const Rij& rij, std::string_view invoer, std::string_view taal) const;

    // The rows of key k (ascending, sorted keys): rijNummers_[rijBegin_[k] .. rijBegin_[k + 1]).
    std::span<const int> RijenVan(std::string_view sleutel) const;
    std::string_view Sleutel(std::size_t k) const;

    std::vector<Rij> rijen_;
    // The index, compact as the table lives as long as the program: the folded keys in one
    // text, sorted, each at sleutelBegin_[k] .. sleutelBegin_[k + 1], and their rows.
    std::string sleutelTekst_;
    std::vector<std::uint32_t> sleutelBegin_;
    std::vector<std::uint32_t> rijBegin_;
    std::vector<int> rijNummers_;
    bool isGeladen_ = false;
};

} // namespace vdv
