#pragma once

// A seasonal ingress: the moment the sun enters the sign of a season (0° Aries, Cancer,
// Libra or Capricorn) in a year, searched with the ephemeris whenever the season or the
// year changes, at the place the user chooses.

#include "core/enums/IngresSeizoene.h"
#include "desktop/invoer/soorten/HoroscoopSoort.h"
#include "desktop/kit/AchtergrondTaak.h"

#include <QStringList>

namespace vdv {

class IngresSoort final : public vdv::HoroscoopSoort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A kind's rules belong to the chart entry screen.")
    // The four seasons by name in the current language, in the order of the seasons.
    Q_PROPERTY(QStringList seizoenNamen READ seizoenNamen NOTIFY seizoenNamenChanged)
    Q_PROPERTY(int seizoenIndex READ seizoenIndex WRITE setSeizoenIndex NOTIFY seizoenChanged)
    Q_PROPERTY(int ingresJaar READ ingresJaar WRITE setIngresJaar NOTIFY ingresJaarChanged)

public:
    IngresSoort(Omgeving& omgeving, QObject* ouder);

    QStringList seizoenNamen() const;
    int seizoenIndex() const;
    void setSeizoenIndex(int index);
    IngresSeizoene Seizoen() const noexcept { return seizoen_; }
    int ingresJaar() const { return jaar_; }
    void setIngresJaar(int jaar);

    bool IsIngres() const override { return true; }
    void Begin() override { Zoek(); }
    QString AutoLabel() const override;
    void OpTaalGewijzigd() override { emit seizoenNamenChanged(); }
    void Annuleer() override { zoeken_.Annuleer(); }

signals:
    void seizoenNamenChanged();
    void seizoenChanged();
    void ingresJaarChanged();

private:
    // "Seizoen: 0° Ram".
    QString SeizoenNaam() const;
    void Zoek();

    AchtergrondTaak zoeken_;
    IngresSeizoene seizoen_ = IngresSeizoene::Lentepunt;
    int jaar_;
};

} // namespace vdv
