#pragma once

// The name and the one-paragraph description of a whole-chart planet pattern in the given
// texts; a value outside the nine shapes reads as undetermined. The planet patterns screen
// and the rulership screens show the same texts.

#include "core/enums/JonesType.h"
#include "localization/IAppStrings.h"

#include <QString>

namespace vdv {

class JonesTypeExtensions {
public:
    JonesTypeExtensions() = delete;

    static QString Naam(JonesType type, const IAppStrings& teksten);
    static QString Omschrijving(JonesType type, const IAppStrings& teksten);
};

} // namespace vdv
