/*
 * Looks up a fixed Dutch topic text with its points of attention by house number. Hint checks the
 * range and then copies one row out of a table that is built once and shared by later calls.
 */
#include "services/uurhoek/TopicHinter.h"

#include <array>

namespace vdv {

namespace {

// The table is a function-local static, so it is built on the first call, and the language
// guarantees that this happens once even with several threads. Because callers get copies from the
// same rows, two hints of one house share their list, which the equality of TopicHint depends on.
const std::array<TopicHinter::TopicHint, 12>& Tabel()
{
    using H = TopicHinter::TopicHint;
    // The position of a row is its house number minus one. Inserting or swapping rows therefore
    // moves topics to other houses without an error.
    static const std::array<H, 12> tabel{{
        {"Eigen gezondheid, lichaam, persoon",
         {"L1 en Ascendant zijn primair", "Maan als medesignificator extra belangrijk",
          "Let op Maan-snelheid en -fase"}},
        {"Geld, bezit, verdiensten",
         {"L2 + Gelukspunt gezamenlijk beoordelen", "Jupiter als natuurlijke significator van welvaart",
          "Kijk naar dispositor van L2"}},
        {"Broers/zussen, korte reizen, communicatie",
         {"L3 als primair; Mercurius als natuurlijk", "H9 als tegenhanger (verre reis vs korte)",
          "Volgend aspect van de Maan voor het tempo"}},
        {"Thuis, vader, vastgoed",
         {"L4 primair; Zon = vader (dag), Saturnus = grond", "Voor huis/koop: L4 conditie + cusp-aspecten",
          "Let op vaste sterren op IC"}},
        {"Kinderen, liefdesaffaires, speculatie",
         {"L5 primair; Maan vruchtbaarheid bij kindvraag", "Bij liefdesaffaire: Venus + H5-heerser",
          "Jupiter natuurlijk voor kinderen"}},
        {"Gezondheid, werk, ondergeschikten",
         {"L6 + Mars (acuut) + Saturnus (chronisch)", "Maan void of course = zaak loopt spaak (werkzoeken)",
          "H1 vs H6: hoe sterk is vrager ten opzichte van kwaal?"}},
        {"Partner, huwelijk, open vijanden, contracten",
         {"L7 primair; Venus natuurlijk bij liefdesvraag", "Kijk naar wederzijdse receptie L1↔L7",
          "Bij rechtszaak: H1 vs H7, Jupiter = rechter"}},
        {"Dood, erfenis, andermans geld, transformaties",
         {"L8 primair; Saturnus natuurlijk voor dood/einde", "Bij erfenis: L8 + L2 (hun bezit vanuit H7)",
          "Pars Mortis (Doodspunt) als extra indicator"}},
        {"Verre reizen, studie, religie, recht",
         {"L9 primair; Jupiter natuurlijk", "Bij studievraag: L9 + Mercurius", "Bij rechtszaak: bekijk L1 vs L7 ook"}},
        {"Carrière, reputatie, overheid, vader (nacht)",
         {"L10 primair; Zon natuurlijk (autoriteit)", "Bij sollicitatie: L10-heerser + Maan receptie",
          "Bij vraag over chef: turn naar H10 van H10 = H7"}},
        {"Vrienden, hoop, wensen, bondgenoten",
         {"L11 primair; Jupiter natuurlijk (vriend)", "Bij hoopvraag: check L1 aspect met L11-heerser",
          "Vriendenpunt (H11-lot) als context"}},
        {"Verborgen vijanden, gevangenschap, zelfsabotage",
         {"L12 primair; Saturnus natuurlijk", "Bij vermoed verraad: L12 aspect naar L1/L7",
          "Ernstige Mars/Saturnus in H12 = concrete bedreiging"}},
    }};
    return tabel;
}

} // namespace

TopicHinter::TopicHint TopicHinter::Hint(int huis)
{
    // This must come before the lookup: house 0 would turn into index -1, a huge number once
    // converted to size_t, and operator[] does not check its range.
    if (huis < 1 || huis > 12) return TopicHint{"Overig", {}};
    // House 7 reads index 6.
    return Tabel()[static_cast<std::size_t>(huis - 1)];
}

} // namespace vdv
