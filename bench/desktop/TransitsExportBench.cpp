// The transits export document of a year, as the program writes it (styled, the main window
// at 1280 × 800 on the shipped ephemeris files and the embedded fonts): the 1990
// chart's export data taken from the main window, the sign ingresses, house ingresses and
// transit aspects of 2025 of the Sun to Pluto, Chiron and the mean Black Moon searched once
// before the loop, then the whole document with the wheel built in memory. The file's size
// is the "bytes" counter, its pages "paginas" and its rows "rijen".
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=TransitsExport

#include "KaartMetMenu.h"
#include "core/calculation/TransitAspecten.h"
#include "core/format/Formatteer.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"

#include <regex>

namespace vdv {
namespace {

// Gathers a year of transit data once, turns it into ready-made table rows, and then times only
// the building of the PDF from them. The chart data, the ephemeris service and the wheel come from
// the opened main window, so that object has to live through the whole function. The events found
// become three sections, which each iteration passes unchanged to the export service. The last
// document built is kept after the loop, to read its size and count its pages.
void BM_TransitsExportJaar(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Venster) {
        state.SkipWithError("hoofdvenster niet geopend");
        return;
    }
    PrintExportGegevens g = k.Omgeving.Vm->MaakBasisGegevens();
    IEphemerisService& ephemeris = *k.Omgeving.Programma->Geef<IEphemerisService>();
    const IAppStrings& t = LocalizationService::Instance().Strings();
    // Default settings, not those of the opened program: they decide both which natal points take
    // part and which aspects are searched, so the number of rows does not depend on a changed
    // setting.
    const AppSettings s;
    const std::vector<AstroPoint> punten{AstroPoint::Zon,      AstroPoint::Maan,   AstroPoint::Mercurius,
                                         AstroPoint::Venus,    AstroPoint::Mars,   AstroPoint::Jupiter,
                                         AstroPoint::Saturnus, AstroPoint::Uranus, AstroPoint::Neptunus,
                                         AstroPoint::Pluto,    AstroPoint::Chiron, AstroPoint::ZwarteMaanGemiddeld};
    // Both limits are in UTC, from the start of 2025 to the start of 2026.
    const DateTimeOffset van(2025, 1, 1, 0, 0, 0, TimeSpan::Zero());
    const DateTimeOffset tot(2026, 1, 1, 0, 0, 0, TimeSpan::Zero());
    const auto datum = [](const DateTimeOffset& m) { return QTekst(FormatteerDatum(m, "d-M-yyyy HH:mm")); };
    const auto naam = [&t](AstroPoint p) { return QTekst(AstroTeksten::PuntNaam(p, t)); };
    const auto symbool = [](AstroPoint p) { return QTekst(AstroTeksten::PuntSymbool(p)); };

    // Rows carry finished text, so the formatting falls outside the timing. The fields are filled
    // by position and many share one type: two swapped arguments would still compile and end up in
    // the wrong column.
    std::vector<IngresRij> ingressen;
    for (const IngresGebeurtenis& e : ephemeris.CalculateIngressen(punten, van, tot))
        ingressen.emplace_back(
            datum(e.Moment), naam(e.Punt), symbool(e.Punt), QTekst(AstroTeksten::TekenSymbool(e.VanTeken)),
            QTekst(AstroTeksten::TekenNaam(e.VanTeken, t)), QTekst(AstroTeksten::TekenSymbool(e.NaarTeken)),
            QTekst(AstroTeksten::TekenNaam(e.NaarTeken, t)), e.IsRetrograde);
    // The houses are those of the birth chart, taken from the export data, so these rows are
    // transiting points crossing natal cusps.
    std::vector<HuisIngresRij> huizen;
    for (const HuisIngresGebeurtenis& e : ephemeris.CalculateHuisIngressen(punten, g.Huizen.Vector(), van, tot))
        huizen.emplace_back(datum(e.Moment), naam(e.Punt), symbool(e.Punt), QString::number(e.VanHuis),
                            QString::number(e.NaarHuis), QTekst(GraadOpmaak::LengteInTeken(e.CuspLongitude, t)),
                            e.IsRetrograde);
    // Only the natal side is limited to the active points; the transiting side keeps the full list
    // of twelve above.
    std::vector<PuntPositie> natal;
    const std::set<AstroPoint> actief = s.ActievePunten();
    for (const PuntPositie& p : g.Posities)
        if (actief.contains(p.Punt)) natal.push_back(p);
    std::vector<TransitRij> aspecten;
    for (const TransitGebeurtenis& e : ephemeris.CalculateTransits(natal, punten, van, tot, TransitAspecten::Uit(s)))
        aspecten.emplace_back(datum(e.Moment), naam(e.TransitPunt), symbool(e.TransitPunt),
                              QTekst(AstroTeksten::AspectNaam(e.Aspect, t)),
                              QTekst(AstroTeksten::AspectSymbool(e.Aspect)), naam(e.RadixPunt), symbool(e.RadixPunt),
                              e.Orb, e.IsIngaand, e.TransitPunt, e.RadixPunt, e.Moment, e.Aspect);
    // Counted here because the vectors are moved into the sections next, after which their sizes
    // can no longer be relied on.
    const std::size_t rijen = ingressen.size() + huizen.size() + aspecten.size();
    const std::vector<TransitsExportSectie> secties{TransitsExportSectie::Tekenovergangen{std::move(ingressen)},
                                                    TransitsExportSectie::Huizenovergangen{std::move(huizen)},
                                                    TransitsExportSectie::Aspecten{std::move(aspecten)}};
    TransitsExportOpties o;
    o.PeriodeLabel = "1-1-2025 \u2014 31-12-2025   \u00B7   Tijden in CET/CEST";
    RapportOmgeving omgeving;
    // The wheel is taken from the one now on screen, so the document draws the same chart as the
    // window.
    omgeving.Wiel = k.Wiel->Huidig()->Context();
    // Lives outside the loop so that the counters below can read the last document.
    pdf::PdfBytes bytes;
    for (auto _ : state) {
        bytes = ParvekPdfExportService::GenereerGecombineerdeBytes(g, secties, o, omgeving);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["rijen"] = static_cast<double>(rijen);
    // The regex iterators below point into this string, so it must be a named object that outlives
    // them.
    const std::string tekst(bytes.begin(), bytes.end());
    // The last part keeps the page tree out of the count: "/Type /Page" followed by a space or
    // line end matches, "/Type /Pages" does not. This works only while the page objects stand
    // uncompressed in the file.
    const std::regex pagina(R"(/Type\s*/Page[^s])");
    state.counters["paginas"] = static_cast<double>(
        std::distance(std::sregex_iterator(tekst.begin(), tekst.end(), pagina), std::sregex_iterator()));
}
// Repeats the export until about three seconds have been measured, which evens out the spread
// between single documents.
BENCHMARK(BM_TransitsExportJaar)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
} // namespace vdv
