#pragma once

// The grouped check boxes with which the user chooses the points that take part in a
// computation (the transiting bodies of the transits screen and of its export): 31 points in
// seven groups, in a fixed order, each a PuntKeuze that tells one callback when its tick
// changes. The labels and titles are those of the language at building time; a screen
// builds the groups anew on a language change, carrying the ticks over as a set.

#include "core/enums/AstroPoint.h"
#include "localization/IAppStrings.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace vdv {

class PuntKeuze : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A point choice comes from the screen.")
    Q_PROPERTY(QString label READ Label CONSTANT)
    Q_PROPERTY(bool geselecteerd READ Geselecteerd WRITE SetGeselecteerd NOTIFY geselecteerdChanged)

public:
    PuntKeuze(AstroPoint punt, QString label, QObject* ouder = nullptr)
        : QObject(ouder), punt_(punt), label_(std::move(label))
    {
    }

    AstroPoint Punt() const noexcept { return punt_; }
    QString Label() const { return label_; }
    bool Geselecteerd() const noexcept { return geselecteerd_; }
    // The same value changes nothing and tells nobody.
    void SetGeselecteerd(bool ja);

signals:
    void geselecteerdChanged();

private:
    AstroPoint punt_;
    QString label_;
    bool geselecteerd_ = false;
};

class PuntGroep : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A point group comes from the screen.")
    Q_PROPERTY(QString titel READ Titel CONSTANT)
    // Each a PuntKeuze.
    Q_PROPERTY(QVariantList punten READ PuntenVoorQml CONSTANT)

public:
    explicit PuntGroep(QString titel, QObject* ouder = nullptr) : QObject(ouder), titel_(std::move(titel)) {}

    QString Titel() const { return titel_; }
    // Owned by the group.
    const std::vector<PuntKeuze*>& Punten() const noexcept { return punten_; }
    QVariantList PuntenVoorQml() const;
    void VoegToe(PuntKeuze* keuze);

private:
    QString titel_;
    std::vector<PuntKeuze*> punten_;
};

class PuntSelectieCatalogus {
public:
    PuntSelectieCatalogus() = delete;

    // The group keys and points in the order of the list ("planeten", "maansknopen",
    // "centauren", "maanapsiden", "asteroiden", "plutoiden", "fictieve").
    static const std::vector<std::pair<std::string_view, AstroPoint>>& AllePunten();

    // The seven groups, their entries ticked as in `gekozen` (a point not in the catalogue
    // ticks nothing). `gewijzigd` runs after any tick changes, not while building.
    static std::vector<std::unique_ptr<PuntGroep>> Bouw(const IAppStrings& teksten, const std::set<AstroPoint>& gekozen,
                                                        std::function<void()> gewijzigd);
};

} // namespace vdv
