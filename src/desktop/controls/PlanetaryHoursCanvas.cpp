/*
 * Maps moments to horizontal positions in proportion to the time between the first hour's start
 * and the last hour's end. Teken first rejects an empty list or an empty span, then draws the hour
 * blocks with their labels, and last the reference line, so that the line lies over the blocks.
 * The setters only store a value, request a repaint and send the one shared signal.
 */
#include "desktop/controls/PlanetaryHoursCanvas.h"

#include "core/rendering/IWielTekenVlak.h"
#include "desktop/controls/KlassiekePlaneetKleuren.h"
#include "desktop/kit/QtMoment.h"
#include "localization/LocalizationService.h"
#include "localization/TijdasTeksten.h"

#include <algorithm>

namespace vdv {

namespace {

// The moment a strip was first made: the line's place until the screen sets one.
const DateTimeOffset& EersteGebruik()
{
    // Fixed at the first call and shared by all strips, so they start with the same reference
    // moment.
    static const DateTimeOffset moment = DateTimeOffset::UtcNow();
    return moment;
}

double Seconden(const DateTimeOffset& a, const DateTimeOffset& b)
{
    return static_cast<double>(a.UtcTicks() - b.UtcTicks()) / static_cast<double>(TimeSpan::TicksPerSecond);
}

} // namespace

PlanetaryHoursCanvas::PlanetaryHoursCanvas(QQuickItem* ouder) : DiagramControl(ouder), referentie_(EersteGebruik()) {}

void PlanetaryHoursCanvas::SetUren(PlanetaireUrenPtr uren)
{
    // Compares the pointers and not the hours, so a list changed in place is not noticed; pass a
    // new one.
    if (uren == uren_) return;
    uren_ = std::move(uren);
    update();
    emit gewijzigd();
}

void PlanetaryHoursCanvas::SetReferentieDatum(const DateTimeOffset& moment)
{
    if (moment.EqualsExact(referentie_)) return;
    referentie_ = moment;
    update();
    emit gewijzigd();
}

QDateTime PlanetaryHoursCanvas::ReferentieDatumQt() const
{
    return QtMoment(referentie_);
}

void PlanetaryHoursCanvas::SetReferentieDatumQt(const QDateTime& moment)
{
    SetReferentieDatum(MomentUitQt(moment).value_or(EersteGebruik()));
}

void PlanetaryHoursCanvas::Teken(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    if (!uren_ || uren_->empty()) return;
    const DateTimeOffset& begin = uren_->front().Start;
    const double span = Seconden(uren_->back().Eind, begin);
    // Guards the division by the span in the lambda below.
    if (!(span > 0.0)) return;
    // For a span of 24 hours and a width of 480, a moment 6 hours after the start lands at 6 / 24
    // × 480 = 120.
    const auto x = [&](const DateTimeOffset& t) { return static_cast<float>(Seconden(t, begin) / span) * breedte; };

    const IAppStrings& teksten = LocalizationService::Instance().Strings();
    const WielFont font{.Grootte = 8.0f};
    for (const PlanetairUurSegment& uur : *uren_) {
        const float links = x(uur.Start);
        // At least one pixel wide, so a very short hour stays visible.
        const float breed = std::max(x(uur.Eind) - links, 1.0f);
        const std::uint32_t kleur = KlassiekePlaneetKleuren::Argb(uur.Planeet).value_or(GrijsArgb);
        // The day row ends at 0.6 × height + 2 and the night row starts 2 pixels lower: 62 and 64
        // at height 100.
        const float boven = uur.IsDagUur ? 2.0f : 0.6f * hoogte + 4.0f;
        const float onder = boven + (uur.IsDagUur ? 0.6f : 0.38f) * hoogte;
        const std::uint32_t vulling = uur.IsDagUur ? kleur : KlassiekePlaneetKleuren::Bleek(kleur, NachtAlpha);
        vlak.TekenRechthoek({links, boven, links + breed, onder}, WielVerf::Vulling(vulling));
        if (breed > 16.0f)
            vlak.TekenTekst(TijdasTeksten::PlaneetUurKort(uur.Planeet, teksten), links + 2.0f, onder - 3.0f,
                            TekstUitlijning::Links, font,
                            WielVerf::Vulling(KlassiekePlaneetKleuren::TekstKleurOp(vulling)));
    }

    const double a = Seconden(referentie_, begin);
    // Both ends count as inside; any other moment gets no line.
    if (a >= 0.0 && a <= span) {
        const float xr = static_cast<float>(a / span) * breedte;
        const float streepjes[] = {4.0f, 3.0f};
        vlak.TekenLijn({xr, 0.0f}, {xr, hoogte}, WielVerf::Streek(ReferentieArgb, 1.5f), streepjes);
    }
}

} // namespace vdv
