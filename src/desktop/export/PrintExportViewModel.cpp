/*
 * Drives the PDF report of one chart: it keeps the user's choices, previews and exports the pages,
 * and can have missing technique sections computed. Preview and export both start from
 * MaakRapport, which copies data, choices and settings into a Rapport, so a worker never reads the
 * live screen. Those reports share one obliquity cache with the screen, replaced as soon as new
 * chart data arrives. Open builds the screen from the window's data and the state cache, or hands
 * over to the dashboard. BerekenSecties numbers its runs, and NeemSectiesOver takes over only the
 * answer of the current run.
 */
#include "desktop/export/PrintExportViewModel.h"

#include "core/calculation/HoroscoopStatistieken.h"
#include "core/enums/ZodiacSystem.h"
#include "desktop/export/DashboardExportViewModel.h"
#include "desktop/kit/BestandsNaam.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/rapport/RapportSectieRijen.h"

#include <QPointer>
#include <mutex>

namespace vdv {

// Shared by the screen and its reports, which may run on different threads; Slot guards both
// fields.
struct PrintExportViewModel::ObliquiteitCache {
    std::mutex Slot;
    // Tells "computed, and there is none" from "not computed yet", which an empty Waarde alone
    // can't show.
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
    // The settings as they were when the report was asked for, so one report doesn't mix old and
    // new values.
    std::shared_ptr<const AppSettings> Instellingen;
    RapportOmgeving Omgeving;

    static std::optional<double> WareObliquiteit(ObliquiteitCache& cache, IEphemerisService* ephemeris,
                                                 const std::shared_ptr<Radix>& radix)
    {
        // Held during the computation too: a second report asking meanwhile waits and then finds
        // the value, instead of computing it again.
        std::lock_guard slot(cache.Slot);
        // Without a service or a chart Bekend stays false and the result is empty, so a later call
        // that has both still computes.
        if (cache.Bekend || !ephemeris || !radix) return cache.Waarde;
        // None for a chart without a birth moment: the report then takes the mean obliquity.
        cache.Waarde = ParvekPdfExportService::ObliquiteitVoor(*radix, *ephemeris);
        // Set only after the computation returned: if it throws, the next caller tries again.
        cache.Bekend = true;
        return cache.Waarde;
    }
    std::optional<double> Ayanamsa() const
    {
        // An ayanamsa exists only for the sidereal zodiac; in any other setting, or without
        // settings, service or chart, the report gets none.
        if (!Instellingen || !Ephemeris || !Gegevens.Radix_ || Instellingen->ZodiacSysteem != ZodiacSystem::Siderisch)
            return std::nullopt;
        return Ephemeris->BerekenAyanamsaGraden(Gegevens.Radix_->GeboorteTijdUtc, Instellingen->Ayanamsa);
    }
    double ZodiacOffset() const { return Instellingen ? Instellingen->ZodiacOffset : 0.0; }
    pdf::PdfBytes Bytes() const
    {
        // The obliquity and ayanamsa are worked out here, in the call that makes the pages, so
        // their cost falls on the thread that runs the report.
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

PrintExportViewModel::PrintExportViewModel(PrintExportGegevens gegevens, std::function<void()> terug, Diensten diensten,
                                           ITaakUitvoerder& uitvoerder, SectieBerekening berekenSecties, QObject* ouder)
    : KaartExportBasis(std::move(gegevens), std::move(terug), std::move(diensten), uitvoerder, ouder),
      obliquiteit_(std::make_shared<ObliquiteitCache>()), sectieBerekening_(std::move(berekenSecties))
{
    // The section choices start from the data, not from the stored choices in k_: a section whose
    // screen was computed starts switched on.
    progressies_ = HeeftProgressies();
    transities_ = HeeftTransities();
    levenslijn_ = HeeftLevenslijn();
    halfsommen_ = HeeftHalfsommen();
    aspectPatronen_ = HeeftAspectPatronen();
    berekenSecties_ = new Command([this](const QVariant&) { BerekenSecties(); },
                                  [this] { return sectieBerekening_ && !berekenen_; }, this);
    // Comes last, so that the section choices are set before a preview is asked for.
    VraagVoorvertoning();
}

PrintExportViewModel::~PrintExportViewModel() = default;

void PrintExportViewModel::Dispose(bool disposing)
{
    // Example: run 1 is under way and sectieRun_ is 1; this makes it 2, and the answer of run 1 no
    // longer matches.
    if (disposing) ++sectieRun_; // a computation still running hands its answer to no one
    KaartExportBasis::Dispose(disposing);
}

void PrintExportViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    PrintExportGegevens g = o.Venster.BasisGegevens();
    // Done before the branch, because the dashboard and the chart report both get the statistics.
    g.Statistieken = HoroscoopStatistieken::Bereken(g.Posities.Vector(), g.Huizen.Vector());
    const Diensten diensten = Diensten::Uit(o.Diensten);
    if (o.Parameter.toString() == QLatin1String(StatistiekenParameter)) {
        auto vm = MaakScherm<DashboardExportViewModel>(std::move(g), o.Terug, diensten, o.Uitvoerder);
        // Read before the move on the next line, which leaves vm empty.
        const QString titel = vm->SchermTitel();
        gebouwd(SchermMetTitel{std::move(vm), titel});
        return;
    }
    using S = ChartStateCache::Slot;
    // The screens last computed for this chart: their rows are the sections.
    g.Progressies = o.Cache.Last(S::Progressies);
    g.Transities = o.Cache.Last(S::Transities);
    g.Levenslijn = o.Cache.Last(S::Levenslijn);
    // Heerschap, Digniteiten and Tijdsheren travel with the data but have no switch on this
    // screen, and HeeftInhoud doesn't count them.
    g.Heerschap = o.Cache.Last(S::Heerschap);
    g.Digniteiten = o.Cache.Last(S::Digniteiten);
    g.Tijdsheren = o.Cache.Last(S::Tijdsheren);
    g.Halfsommen = o.Cache.Last(S::Halfsommen);
    g.AspectPatronen = o.Cache.Last(S::AspectPatronen);
    // The chart report can compute the section screens that were not opened for the chart.
    SectieBerekening berekenSecties = [&venster = o.Venster](std::function<void(PrintExportGegevens)> klaar,
                                                             std::function<void(std::exception_ptr)> fout) {
        // The window is captured by reference and used when the user asks for the computation,
        // long after Open returned, so it must outlive the screen's use of this function.
        venster.BerekenAlleSecties(std::move(klaar), std::move(fout));
    };
    auto vm =
        MaakScherm<PrintExportViewModel>(std::move(g), o.Terug, diensten, o.Uitvoerder, std::move(berekenSecties));
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

QString PrintExportViewModel::SchermTitel() const
{
    return QStringLiteral("Sternwald — ") + QTekst(Teksten().TitelExporteerPdf());
}

// ---- The report -----------------------------------------------------------------------------

PrintExportOpties PrintExportViewModel::BouwOpties() const
{
    PrintExportOpties o;
    o.InclDatumTijd = k_.InclDatumTijd;
    o.InclUtcTijd = k_.InclUtcTijd;
    o.InclGeboorteplaats = k_.InclGeboorteplaats;
    o.InclExacteLocatie = k_.InclExacteLocatie;
    o.InclKaartType = k_.InclKaartType;
    o.ToonBedrijfsgegevens = k_.ToonBedrijfsgegevens && BedrijfsgegevensBeschikbaar();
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
    // Masked with the data here, as the statistics are; the other four section choices pass as
    // they stand, and HeeftInhoud checks their data itself.
    o.AspectPatronen = aspectPatronen_ && HeeftAspectPatronen();
    o.WielGroottePt = WielGroottePt();
    o.SymboolGrootte = static_cast<float>(SymboolGrootte());
    o.TekenGrootte = static_cast<float>(TekenGrootte());
    // Zero stands for a chart without an outer ring.
    o.BuitenRingSymboolGrootte = HeeftBuitenRing() ? static_cast<float>(BuitenRingSymboolGrootte()) : 0.0f;
    return o;
}

bool PrintExportViewModel::HeeftInhoud() const
{
    const PrintExportOpties o = BouwOpties();
    // The statistics count only with at least one of their three parts: InclStatistieken on with
    // element, quality and polarity all off prints nothing.
    const bool statistieken =
        o.Statistieken && (o.StatistiekenElement || o.StatistiekenKwaliteit || o.StatistiekenPolariteit);
    // Header lines don't count: with only the date and the birthplace chosen the result is false
    // and the export is refused.
    return o.Wiel || o.Posities || o.Aspecten || o.Huizen || statistieken || (o.Progressies && HeeftProgressies()) ||
           (o.Transities && HeeftTransities()) || (o.Levenslijn && HeeftLevenslijn()) ||
           (o.Halfsommen && HeeftHalfsommen()) || o.AspectPatronen;
}

ChartDisplaySettings PrintExportViewModel::BouwWielInstellingen() const
{
    const ChartDisplaySettings basis = g_.WielInstellingen ? *g_.WielInstellingen : ChartDisplaySettings{};
    ChartDisplaySettings uit = basis.ShallowCopy();
    const ColorScheme huidig = uit.Colors ? *uit.Colors : ColorScheme{};
    // The scheme goes into a new object, so the one the chart screen uses keeps its colours. The
    // index must lie within Codes(); a negative one would become a huge position in the cast.
    uit.Colors = std::make_shared<ColorScheme>(
        WielSchemaKeuze::BouwSchema(WielSchemaKeuze::Codes()[static_cast<std::size_t>(WielSchemaIndex())], huidig));
    uit.ToonKlassiekeHuisheersers = k_.InclKlassiekeHeersersInHuizen;
    uit.ToonModerneHuisheersers = k_.InclModerneHeersersInHuizen;
    uit.Layers->ZetPlanetDegrees(k_.GraadBijPlaneet);
    return uit;
}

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
    // Must follow the copying of the rows, which are read from these screens. It releases them in
    // the copy only; g_ keeps its own.
    r.Gegevens.LaatSchermenLos();
    r.Gegevens.WielInstellingen = std::make_shared<const ChartDisplaySettings>(BouwWielInstellingen());
    r.Opties = BouwOpties();
    r.Ephemeris = d_.Ephemeris;
    r.Obliquiteit = obliquiteit_;
    r.Instellingen = d_.Instellingen ? d_.Instellingen->Huidig() : nullptr;
    r.Omgeving = MaakOmgeving();
    return r;
}

ExportBasisViewModel::PdfBron PrintExportViewModel::MaakVoorvertoningBron()
{
    // MaakRapport runs while the lambda is being made, on the caller's thread; only Bytes runs
    // later, on the worker.
    return [rapport = MaakRapport()](std::stop_token) { return rapport.Bytes(); };
}

void PrintExportViewModel::Exporteer()
{
    if (!KanNuExporteren()) return;
    auto ontbrekend = std::make_shared<OntbrekendeTekens>();
    Rapport rapport = MaakRapport();
    // The same collector goes to the report and to VoerExportUit, so what the first notes while
    // writing is there for the second.
    rapport.Omgeving.Ontbrekend = ontbrekend;
    VoerExportUit(
        std::string(Teksten().MenuExporteerPdf()),
        StdTekst(BestandsNaam::Voorstel(QTekst(g_.PersoonNaam), QTekst(Teksten().BestandsnaamHoroscoop()),
                                        QStringLiteral("pdf"))),
        [rapport = std::move(rapport)](const std::string& pad) { rapport.Schrijf(pad); }, "[Pdf] Export",
        "[PdfExport] export mislukt — ", std::move(ontbrekend));
}

// ---- The sections of the technique screens ---------------------------------------------------

void PrintExportViewModel::ZetBerekenen(bool bezig)
{
    if (bezig == berekenen_) return;
    berekenen_ = bezig;
    emit isBerekenenChanged();
    // The command's condition reads berekenen_, so it is asked again once the flag has changed.
    berekenSecties_->VerversKanUitvoeren();
}

void PrintExportViewModel::BerekenSecties()
{
    if (!sectieBerekening_ || berekenen_) return;
    // Raised before the computation is called, since an answer may come at once and lower it;
    // raising it afterwards would leave the command refused.
    ZetBerekenen(true);
    ZetStatus(QTekst(Teksten().StatusSectiesBerekenen()));
    const int run = ++sectieRun_;
    // The answer may come after the screen went: it is taken only by this run of a living screen.
    const QPointer<PrintExportViewModel> zelf(this);
    const auto mislukt = [zelf, run](std::exception_ptr fout) {
        // The pointer is tested first: once the screen is gone, sectieRun_ can't be read.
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
        // A computation that throws instead of calling its failure function ends the same way, so
        // the busy flag doesn't stay up.
        mislukt(std::current_exception());
    }
}

void PrintExportViewModel::NeemSectiesOver(PrintExportGegevens gegevens)
{
    // All data is replaced at once. The cache below is a new object rather than an emptied one,
    // because reports already handed out still hold the old one and must keep the obliquity of
    // their own data.
    g_ = std::move(gegevens);
    // The obliquity belongs to the data it was computed for.
    obliquiteit_ = std::make_shared<ObliquiteitCache>();
    // A section that is there now is chosen; none is dropped from the choice here.
    progressies_ = progressies_ || HeeftProgressies();
    // Example: off with data present gives false || true, so on; on without data stays on, but
    // counts for nothing in HeeftInhoud.
    transities_ = transities_ || HeeftTransities();
    levenslijn_ = levenslijn_ || HeeftLevenslijn();
    halfsommen_ = halfsommen_ || HeeftHalfsommen();
    aspectPatronen_ = aspectPatronen_ || HeeftAspectPatronen();
    emit gegevensChanged();
    ZetStatus(QString());
    ZetBerekenen(false);
    emit optiesChanged();
    // New sections can turn an empty report into one with content, so the export command is asked
    // again.
    ExportCommand()->VerversKanUitvoeren();
    VernieuwVoorvertoningNu();
}

} // namespace vdv
