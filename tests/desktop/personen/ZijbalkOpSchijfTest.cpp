// The side bar over a real user database and the real PIN dialogs: a folder locked in one
// run of the program is locked again in the next, its persons are not found until its PIN
// is entered, and a chart that involves one of them is masked until then.
#include "desktop/beveiliging/BeveiligingsOpzet.h"
#include "desktop/beveiliging/DesktopPincodeDialogService.h"
#include "desktop/personen/PersonenLijstViewModel.h"
#include "desktop/support/Taal.h"

#include <QTest>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::Escape;
using testhulp::Typ;

// One run of the program: its own security session and PIN dialogs over the same database.
struct ProgrammaUitvoering {
    explicit ProgrammaUitvoering(testhulp::BeveiligingsOmgeving& o)
        : sessie(std::make_shared<BeveiligingSessie>(o.logger)),
          pincodes(std::make_shared<DesktopPincodeDialogService>(o.mappen, o.beveiliging, sessie, o.logger, o.host,
                                                                 WerkPool::Gedeeld(), o.klok))
    {
        PersonenLijstViewModel::Diensten d;
        d.Personen = o.personen;
        d.Kaarten = o.radices;
        d.Mappen = o.mappen;
        d.PincodeDialogs = pincodes;
        d.Sessie = sessie;
        d.OnOpenKaart = [this](int id) { geopend.push_back(id); };
        d.Uitvoerder = &WerkPool::Gedeeld();
        d.DialogHost = &o.host;
        vm = std::make_unique<PersonenLijstViewModel>(d);
        vm->setZoekDebounceMs(0);
        bool klaar = false;
        vm->Laad([&](std::exception_ptr) { klaar = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return klaar; }));
    }

    std::shared_ptr<BeveiligingSessie> sessie;
    std::shared_ptr<DesktopPincodeDialogService> pincodes;
    std::unique_ptr<PersonenLijstViewModel> vm;
    std::vector<int> geopend;
};

TEST(ZijbalkOpSchijf, AFolderLockedInOneRunIsLockedInTheNextUntilItsPinIsEntered)
{
    test::Taal taal("nl");
    testhulp::BeveiligingsOmgeving o;
    const auto familie = o.Map("Familie", std::nullopt, "2468");
    auto anna = std::make_shared<Persoon>();
    anna->Voornaam = "Anna";
    anna->Achternaam = "de Wit";
    anna->MapId = familie->Id;
    auto kaart = std::make_shared<Radix>();
    kaart->Label = "Anna de Wit";
    anna = o.personen->AddMetKaart(anna, kaart);
    auto zeno = std::make_shared<Persoon>();
    zeno->Voornaam = "Zeno";
    zeno = o.personen->Add(zeno);
    // Zeno's composite with Anna belongs to Zeno, outside every folder.
    auto eigen = std::make_shared<Radix>();
    eigen->PersoonId = zeno->Id;
    eigen->Label = "Zeno";
    eigen = o.radices->Add(eigen);
    auto samen = std::make_shared<Radix>();
    samen->PersoonId = zeno->Id;
    samen->Type = ChartType::Composiet;
    samen->Label = "Zeno & Anna";
    samen->OuderRadix1Id = eigen->Id;
    samen->OuderRadix2Id = kaart->Id;
    samen = o.radices->Add(samen);

    {
        ProgrammaUitvoering eerste(o);
        o.draaiboek.Voeg({Typ("2468")});
        eerste.vm->WisselGroep(eerste.vm->ZoekGroep(familie->Id));
        ASSERT_TRUE(QTest::qWaitFor([&] { return eerste.vm->ZoekGroep(familie->Id)->isOpen(); }));
    }

    ProgrammaUitvoering tweede(o);
    MapGroep* groep = tweede.vm->ZoekGroep(familie->Id);
    ASSERT_NE(groep, nullptr);
    EXPECT_TRUE(groep->isVergrendeld());
    EXPECT_FALSE(groep->isOpen());
    tweede.vm->setZoekterm(QStringLiteral("anna"));
    EXPECT_TRUE(tweede.vm->zoekresultaten()->IsLeeg());
    tweede.vm->setZoekterm(QString());

    tweede.vm->KiesPersoon(zeno);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tweede.vm->horoscopenVanPersoon()->count() == 2; }));
    auto* masker = tweede.vm->horoscopenVanPersoon()->Op<KaartRij>(1);
    EXPECT_EQ(masker->Id(), samen->Id);
    EXPECT_EQ(masker->label(), QStringLiteral("Beveiligde kaart"));

    // Escape leaves it locked; the right PIN opens it.
    o.draaiboek.Voeg({Escape()});
    tweede.vm->WisselGroep(tweede.vm->ZoekGroep(familie->Id));
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.host.Getoond.size() == 2 && o.host.Getoond[1]->IsGesloten(); }));
    EXPECT_TRUE(tweede.vm->ZoekGroep(familie->Id)->isVergrendeld());
    QTest::qWait(50);
    o.draaiboek.Voeg({Typ("2468")});
    tweede.vm->WisselGroep(tweede.vm->ZoekGroep(familie->Id));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tweede.vm->ZoekGroep(familie->Id)->isOpen(); }));
    EXPECT_TRUE(tweede.vm->ZoekGroep(familie->Id)->isOntgrendeld());
    EXPECT_EQ(o.host.Getoond.size(), 3u);
    EXPECT_TRUE(o.draaiboek.Onverwacht.empty());

    tweede.vm->setZoekterm(QStringLiteral("anna"));
    EXPECT_EQ(tweede.vm->zoekresultaten()->count(), 1);
    tweede.vm->HerlaadHoroscopenVanGeselecteerde();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return tweede.vm->horoscopenVanPersoon()->count() == 2 &&
               tweede.vm->horoscopenVanPersoon()->Op<KaartRij>(1)->label() == QStringLiteral("Zeno & Anna");
    }));
}

} // namespace
} // namespace vdv
