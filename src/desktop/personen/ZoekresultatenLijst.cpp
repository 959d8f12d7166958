/*
 * Keeps a flat list model in step with changing search results. Zet merges the old and new places
 * in one pass, collects the differences as runs and then applies them, or leaves the work to
 * ZetOpDezelfdePlaatsen when there are too many. Vervang skips the comparison and resets the
 * model. Every change of length happens between the begin and end calls that Qt requires, and rows
 * are fetched through maakRij_ only when asked for.
 */
#include "desktop/personen/ZoekresultatenLijst.h"

#include <algorithm>
#include <utility>

namespace vdv {

ZoekresultatenLijst::ZoekresultatenLijst(RijMaker maakRij, QObject* ouder)
    : QAbstractListModel(ouder), maakRij_(std::move(maakRij))
{
}

int ZoekresultatenLijst::rowCount(const QModelIndex& ouder) const
{
    // A valid parent is a row, and rows have no children in a flat list.
    return ouder.isValid() ? 0 : count();
}

QVariant ZoekresultatenLijst::data(const QModelIndex& index, int rol) const
{
    if (rol != Qt::UserRole || !index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    return QVariant::fromValue(at(index.row()));
}

QHash<int, QByteArray> ZoekresultatenLijst::roleNames() const
{
    return {{Qt::UserRole, "modelData"}};
}

QObject* ZoekresultatenLijst::at(int index) const
{
    if (index < 0 || index >= count()) return nullptr;
    return maakRij_(plekken_[static_cast<std::size_t>(index)]);
}

// Both lists must be ascending, or the merge misjudges what went and came. From {1,2,3,7} to
// {2,3,5,7} it finds two runs: remove one row at 0, which leaves {2,3,7}, then insert one row at
// 2.
void ZoekresultatenLijst::Zet(std::vector<std::uint32_t> plekken)
{
    // The runs of rows that go and come, in the order they are applied: each at its place in
    // the list as the runs before it left it.
    struct Run {
        bool Weg;
        std::size_t Plaats;
        std::size_t Van, Tot; // of the old places (Weg) or of the new ones
    };
    std::vector<Run> runs;
    // A reference to the live list, which is why the runs are collected first and applied only
    // after the merge.
    const std::vector<std::uint32_t>& oud = plekken_;
    std::size_t i = 0, j = 0, plaats = 0;
    while (i < oud.size() || j < plekken.size()) {
        if (i < oud.size() && j < plekken.size() && oud[i] == plekken[j]) {
            ++i, ++j, ++plaats;
            continue;
        }
        const std::size_t vanI = i, vanJ = j;
        if (j == plekken.size() || (i < oud.size() && oud[i] < plekken[j])) {
            while (i < oud.size() && (j == plekken.size() || oud[i] < plekken[j])) ++i;
            // plaats stays put after a removal, as the next row moves up into it; an insertion
            // moves it past the new rows.
            runs.push_back({true, plaats, vanI, i});
        } else {
            while (j < plekken.size() && (i == oud.size() || plekken[j] < oud[i])) ++j;
            runs.push_back({false, plaats, vanJ, j});
            plaats += j - vanJ;
        }
        // Nothing has been applied yet, so the other method starts from the unchanged list.
        if (runs.size() > MaxWijzigingen) return ZetOpDezelfdePlaatsen(std::move(plekken));
    }
    if (runs.empty()) return;
    for (const Run& r : runs) {
        const auto plek = static_cast<std::ptrdiff_t>(r.Plaats);
        const auto aantal = static_cast<std::ptrdiff_t>(r.Tot - r.Van);
        if (r.Weg) {
            // Qt takes the last row inclusively, hence the minus one; a run holds at least one
            // row.
            beginRemoveRows({}, static_cast<int>(plek), static_cast<int>(plek + aantal - 1));
            plekken_.erase(plekken_.begin() + plek, plekken_.begin() + plek + aantal);
            endRemoveRows();
        } else {
            beginInsertRows({}, static_cast<int>(plek), static_cast<int>(plek + aantal - 1));
            plekken_.insert(plekken_.begin() + plek, plekken.begin() + static_cast<std::ptrdiff_t>(r.Van),
                            plekken.begin() + static_cast<std::ptrdiff_t>(r.Tot));
            endInsertRows();
        }
    }
    emit countChanged();
}

// Trims equal places at both ends of the common length. From {1,4,6,9} to {1,5,6} the common
// length is 3, only row 1 is announced as changed, and row 3 is then removed.
void ZoekresultatenLijst::ZetOpDezelfdePlaatsen(std::vector<std::uint32_t> plekken)
{
    const std::size_t oud = plekken_.size();
    const std::size_t gemeen = std::min(oud, plekken.size());
    std::size_t eerste = 0, laatste = gemeen;
    while (eerste < gemeen && plekken_[eerste] == plekken[eerste]) ++eerste;
    while (laatste > eerste && plekken_[laatste - 1] == plekken[laatste - 1]) --laatste;
    // The places are written before dataChanged, since a view may read the rows during the signal.
    std::copy(plekken.begin() + static_cast<std::ptrdiff_t>(eerste),
              plekken.begin() + static_cast<std::ptrdiff_t>(laatste),
              plekken_.begin() + static_cast<std::ptrdiff_t>(eerste));
    if (eerste < laatste)
        emit dataChanged(index(static_cast<int>(eerste)), index(static_cast<int>(laatste) - 1), {Qt::UserRole});
    if (oud > plekken.size()) {
        beginRemoveRows({}, static_cast<int>(plekken.size()), static_cast<int>(oud) - 1);
        plekken_.resize(plekken.size());
        endRemoveRows();
    } else if (plekken.size() > oud) {
        beginInsertRows({}, static_cast<int>(oud), static_cast<int>(plekken.size()) - 1);
        plekken_.insert(plekken_.end(), plekken.begin() + static_cast<std::ptrdiff_t>(oud), plekken.end());
        endInsertRows();
    }
    if (oud != plekken_.size()) emit countChanged();
}

void ZoekresultatenLijst::Vervang(std::vector<std::uint32_t> plekken)
{
    // Only empty to empty is skipped; equal places still need the reset, because they may now
    // stand for other persons.
    if (plekken.empty() && plekken_.empty()) return;
    // Compared before the move, which empties the argument.
    const bool anderAantal = plekken.size() != plekken_.size();
    beginResetModel();
    plekken_ = std::move(plekken);
    endResetModel();
    if (anderAantal) emit countChanged();
}

} // namespace vdv
