#pragma once

// An observable list of display rows for a layout's list view: every item is a value (a
// row gadget such as TransitRij) whose properties the delegate binds as
// `modelData.<property>`. Rows are made whole by the view model and replaced whole, so a
// new set resets the view; appending keeps the rows already shown. A list view asks only
// for the rows it draws, so a long list costs no conversion of the rows out of sight.
//
// A list whose rows come again and again with small changes (a chart that follows the
// clock) takes them with WerkBij: only the rows that show something else are announced,
// rows go or come at the end, and a view keeps its delegates and its scroll position.
//
//   ListView { model: vm.transities; delegate: Label { text: modelData.datumTijd } }
//
// User-interface thread only.

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <algorithm>
#include <functional>
#include <vector>

namespace vdv {

class WaardeLijst : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list belongs to the view model that fills it.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit WaardeLijst(QObject* ouder = nullptr) : QAbstractListModel(ouder) {}

    int rowCount(const QModelIndex& ouder = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(items_.size()); }
    // The row at that place; an invalid value outside the list.
    Q_INVOKABLE QVariant at(int index) const;

    const QList<QVariant>& Items() const noexcept { return items_; }
    bool IsLeeg() const noexcept { return items_.isEmpty(); }
    // The rows as their own type; every row must be one.
    template <class T> std::vector<T> Als() const
    {
        std::vector<T> uit;
        uit.reserve(static_cast<std::size_t>(items_.size()));
        for (const QVariant& v : items_) uit.push_back(v.value<T>());
        return uit;
    }
    template <class T> static QList<QVariant> Van(const std::vector<T>& rijen)
    {
        QList<QVariant> uit;
        uit.reserve(static_cast<qsizetype>(rijen.size()));
        for (const T& r : rijen) uit.push_back(QVariant::fromValue(r));
        return uit;
    }

    void Vervang(QList<QVariant> nieuw);
    void VoegToe(const QList<QVariant>& erbij);
    void Wis();

    // Takes the new rows in place of the old ones. `zelfde(oud, nieuw)` says whether a new row
    // shows the same as the one at its place: then it is taken without a notice (its other
    // members may differ); otherwise that row alone is announced as changed. Rows beyond the
    // new length are removed, further ones appended. Every old row must be a T.
    template <class T, class Zelfde = std::equal_to<T>>
    void WerkBij(const std::vector<T>& nieuw, Zelfde zelfde = Zelfde{})
    {
        std::vector<bool> anders(nieuw.size(), true);
        QList<QVariant> rijen = Van(nieuw);
        const std::size_t gedeeld = std::min(nieuw.size(), static_cast<std::size_t>(items_.size()));
        for (std::size_t i = 0; i < gedeeld; ++i)
            anders[i] = !zelfde(items_[static_cast<qsizetype>(i)].template value<T>(), nieuw[i]);
        PasToe(std::move(rijen), anders);
    }

signals:
    void countChanged();

private:
    // The new rows, with per row of the shared length whether it shows something else.
    void PasToe(QList<QVariant> nieuw, const std::vector<bool>& anders);

    QList<QVariant> items_;
};

} // namespace vdv
