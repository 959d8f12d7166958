// The chart edit screen: which moment a save stores (kept, kept with a hand-made offset,
// or read by the new zone's rules), that the computed positions go, that a failed store
// leaves the shared chart as it was, and what the form shows for an unknown zone, a
// skipped wall time and a time that does not read.
#include "desktop/invoer/RadixBewerkenViewModel.h"

#include "core/models/entiteiten/Persoon.h"
#include "desktop/invoer/InvoerOpzet.h"
#include "desktop/support/Taal.h"
#include "services/timezone/TimezoneService.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vdv {
namespace {

constexpr auto& Plaats = test::InvoerPlaats;

struct Opzet : test::InvoerOpzet {
    std::shared_ptr<Radix> kaart = std::make_shared<Radix>();
    std::unique_ptr<RadixBewerkenViewModel> vm;

    // A chart born 21 June 1990 10:00 in Amsterdam (08:00 UT), with computed positions.
    Opzet()
    {
        auto p = std::make_shared<Persoon>();
        p->Voornaam = "Anna";
        personen->Tabel.Voeg(p);
        kaart->PersoonId = p->Id;
        kaart->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 10, 0, 0, TimeSpan::FromHours(2));
        kaart->TijdzoneId = "Europe/Amsterdam";
        kaart->Latitude = 52.37;
        kaart->Longitude = 4.89;
        kaart->Plaatsnaam = "Amsterdam, Nederland";
        kaart->Label = "Radix";
        kaart->Posities = Lijst<PuntPositie>{PuntPositie{AstroPoint::Zon, 89.7}};
        kaart->Asc = 120.0;
        kaarten->Tabel.Voeg(kaart);
    }

    RadixBewerkenViewModel& Maak()
    {
        auto bewijs = VrijgegevenKaart::VraagAan(kaart, kaarten, personen, mappen, sessie, *pincodes, nullptr);
        RadixBewerkenViewModel::Diensten d;
        d.Kaarten = kaarten;
        d.Tijdzones = std::make_shared<TimezoneService>();
        d.Uitvoerder = &pool;
        d.Opgeslagen = [this](std::shared_ptr<Radix> r) { opgeslagen.push_back(std::move(r)); };
        vm = std::make_unique<RadixBewerkenViewModel>(std::move(bewijs), QStringLiteral("Anna"), std::move(d));
        return *vm;
    }

    void SlaOp()
    {
        vm->opslaanCommand()->execute();
        pool.VoerUitEnLever();
    }
};

TEST(RadixBewerken, TheFormShowsTheStoredWallClockAndPlace)
{
    Opzet o;
    auto& vm = o.Maak();
    EXPECT_EQ(vm.moment()->datum(), QDate(1990, 6, 21));
    EXPECT_EQ(vm.moment()->tijd(), QStringLiteral("10:00"));
    EXPECT_EQ(vm.moment()->tijdzoneId(), QStringLiteral("Europe/Amsterdam"));
    EXPECT_EQ(vm.plaats()->zoekterm(), QStringLiteral("Amsterdam, Nederland"));
    EXPECT_EQ(vm.plaats()->tekst(), QStringLiteral("✓ Amsterdam, Nederland (52,37°, 4,89°)"));
    EXPECT_TRUE(vm.kanOpslaan());
    EXPECT_TRUE(vm.foutmelding().isEmpty());
    // Typing searches nothing on this screen.
    vm.plaats()->setZoekterm(QStringLiteral("Utr"));
    EXPECT_EQ(o.pool.Wachtend(), 0u);
}

// The stored place reads in the language of the screen, as the chart's header gives it,
// and a save without a new place keeps the stored label as it was.
TEST(RadixBewerken, TheStoredPlaceReadsInTheCurrentLanguage)
{
    const struct {
        const char* Taal;
        const char* Plaats;
    } gevallen[] = {
        {"nl", "Den Haag, Nederland"},
        {"en", "The Hague, Netherlands"},
        {"de", "Den Haag, Niederlande"},
        {"fr", "La Haye, Pays-Bas"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Taal);
        Opzet o;
        test::Taal taal(g.Taal); // after the set-up, which sets Dutch
        o.kaart->Plaatsnaam = "Den Haag, Nederland";
        o.kaart->Latitude = 52.08;
        o.kaart->Longitude = 4.30;
        auto& vm = o.Maak();
        EXPECT_EQ(vm.plaats()->zoekterm(), QString::fromUtf8(g.Plaats));
        EXPECT_TRUE(vm.plaats()->tekst().startsWith(QStringLiteral("✓ ") + QString::fromUtf8(g.Plaats) + " ("))
            << vm.plaats()->tekst().toStdString();
        o.SlaOp();
        ASSERT_EQ(o.opgeslagen.size(), 1u);
        EXPECT_EQ(o.opgeslagen.back()->Plaatsnaam, "Den Haag, Nederland");
    }
}

TEST(RadixBewerken, SavingUnchangedKeepsTheMomentAndDropsTheComputedPositions)
{
    Opzet o;
    auto& vm = o.Maak();
    o.SlaOp();
    ASSERT_EQ(o.opgeslagen.size(), 1u);
    EXPECT_EQ(o.opgeslagen[0], o.kaart); // the shared chart, adopted
    EXPECT_EQ(o.kaart->GeboorteTijdUtc, DateTimeOffset(1990, 6, 21, 10, 0, 0, TimeSpan::FromHours(2)));
    EXPECT_EQ(o.kaart->GeboorteTijdUtc.Offset(), TimeSpan::FromHours(2));
    EXPECT_FALSE(o.kaart->Posities.has_value());
    EXPECT_FALSE(o.kaart->Asc.has_value());
    EXPECT_FALSE(vm.isBezig());
}

TEST(RadixBewerken, TheMomentFollowsThePlaceOnlyWhenTheZoneOrTheClockChanged)
{
    struct Geval {
        const char* naam;
        GeoResultaat plaats;
        DateTimeOffset verwacht;
        const char* plaatsnaam;
    };
    const std::vector<Geval> gevallen = {
        // Same zone, same wall clock: the stored instant stays.
        {"Utrecht", Plaats("Utrecht", "NL", "Europe/Amsterdam", 52.09, 5.12),
         DateTimeOffset(1990, 6, 21, 10, 0, 0, TimeSpan::FromHours(2)), "Utrecht, Nederland"},
        // New York kept summer time in June 1990 (EDT, UTC-4): 10:00 there is 14:00 UT.
        {"New York", Plaats("New York", "", "America/New_York", 40.71, -74.01),
         DateTimeOffset(1990, 6, 21, 10, 0, 0, TimeSpan::FromHours(-4)), "New York"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Opzet o;
        auto& vm = o.Maak();
        vm.KiesPlaats(g.plaats);
        o.SlaOp();
        ASSERT_EQ(o.opgeslagen.size(), 1u);
        EXPECT_EQ(o.kaart->GeboorteTijdUtc, g.verwacht);
        EXPECT_EQ(o.kaart->GeboorteTijdUtc.Offset(), g.verwacht.Offset());
        EXPECT_EQ(o.kaart->Plaatsnaam, g.plaatsnaam);
        EXPECT_DOUBLE_EQ(o.kaart->Latitude, g.plaats.Latitude);
        EXPECT_EQ(o.kaart->TijdzoneId, g.plaats.TijdzoneId);
    }
}

TEST(RadixBewerken, AHandMadeOffsetSurvivesAChangeOfDate)
{
    Opzet o;
    // Entered with +00:20 (a local time of its own), not the zone's +02:00.
    o.kaart->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 10, 0, 0, TimeSpan::FromMinutes(20));
    auto& vm = o.Maak();
    EXPECT_EQ(vm.moment()->tijd(), QStringLiteral("10:00"));
    // The moment shows the offset it keeps, not the zone's summer time.
    EXPECT_EQ(vm.moment()->utcOffsetTekst(), QStringLiteral("+00:20"));
    EXPECT_TRUE(vm.moment()->tijdzoneAfkorting().isEmpty());
    vm.moment()->setDatum(QDate(1990, 6, 22));
    // A place in another zone reads the time by that zone's rule; the stored zone brings
    // the stored offset back.
    vm.KiesPlaats(Plaats("New York", "", "America/New_York", 40.71, -74.01));
    EXPECT_EQ(vm.moment()->tijdBasis(), MomentInvoer::TijdBasis::Zone);
    EXPECT_EQ(vm.moment()->utcOffsetTekst(), QStringLiteral("-04:00"));
    vm.KiesPlaats(Plaats("Utrecht", "NL", "Europe/Amsterdam", 52.09, 5.12));
    EXPECT_EQ(vm.moment()->tijdBasis(), MomentInvoer::TijdBasis::Offset);
    o.SlaOp();
    EXPECT_EQ(o.kaart->GeboorteTijdUtc, DateTimeOffset(1990, 6, 22, 10, 0, 0, TimeSpan::FromMinutes(20)));
}

// Three charts of Brno (16.6 E) on 14 March 1880 at 11:30, stored as the entry forms store
// them: on local mean time (16.6 x 240 s = +1:06:24, 10:23:36 UT, no zone), on the zone's rule
// (zdump -v Europe/Prague: PMT +0:57:44, 10:32:16 UT, kept +00:57) and with the place's mean
// time typed as an offset (10:23:36 UT, kept in whole minutes, +01:06). Each opens on its own
// basis, an unchanged save keeps its instant, and a day later is the same instant a day on.
TEST(RadixBewerken, EveryBasisComesBackAndAStoredInstantIsNeverMoved)
{
    using Basis = MomentInvoer::TijdBasis;
    const DateTimeOffset lmt(1880, 3, 14, 10, 23, 36, TimeSpan::Zero());
    struct Geval {
        const char* waarom;
        const char* zone;
        DateTimeOffset bewaard;
        Basis basis;
        const char* tijd;
        const char* offset;
    };
    const std::vector<Geval> gevallen = {
        {"local mean time", "", lmt, Basis::Lmt, "11:30", "+01:06:24"},
        {"the zone's rule", "Europe/Prague",
         DateTimeOffset(1880, 3, 14, 10, 32, 16, TimeSpan::Zero()).ToOffset(TimeSpan::FromMinutes(57)), Basis::Zone,
         "11:30", "+00:57:44"},
        // The seconds of the typed offset live in the instant only: the form shows the clock
        // of the offset kept, 10:23:36 + 1:06 = 11:29:36.
        {"a typed offset with seconds", "Europe/Prague", lmt.ToOffset(TimeSpan::FromMinutes(66)), Basis::Offset,
         "11:29:36", "+01:06"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.waarom);
        for (const bool dagLater : {false, true}) {
            Opzet o;
            o.kaart->TijdzoneId = g.zone;
            o.kaart->Latitude = 49.2;
            o.kaart->Longitude = 16.6;
            o.kaart->Plaatsnaam = "Brno";
            o.kaart->GeboorteTijdUtc = g.bewaard;
            auto& vm = o.Maak();
            EXPECT_EQ(vm.moment()->tijdBasis(), g.basis);
            EXPECT_EQ(vm.moment()->tijd(), QString::fromLatin1(g.tijd));
            EXPECT_EQ(vm.moment()->utcOffsetTekst(), QString::fromLatin1(g.offset));
            if (dagLater) vm.moment()->setDatum(QDate(1880, 3, 15));
            o.SlaOp();
            ASSERT_EQ(o.opgeslagen.size(), 1u);
            EXPECT_EQ(o.kaart->GeboorteTijdUtc, g.bewaard + TimeSpan::FromDays(dagLater ? 1 : 0));
            EXPECT_EQ(o.kaart->GeboorteTijdUtc.Offset(), g.bewaard.Offset());
            EXPECT_EQ(o.kaart->TijdzoneId, g.zone);
        }
    }
}

// The chart on the zone's rule above: the form names Prague Mean Time beside Brno's own mean
// time, and only the user's choice reads the wall time anew on the latter.
TEST(RadixBewerken, ACitysMeanTimeIsNamedAndOnlyTheUsersChoiceTakesThePlacesOwn)
{
    for (const bool kiest : {false, true}) {
        Opzet o;
        o.kaart->TijdzoneId = "Europe/Prague";
        o.kaart->Longitude = 16.6;
        o.kaart->GeboorteTijdUtc =
            DateTimeOffset(1880, 3, 14, 10, 32, 16, TimeSpan::Zero()).ToOffset(TimeSpan::FromMinutes(57));
        auto& vm = o.Maak();
        EXPECT_TRUE(vm.moment()->stadstijdMelding().contains(QStringLiteral("11:30 PMT is 10:32:16 UTC")))
            << vm.moment()->stadstijdMelding().toStdString();
        if (kiest) vm.moment()->gebruikLmtCommand()->execute();
        o.SlaOp();
        ASSERT_EQ(o.opgeslagen.size(), 1u);
        EXPECT_EQ(o.kaart->GeboorteTijdUtc.UtcDateTime(), kiest ? DateTime(1880, 3, 14, 10, 23, 36, DateTimeKind::Utc)
                                                                : DateTime(1880, 3, 14, 10, 32, 16, DateTimeKind::Utc));
        EXPECT_EQ(o.kaart->TijdzoneId, kiest ? "" : "Europe/Prague");
    }
}

TEST(RadixBewerken, AFailedStoreLeavesTheSharedChartAsItWas)
{
    Opzet o;
    auto& vm = o.Maak();
    vm.moment()->setTijd(QStringLiteral("11:30"));
    o.kaarten->Tabel.Faal = true;
    o.SlaOp();
    EXPECT_TRUE(o.opgeslagen.empty());
    EXPECT_EQ(vm.foutmelding(), FoutTekst(&IAppStrings::FoutKaartOpslaan).Tekst());
    EXPECT_EQ(o.kaart->GeboorteTijdUtc, DateTimeOffset(1990, 6, 21, 10, 0, 0, TimeSpan::FromHours(2)));
    EXPECT_TRUE(o.kaart->Posities.has_value());
    EXPECT_TRUE(vm.kanOpslaan());
}

TEST(RadixBewerken, ASkippedTimeIsNamedAndATimeThatDoesNotReadBlocksSaving)
{
    Opzet o;
    auto& vm = o.Maak();
    EXPECT_TRUE(vm.moment()->tijdMelding().isEmpty());
    vm.moment()->setDatum(QDate(2024, 3, 31));
    vm.moment()->setTijd(QStringLiteral("02:30"));
    // zdump: Sun Mar 31 01:00:00 2024 UT = Sun Mar 31 03:00:00 2024 CEST.
    EXPECT_EQ(vm.moment()->tijdMelding(),
              QStringLiteral("02:30 bestaat op deze dag niet in deze tijdzone (de klok ging "
                             "vooruit); gerekend wordt met 03:30 CEST (UTC+02:00)."));
    vm.moment()->setTijd(QStringLiteral("2:3"));
    EXPECT_FALSE(vm.kanOpslaan());
    EXPECT_FALSE(vm.opslaanCommand()->canExecute());
    vm.moment()->setTijd(QStringLiteral("02:30"));
    o.SlaOp();
    EXPECT_EQ(o.kaart->GeboorteTijdUtc.UtcDateTime(), DateTime(2024, 3, 31, 1, 30, 0, DateTimeKind::Utc));
}

TEST(RadixBewerken, AnUnknownStoredZoneStillOpensTheForm)
{
    Opzet o;
    o.kaart->TijdzoneId = "Europe/Atlantis";
    auto& vm = o.Maak();
    EXPECT_EQ(vm.foutmelding(), QStringLiteral("Tijdzone onbekend — teruggevallen op UTC"));
    EXPECT_TRUE(vm.kanOpslaan());
    // The notice is written again in the language switched to.
    test::Taal taal("en");
    EXPECT_EQ(vm.foutmelding(), QStringLiteral("Unknown timezone — falling back to UTC"));
}

TEST(RadixBewerken, TheUnknownZoneNoticeReadsEnglishWhenOpenedInEnglish)
{
    Opzet o;
    o.kaart->TijdzoneId = "Europe/Atlantis";
    test::Taal taal("en");
    auto& vm = o.Maak();
    EXPECT_EQ(vm.foutmelding(), QStringLiteral("Unknown timezone — falling back to UTC"));
}

} // namespace
} // namespace vdv
