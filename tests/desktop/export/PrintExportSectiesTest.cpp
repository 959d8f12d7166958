// The chart export screen's calculate command with a computation the test answers itself:
// busy while it runs and refused a second time, the new data taken with its sections
// chosen and its obliquity computed anew, a failure shown and logged with the old data
// kept, and an answer that comes after the screen was disposed or deleted taken by no one.
#include "desktop/export/PrintExportViewModel.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "services/chart/NepEfemeride.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

class TellendeEfemeride final : public test::NepEfemeride {
public:
    int Vragen = 0;
    double BerekenWareObliquiteit(const DateTimeOffset&, std::stop_token) override
    {
        ++Vragen;
        return 23.44;
    }
};

PrintExportGegevens Gegevens()
{
    PrintExportGegevens g;
    auto radix = std::make_shared<Radix>();
    radix->Label = "Geboortehoroscoop Anna";
    radix->GeboorteTijdUtc = DateTimeOffset(1990, 6, 15, 14, 30, 0, TimeSpan::FromHours(2));
    radix->Latitude = 52.3667;
    radix->Longitude = 4.9;
    radix->Plaatsnaam = "Amsterdam";
    g.Radix_ = radix;
    g.PersoonNaam = "Anna";
    g.Posities = Lijst<PuntPositie>({PuntPositie{AstroPoint::Zon, 84.0, 0, 1, 10}});
    return g;
}

// The computation as the screen sees it: each request is kept until the test answers it.
struct Berekening {
    int Gevraagd = 0;
    std::function<void(PrintExportGegevens)> Klaar;
    std::function<void(std::exception_ptr)> Fout;

    PrintExportViewModel::SectieBerekening Functie()
    {
        return [this](std::function<void(PrintExportGegevens)> klaar, std::function<void(std::exception_ptr)> fout) {
            ++Gevraagd;
            Klaar = std::move(klaar);
            Fout = std::move(fout);
        };
    }
};

struct Scherm {
    test::Taal Nl{"nl"};
    testhulp::KaartOmgeving Omgeving;
    HandmatigeUitvoerder Pool;
    std::shared_ptr<test::VastleggendeLogger> Log = std::make_shared<test::VastleggendeLogger>();
    std::shared_ptr<TellendeEfemeride> Ephemeris = std::make_shared<TellendeEfemeride>();
    Berekening Secties;

    std::unique_ptr<PrintExportViewModel> Open(PrintExportGegevens g, PrintExportViewModel::SectieBerekening functie)
    {
        PrintExportViewModel::Diensten d;
        d.Instellingen = Omgeving.Instellingen;
        d.Ephemeris = Ephemeris;
        d.Platform = Omgeving.Platform;
        d.Logger = Log;
        return std::make_unique<PrintExportViewModel>(
            std::move(g), [] {}, std::move(d), Pool, std::move(functie));
    }
    std::unique_ptr<PrintExportViewModel> Open(PrintExportGegevens g = Gegevens())
    {
        return Open(std::move(g), Secties.Functie());
    }
};

TEST(PrintExportSecties, WithoutAComputationThereIsNoneToStart)
{
    Scherm s;
    auto vm = s.Open(Gegevens(), {});
    EXPECT_FALSE(vm->KanBerekenSecties());
    EXPECT_FALSE(vm->berekenSectiesCommand()->canExecute());
    vm->berekenSectiesCommand()->execute();
    EXPECT_FALSE(vm->IsBerekenen());
    EXPECT_TRUE(vm->StatusTekst().isEmpty());
}

TEST(PrintExportSecties, TheComputedDataIsTakenWithItsSectionsChosen)
{
    Scherm s;
    PrintExportGegevens oud = Gegevens();
    oud.Transities = std::make_shared<QObject>(); // opened for the chart before
    auto vm = s.Open(oud);
    ASSERT_TRUE(vm->KanBerekenSecties());
    vm->setInclTransities(false); // the user left the transits out
    ASSERT_TRUE(vm->WareObliquiteit().has_value());
    ASSERT_EQ(s.Ephemeris->Vragen, 1);

    vm->berekenSectiesCommand()->execute();
    EXPECT_EQ(s.Secties.Gevraagd, 1);
    EXPECT_TRUE(vm->IsBerekenen());
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Berekenen..."));
    EXPECT_FALSE(vm->berekenSectiesCommand()->canExecute());
    vm->berekenSectiesCommand()->execute();
    EXPECT_EQ(s.Secties.Gevraagd, 1) << "a second start while one runs is refused";

    PrintExportGegevens nieuw = Gegevens();
    nieuw.Halfsommen = std::make_shared<QObject>();
    nieuw.AspectPatronen = std::make_shared<QObject>();
    nieuw.Transities = std::make_shared<QObject>();
    s.Secties.Klaar(nieuw);

    EXPECT_FALSE(vm->IsBerekenen());
    EXPECT_TRUE(vm->berekenSectiesCommand()->canExecute());
    EXPECT_TRUE(vm->StatusTekst().isEmpty());
    EXPECT_EQ(vm->Gegevens().Halfsommen, nieuw.Halfsommen);
    EXPECT_TRUE(vm->HeeftHalfsommen() && vm->HeeftAspectPatronen() && vm->HeeftTransities());
    EXPECT_TRUE(vm->inclHalfsommen() && vm->inclAspectPatronen());
    EXPECT_TRUE(vm->inclTransities()) << "a section the new data holds is chosen again";
    // What the new data lacks keeps its choice.
    EXPECT_FALSE(vm->HeeftProgressies());
    EXPECT_FALSE(vm->inclProgressies());
    const PrintExportOpties o = vm->BouwOpties();
    EXPECT_TRUE(o.Halfsommen && o.AspectPatronen && o.Transities);
    // The obliquity is the new data's, computed anew.
    EXPECT_TRUE(vm->WareObliquiteit().has_value());
    EXPECT_EQ(s.Ephemeris->Vragen, 2);
    // The preview of the new data is asked for at once, not after the wait.
    EXPECT_FALSE(vm->WachtOpVoorvertoning());
    EXPECT_TRUE(s.Log->Met("ERROR").empty());
}

TEST(PrintExportSecties, AFailureIsShownAndLoggedAndTheOldDataStays)
{
    struct Geval {
        const char* Naam;
        bool GooitMeteen; // the computation throws instead of answering
    };
    for (const Geval& geval : {Geval{"answered", false}, Geval{"thrown", true}}) {
        Scherm s;
        PrintExportViewModel::SectieBerekening functie = s.Secties.Functie();
        if (geval.GooitMeteen)
            functie = [](std::function<void(PrintExportGegevens)>, std::function<void(std::exception_ptr)>) {
                throw std::runtime_error("ephemeride onleesbaar");
            };
        auto vm = s.Open(Gegevens(), functie);
        vm->berekenSectiesCommand()->execute();
        if (!geval.GooitMeteen) s.Secties.Fout(std::make_exception_ptr(std::runtime_error("ephemeride onleesbaar")));

        // The failure's own message is for the log.
        EXPECT_EQ(vm->StatusTekst(), FoutTekst::Algemeen().Tekst()) << geval.Naam;
        EXPECT_FALSE(vm->IsBerekenen()) << geval.Naam;
        EXPECT_TRUE(vm->berekenSectiesCommand()->canExecute()) << geval.Naam;
        EXPECT_FALSE(vm->HeeftHalfsommen() || vm->HeeftTransities()) << geval.Naam;
        const auto fouten = s.Log->Met("ERROR", "[PdfExport] BerekenSecties mislukt");
        ASSERT_EQ(fouten.size(), 1u) << geval.Naam;
        EXPECT_TRUE(fouten[0].HeeftFout) << geval.Naam;
    }
}

TEST(PrintExportSecties, AnAnswerAfterTheScreenWentIsTakenByNoOne)
{
    Scherm s;
    PrintExportGegevens nieuw = Gegevens();
    nieuw.Halfsommen = std::make_shared<QObject>();

    // Disposed while the computation ran (the user went back).
    auto vm = s.Open();
    vm->berekenSectiesCommand()->execute();
    static_cast<LocalizedViewModel*>(vm.get())->Dispose();
    s.Secties.Klaar(nieuw);
    EXPECT_FALSE(vm->HeeftHalfsommen());
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Berekenen..."));

    // Deleted: neither the answer nor a failure reaches it.
    vm = s.Open();
    vm->berekenSectiesCommand()->execute();
    const auto klaar = s.Secties.Klaar;
    const auto fout = s.Secties.Fout;
    vm.reset();
    klaar(nieuw);
    fout(std::make_exception_ptr(std::runtime_error("te laat")));
    EXPECT_TRUE(s.Log->Met("ERROR").empty());
}

} // namespace
} // namespace vdv
