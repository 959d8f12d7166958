#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/models/technieken/AnaretaContact.h"
#include "core/models/technieken/HylegElectie.h"

#include <optional>

namespace vdv {

// The length of life: the hyleg and its first anaretic contact.
struct LevensduurResultaat {
    HylegElectie Hyleg;
    std::optional<AnaretaContact> EersteAnareta; // lowest Leeftijd; empty without contacts
    std::optional<double> LevensduurJaren;       // EersteAnareta's Leeftijd
    Lijst<AnaretaContact> AlleContacten;         // by increasing Leeftijd

    VDV_RECORD(LevensduurResultaat, Hyleg, EersteAnareta, LevensduurJaren, AlleContacten)
};

} // namespace vdv
