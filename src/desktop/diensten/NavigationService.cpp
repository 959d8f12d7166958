#include "desktop/diensten/NavigationService.h"

#include "desktop/kaart/ChartViewModel.h"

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
    VerwerpTerugkeer();
    snapshot_ = TerugkeerSnapshot{std::move(view),        std::move(titel),     std::move(kaart),
                                  std::move(persoonNaam), harmonischeComposiet, std::move(staat)};
    ZetHeeftTerugkeer(true);
}

std::optional<TerugkeerSnapshot> NavigationService::PopTerugkeer()
{
    auto uit = std::move(snapshot_);
    snapshot_.reset();
    ZetHeeftTerugkeer(false);
    return uit;
}

void NavigationService::VerwerpTerugkeer()
{
    if (snapshot_) {
        auto weg = std::move(*snapshot_);
        snapshot_.reset();
        if (weg.View) DisposeScherm(weg.View);
        if (weg.KaartStaat.ChartVm) weg.KaartStaat.ChartVm->Dispose();
    }
    ZetHeeftTerugkeer(false);
}

bool NavigationService::WordtVastgehouden(const QObject* view) const
{
    if (view == nullptr) return false;
    if (snapshot_ && snapshot_->View.get() == view) return true;
    return cache_.BevatView(view);
}

} // namespace vdv
