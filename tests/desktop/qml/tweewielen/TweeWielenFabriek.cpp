// The two-wheel screen on fakes for its layout tests, as `TweeWielenFabriek`: Anna's chart
// (Sun 10°, Moon 100°, Mars 50°) and Bram's, Placidus cusps from 15° and Porphyry cusps from
// 0° every 30°, the real aspect engine, computations on the shared pool; and the two-wheel
// export on new settings.
#include "desktop/qml/TestFabriek.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/tweewielen/TweeWielenExportViewModel.h"
#include "desktop/tweewielen/TweeWielenViewModel.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/NepEfemeride.h"

#include <deque>
#include <memory>

namespace vdv {

namespace {

using P = AstroPoint;

class HuisEfemeride final : public test::NepEfemeride {
public:
    HuizenResultaat CalculateHouses(const DateTimeOffset&, const GeoLocation&, HouseSystem h, ZodiacSystem, Ayanamsa,
                                    double, std::stop_token) override
    {
        HuizenResultaat r = huizen;
        r.Huizen = test::TwaalfCusps(h == HouseSystem::Porphyry ? 0.0 : 15.0);
        r.Asc = r.Huizen.front().Longitude;
        return r;
    }
};

} // namespace

class TweeWielenFabriek : public QObject {
    Q_OBJECT
public:
    TweeWielenFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    // The screen, not yet loaded (call laad on it, then run the work). With `alleTien` the
    // charts hold the ten planets (Sun to Pluto 30° apart from 10° Aries), so that two of
    // them make a band of many synastry aspects; with `tijdOnbekend` Anna's birth time is not
    // known (Bram's is).
    Q_INVOKABLE QObject* scherm(bool alleTien = false, bool tijdOnbekend = false)
    {
        auto& o = *omgevingen_.emplace_back(std::make_unique<Omgeving>());
        o.Ephemeris->posities = {PuntPositie{P::Zon, 10.0, 0, 1, 1}, PuntPositie{P::Maan, 100.0, 0, 1, 13},
                                 PuntPositie{P::Mars, 50.0, 0, 1, 0.5}};
        if (alleTien) {
            o.Ephemeris->posities.clear();
            const P tien[] = {P::Zon,     P::Maan,     P::Mercurius, P::Venus,    P::Mars,
                              P::Jupiter, P::Saturnus, P::Uranus,    P::Neptunus, P::Pluto};
            for (int i = 0; i < 10; ++i)
                o.Ephemeris->posities.push_back(PuntPositie{tien[i], 10.0 + 30.0 * i, 0, 1, 1});
        }
        o.Anna = o.Kaarten.Kaart("Anna");
        o.Kaarten.Personen->GetById(o.Anna->PersoonId)->IsTijdOnbekend = tijdOnbekend;
        o.Kaarten.Kaart("Bram");
        TweeWielenViewModel::Diensten d;
        d.Personen = o.Kaarten.Personen;
        d.Kaarten = o.Kaarten.Kaarten;
        d.Mappen = o.Kaarten.Mappen;
        d.PincodeDialogs =
            std::shared_ptr<IPincodeDialogService>(o.Kaarten.Orchestrator, &o.Kaarten.Orchestrator->Pincodes);
        d.Sessie = o.Kaarten.Sessie;
        d.Uitvoerder = &uitvoerder_;
        d.Ephemeris = o.Ephemeris;
        d.Aspecten = std::make_shared<AspectEngine>();
        d.Instellingen = o.Kaarten.Instellingen;
        Omgeving* omgeving = &o;
        d.LaadKaart = [omgeving](int id, std::function<void(TweeWielenViewModel::Bewijs)> klaar) {
            klaar(omgeving->Kaarten.Bewijs(omgeving->Kaarten.Kaarten->GetById(id)));
        };
        d.OnTerug = [this] { ++terug_; };
        return new TweeWielenViewModel(std::move(d));
    }
    Q_INVOKABLE void laad(QObject* vm)
    {
        auto* t = qobject_cast<TweeWielenViewModel*>(vm);
        if (t == nullptr) return;
        auto& o = *omgevingen_.back();
        t->Laad(o.Kaarten.Bewijs(o.Anna), o.Kaarten.Personen->GetById(o.Anna->PersoonId));
    }
    // The export screen on new settings for Anna's chart in Placidus and in Porphyry; with
    // `verschillen` one point that changes house. Its save dialog answers with a file in a
    // folder of the test's own.
    Q_INVOKABLE QObject* exportScherm(bool verschillen)
    {
        auto& o = *omgevingen_.emplace_back(std::make_unique<Omgeving>());
        o.Anna = o.Kaarten.Kaart("Anna");
        TweeWielenExportViewModel::Argumenten a;
        a.KaartLinks = a.KaartRechts = o.Kaarten.Bewijs(o.Anna);
        a.HuisSysteemRechts = HouseSystem::Porphyry;
        a.NaamLinks = a.NaamRechts = QStringLiteral("Anna");
        const auto wiel = [](double eersteCusp) {
            auto data = std::make_shared<ChartRenderData>();
            data->Posities = Lijst<PuntPositie>(std::vector<PuntPositie>{PuntPositie{P::Zon, 10.0, 0, 1, 1},
                                                                         PuntPositie{P::Maan, 100.0, 0, 1, 13},
                                                                         PuntPositie{P::Mars, 50.0, 0, 1, 0.5}});
            data->Huizen = Lijst<HuisCusp>(test::TwaalfCusps(eersteCusp));
            data->Asc = eersteCusp;
            data->Mc = eersteCusp + 270;
            return ChartRenderDataPtr(std::move(data));
        };
        a.RenderDataLinks = wiel(15.0);
        a.RenderDataRechts = wiel(0.0);
        a.Platform = o.Kaarten.Platform;
        o.Kaarten.Platform->ZetOpslaanPad((o.Kaarten.Map.Pad() / "Anna - Twee horoscoopwielen.pdf").string());
        if (verschillen) a.HuisVerschillen = {{QStringLiteral("☉"), 12, 1}};
        a.OnTerug = [this] { ++terug_; };
        return new TweeWielenExportViewModel(std::move(a), o.Kaarten.Instellingen, nullptr, uitvoerder_);
    }
    Q_INVOKABLE int terug() const { return terug_; }

private:
    struct Omgeving {
        testhulp::KaartOmgeving Kaarten;
        std::shared_ptr<HuisEfemeride> Ephemeris = std::make_shared<HuisEfemeride>();
        std::shared_ptr<Radix> Anna;
    };
    ITaakUitvoerder& uitvoerder_;
    std::deque<std::unique_ptr<Omgeving>> omgevingen_;
    int terug_ = 0;
};

namespace {
const TestFabriekRegistratie<TweeWielenFabriek> registratie("TweeWielenFabriek");
} // namespace

} // namespace vdv

#include "TweeWielenFabriek.moc"
