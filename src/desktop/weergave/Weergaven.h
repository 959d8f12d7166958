#pragma once

// The converters for the layouts, as the QML singleton Weergaven:
//
//   text: Weergaven.huisHeatMapModusNaam(vm.heatMapModus)
//   height: Weergaven.horoscoopPaneelHoogte(venster.height)
//
// A binding re-reads the texts when one of its inputs changes; bind `Strings` too where
// the text must follow a language switch by itself (`Strings.LanguageCode, Weergaven.x(...)`).

#include <QColor>
#include <QDate>
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class Weergaven : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Weergaven(QObject* ouder = nullptr) : QObject(ouder) {}

    Q_INVOKABLE QVariant duidingThemaNaam(const QVariant& waarde) const;
    Q_INVOKABLE QString gezichtenWeergaveNaam(const QVariant& waarde) const;
    Q_INVOKABLE QString huisHeatMapModusNaam(const QVariant& waarde) const;
    Q_INVOKABLE QString huissysteemNaam(const QVariant& waarde) const;
    Q_INVOKABLE double horoscoopPaneelHoogte(const QVariant& hoogte) const;
    Q_INVOKABLE bool enumIs(const QVariant& waarde, const QVariant& naam) const;
    Q_INVOKABLE QColor hexKleur(const QVariant& waarde) const;
    Q_INVOKABLE QString kleurHex(const QVariant& kleur) const;
    Q_INVOKABLE QVariant instellingKeuzeNaam(const QVariant& keuze) const;
    Q_INVOKABLE QVariant landnaam(const QVariant& code) const;
    Q_INVOKABLE QVariantList symboolRijen(const QVariant& rijen) const;
    // The font of a text in fixed columns: the first installed of `families`, a Debian
    // fixed-width font after them (Lettertypen::VasteBreedte).
    Q_INVOKABLE QFont vasteBreedteLettertype(const QStringList& families, int pixelGrootte) const;
    // The advance of `tekst` in `lettertype` at weight `gewicht` (Font.DemiBold …): the font
    // a control draws in, with its whole list of families (a FontMetrics or TextMetrics
    // given one family measures in whatever font stands in for that family alone).
    Q_INVOKABLE double tekstBreedte(const QString& tekst, const QFont& lettertype, int gewicht) const;

    // The shared form fields (InvoerTekst): numbers, dates and times in the current culture.
    // The readers give undefined for a text that is not a value.
    Q_INVOKABLE QString getalTekst(double waarde, const QString& formaat) const;
    Q_INVOKABLE QVariant leesGetal(const QString& tekst) const;
    Q_INVOKABLE QString datumTekst(const QDate& datum) const;
    Q_INVOKABLE QVariant leesDatum(const QString& tekst) const;
    // With `metSeconden` the seconds show also when they are 0 ("14:00:00").
    Q_INVOKABLE QString tijdTekst(const QVariant& tijd, bool metSeconden = false) const;
    Q_INVOKABLE QVariant leesTijd(const QString& tekst) const;
};

} // namespace vdv
