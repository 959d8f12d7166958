#pragma once

// One row of the life line: the texts, marks and colour of one milestone, taken in the
// language current when the row is made (a language switch makes new rows).
//
// The date is the milestone's wall-clock date in the chart's zone, marked "~" when it is an
// estimate and otherwise "?" when its target degree is crossed exactly more than once; the
// age is whole years and months (29y 6m) of 365.2422 days from birth, truncated; the type,
// theme and label are the kind's texts; the tooltip over the date explains the mark (for
// repeated passages with every exact date). The colour is the kind's fixed one
// (MijlpaalKleuren), with the shades of it that read on a light and on a dark background.

#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/technieken/LevenslijnMijlpaal.h"
#include "localization/IAppStrings.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class LevenslijnRij {
    Q_GADGET
    QML_VALUE_TYPE(levenslijnRij)
    Q_PROPERTY(QString datum MEMBER Datum CONSTANT)
    Q_PROPERTY(QString leeftijd MEMBER LeeftijdStr CONSTANT)
    Q_PROPERTY(QString jaren MEMBER JarenStr CONSTANT)
    Q_PROPERTY(QString maanden MEMBER MaandenStr CONSTANT)
    Q_PROPERTY(QString type MEMBER Type CONSTANT)
    Q_PROPERTY(QString thema MEMBER Thema CONSTANT)
    Q_PROPERTY(QString label MEMBER Label CONSTANT)
    Q_PROPERTY(QString kleur MEMBER KleurHex CONSTANT)
    Q_PROPERTY(QString kleurLicht MEMBER KleurLicht CONSTANT)
    Q_PROPERTY(QString kleurDonker MEMBER KleurDonker CONSTANT)
    Q_PROPERTY(bool isGeschat MEMBER IsGeschat CONSTANT)
    Q_PROPERTY(bool heeftMeerdereDoorgangen MEMBER HeeftMeerdereDoorgangen CONSTANT)
    // Empty: no tooltip.
    Q_PROPERTY(QString tooltip MEMBER TooltipTekst CONSTANT)

public:
    QString Datum;
    QString LeeftijdStr;
    QString JarenStr;
    QString MaandenStr; // "" for whole years
    QString Type;
    QString Thema;
    QString Label;
    double LeeftijdD = 0.0;
    QString KleurHex;
    QString KleurLicht;
    QString KleurDonker;
    bool IsGeschat = false;
    // False for an estimate, whatever the milestone says.
    bool HeeftMeerdereDoorgangen = false;
    // Whether the kind counts its repeated exact passages at all (the main milestones of the
    // Jupiter, Saturn, Uranus, Chiron, Pluto and Neptune cycles); for the others a missing
    // "?" says nothing.
    bool OndersteuntMeerdereDoorgangen = false;
    QString TooltipTekst;

    // `geboorte`: the moment the ages count from. A kind outside the table fails with
    // ArgumentBuitenBereikFout.
    static LevenslijnRij Maak(const LevenslijnMijlpaal& m, const DateTimeOffset& geboorte, const KaartTijdzone& zone,
                              const IAppStrings& teksten);

    // The kind's name ("Saturn return"). ArgumentBuitenBereikFout "Onbekend MijlpaalType"
    // (parameter "t") outside the table.
    static QString TypeNaam(MijlpaalType t, const IAppStrings& teksten);
    static bool TelDoorgangen(MijlpaalType t) noexcept;
    // The explanation of repeated passages and, when the milestone has them, the line of
    // its exact dates in the zone.
    static QString BouwMeerdereDoorgangenTooltip(const LevenslijnMijlpaal& m, const KaartTijdzone& zone,
                                                 const IAppStrings& teksten);

    bool operator==(const LevenslijnRij&) const = default;
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::LevenslijnRij)
