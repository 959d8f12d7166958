#pragma once

// One line of the transit summary list: a day heading, or an event with its sentence, its
// time, the person's name for what concerns the chart and the colour of its category
// (KleurVan: bright, for a layout to make readable on its ground). The texts are made when
// the line is.

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class SamenvattingItem {
    Q_GADGET
    QML_VALUE_TYPE(samenvattingItem)
    Q_PROPERTY(bool isKop MEMBER IsKop CONSTANT)
    Q_PROPERTY(QString kopTekst MEMBER KopTekst CONSTANT)
    Q_PROPERTY(QString persoonNaam MEMBER PersoonNaam CONSTANT)
    Q_PROPERTY(QString frase MEMBER Frase CONSTANT)
    Q_PROPERTY(QString tijdTekst MEMBER TijdTekst CONSTANT)
    Q_PROPERTY(QString kleur MEMBER Kleur CONSTANT)

public:
    bool IsKop = false;
    QString KopTekst;
    QString PersoonNaam;
    QString Frase;
    QString TijdTekst;
    QString Kleur;

    // The colour of the Moon's lines and of the others'.
    static QString KleurVan(bool maan) { return maan ? QStringLiteral("#3CD9A0") : QStringLiteral("#C9A227"); }
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::SamenvattingItem)
