#pragma once

// The choice of transiting bodies of the transits screen: the seven groups of the point
// catalogue with a tick per body, the commands that tick all or the default set, a short
// summary for the button ("12/36"), and the storing of the choice 500 ms after its last
// change (one write at a time, the newest choice winning).

#include "core/enums/AstroPoint.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/SchrijfWachtrij.h"
#include "desktop/weergave/PuntSelectieCatalogus.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <set>
#include <stop_token>
#include <vector>

namespace vdv {

class ITaakUitvoerder;

class TransitLichamenKeuze : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The choice of bodies is part of the transits screen.")
    // Each a PuntGroep.
    Q_PROPERTY(vdv::ObjectLijst* groepen READ GroepenLijst CONSTANT)
    Q_PROPERTY(QString samenvatting READ Samenvatting NOTIFY lichamenChanged)
    Q_PROPERTY(vdv::Command* allesTonenCommand READ AllesTonenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* standaardHerstellenCommand READ StandaardHerstellenCommand CONSTANT)

public:
    using Opslaan = std::function<void(std::vector<AstroPoint>, std::stop_token)>;

    static constexpr int OpslaanWachtMs = 500;

    // `opslaan` stores a choice, blocking, on the worker pool; none: nothing is stored. A
    // failed write is logged as a warning.
    TransitLichamenKeuze(Opslaan opslaan, std::shared_ptr<ISternwaldLogger> logger, ITaakUitvoerder& uitvoerder,
                         QObject* ouder = nullptr);

    // The groups anew in the current language, `gekozen` ticked.
    void Bouw(const std::set<AstroPoint>& gekozen);

    const std::vector<PuntGroep*>& Groepen() const noexcept { return groepen_; }
    ObjectLijst* GroepenLijst() const noexcept { return groepenLijst_; }
    // "chosen/all".
    QString Samenvatting() const;
    // The ticked bodies in the order of the groups.
    std::vector<AstroPoint> Geselecteerd() const;
    void AllesTonen();
    void StandaardHerstellen();

    Command* AllesTonenCommand() const { return allesTonen_; }
    Command* StandaardHerstellenCommand() const { return standaard_; }

    // The wait before a save: a tick restarts it; its end stores the choice. A test calls the
    // tick itself instead of waiting.
    bool OpslaanWacht() const { return opslaanTimer_.isActive(); }
    void OpslaanTik();
    void Stop() { opslaanTimer_.stop(); }

signals:
    // The groups were built anew or a tick changed.
    void lichamenChanged();
    // A tick changed (not a rebuild).
    void keuzeGewijzigd();

private:
    void OpGewijzigd();

    Opslaan opslaan_;
    std::vector<PuntGroep*> groepen_; // children of this object
    ObjectLijst* groepenLijst_ = nullptr;
    Command* allesTonen_ = nullptr;
    Command* standaard_ = nullptr;
    QTimer opslaanTimer_;
    SchrijfWachtrij opslag_; // last: what it still delivers reaches nothing above
};

} // namespace vdv
