/*
 * Holds the rows and wraps each change to them in the notices Qt's item models require, so
 * attached views stay in step. Vervang resets the whole list, VoegToe inserts at the end, and
 * PasToe, fed by WerkBij, trims, updates and then appends. countChanged follows once the rows are
 * in place, and only when their number differs.
 */
#include "desktop/kit/WaardeLijst.h"

namespace vdv {

int WaardeLijst::rowCount(const QModelIndex& ouder) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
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
    // Compared before the move, because items_ has its new length afterwards.
    const bool anderAantal = items_.size() != nieuw.size();
    beginResetModel();
    items_ = std::move(nieuw);
    endResetModel();
    if (anderAantal) emit countChanged();
}

void WaardeLijst::VoegToe(const QList<QVariant>& erbij)
{
    if (erbij.isEmpty()) return;
    // Qt takes the last row inclusively: two rows added to three are announced as 3 to 4.
    beginInsertRows({}, count(), count() + static_cast<int>(erbij.size()) - 1);
    items_.append(erbij);
    endInsertRows();
    emit countChanged();
}

void WaardeLijst::Wis()
{
    Vervang({});
}

void WaardeLijst::PasToe(QList<QVariant> nieuw, const std::vector<bool>& anders)
{
    const qsizetype oud = items_.size();
    const qsizetype lengte = nieuw.size();
    if (lengte < oud) {
        beginRemoveRows({}, static_cast<int>(lengte), static_cast<int>(oud - 1));
        items_.resize(lengte);
        endRemoveRows();
    }
    const qsizetype gedeeld = std::min(oud, lengte);
    // The shared rows: each run of rows that show something else is one notice.
    for (qsizetype i = 0; i < gedeeld;) {
        items_[i] = std::move(nieuw[i]);
        if (!anders[static_cast<std::size_t>(i)]) {
            ++i;
            continue;
        }
        // With anders false, true, true, false, i stops at 1, eind grows to 2, one notice covers
        // rows 1 to 2 and the loop goes on at 3.
        qsizetype eind = i;
        while (eind + 1 < gedeeld && anders[static_cast<std::size_t>(eind + 1)]) {
            ++eind;
            items_[eind] = std::move(nieuw[eind]);
        }
        emit dataChanged(index(static_cast<int>(i)), index(static_cast<int>(eind)), {Qt::UserRole});
        i = eind + 1;
    }
    if (lengte > oud) {
        beginInsertRows({}, static_cast<int>(oud), static_cast<int>(lengte - 1));
        for (qsizetype i = oud; i < lengte; ++i) items_.push_back(std::move(nieuw[i]));
        endInsertRows();
    }
    if (lengte != oud) emit countChanged();
}

} // namespace vdv
