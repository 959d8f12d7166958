#pragma once

// The six built-in rulership presets and the detection of which one a bundle is.
// The bundles are made once, on first use (thread-safe), and shared by reference: the
// settings root's default screen bundles are these same records.

#include "core/enums/HeersersPresetNaam.h"
#include "core/settings/GeordendeMap.h"
#include "core/settings/HeersersInstellingen.h"

#include <optional>

namespace vdv {

class HeersersPresets {
public:
    // The presets KlassiekTraditioneel to EvolutionairPlutoCentrisch, in that order; no
    // entry for Aangepast.
    static const GeordendeMap<HeersersPresetNaam, HeersersInstellingen>& Definities();

    // The bundle of a built-in preset; throws ArgumentBuitenBereikFout for Aangepast or
    // an undeclared value.
    static const HeersersInstellingen& Definitie(HeersersPresetNaam naam);

    // The first preset, in the order of Definities, that the bundle matches; nothing
    // when it matches none (a caller that needs a name uses Aangepast).
    static std::optional<HeersersPresetNaam> DetecteerActief(const HeersersInstellingen& huidig);

    // True when the doctrine-defining members agree exactly: Essentieel, Almuten,
    // Recepties and Lens as whole records, the six switches, the recommended house
    // system and fifteen time-lord members. Not compared: Evolutionair, the custom
    // presets, and the time-lord display and circumambulation members. A bundle
    // without time-lord settings matches no preset.
    static bool InstellingenGelijkAanPreset(const HeersersInstellingen& huidig, const HeersersInstellingen& preset);
};

} // namespace vdv
