#pragma once

// The rules of moving a shown moment through time, shared by every screen that steps or
// plays a chart (TijdAnimatieViewModel applies them): the eight speeds with their fixed
// steps, the glyphs and tool tips of the two play buttons, when a press stops playing, and
// the next moment of a step.
//
// Steps are fixed durations, not calendar units: a month is 30 days and a year 365 days,
// so a year step across a leap day lands one calendar day earlier. A speed that is not
// chosen, or whose code is none of the eight, steps one day.

#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"
#include "localization/IAppStrings.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

// One speed of the selector: its fixed key and its label in the language of the moment it
// was made. Two choices are the same speed when their keys are equal.
struct SnelheidsKeuze {
    std::string Code;
    std::string Naam;

    friend bool operator==(const SnelheidsKeuze& a, const SnelheidsKeuze& b) { return a.Code == b.Code; }
};

class TijdAnimatie {
public:
    TijdAnimatie() = delete;

    // The position of "dag" in Snelheden: the speed a screen starts with.
    static constexpr std::size_t StandaardSnelheid = 4;
    // The pause between two steps of playing, after the step's recomputation has ended.
    static constexpr std::chrono::milliseconds SpeelPauze{1200};

    // "seconde", "10seconden", "minuut", "uur", "dag", "week", "maand", "jaar", labelled in
    // the given texts; a new list on every call.
    static std::vector<SnelheidsKeuze> Snelheden(const IAppStrings& teksten);
    // The step of a speed; one day for none or an unknown code.
    static TimeSpan Stap(const std::optional<SnelheidsKeuze>& snelheid);

    // "■" while playing forwards (direction above 0), else "▶".
    static std::string VooruitKnopTekst(int richting);
    // "■" while playing backwards (direction below 0), else "◀".
    static std::string AchteruitKnopTekst(int richting);
    static std::string VooruitKnopTip(int richting, const IAppStrings& teksten);
    static std::string AchteruitKnopTip(int richting, const IAppStrings& teksten);
    // A press in the direction that is playing stops it.
    static bool MoetStoppen(int lopend, int gevraagd) noexcept { return lopend == gevraagd; }
    // The moment plus the step (minus it for a direction below 0), its offset kept; none
    // when that falls outside the representable dates.
    static std::optional<DateTimeOffset> VolgendMoment(const DateTimeOffset& moment, TimeSpan stap, int richting);
};

} // namespace vdv
