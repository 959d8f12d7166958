#pragma once

// The compact positions table of the dashboard (PlaneetpositiesRenderer) as a control: it
// always asks for 197 × 238 and shows as many rows as fit. Title and house word follow the
// language.

#include "desktop/controls/DiagramControl.h"

namespace vdv {

class PlaneetpositiesControl : public vdv::DiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::PuntPositieLijst posities READ Posities WRITE SetPosities NOTIFY positiesGewijzigd)
    Q_PROPERTY(vdv::HuisCuspLijst huizen READ Huizen WRITE SetHuizen NOTIFY huizenGewijzigd)

public:
    explicit PlaneetpositiesControl(QQuickItem* ouder = nullptr);

    const PuntPositieLijst& Posities() const noexcept { return posities_; }
    void SetPosities(PuntPositieLijst posities);
    const HuisCuspLijst& Huizen() const noexcept { return huizen_; }
    void SetHuizen(HuisCuspLijst huizen);

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;

signals:
    void positiesGewijzigd();
    void huizenGewijzigd();

private:
    PuntPositieLijst posities_;
    HuisCuspLijst huizen_;
};

} // namespace vdv
