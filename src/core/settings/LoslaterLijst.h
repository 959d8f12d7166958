#pragma once

// The releasers that circumambulate through the bounds. Never null: a missing or null
// list becomes a new list Ascendant, Zon, Maan, LotVanFortuin; an empty list stays empty.
// Two lists are equal when they hold the same members in the same order (the hash
// agrees); a copy shares the read-only list of the record it was copied from.

#include "core/base/Lijst.h"
#include "core/enums/CircumambulatieLoslater.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <vector>

namespace vdv {

class LoslaterLijst {
public:
    LoslaterLijst() : lijst_(StandaardLijst()) {}
    LoslaterLijst(Lijst<CircumambulatieLoslater> lijst)
        : lijst_(std::move(lijst)) {} // NOLINT(google-explicit-constructor)
    LoslaterLijst(std::initializer_list<CircumambulatieLoslater> leden) : lijst_(leden) {}

    // Ascendant, Zon, Maan, LotVanFortuin, as a new list.
    static Lijst<CircumambulatieLoslater> StandaardLijst()
    {
        return Lijst<CircumambulatieLoslater>(std::vector<CircumambulatieLoslater>{
            CircumambulatieLoslater::Ascendant, CircumambulatieLoslater::Zon, CircumambulatieLoslater::Maan,
            CircumambulatieLoslater::LotVanFortuin});
    }

    const Lijst<CircumambulatieLoslater>& AlsLijst() const noexcept { return lijst_; }
    std::size_t size() const noexcept { return lijst_.size(); }
    bool empty() const noexcept { return lijst_.empty(); }
    auto begin() const noexcept { return lijst_.begin(); }
    auto end() const noexcept { return lijst_.end(); }
    CircumambulatieLoslater operator[](std::size_t i) const { return lijst_[i]; }

    using JsonKern = std::optional<Lijst<CircumambulatieLoslater>>;
    JsonKern NaarKern() const { return lijst_; }
    static LoslaterLijst UitKern(JsonKern lijst) { return lijst ? LoslaterLijst(*lijst) : LoslaterLijst(); }

    friend bool operator==(const LoslaterLijst& a, const LoslaterLijst& b) { return a.lijst_.ZelfdeInhoud(b.lijst_); }
    friend std::size_t HashWaarde(const LoslaterLijst& l) noexcept
    {
        std::size_t h = l.lijst_.size();
        for (auto lid : l.lijst_) h = h * 31 + static_cast<std::size_t>(AlsGetal(lid));
        return h;
    }
    friend std::ostream& operator<<(std::ostream& os, const LoslaterLijst& l)
    {
        os << '[';
        bool eerste = true;
        for (auto lid : l.lijst_) {
            if (!eerste) os << ", ";
            eerste = false;
            os << lid;
        }
        return os << ']';
    }

private:
    Lijst<CircumambulatieLoslater> lijst_;
};

} // namespace vdv
