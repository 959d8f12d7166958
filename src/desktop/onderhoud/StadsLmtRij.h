#pragma once

// One chart of the question whether the charts computed with a zone city's mean time are
// computed again with their birthplace's own: who and which chart, and the clock time that was
// typed, the universal time and the Ascendant now and after, in the language current when the
// row is made.

#include "infrastructure/repositories/StadsLmtKaart.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class IAppStrings;

class StadsLmtRij {
    Q_GADGET
    QML_VALUE_TYPE(stadsLmtRij)
    // "Albert Einstein · Radix · Ulm, Duitsland"
    Q_PROPERTY(QString kop MEMBER Kop CONSTANT)
    // "14-03-1879 11:30 · UTC 10:36:32 → 10:50:04 · Ascendant 8° Kreeft 49' … → …"
    Q_PROPERTY(QString regel MEMBER Regel CONSTANT)

public:
    StadsLmtRij() = default;
    // `oudAsc` and `nieuwAsc` are the Ascendant at the stored and at the new moment; NaN where
    // it could not be computed.
    StadsLmtRij(const StadsLmtKaart& kaart, double oudAsc, double nieuwAsc, const IAppStrings& teksten);

    QString Kop;
    QString Regel;
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::StadsLmtRij)
