#pragma once

#include "core/wereldkaart/KaartProjectie.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vdv {

// A point in fractional tile coordinates (256 pixels per tile).
struct TegelPunt {
    double X = 0.0;
    double Y = 0.0;
};

// A point on the screen, in pixels from the top-left corner of the map.
struct SchermPunt {
    float X = 0.0F;
    float Y = 0.0F;
};

struct LatLon {
    double Lat = 0.0;
    double Lon = 0.0;
};

struct TegelIndex {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// One tile to draw: its column and row in the grid, and which copy of the world it
// belongs to (0 the central one, -1 the copy to its west, ...).
struct ZichtbareTegel {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t WereldOffset = 0;
    bool operator==(const ZichtbareTegel&) const = default;
};

// The tiles around a map centre, computed as they are read (rows top to bottom, columns
// left to right, columns unclamped so that each visible copy of the world has its own).
class ZichtbareTegelReeks {
public:
    class Iterator {
    public:
        using value_type = ZichtbareTegel;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const ZichtbareTegelReeks* reeks, int kolom, int rij) : reeks_(reeks), kolom_(kolom), rij_(rij) {}
        ZichtbareTegel operator*() const;
        Iterator& operator++();
        Iterator operator++(int)
        {
            Iterator oud = *this;
            ++*this;
            return oud;
        }
        bool operator==(const Iterator& ander) const { return kolom_ == ander.kolom_ && rij_ == ander.rij_; }

    private:
        const ZichtbareTegelReeks* reeks_ = nullptr;
        int kolom_ = 0;
        int rij_ = 0;
    };

    ZichtbareTegelReeks(int z, double cLat, double cLon, double w, double h);
    Iterator begin() const;
    Iterator end() const;

private:
    int n_ = 1;
    int kolomVan_ = 0;
    int kolomTot_ = 0;
    int rijVan_ = 0;
    int rijTot_ = 0;
};

struct SchermRechthoek {
    float Links = 0.0F;
    float Boven = 0.0F;
    float Rechts = 0.0F;
    float Onder = 0.0F;
};

// The projection of the world maps onto the 256-pixel tile grid of slippy-map servers:
// at zoom z the world is 2^z tiles wide; in Web Mercator as many high, in the
// equirectangular projection half as many (one degree the same number of pixels both
// ways). The map centre (cLat, cLon) is drawn at (w/2, h/2). Pure functions, any thread.
class TileProjectie {
public:
    TileProjectie() = delete;

    static constexpr int TegelGrootte = 256;

    static TegelPunt NaarTegelF(int z, double lat, double lon);
    // Column wrapped into 0..n-1, row clamped to 0..n-1.
    static TegelIndex NaarTegelXY(int z, double lat, double lon);
    static SchermPunt NaarScherm(int z, double lat, double lon, double cLat, double cLon, double w, double h);
    // The longitude is not normalised: a point west of the central copy gives one below -180.
    static LatLon SchermNaarLatLon(int z, double x, double y, double cLat, double cLon, double w, double h);

    static TegelPunt NaarTegelFEqui(int z, double lat, double lon);
    static SchermPunt NaarSchermEqui(int z, double lat, double lon, double cLat, double cLon, double w, double h);
    static LatLon SchermNaarLatLonEqui(int z, double x, double y, double cLat, double cLon, double w, double h);

    static SchermPunt NaarScherm(int z, KaartProjectie projectie, double lat, double lon, double cLat, double cLon,
                                 double w, double h);
    static LatLon SchermNaarLatLon(int z, KaartProjectie projectie, double x, double y, double cLat, double cLon,
                                   double w, double h);

    // The screen rectangle of one Web Mercator tile in the copy `wereldOffset` of the world.
    static SchermRechthoek TegelRect(int tegelX, int tegelY, int z, int wereldOffset, double cLat, double cLon,
                                     double w, double h);

    // The tiles around the centre that cover a w × h map, rows top to bottom, columns
    // left to right, computed as the sequence is read. At low zoom one tile comes
    // several times, once per visible copy of the world.
    static ZichtbareTegelReeks ZichtbareTegels(int z, double cLat, double cLon, double w, double h);

    // The copies of the world that a w-wide view around longitude cLon shows (0 the central
    // one, -1 the copy to its west, ...), west to east: every vector layer (land, lines,
    // labels) and the click test go over these, so the map goes on across ±180° at any zoom.
    static std::vector<int> WereldKopieen(int z, double cLon, double w);

    // The change of centre (dLat, dLon) that moves the map content by (dx, dy) pixels.
    static LatLon PixelsDeltaNaarLatLon(int z, KaartProjectie projectie, double dx, double dy, double cLat, double cLon,
                                        double w, double h);
};

} // namespace vdv
