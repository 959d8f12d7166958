#pragma once

// A stored chart of a person: one row of the table Horoscopen. A mutable object held
// by std::shared_ptr and compared by identity. Besides the birth data it caches the
// last computed positions, cusps and angles.

#include "core/base/Lijst.h"
#include "core/base/UitgesteldeLijst.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ChartType.h"
#include "core/enums/ZodiacSystem.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"

#include <memory>
#include <optional>
#include <string>

namespace vdv {

struct HeersersInstellingen;

class Radix {
public:
    int Id = 0;
    int PersoonId = 0;
    ChartType Type = ChartType::Geboortekaart;
    std::string Label;
    DateTimeOffset GeboorteTijdUtc; // the chart's moment, universal time
    std::string TijdzoneId = "UTC"; // IANA zone of the place, for showing local time
    double Latitude = 0.0;          // degrees, north positive
    double Longitude = 0.0;         // degrees, east positive
    double Hoogte = 0.0;            // metres
    std::string Plaatsnaam;
    ZodiacSystem ZodiacSysteem = ZodiacSystem::Tropisch;
    vdv::Ayanamsa Ayanamsa = vdv::Ayanamsa::Lahiri;
    // Harmonisch: the harmonic factor (positive). Progressions and directions: the age in
    // tropical years; for directions the sign is the direction (negative converse).
    double DirectieWaarde = 0.0;
    std::string DirectieMethode;
    std::optional<std::string> Vraag; // horary question
    std::optional<int> OuderRadix1Id; // parents of a composite or Davison chart
    std::optional<int> OuderRadix2Id;

    // Cache of the last computation; none when never computed or dropped. A chart of a
    // long list (every person's charts) leaves positions and cusps in the database until
    // they are asked for: the first read blocks, so it is made on a worker.
    UitgesteldeLijst<PuntPositie> Posities;
    UitgesteldeLijst<HuisCusp> Huizen;
    std::optional<double> Asc;
    std::optional<double> Mc;

    std::shared_ptr<HeersersInstellingen> HeersersOverride; // null: the global rulership settings apply
    std::optional<int> HeersersOverrideVersie;              // 1 for the current format
    // The stored override text could not be read: the global settings apply, and the
    // text stays in the database until the user sets a new override or clears this flag
    // (removing the damaged override).
    bool HeersersOverrideOnleesbaar = false;

    // Composiet and Combine only: the zodiac under which the cached positions were
    // computed. Empty means "not recorded", never tropical/Lahiri/0/1.
    std::optional<ZodiacSystem> ComposietZodiacSysteem;
    std::optional<vdv::Ayanamsa> ComposietAyanamsa;
    std::optional<double> ComposietZodiacOffset; // degrees
    std::optional<int> ComposietHarmonischeFactor;

    DateTime AangemaaktOp = DateTime::UtcNow();
    std::optional<DateTime> BerekendOp;

    // Stores a computation in the cache; `BerekendOp` becomes `berekenMoment`, or now (UTC).
    void ZetBerekening(Lijst<PuntPositie> posities, Lijst<HuisCusp> huizen, std::optional<double> asc,
                       std::optional<double> mc, std::optional<DateTime> berekenMoment = std::nullopt);

    // Drops the cached positions, cusps and angles; `BerekendOp` stays as it was.
    void WisCache();
};

} // namespace vdv
