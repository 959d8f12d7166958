/*
 * Turns the embedded GeoJSON land map into polygons with a bounding box, once, and draws those
 * that touch the view. Laad parses, Polygonen keeps the result or the failure for the rest of the
 * run, and Teken skips polygons out of view, projects the rest and repeats each in every visible
 * world copy.
 */
#include "rendering/wereldkaart/WereldkaartData.h"

#include "core/wereldkaart/TileProjectie.h"
#include "embedded/WereldLand.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace vdv {

namespace {

using nlohmann::json;

// Web Mercator has no pole: the land is drawn up to this latitude.
constexpr double MercatorGrens = 85.0511;

// Flattens a ring into longitude, latitude pairs: [[4,52],[5,52],[5,53]] becomes 4, 52, 5, 52, 5,
// 53. Fewer than three positions give null.
std::shared_ptr<const std::vector<float>> ExtractRing(const json& ring)
{
    if (!ring.is_array() || ring.size() < 3) return nullptr;
    auto uit = std::make_shared<std::vector<float>>(ring.size() * 2, 0.0F);
    std::size_t i = 0;
    for (const auto& positie : ring) {
        if (positie.is_array() && positie.size() >= 2) {
            (*uit)[i] = static_cast<float>(positie.at(0).get<double>());
            (*uit)[i + 1] = static_cast<float>(positie.at(1).get<double>());
        }
        // Advances for a malformed position too, which keeps the pairs aligned and leaves that one
        // at 0, 0.
        i += 2;
    }
    return uit;
}

QColor Kleur(unsigned argb)
{
    return QColor::fromRgba(argb);
}

} // namespace

// Throws on malformed JSON or when "features" is not a list; a document without "features" gives
// an empty result. Only the first ring of each polygon, its outer edge, is used, so holes are not
// kept.
std::vector<LandPolygoon> WereldkaartData::Laad(std::span<const unsigned char> geojson)
{
    const auto doc = json::parse(geojson.begin(), geojson.end());
    std::vector<LandPolygoon> uit;
    uit.reserve(200);
    if (!doc.is_object() || !doc.contains("features")) return uit;
    if (!doc.at("features").is_array()) throw std::runtime_error("\"features\" is geen lijst");
    for (const auto& feature : doc.at("features")) {
        if (!feature.contains("geometry") || !feature.at("geometry").contains("type")) continue;
        const auto& geometrie = feature.at("geometry");
        LandPolygoon box;
        // GeoJSON orders the box as west, south, east, north. Without a usable one the polygon
        // keeps the default bounds of LandPolygoon.
        if (feature.contains("bbox") && feature.at("bbox").is_array() && feature.at("bbox").size() > 3) {
            const auto& b = feature.at("bbox");
            box.MinLon = static_cast<float>(b.at(0).get<double>());
            box.MinLat = static_cast<float>(b.at(1).get<double>());
            box.MaxLon = static_cast<float>(b.at(2).get<double>());
            box.MaxLat = static_cast<float>(b.at(3).get<double>());
        }
        const auto type = geometrie.at("type").get<std::string>();
        if (!geometrie.contains("coordinates")) continue;
        const auto& coords = geometrie.at("coordinates");
        if (type == "Polygon") {
            if (coords.empty()) continue;
            if (auto ring = ExtractRing(coords.at(0))) {
                box.Coords = std::move(ring);
                uit.push_back(box);
            }
        } else if (type == "MultiPolygon") {
            // Each part becomes a polygon with its own box worked out from its points, so that
            // parts far apart are tested against the view separately.
            for (const auto& polygoon : coords) {
                if (polygoon.empty()) continue;
                auto ring = ExtractRing(polygoon.at(0));
                if (!ring) continue;
                LandPolygoon p;
                // Starts inside out, so the first point sets both ends: longitudes 4, 5, 5 end as
                // 4 to 5.
                p.MinLon = p.MinLat = 1e9F;
                p.MaxLon = p.MaxLat = -1e9F;
                for (std::size_t i = 0; i + 1 < ring->size(); i += 2) {
                    p.MinLon = std::min(p.MinLon, (*ring)[i]);
                    p.MaxLon = std::max(p.MaxLon, (*ring)[i]);
                    p.MinLat = std::min(p.MinLat, (*ring)[i + 1]);
                    p.MaxLat = std::max(p.MaxLat, (*ring)[i + 1]);
                }
                p.Coords = std::move(ring);
                uit.push_back(std::move(p));
            }
        }
    }
    return uit;
}

const std::vector<LandPolygoon>& WereldkaartData::Polygonen()
{
    // A failure is kept, so every later call fails the same way.
    static const auto geladen = []() -> std::pair<std::vector<LandPolygoon>, std::string> {
        // Caught inside the initialiser, since an exception leaving it would make the next call
        // load everything again.
        try {
            return {Laad(embedded::WereldLand()), {}};
        } catch (const std::exception& e) {
            return {{}, e.what()};
        }
    }();
    if (!geladen.second.empty())
        throw std::runtime_error("WereldkaartData: de landkaart kon niet gelezen worden: " + geladen.second);
    // The list lives as long as the program, so callers may hold on to the reference.
    return geladen.first;
}

std::vector<int> WereldkaartData::BepaalZichtbareOffsets(int zoom, double cLon, float breedte)
{
    return TileProjectie::WereldKopieen(zoom, cLon, breedte);
}

// Tests the polygon's box against the view widened by Marge on all sides.
bool WereldkaartData::Overlapt(const LandPolygoon& p, float minLon, float minLat, float maxLon, float maxLat)
{
    const float l = minLon - Marge, r = maxLon + Marge;
    if (!(p.MaxLat >= minLat - Marge && p.MinLat <= maxLat + Marge)) return false;
    if (l <= r) return p.MaxLon >= l && p.MinLon <= r;
    // The left edge lies beyond the right one, so the view crosses the antimeridian and either
    // side will do. Leaving Marge aside, a view from 170 to -170 accepts a polygon from 175 to 180
    // and rejects one from 0 to 10.
    return p.MaxLon >= l || p.MinLon <= r;
}

void WereldkaartData::Teken(QPainter& painter, int zoom, bool webMercator, double cLat, double cLon, float breedte,
                            float hoogte)
{
    // Comes before the painter is saved, as it throws when the land could not be loaded.
    const auto& polygonen = Polygonen();
    const auto projectie = webMercator ? KaartProjectie::WebMercator : KaartProjectie::Equirectangular;
    // Screen y grows downwards, so the bottom left corner gives the lowest latitude and longitude,
    // and the top right corner the highest.
    const auto linksOnder = TileProjectie::SchermNaarLatLon(zoom, projectie, 0, hoogte, cLat, cLon, breedte, hoogte);
    const auto rechtsBoven = TileProjectie::SchermNaarLatLon(zoom, projectie, breedte, 0, cLat, cLon, breedte, hoogte);
    const auto offsets = BepaalZichtbareOffsets(zoom, cLon, breedte);
    // The width of one world in pixels; at zoom 2 that is four tiles.
    const double wereld = std::ldexp(1.0, zoom) * TileProjectie::TegelGrootte;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen kust(Kleur(KustKleur), 0.6);
    painter.setPen(kust);
    painter.setBrush(Kleur(LandKleur));
    // Everything is projected relative to the centre tile once; each point then costs
    // one projection in double precision.
    QPainterPath pad;
    for (const auto& p : polygonen) {
        // The view box in longitude is wider than one world at low zoom: then every
        // polygon is in view (the box test would wrongly cross the antimeridian).
        const bool heleWereld = rechtsBoven.Lon - linksOnder.Lon >= 360.0;
        // The box is tried as it is and one world to either side, because the view may run past
        // 180 degrees: 170 to 200 misses a polygon from -180 to -170, but shifted to -190 to -160
        // it meets it.
        if (!heleWereld &&
            !Overlapt(p, static_cast<float>(linksOnder.Lon), static_cast<float>(linksOnder.Lat),
                      static_cast<float>(rechtsBoven.Lon), static_cast<float>(rechtsBoven.Lat)) &&
            !Overlapt(p, static_cast<float>(linksOnder.Lon + 360.0), static_cast<float>(linksOnder.Lat),
                      static_cast<float>(rechtsBoven.Lon + 360.0), static_cast<float>(rechtsBoven.Lat)) &&
            !Overlapt(p, static_cast<float>(linksOnder.Lon - 360.0), static_cast<float>(linksOnder.Lat),
                      static_cast<float>(rechtsBoven.Lon - 360.0), static_cast<float>(rechtsBoven.Lat)))
            continue;
        pad.clear();
        // Not null, because Laad adds a polygon only when it has a ring.
        const auto& c = *p.Coords;
        for (std::size_t i = 0; i + 1 < c.size(); i += 2) {
            double lat = c[i + 1];
            // The Mercator projection runs to infinity at the poles, so a point at -90 is drawn at
            // -85.0511.
            if (webMercator) lat = std::clamp(lat, -MercatorGrens, MercatorGrens);
            const auto s = TileProjectie::NaarScherm(zoom, projectie, lat, c[i], cLat, cLon, breedte, hoogte);
            if (i == 0)
                pad.moveTo(s.X, s.Y);
            else
                pad.lineTo(s.X, s.Y);
        }
        pad.closeSubpath();
        // The path is projected once; other copies are the same path moved by whole world widths.
        // Saving and restoring around each move keeps the shifts from adding up.
        for (int offset : offsets) {
            if (offset == 0) {
                painter.drawPath(pad);
            } else {
                painter.save();
                painter.translate(offset * wereld, 0.0);
                painter.drawPath(pad);
                painter.restore();
            }
        }
    }
    painter.restore();
}

} // namespace vdv
