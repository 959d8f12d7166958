#pragma once

// One aspect of an aspect table: the texts of its two points and of its type (names or
// glyphs, as the building screen chooses) and its orb, "2,3°" with one decimal in the
// current culture.

#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/models/chart/Aspect.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <string>

namespace vdv {

class AspectRij {
    Q_GADGET
    QML_VALUE_TYPE(aspectRij)
    Q_PROPERTY(QString puntA MEMBER PuntA CONSTANT)
    Q_PROPERTY(QString puntB MEMBER PuntB CONSTANT)
    Q_PROPERTY(QString type MEMBER Type CONSTANT)
    Q_PROPERTY(QString orb MEMBER Orb CONSTANT)
    Q_PROPERTY(bool isSpiegelpunt MEMBER IsSpiegelpunt CONSTANT)

public:
    using PuntTekst = std::function<std::string(AstroPoint)>;
    using AspectTekst = std::function<std::string(AspectType)>;

    AspectRij() = default;
    // Without a function (or when it gives no text) the member's own name stands in.
    AspectRij(const Aspect& aspect, const PuntTekst& punt, const AspectTekst& type);

    AstroPoint PuntAPoint = AstroPoint::Zon;
    AstroPoint PuntBPoint = AstroPoint::Zon;
    QString PuntA;
    QString PuntB;
    QString Type;
    QString Orb;
    bool IsSpiegelpunt = false;
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::AspectRij)
