#pragma once

// The transit filter as an immutable record. The constructor refuses a period that ends
// before it starts; an empty period (Tot equal to Van) is valid. Equal when all members
// are equal (moments by instant, the point sets by instance).

#include "core/base/Record.h"
#include "core/interfaces/ITransitFilter.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

namespace vdv {

class TransitFilter final : public ITransitFilter {
public:
    TransitFilter(DateTimeOffset van, DateTimeOffset tot, bool toonCuspTransits = true, bool toonVertexTransits = false,
                  PuntenSet radixPunten = nullptr, PuntenSet transitPlaneten = nullptr);

    DateTimeOffset Van() const override { return van_; }
    DateTimeOffset Tot() const override { return tot_; }
    bool ToonCuspTransits() const override { return toonCuspTransits_; }
    bool ToonVertexTransits() const override { return toonVertexTransits_; }
    PuntenSet RadixPunten() const override { return radixPunten_; }
    PuntenSet TransitPlaneten() const override { return transitPlaneten_; }

    // Record machinery; the printed form lists Tot last.
    static constexpr std::string_view RecordNaam = "TransitFilter";
    static constexpr std::string_view RecordVeldenTekst =
        "Van, ToonCuspTransits, ToonVertexTransits, RadixPunten, TransitPlaneten, Tot";
    auto Velden() const noexcept
    {
        return std::tie(van_, toonCuspTransits_, toonVertexTransits_, radixPunten_, transitPlaneten_, tot_);
    }
    friend bool operator==(const TransitFilter& a, const TransitFilter& b)
    {
        return record::Gelijk(a.Velden(), b.Velden());
    }
    friend std::size_t HashWaarde(const TransitFilter& f) { return record::Hash(RecordNaam, f.Velden()); }
    friend std::ostream& operator<<(std::ostream& os, const TransitFilter& f)
    {
        record::Schrijf(os, f);
        return os;
    }
    std::string ToString() const { return record::NaarTekst(*this); }

private:
    DateTimeOffset van_;
    DateTimeOffset tot_;
    bool toonCuspTransits_;
    bool toonVertexTransits_;
    PuntenSet radixPunten_;
    PuntenSet transitPlaneten_;
};

} // namespace vdv
