#pragma once

// A small dictionary that keeps its entries in insertion order, as the settings file
// stores them (the point and aspect visibility maps, the colour maps). Lookups are
// linear: these maps hold a few dozen entries at most. Replacing the value of an
// existing key keeps its place; a new key goes to the end.

#include "core/base/Fouten.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace vdv {

template <class K, class V> class GeordendeMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    GeordendeMap() = default;
    GeordendeMap(std::initializer_list<value_type> paren)
    {
        for (const auto& p : paren) Zet(p.first, p.second);
    }

    std::size_t size() const noexcept { return paren_.size(); }
    bool empty() const noexcept { return paren_.empty(); }
    iterator begin() noexcept { return paren_.begin(); }
    iterator end() noexcept { return paren_.end(); }
    const_iterator begin() const noexcept { return paren_.begin(); }
    const_iterator end() const noexcept { return paren_.end(); }

    const V* Zoek(const K& sleutel) const
    {
        for (const auto& p : paren_)
            if (p.first == sleutel) return &p.second;
        return nullptr;
    }
    V* Zoek(const K& sleutel)
    {
        for (auto& p : paren_)
            if (p.first == sleutel) return &p.second;
        return nullptr;
    }
    bool Bevat(const K& sleutel) const { return Zoek(sleutel) != nullptr; }

    // Sets the value of a key: in place when present, else as a new last entry.
    void Zet(const K& sleutel, V waarde)
    {
        if (V* bestaand = Zoek(sleutel)) {
            *bestaand = std::move(waarde);
        } else {
            paren_.emplace_back(sleutel, std::move(waarde));
        }
    }

    bool Verwijder(const K& sleutel)
    {
        auto it = std::find_if(paren_.begin(), paren_.end(), [&](const value_type& p) { return p.first == sleutel; });
        if (it == paren_.end()) return false;
        paren_.erase(it);
        return true;
    }

    void Leeg() noexcept { paren_.clear(); }

    // The value of a key, added with a default value when absent.
    V& operator[](const K& sleutel)
    {
        if (V* bestaand = Zoek(sleutel)) return *bestaand;
        paren_.emplace_back(sleutel, V{});
        return paren_.back().second;
    }

    const V& at(const K& sleutel) const
    {
        if (const V* bestaand = Zoek(sleutel)) return *bestaand;
        throw SleutelNietGevondenFout("Sleutel niet gevonden in de map");
    }

    // Equal when the same entries stand in the same order.
    friend bool operator==(const GeordendeMap& a, const GeordendeMap& b) { return a.paren_ == b.paren_; }

private:
    std::vector<value_type> paren_;
};

} // namespace vdv
