/*
 * Draws the two-band timeline by mapping time linearly onto the width, with the first period's
 * start at x = 0 and the last period's end at the right edge. The setters ignore a value equal to
 * the stored one and otherwise store it and pass through one change step. That step asks for a
 * repaint and emits the signal the properties share. The drawing reads the stored periods,
 * reference and outline colour afresh and keeps nothing between calls.
 */
#include "desktop/controls/ZRTijdlijnCanvas.h"

#include "core/rendering/IWielTekenVlak.h"
#include "desktop/controls/KlassiekePlaneetKleuren.h"
#include "desktop/kit/QtMoment.h"
#include "localization/LocalizationService.h"
#include "localization/TijdasTeksten.h"

#include <algorithm>

namespace vdv {

namespace {

// Today's date at 00:00, taken once: the reference until the screen sets one.
const DateTime& Vandaag()
{
    // The day's ticks are relabelled as UTC, not shifted, so the reference stands at 00:00 on the
    // same scale as the periods.
    static const DateTime dag = DateTime::FromTicks(DateTime::Now().Date().Ticks(), DateTimeKind::Utc);
    return dag;
}

double Dagen(const DateTime& a, const DateTime& b)
{
    return static_cast<double>(a.Ticks() - b.Ticks()) / static_cast<double>(TimeSpan::TicksPerDay);
}

// Half-open: at the tick where one period ends and the next starts, only the next one runs, so
// neighbours are not both outlined.
bool Loopt(const ZRPeriode& p, const DateTime& moment)
{
    return p.Start.Ticks() <= moment.Ticks() && moment.Ticks() < p.Eind.Ticks();
}

} // namespace

ZRTijdlijnCanvas::ZRTijdlijnCanvas(QQuickItem* ouder) : DiagramControl(ouder), referentie_(Vandaag()) {}

void ZRTijdlijnCanvas::Gewijzigd()
{
    update();
    emit gewijzigd();
}

void ZRTijdlijnCanvas::SetPerioden(ZRPeriodenPtr perioden)
{
    if (perioden == perioden_) return;
    perioden_ = std::move(perioden);
    Gewijzigd();
}

void ZRTijdlijnCanvas::SetReferentieDatum(const DateTime& utc)
{
    if (utc.Ticks() == referentie_.Ticks()) return;
    // The ticks are kept as they are and only marked UTC; a local time must be converted before it
    // comes here.
    referentie_ = DateTime::FromTicks(utc.Ticks(), DateTimeKind::Utc);
    Gewijzigd();
}

QDateTime ZRTijdlijnCanvas::ReferentieDatumQt() const
{
    return QtMoment(referentie_);
}

void ZRTijdlijnCanvas::SetReferentieDatumQt(const QDateTime& moment)
{
    SetReferentieDatum(UtcUitQt(moment).value_or(Vandaag()));
}

void ZRTijdlijnCanvas::SetVoorgrond(const QColor& kleur)
{
    if (kleur == voorgrond_) return;
    voorgrond_ = kleur;
    Gewijzigd();
}

void ZRTijdlijnCanvas::Teken(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    if (!perioden_ || perioden_->empty()) return;
    const DateTime& begin = perioden_->front().Start;
    const double span = Dagen(perioden_->back().Eind, begin);
    // x and breed divide by the span, so zero must stop here; a negative one would mirror the
    // strip.
    if (!(span > 0.0)) return;
    const auto x = [&](const DateTime& t) { return static_cast<float>(Dagen(t, begin) / span) * breedte; };
    const auto breed = [&](const ZRPeriode& p) {
        // At least one pixel, so a very short period stays visible, even if it then overlaps its
        // neighbour.
        return std::max(static_cast<float>(Dagen(p.Eind, p.Start) / span) * breedte, 1.0f);
    };

    // With a height of 100 the upper bars run from 2 to 47 and the lower ones from 49 to 84.
    const float h1 = 0.45f * hoogte;
    const float boven2 = h1 + 4.0f;
    const float h2 = 0.35f * hoogte;
    const IAppStrings& teksten = LocalizationService::Instance().Strings();
    const WielFont font{.Grootte = 9.0f};
    const WielVerf actief = WielVerf::Streek(voorgrond_.rgba(), 2.0f);
    const WielVerf loosing = WielVerf::Streek(LoosingArgb, 2.0f);

    for (const ZRPeriode& p : *perioden_) {
        const float x1 = x(p.Start);
        const float w = breed(p);
        const WielRechthoek balk{x1, 2.0f, x1 + w, 2.0f + h1};
        const std::uint32_t kleur1 = KlassiekePlaneetKleuren::Argb(p.Heerser).value_or(GrijsNiveau1);
        vlak.TekenRechthoek(balk, WielVerf::Vulling(kleur1));
        if (Loopt(p, referentie_)) vlak.TekenRechthoek(balk, actief);
        // Baseline 3 pixels above the bar's bottom less the descent of a 9-pixel face.
        if (w > 20.0f)
            vlak.TekenTekst(TijdasTeksten::TekenKort(p.Teken, teksten), x1 + 2.0f, 2.0f + h1 - 5.0f,
                            TekstUitlijning::Links, font,
                            WielVerf::Vulling(KlassiekePlaneetKleuren::TekstKleurOp(kleur1)));
        for (const ZRPeriode& s : p.SubPeriodes) {
            const float xs = x(s.Start);
            const WielRechthoek sub{xs, boven2, xs + breed(s), boven2 + h2};
            const std::uint32_t kleur = KlassiekePlaneetKleuren::Argb(s.Heerser).value_or(GrijsNiveau2);
            vlak.TekenRechthoek(sub, WielVerf::Vulling(WielVerf::MetAlpha(kleur, Niveau2Alpha)));
            // The running outline comes after the orange one and covers it when a sub-period is
            // both.
            if (s.IsLoosingOfBond) vlak.TekenRechthoek(sub, loosing);
            if (Loopt(s, referentie_)) vlak.TekenRechthoek(sub, actief);
        }
    }

    const float xr = x(referentie_);
    // A reference outside the strip gets no line; one exactly on either edge does.
    if (xr >= 0.0f && xr <= breedte) {
        const float streepjes[] = {4.0f, 4.0f};
        vlak.TekenLijn({xr, 0.0f}, {xr, hoogte}, WielVerf::Streek(ReferentieArgb, 1.5f), streepjes);
    }
}

} // namespace vdv
