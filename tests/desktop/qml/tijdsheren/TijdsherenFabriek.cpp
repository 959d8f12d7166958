// The time-lords screen for its layout tests, as `TijdsherenFabriek`: a day chart on
// hand-made positions (the Ascendant at 15° Aries, the Sun in Capricorn in the tenth, a
// retrograde Saturn), born 15 June 1990 at 12:30 UTC and looked at 40 years and 100 days
// later; settings in a temporary folder that a second screen reads again.
#include "core/settings/AppSettings.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/tijdsheren/TijdsherenViewModel.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"
#include "services/settings/AppSettingsService.h"

#include <deque>
#include <memory>

namespace vdv {

class TijdsherenFabriek : public QObject {
    Q_OBJECT
public:
    TijdsherenFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    // A screen on new settings.
    Q_INVOKABLE QObject* scherm()
    {
        omgevingen_.emplace_back(std::make_unique<Omgeving>());
        return Maak(*omgevingen_.back());
    }
    // A second screen on the settings of the one made last.
    Q_INVOKABLE QObject* opnieuw() { return Maak(*omgevingen_.back()); }

private:
    struct Omgeving {
        testhulp::KaartOmgeving Kaarten;
        ChartStateCache Cache;
    };

    QObject* Maak(Omgeving& o)
    {
        using A = AstroPoint;
        auto radix = o.Kaarten.Kaart("Vera");
        radix->GeboorteTijdUtc = DateTimeOffset(1990, 6, 15, 12, 30, 0, TimeSpan::Zero());
        RulershipBaseViewModel::Argumenten a(std::nullopt);
        a.Kaart = o.Kaarten.Bewijs(radix);
        PuntPositie saturnus{A::Saturnus, 250};
        saturnus.Speed = -0.05;
        a.Posities = std::vector<PuntPositie>{{A::Zon, 280},   {A::Maan, 100},     {A::Mercurius, 265},
                                              {A::Venus, 300}, {A::Mars, 20},      {A::Jupiter, 130},
                                              saturnus,        {A::Ascendant, 15}, {A::Midhemel, 285}};
        std::vector<HuisCusp> cusps;
        for (int h = 1; h <= 12; ++h) cusps.push_back({h, std::fmod(15.0 + (h - 1) * 30.0, 360.0)});
        a.Huizen = cusps;
        a.Analyzer = std::make_shared<PlaneetPatroonAnalyzer>();
        a.Cache = &o.Cache;
        a.Instellingen = o.Kaarten.Instellingen;
        TijdsherenViewModel::Eigen eigen;
        eigen.Nu = [] { return DateTimeOffset(1990, 6, 15, 12, 30, 0, TimeSpan::Zero()).AddDays(40 * 365.2425 + 100); };
        return new TijdsherenViewModel(std::move(a), std::move(eigen), uitvoerder_);
    }

    ITaakUitvoerder& uitvoerder_;
    std::deque<std::unique_ptr<Omgeving>> omgevingen_;
};

namespace {
const TestFabriekRegistratie<TijdsherenFabriek> registratie("TijdsherenFabriek");
} // namespace

} // namespace vdv

#include "TijdsherenFabriek.moc"
