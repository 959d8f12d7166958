// The shipped exonym table against the places database this build makes from the same
// GeoNames data: every GeoNames id names a place of the row's country, within the row's
// radius, that the label lookup then finds under its own name and labels with the row;
// a row without an id is no place of that data; and the blocking rows are complete by the
// table's rule: every place of the data that shares the name or an exonym of a listed
// place, has fewer inhabitants than that place, and lies in its country or has at least
// 10000 inhabitants, has one.
#include "GebouwdeGeonames.h"
#include "core/places/ExoniemenTabel.h"
#include "infrastructure/database/SqliteStatement.h"
#include "infrastructure/database/SqliteVerbinding.h"
#include "infrastructure/places/PlacesDatabase.h"
#include "infrastructure/places/PlacesGeoService.h"
#include "places/GeonamesBouwPad.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace vdv {
namespace {

struct Plaats {
    std::int64_t Id = 0;
    std::string Naam;
    std::string Land;
    double Lat = 0;
    double Lon = 0;
    std::int64_t Inwoners = 0; // 0: unknown
};

// Every place of the built database, by id and by the folded name the table indexes.
struct Plaatsen {
    std::unordered_map<std::int64_t, Plaats> PerId;
    std::unordered_map<std::string, std::vector<std::int64_t>> PerNaam;
};

const Plaatsen& Gebouwd()
{
    static const Plaatsen p = [] {
        Plaatsen uit;
        auto db = SqliteVerbinding::OpenDirect(VDV_GEONAMES_BOUWPAD, SqliteVerbinding::Modus::LeesAlleen);
        SqliteStatement s(db->Handle(), "SELECT geonameid, name, country_code, latitude, longitude, population "
                                        "FROM places");
        while (s.Stap()) {
            Plaats pl{s.Int64(0), s.Tekst(1), s.Tekst(2), s.Double(3), s.Double(4), s.IsNull(5) ? 0 : s.Int64(5)};
            uit.PerNaam[ExoniemenTabel::Normaliseer(pl.Naam)].push_back(pl.Id);
            uit.PerId.emplace(pl.Id, std::move(pl));
        }
        return uit;
    }();
    return p;
}

bool IsBlokkeerrij(const ExoniemenTabel::Rij& r)
{
    return r.Nl.empty() && r.En.empty() && r.De.empty() && r.Fr.empty();
}

class ExoniemenTegenPlaatsen : public testhulp::GebouwdeGeonames {
protected:
    void SetUp() override
    {
        GebouwdeGeonames::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(ExoniemenTabel::Instance().IsGeladen());
    }
    const ExoniemenTabel& tabel = ExoniemenTabel::Instance();
};

TEST_F(ExoniemenTegenPlaatsen, EveryIdIsThePlaceTheLabelLookupGivesTheRowsNames)
{
    const auto& plaatsen = Gebouwd();
    std::set<std::int32_t> gezien;
    std::size_t metId = 0;
    for (const auto& rij : tabel.Rijen()) {
        if (rij.GeonameId == 0) continue;
        ++metId;
        SCOPED_TRACE(rij.Naam + " " + rij.LandIso + " " + std::to_string(rij.GeonameId));
        EXPECT_TRUE(gezien.insert(rij.GeonameId).second) << "two rows for one place";
        const auto it = plaatsen.PerId.find(rij.GeonameId);
        ASSERT_NE(it, plaatsen.PerId.end()) << "no such place";
        const Plaats& p = it->second;
        EXPECT_EQ(p.Land, rij.LandIso);
        EXPECT_LE(ExoniemenTabel::AfstandKm(rij.Lat, rij.Lon, p.Lat, p.Lon), ExoniemenTabel::StraalKm(rij.Pop));
        // Asked the way the places search asks: the place's own name, country and position.
        for (const char* taal : {"nl", "en", "de", "fr"}) {
            const std::string& eigen = ExoniemenTabel::NaamInTaal(rij, taal);
            const bool zelfdeNaam =
                eigen.empty() || ExoniemenTabel::NormaliseerDuits(eigen) == ExoniemenTabel::NormaliseerDuits(p.Naam);
            EXPECT_EQ(tabel.ZoekWeergavenaam(p.Naam, p.Land, taal, p.Lat, p.Lon), zelfdeNaam ? p.Naam : eigen)
                << taal << ", the place is called " << p.Naam;
        }
    }
    EXPECT_GT(metId, 1000U);
}

TEST_F(ExoniemenTegenPlaatsen, ARowWithoutIdIsNoPlaceOfTheData)
{
    const auto& plaatsen = Gebouwd();
    for (const auto& rij : tabel.Rijen()) {
        if (rij.GeonameId != 0) continue;
        const auto it = plaatsen.PerNaam.find(ExoniemenTabel::Normaliseer(rij.Naam));
        if (it == plaatsen.PerNaam.end()) continue;
        for (const std::int64_t id : it->second) {
            const Plaats& p = plaatsen.PerId.at(id);
            EXPECT_FALSE(p.Land == rij.LandIso &&
                         ExoniemenTabel::AfstandKm(rij.Lat, rij.Lon, p.Lat, p.Lon) <= ExoniemenTabel::StraalKm(rij.Pop))
                << rij.Naam << " " << rij.LandIso << " is place " << id << " of the data";
        }
    }
}

TEST_F(ExoniemenTegenPlaatsen, TheBlockingRowsAreComplete)
{
    const auto& plaatsen = Gebouwd();
    std::map<std::int64_t, const ExoniemenTabel::Rij*> perId;
    for (const auto& rij : tabel.Rijen())
        if (rij.GeonameId != 0) perId.emplace(rij.GeonameId, &rij);

    std::size_t blokkeerrijen = 0;
    for (const auto& rij : tabel.Rijen()) {
        if (IsBlokkeerrij(rij)) {
            ++blokkeerrijen;
            continue;
        }
        if (rij.GeonameId == 0) continue;
        const std::int64_t eigen = plaatsen.PerId.at(rij.GeonameId).Inwoners;
        std::set<std::string> sleutels;
        for (const std::string* naam : {&rij.Naam, &rij.Nl, &rij.En, &rij.De, &rij.Fr})
            if (!naam->empty()) sleutels.insert(ExoniemenTabel::Normaliseer(*naam));
        for (const std::string& sleutel : sleutels) {
            const auto it = plaatsen.PerNaam.find(sleutel);
            if (it == plaatsen.PerNaam.end()) continue;
            for (const std::int64_t id : it->second) {
                const Plaats& p = plaatsen.PerId.at(id);
                if (p.Id == rij.GeonameId || p.Inwoners <= 0 || p.Inwoners >= eigen) continue;
                if (p.Land != rij.LandIso && p.Inwoners < 10000) continue;
                const auto rijVan = perId.find(p.Id);
                EXPECT_TRUE(rijVan != perId.end())
                    << p.Naam << " " << p.Land << " (" << p.Id << ", " << p.Inwoners
                    << " inhabitants) shares a name of " << rij.Naam << " " << rij.LandIso << " and has no row";
            }
        }
    }
    EXPECT_GT(blokkeerrijen, 250U);

    // A blocking row never lends a label: its place keeps its own name in every language.
    for (const auto& rij : tabel.Rijen()) {
        if (!IsBlokkeerrij(rij) || rij.GeonameId == 0) continue;
        const Plaats& p = plaatsen.PerId.at(rij.GeonameId);
        for (const char* taal : {"nl", "en", "de", "fr"})
            EXPECT_EQ(tabel.ZoekWeergavenaam(p.Naam, p.Land, taal, p.Lat, p.Lon), p.Naam) << p.Naam << " " << taal;
    }
}

// A search for a capital with an exonym row gives the capital first and then the places of its
// name elsewhere; a district that only has the capital's name among its alternative names
// (La Défense, GeoNames 8504417, "Paris La Defense") does not come before them. GeoNames:
// Paris 2988507 in France, Paris 4717560 in Texas (24,782 inhabitants), 6942553 in Ontario.
TEST_F(ExoniemenTegenPlaatsen, TheCapitalComesFirstAndItsDistrictAfterItsNamesakes)
{
    PlacesGeoService geo(PlacesDatabase::OpenBestand(VDV_GEONAMES_BOUWPAD, std::nullopt, nullptr), nullptr);
    const auto uitslag = geo.Search("Paris", 20);
    ASSERT_GE(uitslag.size(), 4U);
    const auto plek = [&](double lat, double lon) {
        for (std::size_t i = 0; i < uitslag.size(); ++i)
            if (std::abs(uitslag[i].Latitude - lat) < 0.01 && std::abs(uitslag[i].Longitude - lon) < 0.01) return i;
        return uitslag.size();
    };
    EXPECT_EQ(plek(48.85341, 2.3488), 0U) << uitslag[0].Name;
    const std::size_t texas = plek(33.66094, -95.55551);
    const std::size_t ontario = plek(43.2, -80.38333);
    const std::size_t defense = plek(48.89198, 2.23881);
    EXPECT_LT(texas, uitslag.size());
    EXPECT_LT(ontario, uitslag.size());
    if (defense < uitslag.size()) {
        EXPECT_GT(defense, texas);
        EXPECT_GT(defense, ontario);
    }
}

} // namespace
} // namespace vdv
