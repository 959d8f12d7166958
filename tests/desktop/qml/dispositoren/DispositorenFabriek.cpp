// The dispositors screen for its layout tests, as `DispositorenFabriek`, on charts worked by
// hand: "eindheerser" (the Sun in Leo rules itself and takes the Moon in Leo; Mercury in
// Capricorn goes to Saturn in Aquarius; Venus in Aries and Mars in Libra dispose of each
// other, a mutual reception by domicile) and "lus" (no planet in its own sign: the Sun,
// Moon and Jupiter in Aries go to Mars in Libra, Mercury and Saturn in Libra to Venus in
// Aries, and Mars and Venus close the loop; the same reception). Every chart has a wheel
// but "zonder wiel".
#include "core/rendering/ChartRenderData.h"
#include "desktop/dispositoren/DispositoriesViewModel.h"
#include "desktop/qml/TestFabriek.h"

#include <memory>

namespace vdv {

class DispositorenFabriek : public QObject {
    Q_OBJECT
public:
    DispositorenFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* scherm(const QString& soort)
    {
        using A = AstroPoint;
        std::vector<PuntPositie> posities;
        if (soort == QStringLiteral("lus"))
            posities = {{A::Zon, 10},   {A::Maan, 15},   {A::Mercurius, 190}, {A::Venus, 20},
                        {A::Mars, 200}, {A::Jupiter, 5}, {A::Saturnus, 195}};
        else
            posities = {{A::Zon, 130},  {A::Maan, 125},    {A::Mercurius, 280}, {A::Venus, 20},
                        {A::Mars, 200}, {A::Jupiter, 250}, {A::Saturnus, 320},  {A::Ascendant, 200}};
        DispositoriesViewModel::Argumenten a(std::nullopt);
        a.Naam = "Vera";
        a.Posities = posities;
        if (soort != QStringLiteral("zonder wiel")) {
            auto wiel = std::make_shared<ChartRenderData>();
            wiel->Posities = posities;
            wiel->Asc = 200;
            a.WielData = wiel;
        }
        return new DispositoriesViewModel(std::move(a), uitvoerder_);
    }

private:
    ITaakUitvoerder& uitvoerder_;
};

namespace {
const TestFabriekRegistratie<DispositorenFabriek> registratie("DispositorenFabriek");
} // namespace

} // namespace vdv

#include "DispositorenFabriek.moc"
