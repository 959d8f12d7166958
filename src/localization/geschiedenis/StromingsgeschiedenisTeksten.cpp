/*
 * Finds a topic by key and a language by code, then turns the static texts into a record that owns
 * its strings. VoorOnderwerp does the search and MaakRecord the copying, so callers never hold
 * views into the tables.
 */
#include "localization/geschiedenis/StromingsgeschiedenisTeksten.h"

#include "localization/TaalTabelIndex.h"
#include "localization/geschiedenis/StromingsgeschiedenisTekst.h"

#include <string>
#include <vector>

namespace vdv {

namespace geschiedenis {

// Copies field by field in declaration order and keeps the order of each list. The finished
// vectors are moved into their lists, which spares a second copy of the strings.
StromingsgeschiedenisData MaakRecord(std::string_view sleutel, const StromingsgeschiedenisTekst& t)
{
    std::vector<HistorischeBron> bronnen;
    for (const auto& b : t.Bronnen) {
        bronnen.push_back({std::string(b.Titel), std::string(b.Auteur), std::string(b.Jaartal),
                           std::string(b.Omschrijving), std::string(b.Url)});
    }
    std::vector<ToggleOnderbouwing> onderbouwingen;
    for (const auto& o : t.Onderbouwingen) {
        onderbouwingen.push_back({std::string(o.ToggleNaam), std::string(o.WanneerToegevoegd), std::string(o.DoorWie),
                                  std::string(o.Rationale), std::string(o.Tegenargument)});
    }
    std::vector<CrossReference> verwijzingen;
    for (const auto& v : t.CrossReferences) verwijzingen.push_back({std::string(v.Tekst), std::string(v.DoelScherm)});
    return {std::string(sleutel),
            std::string(t.KorteIntroductie),
            std::string(t.OorsprongTekst),
            Lijst<HistorischeBron>::Nieuw(std::move(bronnen)),
            std::string(t.EvolutieTekst),
            Lijst<ToggleOnderbouwing>::Nieuw(std::move(onderbouwingen)),
            Lijst<CrossReference>::Nieuw(std::move(verwijzingen))};
}

} // namespace geschiedenis

StromingsgeschiedenisData StromingsgeschiedenisTeksten::VoorOnderwerp(std::string_view onderwerp,
                                                                      std::string_view taalCode)
{
    using Onderwerp = const geschiedenis::StromingsgeschiedenisTekst& (*)(std::size_t);
    struct Rij {
        std::string_view Sleutel;
        Onderwerp Tekst;
    };
    // Keys are unique, so row order does not affect the result. A new topic cannot be found until
    // it has a row here.
    static constexpr Rij kOnderwerpen[] = {
        {"Heerschap", &geschiedenis::Heerschap},
        {"Digniteiten", &geschiedenis::Digniteiten},
        {"Tijdsheren", &geschiedenis::Tijdsheren},
        {"Archetypen", &geschiedenis::Archetypen},
    };
    // An unknown code skips the search and an unknown topic runs out of the loop, so both end at
    // the same placeholder. Matching is exact: "heerschap" finds nothing.
    if (const auto taal = TaalTabelIndex(taalCode)) {
        for (const auto& r : kOnderwerpen) {
            if (r.Sleutel == onderwerp) return geschiedenis::MaakRecord(onderwerp, r.Tekst(*taal));
        }
    }
    const std::string streep = "\u2014";
    return {std::string(onderwerp), streep, streep, {}, streep, {}, {}};
}

} // namespace vdv
