// The new person screen: what a save stores (and that a failed save stores nothing), when
// saving is allowed, how locked folders are offered and opened, the folder made on the
// spot, and the status line for a birth time the clocks skipped or repeated.
#include "desktop/invoer/NieuweKaartViewModel.h"

#include "core/models/entiteiten/Persoon.h"
#include "desktop/invoer/InvoerOpzet.h"
#include "services/chart/NepEfemeride.h"
#include "services/timezone/TimezoneService.h"

#include <atomic>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

namespace vdv {
namespace {

GeoResultaat Utrecht()
{
    return test::InvoerPlaats("Utrecht", "NL", "Europe/Amsterdam", 52.09083, 5.12222);
}

// The ephemeris files' last moment: 31 December 5399 13:33:09 UT (swetest, bisected on
// -bj<jd> -ut -p0123456789: JD 3693369.064688 is the last moment all of them answer).
class EfemerideMetEinde final : public test::NepEfemeride {
public:
    std::optional<DateTimeOffset> LaatsteBestandsmoment() override
    {
        return DateTimeOffset(5399, 12, 31, 13, 33, 9, TimeSpan::Zero());
    }
};

struct Opzet : test::InvoerOpzet {
    std::unique_ptr<NieuweKaartViewModel> vm;
    std::shared_ptr<IEphemerisService> efemeride;

    Opzet() { personen->Kaarten = kaarten.get(); }

    NieuweKaartViewModel& Maak()
    {
        Bouw(mappen);
        vm->Laad();
        pool.VoerUitEnLever();
        return *vm;
    }

    // The screen before it loads, reading its folders from `bron`.
    NieuweKaartViewModel& Bouw(std::shared_ptr<IMapRepository> bron)
    {
        NieuweKaartViewModel::Diensten d;
        d.Personen = personen;
        d.Mappen = std::move(bron);
        d.Tijdzones = std::make_shared<TimezoneService>();
        d.Pincode = pincodes;
        d.Sessie = sessie;
        d.Uitvoerder = &pool;
        d.Opgeslagen = [this](std::shared_ptr<Radix> r) { opgeslagen.push_back(std::move(r)); };
        d.Vandaag = [] { return QDate(2026, 12, 27); };
        d.Efemeride = efemeride;
        vm = std::make_unique<NieuweKaartViewModel>(std::move(d));
        return *vm;
    }

    // A form that may be saved: a name, a folder and Utrecht.
    NieuweKaartViewModel& Ingevuld()
    {
        mappen->Maak("Klanten");
        auto& v = Maak();
        v.setPersoonVoornaam(QStringLiteral("  Anna "));
        v.setPersoonTussenvoegsels(QStringLiteral(" van der "));
        v.setPersoonAchternaam(QStringLiteral("Berg"));
        v.moment()->setDatum(QDate(1990, 6, 21));
        v.moment()->setTijd(QStringLiteral("10:00"));
        v.KiesPlaats(Utrecht());
        return v;
    }
};

TEST(NieuweKaartOpslaan, StoresThePersonAndTheNatalChartTogether)
{
    Opzet o;
    auto& vm = o.Ingevuld();
    ASSERT_TRUE(vm.kanOpslaan());
    EXPECT_EQ(vm.moment()->tijdzoneId(), QStringLiteral("Europe/Amsterdam"));
    EXPECT_TRUE(vm.plaats()->zoekterm().isEmpty());
    vm.opslaanCommand()->execute();
    EXPECT_TRUE(vm.isBezig());
    EXPECT_FALSE(vm.opslaanCommand()->canExecute()); // no second save while one runs
    o.pool.VoerUitEnLever();
    EXPECT_FALSE(vm.isBezig());

    ASSERT_EQ(o.opgeslagen.size(), 1u);
    const auto& r = *o.opgeslagen[0];
    const auto p = o.personen->GetById(r.PersoonId);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Voornaam, "Anna");
    EXPECT_EQ(p->Tussenvoegsels, std::optional<std::string>("van der"));
    EXPECT_EQ(p->Achternaam, "Berg");
    EXPECT_EQ(p->MapId, std::optional<int>(o.mappen->GetAll()[0]->Id));
    EXPECT_FALSE(p->IsTijdOnbekend);
    EXPECT_EQ(o.kaarten->GetById(r.Id).get(), o.opgeslagen[0].get());

    EXPECT_EQ(r.Type, ChartType::Geboortekaart);
    EXPECT_EQ(r.Label, "Radix");
    // 21 June 1990 10:00 in Amsterdam is summer time, UTC+2: 08:00 universal time.
    EXPECT_EQ(r.GeboorteTijdUtc.UtcDateTime(), DateTime(1990, 6, 21, 8, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(r.GeboorteTijdUtc.Offset(), TimeSpan::FromHours(2));
    EXPECT_EQ(r.TijdzoneId, "Europe/Amsterdam");
    EXPECT_DOUBLE_EQ(r.Latitude, 52.09083);
    EXPECT_DOUBLE_EQ(r.Longitude, 5.12222);
    EXPECT_EQ(r.Plaatsnaam, "Utrecht, Nederland");
}

TEST(NieuweKaartOpslaan, AnUnknownTimeIsStoredAsNoonAndMarksThePerson)
{
    Opzet o;
    auto& vm = o.Ingevuld();
    vm.setPersoonTussenvoegsels(QStringLiteral("   "));
    vm.moment()->setTijd(QStringLiteral("23:5x")); // ignored: the time is not known
    vm.moment()->setIsTijdOnbekend(true);
    ASSERT_TRUE(vm.kanOpslaan());
    vm.opslaanCommand()->execute();
    o.pool.VoerUitEnLever();
    ASSERT_EQ(o.opgeslagen.size(), 1u);
    // Noon in Amsterdam in June is 10:00 universal time.
    EXPECT_EQ(o.opgeslagen[0]->GeboorteTijdUtc.UtcDateTime(), DateTime(1990, 6, 21, 10, 0, 0, DateTimeKind::Utc));
    const auto p = o.personen->GetById(o.opgeslagen[0]->PersoonId);
    EXPECT_TRUE(p->IsTijdOnbekend);
    EXPECT_FALSE(p->Tussenvoegsels.has_value());
}

TEST(NieuweKaartOpslaan, TheLabelFollowsTheLanguage)
{
    Opzet o;
    auto& vm = o.Ingevuld();
    test::Taal engels("en");
    vm.opslaanCommand()->execute();
    o.pool.VoerUitEnLever();
    ASSERT_EQ(o.opgeslagen.size(), 1u);
    EXPECT_EQ(o.opgeslagen[0]->Label, "Natal");
    EXPECT_EQ(o.opgeslagen[0]->Plaatsnaam, "Utrecht, Netherlands");
}

TEST(NieuweKaartOpslaan, AFailedStoreShowsWhyAndLeavesNeitherPersonNorChart)
{
    Opzet o;
    auto& vm = o.Ingevuld();
    o.kaarten->Tabel.Faal = true;
    vm.opslaanCommand()->execute();
    o.pool.VoerUitEnLever();
    EXPECT_TRUE(o.opgeslagen.empty());
    EXPECT_EQ(vm.foutmelding(), FoutTekst(&IAppStrings::FoutKaartOpslaan).Tekst());
    EXPECT_FALSE(vm.isBezig());
    o.kaarten->Tabel.Faal = false;
    EXPECT_TRUE(o.personen->GetAll().empty());
    EXPECT_TRUE(o.kaarten->Tabel.Alle().empty());
    // The user can try again once the database is writable.
    EXPECT_TRUE(vm.opslaanCommand()->canExecute());
}

TEST(NieuweKaartOpslaan, AnUnknownZoneFailsBeforeAnythingIsStored)
{
    Opzet o;
    auto& vm = o.Ingevuld();
    auto plaats = Utrecht();
    plaats.TijdzoneId = "Europe/Atlantis";
    vm.KiesPlaats(plaats);
    vm.opslaanCommand()->execute();
    EXPECT_EQ(o.pool.Wachtend(), 0u);
    // The zone is named, in the user's words.
    EXPECT_EQ(vm.foutmelding().toStdString(),
              "De horoscoop kon niet worden opgeslagen: de tijdzone “Europe/Atlantis” is onbekend.");
    EXPECT_TRUE(o.personen->GetAll().empty());
}

// The birth time of Brno (16.6 E) on 14 March 1880, 11:30, on each basis: zdump -v
// Europe/Prague gives Prague Mean Time then, +0:57:44 (11:30 is 10:32:16 UT); the place's own
// mean time is 16.6 x 240 s = +1:06:24 (10:23:36 UT). The word on the city's mean time stands
// until the user takes the place's own; a chart of local mean time keeps no zone. Before a
// place is chosen there is no mean time of its own to name (the form's zone, Amsterdam, then
// kept AMT, +0:19:32).
TEST(NieuweKaartTijd, TheBirthTimeIsReadOnTheBasisChosenAndNothingChangesUnlessChosen)
{
    {
        Opzet o;
        auto& vm = o.Maak();
        vm.moment()->setDatum(QDate(1880, 3, 14));
        EXPECT_EQ(vm.moment()->utcOffsetTekst(), QStringLiteral("+00:19:32"));
        EXPECT_TRUE(vm.moment()->stadstijdMelding().isEmpty());
        vm.KiesPlaats(test::InvoerPlaats("Brno", "CZ", "Europe/Prague", 49.2, 16.6));
        EXPECT_FALSE(vm.moment()->stadstijdMelding().isEmpty());
    }

    using Basis = MomentInvoer::TijdBasis;
    struct Geval {
        const char* waarom;
        std::function<void(MomentInvoer&)> kies;
        DateTime ut;
        TimeSpan offset;
        const char* zone;
    };
    const std::vector<Geval> gevallen = {
        {"left as it is", [](MomentInvoer&) {}, DateTime(1880, 3, 14, 10, 32, 16, DateTimeKind::Utc),
         TimeSpan::FromMinutes(57), "Europe/Prague"},
        {"the place's own mean time", [](MomentInvoer& m) { m.gebruikLmtCommand()->execute(); },
         DateTime(1880, 3, 14, 10, 23, 36, DateTimeKind::Utc), TimeSpan::Zero(), ""},
        // The offset the form fills in, with its seconds, typed as it stands.
        {"the zone's offset typed",
         [](MomentInvoer& m) {
             m.setTijdBasis(Basis::Offset);
             EXPECT_EQ(m.utcOffsetTekst(), QStringLiteral("+00:57:44"));
         },
         DateTime(1880, 3, 14, 10, 32, 16, DateTimeKind::Utc), TimeSpan::FromMinutes(57), "Europe/Prague"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.waarom);
        Opzet o;
        auto& vm = o.Ingevuld();
        vm.KiesPlaats(test::InvoerPlaats("Brno", "CZ", "Europe/Prague", 49.2, 16.6));
        vm.moment()->setDatum(QDate(1880, 3, 14));
        vm.moment()->setTijd(QStringLiteral("11:30"));
        EXPECT_FALSE(vm.moment()->stadstijdMelding().isEmpty());
        g.kies(*vm.moment());
        vm.opslaanCommand()->execute();
        o.pool.VoerUitEnLever();
        ASSERT_EQ(o.opgeslagen.size(), 1u) << vm.foutmelding().toStdString();
        const Radix& r = *o.opgeslagen[0];
        EXPECT_EQ(r.GeboorteTijdUtc.UtcDateTime(), g.ut);
        EXPECT_EQ(r.GeboorteTijdUtc.Offset(), g.offset);
        EXPECT_EQ(r.TijdzoneId, g.zone);
    }
}

TEST(NieuweKaartOpslaan, SavingNeedsANameAFolderAPlaceAndATimeThatReads)
{
    struct Geval {
        const char* naam;
        QString voornaam, achternaam, tijd;
        bool onbekend, plaats, map, verwacht;
    };
    const std::vector<Geval> gevallen = {
        {"first name only", "Anna", "", "10:00", false, true, true, true},
        {"surname only", "", "Berg", "10:00", false, true, true, true},
        {"both blank", "  ", " ", "10:00", false, true, true, false},
        {"no place", "Anna", "", "10:00", false, false, true, false},
        {"no folder", "Anna", "", "10:00", false, true, false, false},
        {"time that is no time", "Anna", "", "10:6", false, true, true, false},
        {"hour beyond the day", "Anna", "", "24:00", false, true, true, false},
        {"time with seconds", "Anna", "", "7:05:30", false, true, true, true},
        {"unreadable time, but unknown", "Anna", "", "abc", true, true, true, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Opzet o;
        if (g.map) o.mappen->Maak("Klanten");
        auto& vm = o.Maak();
        vm.setPersoonVoornaam(g.voornaam);
        vm.setPersoonAchternaam(g.achternaam);
        vm.moment()->setTijd(g.tijd);
        vm.moment()->setIsTijdOnbekend(g.onbekend);
        if (g.plaats) vm.KiesPlaats(Utrecht());
        EXPECT_EQ(vm.kanOpslaan(), g.verwacht);
        EXPECT_EQ(vm.opslaanCommand()->canExecute(), g.verwacht);
    }
}

// A birth past the ephemeris files is a chart that would never open: the form says so under
// the time, with the files' last moment, and does not save it. Utrecht's zone is CET (UTC+1)
// in winter, in 5399 as now: 14:33 is 13:33 UT, within the files, 14:34 past them.
TEST(NieuweKaartOpslaan, ABirthPastTheEphemerisFilesIsRefusedUnderTheTime)
{
    const QString melding = QStringLiteral("Dit moment valt na het einde van de efemeridebestanden (31-12-5399 13:33 "
                                           "UT): deze horoscoop kan niet berekend worden.");
    const struct {
        const char* Wat;
        QDate Datum;
        const char* Tijd;
        bool Voorbij;
    } gevallen[] = {
        {"the files' last minute", QDate(5399, 12, 31), "14:33", false},
        {"a minute later", QDate(5399, 12, 31), "14:34", true},
        {"the next year", QDate(5400, 1, 1), "10:00", true},
        {"today", QDate(2026, 12, 27), "10:00", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Wat);
        Opzet o;
        o.efemeride = std::make_shared<EfemerideMetEinde>();
        auto& vm = o.Ingevuld();
        vm.moment()->setDatum(g.Datum);
        vm.moment()->setTijd(QString::fromLatin1(g.Tijd));
        EXPECT_EQ(vm.moment()->bereikMelding(), g.Voorbij ? melding : QString());
        EXPECT_EQ(vm.opslaanCommand()->canExecute(), !g.Voorbij);
        vm.opslaanCommand()->execute();
        o.pool.VoerUitEnLever();
        EXPECT_EQ(o.opgeslagen.size(), g.Voorbij ? 0u : 1u);
    }
    // Without an ephemeris that knows its end, nothing is refused.
    Opzet o;
    auto& vm = o.Ingevuld();
    vm.moment()->setDatum(QDate(5400, 1, 1));
    EXPECT_TRUE(vm.moment()->bereikMelding().isEmpty());
    EXPECT_TRUE(vm.opslaanCommand()->canExecute());
}

TEST(NieuweKaartMappen, LockedFoldersAreNotPreselectedAndHideWhatLiesBelowThem)
{
    Opzet o;
    const auto slot = o.mappen->Maak("Archief", std::nullopt, "hash");
    const auto onder = o.mappen->Maak("Oud", slot->Id);
    auto& vm = o.Maak();
    // Only the locked folder is offered; nothing is chosen and saving waits for a folder.
    ASSERT_EQ(vm.GetoondeMappen().size(), 1u);
    EXPECT_EQ(vm.GeselecteerdeMap(), nullptr);
    EXPECT_EQ(vm.geselecteerdeMapIndex(), -1);
    EXPECT_FALSE(vm.geenMappen());

    vm.setGeselecteerdeMapIndex(0);
    EXPECT_TRUE(vm.IsBezigMetPincodeCheck());
    o.pool.VoerUitEnLever();
    EXPECT_EQ(o.pincodes->Gevraagd, std::vector<int>{slot->Id});
    EXPECT_EQ(vm.GeselecteerdeMap(), slot);
    // Opened: its sub-folder appears, indented under it.
    ASSERT_EQ(vm.GetoondeMappen().size(), 2u);
    EXPECT_EQ(vm.GetoondeMappen()[1], onder);
    EXPECT_TRUE(vm.mappen()[1].toMap()[QStringLiteral("ingesprongen")].toBool());
    EXPECT_FALSE(vm.mappen()[0].toMap()[QStringLiteral("ingesprongen")].toBool());
}

TEST(NieuweKaartMappen, ARefusedPinAndASecondChoiceDuringTheDialogGoBackToTheFolderBefore)
{
    Opzet o;
    const auto open = o.mappen->Maak("Klanten");
    const auto slot = o.mappen->Maak("Privé", std::nullopt, "hash");
    const auto ander = o.mappen->Maak("Zakelijk", std::nullopt, "hash");
    o.pincodes->Antwoord[slot->Id] = false;
    auto& vm = o.Maak();
    ASSERT_EQ(vm.GeselecteerdeMap(), open);

    vm.KiesMap(slot);
    // While its dialog is open, a second locked folder asks nothing and the choice snaps back.
    vm.KiesMap(ander);
    EXPECT_EQ(vm.GeselecteerdeMap(), open);
    EXPECT_FALSE(vm.opslaanCommand()->canExecute());
    o.pool.VoerUitEnLever();
    EXPECT_EQ(o.pincodes->Gevraagd, std::vector<int>{slot->Id});
    EXPECT_EQ(vm.GeselecteerdeMap(), open);
    EXPECT_FALSE(vm.IsBezigMetPincodeCheck());
}

TEST(NieuweKaartMappen, AFolderMadeHereIsChosenAtOnce)
{
    Opzet o;
    auto& vm = o.Maak();
    EXPECT_TRUE(vm.geenMappen());
    vm.setToonNieuweMap(true);
    vm.setNieuweMapNaam(QStringLiteral("   "));
    vm.maakNieuweMapCommand()->execute();
    EXPECT_EQ(o.pool.Wachtend(), 0u);
    EXPECT_TRUE(o.mappen->GetAll().empty());

    vm.setNieuweMapNaam(QStringLiteral(" Familie "));
    vm.maakNieuweMapCommand()->execute();
    o.pool.VoerUitEnLever();
    ASSERT_EQ(o.mappen->GetAll().size(), 1u);
    EXPECT_EQ(o.mappen->GetAll()[0]->Naam, "Familie");
    ASSERT_TRUE(vm.GeselecteerdeMap());
    EXPECT_EQ(vm.GeselecteerdeMap()->Naam, "Familie");
    EXPECT_FALSE(vm.geenMappen());
    EXPECT_FALSE(vm.toonNieuweMap());
    EXPECT_TRUE(vm.nieuweMapNaam().isEmpty());
}

// Folders whose first read the test holds: the list is read at once and handed back only
// when the test lets go, so a folder can be made in between.
class AangehoudenMappen final : public IMapRepository {
public:
    explicit AangehoudenMappen(std::shared_ptr<IMapRepository> binnen) : binnen_(std::move(binnen)) {}

    std::vector<std::shared_ptr<PersoonMap>> GetAll(std::stop_token ct = {}) override
    {
        auto alle = binnen_->GetAll(ct);
        if (!aangehouden_.exchange(true)) {
            gelezen_.set_value();
            los_.get_future().wait();
        }
        return alle;
    }
    std::shared_ptr<PersoonMap> GetById(int id, std::stop_token ct = {}) override { return binnen_->GetById(id, ct); }
    std::shared_ptr<PersoonMap> Add(std::shared_ptr<PersoonMap> m, std::stop_token ct = {}) override
    {
        return binnen_->Add(std::move(m), ct);
    }
    void Update(const PersoonMap& m, std::stop_token ct = {}) override { binnen_->Update(m, ct); }
    std::shared_ptr<PersoonMap> WerkPincodeStandBij(int id, const std::function<void(PersoonMap&)>& wijzig,
                                                    std::stop_token ct = {}) override
    {
        return binnen_->WerkPincodeStandBij(id, wijzig, ct);
    }
    void Delete(int id, std::stop_token ct = {}) override { binnen_->Delete(id, ct); }

    // Runs the held read on a thread of its own and returns once it has read the folders.
    std::thread HoudAan(std::function<void()> werk)
    {
        std::thread t(std::move(werk));
        gelezen_.get_future().wait();
        return t;
    }
    void LaatLos() { los_.set_value(); }

private:
    std::shared_ptr<IMapRepository> binnen_;
    std::atomic<bool> aangehouden_{false};
    std::promise<void> gelezen_;
    std::promise<void> los_;
};

std::vector<std::string> Namen(const NieuweKaartViewModel& vm)
{
    std::vector<std::string> namen;
    for (const auto& m : vm.GetoondeMappen()) namen.push_back(m->Naam);
    return namen;
}

// The folders are read while a folder is made or a second load is asked for; the older read
// comes back last. It publishes nothing: the list shows every stored folder, the one made here
// stays chosen, and the opener hears once that the folders are shown. A stale list would lack
// "Familie" and choose "Klanten".
TEST(NieuweKaartMappen, AReadOvertakenByAFolderMadeOrASecondLoadPublishesNothing)
{
    const struct {
        const char* Wat;
        bool Maakt; // made on this screen; otherwise stored elsewhere and loaded again
    } gevallen[] = {
        {"a folder made here", true},
        {"a second load", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Wat);
        Opzet o;
        o.mappen->Maak("Klanten");
        auto bron = std::make_shared<AangehoudenMappen>(o.mappen);
        auto& vm = o.Bouw(bron);
        std::vector<std::exception_ptr> gehoord;
        vm.Laad([&](std::exception_ptr f) { gehoord.push_back(f); });
        ASSERT_EQ(o.pool.Wachtend(), 1u);
        std::thread oud = bron->HoudAan(o.pool.Neem()); // has read "Klanten" alone

        if (g.Maakt) {
            vm.setNieuweMapNaam(QStringLiteral("Familie"));
            vm.maakNieuweMapCommand()->execute();
            o.pool.VoerUitEnLever();
            ASSERT_TRUE(vm.GeselecteerdeMap());
            EXPECT_EQ(vm.GeselecteerdeMap()->Naam, "Familie") << "chosen at once";
        } else {
            o.mappen->Maak("Familie");
            vm.Laad();
        }
        bron->LaatLos();
        oud.join();
        o.pool.Lever(); // the older read's list arrives
        o.pool.VoerUitTotRust();

        EXPECT_EQ(Namen(vm), (std::vector<std::string>{"Familie", "Klanten"}));
        // The folder made here, or the first of the folders in name order.
        ASSERT_TRUE(vm.GeselecteerdeMap());
        EXPECT_EQ(vm.GeselecteerdeMap()->Naam, "Familie");
        EXPECT_EQ(vm.geselecteerdeMapIndex(), 0);
        ASSERT_EQ(gehoord.size(), 1u);
        EXPECT_EQ(gehoord[0], nullptr);
    }
}

// An ephemeris whose end the test gives when it wants.
class TrageEfemeride final : public test::NepEfemeride {
public:
    std::optional<DateTimeOffset> LaatsteBestandsmoment() override
    {
        gevraagd_.set_value();
        los_.get_future().wait();
        return DateTimeOffset(5399, 12, 31, 13, 33, 9, TimeSpan::Zero());
    }
    void WachtOpVraag() { gevraagd_.get_future().wait(); }
    void LaatLos() { los_.set_value(); }

private:
    std::promise<void> gevraagd_;
    std::promise<void> los_;
};

// The files' end is asked beside the folders: a slow answer does not hold up the list, and
// until it comes a birth cannot be saved, since it might lie past the files.
TEST(NieuweKaartMappen, TheFoldersShowWhileTheEphemerisEndIsStillAsked)
{
    Opzet o;
    auto efemeride = std::make_shared<TrageEfemeride>();
    o.efemeride = efemeride;
    o.mappen->Maak("Klanten");
    auto& vm = o.Bouw(o.mappen);
    vm.Laad();
    ASSERT_EQ(o.pool.Wachtend(), 2u);
    // Both pieces of work run; each says when it is done, and only the end's can be held.
    std::counting_semaphore<2> gedaan(0);
    std::vector<std::thread> werk;
    for (int i = 0; i < 2; ++i)
        werk.emplace_back([stuk = o.pool.Neem(), &gedaan] {
            stuk();
            gedaan.release();
        });
    efemeride->WachtOpVraag();

    vm.setPersoonVoornaam(QStringLiteral("Anna"));
    vm.KiesPlaats(Utrecht());
    vm.moment()->setDatum(QDate(5400, 1, 1));
    gedaan.acquire(); // the folder read, which nothing holds
    o.pool.Lever();
    EXPECT_EQ(Namen(vm), std::vector<std::string>{"Klanten"});
    EXPECT_FALSE(vm.kanOpslaan()) << "the end is not known yet";

    efemeride->LaatLos();
    gedaan.acquire();
    for (auto& t : werk) t.join();
    o.pool.Lever();
    EXPECT_FALSE(vm.moment()->bereikMelding().isEmpty());
    EXPECT_FALSE(vm.kanOpslaan());
    vm.moment()->setDatum(QDate(1990, 6, 21));
    EXPECT_TRUE(vm.kanOpslaan());
}

// Clock changes of Europe/Amsterdam and Pacific/Apia as zdump shows them:
//   Sun Mar 31 01:00:00 2024 UT = Sun Mar 31 03:00:00 2024 CEST (02:00-03:00 does not exist)
//   Sun Oct 27 01:00:00 2024 UT = Sun Oct 27 02:00:00 2024 CET  (02:00-03:00 happens twice)
//   Fri Dec 30 10:00:00 2011 UT = Sat Dec 31 00:00:00 2011 +14  (30 December 2011 skipped)
TEST(NieuweKaartTijd, ASkippedOrRepeatedBirthTimeIsNamedInTheStatusLineAndStoredAsNamed)
{
    struct Geval {
        const char* zone;
        QDate datum;
        const char* tijd;
        QString melding;
        DateTime utc;
    };
    const std::vector<Geval> gevallen = {
        {"Europe/Amsterdam", QDate(2024, 6, 21), "10:00", QString(), DateTime(2024, 6, 21, 8, 0, 0, DateTimeKind::Utc)},
        {"Europe/Amsterdam", QDate(2024, 3, 31), "02:30",
         QStringLiteral("02:30 bestaat op deze dag niet in deze tijdzone (de klok ging vooruit); gerekend wordt met "
                        "03:30 CEST (UTC+02:00)."),
         DateTime(2024, 3, 31, 1, 30, 0, DateTimeKind::Utc)},
        {"Europe/Amsterdam", QDate(2024, 10, 27), "02:30",
         QStringLiteral("02:30 komt op deze dag twee keer voor (de klok ging terug); de eerste keer is genomen, 02:30 "
                        "CEST (UTC+02:00). De tweede keer is 02:30 CET (UTC+01:00)."),
         DateTime(2024, 10, 27, 0, 30, 0, DateTimeKind::Utc)},
        {"Pacific/Apia", QDate(2011, 12, 30), "12:00",
         QStringLiteral("Deze datum bestaat niet in deze tijdzone (de zone sloeg een dag over); gerekend wordt met 31 "
                        "december 2011 12:00 (UTC+14:00)."),
         DateTime(2011, 12, 30, 22, 0, 0, DateTimeKind::Utc)},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.zone + std::string(" ") + g.tijd);
        Opzet o;
        auto& vm = o.Ingevuld();
        auto plaats = Utrecht();
        plaats.TijdzoneId = g.zone;
        vm.KiesPlaats(plaats);
        vm.moment()->setDatum(g.datum);
        vm.moment()->setTijd(QString::fromLatin1(g.tijd));
        EXPECT_EQ(vm.moment()->tijdMelding(), g.melding);
        vm.opslaanCommand()->execute();
        o.pool.VoerUitEnLever();
        ASSERT_EQ(o.opgeslagen.size(), 1u);
        EXPECT_EQ(o.opgeslagen[0]->GeboorteTijdUtc.UtcDateTime(), g.utc);
    }
}

TEST(NieuweKaartTijd, TheStatusLineFollowsTheLanguageAndClearsForAnOrdinaryTime)
{
    Opzet o;
    auto& vm = o.Ingevuld();
    vm.moment()->setDatum(QDate(2024, 3, 31));
    vm.moment()->setTijd(QStringLiteral("02:30"));
    {
        test::Taal engels("en");
        EXPECT_EQ(vm.moment()->tijdMelding(),
                  QStringLiteral("02:30 does not exist on this day in this time zone (the clocks "
                                 "went forward); 03:30 CEST (UTC+02:00) is used."));
    }
    vm.moment()->setTijd(QStringLiteral("03:30"));
    EXPECT_TRUE(vm.moment()->tijdMelding().isEmpty());
}

} // namespace
} // namespace vdv
