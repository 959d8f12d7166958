#pragma once

// The fixed rule book of classical rulership: domicile, exaltation, detriment and fall
// per planet, triplicity rulers (Dorothean and Ptolemaic), four tables of terms, three
// tables of decans (faces), and the essential-dignity score of a planet at a
// longitude. The tables are not configurable; settings only choose between them.
// Everything is built once and never changes, so any thread may read it.
//
// Longitudes are degrees. Operations that turn a longitude into a sign give an absent
// result for NaN or an infinity (lots and events produce those when the geometry has
// no answer); none of them throws for a finite longitude or a sign 0..11.

#include "core/base/Record.h"
#include "core/calculation/DecanaatInfo.h"
#include "core/calculation/DignityScore.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/DecanatenSysteem.h"
#include "core/enums/TermenSysteem.h"
#include "core/enums/Zodiac.h"

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vdv {

class EssentieleDigniteiten {
public:
    // One term (bound): from the previous entry's end (0 for the first) up to but not
    // including Einde, in whole degrees within the sign.
    struct Term {
        int Einde = 0;
        AstroPoint Heerser = AstroPoint::Zon;
        VDV_RECORD(Term, Einde, Heerser)
    };

    struct TriplicititeitsHeerserDrietal {
        AstroPoint Dag = AstroPoint::Zon;
        AstroPoint Nacht = AstroPoint::Zon;
        AstroPoint Participerend = AstroPoint::Zon;
        VDV_RECORD(TriplicititeitsHeerserDrietal, Dag, Nacht, Participerend)
    };

    struct DagNachtHeersers {
        AstroPoint Dag = AstroPoint::Zon;
        AstroPoint Nacht = AstroPoint::Zon;
        VDV_RECORD(DagNachtHeersers, Dag, Nacht)
    };

    // An exaltation: the sign and its traditional whole degree.
    struct Verhoging {
        Zodiac Teken = Zodiac::Ram;
        int Graad = 0;
        VDV_RECORD(Verhoging, Teken, Graad)
    };

    EssentieleDigniteiten() = delete;

    // Rulers of a sign; absent for a value outside the twelve signs.
    static std::optional<AstroPoint> TraditioneleHeerser(Zodiac teken) noexcept;
    static std::optional<AstroPoint> ModerneHeerser(Zodiac teken) noexcept;
    // Dorothean day, night and participating ruler.
    static std::optional<TriplicititeitsHeerserDrietal> TriplicititeitsHeersers(Zodiac teken) noexcept;
    // Ptolemaic day and night ruler; the caller picks the one for the sect.
    static std::optional<DagNachtHeersers> ParticiperendeHeerser(Zodiac teken) noexcept;
    // The planet exalted in the sign (Knoop for Tweelingen); absent for Leeuw,
    // Schorpioen, Boogschutter and Waterman.
    static std::optional<AstroPoint> VerhogingsHeerser(Zodiac teken) noexcept;
    // The planet in fall in the sign (Knoop for Boogschutter); absent for Tweelingen,
    // Leeuw, Waterman and Stier.
    static std::optional<AstroPoint> ValPlaneet(Zodiac teken) noexcept;

    // The planet tables themselves (empty or absent for a point without an entry).
    static std::span<const Zodiac> DomicilieTekens(AstroPoint planeet) noexcept;
    static std::span<const Zodiac> DetrimentTekens(AstroPoint planeet) noexcept;
    static std::optional<Verhoging> VerhogingVan(AstroPoint planeet) noexcept;
    static std::optional<Zodiac> ValTekenVan(AstroPoint planeet) noexcept;

    // The five terms of a sign in the table the system selects (Egyptisch and Davuvi:
    // Egyptian; Ptolemaeisch; Chaldeeuws: the day or night table; anything else:
    // Egyptian). Empty for a sign outside 0..11.
    static std::span<const Term> TermenVoorTeken(int teken, TermenSysteem systeem, bool isDag) noexcept;

    // The ruler of the term holding the longitude.
    static std::optional<AstroPoint> TermHeerser(TermenSysteem systeem, bool isDag, double lengte) noexcept;

    // The term boundaries strictly inside the arc from start over lengte degrees,
    // normalised to [0, 360) and sorted ascending (so on an arc across 0° Ram the ones
    // after 0° come first). Sign boundaries are included. Empty for lengte <= 0 and for
    // a non-finite start or lengte.
    static std::vector<double> TermGrenzenInBoog(TermenSysteem systeem, bool isDag, double start, double lengte);

    // The three decan rulers of a sign under a system; empty for a sign outside 0..11.
    static std::span<const AstroPoint> DecanHeersers(DecanatenSysteem systeem, Zodiac teken) noexcept;

    // The essential-dignity score. The flags stand for the settings: DecanatenSysteem
    // Modern, TripliciteitSysteem Ptolemaeisch, TermenSysteem Ptolemaeisch and
    // DecanatenSysteem Indisch. The score of an undefined longitude has no meaning, so
    // NaN or an infinity raises ArgumentFout.
    static DignityScore BerekenScore(AstroPoint planeet, bool isDag, bool moderneDecanaten,
                                     bool ptolemaeischeTripliciteit, bool ptolemaeischeTermen, bool indischeDecanaten,
                                     double lengte);

    // The decan of a longitude: the Indian table when indisch is set (whatever modern
    // says), else the modern one when modern is set, else the Chaldean faces.
    static std::optional<DecanaatInfo> BepaalDecanaat(bool modern, bool indisch, double lengte) noexcept;

    // The navamsa (ninth-part) sign of a longitude.
    static std::optional<Zodiac> NavamsaTeken(double lengte) noexcept;
};

} // namespace vdv
