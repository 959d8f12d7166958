#pragma once

// What the chart entry screens share: reading a typed time of day, the status line for a
// wall time the clocks skipped or repeated, the word on a city's mean time, the place search, the texts of a chosen
// place, the place name a chart stores, the folders offered, and the message of a failed save.

#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IGeoService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/kaarttijd/Stadstijd.h"
#include "core/kaarttijd/WandklokOplossing.h"
#include "core/models/entiteiten/GeoResultaat.h"
#include "core/models/entiteiten/PersoonMap.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "desktop/diensten/PlaatsZoeker.h"
#include "localization/IAppStrings.h"

#include <QDate>
#include <QString>
#include <QVariantList>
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
    // The wall time of a date and a time of day; none when either is missing or invalid.
    static std::optional<DateTime> Wandklok(const QDate& datum, std::optional<TimeSpan> tijd);

    // Empty for a wall time with one instant; otherwise which instant is taken (and, in a
    // fold, the later one the same time also names).
    static QString WandklokMelding(const WandklokOplossing& oplossing, const IAppStrings& teksten);
    // The same for a wall time in a zone by its id; empty for a blank or unknown zone (an
    // unknown zone is reported when saving, not in the status line). The longitude serves
    // a zone of local mean time.
    static QString WandklokMelding(const QString& tijdzoneId, double lengtegraad, const DateTime& wandklok,
                                   std::shared_ptr<ITimezoneService> tijdzones, const IAppStrings& teksten);

    // The zone's rule of a city's mean time beside the place's own mean time, each with the
    // universal time it makes of `wandklok`: "… Europe/Prague gives PMT (UTC+00:57:44) …".
    static QString StadstijdMelding(const Stadstijd& stadstijd, const DateTime& wandklok, const IAppStrings& teksten);

    // The place search of an entry screen, with the screens' texts for a failed search and
    // for a missing places database.
    static std::unique_ptr<PlaatsZoeker> MaakPlaatsZoeker(std::shared_ptr<IGeoService> geo,
                                                          PlaatsSuggesties& suggesties, ITaakUitvoerder& uitvoerder,
                                                          PlaatsZoeker::StatusZetter status,
                                                          PlaatsZoeker::BezigZetter bezig,
                                                          std::shared_ptr<ISternwaldLogger> logger);

    // "Utrecht, Nederland": the place in the interface language and its country's name.
    static QString PlaatsTekst(const GeoResultaat& plaats, const IAppStrings& teksten);
    // "52.0908°, 5.1222°  ·  Europe/Amsterdam" in the current culture.
    static QString PlaatsDetail(const GeoResultaat& plaats);
    // The stored place name: the display name (or the name), then ", " and the country's name
    // in the current language when the place has a country.
    static std::string OpgeslagenPlaatsnaam(const GeoResultaat& plaats);

    // A folder with a PIN that the session has not unlocked; without a session nothing is
    // locked.
    static bool IsVergrendeld(const std::shared_ptr<PersoonMap>& map,
                              const std::shared_ptr<IBeveiligingSessie>& sessie);
    // The rows of a folder list: "naam" and "ingesprongen" (a sub-folder).
    static QVariantList MapRijen(const std::vector<std::shared_ptr<PersoonMap>>& mappen);
    // The place of `map` in `mappen`; -1 when it is not there.
    static int MapIndex(const std::vector<std::shared_ptr<PersoonMap>>& mappen, const std::shared_ptr<PersoonMap>& map);
};

} // namespace vdv
