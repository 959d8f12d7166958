/*
 * Builds a directed graph of receptions and places its nodes on a ring. BouwNetwerk gathers the
 * edges from three inputs and counts the incoming ones per point, then derives the nodes from
 * those edges, so a point without a reception gets no node. BerekenPosities reads only the nodes
 * of that result. Neither method keeps state.
 */
#include "services/klassiek/ReceptieRingLayoutBerekenaar.h"

#include "core/base/Enum.h"
#include "core/models/technieken/ReceptieSterkte.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vdv {

ReceptieNetwerkData ReceptieRingLayoutBerekenaar::BouwNetwerk(
    std::span<const WederzijdseReceptie> wederzijds, std::span<const PartieleReceptie> partieel,
    const std::map<AstroPoint, std::string>& namen, std::span<const std::pair<AstroPoint, AstroPoint>> antiscia)
{
    std::vector<ReceptieEdge> edges;
    // Ends up as the number of edges that arrive at each point: with A and B mutual and C received
    // by A, A counts 2, B 1, and C has no entry and reads as 0 below.
    std::map<AstroPoint, int> ontvangen;
    for (const auto& r : wederzijds) {
        const int sterkte = ReceptieSterkte(r.Type);
        edges.push_back({r.PuntA, r.PuntB, r.Type, sterkte, true, false});
        edges.push_back({r.PuntB, r.PuntA, r.Type, sterkte, true, false});
        ++ontvangen[r.PuntA];
        ++ontvangen[r.PuntB];
    }
    for (const auto& r : partieel) {
        edges.push_back({r.OntvangenPunt, r.OntvangerPunt, r.Type, ReceptieSterkte(r.Type), false, false});
        ++ontvangen[r.OntvangerPunt];
    }
    for (const auto& [a, b] : antiscia) {
        // An antiscion has no reception type, so it goes in as Gezicht with strength 1; the last
        // flag is what tells it from a real Gezicht.
        edges.push_back({a, b, ReceptieType::Gezicht, 1, true, true});
        edges.push_back({b, a, ReceptieType::Gezicht, 1, true, true});
        ++ontvangen[a];
        ++ontvangen[b];
    }

    std::vector<ReceptieKnoop> knopen;
    auto voegToe = [&](AstroPoint p) {
        if (std::any_of(knopen.begin(), knopen.end(), [p](const ReceptieKnoop& k) { return k.Punt == p; })) return;
        const auto naam = namen.find(p);
        const auto teller = ontvangen.find(p);
        knopen.push_back(
            {p, naam != namen.end() ? naam->second : NaamOfGetal(p), teller != ontvangen.end() ? teller->second : 0});
    };
    for (const auto& e : edges) {
        voegToe(e.Van);
        voegToe(e.Naar);
    }
    return ReceptieNetwerkData{std::move(knopen), std::move(edges)};
}

std::map<AstroPoint, std::pair<double, double>>
ReceptieRingLayoutBerekenaar::BerekenPosities(const ReceptieNetwerkData& data)
{
    std::vector<AstroPoint> punten;
    for (const auto& k : data.Knopen) punten.push_back(k.Punt);
    std::stable_sort(punten.begin(), punten.end(),
                     [](AstroPoint a, AstroPoint b) { return AlsGetal(a) < AlsGetal(b); });

    std::map<AstroPoint, std::pair<double, double>> posities;
    const std::size_t n = punten.size();
    if (n == 1) {
        posities[punten[0]] = {0.5, 0.5};
        return posities;
    }
    for (std::size_t i = 0; i < n; ++i) {
        // The quarter turn back puts the first node at the top: of four nodes the first lands at
        // (0.5, 0.08) and the second at (0.92, 0.5).
        const double hoek =
            static_cast<double>(i) * 2.0 * std::numbers::pi / static_cast<double>(n) - std::numbers::pi / 2.0;
        posities[punten[i]] = {0.5 + 0.42 * std::cos(hoek), 0.5 + 0.42 * std::sin(hoek)};
    }
    return posities;
}

} // namespace vdv
