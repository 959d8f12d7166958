#pragma once

// One row of the houses table of the chart data screen: the cusp's longitude within its sign
// with the sign's glyph, its I-Ching hexagram and line, and the classical and modern rulers
// of the cusp sign (the same but for Scorpio, Aquarius and Pisces).

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class HuisRij {
    Q_GADGET
    QML_VALUE_TYPE(huisRij)
    Q_PROPERTY(int nummer MEMBER Nummer CONSTANT)
    Q_PROPERTY(QString lengte MEMBER Lengte CONSTANT)
    Q_PROPERTY(QString teken MEMBER Teken CONSTANT)
    Q_PROPERTY(QString iTjing MEMBER ITjing CONSTANT)
    Q_PROPERTY(QString heerserKlassiek MEMBER HeerserKlassiek CONSTANT)
    Q_PROPERTY(QString heerserModern MEMBER HeerserModern CONSTANT)

public:
    int Nummer = 0;
    QString Lengte;
    QString Teken;
    QString ITjing;
    QString HeerserKlassiek;
    QString HeerserModern;

    friend bool operator==(const HuisRij&, const HuisRij&) = default;
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::HuisRij)
