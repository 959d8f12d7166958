/*
 * Draws rows of planet pairs on a shared time axis centred on the reference date. Each setter that
 * changes something goes through Gewijzigd, which asks for a repaint and emits the one signal
 * shared by all properties. Teken first measures the names to fix the label column, gives the
 * remaining width to the track, and then maps each moment's distance in days from the window's
 * start to a position on that track.
 */
#include "desktop/controls/WereldcyclusTijdlijnCanvas.h"

#include "core/rendering/IWielTekenVlak.h"
#include "desktop/kit/QtMoment.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"

#include <algorithm>

namespace vdv {

namespace {

constexpr float labelKolom = 80.0f;
// Further pairs in the list are left out without notice.
constexpr std::size_t maxRijen = 7;

// Marks the phase by shape alone, since all marks have one colour; the Opgaand and Neergaand forms
// of a phase look the same.
void TekenAspectMarker(IWielTekenVlak& vlak, WereldcyclusFase fase, float x, float y)
{
    const WielVerf vul = WielVerf::Vulling(WereldcyclusTijdlijnCanvas::MarkerArgb);
    const WielVerf lijn = WielVerf::Streek(WereldcyclusTijdlijnCanvas::MarkerArgb, 1.5f);
    switch (fase) {
    case WereldcyclusFase::Conjunctie:
        vlak.TekenCirkel(x, y, 4.0f, vul);
        break;
    case WereldcyclusFase::OpgaandVierkant:
    case WereldcyclusFase::NeergaandVierkant:
        vlak.TekenRechthoek({x - 3.0f, y - 3.0f, x + 3.0f, y + 3.0f}, lijn);
        break;
    case WereldcyclusFase::Oppositie:
        vlak.TekenCirkel(x, y, 4.0f, lijn);
        break;
    case WereldcyclusFase::OpgaandDriehoek:
    case WereldcyclusFase::NeergaandDriehoek: {
        const WielPunt top{x, y - 4.0f}, rechts{x + 4.0f, y + 3.0f}, links{x - 4.0f, y + 3.0f};
        vlak.TekenLijn(top, rechts, lijn);
        vlak.TekenLijn(rechts, links, lijn);
        vlak.TekenLijn(links, top, lijn);
        break;
    }
    // Phases without a shape of their own, Onbekend among them, still get a small dot, so their
    // moment stays visible.
    default:
        vlak.TekenCirkel(x, y, 2.0f, vul);
        break;
    }
}

} // namespace

WereldcyclusTijdlijnCanvas::WereldcyclusTijdlijnCanvas(QQuickItem* ouder) : DiagramControl(ouder) {}

void WereldcyclusTijdlijnCanvas::Gewijzigd()
{
    update();
    emit gewijzigd();
}

void WereldcyclusTijdlijnCanvas::SetCycli(WereldcycliPtr cycli)
{
    // Compares the pointers, not the contents: a new list with equal pairs still repaints, while
    // the same pointer does nothing.
    if (cycli == cycli_) return;
    cycli_ = std::move(cycli);
    Gewijzigd();
}

void WereldcyclusTijdlijnCanvas::SetReferentieDatum(const QDateTime& moment)
{
    if (moment == referentie_) return;
    referentie_ = moment;
    Gewijzigd();
}

void WereldcyclusTijdlijnCanvas::SetHorizonJaren(int jaren)
{
    if (jaren == horizon_) return;
    horizon_ = jaren;
    Gewijzigd();
}

void WereldcyclusTijdlijnCanvas::SetLabelKleur(const QColor& kleur)
{
    if (kleur == label_) return;
    label_ = kleur;
    Gewijzigd();
}

void WereldcyclusTijdlijnCanvas::Teken(IWielTekenVlak& vlak, float breedte, float)
{
    if (!cycli_ || cycli_->empty()) return;
    const IAppStrings& teksten = LocalizationService::Instance().Strings();
    const WielFont font{.Grootte = 9.0f};
    const std::size_t rijen = std::min(cycli_->size(), maxRijen);
    // The pairs' names in the language shown; the label column as wide as the widest of them
    // (at least 80, at most two fifths of the width, beyond which a name is shortened).
    std::vector<std::string> labels;
    float kolom = labelKolom;
    for (std::size_t i = 0; i < rijen; ++i) {
        const WereldcyclusPaar& paar = (*cycli_)[i];
        labels.push_back(AstroTeksten::PuntNaam(paar.PlaneetA, teksten) + "\u2013" +
                         AstroTeksten::PuntNaam(paar.PlaneetB, teksten));
        // Measured with the font used for drawing, plus 8 pixels of room; a different font here
        // would make the column too narrow or too wide.
        kolom = std::max(kolom, vlak.MeetTekst(labels.back(), font) + 8.0f);
    }
    // The cap itself never falls below 80: a width of 150 gives 60, so 80 holds, while a width of
    // 500 allows up to 200.
    kolom = std::min(kolom, std::max(labelKolom, breedte * 0.4f));
    const float t = breedte - kolom - 8.0f;
    // With the narrowest column of 80 this means that nothing is drawn below a width of 128.
    if (t < 40.0f) return;
    const DateTime midden = UtcUitQt(referentie_).value_or(DateTime::UtcNow());
    // Half the window in days, for a horizon of at least four years: 20 years give 10 × 365.2425 =
    // 3652.425 days on either side of the reference date.
    const double halfDagen = std::max(4, horizon_) / 2.0 * 365.2425;
    const std::int64_t start = midden.Ticks() - static_cast<std::int64_t>(halfDagen * TimeSpan::TicksPerDay);
    const double venster = 2.0 * halfDagen;

    for (std::size_t i = 0; i < rijen; ++i) {
        const WereldcyclusPaar& paar = (*cycli_)[i];
        // The centre line of the row: 20, 44, 68 and so on, 24 pixels apart.
        const float y = static_cast<float>(i) * 24.0f + 8.0f + 12.0f;
        // The two names, shortened with "…" while wider than the column.
        std::string label = labels[i];
        if (vlak.MeetTekst(label, font) > kolom - 4.0f) {
            // Shortened by whole code points, so that a name with non-ASCII letters is not cut in
            // the middle of a UTF-8 sequence.
            std::u32string tekens = QString::fromStdString(label).toStdU32String();
            std::string kort;
            // At least four code points stay, even if the result is still wider than the column.
            while (tekens.size() > 4) {
                tekens.pop_back();
                kort = QString::fromStdU32String(tekens).toStdString() + "\u2026";
                if (vlak.MeetTekst(kort, font) <= kolom - 4.0f) break;
            }
            label = kort;
        }
        vlak.TekenTekst(label, 2.0f, y + 4.0f, TekstUitlijning::Links, font, WielVerf::Vulling(label_.rgba()));
        vlak.TekenLijn({kolom, y}, {kolom + t, y}, WielVerf::Streek(AsArgb, 1.0f));
        if (paar.HuidigeFase != WereldcyclusFase::Onbekend && paar.HuidigOrb < 4.0)
            vlak.TekenRechthoek({std::max(kolom, kolom + t / 2.0f - 8.0f), y - 10.0f,
                                 std::min(kolom + t, kolom + t / 2.0f + 8.0f), y + 10.0f},
                                WielVerf::Vulling(MiddenArgb));
        // A pair without a time line keeps its name, axis and highlight; it merely has no markers.
        if (!paar.Tijdlijn) continue;
        for (const WereldcyclusAspect& m : *paar.Tijdlijn) {
            // The ticks are subtracted as integers before the conversion to double, which keeps
            // the precision that such large numbers would lose.
            const double a = static_cast<double>(m.Datum.Ticks() - start) / static_cast<double>(TimeSpan::TicksPerDay);
            if (a < 0.0 || a > venster) continue;
            // A moment on the reference date has a equal to half of venster and so lands at t / 2,
            // under the dashed line.
            TekenAspectMarker(vlak, m.Fase, kolom + static_cast<float>(a / venster) * t, y);
        }
    }

    const float x = kolom + t / 2.0f;
    const float streepjes[] = {4.0f, 3.0f};
    // Drawn after the rows, so it lies over the markers. With seven rows it runs from 4 to 176, 12
    // pixels below the last axis at 164.
    vlak.TekenLijn({x, 4.0f}, {x, static_cast<float>(rijen) * 24.0f + 8.0f}, WielVerf::Streek(ReferentieArgb, 1.5f),
                   streepjes);
}

} // namespace vdv
