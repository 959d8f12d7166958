#pragma once

// The lunar node axis: a horizontal line from the South Node on the left to the North Node
// on the right, shaded from light to dark grey, the two nodes as grey discs with their
// glyphs, and under each node a column of discs for the planets on it, each in the planet's
// colour with its glyph in white. Nothing without an axis, or below 200 × 100 pixels.

#include "desktop/controls/DiagramControl.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class MaansknoopAsCanvas : public vdv::DiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool heeftAs READ HeeftAs WRITE SetHeeftAs NOTIFY gewijzigd)
    // The points (AstroPoint values) on the South and on the North Node, in list order.
    Q_PROPERTY(QList<int> planetenOpZuid READ PlanetenOpZuid WRITE SetPlanetenOpZuid NOTIFY gewijzigd)
    Q_PROPERTY(QList<int> planetenOpNoord READ PlanetenOpNoord WRITE SetPlanetenOpNoord NOTIFY gewijzigd)
    Q_PROPERTY(int kleurenblindModus READ KleurenblindModus WRITE SetKleurenblindModus NOTIFY gewijzigd)
    Q_PROPERTY(bool hoogContrast READ HoogContrast WRITE SetHoogContrast NOTIFY gewijzigd)

public:
    static constexpr std::uint32_t ZuidArgb = 0xFFBDBDBDu;
    static constexpr std::uint32_t NoordArgb = 0xFF424242u;
    static constexpr std::uint32_t AsBeginArgb = 0xFF9E9E9Eu;
    static constexpr std::uint32_t AsEindArgb = 0xFF212121u;

    explicit MaansknoopAsCanvas(QQuickItem* ouder = nullptr);

    bool HeeftAs() const noexcept { return heeft_; }
    void SetHeeftAs(bool heeft);
    QList<int> PlanetenOpZuid() const { return zuid_; }
    void SetPlanetenOpZuid(const QList<int>& punten);
    QList<int> PlanetenOpNoord() const { return noord_; }
    void SetPlanetenOpNoord(const QList<int>& punten);
    int KleurenblindModus() const noexcept { return kleurenblind_; }
    void SetKleurenblindModus(int modus);
    bool HoogContrast() const noexcept { return hoogContrast_; }
    void SetHoogContrast(bool aan);

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;

signals:
    void gewijzigd();

private:
    void Gewijzigd();

    bool heeft_ = false;
    QList<int> zuid_;
    QList<int> noord_;
    int kleurenblind_ = 0;
    bool hoogContrast_ = false;
};

} // namespace vdv
