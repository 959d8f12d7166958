// A small program that fills the data folder under <home> for looking at a composite of two
// locked folders in the program itself (under Xvfb): the folders "Familie" (PIN 2468) with
// Anna Jansen (21 June 1990 12:00 in Amsterdam) and "Klanten" (PIN 1357) with Bram de Vries
// (3 March 1985 06:30 UT in Rotterdam), and their composite saved under Anna as the composite
// screen saves it. Started afterwards with that home, the program asks both PINs before it
// shows the composite, and its Composite view opens the screen again.
//
//   vdv_composietmappen_proef <home>
#include "composition/ServiceContainer.h"
#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/security/PincodeHelper.h"
#include "desktop/composiet/ComposietHoroscoopViewModel.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "localization/LocalizationService.h"
#include "support/GescriptePincodes.h"

#include <QEventLoop>
#include <memory>
#include <string>

using namespace vdv;

namespace {

std::shared_ptr<PersoonMap> Map(IMapRepository& mappen, const std::string& naam)
{
    auto m = std::make_shared<PersoonMap>();
    m->Naam = naam;
    return mappen.Add(m);
}

// A person in that folder with one natal chart.
std::shared_ptr<Radix> Persoon_(IPersonRepository& personen, IRadixRepository& kaarten, int mapId,
                                const std::string& voor, std::optional<std::string> tussen, const std::string& achter,
                                const DateTimeOffset& moment, const std::string& zone, double lat, double lon,
                                const std::string& plaats)
{
    auto p = std::make_shared<Persoon>();
    p->Voornaam = voor;
    p->Tussenvoegsels = std::move(tussen);
    p->Achternaam = achter;
    p->MapId = mapId;
    p = personen.Add(p);
    auto k = std::make_shared<Radix>();
    k->PersoonId = p->Id;
    k->Type = ChartType::Geboortekaart;
    k->Label = "Geboortekaart " + voor;
    k->GeboorteTijdUtc = moment;
    k->TijdzoneId = zone;
    k->Latitude = lat;
    k->Longitude = lon;
    k->Plaatsnaam = plaats;
    return kaarten.Add(k);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        testhulp::Meld("gebruik: vdv_composietmappen_proef <home>");
        return 2;
    }
    testhulp::ProefApplicatie app(argc, argv);
    LocalizationService::Instance().SetLanguage("nl");
    auto opstart = testhulp::StartProgrammaDiensten(argv[1]);
    const ServiceContainer& c = *opstart.Diensten;
    auto mappen = c.Geef<IMapRepository>();
    auto personen = c.Geef<IPersonRepository>();
    auto kaarten = c.Geef<IRadixRepository>();
    auto sessie = c.Geef<IBeveiligingSessie>();

    auto familie = Map(*mappen, "Familie");
    auto klanten = Map(*mappen, "Klanten");
    const auto anna = Persoon_(*personen, *kaarten, familie->Id, "Anna", std::nullopt, "Jansen",
                               DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::FromHours(2)), "Europe/Amsterdam", 52.37,
                               4.89, "Amsterdam, Nederland");
    const auto bram = Persoon_(*personen, *kaarten, klanten->Id, "Bram", std::string("de"), "Vries",
                               DateTimeOffset(1985, 3, 3, 7, 30, 0, TimeSpan::FromHours(1)), "Europe/Amsterdam", 51.92,
                               4.48, "Rotterdam, Nederland");

    // The composite as its screen saves it, while the folders have no PIN yet.
    test::GescriptePincodes geenVragen(sessie);
    const auto bewijs = [&](const std::shared_ptr<Radix>& k) {
        return VrijgegevenKaart::VraagAan(k, kaarten, personen, mappen, sessie, geenVragen, nullptr);
    };
    ComposietHoroscoopViewModel::Argumenten a;
    a.Bron1 = bewijs(anna);
    a.Bron2 = bewijs(bram);
    a.Sluiten = [] {};
    auto vm = std::make_shared<ComposietHoroscoopViewModel>(std::move(a), ComposietHoroscoopViewModel::Diensten::Uit(c),
                                                            WerkPool::Gedeeld());
    QEventLoop lus;
    std::exception_ptr fout;
    vm->Bereken([&](std::exception_ptr f) {
        fout = f;
        lus.quit();
    });
    lus.exec();
    auto composiet = vm->BouwOpTeSlaanKaart(anna->PersoonId);
    if (fout || !composiet) {
        testhulp::Meld("composiet niet berekend");
        return 1;
    }
    composiet = kaarten->Add(composiet);
    vm.reset();

    familie->PincodeHash = PincodeHelper::Hash(familie->Id, "2468");
    mappen->Update(*familie);
    klanten->PincodeHash = PincodeHelper::Hash(klanten->Id, "1357");
    mappen->Update(*klanten);
    testhulp::Meld("opgeslagen: " + composiet->Label + " (radixId " + std::to_string(composiet->Id) + ")");
    return 0;
}
