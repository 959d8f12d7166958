#pragma once

// The solar arc: the present year proposes the present moment, another year the birthday
// in that year at the birth time (the first of January when the birthday does not exist
// in it); the status line gives the age at the date and the arc in degrees.

#include "desktop/invoer/soorten/DirectieSoort.h"

namespace vdv {

class ZonneboogSoort final : public vdv::DirectieSoort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A kind's rules belong to the chart entry screen.")

public:
    ZonneboogSoort(Omgeving& omgeving, QObject* ouder);

    QString AutoLabel() const override;

protected:
    void BerekenDatum(const Radix& kaart) override;
    void BerekenStatus(const Radix& kaart) override;
};

} // namespace vdv
