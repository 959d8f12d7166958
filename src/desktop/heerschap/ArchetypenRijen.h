#pragma once

// The rows of the archetypes screen, every text made when the row is built, in the language
// of that moment: a house with the ruler that counts on this screen (the modern one where the
// sign has one), an outer planet with its classical co-ruler, an aspect of Pluto, a planet on
// a lunar node, a skipped step or short-arc planet, a planet's orbital nodes, a world-cycle
// pair with its time line, a Pluto milestone, and a generational layer with its quarter
// cycle. An absent value reads "—". Built on the user-interface thread.

#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/GeneratieLaag.h"
#include "core/models/technieken/HuisHeerserRijKlassiek.h"
#include "core/models/technieken/PlaneetKnoop.h"

#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <span>

namespace vdv {

class IAppStrings;

class HuisHeerserEvolutionairDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(huisHeerserEvolutionairDisplayRij)
    Q_PROPERTY(QString huis MEMBER Huis CONSTANT)
    Q_PROPERTY(QString teken MEMBER Teken CONSTANT)
    Q_PROPERTY(QString klassiekNaam MEMBER KlassiekNaam CONSTANT)
    Q_PROPERTY(QString modernNaam MEMBER ModernNaam CONSTANT)
    Q_PROPERTY(QString heerserPositie MEMBER HeerserPositie CONSTANT)
    Q_PROPERTY(QString heerserInHuis MEMBER HeerserInHuis CONSTANT)
    Q_PROPERTY(bool heeftModerneHeerser MEMBER HeeftModerneHeerser CONSTANT)
    Q_PROPERTY(QString interpretatie MEMBER Interpretatie CONSTANT)

public:
    HuisHeerserEvolutionairDisplayRij() = default;
    // `cusps` empty: no house for the ruler.
    HuisHeerserEvolutionairDisplayRij(const HuisHeerserRijKlassiek& rij, std::span<const PuntPositie> posities,
                                      std::span<const HuisCusp> cusps, const IAppStrings& teksten);

    // The modern ruler where the row has one, else the classical one.
    static std::optional<AstroPoint> TellendeHeerser(const HuisHeerserRijKlassiek& rij);

    QString Huis;
    QString Teken;
    QString KlassiekNaam;
    QString ModernNaam;
    QString HeerserPositie;
    QString HeerserInHuis;
    bool HeeftModerneHeerser = false;
    // Set by the screen when the ruler that counts stands in the chart.
    QString Interpretatie;
};

class BuitenplanetenRulership {
    Q_GADGET
    QML_VALUE_TYPE(buitenplanetenRulership)
    Q_PROPERTY(QString modernHeerserNaam MEMBER ModernHeerserNaam CONSTANT)
    Q_PROPERTY(QString tekenNaam MEMBER TekenNaam CONSTANT)
    Q_PROPERTY(QString klassiekCoHeerserNaam MEMBER KlassiekCoHeerserNaam CONSTANT)
    Q_PROPERTY(QString archetypeBeschrijving MEMBER ArchetypeBeschrijving CONSTANT)
    Q_PROPERTY(QString actuelePositie MEMBER ActuelePositie CONSTANT)
    Q_PROPERTY(bool heeftActuelePositie MEMBER HeeftActuelePositie CONSTANT)

public:
    QString ModernHeerserNaam;
    QString TekenNaam;
    QString KlassiekCoHeerserNaam;
    QString ArchetypeBeschrijving;
    QString ActuelePositie;
    bool HeeftActuelePositie = false;
};

class PlutoAspectDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(plutoAspectDisplayRij)
    Q_PROPERTY(QString planeetNaam MEMBER PlaneetNaam CONSTANT)
    Q_PROPERTY(QString aspectNaam MEMBER AspectNaam CONSTANT)
    Q_PROPERTY(QString orbDisplay MEMBER OrbDisplay CONSTANT)
    Q_PROPERTY(bool isIngaand MEMBER IsIngaand CONSTANT)
    Q_PROPERTY(bool isWaxing MEMBER IsWaxing CONSTANT)
    Q_PROPERTY(QString interpretatie MEMBER Interpretatie CONSTANT)
    Q_PROPERTY(QString ingaandDisplay READ IngaandDisplay CONSTANT)
    Q_PROPERTY(QString waxingDisplay READ WaxingDisplay CONSTANT)
    Q_PROPERTY(bool heeftInterpretatie READ HeeftInterpretatie CONSTANT)

public:
    QString PlaneetNaam;
    QString AspectNaam;
    QString OrbDisplay;
    bool IsIngaand = false;
    // In the waxing half of the cycle of Pluto and the point; false for the nodes.
    bool IsWaxing = false;
    QString Interpretatie;

    QString IngaandDisplay() const { return IsIngaand ? QStringLiteral("\u2192") : QStringLiteral("\u2190"); }
    QString WaxingDisplay() const { return IsWaxing ? QStringLiteral("\u2191") : QStringLiteral("\u2193"); }
    bool HeeftInterpretatie() const { return !Interpretatie.isEmpty(); }
};

class PlaneetOpKnoopRij {
    Q_GADGET
    QML_VALUE_TYPE(planeetOpKnoopRij)
    Q_PROPERTY(QString planeetNaam MEMBER PlaneetNaam CONSTANT)
    Q_PROPERTY(QString positieDisplay MEMBER PositieDisplay CONSTANT)

public:
    QString PlaneetNaam;
    QString PositieDisplay;
};

// A planet square the nodal axis, or one in the short arc between the nodes.
class SkippedStepDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(skippedStepDisplayRij)
    Q_PROPERTY(QString planeetNaam MEMBER PlaneetNaam CONSTANT)
    Q_PROPERTY(QString tekenNaam MEMBER TekenNaam CONSTANT)
    // The sign with the preposition the language puts before it: "in Schorpioen", "im Skorpion",
    // "in den Zwillingen", "en Scorpion".
    Q_PROPERTY(QString inTekenDisplay MEMBER InTekenDisplay CONSTANT)
    Q_PROPERTY(int huis MEMBER Huis CONSTANT)
    Q_PROPERTY(bool huisOnbekend MEMBER HuisOnbekend CONSTANT)
    Q_PROPERTY(QString huisDisplay MEMBER HuisDisplay CONSTANT)
    Q_PROPERTY(QString beschrijving MEMBER Beschrijving CONSTANT)

public:
    QString PlaneetNaam;
    QString TekenNaam;
    QString InTekenDisplay;
    int Huis = 0;
    bool HuisOnbekend = false;
    QString HuisDisplay;
    QString Beschrijving;
};

class PlaneetKnoopDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(planeetKnoopDisplayRij)
    Q_PROPERTY(QString planeetNaam MEMBER PlaneetNaam CONSTANT)
    Q_PROPERTY(QString ascendingTekenNaam MEMBER AscendingTekenNaam CONSTANT)
    Q_PROPERTY(QString descendingTekenNaam MEMBER DescendingTekenNaam CONSTANT)
    Q_PROPERTY(QString ascendingPositie MEMBER AscendingPositie CONSTANT)
    Q_PROPERTY(QString descendingPositie MEMBER DescendingPositie CONSTANT)
    Q_PROPERTY(double ascendingLongitude READ AscendingLongitude CONSTANT)
    Q_PROPERTY(double descendingLongitude READ DescendingLongitude CONSTANT)
    Q_PROPERTY(bool isPlutoKnoop READ IsPlutoKnoop CONSTANT)
    Q_PROPERTY(QString interpretatie MEMBER Interpretatie CONSTANT)
    Q_PROPERTY(bool heeftInterpretatie READ HeeftInterpretatie CONSTANT)

public:
    QString PlaneetNaam;
    QString AscendingTekenNaam;
    QString DescendingTekenNaam;
    QString AscendingPositie;
    QString DescendingPositie;
    PlaneetKnoop Bron;
    QString Interpretatie;

    double AscendingLongitude() const noexcept { return Bron.AscendingNodeLongitude; }
    double DescendingLongitude() const noexcept { return Bron.DescendingNodeLongitude; }
    bool IsPlutoKnoop() const noexcept { return Bron.Planeet == AstroPoint::Pluto; }
    bool HeeftInterpretatie() const { return !Interpretatie.isEmpty(); }
};

class ZudoziAspectMomentDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(zudoziAspectMomentDisplayRij)
    Q_PROPERTY(QString datumDisplay MEMBER DatumDisplay CONSTANT)
    Q_PROPERTY(QString faseNaam MEMBER FaseNaam CONSTANT)

public:
    QString DatumDisplay;
    QString FaseNaam;
};

class ZudoziCyclusDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(zudoziCyclusDisplayRij)
    Q_PROPERTY(QString planeetANaam MEMBER PlaneetANaam CONSTANT)
    Q_PROPERTY(QString planeetBNaam MEMBER PlaneetBNaam CONSTANT)
    Q_PROPERTY(QString faseNaam MEMBER FaseNaam CONSTANT)
    Q_PROPERTY(QString orbDisplay MEMBER OrbDisplay CONSTANT)
    Q_PROPERTY(QString interpretatie MEMBER Interpretatie CONSTANT)
    // zudoziAspectMomentDisplayRij values, in the order of the time line.
    Q_PROPERTY(QVariantList tijdlijn MEMBER Tijdlijn CONSTANT)
    Q_PROPERTY(bool heeftInterpretatie READ HeeftInterpretatie CONSTANT)
    Q_PROPERTY(bool heeftTijdlijn READ HeeftTijdlijn CONSTANT)

public:
    QString PlaneetANaam;
    QString PlaneetBNaam;
    QString FaseNaam;
    QString OrbDisplay; // empty while no phase is in orb
    QString Interpretatie;
    QVariantList Tijdlijn;

    bool HeeftInterpretatie() const { return !Interpretatie.isEmpty(); }
    bool HeeftTijdlijn() const { return !Tijdlijn.isEmpty(); }
};

class PlutoProxyDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(plutoProxyDisplayRij)
    Q_PROPERTY(QString soortNaam MEMBER SoortNaam CONSTANT)
    Q_PROPERTY(QString datumDisplay MEMBER DatumDisplay CONSTANT)
    Q_PROPERTY(QString leeftijdDisplay MEMBER LeeftijdDisplay CONSTANT)
    Q_PROPERTY(QString interpretatie MEMBER Interpretatie CONSTANT)
    Q_PROPERTY(bool heeftInterpretatie READ HeeftInterpretatie CONSTANT)

public:
    QString SoortNaam;
    QString DatumDisplay;
    QString LeeftijdDisplay;
    QString Interpretatie;

    bool HeeftInterpretatie() const { return !Interpretatie.isEmpty(); }
};

class KwartCyclusDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(kwartCyclusDisplayRij)
    Q_PROPERTY(QString kwartTypeDisplay MEMBER KwartTypeDisplay CONSTANT)
    Q_PROPERTY(double graadOffset MEMBER GraadOffset CONSTANT)
    Q_PROPERTY(int returnNummer MEMBER ReturnNummer CONSTANT)
    Q_PROPERTY(int leeftijdJaren MEMBER LeeftijdJaren CONSTANT)
    Q_PROPERTY(QString datumDisplay MEMBER DatumDisplay CONSTANT)
    Q_PROPERTY(bool isReturn READ IsReturn CONSTANT)
    Q_PROPERTY(QString leeftijdDisplay READ LeeftijdDisplay CONSTANT)

public:
    QString KwartTypeDisplay;
    DateTime Datum;
    double GraadOffset = 0.0;
    int ReturnNummer = 0;   // 1, 2, … for a return; 0 for the other quarters
    int LeeftijdJaren = -1; // whole years; -1 without a birth moment
    QString DatumDisplay;

    bool IsReturn() const noexcept { return ReturnNummer > 0; }
    QString LeeftijdDisplay() const;
};

// One generational layer: how much of the planet's cycle has run at the reference date, its
// next return, its quarter cycle with the age at each moment, and the next of those moments
// after `nu` (the real present, not the reference date).
class GeneratieLaagDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(generatieLaagDisplayRij)
    Q_PROPERTY(QString planeetNaam MEMBER PlaneetNaam CONSTANT)
    Q_PROPERTY(double voltooideCyclusFractie READ VoltooideCyclusFractie CONSTANT)
    // The fraction as a whole percentage in the language's own form ("45%", "45 %").
    Q_PROPERTY(QString voltooideCyclusDisplay MEMBER VoltooideCyclusDisplay CONSTANT)
    Q_PROPERTY(QString volgendeReturnDisplay MEMBER VolgendeReturnDisplay CONSTANT)
    // kwartCyclusDisplayRij values, by date.
    Q_PROPERTY(QVariantList kwartCyclusItems MEMBER KwartCyclusItems CONSTANT)
    Q_PROPERTY(QString volgendeAspectDisplay MEMBER VolgendeAspectDisplay CONSTANT)
    Q_PROPERTY(bool heeftVolgendeAspect READ HeeftVolgendeAspect CONSTANT)

public:
    GeneratieLaagDisplayRij() = default;
    GeneratieLaagDisplayRij(QString planeetNaam, GeneratieLaag bron, std::optional<DateTime> geboorte,
                            const KaartTijdzone& zone, const DateTime& nu, const IAppStrings& teksten);

    // The name of a quarter by its angle from the birth position: the conjunction for 0, the
    // square for 90 and 270, the opposition for 180, the two trines told apart, the angle
    // itself otherwise.
    static QString KwartTypeNaam(double graadOffset, const IAppStrings& teksten);
    // Whole years from the birth to `moment` (365.2425 days a year, toward zero).
    static int LeeftijdJaren(const DateTime& geboorte, const DateTime& moment);

    QString PlaneetNaam;
    GeneratieLaag Bron;
    QString VolgendeReturnDisplay;
    QString VoltooideCyclusDisplay;
    QVariantList KwartCyclusItems;
    QString VolgendeAspectDisplay;

    double VoltooideCyclusFractie() const noexcept { return Bron.VoltooideCyclusFractie; }
    bool HeeftVolgendeAspect() const { return !VolgendeAspectDisplay.isEmpty(); }
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::HuisHeerserEvolutionairDisplayRij)
Q_DECLARE_METATYPE(vdv::BuitenplanetenRulership)
Q_DECLARE_METATYPE(vdv::PlutoAspectDisplayRij)
Q_DECLARE_METATYPE(vdv::PlaneetOpKnoopRij)
Q_DECLARE_METATYPE(vdv::SkippedStepDisplayRij)
Q_DECLARE_METATYPE(vdv::PlaneetKnoopDisplayRij)
Q_DECLARE_METATYPE(vdv::ZudoziAspectMomentDisplayRij)
Q_DECLARE_METATYPE(vdv::ZudoziCyclusDisplayRij)
Q_DECLARE_METATYPE(vdv::PlutoProxyDisplayRij)
Q_DECLARE_METATYPE(vdv::KwartCyclusDisplayRij)
Q_DECLARE_METATYPE(vdv::GeneratieLaagDisplayRij)
