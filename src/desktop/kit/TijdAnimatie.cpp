/*
 * Derives speeds, button texts and the next moment without keeping any state: the caller passes in
 * the texts, the direction and the moment. One constant table supplies both the selector's choices
 * and the step behind each of them.
 */
#include "desktop/kit/TijdAnimatie.h"

#include "core/base/Fouten.h"

#include <array>
#include <string_view>

namespace vdv {

namespace {

struct Snelheid {
    std::string_view Code;
    std::string_view (IAppStrings::*Naam)() const;
    std::int64_t Ticks;
};

constexpr std::int64_t Dag = TimeSpan::TicksPerDay;

// The row order is the order of the selector, and StandaardSnelheid (4) counts on "dag" being the
// fifth row. Naam points to a member function, so the same row gives its label in whichever
// language is passed in.
constexpr std::array<Snelheid, 8> snelheden{{
    {"seconde", &IAppStrings::SnelheidSeconde, TimeSpan::TicksPerSecond},
    {"10seconden", &IAppStrings::SnelheidTienSeconden, 10 * TimeSpan::TicksPerSecond},
    {"minuut", &IAppStrings::SnelheidMinuut, TimeSpan::TicksPerMinute},
    {"uur", &IAppStrings::SnelheidUur, TimeSpan::TicksPerHour},
    {"dag", &IAppStrings::SnelheidDag, Dag},
    {"week", &IAppStrings::SnelheidWeek, 7 * Dag},
    {"maand", &IAppStrings::SnelheidMaand, 30 * Dag},
    {"jaar", &IAppStrings::SnelheidJaar, 365 * Dag},
}};

} // namespace

std::vector<SnelheidsKeuze> TijdAnimatie::Snelheden(const IAppStrings& teksten)
{
    std::vector<SnelheidsKeuze> lijst;
    lijst.reserve(snelheden.size());
    for (const Snelheid& s : snelheden) lijst.push_back({std::string(s.Code), std::string((teksten.*s.Naam)())});
    return lijst;
}

TimeSpan TijdAnimatie::Stap(const std::optional<SnelheidsKeuze>& snelheid)
{
    // Only the code is compared, so a choice labelled in an earlier language still finds its step:
    // "week" gives 7 * Dag whatever its Naam says.
    if (snelheid)
        for (const Snelheid& s : snelheden)
            if (s.Code == snelheid->Code) return TimeSpan::FromTicks(s.Ticks);
    return TimeSpan::FromTicks(Dag);
}

std::string TijdAnimatie::VooruitKnopTekst(int richting)
{
    return richting > 0 ? "\u25A0" : "\u25B6";
}

std::string TijdAnimatie::AchteruitKnopTekst(int richting)
{
    return richting < 0 ? "\u25A0" : "\u25C0";
}

std::string TijdAnimatie::VooruitKnopTip(int richting, const IAppStrings& teksten)
{
    return std::string(richting > 0 ? teksten.TijdAnimatieStoppen() : teksten.TijdAnimatieAfspelen());
}

std::string TijdAnimatie::AchteruitKnopTip(int richting, const IAppStrings& teksten)
{
    return std::string(richting < 0 ? teksten.TijdAnimatieStoppen() : teksten.TijdAnimatieAchteruitAfspelen());
}

std::optional<DateTimeOffset> TijdAnimatie::VolgendMoment(const DateTimeOffset& moment, TimeSpan stap, int richting)
{
    try {
        // A direction of 0 moves forwards, like a positive one. Only the out-of-range error
        // becomes an empty result; other exceptions reach the caller.
        return richting < 0 ? moment.Subtract(stap) : moment.Add(stap);
    } catch (const ArgumentBuitenBereikFout&) {
        return std::nullopt;
    }
}

} // namespace vdv
