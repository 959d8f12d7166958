#pragma once

// Lookups of one point in a list of positions. Both take the first position of the
// point in list order, so a list that holds a point twice answers with the earlier one.

#include "core/enums/AstroPoint.h"
#include "core/models/chart/PuntPositie.h"

#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>

namespace vdv {

template <class R>
concept PuntPositieReeks =
    std::ranges::input_range<R> && std::is_same_v<std::remove_cvref_t<std::ranges::range_reference_t<R>>, PuntPositie>;

struct PuntPositieExtensions final {
    PuntPositieExtensions() = delete;

    // True and the first position of `punt`; false and a default position (Zon, all
    // numbers 0) when the list has none.
    static bool TryFindByPunt(std::span<const PuntPositie> posities, AstroPoint punt, PuntPositie& gevonden)
    {
        for (const PuntPositie& p : posities) {
            if (p.Punt == punt) {
                gevonden = p;
                return true;
            }
        }
        gevonden = PuntPositie{};
        return false;
    }

    // Any other sequence (a filtered view, a set, a single-pass range) is walked once.
    template <PuntPositieReeks R>
    requires(!std::is_convertible_v<const R&, std::span<const PuntPositie>>) static bool TryFindByPunt(
        R&& posities, AstroPoint punt, PuntPositie& gevonden)
    {
        for (auto&& p : posities) {
            if (p.Punt == punt) {
                gevonden = p;
                return true;
            }
        }
        gevonden = PuntPositie{};
        return false;
    }

    static std::optional<PuntPositie> FindByPunt(std::span<const PuntPositie> posities, AstroPoint punt)
    {
        PuntPositie gevonden;
        if (TryFindByPunt(posities, punt, gevonden)) return gevonden;
        return std::nullopt;
    }

    template <PuntPositieReeks R>
    requires(!std::is_convertible_v<const R&, std::span<const PuntPositie>>) static std::optional<
        PuntPositie> FindByPunt(R&& posities, AstroPoint punt)
    {
        PuntPositie gevonden;
        if (TryFindByPunt(std::forward<R>(posities), punt, gevonden)) return gevonden;
        return std::nullopt;
    }
};

} // namespace vdv
