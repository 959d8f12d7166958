/*
 * Keeps "no result" apart from a result with default values: setting and clearing both go through
 * one optional and one signal, and drawing happens only while it is filled.
 */
#pragma once

// The small planet distribution of the dashboard (PlaneetverdelingMiniRenderer) as a
// control: 165 × 55, or 55 × 165 when the settings stack it.

#include "desktop/controls/DiagramControl.h"

namespace vdv {

class PlaneetverdelingMiniControl : public vdv::DiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::PlaneetverdelingResultaat resultaat READ Resultaat WRITE SetResultaat NOTIFY resultaatGewijzigd)
    Q_PROPERTY(bool heeftResultaat READ HeeftResultaat NOTIFY resultaatGewijzigd)

public:
    explicit PlaneetverdelingMiniControl(QQuickItem* ouder = nullptr);

    // Without a result this returns a default-constructed one, so a reader must check
    // HeeftResultaat to tell the two apart.
    PlaneetverdelingResultaat Resultaat() const { return resultaat_.value_or(PlaneetverdelingResultaat{}); }
    void SetResultaat(const PlaneetverdelingResultaat& resultaat);
    bool HeeftResultaat() const noexcept { return resultaat_.has_value(); }
    void WisResultaat();

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;

signals:
    void resultaatGewijzigd();

protected:
    void Hermeet() override;

private:
    // Empty until SetResultaat is called, and again after WisResultaat.
    std::optional<PlaneetverdelingResultaat> resultaat_;
};

} // namespace vdv
