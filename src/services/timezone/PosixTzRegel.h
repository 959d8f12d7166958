#pragma once

// The POSIX TZ rule that closes a compiled zone file (the footer line of a TZif file of
// version 2 or later, such as "CET-1CEST,M3.5.0,M10.5.0/3"). It describes the zone for
// every instant after the last transition stored in the file. The system's zone files
// stop listing transitions in 2037, and the zone library reads only the listed ones, so
// without this rule every later summer would be reported as winter time.
//
// Instants are whole seconds since 1970-01-01T00:00Z; offsets are seconds east of
// Greenwich (the opposite sign of the POSIX text, which counts west).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vdv {

class PosixTzRegel {
public:
    // One stretch of constant offset.
    struct Interval {
        std::int64_t Begin = 0; // first second in force; INT64_MIN when unbounded
        std::int64_t Einde = 0; // first second no longer in force; INT64_MAX when unbounded
        std::int32_t OffsetSeconden = 0;
        bool IsZomertijd = false;
        std::string Afkorting;
    };

    // Reads a rule text. Throws FormaatFout when it is not a valid POSIX TZ rule; an
    // empty text is no rule either.
    static PosixTzRegel Lees(std::string_view tekst);

    // The footer rule of a TZif file's contents: the text between the last two line
    // feeds. None when the file is of version 1, has no footer or an unreadable one.
    static std::optional<PosixTzRegel> UitTzifInhoud(std::string_view inhoud);

    bool HeeftZomertijd() const noexcept { return zomer_.has_value(); }

    // The first seconds of the years -9999 and 10000: the rule is worked out for instants
    // between them. Before and after, the stretch in force at the edge goes on.
    static constexpr std::int64_t MinSeconden = -377705203200;
    static constexpr std::int64_t MaxSeconden = 253402300800;

    // The interval in force at an instant; any int64 is accepted.
    Interval OpMoment(std::int64_t seconden) const;

private:
    // When in a year a change happens: the day rule and the local time of day.
    struct Wissel {
        enum class Soort { Juliaans, NulGebaseerd, MaandWeekDag } SoortDag = Soort::MaandWeekDag;
        int Dag = 0;                      // Jn: 1..365; n: 0..365; M: weekday 0 (Sunday) .. 6
        int Maand = 0;                    // M only: 1..12
        int Week = 0;                     // M only: 1..5, 5 = the last one of the month
        std::int32_t TijdSeconden = 7200; // local time of the change; may be negative or beyond a day

        // Seconds since the epoch of local midnight of the change day in `jaar`.
        std::int64_t DagBeginLokaal(int jaar) const;
    };
    struct Zomer {
        std::string Afkorting;
        std::int32_t OffsetSeconden = 0;
        Wissel Start; // from standard to summer time
        Wissel Eind;  // from summer time back
    };

    std::string standaardAfkorting_;
    std::int32_t standaardOffset_ = 0;
    std::optional<Zomer> zomer_;
};

} // namespace vdv
