// Main windows on fakes for the layout tests of the main window and the chart screen, as
// `HoofdvensterFabriek`: a window without a chart, or with an opened chart of a kind, whose
// work runs at once. The windows live as long as the factory.

#include "core/enums/ChartType.h"
#include "core/interfaces/IGeoService.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/invoer/InvoerOpzet.h"
#include "desktop/invoer/NieuweKaartViewModel.h"
#include "desktop/personen/ZijbalkOverOmgeving.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/support/ComposietTestHulp.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <memory>
#include <vector>

namespace vdv {

// A places database of six places for every search, all in the Netherlands: "<what was
// typed> 1" to "<what was typed> 6".
class ZesPlaatsen final : public IGeoService {
public:
    bool IsBeschikbaar() override { return true; }
    std::vector<GeoResultaat> Search(std::string_view query, int, std::stop_token) override
    {
        std::vector<GeoResultaat> uit;
        for (int i = 1; i <= 6; ++i) {
            GeoResultaat r;
            r.Name = std::string(query) + " " + std::to_string(i);
            r.Land = "NL";
            r.TijdzoneId = "Europe/Amsterdam";
            r.Latitude = 52.0 + i / 10.0;
            r.Longitude = 5.0;
            uit.push_back(std::move(r));
        }
        return uit;
    }
    std::optional<GeoResultaat> GetByCoordinates(double, double, std::stop_token) override { return std::nullopt; }
    void EnumereerSteden(const StadOntvanger&, int, std::stop_token) override {}
};

class HoofdvensterFabriek : public QObject {
    Q_OBJECT
public:
    HoofdvensterFabriek(TestFabriek&, QObject* ouder) : QObject(ouder) {}

    // A window that has opened a chart of `soort` ("Geboortekaart", "Horary", "Composiet",
    // …; none for an empty text) for "Anna Jansen"; `opgeslagen` false gives a chart that is
    // not stored.
    Q_INVOKABLE QObject* venster(const QString& soort, bool opgeslagen)
    {
        // A calculator of fixed answers, for the composite and Davison screens.
        auto& o = *omgevingen_.emplace_back(std::make_unique<testhulp::HoofdvensterOmgeving>([](ServiceContainer& c) {
            auto calculator = std::make_shared<testhulp::VasteCalculator>();
            calculator->Antwoord = testhulp::VasteComposiet();
            c.RegistreerInstantie<IComposietCalculator>(calculator);
        }));
        // The Moon 5° north of the ecliptic at 100°: declination 28.1°, out of bounds; the
        // Sun at 10° on the ecliptic: 4.0°.
        o.Ephemeris->posities[1].Latitude = 5.0;
        if (!soort.isEmpty()) {
            auto kaart = o.Kaarten.Kaart("Anna Jansen", Soort(soort));
            if (!opgeslagen) kaart->Id = 0;
            o.Open(kaart);
        }
        return Eigen(o.Vm.get());
    }
    // The questions of the window made last that still wait for an answer; `beantwoord`
    // answers them yes or no.
    Q_INVOKABLE int openVragen() const
    {
        int n = 0;
        for (const auto& d : omgevingen_.back()->Dialogen.Getoond) n += d->IsGesloten() ? 0 : 1;
        return n;
    }
    Q_INVOKABLE void beantwoord(bool ja)
    {
        omgevingen_.back()->Dialogen.BeantwoordOpen([ja](DialoogViewModel& d) {
            if (auto* vraag = dynamic_cast<BevestigDialogViewModel*>(&d)) {
                if (ja)
                    vraag->ja();
                else
                    vraag->nee();
            }
        });
    }
    // A window started as the program starts it, with its side bar (the person list on the
    // same stores) holding "Anna Jansen" and "Bram Vos", each with a stored natal chart;
    // with `openAnna` Anna's chart is open. Its end of the program is counted (afgesloten).
    Q_INVOKABLE QObject* vensterMetZijbalk(bool openAnna)
    {
        auto houder = std::make_shared<testhulp::HoofdvensterOmgeving*>(nullptr);
        afgesloten_ = std::make_shared<int>(0);
        auto& o = *omgevingen_.emplace_back(std::make_unique<testhulp::HoofdvensterOmgeving>(
            std::function<void(ServiceContainer&)>{}, [houder, teller = afgesloten_](MainWindowViewModel::Diensten& d) {
                d.MaakPersonenLijst = [houder](auto open) { return testhulp::MaakZijbalk(**houder, std::move(open)); };
                d.Afsluiten = [teller] { ++*teller; };
            }));
        *houder = &o;
        auto& k = o.Kaarten;
        k.Personen->Kaarten = k.Kaarten.get();
        const auto anna = k.Kaart("Anna Jansen");
        k.Kaart("Bram Vos");
        o.Vm->Initialiseer({});
        o.Draai();
        if (openAnna) o.Open(anna);
        return Eigen(o.Vm.get());
    }
    // The id of that person of the window made last, by the label of the person's chart; 0
    // without one.
    Q_INVOKABLE int persoonVan(const QString& naam)
    {
        for (const auto& r : omgevingen_.back()->Kaarten.Kaarten->Tabel.Alle())
            if (r->Label == naam.toStdString()) return r->PersoonId;
        return 0;
    }
    // How often the window made by vensterMetZijbalk ended the program.
    Q_INVOKABLE int afgesloten() const { return afgesloten_ ? *afgesloten_ : 0; }
    // The name of the active chart's person in the window made last; empty without one.
    Q_INVOKABLE QString actievePersoon() const
    {
        const auto naam = omgevingen_.back()->Cache->ActievePersoonNaam();
        return naam ? QString::fromStdString(*naam) : QString();
    }
    // A window without a chart whose place search finds six places for whatever is typed.
    Q_INVOKABLE QObject* vensterMetPlaatsen()
    {
        auto& o = *omgevingen_.emplace_back(std::make_unique<testhulp::HoofdvensterOmgeving>(
            [](ServiceContainer& c) { c.RegistreerInstantie<IGeoService>(std::make_shared<ZesPlaatsen>()); }));
        return Eigen(o.Vm.get());
    }
    // Opens another stored chart in the window made last.
    Q_INVOKABLE bool openAndere(const QString& persoon)
    {
        auto& o = *omgevingen_.back();
        return o.Open(o.Kaarten.Kaart(persoon.toStdString())).value_or(false);
    }
    // Another person with a stored natal chart in the window made last, for the person
    // picker; the person's id.
    Q_INVOKABLE int persoonMetKaart(const QString& naam)
    {
        return omgevingen_.back()->Kaarten.Kaart(naam.toStdString())->PersoonId;
    }
    // The chart screen of the window made last (null when it shows another screen).
    Q_INVOKABLE QObject* kaartScherm() { return Eigen(omgevingen_.back()->ChartScherm().get()); }
    // Runs the work the window made last has waiting.
    Q_INVOKABLE void draai() { omgevingen_.back()->Draai(); }
    Q_INVOKABLE void zetStatus(const QString& tekst) { omgevingen_.back()->Vm->ZetStatus(tekst); }
    Q_INVOKABLE void zetHerkomst(int uitBestanden, int uitBenadering)
    {
        PositieHerkomst h;
        h.AantalUitBestanden = uitBestanden;
        h.AantalUitBenadering = uitBenadering;
        omgevingen_.back()->Vm->ZetKaartHerkomst(h);
    }
    Q_INVOKABLE void zetTaal(const QString& code) { omgevingen_.back()->Vm->StelTaalIn(code); }
    // A folder of the window made last, for the new person screen to file the person in; a
    // person stored with a chart keeps the chart among the window's charts.
    Q_INVOKABLE void maakMap(const QString& naam)
    {
        auto& kaarten = omgevingen_.back()->Kaarten;
        kaarten.Mappen->Maak(naam.toStdString());
        kaarten.Personen->Kaarten = kaarten.Kaarten.get();
    }
    // Utrecht as the place of a new person screen, as a chosen suggestion.
    Q_INVOKABLE bool kiesUtrecht(QObject* scherm)
    {
        auto* vm = qobject_cast<NieuweKaartViewModel*>(scherm);
        if (vm == nullptr) return false;
        vm->KiesPlaats(test::InvoerPlaats("Utrecht", "NL", "Europe/Amsterdam", 52.09083, 5.12222));
        return true;
    }
    // The birth moment of the chart stored last, in universal time as "yyyy-MM-dd HH:mm";
    // empty when none was stored.
    Q_INVOKABLE QString laatstOpgeslagenUtc() const
    {
        const auto alle = omgevingen_.back()->Kaarten.Kaarten->Tabel.Alle();
        if (alle.empty()) return {};
        const DateTime t = alle.back()->GeboorteTijdUtc.UtcDateTime();
        return QString::asprintf("%04d-%02d-%02d %02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute());
    }

private:
    // What the factory hands out stays the fakes' own: QML must not collect it.
    static QObject* Eigen(QObject* object)
    {
        if (object != nullptr) QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        return object;
    }
    static ChartType Soort(const QString& naam)
    {
        return EnumUitNaam<ChartType>(naam.toStdString()).value_or(ChartType::Geboortekaart);
    }

    std::vector<std::unique_ptr<testhulp::HoofdvensterOmgeving>> omgevingen_;
    std::shared_ptr<int> afgesloten_;
};

namespace {
const TestFabriekRegistratie<HoofdvensterFabriek> registratie("HoofdvensterFabriek");
} // namespace

} // namespace vdv

#include "HoofdvensterFabriek.moc"
