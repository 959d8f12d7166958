// The point choice of the transiting bodies: seven groups in a fixed order, ticks from a set,
// one call of the change callback per real change, and the same choice in another language.
#include "desktop/weergave/PuntSelectieCatalogus.h"

#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;

TEST(PuntSelectieCatalogusTest, SevenGroupsOfTheirPointsTickedFromTheSet)
{
    test::Taal nl{"nl"};
    int gewijzigd = 0;
    const auto groepen = PuntSelectieCatalogus::Bouw(LocalizationService::Instance().Strings(),
                                                     {A::Maan, A::Priapus, A::Vertex}, [&] { ++gewijzigd; });
    struct Verwacht {
        const char* titel;
        std::vector<AstroPoint> punten;
    };
    const Verwacht verwacht[] = {
        {"10 grote planeten",
         {A::Zon, A::Maan, A::Mercurius, A::Venus, A::Mars, A::Jupiter, A::Saturnus, A::Uranus, A::Neptunus, A::Pluto}},
        {"Maansknopen", {A::Knoop, A::NoordknoopWaar}},
        {"Centauren", {A::Chiron, A::Pholus, A::Nessus}},
        {"Maanapsiden",
         {A::ZwarteMaanGemiddeld, A::ZwarteMaanWaar, A::ZwarteMaanGecorrigeerd, A::WitteMaan, A::Priapus}},
        {"Asteroïden", {A::Ceres, A::Pallas, A::Juno, A::Vesta, A::Hygiea, A::Eros, A::Lilith}},
        {"Plutoïden", {A::Eris, A::Haumea, A::Makemake}},
        {"Fictieve & Gevoelige punten", {A::Caduceuspunt}},
    };
    ASSERT_EQ(groepen.size(), std::size(verwacht));
    int aangevinkt = 0;
    for (std::size_t i = 0; i < groepen.size(); ++i) {
        EXPECT_EQ(groepen[i]->Titel().toStdString(), verwacht[i].titel);
        std::vector<AstroPoint> punten;
        for (const PuntKeuze* k : groepen[i]->Punten()) {
            punten.push_back(k->Punt());
            if (k->Geselecteerd()) ++aangevinkt;
        }
        EXPECT_EQ(punten, verwacht[i].punten) << verwacht[i].titel;
    }
    // The Moon and Priapus; the vertex is no choice here.
    EXPECT_EQ(aangevinkt, 2);
    EXPECT_EQ(groepen[0]->Punten()[1]->Label(), QStringLiteral("Maan"));
    EXPECT_EQ(gewijzigd, 0) << "building calls nothing";

    PuntKeuze* zon = groepen[0]->Punten()[0];
    zon->SetGeselecteerd(true);
    zon->SetGeselecteerd(true);
    EXPECT_EQ(gewijzigd, 1);
    zon->SetGeselecteerd(false);
    EXPECT_EQ(gewijzigd, 2);
}

TEST(PuntSelectieCatalogusTest, AnotherLanguageGivesTheSameChoiceWithItsNames)
{
    test::Taal de{"de"};
    const auto groepen = PuntSelectieCatalogus::Bouw(LocalizationService::Instance().Strings(), {A::Eris}, nullptr);
    EXPECT_EQ(groepen[0]->Titel(), QStringLiteral("10 große Planeten"));
    EXPECT_EQ(groepen[0]->Punten()[1]->Label(), QStringLiteral("Mond"));
    EXPECT_TRUE(groepen[5]->Punten()[0]->Geselecteerd());
}

// Every point of the list has a name of its own in every language: the true North Node is
// not a second "North Node" beside the mean one.
TEST(PuntSelectieCatalogusTest, EveryPointIsNamedOnce)
{
    for (const char* taal : {"nl", "en", "de", "fr"}) {
        test::Taal t{taal};
        std::set<QString> namen;
        for (const auto& groep : PuntSelectieCatalogus::Bouw(LocalizationService::Instance().Strings(), {}, {}))
            for (const PuntKeuze* k : groep->Punten())
                EXPECT_TRUE(namen.insert(k->Label()).second) << taal << ": " << k->Label().toStdString();
    }
    test::Taal en{"en"};
    const auto groepen = PuntSelectieCatalogus::Bouw(LocalizationService::Instance().Strings(), {}, {});
    EXPECT_EQ(groepen[1]->Punten()[0]->Label(), QStringLiteral("North Node"));
    EXPECT_EQ(groepen[1]->Punten()[1]->Label(), QStringLiteral("North Node (true)"));
}

} // namespace
} // namespace vdv
