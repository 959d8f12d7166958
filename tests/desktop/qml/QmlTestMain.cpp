// Runs the layout tests (tst_*.qml) under Qt Quick Test on the offscreen platform, with
// the program's style and fonts and a factory of view models on fakes as `TestFabriek`.
#include "core/interfaces/DatabaseToestand.h"
#include "core/rendering/DashboardLayoutRecept.h"
#include "core/security/Base64.h"
#include "core/security/Cryptografie.h"
#include "core/security/PincodeHelper.h"
#include "desktop/analyse/TekstlijstViewModel.h"
#include "desktop/beveiliging/MasterInstellenDialogViewModel.h"
#include "desktop/beveiliging/MasterResetDialogViewModel.h"
#include "desktop/beveiliging/MasterWachtwoordBeherenDialogViewModel.h"
#include "desktop/beveiliging/PincodeInstellenDialogViewModel.h"
#include "desktop/beveiliging/PincodeInvoerDialogViewModel.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/controls/WielOmgeving.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/dialogen/NaamDialogViewModel.h"
#include "desktop/dialogen/SchijfRuimteWaarschuwingDialogViewModel.h"
#include "desktop/dialogen/TextInvoerDialogViewModel.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/invoer/NieuweHoroscoopViewModel.h"
#include "desktop/kaart/ChartSettingsPanelViewModel.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/notities/NotitiesViewModel.h"
#include "desktop/onderhoud/DatabaseHerstelViewModel.h"
#include "desktop/personen/PersonenBeheerViewModel.h"
#include "desktop/personen/PersonenLijstViewModel.h"
#include "desktop/personen/PersoonKiezerViewModel.h"
#include "desktop/qml/HoofdvensterFabriek.h"
#include "desktop/stijl/Lettertypen.h"
#include "desktop/stijl/Vensterstijl.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/KaartOmgeving.h"
#include "localization/LocalizationService.h"
#include "services/beveiliging/BeveiligingSessie.h"
#include "services/ephemeris/EphemerisService.h"
#include "support/GeheugenNotities.h"
#include "support/GeheugenRepositories.h"
#include "support/GescriptePincodes.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest>
#include <deque>
#include <memory>
#include <stdexcept>
#include <thread>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

namespace vdv {

// The worker pool of the layouts under test: work waits until the test runs it
// (TestFabriek.voerWerkUit), so a test can act while a check is running.
class WachtendeUitvoerder final : public ITaakUitvoerder {
public:
    void Voer(std::function<void()> werk) override { wachtrij.push_back(std::move(werk)); }
    std::deque<std::function<void()>> wachtrij;
};

// View models for the layouts under test, each on fakes; QML owns what it gets.
class TestFabriek : public QObject {
    Q_OBJECT
public:
    explicit TestFabriek(QObject* ouder) : QObject(ouder) {}

    // Runs the waiting work on threads of its own and delivers the results.
    Q_INVOKABLE void voerWerkUit()
    {
        while (!uitvoerder_.wachtrij.empty()) {
            auto werk = std::move(uitvoerder_.wachtrij.front());
            uitvoerder_.wachtrij.pop_front();
            std::thread(std::move(werk)).join();
        }
        QCoreApplication::sendPostedEvents();
    }
    Q_INVOKABLE int wachtend() const { return static_cast<int>(uitvoerder_.wachtrij.size()); }

    // A new-PIN dialog for folder 7.
    Q_INVOKABLE QObject* pincodeInstellenDialog(bool zonderMaster)
    {
        return new PincodeInstellenDialogViewModel(7, zonderMaster, uitvoerder_);
    }
    Q_INVOKABLE bool nieuweHashVoor(QObject* vm, const QString& pin) const
    {
        auto* d = qobject_cast<PincodeInstellenDialogViewModel*>(vm);
        return d != nullptr && d->NieuweHash() && PincodeHelper::Verifieer(7, pin.toStdString(), *d->NieuweHash());
    }
    // The PIN entry of folder "Familie" (PIN 2468) with `mislukt` failures stored and a
    // lock-out that ends `seconden` from now (none for 0); wrong PINs are counted in memory.
    Q_INVOKABLE QObject* pincodeInvoerDialog(int mislukt, int seconden, bool master)
    {
        auto map = std::make_shared<PersoonMap>();
        map->Id = 12;
        map->Naam = "Familie";
        map->PincodeHash = SnelleHash(12, "2468");
        map->PincodeMislukt = mislukt;
        if (seconden != 0) map->PincodeVergrendeldTot = DateTime::UtcNow().AddSeconds(seconden);
        return new PincodeInvoerDialogViewModel(*map, master, uitvoerder_, [map](std::stop_token) {
            map->RegistreerFoutePogingen(1, [](int n) { return PincodeHelper::BerekenVergrendelingTot(n); });
            return PogingDialogViewModel::FoutStand{map->PincodeMislukt, map->PincodeVergrendeldTot};
        });
    }
    Q_INVOKABLE bool pincodeGelukt(QObject* vm) const
    {
        auto* d = qobject_cast<PincodeInvoerDialogViewModel*>(vm);
        return d != nullptr && d->Resultaat().Gelukt;
    }
    Q_INVOKABLE int foutePogingen(QObject* vm) const
    {
        auto* d = qobject_cast<PogingDialogViewModel*>(vm);
        return d != nullptr ? d->FoutePogingen() : -1;
    }
    Q_INVOKABLE QObject* masterInstellenDialog() { return new MasterInstellenDialogViewModel; }
    // The management and reset dialogs of the master password "Het oude wachtwoord", with
    // `mislukt` failures stored.
    Q_INVOKABLE QObject* masterBeherenDialog(int mislukt)
    {
        return new MasterWachtwoordBeherenDialogViewModel(Master(mislukt), uitvoerder_, MasterTeller(mislukt));
    }
    Q_INVOKABLE QObject* masterResetDialog(int mislukt)
    {
        return new MasterResetDialogViewModel(Master(mislukt), uitvoerder_, MasterTeller(mislukt));
    }
    Q_INVOKABLE bool masterGelukt(QObject* vm) const
    {
        auto* d = qobject_cast<MasterResetDialogViewModel*>(vm);
        return d != nullptr && d->Gelukt();
    }
    Q_INVOKABLE QObject* berichtDialog(const QString& bericht) { return new BerichtDialogViewModel(bericht); }
    Q_INVOKABLE QObject* bevestigDialog(const QString& vraag) { return new BevestigDialogViewModel(vraag); }
    Q_INVOKABLE bool bevestigd(QObject* vm) const
    {
        auto* b = qobject_cast<BevestigDialogViewModel*>(vm);
        return b != nullptr && b->Bevestigd();
    }
    // A name dialog that refuses a blank name as the colour-scheme command does.
    Q_INVOKABLE QObject* naamDialog(const QString& beginNaam)
    {
        return new NaamDialogViewModel(beginNaam, [](const QString& naam) -> std::optional<QString> {
            if (naam.isEmpty()) return QStringLiteral("Geef een naam op.");
            return std::nullopt;
        });
    }
    Q_INVOKABLE QString naamResultaat(QObject* vm) const
    {
        auto* n = qobject_cast<NaamDialogViewModel*>(vm);
        return n != nullptr && n->Resultaat() ? *n->Resultaat() : QStringLiteral("<geen>");
    }
    Q_INVOKABLE QObject* tekstInvoerDialog(const QString& vraag, const QString& begin)
    {
        return new TextInvoerDialogViewModel(vraag, begin);
    }
    Q_INVOKABLE bool tekstBevestigd(QObject* vm) const
    {
        auto* t = qobject_cast<TextInvoerDialogViewModel*>(vm);
        return t != nullptr && t->Bevestigd();
    }
    Q_INVOKABLE QObject* schijfRuimteDialog(double vrijeBytes, const QString& root)
    {
        return new SchijfRuimteWaarschuwingDialogViewModel(static_cast<std::int64_t>(vrijeBytes), root.toStdString(),
                                                           "Weinig schijfruimte",
                                                           "Er is nog {0} MB vrij op schijf {1}.", "Sluiten");
    }
    // The side bar over folders Familie (subfolder Neven) and Kliënten (PIN 2468, locked),
    // with a person outside every folder; Karel Anker (Neven) has a natal chart. Loading
    // waits for voerWerkUit.
    Q_INVOKABLE QObject* personenLijst()
    {
        PersonenOpslag o;
        const auto zijbalk = VulZijbalk(o, SnelleHash(3, "2468"));
        o.Kaarten->Maak(zijbalk.Karel->Id)->Label = "Karel Anker";
        auto* vm = new PersonenLijstViewModel(o.Diensten<PersonenLijstViewModel::Diensten>(uitvoerder_));
        vm->setZoekDebounceMs(0);
        vm->Laad();
        return vm;
    }
    // The persons management screen over folders Familie (Johanna Visser with a natal chart
    // and a solar return, Piet de Boer) with the subfolder Neven (Karel Anker), Kliënten
    // (PIN, locked) and a person outside every folder. Loading waits for voerWerkUit.
    Q_INVOKABLE QObject* personenBeheer()
    {
        PersonenOpslag o;
        const auto zijbalk = VulZijbalk(o, "hash");
        o.Kaarten->Maak(zijbalk.Johanna->Id)->Label = "Johanna Visser";
        auto solaar = o.Kaarten->Maak(zijbalk.Johanna->Id);
        solaar->Label = "Zonnerevolutie 2026";
        solaar->Type = ChartType::ZonneReturn;
        auto d = o.Diensten<PersonenBeheerViewModel::Diensten>(uitvoerder_);
        d.OnBewerktRadix = [](int) {};
        auto* vm = new PersonenBeheerViewModel(d);
        vm->Laad();
        return vm;
    }
    // The person picker over folders Familie (Johanna Visser with a natal chart) with the
    // subfolder Neven, Kliënten (PIN, locked) and a person outside every folder. Loading waits
    // for voerWerkUit.
    Q_INVOKABLE QObject* persoonKiezer()
    {
        PersonenOpslag o;
        const auto familie = o.Mappen->Maak("Familie");
        o.Mappen->Maak("Neven", familie->Id);
        o.Mappen->Maak("Kliënten", std::nullopt, "hash");
        auto johanna = o.Personen->Maak("Johanna", familie->Id);
        johanna->Achternaam = "Visser";
        o.Personen->Maak("Zeno");
        o.Kaarten->Maak(johanna->Id)->Label = "Johanna Visser";
        auto* vm = new PersoonKiezerViewModel(o.Diensten<PersoonKiezerViewModel::Diensten>(uitvoerder_));
        vm->Laad();
        return vm;
    }
    // A repair window for a damaged database whose check failed with `oorzaak`.
    Q_INVOKABLE QObject* herstel(const QString& pad, const QString& oorzaak, const QString& logPad)
    {
        DatabaseToestand t{DatabaseStatus::Corrupt, std::make_exception_ptr(std::runtime_error(oorzaak.toStdString())),
                           pad.toStdString()};
        return new DatabaseHerstelViewModel(t, logPad.toStdString());
    }
    Q_INVOKABLE int herstelResultaat(QObject* vm) const
    {
        auto* h = qobject_cast<DatabaseHerstelViewModel*>(vm);
        return h != nullptr ? static_cast<int>(h->Resultaat()) : -1;
    }
    // The notes screen of a stored natal chart with `aantal` notes in memory ("notitie 1"
    // oldest; the newest, "[b]notitie N[/b]", edited once); questions are answered yes.
    Q_INVOKABLE QObject* notitiesScherm(int aantal)
    {
        auto& o = *notitieOmgevingen_.emplace_back(std::make_unique<NotitieOmgeving>());
        auto kaart = o.Kaarten.Kaart("Anna");
        for (int i = 1; i <= aantal; ++i) {
            const std::string tekst = "notitie " + std::to_string(i);
            auto n = o.Notities->Voeg(kaart->Id, i == aantal ? "[b]" + tekst + "[/b]" : tekst, "",
                                      DateTime(2024, 1, i, 9, 0, 0, 0, DateTimeKind::Utc));
            if (i == aantal) {
                n->LaatstGewijzigdOp = DateTime(2024, 2, 1, 9, 0, 0, 0, DateTimeKind::Utc);
                o.Notities->Update(*n);
            }
        }
        o.Dialogen.Antwoord = [](DialoogViewModel& d) { static_cast<BevestigDialogViewModel&>(d).ja(); };
        NotitiesViewModel::Argumenten a;
        a.Thema = o.Kaarten.Bewijs(kaart);
        a.Repo = o.Notities;
        return new NotitiesViewModel(a, NotitiesViewModel::LeesNotities(*o.Notities, kaart->Id), uitvoerder_,
                                     o.Dialogen);
    }

    // The filled aspect list of four aspects (a Sun-Moon trine, a Sun-Mars opposition, a
    // Venus-Saturn square and a Moon-Jupiter conjunction) for "Anna", with an empty wheel
    // or none. The factory keeps the screen.
    Q_INVOKABLE QObject* tekstlijst(bool metWiel)
    {
        using A = AstroPoint;
        using T = AspectType;
        TekstlijstViewModel::Argumenten a;
        a.Aspecten = std::vector<Aspect>{{T::Trigon, A::Zon, A::Maan, 120, 1.5, true},
                                         {T::Oppositie, A::Zon, A::Mars, 180, 2.25, false},
                                         {T::Kwadrant, A::Venus, A::Saturnus, 90, 0.5, true},
                                         {T::Conjunctie, A::Maan, A::Jupiter, 0, 3.0, false}};
        a.PersoonNaam = "Anna";
        if (metWiel) a.WielData = std::make_shared<const ChartRenderData>();
        TekstlijstViewModel* gemaakt = nullptr;
        TekstlijstViewModel::MaakAspectenlijst(std::move(a), uitvoerder_,
                                               [this, &gemaakt](std::shared_ptr<TekstlijstViewModel> vm) {
                                                   gemaakt = vm.get();
                                                   tekstlijsten_.push_back(std::move(vm));
                                               },
                                               {});
        voerWerkUit();
        if (gemaakt != nullptr) QQmlEngine::setObjectOwnership(gemaakt, QQmlEngine::CppOwnership);
        return gemaakt;
    }

    // The chart settings panel on default display settings, with two fixed stars (Algol shown)
    // or none; `opgeslagen` counts its saves.
    Q_INVOKABLE QObject* chartSettingsPanel(bool metSterren)
    {
        opgeslagen_ = 0;
        std::optional<std::vector<VasteSterInstelling>> sterren;
        if (metSterren) sterren = std::vector<VasteSterInstelling>{{"Algol", "Algol", true}, {"Spica", "Spica", false}};
        return new ChartSettingsPanelViewModel(
            std::make_shared<ChartDisplaySettings>(), false, false,
            [this](std::function<void()> daarna) {
                ++opgeslagen_;
                if (daarna) daarna();
            },
            {}, {}, nullptr, std::nullopt, std::move(sterren));
    }
    Q_INVOKABLE int opgeslagen() const { return opgeslagen_; }
    // A panel's layout of the standard dashboard ("Wiel", "Metadata", ...), and a layout's
    // fields (modus, x, y, breedte, hoogte, zIndex) for a test to read.
    Q_INVOKABLE QVariant dashboardLayout(const QString& paneel) const
    {
        const DashboardZoneLayout d = DashboardLayoutRecept::Standaard();
        const std::pair<const char*, const std::optional<LosseObjectLayout>*> panelen[] = {
            {"Metadata", &d.Metadata},
            {"Aspectgrid", &d.Aspectgrid},
            {"Wiel", &d.Wiel},
            {"Planeetverdeling", &d.Planeetverdeling},
            {"Planeetposities", &d.Planeetposities},
            {"Polariteiten", &d.Polariteiten},
            {"Elementen", &d.Elementen},
            {"Modaliteiten", &d.Modaliteiten},
            {"Bedrijfsgegevens", &d.Bedrijfsgegevens}};
        for (const auto& [naam, layout] : panelen)
            if (paneel == QLatin1String(naam) && layout->has_value()) return QVariant::fromValue(**layout);
        return {};
    }
    Q_INVOKABLE QVariantMap layoutVelden(const QVariant& layout) const
    {
        if (!layout.canConvert<LosseObjectLayout>()) return {};
        const auto l = layout.value<LosseObjectLayout>();
        return {{"modus", static_cast<int>(l.Modus)},
                {"x", l.X},
                {"y", l.Y},
                {"breedte", l.Breedte},
                {"hoogte", l.Hoogte},
                {"zIndex", l.ZIndex}};
    }
    // The interface language ("nl", "en", "de", "fr"), as the language menu switches it.
    Q_INVOKABLE void zetTaal(const QString& code) { LocalizationService::Instance().SetLanguage(code.toStdString()); }
    // The chart entry screen for `soort` ("ZonneReturn", "Ingres", …) over memory stores
    // holding Anna Berg, born 21 June 1990 10:00 in Amsterdam, on the system's ephemeris
    // files; with `metAnna` she is chosen and what choosing her starts (the search of a
    // return or an ingress) has run.
    Q_INVOKABLE QObject* nieuweHoroscoop(const QString& soort, bool metAnna)
    {
        auto personen = std::make_shared<test::GeheugenPersonen>();
        auto kaarten = std::make_shared<test::GeheugenKaarten>();
        auto anna = personen->Maak("Anna");
        anna->Achternaam = "Berg";
        auto natal = kaarten->Maak(anna->Id);
        natal->Label = "Anna Berg";
        natal->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 10, 0, 0, TimeSpan::FromHours(2));
        natal->TijdzoneId = "Europe/Amsterdam";
        natal->Latitude = 52.37;
        natal->Longitude = 4.89;
        natal->Plaatsnaam = "Amsterdam, Nederland";
        NieuweHoroscoopViewModel::Diensten d;
        d.Personen = personen;
        d.Kaarten = kaarten;
        d.Mappen = std::make_shared<test::GeheugenMappen>();
        d.Sessie = std::make_shared<BeveiligingSessie>();
        d.Pincode = std::make_shared<test::GescriptePincodes>(d.Sessie);
        d.Ephemeris = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
        d.Uitvoerder = &uitvoerder_;
        d.NuUtc = [] { return DateTimeOffset(2026, 12, 27, 12, 0, 0, TimeSpan::Zero()); };
        const auto type = EnumUitNaam<ChartType>(soort.toStdString());
        if (!type) return nullptr; // an unknown kind: the test fails on the missing screen
        auto* vm = new NieuweHoroscoopViewModel(std::move(d), *type);
        vm->Laad();
        voerWerkUit();
        if (metAnna) {
            vm->KiesPersoon(anna);
            while (wachtend() > 0) voerWerkUit();
        }
        return vm;
    }

    // The system switching between light and dark.
    Q_INVOKABLE void zetDonker(bool donker)
    {
        QPalette palet = QGuiApplication::palette();
        palet.setColor(QPalette::Window, donker ? QColor("#202020") : QColor("#F0F0F0"));
        QGuiApplication::setPalette(palet);
    }

private:
    // The stores of a persons screen in memory, and the services it is made with: these
    // stores, a security session and scripted PIN dialogs, the work on the test's worker pool.
    struct PersonenOpslag {
        std::shared_ptr<test::GeheugenMappen> Mappen = std::make_shared<test::GeheugenMappen>();
        std::shared_ptr<test::GeheugenPersonen> Personen = std::make_shared<test::GeheugenPersonen>();
        std::shared_ptr<test::GeheugenKaarten> Kaarten = std::make_shared<test::GeheugenKaarten>();
        std::shared_ptr<BeveiligingSessie> Sessie = std::make_shared<BeveiligingSessie>();

        template <class D> D Diensten(ITaakUitvoerder& uitvoerder) const
        {
            D d;
            d.Personen = Personen;
            d.Kaarten = Kaarten;
            d.Mappen = Mappen;
            d.PincodeDialogs = std::make_shared<test::GescriptePincodes>(Sessie);
            d.Sessie = Sessie;
            d.Uitvoerder = &uitvoerder;
            return d;
        }
    };
    struct Zijbalk {
        std::shared_ptr<Persoon> Johanna;
        std::shared_ptr<Persoon> Karel;
    };
    // Folders Familie with its subfolder Neven, and Kliënten with `pinHash`; Johanna Visser and
    // Piet de Boer in Familie, Karel Anker in Neven, Anneke Smit in Kliënten and Zeno Zwerver
    // outside every folder.
    static Zijbalk VulZijbalk(PersonenOpslag& o, const std::string& pinHash)
    {
        const auto familie = o.Mappen->Maak("Familie");
        const auto neven = o.Mappen->Maak("Neven", familie->Id);
        const auto klienten = o.Mappen->Maak("Kliënten", std::nullopt, pinHash);
        const auto persoon = [&](const char* voor, const char* achter, std::optional<int> map) {
            auto p = o.Personen->Maak(voor, map);
            p->Achternaam = achter;
            return p;
        };
        Zijbalk z;
        z.Johanna = persoon("Johanna", "Visser", familie->Id);
        persoon("Piet", "de Boer", familie->Id);
        z.Karel = persoon("Karel", "Anker", neven->Id);
        persoon("Anneke", "Smit", klienten->Id);
        persoon("Zeno", "Zwerver", std::nullopt);
        return z;
    }
    static std::string SnelleHash(int mapId, std::string_view pin)
    {
        const auto salt = Cryptografie::WillekeurigeBytes(16);
        const auto sleutel = Cryptografie::Pbkdf2Sha256(PincodeHelper::GehashteTekst(mapId, pin), salt, 1000, 32);
        return "pbkdf2$1000$" + Base64::Codeer(salt) + "$" + Base64::Codeer(sleutel);
    }
    static BeveiligingInstellingen Master(int mislukt)
    {
        const auto salt = Cryptografie::WillekeurigeBytes(16);
        BeveiligingInstellingen b;
        b.MasterWachtwoordSalt = Base64::Codeer(salt);
        b.MasterWachtwoordHash = Base64::Codeer(Cryptografie::Pbkdf2Sha256("Het oude wachtwoord", salt, 1000, 32));
        b.Iteraties = 1000;
        b.MasterMislukt = mislukt;
        return b;
    }
    static PogingDialogViewModel::RegistreerFout MasterTeller(int mislukt)
    {
        auto teller = std::make_shared<int>(mislukt);
        return [teller](std::stop_token) {
            ++*teller;
            return PogingDialogViewModel::FoutStand{*teller, PincodeHelper::BerekenVergrendelingTot(*teller)};
        };
    }

    WachtendeUitvoerder uitvoerder_;
    struct NotitieOmgeving {
        testhulp::KaartOmgeving Kaarten;
        std::shared_ptr<test::GeheugenNotities> Notities = std::make_shared<test::GeheugenNotities>();
        testhulp::GescripteDialogHost Dialogen;
    };
    std::deque<std::unique_ptr<NotitieOmgeving>> notitieOmgevingen_;
    std::vector<std::shared_ptr<TekstlijstViewModel>> tekstlijsten_;
    int opgeslagen_ = 0;
};

class Opzet : public QObject {
    Q_OBJECT
public slots:
    // As the program does before its first layout: the fonts.
    void applicationAvailable() { Lettertypen::Installeer(); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("TestFabriek"), new TestFabriek(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("HoofdvensterFabriek"),
                                                  new HoofdvensterFabriek(engine));
        // What the program gives the wheels of its layouts.
        engine->rootContext()->setContextProperty(QStringLiteral("wielOmgeving"), new WielOmgeving(nullptr, engine));
    }
};

} // namespace vdv

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    vdv::Vensterstijl::Kies();
    vdv::Opzet opzet;
    const int uitkomst = quick_test_main_with_setup(argc, argv, "vededuvezi", nullptr, &opzet);
    // Work a test left running must end before the statics it uses are destroyed.
    vdv::WerkPool::RondAf();
    return uitkomst;
}

#include "QmlTestMain.moc"
#include "moc_HoofdvensterFabriek.cpp"
