/*
 * Fits the symbol of one point into a pixel box and centres it; Teken draws exactly the text, font
 * and position that Meet works out.
 */
#include "rendering/PlaneetGlyphRenderer.h"

#include "core/rendering/WielVerf.h"
#include "core/text/Utf8.h"

#include <algorithm>

namespace vdv {

PlaneetGlyphRenderer::Plaatsing PlaneetGlyphRenderer::Meet(const WielContext& context, IWielTekenVlak& vlak, int pw,
                                                           int ph, AstroPoint punt)
{
    // An empty or negative box counts as one pixel, so the sizes below stay positive.
    pw = std::max(pw, 1);
    ph = std::max(ph, 1);
    Plaatsing p;
    p.Tekst = context.Lettertypen->SymboolVoor(punt);
    auto typeface = context.Lettertypen->TypefaceVoor(p.Tekst);
    // Counts decoded characters, since one symbol can take several bytes in UTF-8.
    const bool eenTeken = DecodeerUtf8(p.Tekst).size() == 1;
    float grootte = context.Lettertypen->FontSchaalVoor(typeface) * static_cast<float>(std::min(pw, ph)) *
                    (eenTeken ? 0.72f : 0.5f);
    p.Font = WielFont{typeface, grootte, 1.0f, 0.0f};
    const float breedte = vlak.MeetTekst(p.Tekst, p.Font);
    const float ruimte = static_cast<float>(pw) * 0.88f;
    // Text width grows in step with size, so one correction is enough: in a 100 pixel box, size 50
    // measuring 110 becomes 40.
    if (breedte > ruimte && breedte > 0.0f) p.Font.Grootte = grootte * ruimte / breedte;
    p.X = static_cast<float>(pw) / 2.0f;
    // Uses the corrected size; here the baseline falls at 50 + 14.
    p.Y = static_cast<float>(ph) / 2.0f + 0.35f * p.Font.Grootte;
    return p;
}

void PlaneetGlyphRenderer::Teken(const WielContext& context, IWielTekenVlak& vlak, int pw, int ph, AstroPoint punt,
                                 std::uint32_t kleur)
{
    const Plaatsing p = Meet(context, vlak, pw, ph, punt);
    vlak.TekenTekst(p.Tekst, p.X, p.Y, TekstUitlijning::Midden, p.Font, WielVerf::Vulling(kleur));
}

} // namespace vdv
