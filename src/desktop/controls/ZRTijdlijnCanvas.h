#pragma once

// A zodiacal-releasing timeline in two bands: the level-1 periods on top and, directly below,
// all their level-2 sub-periods, each a bar as wide as its duration in its ruler's colour
// (KlassiekePlaneetKleuren), the periods running at the reference date outlined, the
// sub-periods that loose the bond outlined in orange, and a dashed red line at the reference
// date. A level-1 bar wider than 20 pixels carries the first three letters of its sign in the
// interface language, in white or near-black, whichever reads better on the bar. Deeper levels are not drawn. The strip
// runs from the first period's start to the last one's end; nothing is drawn without periods or when that span is
// empty. Periods and reference are compared as universal time.

#include "desktop/controls/DiagramControl.h"
#include "desktop/controls/ZRPerioden.h"

#include <QColor>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>
#include <cstdint>

namespace vdv {

class ZRTijdlijnCanvas : public vdv::DiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::ZRPeriodenPtr perioden READ Perioden WRITE SetPerioden NOTIFY gewijzigd)
    // The reference date; today at 00:00 until it is set (an invalid value sets that again).
    Q_PROPERTY(QDateTime referentieDatum READ ReferentieDatumQt WRITE SetReferentieDatumQt NOTIFY gewijzigd)
    // The outline of the running periods (the theme's text colour); black at first.
    Q_PROPERTY(QColor voorgrond READ Voorgrond WRITE SetVoorgrond NOTIFY gewijzigd)

public:
    // Dark enough that a white label reads on it (5:1).
    static constexpr std::uint32_t GrijsNiveau1 = 0xFF6E6E6Eu;
    static constexpr std::uint32_t GrijsNiveau2 = 0xFFD3D3D3u;
    static constexpr std::uint8_t Niveau2Alpha = 200;
    static constexpr std::uint32_t LoosingArgb = 0xFFFF8C00u;
    static constexpr std::uint32_t ReferentieArgb = 0xC8C80000u;

    explicit ZRTijdlijnCanvas(QQuickItem* ouder = nullptr);

    const ZRPeriodenPtr& Perioden() const noexcept { return perioden_; }
    void SetPerioden(ZRPeriodenPtr perioden);
    const DateTime& ReferentieDatum() const noexcept { return referentie_; }
    // Read as universal time.
    void SetReferentieDatum(const DateTime& utc);
    QDateTime ReferentieDatumQt() const;
    void SetReferentieDatumQt(const QDateTime& moment);
    QColor Voorgrond() const { return voorgrond_; }
    void SetVoorgrond(const QColor& kleur);

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;

signals:
    void gewijzigd();

private:
    void Gewijzigd();

    ZRPeriodenPtr perioden_;
    DateTime referentie_;
    QColor voorgrond_ = QColor(0, 0, 0);
};

} // namespace vdv
