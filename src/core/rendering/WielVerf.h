#pragma once

// How a figure is painted: colour (32-bit ARGB), fill or stroke, stroke width, line cap
// and join, anti-aliasing. A value made for one figure; surfaces only read it. The
// defaults (butt cap, miter join) are those of the usual 2D libraries, so a surface
// maps each member straight onto its own pen.

#include "core/base/Enum.h"
#include "core/base/Record.h"

#include <cstdint>

namespace vdv {

#define VDV_VERFSTIJL_LEDEN(X) X(Vullen, 0) X(Lijn, 1) X(LijnEnVullen, 2)
VDV_ENUM(VerfStijl, VDV_VERFSTIJL_LEDEN)

#define VDV_LIJNEINDE_LEDEN(X) X(Plat, 0) X(Rond, 1) X(Vierkant, 2)
VDV_ENUM(LijnEinde, VDV_LIJNEINDE_LEDEN)

#define VDV_LIJNHOEK_LEDEN(X) X(Punt, 0) X(Rond, 1) X(Schuin, 2)
VDV_ENUM(LijnHoek, VDV_LIJNHOEK_LEDEN)

struct WielVerf {
    std::uint32_t Kleur = 0xFF000000u; // ARGB
    VerfStijl Stijl = VerfStijl::Vullen;
    float LijnDikte = 0.0f; // pixels; 0 is the thinnest line the device draws
    bool AntiAlias = true;
    LijnEinde Einde = LijnEinde::Plat;
    LijnHoek Hoek = LijnHoek::Punt;

    bool Vult() const noexcept { return Stijl != VerfStijl::Lijn; }
    bool Lijnt() const noexcept { return Stijl != VerfStijl::Vullen; }
    std::uint8_t Alpha() const noexcept { return static_cast<std::uint8_t>(Kleur >> 24); }

    static WielVerf Vulling(std::uint32_t kleur) noexcept { return WielVerf{.Kleur = kleur}; }
    static WielVerf Streek(std::uint32_t kleur, float dikte) noexcept
    {
        return WielVerf{.Kleur = kleur, .Stijl = VerfStijl::Lijn, .LijnDikte = dikte};
    }

    // `kleur` with its alpha replaced.
    static constexpr std::uint32_t MetAlpha(std::uint32_t kleur, std::uint8_t alpha) noexcept
    {
        return (kleur & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha) << 24);
    }
    VDV_RECORD(WielVerf, Kleur, Stijl, LijnDikte, AntiAlias, Einde, Hoek)
};

} // namespace vdv
