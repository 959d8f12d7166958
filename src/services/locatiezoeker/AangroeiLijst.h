#pragma once

// A list that only grows at its end, whose elements never move: one thread appends, and any
// thread may use an element that the appending thread has told it about (through a release
// and acquire of its own, such as the count of a PlaatsVerdeler run), with no lock. The
// elements live in blocks of 64, 128, 256, ... that are never given up before the list goes.
//
// Thread safety: only the appending thread calls EmplaceBack and Grootte; operator[] may be
// called from any thread for an element appended before it was told about.

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <memory>
#include <utility>

namespace vdv {

template <class T> class AangroeiLijst {
public:
    AangroeiLijst() = default;
    AangroeiLijst(const AangroeiLijst&) = delete;
    AangroeiLijst& operator=(const AangroeiLijst&) = delete;
    ~AangroeiLijst()
    {
        for (std::size_t i = 0; i < grootte_; ++i) std::destroy_at(&(*this)[i]);
        std::allocator<T> toewijzer;
        for (std::size_t b = 0; b < blokken_.size(); ++b)
            if (T* blok = blokken_[b].load(std::memory_order_relaxed)) toewijzer.deallocate(blok, BlokGrootte(b));
    }

    template <class... Args> T& EmplaceBack(Args&&... args)
    {
        const auto [b, o] = Plaats(grootte_);
        T* blok = blokken_[b].load(std::memory_order_relaxed);
        if (blok == nullptr) {
            blok = std::allocator<T>().allocate(BlokGrootte(b));
            blokken_[b].store(blok, std::memory_order_release);
        }
        T* element = std::construct_at(blok + o, std::forward<Args>(args)...);
        ++grootte_;
        return *element;
    }

    std::size_t Grootte() const noexcept { return grootte_; }

    T& operator[](std::size_t i) noexcept
    {
        const auto [b, o] = Plaats(i);
        return blokken_[b].load(std::memory_order_acquire)[o];
    }
    const T& operator[](std::size_t i) const noexcept
    {
        const auto [b, o] = Plaats(i);
        return blokken_[b].load(std::memory_order_acquire)[o];
    }

private:
    static constexpr std::size_t Eerste = 64;

    static constexpr std::size_t BlokGrootte(std::size_t b) noexcept { return Eerste << b; }
    // Block b holds the elements from Eerste * (2^b - 1) on.
    static constexpr std::pair<std::size_t, std::size_t> Plaats(std::size_t i) noexcept
    {
        const auto b = static_cast<std::size_t>(std::bit_width(i / Eerste + 1) - 1);
        return {b, i - Eerste * ((std::size_t{1} << b) - 1)};
    }

    // Enough blocks for any number of elements that fits in memory.
    std::array<std::atomic<T*>, 48> blokken_{};
    std::size_t grootte_ = 0;
};

} // namespace vdv
