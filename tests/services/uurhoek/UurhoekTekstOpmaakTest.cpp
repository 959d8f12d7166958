// The texts of single facts of an analysis in the wording's language, with the stored
// Dutch text where a fact carries no code.

#include "services/uurhoek/UurhoekTekstOpmaak.h"

#include "UurhoekTestKaart.h"
#include "services/klassiek/LotFormules.h"
#include "services/uurhoek/UurhoekOordeelStringsDe.h"
#include "services/uurhoek/UurhoekOordeelStringsEn.h"
#include "services/uurhoek/UurhoekOordeelStringsFr.h"
#include "services/uurhoek/UurhoekOordeelStringsNl.h"

#include <gtest/gtest.h>

namespace vdv::test {
namespace {

using P = AstroPoint;

// Shared by the tests below. The wording passed in decides the language of the result, so one fact
// can be checked against both.
const UurhoekOordeelStringsEn En;
const UurhoekOordeelStringsNl Nl;

TEST(UurhoekTekstOpmaak, RadicaliteitEnWaardigheden)
{
    // Onbekend is a kind without a text of its own, so the stored text comes back unchanged,
    // whatever the wording's language.
    const RadicaliteitCheck zonderCode{"eigen tekst", true, false, RadicaliteitCheckSoort::Onbekend};
    EXPECT_EQ(UurhoekTekstOpmaak::RadicaliteitTekst(zonderCode, En), "eigen tekst");
    // The stored text "x" must not show up here: a known kind takes its sentence from the wording
    // and fills in the planet's name.
    const RadicaliteitCheck verbrand{"x", true, false, RadicaliteitCheckSoort::AscHeerserVerbrand, P::Mercurius};
    EXPECT_EQ(UurhoekTekstOpmaak::RadicaliteitTekst(verbrand, En),
              "Ascendant ruler Mercury is combust: the querent feels overwhelmed");
    // Without a planet the name is empty.
    const RadicaliteitCheck zelf{"x", true, false, RadicaliteitCheckSoort::Zelfvraag};
    // The empty parentheses are expected. A missing planet leaves a gap in the sentence and does
    // not bring back the stored "x".
    EXPECT_EQ(UurhoekTekstOpmaak::RadicaliteitTekst(zelf, En),
              "Querent and quesited are the same planet (): a question about oneself, no direct perfection possible");

    // No flag is set on a fresh score, and that is what reads as peregrine.
    DignityScore d;
    EXPECT_EQ(UurhoekTekstOpmaak::DigniteitTekst(d, En), "Peregrine");
    // Domicile comes before triplicity in the result, because the formatter fixes the order and
    // joins the names with " + ".
    d.IsTripliciteit = true;
    d.IsEigenTeken = true;
    EXPECT_EQ(UurhoekTekstOpmaak::DigniteitTekst(d, En), "Domicile + Triplicity");
    EXPECT_EQ(UurhoekTekstOpmaak::DigniteitTekst(d, Nl), "Domicilie + Tripliciteit");
    DignityScore detriment;
    detriment.IsDetriment = true;
    // A debility alone is named by itself, without "Peregrine" beside it.
    EXPECT_EQ(UurhoekTekstOpmaak::DigniteitTekst(detriment, En), "Detriment");

    // This check must run before Digniteit is assigned: only a significator without a score falls
    // back to its stored label.
    SignificatorInfo s = Sig(P::Mars, 10.0);
    s.WaardigheidsLabel = "opgeslagen";
    EXPECT_EQ(UurhoekTekstOpmaak::SignificatorWaardigheden(s, En), "opgeslagen");
    // The label still holds "opgeslagen", but from here the score wins and the text follows the
    // wording's language.
    s.Digniteit = detriment;
    EXPECT_EQ(UurhoekTekstOpmaak::SignificatorWaardigheden(s, En), "Detriment");
}

TEST(UurhoekTekstOpmaak, SterEnOmsingeling)
{
    EXPECT_EQ(UurhoekTekstOpmaak::SterKwaliteitTekst(Lijst<AstroPoint>{P::Mars, P::Jupiter}, "Mars/Jupiter", En),
              "Mars/Jupiter");
    // The stored "x" proves that the names come from the list, in list order; in the case above
    // both sources would give the same text.
    EXPECT_EQ(UurhoekTekstOpmaak::SterKwaliteitTekst(Lijst<AstroPoint>{P::Saturnus, P::Maan}, "x", En), "Saturn/Moon");
    // No list and an empty list are treated alike: the stored text stays, with its Dutch
    // "Saturnus" even in the English wording.
    EXPECT_EQ(UurhoekTekstOpmaak::SterKwaliteitTekst(std::nullopt, "Saturnus/Venus", En), "Saturnus/Venus");
    EXPECT_EQ(UurhoekTekstOpmaak::SterKwaliteitTekst(Lijst<AstroPoint>{}, "Saturnus/Venus", En), "Saturnus/Venus");
    // The first distance belongs to Mars and the second to Saturn, each shown with one decimal.
    // "Moon" comes from the point, not from the stored name "Maan".
    EXPECT_EQ(UurhoekTekstOpmaak::ItemTekst(OmsingelingInfo::Maak(P::Maan, "Maan", 2.0, 3.0), En),
              "Moon enclosed between Mars (2.0°) and Saturn (3.0°)");
}

TEST(UurhoekTekstOpmaak, LotNaamEnFormule)
{
    ArabischLot lot;
    lot.Naam = "Eigen lot";
    lot.Formule = "opgeslagen formule";
    // No kind has been set yet, so the lot's own name is used.
    EXPECT_EQ(UurhoekTekstOpmaak::CodeTekst(lot, En), "Eigen lot");
    // A missing term: the stored formula.
    lot.Basis = LotTerm::Asc();
    lot.Plus = LotTerm::Van(P::Maan);
    EXPECT_EQ(UurhoekTekstOpmaak::ArabischLotFormule(lot, En), "opgeslagen formule");
    // With Min the three terms are complete and the formula is built from them. The kind set next
    // affects only the name, which then replaces "Eigen lot".
    lot.Min = LotTerm::Van(P::Zon);
    lot.Soort = ArabischLotSoort::Geest;
    EXPECT_EQ(UurhoekTekstOpmaak::CodeTekst(lot, En), "Part of Spirit (Pars Spiritus)");
    EXPECT_EQ(UurhoekTekstOpmaak::ArabischLotFormule(lot, En), "Asc + Moon − Sun");
    // Both flags only add a suffix, the fallback before the night. The night flag does not swap
    // Moon and Sun: the terms are printed as they are stored.
    lot.IsTerugval = true;
    lot.IsNachtFormule = true;
    EXPECT_EQ(UurhoekTekstOpmaak::ArabischLotFormule(lot, En), "Asc + Moon − Sun (Saturn under the beams) (night)");
    // An empty source drops the separator and the label too, so the result equals the bare
    // formula.
    lot.Bron = "";
    EXPECT_EQ(UurhoekTekstOpmaak::ArabischLotFormuleMetBron(lot, En),
              "Asc + Moon − Sun (Saturn under the beams) (night)");
    // The label before the source is in the wording's language, while a source that is no known
    // passage stays as written.
    lot.Bron = "Paulus";
    EXPECT_EQ(UurhoekTekstOpmaak::ArabischLotFormuleMetBron(lot, Nl),
              "Asc + Maan − Zon (Saturnus onder de stralen) (nacht); bron: Paulus");

    struct Geval {
        LotTerm Term;
        const char* Tekst;
    };
    // The last row casts 9 to a term kind to reach the case without a text, which gives an empty
    // string.
    for (const Geval g : {Geval{LotTerm::Cusp(7), "cusp 7"}, Geval{LotTerm::Heer(12), "ruler 12"},
                          Geval{LotTerm::Fortuin(), "Fortune"}, Geval{LotTerm::Geest(), "Spirit"},
                          Geval{LotTerm::Asc(), "Asc"}, Geval{LotTerm{static_cast<LotTermSoort>(9)}, ""}}) {
        // All rows share one assertion, so the trace tells which term failed.
        SCOPED_TRACE(g.Tekst);
        EXPECT_EQ(UurhoekTekstOpmaak::LotFormuleTekst(g.Term, En), g.Tekst);
    }
    EXPECT_EQ(UurhoekTekstOpmaak::LotFormuleTekst(LotTerm::Cusp(7), Nl), "cusp 7");
}

// A lot's source names its classical passages in the language of the wording: the author as
// the history writes him, the work and the place in that language's words.
TEST(UurhoekTekstOpmaak, DeBronVanEenLotInDeTaalVanDeTekst)
{
    const UurhoekOordeelStringsDe De;
    const UurhoekOordeelStringsFr Fr;
    const LotDefinitie& reis = LotFormules::ZoekDefinitie(ArabischLotSoort::Reis, LotTraditie::Davuvi);
    // Pins the table's English citation, the input for the three translations below. In those only
    // the place changes; author and title stay the same.
    EXPECT_EQ(reis.Bron, "Valens, Anthologies, on the part of foreign travel");
    EXPECT_EQ(UurhoekTekstOpmaak::LotBronTekst(reis.Bron, Nl),
              "Valens, Anthologies, over het punt van reizen naar het buitenland");
    EXPECT_EQ(UurhoekTekstOpmaak::LotBronTekst(reis.Bron, De),
              "Valens, Anthologies, über den Punkt der Auslandsreisen");
    EXPECT_EQ(UurhoekTekstOpmaak::LotBronTekst(reis.Bron, Fr),
              "Valens, Anthologies, sur la part des voyages à l'étranger");
    // Two passages joined by a semicolon as the language sets it (French with a no-break space
    // before it), each in its words; a part that is no known passage stays.
    const LotDefinitie& vader = LotFormules::ZoekDefinitie(ArabischLotSoort::Vader, LotTraditie::ArabischLatijns);
    // Each passage is translated by itself: the first work gets a German title, while "Liber
    // Astronomiae" keeps its Latin one and only its treatise is put into German.
    EXPECT_EQ(UurhoekTekstOpmaak::LotBronTekst(vader.Bron, De),
              "al-Biruni, Buch der Unterweisung, über die arabischen Punkte der Häuser; Bonatti, Liber Astronomiae, "
              "Traktat VIII");
    // Putting "Paulus" in front gives three parts. The unknown one passes through and the other
    // two are still recognised, so the lookup works per part and not on the whole string.
    EXPECT_EQ(UurhoekTekstOpmaak::LotBronTekst("Paulus; " + vader.Bron, Fr),
              "Paulus\u00A0; al-Biruni, Livre de l'instruction, sur les parts des maisons\u00A0; Bonatti, Liber "
              "Astronomiae, traité VIII");
    // The English wording writes the table's own citation.
    const LotDefinitie& kinderen = LotFormules::ZoekDefinitie(ArabischLotSoort::Kinderen, LotTraditie::Vazud);
    EXPECT_EQ(UurhoekTekstOpmaak::LotBronTekst(kinderen.Bron, En), kinderen.Bron);
    // The literal text keeps the comparison above from passing on an empty or changed citation.
    EXPECT_EQ(kinderen.Bron, "Lilly, Christian Astrology, on the parts of the fifth house");
    // In the judgement the source follows the formula.
    ArabischLot lot;
    // The terms are set by hand and only the source comes from the table, so the formula does not
    // depend on the table's own terms.
    lot.Basis = LotTerm::Asc();
    lot.Plus = LotTerm::Van(P::Mars);
    lot.Min = LotTerm::Van(P::Saturnus);
    lot.Bron = reis.Bron;
    EXPECT_EQ(UurhoekTekstOpmaak::ArabischLotFormuleMetBron(lot, Nl),
              "Asc + Mars − Saturnus; bron: Valens, Anthologies, over het punt van reizen naar het buitenland");
    // French puts the no-break space before the colon of the label as well as before the
    // semicolon.
    EXPECT_EQ(UurhoekTekstOpmaak::ArabischLotFormuleMetBron(lot, Fr),
              "Asc + Mars − Saturne\u00A0; source\u00A0: Valens, Anthologies, sur la part des voyages à l'étranger");
}

} // namespace
} // namespace vdv::test
