/*
 * Swaps the screen in the content area and decides whether the outgoing one is disposed or only
 * marked off show. A screen can be held by the content area, the way-back slot, the snapshot or
 * the chart state cache. The methods that let go of a screen empty its slot first and then ask
 * HoudtVast, so that the slot being emptied no longer counts as a holder. The setters return early
 * on an equal value, so their signals mark real changes.
 */
#include "desktop/diensten/NavigationService.h"

#include <utility>

namespace vdv {

NavigationService::NavigationService(ChartStateCache& cache, QObject* ouder) : QObject(ouder), cache_(cache) {}

NavigationService::~NavigationService() = default;

namespace {

void ZetGetoond(const Scherm& scherm, bool getoond)
{
    if (auto* vm = qobject_cast<LocalizedViewModel*>(scherm.get())) vm->ZetGetoond(getoond);
}

} // namespace

void NavigationService::ZetCurrentView(Scherm view)
{
    if (view == huidig_) return;
    // The request to keep the outgoing screen holds for one change. Setting the screen that is
    // already shown returns above and leaves the request standing.
    if (behoudUitgaand_) {
        behoudUitgaand_ = false;
        ZetGetoond(huidig_, false);
    } else if (huidig_ && huidig_ != view && !WordtVastgehouden(huidig_.get())) {
        DisposeScherm(huidig_);
    } else {
        // Kept (in a slot, for the way back): off show until it comes back.
        ZetGetoond(huidig_, false);
    }
    huidig_ = std::move(view);
    ZetGetoond(huidig_, true);
    emit currentViewChanged();
}

void NavigationService::ZetTitel(QString titel)
{
    if (titel == titel_) return;
    titel_ = std::move(titel);
    emit titleChanged();
}

void NavigationService::ZetHeeftTerugkeer(bool w)
{
    if (w == heeftTerugkeer_) return;
    heeftTerugkeer_ = w;
    emit heeftTerugkeerChanged();
}

void NavigationService::Toon(Scherm view, QString titel)
{
    ZetCurrentView(std::move(view));
    ZetTitel(std::move(titel));
}

void NavigationService::OnthouTerugkeer(Scherm view, QString titel, std::shared_ptr<const VrijgegevenKaart> kaart,
                                        std::optional<std::string> persoonNaam, bool harmonischeComposiet,
                                        TerugkeerKaartStaat staat)
{
    // The new snapshot is in place before the old one is let go: HoudtVast then compares with the
    // new one, and a chart screen that both share is not disposed.
    std::optional<TerugkeerSnapshot> oud = std::move(snapshot_);
    snapshot_ = TerugkeerSnapshot{std::move(view),        std::move(titel),     std::move(kaart),
                                  std::move(persoonNaam), harmonischeComposiet, std::move(staat)};
    vervolg_.clear();
    ZetHeeftTerugkeer(true);
    // What the new snapshot holds of the old one (the same chart screen) stays.
    if (oud) LaatGaan(*oud);
}

void NavigationService::VoegVervolgToe(const Scherm& view)
{
    if (snapshot_ && view) vervolg_.push_back(view);
}

bool NavigationService::HoortBijTerugkeer(const QObject* view) const
{
    if (!snapshot_ || view == nullptr) return false;
    // Continuation screens are held weakly, so this list keeps none alive. An expired entry locks
    // to null and cannot match, since a null `view` was turned away above.
    for (const auto& v : vervolg_)
        if (const auto s = v.lock(); s.get() == view) return true;
    return false;
}

std::optional<TerugkeerSnapshot> NavigationService::PopTerugkeer()
{
    auto uit = std::move(snapshot_);
    // A moved-from optional still counts as filled; without the reset the snapshot would seem to
    // be held still.
    snapshot_.reset();
    vervolg_.clear();
    ZetHeeftTerugkeer(false);
    return uit;
}

void NavigationService::VerwerpTerugkeer()
{
    if (snapshot_) {
        auto weg = std::move(*snapshot_);
        snapshot_.reset();
        LaatGaan(weg);
    }
    vervolg_.clear();
    ZetHeeftTerugkeer(false);
}

bool NavigationService::HoudtVast(const QObject* o) const
{
    return o == huidig_.get() || o == terugScherm_.get() || cache_.BevatView(o) ||
           (snapshot_ &&
            (snapshot_->View.get() == o || static_cast<const QObject*>(snapshot_->KaartStaat.ChartVm.get()) == o));
}

void NavigationService::LaatGaan(TerugkeerSnapshot& weg)
{
    if (weg.View && !HoudtVast(weg.View.get())) DisposeScherm(weg.View);
    if (weg.KaartStaat.ChartVm && !HoudtVast(weg.KaartStaat.ChartVm.get())) DisposeScherm(weg.KaartStaat.ChartVm);
}

void NavigationService::HoudTerugScherm(Scherm view)
{
    if (view == terugScherm_) return;
    // Exchanged before the check: were the old screen still in terugScherm_, HoudtVast would find
    // it there and it would never be disposed.
    Scherm oud = std::exchange(terugScherm_, std::move(view));
    if (oud && !HoudtVast(oud.get())) DisposeScherm(oud);
}

void NavigationService::LaatTerugSchermGaan()
{
    HoudTerugScherm(nullptr);
}

bool NavigationService::WordtVastgehouden(const QObject* view) const
{
    if (view == nullptr) return false;
    if (snapshot_ && snapshot_->View.get() == view) return true;
    if (view == terugScherm_.get()) return true;
    return cache_.BevatView(view);
}

} // namespace vdv
