// The archetypes screen for its layout tests, as `ArchetypenFabriek`: a chart worked by hand
// in equal houses from 0° Aries (Pluto at 20° Libra; the Sun at 20° Capricorn, its waxing
// square; the mean node at 20° Aries with Mars at 20° Cancer square the axis; the Moon at
// 10° Aries), settings in a temporary folder, without the ephemeris (no layers or cycles).
// `metWiel` draws the chart's wheel beside the tabs.
#include "core/rendering/ChartRenderData.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/heerschap/ArchetypenZielsevolutieViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/KaartOmgeving.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"
#include "services/settings/AppSettingsService.h"

#include <deque>
#include <memory>

namespace vdv {

class ArchetypenFabriek : public QObject {
    Q_OBJECT
public:
    ArchetypenFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* scherm() { return Maak(false); }
    Q_INVOKABLE QObject* metWiel() { return Maak(true); }

private:
    QObject* Maak(bool wiel)
    {
        auto& o = *omgevingen_.emplace_back(std::make_unique<Omgeving>());
        using A = AstroPoint;
        std::vector<HuisCusp> cusps;
        for (int h = 1; h <= 12; ++h) cusps.push_back({h, (h - 1) * 30.0});
        RulershipBaseViewModel::Argumenten a(std::nullopt);
        a.Kaart = o.Kaarten.Bewijs(o.Kaarten.Kaart("Vera"));
        a.Posities = std::vector<PuntPositie>{{A::Zon, 290},    {A::Maan, 10},     {A::Mars, 110},
                                              {A::Pluto, 200},  {A::Knoop, 20},    {A::Chiron, 100},
                                              {A::Vertex, 170}, {A::Ascendant, 0}, {A::Midhemel, 270}};
        a.Huizen = cusps;
        a.Analyzer = std::make_shared<PlaneetPatroonAnalyzer>();
        a.Cache = &o.Cache;
        a.Instellingen = o.Kaarten.Instellingen;
        a.Dialogen = &o.Dialogen;
        if (wiel) {
            auto data = std::make_shared<ChartRenderData>();
            data->Posities = a.Posities;
            data->Huizen = cusps;
            data->Asc = 0.0;
            data->Mc = 270.0;
            a.WielData = data;
        }
        return new ArchetypenZielsevolutieViewModel(std::move(a), nullptr, nullptr, nullptr, std::nullopt, uitvoerder_);
    }

    struct Omgeving {
        testhulp::KaartOmgeving Kaarten;
        ChartStateCache Cache;
        testhulp::GescripteDialogHost Dialogen;
    };
    ITaakUitvoerder& uitvoerder_;
    std::deque<std::unique_ptr<Omgeving>> omgevingen_;
};

namespace {
const TestFabriekRegistratie<ArchetypenFabriek> registratie("ArchetypenFabriek");
} // namespace

} // namespace vdv

#include "ArchetypenFabriek.moc"
