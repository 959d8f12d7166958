#pragma once

// One primary direction of the directions table: the age with two decimals, the date the
// screen formatted, promissor, aspect (with dexter or sinister) and significator as glyph
// and name, the direction in words and the arc ("12,34°" and "12,34"), in the current
// culture and language.

#include "core/enums/AstroPoint.h"
#include "core/models/technieken/PrimaireDirectieRij.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class IAppStrings;

class PrimaireDirectieWeergaveRij {
    Q_GADGET
    QML_VALUE_TYPE(primaireDirectieWeergaveRij)
    Q_PROPERTY(QString leeftijdTekst MEMBER LeeftijdTekst CONSTANT)
    Q_PROPERTY(QString datumTekst MEMBER DatumTekst CONSTANT)
    Q_PROPERTY(QString promissorTekst MEMBER PromissorTekst CONSTANT)
    Q_PROPERTY(QString aspectTekst MEMBER AspectTekst CONSTANT)
    Q_PROPERTY(QString significatorTekst MEMBER SignificatorTekst CONSTANT)
    Q_PROPERTY(QString richtingTekst MEMBER RichtingTekst CONSTANT)
    Q_PROPERTY(QString boogTekst MEMBER BoogTekst CONSTANT)
    Q_PROPERTY(QString boogGetalTekst MEMBER BoogGetalTekst CONSTANT)

public:
    PrimaireDirectieWeergaveRij() = default;
    PrimaireDirectieWeergaveRij(const PrimaireDirectieRij& rij, QString datumTekst, const IAppStrings& teksten);

    // The Ascendant and the Midheaven by their abbreviation ("Asc", "MC"); any other point
    // by its glyph, a space and its name in the current language.
    static QString SignificatorNaam(AstroPoint punt);

    PrimaireDirectieRij Rij;
    QString LeeftijdTekst;
    QString DatumTekst;
    QString PromissorTekst;
    QString AspectTekst;
    QString SignificatorTekst;
    QString RichtingTekst;
    QString BoogTekst;
    QString BoogGetalTekst;
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::PrimaireDirectieWeergaveRij)
