// The local-space screen for its layout tests, as `LocalSpaceFabriek`: the chart of 21 June
// 1990, 12:00 UT, Amsterdam, on the ephemeris files of the system, with a places search that
// answers with Lima and Oslo and a clipboard in memory that takes the compass's picture.
#include "desktop/localspace/LocalSpaceViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/NepKlembord.h"
#include "services/localspace/LocalSpaceLijnBerekening.h"
#include "support/VastePlaatsen.h"

#include <memory>

namespace vdv {

class LocalSpaceFabriek : public QObject {
    Q_OBJECT
public:
    LocalSpaceFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    // The screen with its first directions computed once the test runs the work.
    Q_INVOKABLE QObject* scherm()
    {
        AppSettings instellingen;
        const auto r = testhulp::BerekenKaart1990(instellingen);
        auto kaart = std::make_shared<Radix>();
        kaart->Label = "Proefkaart";
        kaart->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
        kaart->Latitude = 52.37;
        kaart->Longitude = 4.90;
        kaart->Plaatsnaam = "Amsterdam, Nederland";
        auto geo = std::make_shared<test::VastePlaatsen>();
        GeoResultaat lima;
        lima.Name = "Lima";
        lima.Land = "PE";
        lima.Latitude = -12.05;
        lima.Longitude = -77.04;
        GeoResultaat oslo;
        oslo.Name = "Oslo";
        oslo.Land = "NO";
        oslo.Latitude = 59.91;
        oslo.Longitude = 10.75;
        geo->Plaatsen = {lima, oslo};
        LocalSpaceViewModel::Argumenten a;
        a.Ephemeris = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
        a.Geo = geo;
        a.LijnBerekening = std::make_shared<LocalSpaceLijnBerekening>();
        a.Kaart = kaart;
        a.Posities = r.ActievePosities;
        a.OpenBestand = [](const std::string&) { return true; };
        klembord_.NeemtAfbeeldingen = true;
        a.Klembord = &klembord_;
        auto* vm = new LocalSpaceViewModel(std::move(a), uitvoerder_);
        vm->Herbereken();
        return vm;
    }

private:
    ITaakUitvoerder& uitvoerder_;
    testhulp::NepKlembord klembord_;
};

namespace {
const TestFabriekRegistratie<LocalSpaceFabriek> registratie("LocalSpaceFabriek");
} // namespace

} // namespace vdv

#include "LocalSpaceFabriek.moc"
