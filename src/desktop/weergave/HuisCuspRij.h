#pragma once

// One house cusp of a chart's house table: its label ("Huis 7"), its position in degrees
// within the sign and the modern and classical rulers of the cusp's sign.

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class HuisCuspRij {
    Q_GADGET
    QML_VALUE_TYPE(huisCuspRij)
    Q_PROPERTY(int huis MEMBER Huis CONSTANT)
    Q_PROPERTY(QString label MEMBER Label CONSTANT)
    Q_PROPERTY(QString position MEMBER Position CONSTANT)
    Q_PROPERTY(QString modernHeerser MEMBER ModernHeerser CONSTANT)
    Q_PROPERTY(QString klassiekHeerser MEMBER KlassiekHeerser CONSTANT)
    Q_PROPERTY(bool toonModernHeerser MEMBER ToonModernHeerser CONSTANT)
    Q_PROPERTY(bool toonKlassiekHeerser MEMBER ToonKlassiekHeerser CONSTANT)

public:
    HuisCuspRij() = default;
    HuisCuspRij(int huis, QString label, QString modernHeerser, QString klassiekHeerser, bool toonModern,
                bool toonKlassiek, double longitude);

    int Huis = 0;
    QString Label;
    double Longitude = 0.0;
    QString Position;
    QString ModernHeerser;
    QString KlassiekHeerser;
    bool ToonKlassiekHeerser = false;
    bool ToonModernHeerser = false;
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::HuisCuspRij)
