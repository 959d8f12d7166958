#pragma once

// A harmonic chart: the natal moment and place, multiplied by a factor (2 to 360) that the
// status line and the label name and the chart stores as its direction value. Neither
// date nor place is asked.

#include "desktop/invoer/soorten/HoroscoopSoort.h"

namespace vdv {

class HarmonischSoort final : public vdv::HoroscoopSoort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A kind's rules belong to the chart entry screen.")
    Q_PROPERTY(int harmonieFactor READ harmonieFactor WRITE setHarmonieFactor NOTIFY harmonieFactorChanged)
    Q_PROPERTY(int factorVan READ factorVan CONSTANT)
    Q_PROPERTY(int factorTot READ factorTot CONSTANT)

public:
    static constexpr int FactorVan = 2;
    static constexpr int FactorTot = 360;

    HarmonischSoort(Omgeving& omgeving, QObject* ouder);

    int factorVan() const { return FactorVan; }
    int factorTot() const { return FactorTot; }
    int harmonieFactor() const { return factor_; }
    // A factor outside FactorVan to FactorTot is refused.
    void setHarmonieFactor(int f);

    bool IsHarmonisch() const override { return true; }
    bool IsLocatieNodig() const override { return false; }
    bool IsDatumInvoerNodig() const override { return false; }
    void OpGeboortekaart(const std::shared_ptr<Radix>& kaart) override;
    QString AutoLabel() const override;
    QString LabelUitleg() const override;
    void VulKaart(Radix& kaart, const DateTimeOffset& moment) const override;

signals:
    void harmonieFactorChanged();

private:
    void ToonGeboortemoment(const Radix& kaart);

    int factor_ = 4;
};

} // namespace vdv
