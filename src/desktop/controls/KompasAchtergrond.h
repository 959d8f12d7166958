#pragma once

// The picture a user lays under the local-space compass (a floor plan, a photograph),
// read from its file at a bounded size: a picture whose longer side is above the maximum is
// decoded straight at the reduced size (the reader scales while it decodes, so a large
// photograph is never held whole), one within it at its own size. A file whose header
// announces more than the reader's pixel limit is refused before anything is decoded.
// Safe on any thread; throws IoFout for a missing, unreadable or undecodable file.

#include <QImage>
#include <QSize>
#include <string>

namespace vdv {

class KompasAchtergrond {
public:
    KompasAchtergrond() = delete;

    static constexpr int MaximaleZijde = 1600;
    // A picture's announced size above this many pixels is refused unread.
    static constexpr long long MaximaalAantalPixels = 400LL * 1000 * 1000;

    // The size the picture is decoded at: within `maximum` on its longer side, each side at
    // least 1, the proportions kept (4000 × 1000 gives 1600 × 400).
    static QSize DoelGrootte(QSize bron, int maximum);
    static QImage DecodeerGeschaald(const std::string& pad, int maximum = MaximaleZijde);
};

} // namespace vdv
