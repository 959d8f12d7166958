// The chart entry screen: the moment, status line and label each kind proposes, the typed
// offset and coordinates and what they refuse, the saved chart, local mean time, the
// folders with their PINs, and the exact return and ingress searched with the ephemeris.
#include "desktop/invoer/NieuweHoroscoopViewModel.h"

#include "desktop/invoer/InvoerOpzet.h"
#include "desktop/invoer/soorten/DirectieSoort.h"
#include "desktop/invoer/soorten/HarmonischSoort.h"
#include "desktop/invoer/soorten/IngresSoort.h"
#include "desktop/invoer/soorten/PrenataalSoort.h"
#include "desktop/invoer/soorten/PrimaireDirectieSoort.h"
#include "desktop/invoer/soorten/ReturnSoort.h"
#include "desktop/invoer/soorten/UurhoekSoort.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/timezone/TimezoneService.h"
#include "support/VastePlaatsen.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vdv {
namespace {

// Anna, born 21 June 1990 10:00 in Amsterdam (summer time: 08:00 universal time). Stored
// moments carry the zone's offset, as the entry screens store them.
std::shared_ptr<Radix> Geboorte(int persoonId,
                                DateTimeOffset utc = DateTimeOffset(1990, 6, 21, 10, 0, 0, TimeSpan::FromHours(2)))
{
    auto r = std::make_shared<Radix>();
    r->PersoonId = persoonId;
    r->Label = "Radix";
    r->GeboorteTijdUtc = utc;
    r->TijdzoneId = "Europe/Amsterdam";
    r->Latitude = 52.37;
    r->Longitude = 4.89;
    r->Plaatsnaam = "Amsterdam, Nederland";
    return r;
}

GeoResultaat Plaats(std::string zone, double lon = 4.89)
{
    return test::InvoerPlaats("Amsterdam", "NL", std::move(zone), 52.37, lon);
}

struct Opzet : test::InvoerOpzet {
    std::shared_ptr<IEphemerisService> ephemeris;
    DateTimeOffset nu = DateTimeOffset(2026, 12, 27, 12, 0, 0, TimeSpan::Zero());
    std::shared_ptr<const Radix> actief; // the chart shown when the screen opens
    std::shared_ptr<IGeoService> geo;    // null: no places database
    std::unique_ptr<NieuweHoroscoopViewModel> vm;

    std::shared_ptr<Persoon> Persoon_(const std::string& voornaam, const std::string& achternaam,
                                      std::optional<int> map = std::nullopt)
    {
        auto p = std::make_shared<Persoon>();
        p->Voornaam = voornaam;
        p->Achternaam = achternaam;
        p->MapId = map;
        return personen->Tabel.Voeg(p);
    }

    NieuweHoroscoopViewModel& Maak(ChartType type, bool metMappen = true)
    {
        NieuweHoroscoopViewModel::Diensten d;
        d.Personen = personen;
        d.Kaarten = kaarten;
        if (metMappen) d.Mappen = mappen;
        d.Tijdzones = std::make_shared<TimezoneService>();
        d.Geo = geo;
        d.Ephemeris = ephemeris;
        d.Pincode = pincodes;
        d.Sessie = sessie;
        d.Uitvoerder = &pool;
        d.Opgeslagen = [this](std::shared_ptr<Radix> r) { opgeslagen.push_back(std::move(r)); };
        d.NuUtc = [this] { return nu; };
        d.ActieveKaart = actief;
        vm = std::make_unique<NieuweHoroscoopViewModel>(std::move(d), type);
        vm->Laad();
        pool.VoerUitEnLever();
        return *vm;
    }

    // Anna with her natal chart, chosen on the screen of `type`.
    NieuweHoroscoopViewModel& MetAnna(ChartType type, std::shared_ptr<Radix> natal = nullptr)
    {
        const auto anna = Persoon_("Anna", "Berg");
        natal = natal ? natal : Geboorte(anna->Id);
        natal->PersoonId = anna->Id;
        kaarten->Tabel.Voeg(natal);
        auto& v = Maak(type);
        v.KiesPersoon(anna);
        Klaar();
        return v;
    }

    // Runs the work, and the work the results started, until nothing waits.
    void Klaar()
    {
        while (pool.Wachtend() > 0) pool.VoerUitEnLever();
    }

    std::shared_ptr<Radix> SlaOp()
    {
        vm->opslaanCommand()->execute();
        pool.VoerUitEnLever();
        return opgeslagen.empty() ? nullptr : opgeslagen.back();
    }
};

// Opened from a chart, the form of every kind the menu makes starts with that chart's person
// and, where the kind asks for a place, with that chart's place, so that it can be saved at
// once. Bram was born in Amsterdam; the chart shown is his solar return cast in Utrecht: a
// place comes from the chart shown, not from his natal chart. Without a chart, or for a
// person it cannot reach, nothing is chosen.
TEST(NieuweHoroscoopActief, EveryKindPreselectsTheActiveChartsPersonAndWhereItAsksOneItsPlace)
{
    struct Geval {
        ChartType Type;
        bool Plaats; // the kind asks for a place (the return, the ingress and the horary chart)
    };
    const Geval gevallen[] = {
        {ChartType::ZonneReturn, true},
        {ChartType::MaanReturn, true},
        {ChartType::Ingres, true},
        {ChartType::Horary, true},
        {ChartType::Harmonisch, false},
        {ChartType::PrenatalSyzygie, false},
        {ChartType::PrenatalLunatie, false},
        {ChartType::PrenatalEclips, false},
        {ChartType::PrimaireDirectie, false},
        {ChartType::SecundaireProgressie, false},
        {ChartType::TertiaireProgressie, false},
        {ChartType::MinEenProgressie, false},
        {ChartType::SolaireArc, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(NaamOfGetal(g.Type));
        Opzet o;
        o.Persoon_("Anna", "Berg");
        const auto bram = o.Persoon_("Bram", "Dekker");
        o.kaarten->Tabel.Voeg(Geboorte(bram->Id));
        auto solaar = Geboorte(bram->Id, DateTimeOffset(2025, 6, 21, 5, 12, 0, TimeSpan::FromHours(2)));
        solaar->Type = ChartType::ZonneReturn;
        solaar->Label = "Solaar 2025";
        solaar->Plaatsnaam = "Utrecht, Nederland";
        solaar->Latitude = 52.09;
        solaar->Longitude = 5.12;
        o.kaarten->Tabel.Voeg(solaar);
        o.actief = solaar;

        auto& vm = o.Maak(g.Type);
        o.Klaar();
        ASSERT_TRUE(vm.GeselecteerdePersoon());
        EXPECT_EQ(vm.GeselecteerdePersoon()->Id, bram->Id);
        EXPECT_EQ(vm.geselecteerdePersoonIndex(), 1) << "Bram Dekker after Anna Berg";
        EXPECT_EQ(vm.isLocatieNodig(), g.Plaats);
        if (g.Plaats) {
            ASSERT_TRUE(vm.plaats()->Plaats());
            EXPECT_EQ(vm.plaats()->Plaats()->Name, "Utrecht, Nederland");
            EXPECT_DOUBLE_EQ(vm.plaats()->Plaats()->Latitude, 52.09);
            EXPECT_DOUBLE_EQ(vm.plaats()->Plaats()->Longitude, 5.12);
            EXPECT_TRUE(vm.plaats()->gekozen());
        }
        EXPECT_TRUE(vm.opslaanCommand()->canExecute()) << "nothing left to choose";
    }
}

// A chart kept in local mean time stores no zone. A horary chart or a return of today cast
// from it reads its moment by the zone of its place, found as the nearest place of the places
// database; a progression's moment near the birth keeps the chart's own local mean time.
TEST(NieuweHoroscoopActief, AChartWithoutAZoneLendsItsPlaceTheZoneOfThePlacesDatabase)
{
    for (const ChartType type : {ChartType::Horary, ChartType::ZonneReturn}) {
        SCOPED_TRACE(static_cast<int>(type));
        Opzet o;
        auto plaatsen = std::make_shared<test::VastePlaatsen>();
        plaatsen->Dichtstbij = test::InvoerPlaats("Ulm", "DE", "Europe/Berlin", 48.39841, 9.99155);
        o.geo = plaatsen;
        const auto einstein = o.Persoon_("Albert", "Einstein");
        auto natal = Geboorte(einstein->Id, DateTimeOffset(1879, 3, 14, 10, 50, 4, TimeSpan::Zero()));
        natal->TijdzoneId = "";
        natal->Latitude = 48.4;
        natal->Longitude = 9.9833;
        natal->Plaatsnaam = "Ulm";
        o.kaarten->Tabel.Voeg(natal);
        o.actief = natal;
        auto& vm = o.Maak(type);
        ASSERT_TRUE(vm.plaats()->Plaats());
        EXPECT_EQ(vm.moment()->tijdBasis(), MomentInvoer::TijdBasis::Lmt) << "until the zone is found";
        o.Klaar();
        EXPECT_EQ(vm.moment()->tijdzoneId(), QStringLiteral("Europe/Berlin"));
        EXPECT_EQ(vm.moment()->tijdBasis(), MomentInvoer::TijdBasis::Zone);
        EXPECT_DOUBLE_EQ(vm.plaats()->Plaats()->Longitude, 9.9833) << "the chart's own coordinates stay";
    }
}

TEST(NieuweHoroscoopActief, WithoutAChartOrForAPersonOutOfReachNothingIsChosen)
{
    Opzet o;
    o.Persoon_("Anna", "Berg");
    EXPECT_FALSE(o.Maak(ChartType::ZonneReturn).GeselecteerdePersoon());
    EXPECT_FALSE(o.vm->plaats()->Plaats());
    o.actief = Geboorte(999);
    EXPECT_FALSE(o.Maak(ChartType::ZonneReturn).GeselecteerdePersoon());
    EXPECT_FALSE(o.vm->plaats()->Plaats());
}

TEST(NieuweHoroscoopRichting, SecondaryProgressionForAnotherYearStartsThatYearAndShowsAgeAndProgressedDate)
{
    Opzet o;
    auto& vm = o.MetAnna(ChartType::SecundaireProgressie);
    vm.Soort<DirectieSoort>()->setDirectieJaar(2000);
    EXPECT_EQ(vm.moment()->datum(), QDate(2000, 1, 1));
    EXPECT_EQ(vm.moment()->tijd(), QStringLiteral("00:00"));
    // Age: 21 June 1990 08:00 UT to 1 January 2000 00:00 in Amsterdam (31 December 1999
    // 23:00 UT) is 3480.625 days, / 365.2422 = 9.5296 years; one day per year after birth
    // gives 30 June 1990 20:42 UT.
    EXPECT_EQ(vm.returnStatus(),
              QStringLiteral("Secundaire directie: 1 januari 2000 — Leeftijd: 9,53 — geprog. 30 juni 1990"))
        << vm.returnStatus().toStdString();
    EXPECT_EQ(vm.labelTekst(), QStringLiteral("Sec. directie 2000"));

    const auto r = o.SlaOp();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Type, ChartType::SecundaireProgressie);
    EXPECT_NEAR(r->DirectieWaarde, 9.5296, 1e-4);
    EXPECT_EQ(r->Plaatsnaam, "Amsterdam, Nederland"); // the natal chart's place name as it was stored
    EXPECT_EQ(r->GeboorteTijdUtc.UtcDateTime(), DateTime(1999, 12, 31, 23, 0, 0, DateTimeKind::Utc));
}

TEST(NieuweHoroscoopRichting, SolarArcThisYearIsNowAndABirthdayOnLeapDayFallsBackToNewYear)
{
    Opzet o;
    auto& vm =
        o.MetAnna(ChartType::SolaireArc, Geboorte(0, DateTimeOffset(1988, 2, 29, 15, 30, 0, TimeSpan::FromHours(1))));
    // Now is 27 December 2026 12:00 UT, 13:00 in Amsterdam.
    EXPECT_EQ(vm.Soort<DirectieSoort>()->directieJaar(), 2026);
    ASSERT_TRUE(vm.BerekendMoment());
    EXPECT_EQ(*vm.BerekendMoment(), o.nu);
    EXPECT_EQ(vm.moment()->datum(), QDate(2026, 12, 27));
    EXPECT_EQ(vm.moment()->tijd(), QStringLiteral("13:00"));
    vm.Soort<DirectieSoort>()->setDirectieJaar(2027);
    // 2027 has no 29 February: 1 January at the birth time (15:30 in Amsterdam).
    EXPECT_EQ(vm.moment()->datum(), QDate(2027, 1, 1));
    EXPECT_EQ(vm.moment()->tijd(), QStringLiteral("15:30"));
    vm.Soort<DirectieSoort>()->setDirectieJaar(2028);
    EXPECT_EQ(vm.moment()->datum(), QDate(2028, 2, 29));
}

TEST(NieuweHoroscoopRichting, ConverseMarksTheLabelAndNegatesArcAndValue)
{
    Opzet o;
    auto& vm = o.MetAnna(ChartType::PrimaireDirectie);
    vm.Soort<DirectieSoort>()->setIsConversief(true);
    vm.moment()->setDatum(QDate(2002, 9, 1));
    // 21 June 1990 08:00 UT to 31 August 2002 22:00 UT: 4454.5833 days = 12.1962 years;
    // times the Naibod key 0.98565 gives 12.02°.
    EXPECT_TRUE(vm.returnStatus().contains(QStringLiteral("-12,02° RA"))) << vm.returnStatus().toStdString();
    EXPECT_EQ(vm.labelTekst(), QStringLiteral("Prim. directie 01-09-2002 (RA-boog) (Conversief)"));
    vm.Soort<PrimaireDirectieSoort>()->setPrimaireMethodeIndex(2);
    EXPECT_EQ(vm.labelTekst(), QStringLiteral("Prim. directie 01-09-2002 (Regiomontanus) (Conversief)"));
    const auto r = o.SlaOp();
    ASSERT_TRUE(r);
    EXPECT_LT(r->DirectieWaarde, -12.0);
    EXPECT_EQ(r->DirectieMethode, "Regiomontanus");
}

TEST(NieuweHoroscoopRichting, HarmonicKeepsTheBirthMomentAndStoresItsFactor)
{
    Opzet o;
    auto& vm = o.MetAnna(ChartType::Harmonisch);
    vm.Soort<HarmonischSoort>()->setHarmonieFactor(5);
    EXPECT_EQ(vm.labelTekst(), QStringLiteral("Harmonisch H5"));
    EXPECT_EQ(vm.returnStatus(), QStringLiteral("Harmonische factor H5: × 5"));
    EXPECT_TRUE(vm.kanOpslaan()); // no place of its own needed
    const auto r = o.SlaOp();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GeboorteTijdUtc, DateTimeOffset(1990, 6, 21, 8, 0, 0, TimeSpan::Zero()));
    EXPECT_DOUBLE_EQ(r->DirectieWaarde, 5.0);
    {
        test::Taal engels("en");
        EXPECT_EQ(vm.returnStatus(), QStringLiteral("Harmonic factor H5: × 5"));
    }
}

TEST(NieuweHoroscoopRichting, AChosenYearAndTheHarmonicFactorStayWithinTheirLimits)
{
    // A chosen year lies in 1900 to 2200, the factor in 2 to 360; a value outside is
    // refused and the one before stays; the year's steps stop at both ends.
    struct Geval {
        int Gevraagd;
        int Daarna;
    };
    {
        Opzet o;
        DirectieSoort& d = *o.MetAnna(ChartType::SecundaireProgressie).Soort<DirectieSoort>();
        for (const Geval g : {Geval{2200, 2200}, {2201, 2200}, {1900, 1900}, {1899, 1900}, {2024, 2024}}) {
            d.setDirectieJaar(g.Gevraagd);
            EXPECT_EQ(d.directieJaar(), g.Daarna) << g.Gevraagd;
        }
        d.setDirectieJaar(1900);
        EXPECT_FALSE(d.vorigDirectieJaarCommand()->canExecute());
        EXPECT_TRUE(d.volgendDirectieJaarCommand()->canExecute());
        d.vorigDirectieJaarCommand()->execute();
        EXPECT_EQ(d.directieJaar(), 1900);
        d.setDirectieJaar(2200);
        EXPECT_FALSE(d.volgendDirectieJaarCommand()->canExecute());
        EXPECT_TRUE(d.vorigDirectieJaarCommand()->canExecute());
    }
    {
        Opzet o;
        IngresSoort& i = *o.Maak(ChartType::Ingres).Soort<IngresSoort>();
        for (const Geval g : {Geval{2200, 2200}, {2201, 2200}, {1900, 1900}, {1899, 1900}}) {
            i.setIngresJaar(g.Gevraagd);
            EXPECT_EQ(i.ingresJaar(), g.Daarna) << g.Gevraagd;
        }
    }
    {
        Opzet o;
        HarmonischSoort& h = *o.MetAnna(ChartType::Harmonisch).Soort<HarmonischSoort>();
        for (const Geval g : {Geval{360, 360}, {361, 360}, {2, 2}, {1, 2}, {0, 2}, {-5, 2}}) {
            h.setHarmonieFactor(g.Gevraagd);
            EXPECT_EQ(h.harmonieFactor(), g.Daarna) << g.Gevraagd;
        }
    }
}

TEST(NieuweHoroscoopReturn, WithoutEphemerisTheLastBirthdayOrBirthDayOfMonthIsProposed)
{
    {
        Opzet o;
        auto& vm = o.MetAnna(ChartType::ZonneReturn);
        EXPECT_EQ(vm.moment()->datum(), QDate(2026, 6, 21));
        EXPECT_EQ(vm.moment()->tijd(), QStringLiteral("10:00"));
        EXPECT_EQ(vm.labelTekst(), QStringLiteral("Solaar 2026"));
    }
    {
        Opzet o;
        o.nu = DateTimeOffset(2026, 5, 10, 12, 0, 0, TimeSpan::Zero());
        // Born on 31 January: in a 30-day month the 30th; 10 May lies before it, so April.
        auto& vm =
            o.MetAnna(ChartType::MaanReturn, Geboorte(0, DateTimeOffset(1990, 1, 31, 6, 0, 0, TimeSpan::FromHours(1))));
        EXPECT_EQ(vm.moment()->datum(), QDate(2026, 4, 30));
        EXPECT_EQ(vm.moment()->tijd(), QStringLiteral("06:00"));
        EXPECT_EQ(vm.labelTekst(), QStringLiteral("Lunaar april 2026"));
    }
}

TEST(NieuweHoroscoopInvoer, ATypedOffsetIsReadAsATimeSpanOfAtMostFourteenHours)
{
    struct Geval {
        QString tekst;
        std::optional<TimeSpan> verwacht;
    };
    const std::vector<Geval> gevallen = {
        {"+05:30", TimeSpan::FromMinutes(330)},
        {"-03:30", TimeSpan::FromMinutes(-210)},
        {"+14:00", TimeSpan::FromHours(14)},
        {"14:30", std::nullopt},
        {"5", std::nullopt}, // five days
        {"0", TimeSpan::Zero()},
        {"", std::nullopt},
        {"+5:3x", std::nullopt},
        {"NaN", std::nullopt},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst.toStdString());
        EXPECT_EQ(MomentInvoer::ParseUtcOffset(g.tekst), g.verwacht);
    }
    EXPECT_EQ(MomentInvoer::FormatOffset(TimeSpan::FromMinutes(-210)), QStringLiteral("-03:30"));
    EXPECT_EQ(MomentInvoer::FormatOffset(TimeSpan::FromHours(1)), QStringLiteral("+01:00"));
    // Amsterdam summer time before July 1937, gmtoff=4772 in zdump -v Europe/Amsterdam: shown
    // to the second, and read back unchanged.
    EXPECT_EQ(MomentInvoer::FormatOffset(TimeSpan::FromSeconds(4772)), QStringLiteral("+01:19:32"));
    EXPECT_EQ(MomentInvoer::ParseUtcOffset(QStringLiteral("+01:19:32")), TimeSpan::FromSeconds(4772));
    EXPECT_EQ(MomentInvoer::FormatOffset(-TimeSpan::FromSeconds(1172)), QStringLiteral("-00:19:32"));
}

TEST(NieuweHoroscoopInvoer, AHandTypedOffsetIsSavedWithTheWallClockAndAWrongOneStoresNothing)
{
    Opzet o;
    auto& vm = o.MetAnna(ChartType::Horary);
    vm.KiesPlaats(Plaats("Europe/Amsterdam"));
    vm.moment()->setDatum(QDate(2024, 5, 1));
    vm.moment()->setTijd(QStringLiteral("09:15"));
    EXPECT_EQ(vm.moment()->utcOffsetTekst(), QStringLiteral("+02:00"));
    EXPECT_EQ(vm.moment()->tijdzoneAfkorting(), QStringLiteral("CEST (Zomertijd)"));
    vm.moment()->setBewerkOffsetHandmatig(true);
    EXPECT_TRUE(vm.moment()->tijdzoneAfkorting().isEmpty());
    vm.moment()->setUtcOffsetTekst(QStringLiteral("+14:30"));
    EXPECT_EQ(o.SlaOp(), nullptr);
    EXPECT_EQ(vm.foutmelding().toStdString(), "Ongeldige UTC-afwijking (verwacht +HH:MM of -HH:MM, max ±14:00)");
    EXPECT_FALSE(vm.isBezig());
    vm.moment()->setUtcOffsetTekst(QStringLiteral("+05:30"));
    const auto r = o.SlaOp();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GeboorteTijdUtc, DateTimeOffset(2024, 5, 1, 9, 15, 0, TimeSpan::FromMinutes(330)));
    vm.moment()->setBewerkOffsetHandmatig(false);
    EXPECT_EQ(vm.moment()->utcOffsetTekst(), QStringLiteral("+02:00"));
}

TEST(NieuweHoroscoopInvoer, TypedCoordinatesMustBeFiniteDegreesWithinTheirRange)
{
    struct Geval {
        QString lat, lon;
        bool goed;
    };
    const std::vector<Geval> gevallen = {
        {"52,37", "4.9", true}, {"-90", "180", true},      {"91", "4.9", false}, {"52", "-180.5", false},
        {"NaN", "4.9", false},  {"52", "Infinity", false}, {"", "4.9", false},   {"52,3,7", "4", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.lat.toStdString() + " " + g.lon.toStdString());
        Opzet o;
        auto& vm = o.MetAnna(ChartType::Horary);
        vm.KiesPlaats(Plaats("Europe/Amsterdam"));
        vm.setBewerkLocatieHandmatig(true);
        vm.setLatitudeTekst(g.lat);
        vm.setLongitudeTekst(g.lon);
        const auto r = o.SlaOp();
        EXPECT_EQ(r != nullptr, g.goed);
        if (!g.goed) {
            EXPECT_EQ(vm.foutmelding().toStdString(), "Ongeldige coördinaten (gebruik decimale graden, bv. 52.37)");
            EXPECT_TRUE(o.kaarten->GetByPerson(vm.GeselecteerdePersoon()->Id).size() == 1u); // only the natal chart
        }
    }
    Opzet o;
    auto& vm = o.MetAnna(ChartType::Horary);
    vm.KiesPlaats(Plaats("Europe/Amsterdam"));
    vm.setBewerkLocatieHandmatig(true);
    vm.setLatitudeTekst(QStringLiteral("52,37"));
    vm.setLongitudeTekst(QStringLiteral("4.9"));
    const auto r = o.SlaOp();
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->Latitude, 52.37);
    EXPECT_DOUBLE_EQ(r->Longitude, 4.9);
}

TEST(NieuweHoroscoopInvoer, ARefusedSaveIsToldInTheLanguageShownAndAgainAfterASwitch)
{
    struct Geval {
        const char* wat;
        std::function<void(NieuweHoroscoopViewModel&)> zet;
        std::string nl, en;
    };
    const std::vector<Geval> gevallen = {
        {"an offset out of range",
         [](NieuweHoroscoopViewModel& vm) {
             vm.KiesPlaats(Plaats("Europe/Amsterdam"));
             vm.moment()->setBewerkOffsetHandmatig(true);
             vm.moment()->setUtcOffsetTekst(QStringLiteral("+14:30"));
         },
         "Ongeldige UTC-afwijking (verwacht +HH:MM of -HH:MM, max ±14:00)",
         "Invalid UTC offset (expected +HH:MM or -HH:MM, max ±14:00)"},
        {"coordinates out of range",
         [](NieuweHoroscoopViewModel& vm) {
             vm.KiesPlaats(Plaats("Europe/Amsterdam"));
             vm.setBewerkLocatieHandmatig(true);
             vm.setLatitudeTekst(QStringLiteral("91"));
             vm.setLongitudeTekst(QStringLiteral("4.9"));
         },
         "Ongeldige coördinaten (gebruik decimale graden, bv. 52.37)",
         "Invalid coordinates (use decimal degrees, e.g. 52.37)"},
        // A zone the database does not know (a place record of an older database, say):
        // named in the text rather than only "could not be saved".
        {"an unknown zone",
         [](NieuweHoroscoopViewModel& vm) {
             vm.KiesPlaats(Plaats("Europe/Atlantis"));
             vm.moment()->setDatum(QDate(2024, 5, 1));
             vm.moment()->setTijd(QStringLiteral("09:15"));
         },
         "De horoscoop kon niet worden opgeslagen: de tijdzone “Europe/Atlantis” is onbekend.",
         "The chart could not be saved: the time zone “Europe/Atlantis” is unknown."},
        // The same on the computed moment (the present of a horary chart): its instant is
        // known, but not the offset the chart would be stored with.
        {"an unknown zone on the computed moment",
         [](NieuweHoroscoopViewModel& vm) {
             vm.KiesPlaats(Plaats("Europe/Atlantis"));
             ASSERT_TRUE(vm.BerekendMoment());
         },
         "De horoscoop kon niet worden opgeslagen: de tijdzone “Europe/Atlantis” is onbekend.",
         "The chart could not be saved: the time zone “Europe/Atlantis” is unknown."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Opzet o;
        auto& vm = o.MetAnna(ChartType::Horary);
        g.zet(vm);
        {
            test::Taal taal("en");
            EXPECT_EQ(o.SlaOp(), nullptr);
            EXPECT_EQ(vm.foutmelding().toStdString(), g.en);
        }
        EXPECT_EQ(vm.foutmelding().toStdString(), g.nl);
        EXPECT_TRUE(o.kaarten->GetByPerson(vm.GeselecteerdePersoon()->Id).size() == 1u); // only the natal chart
        test::Taal taal("en");
        EXPECT_EQ(vm.foutmelding().toStdString(), g.en);
    }
}

TEST(NieuweHoroscoopInvoer, AnUnknownZoneIsNamedInEveryLanguageAndNotAsTheEngineMessage)
{
    Opzet o;
    auto& vm = o.MetAnna(ChartType::Horary);
    vm.KiesPlaats(Plaats("Europe/Atlantis"));
    vm.moment()->setDatum(QDate(2024, 5, 1));
    vm.moment()->setTijd(QStringLiteral("09:15"));
    EXPECT_EQ(o.SlaOp(), nullptr);
    for (const char* code : {"nl", "en", "de", "fr"}) {
        test::Taal taal(code);
        const std::string uit = vm.foutmelding().toStdString();
        EXPECT_NE(uit.find("Europe/Atlantis"), std::string::npos) << code << ": " << uit;
        EXPECT_EQ(uit.find("Onbekende tijdzone"), std::string::npos) << code << ": " << uit;
    }
}

TEST(NieuweHoroscoopInvoer, ATypedDateReplacesTheComputedMomentAndSkippedTimesAreNamed)
{
    Opzet o;
    auto& vm = o.MetAnna(ChartType::Horary);
    vm.KiesPlaats(Plaats("Europe/Amsterdam"));
    ASSERT_TRUE(vm.BerekendMoment());
    EXPECT_TRUE(vm.moment()->tijdMelding().isEmpty());
    vm.moment()->setDatum(QDate(2024, 3, 31));
    vm.moment()->setTijd(QStringLiteral("02:30"));
    EXPECT_FALSE(vm.BerekendMoment());
    // zdump: Sun Mar 31 01:00:00 2024 UT = Sun Mar 31 03:00:00 2024 CEST.
    EXPECT_EQ(vm.moment()->tijdMelding(),
              QStringLiteral("02:30 bestaat op deze dag niet in deze tijdzone (de klok ging "
                             "vooruit); gerekend wordt met 03:30 CEST (UTC+02:00)."));
    const auto r = o.SlaOp();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GeboorteTijdUtc.UtcDateTime(), DateTime(2024, 3, 31, 1, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(r->GeboorteTijdUtc.Offset(), TimeSpan::FromHours(2));

    // zdump -v Europe/Amsterdam: Wed Jun 30 22:40:27 1937 UT = 23:59:59 NST (gmtoff=4772),
    // Wed Jun 30 22:40:28 1937 UT = Thu Jul 1 00:00:28 1937 +0120: a gap of 28 seconds, told
    // to the second.
    vm.moment()->setDatum(QDate(1937, 7, 1));
    vm.moment()->setTijd(QStringLiteral("00:00"));
    EXPECT_EQ(vm.moment()->tijdMelding(),
              QStringLiteral("00:00:00 bestaat op deze dag niet in deze tijdzone (de klok ging "
                             "vooruit); gerekend wordt met 00:00:28 (UTC+01:20)."));
    const auto juli = o.SlaOp();
    ASSERT_TRUE(juli);
    EXPECT_EQ(juli->GeboorteTijdUtc.UtcDateTime(), DateTime(1937, 6, 30, 22, 40, 28, DateTimeKind::Utc));

    vm.moment()->setTijd(QStringLiteral("25:00"));
    EXPECT_FALSE(vm.kanOpslaan());
    EXPECT_FALSE(vm.opslaanCommand()->canExecute());
}

TEST(NieuweHoroscoopInvoer, ABlankZoneIsLocalMeanTimeAtTheLongitude)
{
    Opzet o;
    auto& vm = o.MetAnna(ChartType::Horary);
    // 15° east: one hour ahead of universal time.
    vm.KiesPlaats(Plaats("", 15.0));
    vm.moment()->setDatum(QDate(2024, 5, 1));
    vm.moment()->setTijd(QStringLiteral("12:00"));
    EXPECT_EQ(vm.moment()->tijdzoneAfkorting(), QStringLiteral("LMT"));
    EXPECT_EQ(vm.moment()->utcOffsetTekst(), QStringLiteral("+01:00"));
    const auto r = o.SlaOp();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GeboorteTijdUtc.UtcDateTime(), DateTime(2024, 5, 1, 11, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(r->TijdzoneId, "");
}

// An offset with seconds, as the form fills it in for Prague Mean Time (zdump -v
// Europe/Prague: +0:57:44 until October 1891), saves the instant to the second: 14 March 1880
// 11:30 - 0:57:44 = 10:32:16 UT, kept with the offset in whole minutes as the zone's own path
// keeps it. Typed by hand, the place's own mean time (16.6 E: +1:06:24) gives 10:23:36 UT.
TEST(NieuweHoroscoopInvoer, ATypedOffsetWithSecondsSavesTheExactInstant)
{
    struct Geval {
        const char* getypt; // none: as the form fills it in
        DateTime ut;
        TimeSpan offset;
    };
    for (const Geval& g :
         {Geval{nullptr, DateTime(1880, 3, 14, 10, 32, 16, DateTimeKind::Utc), TimeSpan::FromMinutes(57)},
          Geval{"+01:06:24", DateTime(1880, 3, 14, 10, 23, 36, DateTimeKind::Utc), TimeSpan::FromMinutes(66)}}) {
        SCOPED_TRACE(g.getypt != nullptr ? g.getypt : "as filled in");
        Opzet o;
        auto& vm = o.MetAnna(ChartType::Horary);
        vm.KiesPlaats(test::InvoerPlaats("Brno", "CZ", "Europe/Prague", 49.2, 16.6));
        vm.moment()->setDatum(QDate(1880, 3, 14));
        vm.moment()->setTijd(QStringLiteral("11:30"));
        vm.moment()->setBewerkOffsetHandmatig(true);
        EXPECT_EQ(vm.moment()->utcOffsetTekst(), QStringLiteral("+00:57:44"));
        if (g.getypt != nullptr) vm.moment()->setUtcOffsetTekst(QString::fromLatin1(g.getypt));
        const auto r = o.SlaOp();
        ASSERT_TRUE(r) << vm.foutmelding().toStdString();
        EXPECT_EQ(r->GeboorteTijdUtc.UtcDateTime(), g.ut);
        EXPECT_EQ(r->GeboorteTijdUtc.Offset(), g.offset);
        EXPECT_EQ(r->TijdzoneId, "Europe/Prague");
    }
}

TEST(NieuweHoroscoopInvoer, ALabelTypedByTheUserStaysUntilItIsReset)
{
    Opzet o;
    auto& vm = o.MetAnna(ChartType::Horary);
    vm.Soort<UurhoekSoort>()->setVraagTekst(QStringLiteral(" Krijg ik de baan? "));
    EXPECT_EQ(vm.labelTekst(), QStringLiteral("Uurhoek: Krijg ik de baan?"));
    vm.setLabelTekst(QStringLiteral("Sollicitatie"));
    vm.Soort<UurhoekSoort>()->setVraagTekst(QStringLiteral("Komt hij terug?"));
    vm.moment()->setDatum(QDate(2024, 1, 2));
    EXPECT_EQ(vm.labelTekst(), QStringLiteral("Sollicitatie"));
    vm.herstelLabelCommand()->execute();
    EXPECT_EQ(vm.labelTekst(), QStringLiteral("Uurhoek: Komt hij terug?"));
    vm.KiesPlaats(Plaats("Europe/Amsterdam"));
    const auto r = o.SlaOp();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Vraag, std::optional<std::string>("Komt hij terug?"));
    EXPECT_EQ(r->Plaatsnaam, "Amsterdam, Nederland");
}

TEST(NieuweHoroscoopInvoer, SavingWaitsForAPersonAndForAPlaceWhereTheKindNeedsOne)
{
    struct Geval {
        ChartType type;
        bool plaatsNodig;
    };
    for (const auto g :
         {Geval{ChartType::ZonneReturn, true}, Geval{ChartType::Horary, true}, Geval{ChartType::Ingres, true},
          Geval{ChartType::SecundaireProgressie, false}, Geval{ChartType::PrenatalSyzygie, false}}) {
        SCOPED_TRACE(static_cast<int>(g.type));
        Opzet o;
        auto& vm = o.Maak(g.type);
        EXPECT_FALSE(vm.kanOpslaan());
        const auto p = o.Persoon_("Bram", "Aa");
        // A person without a natal chart: no proposal, no status.
        vm.KiesPersoon(p);
        o.pool.VoerUitEnLever();
        EXPECT_EQ(vm.kanOpslaan(), !g.plaatsNodig);
        vm.KiesPlaats(Plaats("Europe/Amsterdam"));
        EXPECT_TRUE(vm.kanOpslaan());
    }
}

TEST(NieuweHoroscoopPersonen, LockedFoldersHideTheirPersonsAndAskThePinOnce)
{
    Opzet o;
    const auto open = o.mappen->Maak("Klanten");
    const auto slot = o.mappen->Maak("Privé", std::nullopt, "hash");
    const auto ander = o.mappen->Maak("Zakelijk", std::nullopt, "hash");
    o.Persoon_("Anna", "Zwart", open->Id);
    o.Persoon_("Bram", "Aa");
    o.Persoon_("Cor", "Geheim", slot->Id);
    auto& vm = o.Maak(ChartType::Horary);
    // Under "(Alle personen)": everyone outside the locked folders, by surname.
    ASSERT_EQ(vm.GetoondeMappen().front()->Naam, "(Alle personen)");
    ASSERT_EQ(vm.GetoondePersonen().size(), 2u);
    EXPECT_EQ(vm.GetoondePersonen()[0]->Achternaam, "Aa");
    EXPECT_EQ(vm.GetoondePersonen()[1]->Achternaam, "Zwart");

    vm.KiesMap(slot);
    vm.KiesMap(ander); // while the dialog is open: back to the folder before, no second dialog
    EXPECT_EQ(vm.GeselecteerdeMap()->Id, -1);
    o.pool.VoerUitEnLever();
    EXPECT_EQ(o.pincodes->Gevraagd, std::vector<int>{slot->Id});
    EXPECT_EQ(vm.GeselecteerdeMap()->Id, slot->Id);
    ASSERT_EQ(vm.GetoondePersonen().size(), 1u);
    EXPECT_EQ(vm.GetoondePersonen()[0]->Voornaam, "Cor");

    o.pincodes->Antwoord[ander->Id] = false;
    vm.KiesMap(ander);
    o.pool.VoerUitEnLever();
    EXPECT_EQ(vm.GeselecteerdeMap()->Id, slot->Id);
    EXPECT_EQ(vm.GetoondePersonen().size(), 1u);

    test::Taal engels("en");
    vm.KiesMap(vm.GetoondeMappen().front());
    EXPECT_EQ(vm.GetoondeMappen().front()->Naam, "(All persons)");
}

TEST(NieuweHoroscoopPersonen, WithoutFolderStoreEveryAccessiblePersonIsListed)
{
    Opzet o;
    o.Persoon_("Anna", "Berg");
    auto& vm = o.Maak(ChartType::Horary, false);
    EXPECT_TRUE(vm.GetoondeMappen().empty());
    EXPECT_EQ(vm.GetoondePersonen().size(), 1u);
}

// A proposed label writes its date as the language writes dates, and the title after "New"
// names the chart type as running text does (a German noun keeps its capital).
TEST(NieuweHoroscoopTeksten, LabelDatesAndTitlesFollowTheLanguage)
{
    const struct {
        const char* taal;
        const char* label;
        const char* vraagLabel;
        const char* uurhoekTitel;
        const char* lunatieTitel;
    } gevallen[] = {
        {"nl", "Uurhoek 01-05-2024 09:15", "Uurhoek: Werk?", "Nieuwe uurhoekhoroscoop", "Nieuwe prenatale lunatie"},
        {"en", "Horary 01/05/2024 09:15", "Horary: Werk?", "New horary chart", "New prenatal lunation"},
        {"de", "Stundenhoroskop 01.05.2024 09:15", "Stundenhoroskop: Werk?", "Neues Stundenhoroskop",
         "Neue pränatale Lunation"},
        {"fr", "Thème horaire 01/05/2024 09:15", "Thème horaire\u00A0: Werk?", "Nouveau thème horaire",
         "Nouvelle lunaison prénatale"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.taal);
        Opzet o;
        Opzet p;
        test::Taal taal(g.taal);
        auto& vm = o.MetAnna(ChartType::Horary);
        vm.KiesPlaats(Plaats("Europe/Amsterdam"));
        vm.moment()->setDatum(QDate(2024, 5, 1));
        vm.moment()->setTijd(QStringLiteral("09:15"));
        EXPECT_EQ(vm.labelTekst().toStdString(), g.label);
        vm.Soort<UurhoekSoort>()->setVraagTekst(QStringLiteral("Werk?"));
        EXPECT_EQ(vm.labelTekst().toStdString(), g.vraagLabel);
        EXPECT_EQ(vm.SchermTitel().toStdString(), g.uurhoekTitel);
        EXPECT_EQ(p.MetAnna(ChartType::PrenatalLunatie).SchermTitel().toStdString(), g.lunatieTitel);
    }
}

// The proposed label is formed again when the language changes, as long as the user left it
// alone; a label the user typed stays as typed.
TEST(NieuweHoroscoopTeksten, AnUntouchedLabelIsFormedAgainInTheNewLanguage)
{
    Opzet o;
    test::Taal duits("de");
    auto& vm = o.MetAnna(ChartType::Horary);
    vm.KiesPlaats(Plaats("Europe/Amsterdam"));
    vm.moment()->setDatum(QDate(2026, 12, 31));
    vm.moment()->setTijd(QStringLiteral("03:02"));
    EXPECT_EQ(vm.labelTekst().toStdString(), "Stundenhoroskop 31.12.2026 03:02");
    {
        test::Taal frans("fr");
        EXPECT_EQ(vm.labelTekst().toStdString(), "Thème horaire 31/12/2026 03:02");
        vm.Soort<UurhoekSoort>()->setVraagTekst(QStringLiteral("Werk?"));
        test::Taal engels("en");
        EXPECT_EQ(vm.labelTekst().toStdString(), "Horary: Werk?");
    }
    vm.setLabelTekst(QStringLiteral("Sollicitatie"));
    test::Taal frans("fr");
    EXPECT_EQ(vm.labelTekst().toStdString(), "Sollicitatie");
    vm.herstelLabelCommand()->execute();
    EXPECT_EQ(vm.labelTekst().toStdString(), "Thème horaire\u00A0: Werk?");
}

TEST(NieuweHoroscoopTeksten, TheSeasonsAreNamedInTheCurrentLanguage)
{
    Opzet o;
    auto& vm = o.Maak(ChartType::Ingres);
    EXPECT_EQ(vm.Soort<IngresSoort>()->seizoenNamen(),
              (QStringList{"Lente-ingres", "Zomer-ingres", "Herfst-ingres", "Winter-ingres"}));
    test::Taal engels("en");
    EXPECT_EQ(vm.Soort<IngresSoort>()->seizoenNamen(),
              (QStringList{"Spring ingress", "Summer ingress", "Autumn ingress", "Winter ingress"}));
    EXPECT_EQ(NieuweHoroscoopViewModel::FormatGraden(125.5), QStringLiteral("05°30' Leo"));
}

// The line under the label says what the proposed label is made of: a harmonic label holds its
// factor, a horary one its question, and a kind without a proposed label has no line.
TEST(NieuweHoroscoopTeksten, TheLineUnderTheLabelSaysWhatTheLabelIsMadeOf)
{
    const struct {
        ChartType type;
        const char* uitleg;
    } gevallen[] = {
        {ChartType::ZonneReturn, "Het label wordt automatisch berekend op basis van de datum."},
        {ChartType::Harmonisch, "Het label wordt automatisch gevormd uit de harmonische factor."},
        {ChartType::Horary,
         "Het label wordt automatisch gevormd uit de vraag, of zonder vraag uit de datum en de tijd."},
        {ChartType::Transit, ""},
    };
    for (const auto& g : gevallen) {
        Opzet o;
        auto& vm = o.MetAnna(g.type);
        EXPECT_EQ(vm.labelUitleg(), QString::fromUtf8(g.uitleg)) << static_cast<int>(g.type);
    }
}

TEST(NieuweHoroscoopTeksten, ThePrimaryDirectionMethodsAreNamedInTheCurrentLanguage)
{
    Opzet o;
    auto& methoden = *o.Maak(ChartType::PrimaireDirectie).Soort<PrimaireDirectieSoort>();
    EXPECT_EQ(methoden.methodeNamen(), (QStringList{"RA-boog", "Placidus", "Regiomontanus"}));
    test::Taal engels("en");
    EXPECT_EQ(methoden.methodeNamen(), (QStringList{"RA arc", "Placidus", "Regiomontanus"}));
}

TEST(NieuweHoroscoopTeksten, ThePrenatalKindsCarryTheirExplanationsInTheCurrentLanguage)
{
    Opzet o;
    auto& vm = o.Maak(ChartType::PrenatalLunatie);
    EXPECT_FALSE(vm.isDatumInvoerNodig());
    EXPECT_FALSE(vm.isLocatieNodig());
    EducatieNiveaus& educatie = *vm.Soort<PrenataalSoort>()->educatie();
    ASSERT_EQ(educatie.AstroloogItems()->count(), 4);
    ASSERT_EQ(educatie.BeginnerItems()->count(), 4);
    const auto titel = [&] { return educatie.BeginnerItems()->Op<EducatieRij>(0)->Titel(); };
    EXPECT_EQ(titel(), QStringLiteral("Wat is een prenatale horoscoop?"));
    test::Taal engels("en");
    EXPECT_EQ(titel(), QStringLiteral("What is a prenatal chart?"));
    // Other kinds have no education panels at all.
    EXPECT_EQ(o.Maak(ChartType::Horary).Soort<PrenataalSoort>(), nullptr);
}

// The ephemeris of the distribution. The moments were found independently by bisection with
// swetest over the Sun's longitude (-p0 -fl):
//   natal Sun of 21 June 1990 08:00 UT: 89.6998039°; it returns on 21 June 2026 00:51:36 UT;
//   0° Aries in 2024: 20 March 2024 03:06:25 UT (the published equinox is 03:06 UTC).
class NieuweHoroscoopEfemeride : public ::testing::Test {
protected:
    void SetUp() override { o.ephemeris = std::make_shared<EphemerisService>("/usr/share/libswe/ephe"); }
    Opzet o;
};

TEST_F(NieuweHoroscoopEfemeride, TheExactSolarReturnOfThisYearAndThePreviousOne)
{
    auto& vm = o.MetAnna(ChartType::ZonneReturn);
    ASSERT_TRUE(vm.BerekendMoment()) << vm.returnStatus().toStdString() << " / " << vm.foutmelding().toStdString();
    EXPECT_NEAR(
        (vm.BerekendMoment()->UtcDateTime() - DateTime(2026, 6, 21, 0, 51, 36, DateTimeKind::Utc)).TotalSeconds(), 0.0,
        2.0);
    EXPECT_TRUE(vm.isBerekend());
    EXPECT_EQ(vm.moment()->datum(), QDate(2026, 6, 21));
    EXPECT_EQ(vm.moment()->tijd(), QStringLiteral("02:51"));
    // The natal Sun (swetest -b21.6.1990 -ut8:00 -p0: 89.6998039°) is 29°41.988' Gemini,
    // which the minute shown rounds to 29°42'.
    EXPECT_TRUE(vm.returnStatus().startsWith(QStringLiteral("Zon op 29°42' Tweelingen — 21 juni 2026 02:51:3")))
        << vm.returnStatus().toStdString();
    EXPECT_EQ(vm.labelTekst(), QStringLiteral("Solaar 2026"));

    vm.Soort<ReturnSoort>()->vorigeReturnCommand()->execute();
    o.Klaar();
    ASSERT_TRUE(vm.BerekendMoment());
    EXPECT_EQ(vm.BerekendMoment()->UtcDateTime().Year(), 2025);
    EXPECT_EQ(vm.labelTekst(), QStringLiteral("Solaar 2025"));
    vm.Soort<ReturnSoort>()->volgendeReturnCommand()->execute();
    o.Klaar();
    EXPECT_EQ(vm.BerekendMoment()->UtcDateTime().Year(), 2026);

    // A return is cast for where the person is: a place must be chosen.
    EXPECT_FALSE(vm.kanOpslaan());
    vm.KiesPlaats(Plaats("Europe/Amsterdam"));
    const auto r = o.SlaOp();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GeboorteTijdUtc, *vm.BerekendMoment());
    EXPECT_EQ(r->GeboorteTijdUtc.Offset(), TimeSpan::FromHours(2));
}

TEST_F(NieuweHoroscoopEfemeride, TheSpringIngressOfAYear)
{
    auto& vm = o.Maak(ChartType::Ingres);
    vm.Soort<IngresSoort>()->setIngresJaar(2024);
    EXPECT_EQ(vm.returnStatus(), QStringLiteral("Seizoen: 0° Ram 2024 Berekenen..."));
    o.pool.VoerUitEnLever();
    ASSERT_TRUE(vm.BerekendMoment());
    EXPECT_NEAR(
        (vm.BerekendMoment()->UtcDateTime() - DateTime(2024, 3, 20, 3, 6, 25, DateTimeKind::Utc)).TotalSeconds(), 0.0,
        2.0);
    EXPECT_TRUE(vm.returnStatus().startsWith(QStringLiteral("Seizoen: 0° Ram — 20 maart 2024 04:06:2")))
        << vm.returnStatus().toStdString();
    EXPECT_EQ(vm.labelTekst(), QStringLiteral("Lente-ingres 2024"));
}

} // namespace
} // namespace vdv
