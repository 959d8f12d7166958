#pragma once

// One progressed or directed point beside its natal position: name and glyph, both
// longitudes within their signs with the sign's glyph, and whether the point changed sign
// or natal house. The texts come from the one rounding split (GraadDelen), and the sign
// change is read from the signs the texts show, so "⊕" never stands beside two equal glyphs.

#include "core/enums/AstroPoint.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <span>

namespace vdv {

class IAppStrings;

class ProgressieRij {
    Q_GADGET
    QML_VALUE_TYPE(progressieRij)
    Q_PROPERTY(QString puntNaam MEMBER PuntNaam CONSTANT)
    Q_PROPERTY(QString puntSymbool MEMBER PuntSymbool CONSTANT)
    Q_PROPERTY(QString lengteTekst MEMBER LengteTekst CONSTANT)
    Q_PROPERTY(QString lengteTeken MEMBER LengteTeken CONSTANT)
    Q_PROPERTY(QString radixLengte MEMBER RadixLengte CONSTANT)
    Q_PROPERTY(QString radixTeken MEMBER RadixTeken CONSTANT)
    Q_PROPERTY(double longitude MEMBER Longitude CONSTANT)
    Q_PROPERTY(bool isTekenwissel MEMBER IsTekenwissel CONSTANT)
    Q_PROPERTY(bool isHuiswissel MEMBER IsHuiswissel CONSTANT)
    Q_PROPERTY(QString wisselMark READ WisselMark CONSTANT)
    Q_PROPERTY(QString huisMark READ HuisMark CONSTANT)

public:
    ProgressieRij() = default;
    // Without cusps no row is a house change.
    ProgressieRij(const PuntPositie& positie, double radixLengte, std::span<const HuisCusp> huisCusps,
                  const IAppStrings& teksten);

    // "15°30'00\"" of a longitude within its sign, rounded to whole seconds.
    static QString FormatGetal(double lengte);
    // The glyph of the sign of the longitude as FormatGetal rounds it.
    static QString FormatTeken(double lengte);
    // The natal house (1..12) of a longitude (HuisPlaatsing::HuisVan: a longitude on a cusp
    // belongs to that cusp's house); the lowest house number when no span holds it; 0
    // without cusps.
    static int HuisVoor(double lengte, std::span<const HuisCusp> huisCusps);

    QString WisselMark() const { return IsTekenwissel ? QStringLiteral("\u2295") : QString(); }
    QString HuisMark() const { return IsHuiswissel ? QStringLiteral("\u2302") : QString(); }

    AstroPoint Punt = AstroPoint::Zon;
    QString PuntNaam;
    QString PuntSymbool;
    QString LengteTekst;
    QString LengteTeken;
    QString RadixLengte;
    QString RadixTeken;
    double Longitude = 0.0;
    bool IsTekenwissel = false;
    bool IsHuiswissel = false;
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::ProgressieRij)
