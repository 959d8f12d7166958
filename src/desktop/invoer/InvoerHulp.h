#pragma once

// What the chart entry screens share: reading a typed time of day, the status line for a
// wall time the clocks skipped or repeated, the texts of a chosen place, the place name a
// chart stores, and the message of a failed save.

#include "core/kaarttijd/WandklokOplossing.h"
#include "core/models/entiteiten/GeoResultaat.h"
#include "core/time/TimeSpan.h"
#include "localization/IAppStrings.h"

#include <QString>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

struct InvoerHulp {
    // "14:30", "7:05", "14:30:15": hours 0 to 23, minutes and seconds 0 to 59; blanks around
    // it allowed. None for anything else.
    static std::optional<TimeSpan> LeesTijd(const QString& tekst);

    // Empty for a wall time with one instant; otherwise which instant is taken (and, in a
    // fold, the later one the same time also names).
    static QString WandklokMelding(const WandklokOplossing& oplossing, const IAppStrings& teksten);

    // "Utrecht, Nederland": the place in the interface language and its country's name.
    static QString PlaatsTekst(const GeoResultaat& plaats, const IAppStrings& teksten);
    // "52.0908°, 5.1222°  ·  Europe/Amsterdam" in the current culture.
    static QString PlaatsDetail(const GeoResultaat& plaats);
    // The stored place name: the display name (or the name), then ", " and the country's name
    // in the current language when the place has a country.
    static std::string OpgeslagenPlaatsnaam(const GeoResultaat& plaats);

    // The message of the error's inner error when it has one, else its own; the text "Fout"
    // for an error without a message.
    static QString Melding(std::exception_ptr fout, const IAppStrings& teksten);
};

} // namespace vdv
