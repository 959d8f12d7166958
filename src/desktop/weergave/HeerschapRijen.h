#pragma once

// The rows of the rulership screens, every text made when the row is built: one house of
// the house-ruler table, one point of the dispositor chains (also the dispositor screen's)
// and one planet pair of the reception tables. An absent value reads "—". Built on the
// user-interface thread, from the current texts.

#include "core/enums/AstroPoint.h"
#include "core/enums/DecanatenSysteem.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/DispositorStap.h"
#include "core/models/technieken/GegroepeerdeReceptie.h"
#include "core/models/technieken/HuisHeerserRijKlassiek.h"
#include "core/models/technieken/MutueleReceptie.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <span>
#include <vector>

namespace vdv {

class IAppStrings;

class HuisHeerserKlassiekDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(huisHeerserKlassiekDisplayRij)
    Q_PROPERTY(QString huis MEMBER Huis CONSTANT)
    Q_PROPERTY(QString teken MEMBER Teken CONSTANT)
    Q_PROPERTY(QString klassiekNaam MEMBER KlassiekNaam CONSTANT)
    Q_PROPERTY(QString klassiekPos MEMBER KlassiekPos CONSTANT)
    Q_PROPERTY(QString klassiekInHuis MEMBER KlassiekInHuis CONSTANT)
    Q_PROPERTY(QString modernNaam MEMBER ModernNaam CONSTANT)
    Q_PROPERTY(QString almutenNaam MEMBER AlmutenNaam CONSTANT)
    Q_PROPERTY(QString almutenTooltip MEMBER AlmutenTooltip CONSTANT)
    Q_PROPERTY(bool toontReceptieIndicator MEMBER ToontReceptieIndicator CONSTANT)
    Q_PROPERTY(QString decanaatNaam MEMBER DecanaatNaam CONSTANT)
    Q_PROPERTY(QString interpretatie MEMBER Interpretatie CONSTANT)
    Q_PROPERTY(bool heerserIsRetrograde MEMBER HeerserIsRetrograde CONSTANT)

public:
    HuisHeerserKlassiekDisplayRij() = default;
    HuisHeerserKlassiekDisplayRij(const HuisHeerserRijKlassiek& rij, std::span<const PuntPositie> posities,
                                  std::span<const HuisCusp> cusps, DecanatenSysteem decanaten,
                                  const IAppStrings& teksten);

    QString Huis;
    QString Teken;
    QString KlassiekNaam;
    QString KlassiekPos;
    QString KlassiekInHuis;
    QString ModernNaam;
    QString AlmutenNaam;
    QString AlmutenTooltip;
    bool ToontReceptieIndicator = false;
    QString DecanaatNaam;
    // Set by the screen after construction.
    QString Interpretatie;
    bool HeerserIsRetrograde = false;
};

class DispositorRij {
    Q_GADGET
    QML_VALUE_TYPE(dispositorRij)
    Q_PROPERTY(int punt READ PuntWaarde CONSTANT)
    Q_PROPERTY(QString planeetSymbool MEMBER PlaneetSymbool CONSTANT)
    Q_PROPERTY(QString planeet MEMBER Planeet CONSTANT)
    Q_PROPERTY(QString inTeken MEMBER InTeken CONSTANT)
    Q_PROPERTY(QString heerser MEMBER Heerser CONSTANT)
    Q_PROPERTY(bool isEindHeerser MEMBER IsEindHeerser CONSTANT)
    Q_PROPERTY(QString eigenTeken MEMBER EigenTeken CONSTANT)
    Q_PROPERTY(bool isInLus MEMBER IsInLus CONSTANT)
    Q_PROPERTY(QString isLus MEMBER IsLus CONSTANT)

public:
    DispositorRij() = default;
    DispositorRij(const DispositorStap& stap, const IAppStrings& teksten);

    int PuntWaarde() const noexcept { return static_cast<int>(Punt); }

    AstroPoint Punt = AstroPoint::Zon;
    QString PlaneetSymbool;
    QString Planeet;
    QString InTeken;
    QString Heerser;
    bool IsEindHeerser = false;
    QString EigenTeken;
    bool IsInLus = false;
    QString IsLus;
};

// One mutual reception of the dispositor screen: both points with their glyph, name and sign,
// and the kind of the reception.
class MutueleReceptieRij {
    Q_GADGET
    QML_VALUE_TYPE(mutueleReceptieRij)
    Q_PROPERTY(QString puntASymbool MEMBER PuntASymbool CONSTANT)
    Q_PROPERTY(QString puntA MEMBER PuntA CONSTANT)
    Q_PROPERTY(QString tekenA MEMBER TekenA CONSTANT)
    Q_PROPERTY(QString puntBSymbool MEMBER PuntBSymbool CONSTANT)
    Q_PROPERTY(QString puntB MEMBER PuntB CONSTANT)
    Q_PROPERTY(QString tekenB MEMBER TekenB CONSTANT)
    Q_PROPERTY(QString type MEMBER Type CONSTANT)

public:
    MutueleReceptieRij() = default;
    MutueleReceptieRij(const MutueleReceptie& receptie, const IAppStrings& teksten);

    QString PuntASymbool;
    QString PuntA;
    QString TekenA;
    QString PuntBSymbool;
    QString PuntB;
    QString TekenB;
    QString Type;
};

class GegroepeerdeReceptieRij {
    Q_GADGET
    QML_VALUE_TYPE(gegroepeerdeReceptieRij)
    Q_PROPERTY(QString paarLabel MEMBER PaarLabel CONSTANT)
    Q_PROPERTY(bool isWederzijds MEMBER IsWederzijds CONSTANT)
    Q_PROPERTY(QString typeLabel MEMBER TypeLabel CONSTANT)
    Q_PROPERTY(QStringList componentRegels MEMBER ComponentRegels CONSTANT)
    Q_PROPERTY(QString interpretatie MEMBER Interpretatie CONSTANT)

public:
    GegroepeerdeReceptieRij() = default;
    GegroepeerdeReceptieRij(const GegroepeerdeReceptie& receptie, const IAppStrings& teksten);

    // The text its interpretation names the reception by: the type of a mutual pair, else
    // the first component line, else nothing.
    QString SoortVoorInterpretatie() const;

    QString PaarLabel;
    bool IsWederzijds = false;
    QString TypeLabel;
    QStringList ComponentRegels;
    // Set by the screen after construction.
    QString Interpretatie;
};

// The rows of dispositor chains (each from its start to its end, as
// HuisHeerschappij::BerekenDispositorKeten gives it): every point once, at its first step
// over all chains in order. A chain's closing step adds no row (its point is listed
// already); the points of the loop it closes, from the one it returns to up to the end of
// the chain, are marked as in a loop wherever they are listed.
std::vector<DispositorRij> DispositorRijen(std::span<const std::vector<DispositorStap>> ketens,
                                           const IAppStrings& teksten);

// The name of a dignity by which one point receives another, as the tables head their columns.
QString DigniteitLabel(DigniteitType type, const IAppStrings& teksten);
QString ReceptieTypeLabel(ReceptieType type, const IAppStrings& teksten);

} // namespace vdv

Q_DECLARE_METATYPE(vdv::HuisHeerserKlassiekDisplayRij)
Q_DECLARE_METATYPE(vdv::DispositorRij)
Q_DECLARE_METATYPE(vdv::MutueleReceptieRij)
Q_DECLARE_METATYPE(vdv::GegroepeerdeReceptieRij)
