/*
 * Draws an axis between two nodes with a column of points below each end. The setters store a
 * value and, if it differs, go through Gewijzigd(), which asks for a redraw and tells QML. Teken()
 * then works from the stored values alone, with positions across taken as shares of the width and
 * disc sizes fixed in pixels.
 */
#include "desktop/controls/MaansknoopAsCanvas.h"

#include "core/palettes/ToegankelijkheidsPalet.h"
#include "core/rendering/IWielTekenVlak.h"
#include "rendering/ChartRenderer.h"
#include "rendering/WielContext.h"

namespace vdv {

namespace {

void TekenSym(IWielTekenVlak& vlak, const WielLettertypen& letters, const std::string& tekst, float x, float y,
              float grootte, std::uint32_t kleur)
{
    // The typeface is chosen per text, so that each glyph comes from a font picked for it. x is
    // the middle of the text.
    vlak.TekenTekst(tekst, x, y, TekstUitlijning::Midden,
                    WielFont{.Typeface = letters.TypefaceVoor(tekst), .Grootte = grootte}, WielVerf::Vulling(kleur));
}

// Mixes two ARGB colours channel by channel, alpha included. f must lie in 0 to 1, or a channel
// could spill into its neighbour. Halfway from 0x9E (158) to 0x21 (33) gives 95.5, which the added
// 0.5 rounds to 96.
std::uint32_t Meng(std::uint32_t van, std::uint32_t naar, float f)
{
    const auto kanaal = [f](std::uint32_t a, std::uint32_t b, int schuif) {
        const float x = static_cast<float>((a >> schuif) & 0xFFu);
        const float y = static_cast<float>((b >> schuif) & 0xFFu);
        return static_cast<std::uint32_t>(x + (y - x) * f + 0.5f) << schuif;
    };
    return kanaal(van, naar, 24) | kanaal(van, naar, 16) | kanaal(van, naar, 8) | kanaal(van, naar, 0);
}

} // namespace

MaansknoopAsCanvas::MaansknoopAsCanvas(QQuickItem* ouder) : DiagramControl(ouder) {}

void MaansknoopAsCanvas::Gewijzigd()
{
    // The properties share one signal, so a change in one makes QML read the others again too.
    update();
    emit gewijzigd();
}

void MaansknoopAsCanvas::SetHeeftAs(bool heeft)
{
    if (heeft == heeft_) return;
    heeft_ = heeft;
    Gewijzigd();
}

void MaansknoopAsCanvas::SetPlanetenOpZuid(const QList<int>& punten)
{
    if (punten == zuid_) return;
    zuid_ = punten;
    Gewijzigd();
}

void MaansknoopAsCanvas::SetPlanetenOpNoord(const QList<int>& punten)
{
    if (punten == noord_) return;
    noord_ = punten;
    Gewijzigd();
}

void MaansknoopAsCanvas::SetKleurenblindModus(int modus)
{
    if (modus == kleurenblind_) return;
    kleurenblind_ = modus;
    Gewijzigd();
}

void MaansknoopAsCanvas::SetHoogContrast(bool aan)
{
    if (aan == hoogContrast_) return;
    hoogContrast_ = aan;
    Gewijzigd();
}

void MaansknoopAsCanvas::Teken(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    if (!heeft_ || breedte < 200.0f || hoogte < 100.0f) return;
    const auto& letters = *Context()->Lettertypen;
    const float cy = hoogte * 0.5f;
    // At the smallest width, 200, the ends lie at 36 and 164, which leaves room for the discs of
    // radius 18 and 22.
    const float s = breedte * 0.18f;
    const float n = breedte * 0.82f;

    // The axis, shaded from the South end to the North end in short strokes.
    constexpr int stappen = 24;
    for (int i = 0; i < stappen; ++i) {
        const float a = s + (n - s) * static_cast<float>(i) / stappen;
        const float b = s + (n - s) * static_cast<float>(i + 1) / stappen;
        // The colour is taken at the middle of each stroke: the first has f = 0.5/24, about 0.02,
        // and the last about 0.98. Neighbouring strokes share an end point, so the line has no
        // gaps.
        const float f = (static_cast<float>(i) + 0.5f) / stappen;
        vlak.TekenLijn({a, cy}, {b, cy}, WielVerf::Streek(Meng(AsBeginArgb, AsEindArgb, f), 3.0f));
    }
    // The discs come after the axis to cover its ends, and each glyph after its disc.
    vlak.TekenCirkel(s, cy, 18.0f, WielVerf::Vulling(ZuidArgb));
    TekenSym(vlak, letters, "\u260B", s, cy + 7.0f, 18.0f, 0xFF000000u);
    vlak.TekenCirkel(n, cy, 22.0f, WielVerf::Vulling(NoordArgb));
    TekenSym(vlak, letters, "\u260A", n, cy + 9.0f, 22.0f, 0xFFFFFFFFu);

    const ToegankelijkheidsInstellingen palet = Palet(kleurenblind_, hoogContrast_);
    const auto kolom = [&](const QList<int>& punten, float x) {
        for (qsizetype i = 0; i < punten.size(); ++i) {
            const auto punt = static_cast<AstroPoint>(punten[i]);
            // Discs of radius 11 at steps of 26 leave 4 pixels between them; the third lies 82
            // below the axis.
            const float y = cy + 30.0f + static_cast<float>(i) * 26.0f;
            vlak.TekenCirkel(
                x, y, 11.0f,
                WielVerf::Vulling(ChartRenderer::ParseKleur(ToegankelijkheidsPalet::PlaneetKleur(punt, palet))));
            TekenSym(vlak, letters, letters.SymboolVoor(punt), x, y + 5.0f, 12.0f, 0xFFFFFFFFu);
        }
    };
    kolom(zuid_, s);
    kolom(noord_, n);
}

} // namespace vdv
