#pragma once

// The glyph of one chart point in a small cell (PlaneetGlyphRenderer), as the wheel draws
// it: for list rows and legends. `punt` is the point's value or member name ("Zon");
// `kleur` the glyph colour, #E8E8F0 when none is given. A layout passes the theme's text
// colour, so the glyph follows a change between light and dark.

#include "core/enums/AstroPoint.h"
#include "desktop/controls/DiagramControl.h"

#include <QColor>
#include <QVariant>

namespace vdv {

class PlanetGlyphControl : public vdv::DiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant punt READ PuntWaarde WRITE SetPuntWaarde NOTIFY puntGewijzigd)
    Q_PROPERTY(QColor kleur READ Kleur WRITE SetKleur NOTIFY kleurGewijzigd)

public:
    static constexpr QRgb StandaardKleur = 0xFFE8E8F0u;

    explicit PlanetGlyphControl(QQuickItem* ouder = nullptr);

    AstroPoint Punt() const noexcept { return punt_; }
    void SetPunt(AstroPoint punt);
    QVariant PuntWaarde() const { return static_cast<int>(punt_); }
    // An integer value or a member name; anything else leaves the point as it is.
    void SetPuntWaarde(const QVariant& waarde);
    QColor Kleur() const { return kleur_; }
    void SetKleur(const QColor& kleur);

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;

signals:
    void puntGewijzigd();
    void kleurGewijzigd();

private:
    AstroPoint punt_ = AstroPoint::Zon;
    QColor kleur_;
};

} // namespace vdv
