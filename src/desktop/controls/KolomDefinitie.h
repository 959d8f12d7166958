#pragma once

// One column of a KolomRaster: a width in pixels or a proportional share ("*"; n* takes n
// shares of the room the pixel columns leave), and a minimum width in pixels. Screens set
// and read these as the code of a grid's column definitions would: a splitter drag or a
// restore writes new widths here, a layout that hides a panel sets a column to 0 pixels.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class KolomDefinitie : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double breedte READ Breedte WRITE SetBreedte NOTIFY gewijzigd)
    Q_PROPERTY(Eenheid eenheid READ EenheidVan WRITE SetEenheid NOTIFY gewijzigd)
    Q_PROPERTY(double minimum READ Minimum WRITE SetMinimum NOTIFY gewijzigd)

public:
    enum class Eenheid { Pixels, Ster };
    Q_ENUM(Eenheid)

    explicit KolomDefinitie(QObject* ouder = nullptr) : QObject(ouder) {}

    double Breedte() const noexcept { return breedte_; }
    Eenheid EenheidVan() const noexcept { return eenheid_; }
    double Minimum() const noexcept { return minimum_; }
    bool IsSter() const noexcept { return eenheid_ == Eenheid::Ster; }

    void SetBreedte(double breedte);
    void SetEenheid(Eenheid eenheid);
    void SetMinimum(double minimum);
    // Width and unit at once, announced once.
    void Zet(double breedte, Eenheid eenheid);

    Q_INVOKABLE void zetPixels(double breedte) { Zet(breedte, Eenheid::Pixels); }
    Q_INVOKABLE void zetSter(double aandelen) { Zet(aandelen, Eenheid::Ster); }

signals:
    void gewijzigd();

private:
    double breedte_ = 1.0;
    Eenheid eenheid_ = Eenheid::Ster;
    double minimum_ = 0.0;
};

} // namespace vdv
