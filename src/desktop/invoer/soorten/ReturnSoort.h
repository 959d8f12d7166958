#pragma once

// A solar or lunar return: the moment the sun (or the moon) comes back to its natal
// longitude, searched with the ephemeris from the start of this year (thirty days back for
// the moon), with a step to the next and the previous return (ReturnZoektocht). Without an
// ephemeris the last birthday (the last day of the month with the birth's day) at the birth
// time is proposed instead.

#include "desktop/invoer/soorten/HoroscoopSoort.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "services/chart/ReturnZoektocht.h"

#include <optional>

namespace vdv {

class ReturnSoort final : public vdv::HoroscoopSoort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A kind's rules belong to the chart entry screen.")
    Q_PROPERTY(vdv::Command* volgendeReturnCommand READ volgendeReturnCommand CONSTANT)
    Q_PROPERTY(vdv::Command* vorigeReturnCommand READ vorigeReturnCommand CONSTANT)

public:
    ReturnSoort(ChartType type, Omgeving& omgeving, QObject* ouder);

    Command* volgendeReturnCommand() const { return volgende_; }
    Command* vorigeReturnCommand() const { return vorige_; }

    bool IsReturn() const override { return true; }
    void OpGeboortekaart(const std::shared_ptr<Radix>& kaart) override;
    QString AutoLabel() const override;
    void Annuleer() override { zoeken_.Annuleer(); }

private:
    bool IsLunaar() const { return ReturnZoektocht::IsLunaar(Type()); }
    // Searches the return from `vanaf` (from this year's start when absent); `vorige` when
    // stepping back, which must land more than a day before the return shown.
    void ZoekReturn(std::shared_ptr<Radix> kaart, std::optional<DateTimeOffset> vanaf, bool vorige);
    void StelBenaderingsDatumIn(const KaartTijd& geboorte, const DateTime& vandaag);

    AchtergrondTaak zoeken_;
    std::shared_ptr<Radix> geboortekaart_;
    std::optional<DateTimeOffset> laatste_;
    Command* volgende_;
    Command* vorige_;
};

} // namespace vdv
