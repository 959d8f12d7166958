/*
 * Loads the stored export choices once, keeps working copies of the sizes and the colour scheme,
 * and on each real change announces it, rechecks the export command and asks for a new preview. A
 * preview request also saves the choices, as a difference applied to the settings of that moment.
 * Saving and exporting run as steps of stappen_: the work function captures copies and not the
 * screen, and the ending functions update the screen's state. Derived screens join in through
 * VulKeuzes, OptiesGewijzigd and Exporteer, and hand their PDF writer to VoerExportUit.
 */
#include "desktop/export/KaartExportBasis.h"

#include "composition/ServiceContainer.h"
#include "core/base/FoutBericht.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/rendering/DashboardLayoutRecept.h"
#include "core/serialization/VededuveziJsonContext.h"
#include "desktop/diensten/ExportFoutSanering.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/rapport/ExportFoutTekst.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"

#include <QMetaObject>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

namespace vdv {

namespace {

// For display only: llround takes halves away from zero, so 16.5 shows as 17 and 13.6 as 14, while
// the size itself keeps its fraction.
QString ZonderDecimalen(double waarde)
{
    return QString::number(static_cast<long long>(std::llround(waarde)));
}

// The right column and the company zone as the standard placed them before the zones were
// laid out clear of each other: a stored layout that still holds them all, as every screen
// that showed the dashboard stored it, takes the standard's present places for them.
void VervangVorigeStandaard(DashboardZoneLayout& layout)
{
    // The numbers are matched exactly against what was stored, so they must stay as they are. All
    // five have to agree: with one zone at 0.74 instead of 0.733 the layout counts as the user's
    // own and none of it is touched. An empty zone compares unequal as well.
    const auto vrij = DashboardLayoutRecept::Pos;
    const bool vorige = layout.Planeetposities == vrij(0.733, 0.047, 0.234, 0.4, 2) &&
                        layout.Polariteiten == vrij(0.733, 0.461, 0.234, 0.118, 2) &&
                        layout.Elementen == vrij(0.733, 0.591, 0.234, 0.182, 2) &&
                        layout.Modaliteiten == vrij(0.733, 0.786, 0.234, 0.148, 2) &&
                        layout.Bedrijfsgegevens == vrij(0.63, 0.012, 0.34, 0.135, 3);
    if (!vorige) return;
    const DashboardZoneLayout nu = DashboardLayoutRecept::Standaard();
    // Only these five are replaced. The wheel, chart data, aspect grid and distribution took no
    // part in the comparison, so the user may have moved them and they keep their place.
    layout.Planeetposities = nu.Planeetposities;
    layout.Polariteiten = nu.Polariteiten;
    layout.Elementen = nu.Elementen;
    layout.Modaliteiten = nu.Modaliteiten;
    layout.Bedrijfsgegevens = nu.Bedrijfsgegevens;
}

// A stored layout whose wheel covers this much of the page is taken for a broken one.
bool WielZoneTeGroot(const DashboardZoneLayout& layout)
{
    // Either limit is enough, and the limit itself counts: a width of 0.6 is too large, 0.59 with
    // a height of 0.89 is not. A layout without a wheel zone passes, since the wheel then gets its
    // standard place.
    return layout.Wiel && (layout.Wiel->Hoogte >= 0.9 || layout.Wiel->Breedte >= 0.6);
}

// The dashboard's nine zones as loaded: the standard, with each zone a sound stored layout
// holds in its place.
DashboardZoneLayout GeladenZones(const PrintExportInstellingen& k, bool opgeslagen)
{
    DashboardZoneLayout zones = DashboardLayoutRecept::Standaard();
    // A wheel that is too large rejects the whole stored layout, not just its own zone. The order
    // of the tests matters: k.Dashboard is dereferenced only once it is known to hold a value.
    if (!opgeslagen || !k.Dashboard || WielZoneTeGroot(*k.Dashboard)) return zones;
    // Zone by zone: a zone the file does not hold keeps its standard place.
    const DashboardZoneLayout& d = *k.Dashboard;
    // The pairs hold pointers, so the copies made by the loop still write into zones. The first
    // pair is spelled out because the element type is deduced from it; the bare braces after it
    // cannot supply one. A zone left out of this list would stay at its standard place whatever
    // the file says.
    for (auto [zone, bron] : {std::pair{&zones.Wiel, &d.Wiel},
                              {&zones.Metadata, &d.Metadata},
                              {&zones.Aspectgrid, &d.Aspectgrid},
                              {&zones.Planeetverdeling, &d.Planeetverdeling},
                              {&zones.Planeetposities, &d.Planeetposities},
                              {&zones.Polariteiten, &d.Polariteiten},
                              {&zones.Elementen, &d.Elementen},
                              {&zones.Modaliteiten, &d.Modaliteiten},
                              {&zones.Bedrijfsgegevens, &d.Bedrijfsgegevens}})
        if (*bron) *zone = *bron;
    VervangVorigeStandaard(zones);
    return zones;
}

// No settings service and no stored choices both give the defaults. The result cannot show which
// it was, so the constructor asks has_value separately.
PrintExportInstellingen Opgeslagen(const std::shared_ptr<AppSettingsService>& instellingen)
{
    return instellingen ? instellingen->Huidig()->PrintExport.value_or(PrintExportInstellingen{})
                        : PrintExportInstellingen{};
}

} // namespace

KaartExportBasis::Diensten KaartExportBasis::Diensten::Uit(const ServiceContainer& c)
{
    Diensten d;
    d.Instellingen = c.GeefAlsEr<AppSettingsService>();
    d.Ephemeris = c.GeefAlsEr<IEphemerisService>();
    d.Platform = c.GeefAlsEr<IPlatformService>();
    d.Logger = c.GeefAlsEr<ISternwaldLogger>();
    d.Tijdzones = c.GeefAlsEr<ITimezoneService>();
    d.Wielen = c.GeefAlsEr<WielOmgevingPerTaal>();
    return d;
}

// The base is initialised first, so diensten.Logger is still there when it is read; only then is
// diensten moved into d_. k_ is loaded through d_ and verschil_ is built from k_, so the class
// must declare them in the order d_, k_, verschil_: members follow their declaration, not this
// list.
KaartExportBasis::KaartExportBasis(PrintExportGegevens gegevens, std::function<void()> terug, Diensten diensten,
                                   ITaakUitvoerder& uitvoerder, QObject* ouder)
    : ExportBasisViewModel(uitvoerder, diensten.Logger, "[PdfVoorvertoning] voorvertoning mislukt", ouder),
      g_(std::move(gegevens)), d_(std::move(diensten)), stappen_(uitvoerder), k_(Opgeslagen(d_.Instellingen)),
      terugNaar_(std::move(terug)), verschil_(k_, VededuveziJsonContext::PrintExportInstellingen())
{
    // From here on d_.Logger can be called without a null test, which the functions below rely on.
    d_.Logger = NullSternwaldLogger::OfNull(std::move(d_.Logger));
    const bool opgeslagen = d_.Instellingen && d_.Instellingen->Huidig()->PrintExport.has_value();
    if (!opgeslagen) {
        // Without stored choices the house rulers start as the wheel on screen shows them, or off
        // when there are no wheel settings. Once something is stored, the user's own choice goes
        // before the wheel's.
        k_.InclKlassiekeHeersersInHuizen = g_.WielInstellingen && g_.WielInstellingen->ToonKlassiekeHuisheersers;
        k_.InclModerneHeersersInHuizen = g_.WielInstellingen && g_.WielInstellingen->ToonModerneHuisheersers;
    }
    // These working copies are what the setters change; k_ keeps the loaded sizes until Keuzes
    // merges the two. The outer ring's size is not loaded here.
    wielGrootte_ = k_.WielGroottePt;
    symbool_ = k_.SymboolGrootte;
    teken_ = k_.TekenGrootte;
    schemaIndex_ = WielSchemaKeuze::IndexVan(k_.KleurSchemaCode);
    if (d_.Instellingen) {
        const auto s = d_.Instellingen->Huidig();
        bedrijf_ = s->Bedrijfsgegevens && s->Bedrijfsgegevens->HeeftGegevens();
    }
    // Company details that are not there cannot be shown, whatever was stored.
    k_.ToonBedrijfsgegevens = opgeslagen && k_.ToonBedrijfsgegevens && bedrijf_;
    // Filled even when nothing was stored, so a derived constructor finds a layout in k_.Dashboard
    // in every case.
    k_.Dashboard = GeladenZones(k_, opgeslagen);
    MaakGrootteCommands();
    // OptiesGewijzigd and ZetBezig use exporteer_ without a test, so no setter may run before this
    // line. The virtual Exporteer is reached from inside the lambda, at the press of the button,
    // when the derived object is complete; called directly from this constructor it would not
    // reach the override.
    exporteer_ = new Command([this](const QVariant&) { Exporteer(); }, [this] { return KanNuExporteren(); }, this);
    terug_ = new Command(
        [this](const QVariant&) {
            // The choices are saved first and the screen left afterwards. SlaKeuzesOp also calls
            // this function when the write fails or there is no settings service, so neither keeps
            // the user on the screen.
            SlaKeuzesOp([this] {
                // After the write's own handler has ended: going back lets this screen go.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (terugNaar_) terugNaar_();
                    },
                    Qt::QueuedConnection);
            });
        },
        this);
}

KaartExportBasis::~KaartExportBasis() = default;

void KaartExportBasis::MaakGrootteCommands()
{
    // The lambdas read the size and its bounds at each press, not now, so every step starts from
    // the current value. The commands have this screen as parent and go with it.
    const auto stap = [this](auto zet) { return new Command([zet](const QVariant&) { zet(); }, this); };
    wielGroter_ = stap([this] { SetWielGroottePt(WielMaat().Groter(wielGrootte_)); });
    wielKleiner_ = stap([this] { SetWielGroottePt(WielMaat().Kleiner(wielGrootte_)); });
    symboolGroter_ = stap([this] { SetSymboolGrootte(SymboolMaat().Groter(symbool_)); });
    symboolKleiner_ = stap([this] { SetSymboolGrootte(SymboolMaat().Kleiner(symbool_)); });
    tekenGroter_ = stap([this] { SetTekenGrootte(TekenMaat().Groter(teken_)); });
    tekenKleiner_ = stap([this] { SetTekenGrootte(TekenMaat().Kleiner(teken_)); });
    // Unset, the outer ring's glyphs are 0.85 × the symbol size: the steps start there.
    buitenRingGroter_ =
        stap([this] { SetBuitenRingSymboolGrootte(BuitenRingMaat().Groter(GetekendeBuitenRingSymboolGrootte())); });
    // The first step also ends the following of the symbol size. With symbool_ at 20 it starts
    // from 17; the result is then kept in buitenRing_, and as long as that is above zero a later
    // change of symbool_ no longer moves the ring.
    buitenRingKleiner_ =
        stap([this] { SetBuitenRingSymboolGrootte(BuitenRingMaat().Kleiner(GetekendeBuitenRingSymboolGrootte())); });
}

void KaartExportBasis::Dispose(bool disposing)
{
    // Cancelled before the base disposes, because the endings of running steps use members and
    // signals of this screen.
    if (disposing) stappen_.AnnuleerAlles();
    ExportBasisViewModel::Dispose(disposing);
}

// ---- Texts ----------------------------------------------------------------------------------

QString KaartExportBasis::RadixNaam() const
{
    return QTekst(g_.PersoonNaam);
}

QString KaartExportBasis::GeboorteInfo() const
{
    if (!g_.Radix_) return {};
    const Radix& r = *g_.Radix_;
    std::string tekst = ParvekPdfExportService::KopDatumTijdTekst(r, false, " ", d_.Tijdzones);
    const std::string plaats = PlaatsLabelLokalisatie::Vertaal(r.Plaatsnaam, r.Latitude, r.Longitude);
    // The separator comes with the place, so a chart without a place name does not end in a loose
    // dot.
    if (!plaats.empty()) tekst += " · " + plaats;
    return QTekst(tekst);
}

void KaartExportBasis::OnLanguageChanged()
{
    // The names follow the language; the chosen scheme stays the one of the same code. The
    // document's own texts are those of the language at the time it is made.
    emit tekstenChanged();
    if (status_.Vernieuw()) emit statusTekstChanged();
    VraagVoorvertoning();
}

// ---- Choices --------------------------------------------------------------------------------

QStringList KaartExportBasis::WielSchemaNamen() const
{
    QStringList namen;
    for (const WielSchemaKeuze& k : WielSchemaKeuze::BouwWielSchemas()) namen << QTekst(k.Naam);
    return namen;
}

void KaartExportBasis::SetWielSchemaIndex(int index)
{
    // Keeps schemaIndex_ within the list, which Keuzes and GeselecteerdWielSchema rely on when
    // they index without a test. A selection control with nothing chosen writes -1; the cast to
    // int makes that compare as negative and not as a huge unsigned number.
    if (index < 0 || index >= static_cast<int>(WielSchemaKeuze::Codes().size()) || index == schemaIndex_) return;
    schemaIndex_ = index;
    OptiesGewijzigd();
}

WielSchemaKeuze KaartExportBasis::GeselecteerdWielSchema() const
{
    // The same index picks a code from Codes() in Keuzes and a scheme here, so both lists must
    // have the same length and order, or the stored code would belong to another scheme than the
    // one drawn.
    return WielSchemaKeuze::BouwWielSchemas()[static_cast<std::size_t>(schemaIndex_)];
}

void KaartExportBasis::SetWielGroottePt(int pt)
{
    // Taken as given, without bounds; Keuzes brings the value within them in the copy it returns.
    if (pt == wielGrootte_) return;
    wielGrootte_ = pt;
    OptiesGewijzigd();
}

void KaartExportBasis::SetSymboolGrootte(double grootte)
{
    // Narrowed before comparing. As a double, 16.1 never equals the float made from it, so writing
    // the same value again would count as a change each time and start another preview and save.
    const auto g = static_cast<float>(grootte);
    if (g == symbool_) return;
    symbool_ = g;
    OptiesGewijzigd();
}

void KaartExportBasis::SetTekenGrootte(double grootte)
{
    const auto g = static_cast<float>(grootte);
    if (g == teken_) return;
    teken_ = g;
    OptiesGewijzigd();
}

void KaartExportBasis::SetBuitenRingSymboolGrootte(double grootte)
{
    // Zero or less means unset, so writing 0 lets the ring follow the symbol size again.
    const auto g = static_cast<float>(grootte);
    if (g == buitenRing_) return;
    buitenRing_ = g;
    OptiesGewijzigd();
}

QString KaartExportBasis::WielGrootteTekst() const
{
    return QString::number(wielGrootte_) + QStringLiteral(" pt");
}

QString KaartExportBasis::SymboolGrootteTekst() const
{
    return ZonderDecimalen(symbool_);
}

QString KaartExportBasis::TekenGrootteTekst() const
{
    return ZonderDecimalen(teken_);
}

double KaartExportBasis::GetekendeBuitenRingSymboolGrootte() const noexcept
{
    // With symbool_ at 16 and nothing set this gives 13.6: the label shows 14, but the step
    // buttons go on from 13.6.
    return buitenRing_ > 0 ? buitenRing_ : static_cast<float>(ExportMaten::BuitenRingStandaardFactor) * symbool_;
}

QString KaartExportBasis::BuitenRingSymboolGrootteTekst() const
{
    return ZonderDecimalen(GetekendeBuitenRingSymboolGrootte());
}

bool KaartExportBasis::HeeftBuitenRing() const noexcept
{
    return g_.RenderData && g_.RenderData->HeeftBuitenRing();
}

void KaartExportBasis::Zet(bool& veld, bool waarde)
{
    // veld should be a field of k_, since Keuzes starts from a copy of that; a flag kept elsewhere
    // is not stored unless VulKeuzes adds it.
    if (veld == waarde) return;
    veld = waarde;
    OptiesGewijzigd();
}

void KaartExportBasis::OptiesGewijzigd()
{
    emit optiesChanged();
    exporteer_->VerversKanUitvoeren();
    VraagVoorvertoning();
}

// ---- Settings -------------------------------------------------------------------------------

PrintExportInstellingen KaartExportBasis::Keuzes() const
{
    // Works on a copy, so the bounds apply to what is stored and the working sizes stay as
    // entered. VulKeuzes comes last and can therefore still overrule what is filled in here.
    PrintExportInstellingen k = k_;
    k.KleurSchemaCode = std::string(WielSchemaKeuze::Codes()[static_cast<std::size_t>(schemaIndex_)]);
    k.WielGroottePt = WielMaat().Begrens(wielGrootte_);
    k.SymboolGrootte = static_cast<float>(SymboolMaat().Begrens(symbool_));
    k.TekenGrootte = static_cast<float>(TekenMaat().Begrens(teken_));
    VulKeuzes(k);
    return k;
}

void KaartExportBasis::SlaKeuzesOp(std::function<void()> klaar)
{
    if (!d_.Instellingen) {
        // Here klaar runs before SlaKeuzesOp returns, while in the other cases it runs after the
        // write. Callers must be ready for both.
        if (klaar) klaar();
        return;
    }
    // The choices are taken now, so changes made while the write is waiting are left for the next
    // save.
    auto verschil = verschil_.Bouw(Keuzes());
    const auto pas = verschil.Pas;
    // The task holds the settings service by shared pointer and does not capture the screen. It
    // leaves the stop token unused, so cancelling does not break off a write halfway.
    stappen_.Voer(
        [instellingen = d_.Instellingen, pas](std::stop_token) {
            // Written whole even when the screen goes meanwhile.
            instellingen->WerkBij([&pas](AppSettings& a) {
                // The difference is applied to the settings as they are at the moment of writing,
                // not as they were when the screen opened. An empty result leaves PrintExport as
                // it is.
                if (auto nieuw = pas(a.PrintExport)) a.PrintExport = std::move(nieuw);
            });
        },
        [this, verschil = std::move(verschil), klaar] {
            // Confirmed only after a successful write. The failure branch below skips this, so
            // choices that did not reach the settings are not marked as stored.
            verschil_.Bevestig(verschil);
            if (klaar) klaar();
        },
        [this, klaar](std::exception_ptr fout) {
            d_.Logger->Waarschuwing("PrintExport instellingen opslaan: " + FoutBericht(fout));
            if (klaar) klaar();
        });
}

void KaartExportBasis::VoorvertoningGevraagd()
{
    SlaKeuzesOp();
}

// ---- The export -----------------------------------------------------------------------------

RapportOmgeving KaartExportBasis::MaakOmgeving() const
{
    RapportOmgeving o;
    // A plain pointer to the current texts, so they must outlive the making of the document. The
    // wheel context keeps its default when there is no wheel service or it has no current
    // environment.
    o.Teksten = &Teksten();
    o.Logger = d_.Logger;
    o.Tijdzones = d_.Tijdzones;
    if (d_.Wielen && d_.Wielen->Huidig()) o.Wiel = d_.Wielen->Huidig()->Context();
    return o;
}

void KaartExportBasis::ZetBezig(bool bezig)
{
    if (bezig == bezig_) return;
    bezig_ = bezig;
    emit isBezigChanged();
    exporteer_->VerversKanUitvoeren();
}

void KaartExportBasis::ZetStatus(QString tekst)
{
    if (status_.Zet(std::move(tekst))) emit statusTekstChanged();
}

void KaartExportBasis::ZetStatus(FoutTekst tekst)
{
    if (status_.Zet(std::move(tekst))) emit statusTekstChanged();
}

void KaartExportBasis::VoerExportUit(std::string titel, std::string naam,
                                     std::function<void(const std::string&)> schrijf, std::string regel,
                                     std::string foutRegel, std::shared_ptr<const OntbrekendeTekens> ontbrekend)
{
    // Set before anything else, so that the export command is rechecked before the step starts.
    // Every ending below takes it back as its first act.
    ZetBezig(true);
    ZetStatus(QTekst(Teksten().StatusBezig()));
    SlaKeuzesOp();

    // Three outcomes: no Pad means the user closed the dialog, Pad with Fout means the export
    // failed, and Pad alone means the file is there.
    struct Uitslag {
        std::optional<std::string> Pad;
        std::exception_ptr Fout;
    };
    stappen_.Voer<Uitslag>(
        [platform = d_.Platform, logger = d_.Logger, schrijf = std::move(schrijf), titel = std::move(titel),
         naam = std::move(naam), regel](std::stop_token) {
            Uitslag u;
            u.Pad = KiesPdfBestand(*platform, titel, naam);
            if (!u.Pad) return u;
            // Caught here and not left to the error function below, because that one does not know
            // the chosen path, which the log message needs.
            try {
                // Started after the dialog, so the logged time leaves out how long the user took
                // to choose a file.
                const auto begin = std::chrono::steady_clock::now();
                logger->Info(regel + " gestart");
                schrijf(*u.Pad);
                // Also a check: file_size throws when there is no file at the path, so a writer
                // that returned without making one ends as a failed export.
                const auto bytes = std::filesystem::file_size(*u.Pad);
                const auto ms =
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin)
                        .count();
                // Whole kilobytes, rounded down: 2047 bytes are logged as 1 KB and 1023 as 0 KB.
                logger->Info(regel + " voltooid: " + std::to_string(bytes / 1024) + " KB, " + std::to_string(ms) +
                             " ms");
            } catch (...) {
                u.Fout = std::current_exception();
            }
            return u;
        },
        [this, foutRegel, ontbrekend](Uitslag u) {
            ZetBezig(false);
            if (!u.Pad) {
                // Closing the dialog is no error; the text set at the start is removed and nothing
                // is logged.
                ZetStatus(QString());
                return;
            }
            if (u.Fout) {
                ZetStatus(ExportFoutTekst::Als(u.Fout));
                d_.Logger->Fout(foutRegel + ExportFoutSanering::SaneerExportFoutBericht(u.Fout, *u.Pad));
                return;
            }
            // ontbrekend is read after the writer has ended, so it holds what was noted along the
            // way. It may be null, and is then passed on as a null pointer.
            ZetStatus(QTekst(ExportFoutTekst::Opgeslagen(*u.Pad, ontbrekend.get(), Teksten())));
        },
        [this, foutRegel](std::exception_ptr fout) {
            // Reached for what is thrown outside the inner try, such as by the file dialog. There
            // is no path yet at that point, hence the empty one.
            ZetBezig(false);
            ZetStatus(ExportFoutTekst::Als(fout));
            d_.Logger->Fout(foutRegel + ExportFoutSanering::SaneerExportFoutBericht(fout, ""));
        });
}

} // namespace vdv
