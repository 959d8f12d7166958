// The place search as a screen uses it: what typing and the search button start, which
// search wins, what the status line and the busy flag show, and what is logged; and the
// chart subtitle with its warning about unknown country codes.
#include "desktop/diensten/PlaatsZoeker.h"

#include "core/enums/ChartType.h"
#include "desktop/diensten/KaartSubTitel.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Taal.h"
#include "desktop/support/TijdelijkLog.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

class NepGeo final : public IGeoService {
public:
    bool Beschikbaar = true;
    bool Faal = false;
    // A database that fails to load during the first search (as the lazy places service):
    // available when asked before, no longer after.
    bool LaadtNiet = false;
    // A text the database knows no place for.
    std::string Onbekend = "Xyzqwv";

    bool IsBeschikbaar() override { return Beschikbaar; }
    bool IsBeschadigd() override { return Beschadigd; }
    bool Beschadigd = false;
    std::vector<GeoResultaat> Search(std::string_view query, int maxResults, std::stop_token) override
    {
        {
            std::lock_guard slot(slot_);
            vragen_.emplace_back(query);
            maxima_.push_back(maxResults);
        }
        if (Faal) throw std::runtime_error("database is locked");
        if (LaadtNiet) {
            Beschikbaar = false;
            Beschadigd = true;
            return {};
        }
        if (query == Onbekend) return {};
        GeoResultaat r;
        r.Name = std::string(query) + "stad";
        r.Land = "NL";
        return {r};
    }
    std::optional<GeoResultaat> GetByCoordinates(double, double, std::stop_token) override { return std::nullopt; }
    void EnumereerSteden(const StadOntvanger&, int, std::stop_token) override {}

    std::vector<std::string> Vragen() const
    {
        std::lock_guard slot(slot_);
        return vragen_;
    }
    std::vector<int> Maxima() const
    {
        std::lock_guard slot(slot_);
        return maxima_;
    }

private:
    mutable std::mutex slot_;
    std::vector<std::string> vragen_;
    std::vector<int> maxima_;
};

struct Omgeving {
    std::shared_ptr<NepGeo> Geo = std::make_shared<NepGeo>();
    std::shared_ptr<test::VastleggendeLogger> Logger = std::make_shared<test::VastleggendeLogger>();
    HandmatigeUitvoerder Pool;
    PlaatsSuggesties Suggesties;
    std::vector<std::optional<QString>> Statussen;
    std::vector<bool> Bezig;
    PlaatsZoeker Zoeker{Geo,
                        Suggesties,
                        Pool,
                        [this](std::optional<QString> s) { Statussen.push_back(std::move(s)); },
                        [this](bool b) { Bezig.push_back(b); },
                        [] { return QStringLiteral("Zoeken mislukt"); },
                        [] { return QStringLiteral("Plaatsendatabase ontbreekt"); },
                        Logger,
                        PlaatsZoeker::Opties{std::chrono::milliseconds(30), 20}};

    // Lets the pause pass, runs the search and hands its answer back.
    void WachtOpZoeken()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Pool.Wachtend() > 0; }, 2000));
        Pool.VoerUitEnLever();
    }
};

TEST(PlaatsZoekerTest, TypingSearchesAfterThePauseAndOnlyTheLastTextCounts)
{
    Omgeving o;
    o.Suggesties.Vervang({GeoResultaat{}});
    o.Zoeker.OnZoektermChanged(QStringLiteral("A"));
    EXPECT_EQ(o.Suggesties.count(), 0);
    EXPECT_FALSE(o.Zoeker.IsBezig());

    o.Zoeker.OnZoektermChanged(QStringLiteral("Am"));
    EXPECT_EQ(o.Pool.Wachtend(), 0u); // nothing before the pause
    o.Zoeker.OnZoektermChanged(QStringLiteral("Ams"));
    o.WachtOpZoeken();
    EXPECT_EQ(o.Geo->Vragen(), (std::vector<std::string>{"Ams"}));
    EXPECT_EQ(o.Geo->Maxima(), (std::vector<int>{20}));
    ASSERT_EQ(o.Suggesties.count(), 1);
    EXPECT_EQ(o.Suggesties.Rijen()[0].Name, "Amsstad");
    ASSERT_FALSE(o.Statussen.empty());
    EXPECT_FALSE(o.Statussen.back().has_value());
    EXPECT_TRUE(o.Bezig.empty()); // typing never shows the busy mark

    // A keystroke while a search runs drops that search's answer.
    o.Zoeker.OnZoektermChanged(QStringLiteral("Utr"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return o.Pool.Wachtend() > 0; }, 2000));
    o.Zoeker.OnZoektermChanged(QStringLiteral("U"));
    o.Pool.VoerUitEnLever();
    EXPECT_EQ(o.Suggesties.count(), 0);
}

TEST(PlaatsZoekerTest, TheButtonSearchesAtOnceAndMarksItselfBusy)
{
    Omgeving o;
    o.Zoeker.ZoekKnop(QStringLiteral("U"));
    EXPECT_EQ(o.Pool.Wachtend(), 0u);
    EXPECT_TRUE(o.Bezig.empty());

    o.Zoeker.ZoekKnop(QStringLiteral("Utrecht"));
    EXPECT_EQ(o.Pool.Wachtend(), 1u);
    o.Pool.VoerUitEnLever();
    EXPECT_EQ(o.Bezig, (std::vector<bool>{true, false}));
    EXPECT_EQ(o.Suggesties.count(), 1);
}

// A search that finds no place says so in the user's language, typed or from the button; a
// search that finds one clears the message.
TEST(PlaatsZoekerTest, ASearchWithoutPlacesSaysNoPlaceWasFound)
{
    const std::vector<std::pair<const char*, QString>> talen = {
        {"nl", QStringLiteral("Geen plaats gevonden \u2014 controleer de spelling.")},
        {"en", QStringLiteral("No place found \u2014 check the spelling.")},
        {"de", QStringLiteral("Kein Ort gefunden \u2014 pr\u00fcfen Sie die Schreibweise.")},
        {"fr", QStringLiteral("Aucun lieu trouv\u00e9 \u2014 v\u00e9rifiez l'orthographe.")}};
    for (const auto& [code, tekst] : talen) {
        SCOPED_TRACE(code);
        test::Taal taal(code);
        Omgeving o;
        o.Zoeker.OnZoektermChanged(QStringLiteral("Xyzqwv"));
        o.WachtOpZoeken();
        EXPECT_EQ(o.Suggesties.count(), 0);
        ASSERT_FALSE(o.Statussen.empty());
        EXPECT_EQ(o.Statussen.back(), std::optional<QString>(tekst));

        o.Zoeker.OnZoektermChanged(QStringLiteral("Utrecht"));
        o.WachtOpZoeken();
        EXPECT_EQ(o.Statussen.back(), std::nullopt);

        o.Zoeker.ZoekKnop(QStringLiteral("Xyzqwv"));
        o.Pool.VoerUitEnLever();
        EXPECT_EQ(o.Statussen.back(), std::optional<QString>(tekst));
        EXPECT_TRUE(o.Logger->Lijnen().empty());
    }
}

TEST(PlaatsZoekerTest, AMissingPlacesDatabaseSaysSoAndAFailingOneShowsItsError)
{
    {
        Omgeving o;
        o.Geo->Beschikbaar = false;
        o.Zoeker.OnZoektermChanged(QStringLiteral("Utrecht"));
        QTest::qWait(60);
        EXPECT_EQ(o.Pool.Wachtend(), 0u);
        o.Zoeker.ZoekKnop(QStringLiteral("Utrecht"));
        // Typing and the button say it alike.
        EXPECT_EQ(o.Statussen, (std::vector<std::optional<QString>>{QStringLiteral("Plaatsendatabase ontbreekt"),
                                                                    QStringLiteral("Plaatsendatabase ontbreekt")}));
        EXPECT_TRUE(o.Bezig.empty());
    }
    {
        Omgeving o;
        o.Geo->Faal = true;
        o.Zoeker.ZoekKnop(QStringLiteral("Utrecht"));
        o.Pool.VoerUitEnLever();
        ASSERT_FALSE(o.Statussen.empty());
        EXPECT_EQ(o.Statussen.back(), QStringLiteral("Zoeken mislukt"));
        EXPECT_EQ(o.Bezig, (std::vector<bool>{true, false}));
        EXPECT_EQ(o.Logger->Lijnen(), (std::vector<std::string>{"ERROR [Geo] Zoek mislukt: database is locked"}));

        o.Logger->Wis();
        o.Zoeker.OnZoektermChanged(QStringLiteral("Amersfoort"));
        o.WachtOpZoeken();
        EXPECT_EQ(o.Logger->Lijnen(),
                  (std::vector<std::string>{"ERROR [Geo] Typeahead-zoek mislukt: database is locked"}));
    }
    // The database fails its load (a wrong digest, a damaged file) in the first search: its
    // empty answer says the database is damaged, not that no place is called so nor that it
    // is missing; so does every search after it.
    const std::pair<const char*, QString> beschadigd[] = {
        {"nl", QStringLiteral("Geo-database (geonames.db) is beschadigd en kan niet worden gelezen.")},
        {"en", QStringLiteral("Geo database (geonames.db) is damaged and cannot be read.")}};
    for (const auto& [code, tekst] : beschadigd)
        for (const bool knop : {false, true}) {
            SCOPED_TRACE(std::string(code) + (knop ? " button" : " typing"));
            test::Taal taal(code);
            Omgeving o;
            o.Geo->LaadtNiet = true;
            if (knop) {
                o.Zoeker.ZoekKnop(QStringLiteral("Utrecht"));
                o.Pool.VoerUitEnLever();
            } else {
                o.Zoeker.OnZoektermChanged(QStringLiteral("Utrecht"));
                o.WachtOpZoeken();
            }
            ASSERT_FALSE(o.Statussen.empty());
            EXPECT_EQ(o.Statussen.back(), tekst);
            o.Zoeker.ZoekKnop(QStringLiteral("Amersfoort"));
            EXPECT_EQ(o.Statussen.back(), tekst);
            EXPECT_EQ(PlaatsZoeker::GeenPlaatsenTekst(o.Geo.get()), &IAppStrings::FoutGeoDatabaseBeschadigd);
        }
    NepGeo ontbreekt;
    ontbreekt.Beschikbaar = false;
    EXPECT_EQ(PlaatsZoeker::GeenPlaatsenTekst(&ontbreekt), &IAppStrings::FoutGeoDatabaseNietGevonden);
}

TEST(KaartSubTitelTest, AnUnknownTwoCapitalCountryCodeIsLoggedAndTheNameShownAsItIs)
{
    test::TijdelijkLog log;
    struct Geval {
        const char* Plaats;
        bool Waarschuwing;
    };
    for (const Geval g :
         {Geval{"Nergensdorp, QQ", true}, Geval{"Amsterdam, NL", false}, Geval{"Amsterdam, Nederland", false},
          Geval{"Lyon, fr", false}, Geval{"Ergens, QQQ", false}, Geval{"Zonder komma QQ", false}, Geval{"", false}}) {
        const int voor = log.Aantal("WARN");
        KaartSubTitel::WaarschuwBijOnbekendeIso(g.Plaats);
        EXPECT_EQ(log.Aantal("WARN") - voor, g.Waarschuwing ? 1 : 0) << g.Plaats;
    }
    EXPECT_NE(log.Tekst().find("Onbekende ISO 3166-1 landcode 'QQ' \u2014 plaatsnaam ongewijzigd teruggegeven"),
              std::string::npos);
}

TEST(KaartSubTitelTest, TheSubtitleShowsTheLocalMomentWithItsZoneAndThePlace)
{
    test::Taal nl("nl");
    Radix r;
    r.Label = "Proef";
    // 14 March 1987, 08:30 UTC: Amsterdam kept CET (UTC+1) until summer time began on
    // 29 March that year, so the wall clock read 09:30. A stored chart keeps that offset.
    r.GeboorteTijdUtc = DateTimeOffset(DateTime(1987, 3, 14, 9, 30, 0), TimeSpan::FromHours(1));
    r.TijdzoneId = "Europe/Amsterdam";
    r.Plaatsnaam = "Amsterdam, Nederland";
    r.Latitude = 52.37;
    r.Longitude = 4.89;
    EXPECT_EQ(KaartSubTitel::Bouw(r), "14-03-1987 09:30 CET \u00B7 Amsterdam, Nederland");
    KaartTijdzone::ZetToonUtcBron([] { return true; });
    EXPECT_EQ(KaartSubTitel::Bouw(r), "14-03-1987 09:30 CET  \u2022  08:30 UTC \u00B7 Amsterdam, Nederland");
    KaartTijdzone::ZetToonUtcBron({});

    // A composite has no place of its own: universal time only.
    r.Type = ChartType::Composiet;
    EXPECT_EQ(KaartSubTitel::Bouw(r), "14-03-1987 08:30 UTC \u00B7 Amsterdam, Nederland");
}

TEST(KaartTijdzoneBronTest, TheZoneFileIsLookedForInAtMostEightFoldersUpwards)
{
    test::TijdelijkeMap map;
    namespace fs = std::filesystem;
    fs::create_directories(map.Pad() / "resources");
    std::ofstream(map.Pad() / "resources" / "tzdb.nzd") << "x";
    fs::path diep = map.Pad();
    std::vector<fs::path> lagen;
    for (int i = 1; i <= 8; ++i) {
        diep /= "d" + std::to_string(i);
        lagen.push_back(diep);
    }
    fs::create_directories(diep);
    EXPECT_EQ(KaartTijdzoneBron::ZoekTzdbNzdPadOmhoogVan(lagen[6]), map.Pad() / "resources" / "tzdb.nzd");
    EXPECT_EQ(KaartTijdzoneBron::ZoekTzdbNzdPadOmhoogVan(lagen[7]), std::nullopt);
}

} // namespace
} // namespace vdv
