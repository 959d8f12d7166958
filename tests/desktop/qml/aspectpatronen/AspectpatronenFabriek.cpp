// The aspect patterns screen for its layout test, as `AspectpatronenFabriek`, on a chart
// placed by hand: the Sun at 0°, the Moon at 180°, Mars at 90°, Jupiter at 240° and Saturn at
// 300°. Its aspects (from the aspect engine) make a T-square and a yod on Mars, a cradle
// Sun–Saturn–Jupiter–Moon and the triangles of square, trine and quincunx around Mars.
// "leeg" has three points without a figure, "mislukt" a detection that fails, "zonder wiel"
// no wheel.
#include "core/rendering/ChartRenderData.h"
#include "desktop/aspectpatronen/AspectPatronenViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "services/aspects/AspectEngine.h"

#include <memory>
#include <stdexcept>

namespace vdv {

class AspectpatronenFabriek : public QObject {
    Q_OBJECT
public:
    AspectpatronenFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* patronen(const QString& soort)
    {
        using A = AstroPoint;
        std::vector<PuntPositie> posities = {
            {A::Zon, 0.0}, {A::Maan, 180.0}, {A::Mars, 90.0}, {A::Jupiter, 240.0}, {A::Saturnus, 300.0}};
        if (soort == QStringLiteral("leeg")) posities = {{A::Zon, 0.0}, {A::Maan, 100.0}, {A::Mars, 215.0}};
        AspectConfiguration c;
        c.IncludeAscMc = false;
        c.Orbs = {{AspectType::Conjunctie, 8.0}, {AspectType::Oppositie, 8.0}, {AspectType::Trigon, 7.0},
                  {AspectType::Kwadrant, 7.0},   {AspectType::Sextiel, 5.0},   {AspectType::Quincunx, 3.0}};
        c.EnabledAspects.clear();
        for (const auto& [type, orb] : c.Orbs) c.EnabledAspects.insert(type);

        AspectPatronenViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Posities = posities;
        a.Aspecten = AspectEngine().CalculateAspects(posities, {}, 0.0, 0.0, c);
        if (soort != QStringLiteral("zonder wiel")) {
            auto wiel = std::make_shared<ChartRenderData>();
            wiel->Posities = posities;
            wiel->Aspecten = a.Aspecten;
            wiel->Asc = 200;
            a.WielData = wiel;
        }
        if (soort == QStringLiteral("mislukt"))
            a.Detecteer = [](std::span<const Aspect>, std::span<const PuntPositie>,
                             PatroonPuntKeuze) -> std::vector<AspectPatroon> { throw std::runtime_error("kapot"); };
        return new AspectPatronenViewModel(std::move(a), uitvoerder_);
    }

private:
    ITaakUitvoerder& uitvoerder_;
};

namespace {
const TestFabriekRegistratie<AspectpatronenFabriek> registratie("AspectpatronenFabriek");
} // namespace

} // namespace vdv

#include "AspectpatronenFabriek.moc"
