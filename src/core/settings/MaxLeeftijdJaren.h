#pragma once

// The age in years up to which the circumambulation periods run. A value that is not
// greater than 0 (0, negative, NaN) becomes 90, whenever one is stored: on creation, on
// a copy with a new value, and when read from JSON (also when the key is absent).

#include <cstddef>
#include <functional>
#include <ostream>

namespace vdv {

class MaxLeeftijdJaren {
public:
    static constexpr double Standaard = 90.0;

    constexpr MaxLeeftijdJaren(double jaren = Standaard) noexcept // NOLINT(google-explicit-constructor)
        : jaren_(jaren > 0 ? jaren : Standaard)
    {
    }
    constexpr operator double() const noexcept { return jaren_; } // NOLINT(google-explicit-constructor)
    constexpr double Waarde() const noexcept { return jaren_; }

    using JsonKern = double;
    constexpr double NaarKern() const noexcept { return jaren_; }
    static constexpr MaxLeeftijdJaren UitKern(double jaren) noexcept { return MaxLeeftijdJaren(jaren); }

    friend std::size_t HashWaarde(const MaxLeeftijdJaren& m) noexcept { return std::hash<double>{}(m.jaren_); }
    friend std::ostream& operator<<(std::ostream& os, const MaxLeeftijdJaren& m) { return os << m.jaren_; }

private:
    double jaren_;
};

} // namespace vdv
