#pragma once

// The chart report: a multi-page portrait A4 document of one chart with a header (name,
// label, provenance, birth moment, place, house system and chart type), then, as chosen, the
// wheel, the houses with their rulers, the statistics (elements, modalities and polarities
// by sign and by house, as pies), the positions with motion, antiscion and house, and the
// aspect grid followed by the declinations, and at the end the technique sections with the
// rows that other screens computed (ParvekPdfSecties, from RapportSectieRijen: copy those
// rows on the screens' thread into the export data's SectieRijen before the report is
// written on a worker). Every text goes out in embedded subset fonts
// (RapportTekst), so names, positions and glyphs come back out of the file as written.
//
// GenereerBytes builds the whole file in memory; Genereer writes it to a path through a
// temporary file beside it that replaces the target only once it is complete, so a failed
// generation or write leaves an earlier file as it was. Synchronous and without state
// between calls: a preview and an export may run at the same time on worker threads.

#include "core/enums/AstroPoint.h"
#include "core/enums/HouseSystem.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/models/chart/PositieHerkomst.h"
#include "core/models/entiteiten/Radix.h"
#include "core/rendering/ChartRenderData.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "desktop/diensten/PrintExportGegevens.h"
#include "desktop/rapport/DashboardExportOpties.h"
#include "desktop/rapport/PrintExportOpties.h"
#include "desktop/rapport/RapportTekst.h"
#include "desktop/rapport/TransitsExportOpties.h"
#include "desktop/rapport/TransitsExportSectie.h"
#include "desktop/rapport/TweeWielenExportOpties.h"
#include "desktop/weergave/HuisVerschilRij.h"
#include "localization/IAppStrings.h"
#include "pdf/core/PdfBytes.h"
#include "rendering/WielContext.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vdv {

// What a report is made with besides its data and choices; every member may be left empty.
struct RapportOmgeving {
    const IAppStrings* Teksten = nullptr;          // the current language's texts when null
    std::shared_ptr<ISternwaldLogger> Logger;      // warnings of the layout; the program's log when null
    std::shared_ptr<const WielContext> Wiel;       // the wheel's fonts; the program's embedded fonts when null
    const RapportTekst::Bronnen* Fonts = nullptr;  // the program's embedded fonts when null
    std::shared_ptr<ITimezoneService> Tijdzones;   // the program's time-zone service when null
    std::shared_ptr<OntbrekendeTekens> Ontbrekend; // receives the characters no font has; none when null

    // A copy with the program's own part in every member left empty.
    RapportOmgeving Aangevuld() const;
};

// The two charts of a two-wheel comparison page as the two-wheel screen shows them: left
// and right chart with its house system, the name of each side (the person's, else the
// chart's label), each wheel's render data with its aspects and the provenance of its
// positions, and the points that stand in another house on the right than on the left.
struct TweeWielenGegevens {
    std::shared_ptr<const Radix> KaartLinks, KaartRechts;
    HouseSystem HuisSysteemLinks = HouseSystem::Placidus, HuisSysteemRechts = HouseSystem::Placidus;
    std::string NaamLinks, NaamRechts;
    std::shared_ptr<const ChartRenderData> RenderDataLinks, RenderDataRechts;
    std::vector<HuisVerschilRij> HuisVerschillen;
    PositieHerkomst HerkomstLinks, HerkomstRechts;
};

class ParvekPdfExportService {
public:
    // The mean obliquity of the ecliptic at J2000, used when no true obliquity is given.
    static constexpr double StandaardObliquiteit = 23.4393;

    ParvekPdfExportService() = delete;

    // `obliquiteit`: the true obliquity for the chart's moment (degrees), else 23.4393.
    // `ayanamsa`: given when the settings use the sidereal zodiac, with the settings' zodiac
    // offset: mirror points and declinations are computed on the tropical longitude.
    static pdf::PdfBytes GenereerBytes(const PrintExportGegevens& gegevens, const PrintExportOpties& opties,
                                       std::optional<double> obliquiteit, std::optional<double> ayanamsa,
                                       double zodiacOffset, const RapportOmgeving& omgeving = {});
    static void Genereer(const std::string& pad, const PrintExportGegevens& gegevens, const PrintExportOpties& opties,
                         std::optional<double> obliquiteit, std::optional<double> ayanamsa, double zodiacOffset,
                         const RapportOmgeving& omgeving = {});

    // The transits lists of one chart (TransitsPagina): one list as its own document, or
    // several lists one after the other on shared pages (the transits export). The bytes in
    // memory, or the same bytes written to a path as Genereer writes.
    static pdf::PdfBytes GenereerTransitsBytes(const PrintExportGegevens& gegevens, const Lijst<TransitRij>& rijen,
                                               const TransitsExportOpties& opties,
                                               const RapportOmgeving& omgeving = {});
    static pdf::PdfBytes GenereerIngressenBytes(const PrintExportGegevens& gegevens, const Lijst<IngresRij>& rijen,
                                                const TransitsExportOpties& opties,
                                                const RapportOmgeving& omgeving = {});
    static pdf::PdfBytes GenereerHuisovergangenBytes(const PrintExportGegevens& gegevens,
                                                     const Lijst<HuisIngresRij>& rijen,
                                                     const TransitsExportOpties& opties,
                                                     const RapportOmgeving& omgeving = {});
    static void GenereerTransitsPdf(const std::string& pad, const PrintExportGegevens& gegevens,
                                    const Lijst<TransitRij>& rijen, const TransitsExportOpties& opties,
                                    const RapportOmgeving& omgeving = {});
    static void GenereerIngressenPdf(const std::string& pad, const PrintExportGegevens& gegevens,
                                     const Lijst<IngresRij>& rijen, const TransitsExportOpties& opties,
                                     const RapportOmgeving& omgeving = {});
    static void GenereerHuisovergangenPdf(const std::string& pad, const PrintExportGegevens& gegevens,
                                          const Lijst<HuisIngresRij>& rijen, const TransitsExportOpties& opties,
                                          const RapportOmgeving& omgeving = {});
    static pdf::PdfBytes GenereerGecombineerdeBytes(const PrintExportGegevens& gegevens,
                                                    std::span<const TransitsExportSectie> secties,
                                                    const TransitsExportOpties& opties,
                                                    const RapportOmgeving& omgeving = {});
    static void GenereerGecombineerdePdf(const std::string& pad, const PrintExportGegevens& gegevens,
                                         std::span<const TransitsExportSectie> secties,
                                         const TransitsExportOpties& opties, const RapportOmgeving& omgeving = {});
    // What a report is made with where its environment leaves a part empty: the program's
    // log (the null logger before there is one) and the wheel fonts of the embedded resources.
    static std::shared_ptr<ISternwaldLogger> ProgrammaLogger();
    static std::shared_ptr<const WielContext> IngebeddeWielContext();

    // The true obliquity for the chart's birth moment; none for a chart without one (the
    // report then takes the mean value instead of one computed for the year 1).
    static std::optional<double> ObliquiteitVoor(const Radix& radix, IEphemerisService& ephemeris);

    // The longitude on the tropical frame: L - Z + A normalised with an ayanamsa, else L.
    static double LonVoorTropischeBerekening(std::optional<double> ayanamsa, double lengte, double zodiacOffset);
    // The antiscion of the displayed longitude, mirrored on the tropical frame and brought back.
    static double BerekenAntiscionVoorWeergave(std::optional<double> ayanamsa, double lengte, double zodiacOffset);
    // The points of the aspect grid: the Sun to Pluto, the four node points, Chiron, the mean
    // and true Black Moon, the Ascendant and the Midheaven.
    static bool IsRoosterPunt(AstroPoint punt) noexcept;
    // "52°22'N", "04°54'W": whole degrees and minutes, truncated, at least two digits each.
    static std::string FormatCoord(char positief, char negatief, double waarde);
    // The birth moment as "d-M-yyyy HH:mm", the separator and the zone abbreviation; with
    // `metUtc` also "  •  " and the universal time.
    static std::string KopDatumTijdTekst(const Radix& radix, bool metUtc, std::string_view scheiding,
                                         std::shared_ptr<ITimezoneService> tijdzones);
    // The wheel as printed: a copy of the chart screen's settings with the report's glyph
    // sizes, and the chart's render data with or without its aspects.
    static std::pair<ChartRenderData, ChartDisplaySettings> BereidPortretWielVoor(const PrintExportGegevens& gegevens,
                                                                                  const PrintExportOpties& opties);

    // ---- One-page documents (each built whole in memory; the file operations write it
    // through a temporary file that replaces the target only once it is complete) ----

    // The two-wheel comparison: one landscape A4 page (842 x 595) with both wheels side by
    // side, each under its header, and the points that change house below them.
    static pdf::PdfBytes GenereerTweeWielenBytes(const TweeWielenGegevens& gegevens,
                                                 const ChartDisplaySettings& weergave,
                                                 const TweeWielenExportOpties& opties,
                                                 const RapportOmgeving& omgeving = {});
    static void GenereerTweeWielen(const std::string& pad, const TweeWielenGegevens& gegevens,
                                   const ChartDisplaySettings& weergave, const TweeWielenExportOpties& opties,
                                   const RapportOmgeving& omgeving = {});
    // The wheel diameter on the two-wheel page, 150 to 387 points: the requested size, less
    // when the headers (measured at the narrowest column, 150) and the table leave no room.
    static float BerekenTweeWielenMaat(const TweeWielenExportOpties& opties, std::size_t aantalHuisVerschillen,
                                       const PositieHerkomst& herkomstLinks, const PositieHerkomst& herkomstRechts,
                                       RapportTekst& tekst, const IAppStrings& teksten, std::string_view labelLinks,
                                       std::string_view naamLinks, std::string_view labelRechts,
                                       std::string_view naamRechts);
    // The same, measured with the fonts of a document of its own.
    static float BerekenTweeWielenMaatVoorTests(const TweeWielenExportOpties& opties, std::size_t aantalHuisVerschillen,
                                                const PositieHerkomst& herkomstLinks,
                                                const PositieHerkomst& herkomstRechts, const IAppStrings& teksten,
                                                std::string_view labelLinks, std::string_view naamLinks,
                                                std::string_view labelRechts, std::string_view naamRechts);
    // A header shows the chart's label under the name when it is not blank and differs
    // from the name (exactly, letter case included).
    static bool ToontLabelRegel(std::string_view label, std::string_view naam);
    // 9.5 points per line of the label wrapped at 150 points in 7.5 points; 0 when not shown.
    static float LabelRegelHoogte(RapportTekst& tekst, std::string_view label, std::string_view naam);

    // The one-page chart dashboard: a landscape A4 page whose nine zones the user placed.
    static pdf::PdfBytes GenereerDashboardBytes(const PrintExportGegevens& gegevens,
                                                const DashboardExportOpties& opties,
                                                const RapportOmgeving& omgeving = {});
    static void GenereerDashboard(const std::string& pad, const PrintExportGegevens& gegevens,
                                  const DashboardExportOpties& opties, const RapportOmgeving& omgeving = {});
    // The dashboard's panel colours from the wheel's colour scheme, as ARGB: the ring
    // background at alpha 230, else (230, 30, 32, 42); the ring stroke at alpha 180, else
    // (180, 80, 85, 100); and the text on that background, (255, 20, 20, 20) on a light one
    // (luminance above 0.5), else opaque white.
    static std::uint32_t GetDashboardBgKleur(const ChartDisplaySettings* weergave);
    static std::uint32_t GetDashboardRandKleur(const ChartDisplaySettings* weergave);
    static std::uint32_t GetDashboardTekstKleur(const ChartDisplaySettings* weergave);

    // One PNG picture on a portrait A4 page, centred within 28-point margins and scaled down
    // to fit, never enlarged (one pixel is one point), with `titel` (the person) as the
    // document's title. A PNG that cannot be read fails with the image reader's error.
    static pdf::PdfBytes GenereerAfbeeldingBytes(pdf::PdfByteSpan png, const std::string& titel = {});
    static void GenereerAfbeeldingPdf(const std::string& pad, pdf::PdfByteSpan png, const std::string& titel = {});
};

} // namespace vdv
