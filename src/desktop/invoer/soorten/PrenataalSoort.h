#pragma once

// The three pre-natal charts (syzygy, lunation, eclipse): the moment of the last new or
// full moon, lunation or eclipse before birth at the natal place, computed once the
// person's natal chart is known, and the education panels of the second tab, for the
// astrologer or the beginner. Neither date nor place is asked.

#include "core/enums/PrenataleVariant.h"
#include "desktop/invoer/soorten/HoroscoopSoort.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/weergave/EducatieRij.h"

namespace vdv {

class PrenataalSoort final : public vdv::HoroscoopSoort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A kind's rules belong to the chart entry screen.")
    // The education panel at two levels.
    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ educatie CONSTANT)

public:
    PrenataalSoort(ChartType type, Omgeving& omgeving, QObject* ouder);

    EducatieNiveaus* educatie() const noexcept { return educatie_; }
    PrenataleVariant Variant() const noexcept;

    bool IsPrenataal() const override { return true; }
    bool IsLocatieNodig() const override { return false; }
    bool IsDatumInvoerNodig() const override { return false; }
    void Begin() override { VulEducatieIn(); }
    void OpGeboortekaart(const std::shared_ptr<Radix>& kaart) override;
    QString AutoLabel() const override;
    void OpTaalGewijzigd() override { VulEducatieIn(); }
    void Annuleer() override { berekening_.Annuleer(); }

private:
    void VulEducatieIn();
    void BerekenMoment(const Radix& kaart);

    AchtergrondTaak berekening_;
    EducatieNiveaus* educatie_;
};

} // namespace vdv
