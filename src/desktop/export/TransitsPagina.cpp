/*
 * Lays out transit lists as tables on PDF pages and draws them, with a full head on the first page
 * and a short one on the pages after it. The constructor opens the first page; PaginaPlan cuts the
 * lists into chunks per page, TekenPagina draws one such page, NieuwePagina goes between two pages
 * and RondAf closes the last. Planning and drawing do not share a layout result: each works out
 * the heights from the same options, texts and font sizes, so a measure changed on one side has to
 * change on the other. Positions named top count down from the page's upper edge and pass through
 * Y() on their way to the canvas, while literal heights such as 780 are already PDF coordinates,
 * counted from the bottom.
 */
#include "desktop/export/TransitsPagina.h"

#include "core/base/Fouten.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/utilities/TekstOpmaak.h"
#include "desktop/export/ParvekPdfExportService.h"
#include "desktop/export/RapportPagina.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"
#include "pdfwiel/ParvekWielTekenVlak.h"
#include "rendering/ChartRenderer.h"

#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

using Rol = RapportTekst::Rol;

constexpr PdfKleur KleurTekst = RapportTekst::KleurTekst;
constexpr PdfKleur KleurSecundair = PdfKleur::UitBytes(110, 110, 110);
constexpr PdfKleur KleurKop = PdfKleur::UitBytes(55, 60, 75);
constexpr PdfKleur KleurZebra = PdfKleur::UitBytes(242, 243, 247);
constexpr PdfKleur KleurLijn = PdfKleur::UitBytes(210, 210, 215);
constexpr PdfKleur KleurBedrijf = PdfKleur::UitBytes(90, 90, 90);
constexpr PdfKleur Wit = PdfKleur::UitBytes(255, 255, 255);

// Used for measuring and wrapping as well as drawing. Another size can change the number of lines
// of the origin text, and with it the rows that fit on the first page; the 9.5 point line step is
// a separate number and does not follow.
constexpr float KopGrootte = 7.5f;
constexpr float CelGrootte = 8;
constexpr const char* Scheiding = "  \u2022  ";

// One column of a table header. An empty Kop draws nothing, but its Breedte still moves the next
// column along, as for the arrow column.
struct Kolom {
    std::string Kop;
    float Breedte;
};

std::string S(const QString& tekst)
{
    return tekst.toStdString();
}

std::string Samen(const QString& symbool, const QString& naam)
{
    return S(symbool) + " " + S(naam);
}

} // namespace

// The first page exists once this returns, so the caller draws on it directly and calls
// NieuwePagina only from the second page on. The page has to come first, since both the text
// helper and the canvas are built on it. The document is used by reference and must outlive this
// object.
TransitsPagina::TransitsPagina(pdf::PdfDocument& document, const PrintExportGegevens& gegevens,
                               const TransitsExportOpties& opties, const IAppStrings& teksten, ISternwaldLogger& logger,
                               std::shared_ptr<const WielContext> wiel, std::shared_ptr<ITimezoneService> tijdzones,
                               const RapportTekst::Bronnen& bronnen, std::shared_ptr<OntbrekendeTekens> ontbrekend)
    : document_(document), g_(gegevens), o_(opties), t_(teksten), wiel_(std::move(wiel)),
      tijdzones_(std::move(tijdzones))
{
    pagina_ = document_.AddPage();
    tekst_ = std::make_unique<RapportTekst>(document_, *pagina_, logger, bronnen, std::move(ontbrekend));
    canvas_ = std::make_unique<pdf::PdfCanvas>(*pagina_);
}

// ---- Measures ----------------------------------------------------------------------------------

float TransitsPagina::WielGrootte(const TransitsExportOpties& opties, float herkomstHoogte) noexcept
{
    // The cap is applied after the minimum, so it wins: where the origin text leaves less room
    // than the minimum wheel needs, the wheel becomes smaller than that minimum. Paginering and
    // TekenPaginaKop both take the size from here with the same height, so the space reserved is
    // the space drawn.
    return std::min(static_cast<float>(std::max(opties.WielGroottePt, MinimaleWielGrootte)),
                    BerekenMaxWielHoogte(herkomstHoogte));
}

float TransitsPagina::HerkomstBreedte(const TransitsExportOpties& opties) noexcept
{
    // The company lines stand right-aligned beside the origin text, so that text wraps in a
    // narrower column when they are drawn. The condition is the one TekenBedrijfsgegevens tests;
    // keep the two alike.
    return opties.ToonBedrijfsgegevens && opties.Bedrijf ? 277.75f : Breedte;
}

std::string TransitsPagina::MetaRijTekst(const PrintExportGegevens& gegevens, const TransitsExportOpties& opties,
                                         std::shared_ptr<ITimezoneService> tijdzones)
{
    // Each option that is on adds a part, also when its value is empty, so the separators follow
    // the options and not the values. All three on gives date, place and label with two
    // separators; none on gives an empty text, which lets the page head move up.
    std::vector<std::string> delen;
    const Radix* radix = gegevens.Radix_.get();
    if (opties.InclDatumTijd)
        // A chart without a birth moment has no date to print (rather than the year 1).
        delen.push_back(radix && radix->GeboorteTijdUtc != DateTimeOffset()
                            ? ParvekPdfExportService::KopDatumTijdTekst(*radix, true, "  ", std::move(tijdzones))
                            : std::string());
    if (opties.InclGeboorteplaats)
        delen.push_back(radix ? PlaatsLabelLokalisatie::Vertaal(TekstOpmaak::SchoonRegel(radix->Plaatsnaam, 120),
                                                                radix->Latitude, radix->Longitude)
                              : std::string());
    if (opties.InclKaartType) delen.push_back(radix ? TekstOpmaak::SchoonRegel(radix->Label, 120) : std::string());
    std::string uit;
    for (std::size_t i = 0; i < delen.size(); ++i) {
        if (i > 0) uit += Scheiding;
        uit += delen[i];
    }
    return uit;
}

TransitsPagina::Soort TransitsPagina::SoortVan(const TransitsExportSectie& sectie) noexcept
{
    if (std::holds_alternative<TransitsExportSectie::Tekenovergangen>(sectie.Soort)) return Soort::Tekenovergangen;
    if (std::holds_alternative<TransitsExportSectie::Huizenovergangen>(sectie.Soort)) return Soort::Huizenovergangen;
    // Whatever is neither of the two ingress kinds counts as aspects.
    return Soort::Aspecten;
}

float TransitsPagina::HerkomstHoogte()
{
    const std::string tekst = RapportPagina::HerkomstMetaTekst(g_.Herkomst, t_, true);
    if (tekst.empty()) return 0;
    // Must wrap the same text at the same width and size as TekenPaginaKop, which adds 9.5 points
    // per line while drawing: three lines make 28.5. No origin text takes no height.
    return static_cast<float>(tekst_->AfbreekRegels(tekst, HerkomstBreedte(o_), KopGrootte).size()) * 9.5f;
}

// Gives how many rows fit on the first and on later pages, and the page count for one list of this
// length. PaginaPlan passes 0 rows because it needs only the two capacities.
TransitsPaginering TransitsPagina::Paginering(int aantalRijen)
{
    const float h = HerkomstHoogte();
    // The 12 points are the gap TekenPaginaKop leaves between the wheel and the table.
    const float w = o_.InclWiel && g_.RenderData ? WielGrootte(o_, h) + 12 : 0;
    // 704.5 is the height left below the head when it has a meta line; 18 and 13 are the title
    // strip and header bar of TekenTabelKop. Two origin lines (19) and a wheel of 350 (w = 362)
    // leave 704.5 - 19 - 362 - 31 = 292.5 points for rows. Without a meta line the table starts
    // 7.5 points higher, so the count is then on the low side.
    const float ruimte = (704.5f - h - w - 18 - 13) / RijHoogte;
    const int eerste = ruimte > 0 ? static_cast<int>(ruimte) : 0;
    TransitsPaginering p{eerste, RijenPerVervolgPagina, 1};
    if (aantalRijen > 0)
        p.Paginas = 1 + std::max(0, static_cast<int>(std::ceil(static_cast<double>(aantalRijen - eerste) /
                                                               static_cast<double>(RijenPerVervolgPagina))));
    return p;
}

// Fills the pages list after list, in the order given. With room for 30 rows first and 50 later,
// lists of 20 and 40 rows give page one 20 rows, then 4 rows' worth of header, then 6 rows of the
// second list; page two gets the other 34.
std::vector<GecombineerdePaginaDescrParvek> TransitsPagina::PaginaPlan(std::span<const TransitsExportSectie> secties)
{
    const TransitsPaginering p = Paginering(0);
    std::vector<GecombineerdePaginaDescrParvek> plan;
    std::vector<GecombineerdSectieChunkParvek> huidig;
    bool eerste = true;
    // At least 1, because a capacity of 0 would keep the loop below placing chunks of no rows
    // without end.
    const int capaciteit = std::max(p.RijenPerPagina, 1);
    int vrij = std::max(p.EersteRijen, 1);
    // Closes the page being filled. Only the first one closed carries the flag for the full head,
    // and every page after it starts with the capacity of a later page.
    const auto sluit = [&] {
        plan.push_back({std::move(huidig), eerste});
        huidig.clear();
        eerste = false;
        vrij = capaciteit;
    };
    for (std::size_t i = 0; i < secties.size(); ++i) {
        int over = static_cast<int>(secties[i].Aantal());
        // An empty list gets no chunk, and so no table header either.
        if (over <= 0) continue;
        // Below another list on the same page: room for the gap and the table header.
        if (!huidig.empty()) {
            // Below 5 free rows a header would have no row under it, as it costs 4 itself. With
            // exactly 5 the list still starts here, with one row.
            if (vrij < 5)
                sluit();
            else
                vrij -= 4;
        }
        int start = 0;
        while (over > 0) {
            if (vrij == 0) sluit();
            const int n = std::min(vrij, over);
            // The chunk keeps the list's index and the first row within that list, so TekenPagina
            // must be given the same lists in the same order.
            huidig.push_back({static_cast<int>(i), start, n});
            vrij -= n;
            over -= n;
            start += n;
        }
    }
    if (!huidig.empty()) sluit();
    // With no rows at all there is still one page, without chunks; TekenPagina gives it the full
    // head and an empty table.
    if (plan.empty()) plan.push_back({{}, true});
    return plan;
}

// ---- Drawing ----------------------------------------------------------------------------------

void TransitsPagina::Regel(double x1, double x2, double top, PdfKleur kleur, double dikte)
{
    canvas_->SetStrokeRgb(kleur.R, kleur.G, kleur.B).SetStrokeAlpha(1).SetLineWidth(dikte);
    canvas_->MoveTo(x1, Y(top)).LineTo(x2, Y(top)).Stroke();
}

void TransitsPagina::Vul(double x, double top, double b, double h, PdfKleur kleur)
{
    // A PDF rectangle starts at its lower left corner, hence the bottom edge top + h. Colour and
    // alpha are set on each call because the canvas keeps its state between calls.
    canvas_->SetFillRgb(kleur.R, kleur.G, kleur.B).SetFillAlpha(1).Rectangle(x, Y(top + h), b, h).Fill();
}

void TransitsPagina::TekenNaamEnPeriode(int paginaNummer, int paginaAantal, bool altijdPagina)
{
    tekst_->Teken(*canvas_, TekstOpmaak::SchoonRegel(g_.PersoonNaam, 80), KleurTekst, Links, 780, 12, Rol::Vet);
    std::string periode = o_.PeriodeLabel;
    // The first page shows its number only when there are more pages; later pages pass
    // altijdPagina and show it regardless, as in "(2/3)".
    if (altijdPagina || paginaAantal > 1)
        periode += "  (" + std::to_string(paginaNummer) + "/" + std::to_string(paginaAantal) + ")";
    // Right-aligned by measuring, so the page number must be in the text before this line.
    const double b = tekst_->Meet(periode, KopGrootte);
    tekst_->Teken(*canvas_, periode, KleurSecundair, Rechts - b, 780, KopGrootte);
}

void TransitsPagina::TekenBedrijfsgegevens()
{
    if (!o_.ToonBedrijfsgegevens || !o_.Bedrijf) return;
    const std::vector<std::string> regels = o_.Bedrijf->FormatteerRegels();
    const float s = static_cast<float>(static_cast<std::int32_t>(o_.Bedrijf->PuntGrootte));
    // The baseline of the first line, one font size below 66 points from the top. At size 8 the
    // baselines lie at 74, 84.5 and 95 points, and each line ends 45 points from the right edge of
    // a page 595 points wide.
    float t = 66 + s;
    for (const std::string& regel : regels) {
        const double b = tekst_->Meet(regel, s);
        tekst_->Teken(*canvas_, regel, KleurBedrijf, 595 - 45 - b, Y(t), s);
        t += s + 2.5f;
    }
}

void TransitsPagina::TekenWiel(float top, float grootte)
{
    // Works on a copy, so the symbol sizes chosen for the export do not end up in the display
    // settings that were passed in. The caller has checked that settings and render data are
    // present.
    ChartDisplaySettings settings = g_.WielInstellingen->ShallowCopy();
    settings.SymbolSize = o_.SymboolGrootte;
    settings.ZodiacSignSize = o_.TekenGrootte;
    const float x = Links + (Breedte - grootte) / 2;
    const auto& lettertypen = *wiel_->Lettertypen;
    ParvekWielTekenVlak vlak(*canvas_, x, top, PaginaHoogte, tekst_->Astro(), tekst_->DejaVu(), tekst_->Noto(),
                             tekst_->Helvetica(),
                             {lettertypen.SternwaldAstroTypeface(), lettertypen.NotoAstroTypeface()});
    std::vector<PlaneetHit> hits;
    ChartRenderer(*wiel_, vlak, settings, 0, 0, grootte, grootte).Render(*g_.RenderData, &hits);
    // The wheel is drawn on the page's own canvas and may leave it translucent. Regel and Vul set
    // their own alpha, but the text drawn after this does not, so it is put back to opaque here.
    canvas_->SetFillAlpha(1).SetStrokeAlpha(1);
}

// Draws the head of the document's first page from top to bottom and returns the top of the first
// table row. With a meta line, two origin lines and no wheel the table starts at 74.5 + 19 + 6 =
// 99.5 and its rows at 130.5.
float TransitsPagina::TekenPaginaKop(int paginaNummer, int paginaAantal, Soort soort)
{
    TekenNaamEnPeriode(paginaNummer, paginaAantal, false);
    TekenBedrijfsgegevens();
    const std::string meta = MetaRijTekst(g_, o_, tijdzones_);
    float start = 67;
    if (!meta.empty()) {
        tekst_->Teken(*canvas_, meta, KleurSecundair, Links, 769.5, KopGrootte);
        start = 74.5f;
    }
    float h = 0;
    const std::string herkomst = RapportPagina::HerkomstMetaTekst(g_.Herkomst, t_, true);
    if (!herkomst.empty())
        for (const std::string& regel : tekst_->AfbreekRegels(herkomst, HerkomstBreedte(o_), KopGrootte)) {
            // Text is placed by its baseline, so a line goes one font size below its own top.
            tekst_->Teken(*canvas_, regel, KleurSecundair, Links, Y(start + h + KopGrootte), KopGrootte);
            h += 9.5f;
        }
    float y = start + h + 6;
    if (o_.InclWiel && g_.RenderData && g_.WielInstellingen) {
        const float grootte = WielGrootte(o_, h);
        TekenWiel(y, grootte);
        y += grootte + 12;
    }
    return TekenTabelKop(soort, y);
}

float TransitsPagina::TekenVervolgKop(int paginaNummer, int paginaAantal, Soort soort)
{
    TekenNaamEnPeriode(paginaNummer, paginaAantal, true);
    // A fixed start, as neither origin text nor wheel is repeated: the rows of a later page begin
    // at 80.5 + 31 = 111.5. That is why their number does not depend on the options.
    return TekenTabelKop(soort, 80.5f);
}

// Draws title, rule and header bar and returns the top of the first row, 31 points further down.
// Paginering subtracts those same 31 points as 18 + 13.
float TransitsPagina::TekenTabelKop(Soort soort, float top)
{
    std::string titel;
    // The widths for aspects and sign ingresses are repeated in TekenRijen and must stay equal
    // there, or the cells no longer stand under their headings. House ingresses take theirs from
    // HuisKolommen in both places.
    std::vector<Kolom> kolommen;
    switch (soort) {
    case Soort::Tekenovergangen:
        titel = t_.TabTekenovergangen();
        kolommen = {{std::string(t_.KolDatum()), 120},     {std::string(t_.KolLichaam()), 110},
                    {std::string(t_.KolVanTeken()), 110},  {"", 20},
                    {std::string(t_.KolNaarTeken()), 110}, {"\u211E", 35}};
        break;
    case Soort::Huizenovergangen: {
        titel = t_.TabHuizenovergangen();
        const auto b = HuisKolommen();
        kolommen = {{std::string(t_.KolDatum()), b[0]},
                    {std::string(t_.KolLichaam()), b[1]},
                    {std::string(t_.KolVanHuis()), b[2]},
                    {"", b[3]},
                    {std::string(t_.KolNaarHuis()), b[4]},
                    {std::string(t_.KolCusp()), b[5]},
                    {"\u211E", b[6]}};
        break;
    }
    case Soort::Aspecten:
        titel = t_.MenuTransits();
        kolommen = {{std::string(t_.KolDatum()), 120},
                    {std::string(t_.KolTransitPlaneet()), 110},
                    {std::string(t_.KolAspect()), 80},
                    {std::string(t_.KolRadixPunt()), 110},
                    {std::string(t_.KolOrb()), 65}};
        break;
    }
    Regel(Links, Rechts, top + 11, KleurKop, 1.5);
    tekst_->Teken(*canvas_, titel, KleurTekst, Links, Y(top + 9.5), KopGrootte, Rol::Vet);
    Vul(Links, top + 18, Breedte, 13, KleurKop);
    float x = Links;
    for (const Kolom& k : kolommen) {
        if (!k.Kop.empty()) tekst_->Teken(*canvas_, k.Kop, Wit, x + 3, Y(top + 27.5), KopGrootte, Rol::Vet);
        x += k.Breedte;
    }
    return top + 31;
}

// Widths of the house table, fitted to the language: the two house columns grow with their
// headings and the cusp column takes what is left of Breedte.
std::array<float, 7> TransitsPagina::HuisKolommen()
{
    std::array<float, 7> b{120, 110, 60, 20, 60, 100, 35};
    // A heading starts 3 points into its column and keeps 4 clear of the next one.
    b[2] = std::max(60.0f, static_cast<float>(tekst_->Meet(t_.KolVanHuis(), KopGrootte, Rol::Vet)) + 7);
    b[4] = std::max(60.0f, static_cast<float>(tekst_->Meet(t_.KolNaarHuis(), KopGrootte, Rol::Vet)) + 7);
    b[5] = Breedte - (b[0] + b[1] + b[2] + b[3] + b[4] + b[6]);
    // The cusp column keeps at least 70 points, at the cost of the body column, so the total
    // remains Breedte. If 55 were left, the body column would go from 110 to 95 and the cusp
    // column to 70.
    if (b[5] < 70) {
        b[1] -= 70 - b[5];
        b[5] = 70;
    }
    return b;
}

void TransitsPagina::Cel(std::string_view tekst, float x, float top)
{
    if (!tekst.empty()) tekst_->Teken(*canvas_, tekst, KleurTekst, x + 3, Y(top + 8), CelGrootte);
}

// Draws rows of one list from index eerste, at most maximum, and returns how many were drawn;
// TekenPagina moves down by that number. The three kinds share one loop and differ only in the
// function that turns a row into texts and widths.
int TransitsPagina::TekenRijen(const TransitsExportSectie& sectie, int eerste, int maximum, float top)
{
    const auto teken = [&](const auto& rijen, auto cellen) {
        int getekend = 0;
        for (int i = std::max(eerste, 0); i < static_cast<int>(rijen.size()) && getekend < maximum; ++i) {
            // Stops before a row that would cross the lower limit, so the result can be less than
            // maximum.
            if (top + RijHoogte > Onder) break;
            // The shading follows the row's place in the whole list, not on the page, so the
            // stripes continue over a page break: a page starting at row index 31 begins shaded.
            // The fill comes before line and text because later drawing covers earlier.
            if (i % 2 == 1) Vul(Links, top, Breedte, RijHoogte, KleurZebra);
            Regel(Links, Rechts, top + RijHoogte, KleurLijn, 0.5);
            float x = Links;
            for (const auto& [tekst, breedte] : cellen(rijen[static_cast<std::size_t>(i)])) {
                Cel(tekst, x, top);
                x += breedte;
            }
            top += RijHoogte;
            ++getekend;
        }
        return getekend;
    };
    using Cellen = std::vector<std::pair<std::string, float>>;
    if (const auto* a = std::get_if<TransitsExportSectie::Aspecten>(&sectie.Soort))
        return teken(a->Rijen, [](const TransitRij& r) {
            return Cellen{{S(r.DatumTijd), 120},
                          {S(r.TransietLabel), 110},
                          {S(r.AspectLabel), 80},
                          {S(r.RadixLabel), 110},
                          {S(r.Orb), 65}};
        });
    if (const auto* t = std::get_if<TransitsExportSectie::Tekenovergangen>(&sectie.Soort))
        return teken(t->Rijen, [](const IngresRij& r) {
            return Cellen{{S(r.DatumTijd), 120},
                          {Samen(r.PuntSymbool, r.PuntLabel), 110},
                          {Samen(r.VanTekenSymbool, r.VanTekenNaam), 110},
                          {"\u2192", 20},
                          {Samen(r.NaarTekenSymbool, r.NaarTekenNaam), 110},
                          {S(r.Richting), 35}};
        });
    if (const auto* h = std::get_if<TransitsExportSectie::Huizenovergangen>(&sectie.Soort))
        return teken(h->Rijen, [b = HuisKolommen()](const HuisIngresRij& r) {
            return Cellen{{S(r.DatumTijd), b[0]}, {Samen(r.PuntSymbool, r.PuntLabel), b[1]},
                          {S(r.VanHuis), b[2]},   {"\u2192", b[3]},
                          {S(r.NaarHuis), b[4]},  {S(r.CuspPositie), b[5]},
                          {S(r.Richting), b[6]}};
        });
    return 0;
}

void TransitsPagina::TekenVoettekst()
{
    const double b = tekst_->Meet("Sternwald", KopGrootte);
    // Centred on 297.5, half the page width of 595.
    tekst_->Teken(*canvas_, "Sternwald", KleurSecundair, 297.5 - b / 2, 20, KopGrootte);
}

// Draws one page of the plan on the current page; it does not open or close one itself. The first
// chunk comes under the page head, each following one under a table header of its own.
void TransitsPagina::TekenPagina(std::span<const TransitsExportSectie> secties,
                                 const GecombineerdePaginaDescrParvek& pagina, int paginaNummer, int paginaAantal)
{
    if (pagina.Chunks.empty()) {
        TekenPaginaKop(paginaNummer, paginaAantal, Soort::Aspecten);
    } else {
        float y = 0;
        bool eersteChunk = true;
        for (const GecombineerdSectieChunkParvek& c : pagina.Chunks) {
            // A plan made for other lists is refused here, before the index is used. Chunks
            // earlier on the page have been drawn by then.
            if (c.SectieIndex < 0 || static_cast<std::size_t>(c.SectieIndex) >= secties.size())
                throw ArgumentFout("Paginaplan verwijst naar een onbekend onderdeel.");
            const TransitsExportSectie& sectie = secties[static_cast<std::size_t>(c.SectieIndex)];
            const Soort soort = SoortVan(sectie);
            if (eersteChunk)
                y = pagina.IsDocEerstePagina ? TekenPaginaKop(paginaNummer, paginaAantal, soort)
                                             : TekenVervolgKop(paginaNummer, paginaAantal, soort);
            else
                y = TekenTabelKop(soort, y + 8);
            eersteChunk = false;
            y += RijHoogte * static_cast<float>(TekenRijen(sectie, c.LokaleStart, c.MaxRegels, y));
        }
    }
    TekenVoettekst();
}

// The old canvas is finished before it is replaced, and the text helper is registered on the new
// page before anything is written there, since it was built on the first page only.
void TransitsPagina::NieuwePagina()
{
    canvas_->Finish();
    pagina_ = document_.AddPage();
    tekst_->RegistreerOp(*pagina_);
    canvas_ = std::make_unique<pdf::PdfCanvas>(*pagina_);
}

void TransitsPagina::RondAf()
{
    // A second call does nothing, so the last canvas is finished once. NieuwePagina finishes only
    // the page it leaves, so the last page depends on this call, and nothing may be drawn after
    // it.
    if (afgerond_) return;
    afgerond_ = true;
    canvas_->Finish();
}

} // namespace vdv
