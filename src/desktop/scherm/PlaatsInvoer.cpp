/*
 * Turns typed text into one chosen place. The text goes to zoeker_, the suggestions come back in
 * suggesties_, and a picked row becomes plaats_. The texts shown are made from plaats_ on each
 * read, so gekozenChanged is enough to refresh them.
 */
#include "desktop/scherm/PlaatsInvoer.h"

#include "core/base/Fouten.h"
#include "desktop/diensten/PlaatsZoeker.h"
#include "desktop/scherm/InvoerHulp.h"

namespace vdv {

PlaatsInvoer::PlaatsInvoer(Regels regels, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : QObject(ouder), r_(std::move(regels))
{
    // Both are called later without a check, so a missing one has to fail here.
    if (!r_.Geo) throw ArgumentNullFout("geo");
    if (!r_.Tekst) throw ArgumentNullFout("tekst");
    zoeker_ = InvoerHulp::MaakPlaatsZoeker(
        r_.Geo, suggesties_, uitvoerder, r_.Status,
        [this](bool b) {
            if (b == zoeken_) return;
            zoeken_ = b;
            emit isZoekenChanged();
        },
        r_.Logger);
    connect(&suggesties_, &PlaatsSuggesties::countChanged, this, &PlaatsInvoer::toonSuggestiesChanged);
    zoek_ = new Command([this](const QVariant& p) { zoeker_->ZoekKnop(p.toString()); }, this);
}

PlaatsInvoer::~PlaatsInvoer() = default;

void PlaatsInvoer::setZoekterm(const QString& t)
{
    if (t == zoekterm_) return;
    zoekterm_ = t;
    emit zoektermChanged();
    if (r_.ZoektBijTypen) zoeker_->OnZoektermChanged(t);
}

void PlaatsInvoer::ZetZoekterm(const QString& t)
{
    if (t == zoekterm_) return;
    zoekterm_ = t;
    emit zoektermChanged();
}

void PlaatsInvoer::kies(int index)
{
    if (const auto* r = suggesties_.Op(index)) Kies(*r);
}

void PlaatsInvoer::Kies(std::optional<GeoResultaat> plaats)
{
    // An empty value clears the choice; the signal goes out even when the same place is chosen
    // again.
    plaats_ = std::move(plaats);
    emit gekozenChanged();
    // Through setZoekterm, not ZetZoekterm: with ZoektBijTypen the search hears of the emptied
    // field too.
    if (plaats_ && r_.WistZoektermNaKeuze) setZoekterm(QString());
}

QString PlaatsInvoer::tekst() const
{
    return plaats_ ? r_.Tekst(*plaats_) : QString();
}

QString PlaatsInvoer::detail() const
{
    return plaats_ && r_.Detail ? r_.Detail(*plaats_) : QString();
}

bool PlaatsInvoer::IsDatabaseBeschikbaar() const
{
    return r_.Geo->IsBeschikbaar();
}

FoutTekst::Lid PlaatsInvoer::GeenDatabaseTekst() const
{
    return PlaatsZoeker::GeenPlaatsenTekst(r_.Geo.get());
}

void PlaatsInvoer::Annuleer()
{
    zoeker_->Cancel();
}

} // namespace vdv
