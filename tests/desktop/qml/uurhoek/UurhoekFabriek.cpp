// The horary screen for its layout tests, as `UurhoekFabriek`, on a chart written out by
// hand: equal houses from 10° Aries (Mars, at 10° Aries, rules the querent; Venus, at 5° Leo,
// rules the 7th house from 10° Libra), the Moon at 10° Cancer. "trigon" gives the chart the
// applying trine of Venus to Mars (orb 5°); "leeg" gives it no aspects at all; "wiel" gives
// it its wheel (the trine as well). The real
// horary service judges it; no settings service, so nothing is saved.
#include "desktop/qml/TestFabriek.h"
#include "desktop/uurhoek/UurhoekAnalyseViewModel.h"
#include "services/uurhoek/UurhoekAnalyseService.h"

#include <cmath>
#include <memory>

namespace vdv {

class UurhoekFabriek : public QObject {
    Q_OBJECT
public:
    UurhoekFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* scherm(const QString& soort)
    {
        using A = AstroPoint;
        const auto pos = [](A p, double lengte, double snelheid) {
            return PuntPositie{.Punt = p, .Longitude = lengte, .Latitude = 0.0, .Distance = 1.0, .Speed = snelheid};
        };
        std::vector<HuisCusp> huizen;
        for (int h = 1; h <= 12; ++h) huizen.push_back({h, std::fmod(10.0 + (h - 1) * 30.0, 360.0)});
        UurhoekAnalyseViewModel::Argumenten a;
        auto kaart = std::make_shared<Radix>();
        kaart->Type = ChartType::Horary;
        kaart->Label = "Vraag";
        kaart->Vraag = "Komt het contract rond?";
        kaart->GeboorteTijdUtc = DateTimeOffset(2024, 4, 2, 9, 0, 0, TimeSpan::Zero());
        kaart->Latitude = 52.37;
        kaart->Longitude = 4.89;
        a.Kaart = kaart;
        a.Posities = std::vector<PuntPositie>{
            pos(A::Zon, 350, 1.0), pos(A::Maan, 100, 13.0),   pos(A::Mercurius, 340, 1.5), pos(A::Venus, 125, 1.2),
            pos(A::Mars, 10, 0.6), pos(A::Jupiter, 200, 0.1), pos(A::Saturnus, 300, 0.05)};
        a.Huizen = huizen;
        if (soort == QStringLiteral("trigon") || soort == QStringLiteral("wiel"))
            a.Aspecten = std::vector<Aspect>{Aspect{AspectType::Trigon, A::Venus, A::Mars, 120.0, 5.0, true}};
        a.Asc = 10.0;
        a.Mc = 280.0;
        if (soort == QStringLiteral("wiel")) {
            auto wiel = std::make_shared<ChartRenderData>();
            wiel->Posities = a.Posities;
            wiel->Huizen = huizen;
            wiel->Asc = a.Asc;
            wiel->Mc = a.Mc;
            a.WielData = std::move(wiel);
        }
        a.Dienst = std::make_shared<UurhoekAnalyseService>();
        auto* vm = new UurhoekAnalyseViewModel(std::move(a), uitvoerder_);
        vm->VoerAnalyseUit(vm->GeselecteerdHuis());
        return vm;
    }

private:
    ITaakUitvoerder& uitvoerder_;
};

namespace {
const TestFabriekRegistratie<UurhoekFabriek> registratie("UurhoekFabriek");
} // namespace

} // namespace vdv

#include "UurhoekFabriek.moc"
