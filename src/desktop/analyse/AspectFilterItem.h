#pragma once

// One aspect type of the aspect list's filter: its type, name and glyph, fixed when the
// filter is built, and whether its aspects are shown (the check box writes it).

#include "core/enums/AspectType.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class AspectFilterItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A filter item belongs to the aspect list.")
    Q_PROPERTY(int type READ TypeWaarde CONSTANT)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(QString symbool READ Symbool CONSTANT)
    Q_PROPERTY(bool zichtbaar READ Zichtbaar WRITE SetZichtbaar NOTIFY zichtbaarChanged)

public:
    AspectFilterItem(AspectType type, QString naam, QString symbool, QObject* ouder = nullptr)
        : QObject(ouder), type_(type), naam_(std::move(naam)), symbool_(std::move(symbool))
    {
    }

    AspectType Type() const noexcept { return type_; }
    int TypeWaarde() const noexcept { return static_cast<int>(type_); }
    QString Naam() const { return naam_; }
    QString Symbool() const { return symbool_; }
    bool Zichtbaar() const noexcept { return zichtbaar_; }
    void SetZichtbaar(bool zichtbaar)
    {
        if (zichtbaar == zichtbaar_) return;
        zichtbaar_ = zichtbaar;
        emit zichtbaarChanged();
    }

signals:
    void zichtbaarChanged();

private:
    AspectType type_;
    QString naam_;
    QString symbool_;
    bool zichtbaar_ = true;
};

} // namespace vdv
