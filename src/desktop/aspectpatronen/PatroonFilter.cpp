/*
 * Looks the kind's name up on every read and passes a changed check on to the screen.
 */
#include "desktop/aspectpatronen/PatroonFilter.h"

#include "desktop/aspectpatronen/PatroonSoorten.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"

namespace vdv {

PatroonFilter::PatroonFilter(AspecPatroonType type, std::function<void()> gewijzigd, QObject* ouder)
    : QObject(ouder), type_(type), gewijzigd_(std::move(gewijzigd))
{
}

QString PatroonFilter::Naam() const
{
    return QTekst(PatroonNaam(type_, LocalizedViewModel::Teksten()));
}

void PatroonFilter::SetIsAangevinkt(bool aan)
{
    if (aan == aangevinkt_) return;
    aangevinkt_ = aan;
    // Called before the signal, so listeners to isAangevinktChanged find the rows already
    // filtered.
    if (gewijzigd_) gewijzigd_();
    emit isAangevinktChanged();
}

} // namespace vdv
