/*
 * Shows the natal moment unchanged and carries the chosen factor into the status line, the label
 * and the saved chart. A new natal chart and a new factor both end in ToonGeboortemoment.
 */
#include "desktop/invoer/soorten/HarmonischSoort.h"

#include "desktop/invoer/soorten/SoortHulp.h"

namespace vdv {

HarmonischSoort::HarmonischSoort(Omgeving& omgeving, QObject* ouder)
    : HoroscoopSoort(ChartType::Harmonisch, omgeving, ouder)
{
}

void HarmonischSoort::setHarmonieFactor(int f)
{
    // From 4, a request for 1 or 361 leaves 4 standing and emits no signal.
    if (f == factor_ || f < FactorVan || f > FactorTot) return;
    factor_ = f;
    emit harmonieFactorChanged();
    if (const auto kaart = Scherm().Geboortekaart()) ToonGeboortemoment(*kaart);
    Scherm().HerzieLabel();
}

void HarmonischSoort::OpGeboortekaart(const std::shared_ptr<Radix>& kaart)
{
    Scherm().NeemGeboorteplaats(*kaart);
    ToonGeboortemoment(*kaart);
}

void HarmonischSoort::ToonGeboortemoment(const Radix& kaart)
{
    // Moment and status builder are set before ToonBerekendMoment, which shows them both. The
    // builder holds a copy of the factor but looks up the text at each call, so it follows a
    // language switch.
    Scherm().ZetBerekendMoment(kaart.GeboorteTijdUtc);
    const int factor = factor_;
    Scherm().ZetStatusBouwer([factor] {
        return QTekst(LocalizedViewModel::Teksten().LabelHarmonischeFactor()) +
               QStringLiteral(" H%1: × %1").arg(factor);
    });
    Scherm().ToonBerekendMoment();
}

QString HarmonischSoort::LabelUitleg() const
{
    return QTekst(LocalizedViewModel::Teksten().LabelInfoLabelHarmonisch());
}

QString HarmonischSoort::AutoLabel() const
{
    return QTekst(LocalizedViewModel::Teksten().AutoLabelHarmonisch()) + QStringLiteral(" H%1").arg(factor_);
}

void HarmonischSoort::VulKaart(Radix& kaart, const DateTimeOffset&) const
{
    kaart.DirectieWaarde = factor_;
}

} // namespace vdv
