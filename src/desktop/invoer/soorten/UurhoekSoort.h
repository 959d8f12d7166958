#pragma once

// A horary chart: the moment the question is asked (now, until the user types another),
// the place, and the question, which the label carries and the chart stores.

#include "desktop/invoer/soorten/HoroscoopSoort.h"

#include <QString>

namespace vdv {

class UurhoekSoort final : public vdv::HoroscoopSoort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A kind's rules belong to the chart entry screen.")
    Q_PROPERTY(QString vraagTekst READ vraagTekst WRITE setVraagTekst NOTIFY vraagTekstChanged)

public:
    UurhoekSoort(Omgeving& omgeving, QObject* ouder);

    QString vraagTekst() const { return vraag_; }
    void setVraagTekst(const QString& t);

    bool IsUurhoek() const override { return true; }
    bool HeeftIngevoerdeGegevens() const override { return !vraag_.trimmed().isEmpty(); }
    void Begin() override;
    QString AutoLabel() const override;
    QString LabelUitleg() const override;
    void VulKaart(Radix& kaart, const DateTimeOffset& moment) const override;

signals:
    void vraagTekstChanged();

private:
    QString vraag_;
};

} // namespace vdv
