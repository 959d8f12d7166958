#pragma once

// One colour scheme of the chart wheel and its side panels. Colours are text, "#" and
// six hexadecimal digits, parsed only where they are drawn. Five schemes are built in;
// the user's own schemes live in the settings root.
//
// The optional colours fall back through the Effectief members when they are unset
// (only unset falls back: an empty text is returned as it is). The keys of the three
// maps are member names of Zodiac, AstroPoint and AspectType, compared exactly.
//
// JSON: built member by member from the constructor's defaults; IsIngebouwd and every
// derived member are never written or read, so a scheme read from a file is never
// built in. A map in the file replaces the constructor's map entirely; a colour or map
// given as null reads as the empty text or an empty map.

#include "core/serialization/JsonVelden.h"
#include "core/settings/GeordendeMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace vdv {

class ColorScheme {
public:
    using KleurMap = GeordendeMap<std::string, std::string>;

    std::string Name = "Neutraal";
    bool IsIngebouwd = false; // true only for the five built-in schemes; never stored
    std::string Background = "#1E1E2E";
    std::string RingBackground = "#2A2A3E";
    std::string RingStroke = "#4A4A6A";
    std::string HouseStroke = "#5A5A7A";
    std::string AscMcStroke = "#FFFFFF";
    std::optional<std::string> AscDscKleur;
    std::optional<std::string> McIcKleur;
    std::optional<std::string> KreeftSteenbokLijnKleur;
    std::optional<std::string> RamWeegschaalLijnKleur;
    std::optional<std::string> ZielKleur;
    std::optional<std::string> VasteSterKleur;
    std::optional<std::string> ZodiacSymboolKleur;
    std::string Fire = "#8B2500";
    std::string Earth = "#2D5A1B";
    std::string Air = "#1A3A6B";
    std::string Water = "#1A4A5A";
    std::optional<KleurMap> DierenriemTekenKleuren; // by sign name ("Ram" ... "Vissen")
    std::string TextPrimary = "#E8E8F0";
    std::string TextSecondary = "#9090B0";
    std::string BuitenRingKleur = "#7EB8E0";
    std::string PatroonClusterKleur = "#FFD700";
    std::string PatroonLeegteKleur = "#66AAFF";
    KleurMap PlanetColors;                         // by point name ("Zon", "Knoop", ...)
    KleurMap AspectColors = DefaultAspectColors(); // by aspect type name ("Conjunctie", ...)

    // The default aspect colours, as a new map (two names of one operation).
    static KleurMap DefaultAspectColors();
    static KleurMap StandaardAspectKleuren() { return DefaultAspectColors(); }

    // The built-in schemes, each a new object on every call.
    static ColorScheme Neutral();       // "Neutraal"
    static ColorScheme Light();         // "Licht"
    static ColorScheme ElementColors(); // "Element (levendig)"
    static ColorScheme ZwartWitLicht(); // "Zwart-wit (licht)"
    static ColorScheme Print();         // "Afdrukken"

    // A deep copy, IsIngebouwd included; the copy's maps are its own.
    ColorScheme Clone() const { return *this; }

    // The colour of one sign: its own entry when present and not blank, else the
    // element colour the caller passes.
    std::string TekenKleur(std::string_view tekenNaam, std::string_view elementFallback) const;

    const std::string& EffectiefAscDsc() const noexcept { return AscDscKleur ? *AscDscKleur : AscMcStroke; }
    const std::string& EffectiefMcIc() const noexcept { return McIcKleur ? *McIcKleur : AscMcStroke; }
    const std::string& EffectiefZiel() const noexcept { return ZielKleur ? *ZielKleur : TextPrimary; }
    std::string EffectiefVasteSter() const { return VasteSterKleur ? *VasteSterKleur : std::string("#FFD700"); }
    const std::string& EffectiefZodiacSymbool() const noexcept
    {
        return ZodiacSymboolKleur ? *ZodiacSymboolKleur : TextPrimary;
    }
    const std::string& EffectiefKreeftSteenbok() const noexcept
    {
        return KreeftSteenbokLijnKleur ? *KreeftSteenbokLijnKleur : HouseStroke;
    }
    const std::string& EffectiefRamWeegschaal() const noexcept
    {
        return RamWeegschaalLijnKleur ? *RamWeegschaalLijnKleur : HouseStroke;
    }

    // The fixed colours of the mini bars beside the wheel; the built-in black-and-white,
    // light and neutral schemes have their own.
    std::string MiniPolariteitPositief() const;
    std::string MiniPolariteitNegatief() const;
    std::string MiniModaliteitHoofd() const;
    std::string MiniModaliteitVast() const;
    std::string MiniModaliteitBeweeglijk() const;
    std::string MiniElementenVuur() const { return IsNeutraal() ? "#C04000" : Fire; }
    std::string MiniElementenAarde() const { return IsNeutraal() ? "#3A7A25" : Earth; }
    std::string MiniElementenLucht() const { return IsNeutraal() ? "#5BA8D6" : Air; }
    std::string MiniElementenWater() const { return IsNeutraal() ? "#0B3B6E" : Water; }

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Name);
        VDV_JSON_VELD(Background);
        VDV_JSON_VELD(RingBackground);
        VDV_JSON_VELD(RingStroke);
        VDV_JSON_VELD(HouseStroke);
        VDV_JSON_VELD(AscMcStroke);
        VDV_JSON_VELD(AscDscKleur);
        VDV_JSON_VELD(McIcKleur);
        VDV_JSON_VELD(KreeftSteenbokLijnKleur);
        VDV_JSON_VELD(RamWeegschaalLijnKleur);
        VDV_JSON_VELD(ZielKleur);
        VDV_JSON_VELD(VasteSterKleur);
        VDV_JSON_VELD(ZodiacSymboolKleur);
        VDV_JSON_VELD(Fire);
        VDV_JSON_VELD(Earth);
        VDV_JSON_VELD(Air);
        VDV_JSON_VELD(Water);
        VDV_JSON_VELD(DierenriemTekenKleuren);
        VDV_JSON_VELD(TextPrimary);
        VDV_JSON_VELD(TextSecondary);
        VDV_JSON_VELD(BuitenRingKleur);
        VDV_JSON_VELD(PatroonClusterKleur);
        VDV_JSON_VELD(PatroonLeegteKleur);
        VDV_JSON_VELD(PlanetColors);
        VDV_JSON_VELD(AspectColors);
    }

private:
    bool IsZwartWit() const noexcept { return IsIngebouwd && Name == "Zwart-wit (licht)"; }
    bool IsLicht() const noexcept { return IsIngebouwd && Name == "Licht"; }
    bool IsNeutraal() const noexcept { return IsIngebouwd && Name == "Neutraal"; }
    std::string MiniKleur(const char* zwartWit, const char* licht, const char* anders) const
    {
        if (IsZwartWit()) return zwartWit;
        if (IsLicht()) return licht;
        return anders;
    }
};

} // namespace vdv
