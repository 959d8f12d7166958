#pragma once

// The planetary hours of one day as a strip across the control: the day hours (sunrise to
// sunset) as tall blocks along the top, the night hours (sunset to the next sunrise) as
// lower, paler (opaque) blocks underneath, each block as long as its hour and in the colour of its
// ruler (KlassiekePlaneetKleuren; grey for any other point), with the ruler's two letters in
// the interface language where the block is wider than 16 pixels (white or near-black,
// whichever reads better on the block), and a dashed red line at the reference moment when
// it falls inside the day. The strip runs from the first hour's start to the last hour's end,
// so the hours are expected in time order; nothing is drawn without hours or when the last
// one ends at or before the first begins.

#include "desktop/controls/DiagramControl.h"
#include "desktop/heerschap/HeerschapWaarden.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>
#include <cstdint>

namespace vdv {

class PlanetaryHoursCanvas : public vdv::DiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::PlanetaireUrenPtr uren READ Uren WRITE SetUren NOTIFY gewijzigd)
    // The moment of the dashed line; the moment the first strip was made until it is set (an
    // invalid value sets that again).
    Q_PROPERTY(QDateTime referentieDatum READ ReferentieDatumQt WRITE SetReferentieDatumQt NOTIFY gewijzigd)

public:
    // Dark enough that a white label reads on it (5:1).
    static constexpr std::uint32_t GrijsArgb = 0xFF6E6E6Eu;
    static constexpr std::uint32_t ReferentieArgb = 0xDCC80000u;
    static constexpr std::uint8_t NachtAlpha = 160;

    explicit PlanetaryHoursCanvas(QQuickItem* ouder = nullptr);

    const PlanetaireUrenPtr& Uren() const noexcept { return uren_; }
    void SetUren(PlanetaireUrenPtr uren);
    const DateTimeOffset& ReferentieDatum() const noexcept { return referentie_; }
    void SetReferentieDatum(const DateTimeOffset& moment);
    QDateTime ReferentieDatumQt() const;
    void SetReferentieDatumQt(const QDateTime& moment);

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;

signals:
    void gewijzigd();

private:
    PlanetaireUrenPtr uren_;
    DateTimeOffset referentie_;
};

} // namespace vdv
