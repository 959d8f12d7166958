#pragma once

// One point that stands in another house in the right wheel than in the left one: its
// glyph and its two house numbers (1 to 12).

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class HuisVerschilRij {
    Q_GADGET
    QML_VALUE_TYPE(huisVerschilRij)
    Q_PROPERTY(QString symbool MEMBER Symbool CONSTANT)
    Q_PROPERTY(int huisLinks MEMBER HuisLinks CONSTANT)
    Q_PROPERTY(int huisRechts MEMBER HuisRechts CONSTANT)

public:
    QString Symbool;
    int HuisLinks = 0;
    int HuisRechts = 0;

    bool operator==(const HuisVerschilRij&) const = default;
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::HuisVerschilRij)
