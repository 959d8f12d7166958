#pragma once

// A number that is kept within [Min, Max] on every assignment: a value below Min is
// stored as Min, above Max as Max, anything else (NaN included) unchanged. Settings
// members whose setter clamps (backup retention, export sizes, the company block's font
// size) use it, so clamping also applies to values read from the settings file.
//
//   Begrensd<std::int32_t, 1, 3650> BewaarDagen = 30;
//   instellingen.BewaarDagen = 0;   // stores 1

#include <functional>
#include <ostream>

namespace vdv {

template <class T, T Min, T Max> class Begrensd {
public:
    static_assert(!(Max < Min), "Begrensd: Max below Min");
    using waarde_type = T;
    static constexpr T Minimum = Min;
    static constexpr T Maximum = Max;

    constexpr Begrensd(T waarde) noexcept : waarde_(Klem(waarde)) {} // NOLINT(google-explicit-constructor)
    constexpr Begrensd& operator=(T waarde) noexcept
    {
        waarde_ = Klem(waarde);
        return *this;
    }

    constexpr operator T() const noexcept { return waarde_; } // NOLINT(google-explicit-constructor)
    constexpr T Waarde() const noexcept { return waarde_; }

    // JSON: read and written as the plain number, clamped on reading like any assignment.
    using JsonKern = T;
    constexpr T NaarKern() const noexcept { return waarde_; }
    static constexpr Begrensd UitKern(T waarde) noexcept { return Begrensd(waarde); }

    static constexpr T Klem(T waarde) noexcept
    {
        if (waarde < Min) return Min;
        if (waarde > Max) return Max;
        return waarde;
    }

    friend std::size_t HashWaarde(const Begrensd& b) noexcept { return std::hash<T>{}(b.waarde_); }
    friend std::ostream& operator<<(std::ostream& os, const Begrensd& b) { return os << b.waarde_; }

private:
    T waarde_;
};

} // namespace vdv
