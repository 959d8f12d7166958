/*
 * Turns detected mutual receptions into display rows by looking up both points in the positions
 * for their signs and writing out the kind as text. One point that cannot be found ends the whole
 * conversion with an exception, so a caller gets a row for each reception or no list at all.
 */
#include "services/klassiek/MutueleReceptieAdapter.h"

#include "core/base/Fouten.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/values/ZodiacHelper.h"

namespace vdv {

namespace {

Zodiac TekenVan(AstroPoint punt, std::span<const PuntPositie> posities)
{
    const auto positie = PuntPositieExtensions::FindByPunt(posities, punt);
    if (!positie) {
        throw OngeldigeBewerkingFout("MutueleReceptieAdapter: " + NaamOfGetal(punt) +
                                     " uit WederzijdseReceptie niet gevonden in posities.");
    }
    // A longitude that yields no sign is shown as Ram; only a missing point throws.
    return ZodiacHelper::TekenVan(positie->Longitude).value_or(Zodiac::Ram);
}

} // namespace

std::string MutueleReceptieAdapter::TypeTekst(ReceptieType type)
{
    switch (type) {
    case ReceptieType::Domicilie:
        return "Domicilie";
    case ReceptieType::Verhoging:
        return "Verhoging";
    case ReceptieType::Gemengd:
        return "Gemengd (Domicilie/Verhoging)";
    case ReceptieType::Tripliciteit:
        return "Tripliciteit";
    case ReceptieType::Term:
        return "Term";
    case ReceptieType::Gezicht:
        return "Gezicht";
    }
    // Reached for values without a case above. Leaving out a default lets a compiler with switch
    // warnings report a kind that was added to the enum but not here.
    return NaamOfGetal(type);
}

MutueleReceptie MutueleReceptieAdapter::NaarMutueleReceptie(const WederzijdseReceptie& receptie,
                                                            std::span<const PuntPositie> posities)
{
    const Zodiac tekenA = TekenVan(receptie.PuntA, posities);
    const Zodiac tekenB = TekenVan(receptie.PuntB, posities);
    // Carries the kind both as label and as enum value, so code can test the kind without parsing
    // the text.
    return MutueleReceptie{receptie.PuntA, tekenA, receptie.PuntB, tekenB, TypeTekst(receptie.Type), receptie.Type};
}

std::vector<MutueleReceptie> MutueleReceptieAdapter::Converteer(std::span<const WederzijdseReceptie> recepties,
                                                                std::span<const PuntPositie> posities)
{
    std::vector<MutueleReceptie> uit;
    uit.reserve(recepties.size());
    for (const auto& r : recepties) uit.push_back(NaarMutueleReceptie(r, posities));
    return uit;
}

} // namespace vdv
