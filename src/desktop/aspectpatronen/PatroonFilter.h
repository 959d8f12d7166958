#pragma once

// The check box of one pattern kind in the patterns screen's filter list: rows of an
// unchecked kind are not shown. Its name follows the language (the screen tells it when the
// language changed); a change of the check calls the screen back once it is stored.

#include "core/enums/AspecPatroonType.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace vdv {

class PatroonFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A filter belongs to the aspect patterns screen.")
    Q_PROPERTY(int type READ TypeWaarde CONSTANT)
    Q_PROPERTY(QString naam READ Naam NOTIFY naamChanged)
    Q_PROPERTY(bool isAangevinkt READ IsAangevinkt WRITE SetIsAangevinkt NOTIFY isAangevinktChanged)

public:
    PatroonFilter(AspecPatroonType type, std::function<void()> gewijzigd, QObject* ouder = nullptr);

    AspecPatroonType Type() const noexcept { return type_; }
    int TypeWaarde() const noexcept { return static_cast<int>(type_); }
    QString Naam() const;
    bool IsAangevinkt() const noexcept { return aangevinkt_; }
    void SetIsAangevinkt(bool aan);
    void MeldNaamGewijzigd() { emit naamChanged(); }

signals:
    void naamChanged();
    void isAangevinktChanged();

private:
    AspecPatroonType type_;
    std::function<void()> gewijzigd_;
    bool aangevinkt_ = true;
};

} // namespace vdv
