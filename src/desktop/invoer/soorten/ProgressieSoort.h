#pragma once

// The secondary, tertiary and minor ("one-to-one") progressions: a day, a lunar month or a
// sidereal month after birth for each year of life. The present year proposes the present
// moment, another year its first of January; the status line gives the age at the date and
// the progressed date.

#include "desktop/invoer/soorten/DirectieSoort.h"

namespace vdv {

class ProgressieSoort final : public vdv::DirectieSoort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A kind's rules belong to the chart entry screen.")

public:
    ProgressieSoort(ChartType type, Omgeving& omgeving, QObject* ouder);

    QString AutoLabel() const override;

protected:
    void BerekenDatum(const Radix& kaart) override;
    void BerekenStatus(const Radix& kaart) override;

private:
    // Days after birth per year of life.
    double DagenPerJaarLeven() const;
};

} // namespace vdv
