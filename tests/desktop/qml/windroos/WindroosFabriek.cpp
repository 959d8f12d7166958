// The wind rose screen on a stand-in ephemeris for its layout tests, as `WindroosFabriek`: a
// chart with the Sun, the Moon, Mars and Ceres (which the rose leaves out); the screen starts
// its run at once. The ephemeris can be made to fail.
#include "desktop/qml/TestFabriek.h"
#include "desktop/windroos/WindroosEfemeride.h"
#include "desktop/windroos/WindroosViewModel.h"

#include <memory>
#include <tuple>
#include <vector>

namespace vdv {

class WindroosFabriek : public QObject {
    Q_OBJECT
public:
    WindroosFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* scherm()
    {
        efemeride_ = std::make_shared<test::WindroosEfemeride>();
        auto kaart = std::make_shared<Radix>();
        kaart->Label = "Radix Anna";
        kaart->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 10, 0, 0, TimeSpan::Zero());
        kaart->Latitude = 52.37;
        kaart->Longitude = 4.90;
        WindroosViewModel::Argumenten a;
        a.Kaart = kaart;
        a.Naam = "Anna";
        std::vector<PuntPositie> posities;
        for (const auto& [punt, lengte, breedte] :
             {std::tuple{AstroPoint::Zon, 136.0, 5.5}, std::tuple{AstroPoint::Maan, 172.0, 6.3},
              std::tuple{AstroPoint::Mars, 238.0, -2.7}, std::tuple{AstroPoint::Ceres, 20.0, 1.0}}) {
            PuntPositie p{punt, lengte};
            p.Latitude = breedte;
            posities.push_back(p);
        }
        a.Posities = std::move(posities);
        a.Ephemeris = efemeride_;
        auto* vm = new WindroosViewModel(std::move(a), uitvoerder_);
        vm->Laad();
        return vm;
    }
    // The ephemeris of the screen made last fails or works again.
    Q_INVOKABLE void falen(bool falen) { efemeride_->falen = falen; }

private:
    ITaakUitvoerder& uitvoerder_;
    std::shared_ptr<test::WindroosEfemeride> efemeride_;
};

namespace {
const TestFabriekRegistratie<WindroosFabriek> registratie("WindroosFabriek");
} // namespace

} // namespace vdv

#include "WindroosFabriek.moc"
