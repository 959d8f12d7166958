/*
 * Words the English reference texts that a language class inherits unless it overrides them. Short
 * pieces are joined with Plak, while texts holding a fractional number go through FormatteerTekst
 * with the invariant culture. Nothing is looked up or judged here: names arrive worded and flags
 * arrive decided, so each caller must pick the member that fits the chart.
 */
#include "services/uurhoek/IUurhoekOordeelStrings.h"

#include "services/uurhoek/OordeelTekstHulp.h"

namespace vdv {

using namespace oordeeltekst;

std::string IUurhoekOordeelStrings::OnderDeStralen(Tekst naam) const
{
    // The 17° is fixed text, not a test; a caller that uses another limit makes the line untrue.
    return Plak({naam, " under the Sun's beams (< 17°) — hindered but not combust"});
}

std::string IUurhoekOordeelStrings::DeclinatieParallelTekst(Tekst naamA, Tekst naamB, double orb) const
{
    // F2 keeps two decimals, so an orb of 0.5 reads "0.50°" in every culture.
    return FormatteerTekst(Cultuur::Invariant(), "Declination parallel (hidden conjunction): {0} ↔ {1} ({2:F2}°)",
                           naamA, naamB, orb);
}

std::string IUurhoekOordeelStrings::ContraParallel(Tekst naamA, Tekst naamB, double orb) const
{
    return FormatteerTekst(Cultuur::Invariant(), "Contra-parallel (hidden opposition): {0} ↔ {1} ({2:F2}°)", naamA,
                           naamB, orb);
}

std::string IUurhoekOordeelStrings::OmsingelingGemitigeerd() const
{
    // The indent and arrow make this a follow-up to a besiegement line, so it reads wrongly on its
    // own.
    return "  → Mars and Saturn in mutual reception — besiegement mitigated";
}

std::string IUurhoekOordeelStrings::MaanVoidOfCourseZacht() const
{
    // The four signs are spelled out here, so the caller's choice of softer signs must match them.
    return "Moon void of course, but softer (in Cancer/Taurus/Sagittarius/Pisces) — matter may still come about, with "
           "delay";
}

std::string IUurhoekOordeelStrings::DispositorKetenTekst(Tekst startNaam, Teksten keten, bool eindigtInEigenTeken,
                                                         bool isCyclisch) const
{
    // The own-sign flag is tested first and wins if both are set. With neither set the line ends
    // in a bare full stop, as for a chain that stops at a ruler outside the chart.
    return Plak({"Dispositor chain ", startNaam, ": ", Verbind(keten, " → "),
                 eindigtInEigenTeken ? " (ends in own sign — final dispositor)."
                 : isCyclisch        ? " (cyclic — no final dispositor)."
                                     : "."});
}

std::string IUurhoekOordeelStrings::EindDispositor(Tekst startNaam, Tekst eindNaam) const
{
    // Worded names are compared, not planets, so both must come from the same naming. "Mars" twice
    // gives the one-planet sentence, which avoids saying that its chain ends with itself.
    if (startNaam == eindNaam)
        return Plak(
            {startNaam, " in its own sign is the final dispositor of its chain — ", startNaam, " holds the reins"});
    return Plak({"Dispositor chain of ", startNaam, " ends with ", eindNaam, " in its own sign — ", eindNaam,
                 " holds the reins"});
}

std::string IUurhoekOordeelStrings::DispositorKetenCyclisch() const
{
    return "Dispositor chain cyclic — no final dispositor";
}

std::string IUurhoekOordeelStrings::AfgeleidHuis(int vanafHuis, int relatiefHuis, int radixHuis) const
{
    // All three numbers are printed as given; the caller does the counting. House 2 seen from
    // house 7 is radix house 8, since the origin itself counts as 1.
    return Plak({"Derived from house ", Heel(vanafHuis), ": house ", Heel(relatiefHuis),
                 " seen from that origin → house ", Heel(radixHuis), " in the radix."});
}

std::string IUurhoekOordeelStrings::MaanVorigAspectTekst(Tekst aspect, Tekst planeetNaam, bool wasPositief) const
{
    return Plak({"Moon just separated from ", MetLidwoord(aspect), " with ", planeetNaam,
                 wasPositief ? " — favourable recent event" : " — unfavourable recent event"});
}

std::string IUurhoekOordeelStrings::MalefiekAspect(Tekst malefiekNaam, Tekst aspect, Tekst significatorNaam,
                                                   bool isApplying, double orb) const
{
    // isApplying fills both {1} and {5}, which keeps the motion and its meaning in step. An
    // applying square of Saturn to Venus at 2.5 reads "Saturn applying square with Venus (2.5°) —
    // general malefic blockage/delay".
    return FormatteerTekst(Cultuur::Invariant(), "{0} {1} {2} with {3} ({4:F1}°) — general malefic {5}", malefiekNaam,
                           isApplying ? "applying" : "separating", Klein(aspect), significatorNaam, orb,
                           isApplying ? "blockage/delay" : "past harm, still felt");
}

std::string IUurhoekOordeelStrings::PartieleReceptieTekst(Tekst ontvangerNaam, Tekst ontvangenNaam,
                                                          ReceptieType type) const
{
    // Any type other than domicile or exaltation falls through to the last wording, including one
    // added to ReceptieType later.
    const char* via = type == ReceptieType::Domicilie   ? "domicile"
                      : type == ReceptieType::Verhoging ? "exaltation"
                                                        : "a minor dignity";
    return Plak({"One-way reception: ", ontvangerNaam, " receives ", ontvangenNaam, " by ", via});
}

std::string IUurhoekOordeelStrings::Peregrien(Tekst naam) const
{
    return Plak({naam, " peregrine (no essential dignity) — wandering, unreliable"});
}

std::string IUurhoekOordeelStrings::MaanOnvruchtbaar(Tekst teken) const
{
    // Expects the sign's worded name, not its number.
    return Plak({"Moon in barren sign (", teken, ") — unfavourable for fertility/children"});
}

std::string IUurhoekOordeelStrings::MaanVruchtbaar(Tekst teken) const
{
    return Plak({"Moon in fruitful sign (", teken, ") — favourable for fertility/children"});
}

std::string IUurhoekOordeelStrings::AlmutenFigurisTekst(Tekst naam, int score) const
{
    return Plak({"Almuten Figuris of the chart: ", naam, " (overall score ", TekenBehalveNul(score), ")"});
}

std::string IUurhoekOordeelStrings::TussenpersoonSterk(Tekst naam) const
{
    return Plak({"  → Translator ", naam, " is dignified — delivers the light reliably"});
}

std::string IUurhoekOordeelStrings::TussenpersoonZwak(Tekst naam) const
{
    // Both causes are named because only the planet's name arrives, not which of the two applies.
    return Plak({"  → Translator ", naam, " is weak (peregrine/combust) — delivery compromised"});
}

std::string IUurhoekOordeelStrings::HoekNaderend(Tekst naam, Tekst hoek) const
{
    return Plak({naam, " approaching ", hoek, " — gains strength"});
}

std::string IUurhoekOordeelStrings::HoekWijkend(Tekst naam, Tekst hoek) const
{
    return Plak({naam, " separating from ", hoek, " — loses strength"});
}

} // namespace vdv
