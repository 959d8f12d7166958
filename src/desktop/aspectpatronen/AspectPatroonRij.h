#pragma once

// One found aspect pattern as the patterns table shows it: the kind's name, the apex (empty
// for a figure without one) and the points of the figure in its own order, joined by " – ".
// All three in the language current when the row was made; the screen makes its rows anew
// after a language switch.

#include "core/enums/AspecPatroonType.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class AppTekstLeden;
struct AspectPatroon;

class AspectPatroonRij {
    Q_GADGET
    QML_VALUE_TYPE(aspectPatroonRij)
    Q_PROPERTY(int type READ TypeWaarde CONSTANT)
    Q_PROPERTY(QString naam MEMBER Naam CONSTANT)
    Q_PROPERTY(QString apexTekst MEMBER ApexTekst CONSTANT)
    Q_PROPERTY(QString puntenTekst MEMBER PuntenTekst CONSTANT)

public:
    static AspectPatroonRij Van(const AspectPatroon& patroon, const AppTekstLeden& teksten);

    int TypeWaarde() const noexcept { return static_cast<int>(Type); }

    AspecPatroonType Type = AspecPatroonType::TVierkant;
    QString Naam;
    QString ApexTekst;
    QString PuntenTekst;
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::AspectPatroonRij)
