/*
 * Converts dated moments into ages in years and ages into x positions on a track that fills the
 * width beside the name column. Teken goes through the layers row by row, draws the markers while
 * it collects them, and passes the collected row to Labels, which merges ages that would touch.
 * The reference line comes last, across all rows. Setters that see a new value go through
 * Gewijzigd, which asks for a redraw and emits the one signal the properties share.
 */
#include "desktop/controls/GeneratieTijdlijnCanvas.h"

#include "core/format/Formatteer.h"
#include "core/rendering/IWielTekenVlak.h"
#include "desktop/kit/QtMoment.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"

#include <cmath>

namespace vdv {

namespace {

constexpr float labelKolom = 64.0f;
// Sets both the distance between rows and the length of the reference line, so the line reaches
// down past the last row.
constexpr float rijHoogte = 48.0f;

// Age in mean Gregorian years, negative before the birth. A moment 10957 days after it gives 10957
// / 365.2425 = 29.999, which a label cuts to 29.
double Leeftijd(const DateTime& moment, const DateTime& geboorte)
{
    return static_cast<double>(moment.Ticks() - geboorte.Ticks()) / static_cast<double>(TimeSpan::TicksPerDay) /
           365.2425;
}

// A filled triangle, apex up, from (x, top) to the base from x - half to x + half at `onder`,
// laid down as rows of one pixel (the surface has no polygons), without an outline.
void VulDriehoek(IWielTekenVlak& vlak, float x, float top, float onder, float half, std::uint32_t kleur)
{
    const WielVerf rij = WielVerf::Streek(kleur, 1.0f);
    // A height that rounds to zero or less draws nothing, and the division by the row count is
    // then not reached.
    const int rijen = static_cast<int>(std::lround(onder - top));
    for (int i = 0; i < rijen; ++i) {
        // Measured at the middle of each row. For a marker of height 8 and half width 4 the first
        // row reaches 4 · 0.5 / 8 = 0.25 to each side and the last 3.75.
        const float diepte = static_cast<float>(i) + 0.5f;
        const float breed = half * diepte / static_cast<float>(rijen);
        vlak.TekenLijn({x - breed, top + diepte}, {x + breed, top + diepte}, rij);
    }
}

void TekenMarker(IWielTekenVlak& vlak, std::uint32_t kleur, float x, float yb, double graden)
{
    const std::uint32_t vul = WielVerf::MetAlpha(kleur, 208);
    // The middle of the track, which is ten pixels high from yb.
    const float cy = yb + 5.0f;
    // The offset is rounded to a whole degree first, so 89.6 still counts as 90 and gets the
    // square.
    switch (static_cast<int>(std::nearbyint(graden))) {
    case 0:
        vlak.TekenCirkel(x, cy, 4.0f, WielVerf::Vulling(vul));
        break;
    case 90:
    case 270:
        vlak.TekenRechthoek({x - 3.0f, cy - 3.0f, x + 3.0f, cy + 3.0f}, WielVerf::Vulling(vul));
        break;
    case 180:
        // Moved before it is turned, so the square rotates about its own centre. Its half side of
        // 2.83 puts the corners at 2.83 · 1.414 = 4 pixels, as far out as the circle. Restoring
        // the state keeps the turn away from later drawing.
        vlak.BewaarStaat();
        vlak.Verplaats(x, cy);
        vlak.RoteerGraden(45.0f);
        vlak.TekenRechthoek({-2.83f, -2.83f, 2.83f, 2.83f}, WielVerf::Vulling(vul));
        vlak.HerstelStaat();
        break;
    default:
        VulDriehoek(vlak, x, cy - 4.0f, cy + 4.0f, 4.0f, vul);
        break;
    }
}

std::string LabelTekst(int eerste, int laatste)
{
    std::string tekst = "~" + std::to_string(eerste);
    if (laatste != eerste) tekst += "\u2013" + std::to_string(laatste);
    return tekst;
}

} // namespace

std::vector<GeneratieTijdlijnCanvas::AgeLabel> GeneratieTijdlijnCanvas::Labels(IWielTekenVlak& vlak,
                                                                               const std::vector<Marker>& markers)
{
    // Markers whose labels would touch share one label, "~19–21" (a retrograde planet passes
    // a point two or three times within a year or two), centred between the first and the
    // last of them.
    struct Groep {
        float EersteX, LaatsteX;
        int Eerste, Laatste;
        float Half;
    };
    const WielFont font{.Grootte = LabelGrootte};
    // Half the measured width of a label, since labels are centred on their x.
    const auto half = [&](int eerste, int laatste) { return vlak.MeetTekst(LabelTekst(eerste, laatste), font) / 2.0f; };
    std::vector<Groep> groepen;
    for (const Marker& m : markers) {
        const float eigenHalf = half(m.Leeftijd, m.Leeftijd);
        if (!groepen.empty()) {
            Groep& vorig = groepen.back();
            // The right edge of the previous group's label. Looking at the last group alone is
            // enough to find a neighbour because the markers come in date order.
            const float vorigTot = (vorig.EersteX + vorig.LaatsteX) / 2.0f + vorig.Half;
            // Three pixels of air are kept. With a group at x 100 and half width 6, the label ends
            // at 106; a marker at 114 with the same half width starts at 108, below 109, so it
            // joins and the shared label is centred on 107.
            if (m.X - eigenHalf < vorigTot + 3.0f) {
                vorig.LaatsteX = m.X;
                vorig.Laatste = m.Leeftijd;
                // Measured again because a range is wider than a single age, and the next marker
                // must be held against the text that will be drawn.
                vorig.Half = half(vorig.Eerste, vorig.Laatste);
                continue;
            }
        }
        groepen.push_back({m.X, m.X, m.Leeftijd, m.Leeftijd, eigenHalf});
    }
    std::vector<AgeLabel> uit;
    for (const Groep& g : groepen) uit.push_back({LabelTekst(g.Eerste, g.Laatste), (g.EersteX + g.LaatsteX) / 2.0f});
    return uit;
}

GeneratieTijdlijnCanvas::GeneratieTijdlijnCanvas(QQuickItem* ouder) : DiagramControl(ouder) {}

std::uint32_t GeneratieTijdlijnCanvas::PlaneetKleur(AstroPoint planeet) noexcept
{
    switch (planeet) {
    case AstroPoint::Saturnus:
        return 0xFF3F51B5u;
    case AstroPoint::Uranus:
        return 0xFF009688u;
    case AstroPoint::Neptunus:
        return 0xFF01579Bu;
    case AstroPoint::Pluto:
        return 0xFF8B0000u;
    default:
        return 0xFF78909Cu;
    }
}

// Used for the spacing of the scale's numbers only. The markers come from the layer's dated
// moments, so a marker need not stand exactly over a number.
double GeneratieTijdlijnCanvas::CyclusJaren(AstroPoint planeet) noexcept
{
    switch (planeet) {
    case AstroPoint::Saturnus:
        return 29.4571;
    case AstroPoint::Uranus:
        return 84.0205;
    case AstroPoint::Neptunus:
        return 164.7913;
    case AstroPoint::Pluto:
        return 247.94;
    default:
        return 30.0;
    }
}

void GeneratieTijdlijnCanvas::Gewijzigd()
{
    update();
    emit gewijzigd();
}

void GeneratieTijdlijnCanvas::SetLagen(GeneratieLagenPtr lagen)
{
    // Compares the pointers, not the contents: another list with equal layers still causes a
    // redraw.
    if (lagen == lagen_) return;
    lagen_ = std::move(lagen);
    Gewijzigd();
}

void GeneratieTijdlijnCanvas::SetReferentieDatum(const QDateTime& moment)
{
    if (moment == referentie_) return;
    referentie_ = moment;
    Gewijzigd();
}

void GeneratieTijdlijnCanvas::SetGeboorteDatum(const QDateTime& moment)
{
    if (moment == geboorte_) return;
    geboorte_ = moment;
    Gewijzigd();
}

void GeneratieTijdlijnCanvas::SetToonSaturnReturnInfo(bool aan)
{
    if (aan == toonSaturnReturnInfo_) return;
    toonSaturnReturnInfo_ = aan;
    Gewijzigd();
}

void GeneratieTijdlijnCanvas::SetSchaalKleur(const QColor& kleur)
{
    if (kleur == schaal_) return;
    schaal_ = kleur;
    Gewijzigd();
}

void GeneratieTijdlijnCanvas::Teken(IWielTekenVlak& vlak, float breedte, float)
{
    if (!lagen_ || lagen_->empty()) return;
    // The track's width: the name column goes off at the left and 8 pixels at the right. A control
    // 200 wide leaves 128, and one below 112 draws nothing.
    const float t = breedte - labelKolom - 8.0f;
    if (t < 40.0f) return;
    // Without a value here the tracks, names and scales are still drawn, but the markers and the
    // reference line are left out.
    const std::optional<DateTime> geboorte = UtcUitQt(geboorte_);
    const IAppStrings& teksten = LocalizationService::Instance().Strings();
    // With a track of 200 pixels, age 25 lands at 64 + 0.25 · 200 = 114.
    const auto xVan = [t](double leeftijd) { return labelKolom + static_cast<float>(leeftijd / SpanJaren) * t; };

    for (std::size_t i = 0; i < lagen_->size(); ++i) {
        const GeneratieLaag& laag = (*lagen_)[i];
        const std::uint32_t kleur = PlaneetKleur(laag.Planeet);
        // The top of the track: 23 in the first row and 71 in the second. The room above it takes
        // the ages and the names of the returns, the room below it the scale.
        const float yb = static_cast<float>(i) * rijHoogte + 8.0f + 15.0f;
        vlak.TekenTekst(AstroTeksten::PuntNaam(laag.Planeet, teksten), 2.0f, yb + 9.0f, TekstUitlijning::Links,
                        WielFont{.Grootte = 10.0f}, WielVerf::Vulling(kleur));
        vlak.TekenRechthoek({labelKolom, yb, labelKolom + t, yb + 10.0f},
                            WielVerf::Vulling(WielVerf::MetAlpha(kleur, 64)));
        if (geboorte) {
            // With the Saturn-return labels on, Saturn's returns are named and counted on a
            // line of their own above the ages.
            const bool returnsBenoemd = toonSaturnReturnInfo_ && laag.Planeet == AstroPoint::Saturnus;
            const WielFont labelFont{.Grootte = LabelGrootte};
            const WielVerf labelVerf = WielVerf::Vulling(WielVerf::MetAlpha(kleur, 160));
            std::vector<Marker> markers;
            int returns = 0;
            for (const KwartCyclusMoment& m : laag.KwartCyclusMomenten) {
                const double a = Leeftijd(m.Datum, *geboorte);
                // Both ends of the span belong to it. Moments outside are dropped before the
                // returns are counted, so the numbering starts at the first return within the
                // span.
                if (a < 0.0 || a > SpanJaren) continue;
                TekenMarker(vlak, kleur, xVan(a), yb, m.GraadOffset);
                markers.push_back({xVan(a), static_cast<int>(std::trunc(a))});
                if (returnsBenoemd && static_cast<int>(std::nearbyint(m.GraadOffset)) == 0)
                    vlak.TekenTekst(std::string(teksten.EvolutionairReturnLabel()) + " " + std::to_string(++returns),
                                    xVan(a), yb - 11.0f, TekstUitlijning::Midden, labelFont, labelVerf);
            }
            // Drawn after the loop, because whether two ages share a label is known only once the
            // row's markers are collected.
            for (const AgeLabel& l : Labels(vlak, markers))
                vlak.TekenTekst(l.Tekst, l.X, yb - 2.0f, TekstUitlijning::Midden, labelFont, labelVerf);
        }
        // Saturn steps by 29.4571 / 4 = 7.36 years, giving 0, 7, 15, 22, 29 and so on; Pluto steps
        // by 61.99 and gets just 0 and 62. The step must stay above zero or the loop below would
        // not end.
        const double stap = CyclusJaren(laag.Planeet) / 4.0;
        for (double jaar = 0.0; jaar <= SpanJaren; jaar += stap)
            vlak.TekenTekst(jaar < 1.0 ? std::string("0") : FormatteerGetal(jaar, "F0"), xVan(jaar), yb + 20.0f,
                            TekstUitlijning::Midden, WielFont{.Grootte = 8.0f}, WielVerf::Vulling(schaal_.rgba()));
    }

    const std::optional<DateTime> referentie = UtcUitQt(referentie_);
    if (geboorte && referentie) {
        const double a = Leeftijd(*referentie, *geboorte);
        // A reference date before the birth or beyond the span draws no line.
        if (a >= 0.0 && a <= SpanJaren) {
            const float x = xVan(a);
            const float streepjes[] = {4.0f, 3.0f};
            vlak.TekenLijn({x, 4.0f}, {x, static_cast<float>(lagen_->size()) * rijHoogte + 8.0f},
                           WielVerf::Streek(ReferentieArgb, 1.5f), streepjes);
        }
    }
}

} // namespace vdv
