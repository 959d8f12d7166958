#pragma once

// A rulership bundle that the user saved under a name. Presets in a list are told apart
// by their name (ordinal comparison). Equality: the name exactly, the bundle by value,
// the two moments by instant (their kind ignored).
//
// JSON: built in one step. "naam" and "instellingen" must be present (null is accepted
// and gives no value); an absent "aangemaaktOp" reads as the zero date.

#include "core/base/Record.h"
#include "core/serialization/JsonVelden.h"
#include "core/settings/HeersersInstellingen.h"
#include "core/time/DateTime.h"

#include <optional>
#include <string>

namespace vdv {

struct AangepastPreset {
    std::optional<std::string> Naam;
    std::optional<HeersersInstellingen> Instellingen;
    DateTime AangemaaktOp = DateTime::UtcNow();
    std::optional<DateTime> GewijzigdOp; // set when the preset is changed after its creation (a rename)

    // A new preset made now (universal time), never changed.
    static AangepastPreset Maak(std::string naam, HeersersInstellingen instellingen,
                                DateTime aangemaaktOp = DateTime::UtcNow())
    {
        return AangepastPreset{
            .Naam = std::move(naam), .Instellingen = std::move(instellingen), .AangemaaktOp = aangemaaktOp};
    }

    VDV_RECORD(AangepastPreset, Naam, Instellingen, AangemaaktOp, GewijzigdOp)

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::InEenStap;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        v.Verplicht(json::SleutelVan<"Naam">(), r.Naam);
        v.Verplicht(json::SleutelVan<"Instellingen">(), r.Instellingen);
        VDV_JSON_VELD(AangemaaktOp);
        VDV_JSON_VELD(GewijzigdOp);
    }
};

} // namespace vdv
