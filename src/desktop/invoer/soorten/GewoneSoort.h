#pragma once

// The kinds without rules of their own (a natal chart, a transit, a synastry, a composite,
// a mundane or combined chart entered here): date, time and place, no proposed label.

#include "desktop/invoer/soorten/HoroscoopSoort.h"

namespace vdv {

class GewoneSoort final : public vdv::HoroscoopSoort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A kind's rules belong to the chart entry screen.")

public:
    GewoneSoort(ChartType type, Omgeving& omgeving, QObject* ouder) : HoroscoopSoort(type, omgeving, ouder) {}
};

} // namespace vdv
