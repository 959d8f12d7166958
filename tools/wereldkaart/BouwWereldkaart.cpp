// Turns the Natural Earth land outline of the world-atlas package (TopoJSON, object
// "land") into the GeoJSON the world maps read: a FeatureCollection of "Polygon"
// features, one per outer ring, each with its "bbox" (min longitude, min latitude, max
// longitude, max latitude). Holes (lakes) are left out; the maps fill the land only.
//
//   vdv_wereldkaart <land-110m.json> <ne_110m_land.geojson>
//   vdv_wereldkaart --leeg <ne_110m_land.geojson>     (an empty collection)
//
// Writes through a ".tmp" beside the target; exits non-zero on any failure.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using Punt = std::pair<double, double>;

std::vector<std::vector<Punt>> DecodeerBogen(const json& topo)
{
    double sx = 1, sy = 1, tx = 0, ty = 0;
    const bool gekwantiseerd = topo.contains("transform");
    if (gekwantiseerd) {
        const auto& t = topo.at("transform");
        sx = t.at("scale").at(0).get<double>();
        sy = t.at("scale").at(1).get<double>();
        tx = t.at("translate").at(0).get<double>();
        ty = t.at("translate").at(1).get<double>();
    }
    std::vector<std::vector<Punt>> bogen;
    for (const auto& boog : topo.at("arcs")) {
        std::vector<Punt> punten;
        double x = 0, y = 0;
        for (const auto& p : boog) {
            if (gekwantiseerd) {
                x += p.at(0).get<double>();
                y += p.at(1).get<double>();
                punten.emplace_back(x * sx + tx, y * sy + ty);
            } else {
                punten.emplace_back(p.at(0).get<double>(), p.at(1).get<double>());
            }
        }
        bogen.push_back(std::move(punten));
    }
    return bogen;
}

std::vector<Punt> Ring(const json& boogIndices, const std::vector<std::vector<Punt>>& bogen)
{
    std::vector<Punt> ring;
    for (const auto& i : boogIndices) {
        const int index = i.get<int>();
        const bool omgekeerd = index < 0;
        const auto nr = static_cast<std::size_t>(omgekeerd ? ~index : index);
        if (nr >= bogen.size()) throw std::runtime_error("boog " + std::to_string(index) + " bestaat niet");
        std::vector<Punt> boog = bogen[nr];
        if (omgekeerd) std::reverse(boog.begin(), boog.end());
        // Consecutive arcs share their joining point.
        ring.insert(ring.end(), boog.begin() + (ring.empty() ? 0 : 1), boog.end());
    }
    return ring;
}

// A ring that crosses the antimeridian jumps by about 360 degrees of longitude between
// two points; drawn as it is, its fill runs across the whole map. Such a ring is made
// continuous (longitudes beyond 180 on its eastern side), which the maps draw in place
// and in their world copies. A ring around a pole (Antarctica) does not close when made
// continuous and stays as it is.
std::vector<Punt> Doorlopend(const std::vector<Punt>& ring)
{
    std::vector<Punt> uit;
    uit.reserve(ring.size());
    double verschuiving = 0;
    bool gesprongen = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (i > 0) {
            const double stap = ring[i].first - ring[i - 1].first;
            if (stap > 180) {
                verschuiving -= 360;
                gesprongen = true;
            } else if (stap < -180) {
                verschuiving += 360;
                gesprongen = true;
            }
        }
        uit.emplace_back(ring[i].first + verschuiving, ring[i].second);
    }
    if (!gesprongen || std::abs(verschuiving) > 1e-9) return ring;
    // Keep the western side in [-180, 180]: shift the whole ring when it lies beyond.
    double min = uit.front().first;
    for (const auto& p : uit) min = std::min(min, p.first);
    if (min < -180)
        for (auto& p : uit) p.first += 360;
    return uit;
}

double Afgerond(double v)
{
    return std::round(v * 1e5) / 1e5;
}

json Feature(const std::vector<Punt>& ring)
{
    double minLon = 180, minLat = 90, maxLon = -180, maxLat = -90;
    json coords = json::array();
    for (const auto& [lon, lat] : ring) {
        minLon = std::min(minLon, lon);
        maxLon = std::max(maxLon, lon);
        minLat = std::min(minLat, lat);
        maxLat = std::max(maxLat, lat);
        coords.push_back({Afgerond(lon), Afgerond(lat)});
    }
    return {{"type", "Feature"},
            {"bbox", {Afgerond(minLon), Afgerond(minLat), Afgerond(maxLon), Afgerond(maxLat)}},
            {"properties", json::object()},
            {"geometry", {{"type", "Polygon"}, {"coordinates", json::array({coords})}}}};
}

void Schrijf(const std::string& doel, const json& collectie)
{
    std::filesystem::create_directories(std::filesystem::path(doel).parent_path());
    const std::string tmp = doel + ".tmp";
    {
        std::ofstream uit(tmp, std::ios::binary | std::ios::trunc);
        uit << collectie.dump();
        uit.flush();
        if (!uit) throw std::runtime_error("kon " + tmp + " niet schrijven");
    }
    std::filesystem::rename(tmp, doel);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc != 3) {
            std::cerr << "gebruik: vdv_wereldkaart <land-110m.json | --leeg> <uit.geojson>\n";
            return 2;
        }
        json features = json::array();
        std::size_t punten = 0;
        if (std::string(argv[1]) != "--leeg") {
            std::ifstream in(argv[1], std::ios::binary);
            if (!in) throw std::runtime_error(std::string("kon ") + argv[1] + " niet openen");
            const json topo = json::parse(in);
            const auto bogen = DecodeerBogen(topo);
            const auto& land = topo.at("objects").at("land");
            const auto voegToe = [&](const json& geometrie) {
                const auto type = geometrie.at("type").get<std::string>();
                const auto polygoon = [&](const json& ringen) {
                    if (ringen.empty()) return;
                    const auto ring = Doorlopend(Ring(ringen.at(0), bogen));
                    if (ring.size() < 4) return;
                    punten += ring.size();
                    features.push_back(Feature(ring));
                };
                if (type == "Polygon")
                    polygoon(geometrie.at("arcs"));
                else if (type == "MultiPolygon")
                    for (const auto& p : geometrie.at("arcs")) polygoon(p);
            };
            if (land.at("type") == "GeometryCollection") {
                for (const auto& g : land.at("geometries")) voegToe(g);
            } else {
                voegToe(land);
            }
        }
        Schrijf(argv[2], {{"type", "FeatureCollection"}, {"features", features}});
        std::cout << "vdv_wereldkaart: " << features.size() << " polygonen, " << punten << " punten\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "vdv_wereldkaart: " << e.what() << "\n";
        return 1;
    }
}
