// The solar-return location finder for its layout tests, as `LocatieZoekerFabriek`: a chart
// of 14 June 1987, 07:30 UT, Amsterdam, searched for 2026 on the real ephemeris over five
// cities (Tokyo, Lagos, Lima, Oslo, Perth), or without a places database, or over a long
// list of places spread over the globe; the person's birth time known or not.
#include "desktop/locatiezoeker/LunaarLocatieZoekerViewModel.h"
#include "desktop/locatiezoeker/SolaarLocatieZoekerViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "services/locatiezoeker/LocatieZoekerOmgeving.h"

#include <memory>
#include <string>

namespace vdv {

class LocatieZoekerFabriek : public QObject {
    Q_OBJECT
public:
    LocatieZoekerFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* scherm(bool metDatabase = true, bool tijdOnbekend = false)
    {
        auto geo = std::make_shared<test::StedenLijst>();
        geo->Beschikbaar = metDatabase;
        geo->Steden = {test::Stad("Tokio", 35.69, 139.69, 8000000), test::Stad("Lagos", 6.45, 3.39, 7000000),
                       test::Stad("Lima", -12.05, -77.04, 6000000), test::Stad("Oslo", 59.91, 10.75, 600000),
                       test::Stad("Perth", -31.95, 115.86, 500000)};
        return Solaar(geo, tijdOnbekend);
    }

    // The same finder over `aantal` places ("Plaats 1" …) on a grid of latitudes and
    // longitudes, every one of them kept.
    Q_INVOKABLE QObject* veelPlaatsen(int aantal)
    {
        auto geo = std::make_shared<test::StedenLijst>();
        for (int i = 0; i < aantal; ++i) {
            const std::string naam = "Plaats " + std::to_string(i + 1);
            geo->Steden.push_back(test::Stad(naam.c_str(), -60.0 + (i * 7) % 120, -180.0 + (i * 13) % 360, 100000 + i));
        }
        return Solaar(geo);
    }

    // The lunar-return finder on the same chart and two of the cities.
    Q_INVOKABLE QObject* lunaar(bool tijdOnbekend = false)
    {
        auto geo = std::make_shared<test::StedenLijst>();
        geo->Steden = {test::Stad("Tokio", 35.69, 139.69, 8000000), test::Stad("Lima", -12.05, -77.04, 6000000)};
        LunaarLocatieZoekerViewModel::Argumenten a;
        a.Evaluator = std::make_shared<const LunaarLocatieEvaluator>(
            std::make_shared<test::ZoekerEfemeride>(std::make_shared<test::VastleggendeLogger>()), geo, nullptr);
        a.Kaart = Proefkaart();
        a.TijdOnbekend = tijdOnbekend;
        a.Jaar = 2026;
        return new LunaarLocatieZoekerViewModel(std::move(a), uitvoerder_);
    }

private:
    static std::shared_ptr<Radix> Proefkaart()
    {
        auto kaart = std::make_shared<Radix>();
        kaart->Label = "Proefkaart";
        kaart->GeboorteTijdUtc = DateTimeOffset(1987, 6, 14, 7, 30, 0, TimeSpan::Zero());
        kaart->Latitude = 52.37;
        kaart->Longitude = 4.89;
        return kaart;
    }

    QObject* Solaar(std::shared_ptr<test::StedenLijst> geo, bool tijdOnbekend = false)
    {
        SolaarLocatieZoekerViewModel::Argumenten a;
        a.Evaluator = std::make_shared<const SolaarLocatieEvaluator>(
            std::make_shared<test::ZoekerEfemeride>(std::make_shared<test::VastleggendeLogger>()), geo, nullptr);
        a.Kaart = Proefkaart();
        a.TijdOnbekend = tijdOnbekend;
        a.Jaar = 2026;
        return new SolaarLocatieZoekerViewModel(std::move(a), uitvoerder_);
    }

    ITaakUitvoerder& uitvoerder_;
};

namespace {
const TestFabriekRegistratie<LocatieZoekerFabriek> registratie("LocatieZoekerFabriek");
} // namespace

} // namespace vdv

#include "LocatieZoekerFabriek.moc"
