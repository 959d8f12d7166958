#pragma once

// One complete choice of rulership doctrine: essential dignity and almuten options,
// time-lord, reception, lens and evolutionary options, seven shared switches and the
// user's named presets. The settings root holds five bundles, each built-in and custom
// preset is one, and a chart may carry one as its rulership override.
//
// An immutable value: a change is a copy with members assigned; copies share the
// sub-records and the preset list, which are immutable too. Equality compares every
// member, the sub-records by value (two absent ones are equal) and the preset list by
// identity: two distinct lists are unequal even with equal contents.
//
// JSON: built in one step, so a key that is absent reads as its zero value: an absent
// sub-record, false for the switches, no house system, no preset list.

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/HouseSystem.h"
#include "core/serialization/JsonVelden.h"
#include "core/settings/AlmutenInstellingen.h"
#include "core/settings/EssentieeleInstellingen.h"
#include "core/settings/EvolutionaireInstellingen.h"
#include "core/settings/LensInstellingen.h"
#include "core/settings/ReceptieInstellingen.h"
#include "core/settings/TijdsherenInstellingen.h"

#include <cstddef>
#include <optional>

namespace vdv {

struct AangepastPreset;

struct HeersersInstellingen {
    // The greatest number of custom presets the screens offer to keep.
    static constexpr std::size_t MaxAangepastePresets = 50;

    std::optional<EssentieeleInstellingen> Essentieel = EssentieeleInstellingen{};
    std::optional<AlmutenInstellingen> Almuten = AlmutenInstellingen{};
    std::optional<TijdsherenInstellingen> Tijdsheren = TijdsherenInstellingen{};
    std::optional<ReceptieInstellingen> Recepties = ReceptieInstellingen{};
    std::optional<LensInstellingen> Lens = LensInstellingen{};
    std::optional<EvolutionaireInstellingen> Evolutionair = EvolutionaireInstellingen{};
    bool GebruikSectGewichten = true;
    bool RefranatieStrict = false; // refranation needs a station or a change of sign before perfection
    std::optional<HouseSystem> AanbevolenWeergaveHuisSysteem;
    bool VoCAlleenPlaneten = true;         // void of course with respect to the seven classical planets
    bool OverwegingenBlokkerenNiet = true; // considerations before judgement do not block a horary judgement
    bool GebruikDebilities = true;
    bool BuitenplanetenAlsHeersers = false;
    std::optional<Lijst<AangepastPreset>> AangepastePresets = Lijst<AangepastPreset>{};

    VDV_RECORD(HeersersInstellingen, Essentieel, Almuten, Tijdsheren, Recepties, Lens, Evolutionair,
               GebruikSectGewichten, RefranatieStrict, AanbevolenWeergaveHuisSysteem, VoCAlleenPlaneten,
               OverwegingenBlokkerenNiet, GebruikDebilities, BuitenplanetenAlsHeersers, AangepastePresets)

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::InEenStap;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Essentieel);
        VDV_JSON_VELD(Almuten);
        VDV_JSON_VELD(Tijdsheren);
        VDV_JSON_VELD(Recepties);
        VDV_JSON_VELD(Lens);
        VDV_JSON_VELD(Evolutionair);
        VDV_JSON_VELD(GebruikSectGewichten);
        VDV_JSON_VELD(RefranatieStrict);
        VDV_JSON_VELD(AanbevolenWeergaveHuisSysteem);
        VDV_JSON_VELD(VoCAlleenPlaneten);
        VDV_JSON_VELD(OverwegingenBlokkerenNiet);
        VDV_JSON_VELD(GebruikDebilities);
        VDV_JSON_VELD(BuitenplanetenAlsHeersers);
        VDV_JSON_VELD(AangepastePresets);
    }
};

} // namespace vdv

// The preset record holds a bundle, so it can only be completed after the bundle.
#include "core/settings/AangepastPreset.h"
