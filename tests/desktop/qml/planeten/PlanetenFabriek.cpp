// The planet screens for their layout tests, as `PlanetenFabriek`, on small charts worked by
// hand. Patterns: a bucket (Sun to Neptune every 7° from 0° Aries, Pluto alone at 10° Virgo:
// the handle); "bundel" the seven classical planets alone within 42° (no focal planet);
// "te weinig" three planets (undetermined, nothing counted but the three); "zonder wiel" the
// bucket without a wheel. Selection: the Sun, the Moon and Mars offered, the Moon chosen.
// Distribution: cusps every 30° from 0°, the Sun at 5° (house 1), the Moon at 100° (house 4),
// Mars at 200° (house 7), Jupiter at 300° (house 11), the Ascendant at 0° and the Midheaven
// at 270°; "zonder huizen" without cusps. Rating: Mars at 3° Scorpio by day (domicile, term
// and face: +8), Venus at 15° Aries (detriment: -5), the Moon at 10.5° Gemini (peregrine);
// "zonder wiel" without a wheel.
#include "core/rendering/ChartRenderData.h"
#include "desktop/planeten/PlaneetPatronenViewModel.h"
#include "desktop/planeten/PlaneetSelectieViewModel.h"
#include "desktop/planeten/PlaneetverdelingViewModel.h"
#include "desktop/planeten/PlaneetwaarderingViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"

#include <QVariantList>
#include <memory>

namespace vdv {

class PlanetenFabriek : public QObject {
    Q_OBJECT
public:
    PlanetenFabriek(TestFabriek&, QObject* ouder) : QObject(ouder) {}

    Q_INVOKABLE QObject* patronen(const QString& soort)
    {
        using A = AstroPoint;
        std::vector<PuntPositie> posities;
        if (soort == QStringLiteral("te weinig")) {
            posities = {{A::Zon, 10.0}, {A::Maan, 100.0}, {A::Mars, 200.0}};
        } else {
            const int n = soort == QStringLiteral("bundel") ? 7 : 9;
            for (int i = 0; i < n; ++i) posities.push_back({static_cast<A>(i), 7.0 * i});
            if (n == 9) posities.push_back({A::Pluto, 160.0});
        }
        PlaneetPatronenViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Analyzer = std::make_shared<PlaneetPatroonAnalyzer>();
        a.Posities = posities;
        if (soort != QStringLiteral("zonder wiel")) a.WielData = Wiel(posities);
        auto* vm = new PlaneetPatronenViewModel(std::move(a));
        vm->Herbereken();
        return vm;
    }

    Q_INVOKABLE QObject* verdeling(const QString& soort)
    {
        using A = AstroPoint;
        PlaneetverdelingViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Posities = std::vector<PuntPositie>{{A::Zon, 5.0},       {A::Maan, 100.0},    {A::Mars, 200.0},
                                              {A::Jupiter, 300.0}, {A::Ascendant, 0.0}, {A::Midhemel, 270.0}};
        if (soort != QStringLiteral("zonder huizen")) {
            std::vector<HuisCusp> cusps;
            for (int i = 0; i < 12; ++i) cusps.push_back({i + 1, 30.0 * i});
            a.Huizen = cusps;
        }
        return new PlaneetverdelingViewModel(std::move(a));
    }

    Q_INVOKABLE QObject* waardering(const QString& soort)
    {
        using A = AstroPoint;
        const std::vector<PuntPositie> posities = {
            {A::Zon, 100.0}, {A::Maan, 70.5}, {A::Venus, 15.0}, {A::Mars, 213.0}, {A::Ascendant, 200.0}};
        PlaneetwaarderingViewModel::Argumenten a(std::nullopt);
        a.Naam = "Vera";
        a.Posities = posities;
        if (soort != QStringLiteral("zonder wiel")) a.WielData = Wiel(posities);
        return new PlaneetwaarderingViewModel(std::move(a));
    }

    Q_INVOKABLE QObject* selectie()
    {
        using A = AstroPoint;
        auto* vm = new PlaneetSelectieViewModel(
            {A::Zon, A::Maan, A::Mars}, {A::Maan},
            [this](std::vector<AstroPoint> p) {
                bevestigd_.clear();
                for (AstroPoint x : p) bevestigd_ << static_cast<int>(x);
                ++antwoorden_;
            },
            [this] {
                bevestigd_.clear();
                bevestigd_ << -1;
                ++antwoorden_;
            });
        antwoorden_ = 0;
        bevestigd_.clear();
        return vm;
    }
    // What the last selection handed over: the points of OK, or -1 alone for Cancel.
    Q_INVOKABLE QVariantList bevestigd() const { return bevestigd_; }
    Q_INVOKABLE int antwoorden() const { return antwoorden_; }

private:
    static ChartRenderDataPtr Wiel(const std::vector<PuntPositie>& posities)
    {
        auto wiel = std::make_shared<ChartRenderData>();
        wiel->Posities = posities;
        wiel->Asc = 200;
        return wiel;
    }

    QVariantList bevestigd_;
    int antwoorden_ = 0;
};

namespace {
const TestFabriekRegistratie<PlanetenFabriek> registratie("PlanetenFabriek");
} // namespace

} // namespace vdv

#include "PlanetenFabriek.moc"
