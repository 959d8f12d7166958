#pragma once

// The key spaces of the interpretation text tables in data/interpretation/. Every table is a
// flat list of cells in the order of its file's rows; these functions give the place of a key
// in that list. The build tool that checks the files and compiles them into the program walks
// the same lists in the same order, so the two always agree.

#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/ChartType.h"
#include "core/models/analyse/DuidingThema.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace vdv {

// One table, one file.
enum class DuidingTabel : int {
    NatalAspectPairs,
    ReturnAspectPairs,
    NatalHouseReport,
    NatalHouseNarrative,
    ReturnHouseReport,
    ReturnHouseNarrative,
    NatalSignReport,
    NatalSignNarrative,
    ReturnSignReport,
    ReturnSignNarrative,
    SabianSymbols,
    NarrativeIntroductions,
    NarrativeNoPoints,
    NarrativeTransitions,
};

inline constexpr int kDuidingTabellen = 14;

// The languages of the tables: a column per language code, in this order.
inline constexpr std::array<std::string_view, 4> kDuidingTalen = {"nl", "en", "de", "fr"};

struct DuidingTabelSleutels {
    DuidingTabelSleutels() = delete;

    // Points of the pair tables, in the order of their values: the lower one comes first.
    static constexpr std::array<AstroPoint, 14> PaarPunten = {
        AstroPoint::Zon,     AstroPoint::Maan,     AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
        AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Uranus,    AstroPoint::Neptunus, AstroPoint::Pluto,
        AstroPoint::Knoop,   AstroPoint::Chiron,   AstroPoint::Ascendant, AstroPoint::Midhemel,
    };
    static constexpr std::array<AspectType, 6> PaarAspecten = {
        AspectType::Conjunctie, AspectType::Sextiel,  AspectType::Kwadrant,
        AspectType::Trigon,     AspectType::Quincunx, AspectType::Oppositie,
    };
    // Rows of the point-in-sign tables: the 24 text points of the interpretation.
    static constexpr std::array<AstroPoint, 24> TekenPunten = {
        AstroPoint::Zon,
        AstroPoint::Maan,
        AstroPoint::Mercurius,
        AstroPoint::Venus,
        AstroPoint::Mars,
        AstroPoint::Jupiter,
        AstroPoint::Saturnus,
        AstroPoint::Uranus,
        AstroPoint::Neptunus,
        AstroPoint::Pluto,
        AstroPoint::Knoop,
        AstroPoint::Chiron,
        AstroPoint::ZwarteMaanGemiddeld,
        AstroPoint::ZwarteMaanGecorrigeerd,
        AstroPoint::WitteMaan,
        AstroPoint::Vertex,
        AstroPoint::Ceres,
        AstroPoint::Pallas,
        AstroPoint::Juno,
        AstroPoint::Vesta,
        AstroPoint::Ascendant,
        AstroPoint::Midhemel,
        AstroPoint::ParsFortunae,
        AstroPoint::NachtPars,
    };
    // Rows of the point-in-house tables: the sign rows without the Ascendant and the Midheaven.
    static constexpr std::array<AstroPoint, 22> HuisPunten = [] {
        std::array<AstroPoint, 22> rijen{};
        std::size_t n = 0;
        for (AstroPoint p : TekenPunten)
            if (p != AstroPoint::Ascendant && p != AstroPoint::Midhemel) rijen[n++] = p;
        return rijen;
    }();
    // The chart kinds with a wording of their own, in the order of the rows.
    static constexpr std::array<ChartType, 2> Kaarten = {ChartType::Geboortekaart, ChartType::ZonneReturn};
    // Chapters of the full narrative that have a transition after them.
    static constexpr int Overgangen = 6;

    static constexpr int Paren = 91;

    // The number of cells of a table.
    static constexpr int Aantal(DuidingTabel tabel) noexcept
    {
        switch (tabel) {
        case DuidingTabel::NatalAspectPairs:
        case DuidingTabel::ReturnAspectPairs:
            return Paren * 6;
        case DuidingTabel::NatalHouseReport:
        case DuidingTabel::NatalHouseNarrative:
        case DuidingTabel::ReturnHouseReport:
        case DuidingTabel::ReturnHouseNarrative:
            return 22 * 12;
        case DuidingTabel::NatalSignReport:
        case DuidingTabel::NatalSignNarrative:
        case DuidingTabel::ReturnSignReport:
        case DuidingTabel::ReturnSignNarrative:
            return 24 * 12;
        case DuidingTabel::SabianSymbols:
            return 360;
        case DuidingTabel::NarrativeIntroductions:
        case DuidingTabel::NarrativeNoPoints:
            return 13 * 2;
        case DuidingTabel::NarrativeTransitions:
            return Overgangen * 2;
        }
        return 0;
    }

    // The place of a point in a row list, or -1.
    template <std::size_t N> static constexpr int Plaats(const std::array<AstroPoint, N>& lijst, AstroPoint p) noexcept
    {
        for (std::size_t i = 0; i < N; ++i)
            if (lijst[i] == p) return static_cast<int>(i);
        return -1;
    }

    // The cell of an unordered pair of two different pair points and a major aspect kind: the
    // pairs stand first point by first point, each with the points after it, six kinds each.
    static constexpr int PaarIndex(AstroPoint a, AstroPoint b, AspectType soort) noexcept
    {
        int i = Plaats(PaarPunten, a);
        int j = Plaats(PaarPunten, b);
        if (i < 0 || j < 0 || i == j) return -1;
        if (j < i) std::swap(i, j);
        int s = -1;
        for (std::size_t k = 0; k < PaarAspecten.size(); ++k)
            if (PaarAspecten[k] == soort) s = static_cast<int>(k);
        if (s < 0) return -1;
        constexpr int n = static_cast<int>(PaarPunten.size());
        const int paar = i * n - i * (i + 1) / 2 + (j - i - 1);
        return paar * 6 + s;
    }

    static constexpr int HuisIndex(AstroPoint punt, int huis) noexcept
    {
        const int rij = Plaats(HuisPunten, punt);
        if (rij < 0 || huis < 1 || huis > 12) return -1;
        return rij * 12 + (huis - 1);
    }

    static constexpr int TekenIndex(AstroPoint punt, int teken) noexcept
    {
        const int rij = Plaats(TekenPunten, punt);
        if (rij < 0 || teken < 0 || teken > 11) return -1;
        return rij * 12 + teken;
    }

    // Themes in the order of their values, each with its birth-chart and solar-return row.
    static constexpr int ThemaIndex(DuidingThema thema, bool zonneReturn) noexcept
    {
        const int t = static_cast<int>(thema);
        if (t < 0 || t > 12) return -1;
        return t * 2 + (zonneReturn ? 1 : 0);
    }

    static constexpr int OvergangIndex(int hoofdstuk, bool zonneReturn) noexcept
    {
        if (hoofdstuk < 0 || hoofdstuk >= Overgangen) return -1;
        return hoofdstuk * 2 + (zonneReturn ? 1 : 0);
    }

    // The language of a code: exactly "nl", "en", "de" or "fr" (ordinal, case-sensitive); any
    // other code is Dutch.
    static constexpr int TaalIndex(std::string_view code) noexcept
    {
        for (std::size_t i = 1; i < kDuidingTalen.size(); ++i)
            if (code == kDuidingTalen[i]) return static_cast<int>(i);
        return 0;
    }
};

} // namespace vdv
