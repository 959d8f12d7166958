// The transit drawing on fakes for its layout tests, as `TransitTekeningFabriek`: a natal
// chart of Anna (Sun 10, Moon 100, Mars 190, Ascendant 0, Midheaven 270) and a transit
// ring from fixed answers (Sun 10.5, Moon 280, Mars 100.3, Jupiter 190), the present
// moment 20 March 2025 12:00 UT, the real aspect engine, computations on the shared pool
// and an ephemeris that can be told to fail.
#include "desktop/qml/TestFabriek.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/transits/TransitTekeningViewModel.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/NepEfemeride.h"
#include "services/timezone/TimezoneService.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <stdexcept>

namespace vdv {

namespace {

using P = AstroPoint;

class RingEfemeride final : public test::NepEfemeride {
public:
    std::atomic<bool> Faal{false};
    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset&, std::span<const AstroPoint> gevraagd,
                                                ZodiacSystem, Ayanamsa, double, std::stop_token) override
    {
        if (Faal) throw std::runtime_error("efemeridebestand onleesbaar");
        std::vector<PuntPositie> uit;
        for (const PuntPositie& p : posities)
            if (std::find(gevraagd.begin(), gevraagd.end(), p.Punt) != gevraagd.end()) uit.push_back(p);
        return uit;
    }
};

} // namespace

class TransitTekeningFabriek : public QObject {
    Q_OBJECT
public:
    TransitTekeningFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    // The screen, not yet loaded (call laad on it, then run the work).
    Q_INVOKABLE QObject* scherm()
    {
        auto& o = *omgevingen_.emplace_back(std::make_unique<Omgeving>());
        o.Ephemeris->posities = {PuntPositie{P::Zon, 10.5, 0, 1, 1}, PuntPositie{P::Maan, 280.0, 0, 1, 13},
                                 PuntPositie{P::Mars, 100.3, 0, 1, -0.3}, PuntPositie{P::Jupiter, 190.0, 0, 1, 0.1},
                                 PuntPositie{P::ZwarteMaanGemiddeld, 206.0, 0, 1, 0.11}};
        auto kaart = o.Kaarten.Kaart("Anna");
        kaart->Label = "Anna";
        kaart->Latitude = 52.37;
        kaart->Longitude = 4.9;
        kaart->Plaatsnaam = "Amsterdam";
        ChartDisplaySettings weergave;
        weergave.PlanetVisible.Zet(P::Ascendant, true);
        weergave.PlanetVisible.Zet(P::Midhemel, true);
        TransitTekeningViewModel::Argumenten a;
        a.Kaart = o.Kaarten.Bewijs(kaart);
        a.NataalPosities = Lijst<PuntPositie>{
            {PuntPositie{P::Zon, 10.0, 0, 1, 1}, PuntPositie{P::Maan, 100.0, 0, 1, 13},
             PuntPositie{P::Mars, 190.0, 0, 1, 0.5}, PuntPositie{P::ZwarteMaanGemiddeld, 205.0, 0, 1, 0.11},
             PuntPositie{P::Ascendant, 0.0}, PuntPositie{P::Midhemel, 270.0}}};
        a.Weergave = weergave;
        a.OnClose = [this] { ++gesloten_; };
        a.Naam = "Anna Jansen"; // the person, where the chart's label is "Anna"
        const DateTimeOffset nu(DateTime(2025, 3, 20, 12, 0, 0), TimeSpan::Zero());
        return new TransitTekeningViewModel(
            std::move(a),
            TransitTekeningViewModel::Diensten{o.Ephemeris, std::make_shared<AspectEngine>(), o.Kaarten.Instellingen,
                                               std::make_shared<TimezoneService>(), nullptr},
            uitvoerder_, TijdAnimatieViewModel::Tijdbron{[nu] { return nu; }, {}});
    }
    Q_INVOKABLE void laad(QObject* vm)
    {
        if (auto* t = qobject_cast<TransitTekeningViewModel*>(vm)) t->Laad();
    }
    // The ephemeris of the screen made last fails ("efemeridebestand onleesbaar") or works.
    Q_INVOKABLE void efemerideFaalt(bool faalt) { omgevingen_.back()->Ephemeris->Faal = faalt; }
    Q_INVOKABLE int gesloten() const { return gesloten_; }

private:
    struct Omgeving {
        testhulp::KaartOmgeving Kaarten;
        std::shared_ptr<RingEfemeride> Ephemeris = std::make_shared<RingEfemeride>();
    };
    ITaakUitvoerder& uitvoerder_;
    std::deque<std::unique_ptr<Omgeving>> omgevingen_;
    int gesloten_ = 0;
};

namespace {
const TestFabriekRegistratie<TransitTekeningFabriek> registratie("TransitTekeningFabriek");
} // namespace

} // namespace vdv

#include "TransitTekeningFabriek.moc"
