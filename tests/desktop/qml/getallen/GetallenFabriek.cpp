// The number screens for their layout tests, as `GetallenFabriek`, on small charts worked by
// hand. Antiscia: the Sun at 175° (25° Virgo: antiscion 5° Aries, contra-antiscion 5° Libra),
// the Moon at 215° (5° Scorpio: antiscion 25° Aquarius, Saturn or Uranus) and one antiscion
// contact of 0.42°; "zonder verbindingen" has none, "zonder wiel" no wheel. Decans: the Sun
// at 5° Scorpio (Mars, or Pluto modern), the Moon at 25° Aries (Venus, or Jupiter) and
// Chiron at 15° Taurus, shown only among all visible points. Half sums: the Sun at 350°, the
// Moon at 20° and Mars at 6° (midpoints 5° Aries with Mars on it, 13° Aries, 28° Pisces).
// Harmonics: the Sun at 10° and the Moon at 100° (a conjunction in H4).
#include "core/rendering/ChartRenderData.h"
#include "desktop/getallen/AntiscionenViewModel.h"
#include "desktop/getallen/DecanatenViewModel.h"
#include "desktop/getallen/HalfsommenViewModel.h"
#include "desktop/getallen/HarmonicsViewModel.h"
#include "desktop/qml/TestFabriek.h"

#include <memory>

namespace vdv {

class GetallenFabriek : public QObject {
    Q_OBJECT
public:
    GetallenFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* antiscia(const QString& soort)
    {
        using A = AstroPoint;
        const std::vector<PuntPositie> posities = {{A::Zon, 175.0}, {A::Maan, 215.0}};
        AntiscionenViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Posities = posities;
        if (soort != QStringLiteral("zonder verbindingen"))
            a.Verbindingen = std::vector<Aspect>{{AspectType::Antiscion, A::Zon, A::Maan, 0.0, 0.42, false}};
        if (soort != QStringLiteral("zonder wiel")) a.WielData = Wiel(posities);
        return new AntiscionenViewModel(std::move(a));
    }

    Q_INVOKABLE QObject* decanaten(const QString& soort)
    {
        using A = AstroPoint;
        const std::vector<PuntPositie> posities = {{A::Zon, 215.0}, {A::Maan, 25.0}, {A::Chiron, 45.0}};
        DecanatenViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Posities = posities;
        if (soort != QStringLiteral("zonder wiel")) a.WielData = Wiel(posities);
        return new DecanatenViewModel(std::move(a));
    }

    Q_INVOKABLE QObject* halfsommen(const QString& soort)
    {
        using A = AstroPoint;
        const std::vector<PuntPositie> posities = {{A::Zon, 350.0}, {A::Maan, 20.0}, {A::Mars, 6.0}};
        HalfsommenViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Posities = posities;
        a.ActievePunten = {A::Zon, A::Maan, A::Mars};
        if (soort != QStringLiteral("zonder wiel")) a.WielData = Wiel(posities);
        return new HalfsommenViewModel(std::move(a));
    }

    Q_INVOKABLE QObject* harmonics(const QString& soort)
    {
        using A = AstroPoint;
        const std::vector<PuntPositie> posities = {{A::Zon, 10.0}, {A::Maan, 100.0}};
        HarmonicsViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Posities = posities;
        a.ActievePunten = {A::Zon, A::Maan};
        if (soort != QStringLiteral("zonder wiel")) a.WielData = Wiel(posities);
        return new HarmonicsViewModel(std::move(a));
    }

private:
    static ChartRenderDataPtr Wiel(const std::vector<PuntPositie>& posities)
    {
        auto wiel = std::make_shared<ChartRenderData>();
        wiel->Posities = posities;
        wiel->Asc = 200;
        return wiel;
    }

    ITaakUitvoerder& uitvoerder_;
};

namespace {
const TestFabriekRegistratie<GetallenFabriek> registratie("GetallenFabriek");
} // namespace

} // namespace vdv

#include "GetallenFabriek.moc"
