#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/models/analyse/ScoreBijdrage.h"

#include <map>
#include <memory>
#include <string>

namespace vdv {

// The breakdown of one almuten computation. The two maps are shared and read-only, and
// like list fields they compare by instance: two details with equal scores but distinct
// map objects are different records. A default detail holds the shared empty maps.
struct AlmutenScoreDetail {
    using ScoreKaart = std::shared_ptr<const std::map<AstroPoint, int>>;
    using BijdrageKaart = std::shared_ptr<const std::map<AstroPoint, Lijst<ScoreBijdrage>>>;

    AstroPoint Winnaar = AstroPoint::Zon;
    std::string WinnaarNaam;
    int WinnaarScore = 0;
    ScoreKaart ScorePerKandidaat = LegeScores();
    BijdrageKaart Bijdragen = LegeBijdragen();

    static const ScoreKaart& LegeScores()
    {
        static const ScoreKaart leeg = std::make_shared<const std::map<AstroPoint, int>>();
        return leeg;
    }
    static const BijdrageKaart& LegeBijdragen()
    {
        static const BijdrageKaart leeg = std::make_shared<const std::map<AstroPoint, Lijst<ScoreBijdrage>>>();
        return leeg;
    }

    VDV_RECORD(AlmutenScoreDetail, Winnaar, WinnaarNaam, WinnaarScore, ScorePerKandidaat, Bijdragen)
};

} // namespace vdv
