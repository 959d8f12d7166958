#pragma once

// The side bar's search results: a filter over the side bar's one list of loaded persons (in
// their order, by last name and first name), holding the places of the persons found. A
// keystroke gives it new places and it takes them in place: when only a few runs of rows go or
// come, those alone are announced, so a view keeps the delegates of the rows that stay; when
// many do (a view handles each announced run on its own), each place shows its new row, one
// change over the places that differ, and the rows beyond go or come at the end: a view keeps
// its delegates and gives them their new rows, which costs it far less than a reset. A person's
// row is made when a view or a caller first asks for it, by the side bar, which keeps it for
// later searches: a keystroke makes and frees no rows. The rows are objects, read by a delegate
// as `modelData` as in an ObjectLijst. User-interface thread only.

#include <QAbstractListModel>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vdv {

class ZoekresultatenLijst : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The search results belong to the side bar.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // The row of the person at a place of the side bar's list.
    using RijMaker = std::function<QObject*(std::uint32_t plek)>;

    explicit ZoekresultatenLijst(RijMaker maakRij, QObject* ouder = nullptr);

    int rowCount(const QModelIndex& ouder = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(plekken_.size()); }
    // The row at that place, null outside the list.
    Q_INVOKABLE QObject* at(int index) const;

    bool IsLeeg() const noexcept { return plekken_.empty(); }
    std::size_t Grootte() const noexcept { return plekken_.size(); }
    const std::vector<std::uint32_t>& Plekken() const noexcept { return plekken_; }
    template <class T> T* Op(std::size_t index) const { return static_cast<T*>(at(static_cast<int>(index))); }
    // Every row as its own type (made now where it was not made yet).
    template <class T> std::vector<T*> Als() const
    {
        std::vector<T*> uit;
        uit.reserve(plekken_.size());
        for (std::size_t i = 0; i < plekken_.size(); ++i) uit.push_back(Op<T>(i));
        return uit;
    }

    // The persons at these places (ascending) from now on.
    void Zet(std::vector<std::uint32_t> plekken);
    // The places refer to another list from now on (the persons were loaded anew): a reset.
    void Vervang(std::vector<std::uint32_t> plekken);
    void Wis() { Vervang({}); }

    // Beyond this many runs of rows that go or come each place takes its new row.
    static constexpr std::size_t MaxWijzigingen = 16;

signals:
    void countChanged();

private:
    void ZetOpDezelfdePlaatsen(std::vector<std::uint32_t> plekken);

    RijMaker maakRij_;
    std::vector<std::uint32_t> plekken_;
};

} // namespace vdv
