/*
 * Turns one rule record into a finished sentence. Omschrijving fetches the current culture and
 * passes it to Regel, which formats the numbers, picks the sentence by rule kind and return type,
 * and calls ThemaNaam for the kinds that mention a theme; Omschrijving then adds the R33 wrapping.
 * The words come from the text object passed in but the number format from the current culture, so
 * a caller who wants one language throughout has to keep the two in step. Nothing is stored
 * between calls.
 */
#include "localization/relocatie/DiscepoloRegelTeksten.h"

#include "core/base/Enum.h"
#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"
#include "localization/astro/AstroTeksten.h"

#include <optional>

namespace vdv {

std::string DiscepoloRegelTeksten::ThemaNaam(SolaarThema thema, const IAppStrings& s)
{
    // There is no default case, so a compiler that checks enum switches can report a theme added
    // without a name here. A value that matches no case drops out of the switch to the throw
    // below.
    switch (thema) {
    case SolaarThema::Geen:
        return std::string(s.ThemaGeen());
    case SolaarThema::Geld:
        return std::string(s.ThemaGeld());
    case SolaarThema::Familie:
        return std::string(s.ThemaFamilie());
    case SolaarThema::Gezondheid:
        return std::string(s.ThemaGezondheid());
    case SolaarThema::Carriere:
        return std::string(s.ThemaCarriere());
    case SolaarThema::Liefde:
        return std::string(s.ThemaLiefde());
    }
    // The number goes into the message because a value outside the enumeration has no name to
    // print.
    throw ArgumentBuitenBereikFout("Onbekend solaar-thema: " + std::to_string(AlsGetal(thema)), "thema");
}

namespace {

// The sentence of the rule kind, or none for a kind the rule set does not know.
std::optional<std::string> Regel(const DiscepoloRegelTekst& t, const IAppStrings& s, const Cultuur& cultuur,
                                 LocatieReturnSoort soort)
{
    // The lines of a lunar return name its points and houses as the lunar return's.
    const bool lr = soort == LocatieReturnSoort::Lunaar;
    // Every argument is formatted once, in the current culture, and handed on as text, so
    // that each language may place it where its grammar wants it.
    const std::string graden = FormatteerGetal(t.Graden, "F1", cultuur);
    const std::string graden2 = FormatteerGetal(t.Graden2, "F1", cultuur);
    const std::string huis = FormatteerGetal(t.Huis, "D", cultuur);
    const std::string aantal = FormatteerGetal(t.Aantal, "D", cultuur);
    const std::string aantal2 = FormatteerGetal(t.Aantal2, "D", cultuur);
    // The names are looked up through lambdas, so only the cases that call them do the work. This
    // matters most for the theme: ThemaNaam throws on an unknown value, and here that can happen
    // only for BeschermdHuis and ThemaHuis, the two kinds that print it.
    const auto punt = [&] { return AstroTeksten::PuntNaam(t.Punt, s); };
    const auto punt2 = [&] { return AstroTeksten::PuntNaam(t.Punt2, s); };
    const auto thema = [&] { return DiscepoloRegelTeksten::ThemaNaam(t.Thema, s); };

    // The order of the arguments in each case is a contract with the texts in every language.
    // Swapping two of them compiles without complaint, since they are all strings, but puts a
    // count where a house belongs.
    switch (t.Soort) {
    case DiscepoloRegelSoort::NataleAscInSrHuis:
        return FormatteerTekst(cultuur, (lr ? s.DiscepoloNataleAscInLrHuis() : s.DiscepoloNataleAscInSrHuis()), huis);
    case DiscepoloRegelSoort::StelliumInSrHuis:
        return FormatteerTekst(cultuur, (lr ? s.DiscepoloStelliumInLrHuis() : s.DiscepoloStelliumInSrHuis()), aantal,
                               huis);
    case DiscepoloRegelSoort::SrPlaneetInSrHuis:
        return FormatteerTekst(cultuur, (lr ? s.DiscepoloLrPlaneetInLrHuis() : s.DiscepoloSrPlaneetInSrHuis()), punt(),
                               huis);
    case DiscepoloRegelSoort::JupiterBistabiel:
        return std::string(lr ? s.DiscepoloLrJupiterBistabiel() : s.DiscepoloSrJupiterBistabiel());
    case DiscepoloRegelSoort::JupiterGeldThema:
        return FormatteerTekst(cultuur, (lr ? s.DiscepoloLrJupiterGeldThema() : s.DiscepoloSrJupiterGeldThema()), huis);
    case DiscepoloRegelSoort::PlanetenInHuis11:
        return FormatteerTekst(cultuur, (lr ? s.DiscepoloPlanetenInLrHuis11() : s.DiscepoloPlanetenInSrHuis11()),
                               aantal);
    // This sentence has a single version for both returns, as have R13HardAspect and
    // SaturnusDududeridZone, so lr plays no part in it.
    case DiscepoloRegelSoort::SplitStellium:
        return FormatteerTekst(cultuur, s.DiscepoloSplitStellium(), aantal, aantal2);
    case DiscepoloRegelSoort::MarsSaturnusSamen:
        return FormatteerTekst(cultuur, (lr ? s.DiscepoloLrMarsSaturnusSamen() : s.DiscepoloSrMarsSaturnusSamen()),
                               huis);
    case DiscepoloRegelSoort::BeschermdHuis:
        return FormatteerTekst(cultuur,
                               (lr ? s.DiscepoloLrPlaneetInBeschermdHuis() : s.DiscepoloSrPlaneetInBeschermdHuis()),
                               punt(), huis, thema());
    case DiscepoloRegelSoort::ThemaHuis:
        return FormatteerTekst(cultuur, (lr ? s.DiscepoloLrPlaneetInThemaHuis() : s.DiscepoloSrPlaneetInThemaHuis()),
                               punt(), huis, thema());
    case DiscepoloRegelSoort::R13HardAspect:
        return FormatteerTekst(cultuur, s.DiscepoloR13HardAspect(), punt(), punt2());
    case DiscepoloRegelSoort::SlechteSrVerdubbeld:
        return std::string(lr ? s.DiscepoloSlechteLrBuitenplaneet() : s.DiscepoloSlechteSrBuitenplaneet());
    case DiscepoloRegelSoort::JupiterConjunctMc:
        return FormatteerTekst(cultuur, (lr ? s.DiscepoloJupiterConjunctLrMc() : s.DiscepoloJupiterConjunctSrMc()),
                               graden);
    case DiscepoloRegelSoort::JupiterGunstigHuis:
        return FormatteerTekst(cultuur, (lr ? s.DiscepoloJupiterInLrHuis() : s.DiscepoloJupiterInSrHuis()), huis);
    case DiscepoloRegelSoort::BenefiekConjunctMc:
        return FormatteerTekst(cultuur, (lr ? s.DiscepoloPlaneetConjunctLrMc() : s.DiscepoloPlaneetConjunctSrMc()),
                               punt(), graden);
    // Each distance comes before the point it belongs to. With Graden 2.5 and Graden2 4 under a
    // Dutch culture the arguments are "2,5", the first point, "4,0" and the second point.
    case DiscepoloRegelSoort::SaturnusDududeridZone:
        return FormatteerTekst(cultuur, s.DiscepoloSaturnusDududeridZone(), graden, punt(), graden2, punt2());
    case DiscepoloRegelSoort::SaturnusZelfdeHuis:
        return FormatteerTekst(cultuur, (lr ? s.DiscepoloSaturnusSamenInLrHuis() : s.DiscepoloSaturnusSamenInSrHuis()),
                               punt(), huis);
    }
    return std::nullopt;
}

} // namespace

std::string DiscepoloRegelTeksten::Omschrijving(const DiscepoloRegelTekst& t, const IAppStrings& s,
                                                LocatieReturnSoort soort)
{
    const Cultuur& cultuur = Cultuur::Huidig();
    std::optional<std::string> regel = Regel(t, s, cultuur, soort);
    // Checked before the R33 test, so an unknown kind throws whether or not the rule is cancelled.
    if (!regel) {
        throw ArgumentBuitenBereikFout("Onbekende Discepolo-regelsoort: " + std::to_string(AlsGetal(t.Soort)), "Soort");
    }
    if (t.OnderdruktDoorR33) return FormatteerTekst(cultuur, s.DiscepoloOnderdruktDoorR33(), *regel);
    // Dereferencing the moved optional gives an rvalue, so the sentence is moved into the result
    // and not copied.
    return *std::move(regel);
}

} // namespace vdv
