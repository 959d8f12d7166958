#pragma once

// An optional list field that may still lie in its store: read there the first time it
// is asked for, and from then on held like any other value. A long list of records can
// so leave out the large cells it does not show (the cached positions of every chart of
// every person) and still give each caller the same value it would have had.
//
// It behaves as std::optional<Lijst<T>>: test it, dereference it, assign a list or
// std::nullopt, reset it. Every read answers from the store once (the first), and the
// list read there is the one instance every later read gives. A failing store read
// throws to the reader and leaves the field in the store, so the next read tries again.
//
// Threads: like a plain value, a field is written by one thread at a time while nobody
// reads it; reading and copying it from several threads at once is safe, also while it
// is still in the store (the first read is made once, under a lock). The store is read
// on the thread that asks, so a field in the store is only asked for where blocking is
// allowed (on a worker, never on the user-interface thread).

#include "core/base/Lijst.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace vdv {

namespace uitgesteld {
// One of a fixed set of locks, chosen by the field's address: the first read of a field
// needs a lock, and a lock of its own in every field would weigh more than the field.
std::mutex& SlotVoor(const void* veld) noexcept;
} // namespace uitgesteld

template <class T> class UitgesteldeLijst {
public:
    using Waarde = std::optional<Lijst<T>>;

    // Where a field that is still in the store is read from; shared by many fields.
    class IBron {
    public:
        virtual ~IBron() = default;
        // The value stored under `sleutel`; none when it has none. Throws when the store
        // cannot be read.
        virtual Waarde Lees(int sleutel) const = 0;
    };

    UitgesteldeLijst() = default;
    UitgesteldeLijst(std::nullopt_t) {}                                     // NOLINT(google-explicit-constructor)
    UitgesteldeLijst(Waarde w) : waarde_(std::move(w)) {}                   // NOLINT(google-explicit-constructor)
    UitgesteldeLijst(Lijst<T> l) : waarde_(std::move(l)) {}                 // NOLINT(google-explicit-constructor)
    UitgesteldeLijst(std::vector<T> v) : waarde_(Lijst<T>(std::move(v))) {} // NOLINT(google-explicit-constructor)

    // A field whose value lies in `bron` under `sleutel`.
    static UitgesteldeLijst InBron(std::shared_ptr<const IBron> bron, int sleutel)
    {
        UitgesteldeLijst l;
        if (bron) {
            l.bron_ = std::move(bron);
            l.sleutel_ = sleutel;
            l.inBron_.store(true, std::memory_order_relaxed);
        }
        return l;
    }

    UitgesteldeLijst(const UitgesteldeLijst& ander) { ander.KopieerNaar(*this); }
    UitgesteldeLijst(UitgesteldeLijst&& ander) noexcept { ander.KopieerNaar(*this); }
    UitgesteldeLijst& operator=(const UitgesteldeLijst& ander)
    {
        if (this != &ander) ander.KopieerNaar(*this);
        return *this;
    }
    UitgesteldeLijst& operator=(UitgesteldeLijst&& ander) noexcept { return *this = std::as_const(ander); }
    UitgesteldeLijst& operator=(std::nullopt_t) noexcept
    {
        reset();
        return *this;
    }
    UitgesteldeLijst& operator=(Waarde w)
    {
        ZetWaarde(std::move(w));
        return *this;
    }
    UitgesteldeLijst& operator=(Lijst<T> l)
    {
        ZetWaarde(std::move(l));
        return *this;
    }
    UitgesteldeLijst& operator=(std::vector<T> v)
    {
        ZetWaarde(Lijst<T>(std::move(v)));
        return *this;
    }
    ~UitgesteldeLijst() = default;

    // The value, read from the store when this is the first time.
    const Waarde& Lees() const
    {
        if (inBron_.load(std::memory_order_acquire)) {
            std::lock_guard slot(uitgesteld::SlotVoor(this));
            if (inBron_.load(std::memory_order_relaxed)) {
                waarde_ = bron_->Lees(sleutel_);
                bron_.reset();
                inBron_.store(false, std::memory_order_release);
            }
        }
        return waarde_;
    }
    operator const Waarde&() const { return Lees(); } // NOLINT(google-explicit-constructor)

    // Whether the value is held here (false: it still lies in the store). Reads nothing.
    bool IsGelezen() const noexcept { return !inBron_.load(std::memory_order_acquire); }

    bool has_value() const { return Lees().has_value(); }
    explicit operator bool() const { return has_value(); }
    const Lijst<T>& operator*() const { return *Lees(); }
    const Lijst<T>* operator->() const { return &*Lees(); }
    const Lijst<T>& value() const { return Lees().value(); }
    void reset() noexcept { ZetWaarde(std::nullopt); }

    friend bool operator==(const UitgesteldeLijst& l, std::nullopt_t) { return !l.has_value(); }
    friend bool operator==(const UitgesteldeLijst& a, const UitgesteldeLijst& b) { return a.Lees() == b.Lees(); }
    friend bool operator==(const UitgesteldeLijst& l, const Waarde& w) { return l.Lees() == w; }

private:
    void ZetWaarde(Waarde w) noexcept
    {
        waarde_ = std::move(w);
        bron_.reset();
        inBron_.store(false, std::memory_order_release);
    }
    // A consistent copy, also while another thread makes the first read of this field.
    void KopieerNaar(UitgesteldeLijst& doel) const
    {
        if (!inBron_.load(std::memory_order_acquire)) {
            doel.ZetWaarde(waarde_);
            return;
        }
        std::lock_guard slot(uitgesteld::SlotVoor(this));
        doel.waarde_ = waarde_;
        doel.bron_ = bron_;
        doel.sleutel_ = sleutel_;
        doel.inBron_.store(inBron_.load(std::memory_order_relaxed), std::memory_order_release);
    }

    mutable Waarde waarde_;
    mutable std::shared_ptr<const IBron> bron_; // set while the value is in the store
    int sleutel_ = 0;
    mutable std::atomic<bool> inBron_{false};
};

} // namespace vdv
