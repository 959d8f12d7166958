// The moon dates screen on the program's ephemeris in the Amsterdam zone: rows in the zone to
// the minute with the glyphs, names and kinds of the current language (the kinds as the
// library reports them, penumbral and hybrid included), the newest run alone writing rows
// and clearing the busy flag, a new year that never shows the old one's rows, not even after
// a language switch, a failure that is shown and logged rather than an empty year, the copy
// text and the explanations.
#include "desktop/maandatums/MaandatumsViewModel.h"

#include "desktop/maandatums/MaandatumsEducatieContent.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"
#include "services/ephemeris/DoorgeefEfemeride.h"
#include "services/ephemeris/EfemerideTestOmgeving.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/timezone/TimezoneService.h"
#include "support/VastleggendeLogger.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

DateTimeOffset Utc(int j, int m, int d, int u = 0, int mi = 0)
{
    return DateTimeOffset(j, m, d, u, mi, 0, TimeSpan::Zero());
}

// The program's ephemeris without the Moon from a given moment on.
class ZonderMaanVanaf final : public test::DoorgeefEfemeride {
public:
    ZonderMaanVanaf(DateTimeOffset vanaf, std::shared_ptr<ISternwaldLogger> logger)
        : DoorgeefEfemeride(std::move(logger)), vanaf_(vanaf)
    {
    }
    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset& t, std::span<const AstroPoint> punten,
                                                ZodiacSystem z, Ayanamsa a, double o, std::stop_token ct) override
    {
        auto uit = DoorgeefEfemeride::CalculatePositions(t, punten, z, a, o, ct);
        if (t >= vanaf_) std::erase_if(uit, [](const PuntPositie& p) { return p.Punt == AstroPoint::Maan; });
        return uit;
    }
    std::vector<MaanFaseGebeurtenis> CalculateMaanFasen(const DateTimeOffset& van, const DateTimeOffset& naar,
                                                        std::stop_token ct) override
    {
        auto uit = DoorgeefEfemeride::CalculateMaanFasen(van, naar, ct);
        for (auto& f : uit)
            if (f.Moment >= vanaf_) f.MaanLon = std::nan("");
        return uit;
    }

private:
    DateTimeOffset vanaf_;
};

class MaandatumsViewModelTest : public test::EfemerideTest {
protected:
    std::unique_ptr<MaandatumsViewModel> Maak(std::shared_ptr<IEphemerisService> ephemeris = nullptr)
    {
        MaandatumsViewModel::Argumenten a;
        a.Ephemeris = ephemeris ? ephemeris : std::make_shared<EphemerisService>(test::DebianEphe, logger_);
        a.Zone = KaartTijdzone::VoorZone("Europe/Amsterdam", std::make_shared<TimezoneService>(), 4.9);
        a.OnClose = [this] { ++gesloten_; };
        a.Logger = logger_;
        a.Nu = [] { return Utc(2024, 6, 10, 12, 34); };
        a.Klembord = &klembord_;
        return std::make_unique<MaandatumsViewModel>(std::move(a), pool_);
    }

    test::Taal taal_{"nl"};
    HandmatigeUitvoerder pool_;
    testhulp::NepKlembord klembord_;
    int gesloten_ = 0;
};

TEST_F(MaandatumsViewModelTest, RowsInTheZoneToTheMinuteWithTheKindsTheLibraryReports)
{
    auto vm = Maak();
    EXPECT_EQ(vm->Jaar(), 2024);
    vm->Laad();
    EXPECT_TRUE(vm->IsBezig());
    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_FALSE(vm->heeftFoutmelding());

    // USNO: full moon 25 January 2024 17:54 UT, 18:54 in Amsterdam (CET), in Leo.
    const auto fasen = vm->FaseRijen();
    ASSERT_EQ(fasen.size(), 50u);
    EXPECT_EQ(fasen[3].DatumTijd, QStringLiteral("25-01-2024 18:54"));
    EXPECT_EQ(fasen[3].FaseGlyph, QStringLiteral("\u25CF"));
    EXPECT_EQ(fasen[3].Fase, QStringLiteral("Volle Maan"));
    EXPECT_EQ(fasen[3].Teken, QStringLiteral("\u264C Leeuw"));
    // New moon 8 April 18:21 UT, 20:21 in summer time.
    EXPECT_EQ(fasen[13].DatumTijd, QStringLiteral("08-04-2024 20:21"));
    EXPECT_EQ(fasen[13].FaseGlyph, QStringLiteral("\u25CB"));

    // swetest: 25 Mar 07:12:53 penumbral, 8 Apr 18:17:20 total, 18 Sep 02:44:18 partial,
    // 2 Oct 18:45:04 annular (UT).
    const auto eclipsen = vm->EclipsRijen();
    ASSERT_EQ(eclipsen.size(), 4u);
    EXPECT_EQ(eclipsen[0].DatumTijd, QStringLiteral("25-03-2024 08:13"));
    EXPECT_EQ(eclipsen[0].Type, QStringLiteral("Maansverduistering (halfschaduw)"));
    EXPECT_EQ(eclipsen[1].DatumTijd, QStringLiteral("08-04-2024 20:17"));
    EXPECT_EQ(eclipsen[1].Type, QStringLiteral("Zonsverduistering (totaal)"));
    EXPECT_EQ(eclipsen[1].Teken, QStringLiteral("\u2648 Ram"));
    EXPECT_EQ(eclipsen[2].DatumTijd, QStringLiteral("18-09-2024 04:44"));
    EXPECT_EQ(eclipsen[2].Type, QStringLiteral("Maansverduistering (gedeeltelijk)"));
    EXPECT_EQ(eclipsen[3].DatumTijd, QStringLiteral("02-10-2024 20:45"));
    EXPECT_EQ(eclipsen[3].Type, QStringLiteral("Zonsverduistering (ringvormig)"));

    // The direct search on swetest: 2 Jan 22:13:06 to 3 Jan 00:46:48 UT, the Moon leaving Virgo.
    const auto voc = vm->VocRijen();
    ASSERT_EQ(voc.size(), 160u);
    EXPECT_EQ(voc[0].Begin, QStringLiteral("02-01-2024 23:13"));
    EXPECT_EQ(voc[0].Einde, QStringLiteral("03-01-2024 01:47"));
    EXPECT_EQ(voc[0].Teken, QStringLiteral("\u264D Maagd"));
    EXPECT_EQ(vm->TijdenInZoneTekst(), QStringLiteral("Tijden in Europe/Amsterdam (CET/CEST)"));

    // A new language rebuilds every list from the same result.
    test::Taal engels("en");
    EXPECT_EQ(vm->FaseRijen()[3].Fase, QStringLiteral("Full Moon"));
    EXPECT_EQ(vm->EclipsRijen()[0].Type, QStringLiteral("Lunar Eclipse (Penumbral)"));
    EXPECT_EQ(vm->VocRijen()[0].Teken, QStringLiteral("\u264D Virgo"));
}

TEST_F(MaandatumsViewModelTest, OnlyTheNewestRunWritesRowsAndClearsTheBusyFlag)
{
    auto vm = Maak();
    vm->Laad();
    vm->VolgendJaarCommand()->execute({});
    vm->VolgendJaarCommand()->execute({});
    EXPECT_EQ(vm->Jaar(), 2026);
    ASSERT_EQ(pool_.Wachtend(), 3u);

    // The superseded runs end first: they publish nothing and the screen stays busy.
    std::thread(pool_.Neem()).join();
    std::thread(pool_.Neem()).join();
    HandmatigeUitvoerder::Lever();
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_TRUE(vm->FaseRijen().empty());

    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->IsBezig());
    ASSERT_FALSE(vm->FaseRijen().empty());
    EXPECT_TRUE(vm->FaseRijen().front().DatumTijd.contains(QStringLiteral("-2026 ")));
}

TEST_F(MaandatumsViewModelTest, ALanguageSwitchWhileANewYearLoadsShowsNothingOfTheOldYear)
{
    auto vm = Maak();
    vm->Laad();
    pool_.VoerUitEnLever();
    ASSERT_FALSE(vm->FaseRijen().empty());

    vm->VorigJaarCommand()->execute({});
    EXPECT_EQ(vm->Jaar(), 2023);
    EXPECT_TRUE(vm->FaseRijen().empty());
    {
        test::Taal duits("de");
        EXPECT_TRUE(vm->FaseRijen().empty());
        EXPECT_TRUE(vm->EclipsRijen().empty());
        EXPECT_TRUE(vm->VocRijen().empty());
        EXPECT_TRUE(vm->KopieerTekst().isEmpty());
        EXPECT_FALSE(vm->KopieerCommand()->canExecute());
    }
    pool_.VoerUitEnLever();
    ASSERT_FALSE(vm->FaseRijen().empty());
    EXPECT_TRUE(vm->FaseRijen().front().DatumTijd.contains(QStringLiteral("2023 ")));
}

TEST_F(MaandatumsViewModelTest, AMissingMoonIsShownAndLoggedNotAnEmptyYear)
{
    auto vm = Maak(std::make_shared<ZonderMaanVanaf>(Utc(2024, 3, 1), logger_));
    vm->Laad();
    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_TRUE(vm->FaseRijen().empty());
    EXPECT_TRUE(vm->EclipsRijen().empty());
    EXPECT_TRUE(vm->VocRijen().empty());
    ASSERT_TRUE(vm->heeftFoutmelding());
    // The first phase without a Moon: the last quarter of 3 March, 15:23 UT.
    EXPECT_EQ(vm->foutmelding(), QStringLiteral("De maandatums van 2024 zijn niet te berekenen: de efemeride geeft "
                                                "geen positie van Maan op 03-03-2024 16:23."));
    EXPECT_EQ(logger_->Met("ERROR", "[Maandatums] Laden mislukt").size(), 1u);
    EXPECT_FALSE(vm->KopieerCommand()->canExecute());

    // Said again in the new language.
    test::Taal frans("fr");
    EXPECT_TRUE(vm->foutmelding().startsWith(QStringLiteral("Les dates lunaires de 2024 ne peuvent pas")))
        << vm->foutmelding().toStdString();
}

TEST_F(MaandatumsViewModelTest, TheYearStaysWithinTheYearsAWindowCanBeFormedFor)
{
    auto vm = Maak();
    vm->SetJaar(MaandatumsViewModel::LaatsteJaar);
    EXPECT_FALSE(vm->VolgendJaarCommand()->canExecute());
    vm->SetJaar(MaandatumsViewModel::LaatsteJaar + 1);
    EXPECT_EQ(vm->Jaar(), MaandatumsViewModel::LaatsteJaar);
    vm->SetJaar(MaandatumsViewModel::EersteJaar);
    EXPECT_FALSE(vm->VorigJaarCommand()->canExecute());
    EXPECT_TRUE(vm->VolgendJaarCommand()->canExecute());
}

TEST_F(MaandatumsViewModelTest, CopyGivesTheThreeListsInFixedColumns)
{
    auto vm = Maak();
    vm->Laad();
    pool_.VoerUitEnLever();
    vm->KopieerCommand()->execute({});
    const QStringList regels = klembord_.Inhoud.value_or(QString()).split(QLatin1Char('\n'));
    ASSERT_GT(regels.size(), 215);
    EXPECT_EQ(regels[0], QStringLiteral("=== Maanfasen 2024 ==="));
    // Date and time padded to 16, two blanks, the phase padded to 20, one blank, the sign.
    EXPECT_EQ(regels[1], QStringLiteral("04-01-2024 04:30  Laatste Kwartier     \u264E Weegschaal"));
    EXPECT_EQ(regels[51], QString());
    EXPECT_EQ(regels[52], QStringLiteral("=== Eclipsen 2024 ==="));
    EXPECT_EQ(regels[53], QStringLiteral("25-03-2024 08:13  Maansverduistering (halfschaduw) \u264E Weegschaal"));
    EXPECT_EQ(regels[57], QString());
    EXPECT_EQ(regels[58], QStringLiteral("=== Void of Course 2024 ==="));
    EXPECT_EQ(regels[59], QStringLiteral("02-01-2024 23:13 → 03-01-2024 01:47  \u264D Maagd"));
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Gekopieerd"));
}

TEST_F(MaandatumsViewModelTest, ExplanationsInEveryLanguageAndBack)
{
    auto vm = Maak();
    ASSERT_EQ(vm->EducatieItems()->count(), 4);
    for (const char* taal : {"nl", "en", "de", "fr"}) {
        const auto secties = MaandatumsEducatieContent::Items(taal);
        ASSERT_EQ(secties.size(), 4u) << taal;
        for (const auto& s : secties) EXPECT_FALSE(s.Tekst.empty()) << taal;
    }
    EXPECT_EQ(MaandatumsEducatieContent::Items("fr")[2].Titel, "Lune Hors Cours (Void of Course)");
    EXPECT_EQ(MaandatumsEducatieContent::Items("EN")[0].Titel, "Maanfasen en hun betekenis");
    vm->TerugCommand()->execute({});
    EXPECT_EQ(gesloten_, 1);
}

} // namespace
} // namespace vdv
