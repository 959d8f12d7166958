#pragma once

// One point of a chart's position table, with its texts ready to show: name, glyph,
// motion ("℞", "St" or "D"), the position and its two mirror points in degrees within the
// sign, the declination and whether it lies out of bounds. Built once; only the house
// number may be set afterwards (the composite screen does). A language switch is shown by
// building the rows anew.

#include "core/enums/AstroPoint.h"
#include "core/enums/ZodiacSystem.h"
#include "core/models/chart/PuntPositie.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <string>

namespace vdv {

class PuntPositieRij {
    Q_GADGET
    QML_VALUE_TYPE(puntPositieRij)
    Q_PROPERTY(QString puntNaam MEMBER PuntNaam CONSTANT)
    Q_PROPERTY(QString puntSymbool MEMBER PuntSymbool CONSTANT)
    Q_PROPERTY(double longitude MEMBER Longitude CONSTANT)
    Q_PROPERTY(QString motion MEMBER Motion CONSTANT)
    Q_PROPERTY(QString lengteTekst MEMBER LengteTekst CONSTANT)
    Q_PROPERTY(QString antiscionTekst MEMBER AntiscionTekst CONSTANT)
    Q_PROPERTY(QString contraAntiscionTekst MEMBER ContraAntiscionTekst CONSTANT)
    Q_PROPERTY(QString declinatieTekst MEMBER DeclinatieTekst CONSTANT)
    Q_PROPERTY(bool isOutOfBounds MEMBER IsOutOfBounds CONSTANT)
    Q_PROPERTY(QString huisNummerTekst READ HuisNummerTekst CONSTANT)

public:
    using Tekst = std::function<std::string(AstroPoint)>;

    PuntPositieRij() = default;
    // Without a name function the name is the member's own; without a glyph function, empty.
    PuntPositieRij(const PuntPositie& positie, const Tekst& naam, const Tekst& symbool, ZodiacSystem zodiac,
                   double wareObliquiteit, double ayanamsaGraden, double zodiacOffset);

    AstroPoint Punt = AstroPoint::Zon;
    QString PuntNaam;
    QString PuntSymbool;
    double Longitude = 0.0;
    QString Motion;
    QString LengteTekst;
    double Antiscion = 0.0;
    QString AntiscionTekst;
    double ContraAntiscion = 0.0;
    QString ContraAntiscionTekst;
    QString DeclinatieTekst;
    bool IsOutOfBounds = false;
    int HuisNummer = 0; // 0: no house

    QString HuisNummerTekst() const { return HuisNummer > 0 ? QString::number(HuisNummer) : QString(); }

    static double BerekenDeclinatie(double lengte, double breedte, double obliquiteit) noexcept;
    // "+23°27'": sign, whole degrees and whole minutes, each at least two digits.
    static std::string FormatDeclinatie(double declinatie);
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::PuntPositieRij)
