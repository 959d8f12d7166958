// The interpretations screen for its layout tests, as `DuidingFabriek`, on the real service:
// "radix" (the Sun at 10° Aries, the Moon at 100°, Venus at 40° and Mars at 190° in equal
// houses from 0° Aries, the Sun opposite Mars), "siderisch" (the same in the sidereal
// zodiac, for which no interpretation is written) and "zonder wiel" (the birth chart
// without a wheel).
#include "core/rendering/ChartRenderData.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "desktop/duiding/DuidingenViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "services/duiding/DuidingService.h"

#include <memory>

namespace vdv {

class DuidingFabriek : public QObject {
    Q_OBJECT
public:
    DuidingFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* scherm(const QString& soort)
    {
        using A = AstroPoint;
        std::vector<PuntPositie> posities = {{A::Zon, 10}, {A::Maan, 100}, {A::Venus, 40}, {A::Mars, 190}};
        std::vector<HuisCusp> huizen;
        for (int n = 1; n <= 12; ++n) huizen.push_back({n, (n - 1) * 30.0});
        DuidingenViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Posities = posities;
        a.Huizen = huizen;
        a.Aspecten = Lijst<Aspect>({Aspect{AspectType::Oppositie, A::Zon, A::Mars, 180.0, 0.0}});
        a.Zodiac = soort == QStringLiteral("siderisch") ? ZodiacSystem::Siderisch : ZodiacSystem::Tropisch;
        a.Duiding = std::make_shared<DuidingService>();
        if (soort != QStringLiteral("zonder wiel")) {
            auto wiel = std::make_shared<ChartRenderData>();
            wiel->Posities = posities;
            wiel->Huizen = huizen;
            a.WielData = wiel;
        }
        return new DuidingenViewModel(std::move(a), uitvoerder_);
    }

private:
    ITaakUitvoerder& uitvoerder_;
};

namespace {
const TestFabriekRegistratie<DuidingFabriek> registratie("DuidingFabriek");
} // namespace

} // namespace vdv

#include "DuidingFabriek.moc"
