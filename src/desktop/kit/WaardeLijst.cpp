#include "desktop/kit/WaardeLijst.h"

namespace vdv {

int WaardeLijst::rowCount(const QModelIndex& ouder) const
{
    return ouder.isValid() ? 0 : count();
}

QVariant WaardeLijst::data(const QModelIndex& index, int rol) const
{
    if (rol != Qt::UserRole || !index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    return items_[index.row()];
}

QHash<int, QByteArray> WaardeLijst::roleNames() const
{
    return {{Qt::UserRole, "modelData"}};
}

QVariant WaardeLijst::at(int index) const
{
    return index >= 0 && index < count() ? items_[index] : QVariant();
}

void WaardeLijst::Vervang(QList<QVariant> nieuw)
{
    if (items_.isEmpty() && nieuw.isEmpty()) return;
    const bool anderAantal = items_.size() != nieuw.size();
    beginResetModel();
    items_ = std::move(nieuw);
    endResetModel();
    if (anderAantal) emit countChanged();
}

void WaardeLijst::VoegToe(const QList<QVariant>& erbij)
{
    if (erbij.isEmpty()) return;
    beginInsertRows({}, count(), count() + static_cast<int>(erbij.size()) - 1);
    items_.append(erbij);
    endInsertRows();
    emit countChanged();
}

void WaardeLijst::Wis()
{
    Vervang({});
}

} // namespace vdv
