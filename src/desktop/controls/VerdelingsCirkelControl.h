#pragma once

// The distribution circle of the planet-distribution screen (VerdelingsCirkelRenderer) as a
// control: `sectoren` from the view model, `layout` 0 (quadrants), 1 (east and west) or 2
// (above and below the horizon), and the heading `kop`.

#include "desktop/controls/DiagramControl.h"

namespace vdv {

class VerdelingsCirkelControl : public vdv::DiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::VerdelingsSectorLijst sectoren READ Sectoren WRITE SetSectoren NOTIFY sectorenGewijzigd)
    Q_PROPERTY(int layout READ Layout WRITE SetLayout NOTIFY layoutGewijzigd)
    Q_PROPERTY(QString kop READ Kop WRITE SetKop NOTIFY kopGewijzigd)

public:
    explicit VerdelingsCirkelControl(QQuickItem* ouder = nullptr);

    const VerdelingsSectorLijst& Sectoren() const noexcept { return sectoren_; }
    void SetSectoren(VerdelingsSectorLijst sectoren);
    int Layout() const noexcept { return layout_; }
    void SetLayout(int layout);
    QString Kop() const { return kop_; }
    void SetKop(const QString& kop);

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;

signals:
    void sectorenGewijzigd();
    void layoutGewijzigd();
    void kopGewijzigd();

private:
    VerdelingsSectorLijst sectoren_;
    int layout_ = 0;
    QString kop_;
};

} // namespace vdv
