#pragma once

// The milestone families of the life line, each one search after the other on the
// primitives of LevenslijnZoektochten: they choose targets, windows and constants, decide
// what an answer means and build the records. The returns, squares and oppositions of
// Jupiter, Saturn and Uranus come back as candidates (a raw date, the target longitude,
// the ordinal, whether it is the estimate), which the life line refines into milestones;
// every other family gives finished milestones, end milestones included.
//
// Constants: a Saturn period of 29.457 years, a Uranus period of 84.011, a look-back of
// 1600 days before an expected date, the Neptune square sought at ages 28 to 54 (fallback
// 41.2), the Pluto square at 28 to 97 and its trine at 42 to 124, the Chiron return at 47
// to 53 (fallback 50.7), all with an orb of one degree; a nodal period of 18.613 years (the
// first opposition at 9.3065), searched two years either side of each expected age; the
// progressed lunation sampled every half year of age; solar returns sought from 300 days
// after the last one, lunar returns from 25 days. A period of 60 days or more gets an end
// milestone.
//
// Used by one computation on any number of threads at once; no state of its own.

#include "core/enums/AstroPoint.h"
#include "core/enums/MijlpaalType.h"
#include "core/models/entiteiten/Radix.h"
#include "core/models/technieken/LevenslijnMijlpaal.h"
#include "core/time/DateTimeOffset.h"
#include "services/levenslijn/LevenslijnZoektochten.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vdv {

// A milestone found by a search but not yet refined. `BerekenLabelLeeftijd` gives the age
// label for the final date (for some families always none).
struct MijlpaalKandidaat {
    AstroPoint Planeet = AstroPoint::Zon;
    double DoelLongitude = 0.0;
    DateTimeOffset RuweDatum;
    bool IsGeschat = false;
    MijlpaalType Type = MijlpaalType::JupiterReturn;
    std::int32_t Ordinaal = 0;
    std::function<std::optional<std::int32_t>(const DateTimeOffset&)> BerekenLabelLeeftijd;
};

class LevenslijnFamilies {
public:
    // The three series of Saturn to its own place besides the returns.
    enum class SaturnusKwadrantFractie { Eerste = 0, Oppositie = 1, Derde = 2 };

    static constexpr double SaturnusPeriodeJaren = 29.457;
    static constexpr double UranusPeriodeJaren = 84.011;
    static constexpr double JupiterPeriodeJaren = 11.862;
    static constexpr double KnoopPeriodeJaren = 18.613;
    static constexpr double EersteKnoopOppositieJaren = 9.3065;
    static constexpr double MinPeriodeMetEindeDagen = 60.0;

    LevenslijnFamilies(const LevenslijnZoektochten& zoek, const Radix& radix, DateTimeOffset geboorte,
                       DateTimeOffset einde, int aantalJaren)
        : zoek_(zoek), radix_(radix), geboorte_(geboorte), einde_(einde), aantalJaren_(aantalJaren)
    {
    }

    // The end kind of a kind that has one (the returns, squares, oppositions and trines of
    // the core), else none.
    static std::optional<MijlpaalType> EindeTypeVoor(MijlpaalType type) noexcept;
    // A refined candidate as milestones: dated at the entry into its orb period when that
    // lasts 60 days or more (an end milestone then marks the exit), else at its raw date; the
    // passages attached when there are several; an estimate as it is. Nothing dated after
    // `einde` (an end milestone after it is dropped, its start kept).
    static std::vector<LevenslijnMijlpaal> MaakMijlpalen(const MijlpaalKandidaat& k,
                                                         const std::optional<std::vector<DateTimeOffset>>& doorgangen,
                                                         const std::optional<OrbPeriode>& periode,
                                                         const DateTimeOffset& einde);

    // The age at `moment` in whole years: rounded to the nearest, halves to the even one.
    std::optional<std::int32_t> AfgerondeLeeftijd(const DateTimeOffset& moment) const;
    // Truncated toward zero.
    std::int32_t Leeftijd(const DateTimeOffset& moment) const;
    // "natal, geboorte yyyy-MM-dd".
    std::string NatalContext() const;
    // The natal longitude of the point in the positions, or none with the warning of a
    // missing point; a missing point is noted for Ontbrekend.
    std::optional<double> NatalLengte(std::span<const PuntPositie> posities, AstroPoint punt) const;
    // The natal points that could not be had, each once, in the order they were missed.
    std::vector<AstroPoint> Ontbrekend() const;

    // ---- Candidates -------------------------------------------------------------------------

    // Every return of the body from birth over the span; `label` numbered by the ordinal.
    std::vector<MijlpaalKandidaat> GeketendeReturns(AstroPoint lichaam, MijlpaalType type, bool metLeeftijd,
                                                    double natal, double periodeJaren) const;
    std::vector<MijlpaalKandidaat> SaturnusKwadrantReeks(MijlpaalType type, SaturnusKwadrantFractie fractie,
                                                         double natal, double deelVanPeriode, double hoek) const;
    std::optional<MijlpaalKandidaat> UranusKwadrant(MijlpaalType type, std::int32_t ordinaal, double natal,
                                                    double hoek) const;

    // ---- Finished milestones ------------------------------------------------------------------

    std::vector<LevenslijnMijlpaal> Neptunus(double natal) const;
    // The square (90°, ages 28 to 97) or the trine (120°, ages 42 to 124) of Pluto; nothing
    // without natal Pluto.
    std::vector<LevenslijnMijlpaal> Pluto(bool driehoek) const;
    std::vector<LevenslijnMijlpaal> Chiron() const;
    // Returns first, then oppositions.
    std::vector<LevenslijnMijlpaal> Nodaal(AstroPoint knoop) const;
    std::vector<LevenslijnMijlpaal> ProgressieveMaan(bool metVierkanten) const;
    // Solar and lunar returns and, with the Sun, the firdaria block.
    std::vector<LevenslijnMijlpaal> SolaarLunaar(bool zonneReturns, bool maanReturns, bool firdaria) const;

    struct Fase {
        double Leeftijd;
        MijlpaalType Type;
    };
    std::vector<Fase> ProgressieveMaanFases(bool metVierkanten) const;

private:
    // The milestones of an aspect period (Neptune, Pluto): its begin and, when it lasts 60
    // days or more, its end.
    void VanPeriode(std::vector<LevenslijnMijlpaal>& uit, AstroPoint lichaam, double natal, double hoek,
                    const OrbPeriode& periode, MijlpaalType beginType, MijlpaalType eindeType) const;

    const LevenslijnZoektochten& zoek_;
    const Radix& radix_;
    DateTimeOffset geboorte_;
    DateTimeOffset einde_;
    int aantalJaren_;
    mutable std::mutex slot_;
    mutable std::vector<AstroPoint> ontbrekend_;
};

} // namespace vdv
