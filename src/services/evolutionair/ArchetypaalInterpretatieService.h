#pragma once

// The short interpretive paragraphs of the archetypes screen, in Dutch, English, German or
// French: Pluto and its polarity point, the nodal axis, Chiron, the Black Moon, the Vertex,
// a planetary node, an outer-planet world cycle, a Pluto cycle moment, the Pluto-node
// signatures, Pluto's aspect to a point and the lunation type. The caller computes the
// placements and passes plain values; each operation assembles one text from fixed labels
// and the phrases of ArchetypeFrasen.
//
// Language codes: exactly "en", "de" or "fr"; anything else (empty, "nl", "EN", "en-GB")
// is Dutch. Lines are separated by "\n", with no trailing line feed and no markup. French
// puts a no-break space before ":" and ";". A value outside its table (a sign, planet,
// phase, kind or signature) gives the table's general text; nothing is thrown or logged.
// Stateless; any thread may call it.

#include "core/enums/AspectTerminologie.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/LunatiePhase.h"
#include "core/enums/WereldcyclusFase.h"
#include "core/enums/Zodiac.h"
#include "core/interfaces/ISternwaldLogger.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vdv {

class ArchetypaalInterpretatieService {
public:
    using PuntNaamFunctie = std::function<std::string(AstroPoint)>;

    explicit ArchetypaalInterpretatieService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // Three lines (four with `plutoRetrograde`): Pluto's sign and house with the first
    // phrase of its sign's row, the polarity sign and house with the second phrase, and the
    // two rulers by `puntNaam`. `zonderHuizen` leaves both house labels out.
    std::string InterpreteerPlutoPolariteit(Zodiac plutoTeken, int plutoHuis, Zodiac polariteitsTeken,
                                            int polariteitsHuis, AstroPoint heerserPluto, AstroPoint heerserPolariteit,
                                            bool zonderHuizen, const PuntNaamFunctie& puntNaam, std::string_view taal,
                                            bool plutoRetrograde) const;
    // Two lines, both read from the South Node's sign row.
    std::string InterpreteerMaansknoopAs(Zodiac zuidTeken, int zuidHuis, Zodiac noordTeken, int noordHuis,
                                         bool zonderHuizen, std::string_view taal) const;
    std::string InterpreteerChiron(Zodiac teken, std::optional<int> huis, std::string_view taal) const;
    std::string InterpreteerZwarteMaan(Zodiac teken, std::optional<int> huis, std::string_view variantLabel,
                                       std::string_view taal) const;
    std::string InterpreteerVertex(Zodiac teken, std::optional<int> huis, std::string_view taal) const;
    // The sign of the ascending node with its house, and how that sign colours it.
    std::string InterpreteerPlaneetKnoop(AstroPoint planeet, Zodiac teken, std::optional<int> huis,
                                         std::string_view taal) const;
    // The phase text of one of the seven ordered pairs (Jupiter-Saturnus, Jupiter-Pluto,
    // Saturnus-Uranus, Saturnus-Neptunus, Saturnus-Pluto, Uranus-Neptunus, Uranus-Pluto);
    // a trine phase gives "<pair>: <phase>." and any other pair a general line.
    std::string InterpreteerBuitenplaneetCyclus(AstroPoint planeetA, AstroPoint planeetB, WereldcyclusFase fase,
                                                std::string_view taal) const;
    // The kind's text around the age, with one decimal in the number format of the current
    // culture (which the interface language sets), not of `taal`.
    std::string InterpreteerPlutoProxy(WereldcyclusFase soort, std::string_view taal, double leeftijdJaren) const;
    // `signatuur`: 0 conjunct a node, 1 conjunct the North Node, 2 conjunct the South Node,
    // 3 square the nodal axis.
    std::string InterpreteerPlutoKnoopSignatuur(int signatuur, AspectTerminologie terminologie,
                                                std::string_view taal) const;
    std::string InterpreteerPlutoAspect(AstroPoint punt, bool wassend, bool spanningsvol, std::string_view taal) const;
    std::string InterpreteerLunatieType(LunatiePhase phase, std::string_view taal) const;

private:
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
