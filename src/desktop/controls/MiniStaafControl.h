#pragma once

// The base of the three bar panels of the dashboard (ElementenStaafControl,
// ModaliteitenStaafControl, PolariteitenStaafControl): it draws its rows with the shared bar
// renderer and, under the pointer, shows the row's count and share ("Hoofd: 3 (30%)").
// Titles and labels are the current language's.

#include "desktop/controls/DiagramControl.h"
#include "localization/IAppStrings.h"
#include "rendering/MiniStaafRenderer.h"

#include <vector>

namespace vdv {

class MiniStaafControl : public vdv::DiagramControl {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using DiagramControl::DiagramControl;

    // The labels of all three panels in these texts.
    static MiniPaneelLabels Labels(const IAppStrings& teksten);

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;
    // The pointer at y (control pixels); x only places the tooltip.
    void VerwerkBeweging(QPointF positie);
    void VerwerkVerlaten() { ZetTooltip(std::nullopt); }

protected:
    virtual std::vector<StaafRij> Rijen(const IAppStrings& teksten) const = 0;
    virtual std::string Titel(const IAppStrings& teksten) const = 0;
    virtual int Totaal() const = 0;
    // The counts changed: redraw, and a tooltip of the old counts goes.
    void TellingGewijzigd();

    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
};

class ElementenStaafControl : public vdv::MiniStaafControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::ElementTelling telling READ Telling WRITE SetTelling NOTIFY tellingGewijzigd)

public:
    explicit ElementenStaafControl(QQuickItem* ouder = nullptr);
    const ElementTelling& Telling() const noexcept { return telling_; }
    void SetTelling(const ElementTelling& telling);

signals:
    void tellingGewijzigd();

protected:
    std::vector<StaafRij> Rijen(const IAppStrings& teksten) const override;
    std::string Titel(const IAppStrings& teksten) const override { return std::string(teksten.HeaderElementen()); }
    int Totaal() const override { return telling_.Totaal(); }

private:
    ElementTelling telling_;
};

class ModaliteitenStaafControl : public vdv::MiniStaafControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::ModaliteitTelling telling READ Telling WRITE SetTelling NOTIFY tellingGewijzigd)

public:
    explicit ModaliteitenStaafControl(QQuickItem* ouder = nullptr);
    const ModaliteitTelling& Telling() const noexcept { return telling_; }
    void SetTelling(const ModaliteitTelling& telling);

signals:
    void tellingGewijzigd();

protected:
    std::vector<StaafRij> Rijen(const IAppStrings& teksten) const override;
    std::string Titel(const IAppStrings& teksten) const override { return std::string(teksten.HeaderModaliteiten()); }
    int Totaal() const override { return telling_.Totaal(); }

private:
    ModaliteitTelling telling_;
};

class PolariteitenStaafControl : public vdv::MiniStaafControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::PolariteitTelling telling READ Telling WRITE SetTelling NOTIFY tellingGewijzigd)

public:
    explicit PolariteitenStaafControl(QQuickItem* ouder = nullptr);
    const PolariteitTelling& Telling() const noexcept { return telling_; }
    void SetTelling(const PolariteitTelling& telling);

signals:
    void tellingGewijzigd();

protected:
    std::vector<StaafRij> Rijen(const IAppStrings& teksten) const override;
    std::string Titel(const IAppStrings& teksten) const override { return std::string(teksten.HeaderPolariteiten()); }
    int Totaal() const override { return telling_.Positief + telling_.Negatief; }

private:
    PolariteitTelling telling_;
};

} // namespace vdv
