#pragma once

// Pluto's polarity on a zodiac circle (0° Aries at the top, the longitudes clockwise): the
// circle with the twelve sign glyphs, the dashed axis from Pluto to its polarity point, Pluto
// as a disc in its colour with its glyph, the polarity point as a purple ring with "⊕", and a
// line in the aspect's colour from Pluto to each lunar node it aspects (to the centre for a
// node whose place is not known), drawn last. Nothing without a polarity, or when the circle
// would be smaller than 40 pixels across its radius.

#include "desktop/controls/DiagramControl.h"

#include <QColor>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class PlutoPolariteitCanvas : public vdv::DiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool heeftPolariteit READ HeeftPolariteit WRITE SetHeeftPolariteit NOTIFY gewijzigd)
    Q_PROPERTY(double plutoLengte READ PlutoLengte WRITE SetPlutoLengte NOTIFY gewijzigd)
    Q_PROPERTY(double polariteitLengte READ PolariteitLengte WRITE SetPolariteitLengte NOTIFY gewijzigd)
    // Per aspect of Pluto to a lunar node: the node's longitude (NaN: not known) and the
    // aspect type's value.
    Q_PROPERTY(QList<double> knoopLengtes READ KnoopLengtes WRITE SetKnoopLengtes NOTIFY gewijzigd)
    Q_PROPERTY(QList<int> knoopAspecten READ KnoopAspecten WRITE SetKnoopAspecten NOTIFY gewijzigd)
    Q_PROPERTY(int kleurenblindModus READ KleurenblindModus WRITE SetKleurenblindModus NOTIFY gewijzigd)
    Q_PROPERTY(bool hoogContrast READ HoogContrast WRITE SetHoogContrast NOTIFY gewijzigd)
    // The circle and its glyphs (the theme's text colour); #37474F at first.
    Q_PROPERTY(QColor voorgrond READ Voorgrond WRITE SetVoorgrond NOTIFY gewijzigd)

public:
    static constexpr std::uint32_t AsArgb = 0xC09E359Eu;
    static constexpr std::uint32_t PolariteitArgb = 0xFF9E359Eu;
    // The room between the circle and the nearest edge of the control.
    static constexpr float RandRuimte = 24.0f;

    explicit PlutoPolariteitCanvas(QQuickItem* ouder = nullptr);

    bool HeeftPolariteit() const noexcept { return heeft_; }
    void SetHeeftPolariteit(bool heeft);
    double PlutoLengte() const noexcept { return pluto_; }
    void SetPlutoLengte(double lengte);
    double PolariteitLengte() const noexcept { return polariteit_; }
    void SetPolariteitLengte(double lengte);
    QList<double> KnoopLengtes() const { return knoopLengtes_; }
    void SetKnoopLengtes(const QList<double>& lengtes);
    QList<int> KnoopAspecten() const { return knoopAspecten_; }
    void SetKnoopAspecten(const QList<int>& aspecten);
    int KleurenblindModus() const noexcept { return kleurenblind_; }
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

    bool heeft_ = false;
    double pluto_ = 0.0;
    double polariteit_ = 180.0;
    QList<double> knoopLengtes_;
    QList<int> knoopAspecten_;
    int kleurenblind_ = 0;
    bool hoogContrast_ = false;
    QColor voorgrond_ = QColor(0x37, 0x47, 0x4F);
};

} // namespace vdv
