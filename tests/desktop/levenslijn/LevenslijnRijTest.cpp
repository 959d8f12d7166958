// A life-line row from one milestone: its date in the chart's zone with the estimate and
// repeated-passage marks and their tooltips, its age in years and months, its label, theme
// and colour in the four languages, and the twelve explanations.
#include "desktop/levenslijn/LevenslijnRij.h"

#include "core/base/Fouten.h"
#include "desktop/levenslijn/LevenslijnEducatieContent.h"
#include "desktop/levenslijn/LevenslijnLabelContent.h"
#include "desktop/levenslijn/LevenslijnThemaContent.h"
#include "desktop/levenslijn/MijlpaalKleuren.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/LocalizationService.h"
#include "services/timezone/TimezoneService.h"

#include <gtest/gtest.h>
#include <memory>

namespace vdv {
namespace {

using A = AstroPoint;
using T = MijlpaalType;
constexpr double J = 365.2422;

const DateTimeOffset Geboorte(1980, 5, 1, 12, 0, 0, TimeSpan::Zero());

LevenslijnMijlpaal Mijlpaal(T type, double jaren, std::int32_t ordinaal = 1, std::optional<std::int32_t> label = {},
                            A planeet = A::Saturnus)
{
    LevenslijnMijlpaal m;
    m.Datum = Geboorte + TimeSpan::FromDays(jaren * J);
    m.Type = type;
    m.Planeet = planeet;
    m.Ordinaal = ordinaal;
    m.LabelLeeftijd = label;
    return m;
}

const IAppStrings& Teksten()
{
    return LocalizationService::Instance().Strings();
}

KaartTijdzone Utc()
{
    return KaartTijdzone::AlleenUtc(nullptr);
}

TEST(LevenslijnRijTest, TheAgeIsWholeYearsAndMonthsTruncated)
{
    test::Taal nl("nl");
    struct Geval {
        double jaren;
        const char *leeftijd, *jarenTekst, *maanden;
    } gevallen[] = {{29.99, "29j 11m", "29j", "11m"}, {30.0, "30j", "30j", ""}, {0.49, "0j 5m", "0j", "5m"}};
    for (const Geval& g : gevallen) {
        const auto r = LevenslijnRij::Maak(Mijlpaal(T::SaturnReturn, g.jaren), Geboorte, Utc(), Teksten());
        EXPECT_EQ(r.LeeftijdStr, QString::fromUtf8(g.leeftijd)) << g.jaren;
        EXPECT_EQ(r.JarenStr, QString::fromUtf8(g.jarenTekst)) << g.jaren;
        EXPECT_EQ(r.MaandenStr, QString::fromUtf8(g.maanden)) << g.jaren;
    }
}

// A solar return comes when the Sun is back at its natal degree, which is a few hours
// before or after the birthday's hour: born 14 June 1987 07:30 UT, the third return is on
// 14 June 1990 at about 00:56 UT (swetest: the Sun at 82°44'02" natal, 82.6968° at 00:00
// and 82.9356° at 06:00 that day), 2.999999 years of 365.2422 days later. It is the third
// year of life completed, not 2 years and 11 months; an age less than half a day short of a
// whole month counts as that month, so 29.99 years (3.7 days short of 30) stays 29y 11m.
TEST(LevenslijnRijTest, ASolarReturnHoursBeforeTheBirthdayHourCompletesTheYear)
{
    test::Taal de("de");
    const DateTimeOffset geboorte(1987, 6, 14, 7, 30, 0, TimeSpan::Zero());
    LevenslijnMijlpaal m;
    m.Type = T::ZonneReturn;
    m.Planeet = A::Zon;
    m.Ordinaal = 3;
    m.Datum = DateTimeOffset(1990, 6, 14, 0, 56, 0, TimeSpan::Zero());
    ASSERT_LT(m.LeeftijdJaren(geboorte), 3.0);
    const auto r = LevenslijnRij::Maak(m, geboorte, Utc(), Teksten());
    EXPECT_EQ(r.LeeftijdStr, QStringLiteral("3J"));
    EXPECT_EQ(r.JarenStr, QStringLiteral("3J"));
    EXPECT_EQ(r.MaandenStr, QString());
    // Half a day short still counts; a day short does not.
    m.Datum = geboorte + TimeSpan::FromDays(3.0 * J - 0.49);
    EXPECT_EQ(LevenslijnRij::Maak(m, geboorte, Utc(), Teksten()).LeeftijdStr, QStringLiteral("3J"));
    m.Datum = geboorte + TimeSpan::FromDays(3.0 * J - 1.0);
    EXPECT_EQ(LevenslijnRij::Maak(m, geboorte, Utc(), Teksten()).LeeftijdStr, QStringLiteral("2J 11M"));
}

TEST(LevenslijnRijTest, TheDateIsMarkedAndExplainedByItsTooltip)
{
    test::Taal en("en");
    LevenslijnMijlpaal meerdere = Mijlpaal(T::SaturnReturn, 29.4);
    meerdere.HeeftMeerdereDoorgangen = true;
    meerdere.ExacteDoorgangen = Lijst<DateTimeOffset>({DateTimeOffset(2009, 11, 15, 3, 0, 0, TimeSpan::Zero()),
                                                       DateTimeOffset(2010, 4, 7, 3, 0, 0, TimeSpan::Zero()),
                                                       DateTimeOffset(2010, 7, 30, 3, 0, 0, TimeSpan::Zero())});
    const auto r = LevenslijnRij::Maak(meerdere, Geboorte, Utc(), Teksten());
    EXPECT_TRUE(r.Datum.startsWith(QLatin1Char('?')));
    EXPECT_TRUE(r.HeeftMeerdereDoorgangen);
    EXPECT_TRUE(
        r.TooltipTekst.startsWith(QStringLiteral("This target degree is actually crossed exactly more than once")));
    EXPECT_TRUE(
        r.TooltipTekst.endsWith(QStringLiteral("\nExact passages (in order): 15/11/2009, 07/04/2010, 30/07/2010")));

    // An estimate shows "~" and its own tooltip, and its passages do not count.
    LevenslijnMijlpaal geschat = meerdere;
    geschat.IsGeschat = true;
    const auto g = LevenslijnRij::Maak(geschat, Geboorte, Utc(), Teksten());
    EXPECT_TRUE(g.Datum.startsWith(QLatin1Char('~')));
    EXPECT_FALSE(g.HeeftMeerdereDoorgangen);
    EXPECT_EQ(g.TooltipTekst,
              QStringLiteral("This date is an estimate based on the average orbital period: the ephemeris "
                             "search found no exact passage within its search window."));
    EXPECT_TRUE(
        LevenslijnRij::Maak(Mijlpaal(T::SaturnReturn, 29.4), Geboorte, Utc(), Teksten()).TooltipTekst.isEmpty());

    // A row dated at its orb entry with one exact passage names that passage, unmarked.
    LevenslijnMijlpaal eenmaal = Mijlpaal(T::UranusOppositie, 43.9);
    eenmaal.PeriodeBegin = eenmaal.Datum;
    eenmaal.ExacteDoorgangen = Lijst<DateTimeOffset>({DateTimeOffset(2029, 6, 5, 12, 0, 0, TimeSpan::Zero())});
    const auto e = LevenslijnRij::Maak(eenmaal, Geboorte, Utc(), Teksten());
    EXPECT_FALSE(e.Datum.startsWith(QLatin1Char('?')));
    EXPECT_EQ(e.TooltipTekst, QStringLiteral("Exact passage: 05/06/2029"));
}

TEST(LevenslijnRijTest, TheDateIsTheWallClockDateOfTheChartsZone)
{
    test::Taal nl("nl");
    LevenslijnMijlpaal m = Mijlpaal(T::NodalReturn, 0);
    m.Datum = DateTimeOffset(1999, 1, 10, 0, 30, 0, TimeSpan::Zero()); // 19:30 on the 9th in New York
    const auto zone = KaartTijdzone::VoorZone("America/New_York", std::make_shared<TimezoneService>(), -74.0);
    EXPECT_EQ(LevenslijnRij::Maak(m, Geboorte, zone, Teksten()).Datum, QStringLiteral("09-01-1999"));
    EXPECT_EQ(LevenslijnRij::Maak(m, Geboorte, Utc(), Teksten()).Datum, QStringLiteral("10-01-1999"));
}

TEST(LevenslijnRijTest, TheDateHasTheNumericFormOfTheLanguage)
{
    LevenslijnMijlpaal m = Mijlpaal(T::NodalReturn, 0);
    m.Datum = DateTimeOffset(1985, 3, 21, 12, 0, 0, TimeSpan::Zero());
    const struct {
        const char* taal;
        const char* datum;
    } gevallen[] = {{"nl", "21-03-1985"}, {"en", "21/03/1985"}, {"de", "21.03.1985"}, {"fr", "21/03/1985"}};
    for (const auto& g : gevallen) {
        test::Taal taal(g.taal);
        EXPECT_EQ(LevenslijnRij::Maak(m, Geboorte, Utc(), Teksten()).Datum, QString::fromUtf8(g.datum)) << g.taal;
    }
}

TEST(LevenslijnRijTest, OnlyTheMainMilestonesOfTheSlowCyclesCountTheirPassages)
{
    for (int t = 0; t <= 31; ++t) {
        const bool telt = t == 0 || t == 2 || t == 4 || t == 6 || t == 8 || t == 10 || t == 12 || t == 14 || t == 18 ||
                          t == 20 || t == 22;
        EXPECT_EQ(LevenslijnRij::TelDoorgangen(static_cast<T>(t)), telt) << t;
    }
}

TEST(LevenslijnLabelTest, EachKindHasItsLabelInEveryLanguage)
{
    struct Geval {
        const char* taal;
        LevenslijnMijlpaal m;
        const char* label;
    };
    LevenslijnMijlpaal firdaria = Mijlpaal(T::FirdariaPeriode, 75, 2, {}, A::Saturnus);
    firdaria.LabelDuurJaren = 11;
    LevenslijnMijlpaal firdaria1 = firdaria;
    firdaria1.Ordinaal = 1;
    const Geval gevallen[] = {
        {"en", Mijlpaal(T::SaturnReturn, 59, 2, 59), "Saturn return (second) — approx. 59y"},
        {"en", Mijlpaal(T::SaturnReturn, 29, 1, 29), "Saturn return (first) — approx. 29y"},
        {"en", Mijlpaal(T::SaturnKwadrant, 22, -1, 22), "Saturn square Saturn (third, ~22y)"},
        {"en", Mijlpaal(T::SaturnKwadrant, 37, 2, 37), "Saturn square Saturn (first, ~37y)"},
        {"en", Mijlpaal(T::JupiterReturn, 24, 2), "Jupiter return (second)"},
        {"en", Mijlpaal(T::UranusKwadrant, 63, 2), "Uranus square Uranus (third, ~63y)"},
        {"en", Mijlpaal(T::NodalOppositie, 9, 1, 9), "North Node opposite North Node (first, ~9y)"},
        // A lunar return is named by its count, not by the months of age (0 at the first).
        {"en", Mijlpaal(T::MaanReturn, 0.07, 1, 0), "Lunar return (1st)"},
        {"en", Mijlpaal(T::MaanReturn, 2.5, 33, 30), "Lunar return (33rd)"},
        {"en", Mijlpaal(T::ZonneReturn, 15, 15), "Solar return (15th)"},
        {"en", firdaria, "Firdaria Saturn (11y) — cycle 2"},
        {"en", firdaria1, "Firdaria Saturn (11y)"},
        {"fr", Mijlpaal(T::MaanReturn, 0.07, 1, 0), "Révolution lunaire (1re)"},
        {"de", Mijlpaal(T::ProgressiefNieuweMaan, 27, 1, 27), "Erster progressiver Neumond (~27J)"},
        {"nl", Mijlpaal(T::SaturnReturn, 59, 2, 59), "Saturnus-terugkeer (tweede) — ca. 59j"},
    };
    for (const Geval& g : gevallen) {
        test::Taal taal(g.taal);
        EXPECT_EQ(LevenslijnLabelContent::Voor(g.m, Teksten()), g.label) << g.taal << " " << g.label;
    }
    EXPECT_THROW(LevenslijnLabelContent::Voor(Mijlpaal(static_cast<T>(32), 1), Teksten()), ArgumentBuitenBereikFout);
    EXPECT_THROW(LevenslijnRij::TypeNaam(static_cast<T>(32), Teksten()), ArgumentBuitenBereikFout);
}

// The type column and the label column write an aspect of a slow planet to itself in the
// same words: the label begins with the type's name ("Saturnus oppositie Saturnus" in both,
// not "opposiet" in one of them).
TEST(LevenslijnLabelTest, TheLabelWritesTheAspectAsTheTypeDoes)
{
    for (const char* taal : {"nl", "en", "de", "fr"}) {
        test::Taal t(taal);
        for (const T type : {T::SaturnKwadrant, T::SaturnOppositie, T::UranusKwadrant, T::UranusOppositie,
                             T::NodalOppositie, T::PlutoKwadrant, T::PlutoDriehoek, T::NeptunusKwadrant}) {
            for (const std::int32_t ordinaal : {1, 2}) {
                const std::string naam = LevenslijnRij::TypeNaam(type, Teksten()).toStdString();
                const std::string label = LevenslijnLabelContent::Voor(Mijlpaal(type, 30, ordinaal, 30), Teksten());
                EXPECT_EQ(label.rfind(naam, 0), 0u) << taal << ": " << naam << " | " << label;
            }
        }
    }
}

TEST(LevenslijnThemaTest, ThemesFollowTheOrdinalTheRulerAndTheExactLanguageCode)
{
    EXPECT_EQ(LevenslijnThemaContent::Voor(T::JupiterReturn, 7, A::Jupiter, "en"), "Growth and new opportunities");
    EXPECT_EQ(LevenslijnThemaContent::Voor(T::JupiterReturn, 0, A::Jupiter, "en"), "Growth and new opportunities");
    EXPECT_EQ(LevenslijnThemaContent::Voor(T::JupiterReturn, 1, A::Jupiter, "EN"), "Groei, avontuur, eerste horizon");
    EXPECT_EQ(LevenslijnThemaContent::Voor(T::JupiterReturn, 1, A::Jupiter, ""), "Groei, avontuur, eerste horizon");
    // The third Saturn square and a later Uranus square share their English theme only.
    EXPECT_EQ(LevenslijnThemaContent::Voor(T::SaturnKwadrant, 3, A::Saturnus, "en"),
              LevenslijnThemaContent::Voor(T::UranusKwadrant, 2, A::Uranus, "en"));
    for (const char* taal : {"nl", "de", "fr"})
        EXPECT_NE(LevenslijnThemaContent::Voor(T::SaturnKwadrant, 3, A::Saturnus, taal),
                  LevenslijnThemaContent::Voor(T::UranusKwadrant, 2, A::Uranus, taal))
            << taal;
    EXPECT_EQ(LevenslijnThemaContent::Voor(T::SaturnKwadrant, -2, A::Saturnus, "de"), "Lebenswerk neu bewerten");
    EXPECT_EQ(LevenslijnThemaContent::Voor(T::FirdariaPeriode, 1, A::Zuidknoop, "fr"), "Lâcher prise, clôture");
    EXPECT_EQ(LevenslijnThemaContent::Voor(T::FirdariaPeriode, 1, A::NoordknoopWaar, "en"), "");
    EXPECT_EQ(LevenslijnThemaContent::Voor(T::FirdariaPeriode, 1, A::Uranus, "en"), "");
    EXPECT_EQ(LevenslijnThemaContent::Voor(static_cast<T>(32), 1, A::Zon, "en"), "");
}

TEST(MijlpaalKleurenTest, TheFixedColoursReadOnEveryBackgroundOfBothThemes)
{
    EXPECT_EQ(MijlpaalKleuren::VoorType(T::JupiterReturn), "#A07000");
    EXPECT_EQ(MijlpaalKleuren::VoorType(T::FirdariaPeriode), "#7B5C3A");
    EXPECT_EQ(MijlpaalKleuren::VoorType(T::NodalReturn), MijlpaalKleuren::VoorType(T::NodalOppositie));
    EXPECT_EQ(MijlpaalKleuren::VoorType(T::ProgressiefEersteVierkant),
              MijlpaalKleuren::VoorType(T::ProgressiefLaatsteVierkant));
    for (T t : {T::SaturnKwadrant, T::SaturnOppositie})
        EXPECT_EQ(MijlpaalKleuren::VoorType(t), MijlpaalKleuren::VoorType(T::SaturnReturn));
    for (T t : {T::UranusOppositieEinde, T::UranusReturnEinde})
        EXPECT_EQ(MijlpaalKleuren::VoorType(t), MijlpaalKleuren::VoorType(T::UranusKwadrantEinde));
    try {
        MijlpaalKleuren::VoorType(static_cast<T>(32));
        ADD_FAILURE();
    } catch (const ArgumentBuitenBereikFout& e) {
        EXPECT_NE(std::string(e.what()).find("Onbekend MijlpaalType"), std::string::npos);
    }
    // Black on white is 21:1, a mid grey on white about 3.9:1 (WCAG's formula by hand).
    EXPECT_NEAR(MijlpaalKleuren::Contrast("#000000", "#FFFFFF"), 21.0, 1e-9);
    EXPECT_NEAR(MijlpaalKleuren::Contrast("#808080", "#FFFFFF"), 3.95, 0.01);
    for (int t = 0; t <= 31; ++t) {
        const std::string eigen = MijlpaalKleuren::VoorType(static_cast<T>(t));
        const std::string licht = MijlpaalKleuren::Leesbaar(eigen, false);
        const std::string donker = MijlpaalKleuren::Leesbaar(eigen, true);
        for (const char* achtergrond : {"#FFFFFF", "#F2F2F2"})
            EXPECT_GE(MijlpaalKleuren::Contrast(licht, achtergrond), 4.5) << t << " " << licht;
        for (const char* achtergrond : {"#1F1F1F", "#2D2D2D"})
            EXPECT_GE(MijlpaalKleuren::Contrast(donker, achtergrond), 4.5) << t << " " << donker;
    }
    // The dark Saturn red already reads on light backgrounds; the orange of the full moon does not.
    EXPECT_EQ(MijlpaalKleuren::Leesbaar("#B03030", false), "#B03030");
    EXPECT_NE(MijlpaalKleuren::Leesbaar("#E09020", false), "#E09020");
    EXPECT_EQ(MijlpaalKleuren::Leesbaar("geen kleur", false), "#808080");
}

TEST(LevenslijnEducatieTest, TwelveExplanationsInTheSameOrderInEveryLanguage)
{
    const auto nl = LevenslijnEducatieContent::Items("nl");
    const auto en = LevenslijnEducatieContent::Items("en");
    const auto de = LevenslijnEducatieContent::Items("de");
    const auto fr = LevenslijnEducatieContent::Items("fr");
    for (const auto* lijst : {&nl, &en, &de, &fr}) {
        ASSERT_EQ(lijst->size(), 12u);
        for (const auto& sectie : *lijst) EXPECT_GE(EducatieRij::ParseAlineas(sectie.Tekst).size(), 2u) << sectie.Titel;
    }
    EXPECT_EQ(en[0].Titel, "What is the astrological life timeline?");
    EXPECT_EQ(nl[4].Titel, "Chiron-return (≈50 jaar)");
    EXPECT_EQ(de[8].Titel, "Progressionsmond-Zyklus (≈29,5 J.)");
    EXPECT_EQ(fr[0].Titel, "Qu'est-ce que la ligne de vie astrologique\u00A0?");
    EXPECT_EQ(en[11].Titel, "Firdaria (Persian time lords)");
    EXPECT_EQ(LevenslijnEducatieContent::Items("EN")[0].Titel, nl[0].Titel);
    // The firdaria of a day chart add up to the 75 years the text names.
    EXPECT_NE(en[11].Tekst.find("Sun 10, Venus 8, Mercury 13, Moon 9, Saturn 11, Jupiter 12, Mars 7"),
              std::string::npos);
    EXPECT_NE(en[11].Tekst.find("75 years"), std::string::npos);
}

} // namespace
} // namespace vdv
