#pragma once

// The converters for the layouts, as the QML singleton Weergaven:
//
//   text: Weergaven.huisHeatMapModusNaam(vm.heatMapModus)
//   height: Weergaven.horoscoopPaneelHoogte(venster.height)
//
// A binding re-reads the texts when one of its inputs changes; bind `Strings` too where
// the text must follow a language switch by itself (`Strings.LanguageCode, Weergaven.x(...)`).

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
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
};

} // namespace vdv
