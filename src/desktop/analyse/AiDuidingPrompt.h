#pragma once

// The plain-text prompt that asks an AI assistant of the user's choice to interpret a chart:
// an introduction, the user's focus question, the chart type, house system and sect, one line
// per point (position in its sign, retrograde mark, house), and on request a structural
// overview (ascendant ruler, dominant elements and modalities, angular planets, stellia),
// the house cusps and the major aspects with or without applying/separating.
//
// The prompt names no person, date, time or place: only the chart's positions and the
// question the user typed go into it. Nothing here sends it anywhere.
//
// Every longitude is split by GraadDelen at whole minutes, and what is looked up beside it
// (the sign, its element, modality and ruler, the house) takes the rounded longitude too, so
// a point that reads 0°00' Libra counts as Libra. A point or cusp without a value is left
// out, never written as 0° Aries; an aspect without an orb is left out.
//
// Plain standard C++; the texts come from the text object given.

#include "core/enums/ChartType.h"
#include "core/enums/HouseSystem.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vdv {

class IAppStrings;

struct AiDuidingKaart {
    std::vector<PuntPositie> Posities;
    std::vector<HuisCusp> Huizen;
    std::vector<Aspect> Aspecten;
    HouseSystem HuisSysteem = HouseSystem::Placidus;
    ChartType Type = ChartType::Geboortekaart;
    // The sect as the chart's sky tells it (beyond the polar circles too); none: told from the
    // angles among the positions.
    std::optional<bool> IsDag;
};

struct AiDuidingOpties {
    std::string Focusvraag;
    bool MetMajeureAspecten = false;
    bool MetHuiscuspen = false;
    bool MetToepassing = false; // only with the major aspects
    bool MetStructuuroverzicht = false;
};

class AiDuidingPrompt {
public:
    AiDuidingPrompt() = delete;

    // The whole prompt, lines ended by "\n", trailing white space removed.
    static std::string Bouw(const AiDuidingKaart& kaart, const AiDuidingOpties& opties, const IAppStrings& teksten);

    // The place of a point in the positions list: the planets, the centaurs, the asteroids
    // and dwarf planets, the nodes, the Moon points, the sensitive points, the lots, the
    // midpoints and last the four angles; 55 for a point the order does not name.
    static int Rang(AstroPoint punt) noexcept;

    // The house of a longitude among the cusps (HuisPlaatsing::HuisVan); 0 without cusps or
    // without a match.
    static int BepaalHuis(double lengte, std::span<const HuisCusp> huizen);

    // The focus question as it goes into the prompt: line breaks and tabs become spaces and
    // the ends are trimmed, so a pasted question cannot break the prompt's lines.
    static std::string SchoneVraag(std::string_view vraag);
};

} // namespace vdv
