#pragma once

// The primary directions, by one of three methods (Ptolemy, Placidus, Regiomontanus): the
// present moment until the user types a date (then the typed date stays when the method or
// the direction changes, until a year is chosen again); the status line gives the age and
// the arc of right ascension at the Naibod key. The chart stores the method by name.

#include "core/enums/PrimaireDirectieMethode.h"
#include "desktop/invoer/soorten/DirectieSoort.h"

#include <QString>
#include <QStringList>

namespace vdv {

class PrimaireDirectieSoort final : public vdv::DirectieSoort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A kind's rules belong to the chart entry screen.")
    Q_PROPERTY(
        int primaireMethodeIndex READ primaireMethodeIndex WRITE setPrimaireMethodeIndex NOTIFY primaireMethodeChanged)
    // The three methods by name, in the order of their index.
    Q_PROPERTY(QStringList methodeNamen READ methodeNamen NOTIFY methodeNamenChanged)
    Q_PROPERTY(QString methodeBeschrijving READ methodeBeschrijving NOTIFY primaireMethodeChanged)
    Q_PROPERTY(QString primaireDirectiesTitelActief READ primaireDirectiesTitelActief NOTIFY primaireMethodeChanged)

public:
    PrimaireDirectieSoort(Omgeving& omgeving, QObject* ouder);

    int primaireMethodeIndex() const { return static_cast<int>(methode_); }
    void setPrimaireMethodeIndex(int index);
    PrimaireDirectieMethode Methode() const noexcept { return methode_; }
    QStringList methodeNamen() const;
    QString methodeBeschrijving() const;
    QString primaireDirectiesTitelActief() const;

    bool IsPrimaireDirectie() const override { return true; }
    QString AutoLabel() const override;
    void VulKaart(Radix& kaart, const DateTimeOffset& moment) const override;
    void OpTaalGewijzigd() override
    {
        emit methodeNamenChanged();
        emit primaireMethodeChanged();
    }

signals:
    void primaireMethodeChanged();
    void methodeNamenChanged();

protected:
    void BerekenDatum(const Radix& kaart) override;
    void BerekenStatus(const Radix& kaart) override;
    void OpJaarGekozen() override { datumGetypt_ = false; }
    void OpDatumGetypt() override { datumGetypt_ = true; }

private:
    // The method's short name in the current language.
    QString MethodeKort() const;
    static QString KortVan(PrimaireDirectieMethode methode);

    PrimaireDirectieMethode methode_ = PrimaireDirectieMethode::Ptolemaeisch;
    bool datumGetypt_ = false;
};

} // namespace vdv
