// The life-line screen on a made-up sky (the Sun, the Moon, the mean node and Neptune move
// evenly, so the progressed lunation, the nodal cycle and the Neptune square are known):
// one engine call for the blocks that are not kept, the horizon and option rules of the
// kept blocks, the rows showing before the run ends, the newest run winning, a failure and a
// composite refusal shown as catalogue texts, the missing natal points, the copy text, the
// node preference in the settings and a language switch without a new run.
#include "desktop/levenslijn/LevenslijnViewModel.h"

#include "desktop/kit/Command.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"
#include "services/levenslijn/AstrologischeLevenslijn.h"
#include "support/NepHemel.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>
#include <memory>

namespace vdv {
namespace {

using A = AstroPoint;
using T = MijlpaalType;
using testhulp::HandmatigeUitvoerder;
// Days in a year. It turns the periods given in years below into the degrees per day that
// ZetLineair takes.
constexpr double J = 365.2422;

// Holds one view model with everything it is given. Members are built in the order written:
// omgeving must come before kaart, whose initializer uses it. vm comes last and is therefore
// destroyed first, while klembord, which it knows only by a plain pointer, still exists.
struct Scherm {
    testhulp::KaartOmgeving omgeving;
    std::shared_ptr<Radix> kaart = omgeving.Kaart("Anna");
    // Filled in the constructor and not here, because the sky is built on the birth time of kaart.
    std::shared_ptr<test::NepHemel> hemel;
    std::shared_ptr<test::VastleggendeLogger> logger = std::make_shared<test::VastleggendeLogger>();
    HandmatigeUitvoerder uitvoerder;
    testhulp::NepKlembord klembord;
    std::unique_ptr<LevenslijnViewModel> vm;

    explicit Scherm(ChartType type = ChartType::Geboortekaart)
    {
        // Set before Maak hands the chart over, so that the view model is built on the type the
        // test asked for.
        kaart->Type = type;
        hemel = std::make_shared<test::NepHemel>(kaart->GeboorteTijdUtc);
        hemel->ZetLineair(A::Zon, 0.0, 0.9856);
        // The Moon starts 30° ahead of the Sun and gains 13.176 - 0.9856 = 12.1904° a day.
        // Counting a day for a year of life, it is full after (180 - 30) / 12.1904, about 12.3
        // years.
        hemel->ZetLineair(A::Maan, 30.0, 13.176);
        // The minus sign lets the node run backwards: a full circle in 18.613 years, about 0.053°
        // a day. It is back at its natal place near the ages 18.6, 37.2, 55.8 and 74.5.
        hemel->ZetLineair(A::Knoop, 60.0, -360.0 / (18.613 * J));
        // A quarter circle in 41 years, which puts the Neptune square at age 41.
        hemel->ZetLineair(A::Neptunus, 10.0, 90.0 / (41.0 * J));
        Maak();
    }

    // Can be called again within a test: it replaces vm by a new one on the same chart, sky,
    // logger and settings, so whatever the new one still knows was read from those.
    void Maak()
    {
        LevenslijnViewModel::Argumenten a;
        a.Kaart = omgeving.Bewijs(kaart);
        a.Levenslijn = std::make_shared<const AstrologischeLevenslijn>(hemel, logger);
        a.Logger = logger;
        a.Instellingen = omgeving.Instellingen;
        a.MaxParallelisme = 1;
        a.Klembord = &klembord;
        vm = std::make_unique<LevenslijnViewModel>(std::move(a), uitvoerder);
    }

    // Runs the queued work until nothing is left. Bereken and the setters only queue a run, so a
    // test must call this before it looks at the rows.
    void Draai() { uitvoerder.VoerUitTotRust(); }

    // Reads the types from the milestones themselves and not from the shown texts, so the answer
    // does not depend on the language.
    std::vector<T> Typen() const
    {
        std::vector<T> uit;
        for (const auto& m : vm->Laatste()) uit.push_back(m.Type);
        return uit;
    }
    bool Heeft(T type) const
    {
        // Kept in a variable because begin and end must belong to the same vector; two calls of
        // Typen would give iterators into two different ones.
        const auto t = Typen();
        return std::find(t.begin(), t.end(), type) != t.end();
    }
};

TEST(LevenslijnViewModelTest, TheFirstRunAsksOnceAndShowsRowsBeforeItEnds)
{
    test::Taal nl("nl");
    Scherm s;
    EXPECT_EQ(s.vm->SchermTitel(), QStringLiteral("Levenslijn \u2014 Anna"));
    std::vector<int> aantallen;
    // Connected before the run starts, so that the row count is noted at each announcement, the
    // partial ones included.
    QObject::connect(s.vm.get(), &LevenslijnViewModel::rijenChanged,
                     [&] { aantallen.push_back(s.vm->Mijlpalen()->count()); });
    s.vm->Bereken();
    // Busy from the call itself, before any queued work has run.
    EXPECT_TRUE(s.vm->IsBezig());
    EXPECT_EQ(s.vm->StatusTekst(), QStringLiteral("Berekenen..."));
    s.Draai();
    EXPECT_FALSE(s.vm->IsBezig());
    EXPECT_EQ(s.vm->AantalBerekeningen(), 1);
    const int n = s.vm->Mijlpalen()->count();
    ASSERT_GT(n, 5);
    EXPECT_EQ(s.vm->StatusTekst(), QString::number(n) + QStringLiteral(" mijlpalen"));
    // Rows of the families that ended first were shown before the whole line was there.
    EXPECT_TRUE(std::any_of(aantallen.begin(), aantallen.end(), [n](int a) { return a > 0 && a < n; }));
    const auto& m = s.vm->Laatste();
    // The families end one after another, yet their rows must come out merged by date. Equal dates
    // pass this check.
    EXPECT_TRUE(std::is_sorted(m.begin(), m.end(), [](const auto& a, const auto& b) { return a.Datum < b.Datum; }));
    EXPECT_TRUE(s.Heeft(T::NodalReturn) && s.Heeft(T::ProgressiefVolleMaan) && s.Heeft(T::NeptunusKwadrant));
    // These are options that start switched off. The progressed first quarter does fall within the
    // span, at (90 - 30) / 12.1904, about 4.9 years, so it is left out by choice and not for want
    // of an event.
    EXPECT_FALSE(s.Heeft(T::FirdariaPeriode) || s.Heeft(T::ZonneReturn) || s.Heeft(T::ProgressiefEersteVierkant));
}

TEST(LevenslijnViewModelTest, LoweringTheAgeCutsTheKeptRowsAndOnlyAHigherHorizonComputesAgain)
{
    Scherm s;
    s.vm->Bereken();
    s.Draai();
    const std::size_t bij90 = s.vm->Laatste().size();
    // The setter applies the new age by itself; no call of Bereken is needed.
    s.vm->SetAantalJaren(60);
    s.Draai();
    EXPECT_EQ(s.vm->AantalBerekeningen(), 1);
    EXPECT_FALSE(s.vm->IsBezig());
    const DateTimeOffset grens = s.kaart->GeboorteTijdUtc.AddYears(60);
    // Stops the test here on an empty list, since back() below needs at least one element.
    ASSERT_FALSE(s.vm->Laatste().empty());
    EXPECT_LE(s.vm->Laatste().back().Datum, grens);
    // Something must fall away between 60 and 90, such as the nodal return near 74.5.
    EXPECT_LT(s.vm->Laatste().size(), bij90);
    s.vm->SetAantalJaren(90);
    s.Draai();
    EXPECT_EQ(s.vm->AantalBerekeningen(), 1);
    // The full count is back without a new call, so the cut at 60 only hid rows and did not drop
    // them from what is kept.
    EXPECT_EQ(s.vm->Laatste().size(), bij90);
    s.vm->SetAantalJaren(95);
    s.Draai();
    EXPECT_EQ(s.vm->AantalBerekeningen(), 2);
}

TEST(LevenslijnViewModelTest, AnOptionRecomputesOnlyItsOwnBlock)
{
    Scherm s;
    s.vm->Bereken();
    s.Draai();
    // The count so far, to measure below what the option alone costs.
    const int posities = s.hemel->PositieAanroepen();
    s.vm->SetToonFirdaria(true);
    s.Draai();
    EXPECT_EQ(s.vm->AantalBerekeningen(), 2);
    EXPECT_TRUE(s.Heeft(T::FirdariaPeriode));
    EXPECT_TRUE(s.Heeft(T::NodalReturn)); // kept, not asked again
    // Only the natal Sun and Moon for the firdaria: no search of the other blocks ran.
    EXPECT_LE(s.hemel->PositieAanroepen() - posities, 2);
    s.vm->SetToonFirdaria(false);
    s.Draai();
    // Switching off counts as a call too: the changed option makes the kept block out of date,
    // even though its new result is empty.
    EXPECT_EQ(s.vm->AantalBerekeningen(), 3);
    EXPECT_FALSE(s.Heeft(T::FirdariaPeriode));
}

TEST(LevenslijnViewModelTest, OnlyTheNewestRunPublishes)
{
    Scherm s;
    s.vm->Bereken();
    s.vm->SetToonZonneReturns(true); // stops the first run before it has run
    s.Draai();
    EXPECT_FALSE(s.vm->IsBezig());
    EXPECT_TRUE(s.Heeft(T::ZonneReturn));
    // Being overtaken by a newer run is not a failure and must not show as one.
    EXPECT_FALSE(s.vm->heeftFoutmelding());
    // Turning the returns off again computes that block anew; the others stay kept.
    s.vm->SetToonZonneReturns(false);
    s.Draai();
    EXPECT_FALSE(s.Heeft(T::ZonneReturn));
    // The counter goes up when a run starts, not when it ends: the overtaken first run, the one
    // with the returns and the one without them make three.
    EXPECT_EQ(s.vm->AantalBerekeningen(), 3);
}

TEST(LevenslijnViewModelTest, AFailureShowsTheCatalogueTextLogsTheCauseAndLeavesNoRows)
{
    test::Taal nl("nl");
    Scherm s;
    s.hemel->PositieFout = "efemeride kapot";
    s.vm->Bereken();
    s.Draai();
    EXPECT_TRUE(s.vm->heeftFoutmelding());
    EXPECT_EQ(s.vm->foutmelding(),
              QStringLiteral("De levenslijn kon niet worden berekend. De oorzaak staat in het logbestand."));
    // The text of the exception belongs in the log and must not reach the screen.
    EXPECT_FALSE(s.vm->foutmelding().contains(QStringLiteral("kapot")));
    EXPECT_TRUE(s.vm->StatusTekst().isEmpty());
    EXPECT_EQ(s.vm->Mijlpalen()->count(), 0);
    const auto fouten = s.logger->Met("ERROR", "[Levenslijn] Berekening mislukt");
    ASSERT_EQ(fouten.size(), 1u);
    EXPECT_TRUE(fouten[0].HeeftFout);
    {
        // The message is looked up again in the language of the moment, so it changes while the
        // failed run stays as it was.
        test::Taal en("en");
        EXPECT_EQ(s.vm->foutmelding(),
                  QStringLiteral("The life timeline could not be computed. The cause is written in the log file."));
    }
    // A later run that succeeds clears the error line.
    s.hemel->PositieFout.reset();
    s.vm->Bereken();
    s.Draai();
    EXPECT_FALSE(s.vm->heeftFoutmelding());
    EXPECT_GT(s.vm->Mijlpalen()->count(), 0);
}

TEST(LevenslijnViewModelTest, ACompositeWithoutItsFrameIsRefusedWithItsTextAndCopiesOnlyTheHeader)
{
    test::Taal nl("nl");
    Scherm s(ChartType::Composiet);
    s.vm->Bereken();
    s.Draai();
    EXPECT_TRUE(
        s.vm->foutmelding().startsWith(QStringLiteral("Levenslijn is niet beschikbaar voor deze composietkaart")));
    // A refusal is an expected answer, so unlike a failed computation it writes no error to the
    // log.
    EXPECT_TRUE(s.logger->Met("ERROR").empty());
    EXPECT_EQ(s.vm->Mijlpalen()->count(), 0);
    // Without rows the columns are as wide as their headings need: "Datum" is filled to 14 and a
    // space, "Leeftijd" takes exactly its 8, "Type" and "Thema" get 2 extra and a space. No line
    // break, empty line or legend follows.
    EXPECT_EQ(s.vm->KopieerTekst(), QStringLiteral("Datum          Leeftijd  Type   Thema   Omschrijving"));
}

TEST(LevenslijnViewModelTest, TheCopyTextAlignsItsColumnsAndEndsWithTheLegendOfTheMarksThatOccur)
{
    test::Taal en("en");
    Scherm s;
    // Starts the first run as well. Twenty years take in the full moon near 12.3 and the nodal
    // return near 18.6 but not the Neptune square at 41, which keeps the legend to a single line.
    s.vm->SetAantalJaren(20);
    s.Draai();
    const auto rijen = s.vm->Rijen();
    ASSERT_FALSE(rijen.empty());
    const QStringList regels = s.vm->KopieerTekst().split(QLatin1Char('\n'));
    // The headings set the least width; a longer cell in any row widens its column.
    int typeBreedte = 4, themaBreedte = 5; // "Type", "Theme"
    for (const auto& r : rijen) {
        typeBreedte = std::max(typeBreedte, static_cast<int>(r.Type.size()));
        themaBreedte = std::max(themaBreedte, static_cast<int>(r.Thema.size()));
    }
    EXPECT_EQ(regels[0], QStringLiteral("Date").leftJustified(14) + QLatin1Char(' ') +
                             QStringLiteral("Age").rightJustified(8) + QStringLiteral("  ") +
                             QStringLiteral("Type").leftJustified(typeBreedte + 2) + QLatin1Char(' ') +
                             QStringLiteral("Theme").leftJustified(themaBreedte + 2) + QStringLiteral(" Description"));
    EXPECT_EQ(regels[1], rijen[0].Datum.leftJustified(14) + QLatin1Char(' ') + rijen[0].LeeftijdStr.rightJustified(8) +
                             QStringLiteral("  ") + rijen[0].Type.leftJustified(typeBreedte + 2) + QLatin1Char(' ') +
                             rijen[0].Thema.leftJustified(themaBreedte + 2) + QLatin1Char(' ') + rijen[0].Label);
    // The nodal and progressed rows count no passages: that legend line, after an empty line.
    ASSERT_EQ(regels.size(), static_cast<qsizetype>(rijen.size()) + 3);
    // Header, empty line and legend are the three lines that come on top of the rows.
    EXPECT_TRUE(regels[regels.size() - 2].isEmpty());
    EXPECT_EQ(regels.back(),
              QString::fromUtf8(LocalizationService::Instance().Strings().LevenslijnLegendaBeperkteDekking()));

    s.vm->KopieerCommand()->execute();
    ASSERT_TRUE(s.klembord.Inhoud.has_value());
    EXPECT_EQ(*s.klembord.Inhoud, s.vm->KopieerTekst());
    EXPECT_EQ(s.vm->StatusTekst(), QStringLiteral("Copied"));
}

TEST(LevenslijnViewModelTest, TheNodePreferenceIsKeptInTheSettingsAndRecomputesTheNodalBlock)
{
    Scherm s;
    // The true node gets the same motion as the mean one, so the returns fall at the same ages and
    // only Planeet tells which node was used.
    s.hemel->ZetLineair(A::NoordknoopWaar, 60.0, -360.0 / (18.613 * J));
    s.vm->Bereken();
    s.Draai();
    s.vm->SetGebruikWareKnoop(true);
    s.Draai();
    EXPECT_EQ(s.vm->AantalBerekeningen(), 2);
    for (const auto& m : s.vm->Laatste()) {
        if (m.Type == T::NodalReturn) {
            EXPECT_EQ(m.Planeet, A::NoordknoopWaar);
        }
    }
    EXPECT_TRUE(s.omgeving.Instellingen->Huidig()->LevenslijnGebruikWareKnoop);
    // A new view model on the same settings: the preference it shows can only have come from
    // there.
    s.Maak();
    EXPECT_TRUE(s.vm->GebruikWareKnoop());
}

TEST(LevenslijnViewModelTest, ALanguageSwitchRelabelsTheRowsWithoutANewRun)
{
    test::Taal nl("nl");
    Scherm s;
    s.vm->SetAantalJaren(30);
    s.Draai();
    // A copy, so the Dutch texts are still there to compare with after the switch.
    const auto voor = s.vm->Rijen();
    ASSERT_FALSE(voor.empty());
    LocalizationService::Instance().SetLanguage("de");
    const auto na = s.vm->Rijen();
    ASSERT_EQ(na.size(), voor.size());
    EXPECT_EQ(s.vm->AantalBerekeningen(), 1);
    EXPECT_NE(na[0].Type, voor[0].Type);
    EXPECT_TRUE(s.vm->StatusTekst().endsWith(QStringLiteral(" Meilensteine")));
    EXPECT_EQ(s.vm->SchermTitel(), QStringLiteral("Lebenslinie \u2014 Anna"));
}

TEST(LevenslijnViewModelTest, NatalPointsTheEphemerisCannotGiveAreNamedBelowTheStatus)
{
    test::Taal nl("nl");
    Scherm s;
    s.vm->Bereken();
    s.Draai();
    const QString melding = s.vm->OntbrekendMelding();
    EXPECT_TRUE(melding.startsWith(QStringLiteral("Niet te berekenen voor deze geboortedatum: ")));
    // The sky was given only the Sun, the Moon, the node and Neptune, so Saturn and Chiron have no
    // natal position and are named, while Neptune must not be.
    EXPECT_TRUE(melding.contains(QStringLiteral("Saturnus")));
    EXPECT_TRUE(melding.contains(QStringLiteral("Chiron")));
    EXPECT_FALSE(melding.contains(QStringLiteral("Neptunus")));
}

} // namespace
} // namespace vdv
