/*
 * Builds a printable PDF report for one chart and returns it as bytes or writes it to a file.
 * GenereerBytes checks that there is a chart, fills in the document's info and hands over to a
 * report object, which draws the header, wheel, tables, pies and aspect grid in a fixed order. The
 * sections share one page state whose Top moves down as they draw, so the order of calls is the
 * order on paper. Services missing from the environment are replaced by program-wide defaults. The
 * public static helpers at the end do the zodiac conversions, text formatting and wheel
 * preparation that the sections rely on.
 */
#include "desktop/rapport/ParvekPdfExportService.h"

#include "core/base/Fouten.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/calculation/HoroscoopStatistieken.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/text/ZoekVorm.h"
#include "core/utilities/GraadDelen.h"
#include "core/utilities/HoekWiskunde.h"
#include "core/utilities/TekstOpmaak.h"
#include "core/values/Spiegelpunten.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/rapport/ParvekPdfSecties.h"
#include "desktop/rapport/PdfBestand.h"
#include "desktop/rapport/RapportOpbouw.h"
#include "desktop/rapport/RapportPagina.h"
#include "desktop/rapport/RapportPalet.h"
#include "desktop/rapport/RapportSectieRijen.h"
#include "desktop/weergave/PuntPositieRij.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"
#include "pdf/io/MemoryOutputStream.h"
#include "pdfwiel/ParvekWielTekenVlak.h"
#include "platform/log/SternwaldLog.h"
#include "rendering/ChartRenderer.h"
#include "rendering/GlyphLettertypen.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <numbers>

namespace vdv {

namespace {

namespace fs = std::filesystem;
using Rol = RapportTekst::Rol;
using P = RapportPagina;

// One slice of a pie with its legend entry. Fractie is a weight rather than a ready share: Taart
// divides it by the sum of the slices, so raw counts such as 3, 2, 4 and 1 will do.
struct TaartSegment {
    std::string Label;
    float Fractie = 0;
    PdfKleur Kleur;
};

// The program's logger when it has one, else the null logger.
std::shared_ptr<ISternwaldLogger> ProgrammaLogger()
{
    // Only the error for a log that is not set up yet is absorbed here; other exceptions pass
    // through to the caller. A null result from Gedeeld also falls through to the null logger.
    try {
        if (auto log = SternwaldLog::Gedeeld()) return log;
    } catch (const OngeldigeBewerkingFout&) {
        // no log file yet (before start-up has set it up)
    }
    // The aliasing constructor with an empty owner gives a shared_ptr that points at the singleton
    // without owning it, so releasing the last copy never deletes the instance.
    return {std::shared_ptr<ISternwaldLogger>{}, &NullSternwaldLogger::Instance()};
}

// The wheel's fonts from the program's embedded resources, loaded once.
std::shared_ptr<const WielContext> IngebeddeWielContext()
{
    // A static local is initialised once even when several threads arrive together. If loading
    // throws, the static stays uninitialised and the next call tries again.
    static const std::shared_ptr<const WielContext> context = [] {
        auto c = std::make_shared<WielContext>();
        c->Lettertypen = GlyphLettertypen::LaadIngebedde(NullSternwaldLogger::Instance());
        return std::shared_ptr<const WielContext>(std::move(c));
    }();
    return context;
}

// Without wheel settings, or with an empty PlanetVisible, a point counts as visible; the per-point
// setting is asked for only when there is something to ask.
bool IsZichtbaar(const ChartDisplaySettings* wiel, AstroPoint punt)
{
    return !wiel || wiel->PlanetVisible.empty() || wiel->IsPuntZichtbaar(punt);
}

// The motion mark of a body; none for the vertex, the east point, the angles, lots and other
// computed points, which have no motion of their own and would all read "stationary".
std::string Motion(const PuntPositie& p)
{
    // The exclusions compare numeric enum values: the range Vertex through EastPoint, and
    // Ascendant with everything above it. A body added to AstroPoint inside one of those ranges
    // would lose its motion mark.
    const int w = static_cast<int>(p.Punt);
    if ((w >= static_cast<int>(AstroPoint::Vertex) && w <= static_cast<int>(AstroPoint::EastPoint)) ||
        w >= static_cast<int>(AstroPoint::Ascendant))
        return {};
    switch (p.Beweging()) {
    case MotionType::Stationair:
        return "St";
    case MotionType::Retrograde:
        return "\u211E";
    default:
        return "D";
    }
}

// The report in progress: the page state and what every section reads.
class KaartRapport {
public:
    // The data, options and texts are kept as references, so they must outlive this object. Each
    // default is fetched only when the environment lacks that part, and a missing obliquity
    // becomes StandaardObliquiteit.
    KaartRapport(pdf::PdfDocument& document, const PrintExportGegevens& g, const PrintExportOpties& o,
                 std::optional<double> obliquiteit, std::optional<double> ayanamsa, double offset,
                 const RapportOmgeving& omgeving)
        : g_(g), o_(o), obliquiteit_(obliquiteit.value_or(ParvekPdfExportService::StandaardObliquiteit)),
          ayanamsa_(ayanamsa), offset_(offset),
          t_(omgeving.Teksten ? *omgeving.Teksten : LocalizationService::Instance().Strings()),
          logger_(omgeving.Logger ? omgeving.Logger : ProgrammaLogger()),
          wiel_(omgeving.Wiel ? omgeving.Wiel : IngebeddeWielContext()),
          tijdzones_(omgeving.Tijdzones ? omgeving.Tijdzones : KaartTijdzoneBron::Tijdzones()),
          p_(document, *logger_, omgeving.Fonts ? *omgeving.Fonts : RapportTekst::Bronnen::Ingebed(),
             omgeving.Ontbrekend)
    {
    }

    // Sections depend on each other only through the page position: each starts where the one
    // before left Top. Moving a call here moves that section in the report.
    void Schrijf()
    {
        Kop();
        if (o_.Wiel && g_.RenderData && g_.WielInstellingen) {
            // The diameter is capped at 505, the width the columns of the house and position
            // tables also add up to. A request for 600 becomes 505 and reserves 525, of which Wiel
            // uses 517: the diameter and 12 below it.
            const float d = static_cast<float>(std::min(o_.WielGroottePt, 505));
            BeginSectie(d + 20);
            Wiel(d);
        }
        // The house table is also printed when just the dispositions or the planet dignities are
        // asked for. The position table below has a similar, longer list of options that bring it
        // in.
        if ((o_.Huizen || o_.Disposities || o_.Planeetwaardering) && !g_.Huizen.empty()) Huizen();
        if (o_.Statistieken && g_.Statistieken) Statistieken(*g_.Statistieken);
        if ((o_.Posities || o_.Decanaten || o_.Disposities || o_.Planeetwaardering || o_.HarmonicsPosities) &&
            !g_.Posities.empty())
            Posities();
        if (o_.Aspecten) Aspecten();
        // What other screens computed for the chart: printed as those screens show it, and
        // only when the screen was opened (its view model is there).
        const auto rijen = g_.SectieRijen ? g_.SectieRijen : RapportSectieRijen::Van(g_);
        const bool heeftWiel = g_.RenderData && g_.WielInstellingen;
        // The later sections get the wheel as a callback, because drawing it needs this object's
        // fonts, settings and page position.
        ParvekPdfSecties(opbouw_, t_, o_, heeftWiel, [this](float d) { Wiel(d); }).Schrijf(*rijen);
        p_.RondAf();
    }

private:
    static float Tabel(std::size_t n) { return RapportOpbouw::Tabel(n); }
    pdf::PdfCanvas& C() { return p_.Canvas(); }
    RapportTekst& T() { return p_.Tekst(); }
    const ChartDisplaySettings* WielInstellingen() const { return g_.WielInstellingen.get(); }

    void BeginSectie(float hoogte) { opbouw_.BeginSectie(hoogte); }
    void H2(std::string_view tekst) { opbouw_.H2(tekst); }

    // Writes the heading from top to bottom, raising Top after each part so that an omitted line
    // leaves no gap. The chart must be present, which GenereerBytes checks before this object is
    // made.
    void Kop()
    {
        const Radix& radix = *g_.Radix_;
        if (o_.ToonBedrijfsgegevens && o_.Bedrijf) p_.TekenBedrijfsgegevens(*o_.Bedrijf);
        T().Teken(C(), TekstOpmaak::SchoonRegel(g_.PersoonNaam, 80), std::nullopt, P::Links, P::Y(p_.Top + 15), 15,
                  Rol::Vet);
        p_.Top += 20;
        const std::string label = TekstOpmaak::SchoonRegel(radix.Label, 120);
        if (!label.empty()) {
            // The label is printed only if it adds something. It is compared in its search form
            // with the person's name and with the localised name of the chart type, so a chart of
            // type "Natal" that is also labelled "Natal" does not show the word twice.
            const std::string vorm = ZoekVorm(label);
            if (vorm != ZoekVorm(g_.PersoonNaam) && vorm != ZoekVorm(AstroTeksten::ChartTypeNaam(radix.Type, t_))) {
                T().Teken(C(), label, P::KleurSecundair, P::Links, P::Y(p_.Top + 9), 8, Rol::Schuin);
                p_.Top += 12;
            }
        }
        // The provenance lines report the height they used, which is added to Top.
        p_.Top += p_.TekenHerkomstRegels(g_.Herkomst, t_, false, P::Links, p_.Top + 1, P::Breedte, 8, 12,
                                         std::numeric_limits<float>::max());
        // A default-constructed time stands for "no birth time", in which case the date line is
        // left out.
        if (o_.InclDatumTijd && radix.GeboorteTijdUtc != DateTimeOffset())
            p_.TekenKlein(ParvekPdfExportService::KopDatumTijdTekst(radix, o_.InclUtcTijd, "  ", tijdzones_));
        const std::string plaats = TekstOpmaak::SchoonRegel(radix.Plaatsnaam, 80);
        const std::string coordinaten = ParvekPdfExportService::FormatCoord('N', 'S', radix.Latitude) + " " +
                                        ParvekPdfExportService::FormatCoord('E', 'W', radix.Longitude);
        // Coordinates follow the place name on the same line when both are wanted. Without a place
        // name, or with the place switched off, they get a line of their own, provided the exact
        // location is asked for.
        if (o_.InclGeboorteplaats && !plaats.empty()) {
            std::string regel = PlaatsLabelLokalisatie::Vertaal(plaats, radix.Latitude, radix.Longitude);
            if (o_.InclExacteLocatie) regel += "  \u2022  " + coordinaten;
            p_.TekenKlein(regel);
        } else if (o_.InclExacteLocatie) {
            p_.TekenKlein(coordinaten);
        }
        std::string systeem = AstroTeksten::HuisSysteemNaam(g_.GlobalHuisSysteem, t_);
        if (o_.InclKaartType) systeem += "  \u2022  " + AstroTeksten::ChartTypeNaam(radix.Type, t_);
        p_.TekenKlein(systeem);
        p_.Top += 10;
    }

    // Draws the wheel centred in the text width at the current Top. The diameter shrinks to what
    // is left on the page: 505 with 400 remaining becomes 400. Below 80 nothing is drawn and Top
    // stays where it was.
    void Wiel(float d)
    {
        d = std::min(d, P::Onder - p_.Top);
        if (d < 80) return;
        auto [data, settings] = ParvekPdfExportService::BereidPortretWielVoor(g_, o_);
        const auto& lettertypen = *wiel_->Lettertypen;
        ParvekWielTekenVlak vlak(C(), P::Links + (P::Breedte - d) / 2, p_.Top, P::PaginaHoogte, T().Astro(),
                                 T().DejaVu(), T().Noto(), T().Helvetica(),
                                 {lettertypen.SternwaldAstroTypeface(), lettertypen.NotoAstroTypeface()});
        std::vector<PlaneetHit> hits;
        ChartRenderer(*wiel_, vlak, settings, 0, 0, d, d).Render(data, &hits);
        // Puts both opacities back to full, so that transparency set while the wheel was drawn
        // cannot carry over into what follows on the same canvas.
        C().SetFillAlpha(1).SetStrokeAlpha(1);
        p_.Top += d + 12;
    }

    // An empty optional gives an empty cell, which keeps the cells after it in their own columns.
    std::string HeerserNaam(std::optional<AstroPoint> punt) const
    {
        return punt ? AstroTeksten::PuntNaam(*punt, t_) : std::string();
    }

    // Prints the cusps in house order, with a column for the classical ruler, the modern one, both
    // or neither, as the wheel settings say. Without wheel settings there are no ruler columns.
    void Huizen()
    {
        BeginSectie(Tabel(g_.Huizen.size()));
        H2(t_.TabHuizen());
        const bool klassiek = WielInstellingen() && WielInstellingen()->ToonKlassiekeHuisheersers;
        const bool modern = WielInstellingen() && WielInstellingen()->ToonModerneHuisheersers;
        const std::string heersers(t_.HeersersTitel());
        // The width 0 is a placeholder: it depends on how many ruler columns there are and is set
        // below through the column's index. The widths add up to 505 in each layout, for example
        // 50 + 140 + 120 + 195 with both rulers.
        const TabelKolom kolKlassiek{heersers, " (" + std::string(t_.HeersersKlassiek()) + ")", 0};
        const TabelKolom kolModern{heersers, " (" + std::string(t_.HeersersModern()) + ")", 0};
        std::vector<TabelKolom> kolommen;
        if (klassiek && modern) {
            // The position column holds the longest sign names ("10° Wassermann 02' 45\"").
            kolommen = {{t_.KolHuis(), "", 50}, {t_.KolPositie(), "", 140}, kolKlassiek, kolModern};
            kolommen[2].Breedte = 120;
            kolommen[3].Breedte = 195;
        } else if (klassiek || modern) {
            kolommen = {
                {t_.KolHuis(), "", 60}, {t_.KolPositie(), "", 150}, klassiek ? kolKlassiek : kolModern, {"", "", 165}};
            kolommen[2].Breedte = 130;
        } else {
            kolommen = {{t_.KolHuis(), "", 80}, {t_.KolPositie(), "", 160}, {"", "", 265}};
        }
        TabelSchrijver tabel(p_, kolommen, klassiek || modern);
        // Sorting is done on a copy, so the caller's cusps keep their order; the stable sort
        // leaves cusps with the same house number in the order they came in.
        std::vector<HuisCusp> cusps(g_.Huizen.begin(), g_.Huizen.end());
        std::stable_sort(cusps.begin(), cusps.end(),
                         [](const HuisCusp& a, const HuisCusp& b) { return a.Huis < b.Huis; });
        for (const HuisCusp& c : cusps) {
            // The ruler of the sign the cusp is shown in (the rounded longitude).
            const auto delen = GraadDelen::VanLengte(c.Longitude);
            std::vector<std::string> cellen{std::to_string(c.Huis), GraadOpmaak::LengteInTeken(c.Longitude, t_)};
            if (delen) {
                // The classical ruler is added before the modern one to match the column order
                // chosen above. If the longitude cannot be split into a sign and degrees, the row
                // is still printed, without its ruler cells.
                if (klassiek) cellen.push_back(HeerserNaam(EssentieleDigniteiten::TraditioneleHeerser(delen->Teken)));
                if (modern) cellen.push_back(HeerserNaam(EssentieleDigniteiten::ModerneHeerser(delen->Teken)));
            }
            tabel.Rij(cellen);
        }
    }

    // Draws a pie of radius 38 with a legend to its right, one legend line per 10.5 of height.
    // Slices are scaled to their sum; if that is zero or less, a plain grey disc is drawn and each
    // legend line reads 0%.
    void Taart(const std::vector<TaartSegment>& segmenten, float x, float top)
    {
        constexpr double straal = 38;
        const double cx = x + 42, cy = P::Y(top + 38);
        double totaal = 0;
        for (const auto& s : segmenten) totaal += s.Fractie;
        if (totaal <= 0) {
            C().SetFillGray(0.85).SetFillAlpha(1).MoveTo(cx + straal, cy).Arc(cx, cy, straal, 0, 2 * std::numbers::pi);
            C().ClosePath().Fill();
        } else {
            // The first slice starts at the top and the angle decreases, which runs clockwise
            // because the PDF y axis points up. Weights 1, 1 and 2 give sweeps of 90, 90 and 180
            // degrees, starting at 90, 0 and -90 degrees.
            double hoek = std::numbers::pi / 2;
            for (const auto& s : segmenten) {
                if (s.Fractie <= 0) continue;
                const double sweep = s.Fractie / totaal * 2 * std::numbers::pi;
                C().SetFillRgb(s.Kleur.R, s.Kleur.G, s.Kleur.B).SetFillAlpha(1);
                // Each slice is a closed path: from the centre to the rim at the starting angle,
                // along the arc, and back to the centre through ClosePath.
                C().MoveTo(cx, cy).LineTo(cx + straal * std::cos(hoek), cy + straal * std::sin(hoek));
                C().Arc(cx, cy, straal, hoek, hoek - sweep).ClosePath().Fill();
                hoek -= sweep;
            }
        }
        C().SetStrokeGray(0.4).SetStrokeAlpha(1).SetLineWidth(0.5);
        C().MoveTo(cx + straal, cy).Arc(cx, cy, straal, 0, 2 * std::numbers::pi).ClosePath().Stroke();
        // The legend runs over all segments, so a slice of weight zero, which has no area in the
        // pie, is still listed with 0%. Percentages are rounded one by one and need not total 100:
        // three equal weights read 33% each.
        for (std::size_t i = 0; i < segmenten.size(); ++i) {
            const auto& s = segmenten[i];
            const float regelTop = top + static_cast<float>(i) * 10.5f;
            const double dx = x + 92, dy = P::Y(regelTop + 5);
            C().SetFillRgb(s.Kleur.R, s.Kleur.G, s.Kleur.B).SetFillAlpha(1);
            C().MoveTo(dx + 3.5, dy).Arc(dx, dy, 3.5, 0, 2 * std::numbers::pi).ClosePath().Fill();
            // Halves to the even neighbour: 12.5 reads 12, 37.5 reads 38.
            const long procent = totaal > 0 ? std::lrint(s.Fractie / totaal * 100.0) : 0;
            T().Teken(C(), s.Label + "  " + std::to_string(procent) + "%", PdfKleur::UitBytes(15, 15, 15), x + 100,
                      P::Y(regelTop + 8.5), 7.5);
        }
    }

    // Draws a pair of pies for each group that is switched on: the left one from the plain
    // figures, the right one from the figures with the suffix O. A group takes 105 of height.
    void Statistieken(const HoroscoopStatistieken& s)
    {
        BeginSectie(328);
        H2(t_.TabStatistieken());
        struct Groep {
            bool aan;
            std::string kop;
            std::vector<TaartSegment> tekens, huizen;
        };
        const auto seg = [](std::string_view label, double waarde, PdfKleur kleur) {
            return TaartSegment{std::string(label), static_cast<float>(waarde), kleur};
        };
        // Both lists of a group name the same categories in the same order and colours, so that
        // the two pies can be compared side by side.
        const std::vector<Groep> groepen{
            {o_.StatistiekenElement,
             std::string(t_.HeaderElementen()),
             {seg(t_.ElementVuur(), s.Vuur, KleurVuur), seg(t_.ElementAarde(), s.Aarde, KleurAarde),
              seg(t_.ElementLucht(), s.Lucht, KleurLucht), seg(t_.ElementWater(), s.Water, KleurWater)},
             {seg(t_.ElementVuur(), s.VuurO, KleurVuur), seg(t_.ElementAarde(), s.AardeO, KleurAarde),
              seg(t_.ElementLucht(), s.LuchtO, KleurLucht), seg(t_.ElementWater(), s.WaterO, KleurWater)}},
            {o_.StatistiekenKwaliteit,
             std::string(t_.HeaderModaliteiten()),
             {seg(t_.KwaliteitHoofd(), s.Hoofd, KleurHoofd), seg(t_.KwaliteitVast(), s.Vast, KleurVast),
              seg(t_.KwaliteitBeweeglijk(), s.Beweeglijk, KleurBeweeglijk)},
             {seg(t_.KwaliteitHoofd(), s.HoofdO, KleurHoofd), seg(t_.KwaliteitVast(), s.VastO, KleurVast),
              seg(t_.KwaliteitBeweeglijk(), s.BeweeglijkO, KleurBeweeglijk)}},
            {o_.StatistiekenPolariteit,
             std::string(t_.HeaderPolariteiten()),
             {seg(t_.PolariteitPositief(), s.Positief, KleurPositief),
              seg(t_.PolariteitNegatief(), s.Negatief, KleurNegatief)},
             {seg(t_.PolariteitPositief(), s.PositiefO, KleurPositief),
              seg(t_.PolariteitNegatief(), s.NegatiefO, KleurNegatief)}},
        };
        constexpr float rechts = 307.5f;
        bool getekend = false;
        for (const Groep& groep : groepen) {
            if (!groep.aan) continue;
            // The separator is tied to what has been drawn, not to the index. With the first group
            // switched off, the second starts without a line above it.
            if (getekend) {
                C().SetStrokeGray(0.85).SetStrokeAlpha(1).SetLineWidth(0.4);
                C().MoveTo(P::Links, P::Y(p_.Top)).LineTo(P::Rechts, P::Y(p_.Top)).Stroke();
                p_.Top += 8;
            }
            getekend = true;
            const float y = p_.Top;
            T().Teken(C(), groep.kop, P::KleurTekst, P::Links, P::Y(y + 8), 8, Rol::Vet);
            T().Teken(C(), groep.kop, P::KleurTekst, rechts, P::Y(y + 8), 8, Rol::Vet);
            T().Teken(C(), t_.LabelAanleg(), P::KleurSecundair, P::Links, P::Y(y + 18), 7);
            T().Teken(C(), t_.LabelOntwikkeling(), P::KleurSecundair, rechts, P::Y(y + 18), 7);
            Taart(groep.tekens, P::Links, y + 21);
            Taart(groep.huizen, rechts, y + 21);
            p_.Top = y + 105;
        }
    }

    // Collects the visible points, limited to those of the aspect grid if asked, in order of their
    // numeric enum value. The position table, the grid and the declination table all take their
    // rows from here, so they list points in the same order.
    std::vector<PuntPositie> ZichtbarePosities(bool alleenRooster) const
    {
        std::vector<PuntPositie> lijst;
        for (const PuntPositie& p : g_.Posities)
            if (IsZichtbaar(WielInstellingen(), p.Punt) &&
                (!alleenRooster || ParvekPdfExportService::IsRoosterPunt(p.Punt)))
                lijst.push_back(p);
        std::stable_sort(lijst.begin(), lijst.end(), [](const PuntPositie& a, const PuntPositie& b) {
            return static_cast<int>(a.Punt) < static_cast<int>(b.Punt);
        });
        return lijst;
    }

    void Posities()
    {
        // The reserved height counts all positions, hidden ones included, so it may be more than
        // the table needs but not less.
        BeginSectie(Tabel(g_.Posities.size()));
        H2(t_.TabPosities());
        // The third column has an empty title; this callback draws the retrograde sign there
        // instead, 3 inside the column that starts after the first two (140 + 175).
        const auto retroKop = [this](float top) {
            T().Teken(C(), "\u211E", P::Wit, P::Links + 140 + 175 + 3, P::Y(top + 9.5), 9, Rol::Vet);
        };
        TabelSchrijver tabel(p_,
                             {{t_.KolPunt(), "", 140},
                              {t_.KolPositie(), "", 175},
                              {"", "", 18},
                              {t_.KolAntiscion(), "", 125},
                              {t_.KolHuis(), "", 47}},
                             false, retroKop);
        for (const PuntPositie& p : ZichtbarePosities(false)) {
            const int huis = HuisHeerschappij::BepaalHuis(g_.Huizen.Vector(), nullptr, p.Longitude);
            const double antiscion =
                ParvekPdfExportService::BerekenAntiscionVoorWeergave(ayanamsa_, p.Longitude, offset_);
            const float top =
                tabel.Rij({AstroTeksten::PuntNaam(p.Punt, t_), GraadOpmaak::LengteInTeken(p.Longitude, t_), Motion(p),
                           GraadOpmaak::LengteInTeken(antiscion, t_)});
            // A result below 1 means no house was found, and the cell stays blank. The number is
            // drawn by hand because it is right-aligned: it starts its own width to the left of
            // 547, on the row whose top Rij returned.
            if (huis >= 1) {
                const std::string h = std::to_string(huis);
                T().Teken(C(), h, std::nullopt, 547 - T().Meet(h, 9), P::Y(top + 8.5), 9);
            }
        }
    }

    // Gives the fill colour and opacity of a grid cell. The enum value is read as the aspect's
    // angle in degrees, so 60 and 120 share one colour and 90 and 180 another; angles not listed
    // become a fainter grey.
    static std::pair<PdfKleur, double> CelKleurRooster(AspectType type)
    {
        switch (static_cast<int>(type)) {
        case 0:
            return {PdfKleur::UitBytes(255, 235, 80), 120 / 255.0};
        case 60:
        case 120:
            return {PdfKleur::UitBytes(80, 190, 80), 100 / 255.0};
        case 90:
        case 180:
            return {PdfKleur::UitBytes(255, 90, 90), 100 / 255.0};
        case 150:
            return {PdfKleur::UitBytes(255, 150, 40), 100 / 255.0};
        default:
            return {PdfKleur::UitBytes(160, 160, 160), 70 / 255.0};
        }
    }

    // Centres text on midden by measuring it first: a text 30 wide around 100 starts at 85.
    // Measuring and drawing must use the same size, or the text shifts sideways.
    void MidTekst(std::string_view tekst, std::optional<PdfKleur> kleur, double midden, double y, double grootte)
    {
        T().Teken(C(), tekst, kleur, midden - T().Meet(tekst, grootte) / 2, y, grootte);
    }

    // Sets colour, opacity and width on each call, so a grid line does not depend on the stroke
    // state left by earlier drawing.
    void Lijn(double x1, double y1, double x2, double y2)
    {
        C().SetStrokeRgb(200 / 255.0, 200 / 255.0, 200 / 255.0).SetStrokeAlpha(1).SetLineWidth(0.4);
        C().MoveTo(x1, y1).LineTo(x2, y2).Stroke();
    }

    // Prints a triangular aspect grid followed by the declinations of the same points. With no
    // visible grid point, neither the heading nor the tables appear.
    void Aspecten()
    {
        std::size_t k = 0;
        for (const PuntPositie& p : g_.Posities)
            if (ParvekPdfExportService::IsRoosterPunt(p.Punt)) ++k;
        // The estimate covers the grid (a header and k rows of 16) and the declination table (k
        // rows of RijHoogte) together. Here k counts hidden points too, so it is an upper bound on
        // the rows.
        BeginSectie(static_cast<float>((k + 1) * 16 + 22 + 8 + 13) + static_cast<float>(k) * P::RijHoogte);
        const std::vector<PuntPositie> punten = ZichtbarePosities(true);
        if (punten.empty()) return;
        H2(t_.TabAspecten());
        std::map<std::pair<AstroPoint, AstroPoint>, AspectType> kaart;
        for (const Aspect& a : g_.Aspecten) {
            if (a.IsSpiegelpunt()) continue;
            // Each aspect is stored under both orders of its points, so the lookup below need not
            // know which one was PuntA. Should a pair occur twice, the later aspect replaces the
            // earlier. Mirror-point aspects are kept out of the grid.
            kaart[{a.PuntA, a.PuntB}] = a.Type;
            kaart[{a.PuntB, a.PuntA}] = a.Type;
        }
        const std::size_t n = punten.size();
        // Columns are at most 20 wide and narrow once they would no longer fit in 483, which with
        // the label column of 22 makes 505. For 19 points 483 / 19 is about 25.4, so the cap
        // applies and the grid is 402 wide; 25 points would give 19.32 each.
        const float g = std::min(483.0f / static_cast<float>(n), 20.0f);
        const float w = static_cast<float>(n) * g + 22;
        // Keeps the grid in one piece: the header and n rows must fit above the bottom margin, 320
        // for 19 points, otherwise it starts on a new page.
        if (p_.Top + static_cast<float>(n + 1) * 16 > P::Onder) p_.NieuwePaginaSectie();
        const PdfKleur kop = P::KleurKop;
        C().SetFillRgb(kop.R, kop.G, kop.B).SetFillAlpha(1).Rectangle(P::Links, P::Y(p_.Top + 16), w, 16).Fill();
        for (std::size_t i = 0; i < n; ++i)
            MidTekst(AstroTeksten::PuntSymbool(punten[i].Punt), P::Wit, 67 + static_cast<float>(i) * g + g / 2,
                     P::Y(p_.Top + 11), 8);
        p_.Top += 16;
        for (std::size_t i = 0; i < n; ++i) {
            const float y = p_.Top;
            C().SetFillRgb(kop.R, kop.G, kop.B).SetFillAlpha(1).Rectangle(P::Links, P::Y(y + 16), 22, 16).Fill();
            MidTekst(AstroTeksten::PuntSymbool(punten[i].Punt), P::Wit, 56, P::Y(y + 11), 8);
            for (std::size_t j = 0; j < n; ++j) {
                // The cells begin at 67, directly right of the label column of 22 that is centred
                // on 56.
                const float x = 67 + static_cast<float>(j) * g;
                if (j == i) {
                    C().SetFillRgb(220 / 255.0, 220 / 255.0, 220 / 255.0).SetFillAlpha(1);
                    C().Rectangle(x, P::Y(y + 16), g, 16).Fill();
                } else if (j < i) {
                    // Only cells left of the diagonal are filled, as the right half would repeat
                    // the same pairs. A pair without an aspect stays blank, and the grid lines are
                    // drawn for the whole square.
                    const auto gevonden = kaart.find({punten[i].Punt, punten[j].Punt});
                    if (gevonden != kaart.end()) {
                        const auto [kleur, alpha] = CelKleurRooster(gevonden->second);
                        C().SetFillRgb(kleur.R, kleur.G, kleur.B).SetFillAlpha(alpha);
                        C().Rectangle(x, P::Y(y + 16), g, 16).Fill();
                        MidTekst(AstroTeksten::AspectSymbool(gevonden->second), P::KleurTekst, x + g / 2, P::Y(y + 11),
                                 8.5);
                    }
                }
                Lijn(x + g, P::Y(y), x + g, P::Y(y + 16));
            }
            Lijn(P::Links, P::Y(y + 16), P::Links + w, P::Y(y + 16));
            p_.Top += 16;
        }
        p_.Top += 8;
        Declinaties(punten);
    }

    // Lists declinations for the points of the grid. The obliquity belongs to the tropical zodiac,
    // so the longitude is converted before the calculation, while the position column keeps the
    // longitude as the chart shows it.
    void Declinaties(const std::vector<PuntPositie>& punten)
    {
        TabelSchrijver tabel(p_, {{t_.KolPunt(), "", 140}, {t_.KolPositie(), "", 175}, {t_.KolDeclinatie(), "", 75}});
        for (const PuntPositie& p : punten) {
            const double lambda = ParvekPdfExportService::LonVoorTropischeBerekening(ayanamsa_, p.Longitude, offset_);
            const double delta = PuntPositieRij::BerekenDeclinatie(lambda, p.Latitude, obliquiteit_);
            const float top =
                tabel.Rij({AstroTeksten::PuntNaam(p.Punt, t_), GraadOpmaak::LengteInTeken(p.Longitude, t_)});
            // The third cell is drawn by hand for its colour and right alignment; 390 is the sum
            // of the three column widths. A declination beyond the obliquity on either side turns
            // red: with 23.44, both 24.1 and -24.1 do and 23.0 does not.
            const std::string tekst = PuntPositieRij::FormatDeclinatie(delta);
            const std::optional<PdfKleur> kleur = std::fabs(delta) > obliquiteit_
                                                      ? std::optional<PdfKleur>(PdfKleur::UitBytes(200, 30, 30))
                                                      : std::nullopt;
            T().Teken(C(), tekst, kleur, P::Links + 390 - 3 - T().Meet(tekst, 9), P::Y(top + 8.5), 9);
        }
    }

    const PrintExportGegevens& g_;
    const PrintExportOpties& o_;
    const double obliquiteit_;
    // Empty means the longitudes are used as they are; a value turns on the conversion to and from
    // the tropical zodiac, in which offset_ takes part.
    const std::optional<double> ayanamsa_;
    const double offset_;
    const IAppStrings& t_;
    std::shared_ptr<ISternwaldLogger> logger_;
    std::shared_ptr<const WielContext> wiel_;
    std::shared_ptr<ITimezoneService> tijdzones_;
    // Must stay below logger_ and above opbouw_: members are initialised in order of declaration,
    // the page is constructed from *logger_, and opbouw_ is bound to the page.
    RapportPagina p_;
    RapportOpbouw opbouw_{p_};
};

} // namespace

// Returns a copy in which the empty parts are filled with the program's defaults. Parts already
// set are kept and the original is not changed.
RapportOmgeving RapportOmgeving::Aangevuld() const
{
    RapportOmgeving o = *this;
    if (!o.Teksten) o.Teksten = &LocalizationService::Instance().Strings();
    if (!o.Logger) o.Logger = ProgrammaLogger();
    if (!o.Wiel) o.Wiel = IngebeddeWielContext();
    if (!o.Fonts) o.Fonts = &RapportTekst::Bronnen::Ingebed();
    if (!o.Tijdzones) o.Tijdzones = KaartTijdzoneBron::Tijdzones();
    return o;
}

pdf::PdfBytes ParvekPdfExportService::GenereerBytes(const PrintExportGegevens& gegevens,
                                                    const PrintExportOpties& opties, std::optional<double> obliquiteit,
                                                    std::optional<double> ayanamsa, double zodiacOffset,
                                                    const RapportOmgeving& omgeving)
{
    // Comes before any other work because the title below and the header both dereference the
    // chart without a check of their own.
    if (!gegevens.Radix_) throw ArgumentFout("Geen horoscoop om af te drukken.");
    pdf::PdfDocument document;
    // The person the report is about; the chart's label ("Natal") only for a chart without one.
    document.Info.Title =
        TekstOpmaak::SchoonRegel(gegevens.PersoonNaam.empty() ? gegevens.Radix_->Label : gegevens.PersoonNaam, 120);
    document.Info.Author = "Sternwald";
    document.Info.Producer = "Sternwald";
    {
        KaartRapport rapport(document, gegevens, opties, obliquiteit, ayanamsa, zodiacOffset, omgeving);
        rapport.Schrijf();
    }
    pdf::MemoryOutputStream uit(64 * 1024);
    document.Save(uit);
    return uit.TakeBytes();
}

void ParvekPdfExportService::Genereer(const std::string& pad, const PrintExportGegevens& gegevens,
                                      const PrintExportOpties& opties, std::optional<double> obliquiteit,
                                      std::optional<double> ayanamsa, double zodiacOffset,
                                      const RapportOmgeving& omgeving)
{
    // The whole PDF is made in memory first. If generating it throws, the write has not begun and
    // a file already at that path is left as it was.
    const pdf::PdfBytes bytes = GenereerBytes(gegevens, opties, obliquiteit, ayanamsa, zodiacOffset, omgeving);
    PdfBestand::SchrijfAtomisch(fs::path(pad), bytes);
}

std::shared_ptr<ISternwaldLogger> ParvekPdfExportService::ProgrammaLogger()
{
    // The qualification is needed: inside this member the bare name finds the member itself, and
    // the call would recurse without end. The same holds for the wheel context below.
    return vdv::ProgrammaLogger();
}

std::shared_ptr<const WielContext> ParvekPdfExportService::IngebeddeWielContext()
{
    return vdv::IngebeddeWielContext();
}

// Gives nothing for a chart without a birth time. Passed on to GenereerBytes, that empty value
// makes the report use StandaardObliquiteit.
std::optional<double> ParvekPdfExportService::ObliquiteitVoor(const Radix& radix, IEphemerisService& ephemeris)
{
    if (radix.GeboorteTijdUtc == DateTimeOffset()) return std::nullopt;
    return ephemeris.BerekenWareObliquiteit(radix.GeboorteTijdUtc);
}

// Turns a displayed longitude into a tropical one by taking off the zodiac offset and adding the
// ayanamsa. With offset 0 and ayanamsa 24, 350 becomes 374 and wraps to 14. Without an ayanamsa
// the longitude is returned unchanged and the offset is ignored.
double ParvekPdfExportService::LonVoorTropischeBerekening(std::optional<double> ayanamsa, double lengte,
                                                          double zodiacOffset)
{
    return ayanamsa ? HoekWiskunde::Normaliseer360(lengte - zodiacOffset + *ayanamsa) : lengte;
}

double ParvekPdfExportService::BerekenAntiscionVoorWeergave(std::optional<double> ayanamsa, double lengte,
                                                            double zodiacOffset)
{
    if (!ayanamsa) return Spiegelpunten::Antiscion(lengte);
    // The mirror axis is fixed in the tropical zodiac, so the point is converted, mirrored and
    // converted back. With offset 0 and ayanamsa 24, a displayed 10 is tropical 34, mirrors to 146
    // and shows as 122; mirroring the displayed value directly would give 170.
    const double tropisch = HoekWiskunde::Normaliseer360(lengte - zodiacOffset + *ayanamsa);
    return HoekWiskunde::Normaliseer360(Spiegelpunten::Antiscion(tropisch) + zodiacOffset - *ayanamsa);
}

// Decides which points may enter the aspect grid and the declination table. The test uses numeric
// enum values, 19 in all, so renumbering AstroPoint would silently change the selection: 13 and 20
// pass, 14 to 19 do not.
bool ParvekPdfExportService::IsRoosterPunt(AstroPoint punt) noexcept
{
    const int w = static_cast<int>(punt);
    return (w >= 0 && w <= 13) || w == 20 || w == 30 || w == 31 || w == 100 || w == 102;
}

// The sign goes into the letter and the number is printed without it; zero takes the positive
// letter. Minutes are cut off rather than rounded, so they cannot reach 60: 52.37 as a latitude
// gives 52°22'N, and -5.25 as a longitude gives 05°15'W.
std::string ParvekPdfExportService::FormatCoord(char positief, char negatief, double waarde)
{
    const double a = std::fabs(waarde);
    const int graden = static_cast<int>(a);
    const int minuten = static_cast<int>((a - graden) * 60.0);
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%02d\u00B0%02d'%c", graden, minuten, waarde >= 0 ? positief : negatief);
    return tekst;
}

// Formats the chart's local time with the date and time pattern of the current culture, with UTC
// added on request. The separator is the caller's choice; the report header passes two spaces.
std::string ParvekPdfExportService::KopDatumTijdTekst(const Radix& radix, bool metUtc, std::string_view scheiding,
                                                      std::shared_ptr<ITimezoneService> tijdzones)
{
    const KaartTijd tijd = KaartTijdzone::KaartTijdVanRadix(radix, std::move(tijdzones));
    const std::string formaat = DatumOpmaak::DatumTijdPatroon(Cultuur::Huidig());
    if (metUtc) return KaartTijdzone::FormatteerMetUtc(tijd, formaat, "HH:mm", "  \u2022  ", scheiding, nullptr);
    return KaartTijdzone::FormatteerLokaal(tijd, formaat, nullptr, scheiding);
}

// Prepares the data and settings for a printed wheel without touching the caller's own. Missing
// settings give defaults, and missing render data gives an empty wheel.
std::pair<ChartRenderData, ChartDisplaySettings>
ParvekPdfExportService::BereidPortretWielVoor(const PrintExportGegevens& gegevens, const PrintExportOpties& opties)
{
    // Works on a copy, so the print sizes set below do not change the settings the caller holds.
    ChartDisplaySettings settings =
        gegevens.WielInstellingen ? gegevens.WielInstellingen->ShallowCopy() : ChartDisplaySettings();
    // A size of zero or less means "not chosen" and keeps the value from the settings.
    if (opties.SymboolGrootte > 0) settings.SymbolSize = opties.SymboolGrootte;
    if (opties.TekenGrootte > 0) settings.ZodiacSignSize = opties.TekenGrootte;
    ChartRenderData data;
    if (const auto& bron = gegevens.RenderData) {
        data.Posities = bron->Posities;
        data.Huizen = bron->Huizen;
        // Leaving the aspects out of the copied data is what drops them from the printed wheel;
        // the other parts are copied regardless.
        if (opties.WielAspecten) data.Aspecten = bron->Aspecten;
        data.Asc = bron->Asc;
        data.Mc = bron->Mc;
        data.BuitenRingPosities = bron->BuitenRingPosities;
        data.Label = bron->Label;
        data.BuitenRingLabel = bron->BuitenRingLabel;
        data.VasteSterren = bron->VasteSterren;
        if (bron->HeeftBuitenRing()) {
            // An outer ring needs room. A symbol size chosen for printing, or one of at most 15,
            // is respected, and then the option for the outer ring applies as well. Otherwise both
            // sizes are fixed: a setting of 18 with no print size becomes 14 inside and 12
            // outside, and the outer ring option is not consulted.
            if (opties.SymboolGrootte > 0 || settings.SymbolSize <= 15) {
                if (opties.BuitenRingSymboolGrootte > 0)
                    settings.BuitenRingSymboolGrootte = opties.BuitenRingSymboolGrootte;
            } else {
                settings.SymbolSize = 14;
                settings.BuitenRingSymboolGrootte = 12;
            }
        }
    }
    return {std::move(data), std::move(settings)};
}

} // namespace vdv
