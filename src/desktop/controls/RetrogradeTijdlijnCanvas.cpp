/*
 * Draws periods as bars in lanes along a time axis that is either a year by months or a window by
 * days. The setters skip an unchanged value and otherwise pass through Gewijzigd; the QDateTime
 * ones only convert and hand on to SetVenster or SetNu. Teken first settles the start, the end and
 * the scale, and then places its moments with the one function x, which clamps to the edges. For
 * that reason bars and the now line are tested against the window before they are drawn.
 */
#include "desktop/controls/RetrogradeTijdlijnCanvas.h"

#include "core/format/Formatteer.h"
#include "core/rendering/IWielTekenVlak.h"
#include "desktop/controls/RetrogradeKleuren.h"
#include "desktop/kit/QtMoment.h"
#include "localization/LocalizationService.h"
#include "localization/TijdasTeksten.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vdv {

namespace {

// The signed, fractional number of days from b to a: 36 hours give 1.5, and a negative result
// means a comes first.
double Dagen(const DateTimeOffset& a, const DateTimeOffset& b)
{
    return static_cast<double>((a - b).Ticks()) / static_cast<double>(TimeSpan::TicksPerDay);
}

} // namespace

RetrogradeTijdlijnCanvas::RetrogradeTijdlijnCanvas(QQuickItem* ouder)
    : DiagramControl(ouder), jaar_(DateTimeOffset::UtcNow().Year())
{
}

void RetrogradeTijdlijnCanvas::Gewijzigd()
{
    update();
    emit gewijzigd();
}

void RetrogradeTijdlijnCanvas::SetPerioden(RetrogradePerioden perioden)
{
    if (perioden == perioden_) return;
    perioden_ = std::move(perioden);
    Gewijzigd();
}

void RetrogradeTijdlijnCanvas::SetJaar(int jaar)
{
    if (jaar == jaar_) return;
    jaar_ = jaar;
    Gewijzigd();
}

QDateTime RetrogradeTijdlijnCanvas::VensterVanQt() const
{
    return QtMoment(van_);
}

void RetrogradeTijdlijnCanvas::SetVensterVanQt(const QDateTime& moment)
{
    // The other end stays as it is, so setting both ends one after the other passes through a
    // window with one new and one old end.
    SetVenster(MomentUitQt(moment), tot_);
}

QDateTime RetrogradeTijdlijnCanvas::VensterTotQt() const
{
    return QtMoment(tot_);
}

void RetrogradeTijdlijnCanvas::SetVensterTotQt(const QDateTime& moment)
{
    SetVenster(van_, MomentUitQt(moment));
}

QDateTime RetrogradeTijdlijnCanvas::NuQt() const
{
    return QtMoment(nu_);
}

void RetrogradeTijdlijnCanvas::SetNuQt(const QDateTime& moment)
{
    SetNu(MomentUitQt(moment));
}

void RetrogradeTijdlijnCanvas::SetVoorgrond(const QColor& kleur)
{
    if (kleur == voorgrond_) return;
    voorgrond_ = kleur;
    Gewijzigd();
}

void RetrogradeTijdlijnCanvas::SetVenster(std::optional<DateTimeOffset> van, std::optional<DateTimeOffset> tot)
{
    const auto zelfde = [](const std::optional<DateTimeOffset>& a, const std::optional<DateTimeOffset>& b) {
        // When a is absent b is too, so b is read only when it holds a value. The offset counts
        // here because the day grid follows it.
        return a.has_value() == b.has_value() && (!a || a->EqualsExact(*b));
    };
    if (zelfde(van, van_) && zelfde(tot, tot_)) return;
    van_ = van;
    tot_ = tot;
    Gewijzigd();
}

void RetrogradeTijdlijnCanvas::SetNu(std::optional<DateTimeOffset> nu)
{
    if (nu == nu_) return;
    nu_ = nu;
    Gewijzigd();
}

void RetrogradeTijdlijnCanvas::Teken(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    // The year view ends on 1 January of the next year, so 9998 keeps that date within year 9999.
    if (jaar_ < 1 || jaar_ > 9998) return;
    const DateTimeOffset start = van_.value_or(DateTimeOffset(jaar_, 1, 1, 0, 0, 0, TimeSpan::Zero()));
    const DateTimeOffset einde = tot_.value_or(DateTimeOffset(jaar_ + 1, 1, 1, 0, 0, 0, TimeSpan::Zero()));
    const bool maandModus = van_.has_value() && tot_.has_value();
    const double lengte = Dagen(einde, start);
    // An end at or before the start stops here, which also keeps x from dividing by zero.
    if (breedte <= 1.0f || hoogte <= KopHoogte || !(lengte > 0.0)) return;

    const auto x = [&](const DateTimeOffset& t) {
        // In a 365-day year drawn 730 pixels wide, day 73 lands at 146.
        return breedte * static_cast<float>(std::clamp(Dagen(t, start) / lengte, 0.0, 1.0));
    };
    const std::uint32_t basis = voorgrond_.rgb() & 0x00FFFFFFu;
    const WielVerf dun = WielVerf::Streek(WielVerf::MetAlpha(basis, 28), 1.0f);
    const WielVerf sterk = WielVerf::Streek(WielVerf::MetAlpha(basis, 60), 1.0f);
    const WielVerf label = WielVerf::Vulling(WielVerf::MetAlpha(basis, 150));
    const WielVerf scheiding = WielVerf::Streek(WielVerf::MetAlpha(basis, 18), 1.0f);
    const WielFont font{.Grootte = 10.0f};
    constexpr float basislijn = 14.0f;

    if (maandModus) {
        // Rounded, because a clock change within the window makes it an hour short or long: 30.96
        // days still count as 31.
        const int n = static_cast<int>(std::nearbyint(lengte));
        for (int i = 0; i <= n; ++i) {
            const DateTimeOffset dag = start.AddDays(i);
            const float xi = x(dag);
            // DayOfWeek: 0 is Sunday, 1 Monday.
            vlak.TekenLijn({xi, KopHoogte}, {xi, hoogte}, dag.DayOfWeek() == 1 ? sterk : dun);
            // The line at i = n closes the last day and gets no label; the days before it are
            // labelled every second one.
            if (i < n && i % 2 == 0)
                vlak.TekenTekst(FormatteerGetal(static_cast<std::int64_t>(dag.Day())), xi + 2.0f, basislijn,
                                TekstUitlijning::Links, font, label);
        }
    } else {
        const IAppStrings& teksten = LocalizationService::Instance().Strings();
        const int jaar = start.Year();
        for (int m = 1; m <= 12; ++m) {
            const float xm = x(DateTimeOffset(jaar, m, 1, 0, 0, 0, TimeSpan::Zero()));
            vlak.TekenLijn({xm, KopHoogte}, {xm, hoogte}, dun);
            vlak.TekenTekst(TijdasTeksten::MaandKort(m, teksten), xm + 3.0f, basislijn, TekstUitlijning::Links, font,
                            label);
        }
    }

    const auto volgorde = RetrogradeKleuren::Volgorde();
    // With eight lanes and a height of 182 pixels a lane is 20 high, its full bar 9.2 and its
    // shadow bar about 5.5.
    const float baan = (hoogte - KopHoogte) / static_cast<float>(volgorde.size());
    const float balk = 0.46f * baan;
    const float schaduw = 0.6f * balk;
    for (std::size_t k = 0; k < volgorde.size(); ++k) {
        const AstroPoint p = volgorde[k];
        const float boven = KopHoogte + static_cast<float>(k) * baan;
        const float midden = boven + baan / 2.0f;
        vlak.TekenLijn({0.0f, boven}, {breedte, boven}, scheiding);
        const std::uint32_t kleur = RetrogradeKleuren::Argb(p);
        // This comes after the separator line, so the lanes still show when there are no periods.
        if (!perioden_) continue;
        for (const RetrogradePeriode& r : *perioden_) {
            if (r.Punt != p) continue;
            if (r.NaschaduwEinde < start || r.VoorschaduwStart > einde) continue;
            const float x1 = x(r.VoorschaduwStart);
            const float x2 = x(r.NaschaduwEinde);
            if (x2 - x1 >= 1.0f)
                vlak.TekenRechthoek({x1, midden - schaduw / 2.0f, x2, midden + schaduw / 2.0f},
                                    WielVerf::Vulling(WielVerf::MetAlpha(kleur, 70)));
            // The shadow can reach into the window while the retrograde motion itself lies
            // outside; clamping would then leave a false bar at the edge.
            if (r.DirectStatie < start || r.RxStatie > einde) continue;
            const float xr = x(r.RxStatie);
            const float breed = std::max(x(r.DirectStatie) - xr, 2.0f);
            vlak.TekenRechthoek({xr, midden - balk / 2.0f, xr + breed, midden + balk / 2.0f}, WielVerf::Vulling(kleur));
        }
    }

    // Without a set moment the clock is read at each draw, so the line moves only when something
    // causes a redraw.
    const DateTimeOffset nu = nu_.value_or(DateTimeOffset::UtcNow());
    if (!(nu < start) && !(einde < nu)) {
        const float xn = x(nu);
        const float streepjes[] = {4.0f, 4.0f};
        vlak.TekenLijn({xn, KopHoogte}, {xn, hoogte}, WielVerf::Streek(NuArgb, 1.5f), streepjes);
    }
}

} // namespace vdv
