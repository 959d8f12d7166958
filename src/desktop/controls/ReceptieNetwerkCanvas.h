#pragma once

// The receptions of a chart as a network: the points that take part on a ring (clockwise
// from the top in the order of their point), each reception a line from the guest to the
// receiver in the colour of its dignity, with an arrowhead at four fifths of the way when it
// runs one way, and antiscion contacts dashed. A disc grows with the receptions its point
// receives. Nothing is drawn without nodes or below 60 pixels either way. The reception
// colours follow the accessibility palette (`kleurenblindModus`, `hoogContrast`).

#include "desktop/controls/DiagramControl.h"
#include "desktop/controls/HeerschapWaarden.h"

namespace vdv {

class ReceptieNetwerkCanvas : public vdv::DiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::ReceptieNetwerkPtr data READ Data WRITE SetData NOTIFY gewijzigd)
    // 0 none, 1 deuteranopia, 2 protanopia, 3 tritanopia; another value is none.
    Q_PROPERTY(int kleurenblindModus READ KleurenblindModusWaarde WRITE SetKleurenblindModus NOTIFY gewijzigd)
    Q_PROPERTY(bool hoogContrast READ HoogContrast WRITE SetHoogContrast NOTIFY gewijzigd)

public:
    explicit ReceptieNetwerkCanvas(QQuickItem* ouder = nullptr);

    const ReceptieNetwerkPtr& Data() const noexcept { return data_; }
    void SetData(ReceptieNetwerkPtr data);
    int KleurenblindModusWaarde() const noexcept { return kleurenblind_; }
    void SetKleurenblindModus(int modus);
    bool HoogContrast() const noexcept { return hoogContrast_; }
    void SetHoogContrast(bool aan);

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;

    // The unit square's point in the largest centred square of the control.
    static std::pair<float, float> NaarPixel(double x, double y, float breedte, float hoogte);

signals:
    void gewijzigd();

private:
    ReceptieNetwerkPtr data_;
    int kleurenblind_ = 0;
    bool hoogContrast_ = false;
};

} // namespace vdv
