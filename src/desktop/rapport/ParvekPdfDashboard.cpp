// The one-page chart dashboard: a landscape A4 page (842 x 595) with nine zones the user
// placed in the dashboard designer (fractions of the page; the standard recipe when none
// is stored): the metadata block, the aspect grid, the positions panel, the planet
// distribution, the bar charts of polarities, elements and modalities, the company lines
// and the wheel, drawn in this order so that later zones lie over earlier ones.
//
// The positions panel and the bars are panels in the colours of the wheel's scheme (its
// ring background, ring stroke and a text colour that reads on that background); bars in
// black and white take a white panel with a grey border, black text and four greys.
// Missing data leaves its zone empty: no wheel or grid without render data and display
// settings, no distribution without one, no bar chart without counts.

#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/rendering/DashboardLayoutRecept.h"
#include "core/rendering/KleurTekst.h"
#include "core/utilities/TekstOpmaak.h"
#include "desktop/rapport/LandschapPagina.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/rapport/PdfBestand.h"
#include "desktop/rapport/RapportPalet.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"
#include "pdf/io/MemoryOutputStream.h"
#include "pdfwiel/ParvekWielTekenVlak.h"
#include "rendering/ChartRenderer.h"
#include "rendering/MiniAspectGridRenderer.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <QString>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numbers>

namespace vdv {

namespace {

using P = LandschapPagina;

// A rectangle in points measured from the page's top left corner, with Top growing downwards. The
// canvas counts upwards from the foot, so tops go through P::YL before they are drawn.
struct Zone {
    float X = 0, Top = 0, Breedte = 0, Hoogte = 0;
};

// Turns fractions of the page into points: an X of 0.5 on the 842-point page becomes 421. A zone
// without a layout stays none, and Schrijf then skips it.
std::optional<Zone> ZoneRect(const std::optional<LosseObjectLayout>& layout)
{
    if (!layout) return std::nullopt;
    return Zone{static_cast<float>(layout->X * P::Breedte), static_cast<float>(layout->Y * P::Hoogte),
                static_cast<float>(layout->Breedte * P::Breedte), static_cast<float>(layout->Hoogte * P::Hoogte)};
}

// Drops the alpha byte, which callers pass separately when they draw: 0xB4505564 gives 80, 85,
// 100.
PdfKleur NaarParvekRgb(std::uint32_t argb)
{
    return PdfKleur::UitBytes(static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                              static_cast<std::uint8_t>(argb));
}

// Replaces the alpha byte and leaves red, green and blue as they are; an alpha of 230 becomes the
// leading 0xE6.
std::uint32_t MetAlpha(std::uint32_t argb, std::uint32_t alpha)
{
    return (alpha << 24) | (argb & 0x00FFFFFFu);
}

// Reads one colour of the scheme, chosen by member pointer. The result is none when there are no
// settings or no scheme, which makes the callers take their fixed colour.
std::optional<std::uint32_t> SchemaKleur(const ChartDisplaySettings* weergave, std::string ColorScheme::*lid)
{
    if (!weergave || !weergave->Colors) return std::nullopt;
    return KleurTekst::Parse((*weergave->Colors).*lid);
}

// The colours of one panel.
struct Paneel {
    PdfKleur Achtergrond, Rand, Tekst;
    double RandAlpha = 1;
};

// Only the border keeps its transparency, as a fraction: an alpha of 180 becomes about 0.71. The
// distribution circles use it; the panels pass their own alphas to Vul and Rand.
Paneel PaneelKleuren(const ChartDisplaySettings* weergave)
{
    const std::uint32_t rand = ParvekPdfExportService::GetDashboardRandKleur(weergave);
    return {NaarParvekRgb(ParvekPdfExportService::GetDashboardBgKleur(weergave)), NaarParvekRgb(rand),
            NaarParvekRgb(ParvekPdfExportService::GetDashboardTekstKleur(weergave)), (rand >> 24) / 255.0};
}

const Paneel ZwartWitPaneel{PdfKleur::UitBytes(255, 255, 255), PdfKleur::UitBytes(150, 150, 150),
                            PdfKleur::UitBytes(0, 0, 0), 1};

// Draws the zones on one page. It keeps references only, so the page, data, choices and
// surroundings must outlive it, and the surroundings must already be completed, because the
// constructor dereferences Teksten. The data must hold a radix, which Metadata reads without a
// test.
class Dashboard {
public:
    Dashboard(P& p, const PrintExportGegevens& g, const DashboardExportOpties& o, const RapportOmgeving& om)
        : p_(p), g_(g), o_(o), om_(om), t_(*om.Teksten)
    {
    }

    // Each zone is tested on its own for a place and for data, so leaving one out does not move
    // the others.
    void Schrijf()
    {
        // A stored layout is taken whole: a zone missing from it is not filled in from the
        // standard recipe.
        const DashboardZoneLayout layout = o_.Layout.value_or(DashboardLayoutRecept::Standaard());
        const bool zwartWit = o_.StatistiekStijl == DashboardStatistiekStijl::ZwartWit;
        // Black-and-white statistics turn the grid grey even when the separate choice for a grey
        // grid is off.
        const bool grijsRooster = zwartWit || o_.GrijstintenAspectGrid;
        const bool metWiel = g_.RenderData && g_.WielInstellingen;
        if (const auto z = ZoneRect(layout.Metadata)) Metadata(*z);
        if (const auto z = ZoneRect(layout.Aspectgrid); z && metWiel) {
            // The surface already starts at the zone's corner, so the rectangle handed to the
            // renderer begins at 0, 0. Adding the zone's position here would shift the grid twice.
            ParvekWielTekenVlak vlak = Vlak(*z);
            MiniAspectGridRenderer::Render(*om_.Wiel, vlak, WielRechthoek{0, 0, z->Breedte, z->Hoogte}, *g_.RenderData,
                                           *g_.WielInstellingen, grijsRooster);
            // Makes filling and stroking opaque again, so that no transparency of the grid carries
            // over into the next zone.
            C().SetFillAlpha(1).SetStrokeAlpha(1);
        }
        if (const auto z = ZoneRect(layout.Planeetposities)) Posities(*z);
        if (const auto z = ZoneRect(layout.Planeetverdeling); z && g_.Planeetverdeling)
            Verdeling(*z, *g_.Planeetverdeling);
        // The greys run from dark to light in the order of the values, which keeps neighbouring
        // bars apart without colour.
        const auto grijs = [](double w) { return PdfKleur{float(w), float(w), float(w)}; };
        if (const auto z = ZoneRect(layout.Polariteiten)) {
            const PolariteitTelling& d = g_.PolariteitenData;
            // With no points counted the zone stays empty, without even a panel.
            if (d.Positief + d.Negatief > 0)
                Staaf(*z, t_.HeaderPolariteiten(), {t_.PolariteitPositief(), t_.PolariteitNegatief()},
                      {d.Positief, d.Negatief},
                      zwartWit ? std::vector{grijs(0.33), grijs(0.67)} : std::vector{KleurPositief, KleurNegatief},
                      zwartWit);
        }
        if (const auto z = ZoneRect(layout.Elementen)) {
            const ElementTelling& d = g_.ElementenData;
            if (d.Totaal() > 0)
                Staaf(*z, t_.HeaderElementen(),
                      {t_.ElementVuur(), t_.ElementAarde(), t_.ElementLucht(), t_.ElementWater()},
                      {d.Vuur, d.Aarde, d.Lucht, d.Water},
                      zwartWit ? std::vector{grijs(0.2), grijs(0.4), grijs(0.6), grijs(0.8)}
                               : std::vector{KleurVuur, KleurAarde, KleurLucht, KleurWater},
                      zwartWit);
        }
        if (const auto z = ZoneRect(layout.Modaliteiten)) {
            const ModaliteitTelling& d = g_.ModaliteitenData;
            if (d.Totaal() > 0)
                Staaf(*z, t_.HeaderModaliteiten(), {t_.KwaliteitHoofd(), t_.KwaliteitVast(), t_.KwaliteitBeweeglijk()},
                      {d.Hoofd, d.Vast, d.Beweeglijk},
                      zwartWit ? std::vector{grijs(0.25), grijs(0.53), grijs(0.75)}
                               : std::vector{KleurHoofd, KleurVast, KleurBeweeglijk},
                      zwartWit);
        }
        if (const auto z = ZoneRect(layout.Bedrijfsgegevens); z && o_.ToonBedrijfsgegevens && o_.Bedrijf)
            Bedrijf(*z, *o_.Bedrijf);
        if (const auto z = ZoneRect(layout.Wiel); z && metWiel) Wiel(*z);
    }

private:
    pdf::PdfCanvas& C() { return p_.Canvas(); }
    RapportTekst& T() { return p_.Tekst(); }

    // Gives the renderers a drawing surface whose origin is the zone's top left corner. The page
    // height lets it convert to the canvas, and the fonts are those of the page's own text.
    ParvekWielTekenVlak Vlak(const Zone& z)
    {
        const auto& lettertypen = *om_.Wiel->Lettertypen;
        return ParvekWielTekenVlak(C(), z.X, z.Top, P::Hoogte, T().Astro(), T().DejaVu(), T().Noto(), T().Helvetica(),
                                   {lettertypen.SternwaldAstroTypeface(), lettertypen.NotoAstroTypeface()});
    }

    // A canvas rectangle starts at its lower left corner, hence the conversion of the zone's foot
    // and not its top. The fill alpha returns to 1 so that text drawn next is opaque.
    void Vul(const Zone& z, PdfKleur kleur, double alpha)
    {
        C().SetFillRgb(kleur.R, kleur.G, kleur.B).SetFillAlpha(alpha);
        C().Rectangle(z.X, P::YL(z.Top + z.Hoogte), z.Breedte, z.Hoogte).Fill().SetFillAlpha(1);
    }

    // A stroke lies half on either side of its path. Moving the path in by half a point keeps a
    // line of 1 point wholly inside the zone.
    void Rand(const Zone& z, PdfKleur kleur, double alpha, double dikte)
    {
        C().SetStrokeRgb(kleur.R, kleur.G, kleur.B).SetStrokeAlpha(alpha).SetLineWidth(dikte);
        C().Rectangle(z.X + 0.5, P::YL(z.Top + z.Hoogte - 0.5), z.Breedte - 1, z.Hoogte - 1).Stroke();
        C().SetStrokeAlpha(1);
    }

    void Lijn(double x1, double x2, double top, PdfKleur kleur, double alpha, double dikte)
    {
        C().SetStrokeRgb(kleur.R, kleur.G, kleur.B).SetStrokeAlpha(alpha).SetLineWidth(dikte);
        C().MoveTo(x1, P::YL(top)).LineTo(x2, P::YL(top)).Stroke().SetStrokeAlpha(1);
    }

    // Writes the name, the origin lines and then the optional lines from top to bottom. What no
    // longer fits is dropped from the end, so the house system, added last, goes first.
    void Metadata(const Zone& z)
    {
        const Radix& radix = *g_.Radix_;
        const float onder = z.Top + z.Hoogte;
        T().Teken(C(), TekstOpmaak::SchoonRegel(g_.PersoonNaam, 80), P::KleurTekst, z.X, P::YL(z.Top + 9), 9,
                  RapportTekst::Rol::Vet);
        // p is the baseline of the next line: 21 points below the top, plus what the origin lines
        // took. Their room is limited to what is left down to the zone's foot.
        float p = z.Top + 21 +
                  p_.TekenHerkomstRegels(g_.Herkomst, t_, true, z.X, z.Top + 13.5f, z.Breedte, 7.5f, 9.5f,
                                         onder - (z.Top + 21));
        std::vector<std::string> regels;
        const std::string label = TekstOpmaak::SchoonRegel(radix.Label, 120);
        // A label that merely repeats the person's name is left out. The comparison goes through
        // QString so that case is also ignored for letters outside ASCII.
        if (o_.InclKaartType && !label.empty() &&
            QString::fromStdString(radix.Label).compare(QString::fromStdString(g_.PersoonNaam), Qt::CaseInsensitive) !=
                0)
            regels.push_back(label);
        // A default birth time means that none is known, so no date line is written.
        if (o_.InclDatumTijd && radix.GeboorteTijdUtc != DateTimeOffset())
            regels.push_back(KaartTijdzone::FormatteerLokaal(KaartTijdzone::KaartTijdVanRadix(radix, om_.Tijdzones),
                                                             DatumOpmaak::DatumTijdPatroon(Cultuur::Huidig()), nullptr,
                                                             " "));
        const std::string plaats = TekstOpmaak::SchoonRegel(radix.Plaatsnaam, 80);
        if (o_.InclGeboorteplaats && !plaats.empty())
            regels.push_back(PlaatsLabelLokalisatie::Vertaal(plaats, radix.Latitude, radix.Longitude));
        regels.push_back(AstroTeksten::HuisSysteemNaam(g_.GlobalHuisSysteem, t_));
        for (const std::string& regel : regels) {
            // A line needs its full 9.5 points above the foot. In a zone 60 high without origin
            // lines, baselines at 21, 30.5, 40 and 49.5 fit, and a fifth at 59 does not.
            if (p + 9.5f > onder) break;
            T().Teken(C(), regel, Grijs90, z.X, P::YL(p), 7.5);
            p += 9.5f;
        }
    }

    // Lists the visible points in a panel with columns for symbol, degrees, sign and house. The
    // panel and its heading are drawn even when no point is visible.
    void Posities(const Zone& z)
    {
        const Paneel k = PaneelKleuren(g_.WielInstellingen.get());
        Vul(z, k.Achtergrond, 230 / 255.0);
        Rand(z, k.Rand, 180 / 255.0, 0.5);
        T().Teken(C(), t_.KopPlaneetposities(), k.Tekst, z.X + 5, P::YL(z.Top + 12), 7, RapportTekst::Rol::Gewoon,
                  160 / 255.0);
        Lijn(z.X + 5, z.X + z.Breedte - 5, z.Top + 14, k.Rand, 80 / 255.0, 0.4);

        std::vector<PuntPositie> punten;
        const ChartDisplaySettings* s = g_.WielInstellingen.get();
        // Without display settings there is no choice of points, so each one is listed.
        for (const PuntPositie& punt : g_.Posities)
            if (!s || s->IsPuntZichtbaar(punt.Punt)) punten.push_back(punt);
        // Orders by the numeric value of the enumeration, so the order of the list follows the
        // order of its values. Points with the same value keep the order of the data.
        std::stable_sort(punten.begin(), punten.end(), [](const PuntPositie& a, const PuntPositie& b) {
            return static_cast<int>(a.Punt) < static_cast<int>(b.Punt);
        });
        // The symbol column is at least 12 wide and grows to the widest symbol, measured at the
        // size 9 it is drawn in. The other columns start from it, so the degrees stay aligned.
        float symboolKolom = 12;
        for (const PuntPositie& punt : punten)
            symboolKolom =
                std::max(symboolKolom, static_cast<float>(T().Meet(AstroTeksten::PuntSymbool(punt.Punt), 9)));
        const float xGraad = z.X + 5 + symboolKolom + 4;
        const float xTeken = xGraad + 52;
        const float xHuis = xTeken + 13 + 2;
        float r = z.Top + 19;
        // Rows of 13 points down to 5 above the panel's foot; when not every point fits, the
        // last row says how many more there are.
        const auto plaats = static_cast<std::size_t>(std::max(0.0f, std::floor((z.Hoogte - 5 - 19) / 13)));
        // One row is given up for the remainder line when the points do not fit. A zone 102 high
        // has room for 6 rows: 6 points all show, while 8 points show 5 and a line for the other
        // 3. Without room for a single row nothing is listed.
        const std::size_t getoond = punten.size() <= plaats ? punten.size() : (plaats > 0 ? plaats - 1 : 0);
        for (std::size_t i = 0; i < getoond; ++i) {
            const PuntPositie& punt = punten[i];
            const double basis = P::YL(r + 10.01f);
            const GraadEnTeken graad = GraadOpmaak::GraadMinSecEnTeken(punt.Longitude);
            T().Teken(C(), AstroTeksten::PuntSymbool(punt.Punt), k.Tekst, z.X + 5, basis, 9);
            T().Teken(C(), graad.Graad, k.Tekst, xGraad, basis, 7.5);
            T().Teken(C(), graad.Teken, k.Tekst, xTeken, basis, 9);
            // A result of 0 or less means that no house was found, and the row then ends after the
            // sign.
            const int huis = HuisHeerschappij::BepaalHuis(g_.Huizen.Vector(), nullptr, punt.Longitude);
            if (huis > 0)
                T().Teken(C(), std::string(t_.KolHuis()) + " " + std::to_string(huis), k.Tekst, xHuis, basis, 7,
                          RapportTekst::Rol::Gewoon, 160 / 255.0);
            r += 13;
        }
        if (getoond < punten.size() && plaats > 0)
            T().Teken(C(), FormatteerTekst(t_.PaneelEnMeer(), static_cast<int>(punten.size() - getoond)), k.Tekst,
                      z.X + 5, P::YL(r + 10.01f), 7.5, RapportTekst::Rol::Gewoon, 160 / 255.0);
    }

    // Centres a count on a point given in canvas coordinates. The baseline is set 0.38 of the size
    // below the centre, roughly half the height of a digit, since text is placed by its baseline
    // and not its middle.
    void Telling(int aantal, double grootte, PdfKleur kleur, double cx, double cy)
    {
        const std::string tekst = std::to_string(aantal);
        T().Teken(C(), tekst, kleur, cx - T().Meet(tekst, grootte) / 2, cy - 0.38 * grootte, grootte);
    }

    void Cirkel(double cx, double cy, double straal)
    {
        C().MoveTo(cx + straal, cy).Arc(cx, cy, straal, 0, 2 * std::numbers::pi).ClosePath().Stroke();
    }

    // Draws three circles side by side, for quadrants, east and west, and above and below the
    // horizon, with the number of points in each part.
    void Verdeling(const Zone& z, const PlaneetverdelingResultaat& v)
    {
        const float c = z.Breedte / 3, h2 = z.Hoogte / 2;
        // The circle must fit both a third of the width and the height, with 4 points to spare. A
        // zone of 240 x 100 gives the smaller of 40 and 50, less 4, so 36. Below a radius of 4
        // nothing is drawn.
        const float straal = std::min(c / 2, h2) - 4;
        if (straal < 4) return;
        const Paneel k = PaneelKleuren(g_.WielInstellingen.get());
        C().SetStrokeRgb(k.Rand.R, k.Rand.G, k.Rand.B).SetStrokeAlpha(k.RandAlpha).SetLineWidth(1);
        // g moves a count from the centre towards the middle of its part; s is its size, at least
        // 7. A radius of 36 gives 17.28 and 16.2.
        const double g = 0.48 * straal, s = std::max(7.0, 0.45 * straal);
        const double cy = P::YL(z.Top + h2);
        const auto cx = [&](int i) { return z.X + c * static_cast<float>(i) + c / 2; };
        const auto aantal = [](const Lijst<AstroPoint>& l) { return static_cast<int>(l.size()); };
        for (int i = 0; i < 3; ++i) Cirkel(cx(i), cy, straal);
        // Quadrants: both diameters.
        C().MoveTo(cx(0), cy - straal).LineTo(cx(0), cy + straal).Stroke();
        C().MoveTo(cx(0) - straal, cy).LineTo(cx(0) + straal, cy).Stroke();
        // East and west: the vertical one; above and below the horizon: the horizontal one.
        C().MoveTo(cx(1), cy - straal).LineTo(cx(1), cy + straal).Stroke();
        C().MoveTo(cx(2) - straal, cy).LineTo(cx(2) + straal, cy).Stroke();
        // Canvas heights grow upwards, so cy - g lies in the lower half. The quadrants therefore
        // run from lower left through lower right and upper right to upper left, with east on the
        // left.
        Telling(aantal(v.Kwadranten.Eerste), s, k.Tekst, cx(0) - g, cy - g);
        Telling(aantal(v.Kwadranten.Tweede), s, k.Tekst, cx(0) + g, cy - g);
        Telling(aantal(v.Kwadranten.Derde), s, k.Tekst, cx(0) + g, cy + g);
        Telling(aantal(v.Kwadranten.Vierde), s, k.Tekst, cx(0) - g, cy + g);
        Telling(aantal(v.Hemisferen.Oost), s, k.Tekst, cx(1) - g, cy);
        Telling(aantal(v.Hemisferen.West), s, k.Tekst, cx(1) + g, cy);
        Telling(aantal(v.Hoogtes.Boven), s, k.Tekst, cx(2), cy + g);
        Telling(aantal(v.Hoogtes.Onder), s, k.Tekst, cx(2), cy - g);
        // Restores opaque strokes and black filling after the panel colours.
        C().SetStrokeAlpha(1).SetFillGray(0);
    }

    // Draws one bar chart with a row for each value. labels, waarden and kleuren are matched by
    // index; a shorter list of labels or colours leaves out the text or bar of the remaining rows.
    void Staaf(const Zone& z, std::string_view titel, const std::vector<std::string_view>& labels,
               const std::vector<int>& waarden, const std::vector<PdfKleur>& kleuren, bool zwartWit)
    {
        const std::size_t n = waarden.size();
        int totaal = 0, grootste = 0;
        for (const int w : waarden) {
            totaal += w;
            grootste = std::max(grootste, w);
        }
        // Also guards the divisions below by the number of rows, the total and the largest value.
        if (n == 0 || totaal <= 0 || grootste <= 0) return;
        const Paneel k = zwartWit ? ZwartWitPaneel : PaneelKleuren(g_.WielInstellingen.get());
        Vul(z, k.Achtergrond, 225 / 255.0);
        Rand(z, k.Rand, 150 / 255.0, 1);
        // The height of one row after 21 points for the heading, 5 at the foot and 2 between rows.
        // Four rows in a zone 100 high get (100 - 21 - 5 - 6) / 4 = 17.
        const float v = (z.Hoogte - 21 - 5 - 2 * static_cast<float>(n - 1)) / static_cast<float>(n);
        if (v <= 0) return;
        T().Teken(C(), titel, k.Tekst, z.X + 5, P::YL(z.Top + 14), 7.5, RapportTekst::Rol::Gewoon, 160 / 255.0);
        Lijn(z.X + 5, z.X + z.Breedte - 5, z.Top + 20, k.Rand, 150 / 255.0, 0.5);
        // The label size follows the row height but stays readable and modest: a row of 17 gives
        // 10.2, and a row of 10 gives 7 instead of 6.
        const float L = std::clamp(v * 0.6f, 7.0f, 12.0f);
        float labelKolom = 0;
        for (const std::string_view label : labels)
            labelKolom = std::max(labelKolom, static_cast<float>(T().Meet(label, L)));
        // The bars get what the margins, labels and, if chosen, the 22-point percentage column
        // leave. A width of 200 with labels of 40 and percentages leaves 124; the minimum of 1
        // keeps the length positive.
        const float balk = std::max(1.0f, z.Breedte - 10 - (labelKolom + 4) - (o_.InclPercentages ? 22.0f : 0.0f));
        const float xBalk = z.X + 5 + labelKolom + 4;
        const auto rij = [&](std::size_t i) { return z.Top + 21 + static_cast<float>(i) * (v + 2); };
        // The bars are drawn in a loop of their own before the texts, so that a text overlapping a
        // bar stays on top. A value of 0 gets no bar but keeps its row.
        for (std::size_t i = 0; i < n && i < kleuren.size(); ++i) {
            if (waarden[i] <= 0) continue;
            C().SetFillRgb(kleuren[i].R, kleuren[i].G, kleuren[i].B).SetFillAlpha(1);
            // Lengths are relative to the largest value, not the total: with 100 points of room,
            // values 5 and 3 give bars of 100 and 60. The percentages are shares of the total.
            C().Rectangle(xBalk, P::YL(rij(i) + v - 1), static_cast<float>(waarden[i]) * balk / grootste, v - 2).Fill();
        }
        for (std::size_t i = 0; i < n; ++i) {
            const double basis = P::YL(rij(i) + v / 2 + 0.38f * L);
            if (i < labels.size()) T().Teken(C(), labels[i], k.Tekst, z.X + 5, basis, L);
            if (o_.InclPercentages) {
                // Halves to the even neighbour: 12.5 reads 12, 87.5 reads 88.
                const float procent = static_cast<float>(waarden[i]) * 100.0f / static_cast<float>(totaal);
                // Each share is rounded by itself, so the column need not add up to 100: three
                // equal values read 33% each.
                const std::string tekst = std::to_string(std::lrint(procent)) + "%";
                T().Teken(C(), tekst, k.Tekst, z.X + z.Breedte - 5 - T().Meet(tekst, 6.5), basis, 6.5,
                          RapportTekst::Rol::Gewoon, 140 / 255.0);
            }
        }
    }

    void Bedrijf(const Zone& z, const BedrijfsgegevensInstellingen& bedrijf)
    {
        // The numeric value of the enumeration is used directly as the size in points.
        const float s = static_cast<float>(static_cast<std::int32_t>(bedrijf.PuntGrootte));
        float basis = z.Top + s;
        for (const std::string& regel : bedrijf.FormatteerRegels()) {
            // A line counts with its gap of 2 below it. At size 8 in a zone 30 high, baselines at
            // 8 and 18 fit, and the next at 28 is dropped with those after it.
            if (basis + s + 2 > z.Top + z.Hoogte) break;
            T().Teken(C(), regel, Grijs90, z.X, P::YL(basis), s);
            basis += s + 2;
        }
    }

    // Draws from a copy of the render data, so that the aspects can be left out for this page
    // while the shared data keeps them. A field not copied here stays at its default, so a new
    // field that the wheel should show must be added.
    void Wiel(const Zone& z)
    {
        const ChartRenderData& bron = *g_.RenderData;
        ChartRenderData data;
        data.Posities = bron.Posities;
        data.Huizen = bron.Huizen;
        if (o_.InclAspectenInWiel) data.Aspecten = bron.Aspecten;
        data.Asc = bron.Asc;
        data.Mc = bron.Mc;
        data.BuitenRingPosities = bron.BuitenRingPosities;
        data.Label = bron.Label;
        data.BuitenRingLabel = bron.BuitenRingLabel;
        data.VasteSterren = bron.VasteSterren;
        ParvekWielTekenVlak vlak = Vlak(z);
        std::vector<PlaneetHit> hits;
        ChartRenderer(*om_.Wiel, vlak, *g_.WielInstellingen, 0, 0, z.Breedte, z.Hoogte).Render(data, &hits);
        C().SetFillAlpha(1).SetStrokeAlpha(1);
    }

    static constexpr PdfKleur Grijs90 = PdfKleur::UitBytes(90, 90, 90);

    P& p_;
    const PrintExportGegevens& g_;
    const DashboardExportOpties& o_;
    const RapportOmgeving& om_;
    const IAppStrings& t_;
};

} // namespace

std::uint32_t ParvekPdfExportService::GetDashboardBgKleur(const ChartDisplaySettings* weergave)
{
    const auto kleur = SchemaKleur(weergave, &ColorScheme::RingBackground);
    // The fixed colour carries the same alpha as a scheme colour, 0xE6 being 230.
    return kleur ? MetAlpha(*kleur, 230) : 0xE61E202Au;
}

std::uint32_t ParvekPdfExportService::GetDashboardRandKleur(const ChartDisplaySettings* weergave)
{
    const auto kleur = SchemaKleur(weergave, &ColorScheme::RingStroke);
    return kleur ? MetAlpha(*kleur, 180) : 0xB4505564u;
}

// Weighs red, green and blue by how bright they appear and ignores alpha. The fixed background 30,
// 32, 42 comes to about 0.13 and gets white text; above 0.5 the text is nearly black.
std::uint32_t ParvekPdfExportService::GetDashboardTekstKleur(const ChartDisplaySettings* weergave)
{
    const std::uint32_t achtergrond = GetDashboardBgKleur(weergave);
    const float luminantie =
        (0.299f * static_cast<float>((achtergrond >> 16) & 0xFF) +
         0.587f * static_cast<float>((achtergrond >> 8) & 0xFF) + 0.114f * static_cast<float>(achtergrond & 0xFF)) /
        255.0f;
    return luminantie > 0.5f ? 0xFF141414u : 0xFFFFFFFFu;
}

pdf::PdfBytes ParvekPdfExportService::GenereerDashboardBytes(const PrintExportGegevens& gegevens,
                                                             const DashboardExportOpties& opties,
                                                             const RapportOmgeving& omgeving)
{
    // Refused before anything is drawn, since the metadata block relies on a radix.
    if (!gegevens.Radix_) throw ArgumentFout("Geen horoscoop om af te drukken.");
    // A local copy with its gaps filled; it must live until the drawing is done, because Dashboard
    // refers to it.
    const RapportOmgeving om = omgeving.Aangevuld();
    pdf::PdfDocument document;
    document.Info.Title = TekstOpmaak::SchoonRegel(gegevens.PersoonNaam, 80);
    document.Info.Author = "Sternwald";
    document.Info.Producer = "Sternwald";
    {
        P pagina(document, *om.Logger, *om.Fonts, om.Ontbrekend);
        // The page is finished with RondAf and its object ends with this block, before the
        // document is saved.
        Dashboard(pagina, gegevens, opties, om).Schrijf();
        pagina.RondAf();
    }
    pdf::MemoryOutputStream uit(64 * 1024);
    document.Save(uit);
    return uit.TakeBytes();
}

void ParvekPdfExportService::GenereerDashboard(const std::string& pad, const PrintExportGegevens& gegevens,
                                               const DashboardExportOpties& opties, const RapportOmgeving& omgeving)
{
    // The file is written only after the page was made in full, so a failure while drawing leaves
    // an existing file untouched.
    const pdf::PdfBytes bytes = GenereerDashboardBytes(gegevens, opties, omgeving);
    PdfBestand::SchrijfAtomisch(std::filesystem::path(pad), bytes);
}

} // namespace vdv
