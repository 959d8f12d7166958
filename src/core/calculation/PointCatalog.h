#pragma once

// The fixed catalogue of the 58 chart points: display group, glyph, table
// abbreviation, Swiss Ephemeris body number, midpoint pair and display flag, plus the
// standard point lists. Everything is built once on first use and never changes, so
// any thread may read it without a lock.
//
// Abbreviations and symbols are not unique (Maan and Mars are both "Ma", Lilith and
// LotLiefde both "Li"): look points up by AstroPoint, never by text.

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/PointCategory.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vdv {

class PointCatalog {
public:
    // The two points whose midpoint a midpoint point is.
    struct MidpointDef {
        AstroPoint PuntA = AstroPoint::Zon;
        AstroPoint PuntB = AstroPoint::Zon;
        VDV_RECORD(MidpointDef, PuntA, PuntB)
    };

    struct PointDefinition {
        AstroPoint Point = AstroPoint::Zon;
        PointCategory Category = PointCategory::KlassiekePlaneten;
        std::string Symbol; // UTF-8; private-use code points need the astrological glyph font
        std::string Abbreviation;
        std::optional<int> SeId; // absent for points derived from houses or other points
        bool IsAsteroid = false; // SeId is a minor-planet catalogue number
        std::optional<PointCatalog::MidpointDef> MidpointDef;
        bool UseCustomGlyph = false;
        VDV_RECORD(PointDefinition, Point, Category, Symbol, Abbreviation, SeId, IsAsteroid, MidpointDef,
                   UseCustomGlyph)
    };

    // Categories with their definitions in table order, the categories in order of
    // their first appearance in the table.
    using CategorieGroepen = std::vector<std::pair<PointCategory, std::vector<PointDefinition>>>;

    PointCatalog() = delete;

    // The 12 points derived from the houses or from other points.
    static const std::set<AstroPoint>& AfgeleidePunten();
    // All 58 definitions in catalogue order.
    static const std::vector<PointDefinition>& Alle();
    static const std::map<AstroPoint, PointDefinition>& PerPunt();
    static const CategorieGroepen& PerCategorie();
    // Body numbers for the 28 points the ephemeris computes; minor planets carry the
    // Swiss Ephemeris offset 10000 on their catalogue number.
    static const std::map<AstroPoint, int>& EphemerisIds();
    static const std::vector<AstroPoint>& KlassiekePlaneten();
    static const std::vector<AstroPoint>& ModernePlaneten();
    static const std::set<AstroPoint>& ModerneLichamen();
    static const std::vector<AstroPoint>& Planeten();
    // The 40 points a chart computes, in computing order.
    static const std::vector<AstroPoint>& StandaardPunten();

    // The definitions of one category; empty when it has none.
    static const std::vector<PointDefinition>& ZoekTekst(PointCategory categorie);

    // The definition of a point; null for a value that is no point.
    static const PointDefinition* Zoek(AstroPoint punt);

    // The body number of a point from EphemerisIds; absent when the ephemeris does not
    // compute it (derived points, angles, lots, midpoints).
    static std::optional<int> SwissEphNummers(AstroPoint punt);

    // True for the node or Black Moon variant the settings do not use.
    static bool IsInactieveKnoopVariant(AstroPoint punt, bool gebruikWareKnoop, bool gebruikWareZwarteMaan) noexcept;
    // True for the node or Black Moon variant the settings do use.
    static bool IsActieveKnoopVariant(AstroPoint punt, bool gebruikWareKnoop, bool gebruikWareZwarteMaan) noexcept;

    // True when the two points are the two ends of one axis of a chart (Ascendant and
    // Descendant, Midheaven and Imum Coeli, Vertex and Antivertex, a north node and its south
    // node): always opposite by construction, so no aspect of each other.
    static bool IsEenAs(AstroPoint a, AstroPoint b) noexcept;
};

} // namespace vdv
