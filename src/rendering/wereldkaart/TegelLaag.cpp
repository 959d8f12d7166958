/*
 * Draws the tiles at hand and asks for the others in a single pass, all while the cache's drawing
 * lock is held.
 */
#include "rendering/wereldkaart/TegelLaag.h"

#include "core/wereldkaart/TileProjectie.h"
#include "rendering/wereldkaart/ITegelBron.h"
#include "rendering/wereldkaart/TileCache.h"

namespace vdv {

void TegelLaag::Teken(QPainter& painter, int zoom, double cLat, double cLon, float breedte, float hoogte,
                      const std::shared_ptr<TileCache>& cache, ITegelBron* bron, const std::function<void()>& herteken)
{
    if (!cache) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    cache->TekenBinnenVergrendeling([&] {
        for (const auto t : TileProjectie::ZichtbareTegels(zoom, cLat, cLon, breedte, hoogte)) {
            // The world offset only moves the rectangle; the cache key leaves it out, so all
            // copies of the world share one image.
            const auto r = TileProjectie::TegelRect(t.X, t.Y, zoom, t.WereldOffset, cLat, cLon, breedte, hoogte);
            if (r.Rechts < -256.0F || r.Links > breedte + 256.0F) continue;
            // Null means either absent or requested, which is why the branch below also asks
            // IsAangevraagd.
            if (const auto beeld = cache->Probeer(zoom, t.X, t.Y)) {
                painter.drawImage(QRectF(r.Links, r.Boven, r.Rechts - r.Links, r.Onder - r.Boven), *beeld);
            } else if (bron != nullptr && !cache->IsDisposed() && !cache->IsAangevraagd(zoom, t.X, t.Y)) {
                bron->HaalOp(zoom, t.X, t.Y, cache, herteken);
            }
        }
    });
}

} // namespace vdv
