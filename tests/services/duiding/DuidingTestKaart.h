#pragma once

// What the interpretation tests share: cells that stand in for the compiled tables (so a test
// knows every text it meets), and small charts.

#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "services/duiding/DuidingTekstCel.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace vdv::test {

// Every cell empty but the ones a test sets.
class TestCellen {
public:
    TestCellen& Zet(DuidingTabel tabel, int index, std::string tekst, int taal = 0, int deel = 0)
    {
        cellen_[{tabel, taal, index, deel}] = std::move(tekst);
        return *this;
    }

    DuidingCellen Bron() const
    {
        return [this](DuidingTabel tabel, int taal, int index, int deel) -> std::string_view {
            const auto it = cellen_.find({tabel, taal, index, deel});
            return it == cellen_.end() ? std::string_view() : std::string_view(it->second);
        };
    }

private:
    std::map<std::tuple<DuidingTabel, int, int, int>, std::string> cellen_;
};

inline PuntPositie Op(AstroPoint punt, double lengte)
{
    return PuntPositie{.Punt = punt, .Longitude = lengte};
}

// Twelve equal houses from `ascendant`.
inline std::vector<HuisCusp> GelijkeHuizen(double ascendant)
{
    std::vector<HuisCusp> uit;
    for (int h = 1; h <= 12; ++h) uit.push_back({h, std::fmod(ascendant + (h - 1) * 30.0, 360.0)});
    return uit;
}

inline Aspect Tussen(AstroPoint a, AstroPoint b, AspectType soort, double orb = 1.0)
{
    return Aspect{.Type = soort, .PuntA = a, .PuntB = b, .Orb = orb};
}

} // namespace vdv::test
