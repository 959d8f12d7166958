#include "desktop/export/PrintExportViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/FoutBericht.h"
#include "core/calculation/HoroscoopStatistieken.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/serialization/VededuveziJsonContext.h"
#include "desktop/diensten/ExportFoutSanering.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/rapport/ExportFoutTekst.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/rapport/RapportSectieRijen.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"

#include <QMetaObject>
#include <QPointer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <mutex>

namespace vdv {

namespace {

QString ZonderDecimalen(double waarde)
{
    return QString::number(static_cast<long long>(std::llround(waarde)));
}

} // namespace

struct PrintExportViewModel::ObliquiteitCache {
    std::mutex Slot;
    bool Bekend = false;
    std::optional<double> Waarde;
};

// One report as the worker makes it: the data and choices of the moment it was asked for,
// and what it computes on the way.
struct PrintExportViewModel::Rapport {
    PrintExportGegevens Gegevens;
    PrintExportOpties Opties;
    std::shared_ptr<IEphemerisService> Ephemeris;
    std::shared_ptr<ObliquiteitCache> Obliquiteit;
    std::shared_ptr<const AppSettings> Instellingen;
    RapportOmgeving Omgeving;

    static std::optional<double> WareObliquiteit(ObliquiteitCache& cache, IEphemerisService* ephemeris,
                                                 const std::shared_ptr<Radix>& radix)
    {
        std::lock_guard slot(cache.Slot);
        if (cache.Bekend || !ephemeris || !radix) return cache.Waarde;
        // None for a chart without a birth moment: the report then takes the mean obliquity.
        cache.Waarde = ParvekPdfExportService::ObliquiteitVoor(*radix, *ephemeris);
        cache.Bekend = true;
        return cache.Waarde;
    }
    std::optional<double> Ayanamsa() const
    {
        if (!Instellingen || !Ephemeris || !Gegevens.Radix_ || Instellingen->ZodiacSysteem != ZodiacSystem::Siderisch)
            return std::nullopt;
        return Ephemeris->BerekenAyanamsaGraden(Gegevens.Radix_->GeboorteTijdUtc, Instellingen->Ayanamsa);
    }
    double ZodiacOffset() const { return Instellingen ? Instellingen->ZodiacOffset : 0.0; }
    pdf::PdfBytes Bytes() const
    {
        return ParvekPdfExportService::GenereerBytes(Gegevens, Opties,
                                                     WareObliquiteit(*Obliquiteit, Ephemeris.get(), Gegevens.Radix_),
                                                     Ayanamsa(), ZodiacOffset(), Omgeving);
    }
    void Schrijf(const std::string& pad) const
    {
        ParvekPdfExportService::Genereer(pad, Gegevens, Opties,
                                         WareObliquiteit(*Obliquiteit, Ephemeris.get(), Gegevens.Radix_), Ayanamsa(),
                                         ZodiacOffset(), Omgeving);
    }
};

PrintExportViewModel::Diensten PrintExportViewModel::Diensten::Uit(const ServiceContainer& c)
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

PrintExportViewModel::PrintExportViewModel(PrintExportGegevens gegevens, std::function<void()> terug, Diensten diensten,
                                           bool dashboardModus, ITaakUitvoerder& uitvoerder,
                                           SectieBerekening berekenSecties, QObject* ouder)
    : ExportBasisViewModel(uitvoerder, diensten.Logger, "[PdfVoorvertoning] voorvertoning mislukt", ouder),
      g_(std::move(gegevens)), terugNaar_(std::move(terug)), d_(std::move(diensten)), dashboard_(dashboardModus),
      stappen_(uitvoerder),
      k_(d_.Instellingen ? d_.Instellingen->Huidig()->PrintExport.value_or(PrintExportInstellingen{})
                         : PrintExportInstellingen{}),
      verschil_(k_, VededuveziJsonContext::PrintExportInstellingen()),
      obliquiteit_(std::make_shared<ObliquiteitCache>()), sectieBerekening_(std::move(berekenSecties)),
      wiel_(this, [this] { emit wielOmgevingChanged(); })
{
    d_.Logger = NullSternwaldLogger::OfNull(std::move(d_.Logger));
    const bool opgeslagen = d_.Instellingen && d_.Instellingen->Huidig()->PrintExport.has_value();
    if (!opgeslagen) {
        k_.InclKlassiekeHeersersInHuizen = g_.WielInstellingen && g_.WielInstellingen->ToonKlassiekeHuisheersers;
        k_.InclModerneHeersersInHuizen = g_.WielInstellingen && g_.WielInstellingen->ToonModerneHuisheersers;
    }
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
    progressies_ = HeeftProgressies();
    transities_ = HeeftTransities();
    levenslijn_ = HeeftLevenslijn();
    halfsommen_ = HeeftHalfsommen();
    aspectPatronen_ = HeeftAspectPatronen();
    LaadDashboard(opgeslagen);
    if (d_.Wielen) wiel_.Volg(d_.Wielen);

    wielGroter_ =
        new Command([this](const QVariant&) { SetWielGroottePt(std::min(wielGrootte_ + WielStap, WielMax)); }, this);
    wielKleiner_ =
        new Command([this](const QVariant&) { SetWielGroottePt(std::max(wielGrootte_ - WielStap, WielMin)); }, this);
    symboolGroter_ =
        new Command([this](const QVariant&) { SetSymboolGrootte(std::min(symbool_ + 1.0f, SymboolMax)); }, this);
    symboolKleiner_ =
        new Command([this](const QVariant&) { SetSymboolGrootte(std::max(symbool_ - 1.0f, SymboolMin)); }, this);
    tekenGroter_ = new Command([this](const QVariant&) { SetTekenGrootte(std::min(teken_ + 1.0f, TekenMax)); }, this);
    tekenKleiner_ = new Command([this](const QVariant&) { SetTekenGrootte(std::max(teken_ - 1.0f, TekenMin)); }, this);
    // Unset, the outer ring's glyphs are 0.85 × the symbol size: the steps start there.
    const auto buitenStart = [this] { return buitenRing_ > 0 ? buitenRing_ : 0.85f * symbool_; };
    buitenRingGroter_ =
        new Command([this, buitenStart](
                        const QVariant&) { SetBuitenRingSymboolGrootte(std::min(buitenStart() + 1.0f, SymboolMax)); },
                    this);
    buitenRingKleiner_ = new Command(
        [this, buitenStart](const QVariant&) {
            SetBuitenRingSymboolGrootte(std::max(buitenStart() - 1.0f, BuitenRingMin));
        },
        this);
    exporteer_ = new Command([this](const QVariant&) { Exporteer(); },
                             [this] { return !bezig_ && d_.Platform != nullptr && HeeftInhoud(); }, this);
    terug_ = new Command(
        [this](const QVariant&) {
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
    berekenSecties_ = new Command([this](const QVariant&) { BerekenSecties(); },
                                  [this] { return sectieBerekening_ && !berekenen_; }, this);
    MaakDashboardCommands();

    VraagVoorvertoning();
}

PrintExportViewModel::~PrintExportViewModel() = default;

void PrintExportViewModel::Dispose(bool disposing)
{
    if (disposing) {
        stappen_.AnnuleerAlles();
        ++sectieRun_; // a computation still running hands its answer to no one
    }
    ExportBasisViewModel::Dispose(disposing);
}

void PrintExportViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const bool statistieken = o.Parameter.toString() == QLatin1String(StatistiekenParameter);
    PrintExportGegevens g = o.Venster.BasisGegevens();
    if (!statistieken) {
        using S = ChartStateCache::Slot;
        // The screens last computed for this chart: their rows are the sections.
        g.Progressies = o.Cache.Last(S::Progressies);
        g.Transities = o.Cache.Last(S::Transities);
        g.Levenslijn = o.Cache.Last(S::Levenslijn);
        g.Heerschap = o.Cache.Last(S::Heerschap);
        g.Digniteiten = o.Cache.Last(S::Digniteiten);
        g.Tijdsheren = o.Cache.Last(S::Tijdsheren);
        g.Halfsommen = o.Cache.Last(S::Halfsommen);
        g.AspectPatronen = o.Cache.Last(S::AspectPatronen);
    }
    g.Statistieken = HoroscoopStatistieken::Bereken(g.Posities.Vector(), g.Huizen.Vector());
    // The chart report can compute the section screens that were not opened for the chart.
    SectieBerekening berekenSecties;
    if (!statistieken)
        berekenSecties = [&venster = o.Venster](std::function<void(PrintExportGegevens)> klaar,
                                                std::function<void(std::exception_ptr)> fout) {
            venster.BerekenAlleSecties(std::move(klaar), std::move(fout));
        };
    auto vm = MaakScherm<PrintExportViewModel>(std::move(g), o.Terug, Diensten::Uit(o.Diensten), statistieken,
                                               o.Uitvoerder, std::move(berekenSecties));
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

// ---- Texts ----------------------------------------------------------------------------------

QString PrintExportViewModel::SchermTitel() const
{
    const IAppStrings& t = Teksten();
    return QStringLiteral("Sternwald — ") + QTekst(dashboard_ ? t.TitelExporteerStatistieken() : t.TitelExporteerPdf());
}

QString PrintExportViewModel::RadixNaam() const
{
    return QTekst(g_.PersoonNaam);
}

QString PrintExportViewModel::GeboorteInfo() const
{
    if (!g_.Radix_) return {};
    const Radix& r = *g_.Radix_;
    std::string tekst = ParvekPdfExportService::KopDatumTijdTekst(r, false, " ", d_.Tijdzones);
    const std::string plaats = PlaatsLabelLokalisatie::Vertaal(r.Plaatsnaam, r.Latitude, r.Longitude);
    if (!plaats.empty()) tekst += " · " + plaats;
    return QTekst(tekst);
}

void PrintExportViewModel::OnLanguageChanged()
{
    // The names follow the language; the chosen scheme stays the one of the same code. The
    // report's own texts are those of the language at the time it is made.
    emit tekstenChanged();
    emit layoutKnopLabelChanged();
    if (status_.Vernieuw()) emit statusTekstChanged();
    VraagVoorvertoning();
}

// ---- Choices --------------------------------------------------------------------------------

QStringList PrintExportViewModel::WielSchemaNamen() const
{
    QStringList namen;
    for (const WielSchemaKeuze& k : WielSchemaKeuze::BouwWielSchemas()) namen << QTekst(k.Naam);
    return namen;
}

void PrintExportViewModel::SetWielSchemaIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(WielSchemaKeuze::Codes().size()) || index == schemaIndex_) return;
    schemaIndex_ = index;
    OptiesGewijzigd();
}

WielSchemaKeuze PrintExportViewModel::GeselecteerdWielSchema() const
{
    return WielSchemaKeuze::BouwWielSchemas()[static_cast<std::size_t>(schemaIndex_)];
}

// The setters take what they are given (a slider snaps to its own steps); the steps keep to
// the bounds.
void PrintExportViewModel::SetWielGroottePt(int pt)
{
    if (pt == wielGrootte_) return;
    wielGrootte_ = pt;
    OptiesGewijzigd();
}

void PrintExportViewModel::SetSymboolGrootte(double grootte)
{
    const auto g = static_cast<float>(grootte);
    if (g == symbool_) return;
    symbool_ = g;
    OptiesGewijzigd();
}

void PrintExportViewModel::SetTekenGrootte(double grootte)
{
    const auto g = static_cast<float>(grootte);
    if (g == teken_) return;
    teken_ = g;
    OptiesGewijzigd();
}

void PrintExportViewModel::SetBuitenRingSymboolGrootte(double grootte)
{
    const auto g = static_cast<float>(grootte);
    if (g == buitenRing_) return;
    buitenRing_ = g;
    OptiesGewijzigd();
}

QString PrintExportViewModel::WielGrootteTekst() const
{
    return QString::number(wielGrootte_) + QStringLiteral(" pt");
}

QString PrintExportViewModel::SymboolGrootteTekst() const
{
    return ZonderDecimalen(symbool_);
}

QString PrintExportViewModel::TekenGrootteTekst() const
{
    return ZonderDecimalen(teken_);
}

QString PrintExportViewModel::BuitenRingSymboolGrootteTekst() const
{
    return ZonderDecimalen(buitenRing_ > 0 ? buitenRing_ : 0.85f * symbool_);
}

void PrintExportViewModel::Zet(bool& veld, bool waarde)
{
    if (veld == waarde) return;
    veld = waarde;
    OptiesGewijzigd();
}

void PrintExportViewModel::OptiesGewijzigd()
{
    // The house rulers, the outer ring's size and the company details go into the dashboard too.
    InvalideerWielCache();
    emit optiesChanged();
    exporteer_->VerversKanUitvoeren();
    VraagVoorvertoning();
}

bool PrintExportViewModel::HeeftBuitenRing() const noexcept
{
    return g_.RenderData && g_.RenderData->HeeftBuitenRing();
}

PrintExportOpties PrintExportViewModel::BouwOpties() const
{
    PrintExportOpties o;
    o.InclDatumTijd = k_.InclDatumTijd;
    o.InclUtcTijd = k_.InclUtcTijd;
    o.InclGeboorteplaats = k_.InclGeboorteplaats;
    o.InclExacteLocatie = k_.InclExacteLocatie;
    o.InclKaartType = k_.InclKaartType;
    o.ToonBedrijfsgegevens = k_.ToonBedrijfsgegevens && bedrijf_;
    if (d_.Instellingen) o.Bedrijf = d_.Instellingen->Huidig()->Bedrijfsgegevens;
    o.Statistieken = k_.InclStatistieken && HeeftStatistieken();
    o.StatistiekenElement = k_.InclStatistiekenElement;
    o.StatistiekenKwaliteit = k_.InclStatistiekenKwaliteit;
    o.StatistiekenPolariteit = k_.InclStatistiekenPolariteit;
    o.Wiel = k_.InclWiel;
    o.WielAspecten = k_.InclAspectenInWiel;
    o.Posities = k_.InclPosities;
    o.Aspecten = k_.InclAspecten;
    o.Huizen = k_.InclHuizen;
    o.Progressies = progressies_;
    o.Transities = transities_;
    o.Levenslijn = levenslijn_;
    o.Halfsommen = halfsommen_;
    o.AspectPatronen = aspectPatronen_ && HeeftAspectPatronen();
    o.WielGroottePt = wielGrootte_;
    o.SymboolGrootte = symbool_;
    o.TekenGrootte = teken_;
    o.BuitenRingSymboolGrootte = HeeftBuitenRing() ? buitenRing_ : 0.0f;
    return o;
}

bool PrintExportViewModel::HeeftInhoud() const
{
    const PrintExportOpties o = BouwOpties();
    const bool statistieken =
        o.Statistieken && (o.StatistiekenElement || o.StatistiekenKwaliteit || o.StatistiekenPolariteit);
    return o.Wiel || o.Posities || o.Aspecten || o.Huizen || statistieken || (o.Progressies && HeeftProgressies()) ||
           (o.Transities && HeeftTransities()) || (o.Levenslijn && HeeftLevenslijn()) ||
           (o.Halfsommen && HeeftHalfsommen()) || o.AspectPatronen;
}

ChartDisplaySettings PrintExportViewModel::BouwWielInstellingen() const
{
    const ChartDisplaySettings basis = g_.WielInstellingen ? *g_.WielInstellingen : ChartDisplaySettings{};
    ChartDisplaySettings uit = basis.ShallowCopy();
    const ColorScheme huidig = uit.Colors ? *uit.Colors : ColorScheme{};
    uit.Colors = std::make_shared<ColorScheme>(
        WielSchemaKeuze::BouwSchema(WielSchemaKeuze::Codes()[static_cast<std::size_t>(schemaIndex_)], huidig));
    uit.ToonKlassiekeHuisheersers = k_.InclKlassiekeHeersersInHuizen;
    uit.ToonModerneHuisheersers = k_.InclModerneHeersersInHuizen;
    uit.Layers->ZetPlanetDegrees(k_.GraadBijPlaneet);
    return uit;
}

// ---- Settings -------------------------------------------------------------------------------

PrintExportInstellingen PrintExportViewModel::Keuzes() const
{
    PrintExportInstellingen k = k_;
    k.KleurSchemaCode = std::string(WielSchemaKeuze::Codes()[static_cast<std::size_t>(schemaIndex_)]);
    k.WielGroottePt = wielGrootte_; // the record keeps them in their bounds
    k.SymboolGrootte = symbool_;
    k.TekenGrootte = teken_;
    k.Dashboard = HuidigeDashboardLayout();
    k.DashboardSymboolGrootte = dashSymbool_;
    k.DashboardTekenGrootte = dashTeken_;
    k.DashboardAspectgridGrootte = dashGrid_;
    return k;
}

void PrintExportViewModel::SlaKeuzesOp(std::function<void()> klaar)
{
    if (!d_.Instellingen) {
        if (klaar) klaar();
        return;
    }
    auto verschil = verschil_.Bouw(Keuzes());
    const auto pas = verschil.Pas;
    stappen_.Voer(
        [instellingen = d_.Instellingen, pas](std::stop_token) {
            // Written whole even when the screen goes meanwhile.
            instellingen->WerkBij([&pas](AppSettings& a) {
                if (auto nieuw = pas(a.PrintExport)) a.PrintExport = std::move(nieuw);
            });
        },
        [this, verschil = std::move(verschil), klaar] {
            verschil_.Bevestig(verschil);
            if (klaar) klaar();
        },
        [this, klaar](std::exception_ptr fout) {
            d_.Logger->Waarschuwing("PrintExport instellingen opslaan: " + FoutBericht(fout));
            if (klaar) klaar();
        });
}

// ---- The report -----------------------------------------------------------------------------

std::optional<double> PrintExportViewModel::WareObliquiteit() const
{
    return Rapport::WareObliquiteit(*obliquiteit_, d_.Ephemeris.get(), g_.Radix_);
}

PrintExportViewModel::Rapport PrintExportViewModel::MaakRapport() const
{
    Rapport r;
    r.Gegevens = g_;
    // The rows of the section screens copied here, on their thread, for the worker; the
    // screens themselves stay here.
    if (!r.Gegevens.SectieRijen) r.Gegevens.SectieRijen = RapportSectieRijen::Van(r.Gegevens);
    r.Gegevens.LaatSchermenLos();
    r.Gegevens.WielInstellingen = std::make_shared<const ChartDisplaySettings>(BouwWielInstellingen());
    r.Opties = BouwOpties();
    r.Ephemeris = d_.Ephemeris;
    r.Obliquiteit = obliquiteit_;
    r.Instellingen = d_.Instellingen ? d_.Instellingen->Huidig() : nullptr;
    r.Omgeving.Teksten = &Teksten();
    r.Omgeving.Logger = d_.Logger;
    r.Omgeving.Tijdzones = d_.Tijdzones;
    if (d_.Wielen && d_.Wielen->Huidig()) r.Omgeving.Wiel = d_.Wielen->Huidig()->Context();
    return r;
}

ExportBasisViewModel::PdfBron PrintExportViewModel::MaakVoorvertoningBron()
{
    if (dashboard_) return MaakDashboardBron();
    return [rapport = MaakRapport()](std::stop_token) { return rapport.Bytes(); };
}

void PrintExportViewModel::VoorvertoningGevraagd()
{
    SlaKeuzesOp();
}

void PrintExportViewModel::ZetBezig(bool bezig)
{
    if (bezig == bezig_) return;
    bezig_ = bezig;
    emit isBezigChanged();
    exporteer_->VerversKanUitvoeren();
    exporteerDashboard_->VerversKanUitvoeren();
}

void PrintExportViewModel::ZetStatus(QString tekst)
{
    if (status_.Zet(std::move(tekst))) emit statusTekstChanged();
}

void PrintExportViewModel::ZetStatus(FoutTekst tekst)
{
    if (status_.Zet(std::move(tekst))) emit statusTekstChanged();
}

void PrintExportViewModel::Exporteer()
{
    if (bezig_ || !d_.Platform || !HeeftInhoud()) return;
    auto ontbrekend = std::make_shared<OntbrekendeTekens>();
    Rapport rapport = MaakRapport();
    rapport.Omgeving.Ontbrekend = ontbrekend;
    VoerExportUit(
        std::string(Teksten().TitelExporteerPdf()), MaakVeiligeBestanDsNaam(g_.PersoonNaam) + ".pdf",
        [rapport = std::move(rapport)](const std::string& pad) { rapport.Schrijf(pad); }, "[Pdf] Export",
        "[PdfExport] export mislukt — ", std::move(ontbrekend));
}

void PrintExportViewModel::VoerExportUit(std::string titel, std::string naam,
                                         std::function<void(const std::string&)> schrijf, std::string regel,
                                         std::string foutRegel, std::shared_ptr<const OntbrekendeTekens> ontbrekend)
{
    ZetBezig(true);
    ZetStatus(QTekst(Teksten().StatusBezig()));
    SlaKeuzesOp();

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
            try {
                const auto begin = std::chrono::steady_clock::now();
                logger->Info(regel + " gestart");
                schrijf(*u.Pad);
                const auto bytes = std::filesystem::file_size(*u.Pad);
                const auto ms =
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin)
                        .count();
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
                ZetStatus(QString());
                return;
            }
            const IAppStrings& t = Teksten();
            if (u.Fout) {
                ZetStatus(ExportFoutTekst::Als(u.Fout));
                d_.Logger->Fout(foutRegel + ExportFoutSanering::SaneerExportFoutBericht(u.Fout, *u.Pad));
                return;
            }
            ZetStatus(QTekst(ExportFoutTekst::Opgeslagen(*u.Pad, ontbrekend.get(), t)));
        },
        [this, foutRegel](std::exception_ptr fout) {
            ZetBezig(false);
            ZetStatus(ExportFoutTekst::Als(fout));
            d_.Logger->Fout(foutRegel + ExportFoutSanering::SaneerExportFoutBericht(fout, ""));
        });
}

// ---- The sections of the technique screens ---------------------------------------------------

void PrintExportViewModel::ZetBerekenen(bool bezig)
{
    if (bezig == berekenen_) return;
    berekenen_ = bezig;
    emit isBerekenenChanged();
    berekenSecties_->VerversKanUitvoeren();
}

void PrintExportViewModel::BerekenSecties()
{
    if (!sectieBerekening_ || berekenen_) return;
    ZetBerekenen(true);
    ZetStatus(QTekst(Teksten().StatusSectiesBerekenen()));
    const int run = ++sectieRun_;
    // The answer may come after the screen went: it is taken only by this run of a living screen.
    const QPointer<PrintExportViewModel> zelf(this);
    const auto mislukt = [zelf, run](std::exception_ptr fout) {
        if (!zelf || zelf->sectieRun_ != run) return;
        zelf->ZetStatus(FoutTekst::Van(fout));
        zelf->d_.Logger->Fout("[PdfExport] BerekenSecties mislukt", fout);
        zelf->ZetBerekenen(false);
    };
    try {
        sectieBerekening_(
            [zelf, run](PrintExportGegevens gegevens) {
                if (!zelf || zelf->sectieRun_ != run) return;
                zelf->NeemSectiesOver(std::move(gegevens));
            },
            mislukt);
    } catch (...) {
        mislukt(std::current_exception());
    }
}

void PrintExportViewModel::NeemSectiesOver(PrintExportGegevens gegevens)
{
    g_ = std::move(gegevens);
    InvalideerWielCache();
    // The obliquity belongs to the data it was computed for.
    obliquiteit_ = std::make_shared<ObliquiteitCache>();
    // A section that is there now is chosen; none is dropped from the choice here.
    progressies_ = progressies_ || HeeftProgressies();
    transities_ = transities_ || HeeftTransities();
    levenslijn_ = levenslijn_ || HeeftLevenslijn();
    halfsommen_ = halfsommen_ || HeeftHalfsommen();
    aspectPatronen_ = aspectPatronen_ || HeeftAspectPatronen();
    emit gegevensChanged();
    ZetStatus(QString());
    ZetBerekenen(false);
    emit optiesChanged();
    exporteer_->VerversKanUitvoeren();
    VernieuwVoorvertoningNu();
}

} // namespace vdv
