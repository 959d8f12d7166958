#pragma once

// The rows of the dignities screen, every text made when the row is built from the current
// texts: one sign of the essential-dignity table, one planet of the accidental table, one
// house of the ruler table with the cusp's almuten, one cusp of the almuten table and one
// candidate of the Almuten Figuris or the Lord of the Geniture. An absent value reads "—";
// an essential score of 0 reads "—" too, an accidental or candidate score of 0 "+0".

#include "core/enums/AstroPoint.h"
#include "core/enums/DecanatenSysteem.h"
#include "core/enums/TermenSysteem.h"
#include "core/enums/Zodiac.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/AccidenteleWaardigheid.h"
#include "core/models/technieken/HuisHeerserRijAlmuten.h"
#include "services/klassiek/AlmutenCuspDetail.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <span>

namespace vdv {

class IAppStrings;

class WaardigheidRij {
    Q_GADGET
    QML_VALUE_TYPE(waardigheidRij)
    Q_PROPERTY(QString teken MEMBER Teken CONSTANT)
    Q_PROPERTY(QString domicilie MEMBER Domicilie CONSTANT)
    Q_PROPERTY(QString verhoging MEMBER Verhoging CONSTANT)
    Q_PROPERTY(QString vernietiging MEMBER Vernietiging CONSTANT)
    Q_PROPERTY(QString val MEMBER Val CONSTANT)
    Q_PROPERTY(QString triplicDag MEMBER TriplicDag CONSTANT)
    Q_PROPERTY(QString triplicNacht MEMBER TriplicNacht CONSTANT)
    Q_PROPERTY(QString termen MEMBER Termen CONSTANT)

public:
    WaardigheidRij() = default;
    // The detriment is always the traditional ruler of the opposite sign, also with modern
    // rulers on; the terms are those of the given system (the day table).
    WaardigheidRij(Zodiac teken, bool moderneHeersers, TermenSysteem termen, const IAppStrings& teksten);

    // "Jupiter 0–6° | Venus 6–12° | …"; empty without terms.
    static QString FormatTermen(int teken, TermenSysteem systeem, const IAppStrings& teksten);

    bool operator==(const WaardigheidRij&) const = default;

    QString Teken;
    QString Domicilie;
    QString Verhoging;
    QString Vernietiging;
    QString Val;
    QString TriplicDag;
    QString TriplicNacht;
    QString Termen;
};

class AccidenteelRij {
    Q_GADGET
    QML_VALUE_TYPE(accidenteelRij)
    Q_PROPERTY(QString planeet MEMBER Planeet CONSTANT)
    Q_PROPERTY(QString huis MEMBER Huis CONSTANT)
    Q_PROPERTY(QString huispositie MEMBER Huispositie CONSTANT)
    Q_PROPERTY(QString nabijHoek MEMBER NabijHoek CONSTANT)
    Q_PROPERTY(QString cazimi MEMBER Cazimi CONSTANT)
    Q_PROPERTY(QString verbrand MEMBER Verbrand CONSTANT)
    Q_PROPERTY(QString onderStralen MEMBER OnderStralen CONSTANT)
    Q_PROPERTY(QString retrograde MEMBER Retrograde CONSTANT)
    Q_PROPERTY(QString vreugde MEMBER Vreugde CONSTANT)
    Q_PROPERTY(QString hayyiz MEMBER Hayyiz CONSTANT)
    Q_PROPERTY(QString sect MEMBER Sect CONSTANT)
    Q_PROPERTY(QString oriental MEMBER Oriental CONSTANT)
    Q_PROPERTY(QString peregrien MEMBER Peregrien CONSTANT)
    Q_PROPERTY(QString snelheid MEMBER Snelheid CONSTANT)
    Q_PROPERTY(QString essentieelScore MEMBER EssentieelScore CONSTANT)
    Q_PROPERTY(QString score MEMBER Score CONSTANT)
    Q_PROPERTY(QString navamsa MEMBER Navamsa CONSTANT)
    Q_PROPERTY(QString interpretatie MEMBER Interpretatie CONSTANT)

public:
    AccidenteelRij() = default;
    AccidenteelRij(const AccidenteleWaardigheid& w, const IAppStrings& teksten, int essentieelScore,
                   std::optional<Zodiac> navamsa, bool isDag);

    // "★" where the planet is of the chart's sect, "✕" where it is not, "–" for a point
    // without a sect (Uranus to Pluto). Mercury takes the day's side while oriental.
    static QString SectTeken(AstroPoint punt, bool isDag, bool mercuriusOriental);

    bool operator==(const AccidenteelRij&) const = default;

    AstroPoint Punt = AstroPoint::Zon;
    QString Planeet;
    QString Huis;
    QString Huispositie;
    QString NabijHoek;
    QString Cazimi;
    QString Verbrand;
    QString OnderStralen;
    QString Retrograde;
    QString Vreugde;
    QString Hayyiz;
    QString Sect;
    QString Oriental;
    QString Peregrien;
    QString Snelheid;
    QString EssentieelScore;
    QString Score;
    QString Navamsa;
    // Set by the screen after construction.
    QString Interpretatie;
};

class HuisHeerserAlmutenDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(huisHeerserAlmutenDisplayRij)
    Q_PROPERTY(QString huis MEMBER Huis CONSTANT)
    Q_PROPERTY(QString teken MEMBER Teken CONSTANT)
    Q_PROPERTY(QString klassiekNaam MEMBER KlassiekNaam CONSTANT)
    Q_PROPERTY(QString klassiekPos MEMBER KlassiekPos CONSTANT)
    Q_PROPERTY(QString decanaatNaam MEMBER DecanaatNaam CONSTANT)
    Q_PROPERTY(QString modernNaam MEMBER ModernNaam CONSTANT)
    Q_PROPERTY(QString essentieelScore MEMBER EssentieelScore CONSTANT)
    Q_PROPERTY(QString almutenNaam MEMBER AlmutenNaam CONSTANT)
    Q_PROPERTY(QString interpretatie MEMBER Interpretatie CONSTANT)

public:
    HuisHeerserAlmutenDisplayRij() = default;
    HuisHeerserAlmutenDisplayRij(const HuisHeerserRijAlmuten& rij, std::span<const PuntPositie> posities,
                                 DecanatenSysteem decanaten, const IAppStrings& teksten);

    bool operator==(const HuisHeerserAlmutenDisplayRij&) const = default;

    QString Huis;
    QString Teken;
    QString KlassiekNaam;
    QString KlassiekPos;
    QString DecanaatNaam;
    QString ModernNaam;
    QString EssentieelScore;
    QString AlmutenNaam;
    // Set by the screen after construction.
    QString Interpretatie;
};

class AlmutenCuspDisplayRij {
    Q_GADGET
    QML_VALUE_TYPE(almutenCuspDisplayRij)
    Q_PROPERTY(QString huis MEMBER Huis CONSTANT)
    Q_PROPERTY(QString teken MEMBER Teken CONSTANT)
    Q_PROPERTY(QString almutenNaam MEMBER AlmutenNaam CONSTANT)
    Q_PROPERTY(QString score MEMBER Score CONSTANT)
    Q_PROPERTY(QString interpretatie MEMBER Interpretatie CONSTANT)

public:
    AlmutenCuspDisplayRij() = default;
    AlmutenCuspDisplayRij(const AlmutenCuspDetail& detail, const IAppStrings& teksten);

    bool operator==(const AlmutenCuspDisplayRij&) const = default;

    QString Huis;
    QString Teken;
    QString AlmutenNaam;
    QString Score;
    // Set by the screen after construction.
    QString Interpretatie;
};

class AlmutenScoreRij {
    Q_GADGET
    QML_VALUE_TYPE(almutenScoreRij)
    Q_PROPERTY(QString planeet MEMBER Planeet CONSTANT)
    Q_PROPERTY(QString score MEMBER Score CONSTANT)
    Q_PROPERTY(QString tooltipTekst MEMBER TooltipTekst CONSTANT)
    Q_PROPERTY(QString interpretatie MEMBER Interpretatie CONSTANT)

public:
    AlmutenScoreRij() = default;
    AlmutenScoreRij(AstroPoint planeet, int score, QString tooltip, const IAppStrings& teksten);

    bool operator==(const AlmutenScoreRij&) const = default;

    AstroPoint Punt = AstroPoint::Zon;
    QString Planeet;
    QString Score;
    QString TooltipTekst;
    // Set by the screen after construction.
    QString Interpretatie;
};

// A score with its sign: "+5", "-4"; "+0" for 0.
QString GetekendeScore(int score);
// An essential score: "—" for 0, else as GetekendeScore.
QString EssentieleScoreTekst(int score);

} // namespace vdv

Q_DECLARE_METATYPE(vdv::WaardigheidRij)
Q_DECLARE_METATYPE(vdv::AccidenteelRij)
Q_DECLARE_METATYPE(vdv::HuisHeerserAlmutenDisplayRij)
Q_DECLARE_METATYPE(vdv::AlmutenCuspDisplayRij)
Q_DECLARE_METATYPE(vdv::AlmutenScoreRij)
