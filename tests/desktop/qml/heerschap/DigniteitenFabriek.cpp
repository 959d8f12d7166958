// The dignities screen for its layout tests, as `DigniteitenFabriek`: a chart worked by hand
// (the Sun 12° Aries, the Moon 2° Virgo, the Ascendant 2° Libra, the MC 20° Taurus, the other
// planets at 0° Aries, equal houses: a day chart whose Lord of the Geniture is Saturn with
// 9 - 4 + 0 + 1 + 8 = 14), settings in a temporary folder, and a second screen on the same
// chart state cache for the remembered tab.
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/heerschap/DigniteitenViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/KaartOmgeving.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"
#include "services/settings/AppSettingsService.h"

#include <deque>
#include <memory>

namespace vdv {

class DigniteitenFabriek : public QObject {
    Q_OBJECT
public:
    DigniteitenFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* scherm()
    {
        omgevingen_.emplace_back(std::make_unique<Omgeving>());
        return opnieuw();
    }
    // Another screen for the chart of the last one, on its chart state cache.
    Q_INVOKABLE QObject* opnieuw()
    {
        auto& o = *omgevingen_.back();
        using A = AstroPoint;
        std::vector<HuisCusp> cusps;
        for (int h = 1; h <= 12; ++h) cusps.push_back({h, std::fmod(182.0 + (h - 1) * 30.0, 360.0)});
        RulershipBaseViewModel::Argumenten a(std::nullopt);
        a.Kaart = o.Kaarten.Bewijs(o.Kaart);
        a.Posities = std::vector<PuntPositie>{{A::Zon, 12},     {A::Maan, 152},      {A::Mercurius, 0},
                                              {A::Venus, 0},    {A::Mars, 0},        {A::Jupiter, 0},
                                              {A::Saturnus, 0}, {A::Ascendant, 182}, {A::Midhemel, 50}};
        a.Huizen = cusps;
        a.Analyzer = std::make_shared<PlaneetPatroonAnalyzer>();
        a.Cache = &o.Cache;
        a.Instellingen = o.Kaarten.Instellingen;
        a.Dialogen = &o.Dialogen;
        return new DigniteitenViewModel(std::move(a), nullptr, std::nullopt, uitvoerder_);
    }

private:
    struct Omgeving {
        testhulp::KaartOmgeving Kaarten;
        std::shared_ptr<Radix> Kaart = Kaarten.Kaart("Vera");
        ChartStateCache Cache;
        testhulp::GescripteDialogHost Dialogen;
    };
    ITaakUitvoerder& uitvoerder_;
    std::deque<std::unique_ptr<Omgeving>> omgevingen_;
};

namespace {
const TestFabriekRegistratie<DigniteitenFabriek> registratie("DigniteitenFabriek");
} // namespace

} // namespace vdv

#include "DigniteitenFabriek.moc"
