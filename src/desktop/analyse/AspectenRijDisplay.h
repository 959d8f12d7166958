#pragma once

// One row of the aspect list: the glyph and name of both points and of the aspect, the
// orb as degrees, minutes and seconds, and "↗" (applying) or "↘" (separating).

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class AspectenRijDisplay {
    Q_GADGET
    QML_VALUE_TYPE(aspectenRijDisplay)
    Q_PROPERTY(QString symboolA MEMBER SymboolA CONSTANT)
    Q_PROPERTY(QString naamA MEMBER NaamA CONSTANT)
    Q_PROPERTY(QString symboolB MEMBER SymboolB CONSTANT)
    Q_PROPERTY(QString naamB MEMBER NaamB CONSTANT)
    Q_PROPERTY(QString aspectSymbool MEMBER AspectSymbool CONSTANT)
    Q_PROPERTY(QString aspectNaam MEMBER AspectNaam CONSTANT)
    Q_PROPERTY(QString orb MEMBER Orb CONSTANT)
    Q_PROPERTY(QString richting MEMBER Richting CONSTANT)

public:
    QString SymboolA;
    QString NaamA;
    QString SymboolB;
    QString NaamB;
    QString AspectSymbool;
    QString AspectNaam;
    QString Orb;
    QString Richting;

    friend bool operator==(const AspectenRijDisplay&, const AspectenRijDisplay&) = default;
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::AspectenRijDisplay)
