/*
 * Defines small value types that each carry one table row from C++ to QML. A constructor fills the
 * public fields, and the properties expose them under lower-case names. Gadgets have no signals,
 * so a view learns of a changed row only when it is handed the row again. The default constructors
 * and the metatype declarations at the end let the rows travel inside a QVariant.
 */
#pragma once

// The rows of the transit, ingress and station tables and of the chart data table: texts
// the building screen formatted, with the direction and retrograde marks and the transit
// orb made here ("↗" applying, "↘" separating; "℞" retrograde; "-0,50°" with its sign and
// two decimals in the culture given).

#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/format/Cultuur.h"
#include "core/time/DateTimeOffset.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

// One transit event. QML sees only the texts; the two points, the moment and the aspect have no
// property and serve C++ code that needs the values behind the labels.
class TransitRij {
    // The properties below are CONSTANT, which makes them read-only for QML, while C++ can still
    // assign the public fields.
    Q_GADGET
    QML_VALUE_TYPE(transitRij)
    Q_PROPERTY(QString datumTijd MEMBER DatumTijd CONSTANT)
    Q_PROPERTY(QString transietLabel MEMBER TransietLabel CONSTANT)
    Q_PROPERTY(QString transietSymbool MEMBER TransietSymbool CONSTANT)
    Q_PROPERTY(QString aspectLabel MEMBER AspectLabel CONSTANT)
    Q_PROPERTY(QString aspectSymbool MEMBER AspectSymbool CONSTANT)
    Q_PROPERTY(QString radixLabel MEMBER RadixLabel CONSTANT)
    Q_PROPERTY(QString radixSymbool MEMBER RadixSymbool CONSTANT)
    Q_PROPERTY(QString orb MEMBER Orb CONSTANT)
    Q_PROPERTY(QString richting MEMBER Richting CONSTANT)

public:
    TransitRij() = default;
    // The default culture is evaluated at each call that omits it, so rows built before and after
    // a culture change can differ in their decimal sign.
    TransitRij(QString datumTijd, QString transietLabel, QString transietSymbool, QString aspectLabel,
               QString aspectSymbool, QString radixLabel, QString radixSymbool, double orb, bool isIngaand,
               AstroPoint transitPunt, AstroPoint radixPunt, DateTimeOffset moment, AspectType aspect,
               const Cultuur& cultuur = Cultuur::Huidig());

    // Zon here and Conjunctie below only give a default-built row defined values; such a row is
    // recognised by its empty texts, not by these fields.
    AstroPoint TransitPunt = AstroPoint::Zon;
    AstroPoint RadixPunt = AstroPoint::Zon;
    // The same event as DatumTijd, but as a value; nothing here checks that the two agree, so the
    // caller must pass a matching pair.
    DateTimeOffset Moment;
    AspectType Aspect = AspectType::Conjunctie;
    QString DatumTijd;
    QString TransietLabel;
    QString TransietSymbool;
    QString AspectLabel;
    QString AspectSymbool;
    QString RadixLabel;
    QString RadixSymbool;
    // Kept as text only, the number is not stored. Sorting on it would compare characters and put
    // "10,00°" before "2,00°".
    QString Orb;
    QString Richting;
};

// One change of sign. Unlike a transit row it keeps no point or moment as a value, so code that
// needs those must hold them elsewhere.
class IngresRij {
    Q_GADGET
    QML_VALUE_TYPE(ingresRij)
    Q_PROPERTY(QString datumTijd MEMBER DatumTijd CONSTANT)
    Q_PROPERTY(QString puntLabel MEMBER PuntLabel CONSTANT)
    Q_PROPERTY(QString puntSymbool MEMBER PuntSymbool CONSTANT)
    Q_PROPERTY(QString vanTekenSymbool MEMBER VanTekenSymbool CONSTANT)
    Q_PROPERTY(QString vanTekenNaam MEMBER VanTekenNaam CONSTANT)
    Q_PROPERTY(QString naarTekenSymbool MEMBER NaarTekenSymbool CONSTANT)
    Q_PROPERTY(QString naarTekenNaam MEMBER NaarTekenNaam CONSTANT)
    Q_PROPERTY(QString richting MEMBER Richting CONSTANT)

public:
    IngresRij() = default;
    IngresRij(QString datumTijd, QString puntLabel, QString puntSymbool, QString vanTekenSymbool, QString vanTekenNaam,
              QString naarTekenSymbool, QString naarTekenNaam, bool retrograde);

    QString DatumTijd;
    QString PuntLabel;
    QString PuntSymbool;
    QString VanTekenSymbool;
    QString VanTekenNaam;
    QString NaarTekenSymbool;
    QString NaarTekenNaam;
    // Either the retrograde mark or empty, whereas the field of the same name in a transit row
    // always holds an arrow once built from data.
    QString Richting;
};

// One change of house, with the same retrograde mark as a sign ingress.
class HuisIngresRij {
    Q_GADGET
    QML_VALUE_TYPE(huisIngresRij)
    Q_PROPERTY(QString datumTijd MEMBER DatumTijd CONSTANT)
    Q_PROPERTY(QString puntLabel MEMBER PuntLabel CONSTANT)
    Q_PROPERTY(QString puntSymbool MEMBER PuntSymbool CONSTANT)
    Q_PROPERTY(QString vanHuis MEMBER VanHuis CONSTANT)
    Q_PROPERTY(QString naarHuis MEMBER NaarHuis CONSTANT)
    Q_PROPERTY(QString cuspPositie MEMBER CuspPositie CONSTANT)
    Q_PROPERTY(QString richting MEMBER Richting CONSTANT)

public:
    HuisIngresRij() = default;
    HuisIngresRij(QString datumTijd, QString puntLabel, QString puntSymbool, QString vanHuis, QString naarHuis,
                  QString cuspPositie, bool retrograde);

    QString DatumTijd;
    QString PuntLabel;
    QString PuntSymbool;
    // House names are texts from the caller, shown as given; no number is checked or formatted
    // here.
    QString VanHuis;
    QString NaarHuis;
    QString CuspPositie;
    QString Richting;
};

// One station. It has no separate direction mark; whatever the row says about the kind of station
// is in TypeLabel.
class StatieRij {
    Q_GADGET
    QML_VALUE_TYPE(statieRij)
    Q_PROPERTY(QString datumTijd MEMBER DatumTijd CONSTANT)
    Q_PROPERTY(QString puntLabel MEMBER PuntLabel CONSTANT)
    Q_PROPERTY(QString puntSymbool MEMBER PuntSymbool CONSTANT)
    Q_PROPERTY(QString typeLabel MEMBER TypeLabel CONSTANT)
    Q_PROPERTY(QString positie MEMBER Positie CONSTANT)

public:
    StatieRij() = default;
    // All five parameters are QString, so their order is the only thing that keeps the texts in
    // the right columns.
    StatieRij(QString datumTijd, QString puntLabel, QString puntSymbool, QString typeLabel, QString positie)
        : DatumTijd(std::move(datumTijd)), PuntLabel(std::move(puntLabel)), PuntSymbool(std::move(puntSymbool)),
          TypeLabel(std::move(typeLabel)), Positie(std::move(positie))
    {
    }

    QString DatumTijd;
    QString PuntLabel;
    QString PuntSymbool;
    QString TypeLabel;
    QString Positie;
};

// One point of the chart data table, with its texts stored exactly as passed in.
class PlanetRij {
    Q_GADGET
    QML_VALUE_TYPE(planetRij)
    Q_PROPERTY(QString naam MEMBER Naam CONSTANT)
    Q_PROPERTY(QString symbool MEMBER Symbool CONSTANT)
    Q_PROPERTY(QString lengte MEMBER Lengte CONSTANT)
    Q_PROPERTY(QString teken MEMBER Teken CONSTANT)
    Q_PROPERTY(QString huis MEMBER Huis CONSTANT)
    Q_PROPERTY(QString retrograde MEMBER Retrograde CONSTANT)
    Q_PROPERTY(QString declinatie MEMBER Declinatie CONSTANT)
    Q_PROPERTY(bool isOutOfBounds MEMBER IsOutOfBounds CONSTANT)
    Q_PROPERTY(QString breedte MEMBER Breedte CONSTANT)
    Q_PROPERTY(QString iTjing MEMBER ITjing CONSTANT)

public:
    PlanetRij() = default;
    PlanetRij(AstroPoint punt, QString naam, QString symbool, QString lengte, QString teken, QString huis,
              QString retrograde, QString declinatie, bool isOutOfBounds, QString breedte, QString iTjing)
        : Punt(punt), Naam(std::move(naam)), Symbool(std::move(symbool)), Lengte(std::move(lengte)),
          Teken(std::move(teken)), Huis(std::move(huis)), Retrograde(std::move(retrograde)),
          Declinatie(std::move(declinatie)), IsOutOfBounds(isOutOfBounds), Breedte(std::move(breedte)),
          ITjing(std::move(iTjing))
    {
    }

    // Has no property, so QML cannot read it; C++ can identify the row by it without comparing
    // translated names.
    AstroPoint Punt = AstroPoint::Zon;
    QString Naam;
    QString Symbool;
    QString Lengte;
    QString Teken;
    QString Huis;
    // A text and not a flag, unlike IsOutOfBounds: the caller decides what is shown, and no mark
    // is made here.
    QString Retrograde;
    QString Declinatie;
    bool IsOutOfBounds = false;
    QString Breedte;
    QString ITjing;
};

} // namespace vdv

// These stand outside the namespace because the macro specialises a template of Qt's own; it
// therefore needs the qualified names and the complete types above.
Q_DECLARE_METATYPE(vdv::TransitRij)
Q_DECLARE_METATYPE(vdv::IngresRij)
Q_DECLARE_METATYPE(vdv::HuisIngresRij)
Q_DECLARE_METATYPE(vdv::StatieRij)
Q_DECLARE_METATYPE(vdv::PlanetRij)
