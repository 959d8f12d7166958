#pragma once

// The 36 faces (decans) of the zodiac as a ring, 0° Aries at the top and the signs running
// clockwise: each face a ten-degree wedge in its ruler's colour with the ruler's glyph (white
// or near-black, whichever reads better on the fill), the twelve sign glyphs just outside,
// and a radial line at every face, heavier where a sign begins. The wedges come from the
// decan table as the screen hands them over; the lines, circles and sign glyphs are drawn
// also for a part of the zodiac. Nothing at all without segments or when the smaller side
// leaves a radius below 30.
//
// The fills follow the accessibility palette (`kleurenblindModus`, `hoogContrast`); the sign
// glyphs and the heavy lines take `voorgrond`, so the ring reads on a light and on a dark
// theme. `systeem` only redraws: the drawing reads the segments alone.

#include "desktop/controls/DiagramControl.h"
#include "desktop/controls/HeerschapWaarden.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>
#include <cstdint>

namespace vdv {

class GezichtenRingCanvas : public vdv::DiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::GezichtSegmentenPtr segmenten READ Segmenten WRITE SetSegmenten NOTIFY gewijzigd)
    // The decan system the segments were made with: 0 classical, 1 modern, 2 Indian.
    Q_PROPERTY(int systeem READ Systeem WRITE SetSysteem NOTIFY gewijzigd)
    // 0 none, 1 deuteranopia, 2 protanopia, 3 tritanopia; another value is none.
    Q_PROPERTY(int kleurenblindModus READ KleurenblindModusWaarde WRITE SetKleurenblindModus NOTIFY gewijzigd)
    Q_PROPERTY(bool hoogContrast READ HoogContrast WRITE SetHoogContrast NOTIFY gewijzigd)
    Q_PROPERTY(QColor voorgrond READ Voorgrond WRITE SetVoorgrond NOTIFY gewijzigd)

public:
    static constexpr std::uint32_t StandaardVoorgrond = 0xFF37474Fu;
    static constexpr std::uint8_t VulAlpha = 0xB0;

    explicit GezichtenRingCanvas(QQuickItem* ouder = nullptr);

    const GezichtSegmentenPtr& Segmenten() const noexcept { return segmenten_; }
    void SetSegmenten(GezichtSegmentenPtr segmenten);
    int Systeem() const noexcept { return systeem_; }
    void SetSysteem(int systeem);
    int KleurenblindModusWaarde() const noexcept { return kleurenblind_; }
    void SetKleurenblindModus(int modus);
    bool HoogContrast() const noexcept { return hoogContrast_; }
    void SetHoogContrast(bool aan);
    QColor Voorgrond() const { return voorgrond_; }
    void SetVoorgrond(const QColor& kleur);

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;

signals:
    void gewijzigd();

private:
    void Gewijzigd();

    GezichtSegmentenPtr segmenten_;
    int systeem_ = 0;
    int kleurenblind_ = 0;
    bool hoogContrast_ = false;
    QColor voorgrond_ = QColor::fromRgba(StandaardVoorgrond);
};

} // namespace vdv
