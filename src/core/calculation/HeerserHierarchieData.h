#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/calculation/HuisKnoop.h"
#include "core/calculation/TekenheerserKnoop.h"
#include "core/models/technieken/JonesPatroon.h"

#include <memory>

namespace vdv {

// The two rulership trees and the Jones pattern of a chart, as the hierarchy service
// hands them to the diagram. The lists compare by instance, the pattern by value.
struct HeerserHierarchieData {
    // Final dispositors and members of closed rulership cycles.
    Lijst<std::shared_ptr<TekenheerserKnoop>> Wortels;
    Lijst<std::shared_ptr<HuisKnoop>> HuisWortels;
    ::vdv::JonesPatroon JonesPatroon;
    VDV_RECORD(HeerserHierarchieData, Wortels, HuisWortels, JonesPatroon)
};

} // namespace vdv
