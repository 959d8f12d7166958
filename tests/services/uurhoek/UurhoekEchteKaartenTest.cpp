// Three horary questions asked at a known moment and place, computed by the program's
// own chart assembly (Regiomontanus houses, the aspects within the moieties of the
// planets) and judged end to end. The chart facts quoted in the comments come from
// swetest (-p0123456 -fPZs -house<lon>,<lat>,R), the judgements from reading the charts
// as a horary astrologer would.

#include "UurhoekTestKaart.h"
#include "core/format/Cultuur.h"
#include "services/uurhoek/UurhoekOordeelFormatter.h"
#include "services/uurhoek/UurhoekOordeelStringsDe.h"
#include "services/uurhoek/UurhoekOordeelStringsEn.h"
#include "services/uurhoek/UurhoekOordeelStringsFr.h"
#include "services/uurhoek/UurhoekOordeelStringsNl.h"

#include <gtest/gtest.h>
#include <regex>

namespace vdv::test {
namespace {

using P = AstroPoint;
using S = RadicaliteitCheckSoort;

UurhoekAnalyseOpties Lilly()
{
    UurhoekAnalyseOpties o;
    o.OrbStrategie = AspectOrbStrategie::MoietyVazud;
    return o;
}

struct Oordeel {
    UurhoekAnalyse Analyse;
    UurhoekOordeel Tekst;
};

Oordeel Beoordeel(const DateTimeOffset& utc, double breedte, double lengte, int huis)
{
    const auto kaart = BerekenEchteKaart(utc, breedte, lengte, AspectOrbStrategie::MoietyVazud);
    auto analyse = Analyseer(kaart, huis, Lilly());
    auto tekst = UurhoekOordeelFormatter::MaakOordeel(analyse, UurhoekOordeelStringsEn(), Lilly());
    return {std::move(analyse), std::move(tekst)};
}

bool Heeft(const UurhoekAnalyse& a, S soort)
{
    return std::any_of(a.RadicaliteitChecks.begin(), a.RadicaliteitChecks.end(),
                       [soort](const RadicaliteitCheck& c) { return c.Soort == soort; });
}

bool Getuigt(const UurhoekOordeel& o, const std::string& begin)
{
    const auto past = [&](const UurhoekTestimonie& t) { return t.Omschrijving.starts_with(begin); };
    return std::any_of(o.VoorIndicatoren.begin(), o.VoorIndicatoren.end(), past) ||
           std::any_of(o.TegenIndicatoren.begin(), o.TegenIndicatoren.end(), past);
}

// "Will I get the job I was interviewed for?" Amsterdam (52.3676 N, 4.9041 E),
// 15 March 2023, 10:20 CET (09:20 UTC); the job is the 10th house.
//
// Ascendant 22°06' Gemini: Mercury for the querent, at 22°34' Pisces, in its detriment and
// its fall and 1°57' from the Sun (24°31' Pisces): combust. The Midheaven at 15°10'
// Aquarius gives Saturn for the job, at 0°54' Pisces. Mercury and Saturn make no aspect.
// The Moon at 28°23' Sagittarius separates from a square of Mercury and applies to a
// sextile of Saturn that is exact only at 0°55' Capricorn, after she has left her sign:
// she is void of course in Sagittarius, one of the signs where she still performs, and
// her light does not reach Saturn in time to be translated. Mars at 25°15' Gemini
// applies to a square of Mercury. A weak, overwhelmed querent, no perfection, a
// malefic afflicting him: no.
TEST(UurhoekEchteKaarten, SollicitatieAmsterdam)
{
    const auto [a, o] = Beoordeel(DateTimeOffset(2023, 3, 15, 9, 20, 0, TimeSpan::Zero()), 52.3676, 4.9041, 10);
    ASSERT_TRUE(a.VragerSignificator && a.GevraagdeSignificator && a.VragerCoSignificator);
    EXPECT_EQ(a.VragerSignificator->Punt, P::Mercurius);
    EXPECT_TRUE(a.VragerSignificator->IsDetriment && a.VragerSignificator->IsVal && a.VragerSignificator->IsCombust);
    EXPECT_EQ(a.GevraagdeSignificator->Punt, P::Saturnus);
    EXPECT_EQ(a.GevraagdeHuisTekenSoort, Zodiac::Waterman);

    EXPECT_TRUE(a.IsRadicaal);
    EXPECT_TRUE(a.IsZachteVoC);
    EXPECT_TRUE(Heeft(a, S::MaanLaatsteGraden));
    EXPECT_TRUE(Heeft(a, S::AscHeerserVerbrand));
    const auto maanSaturnus = std::find_if(a.Aspecten.begin(), a.Aspecten.end(),
                                           [](const auto& s) { return s.PuntA == P::Maan && s.PuntB == P::Saturnus; });
    ASSERT_NE(maanSaturnus, a.Aspecten.end());
    EXPECT_EQ(maanSaturnus->AspectType, AspectType::Sextiel);
    EXPECT_TRUE(maanSaturnus->IsAbscisie);
    EXPECT_FALSE(a.HeeftPerfectie);
    EXPECT_FALSE(a.Lichtoverdracht);
    ASSERT_TRUE(a.MalefiekeAspecten);
    EXPECT_TRUE(std::any_of(a.MalefiekeAspecten->begin(), a.MalefiekeAspecten->end(), [](const auto& m) {
        return m.MalefiekPunt == P::Mars && m.SignificatorPunt == P::Mercurius && m.IsApplying;
    }));

    EXPECT_EQ(o.VerdictSoort, VerdictSoort::NeeGeenPerfectie);
    EXPECT_EQ(o.TegenIndicatoren[0].Omschrijving, "Mercury in Pisces (fall) — severely weakened significator");
    EXPECT_TRUE(Getuigt(o, "Abscission: Moon or Saturn changes sign before perfection"));
    EXPECT_FALSE(Getuigt(o, "Translation of light"));
}

// "Will my flat sell this year?" Paris (48.8566 N, 2.3522 E), 10 June 2021, 15:45 CEST
// (13:45 UTC), hours after the annular eclipse; the property is the 4th house.
//
// Ascendant 12°54' Libra: Venus for the querent, at 9°47' Cancer. The IC at 16°21'
// Capricorn gives Saturn, retrograde at 13°15' Aquarius. Venus and Saturn stand 146°
// apart: no major aspect. The Moon at 21°13' Gemini, 1°19' from the Sun, has left
// Mercury behind and reaches no planet before she leaves Gemini: void of course in a sign
// without exception. Nothing will come of the matter as it stands: not radical, and no
// promise of the Moon's next aspect, which lies beyond her sign.
TEST(UurhoekEchteKaarten, VerkoopParijs)
{
    const auto [a, o] = Beoordeel(DateTimeOffset(2021, 6, 10, 13, 45, 0, TimeSpan::Zero()), 48.8566, 2.3522, 4);
    EXPECT_EQ(a.VragerSignificator->Punt, P::Venus);
    EXPECT_EQ(a.GevraagdeSignificator->Punt, P::Saturnus);
    EXPECT_TRUE(a.GevraagdeSignificator->IsRetrograde);
    EXPECT_TRUE(a.VragerCoSignificator->IsCombust);
    EXPECT_TRUE(a.IsHardeVoC);
    EXPECT_FALSE(a.IsRadicaal);
    EXPECT_TRUE(Heeft(a, S::MaanConjunctZon));
    EXPECT_FALSE(a.HeeftPerfectie);

    EXPECT_EQ(o.VerdictSoort, VerdictSoort::NietRadicaal);
    EXPECT_EQ(o.TegenIndicatoren[0].Omschrijving,
              "Moon void of course — no outcome possible (overrules all positive indicators)");
    EXPECT_LT(o.TotaalGewicht, -4);
    EXPECT_FALSE(Getuigt(o, "Moon's next aspect"));
    // Fertility is no argument in a question of property.
    EXPECT_FALSE(Getuigt(o, "Moon in barren sign"));
}

// "Will we marry?" Berlin (52.52 N, 13.405 E), 28 September 2019, 21:10 CEST (19:10 UTC),
// 44 minutes after the new moon; the partner is the 7th house.
//
// Ascendant 11°51' Gemini: Mercury at 23°22' Libra for the querent; Descendant 11°51'
// Sagittarius: Jupiter, in his own sign at 17°53' Sagittarius, for the partner. Mercury
// has passed the sextile of Jupiter (54.5° apart and closing): no perfection between them.
// The Moon at 5°48' Libra, just past the Sun and combust, is far from void: within Libra
// she squares Saturn (13°60' Capricorn), then sextiles Jupiter and meets Venus (17°41'
// Libra, the natural significator of marriage, in her own sign). Her sextile to Jupiter
// (12.1°) lies within the moieties of the two (6.25 + 6): the querent's co-significator
// perfects with the partner's ruler. Yes, with reservations: the Moon is combust, meets
// Saturn's square first, and Antares sits on the 7th cusp.
TEST(UurhoekEchteKaarten, HuwelijkBerlijn)
{
    const auto [a, o] = Beoordeel(DateTimeOffset(2019, 9, 28, 19, 10, 0, TimeSpan::Zero()), 52.52, 13.405, 7);
    EXPECT_EQ(a.VragerSignificator->Punt, P::Mercurius);
    EXPECT_EQ(a.GevraagdeSignificator->Punt, P::Jupiter);
    EXPECT_TRUE(a.GevraagdeSignificator->Digniteit->IsEigenTeken);
    EXPECT_TRUE(a.IsRadicaal);
    EXPECT_FALSE(a.IsHardeVoC || a.IsZachteVoC);
    EXPECT_TRUE(a.VragerCoSignificator->IsCombust);

    const auto mercuriusJupiter = std::find_if(a.Aspecten.begin(), a.Aspecten.end(), [](const auto& s) {
        return s.PuntA == P::Mercurius && s.PuntB == P::Jupiter;
    });
    ASSERT_NE(mercuriusJupiter, a.Aspecten.end());
    EXPECT_FALSE(mercuriusJupiter->IsApplicerand || mercuriusJupiter->HeeftPerfectie);
    const auto maanJupiter = std::find_if(a.Aspecten.begin(), a.Aspecten.end(),
                                          [](const auto& s) { return s.PuntA == P::Maan && s.PuntB == P::Jupiter; });
    ASSERT_NE(maanJupiter, a.Aspecten.end());
    EXPECT_EQ(maanJupiter->AspectType, AspectType::Sextiel);
    EXPECT_TRUE(maanJupiter->HeeftPerfectie);
    EXPECT_NEAR(maanJupiter->Orb, 12.1, 0.05);
    EXPECT_TRUE(a.HeeftPerfectie);
    ASSERT_TRUE(a.MaanVolgendAspect);
    EXPECT_EQ(a.MaanVolgendAspect->Punt, P::Saturnus);

    EXPECT_EQ(o.VerdictSoort, VerdictSoort::JaMetVoorbehoud);
    EXPECT_EQ(o.VoorIndicatoren[0].Omschrijving,
              "Direct aspect (sextile): Moon ↔ Jupiter (12.1°) — exact on 29 September 2019");
    EXPECT_TRUE(Getuigt(o, "Moon's next aspect: square with Saturn — unfavourable"));
    EXPECT_TRUE(Getuigt(o, "Cusp of house 7 conjunct Antares"));

    // The same judgement reads in every language, with the same verdict.
    const UurhoekOordeelStringsNl nl;
    const UurhoekOordeelStringsDe de;
    const UurhoekOordeelStringsFr fr;
    for (const IUurhoekOordeelStrings* s : std::initializer_list<const IUurhoekOordeelStrings*>{&nl, &de, &fr}) {
        const auto vertaald = UurhoekOordeelFormatter::MaakOordeel(a, *s, Lilly());
        EXPECT_EQ(vertaald.VerdictSoort, o.VerdictSoort);
        EXPECT_EQ(vertaald.TotaalGewicht, o.TotaalGewicht);
        for (const auto& sectie : vertaald.Secties) EXPECT_FALSE(sectie.Inhoud.empty());
    }
}

// Each language writes the numbers of the judgement in its own culture, every line alike (a
// decimal comma in Dutch, German and French), and German writes its aspect nouns with their
// capital; the judgement of the three charts, every testimony and section.
TEST(UurhoekEchteKaarten, ElkeTaalSchrijftZijnGetallenEnNamenAlsZijnTaal)
{
    struct Kaart {
        DateTimeOffset Utc;
        double Breedte, Lengte;
        int Huis;
    };
    const Kaart kaarten[] = {{DateTimeOffset(2023, 3, 15, 9, 20, 0, TimeSpan::Zero()), 52.3676, 4.9041, 10},
                             {DateTimeOffset(2021, 6, 10, 13, 45, 0, TimeSpan::Zero()), 48.8566, 2.3522, 4},
                             {DateTimeOffset(2019, 9, 28, 19, 10, 0, TimeSpan::Zero()), 52.52, 13.405, 7}};
    const UurhoekOordeelStringsNl nl;
    const UurhoekOordeelStringsDe de;
    const UurhoekOordeelStringsFr fr;
    const struct {
        const IUurhoekOordeelStrings* Strings;
        const char* Cultuur;
    } talen[] = {{&nl, "nl-NL"}, {&de, "de-DE"}, {&fr, "fr-FR"}};
    const std::regex punt(R"([0-9]\.[0-9])");
    const std::regex kleinAspect(R"(\b(konjunktion|sextil|quadrat|trigon|opposition|quincunx|halbsextil)\b)");
    int regels = 0;
    for (const Kaart& k : kaarten) {
        const auto kaart = BerekenEchteKaart(k.Utc, k.Breedte, k.Lengte, AspectOrbStrategie::MoietyVazud);
        for (const auto& taal : talen) {
            SCOPED_TRACE(taal.Cultuur);
            Cultuur::ZetHuidig(taal.Cultuur);
            const auto analyse = Analyseer(kaart, k.Huis, Lilly());
            const auto o = UurhoekOordeelFormatter::MaakOordeel(analyse, *taal.Strings, Lilly());
            std::vector<std::string> teksten;
            for (const auto& t : o.VoorIndicatoren) teksten.push_back(t.Omschrijving);
            for (const auto& t : o.TegenIndicatoren) teksten.push_back(t.Omschrijving);
            for (const auto& sectie : o.Secties) teksten.push_back(sectie.Inhoud);
            if (analyse.TimingIndicatie) teksten.push_back(taal.Strings->TimingTekst(*analyse.TimingIndicatie));
            for (const std::string& t : teksten) {
                ++regels;
                EXPECT_FALSE(std::regex_search(t, punt)) << t;
                if (taal.Strings == &de) {
                    EXPECT_FALSE(std::regex_search(t, kleinAspect)) << t;
                }
                // A dash is " — ", never a hyphen between spaces; French sets a no-break
                // space before a colon that ends a label.
                EXPECT_EQ(t.find(" - "), std::string::npos) << t;
                if (taal.Strings == &fr) {
                    for (std::size_t i = t.find(':'); i != std::string::npos; i = t.find(':', i + 1)) {
                        const bool label = i + 1 == t.size() || t[i + 1] == ' ' || t[i + 1] == '\n';
                        if (label) {
                            EXPECT_TRUE(i >= 2 && t.compare(i - 2, 2, "\u00A0") == 0) << t;
                        }
                    }
                }
            }
        }
    }
    Cultuur::ZetHuidig(Cultuur::Invariant());
    EXPECT_GT(regels, 30);
}

} // namespace
} // namespace vdv::test
