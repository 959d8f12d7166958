// A small program that shows the chart entry screens on a user database in a temporary
// folder, with a few places to search (Utrecht, Amsterdam, Apia), for looking at them
// under Xvfb while the main window does not open them yet.
//
//   vdv_invoer_proef <scenario> [nl|en|de|fr]
//
//   persoon        the new person screen (folders "Familie", "Klanten" with "Oud")
//   persoon-gat    the same, filled in with a birth time in the spring gap of 2024
//   bewerken       the chart edit screen for Anna Berg's natal chart
//   <kind>         the chart entry screen for a kind: solaar, lunaar, secundair, primair,
//                  harmonisch, uurhoek, ingres, syzygie (Anna Berg has a natal chart)
//
// What is saved is printed; the window stays open until it is closed.
#include "core/models/entiteiten/Persoon.h"
#include "desktop/invoer/NieuweHoroscoopViewModel.h"
#include "desktop/invoer/NieuweKaartViewModel.h"
#include "desktop/invoer/RadixBewerkenViewModel.h"
#include "desktop/invoer/soorten/PrenataalSoort.h"
#include "desktop/shell/VensterFabriek.h"
#include "desktop/support/DatabaseOmgeving.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "localization/LocalizationService.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <map>
#include <memory>
#include <string>

// Puts one entry screen in a bare window on top of a throwaway database, so it can be used by
// hand. It first fills the database with folders and one person with a natal chart. The scenario
// word then decides which view model is built and which QML layout goes with it, and both meet
// where the layout is loaded. The branches share the same place search, time zone service and save
// callback. An unknown scenario ends with code 2, a layout that fails to load with code 1.
Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

namespace {

// A fixed place list that answers at once, so searching needs no city data or network.
class ProefGeo final : public IGeoService {
public:
    bool IsBeschikbaar() override { return true; }
    std::vector<GeoResultaat> Search(std::string_view query, int, std::stop_token) override
    {
        std::vector<GeoResultaat> uit;
        // A place counts when its name starts with the query, case included: "A" gives Amsterdam
        // and Apia, "utrecht" gives nothing, and an empty query gives all three. The maximum count
        // passed to Search is not used.
        const auto plaats = [&](std::string naam, std::string land, std::string zone, double lat, double lon) {
            if (naam.rfind(std::string(query), 0) != 0) return;
            GeoResultaat r;
            r.Name = std::move(naam);
            r.Land = std::move(land);
            r.TijdzoneId = std::move(zone);
            r.Latitude = lat;
            r.Longitude = lon;
            uit.push_back(r);
        };
        plaats("Utrecht", "NL", "Europe/Amsterdam", 52.09083, 5.12222);
        plaats("Amsterdam", "NL", "Europe/Amsterdam", 52.37403, 4.88969);
        // Apia lies west of Greenwich but keeps a zone east of it: its longitude gives a mean time
        // of about 11 h 27 min behind UT, while its clocks run 13 hours ahead. That makes it a
        // test for code that derives one from the other.
        plaats("Apia", "WS", "Pacific/Apia", -13.83333, -171.76666);
        return uit;
    }
    std::optional<GeoResultaat> GetByCoordinates(double, double, std::stop_token) override { return std::nullopt; }
    void EnumereerSteden(const StadOntvanger&, int, std::stop_token) override {}
};

// No folder here has a PIN; a question would be answered "no".
class GeenPincode final : public IPincodeDialogService {
public:
    std::optional<std::string> VraagNieuwePincode(int, std::stop_token) override { return std::nullopt; }
    bool VerifieerPincode(PersoonMap&, std::stop_token) override { return false; }
    bool BevestigMetPincode(PersoonMap&, std::stop_token) override { return false; }
    bool StelPincodeIn(int, std::stop_token) override { return false; }
};

} // namespace

using testhulp::Meld;

int main(int argc, char** argv)
{
    testhulp::ProefApplicatie app(argc, argv);
    // The program's calculation and screen services, as it registers them.
    ServiceContainer diensten;
    testhulp::VoegProgrammaDienstenToe(diensten);
    const std::string scenario = argc > 1 ? argv[1] : "persoon";
    LocalizationService::Instance().SetLanguage(argc > 2 ? argv[2] : "nl");

    testhulp::DatabaseOmgeving opslag;
    const auto familie = opslag.NieuweMap("Familie");
    const auto klanten = opslag.NieuweMap("Klanten");
    // The parent's Id makes this a subfolder, so "Klanten" has to be created first.
    opslag.NieuweMap("Oud", klanten->Id);
    auto anna = std::make_shared<Persoon>();
    anna->Voornaam = "Anna";
    anna->Achternaam = "Berg";
    anna->MapId = familie->Id;
    auto natal = std::make_shared<Radix>();
    natal->Label = "Radix";
    // 10:00 at offset +2 is 08:00 UT, the hour the save callback prints if the moment is left
    // unchanged.
    natal->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 10, 0, 0, TimeSpan::FromHours(2));
    natal->TijdzoneId = "Europe/Amsterdam";
    natal->Latitude = 52.09083;
    natal->Longitude = 5.12222;
    natal->Plaatsnaam = "Utrecht, Nederland";
    opslag.Personen->AddMetKaart(anna, natal);

    const auto geo = std::make_shared<ProefGeo>();
    const auto tz = diensten.Geef<ITimezoneService>();
    // Captures nothing, so each view model can keep its own copy. The time is printed in UT
    // whatever offset the chart was entered with.
    const auto opgeslagen = [](std::shared_ptr<Radix> r) {
        Meld("opgeslagen: " + r->Label + ", " + r->Plaatsnaam + ", " + r->GeboorteTijdUtc.UtcDateTime().ToString() +
             " UT");
    };

    QQmlApplicationEngine engine;
    // The module of the plugin imported above is looked up under this resource path.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow venster;
    venster.resize(720, 860);
    // Owns the view model of any branch. The layout gets only a raw pointer, so this has to
    // outlive the event loop.
    std::unique_ptr<QObject> vm;
    QString layout;

    const std::map<std::string, ChartType> soorten = {
        {"solaar", ChartType::ZonneReturn},
        {"lunaar", ChartType::MaanReturn},
        {"secundair", ChartType::SecundaireProgressie},
        {"primair", ChartType::PrimaireDirectie},
        {"harmonisch", ChartType::Harmonisch},
        {"uurhoek", ChartType::Horary},
        {"ingres", ChartType::Ingres},
        {"syzygie", ChartType::PrenatalSyzygie},
    };
    // A prefix test, so that "persoon" and "persoon-gat" share this branch; only the exact second
    // word fills in the form.
    if (scenario.rfind("persoon", 0) == 0) {
        NieuweKaartViewModel::Diensten d;
        d.Personen = opslag.Personen;
        d.Mappen = opslag.Mappen;
        d.Geo = geo;
        d.Tijdzones = tz;
        d.Pincode = std::make_shared<GeenPincode>();
        d.Sessie = opslag.Sessie;
        d.Opgeslagen = opgeslagen;
        // The typed pointer is needed for the calls below, as vm knows only QObject; ownership
        // passes to vm at the reset.
        auto* k = new NieuweKaartViewModel(std::move(d));
        k->Laad();
        if (scenario == "persoon-gat") {
            k->setPersoonVoornaam(QStringLiteral("Bram"));
            k->setPersoonAchternaam(QStringLiteral("de Vries"));
            // On this night Dutch clocks jump from 02:00 to 03:00, so 02:30 does not exist. The
            // zone comes from the place chosen below.
            k->moment()->setDatum(QDate(2024, 3, 31));
            k->moment()->setTijd(QStringLiteral("02:30"));
            // front() needs a result, and "Utrecht" is in the fixed list.
            k->KiesPlaats(geo->Search("Utrecht", 1, {}).front());
        }
        vm.reset(k);
        layout = QStringLiteral("invoer/NieuweKaartView.qml");
    } else if (scenario == "bewerken") {
        GeenPincode geenPincode;
        RadixBewerkenViewModel::Diensten d;
        d.Kaarten = opslag.Radices;
        d.Geo = geo;
        d.Tijdzones = tz;
        d.Opgeslagen = opgeslagen;
        // The edit screen is given the outcome of this request instead of the chart itself.
        auto bewijs = VrijgegevenKaart::VraagAan(natal, opslag.Radices, opslag.Personen, opslag.Mappen, opslag.Sessie,
                                                 geenPincode, nullptr);
        vm = std::make_unique<RadixBewerkenViewModel>(std::move(bewijs), QStringLiteral("Anna Berg"), std::move(d));
        layout = QStringLiteral("invoer/RadixBewerkenView.qml");
    } else if (const auto s = soorten.find(scenario); s != soorten.end()) {
        NieuweHoroscoopViewModel::Diensten d;
        d.Personen = opslag.Personen;
        d.Kaarten = opslag.Radices;
        d.Mappen = opslag.Mappen;
        d.Geo = geo;
        d.Tijdzones = tz;
        d.Ephemeris = diensten.Geef<IEphemerisService>();
        d.Prenataal = diensten.Geef<IPrenataleKaartService>();
        d.Pincode = std::make_shared<GeenPincode>();
        d.Sessie = opslag.Sessie;
        d.Opgeslagen = opgeslagen;
        auto* h = new NieuweHoroscoopViewModel(std::move(d), s->second);
        // Anna is the only person stored, so the first one shown is her.
        h->Laad([h, anna](std::exception_ptr) { h->KiesPersoon(h->GetoondePersonen().front()); });
        vm.reset(h);
        layout = QStringLiteral("invoer/NieuweHoroscoopView.qml");
    } else {
        Meld("onbekend scenario: " + scenario);
        return 2;
    }

    QStringList fouten;
    // The cast also gives null when the layout's root is not an item, in which case the error list
    // may be empty.
    auto* item = qobject_cast<QQuickItem*>(VensterFabriek::MaakObject(engine, layout, vm.get(), &fouten));
    if (item == nullptr) {
        for (const auto& f : fouten) Meld(f.toStdString());
        return 1;
    }
    // This makes the item visible in the window but does not tie its size to it, hence the two
    // connections below.
    item->setParentItem(venster.contentItem());
    item->setSize(venster.size());
    QObject::connect(&venster, &QQuickWindow::widthChanged, item, [&] { item->setSize(venster.size()); });
    QObject::connect(&venster, &QQuickWindow::heightChanged, item, [&] { item->setSize(venster.size()); });
    venster.setColor(Qt::white);
    venster.show();
    // "<kind> educatie": the second tab with its first panel open.
    if (argc > 3 && std::string(argv[3]) == "educatie") {
        // Tab indexes start at 0, so 1 is the second tab. The word is read as the third argument,
        // so a language must precede it, as in "syzygie nl educatie".
        if (auto* tabs = item->findChild<QObject*>(QStringLiteral("tabs"))) tabs->setProperty("currentIndex", 1);
        // Null for the person and edit screens, which then only switch tab if they have an item
        // named "tabs".
        auto* h = qobject_cast<NieuweHoroscoopViewModel*>(vm.get());
        if (auto* p = h != nullptr ? h->Soort<PrenataalSoort>() : nullptr;
            p && !p->educatie()->AstroloogItems()->IsLeeg())
            p->educatie()->AstroloogItems()->Op<EducatieRij>(0)->SetIsGeopend(true);
    }
    return QGuiApplication::exec();
}
