// The two-wheel comparison page: two complete wheels side by side on a landscape A4 page,
// each under its own header (name, label, provenance, birth moment, place, house system and
// chart type), a thin rule between the two columns, the points that change house under the
// wheels and the company details in the top right corner.
//
// Geometry in points, top offsets below the page's top edge: 28 margins all round; the wheel
// size N (150 to 387) from BerekenTweeWielenMaat; the left column at x 28, the right one at
// 28 + N + 12, both N wide; the headers from top 28, the wheels N x N from the taller
// header's bottom plus 6; the table's title 14 below the wheels.
//
// The table runs down to 12 points below the bottom margin (the room the wheel size leaves
// it). Rows beyond that continue in a next column to the right, 70 points further, across
// the width of the page; the rule between the wheels then ends above the table. Should even
// the last column fill up, its last row says how many points are left out.

#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/utilities/TekstOpmaak.h"
#include "desktop/export/LandschapPagina.h"
#include "desktop/export/ParvekPdfExportService.h"
#include "desktop/export/PdfBestand.h"
#include "desktop/export/RapportPagina.h"
#include "desktop/kit/QtTekst.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"
#include "pdf/io/MemoryOutputStream.h"
#include "pdfwiel/ParvekWielTekenVlak.h"
#include "rendering/ChartRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vdv {

namespace {

using P = LandschapPagina;

constexpr float Marge = 28;
constexpr float Tussenruimte = 12;
constexpr float KleinsteWiel = 150;
constexpr float GrootsteWiel = 387;
constexpr float Bruikbaar = P::Hoogte - 2 * Marge; // 539
// The narrowest column the page can have: headers are measured at this width.
constexpr float MeetBreedte = KleinsteWiel;
constexpr float Klein = 7.5f;
constexpr float Regel = 9.5f;
constexpr float RijHoogte = 14;
constexpr float KolomAfstand = 70;
constexpr float KolomBreedte = 50;
// The lowest a table row may reach: the wheel size leaves the table 14 points per row and
// 14 for its title, so its last row ends 12 points below the bottom margin.
constexpr float TabelOnderrand = P::Hoogte - Marge + 12;

const PdfKleur KleurScheiding = PdfKleur::UitBytes(200, 200, 200);

float HerkomstHoogte(RapportTekst& tekst, const IAppStrings& teksten, const PositieHerkomst& herkomst)
{
    const std::string zin = RapportPagina::HerkomstMetaTekst(herkomst, teksten, true);
    if (zin.empty()) return 0;
    return Regel * static_cast<float>(tekst.AfbreekRegels(zin, MeetBreedte, Klein).size());
}

struct Zijde {
    const Radix& Kaart;
    const std::string& Naam;
    const std::string& Label;
    HouseSystem HuisSysteem;
    const PositieHerkomst& Herkomst;
};

// One header from (x, top) down; returns its height.
float TekenKop(P& p, const IAppStrings& t, const std::shared_ptr<ITimezoneService>& tijdzones, const Zijde& z,
               const TweeWielenExportOpties& o, float x, float top, float breedte)
{
    RapportTekst& tekst = p.Tekst();
    pdf::PdfCanvas& c = p.Canvas();
    float y = top;
    tekst.Teken(c, z.Naam, P::KleurTekst, x, P::YL(y + 9), 9, RapportTekst::Rol::Vet);
    y += 12;
    if (ParvekPdfExportService::ToontLabelRegel(z.Label, z.Naam)) {
        for (const std::string& regel : tekst.AfbreekRegels(z.Label, breedte, Klein)) {
            tekst.Teken(c, regel, P::KleurSecundair, x, P::YL(y + Klein), Klein);
            y += Regel;
        }
    }
    y += p.TekenHerkomstRegels(z.Herkomst, t, true, x, y, breedte, Klein, Regel, std::numeric_limits<float>::max());
    if (o.InclDatumTijd && z.Kaart.GeboorteTijdUtc != DateTimeOffset()) {
        tekst.Teken(c, ParvekPdfExportService::KopDatumTijdTekst(z.Kaart, o.InclUtcTijd, "  ", tijdzones),
                    P::KleurSecundair, x, P::YL(y + Klein), Klein);
        y += Regel;
    }
    if (o.InclGeboorteplaats || o.InclExacteLocatie) {
        std::string plaats;
        if (o.InclGeboorteplaats) {
            const std::string naam = TekstOpmaak::SchoonRegel(z.Kaart.Plaatsnaam, 120);
            if (!naam.empty()) plaats = PlaatsLabelLokalisatie::Vertaal(naam, z.Kaart.Latitude, z.Kaart.Longitude);
        }
        if (o.InclExacteLocatie) {
            const std::string coordinaten = ParvekPdfExportService::FormatCoord('N', 'S', z.Kaart.Latitude) + " " +
                                            ParvekPdfExportService::FormatCoord('E', 'W', z.Kaart.Longitude);
            plaats = plaats.empty() ? coordinaten : plaats + "  \u2022  " + coordinaten;
        }
        tekst.Teken(c, plaats, P::KleurSecundair, x, P::YL(y + Klein), Klein);
        y += Regel;
    }
    std::string systeem = AstroTeksten::HuisSysteemNaam(z.HuisSysteem, t);
    if (o.InclKaartType) systeem += "  \u2022  " + AstroTeksten::ChartTypeNaam(z.Kaart.Type, t);
    tekst.Teken(c, systeem, P::KleurSecundair, x, P::YL(y + Klein), Klein);
    return y - top + Klein;
}

// One wheel, N x N with its top left corner at (x, top): a plain chart of its own data,
// without highlights or pattern arcs, with its aspects only when asked.
void TekenWiel(P& p, const WielContext& wiel, const ChartDisplaySettings& weergave, const ChartRenderData& bron,
               bool aspecten, float x, float top, float n)
{
    ChartRenderData data;
    data.Posities = bron.Posities;
    data.Huizen = bron.Huizen;
    if (aspecten) data.Aspecten = bron.Aspecten;
    data.Label = bron.Label;
    data.BuitenRingPosities = bron.BuitenRingPosities;
    data.BuitenRingLabel = bron.BuitenRingLabel;
    data.VasteSterren = bron.VasteSterren;
    data.Asc = bron.Asc;
    data.Mc = bron.Mc;
    RapportTekst& tekst = p.Tekst();
    const auto& lettertypen = *wiel.Lettertypen;
    ParvekWielTekenVlak vlak(p.Canvas(), x, top, P::Hoogte, tekst.Astro(), tekst.DejaVu(), tekst.Noto(),
                             tekst.Helvetica(),
                             {lettertypen.SternwaldAstroTypeface(), lettertypen.NotoAstroTypeface()});
    std::vector<PlaneetHit> hits;
    ChartRenderer(wiel, vlak, weergave, 0, 0, n, n).Render(data, &hits);
    p.Canvas().SetFillAlpha(1).SetStrokeAlpha(1);
}

// How the rows of the table fall into columns below its title at `top`.
struct TabelIndeling {
    std::size_t PerKolom = 0;
    std::size_t Kolommen = 0;
    std::size_t Getoond = 0; // rows drawn; the rest is counted in the last row
};

TabelIndeling DeelTabelIn(std::size_t rijen, float x, float top)
{
    const float eersteRij = top + 12;
    const float ruimte = TabelOnderrand - eersteRij;
    if (rijen == 0 || ruimte < RijHoogte) return {};
    const auto perKolom = static_cast<std::size_t>(std::floor(ruimte / RijHoogte + 1e-3f));
    const auto maxKolommen =
        1 + static_cast<std::size_t>(std::max(0.0f, (P::Breedte - Marge - KolomBreedte - x) / KolomAfstand));
    const std::size_t nodig = (rijen + perKolom - 1) / perKolom;
    if (nodig <= maxKolommen) return {perKolom, nodig, rijen};
    return {perKolom, maxKolommen, perKolom * maxKolommen - 1};
}

void TekenHuisVerschillen(P& p, const IAppStrings& t, const std::vector<HuisVerschilRij>& rijen,
                          const TabelIndeling& indeling, float x, float top)
{
    RapportTekst& tekst = p.Tekst();
    pdf::PdfCanvas& c = p.Canvas();
    tekst.Teken(c, t.TweeWielenHuisverschillenKop(), P::KleurTekst, x, P::YL(top), 8);
    const float eersteRij = top + 12;
    const auto plek = [&](std::size_t i) {
        if (indeling.PerKolom == 0) return std::pair{x, P::YL(eersteRij + 10.92f)};
        const auto kolom = static_cast<float>(i / indeling.PerKolom);
        const auto rij = static_cast<float>(i % indeling.PerKolom);
        return std::pair{x + kolom * KolomAfstand, P::YL(eersteRij + rij * RijHoogte + 10.92f)};
    };
    for (std::size_t i = 0; i < indeling.Getoond; ++i) {
        const HuisVerschilRij& r = rijen[i];
        const auto [rx, basis] = plek(i);
        tekst.Teken(c, r.Symbool.toStdString(), P::KleurTekst, rx, basis, 11);
        tekst.Teken(c, std::to_string(r.HuisLinks), P::KleurTekst, rx + 16, basis, Klein);
        tekst.Teken(c, "\u2192", P::KleurSecundair, rx + 30, basis, Klein);
        tekst.Teken(c, std::to_string(r.HuisRechts), P::KleurTekst, rx + 42, basis, Klein);
    }
    if (indeling.Getoond < rijen.size()) {
        const auto [rx, basis] = plek(indeling.Getoond);
        tekst.Teken(
            c, FormatteerTekst(t.TweeWielenHuisverschillenMeer(), static_cast<int>(rijen.size() - indeling.Getoond)),
            P::KleurSecundair, rx, basis, Klein);
    }
}

} // namespace

bool ParvekPdfExportService::ToontLabelRegel(std::string_view label, std::string_view naam)
{
    const bool leeg = std::all_of(label.begin(), label.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
    return !leeg && label != naam;
}

float ParvekPdfExportService::LabelRegelHoogte(RapportTekst& tekst, std::string_view label, std::string_view naam)
{
    if (!ToontLabelRegel(label, naam)) return 0;
    return Regel * static_cast<float>(tekst.AfbreekRegels(label, MeetBreedte, Klein).size());
}

float ParvekPdfExportService::BerekenTweeWielenMaat(const TweeWielenExportOpties& o, std::size_t aantalHuisVerschillen,
                                                    const PositieHerkomst& herkomstLinks,
                                                    const PositieHerkomst& herkomstRechts, RapportTekst& tekst,
                                                    const IAppStrings& teksten, std::string_view labelLinks,
                                                    std::string_view naamLinks, std::string_view labelRechts,
                                                    std::string_view naamRechts)
{
    const float vast = 12 + (o.InclDatumTijd ? Regel : 0) + (o.InclGeboorteplaats || o.InclExacteLocatie ? Regel : 0);
    const float herkomst =
        std::max(HerkomstHoogte(tekst, teksten, herkomstLinks), HerkomstHoogte(tekst, teksten, herkomstRechts));
    const float label =
        std::max(LabelRegelHoogte(tekst, labelLinks, naamLinks), LabelRegelHoogte(tekst, labelRechts, naamRechts));
    // The house-system line (7.5) and the gap of 6 above the wheels.
    const float kop = label + herkomst + vast + 13.5f;
    const float tabel = o.InclHuisVerschillen && aantalHuisVerschillen > 0
                            ? RijHoogte * static_cast<float>(aantalHuisVerschillen) + RijHoogte
                            : 0;
    const float ruimte = std::clamp(Bruikbaar - kop - tabel, KleinsteWiel, GrootsteWiel);
    return std::min(ruimte, std::max(static_cast<float>(o.WielGroottePt), KleinsteWiel));
}

float ParvekPdfExportService::BerekenTweeWielenMaatVoorTests(
    const TweeWielenExportOpties& o, std::size_t aantalHuisVerschillen, const PositieHerkomst& herkomstLinks,
    const PositieHerkomst& herkomstRechts, const IAppStrings& teksten, std::string_view labelLinks,
    std::string_view naamLinks, std::string_view labelRechts, std::string_view naamRechts)
{
    pdf::PdfDocument document;
    const auto pagina = document.AddPage();
    RapportTekst tekst(document, *pagina, NullSternwaldLogger::Instance());
    return BerekenTweeWielenMaat(o, aantalHuisVerschillen, herkomstLinks, herkomstRechts, tekst, teksten, labelLinks,
                                 naamLinks, labelRechts, naamRechts);
}

pdf::PdfBytes ParvekPdfExportService::GenereerTweeWielenBytes(const TweeWielenGegevens& g,
                                                              const ChartDisplaySettings& weergave,
                                                              const TweeWielenExportOpties& o,
                                                              const RapportOmgeving& omgeving)
{
    if (!g.KaartLinks || !g.KaartRechts) throw ArgumentFout("Twee horoscopen nodig voor de vergelijking.");
    if (!g.RenderDataLinks || !g.RenderDataRechts) throw ArgumentFout("Twee wielen nodig voor de vergelijking.");
    const RapportOmgeving om = omgeving.Aangevuld();
    const IAppStrings& t = *om.Teksten;

    pdf::PdfDocument document;
    document.Info.Title = g.NaamLinks + " / " + g.NaamRechts;
    document.Info.Author = "Sternwald";
    document.Info.Producer = "Sternwald";
    {
        P p(document, *om.Logger, *om.Fonts, om.Ontbrekend);
        const std::string labelLinks = TekstOpmaak::SchoonRegel(g.KaartLinks->Label, 120);
        const std::string labelRechts = TekstOpmaak::SchoonRegel(g.KaartRechts->Label, 120);
        const std::string naamLinks = TekstOpmaak::SchoonRegel(g.NaamLinks, 80);
        const std::string naamRechts = TekstOpmaak::SchoonRegel(g.NaamRechts, 80);
        const std::size_t aantal = g.HuisVerschillen.size();
        const float n = BerekenTweeWielenMaat(o, aantal, g.HerkomstLinks, g.HerkomstRechts, p.Tekst(), t, labelLinks,
                                              naamLinks, labelRechts, naamRechts);
        const float xRechts = Marge + n + Tussenruimte;

        const float kopLinks =
            TekenKop(p, t, om.Tijdzones, {*g.KaartLinks, naamLinks, labelLinks, g.HuisSysteemLinks, g.HerkomstLinks}, o,
                     Marge, Marge, n);
        const float kopRechts = TekenKop(
            p, t, om.Tijdzones, {*g.KaartRechts, naamRechts, labelRechts, g.HuisSysteemRechts, g.HerkomstRechts}, o,
            xRechts, Marge, n);
        if (o.ToonBedrijfsgegevens && o.Bedrijf) p.TekenBedrijfsgegevensRechtsboven(*o.Bedrijf, Marge, Marge);

        const float top = std::max(kopLinks, kopRechts) + Marge + 6;
        ChartDisplaySettings s = weergave.ShallowCopy();
        if (o.SymboolGrootte > 0) s.SymbolSize = o.SymboolGrootte;
        if (o.TekenGrootte > 0) s.ZodiacSignSize = o.TekenGrootte;
        TekenWiel(p, *om.Wiel, s, *g.RenderDataLinks, o.InclAspecten, Marge, top, n);
        TekenWiel(p, *om.Wiel, s, *g.RenderDataRechts, o.InclAspecten, xRechts, top, n);

        const bool metTabel = o.InclHuisVerschillen && aantal > 0;
        const float tabelTop = top + n + 14;
        const TabelIndeling indeling = metTabel ? DeelTabelIn(aantal, Marge, tabelTop) : TabelIndeling{};

        // The rule between the columns; above the table when the table spans the page.
        const float xScheiding = Marge + n + Tussenruimte / 2;
        const double onder = indeling.Kolommen > 1 ? P::YL(top + n + 4) : Marge;
        p.Canvas()
            .SetStrokeRgb(KleurScheiding.R, KleurScheiding.G, KleurScheiding.B)
            .SetStrokeAlpha(1)
            .SetLineWidth(0.5)
            .MoveTo(xScheiding, P::YL(top - 4))
            .LineTo(xScheiding, onder)
            .Stroke();

        if (metTabel) TekenHuisVerschillen(p, t, g.HuisVerschillen, indeling, Marge, tabelTop);
        p.RondAf();
    }
    pdf::MemoryOutputStream uit(64 * 1024);
    document.Save(uit);
    return uit.TakeBytes();
}

void ParvekPdfExportService::GenereerTweeWielen(const std::string& pad, const TweeWielenGegevens& gegevens,
                                                const ChartDisplaySettings& weergave,
                                                const TweeWielenExportOpties& opties, const RapportOmgeving& omgeving)
{
    const pdf::PdfBytes bytes = GenereerTweeWielenBytes(gegevens, weergave, opties, omgeving);
    PdfBestand::SchrijfAtomisch(std::filesystem::path(pad), bytes);
}

} // namespace vdv
