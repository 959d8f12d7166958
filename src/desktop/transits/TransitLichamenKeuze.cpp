/*
 * Holds the ticks per body and stores them after a pause. A changed tick comes back through the
 * callback that Bouw gives the catalogue, and OpGewijzigd signals it and restarts the timer. When
 * the timer ends, OpslaanTik queues a write of the ticks. Until Bouw has run there are no groups,
 * so the summary reads "0/0".
 */
#include "desktop/transits/TransitLichamenKeuze.h"

#include "core/base/FoutBericht.h"
#include "core/settings/AppSettings.h"
#include "desktop/kit/AchtergrondWerk.h"
#include "desktop/kit/LocalizedViewModel.h"

#include <algorithm>

namespace vdv {

TransitLichamenKeuze::TransitLichamenKeuze(Opslaan opslaan, std::shared_ptr<ISternwaldLogger> logger,
                                           ITaakUitvoerder& uitvoerder, QObject* ouder)
    : QObject(ouder), opslaan_(std::move(opslaan)),
      opslag_(uitvoerder, [logger = std::move(logger)](std::exception_ptr e) {
          logger->Waarschuwing("[Transits] Transitlichamen opslaan mislukt: " + FoutBericht(e, ""));
      })
{
    groepenLijst_ = new ObjectLijst(this);
    allesTonen_ = new Command([this](const QVariant&) { AllesTonen(); }, this);
    standaard_ = new Command([this](const QVariant&) { StandaardHerstellen(); }, this);
    opslaanTimer_.setSingleShot(true);
    opslaanTimer_.setInterval(OpslaanWachtMs);
    connect(&opslaanTimer_, &QTimer::timeout, this, [this] { OpslaanTik(); });
}

void TransitLichamenKeuze::Bouw(const std::set<AstroPoint>& gekozen)
{
    // The old groups are remembered, taken out of the list and only then released with
    // deleteLater, so they still exist while the list lets go of them.
    const auto oud = groepen_;
    groepenLijst_->Wis();
    groepen_.clear();
    for (PuntGroep* g : oud) g->deleteLater();
    for (auto& g : PuntSelectieCatalogus::Bouw(LocalizedViewModel::Teksten(), gekozen, [this] { OpGewijzigd(); })) {
        g->setParent(this);
        groepen_.push_back(g.release());
    }
    groepenLijst_->Vervang(groepen_);
    emit lichamenChanged();
}

void TransitLichamenKeuze::OpGewijzigd()
{
    emit lichamenChanged();
    emit keuzeGewijzigd();
    // Starting a running QTimer begins its wait again: ticks at 0 and 300 ms give one save at 800
    // ms.
    if (opslaan_) opslaanTimer_.start();
}

QString TransitLichamenKeuze::Samenvatting() const
{
    int gekozen = 0, alle = 0;
    for (const PuntGroep* g : groepen_)
        for (const PuntKeuze* k : g->Punten()) {
            ++alle;
            if (k->Geselecteerd()) ++gekozen;
        }
    return QString::number(gekozen) + QLatin1Char('/') + QString::number(alle);
}

std::vector<AstroPoint> TransitLichamenKeuze::Geselecteerd() const
{
    std::vector<AstroPoint> uit;
    for (const PuntGroep* g : groepen_)
        for (const PuntKeuze* k : g->Punten())
            if (k->Geselecteerd()) uit.push_back(k->Punt());
    return uit;
}

void TransitLichamenKeuze::AllesTonen()
{
    for (PuntGroep* g : groepen_)
        for (PuntKeuze* k : g->Punten()) k->SetGeselecteerd(true);
}

void TransitLichamenKeuze::StandaardHerstellen()
{
    const auto standaard = AppSettings::StandaardActueleTransitsPunten();
    for (PuntGroep* g : groepen_)
        for (PuntKeuze* k : g->Punten())
            k->SetGeselecteerd(std::find(standaard.begin(), standaard.end(), static_cast<std::int32_t>(k->Punt())) !=
                               standaard.end());
}

void TransitLichamenKeuze::OpslaanTik()
{
    // A direct call may come while the timer still runs; stopping it prevents a second save of the
    // same choice.
    opslaanTimer_.stop();
    if (!opslaan_) return;
    // The ticks are read when the queue calls the outer lambda. The inner one carries its own
    // copies and does not touch this object.
    opslag_.Schrijf([this] {
        return achtergrond::ZonderUitslag(
            [actie = opslaan_, punten = Geselecteerd()](std::stop_token ct) { actie(punten, ct); }, nullptr);
    });
}

} // namespace vdv
