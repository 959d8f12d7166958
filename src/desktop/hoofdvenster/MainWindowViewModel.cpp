/*
 * Ties the main window together: commands, navigation, the active chart, settings, the status line
 * and start-up. The constructor completes the services, builds the access gate, subscribes to
 * navigation, cache and settings, and makes the commands from their table last. A command that
 * leaves the screen passes through VerlaatScherm, which asks before typed data is lost. Changes in
 * navigation and cache come back as signals, on which the window reports its own properties and
 * has the commands tested again. Closures that may run after the window is gone hold a weak copy
 * of levend_ and test it first.
 */
#include "desktop/hoofdvenster/MainWindowViewModel.h"

#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/enums/BackupReden.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/aspectpatronen/AspectPatronenViewModel.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/hoofdvenster/CommandoTabel.h"
#include "desktop/hoofdvenster/KaartToegangsPoort.h"
#include "desktop/hoofdvenster/MenuTabel.h"
#include "desktop/hoofdvenster/SchermRegister.h"
#include "desktop/invoer/NieuweHoroscoopViewModel.h"
#include "desktop/invoer/NieuweKaartViewModel.h"
#include "desktop/invoer/RadixBewerkenViewModel.h"
#include "desktop/kit/IHeeftInvoer.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/TijdWeergaveMelder.h"
#include "desktop/kit/VensterTitel.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/live/LiveHoroscoopViewModel.h"
#include "desktop/transits/TransitTekeningViewModel.h"
#include "desktop/weergave/RekenwijzeWaarschuwing.h"
#include "localization/LocalizationService.h"
#include "localization/astro/KaartLabelLokalisatie.h"
#include "services/settings/FoutTypeNaam.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QScopedValueRollback>
#include <cctype>

namespace vdv {

namespace {

bool IsComposietOfCombineType(ChartType t)
{
    return t == ChartType::Composiet || t == ChartType::Combine;
}

} // namespace

// Finds the chart kind for a name by exact, case-sensitive comparison: "Solaar" gives ZonneReturn,
// while "solaar" or an empty text gives no value.
std::optional<ChartType> MainWindowViewModel::NieuweKaartSoort(const QString& soort)
{
    static const std::pair<const char*, ChartType> tabel[] = {
        {"Solaar", ChartType::ZonneReturn},
        {"Lunaar", ChartType::MaanReturn},
        {"Ingres", ChartType::Ingres},
        {"Uurhoek", ChartType::Horary},
        {"Harmonische", ChartType::Harmonisch},
        {"PrenatalSyzygie", ChartType::PrenatalSyzygie},
        {"PrenatalLunatie", ChartType::PrenatalLunatie},
        {"PrenatalEclips", ChartType::PrenatalEclips},
        {"PrimaireDirecties", ChartType::PrimaireDirectie},
        {"SecundaireDirecties", ChartType::SecundaireProgressie},
        {"TertiaireDirecties", ChartType::TertiaireProgressie},
        {"MinEenSysteemDirecties", ChartType::MinEenProgressie},
        {"ZonneboogDirecties", ChartType::SolaireArc},
    };
    for (const auto& [tekst, type] : tabel)
        if (soort == QLatin1String(tekst)) return type;
    return std::nullopt;
}

// Runs while d_ is being initialised, because the step runners are built from *d_.Uitvoerder and a
// null there must be refused before that. Logger, cache, navigation and clocks are not tested: the
// constructor supplies them when they are missing.
MainWindowViewModel::Diensten MainWindowViewModel::Gecontroleerd(Diensten d)
{
    if (!d.Programma) throw ArgumentNullFout("programma");
    if (!d.Beveiliging.Pincode) throw ArgumentNullFout("pincode");
    if (!d.Beveiliging.Orchestrator) throw ArgumentNullFout("orchestrator");
    if (!d.Beveiliging.Sessie) throw ArgumentNullFout("sessie");
    if (d.Uitvoerder == nullptr) throw ArgumentNullFout("uitvoerder");
    if (d.DialogHost == nullptr) throw ArgumentNullFout("dialogHost");
    return d;
}

MainWindowViewModel::MainWindowViewModel(Diensten diensten, QObject* ouder)
    : LocalizedViewModel(ouder), d_(Gecontroleerd(std::move(diensten))), stappen_(*d_.Uitvoerder),
      taalSchrijven_(*d_.Uitvoerder, [this](std::exception_ptr fout) {
          // The language stays switched for this run.
          d_.Logger->Waarschuwing("[Settings] Taalinstelling opslaan mislukt: " + FoutBericht(fout));
      })
{
    // The order counts: the cache takes the logger, and the navigation service takes the cache.
    d_.Logger = NullSternwaldLogger::OfNull(std::move(d_.Logger));
    if (!d_.Cache) d_.Cache = std::make_shared<ChartStateCache>(d_.Logger);
    if (!d_.Navigatie) d_.Navigatie = std::make_shared<NavigationService>(*d_.Cache);
    if (!d_.NuLokaal) d_.NuLokaal = [] { return DateTime::Now(); };
    if (!d_.NuUtc) d_.NuUtc = [] { return DateTime::UtcNow(); };
    // Both parts are needed; when either one is missing no assembler is made here.
    if (d_.Fabriek.Ephemeris && d_.Fabriek.Aspects)
        assembler_ = std::make_shared<ChartAssembler>(d_.Fabriek.Ephemeris, d_.Fabriek.Aspects);

    KaartToegangsPoort::Venster venster;
    venster.ZetStatus = [this](const FoutTekst& t) { ZetStatus(t); };
    venster.HerlaadZijbalkHoroscopen = [this](KaartToegangsPoort::Afgerond klaar) {
        // Without a side bar the answer must still come, because the gate hands over a proof only
        // after this reload has reported back.
        if (IPersonenLijst* lijst = PersonenLijst())
            lijst->HerlaadHoroscopenVanGeselecteerde(std::move(klaar));
        else if (klaar)
            klaar(nullptr);
    };
    venster.HuidigeMoment = [this](KaartToegangsPoort::Afgerond klaar) { HuidigeMoment(std::move(klaar)); };
    venster.ActieveKaart = [this] { return d_.Cache->ActieveKaart(); };
    venster.WisActieveKaart = [this] {
        d_.Navigatie->VerwerpTerugkeer();
        d_.Cache->Wis();
        WisHerkomstEnHarmonisch();
    };
    venster.VernieuwActieveKaart = [this](IKaartPoort::Bewijs bewijs) { d_.Cache->StartLaden(std::move(bewijs)); };
    poort_ = std::make_unique<KaartToegangsPoort>(d_.Beveiliging.Orchestrator, d_.Kaarten, d_.Personen, d_.Mappen,
                                                  d_.Logger, *d_.Uitvoerder, std::move(venster));

    // The connections are kept so that Dispose can cut them while the cache and the navigation
    // service, which are shared, live on. The names passed along select the branch in the two
    // handlers; an unknown name does nothing.
    ChartStateCache* cache = d_.Cache.get();
    NavigationService* nav = d_.Navigatie.get();
    verbindingen_
        << connect(nav, &NavigationService::currentViewChanged, this, [this] { OnNavigationChanged("CurrentView"); })
        << connect(nav, &NavigationService::titleChanged, this, [this] { OnNavigationChanged("Title"); })
        << connect(nav, &NavigationService::heeftTerugkeerChanged, this,
                   [this] { OnNavigationChanged("HeeftTerugkeer"); })
        << connect(cache, &ChartStateCache::hasActiveChartChanged, this, [this] { OnStateChanged("HasActiveChart"); })
        << connect(cache, &ChartStateCache::activeChartLabelChanged, this,
                   [this] { OnStateChanged("ActiveChartLabel"); })
        << connect(cache, &ChartStateCache::actieveRadixChanged, this, [this] { OnStateChanged("ActieveRadix"); });

    statusTekst_ = QTekst(Teksten().StatusGereed());
    if (d_.Instellingen) {
        // The starting value for MeldTijdWeergaveAlsGewijzigd, so that the first change of some
        // other setting is not taken for a change of the time display.
        laatsteToonUtcTijd_ = Huidig()->ToonUtcTijd;
        // The queued call can arrive after the window has been destroyed. It runs on the
        // application object, so nothing removes it along with the window; the weak pointer must
        // be tested before the window is touched.
        std::weak_ptr<bool> levend = levend_;
        instellingenAbonnement_ = d_.Instellingen->AbonneerGewijzigd([this, levend](AppSettingsService&) {
            // Raised on any thread: the work goes to the user-interface thread.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [this, levend] {
                    if (levend.lock()) OnInstellingenGewijzigd();
                },
                Qt::QueuedConnection);
        });
    }
    // Comes last, since the commands and their conditions work on the services, the gate and the
    // state set up above.
    MaakCommandos();
}

MainWindowViewModel::~MainWindowViewModel()
{
    // Goes first, so that queued settings work and error handlers that are still waiting find the
    // window gone. The unsubscribing repeats that of Dispose for a window that was never disposed;
    // a subscription id of 0 means there is nothing left to cancel.
    levend_.reset();
    if (d_.Instellingen && instellingenAbonnement_ != 0) d_.Instellingen->OpzeggenGewijzigd(instellingenAbonnement_);
    instellingenAbonnement_ = 0;
}

void MainWindowViewModel::Dispose(bool disposing)
{
    if (disposing) {
        for (const auto& v : verbindingen_) disconnect(v);
        verbindingen_.clear();
        if (d_.Instellingen && instellingenAbonnement_ != 0)
            d_.Instellingen->OpzeggenGewijzigd(instellingenAbonnement_);
        // Set to 0 so that the destructor does not cancel the same subscription a second time.
        instellingenAbonnement_ = 0;
    }
    LocalizedViewModel::Dispose(disposing);
}

// ---- Commands ------------------------------------------------------------------------------

void MainWindowViewModel::MaakCommandos()
{
    for (const CommandoRij& rij : HoofdvensterCommandos()) {
        // The closures below keep this pointer, so the table behind the span has to live as long
        // as the commands do.
        const CommandoRij* r = &rij;
        // The register is searched once, here, and only for a row without a deed. The command
        // keeps what was found, so the register must be complete before the window is built.
        const SchermRij* scherm = r->Doet == nullptr ? SchermRegister::VoorCommando(r->Id) : nullptr;
        const DialoogRij* dialoog = r->Doet == nullptr ? SchermRegister::DialoogVoorCommando(r->Id) : nullptr;
        // A dialog of the register opens over the screen shown, which stays.
        const bool blijft = r->Blijft || dialoog != nullptr;
        auto* c = new Command(
            [this, r, scherm, dialoog, blijft](const QVariant& parameter) {
                // Holds its own copy of the parameter, because it may run only after the user has
                // answered a question, when the caller's value is gone. A deed goes before a
                // screen, and a screen before a dialog.
                const auto voer = [this, r, scherm, dialoog, parameter] {
                    // The screen it brings takes the keyboard, also from the side bar.
                    zijbalkOpent_ = false;
                    opstartOpent_ = false;
                    if (r->Doet != nullptr)
                        r->Doet(*this, parameter, MeldtFout(r->Tag, Operatie(r->Id)));
                    else if (scherm != nullptr)
                        OpenScherm(*scherm, nullptr, {}, parameter, MeldtFout(scherm->Tag, Operatie(r->Id)));
                    else if (dialoog != nullptr)
                        OpenDialoog(*dialoog, parameter, MeldtFout(dialoog->Tag, Operatie(r->Id)));
                };
                if (blijft) {
                    voer();
                    return;
                }
                // After a yes the command runs when it still may.
                VerlaatScherm([this, r, voer] {
                    if (r->Mag == nullptr || r->Mag(*this)) voer();
                });
            },
            [this, r, scherm, dialoog] {
                // A row with neither a deed nor a registered screen or dialog is refused here, so
                // the branches above do not have to handle that case.
                return (r->Doet != nullptr || scherm != nullptr || dialoog != nullptr) &&
                       (r->Mag == nullptr || r->Mag(*this));
            },
            this);
        commandos_.emplace_back(rij.Id, c);
    }
}

std::string MainWindowViewModel::Operatie(std::string_view id)
{
    // "toonNotitiesCommand" is the operation "ToonNotities".
    constexpr std::string_view achter = "Command";
    // An id without the ending is kept whole. The size of the ending is taken off the end, so only
    // the last "Command" is removed.
    std::string operatie(id.ends_with(achter) ? id.substr(0, id.size() - achter.size()) : id);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can have.
    if (!operatie.empty()) operatie[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(operatie[0])));
    return operatie;
}

MainWindowViewModel::Afgerond MainWindowViewModel::MeldtFout(std::string_view tag, std::string_view operatie)
{
    // The handler may be called long after this method returned, so it owns its text and tests
    // whether the window still exists. Tag "[Chart]" with operation "ToonNotities" logs as
    // "[Chart] ToonNotities mislukt"; without a tag the line starts at the operation. A null error
    // reports nothing.
    std::weak_ptr<bool> levend = levend_;
    std::string regel = tag.empty() ? std::string(operatie) : std::string(tag) + " " + std::string(operatie);
    return [this, levend, regel = regel + " mislukt"](std::exception_ptr fout) {
        if (fout && levend.lock()) MeldFout(*d_.Logger, regel, fout);
    };
}

Command* MainWindowViewModel::commando(const QString& id) const
{
    // An unknown id gives null here, for callers that can do without the command. Commando below
    // throws instead, for callers to whom a missing row is a mistake in the table.
    const std::string naam = StdTekst(id);
    for (const auto& [rij, c] : commandos_)
        if (rij == naam) return c;
    return nullptr;
}

Command* MainWindowViewModel::Commando(std::string_view id) const
{
    for (const auto& [rij, c] : commandos_)
        if (rij == id) return c;
    throw SleutelNietGevondenFout("Geen commando " + std::string(id) + " in de commandotabel.");
}

void MainWindowViewModel::VerversCommandos()
{
    for (const auto& [rij, c] : commandos_) c->VerversKanUitvoeren();
}

bool MainWindowViewModel::kanHuidigeMoment() const
{
    return static_cast<bool>(d_.MaakLiveHoroscoop);
}

QVariantList MainWindowViewModel::menu() const
{
    // Built anew on each call, with the languages that talen() gives at that moment.
    return MenuVoorQml(HoofdvensterMenu(), talen());
}

// ---- Notifications of the services ----------------------------------------------------------

void MainWindowViewModel::OnNavigationChanged(const char* eigenschap)
{
    // Made a string_view so that the comparisons below look at the text; comparing the char
    // pointers would compare addresses.
    const std::string_view e = eigenschap;
    if (e == "CurrentView") {
        // A text about the screen that was shown does not stay beside the next one.
        if (statusScherm_ && statusScherm_ != currentView()) ZetStatus(QTekst(Teksten().StatusGereed()));
        // Worked out before the signal below, so that whoever reacts to the new screen reads the
        // right value. It is false for an empty window, for a chart opened from the side bar and
        // for the screen of start-up. The start-up mark serves one change of screen; the side bar
        // mark stays until the opening has reported its end.
        schermNeemtToetsenbord_ = currentView() != nullptr && !zijbalkOpent_ && !opstartOpent_;
        opstartOpent_ = false;
        // Screens that are neither the live chart nor a chart leave terugNaarLive_ as it was, so
        // the way back survives a visit to, say, the settings.
        if (currentView() != nullptr && currentView() == liveScherm_.data()) {
            terugNaarLive_ = true;
        } else if (isChartView()) {
            // The way back now leads to the chart: the live chart kept for it goes.
            terugNaarLive_ = false;
            d_.Navigatie->LaatTerugSchermGaan();
        }
        emit currentViewChanged();
        emit kanTerugChanged();
        // The warning about the chart shows only over a screen of that chart.
        emit rekenwijzeWaarschuwingChanged();
        VerversCommandos();
    } else if (e == "Title") {
        emit titelChanged();
    } else if (e == "HeeftTerugkeer") {
        emit heeftTerugkeerChanged();
        // kanTerug is derived from heeftTerugkeer, so a change of the one has to be reported for
        // the other as well.
        emit kanTerugChanged();
        VerversCommandos();
    }
}

void MainWindowViewModel::OnStateChanged(const char* eigenschap)
{
    const std::string_view e = eigenschap;
    if (e == "HasActiveChart") {
        emit hasActiveChartChanged();
        // Properties such as isUurhoekActief depend on both the presence of an active chart and
        // its record, so the kind is reported on a change of either.
        emit actieveKaartSoortChanged();
        VerversCommandos();
    } else if (e == "ActiveChartLabel") {
        emit activeChartLabelChanged();
    } else if (e == "ActieveRadix") {
        emit actieveKaartSoortChanged();
        emit hasActiveChartChanged(); // HasActiveOpgeslagenChart follows the chart record
        VerversCommandos();
    }
}

void MainWindowViewModel::OnInstellingenGewijzigd()
{
    // Called from the event loop, which must not be left by an exception; whatever fails here is
    // logged, and the steps after it are skipped.
    try {
        MeldTijdWeergaveAlsGewijzigd();
        // duidingBeschikbaar also reads the zodiac from the settings, so its answer can change
        // while the chart stays the same.
        emit actieveKaartSoortChanged();
        VerversCommandos();
        if (const auto vm = ChartScherm()) vm->HerlaadZichtbaarheid(*Huidig());
        // Has to come before the pattern screen is served, because that reads the recomputed
        // aspects from the cache.
        HerberekenActieveAspecten();
        // The aspect patterns follow the aspects the settings now give.
        if (auto* patronen =
                qobject_cast<AspectPatronenViewModel*>(d_.Cache->Last(ChartStateCache::Slot::AspectPatronen).get());
            patronen != nullptr && !patronen->IsDisposed() && d_.Cache->ActieveAspecten())
            patronen->HerlaadAspecten(*d_.Cache->ActieveAspecten());
    } catch (...) {
        d_.Logger->Fout("[Aspect] Live-propagatie van instellingen-wijziging gefaald", std::current_exception());
    }
}

void MainWindowViewModel::MeldTijdWeergaveAlsGewijzigd()
{
    if (!d_.Instellingen) return;
    const bool toon = Huidig()->ToonUtcTijd;
    // Only a real switch is passed on: when another setting changes, the stored and the new value
    // are equal and nobody is told.
    if (toon == laatsteToonUtcTijd_) return;
    laatsteToonUtcTijd_ = toon;
    TijdWeergaveMelder::MeldGewijzigd();
}

// Rebuilds the texts of which the source was kept: the screen title, the composite block, the
// status error and the calculation warning. A status that was set as plain text has no such source
// and stays as it is.
void MainWindowViewModel::OnLanguageChanged()
{
    if (const auto* titel = dynamic_cast<const IHeeftSchermTitel*>(currentView()))
        d_.Navigatie->ZetTitel(titel->SchermTitel());
    if (composietBlokkade_) {
        const QString tekst = ComposietBlokkadeTekst(*composietBlokkade_);
        if (tekst != statusTekst_) {
            // Written straight into the field, because ZetStatus would forget the reason, and the
            // next language switch would then have nothing to rebuild from.
            statusTekst_ = tekst;
            emit statusTekstChanged();
        }
    }
    if (statusFout_) {
        const QString tekst = statusFout_->Tekst();
        if (tekst != statusTekst_) {
            statusTekst_ = tekst;
            emit statusTekstChanged();
        }
    }
    ZetRekenwijzeWaarschuwing(BouwRekenwijzeWaarschuwing());
    emit activeChartLabelChanged();
}

// ---- State -------------------------------------------------------------------------------------

void MainWindowViewModel::setIsBusy(bool w)
{
    // A repeat of the same value stops here, so that the start of work is handled once. The screen
    // opened during earlier work is forgotten only when new work begins, not when work ends.
    if (w == isBezig_) return;
    isBezig_ = w;
    // New work: a screen opened while earlier work ran no longer stands in its way.
    if (w) geopendTijdensBezig_.clear();
    VerversCommandos();
    // kanTerug is false while the window is busy, so it changes along with this flag.
    emit kanTerugChanged();
    emit isBezigChanged();
}

bool MainWindowViewModel::GeopendTijdensBezigGetoond() const
{
    // The first test keeps an empty window out: without it, no remembered screen and no current
    // screen would compare as equal.
    return geopendTijdensBezig_ && geopendTijdensBezig_.data() == currentView();
}

void MainWindowViewModel::setSidebarVisible(bool w)
{
    if (w == sidebarVisible_) return;
    sidebarVisible_ = w;
    emit sidebarVisibleChanged();
}

// The companions of the old text are dropped before the comparison, also when the text stays the
// same. Otherwise a language switch could bring back the error or block of an earlier status.
void MainWindowViewModel::ZetStatus(QString tekst)
{
    composietBlokkade_.reset();
    statusFout_.reset();
    statusScherm_.clear();
    if (tekst == statusTekst_) return;
    statusTekst_ = std::move(tekst);
    emit statusTekstChanged();
}

void MainWindowViewModel::ZetStatus(const FoutTekst& tekst)
{
    ZetStatus(tekst.Tekst());
    // Must follow the call above, which clears statusFout_. Keeping the object lets
    // OnLanguageChanged ask for the text again.
    statusFout_ = tekst;
}

// Sets a status that belongs to one screen and goes when another is shown. A null screen gives an
// ordinary status; a screen that is no longer current is ignored, so late news does not overwrite
// the line of the next one. The screen is remembered last because ZetStatus clears it.
void MainWindowViewModel::ZetStatusVan(const QObject* scherm, QString tekst)
{
    if (scherm == nullptr) return ZetStatus(std::move(tekst));
    if (scherm != currentView()) return; // another screen is shown by now
    ZetStatus(std::move(tekst));
    statusScherm_ = scherm;
}

QString MainWindowViewModel::ComposietBlokkadeTekst(ComposietVertrouwenReden reden) const
{
    // Only GeenContext has its own text; every other reason gets the one about a different
    // setting.
    return QTekst(reden == ComposietVertrouwenReden::GeenContext ? Teksten().ComposietWielContextOntbreektMelding()
                                                                 : Teksten().ComposietWielAndereInstellingMelding());
}

void MainWindowViewModel::ZetComposietBlokkade(ComposietVertrouwenReden reden)
{
    // The reason is stored before the comparison, so that the text can be rebuilt in another
    // language even when nothing has to be reported now.
    composietBlokkade_ = reden;
    const QString tekst = ComposietBlokkadeTekst(reden);
    if (tekst == statusTekst_) return;
    statusTekst_ = tekst;
    emit statusTekstChanged();
}

void MainWindowViewModel::ZetRekenwijzeWaarschuwing(QString tekst)
{
    if (tekst == rekenwijzeWaarschuwing_) return;
    rekenwijzeWaarschuwing_ = std::move(tekst);
    emit rekenwijzeWaarschuwingChanged();
}

void MainWindowViewModel::ZetKaartHerkomst(PositieHerkomst herkomst)
{
    // The warning is derived from the provenance, so the two are always set together, in this
    // order.
    herkomst_ = std::move(herkomst);
    ZetRekenwijzeWaarschuwing(BouwRekenwijzeWaarschuwing());
}

void MainWindowViewModel::WisHerkomstEnHarmonisch()
{
    harmonischeComposiet_ = false;
    ZetKaartHerkomst(PositieHerkomst{});
}

void MainWindowViewModel::ToonStartscherm()
{
    // The view is emptied before the cache, so no screen of the chart is still current when the
    // chart itself goes. The way back goes first, since it would lead to a chart that is no longer
    // there.
    d_.Navigatie->VerwerpTerugkeer();
    d_.Navigatie->LaatTerugSchermGaan();
    d_.Navigatie->ZetCurrentView(nullptr);
    d_.Navigatie->ZetTitel(VensterTitel());
    d_.Cache->Wis();
    WisHerkomstEnHarmonisch();
}

bool MainWindowViewModel::heeftRekenwijzeWaarschuwing() const
{
    if (rekenwijzeWaarschuwing_.isEmpty() || !d_.Cache->HasActiveChart()) return false;
    // A screen of the active chart: one the register opens only with that chart (the chart
    // screen, its techniques), not the new-chart form, the settings or the live chart.
    const QObject* view = currentView();
    if (view == nullptr) return false;
    // Looked up by the run-time type of the screen. A screen without a row in the register gives
    // no warning.
    const SchermRij* rij = SchermRegister::VoorType(*view->metaObject());
    return rij != nullptr && Heeft(rij->Vereisten, Vereist::Kaart);
}

QString MainWindowViewModel::BouwRekenwijzeWaarschuwing() const
{
    return QTekst(RekenwijzeWaarschuwing::Tekst(herkomst_, Teksten()));
}

// True means that the caller must stop: the status line already tells the user why the derived
// screen does not open.
bool MainWindowViewModel::BlokkeerAfgeleidSchermVoorHarmonischeComposiet()
{
    if (!harmonischeComposiet_) return false;
    ZetStatus(QTekst(Teksten().ComposietHarmonischNietBeschikbaar()));
    return true;
}

QString MainWindowViewModel::TitelVoorHerstel(const QObject* view, const QString& terugval)
{
    // A null view and a screen without a title of its own both fail the cast and get the fallback.
    if (const auto* t = dynamic_cast<const IHeeftSchermTitel*>(view)) return t->SchermTitel();
    return terugval;
}

void MainWindowViewModel::ZetCurrentView(Scherm view)
{
    // Ordinary navigation forgets the way back; a screen of the way that began there keeps it.
    if (d_.Navigatie->HeeftTerugkeer() && !behoudTerugkeer_ && !d_.Navigatie->HoortBijTerugkeer(view.get()))
        d_.Navigatie->VerwerpTerugkeer();
    // The title is read before the change and put back after it, so this method leaves it as it
    // was; a caller that wants another title sets it itself.
    const QString titel = d_.Navigatie->Title();
    d_.Navigatie->ZetCurrentView(std::move(view));
    d_.Navigatie->ZetTitel(titel);
}

void MainWindowViewModel::WisselSidebar()
{
    setSidebarVisible(!sidebarVisible_);
}

void MainWindowViewModel::WisselChartPaneel()
{
    // Chart and live screen each have a side panel of their own; on other screens this does
    // nothing.
    if (auto* chart = qobject_cast<ChartViewModel*>(currentView()))
        chart->WisselPaneel();
    else if (auto* live = qobject_cast<LiveHoroscoopViewModel*>(currentView()))
        live->setPaneelZichtbaar(!live->paneelZichtbaar());
}

void MainWindowViewModel::Exit()
{
    if (d_.Afsluiten) {
        d_.Afsluiten();
        return;
    }
    // Queued, so that the handler that asked for the exit can return before the event loop stops.
    if (QCoreApplication::instance() != nullptr)
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

QString MainWindowViewModel::activeChartLabel() const
{
    // Translated on each read and not stored, which is why OnLanguageChanged reports the label as
    // changed.
    return QTekst(KaartLabelLokalisatie::Vertaal(d_.Cache->ActiveChartLabel()));
}

bool MainWindowViewModel::hasActiveOpgeslagenChart() const
{
    const auto r = ActieveRadix();
    // An Id above 0 marks a stored record; a chart with Id 0 is active but not saved.
    return r && r->Id > 0;
}

bool MainWindowViewModel::isUurhoekActief() const
{
    const auto r = ActieveRadix();
    return hasActiveChart() && r && r->Type == ChartType::Horary;
}

bool MainWindowViewModel::isComposietOfCombine() const
{
    const auto r = ActieveRadix();
    return hasActiveChart() && r && IsComposietOfCombineType(r->Type);
}

bool MainWindowViewModel::IsComposietRadix() const
{
    const auto r = ActieveRadix();
    return r && r->Type == ChartType::Composiet;
}

bool MainWindowViewModel::duidingBeschikbaar() const
{
    const auto r = ActieveRadix();
    // All conditions must hold: an active chart, a settings service, the tropical zodiac, and a
    // natal or solar return chart. A sidereal setting therefore switches this off for the same
    // natal chart. The settings service is tested separately, because Huidig() would otherwise
    // answer with defaults.
    return hasActiveChart() && d_.Instellingen && Huidig()->ZodiacSysteem == ZodiacSystem::Tropisch && r &&
           (r->Type == ChartType::Geboortekaart || r->Type == ChartType::ZonneReturn);
}

bool MainWindowViewModel::kanTerug() const
{
    // On a screen that belongs to the way itself the answer is false, although there is a way
    // back; the same goes for a busy window.
    return heeftTerugkeer() && !isBezig_ && !d_.Navigatie->HoortBijTerugkeer(currentView());
}

bool MainWindowViewModel::isChartView() const
{
    return qobject_cast<ChartViewModel*>(currentView()) != nullptr;
}

bool MainWindowViewModel::heeftChartPaneel() const
{
    return isChartView() || qobject_cast<LiveHoroscoopViewModel*>(currentView()) != nullptr;
}

bool MainWindowViewModel::isTransitView() const
{
    return qobject_cast<TransitTekeningViewModel*>(currentView()) != nullptr;
}

void MainWindowViewModel::KaartMetTransits(Afgerond fout)
{
    // Works as a switch: from the transit drawing it returns to the chart, from elsewhere it opens
    // the drawing. If the drawing is shown without an active record, it falls through to opening
    // as well.
    if (isTransitView()) {
        if (const auto radix = ActieveRadix()) {
            NavigateToChart(radix, false);
            return;
        }
    }
    const SchermRij* rij = SchermRegister::VoorType(TransitTekeningViewModel::staticMetaObject);
    if (rij != nullptr) OpenScherm(*rij, nullptr, {}, {}, std::move(fout));
}

bool MainWindowViewModel::kanGeboortegegevensBewerken() const
{
    const auto* chart = qobject_cast<ChartViewModel*>(currentView());
    return chart != nullptr && chart->kanGeboortegegevensBewerken();
}

QVariantList MainWindowViewModel::talen() const
{
    QVariantList uit;
    for (const auto& taal : LocalizationService::AvailableLanguages())
        uit.push_back(QVariantMap{{QStringLiteral("code"), QTekst(taal.Code)},
                                  {QStringLiteral("naam"), QTekst(taal.DisplayName)}});
    return uit;
}

std::shared_ptr<const AppSettings> MainWindowViewModel::Huidig() const
{
    if (d_.Instellingen) return d_.Instellingen->Huidig();
    // Without a settings service all calls share this one object with default values, so callers
    // need no test for a missing service.
    static const auto standaard = std::make_shared<const AppSettings>();
    return standaard;
}

IPersonenLijst* MainWindowViewModel::PersonenLijst() const
{
    // Null both when there is no side bar and when its model does not offer this interface, so
    // callers have to test the result.
    return dynamic_cast<IPersonenLijst*>(sidebarVm_.get());
}

void MainWindowViewModel::BevestigEnVerwijderChart(Afgerond klaar)
{
    // klaar is handed on only after a yes. After a no nothing is deleted and klaar is not called.
    VraagBevestiging(QTekst(Teksten().ConfirmVerwijderenHoroscoop()), [this, klaar] { VerwijderChart(klaar); });
}

void MainWindowViewModel::VraagBevestiging(const QString& vraag, std::function<void()> ja)
{
    // A no ends silently: ja is dropped, and the one who asked is not told.
    BevestigDialogViewModel::Vraag(*d_.DialogHost, vraag, this, [ja = std::move(ja)](bool bevestigd, bool) {
        if (bevestigd && ja) ja();
    });
}

// ---- Initialisation ----------------------------------------------------------------------------

void MainWindowViewModel::Initialiseer(std::function<void(std::exception_ptr)> klaar)
{
    // 1. Language: the stored one, else the system's when it is one of ours, else English.
    const auto s = Huidig();
    const std::string opgeslagen = s->TaalCode.value_or("");
    std::string code = opgeslagen;
    // The system language is used only when it is in the list: with nothing stored and "nl" from
    // the system this gives "nl" if that is listed, and otherwise "en". A missing platform service
    // gives an empty text, which leads to "en" too. The language is set before the side bar and
    // the live chart are made, so they start with the right texts.
    if (code.empty()) {
        const std::string systeem = d_.Platform ? d_.Platform->GetUserPreferredUiLanguage() : std::string();
        code = "en";
        for (const auto& taal : LocalizationService::AvailableLanguages())
            if (taal.Code == systeem) code = systeem;
    }
    LocalizationService::Instance().SetLanguage(code);

    // 2. The daily backup, in the background; what goes wrong there is only logged.
    if (d_.Backup && d_.Instellingen) {
        // The task gets its own copies of everything it needs and does not touch the window, which
        // may be closed before the backup is done.
        auto logger = d_.Logger;
        auto backup = d_.Backup;
        auto instellingen = d_.Instellingen;
        auto nuLokaal = d_.NuLokaal;
        auto nuUtc = d_.NuUtc;
        d_.Uitvoerder->Voer([logger, backup, instellingen, nuLokaal, nuUtc] {
            try {
                MaakDagelijkseBackupAlsNodig(*instellingen, *backup, *logger, nuLokaal(), nuUtc());
            } catch (...) {
                logger->Fout("[Backup] Dagelijkse backup mislukt", std::current_exception());
            }
        });
    }

    // 3. The side bar, shown at once and filled behind the window (it shows and logs a failed
    // read itself); 4. the live chart.
    if (d_.MaakPersonenLijst) {
        // A chart chosen there leaves the screen shown (a form with typed data asks first);
        // the keyboard stays in the side bar.
        auto lijst = d_.MaakPersonenLijst([this](int radixId) {
            VerlaatScherm([this, radixId] {
                // Set before the opening, because the change of screen reads it to leave the
                // keyboard in the side bar. The callback clears it whatever the result, so that
                // the next screen does take the keyboard.
                zijbalkOpent_ = true;
                OpenKaartOpId(radixId, [this](bool) { zijbalkOpent_ = false; });
            });
        });
        sidebarVm_ = lijst;
        emit sidebarVmChanged();
        if (auto* personen = dynamic_cast<IPersonenLijst*>(lijst.get())) personen->Laad({});
    }
    opstartOpent_ = true;
    HuidigeMoment([this, klaar](std::exception_ptr fout) {
        // Also cleared here, because a live chart that fails brings no change of screen; the mark
        // would then keep the keyboard from the first screen the user opens.
        opstartOpent_ = false;
        if (klaar) klaar(fout);
    });
}

// ---- Entry screens -------------------------------------------------------------------------

void MainWindowViewModel::VerlaatScherm(std::function<void()> verder)
{
    const auto* invoer = dynamic_cast<const IHeeftInvoer*>(currentView());
    // Goes on at once when the screen is not a form, when nothing was typed in it, or when the
    // user has already said yes to the step now running.
    if (verlatenToegestaan_ || invoer == nullptr || !invoer->HeeftIngevoerdeGegevens()) {
        verder();
        return;
    }
    // What the user typed is not thrown away without a yes.
    VraagBevestiging(QTekst(Teksten().BevestigFormulierVervangen()), [this, verder = std::move(verder)] {
        // The step may itself come back to this method while the form is still shown, as
        // OpenInvoerScherm does, and would then ask the same question twice. The permission holds
        // only during this call and is withdrawn also after an exception; work that the step
        // leaves for later has to ask again.
        const QScopedValueRollback<bool> toegestaan(verlatenToegestaan_, true);
        verder();
    });
}

bool MainWindowViewModel::magSluiten()
{
    const auto* invoer = dynamic_cast<const IHeeftInvoer*>(currentView());
    if (invoer == nullptr || !invoer->HeeftIngevoerdeGegevens()) return true;
    // The answer to the closing window cannot wait for the dialog. So closing is refused now, and
    // a yes closes the program afterwards through Exit; a no leaves everything as it was.
    VerlaatScherm([this] { Exit(); });
    return false;
}

void MainWindowViewModel::OpenInvoerScherm(std::optional<ChartType> soort, Afgerond fout)
{
    // A form the user has typed in is not replaced by a new one without a yes.
    VerlaatScherm([this, soort, fout = std::move(fout)] { OpenNieuwInvoerScherm(soort, fout); });
}

void MainWindowViewModel::OpenNieuwInvoerScherm(std::optional<ChartType> soort, Afgerond fout)
{
    // A new person with a natal chart without a kind, else a chart of that kind.
    const bool radix = !soort || *soort == ChartType::Geboortekaart;
    const SchermRij* rij = SchermRegister::VoorType(radix ? NieuweKaartViewModel::staticMetaObject
                                                          : NieuweHoroscoopViewModel::staticMetaObject);
    OpenScherm(*rij, nullptr, {}, radix ? QVariant() : QVariant(static_cast<int>(*soort)), std::move(fout));
}

void MainWindowViewModel::OpenRadixBewerken()
{
    // Edits the active chart and names the chart screen as the place to return to.
    OpenRadixBewerken(d_.Cache->ActieveKaart(), [this] { ToonChart(); });
}

void MainWindowViewModel::OpenRadixBewerken(Bewijs bewijs, std::function<void()> terug)
{
    // The caller supplies the proof and the way back, so a chart other than the active one can be
    // edited too. Errors are reported under the form's own register row.
    const SchermRij* rij = SchermRegister::VoorType(RadixBewerkenViewModel::staticMetaObject);
    OpenScherm(*rij, std::move(bewijs), std::move(terug), {}, FoutVanScherm(*rij));
}

} // namespace vdv
