/*
 * Builds short phrases by picking words from the strings object the caller passes in and joining
 * them with fixed separators. Nothing is kept between calls, so the functions can be called in any
 * order. The lot texts are layered: ArabischLotFormuleMetBron starts from ArabischLotFormule,
 * which words its three terms through LotFormuleTekst, and then appends the citations from
 * LotBronTekst.
 */
#include "services/uurhoek/UurhoekTekstOpmaak.h"

#include "services/uurhoek/OordeelTekstHulp.h"

#include <vector>

namespace vdv {

using namespace oordeeltekst;

std::string UurhoekTekstOpmaak::RadicaliteitTekst(const RadicaliteitCheck& check, const IUurhoekOordeelStrings& s)
{
    if (check.Soort == RadicaliteitCheckSoort::Onbekend) return check.Omschrijving;
    // A check without a planet still goes to the wording, with an empty name in its place.
    const std::string planeet = check.Punt ? s.PlaneetNaam(*check.Punt) : std::string();
    return s.RadicaliteitMelding(check.Soort, planeet, check.Orb);
}

std::string UurhoekTekstOpmaak::SignificatorWaardigheden(const SignificatorInfo& sig, const IUurhoekOordeelStrings& s)
{
    return sig.Digniteit ? DigniteitTekst(*sig.Digniteit, s) : sig.WaardigheidsLabel;
}

std::string UurhoekTekstOpmaak::DigniteitTekst(const DignityScore& score, const IUurhoekOordeelStrings& s)
{
    std::vector<std::string> namen;
    const auto voeg = [&](bool heeft, EssentieleWaardigheidSoort soort) {
        if (heeft) namen.push_back(s.WaardigheidNaam(soort));
    };
    voeg(score.IsEigenTeken, EssentieleWaardigheidSoort::Domicilie);
    voeg(score.IsExaltatie, EssentieleWaardigheidSoort::Verhoging);
    voeg(score.IsTripliciteit, EssentieleWaardigheidSoort::Tripliciteit);
    voeg(score.IsTerm, EssentieleWaardigheidSoort::Term);
    voeg(score.IsGezicht, EssentieleWaardigheidSoort::Gezicht);
    voeg(score.IsDetriment, EssentieleWaardigheidSoort::Vernietiging);
    voeg(score.IsVal, EssentieleWaardigheidSoort::Val);
    // Reached only when all seven flags are false, so a planet whose sole flag is IsVal gets the
    // fall word and not the peregrine one.
    if (namen.empty()) return s.WaardigheidNaam(EssentieleWaardigheidSoort::Peregrien);
    return Verbind(namen, " + ");
}

std::string UurhoekTekstOpmaak::SterKwaliteitTekst(const std::optional<Lijst<AstroPoint>>& planeten,
                                                   std::string_view opgeslagenKwaliteit,
                                                   const IUurhoekOordeelStrings& s)
{
    // An absent list and an empty one are treated alike; joining zero names would leave no text to
    // show.
    if (!planeten || planeten->empty()) return std::string(opgeslagenKwaliteit);
    std::vector<std::string> namen;
    for (const AstroPoint p : *planeten) namen.push_back(s.PlaneetNaam(p));
    return Verbind(namen, "/");
}

std::string UurhoekTekstOpmaak::ItemTekst(const OmsingelingInfo& item, const IUurhoekOordeelStrings& s)
{
    return s.OmsingelingOmschrijving(s.PlaneetNaam(item.Punt), item.AfstandTotMars, item.AfstandTotSaturnus);
}

std::string UurhoekTekstOpmaak::CodeTekst(const ArabischLot& lot, const IUurhoekOordeelStrings& s)
{
    return lot.Soort != ArabischLotSoort::Onbekend ? s.LotNaam(lot.Soort) : lot.Naam;
}

std::string UurhoekTekstOpmaak::ArabischLotFormule(const ArabischLot& lot, const IUurhoekOordeelStrings& s)
{
    // All three terms are needed, since each is dereferenced below. If one is missing, the stored
    // formula is returned as it stands, without the notes.
    if (!lot.Basis || !lot.Plus || !lot.Min) return lot.Formule;
    // With Ascendant, Cusp (Huis 8) and Punt as terms this gives "Asc + ", the cusp word, " 8 − "
    // and the planet's name.
    std::string tekst = Plak(
        {LotFormuleTekst(*lot.Basis, s), " + ", LotFormuleTekst(*lot.Plus, s), " − ", LotFormuleTekst(*lot.Min, s)});
    if (lot.IsTerugval) tekst += Plak({" (", s.LotFormuleWoord(LotFormuleWoordSoort::OnderDeStralen), ")"});
    if (lot.IsNachtFormule) tekst += Plak({" (", s.LotFormuleWoord(LotFormuleWoordSoort::Nacht), ")"});
    return tekst;
}

std::string UurhoekTekstOpmaak::ArabischLotFormuleMetBron(const ArabischLot& lot, const IUurhoekOordeelStrings& s)
{
    std::string tekst = ArabischLotFormule(lot, s);
    // Without a source no separator is added. A stored formula returned by the fallback does still
    // get its source appended.
    if (!lot.Bron || lot.Bron->empty()) return tekst;
    return Plak({tekst, s.LotFormuleWoord(LotFormuleWoordSoort::Puntkomma),
                 s.LotFormuleWoord(LotFormuleWoordSoort::Bron), s.LotFormuleWoord(LotFormuleWoordSoort::Dubbelepunt),
                 LotBronTekst(*lot.Bron, s)});
}

std::string UurhoekTekstOpmaak::LotBronTekst(std::string_view bron, const IUurhoekOordeelStrings& s)
{
    // The lambda calls the wording's own LotBronTekst, which takes a LotBron, so this function
    // does not recurse.
    return LotBronnenIn(
        bron, [&](LotBron b) { return s.LotBronTekst(b); }, s.LotFormuleWoord(LotFormuleWoordSoort::Puntkomma));
}

std::string UurhoekTekstOpmaak::LotFormuleTekst(const LotTerm& term, const IUurhoekOordeelStrings& s)
{
    // Huis is read only for the two cusp kinds, and Punt only for the kind of that name.
    switch (term.Soort) {
    case LotTermSoort::Ascendant:
        return "Asc";
    case LotTermSoort::Punt:
        return s.PlaneetNaam(term.Punt);
    case LotTermSoort::Fortuin:
        return s.LotFormuleWoord(LotFormuleWoordSoort::Fortuin);
    case LotTermSoort::Geest:
        return s.LotFormuleWoord(LotFormuleWoordSoort::Geest);
    case LotTermSoort::Cusp:
        return Plak({s.LotFormuleWoord(LotFormuleWoordSoort::Cusp), " ", std::to_string(term.Huis)});
    case LotTermSoort::HeerVanCusp:
        return Plak({s.LotFormuleWoord(LotFormuleWoordSoort::Heer), " ", std::to_string(term.Huis)});
    }
    // A kind without a case ends here as an empty string, leaving a gap beside the operator in the
    // formula.
    return {};
}

} // namespace vdv
