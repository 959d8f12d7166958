#pragma once

// The rows of the time-lords screen, every text made when the row is built, in the language
// of that moment: a house with its Hellenistic ruler, a planet's sect, its bonification and
// maltreatment, the spear-bearers of a light, a period of zodiacal releasing, an age of man
// and a dated period of the firdaria, the decennials or the Moon's quarters. An absent value
// reads "—". Built on the user-interface thread.

#include "core/enums/DecanatenSysteem.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/technieken/AgeOfMan.h"
#include "core/models/technieken/BonificatieResultaat.h"
#include "core/models/technieken/CircumambulatiePeriode.h"
#include "core/models/technieken/DoryphorieResultaat.h"
#include "core/models/technieken/HuisHeerserRijHellenistisch.h"
#include "core/models/technieken/PartnerContact.h"
#include "core/models/technieken/SectPlanetStatus.h"
#include "core/models/technieken/ZRPeriode.h"

#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <utility>

namespace vdv {

class IAppStrings;

// The sect mark of a planet: "★" in sect, "✕" out of sect, "–" neutral.
QString SectSymboolVan(SectStatus status);

class HuisHeerserHellenistischDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(huisHeerserHellenistischDisplayRij)
    Q_PROPERTY(QString huis MEMBER Huis CONSTANT)
    Q_PROPERTY(QString teken MEMBER Teken CONSTANT)
    Q_PROPERTY(QString klassiekNaam MEMBER KlassiekNaam CONSTANT)
    Q_PROPERTY(QString sectSymbool MEMBER SectSymbool CONSTANT)
    Q_PROPERTY(QString decanaatNaam MEMBER DecanaatNaam CONSTANT)
    Q_PROPERTY(QString interpretatie MEMBER Interpretatie CONSTANT)
    Q_PROPERTY(bool heerserIsRetrograde MEMBER HeerserIsRetrograde CONSTANT)

public:
    HuisHeerserHellenistischDisplayRij() = default;
    HuisHeerserHellenistischDisplayRij(const HuisHeerserRijHellenistisch& rij, DecanatenSysteem decanaten,
                                       const IAppStrings& teksten);

    QString Huis;
    QString Teken;
    QString KlassiekNaam;
    QString SectSymbool;
    QString DecanaatNaam;
    // Set by the screen after construction.
    QString Interpretatie;
    bool HeerserIsRetrograde = false;
};

class SectPlanetDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(sectPlanetDisplayRij)
    Q_PROPERTY(QString planeet MEMBER Planeet CONSTANT)
    Q_PROPERTY(QString status MEMBER Status CONSTANT)
    Q_PROPERTY(QString hayyiz MEMBER Hayyiz CONSTANT)
    Q_PROPERTY(bool isInSekte MEMBER IsInSekte CONSTANT)
    Q_PROPERTY(QString interpretatie MEMBER Interpretatie CONSTANT)

public:
    SectPlanetDisplayRij() = default;
    SectPlanetDisplayRij(const SectPlanetStatus& status, const IAppStrings& teksten);

    QString Planeet;
    QString Status;
    QString Hayyiz;
    bool IsInSekte = false;
    QString Interpretatie;
};

class BonificatieDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(bonificatieDisplayRij)
    Q_PROPERTY(QString planeet MEMBER Planeet CONSTANT)
    Q_PROPERTY(QString bonScore MEMBER BonScore CONSTANT)
    Q_PROPERTY(QString malScore MEMBER MalScore CONSTANT)
    Q_PROPERTY(QString totaal MEMBER Totaal CONSTANT)
    Q_PROPERTY(QString bonificerend MEMBER Bonificerend CONSTANT)
    Q_PROPERTY(QString maltreatend MEMBER Maltreatend CONSTANT)
    Q_PROPERTY(QString interpretatie MEMBER Interpretatie CONSTANT)

public:
    BonificatieDisplayRij() = default;
    BonificatieDisplayRij(const BonificatieResultaat& resultaat, const IAppStrings& teksten);

    QString Planeet;
    QString BonScore;
    QString MalScore;
    QString Totaal;
    QString Bonificerend;
    QString Maltreatend;
    QString Interpretatie;
};

class DoryphorieDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(doryphorieDisplayRij)
    Q_PROPERTY(QString significator MEMBER Significator CONSTANT)
    Q_PROPERTY(QString satellieten MEMBER Satellieten CONSTANT)

public:
    DoryphorieDisplayRij() = default;
    DoryphorieDisplayRij(const DoryphorieResultaat& resultaat, const IAppStrings& teksten);

    QString Significator;
    QString Satellieten;
};

// One period of zodiacal releasing, active when it holds the reference moment (start
// included, end excluded); the record it came from stays with it for the drill-down.
class ZRPeriodeDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(zrPeriodeDisplayRij)
    Q_PROPERTY(QString teken MEMBER Teken CONSTANT)
    Q_PROPERTY(QString heerser MEMBER Heerser CONSTANT)
    Q_PROPERTY(QString start MEMBER Start CONSTANT)
    Q_PROPERTY(QString eind MEMBER Eind CONSTANT)
    Q_PROPERTY(bool isActief MEMBER IsActief CONSTANT)
    Q_PROPERTY(bool isLoosingOfBond MEMBER IsLoosingOfBond CONSTANT)
    Q_PROPERTY(bool heeftSubPeriodes MEMBER HeeftSubPeriodes CONSTANT)
    Q_PROPERTY(QString interpretatie MEMBER Interpretatie CONSTANT)

public:
    ZRPeriodeDisplayRij() = default;
    ZRPeriodeDisplayRij(const ZRPeriode& periode, DateTime referentieUtc, const KaartTijdzone& zone,
                        const IAppStrings& teksten);

    // The wall clock of the chart's zone, "yyyy-MM".
    static QString LokaleDatum(const KaartTijdzone& zone, DateTime utc);

    QString Teken;
    QString Heerser;
    QString Start;
    QString Eind;
    bool IsActief = false;
    bool IsLoosingOfBond = false;
    bool HeeftSubPeriodes = false;
    QString Interpretatie; // level 1 only
    ZRPeriode RawPeriode;
};

class AgeOfManDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(ageOfManDisplayRij)
    Q_PROPERTY(QString naam MEMBER Naam CONSTANT)
    Q_PROPERTY(QString planeet MEMBER Planeet CONSTANT)
    Q_PROPERTY(QString jaren MEMBER Jaren CONSTANT)
    Q_PROPERTY(bool isActief MEMBER IsActief CONSTANT)

public:
    AgeOfManDisplayRij() = default;
    AgeOfManDisplayRij(const AgeOfMan& leeftijd, const IAppStrings& teksten);

    QString Naam;
    QString Planeet;
    QString Jaren;
    bool IsActief = false;
};

// A dated period of a lord (firdaria, decennials) or of a Moon quarter.
class TijdsherenPeriodeRij {
    Q_GADGET
    QML_VALUE_TYPE(tijdsherenPeriodeRij)
    Q_PROPERTY(QString planeet MEMBER Planeet CONSTANT)
    Q_PROPERTY(QString start MEMBER Start CONSTANT)
    Q_PROPERTY(QString eind MEMBER Eind CONSTANT)
    Q_PROPERTY(bool isActief MEMBER IsActief CONSTANT)

public:
    QString Planeet;
    QString Start;
    QString Eind;
    bool IsActief = false;
};

// One partner of a circumambulation period: the planet whose body or ray the releaser meets.
class CircumambulatiePartnerRij {
    Q_GADGET
    QML_VALUE_TYPE(circumambulatiePartnerRij)
    Q_PROPERTY(QString planeetSymbool MEMBER PlaneetSymbool CONSTANT)
    Q_PROPERTY(QString aspectSymbool MEMBER AspectSymbool CONSTANT)
    Q_PROPERTY(QString dexterSinisterMarker MEMBER DexterSinisterMarker CONSTANT)
    Q_PROPERTY(QString leeftijdTekst MEMBER LeeftijdTekst CONSTANT)

public:
    CircumambulatiePartnerRij() = default;
    CircumambulatiePartnerRij(const PartnerContact& contact, const IAppStrings& teksten);

    QString PlaneetSymbool;
    QString AspectSymbool;
    QString DexterSinisterMarker;
    QString LeeftijdTekst;
    PartnerContact Raw;
};

// One period of a releaser through a bound, with its partners; a nested round is a row of
// its own one level deeper, indented 14 more.
class CircumambulatiePeriodeRij {
    Q_GADGET
    QML_VALUE_TYPE(circumambulatiePeriodeRij)
    Q_PROPERTY(QString loslaterNaam MEMBER LoslaterNaam CONSTANT)
    Q_PROPERTY(QString tekenSymbool MEMBER TekenSymbool CONSTANT)
    Q_PROPERTY(QString verdelerNaam MEMBER VerdelerNaam CONSTANT)
    Q_PROPERTY(QString verdelerSymbool MEMBER VerdelerSymbool CONSTANT)
    Q_PROPERTY(QString grensTekst MEMBER GrensTekst CONSTANT)
    Q_PROPERTY(QString vanLeeftijdTekst MEMBER VanLeeftijdTekst CONSTANT)
    Q_PROPERTY(QString totLeeftijdTekst MEMBER TotLeeftijdTekst CONSTANT)
    Q_PROPERTY(QString vanJarenStr MEMBER VanJarenStr CONSTANT)
    Q_PROPERTY(QString vanMaandenStr MEMBER VanMaandenStr CONSTANT)
    Q_PROPERTY(QString totJarenStr MEMBER TotJarenStr CONSTANT)
    Q_PROPERTY(QString totMaandenStr MEMBER TotMaandenStr CONSTANT)
    Q_PROPERTY(QString periode MEMBER Periode CONSTANT)
    Q_PROPERTY(bool isActief MEMBER IsActief CONSTANT)
    Q_PROPERTY(int diepte MEMBER Diepte CONSTANT)
    Q_PROPERTY(double inspringing MEMBER Inspringing CONSTANT)
    // Of circumambulatiePartnerRij values.
    Q_PROPERTY(QVariantList partners MEMBER Partners CONSTANT)

public:
    CircumambulatiePeriodeRij() = default;
    CircumambulatiePeriodeRij(const CircumambulatiePeriode& periode, const KaartTijdzone& zone, int diepte,
                              const IAppStrings& teksten);

    // Whole years and months rounded half away from zero, 12 months carried: "12j 06m".
    static QString FormatLeeftijd(double jaren, const IAppStrings& teksten);
    // The years ("12j") and the months ("6m", empty for none) of the same rounding.
    static std::pair<QString, QString> SplitLeeftijd(double jaren, const IAppStrings& teksten);
    // The name of a releaser in the interface's language.
    static QString LoslaterNaamVan(CircumambulatieLoslater loslater, const IAppStrings& teksten);

    CircumambulatieLoslater Loslater = CircumambulatieLoslater::Ascendant;
    QString LoslaterNaam;
    int Teken = 0;
    QString TekenSymbool;
    AstroPoint Verdeler = AstroPoint::Saturnus;
    QString VerdelerNaam;
    QString VerdelerSymbool;
    QString GrensTekst;
    double VanLeeftijd = 0.0;
    double TotLeeftijd = 0.0;
    QString VanLeeftijdTekst;
    QString TotLeeftijdTekst;
    QString VanJarenStr, VanMaandenStr, TotJarenStr, TotMaandenStr;
    QString Periode;
    bool IsActief = false;
    int Diepte = 0;
    double Inspringing = 0.0;
    QVariantList Partners;
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::HuisHeerserHellenistischDisplayRij)
Q_DECLARE_METATYPE(vdv::SectPlanetDisplayRij)
Q_DECLARE_METATYPE(vdv::BonificatieDisplayRij)
Q_DECLARE_METATYPE(vdv::DoryphorieDisplayRij)
Q_DECLARE_METATYPE(vdv::ZRPeriodeDisplayRij)
Q_DECLARE_METATYPE(vdv::AgeOfManDisplayRij)
Q_DECLARE_METATYPE(vdv::TijdsherenPeriodeRij)
Q_DECLARE_METATYPE(vdv::CircumambulatiePartnerRij)
Q_DECLARE_METATYPE(vdv::CircumambulatiePeriodeRij)
