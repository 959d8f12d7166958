// The texts of single facts of an analysis in the wording's language, with the stored
// Dutch text where a fact carries no code.

#include "services/uurhoek/UurhoekTekstOpmaak.h"

#include "UurhoekTestKaart.h"
#include "services/uurhoek/UurhoekOordeelStringsEn.h"
#include "services/uurhoek/UurhoekOordeelStringsNl.h"

#include <gtest/gtest.h>

namespace vdv::test {
namespace {

using P = AstroPoint;

const UurhoekOordeelStringsEn En;
const UurhoekOordeelStringsNl Nl;

TEST(UurhoekTekstOpmaak, RadicaliteitEnWaardigheden)
{
    const RadicaliteitCheck zonderCode{"eigen tekst", true, false, RadicaliteitCheckSoort::Onbekend};
    EXPECT_EQ(UurhoekTekstOpmaak::RadicaliteitTekst(zonderCode, En), "eigen tekst");
    const RadicaliteitCheck verbrand{"x", true, false, RadicaliteitCheckSoort::AscHeerserVerbrand, P::Mercurius};
    EXPECT_EQ(UurhoekTekstOpmaak::RadicaliteitTekst(verbrand, En),
              "Ascendant ruler Mercury is combust: the querent feels overwhelmed");
    // Without a planet the name is empty.
    const RadicaliteitCheck zelf{"x", true, false, RadicaliteitCheckSoort::Zelfvraag};
    EXPECT_EQ(UurhoekTekstOpmaak::RadicaliteitTekst(zelf, En),
              "Querent and quesited are the same planet (): a question about oneself, no direct perfection possible");

    DignityScore d;
    EXPECT_EQ(UurhoekTekstOpmaak::DigniteitTekst(d, En), "Peregrine");
    d.IsTripliciteit = true;
    d.IsEigenTeken = true;
    EXPECT_EQ(UurhoekTekstOpmaak::DigniteitTekst(d, En), "Domicile + Triplicity");
    EXPECT_EQ(UurhoekTekstOpmaak::DigniteitTekst(d, Nl), "Domicilie + Tripliciteit");
    DignityScore detriment;
    detriment.IsDetriment = true;
    EXPECT_EQ(UurhoekTekstOpmaak::DigniteitTekst(detriment, En), "Detriment");

    SignificatorInfo s = Sig(P::Mars, 10.0);
    s.WaardigheidsLabel = "opgeslagen";
    EXPECT_EQ(UurhoekTekstOpmaak::SignificatorWaardigheden(s, En), "opgeslagen");
    s.Digniteit = detriment;
    EXPECT_EQ(UurhoekTekstOpmaak::SignificatorWaardigheden(s, En), "Detriment");
}

TEST(UurhoekTekstOpmaak, SterEnOmsingeling)
{
    EXPECT_EQ(UurhoekTekstOpmaak::SterKwaliteitTekst(Lijst<AstroPoint>{P::Mars, P::Jupiter}, "Mars/Jupiter", En),
              "Mars/Jupiter");
    EXPECT_EQ(UurhoekTekstOpmaak::SterKwaliteitTekst(Lijst<AstroPoint>{P::Saturnus, P::Maan}, "x", En), "Saturn/Moon");
    EXPECT_EQ(UurhoekTekstOpmaak::SterKwaliteitTekst(std::nullopt, "Saturnus/Venus", En), "Saturnus/Venus");
    EXPECT_EQ(UurhoekTekstOpmaak::SterKwaliteitTekst(Lijst<AstroPoint>{}, "Saturnus/Venus", En), "Saturnus/Venus");
    EXPECT_EQ(UurhoekTekstOpmaak::ItemTekst(OmsingelingInfo::Maak(P::Maan, "Maan", 2.0, 3.0), En),
              "Moon enclosed between Mars (2.0°) and Saturn (3.0°)");
}

TEST(UurhoekTekstOpmaak, LotNaamEnFormule)
{
    ArabischLot lot;
    lot.Naam = "Eigen lot";
    lot.Formule = "opgeslagen formule";
    EXPECT_EQ(UurhoekTekstOpmaak::CodeTekst(lot, En), "Eigen lot");
    // A missing term: the stored formula.
    lot.Basis = LotTerm::Asc();
    lot.Plus = LotTerm::Van(P::Maan);
    EXPECT_EQ(UurhoekTekstOpmaak::ArabischLotFormule(lot, En), "opgeslagen formule");
    lot.Min = LotTerm::Van(P::Zon);
    lot.Soort = ArabischLotSoort::Geest;
    EXPECT_EQ(UurhoekTekstOpmaak::CodeTekst(lot, En), "Part of Spirit (Pars Spiritus)");
    EXPECT_EQ(UurhoekTekstOpmaak::ArabischLotFormule(lot, En), "Asc + Moon − Sun");
    lot.IsTerugval = true;
    lot.IsNachtFormule = true;
    EXPECT_EQ(UurhoekTekstOpmaak::ArabischLotFormule(lot, En), "Asc + Moon − Sun (Saturn under the beams) (night)");
    lot.Bron = "";
    EXPECT_EQ(UurhoekTekstOpmaak::ArabischLotFormuleMetBron(lot, En),
              "Asc + Moon − Sun (Saturn under the beams) (night)");
    lot.Bron = "Paulus";
    EXPECT_EQ(UurhoekTekstOpmaak::ArabischLotFormuleMetBron(lot, Nl),
              "Asc + Maan − Zon (Saturnus onder de stralen) (nacht); bron: Paulus");

    struct Geval {
        LotTerm Term;
        const char* Tekst;
    };
    for (const Geval g : {Geval{LotTerm::Cusp(7), "cusp 7"}, Geval{LotTerm::Heer(12), "ruler 12"},
                          Geval{LotTerm::Fortuin(), "Fortune"}, Geval{LotTerm::Geest(), "Spirit"},
                          Geval{LotTerm::Asc(), "Asc"}, Geval{LotTerm{static_cast<LotTermSoort>(9)}, ""}}) {
        SCOPED_TRACE(g.Tekst);
        EXPECT_EQ(UurhoekTekstOpmaak::LotFormuleTekst(g.Term, En), g.Tekst);
    }
    EXPECT_EQ(UurhoekTekstOpmaak::LotFormuleTekst(LotTerm::Cusp(7), Nl), "cusp 7");
}

} // namespace
} // namespace vdv::test
