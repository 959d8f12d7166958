/*
 * The setters first bring a value into range, then compare it with the stored one, and signal only
 * a real change. KolomRaster lays out again on `gewijzigd`, so a repeated value costs no layout.
 */
#include "desktop/controls/KolomDefinitie.h"

#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

// NaN and infinity become 0 as well as negatives; a NaN would never equal the stored value and
// would spoil the sums of widths.
double Geldig(double w)
{
    return std::isfinite(w) ? std::max(w, 0.0) : 0.0;
}

} // namespace

void KolomDefinitie::SetBreedte(double breedte)
{
    Zet(breedte, eenheid_);
}

void KolomDefinitie::SetEenheid(Eenheid eenheid)
{
    Zet(breedte_, eenheid);
}

void KolomDefinitie::Zet(double breedte, Eenheid eenheid)
{
    breedte = Geldig(breedte);
    if (breedte == breedte_ && eenheid == eenheid_) return;
    breedte_ = breedte;
    eenheid_ = eenheid;
    emit gewijzigd();
}

void KolomDefinitie::SetMinimum(double minimum)
{
    minimum = Geldig(minimum);
    if (minimum == minimum_) return;
    minimum_ = minimum;
    emit gewijzigd();
}

void KolomDefinitie::SetLeesbaar(double leesbaar)
{
    leesbaar = Geldig(leesbaar);
    if (leesbaar == leesbaar_) return;
    leesbaar_ = leesbaar;
    emit gewijzigd();
}

void KolomDefinitie::SetHoortBij(int kolom)
{
    kolom = std::max(kolom, -1);
    if (kolom == hoortBij_) return;
    hoortBij_ = kolom;
    emit gewijzigd();
}

void KolomDefinitie::ZetGeweken(bool geweken)
{
    if (geweken == geweken_) return;
    geweken_ = geweken;
    // A signal of its own: the grid sets this flag during its layout, and `gewijzigd` would start
    // that layout again.
    emit gewekenGewijzigd();
}

} // namespace vdv
