#pragma once

// One run of the time-lords screen, without the screen: from the chart's positions and
// cusps, its sect, the rulership settings and the screen's options, for one reference
// moment, every technique the screen shows (the house rulers with their sect, sect,
// bonification, doryphory, profections, chronocrators, triplicity lords, zodiacal
// releasing, ages of man, firdaria, decennials, quarters of the Moon, circumambulation).
//
// Without the sect (no Sun or no Ascendant) the sect, bonification, triplicity lords,
// releasing, firdaria and decennials stay empty, and circumambulation runs only where it
// needs neither the lots, the Chaldean bounds nor the length of life. A stop asked for
// during the run ends it early with what it has.

#include "core/calculation/PlanetaireUrenBerekening.h"
#include "core/enums/CircumambulatieLoslater.h"
#include "core/enums/GrensZodiak.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/AgeOfMan.h"
#include "core/models/technieken/BonificatieResultaat.h"
#include "core/models/technieken/BoogNaarJarenFunctie.h"
#include "core/models/technieken/Chronocrator.h"
#include "core/models/technieken/CircumambulatieOpties.h"
#include "core/models/technieken/CircumambulatiePeriode.h"
#include "core/models/technieken/Decennial.h"
#include "core/models/technieken/DoryphorieResultaat.h"
#include "core/models/technieken/FirdariaPeriode.h"
#include "core/models/technieken/HuisHeerserRijHellenistisch.h"
#include "core/models/technieken/LevensduurResultaat.h"
#include "core/models/technieken/MaanKwartaal.h"
#include "core/models/technieken/ProfectieResultaat.h"
#include "core/models/technieken/SectSamenvatting.h"
#include "core/models/technieken/TripliciteitTijdsheerResultaat.h"
#include "core/models/technieken/ZRPeriode.h"
#include "core/settings/HeersersInstellingen.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"
#include "core/values/GeoLocation.h"

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vdv {

// What a run takes, gathered on the caller's thread.
struct TijdsherenInvoer {
    std::vector<PuntPositie> Posities;
    std::vector<HuisCusp> Huizen;
    bool IsDag = false;
    bool IsDagVoorLoten = false;
    bool SectBekend = false;
    // The rulership settings with the screen's switches applied.
    HeersersInstellingen Resolver;
    TijdsherenInstellingen Opties;
    // The span of life the triplicity lords divide, in years.
    double Levensduur = 90.0;
    bool ToonLeeftijden = false;
    bool ToonFirdaria = false;
    bool ToonDecennials = false;
    bool ToonKwartalen = false;
    DateTimeOffset Geboorte;
    DateTimeOffset Referentie;
    // The chart's zone, for the calendar day of the chronocrators.
    KaartTijdzone Zone = KaartTijdzone::AlleenUtc(nullptr);
    GeoLocation Plaats;
    // For the sunrises of the chronocrators; none: the calendar day.
    std::shared_ptr<IEphemerisService> Ephemeris;
    // The birth day's sunrises of an earlier run, so they are searched once.
    std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten> GeboorteMomenten;
    // The clock of the quarters of the Moon (none: the system clock).
    std::function<DateTimeOffset()> Nu;
    std::shared_ptr<ISternwaldLogger> Logger;

    // Circumambulation: the chart's angles, the type of the pre-natal syzygy (1 full moon),
    // the chart's zodiac, the zodiac of the bounds and the ayanamsa (known, or asked of
    // `AyanamsaBron` where a sidereal zodiac needs it), the key and the maximum age.
    double Ascendant = 0.0;
    double Midhemel = 0.0;
    int SyzygyType = 0;
    bool Siderisch = false;
    double ZodiacOffset = 0.0;
    GrensZodiak Zodiak = GrensZodiak::Tropisch;
    std::optional<double> Ayanamsa;
    std::function<double()> AyanamsaBron;
    BoogNaarJarenFunctie PlacidusSleutel;
    double MaxLeeftijd = 90.0;
};

// What a run hands back.
struct TijdsherenUitkomst {
    DateTime Referentie;
    std::vector<HuisHeerserRijHellenistisch> Huizen;
    std::optional<SectSamenvatting> Sect;
    std::vector<BonificatieResultaat> Bonificatie;
    std::vector<DoryphorieResultaat> Doryphorie;
    ProfectieResultaat Profectie;
    Chronocrator ChronoGeboorte;
    Chronocrator ChronoHuidig;
    // The birth day's sunrises this run found or was given (none without an ephemeris).
    std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten> GeboorteMomenten;
    std::optional<TripliciteitTijdsheerResultaat> Tripl;
    std::shared_ptr<const std::vector<ZRPeriode>> Zr;
    std::vector<AgeOfMan> Leeftijden;
    std::vector<FirdariaPeriode> Firdaria;
    std::vector<Decennial> Decennials;
    std::vector<AstroPoint> OntbrekendVoorDecennials;
    std::vector<MaanKwartaal> Kwartalen;
    std::vector<CircumambulatiePeriode> Circum;
    std::optional<LevensduurResultaat> Levensduur;
    // The ayanamsa this run asked for, to be kept for the next (none: not asked).
    std::optional<double> Ayanamsa;
};

class TijdsherenBerekening {
public:
    static TijdsherenUitkomst Bereken(const TijdsherenInvoer& invoer, std::stop_token ct = {});

    // The steps of a run, each a rule of its own.

    // The cusps in the order of their houses.
    static std::vector<HuisCusp> OpHuisVolgorde(std::vector<HuisCusp> cusps);
    // Each house's sign with its traditional ruler (and the modern one when asked) and the
    // sect that ruler has in the chart (neutral without the sect).
    static std::vector<HuisHeerserRijHellenistisch> HuisHeersers(const std::vector<HuisCusp>& cusps,
                                                                 const std::vector<PuntPositie>& posities, bool isDag,
                                                                 bool sectBekend, bool moderneHeersers);
    // The Ascendant and Midheaven the chart screen has; where both are 0, the cusps of
    // houses 1 and 10.
    struct Hoeken {
        double Ascendant = 0.0;
        double Midhemel = 0.0;
    };
    static Hoeken HoekenVan(double ascendant, double midhemel, const std::vector<HuisCusp>& cusps);
    // Whether circumambulation runs: switched on, and with the sect or without needing it
    // (neither the Chaldean bounds nor the length of life).
    static bool CircumambulatieMogelijk(const TijdsherenInstellingen& opties, bool sectBekend);
    // The chosen releasers in their fixed order; the lots only with the sect.
    static std::vector<CircumambulatieLoslater> Loslaters(const TijdsherenInstellingen& opties, bool sectBekend);
    // The options of the circumambulation service from the screen's; a maximum age of 0
    // or less is 90, the bounds' ayanamsa only in the sidereal zodiac of the bounds.
    static CircumambulatieOpties CircumOpties(const TijdsherenInvoer& invoer, bool sectBekend, double ayanamsa);
    // In the length-of-life mode the periods stop a year after the rounded-up length of
    // life and follow the hyleg alone.
    static void BeperkTotLevensduur(CircumambulatieOpties& opties, const LevensduurResultaat& levensduur);

private:
    static void BerekenSekte(const TijdsherenInvoer& in, const std::vector<HuisCusp>& cusps, TijdsherenUitkomst& u);
    static void BerekenChronocrators(const TijdsherenInvoer& in, TijdsherenUitkomst& u, std::stop_token ct);
    static void BerekenTijdperken(const TijdsherenInvoer& in, const std::vector<HuisCusp>& cusps,
                                  TijdsherenUitkomst& u);
    static void BerekenPeriodelijsten(const TijdsherenInvoer& in, TijdsherenUitkomst& u);
    static void BerekenCircumambulatie(const TijdsherenInvoer& in, const std::vector<HuisCusp>& cusps,
                                       TijdsherenUitkomst& u);
};

} // namespace vdv
