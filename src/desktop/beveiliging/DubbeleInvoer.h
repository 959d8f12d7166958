#pragma once

// The two boxes of a new secret that is typed twice (a password, a PIN) as a dialog holds
// them: a value is wiped before it is replaced, and both are wiped when the holder goes.
// What is accepted, and how the first box is judged, is left to the dialog.

#include "desktop/beveiliging/GeheimeInvoer.h"

#include <QString>

namespace vdv {

class DubbeleInvoer {
public:
    DubbeleInvoer() = default;
    DubbeleInvoer(const DubbeleInvoer&) = delete;
    DubbeleInvoer& operator=(const DubbeleInvoer&) = delete;
    ~DubbeleInvoer() { Wis(); }

    const QString& Nieuw() const noexcept { return nieuw_; }
    const QString& Bevestiging() const noexcept { return bevestiging_; }

    // False when the box held that text already.
    bool ZetNieuw(const QString& tekst) { return Zet(nieuw_, tekst); }
    bool ZetBevestiging(const QString& tekst) { return Zet(bevestiging_, tekst); }

    void WisNieuw() { WisInvoer(nieuw_); }
    void WisBevestiging() { WisInvoer(bevestiging_); }
    void Wis()
    {
        WisNieuw();
        WisBevestiging();
    }

private:
    static bool Zet(QString& vak, const QString& tekst)
    {
        if (tekst == vak) return false;
        WisInvoer(vak);
        vak = tekst;
        return true;
    }

    QString nieuw_;
    QString bevestiging_;
};

} // namespace vdv
