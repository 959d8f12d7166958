/*
 * Keeps the state behind a chart screen about planetary rulers: the chosen options, the presets,
 * the reference date and the last calculated hierarchy. An option setter changes its field,
 * signals, re-detects the active preset, queues a small change on the stored settings and asks for
 * a recalculation. Queued changes wait in wachtend_, move to schrijvend_ while a write carries
 * them, and are laid over the stored record whenever the expected settings are needed. A
 * calculation starts from MaakHierarchieInvoer, runs in BerekenHierarchie and comes back through
 * ZetHierarchie. The constructor must load the settings before geinitialiseerd_ is set, because
 * until then no setter writes or recalculates.
 */
#include "desktop/heerschap/RulershipBaseViewModel.h"

#include "core/base/Enum.h"
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/settings/AppSettings.h"
#include "core/settings/HeersersPresets.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/dialogen/TextInvoerDialogViewModel.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/QmlGrens.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/weergave/Converters.h"
#include "desktop/weergave/JonesTypeExtensions.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/geschiedenis/StromingsgeschiedenisTeksten.h"
#include "localization/legenda/HeerserLegendaTeksten.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/klassiek/DagNachtBepaling.h"
#include "services/klassiek/HeerschapService.h"
#include "services/klassiek/HeersersHierarchieService.h"
#include "services/settings/AppSettingsService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QQuickItem>
#include <algorithm>

namespace vdv {

namespace {

// Works on its own copy and hands that back, so the caller's record stays as it was. A record
// without an essential part first gets one with default values; the change then applies to those
// defaults.
HeersersInstellingen MetEssentieel(HeersersInstellingen h, const std::function<void(EssentieeleInstellingen&)>& pas)
{
    EssentieeleInstellingen e = h.Essentieel.value_or(EssentieeleInstellingen{});
    pas(e);
    h.Essentieel = std::move(e);
    return h;
}

// "Title — Author (year)"; without a year the brackets stay out.
QString BronKop(const HistorischeBron& b)
{
    QString kop = QTekst(b.Titel) + QStringLiteral(" \u2014 ") + QTekst(b.Auteur);
    if (!b.Jaartal.empty()) kop += QStringLiteral(" (") + QTekst(b.Jaartal) + QStringLiteral(")");
    return kop;
}

} // namespace

// Picks the settings of one screen by its key. An unknown key and a screen that has nothing stored
// both give a default record, so callers need not tell the two apart. The result is a copy:
// changing it changes nothing in the application settings.
HeersersInstellingen RulershipBaseViewModel::SchermInstellingen(const AppSettings& s, std::string_view sleutel)
{
    const std::optional<HeersersInstellingen>* lid = nullptr;
    if (sleutel == "Heerschap") lid = &s.HeersersHeerschap;
    if (sleutel == "Digniteiten") lid = &s.HeersersDigniteiten;
    if (sleutel == "Tijdsheren") lid = &s.HeersersTijdsheren;
    if (sleutel == "Archetypen") lid = &s.HeersersArchetypen;
    return lid && *lid ? **lid : HeersersInstellingen{};
}

RulershipBaseViewModel::RulershipBaseViewModel(Argumenten a, std::string schermSleutel, HierarchieLensModus defaultLens,
                                               ITaakUitvoerder& uitvoerder, QObject* ouder)
    : WielViewModel(ouder), sleutel_(std::move(schermSleutel)), kaart_(std::move(a.Kaart)),
      posities_(std::move(a.Posities)), huizen_(std::move(a.Huizen)), horizon_(a.Horizon),
      analyzer_(std::move(a.Analyzer)), cache_(a.Cache), instellingen_(std::move(a.Instellingen)),
      terug_(std::move(a.Terug)), navigeer_(std::move(a.Navigeer)),
      logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))), dialogen_(a.Dialogen), klembord_(a.Klembord),
      uitvoerder_(uitvoerder), nu_(std::move(a.Nu)), wielData_(std::move(a.WielData)),
      displaySettings_(a.DisplaySettings ? std::move(a.DisplaySettings)
                                         : std::make_shared<const ChartDisplaySettings>()),
      tijdOnbekend_(a.TijdOnbekend), lens_(defaultLens), persoonlijkePresets_(new WaardeLijst(this)),
      levend_(std::make_shared<bool>(true)), stappen_(uitvoerder),
      opslag_(uitvoerder,
              [this](std::exception_ptr fout) {
                  MeldFout(*logger_, "[" + sleutel_ + "] Instellingen opslaan mislukt", fout);
              }),
      taak_(uitvoerder)
{
    // A missing chart holder and a holder without a chart end in the same error. These checks come
    // before the rest of the body because the lines below dereference the chart, the cache and the
    // settings without looking again.
    const auto radix = kaart_ ? kaart_->Kaart() : nullptr;
    if (!radix) throw ArgumentNullFout("kaart");
    if (!cache_) throw ArgumentNullFout("cache");
    if (!instellingen_) throw ArgumentNullFout("instellingen");
    if (!analyzer_) throw ArgumentNullFout("analyzer");

    // Remembered once and not updated afterwards: the positions and houses on this screen were
    // handed over at opening, so a later change of the global house system can be noticed by
    // comparing with this value.
    huisSysteemBijOpenen_ = instellingen_->Huidig()->HuisSysteem;
    naam_ = QTekst(a.Naam.value_or(radix->Label));
    kaartType_ = radix->Type;
    heeftKaartOverride_ = radix->HeersersOverride != nullptr;

    BepaalSekte(*radix);
    // Must come before MaakCommandos and the end of the constructor: the fields are filled
    // directly from the stored record, so loading neither signals nor writes the same values back.
    LaadInstellingenVanAppSettings(HuidigeSchermInstellingen());
    actieveTabIndex_ = cache_->GetSchermTabIndex(sleutel_);
    MaakCommandos();

    resetCommand_ = new Command([this](const QVariant&) { ResetReferentieDatum(); }, this);
    referentieDatum_ = ZoneVandaag();
    // The timer fires once after the last start, so stepping quickly through several dates costs
    // one recalculation instead of one for each step.
    referentieTimer_.setSingleShot(true);
    referentieTimer_.setInterval(ReferentieWachtMs);
    connect(&referentieTimer_, &QTimer::timeout, this, [this] {
        AanDeGrens([this] { TriggerHerberekening(); },
                   [this](std::exception_ptr f) { MeldFout(*logger_, "[" + sleutel_ + "] Herberekenen mislukt", f); });
    });

    taak_.ZetBezigGewijzigd([this](bool) { emit isBezigChanged(); });
    // From here on the setters write and recalculate. Set earlier, a setter called during
    // construction could queue a write for a screen that is still being built.
    geinitialiseerd_ = true;

    VolgWijzigingen();
}

// The chart's sect from the Sun and the Ascendant; without either it counts as a night
// chart, and says so in the log.
void RulershipBaseViewModel::BepaalSekte(const Radix& radix)
{
    // The result has three outcomes: day, night or undecided. Undecided is stored as night plus
    // sectOnbekend_, so code that depends on the sect must look at both fields and not at
    // isDagKaart_ alone.
    const auto dag = DagNachtBepaling::IsDagkaart(posities_.Vector(), horizon_);
    if (dag) {
        isDagKaart_ = *dag;
        sectOnbekend_ = false;
    } else {
        isDagKaart_ = false;
        sectOnbekend_ = true;
        logger_->Waarschuwing("[Heersers] Zon en/of ware Ascendant ontbreken in de posities — sect (dag/nacht) kon "
                              "niet bepaald worden; valt terug op 'nacht' voor de bestaande dag/nacht-afhankelijke "
                              "berekeningen");
    }
    // The lots of a composite follow the day formula: it has no moment of its own whose
    // sect could tell otherwise.
    isDagVoorLoten_ = isDagKaart_ || radix.Type == ChartType::Composiet;
}

// Builds the commands the screen binds to. Arguments arrive as QVariant and are converted here, so
// the methods behind them receive typed values. PasInstellingenToe uses pasHuisSysteemToeCommand_
// without a null check and may therefore not run before this method.
void RulershipBaseViewModel::MaakCommandos()
{
    terugCommand_ = new Command(
        [this](const QVariant&) {
            // Copied to a local first, so that the way back can still be called after Dispose
            // without reading a member of a view model that has been shut down.
            auto terug = terug_;
            Dispose();
            if (terug) terug();
        },
        this);
    kopieerCommand_ = new Command(
        [this](const QVariant&) {
            const QString tekst = BouwKopieerTekst();
            if (tekst.isEmpty()) return;
            // A clipboard passed in by the owner goes before the general one; when neither exists
            // the command does nothing.
            IKlembord* klembord = klembord_ ? klembord_ : ClipboardHelper::Get();
            if (klembord)
                ClipboardHelper::SetText(
                    tekst, [](bool) {}, {}, klembord);
        },
        this);
    navigeerCommand_ = new Command([this](const QVariant& p) { NavigeerNaar(p.toString()); }, this);
    laadPresetCommand_ = new Command(
        [this](const QVariant& p) {
            bool ok = false;
            const int nummer = p.toInt(&ok);
            // The bounds are checked before the cast, so no number outside 1 to 6 becomes a preset
            // value. For example \"3\" loads preset 3, while 0, 7 and \"abc\" are ignored, the
            // last because toInt reports failure.
            if (ok && nummer >= 1 && nummer <= 6) LaadPreset(static_cast<HeersersPresetNaam>(nummer));
        },
        this);
    laadPersoonlijkeCommand_ = new Command([this](const QVariant& p) { LaadPersoonlijkePreset(p.toString()); }, this);
    verwijderCommand_ = new Command([this](const QVariant& p) { VerwijderPersoonlijkePreset(p.toString()); }, this);
    hernoemCommand_ = new Command([this](const QVariant& p) { HernoemPersoonlijkePreset(p.toString()); }, this);
    slaOpCommand_ = new Command([this](const QVariant&) { SlaHuidigeInstellingenOpAlsPreset(); }, this);
    pasHuisSysteemToeCommand_ = new Command(
        [this](const QVariant&) {
            if (!aanbevolenHuisSysteem_) return;
            // The value is copied out before the work is handed over. The work captures the
            // service and this copy, not the view model, so it does not depend on the screen still
            // existing or on the recommendation staying the same.
            const HouseSystem systeem = *aanbevolenHuisSysteem_;
            stappen_.Voer(
                [dienst = instellingen_, systeem](std::stop_token ct) {
                    dienst->WerkBij([systeem](AppSettings& s) { s.HuisSysteem = systeem; }, ct);
                },
                [this] { emit huisSysteemHintChanged(); },
                [this](std::exception_ptr fout) {
                    MeldFout(*logger_, "[" + sleutel_ + "] Huissysteem opslaan mislukt", fout);
                });
        },
        [this] { return aanbevolenHuisSysteem_.has_value(); }, this);
}

// The selected planet of the chart state cache and the changes of the settings, told on
// the user-interface thread while the screen lives.
void RulershipBaseViewModel::VolgWijzigingen()
{
    planeetVerbinding_ = connect(cache_, &ChartStateCache::geselecteerdePlaneetVeranderd, this,
                                 [this](std::optional<AstroPoint> p) { OnGeselecteerdePlaneetVeranderd(p); });
    // The callback holds a weak reference to the life token. A queued call can still be waiting
    // when the screen closes; the token is then gone, lock() yields null and the captured this is
    // not touched. A strong reference here would keep the token alive and defeat the check.
    std::weak_ptr<bool> levend = levend_;
    instellingenAbonnement_ = instellingen_->AbonneerGewijzigd([this, levend](AppSettingsService&) {
        // Raised on the thread that wrote: the hint is told on the user-interface thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, levend] {
                if (levend.lock()) OnInstellingenGewijzigd();
            },
            Qt::QueuedConnection);
    });
}

// Repeats the part of Dispose that matters when the object is destroyed without it. The token goes
// first, so calls still in the queue find it expired, and the zero in instellingenAbonnement_
// prevents cancelling a subscription twice.
RulershipBaseViewModel::~RulershipBaseViewModel()
{
    levend_.reset();
    if (instellingenAbonnement_ != 0) instellingen_->OpzeggenGewijzigd(instellingenAbonnement_);
    instellingenAbonnement_ = 0;
}

// Stops what could still call back into this object: the timer, the running calculation, the
// settings subscription and the planet connection. The base class comes last, after the sources
// here have gone quiet. Running it twice does no harm to the subscription, because the number is
// set to zero after cancelling.
void RulershipBaseViewModel::Dispose(bool disposing)
{
    if (disposing) {
        referentieTimer_.stop();
        taak_.Annuleer();
        levend_.reset();
        if (instellingenAbonnement_ != 0) instellingen_->OpzeggenGewijzigd(instellingenAbonnement_);
        instellingenAbonnement_ = 0;
        disconnect(planeetVerbinding_);
    }
    WielViewModel::Dispose(disposing);
}

void RulershipBaseViewModel::OnInstellingenGewijzigd()
{
    emit huisSysteemHintChanged();
    emit toegankelijkheidChanged();
}

// Gives 0 when no accessibility settings are stored; otherwise the numeric value of the stored
// mode.
int RulershipBaseViewModel::KleurenblindModusWaarde() const
{
    const auto& t = instellingen_->Huidig()->Toegankelijkheid;
    return t ? AlsGetal(t->KleurenblindModus) : 0;
}

bool RulershipBaseViewModel::HoogContrast() const
{
    const auto& t = instellingen_->Huidig()->Toegankelijkheid;
    return t && t->HoogContrast;
}

// ---- Texts -------------------------------------------------------------------------------

QString RulershipBaseViewModel::SchermTitel() const
{
    return TitelPrefix() + QStringLiteral(" \u2014 ") + naam_;
}

void RulershipBaseViewModel::maakSnapshot(QObject* knop)
{
    // The cast gives null both for a null argument and for an object that is not a visual item, so
    // one test covers both cases.
    auto* item = qobject_cast<QQuickItem*>(knop);
    if (item == nullptr || dialogen_ == nullptr) return;
    SnapshotService::MaakSnapshotViaKnop(item, TitelPrefix(), *dialogen_, uitvoerder_);
}

QString RulershipBaseViewModel::SchermSleutelQt() const
{
    return QTekst(sleutel_);
}

// True when Uranus, Neptune and Pluto are all missing from the positions. One of them is enough to
// make it false: a list with the Sun, the Moon and Pluto gives false.
bool RulershipBaseViewModel::IsBuitenplanetenWaarschuwing() const noexcept
{
    return std::none_of(posities_.begin(), posities_.end(), [](const PuntPositie& p) {
        return p.Punt == AstroPoint::Uranus || p.Punt == AstroPoint::Neptunus || p.Punt == AstroPoint::Pluto;
    });
}

// Compares with the system at opening, not with the previous setting. Switching from A to B makes
// this true, and switching back to A makes it false again.
bool RulershipBaseViewModel::KaartVerouderdDoorHuisSysteemWijziging() const
{
    return instellingen_->Huidig()->HuisSysteem != huisSysteemBijOpenen_;
}

// Two separate reasons show the hint: a recommendation that differs from the current system, or a
// system that changed since opening. After applying the recommendation the first reason disappears
// but the second appears, so the hint stays with another text.
bool RulershipBaseViewModel::ToonAanbevolenHuisSysteemHint() const
{
    return (aanbevolenHuisSysteem_ && *aanbevolenHuisSysteem_ != instellingen_->Huidig()->HuisSysteem) ||
           KaartVerouderdDoorHuisSysteemWijziging();
}

QString RulershipBaseViewModel::AanbevolenHuisSysteemHintTekst() const
{
    const HouseSystem huidig = instellingen_->Huidig()->HuisSysteem;
    // The message about a changed system goes before the recommendation, because the chart on
    // screen then no longer matches the setting. The test order here decides which text is seen
    // when both reasons hold.
    if (KaartVerouderdDoorHuisSysteemWijziging())
        return QTekst(Teksten().HeersersHuisSysteemGewijzigdMelding(AstroTeksten::HuisSysteemNaam(huidig)));
    if (!aanbevolenHuisSysteem_) return {};
    return QTekst(Teksten().HeersersAanbevolenHuisSysteemHint(AstroTeksten::HuisSysteemNaam(*aanbevolenHuisSysteem_),
                                                              AstroTeksten::HuisSysteemNaam(huidig)));
}

// Lists the names in the order of the enum's members. SetGekozenDecanatenIndex looks for a numeric
// value instead of a position, so a caller that passes a row number from this list relies on the
// members being numbered 0, 1, 2 and so on in this order.
QStringList RulershipBaseViewModel::DecanatenSystemen() const
{
    QStringList uit;
    for (const auto& lid : LedenVan<DecanatenSysteem>())
        uit << InstellingKeuzeNaamConverter::Naam(lid.Waarde, Teksten());
    return uit;
}

QStringList RulershipBaseViewModel::HeatMapModi() const
{
    QStringList uit;
    for (const auto& lid : LedenVan<HuisHeatMapModus>())
        uit << HuisHeatMapModusNaamConverter::Convert(QVariant::fromValue(lid.Waarde));
    return uit;
}

SymboolRijLijst RulershipBaseViewModel::Legenda() const
{
    return HeerserLegendaTeksten::VoorScherm(sleutel_, Teksten());
}

// Shows a dash until the first hierarchy has been set; the description below it stays empty in
// that same state.
QString RulershipBaseViewModel::JonesPatroonTekst() const
{
    return hierarchie_ ? JonesTypeExtensions::Naam(hierarchie_->JonesPatroon.Type, Teksten())
                       : QStringLiteral("\u2014");
}

QString RulershipBaseViewModel::JonesPatroonOmschrijving() const
{
    return hierarchie_ ? JonesTypeExtensions::Omschrijving(hierarchie_->JonesPatroon.Type, Teksten()) : QString();
}

QString RulershipBaseViewModel::BouwKopieerTekst() const
{
    return SchermTitel() + QStringLiteral("\n") + QString(40, QLatin1Char('-'));
}

QString RulershipBaseViewModel::Horoscooptype() const
{
    return QTekst(AstroTeksten::ChartTypeNaam(kaartType_, Teksten()));
}

QString RulershipBaseViewModel::HoroscooptypeRegel() const
{
    const IAppStrings& t = Teksten();
    return QTekst(t.LabelHoroscooptype()) + QTekst(AstroTeksten::DubbelePunt(t)) + Horoscooptype();
}

// The title, hint and pattern texts are looked up in the current language when they are read, so
// the signals are enough to refresh them. The hierarchy signal is among them because the Jones
// pattern's name and description are read through the hierarchy.
void RulershipBaseViewModel::OnLanguageChanged()
{
    emit titelChanged();
    emit huisSysteemHintChanged();
    emit tekstenChanged();
    emit hierarchieChanged();
    TriggerHerberekening();
}

// ---- Reference date and history ------------------------------------------------------------

KaartTijdzone RulershipBaseViewModel::Zone() const
{
    return KaartTijdzoneBron::Voor(*kaart_->Kaart());
}

// Uses the supplied clock if there is one, otherwise the system time in UTC. Code here that needs
// the current chart day goes through this method, so a fixed clock gives a repeatable day.
DateTimeOffset RulershipBaseViewModel::Nu() const
{
    return nu_ ? nu_() : DateTimeOffset::UtcNow();
}

// Today according to the wall clock of the chart's time zone, not that of the computer. At 23:30
// UTC on 3 May, a chart in a zone two hours ahead gives 4 May.
QDate RulershipBaseViewModel::ZoneVandaag() const
{
    const DateTime klok = Zone().NaarKaartTijd(Nu()).Wandklok;
    return QDate(klok.Year(), klok.Month(), klok.Day());
}

void RulershipBaseViewModel::SetReferentieDatum(const QDate& datum)
{
    // An invalid date is dropped and the old one stays. An equal date stops here as well, so a
    // control that writes back the value it has just received does not start another
    // recalculation.
    if (!datum.isValid() || datum == referentieDatum_) return;
    referentieDatum_ = datum;
    emit referentieDatumChanged();
    // Starting a running timer begins its wait again. The new date is signalled at once; only the
    // calculation waits until the date has been left alone for ReferentieWachtMs.
    referentieTimer_.start();
}

bool RulershipBaseViewModel::HeeftReferentieDatum() const
{
    return referentieDatum_ != ZoneVandaag();
}

// Turns the history texts for this screen and language into nested maps and lists that a QML view
// can read without knowing the C++ types. The keys are plain strings that the compiler does not
// check, so renaming one means changing its readers too.
void RulershipBaseViewModel::VulStromingsgeschiedenisIn()
{
    const StromingsgeschiedenisData d =
        StromingsgeschiedenisTeksten::VoorOnderwerp(sleutel_, LocalizationService::Instance().LanguageCode());
    QVariantMap m;
    m[QStringLiteral("korteIntroductie")] = QTekst(d.KorteIntroductie);
    m[QStringLiteral("oorsprongTekst")] = QTekst(d.OorsprongTekst);
    m[QStringLiteral("evolutieTekst")] = QTekst(d.EvolutieTekst);
    QVariantList bronnen;
    for (const HistorischeBron& b : d.Bronnen)
        bronnen << QVariantMap{{QStringLiteral("kop"), BronKop(b)},
                               {QStringLiteral("titel"), QTekst(b.Titel)},
                               {QStringLiteral("auteur"), QTekst(b.Auteur)},
                               {QStringLiteral("jaartal"), QTekst(b.Jaartal)},
                               {QStringLiteral("korteOmschrijving"), QTekst(b.KorteOmschrijving)}};
    m[QStringLiteral("bronnen")] = bronnen;
    QVariantList onderbouwingen;
    for (const ToggleOnderbouwing& o : d.Onderbouwingen)
        onderbouwingen << QVariantMap{{QStringLiteral("toggleNaam"), QTekst(o.ToggleNaam)},
                                      {QStringLiteral("wanneerToegevoegd"), QTekst(o.WanneerToegevoegd)},
                                      {QStringLiteral("doorWie"), QTekst(o.DoorWie)},
                                      {QStringLiteral("rationale"), QTekst(o.Rationale)},
                                      {QStringLiteral("tegenargument"), QTekst(o.Tegenargument)}};
    m[QStringLiteral("onderbouwingen")] = onderbouwingen;
    QVariantList verwijzingen;
    for (const CrossReference& c : d.CrossReferences)
        verwijzingen << QVariantMap{{QStringLiteral("tekst"), QTekst(c.Tekst)},
                                    {QStringLiteral("doelScherm"), QTekst(c.DoelScherm)}};
    m[QStringLiteral("crossReferences")] = verwijzingen;
    stromingsgeschiedenis_ = m;
    emit stromingsgeschiedenisChanged();
}

// ---- Tab, options and their writes ----------------------------------------------------------

void RulershipBaseViewModel::SetActieveTabIndex(int index)
{
    if (index == actieveTabIndex_) return;
    actieveTabIndex_ = index;
    // Kept in the cache under the screen key. The constructor reads it back, so a screen opened
    // later on the same cache starts on the tab that was left.
    cache_->SetSchermTabIndex(sleutel_, index);
    emit actieveTabIndexChanged();
}

HeersersInstellingen RulershipBaseViewModel::HuidigeSchermInstellingen() const
{
    return SchermInstellingen(*instellingen_->Huidig(), sleutel_);
}

// Gives the record as it will be once pending writes have landed: the stored settings, then the
// changes being written, then those still waiting. Without the last two, a quick second click
// would be judged against settings that miss the first.
HeersersInstellingen RulershipBaseViewModel::VerwachteSchermInstellingen() const
{
    // The changes are assignments: one that already reached the stored record changes
    // nothing when it is applied again.
    HeersersInstellingen h = HuidigeSchermInstellingen();
    // The older batch goes first, so that a later choice wins. If a write in progress sets modern
    // rulers on and a waiting change sets them off, the result is off.
    for (const Mutator& m : schrijvend_) h = m(std::move(h));
    for (const Mutator& m : wachtend_) h = m(std::move(h));
    return h;
}

// Lays the options shown on screen over the expected record. Parts with no field in this method,
// such as the triplicity system, keep their expected value, so preset detection and saving as a
// preset see the complete record.
HeersersInstellingen RulershipBaseViewModel::MaakResolver() const
{
    HeersersInstellingen h = MetEssentieel(VerwachteSchermInstellingen(), [this](EssentieeleInstellingen& e) {
        e.GebruikModerneHeersers = moderneHeersers_;
        e.Termen = ptolemaeischeTermen_ ? TermenSysteem::Ptolemaeisch : TermenSysteem::Egyptisch;
        e.Decanaten = decanaten_;
    });
    h.BuitenplanetenAlsHeersers = buitenplaneten_;
    return h;
}

// Goes through the setters, so each option that really changes signals and queues its own write,
// while equal values do nothing. Use LaadInstellingenVanAppSettings for loading without those
// effects.
void RulershipBaseViewModel::PasInstellingenToe(const HeersersInstellingen& h)
{
    const EssentieeleInstellingen e = h.Essentieel.value_or(EssentieeleInstellingen{});
    SetGebruikModerneHeersers(e.GebruikModerneHeersers);
    SetBuitenplanetenAlsHeersers(h.BuitenplanetenAlsHeersers);
    SetGebruikPtolemaeischeTermen(e.Termen == TermenSysteem::Ptolemaeisch);
    SetGekozenDecanaten(e.Decanaten);
    SetHeatMapModus(h.Lens ? h.Lens->HeatMap : HuisHeatMapModus::Geen);
    if (aanbevolenHuisSysteem_ != h.AanbevolenWeergaveHuisSysteem) {
        aanbevolenHuisSysteem_ = h.AanbevolenWeergaveHuisSysteem;
        // Whether the command may run depends on this field having a value, so it must be asked
        // again after the assignment.
        pasHuisSysteemToeCommand_->VerversKanUitvoeren();
        emit huisSysteemHintChanged();
    }
}

// Fills the fields directly, without signals or writes, for use during construction. The options
// come from the record of this screen, but the personal presets come from the shared ruler
// settings and are copied into presets_.
void RulershipBaseViewModel::LaadInstellingenVanAppSettings(const HeersersInstellingen& h)
{
    const EssentieeleInstellingen e = h.Essentieel.value_or(EssentieeleInstellingen{});
    moderneHeersers_ = e.GebruikModerneHeersers;
    buitenplaneten_ = h.BuitenplanetenAlsHeersers;
    ptolemaeischeTermen_ = e.Termen == TermenSysteem::Ptolemaeisch;
    decanaten_ = e.Decanaten;
    heatMap_ = h.Lens ? h.Lens->HeatMap : HuisHeatMapModus::Geen;
    aanbevolenHuisSysteem_ = h.AanbevolenWeergaveHuisSysteem;
    const auto& globaal = instellingen_->Huidig()->Heersers;
    presets_ =
        globaal && globaal->AangepastePresets ? globaal->AangepastePresets->Vector() : std::vector<AangepastPreset>{};
    ZetPresetNamen();
    // When the record matches no built-in preset, the choice counts as custom.
    preset_ = HeersersPresets::DetecteerActief(h).value_or(HeersersPresetNaam::Aangepast);
}

// Rebuilds the whole list of names in the order of presets_. It must run after each change to
// presets_, since nothing else keeps the two in step. A preset without a name shows as empty text.
void RulershipBaseViewModel::ZetPresetNamen()
{
    QList<QVariant> namen;
    for (const AangepastPreset& p : presets_) namen << QTekst(p.Naam.value_or(""));
    persoonlijkePresets_->Vervang(std::move(namen));
}

// Follows the pattern shared by the stored options: stop on an equal value, set the field, signal,
// then queue a change that touches this one option. The field must be set first because preset
// detection reads it. Sending one assignment instead of a whole record leaves other stored options
// alone.
void RulershipBaseViewModel::SetGebruikModerneHeersers(bool aan)
{
    if (aan == moderneHeersers_) return;
    moderneHeersers_ = aan;
    emit optiesChanged();
    HerberekenEnUpdatePreset([aan](HeersersInstellingen h) {
        return MetEssentieel(std::move(h), [aan](EssentieeleInstellingen& e) { e.GebruikModerneHeersers = aan; });
    });
}

void RulershipBaseViewModel::SetBuitenplanetenAlsHeersers(bool aan)
{
    if (aan == buitenplaneten_) return;
    buitenplaneten_ = aan;
    emit optiesChanged();
    HerberekenEnUpdatePreset([aan](HeersersInstellingen h) {
        h.BuitenplanetenAlsHeersers = aan;
        return h;
    });
}

void RulershipBaseViewModel::SetGebruikPtolemaeischeTermen(bool aan)
{
    if (aan == ptolemaeischeTermen_) return;
    ptolemaeischeTermen_ = aan;
    emit optiesChanged();
    HerberekenEnUpdatePreset([aan](HeersersInstellingen h) {
        return MetEssentieel(std::move(h), [aan](EssentieeleInstellingen& e) {
            e.Termen = aan ? TermenSysteem::Ptolemaeisch : TermenSysteem::Egyptisch;
        });
    });
}

void RulershipBaseViewModel::SetGekozenDecanaten(DecanatenSysteem systeem)
{
    if (systeem == decanaten_) return;
    decanaten_ = systeem;
    emit optiesChanged();
    HerberekenEnUpdatePreset([systeem](HeersersInstellingen h) {
        return MetEssentieel(std::move(h), [systeem](EssentieeleInstellingen& e) { e.Decanaten = systeem; });
    });
}

// An index that matches no member changes nothing.
void RulershipBaseViewModel::SetGekozenDecanatenIndex(int index)
{
    for (const auto& lid : LedenVan<DecanatenSysteem>())
        if (static_cast<int>(lid.Waarde) == index) return SetGekozenDecanaten(lid.Waarde);
}

// Differs from the other option setters: it recalculates but queues no write and does not detect
// the preset again.
void RulershipBaseViewModel::SetHeatMapModus(HuisHeatMapModus modus)
{
    if (modus == heatMap_) return;
    heatMap_ = modus;
    emit heatMapChanged();
    // The intensities follow the mode; the trees stay.
    if (geinitialiseerd_) TriggerHerberekening();
}

void RulershipBaseViewModel::SetHeatMapModusIndex(int index)
{
    for (const auto& lid : LedenVan<HuisHeatMapModus>())
        if (static_cast<int>(lid.Waarde) == index) return SetHeatMapModus(lid.Waarde);
}

// The caller must have set its field already, because MaakResolver reads the fields to find the
// matching preset. During construction it does nothing.
void RulershipBaseViewModel::HerberekenEnUpdatePreset(Mutator mutator)
{
    if (!geinitialiseerd_) return;
    ZetPreset(HeersersPresets::DetecteerActief(MaakResolver()).value_or(HeersersPresetNaam::Aangepast));
    PersisteerSchermInstellingen(std::move(mutator));
}

void RulershipBaseViewModel::ZetPreset(HeersersPresetNaam preset)
{
    if (preset == preset_) return;
    preset_ = preset;
    emit huidigePresetChanged();
}

void RulershipBaseViewModel::PersisteerSchermInstellingen(Mutator mutator)
{
    if (!geinitialiseerd_) return;
    PersisteerSchermInstellingenZonderHerberekening(std::move(mutator));
    TriggerHerberekening();
}

// Stores a change without starting a calculation, for callers that make several changes and
// recalculate once at the end. The change is queued before the preset is detected, so that the
// expected record already contains it.
void RulershipBaseViewModel::PersisteerSchermInstellingenZonderHerberekening(Mutator mutator)
{
    if (!geinitialiseerd_) return;
    wachtend_.push_back(std::move(mutator));
    SchrijfWachtende();
    ZetPreset(HeersersPresets::DetecteerActief(MaakResolver()).value_or(HeersersPresetNaam::Aangepast));
}

void RulershipBaseViewModel::SchrijfWachtende()
{
    // The writes never overtake each other; the changes that wait when a write begins go in
    // it together, in the order they were made.
    opslag_.Schrijf(
        [this] {
            // Taking the whole queue lets several quick changes share one write. They are also
            // kept in schrijvend_, because they have left the queue but are not yet in the stored
            // record, and VerwachteSchermInstellingen would otherwise lose them for a moment.
            std::vector<Mutator> mutators = std::move(wachtend_);
            wachtend_.clear();
            schrijvend_ = mutators;
            ++schrijfnummer_;
            return achtergrond::ZonderUitslag(
                [dienst = instellingen_, sleutel = sleutel_, mutators = std::move(mutators)](std::stop_token ct) {
                    // An earlier write may already have taken the changes this one was requested
                    // for; there is then nothing to store.
                    if (mutators.empty()) return;
                    dienst->WerkSchermHeersersBij(
                        sleutel,
                        [mutators](HeersersInstellingen h) {
                            // Applied to the record the service hands in, not to a copy made at
                            // the click, so that values stored in the meantime survive unless a
                            // change assigns them.
                            for (const Mutator& m : mutators) h = m(std::move(h));
                            return h;
                        },
                        ct);
                },
                {});
        },
        [this, nummer = schrijfnummer_ + 1](std::exception_ptr) {
            // The write that carried these changes is over (stored, or its failure logged):
            // they are no longer expected, unless a newer write has begun with its own.
            if (nummer == schrijfnummer_) schrijvend_.clear();
        });
}

void RulershipBaseViewModel::LogToggleChange(std::string_view naam, std::string_view waarde)
{
    logger_->Info("[" + sleutel_ + "] " + std::string(naam) + "=" + std::string(waarde));
}

// ---- Presets -------------------------------------------------------------------------------

void RulershipBaseViewModel::PasPresetToe(const HeersersInstellingen& h, HeersersPresetNaam preset)
{
    // The options go through their setters first, so the screen shows the preset's values and the
    // fields agree with the record that is queued below.
    PasInstellingenToe(h);
    NaPresetGeladen(h);
    // The whole record last: it lands after the option writes above.
    PersisteerSchermInstellingenZonderHerberekening([h](HeersersInstellingen) { return h; });
    // Set after the detection in the step above, which may name another preset. A personal preset
    // whose values equal a built-in one is thus still shown as custom.
    ZetPreset(preset);
    TriggerHerberekening();
}

void RulershipBaseViewModel::LaadPreset(HeersersPresetNaam preset)
{
    // A preset without a definition is ignored and the current options stay.
    const HeersersInstellingen* waarden = HeersersPresets::Definities().Zoek(preset);
    if (waarden == nullptr) return;
    PasPresetToe(*waarden, preset);
}

void RulershipBaseViewModel::LaadPersoonlijkePreset(const QString& naam)
{
    const std::string n = StdTekst(naam);
    const auto it =
        std::find_if(presets_.begin(), presets_.end(), [&](const AangepastPreset& p) { return p.Naam == n; });
    // An unknown name and a preset without settings are both ignored, so the options are not
    // replaced by defaults.
    if (it == presets_.end() || !it->Instellingen) return;
    PasPresetToe(*it->Instellingen, HeersersPresetNaam::Aangepast);
}

// Asks first and deletes after a yes. Without a dialog host the question cannot be asked, and
// nothing is deleted.
void RulershipBaseViewModel::VerwijderPersoonlijkePreset(const QString& naam)
{
    if (!dialogen_) return;
    const QString vraag = QTekst(Teksten().PresetVerwijderenVraagFormaat()).replace(QStringLiteral("{0}"), naam);
    BevestigDialogViewModel::Vraag(*dialogen_, vraag, this, [this, naam](bool ja, bool) {
        if (ja) VerwijderPersoonlijkePresetZonderVragen(naam);
    });
}

// Removes the preset from the list at once and then from the settings. A copy and its position are
// kept, so that a failed delete can put it back where it was.
void RulershipBaseViewModel::VerwijderPersoonlijkePresetZonderVragen(const QString& naam)
{
    const std::string n = StdTekst(naam);
    const auto it =
        std::find_if(presets_.begin(), presets_.end(), [&](const AangepastPreset& p) { return p.Naam == n; });
    if (it == presets_.end()) return;
    const auto index = static_cast<std::size_t>(it - presets_.begin());
    const AangepastPreset weg = *it;
    presets_.erase(it);
    ZetPresetNamen();
    stappen_.Voer([dienst = instellingen_, n](std::stop_token ct) { dienst->VerwijderAangepastPreset(n, ct); }, [] {},
                  [this, weg, index](std::exception_ptr fout) {
                      logger_->Waarschuwing("[Heersers] Preset verwijderen mislukt: " + FoutBericht(fout));
                      // Put back only if no preset of that name has been added in the meantime.
                      // The position is limited to the present length: a preset that stood at
                      // index 3 in a list that now holds two goes to index 2, the end.
                      if (std::none_of(presets_.begin(), presets_.end(),
                                       [&](const AangepastPreset& p) { return p.Naam == weg.Naam; })) {
                          presets_.insert(
                              presets_.begin() + static_cast<std::ptrdiff_t>(std::min(index, presets_.size())), weg);
                          ZetPresetNamen();
                      }
                  });
}

void RulershipBaseViewModel::SlaHuidigeInstellingenOpAlsPreset()
{
    if (!dialogen_) return;
    const QString voorstel =
        QStringLiteral("Preset ") + QDateTime::currentDateTime().toString(QStringLiteral("dd-MM HH:mm"));
    auto dialoog = std::make_shared<TextInvoerDialogViewModel>(QTekst(Teksten().PresetNaamVraag()), voorstel);
    // The dialog can stay open longer than the screen. The guarded pointer becomes null when the
    // view model is destroyed, and IsDisposed covers one that has been closed but still exists.
    QPointer<RulershipBaseViewModel> zelf(this);
    dialogen_->Toon(dialoog, [zelf, dialoog] {
        if (!zelf || zelf->IsDisposed() || !dialoog->Bevestigd() || dialoog->Invoer().isEmpty()) return;
        // The settings are collected at confirmation, so a change made while the dialog is open is
        // part of the preset.
        zelf->VoegPersoonlijkePresetToe(dialoog->Invoer(), zelf->MaakResolver());
    });
}

// Unlike deleting, the list changes after the settings have been stored, so a failed save leaves
// no preset on screen that does not exist on disk. An existing preset of the same name is replaced
// in its place; a new name goes to the end.
void RulershipBaseViewModel::VoegPersoonlijkePresetToe(const QString& naam, HeersersInstellingen instellingen)
{
    if (!PastInNaamVeld(naam)) return;
    const std::string n = StdTekst(naam);
    stappen_.Voer([dienst = instellingen_, n,
                   instellingen](std::stop_token ct) { dienst->BewaarAangepastPreset(n, instellingen, ct); },
                  [this, n, instellingen] {
                      AangepastPreset nieuw = AangepastPreset::Maak(n, instellingen);
                      const auto it = std::find_if(presets_.begin(), presets_.end(),
                                                   [&](const AangepastPreset& p) { return p.Naam == n; });
                      if (it != presets_.end())
                          *it = std::move(nieuw);
                      else
                          presets_.push_back(std::move(nieuw));
                      ZetPresetNamen();
                  },
                  [this](std::exception_ptr fout) {
                      logger_->Waarschuwing("[Heersers] Preset opslaan mislukt: " + FoutBericht(fout));
                  });
}

bool RulershipBaseViewModel::PastInNaamVeld(const QString& naam) const
{
    // The name field takes no more; a longer name reaches here only past it, and is not saved.
    if (naam.toUcs4().size() <= TextInvoerDialogViewModel::MaxTekens) return true;
    logger_->Waarschuwing("[Heersers] Presetnaam van " + std::to_string(naam.toUcs4().size()) +
                          " tekens geweigerd: hooguit " + std::to_string(TextInvoerDialogViewModel::MaxTekens));
    return false;
}

// Opens the dialog with the present name filled in. The old name is captured because it identifies
// the preset when the answer arrives.
void RulershipBaseViewModel::HernoemPersoonlijkePreset(const QString& naam)
{
    if (!dialogen_) return;
    auto dialoog = std::make_shared<TextInvoerDialogViewModel>(QTekst(Teksten().PresetNieuweNaamVraag()), naam);
    QPointer<RulershipBaseViewModel> zelf(this);
    dialogen_->Toon(dialoog, [zelf, dialoog, naam] {
        if (!zelf || zelf->IsDisposed() || !dialoog->Bevestigd()) return;
        zelf->HernoemPersoonlijkePresetNaar(naam, dialoog->Invoer());
    });
}

// Trims the new name before the checks, so \" Test \" becomes \"Test\" and a name of only spaces
// is refused. An unchanged name stops here too, before the duplicate test would find the preset
// itself.
void RulershipBaseViewModel::HernoemPersoonlijkePresetNaar(const QString& oud, const QString& nieuw)
{
    const QString naam = nieuw.trimmed();
    if (naam.isEmpty() || naam == oud || !PastInNaamVeld(naam)) return;
    const std::string o = StdTekst(oud);
    const std::string n = StdTekst(naam);
    // A second preset of one name could no longer be told apart.
    if (std::any_of(presets_.begin(), presets_.end(), [&](const AangepastPreset& p) { return p.Naam == n; })) return;
    stappen_.Voer([dienst = instellingen_, o, n](std::stop_token ct) { dienst->HernoemAangepastPreset(o, n, ct); },
                  [this, o, n] {
                      // Searched again by the old name, because the list can have changed while
                      // the settings were being written; an iterator from before could be invalid.
                      const auto it = std::find_if(presets_.begin(), presets_.end(),
                                                   [&](const AangepastPreset& p) { return p.Naam == o; });
                      if (it == presets_.end()) return;
                      it->Naam = n;
                      ZetPresetNamen();
                  },
                  [this](std::exception_ptr fout) {
                      logger_->Waarschuwing("[Heersers] Preset hernoemen mislukt: " + FoutBericht(fout));
                  });
}

void RulershipBaseViewModel::NavigeerNaar(const QString& scherm)
{
    // A blank target is ignored, but another name is passed on exactly as received, including
    // spaces around it.
    if (scherm.trimmed().isEmpty() || !navigeer_) return;
    navigeer_(scherm);
}

// ---- Recalculation and hierarchy ---------------------------------------------------------------

void RulershipBaseViewModel::TriggerHerberekening()
{
    // Late signals, such as a change of language, can still arrive after closing; they must not
    // start a new calculation.
    if (IsDisposed()) return;
    Herbereken();
}

void RulershipBaseViewModel::MeldBerekenFout(std::exception_ptr fout)
{
    MeldFout(*logger_, "[" + sleutel_ + "] HerberekenAsync mislukt", fout);
}

// Hides a point only when the display settings say so explicitly. A point missing from the map is
// kept: with Pluto set to false and Chiron absent, Pluto drops out and Chiron stays.
std::vector<PuntPositie> RulershipBaseViewModel::ZichtbarePosities() const
{
    const auto& zichtbaar = displaySettings_->PlanetVisible;
    std::vector<PuntPositie> uit;
    for (const PuntPositie& p : posities_) {
        const bool* z = zichtbaar.Zoek(p.Punt);
        if (z == nullptr || *z) uit.push_back(p);
    }
    return uit;
}

// Collects everything the calculation needs in one value, so BerekenHierarchie can work from its
// argument without reading the changing fields of the screen. A new input for the calculation
// belongs in this struct.
RulershipBaseViewModel::HierarchieInvoer RulershipBaseViewModel::MaakHierarchieInvoer() const
{
    HierarchieInvoer in;
    in.Zichtbaar = ZichtbarePosities();
    in.Alle = posities_;
    in.Huizen = huizen_;
    in.Analyzer = analyzer_;
    in.Logger = logger_;
    in.ModerneHeersers = moderneHeersers_;
    in.Buitenplaneten = buitenplaneten_;
    // The sect-bound modes fall back to their sect-free partners when the sect is unknown.
    in.HeatMap = heatMap_;
    // An unknown sect is stored as night in isDagKaart_. Without these two replacements a
    // sect-bound heat map would show that fallback as if it were the chart's real sect.
    if (sectOnbekend_ && heatMap_ == HuisHeatMapModus::EssentieelTotaal) in.HeatMap = HuisHeatMapModus::Geen;
    if (sectOnbekend_ && heatMap_ == HuisHeatMapModus::Gecombineerd) in.HeatMap = HuisHeatMapModus::AccidenteelTotaal;
    in.Horizon = horizon_;
    in.IsDag = isDagKaart_;
    const EssentieeleInstellingen e = HuidigeSchermInstellingen().Essentieel.value_or(EssentieeleInstellingen{});
    in.ModerneDecanaten = e.Decanaten == DecanatenSysteem::Modern;
    in.PtolemaeischeTripliciteit = e.Tripliciteit == TripliciteitSysteem::Ptolemaeisch;
    in.PtolemaeischeTermen = ptolemaeischeTermen_;
    return in;
}

// Calculates the hierarchy and the house intensities from the same input, so the two belong
// together. The hierarchy receives the visible points and also the full list, while the
// intensities use the visible points alone.
RulershipBaseViewModel::HierarchieUitkomst RulershipBaseViewModel::BerekenHierarchie(const HierarchieInvoer& in)
{
    HierarchieUitkomst uit;
    uit.Data = std::make_shared<const HeerserHierarchieData>(HeersersHierarchieService::BerekenHierarchie(
        in.Zichtbaar, in.Huizen.Vector(), *in.Analyzer, in.ModerneHeersers, in.Buitenplaneten, in.Horizon,
        in.Logger.get(), std::span<const PuntPositie>(in.Alle.Vector())));
    const HeerschapService dienst(in.Logger);
    uit.Intensiteiten = std::make_shared<const std::map<int, double>>(
        dienst.BerekenHuisIntensiteiten(in.HeatMap, in.Zichtbaar, in.Huizen.Vector(), in.IsDag, in.ModerneDecanaten,
                                        in.PtolemaeischeTripliciteit, in.PtolemaeischeTermen));
    return uit;
}

// Replaces both results before the signal, so a listener that reads them does not combine a new
// hierarchy with old intensities.
void RulershipBaseViewModel::ZetHierarchie(HierarchieUitkomst uitkomst)
{
    hierarchie_ = std::move(uitkomst.Data);
    intensiteiten_ = std::move(uitkomst.Intensiteiten);
    emit hierarchieChanged();
}

} // namespace vdv
