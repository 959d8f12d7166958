#pragma once

// One chart point of the planet settings: its name and glyph, whether it is used and drawn,
// its orb reduction in percent and its influence. The row edits a copy and gives the setting
// back with NaarInstelling.

#include "core/settings/PlaneetInstelling.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class PlaneetInstellingRij : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A row belongs to the planet settings.")
    Q_PROPERTY(QString naam READ Naam NOTIFY naamChanged)
    // The AstroPoint value, for the glyph.
    Q_PROPERTY(int punt READ PuntWaarde CONSTANT)
    Q_PROPERTY(bool gebruikPlaneet READ GebruikPlaneet WRITE SetGebruikPlaneet NOTIFY gebruikPlaneetChanged)
    Q_PROPERTY(bool tonenInTekening READ TonenInTekening WRITE SetTonenInTekening NOTIFY tonenInTekeningChanged)
    Q_PROPERTY(int orbReductie READ OrbReductie WRITE SetOrbReductie NOTIFY orbReductieChanged)
    Q_PROPERTY(double invloed READ Invloed WRITE SetInvloed NOTIFY invloedChanged)

public:
    explicit PlaneetInstellingRij(const PlaneetInstelling& instelling, QObject* ouder = nullptr);

    AstroPoint Punt() const noexcept { return punt_; }
    int PuntWaarde() const noexcept { return static_cast<int>(punt_); }
    QString Naam() const { return naam_; }
    bool GebruikPlaneet() const noexcept { return gebruik_; }
    void SetGebruikPlaneet(bool waarde);
    bool TonenInTekening() const noexcept { return tonen_; }
    void SetTonenInTekening(bool waarde);
    int OrbReductie() const noexcept { return orbReductie_; }
    void SetOrbReductie(int waarde);
    double Invloed() const noexcept { return invloed_; }
    void SetInvloed(double waarde);

    PlaneetInstelling NaarInstelling() const;
    void VerversNaam();

signals:
    void naamChanged();
    void gebruikPlaneetChanged();
    void tonenInTekeningChanged();
    void orbReductieChanged();
    void invloedChanged();

private:
    AstroPoint punt_;
    QString naam_;
    bool gebruik_;
    bool tonen_;
    int orbReductie_;
    double invloed_;
};

} // namespace vdv
