// The chart report as the program writes it (styled, in the main window at
// 1280 × 800 on the shipped ephemeris files and the embedded fonts): the 1990 chart's export
// data taken from the main window, then the whole report with every section of its own (wheel,
// houses, statistics, positions, aspect grid and declinations) built in memory. The file's
// size is the "bytes" counter and its pages "paginas". The preview of the export screen is the
// same report rasterised page by page at the preview's resolution. The full report adds the
// technique sections of the screens opened from their menu commands first (progressions,
// transits, rulership, dignities, time lords, midpoints, aspect patterns), their rows copied
// once as the export does; VDV_RAPPORT_PDF=<file> keeps that report for a look (in the
// language VDV_RAPPORT_TAAL names).
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=Kaartrapport

#include "KaartMetMenu.h"
#include "core/calculation/HoroscoopStatistieken.h"
#include "desktop/diensten/ParvekVoorvertoning.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/rapport/RapportSectieRijen.h"
#include "localization/LocalizationService.h"

#include <cstdlib>
#include <fstream>
#include <regex>

namespace vdv {
namespace {

// The report made in every iteration; its size and page count as counters. Returns the last
// document.
std::string MeetRapport(benchmark::State& state, const PrintExportGegevens& g, const PrintExportOpties& o,
                        const RapportOmgeving& omgeving)
{
    pdf::PdfBytes bytes;
    for (auto _ : state) {
        bytes = ParvekPdfExportService::GenereerBytes(g, o, 23.44196, std::nullopt, 0.0, omgeving);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    std::string tekst(bytes.begin(), bytes.end());
    const std::regex pagina(R"(/Type\s*/Page[^s])");
    state.counters["paginas"] = static_cast<double>(
        std::distance(std::sregex_iterator(tekst.begin(), tekst.end(), pagina), std::sregex_iterator()));
    return tekst;
}

void BM_KaartrapportVolledig(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Venster) {
        state.SkipWithError("hoofdvenster niet geopend");
        return;
    }
    PrintExportGegevens g = k.Omgeving.Vm->MaakBasisGegevens();
    g.Statistieken = HoroscoopStatistieken::Bereken(g.Posities.Vector(), g.Huizen.Vector());
    PrintExportOpties o;
    o.Wiel = o.Huizen = o.Statistieken = o.Posities = o.Aspecten = true;
    o.InclUtcTijd = o.InclExacteLocatie = true;
    RapportOmgeving omgeving;
    omgeving.Wiel = k.Wiel->Huidig()->Context();
    MeetRapport(state, g, o, omgeving);
}
BENCHMARK(BM_KaartrapportVolledig)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_KaartrapportVoorvertoning(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Venster) {
        state.SkipWithError("hoofdvenster niet geopend");
        return;
    }
    PrintExportGegevens g = k.Omgeving.Vm->MaakBasisGegevens();
    g.Statistieken = HoroscoopStatistieken::Bereken(g.Posities.Vector(), g.Huizen.Vector());
    PrintExportOpties o;
    o.Wiel = o.Huizen = o.Statistieken = o.Posities = o.Aspecten = true;
    RapportOmgeving omgeving;
    omgeving.Wiel = k.Wiel->Huidig()->Context();
    std::size_t paginas = 0;
    for (auto _ : state) {
        const auto beelden = ParvekVoorvertoning::RasterAlle(
            ParvekPdfExportService::GenereerBytes(g, o, 23.44196, std::nullopt, 0.0, omgeving));
        paginas = beelden.size();
        benchmark::DoNotOptimize(beelden.data());
    }
    state.counters["paginas"] = static_cast<double>(paginas);
}
BENCHMARK(BM_KaartrapportVoorvertoning)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_KaartrapportAlleSecties(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Venster) {
        state.SkipWithError("hoofdvenster niet geopend");
        return;
    }
    // VDV_RAPPORT_TAAL=en|de|fr: the screens and the report in that language.
    if (const char* taal = std::getenv("VDV_RAPPORT_TAAL")) LocalizationService::Instance().SetLanguage(taal);
    PrintExportGegevens g = k.Omgeving.Vm->MaakBasisGegevens();
    g.Statistieken = HoroscoopStatistieken::Bereken(g.Posities.Vector(), g.Huizen.Vector());
    const struct {
        const char* commando;
        const char* type;
        std::shared_ptr<QObject>* veld;
    } schermen[] = {
        {"toonProgressiesCommand", "vdv::ProgressiesViewModel", &g.Progressies},
        {"toonTransitiesCommand", "vdv::TransitiesViewModel", &g.Transities},
        {"toonHeerschapCommand", "vdv::HeerschapViewModel", &g.Heerschap},
        {"toonDigniteitenCommand", "vdv::DigniteitenViewModel", &g.Digniteiten},
        {"toonTijdsherenCommand", "vdv::TijdsherenViewModel", &g.Tijdsheren},
        {"toonHalfsommenCommand", "vdv::HalfsommenViewModel", &g.Halfsommen},
        {"toonAspectPatronenCommand", "vdv::AspectPatronenViewModel", &g.AspectPatronen},
    };
    for (const auto& s : schermen) {
        k.Omgeving.Vm->Commando(s.commando)->execute({});
        if (!KaartMetMenu::WachtTot(state, s.commando, [&] {
                const QObject* huidig = k.Huidig();
                return huidig != nullptr && std::string_view(huidig->metaObject()->className()) == s.type &&
                       !k.Omgeving.Vm->isBezig() && !huidig->property("isBezig").toBool();
            }))
            return;
        KaartMetMenu::RuimOp();
        *s.veld = k.Omgeving.Navigatie->CurrentView();
    }
    g.SectieRijen = RapportSectieRijen::Van(g);
    PrintExportOpties o;
    o.Wiel = o.Huizen = o.Statistieken = o.Posities = o.Aspecten = true;
    o.Progressies = o.Transities = o.Heerschap = o.Digniteiten = o.Tijdsheren = o.Halfsommen = o.AspectPatronen = true;
    o.InclUtcTijd = o.InclExacteLocatie = true;
    RapportOmgeving omgeving;
    omgeving.Wiel = k.Wiel->Huidig()->Context();
    const std::string tekst = MeetRapport(state, g, o, omgeving);
    if (const char* pad = std::getenv("VDV_RAPPORT_PDF"))
        std::ofstream(pad, std::ios::binary).write(tekst.data(), static_cast<std::streamsize>(tekst.size()));
}
BENCHMARK(BM_KaartrapportAlleSecties)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
} // namespace vdv
