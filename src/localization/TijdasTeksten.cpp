/*
 * Picks the short labels for months, planetary hours and zodiac signs from the text object the
 * caller passes in, so the language is that of the object and not necessarily the current one.
 * Each method is a plain switch without state. They differ in how they treat a value they have no
 * label for: the month throws, the planet gives a question mark and the sign falls back to its
 * full name.
 */
#include "localization/TijdasTeksten.h"

#include "core/base/Fouten.h"
#include "localization/astro/AstroTeksten.h"

#include <string>

namespace vdv {

std::string_view TijdasTeksten::MaandKort(int maand, const IAppStrings& t)
{
    switch (maand) {
    case 1:
        return t.MaandKortJan();
    case 2:
        return t.MaandKortFeb();
    case 3:
        return t.MaandKortMrt();
    case 4:
        return t.MaandKortApr();
    case 5:
        return t.MaandKortMei();
    case 6:
        return t.MaandKortJun();
    case 7:
        return t.MaandKortJul();
    case 8:
        return t.MaandKortAug();
    case 9:
        return t.MaandKortSep();
    case 10:
        return t.MaandKortOkt();
    case 11:
        return t.MaandKortNov();
    case 12:
        return t.MaandKortDec();
    default:
        // Months count from 1, so a zero-based month fails here for January (0) and gives the
        // previous month's label for the others. The message names the rejected value: 13 gives
        // "Maand 13 ligt buiten 1..12."
        throw ArgumentBuitenBereikFout("Maand " + std::to_string(maand) + " ligt buiten 1..12.", "maand");
    }
}

std::string_view TijdasTeksten::PlaneetUurKort(AstroPoint punt, const IAppStrings& t)
{
    switch (punt) {
    case AstroPoint::Zon:
        return t.PlaneetUurKortZon();
    case AstroPoint::Maan:
        return t.PlaneetUurKortMaan();
    case AstroPoint::Mercurius:
        return t.PlaneetUurKortMercurius();
    case AstroPoint::Venus:
        return t.PlaneetUurKortVenus();
    case AstroPoint::Mars:
        return t.PlaneetUurKortMars();
    case AstroPoint::Jupiter:
        return t.PlaneetUurKortJupiter();
    case AstroPoint::Saturnus:
        return t.PlaneetUurKortSaturnus();
    // Only the seven classical planets have a label here; Uranus, for example, gives "?".
    default:
        return "?";
    }
}

std::string TijdasTeksten::TekenKort(Zodiac teken, const IAppStrings& t)
{
    switch (teken) {
    case Zodiac::Ram:
        return std::string(t.TekenKortRam());
    case Zodiac::Stier:
        return std::string(t.TekenKortStier());
    case Zodiac::Tweelingen:
        return std::string(t.TekenKortTweelingen());
    case Zodiac::Kreeft:
        return std::string(t.TekenKortKreeft());
    case Zodiac::Leeuw:
        return std::string(t.TekenKortLeeuw());
    case Zodiac::Maagd:
        return std::string(t.TekenKortMaagd());
    case Zodiac::Weegschaal:
        return std::string(t.TekenKortWeegschaal());
    case Zodiac::Schorpioen:
        return std::string(t.TekenKortSchorpioen());
    case Zodiac::Boogschutter:
        return std::string(t.TekenKortBoogschutter());
    case Zodiac::Steenbok:
        return std::string(t.TekenKortSteenbok());
    case Zodiac::Waterman:
        return std::string(t.TekenKortWaterman());
    case Zodiac::Vissen:
        return std::string(t.TekenKortVissen());
    }
    // Reached only by a value that matches none of the cases above; TekenNaam has no member for it
    // either and falls back to NaamOfGetal.
    return AstroTeksten::TekenNaam(teken, t);
}

} // namespace vdv
