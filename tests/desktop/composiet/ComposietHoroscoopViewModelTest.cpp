// The composite screen on a calculator with fixed answers: which points its tables show and
// in which houses, the comparison and the statistics counted by hand, what each option
// recomputes and writes into the settings, a failing computation, and the chart it saves.
#include "desktop/composiet/ComposietHoroscoopViewModel.h"

#include "core/utilities/GraadNotatie.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/support/ComposietTestHulp.h"
#include "desktop/support/GescriptePrintDialoog.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/HuisCuspRij.h"
#include "pdf/PdfTestSupport.h"
#include "support/VastleggendeLogger.h"

#include <QSignalSpy>
#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vdv {
namespace {

using A = AstroPoint;
using testhulp::HandmatigeUitvoerder;
using testhulp::VasteCalculator;

struct Opzet {
    test::Taal Taal{"nl"};
    testhulp::KaartOmgeving Omgeving;
    HandmatigeUitvoerder Pool;
    std::shared_ptr<VasteCalculator> Calc = std::make_shared<VasteCalculator>();
    std::shared_ptr<test::VastleggendeLogger> Log = std::make_shared<test::VastleggendeLogger>();
    std::shared_ptr<testhulp::GescriptePrintDialoog> Dialoog;
    std::shared_ptr<Radix> K1 = Omgeving.Kaart("Anna");
    std::shared_ptr<Radix> K2 = Omgeving.Kaart("Bram");
    std::vector<std::shared_ptr<Radix>> Opgeslagen;
    std::exception_ptr OpslaanFout;

    Opzet()
    {
        K2->Plaatsnaam = "Rotterdam";
        K1->Plaatsnaam = "Amsterdam";
        Calc->Antwoord = testhulp::VasteComposiet();
    }

    std::shared_ptr<ComposietHoroscoopViewModel> Maak(bool davison, bool metOpslaan = true)
    {
        ComposietHoroscoopViewModel::Argumenten a;
        a.Bron1 = Omgeving.Bewijs(K1);
        a.Bron2 = Omgeving.Bewijs(K2);
        a.IsDavison = davison;
        a.Sluiten = [] {};
        a.Weergave.PlanetVisible = {}; // every point shown
        if (metOpslaan)
            a.SlaOp = [this](std::shared_ptr<Radix> k, ComposietHoroscoopViewModel::Afgerond klaar) {
                Opgeslagen.push_back(k);
                klaar(OpslaanFout);
            };
        ComposietHoroscoopViewModel::Diensten d{Calc, nullptr, Omgeving.Instellingen, Log, Dialoog};
        return std::make_shared<ComposietHoroscoopViewModel>(std::move(a), std::move(d), Pool);
    }

    void Rust()
    {
        Pool.VoerUitTotRust();
        HandmatigeUitvoerder::Lever();
    }
};

template <class T> std::vector<T> Rijen(const WaardeLijst* l)
{
    return l->Als<T>();
}

std::vector<QString> Namen(const WaardeLijst* l)
{
    std::vector<QString> uit;
    for (const auto& r : l->Als<PuntPositieRij>()) uit.push_back(r.PuntNaam);
    return uit;
}

TEST(ComposietHoroscoopViewModelTest, TablesShowTheScreensPointsInTheirOwnHouses)
{
    Opzet o;
    auto vm = o.Maak(false);
    vm->Bereken();
    o.Rust();
    ASSERT_TRUE(vm->heeftResultaat());
    EXPECT_FALSE(vm->heeftFoutmelding());

    // Ascending by point; the true node and the midpoint point are left out.
    EXPECT_EQ(Namen(vm->resultPosities()), (std::vector<QString>{"Zon", "Maan", "Mars", "Noordknoop"}));
    for (const auto& r : Rijen<PuntPositieRij>(vm->resultPosities()))
        EXPECT_EQ(r.HuisNummer, 0) << r.PuntNaam.toStdString();

    const auto b1 = Rijen<PuntPositieRij>(vm->posities1());
    ASSERT_EQ(b1.size(), 3u);
    EXPECT_EQ(b1[0].HuisNummer, 2); // Sun 45 with cusps every 30 from 0
    EXPECT_EQ(b1[1].HuisNummer, 4); // Moon 100
    EXPECT_EQ(b1[2].HuisNummer, 7); // Mars 200
    const auto b2 = Rijen<PuntPositieRij>(vm->posities2());
    ASSERT_EQ(b2.size(), 2u);
    EXPECT_EQ(b2[0].HuisNummer, 10); // Sun 10 with cusps from 90: 10 lies in 0..30, house 10

    // Source 2 has no Mars: a dash in its column.
    const auto v = Rijen<VergelijkingRij>(vm->vergelijking());
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[2].PuntNaam, "Mars");
    EXPECT_EQ(v[2].P1Positie.toStdString(), GraadNotatie::FormatteerGraadInTeken(200.0));
    EXPECT_EQ(v[2].P2Positie, QString::fromUtf8("\u2013"));
    EXPECT_EQ(v[0].ResultaatPositie.toStdString(), GraadNotatie::FormatteerGraadInTeken(27.5));

    const auto huizen = Rijen<HuisCuspRij>(vm->huizen());
    ASSERT_EQ(huizen.size(), 12u);
    EXPECT_EQ(huizen[6].Label, "Huis 7");
    EXPECT_EQ(vm->heersers()->count(), 12);
    EXPECT_EQ(vm->resultAspecten()->count(), 1);
    EXPECT_EQ(vm->synastrieAspecten()->count(), 1);

    // Result: Sun 27.5 Aries, Moon 115 Cancer, Mars 200 Libra; three planets, each group
    // count × 100 / 3 rounded down: fire 1 (33%), water 1, air 1, earth 0; all three are
    // cardinal (100%); positive 2 (66%), negative 1 (33%).
    const QStringList r = vm->resultaatProcent();
    EXPECT_EQ(r, (QStringList{"33%", "0%", "33%", "33%", "100%", "0%", "0%", "66%", "33%"}));
    // Person 2: Sun 10 Aries and Moon 130 Leo, both fire and positive; cardinal and fixed.
    EXPECT_EQ(vm->p2Procent(), (QStringList{"100%", "0%", "0%", "0%", "50%", "50%", "0%", "100%", "0%"}));
}

TEST(ComposietHoroscoopViewModelTest, EachOptionRecomputesOnlyWhatItChangesAndIsWrittenAlone)
{
    struct Geval {
        const char* Naam;
        bool Davison;
        std::function<void(ComposietHoroscoopViewModel&)> Zet;
        int Berekeningen; // full runs after the first
        int AspectRuns;
        std::function<bool(const ComposietInstellingen&)> Geschreven;
    };
    const ComposietInstellingen standaard;
    const Geval gevallen[] = {
        {"orb", false, [](auto& vm) { vm.setOrbReductie(65); }, 0, 1,
         [](const ComposietInstellingen& c) { return c.OrbReductie == 65; }},
        {"majeur", true, [](auto& vm) { vm.setAlleenMajeureAspecten(true); }, 0, 1,
         [](const ComposietInstellingen& c) { return c.AlleenMajeureAspectenSynastrie; }},
        {"harmonisch composiet", false, [](auto& vm) { vm.setHarmonischeFactor(5); }, 1, 0,
         [](const ComposietInstellingen& c) { return c.HarmonischeFactor == 5; }},
        {"harmonisch davison", true, [](auto& vm) { vm.setHarmonischeFactor(5); }, 0, 0,
         [](const ComposietInstellingen& c) { return c.HarmonischeFactor == 5; }},
        {"gewicht davison", true, [](auto& vm) { vm.setGewichtP1(0.25); }, 1, 0,
         [](const ComposietInstellingen& c) { return c.GewichtP1 == 0.25; }},
        {"gewicht composiet", false, [](auto& vm) { vm.setGewichtP1(0.25); }, 0, 0,
         [](const ComposietInstellingen& c) { return c.GewichtP1 == 0.25; }},
        {"pars", true, [](auto& vm) { vm.setHerberekeningArabischeDelen(false); }, 1, 0,
         [](const ComposietInstellingen& c) { return !c.HerberekeningArabischeDelen; }},
        {"bronkaarten", false, [](auto& vm) { vm.setToonBronkaartenInWiel(true); }, 0, 0,
         [](const ComposietInstellingen& c) { return c.ToonBronkaartenInWiel; }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        Opzet o;
        auto vm = o.Maak(g.Davison);
        vm->Bereken();
        o.Rust();
        ASSERT_EQ(o.Calc->Berekeningen, 1);
        g.Zet(*vm);
        o.Rust();
        EXPECT_EQ(o.Calc->Berekeningen, 1 + g.Berekeningen);
        EXPECT_EQ(o.Calc->AspectRuns, g.AspectRuns);
        const auto c = o.Omgeving.Instellingen->Huidig()->Composiet.value_or(ComposietInstellingen{});
        EXPECT_TRUE(g.Geschreven(c));
        // Nothing else was written.
        int anders = (c.OrbReductie != standaard.OrbReductie) + (c.HarmonischeFactor != standaard.HarmonischeFactor) +
                     (c.GewichtP1 != standaard.GewichtP1) +
                     (c.HerberekeningArabischeDelen != standaard.HerberekeningArabischeDelen) +
                     (c.AlleenMajeureAspectenSynastrie != standaard.AlleenMajeureAspectenSynastrie) +
                     (c.ToonBronkaartenInWiel != standaard.ToonBronkaartenInWiel) +
                     (c.GebruikMcMiddelpuntMethode != standaard.GebruikMcMiddelpuntMethode) +
                     (c.GebruikGrootCirkelMiddelpunt != standaard.GebruikGrootCirkelMiddelpunt) +
                     (c.ToonMidpoints != standaard.ToonMidpoints);
        EXPECT_EQ(anders, 1);
    }
}

TEST(ComposietHoroscoopViewModelTest, ABurstOfChangesShowsOnlyTheLastRun)
{
    Opzet o;
    auto vm = o.Maak(false);
    vm->Bereken();
    o.Rust();
    vm->setHarmonischeFactor(3);
    vm->setHarmonischeFactor(4);
    vm->setToonMidpoints(true);
    o.Rust();
    // Every change asked for a run; the one that shows read the last options.
    EXPECT_EQ(o.Calc->LaatsteOpties.HarmonischeFactor, 4);
    EXPECT_TRUE(o.Calc->LaatsteOpties.ToonMidpoints);
    EXPECT_FALSE(vm->isBezig());
    // With midpoints on, the midpoint point is one of the rows.
    EXPECT_EQ(vm->resultPosities()->count(), 5);
}

TEST(ComposietHoroscoopViewModelTest, AnOptionLeavesTheSourceTablesAndALanguageSwitchRelabelsThem)
{
    Opzet o;
    auto vm = o.Maak(false);
    vm->Bereken();
    o.Rust();
    QSignalSpy bron1(vm->posities1(), &QAbstractItemModel::modelReset);
    QSignalSpy bron2(vm->posities2(), &QAbstractItemModel::modelReset);
    QSignalSpy uitkomst(vm->resultPosities(), &QAbstractItemModel::modelReset);

    // The harmonic changes the result only: the source tables keep the rows they show.
    vm->setHarmonischeFactor(2);
    o.Rust();
    EXPECT_EQ(o.Calc->Berekeningen, 2);
    EXPECT_EQ(uitkomst.count(), 1);
    EXPECT_EQ(bron1.count(), 0);
    EXPECT_EQ(bron2.count(), 0);

    // A run whose second chart differs (its Moon moved on to 160) shows it.
    auto ander = testhulp::VasteComposiet();
    ander.Posities2 = Lijst<PuntPositie>({testhulp::P(A::Zon, 10.0), testhulp::P(A::Maan, 160.0)});
    o.Calc->Antwoord = ander;
    vm->setHarmonischeFactor(3);
    o.Rust();
    EXPECT_EQ(bron1.count(), 0);
    ASSERT_EQ(bron2.count(), 1);
    EXPECT_DOUBLE_EQ(Rijen<PuntPositieRij>(vm->posities2())[1].Longitude, 160.0);

    // A language switch names every table's points anew, the source tables' too.
    {
        test::Taal en("en");
        EXPECT_EQ(Namen(vm->posities1()), (std::vector<QString>{"Sun", "Moon", "Mars"}));
        EXPECT_EQ(Namen(vm->posities2()), (std::vector<QString>{"Sun", "Moon"}));
        EXPECT_EQ(Namen(vm->resultPosities()).front(), QStringLiteral("Sun"));
    }
    EXPECT_EQ(Namen(vm->posities1()).front(), QStringLiteral("Zon"));
    EXPECT_EQ(o.Calc->Berekeningen, 3);
}

TEST(ComposietHoroscoopViewModelTest, AFailingComputationIsLoggedAndShownAndTheRowsStay)
{
    Opzet o;
    auto vm = o.Maak(true);
    vm->Bereken();
    o.Rust();
    ASSERT_EQ(vm->resultPosities()->count(), 4);
    o.Calc->Fout = true;
    vm->setGewichtP1(0.3);
    o.Rust();
    EXPECT_TRUE(vm->heeftFoutmelding());
    EXPECT_FALSE(vm->foutmelding().contains("efemeride weg")) << "the failure's own message is for the log";
    EXPECT_FALSE(vm->foutmelding().isEmpty());
    const auto fouten = o.Log->Met("ERROR", "[Composiet]");
    ASSERT_EQ(fouten.size(), 1u);
    EXPECT_TRUE(fouten[0].HeeftFout);
    EXPECT_EQ(vm->resultPosities()->count(), 4);
    EXPECT_FALSE(vm->isBezig());
}

TEST(ComposietHoroscoopViewModelTest, SavingBuildsTheChartOfEachMode)
{
    for (bool davison : {false, true}) {
        SCOPED_TRACE(davison ? "davison" : "composiet");
        Opzet o;
        auto vm = o.Maak(davison);
        EXPECT_FALSE(vm->opslaanBijPersoon2Command()->canExecute()); // no result yet
        vm->Bereken();
        o.Rust();
        ASSERT_TRUE(vm->opslaanBijPersoon2Command()->canExecute());
        vm->opslaanBijPersoon2Command()->execute({});
        ASSERT_EQ(o.Opgeslagen.size(), 1u);
        const Radix& k = *o.Opgeslagen[0];
        EXPECT_EQ(k.PersoonId, o.K2->PersoonId);
        EXPECT_EQ(k.Type, davison ? ChartType::Combine : ChartType::Composiet);
        EXPECT_EQ(k.Label, davison ? "Anna + Bram (Combine)" : "Anna + Bram (Composiet)");
        EXPECT_EQ(k.Plaatsnaam, davison ? "Davison-middelpunt" : "Amsterdam + Rotterdam");
        EXPECT_DOUBLE_EQ(k.Hoogte, davison ? 12.0 : 0.0);
        EXPECT_DOUBLE_EQ(k.Latitude, 52.1);
        EXPECT_EQ(k.OuderRadix1Id, o.K1->Id);
        EXPECT_EQ(k.OuderRadix2Id, o.K2->Id);
        EXPECT_EQ(k.TijdzoneId, "UTC");
        ASSERT_TRUE(k.Posities.has_value());
        EXPECT_EQ(k.Posities->size(), 6u); // every point, unfiltered
    }
}

TEST(ComposietHoroscoopViewModelTest, AFailedSaveIsLoggedAndAReopenedChartCannotBeSaved)
{
    Opzet o;
    o.OpslaanFout = std::make_exception_ptr(std::runtime_error("schijf vol"));
    auto vm = o.Maak(false);
    vm->Bereken();
    o.Rust();
    vm->opslaanBijPersoon1Command()->execute({});
    EXPECT_FALSE(vm->foutmelding().contains("schijf vol")) << "the failure's own message is for the log";
    EXPECT_FALSE(vm->foutmelding().isEmpty());
    EXPECT_EQ(o.Log->Met("ERROR", "[Composiet] Opslaan composiet/Davison faalde").size(), 1u);
    EXPECT_TRUE(vm->opslaanBijPersoon1Command()->canExecute()); // free for another try

    auto heropend = o.Maak(false, false);
    heropend->Bereken();
    o.Rust();
    EXPECT_FALSE(heropend->kanOpslaan());
    EXPECT_FALSE(heropend->opslaanBijPersoon1Command()->canExecute());
}

// The print: the report holds the composite's rows as the screen shows them (here its
// Dutch point names and positions) and goes through the print dialog to the printer; a
// printer that cannot be opened is logged with the screen's tag and shown in its error line.
TEST(ComposietHoroscoopViewModelTest, PrintingSendsTheCompositesReportToThePrinter)
{
    pdf::test::TempFolder map;
    for (const bool gelukt : {true, false}) {
        Opzet o;
        o.Dialoog = std::make_shared<testhulp::GescriptePrintDialoog>();
        const auto bestand = gelukt ? map.Path() / "composiet.pdf" : map.Path() / "nergens" / "composiet.pdf";
        o.Dialoog->Printer = testhulp::GescriptePrintDialoog::PdfPrinter(bestand);
        auto vm = o.Maak(true);
        EXPECT_TRUE(vm->kanAfdrukken());
        EXPECT_FALSE(vm->afdrukkenCommand()->canExecute()) << "nothing to print before the first result";
        vm->Bereken();
        o.Rust();
        ASSERT_TRUE(vm->afdrukkenCommand()->canExecute());

        const auto rapport = vm->Rapport();
        ASSERT_TRUE(rapport);
        const std::string tekst = pdf::test::PdfToText(map.Write("bron.pdf", (*rapport)()), "-layout");
        EXPECT_NE(tekst.find(vm->SchermTitel().toStdString()), std::string::npos) << tekst;
        for (const auto& r : Rijen<PuntPositieRij>(vm->resultPosities())) {
            EXPECT_NE(tekst.find(r.PuntNaam.toStdString()), std::string::npos) << r.PuntNaam.toStdString();
            EXPECT_NE(tekst.find(r.LengteTekst.toStdString()), std::string::npos) << r.LengteTekst.toStdString();
        }

        vm->afdrukkenCommand()->execute();
        o.Rust();
        EXPECT_EQ(o.Dialoog->Gevraagd, 1);
        EXPECT_EQ(std::filesystem::exists(bestand), gelukt);
        if (gelukt) {
            EXPECT_EQ(vm->statusTekst(), QStringLiteral("Naar de printer gestuurd"));
            EXPECT_FALSE(vm->heeftFoutmelding());
        } else {
            // The printer's own message is for the log.
            EXPECT_EQ(vm->foutmelding(), FoutTekst::Algemeen().Tekst()) << vm->foutmelding().toStdString();
            EXPECT_EQ(o.Log->Met("ERROR", "[Composiet] Afdrukken mislukt").size(), 1u);
        }
        EXPECT_TRUE(vm->afdrukkenCommand()->canExecute());
    }
}

// The composite's wheel in its report takes the print scheme, as the chart export does: the
// screen's dark scheme writes its glyphs and lines in #E8E8F0, nearly white on the white page.
TEST(ComposietHoroscoopViewModelTest, TheReportsWheelTakesThePrintScheme)
{
    pdf::test::TempFolder map;
    Opzet o;
    auto vm = o.Maak(true);
    vm->Bereken();
    o.Rust();
    ASSERT_TRUE(vm->DisplaySettings() && vm->DisplaySettings()->Colors);
    ASSERT_EQ(vm->DisplaySettings()->Colors->TextPrimary, "#E8E8F0"); // the screen's scheme is dark
    const auto rapport = vm->Rapport();
    ASSERT_TRUE(rapport);
    const auto bron = map.Write("composiet.pdf", (*rapport)());
    const auto open = map.Path() / "open.pdf";
    const auto qdf = pdf::test::Run("qpdf --qdf --object-streams=disable " + pdf::test::Quoted(bron) + " " +
                                    pdf::test::Quoted(open));
    ASSERT_EQ(qdf.ExitCode, 0) << qdf.Output;
    std::ifstream in(open, std::ios::binary);
    const std::string inhoud((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 232/255 = 0.9098, 240/255 = 0.94118: the screen's text colour as a fill or a stroke.
    EXPECT_EQ(inhoud.find("0.9098 0.9098 0.94118 rg"), std::string::npos);
    EXPECT_EQ(inhoud.find("0.9098 0.9098 0.94118 RG"), std::string::npos);
    // The print scheme's black for the glyphs (#000000).
    EXPECT_NE(inhoud.find("0 0 0 rg"), std::string::npos);
}

} // namespace
} // namespace vdv
