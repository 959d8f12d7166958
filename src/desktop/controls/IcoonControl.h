#pragma once

// One of the style's icon geometries (SVG path data on a 24 × 24 grid), filled in `kleur` and
// scaled to the item's size, drawn with the painter's antialiasing. Geometry that does not
// read draws nothing and is reported once in the log.

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class IcoonControl : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString geometrie READ Geometrie WRITE SetGeometrie NOTIFY geometrieGewijzigd)
    Q_PROPERTY(QColor kleur READ Kleur WRITE SetKleur NOTIFY kleurGewijzigd)

public:
    // The grid the geometries are drawn on.
    static constexpr double Raster = 24.0;

    explicit IcoonControl(QQuickItem* ouder = nullptr);

    QString Geometrie() const { return geometrie_; }
    void SetGeometrie(const QString& geometrie);
    QColor Kleur() const { return kleur_; }
    void SetKleur(const QColor& kleur);

    void paint(QPainter* painter) override;

signals:
    void geometrieGewijzigd();
    void kleurGewijzigd();

private:
    QString geometrie_;
    QPainterPath pad_;
    QColor kleur_ = Qt::black;
};

} // namespace vdv
