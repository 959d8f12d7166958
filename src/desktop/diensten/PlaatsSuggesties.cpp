/*
 * Serves a vector of places to a list view as a flat model. Vervang swaps the whole vector inside
 * a model reset, data reads one row of it through Op, and roleNames gives the names by which a
 * delegate asks for the roles.
 */
#include "desktop/diensten/PlaatsSuggesties.h"

#include "desktop/kit/QtTekst.h"
#include "desktop/weergave/Converters.h"
#include "localization/LocalizationService.h"

namespace vdv {

PlaatsSuggesties::PlaatsSuggesties(QObject* ouder) : QAbstractListModel(ouder) {}

int PlaatsSuggesties::rowCount(const QModelIndex& ouder) const
{
    return ouder.isValid() ? 0 : count();
}

const GeoResultaat* PlaatsSuggesties::Op(int index) const
{
    if (index < 0 || index >= count()) return nullptr;
    return &rijen_[static_cast<std::size_t>(index)];
}

QVariant PlaatsSuggesties::data(const QModelIndex& index, int rol) const
{
    // An invalid index has row -1, for which Op gives null, so the view gets an empty value.
    const GeoResultaat* r = Op(index.row());
    if (r == nullptr) return {};
    switch (rol) {
    case Qt::DisplayRole:
    case TekstRol:
        return PlaatsResultaatConverter::Convert(*r, LocalizationService::Instance().Strings().TaalCode());
    case NaamRol:
        return QTekst(r->PlaatsnaamVoorOpslag());
    case LandRol:
        return QTekst(r->Land);
    case TijdzoneRol:
        return QTekst(r->TijdzoneId);
    case LatitudeRol:
        return r->Latitude;
    case LongitudeRol:
        return r->Longitude;
    default:
        return {};
    }
}

QHash<int, QByteArray> PlaatsSuggesties::roleNames() const
{
    return {{TekstRol, "tekst"},       {NaamRol, "naam"},         {LandRol, "land"},
            {TijdzoneRol, "tijdzone"}, {LatitudeRol, "latitude"}, {LongitudeRol, "longitude"}};
}

void PlaatsSuggesties::Vervang(std::vector<GeoResultaat> rijen)
{
    // Compared before the move overwrites the old rows: five rows replaced by five others reset
    // the model without countChanged.
    const bool andereTelling = rijen.size() != rijen_.size();
    beginResetModel();
    rijen_ = std::move(rijen);
    endResetModel();
    if (andereTelling) emit countChanged();
}

} // namespace vdv
