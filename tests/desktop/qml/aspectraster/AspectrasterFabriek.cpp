// The aspect grid for its layout test, as `AspectrasterFabriek`: the Sun at 10°, the Moon at
// 12.3° and Mars at 190° with a conjunction of the Sun and the Moon 2.3° wide and an
// opposition of Mars and the Sun 0.1° wide; "zonder wiel" has no wheel.
#include "core/rendering/ChartRenderData.h"
#include "desktop/aspectraster/AspectGridViewModel.h"
#include "desktop/qml/TestFabriek.h"

#include <memory>

namespace vdv {

class AspectrasterFabriek : public QObject {
    Q_OBJECT
public:
    AspectrasterFabriek(TestFabriek&, QObject* ouder) : QObject(ouder) {}

    Q_INVOKABLE QObject* raster(const QString& soort)
    {
        using A = AstroPoint;
        const std::vector<PuntPositie> posities = {{A::Zon, 10.0}, {A::Maan, 12.3}, {A::Mars, 190.0}};
        AspectGridViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Posities = posities;
        a.Aspecten = std::vector<Aspect>{{AspectType::Conjunctie, A::Zon, A::Maan, 0.0, 2.3},
                                         {AspectType::Oppositie, A::Mars, A::Zon, 180.0, 0.1}};
        if (soort != QStringLiteral("zonder wiel")) {
            auto wiel = std::make_shared<ChartRenderData>();
            wiel->Posities = posities;
            wiel->Asc = 200;
            a.WielData = wiel;
        }
        return new AspectGridViewModel(std::move(a));
    }
};

namespace {
const TestFabriekRegistratie<AspectrasterFabriek> registratie("AspectrasterFabriek");
} // namespace

} // namespace vdv

#include "AspectrasterFabriek.moc"
