/*
 * Routes set texts, rewritten failures and copy reports through regel_, whose answer decides
 * whether the screen's notice runs.
 */
#include "desktop/scherm/SchermStatus.h"

#include "desktop/diensten/ClipboardHelper.h"

#include <utility>

namespace vdv {

SchermStatus::SchermStatus(const QObject* scherm, std::function<void()> gewijzigd)
    : scherm_(scherm), gewijzigd_(std::move(gewijzigd))
{
}

void SchermStatus::Zet(QString tekst)
{
    // The line is set before gewijzigd_ is tested, so it changes even without a notice.
    if (regel_.Zet(std::move(tekst)) && gewijzigd_) gewijzigd_();
}

void SchermStatus::Zet(FoutTekst tekst)
{
    if (regel_.Zet(std::move(tekst)) && gewijzigd_) gewijzigd_();
}

void SchermStatus::Vernieuw()
{
    if (regel_.Vernieuw() && gewijzigd_) gewijzigd_();
}

// The callback keeps a bare `this`, so this object must live as long as scherm_.
void SchermStatus::Kopieer(const QString& tekst, IKlembord* klembord)
{
    // The answer comes while the screen lives, or not at all (KopieerMetStatus).
    ClipboardHelper::KopieerMetStatus(
        tekst, scherm_, [this](bool, QString status) { Zet(std::move(status)); },
        klembord != nullptr ? klembord : ClipboardHelper::Get());
}

} // namespace vdv
