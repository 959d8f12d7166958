#pragma once

// One on/off flag per drawable layer of the chart wheel. Every setter goes through Set,
// which stores a changed value and then tells the listeners which property changed, so
// an open settings panel and the wheel follow each toggle at once. Setting a flag to the
// value it has already does nothing.
//
// Listeners are kept in an immutable list that subscribing and unsubscribing replace by
// compare-and-swap, so those two are safe from any thread; the flags themselves belong to
// the user-interface thread, and the notification runs synchronously on the thread that
// calls the setter.

#include "core/serialization/JsonVelden.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace vdv {

// Property name, JSON key (by the key rule) and default, in declaration order.
#define VDV_LAGEN(X)                                                                                                   \
    X(ZodiacRing, true)                                                                                                \
    X(ZodiacSymbols, true)                                                                                             \
    X(DegreeMarkers, true)                                                                                             \
    X(Houses, true)                                                                                                    \
    X(McIcAssen, true)                                                                                                 \
    X(AscDscAssen, true)                                                                                               \
    X(HouseNumbers, true)                                                                                              \
    X(Planets, true)                                                                                                   \
    X(PlanetDegrees, false)                                                                                            \
    X(Aspects, true)                                                                                                   \
    X(AntisciaRing, false)                                                                                             \
    X(AntisciaLines, false)                                                                                            \
    X(ContraAntisciaRing, false)                                                                                       \
    X(ContraAntisciaLines, false)                                                                                      \
    X(HuiscuspLijnen, true)                                                                                            \
    X(KreeftSteenbok, false)                                                                                           \
    X(RamWeegschaal, false)                                                                                            \
    X(VasteSterren, false)

class LayerVisibility {
public:
    // Called with the object whose flag changed and the property name ("Planets").
    using Luisteraar = std::function<void(const LayerVisibility& afzender, std::string_view eigenschap)>;

    LayerVisibility() = default;
    // A member-wise copy that also carries the listeners registered at this moment.
    LayerVisibility(const LayerVisibility& bron);
    LayerVisibility& operator=(const LayerVisibility&) = delete;

    std::shared_ptr<LayerVisibility> Clone() const { return std::make_shared<LayerVisibility>(*this); }

#define VDV_LAAG_TOEGANG(Naam, standaard)                                                                              \
    bool Naam() const noexcept                                                                                         \
    {                                                                                                                  \
        return Naam##_;                                                                                                \
    }                                                                                                                  \
    void Zet##Naam(bool waarde)                                                                                        \
    {                                                                                                                  \
        Set(Naam##_, waarde, #Naam);                                                                                   \
    }
    VDV_LAGEN(VDV_LAAG_TOEGANG)
#undef VDV_LAAG_TOEGANG

    // Returns a token for Opzeggen.
    std::uint64_t Abonneer(Luisteraar luisteraar);
    void Opzeggen(std::uint64_t token);

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
#define VDV_LAAG_VELD(Naam, standaard)                                                                                 \
    v.Eigenschap(::vdv::json::SleutelVan<#Naam>(), r, &LayerVisibility::Naam, &LayerVisibility::Zet##Naam);
        VDV_LAGEN(VDV_LAAG_VELD)
#undef VDV_LAAG_VELD
    }

private:
    struct Abonnement {
        std::uint64_t Token;
        Luisteraar Functie;
    };
    using Abonnementen = std::vector<Abonnement>;

    template <class T> void Set(T& veld, T waarde, std::string_view naam)
    {
        if (veld == waarde) return;
        veld = waarde;
        Meld(naam);
    }
    void Meld(std::string_view naam) const;

#define VDV_LAAG_VELDDECL(Naam, standaard) bool Naam##_ = standaard;
    VDV_LAGEN(VDV_LAAG_VELDDECL)
#undef VDV_LAAG_VELDDECL

    std::atomic<std::shared_ptr<const Abonnementen>> luisteraars_{};
};

} // namespace vdv
