#pragma once

// One column of a KolomRaster: a width in pixels or a proportional share ("*"; n* takes n
// shares of the room the pixel columns leave), and a minimum width in pixels. Screens set
// and read these as the code of a grid's column definitions would: a splitter drag or a
// restore writes new widths here, a layout that hides a panel sets a column to 0 pixels.
// A column with a legible width (`leesbaar`, the wheel's) gives way where the grid leaves it
// less: it and the columns that belong to it (`hoortBij`, its splitter) take 0 pixels, the
// proportional columns share their room, and `geweken` says so until the room comes back.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class KolomDefinitie : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double breedte READ Breedte WRITE SetBreedte NOTIFY gewijzigd)
    Q_PROPERTY(Eenheid eenheid READ EenheidVan WRITE SetEenheid NOTIFY gewijzigd)
    Q_PROPERTY(double minimum READ Minimum WRITE SetMinimum NOTIFY gewijzigd)
    // The narrowest width at which the column's content is legible; 0: none.
    Q_PROPERTY(double leesbaar READ Leesbaar WRITE SetLeesbaar NOTIFY gewijzigd)
    // The index of the column this one gives way with; -1: none.
    Q_PROPERTY(int hoortBij READ HoortBij WRITE SetHoortBij NOTIFY gewijzigd)
    Q_PROPERTY(bool geweken READ IsGeweken NOTIFY gewekenGewijzigd)

public:
    enum class Eenheid { Pixels, Ster };
    Q_ENUM(Eenheid)

    explicit KolomDefinitie(QObject* ouder = nullptr) : QObject(ouder) {}

    double Breedte() const noexcept { return breedte_; }
    Eenheid EenheidVan() const noexcept { return eenheid_; }
    double Minimum() const noexcept { return minimum_; }
    bool IsSter() const noexcept { return eenheid_ == Eenheid::Ster; }
    double Leesbaar() const noexcept { return leesbaar_; }
    int HoortBij() const noexcept { return hoortBij_; }
    bool IsGeweken() const noexcept { return geweken_; }

    void SetBreedte(double breedte);
    void SetEenheid(Eenheid eenheid);
    void SetMinimum(double minimum);
    void SetLeesbaar(double leesbaar);
    void SetHoortBij(int kolom);
    // Set by the grid that places the column.
    void ZetGeweken(bool geweken);
    // Width and unit at once, announced once.
    void Zet(double breedte, Eenheid eenheid);

    Q_INVOKABLE void zetPixels(double breedte) { Zet(breedte, Eenheid::Pixels); }
    Q_INVOKABLE void zetSter(double aandelen) { Zet(aandelen, Eenheid::Ster); }

signals:
    void gewijzigd();
    void gewekenGewijzigd();

private:
    double breedte_ = 1.0;
    Eenheid eenheid_ = Eenheid::Ster;
    double minimum_ = 0.0;
    double leesbaar_ = 0.0;
    int hoortBij_ = -1;
    bool geweken_ = false;
};

} // namespace vdv
