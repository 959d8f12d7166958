#pragma once

// An observable list of objects for a layout's list view: every item is a QObject whose
// properties the delegate binds as `modelData.<property>`. The list changes in place, so a
// view keeps its delegates, its scroll position and its current item for every item that
// stays:
//
//   ListView { model: vm.groepen; delegate: Label { text: modelData.naam } }
//
// Vervang takes the new items and touches only what differs: an item at the same place
// that is another object is replaced there, items beyond the new length are removed and
// new ones appended. The list does not own its items; the view model that fills it keeps
// them alive for as long as they are listed. User-interface thread only.

#include <QAbstractListModel>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <cstddef>
#include <vector>

namespace vdv {

class ObjectLijst : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list belongs to the view model that fills it.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit ObjectLijst(QObject* ouder = nullptr) : QAbstractListModel(ouder) {}

    int rowCount(const QModelIndex& ouder = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(items_.size()); }
    // The item at that place, null outside the list.
    Q_INVOKABLE QObject* at(int index) const;
    // The place of the item, -1 when it is not listed.
    Q_INVOKABLE int indexOf(QObject* item) const;

    const std::vector<QObject*>& Items() const noexcept { return items_; }
    bool IsLeeg() const noexcept { return items_.empty(); }
    std::size_t Grootte() const noexcept { return items_.size(); }
    template <class T> T* Op(std::size_t index) const { return static_cast<T*>(items_.at(index)); }
    // The items as their own type; every item must be one.
    template <class T> std::vector<T*> Als() const
    {
        std::vector<T*> uit;
        uit.reserve(items_.size());
        for (QObject* o : items_) uit.push_back(static_cast<T*>(o));
        return uit;
    }

    void Vervang(const std::vector<QObject*>& nieuw);
    template <class T> void Vervang(const std::vector<T*>& nieuw)
    {
        Vervang(std::vector<QObject*>(nieuw.begin(), nieuw.end()));
    }
    void VoegToe(QObject* item);
    void Wis();

signals:
    void countChanged();

private:
    std::vector<QObject*> items_;
};

} // namespace vdv
