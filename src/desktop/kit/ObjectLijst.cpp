/*
 * Serves a flat vector of object pointers to a view as a one-role model and reports changes as
 * narrowly as it can. Vervang compares old and new by position and by pointer, then adjusts the
 * length at the end. Row notices go out around each change of length, and countChanged follows
 * once the new length can be read.
 */
#include "desktop/kit/ObjectLijst.h"

#include <algorithm>

namespace vdv {

int ObjectLijst::rowCount(const QModelIndex& ouder) const
{
    // A valid parent is a row of this list, and rows have no children.
    return ouder.isValid() ? 0 : count();
}

QVariant ObjectLijst::data(const QModelIndex& index, int rol) const
{
    if (rol != Qt::UserRole || !index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    return QVariant::fromValue(items_[static_cast<std::size_t>(index.row())]);
}

QHash<int, QByteArray> ObjectLijst::roleNames() const
{
    return {{Qt::UserRole, "modelData"}};
}

QObject* ObjectLijst::at(int index) const
{
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

int ObjectLijst::indexOf(QObject* item) const
{
    // With an object listed twice, the first place is returned.
    const auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// From [a, b, c, d] to [a, x, y]: row 0 stays, rows 1 and 2 go out as one dataChanged, and row 3
// is removed. An item that merely moved counts as replaced at both places.
void ObjectLijst::Vervang(const std::vector<QObject*>& nieuw)
{
    const std::size_t oud = items_.size();
    const std::size_t gemeen = std::min(oud, nieuw.size());
    // One change per run of replaced rows: a view handles every change on its own (its
    // delegate model looks each one up), so 500 new results in place of 500 as 500 changes
    // held the interface thread for tens of milliseconds.
    for (std::size_t i = 0; i < gemeen;) {
        if (items_[i] == nieuw[i]) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        for (; i < gemeen && items_[i] != nieuw[i]; ++i) items_[i] = nieuw[i];
        // The inner loop stops one past the run, so its last row is i - 1.
        emit dataChanged(index(static_cast<int>(begin)), index(static_cast<int>(i) - 1), {Qt::UserRole});
    }
    if (oud > nieuw.size()) {
        beginRemoveRows({}, static_cast<int>(nieuw.size()), static_cast<int>(oud) - 1);
        items_.resize(nieuw.size());
        endRemoveRows();
    } else if (nieuw.size() > oud) {
        beginInsertRows({}, static_cast<int>(oud), static_cast<int>(nieuw.size()) - 1);
        items_.insert(items_.end(), nieuw.begin() + static_cast<std::ptrdiff_t>(oud), nieuw.end());
        endInsertRows();
    }
    if (oud != items_.size()) emit countChanged();
}

void ObjectLijst::VoegToe(QObject* item)
{
    beginInsertRows({}, count(), count());
    items_.push_back(item);
    endInsertRows();
    emit countChanged();
}

void ObjectLijst::Wis()
{
    // Clearing an empty list would otherwise reset the view for nothing.
    if (items_.empty()) return;
    beginResetModel();
    items_.clear();
    endResetModel();
    emit countChanged();
}

} // namespace vdv
