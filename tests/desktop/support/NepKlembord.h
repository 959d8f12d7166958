#pragma once

// A clipboard in memory for screen tests: it keeps the last text it took, or refuses every
// text while `Bezig` is set (another program holding the clipboard); `Pogingen` counts the
// texts it was offered. It takes pictures only when `NeemtAfbeeldingen` is set.

#include "desktop/diensten/ClipboardHelper.h"

#include <QImage>
#include <QString>
#include <optional>

namespace vdv::testhulp {

class NepKlembord final : public IKlembord {
public:
    bool Bezig = false;
    bool NeemtAfbeeldingen = false;
    int Pogingen = 0;
    std::optional<QString> Inhoud;

    bool ZetTekst(const QString& t) override
    {
        ++Pogingen;
        if (Bezig) return false;
        Inhoud = t;
        return true;
    }
    bool ZetAfbeelding(const QImage&) override { return NeemtAfbeeldingen && !Bezig; }
    std::optional<QString> LeesTekst(bool& bezig) override
    {
        bezig = Bezig;
        return Bezig ? std::nullopt : Inhoud;
    }
};

} // namespace vdv::testhulp
