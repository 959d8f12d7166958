#pragma once

// An observable list of display rows for a layout's list view: every item is a value (a
// row gadget such as TransitRij) whose properties the delegate binds as
// `modelData.<property>`. Rows are made whole by the view model and replaced whole, so a
// new set resets the view; appending keeps the rows already shown. A list view asks only
// for the rows it draws, so a long list costs no conversion of the rows out of sight.
//
//   ListView { model: vm.transities; delegate: Label { text: modelData.datumTijd } }
//
// User-interface thread only.

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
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

signals:
    void countChanged();

private:
    QList<QVariant> items_;
};

} // namespace vdv
