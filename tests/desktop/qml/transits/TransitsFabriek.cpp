// The transits screen on a scripted ephemeris for its layout tests, as `TransitsFabriek`.
#include "desktop/controls/ChartWheelControl.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/transits/TransitiesViewModel.h"
#include "services/transits/TransitEfemeride.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

namespace vdv {

class TransitsFabriek : public QObject {
    Q_OBJECT
public:
    TransitsFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), gedeeld_(gedeeld) {}

    // The transits screen of Anna's natal chart, loaded: three transit aspects (12, 13 and 15
    // June 2024), a station of Saturn, two sign ingresses and a house ingress of the Moon;
    // with `mislukt` the search of the stations fails, with `buitenBereik` too on a moment the
    // ephemeris files do not reach. The reference moment is 10 June 2024 14:34 in Amsterdam.
    Q_INVOKABLE QObject* transities(bool mislukt, bool buitenBereik = false)
    {
        using A = AstroPoint;
        auto& o = *omgevingen_.emplace_back(std::make_unique<Omgeving>());
        auto kaart = o.Kaarten.Kaart("Anna");
        const auto utc = [](int d, int u, int m) { return DateTimeOffset(2024, 6, d, u, m, 0, TimeSpan::Zero()); };
        o.Efemeride->transits = {{utc(12, 8, 5), A::Mars, A::Zon, AspectType::Kwadrant, 0.0, true},
                                 {utc(13, 1, 30), A::Maan, A::Venus, AspectType::Trigon, 0.0, false},
                                 {utc(15, 20, 0), A::Venus, A::Maan, AspectType::Sextiel, 0.0, true}};
        o.Efemeride->staties = {{utc(14, 10, 0), A::Saturnus, 349.25, StatieType::RetrogradeStation}};
        // The signs with the longest names in German and French (Steinbock, Wassermann; Sagittaire,
        // Capricorne).
        o.Efemeride->ingressen = {{utc(11, 6, 0), A::Venus, Zodiac::Steenbok, Zodiac::Waterman, false},
                                  {utc(16, 19, 7), A::Maan, Zodiac::Boogschutter, Zodiac::Steenbok, false}};
        // A cusp in the sign with the longest name of most languages (16° 43' 57" Aquarius).
        o.Efemeride->huisIngressen = {{utc(13, 3, 0), A::Maan, 11, 12, 316.7325, false}};
        if (mislukt) o.Efemeride->faalt = "staties";
        o.Efemeride->buitenBereik = buitenBereik;
        TransitiesViewModel::Argumenten a;
        a.Kaart = o.Kaarten.Bewijs(kaart);
        a.RadixPosities = Lijst<PuntPositie>({{A::Zon, 84.0}, {A::Maan, 201.0}, {A::Venus, 70.0}});
        a.Ephemeris = o.Efemeride;
        a.PersoonNaam = "Anna";
        auto wiel = std::make_shared<ChartRenderData>();
        wiel->Posities = a.RadixPosities;
        a.WielData = std::move(wiel);
        // Mars square the natal Sun (84°) at the moment of the first row.
        o.Efemeride->wielPosities = {{A::Mars, 354.0}};
        a.Nu = [] { return DateTimeOffset(2024, 6, 10, 12, 34, 0, TimeSpan::Zero()); };
        auto* vm = new TransitiesViewModel(std::move(a), gedeeld_.Uitvoerder());
        vm->Laad();
        gedeeld_.voerWerkUit();
        return vm;
    }
    // The point `wiel` (a ChartWheelControl) rings as selected, where its last drawing put the
    // glyph: {naam, straal}, the distance from the centre in half the wheel's shorter side; an
    // empty map when nothing selected was drawn.
    Q_INVOKABLE QVariantMap geringd(QObject* wiel) const
    {
        const auto* w = qobject_cast<ChartWheelControl*>(wiel);
        if (w == nullptr || !w->SelectedPlanet()) return {};
        const auto hits = w->PlaneetHits();
        if (!hits) return {};
        for (const PlaneetHit& h : *hits)
            if (h.Positie == *w->SelectedPlanet())
                return {{QStringLiteral("naam"), QString::fromStdString(std::string(NaamOfGetal(h.Positie.Punt)))},
                        {QStringLiteral("straal"), std::hypot(h.X - w->width() / 2, h.Y - w->height() / 2) /
                                                       (std::min(w->width(), w->height()) / 2)}};
        return {};
    }
    // How often the last screen's transit search ran.
    Q_INVOKABLE int zoekvragen() const
    {
        return omgevingen_.empty() ? 0 : static_cast<int>(omgevingen_.back()->Efemeride->transitVragen.size());
    }
    // The end of the 300 ms wait after a change, without waiting.
    Q_INVOKABLE void herberekenTik(QObject* vm)
    {
        if (auto* t = qobject_cast<TransitiesViewModel*>(vm)) t->HerberekenTik();
    }

private:
    struct Omgeving {
        testhulp::KaartOmgeving Kaarten;
        std::shared_ptr<test::TransitEfemeride> Efemeride = std::make_shared<test::TransitEfemeride>();
    };
    TestFabriek& gedeeld_;
    std::deque<std::unique_ptr<Omgeving>> omgevingen_;
};

namespace {
const TestFabriekRegistratie<TransitsFabriek> registratie("TransitsFabriek");
} // namespace

} // namespace vdv

#include "TransitsFabriek.moc"
