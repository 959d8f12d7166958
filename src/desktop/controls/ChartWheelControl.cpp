/*
 * Draws the chart wheel and turns pointer input into zoom, pan, hover, tooltips and selection.
 * Drawing also yields lists of hit points in item coordinates; the pointer code searches those
 * lists and never the chart itself. New chart data is compared with the data last drawn: if the
 * picture would look the same, only the contents of the hit lists are replaced, otherwise a redraw
 * is requested. Zoom and pan apply alike to the painter, to the hit points and, reversed, to the
 * search for the sign under the pointer, so these three have to change together.
 */
#include "desktop/controls/ChartWheelControl.h"

#include "core/base/Enum.h"
#include "core/format/Formatteer.h"
#include "core/rendering/KleurTekst.h"
#include "core/utilities/GraadDelen.h"
#include "core/utilities/HoekWiskunde.h"
#include "rendering/ChartRenderer.h"
#include "rendering/QPainterWielTekenVlak.h"
#include "rendering/WielBitmap.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <numbers>

namespace vdv {

namespace {

// Qt's raster engine spreads every fill of more than about a hundred spans over the global
// thread pool and waits for it, unless the painting thread is one of that pool's own. A
// wheel has hundreds of such fills (long thin lines, ring segments), and the hand-offs
// cost several times the drawing itself. So the wheel is drawn on a free thread of that
// pool while the caller waits; when none is free at once it is drawn here, as Qt would.
// `werk` must not throw.
void TekenOpPoolDraad(const std::function<void()>& werk)
{
    // A caller already on a pool thread draws directly; waiting there for another pool thread
    // would hold two for one job.
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        werk();
        return;
    }
    // The task refers to this semaphore and to `werk` on the caller's stack, so the function may
    // not return before the release. An exception in `werk` would skip that release and leave the
    // caller waiting.
    QSemaphore klaar;
    // tryStart returns false without queuing anything when no thread is free, so the work runs
    // exactly once either way.
    if (!pool->tryStart([&werk, &klaar] {
            werk();
            klaar.release();
        })) {
        werk();
        return;
    }
    klaar.acquire();
}

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The nearest hit strictly closer than the hover radius; ties keep the first.
template <class Hit> const Hit* Dichtste(const std::vector<Hit>* hits, QPointF p)
{
    // The result points into the list, so the caller has to hold on to the list while using it.
    if (!hits) return nullptr;
    const Hit* beste = nullptr;
    double besteAfstand = std::numeric_limits<double>::infinity();
    for (const Hit& h : *hits) {
        const double d = std::hypot(h.X - p.x(), h.Y - p.y());
        if (d < ChartWheelControl::HoverStraal && d < besteAfstand) {
            beste = &h;
            besteAfstand = d;
        }
    }
    return beste;
}

// Two angles apart, in degrees from 0 to 180.
double Afstand(double a, double b)
{
    // Takes the short way round: 350 and 10 differ by 340, which gives 20.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// The degree, the sign and the minute a text shows of a longitude.
bool ZelfdeMinuut(double a, double b)
{
    const auto x = GraadDelen::VanLengte(a, Boogprecisie::Minuut);
    const auto y = GraadDelen::VanLengte(b, Boogprecisie::Minuut);
    // A longitude that cannot be split into degrees counts as different, which leads to a redraw.
    if (!x || !y) return false;
    return x->Teken == y->Teken && x->Graden == y->Graden && x->Minuten == y->Minuten;
}

// A longitude drawn at the same place (within `marge` degrees), and with the same text when
// its degree and minute are shown.
bool ZelfdeLengte(double a, double b, double marge, bool metTekst = false)
{
    return Afstand(a, b) <= marge && (!metTekst || ZelfdeMinuut(a, b));
}

// Two absent lists are equal, but an absent list and an empty one are not. Order counts.
template <class T> bool Gelijk(const std::optional<Lijst<T>>& a, const std::optional<Lijst<T>>& b)
{
    if (a.has_value() != b.has_value()) return false;
    return !a || std::equal(a->begin(), a->end(), b->begin(), b->end());
}

// Compares by index, so the same points in another order count as different. The comparisons are
// written so that a NaN fails them and forces a redraw.
bool ZelfdePosities(const Lijst<PuntPositie>& a, const Lijst<PuntPositie>& b, double marge, bool metGraden)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Punt != b[i].Punt || a[i].Beweging() != b[i].Beweging() ||
            !ZelfdeLengte(a[i].Longitude, b[i].Longitude, marge, metGraden) ||
            !(std::fabs(a[i].Latitude - b[i].Latitude) <= marge))
            return false;
    return true;
}

// An aspect's line fades with its orb by a tenth of its strength per degree: within this
// the line's alpha stays within half a step of 255.
constexpr double OrbMarge = 10.0 * 0.5 / 255.0;

} // namespace

// Decides whether a new drawing would differ visibly from the last one. What has no gradual change
// (selection, labels, markings, direction of motion) must match exactly; longitudes may shift by
// the angle that covers the allowed margin at the wheel's edge, so a larger or further zoomed
// wheel tolerates less. Any doubt answers false, which costs no more than a redraw.
bool ChartWheelControl::TekentHetzelfde(const ChartRenderData& a, const ChartRenderData& b, double randPixels,
                                        bool metGraden)
{
    // Written as a negation so that NaN is refused along with zero and negative; the radius is a
    // divisor below.
    if (!(randPixels > 0)) return false;
    // A point is drawn at its longitude less the wheel's rotation (the Ascendant's): each of
    // the two may take half the margin.
    const double marge = ZelfdeBeeldMarge / 2 / randPixels * 180.0 / std::numbers::pi;
    // The rotation comes first because a shift of the Ascendant moves everything else on the
    // wheel.
    if (!ZelfdeLengte(a.Asc, b.Asc, marge) || !ZelfdeLengte(a.Mc, b.Mc, marge)) return false;
    if (a.ToonAlles != b.ToonAlles || a.GeselecteerdPunt != b.GeselecteerdPunt ||
        a.TransitAspectType != b.TransitAspectType || a.BuitenRingLabel != b.BuitenRingLabel ||
        !Gelijk(a.Markering, b.Markering) || !Gelijk(a.PatroonBogen, b.PatroonBogen))
        return false;
    // With degrees shown, a tiny shift can still change the text: 14°59′ turning into 15°00′ needs
    // a redraw however small the move.
    if (!ZelfdePosities(a.Posities, b.Posities, marge, metGraden)) return false;
    if (a.BuitenRingPosities.has_value() != b.BuitenRingPosities.has_value() ||
        (a.BuitenRingPosities && !ZelfdePosities(*a.BuitenRingPosities, *b.BuitenRingPosities, marge, metGraden)))
        return false;
    if (a.Huizen.size() != b.Huizen.size()) return false;
    for (std::size_t i = 0; i < a.Huizen.size(); ++i)
        if (a.Huizen[i].Huis != b.Huizen[i].Huis || !ZelfdeLengte(a.Huizen[i].Longitude, b.Huizen[i].Longitude, marge))
            return false;
    // The aspects in any order: their order (heaviest first, then the smaller orb) changes as
    // orbs pass each other, which only changes which of two crossing lines lies on top.
    if (a.Aspecten.size() != b.Aspecten.size()) return false;
    // An aspect is identified by its type and its two points in their given order. With equal
    // counts and no aspect listed twice, finding all of a's aspects in b proves that the sets
    // match.
    for (const Aspect& x : a.Aspecten) {
        const auto y = std::find_if(b.Aspecten.begin(), b.Aspecten.end(), [&x](const Aspect& kandidaat) {
            return x.Type == kandidaat.Type && x.PuntA == kandidaat.PuntA && x.PuntB == kandidaat.PuntB;
        });
        if (y == b.Aspecten.end() || x.IsApplying != y->IsApplying || x.ExacteHoek != y->ExacteHoek ||
            !(std::fabs(x.Orb - y->Orb) <= OrbMarge))
            return false;
    }
    if (a.VasteSterren.size() != b.VasteSterren.size()) return false;
    for (std::size_t i = 0; i < a.VasteSterren.size(); ++i) {
        const VasteSterPositie &x = a.VasteSterren[i], &y = b.VasteSterren[i];
        if (x.Naam != y.Naam || !ZelfdeLengte(x.Longitude, y.Longitude, marge) ||
            !(std::fabs(x.Latitude - y.Latitude) <= marge))
            return false;
    }
    return true;
}

// Puts the new positions into the existing hit lists while the drawn places X and Y stay. Needs
// hitsData_ to be the data the lists now hold, and `nieuw` to have passed TekentHetzelfde against
// the drawn data, because old and new entries are paired by index.
void ChartWheelControl::VernieuwHits(const ChartRenderData& nieuw)
{
    const ChartRenderData& oud = *hitsData_;
    const auto zoek = [&](const PuntPositie& p) -> const PuntPositie* {
        // The inner ring is searched before the outer one, by the whole position, since a planet
        // can occur in both rings with different longitudes.
        for (std::size_t i = 0; i < oud.Posities.size() && i < nieuw.Posities.size(); ++i)
            if (oud.Posities[i] == p) return &nieuw.Posities[i];
        if (oud.BuitenRingPosities && nieuw.BuitenRingPosities)
            for (std::size_t i = 0; i < oud.BuitenRingPosities->size() && i < nieuw.BuitenRingPosities->size(); ++i)
                if ((*oud.BuitenRingPosities)[i] == p) return &(*nieuw.BuitenRingPosities)[i];
        return nullptr;
    };
    // Works on a copy, because a reader may still hold the current list; the finished copy then
    // replaces it in one atomic store.
    auto planeten = std::make_shared<std::vector<PlaneetHit>>(*PlaneetHits());
    for (PlaneetHit& h : *planeten)
        if (const PuntPositie* p = zoek(h.Positie)) h.Positie = *p;
    auto sterren = std::make_shared<std::vector<SterHit>>(*SterHits());
    for (SterHit& h : *sterren)
        for (std::size_t i = 0; i < oud.VasteSterren.size() && i < nieuw.VasteSterren.size(); ++i)
            if (oud.VasteSterren[i] == h.Ster) {
                h.Ster = nieuw.VasteSterren[i];
                break;
            }
    // A mirror point moves against its source: both mirrors turn the longitude around.
    auto spiegels = std::make_shared<std::vector<SpiegelHit>>(*SpiegelHits());
    for (SpiegelHit& h : *spiegels)
        if (const PuntPositie* p = zoek(h.Bron)) {
            // A source going from 10° to 10.5° takes its mirror point from 170° to 169.5°, and the
            // contra point from 350° to 349.5°. The old source longitude is needed here, so Bron
            // is replaced afterwards.
            h.Lengte = HoekWiskunde::Normaliseer360(h.Lengte - (p->Longitude - h.Bron.Longitude));
            h.Bron = *p;
        }
    // Release ordering makes the filled list visible to a thread that loads the pointer with
    // acquire.
    planeetHits_.store(std::move(planeten), std::memory_order_release);
    sterHits_.store(std::move(sterren), std::memory_order_release);
    spiegelHits_.store(std::move(spiegels), std::memory_order_release);
}

ChartWheelControl::ChartWheelControl(QQuickItem* ouder)
    : PolijstTekening(ouder), settings_(std::make_shared<const ChartDisplaySettings>()),
      context_(std::make_shared<const WielContext>())
{
    // The lists start empty rather than null, so pointer events before the first drawing find no
    // hits, and VernieuwHits can copy them without a test.
    planeetHits_.store(std::make_shared<const std::vector<PlaneetHit>>());
    sterHits_.store(std::make_shared<const std::vector<SterHit>>());
    spiegelHits_.store(std::make_shared<const std::vector<SpiegelHit>>());
    setAcceptedMouseButtons(Qt::LeftButton);
    // Without this Qt delivers no hover events, and the tooltips depend on them.
    setAcceptHoverEvents(true);
    setClip(true);
    setImplicitSize(400, 400);
}

void ChartWheelControl::SetContext(std::shared_ptr<const WielContext> context)
{
    // Null becomes a default context, so the drawing and tooltip code can use context_ without a
    // test.
    context_ = context ? std::move(context) : std::make_shared<const WielContext>();
    // A mirror-point tooltip made with the old texts must not come back.
    spiegelTooltip_.reset();
    spiegelTooltipSleutel_.reset();
    update();
}

void ChartWheelControl::SetOmgeving(WielOmgeving* omgeving)
{
    if (omgeving_ == omgeving) return;
    omgeving_ = omgeving;
    // Without an environment the control falls back to the default context.
    SetContext(omgeving ? omgeving->Context() : nullptr);
    emit omgevingGewijzigd();
}

void ChartWheelControl::SetChartData(std::shared_ptr<const ChartRenderData> data)
{
    // The same data again is drawn again: a view model re-announces data it changed in place.
    const qreal verhouding = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The wheel's radius in physical pixels: an item of 400 × 400 at zoom 1 on a screen with ratio
    // 2 gives 400.
    const double rand = std::min(width(), height()) / 2 * zoom_ * verhouding;
    // Compares with the data last drawn, not the data last set. Otherwise many small steps, each
    // below the margin, could add up to a visible shift without a redraw. The pointer tests send
    // data that was changed in place to a redraw, as comparing an object with itself would find no
    // difference.
    const bool zelfdeBeeld =
        data && getekend_ && hitsData_ && data != data_ && data != getekend_ &&
        TekentHetzelfde(*getekend_, *data, rand, settings_->Layers && settings_->Layers->PlanetDegrees());
    if (zelfdeBeeld) {
        // The refresh reads the old hitsData_ to recognise the hits, so the assignment has to
        // follow it.
        VernieuwHits(*data);
        hitsData_ = data;
    } else {
        update();
    }
    // Also stored when no redraw is needed: the next paint, whatever causes it, then uses the
    // newest data.
    data_ = std::move(data);
    emit chartDataGewijzigd();
}

void ChartWheelControl::SetSettings(std::shared_ptr<const ChartDisplaySettings> settings)
{
    settings_ = settings ? std::move(settings) : std::make_shared<const ChartDisplaySettings>();
    // A mirror-point tooltip in the colours of the old scheme must not come back.
    spiegelTooltip_.reset();
    spiegelTooltipSleutel_.reset();
    update();
    emit settingsGewijzigd();
}

void ChartWheelControl::SetSelectedPlanet(OptionelePuntPositie positie)
{
    // Pointer moves set the hovered planet over and over; only a real change may cost a redraw.
    if (selectedPlanet_ == positie) return;
    selectedPlanet_ = std::move(positie);
    update();
    emit selectedPlanetGewijzigd();
}

void ChartWheelControl::SetHoveredPlanet(OptionelePuntPositie positie)
{
    if (hoveredPlanet_ == positie) return;
    hoveredPlanet_ = std::move(positie);
    update();
    emit hoveredPlanetGewijzigd();
}

QString ChartWheelControl::HoveredPlanetNaam() const
{
    return hoveredPlanet_ ? Q(NaamOfGetal(hoveredPlanet_->Punt)) : QString();
}

double ChartWheelControl::GewensteZijde(double breedte, double hoogte)
{
    const double zijde = std::min(breedte, hoogte);
    // Infinite only when both sides are unbounded; one finite side already decides the minimum.
    return std::isinf(zijde) ? 400.0 : zijde;
}

QColor ChartWheelControl::ParseColor(const std::string& hex)
{
    // A colour text that cannot be parsed becomes opaque black.
    return QColor::fromRgba(KleurTekst::Parse(hex).value_or(0xFF000000u));
}

QImage ChartWheelControl::RenderToBitmap(const WielContext& context, const ChartRenderData& data,
                                         const ChartDisplaySettings& settings, int grootte)
{
    return WielBitmap::Render(context, data, settings, grootte);
}

void ChartWheelControl::ZetTekenwijze(QPainter& painter) const
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform,
                           antialiasing());
}

void ChartWheelControl::TekenOp(QPainter& painter)
{
    // Local copies of the shared pointers keep data, settings and context alive until the drawing
    // is done.
    const auto data = data_;
    const auto settings = settings_;
    const auto context = context_;
    const double w = width(), h = height();
    // Forgetting the last drawing first means that a paint that stops early leaves nothing to
    // compare with, so the next data requests a redraw.
    getekend_.reset();
    hitsData_.reset();
    // Below 10 pixels a side nothing is drawn, and the hit lists stay as they were.
    if (!data || w < 10 || h < 10) return;
    if (!painter.isActive()) {
        context->Logger->Info("ChartDrawOp: geen Skia context");
        return;
    }
    TekenOpPoolDraad([&] { Teken(painter, *data, *settings, *context, w, h); });
    // Both start out as the same data. Later hitsData_ moves along with small updates, while
    // getekend_ keeps the data behind the picture on screen.
    getekend_ = data;
    hitsData_ = data;
    ++tekeningen_;
}

// May run on a pool thread while the calling thread waits. It catches its own exceptions, as
// TekenOpPoolDraad requires.
void ChartWheelControl::Teken(QPainter& schilder, const ChartRenderData& data, const ChartDisplaySettings& settings,
                              const WielContext& context, double w, double h)
{
    QPainter* painter = &schilder;
    try {
        // Filled before the transform, so the background covers the whole item at any zoom or pan.
        painter->fillRect(QRectF(0, 0, w, h), ParseColor(settings.Colors->Background));
        painter->save();
        const double zoom = zoom_;
        const QPointF pan = panOffset_;
        // Zooms around the item's centre and then pans: in an item 400 wide at zoom 2 without pan,
        // x = 300 lands on (300 − 200) × 2 + 200 = 400.
        const double dx = w / 2 + pan.x(), dy = h / 2 + pan.y();
        if (dx != 0 || dy != 0) painter->translate(dx, dy);
        if (zoom != 1.0) painter->scale(zoom, zoom);
        painter->translate(-w / 2, -h / 2);

        std::vector<PlaneetHit> planeten;
        std::vector<SterHit> sterren;
        std::vector<SpiegelHit> spiegels;
        {
            QPainterWielTekenVlak vlak(*painter);
            ChartRenderer renderer(context, vlak, settings, 0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h));
            renderer.Render(data, &planeten, &sterren, &spiegels);
        }
        painter->restore();

        // The renderer reports places in untransformed wheel pixels. This repeats the painter's
        // transform in numbers, so hits can be compared directly with pointer positions.
        auto naarControl = [&](auto& hit) {
            hit.X = static_cast<float>((hit.X - w / 2) * zoom + w / 2 + pan.x());
            hit.Y = static_cast<float>((hit.Y - h / 2) * zoom + h / 2 + pan.y());
        };
        for (auto& hit : planeten) naarControl(hit);
        for (auto& hit : sterren) naarControl(hit);
        for (auto& hit : spiegels) naarControl(hit);
        // Runs after the restore and with mapped hits, so the rings are drawn in item coordinates
        // and their line width does not grow with the zoom.
        TekenMarkeringen(*painter, planeten, settings, zoom);
        // Published only after the drawing succeeded; an exception before this point leaves the
        // previous lists in use.
        planeetHits_.store(std::make_shared<const std::vector<PlaneetHit>>(std::move(planeten)),
                           std::memory_order_release);
        sterHits_.store(std::make_shared<const std::vector<SterHit>>(std::move(sterren)), std::memory_order_release);
        spiegelHits_.store(std::make_shared<const std::vector<SpiegelHit>>(std::move(spiegels)),
                           std::memory_order_release);
    } catch (...) {
        context.Logger->Fout("ChartDrawOp mislukt", std::current_exception());
    }
}

void ChartWheelControl::TekenMarkeringen(QPainter& schilder, const std::vector<PlaneetHit>& hits,
                                         const ChartDisplaySettings& settings, double zoom) const
{
    // The same position, not only the same point: with an outer ring a planet is there twice.
    const auto ring = [&](const OptionelePuntPositie& punt, const std::string& kleur, double dikte) {
        if (!punt) return;
        const auto hit =
            std::find_if(hits.begin(), hits.end(), [&](const PlaneetHit& h) { return h.Positie == *punt; });
        // A planet that is not in this drawing gets no ring.
        if (hit == hits.end()) return;
        schilder.setPen(QPen(ParseColor(kleur), dikte));
        schilder.setBrush(Qt::NoBrush);
        // The radius takes the zoom itself because the painter is no longer scaled: symbol size 20
        // at zoom 1.5 gives 24.
        const double straal = settings.SymbolSize * 0.8 * zoom;
        schilder.drawEllipse(QPointF(hit->X, hit->Y), straal, straal);
    };
    schilder.save();
    schilder.setRenderHint(QPainter::Antialiasing);
    // A planet both hovered and selected gets the selection ring only. The selection is drawn last
    // and so lies on top.
    if (hoveredPlanet_ != selectedPlanet_) ring(hoveredPlanet_, settings.Colors->TextSecondary, 1.2);
    ring(selectedPlanet_, settings.Colors->TextPrimary, 2.0);
    schilder.restore();
}

// ---- Pointer --------------------------------------------------------------------------

void ChartWheelControl::VerwerkWiel(double notches)
{
    // The pan is left alone, so the wheel's centre stays in place rather than the point under the
    // pointer.
    zoom_ = std::clamp(zoom_ + notches * ZoomStep, ZoomMin, ZoomMax);
    update();
    emit weergaveGewijzigd();
}

void ChartWheelControl::VerwerkDrukken(QPointF positie, bool linkerKnop, int klikAantal)
{
    // A double click restores the view. Clearing both flags makes the release that follows neither
    // end a drag nor select a point.
    if (klikAantal == 2) {
        zoom_ = 1.0;
        panOffset_ = QPointF(0, 0);
        isPanning_ = false;
        klikKandidaat_ = false;
        update();
        emit weergaveGewijzigd();
        return;
    }
    if (!linkerKnop) return;
    // A press may become a click or a drag, so both flags are set; the distance moved before the
    // release decides which it is.
    panStart_ = positie;
    panOffsetStart_ = panOffset_;
    isPanning_ = true;
    klikKandidaat_ = true;
}

void ChartWheelControl::VerwerkLoslaten(QPointF positie)
{
    isPanning_ = false;
    // A drag has already cleared the candidate, so its release selects nothing.
    if (!klikKandidaat_) return;
    klikKandidaat_ = false;
    // The local pointer keeps the list alive for the hit found in it, also while receivers of the
    // signal run.
    const auto planeten = PlaneetHits();
    const PlaneetHit* hit = Dichtste(planeten.get(), positie);
    // A click away from the planets is signalled too, with no value, so a receiver can clear its
    // selection.
    emit puntAangeklikt(hit ? OptionelePuntPositie(hit->Positie) : std::nullopt);
}

void ChartWheelControl::VerwerkBeweging(QPointF p)
{
    if (isPanning_) {
        // Small movements within the slack still count as a click. Once past it the wheel follows
        // for the rest of the drag, even when the pointer comes back.
        if (klikKandidaat_ && std::hypot(p.x() - panStart_.x(), p.y() - panStart_.y()) <= KlikSpeling) return;
        klikKandidaat_ = false;
        // Computed from where the drag began rather than summed per event, so no rounding builds
        // up.
        panOffset_ = panOffsetStart_ + (p - panStart_);
        update();
        emit weergaveGewijzigd();
        return;
    }
    tooltipPositie_ = p;
    const auto planeten = PlaneetHits();
    // Planets go before stars, stars before mirror points, and the zodiac sign comes last: the
    // first list with a hit decides the tooltip, even if a later list has a closer one.
    if (const PlaneetHit* hit = Dichtste(planeten.get(), p)) {
        SetHoveredPlanet(hit->Positie);
        ZetTooltip(FormatTooltip(hit->Positie));
        return;
    }
    // No planet is near, so the hover ring has to go before the other kinds are tried.
    SetHoveredPlanet(std::nullopt);
    const auto sterren = SterHits();
    if (const SterHit* hit = Dichtste(sterren.get(), p)) {
        ZetTooltip(FormatSterTooltip(hit->Ster));
        return;
    }
    const auto spiegels = SpiegelHits();
    if (const SpiegelHit* hit = Dichtste(spiegels.get(), p)) {
        const std::pair<AstroPoint, bool> sleutel{hit->Bron.Punt, hit->IsContra};
        // The tooltip is reused while the source point and the kind of mirror stay the same.
        // Building it on every pointer move would parse the colour again and repeat the warning
        // for an unreadable one.
        if (!spiegelTooltip_ || spiegelTooltipSleutel_ != sleutel) {
            spiegelTooltip_ = MaakAntisciaTooltip(*hit);
            spiegelTooltipSleutel_ = sleutel;
        }
        ZetTooltip(spiegelTooltip_->Tekst, spiegelTooltip_->Achtergrond, spiegelTooltip_->TekstKleur);
        return;
    }
    ZetTooltip(ZodiacSignAt(p));
}

void ChartWheelControl::VerwerkVerlaten()
{
    SetHoveredPlanet(std::nullopt);
    spiegelTooltip_.reset();
    spiegelTooltipSleutel_.reset();
    ZetTooltip(std::nullopt);
}

void ChartWheelControl::ZetTooltip(std::optional<QString> tekst, QColor achtergrond, QColor tekstKleur)
{
    // No text closes the tooltip. The signal goes out even with unchanged text, because the
    // position may have moved.
    tooltipOpen_ = tekst.has_value();
    tooltipTekst_ = tekst.value_or(QString());
    tooltipAchtergrond_ = achtergrond;
    tooltipTekstKleur_ = tekstKleur;
    emit tooltipGewijzigd();
}

QString ChartWheelControl::FormatTooltip(const PuntPositie& p) const
{
    const WielTeksten& t = *context_->Teksten;
    // The format has separate sections for positive and negative, so a forward speed shows its
    // plus sign; the context's number settings govern the notation.
    const std::string snelheid = FormatteerGetal(p.Speed, "+0.0000;-0.0000", *context_->Getallen) + "°/d";
    return Q(t.PlaneetTooltip(t.PuntWeergaveNaam(p.Punt), t.LengteInTeken(p.Longitude), p.IsRetrograde() ? " ℞" : "",
                              snelheid));
}

QString ChartWheelControl::FormatSterTooltip(const VasteSterPositie& ster) const
{
    return Q("★ " + ster.Naam + "  " + context_->Teksten->LengteInTeken(ster.Longitude));
}

std::shared_ptr<const ChartWheelControl::SpiegelTooltip>
ChartWheelControl::MaakAntisciaTooltip(const SpiegelHit& hit) const
{
    const char* sleutel = hit.IsContra ? "ContraAntiscion" : "Antiscion";
    // The scheme's own colour goes first, then a built-in one. A text that cannot be parsed gives
    // a warning in the log and grey, so the tooltip still appears.
    const std::string* eigen = settings_->Colors->AspectColors.Zoek(sleutel);
    const std::string tekst = eigen ? *eigen : std::string(hit.IsContra ? "#FFAAAA" : "#AAAAFF");
    std::uint32_t argb = 0;
    if (auto k = KleurTekst::Parse(tekst)) {
        argb = *k;
    } else {
        context_->Logger->Waarschuwing("[Antiscia] kleur kon niet geparsed worden: '" + tekst +
                                       "' — terugval op grijs");
        argb = 0xFFAAAAAAu;
    }
    QColor achtergrond = QColor::fromRgba(argb);
    // Brightness picks the text colour: #AAAAFF gives about 0.70, above 0.55, so dark text.
    const double luminantie =
        (0.299 * achtergrond.red() + 0.587 * achtergrond.green() + 0.114 * achtergrond.blue()) / 255.0;
    // A fully transparent colour is made opaque, or the tooltip would have no visible background.
    if (achtergrond.alpha() == 0) achtergrond.setAlpha(255);
    const WielTeksten& t = *context_->Teksten;
    auto tip = std::make_shared<SpiegelTooltip>();
    tip->Achtergrond = achtergrond;
    tip->TekstKleur = luminantie > 0.55 ? QColor(30, 30, 30) : QColor(240, 240, 240);
    tip->Tekst = Q("⟳ " + t.PuntWeergaveNaam(hit.Bron.Punt) + "  " + t.LengteInTeken(hit.Lengte) + "\n" +
                   (hit.IsContra ? t.ContraAntiscionWoord() : t.AntiscionWoord()));
    return tip;
}

// Works out the sign from geometry alone, since the zodiac ring has no hit list. Outside the ring
// there is no value, which closes the tooltip.
std::optional<QString> ChartWheelControl::ZodiacSignAt(QPointF positie) const
{
    const auto data = data_;
    if (!data) return std::nullopt;
    const ChartDisplaySettings& s = *settings_;
    const double w = width(), h = height();
    // An outer ring leaves the wheel a smaller share of the half side: in an item of 400 × 400 the
    // radius is 156 with the ring and 192 without.
    const double r = std::min(w, h) / 2 * (data->HeeftBuitenRing() ? 0.78 : 0.96);
    // Back through the zoom and pan to the wheel's own pixels, as the hits are mapped
    // forward: without this the sign under the pointer is wrong once the user zooms.
    const double x = (positie.x() - w / 2 - panOffset_.x()) / zoom_ + w / 2;
    const double y = (positie.y() - h / 2 - panOffset_.y()) / zoom_ + h / 2;
    const double dx = x - w / 2, dy = y - h / 2;
    const double afstand = std::hypot(dx, dy);
    // The ring's bounds are fractions of the wheel's radius, so they scale with the item.
    if (afstand < s.Radii->ZodiacInner * r || afstand > s.Radii->Outer * r) return std::nullopt;
    // Screen y grows downward, so the angle runs clockwise from the right: 90 is the bottom and
    // 180 the left.
    const double a = HoekWiskunde::Normaliseer360(std::atan2(dy, dx) * 180.0 / 3.14159265358979323846);
    // With the Ascendant on the left at 100°, the left edge (180) gives 100 and the bottom (90)
    // gives 190: longitudes run counterclockwise. Otherwise 0° lies at the bottom.
    const double lengte =
        s.AscOnLeft ? HoekWiskunde::Normaliseer360(data->Asc + 180.0 - a) : HoekWiskunde::Normaliseer360(90.0 - a);
    const WielTeksten& t = *context_->Teksten;
    if (context_->SlangendragerModus && s.ToonOphiuchus && s.ActiefZodiacSysteem == ZodiacSystem::Siderisch) {
        // Thirteen equal parts of 360 / 13 degrees. Longitude 230 falls in part 8, Ophiuchus; 260
        // falls in part 9, which is sign index 8 because the extra part shifts the later ones by
        // one. The clamp catches a quotient that reaches 13.
        const int u = std::clamp(static_cast<int>(lengte / 27.692307692307693), 0, 12);
        if (u == 8) return Q(t.OphiuchusNaam());
        return Q(t.TekenNaam(u > 8 ? u - 1 : u));
    }
    return Q(t.TekenNaam(std::clamp(HoekWiskunde::TekenIndex(lengte).value_or(0), 0, 11)));
}

// ---- Qt events ------------------------------------------------------------------------

void ChartWheelControl::wheelEvent(QWheelEvent* event)
{
    // Qt reports 120 per notch of an ordinary wheel; finer devices send less, so 30 zooms a
    // quarter step.
    VerwerkWiel(event->angleDelta().y() / 120.0);
    event->accept();
}

void ChartWheelControl::mousePressEvent(QMouseEvent* event)
{
    const bool links = event->button() == Qt::LeftButton;
    // Accepting the press makes this item the one that receives the moves and the release that
    // follow.
    VerwerkDrukken(event->position(), links, 1);
    if (links) {
        event->accept();
    } else {
        event->ignore();
    }
}

void ChartWheelControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The count of 2 selects the branch that resets the view.
    VerwerkDrukken(event->position(), event->button() == Qt::LeftButton, 2);
    event->accept();
}

void ChartWheelControl::mouseMoveEvent(QMouseEvent* event)
{
    // Arrives while a button is held; without a button the hover event below leads to the same
    // handler, which uses isPanning_ to tell a drag from a hover.
    VerwerkBeweging(event->position());
    event->accept();
}

void ChartWheelControl::mouseReleaseEvent(QMouseEvent* event)
{
    QQuickPaintedItem::mouseReleaseEvent(event);
    // After a double click both flags are off, so that release is not handled here.
    if (isPanning_ || klikKandidaat_) {
        VerwerkLoslaten(event->position());
        event->accept();
    }
}

void ChartWheelControl::hoverMoveEvent(QHoverEvent* event)
{
    VerwerkBeweging(event->position());
}

void ChartWheelControl::hoverLeaveEvent(QHoverEvent* event)
{
    // Clears the hover ring and the tooltip, for which no further move event would come.
    VerwerkVerlaten();
    QQuickPaintedItem::hoverLeaveEvent(event);
}

} // namespace vdv
