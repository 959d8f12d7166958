/*
 * Runs the numeric searches of the life line on the ephemeris: returns near an estimate, clusters
 * of exact passages, periods in orb, a conjunction and the phase of the progressed Moon. The scans
 * sample a distance in steps, spot where it crosses a limit and narrow that step by halving; the
 * passage searches instead restart VindReturn from shifted dates. An orb period can supply the
 * begin and end from which the passages inside it are counted. A position that cannot be had
 * travels as an empty optional, not as an error. A requested stop throws in the passage searches,
 * but makes the scans break off, so after a scan the caller has to test for it.
 */
#include "services/levenslijn/LevenslijnZoektochten.h"

#include "core/base/Enum.h"
#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "services/klassiek/AccidenteleWaardigheidService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace vdv {

namespace {

// Log numbers follow the current culture, whereas Datum writes dates in the invariant one.
std::string Getal(double waarde, const char* formaat)
{
    return FormatteerGetal(waarde, formaat, Cultuur::Huidig());
}

// Zero has a sign of its own, so a sample exactly on the target differs from samples on either
// side of it.
int Teken(double x) noexcept
{
    return (x > 0.0) - (x < 0.0);
}

double HoekAfstand(double a, double b) noexcept
{
    return AccidenteleWaardigheidService::HoekAfstand(a, b);
}

} // namespace

LevenslijnZoektochten::LevenslijnZoektochten(IEphemerisService& ephemeris, ISternwaldLogger& logger,
                                             ZodiacSystem zodiac, vdv::Ayanamsa ayanamsa, double zodiacOffset,
                                             std::stop_token ct, bool elkeSampleVragen)
    : ephemeris_(ephemeris), logger_(logger), zodiac_(zodiac), ayanamsa_(ayanamsa), zodiacOffset_(zodiacOffset),
      ct_(std::move(ct)), elkeSampleVragen_(elkeSampleVragen)
{
}

// Called before each ephemeris search in the loops below, so that a stop takes effect between two
// searches at the latest.
void LevenslijnZoektochten::ControleerAnnulering() const
{
    if (ct_.stop_requested()) throw GeannuleerdFout();
}

DateTimeOffset LevenslijnZoektochten::PlusDagen(const DateTimeOffset& moment, double dagen)
{
    return moment + TimeSpan::FromDays(dagen);
}

// Negative when `tot` lies before `van`. The year has one fixed length, so a whole number of years
// need not fall on a calendar birthday.
double LevenslijnZoektochten::JarenTussen(const DateTimeOffset& van, const DateTimeOffset& tot)
{
    return (tot - van).TotalDays() / DagenPerJaar;
}

std::string LevenslijnZoektochten::Datum(const DateTimeOffset& moment)
{
    return FormatteerDatum(moment, "yyyy-MM-dd", Cultuur::Invariant());
}

// Silent when the point is absent, which suits the scans that ask for many samples;
// ProbeerLongitude is the variant that logs.
std::optional<double> LevenslijnZoektochten::ZoekLongitude(std::span<const PuntPositie> posities, AstroPoint punt)
{
    for (const PuntPositie& p : posities)
        if (p.Punt == punt) return p.Longitude;
    return std::nullopt;
}

std::optional<double> LevenslijnZoektochten::ProbeerLongitude(std::span<const PuntPositie> posities, AstroPoint punt,
                                                              const std::string& context) const
{
    const std::optional<double> lengte = ZoekLongitude(posities, punt);
    if (!lengte)
        logger_.Waarschuwing("[Levenslijn] " + NaamOfGetal(punt) + " ontbreekt in de ephemeris-uitkomst (" + context +
                             ") — waarschijnlijk buiten de ephemeride-dekking (1200-01-08 t/m 4199-12-31) of een "
                             "asteroïde zonder Moshier-terugval. De bijbehorende mijlpaal/mijlpalen komen te "
                             "vervallen.");
    return lengte;
}

// The result follows the order of `punten` but can be shorter, since a point that is not found is
// left out; look points up by name, not by index.
std::vector<PuntPositie> LevenslijnZoektochten::HaalNatalePosities(const Radix& radix,
                                                                   std::span<const AstroPoint> punten,
                                                                   const DateTimeOffset& moment) const
{
    if (radix.Type != ChartType::Composiet)
        return ephemeris_.CalculatePositions(moment, punten, zodiac_, ayanamsa_, zodiacOffset_, ct_);
    // A composite chart is read from its stored positions: `moment` and the zodiac settings play
    // no part, and a chart without positions gives an empty list.
    std::vector<PuntPositie> uit;
    if (!radix.Posities) return uit;
    const Lijst<PuntPositie> opgeslagen = *radix.Posities;
    for (AstroPoint punt : punten) {
        const auto p =
            std::find_if(opgeslagen.begin(), opgeslagen.end(), [punt](const PuntPositie& q) { return q.Punt == punt; });
        if (p != opgeslagen.end()) uit.push_back(*p);
    }
    return uit;
}

std::vector<PuntPositie> LevenslijnZoektochten::Posities(const DateTimeOffset& moment, AstroPoint punt) const
{
    const AstroPoint punten[] = {punt};
    return ephemeris_.CalculatePositions(moment, punten, zodiac_, ayanamsa_, zodiacOffset_, ct_);
}

std::optional<DateTimeOffset> LevenslijnZoektochten::VindReturn(AstroPoint lichaam, double doel,
                                                                const DateTimeOffset& vanaf) const
{
    return ephemeris_.FindReturn(lichaam, doel, vanaf, zodiac_, ayanamsa_, zodiacOffset_, ct_);
}

// Looks for the return around the estimate, then in windows shifted ever further away, and takes
// the first one found. If the walk ends without one, the estimate itself comes back, with the
// second field true to mark it as such.
LevenslijnZoektochten::Terugkeer LevenslijnZoektochten::BerekenReturnMetTerugval(AstroPoint lichaam,
                                                                                 const DateTimeOffset& schatting,
                                                                                 double doel, double periodeJaren) const
{
    // The walk reaches a quarter of the orbit at most. For Saturn, with a period of 29.457 years,
    // that is about 2690 days either way.
    const double breedst = 0.25 * periodeJaren * DagenPerJaar;
    std::vector<double> verschuivingen{0.0};
    for (int k = 1; k * VensterVerschuivingDagen <= breedst; ++k) {
        // The order is 0, -1, +1, -2, +2 and so on, in units of the shift, so the windows closest
        // to the estimate come first and a distant passage cannot win from a near one.
        verschuivingen.push_back(-k * VensterVerschuivingDagen);
        verschuivingen.push_back(k * VensterVerschuivingDagen);
    }

    std::exception_ptr onthouden;
    std::string onthoudenTekst;
    for (double s : verschuivingen) {
        try {
            ControleerAnnulering();
            // The search runs forward from its start date; starting before the shifted estimate
            // lets it also find a passage that falls somewhat earlier than estimated.
            const std::optional<DateTimeOffset> moment =
                VindReturn(lichaam, doel, PlusDagen(schatting, s - BasisVensterDagen));
            if (moment) {
                if (s != 0.0)
                    logger_.Info("[Levenslijn] FindReturnAsync voor " + NaamOfGetal(lichaam) + " (doel " +
                                 Getal(doel, "F2") + "°) vond de doorgang pas na een vensterverschuiving van " +
                                 Getal(s, "F0") + " dagen t.o.v. de schatting " + Datum(schatting) +
                                 " — de gemiddelde-periode-schatting zat verder dan het basisvenster (±200 dagen) "
                                 "van de echte doorgang.");
                return {*moment, false};
            }
        } catch (const GeannuleerdFout&) {
            // Must stay ahead of the general handlers, which would turn a cancellation into an
            // estimated date.
            throw;
        } catch (const std::exception& e) {
            // One failure ends the walk instead of moving on to the next window; what is
            // remembered here decides which warning is written below.
            onthouden = std::current_exception();
            onthoudenTekst = e.what();
            break;
        } catch (...) {
            onthouden = std::current_exception();
            onthoudenTekst = "onbekende fout";
            break;
        }
    }

    // Tested once more before falling back: a stop that surfaced as some other exception would
    // otherwise be reported as an estimated date.
    ControleerAnnulering();
    if (onthouden)
        logger_.Waarschuwing("[Levenslijn] FindReturnAsync mislukt voor " + NaamOfGetal(lichaam) + " (doel " +
                             Getal(doel, "F2") + "°) rond " + Datum(schatting) + ": " + onthoudenTekst +
                             " — terugval op de gemiddelde-periode-datum.");
    else
        logger_.Waarschuwing("[Levenslijn] FindReturnAsync vond geen doorgang voor " + NaamOfGetal(lichaam) +
                             " (doel " + Getal(doel, "F2") + "°) rond " + Datum(schatting) +
                             ", ook niet na een vensterwandeling tot ±" + Getal(breedst, "F0") +
                             " dagen (een kwart omloop) — terugval op de gemiddelde-periode-datum.");
    return {schatting, true};
}

// A single passage, an empty list and no list all become none, so a list that does come out holds
// at least two dates.
std::optional<std::vector<DateTimeOffset>>
LevenslijnZoektochten::MeerdereOfNull(std::optional<std::vector<DateTimeOffset>> lijst)
{
    if (lijst && lijst->size() > 1) return lijst;
    return std::nullopt;
}

double LevenslijnZoektochten::StapNaDoorgangDagen(AstroPoint punt) noexcept
{
    return punt == AstroPoint::NoordknoopWaar ? 0.015 : 1.0;
}

// Works in two phases: first back from the anchor to the earliest passage of the cluster, then
// forward, collecting dates in ascending order. The anchor should lie on or very near the target,
// because it counts as the first passage when nothing earlier is found.
std::vector<DateTimeOffset>
LevenslijnZoektochten::BerekenExacteDoorgangen(AstroPoint lichaam, const DateTimeOffset& anker, double doel) const
{
    // From the last passage of a full cluster to its first takes one step fewer than there are
    // passages.
    constexpr int MaxTerugstappen = MaxExacteDoorgangen - 1;
    DateTimeOffset cursor = anker;
    bool bevestigd = false;
    for (int poging = 0; poging < MaxTerugstappen; ++poging) {
        ControleerAnnulering();
        const std::optional<DateTimeOffset> eerder = VindReturn(lichaam, doel, PlusDagen(cursor, -TerugstapDagen));
        // Each round searches from a date before the cursor. Finding the cursor's own passage
        // again is no progress, so only a strictly earlier date moves it; anything else confirms
        // that the cursor is the earliest.
        if (eerder && *eerder < cursor) {
            cursor = *eerder;
            continue;
        }
        bevestigd = true;
        break;
    }
    if (!bevestigd)
        logger_.Waarschuwing(
            "[Levenslijn] Terugstap-zoektocht naar de vroegste doorgang van " + NaamOfGetal(lichaam) + " (doel " +
            Getal(doel, "F2") + "°) rond " + Datum(anker) + " bereikte de rondegrens (" +
            std::to_string(MaxTerugstappen) +
            ") zonder een bevestigende ronde die niets meer vond — gebruikt de tot dusver vroegst gevonden doorgang. "
            "Dit kan een cluster groter dan verwacht of een niet-convergerende zoektocht zijn, maar ook een volledig "
            "geconvergeerd cluster van precies MaxExacteDoorgangen doorgangen (zie de toelichting hierboven) — de "
            "gevonden datum zelf blijft in beide gevallen correct.");

    std::vector<DateTimeOffset> doorgangen{cursor};
    DateTimeOffset vorige = cursor;
    while (doorgangen.size() < static_cast<std::size_t>(MaxExacteDoorgangen)) {
        ControleerAnnulering();
        const std::optional<DateTimeOffset> volgende =
            VindReturn(lichaam, doel, PlusDagen(vorige, StapNaDoorgangDagen(lichaam)));
        if (!volgende) break;
        // Without this test a search that keeps returning the same date would fill the list with
        // duplicates up to its maximum.
        if (!(*volgende > vorige)) {
            logger_.Waarschuwing("[Levenslijn] Doorgangentelling voor " + NaamOfGetal(lichaam) + " (doel " +
                                 Getal(doel, "F2") + "°): gevonden datum " + Datum(*volgende) +
                                 " ligt niet ná de vorige " + Datum(vorige) +
                                 " — zoektocht komt niet vooruit, telling afgebroken.");
            break;
        }
        // A passage after a longer gap belongs to a later cluster and is left out.
        if ((*volgende - vorige).TotalDays() > ClusterGatDagen) break;
        doorgangen.push_back(*volgende);
        vorige = *volgende;
    }
    return doorgangen;
}

// An aspect can be exact at two longitudes, one on each side of the natal point. The position at
// `begin` decides which of them this episode is about, and the passages of that one are counted.
std::vector<DateTimeOffset> LevenslijnZoektochten::BerekenDoorgangenMetDisambiguatie(AstroPoint lichaam, double natal,
                                                                                     double hoek,
                                                                                     const DateTimeOffset& begin,
                                                                                     const DateTimeOffset& einde) const
{
    ControleerAnnulering();
    const std::vector<PuntPositie> posities = Posities(begin, lichaam);
    const std::optional<double> lengte = ProbeerLongitude(posities, lichaam, "disambiguatie-anker " + Datum(begin));
    // ProbeerLongitude has already logged the missing point, so the empty list needs no further
    // warning.
    if (!lengte) return {};

    // With natal 350 and an angle of 90 the targets are 80 and 260; a body at 75 is 5 degrees from
    // the first and 175 from the second, so 80 is chosen. The added 360 in the second keeps it
    // from going negative: natal 30 gives 300. On a tie the first target wins.
    const double a = std::fmod(natal + hoek, 360.0);
    const double b = std::fmod(natal - hoek + 360.0, 360.0);
    const double doel = HoekAfstand(*lengte, b) < HoekAfstand(*lengte, a) ? b : a;

    std::optional<DateTimeOffset> anker;
    int pogingen = 0;
    DateTimeOffset cursor = begin;
    // So close to the target, the begin date itself serves as anchor and no forward search is
    // needed; the step back in BerekenExacteDoorgangen still looks for an earlier passage.
    if (HoekAfstand(*lengte, doel) <= AnkerNabijheidGraden) {
        anker = begin;
    } else {
        // Two limits end the walk, the number of attempts and the end of the episode. Which of
        // them did so decides below between a warning and a plain note.
        while (pogingen < WandelPogingen && cursor < einde) {
            ControleerAnnulering();
            ++pogingen;
            anker = VindReturn(lichaam, doel, cursor);
            if (anker) break;
            cursor = PlusDagen(cursor, VensterVerschuivingDagen);
        }
    }
    if (!anker) {
        const std::string kern = "[Levenslijn] Geen exacte doorgang van " + NaamOfGetal(lichaam) + " naar " +
                                 Getal(doel, "F2") + "° gevonden binnen de orb-episode (" + Datum(begin) + " t/m " +
                                 Datum(einde) + ", gewandeld in vensters van " + Getal(VensterVerschuivingDagen, "F0") +
                                 " dagen) — doorgangentelling blijft leeg.";
        // Only attempts that ran out before the end of the episode leave a part of it unsearched;
        // otherwise the whole episode was covered and the absence may be real.
        if (pogingen >= WandelPogingen && cursor < einde)
            logger_.Waarschuwing(kern + " De wandeling bereikte de rondegrens (" + std::to_string(WandelPogingen) +
                                 ") vóórdat de episode-einddatum bereikt werd — dat wijst op een episode die breder "
                                 "is dan het vangnet voorzag, of een niet-convergerende zoektocht.");
        else
            logger_.Info(kern + " De wandeling doorzocht de volledige episode — dit kan een echte astronomische "
                                "afwezigheid zijn (zie kaart 1948 hierboven).");
        return {};
    }
    return BerekenExacteDoorgangen(lichaam, *anker, doel);
}

// Gives the distance in degrees from the exact aspect, the same for both sides of the natal point.
// With natal 350, a body at 75 and an angle of 90, the difference of 275 folds to 85, which is 5
// degrees off. `jaren` counts from `referentie` and may be negative.
std::optional<double> LevenslijnZoektochten::BerekenTransitAfstand(AstroPoint lichaam, const DateTimeOffset& referentie,
                                                                   double natal, double hoek, double jaren) const
{
    const std::optional<double> lengte = ZoekLongitude(Posities(PlusJaren(referentie, jaren), lichaam), lichaam);
    if (!lengte) return std::nullopt;
    double scheiding = std::fabs(*lengte - natal);
    if (scheiding > 180.0) scheiding = 360.0 - scheiding;
    return std::fabs(scheiding - hoek);
}

// `binnen` stays an offset in orb and `buiten` one out of orb; either may be the later of the two,
// so the same code finds an entry and an exit. A missing position or a stop ends the halving early
// and gives the middle of what is left.
double LevenslijnZoektochten::BisecteerTransitOrbGrens(AstroPoint lichaam, const DateTimeOffset& referentie,
                                                       double natal, double hoek, double orb, double binnen,
                                                       double buiten) const
{
    for (int i = 0; i < OrbHalveringen && !ct_.stop_requested(); ++i) {
        const double midden = (binnen + buiten) / 2.0;
        const std::optional<double> afstand = BerekenTransitAfstand(lichaam, referentie, natal, hoek, midden);
        if (!afstand) break;
        (*afstand <= orb ? binnen : buiten) = midden;
    }
    return (binnen + buiten) / 2.0;
}

// A coarse scan finds the offset where the body comes closest to the aspect; a fine scan around it
// then finds where the orb is entered and left. Offsets are years from `referentie`. The period
// runs from the first entry to the last exit in the fine window, so a short spell out of orb in
// between, as in retrograde motion, does not split it.
std::optional<OrbPeriode>
LevenslijnZoektochten::BerekenTransitAspectPeriode(AstroPoint lichaam, const DateTimeOffset& referentie, double natal,
                                                   double hoek, double eersteJaar, double laatsteJaar, double orb) const
{
    bool buitenDekking = false;
    const auto kop = [&] {
        return "[Levenslijn] Transit-aspectperiode voor " + NaamOfGetal(lichaam) + " (natal " + Getal(natal, "F2") +
               "°, hoek " + Getal(hoek, "F0") + "°)";
    };

    // The motion bound in degrees a year of offset; none: every sample asked.
    const std::optional<double> beweging = elkeSampleVragen_ ? std::nullopt : MaxDagbeweging(lichaam);
    // Pluto's 0.06 degree a day becomes about 21.9 degrees a year. The zero for a point without a
    // bound is never divided by, as both uses test `beweging` first.
    const double perJaar = beweging ? *beweging * DagenPerJaar : 0.0;

    std::optional<double> kleinste;
    double besteJaar = eersteJaar;
    // Up to this offset no sample can fall below the smallest distance so far.
    double nietKleinerTot = -std::numeric_limits<double>::infinity();
    for (double t = eersteJaar; t <= laatsteJaar && !ct_.stop_requested(); t += GrofStapJaar) {
        if (t < nietKleinerTot) continue;
        const std::optional<double> afstand = BerekenTransitAfstand(lichaam, referentie, natal, hoek, t);
        if (!afstand) {
            // Samples without a position are passed over and the scan goes on, since the closest
            // approach may still lie in the part that is covered.
            buitenDekking = true;
            continue;
        }
        if (!kleinste || *afstand < *kleinste) {
            kleinste = afstand;
            besteJaar = t;
        }
        // The distance cannot shrink faster than the body moves. If Pluto is 30 degrees off and
        // the smallest distance so far is 8, the 22 degrees between take about a year, so the
        // samples within that year are skipped. The smallest is updated first, which keeps the
        // difference from being negative.
        if (beweging) nietKleinerTot = t + (*afstand - *kleinste) / perJaar;
    }
    // A scan broken off halfway may have missed the closest approach, so its result is not used.
    if (ct_.stop_requested()) return std::nullopt;
    if (!kleinste) {
        if (buitenDekking)
            logger_.Waarschuwing(kop() + ": geen enkel sample in het scanbereik (" + Getal(eersteJaar, "F0") + "-" +
                                 Getal(laatsteJaar, "F0") +
                                 "j na geboorte) viel binnen de ephemeride-dekking — geen periode gevonden.");
        return std::nullopt;
    }

    // Up to this offset every sample is certainly out of orb.
    double buitenTot = -std::numeric_limits<double>::infinity();
    // This must be called with rising offsets, because the bound it keeps holds only forward from
    // the sample that set it. With an orb of 1 and Pluto 12 degrees off, 11 degrees remain, so
    // about half a year is answered without asking. A missing position counts as out of orb.
    const auto inOrb = [&](double t) {
        if (t < buitenTot) return false;
        const std::optional<double> afstand = BerekenTransitAfstand(lichaam, referentie, natal, hoek, t);
        if (!afstand) {
            buitenDekking = true;
            return false;
        }
        if (beweging && *afstand > orb) buitenTot = t + (*afstand - orb) / perJaar;
        return *afstand <= orb;
    };
    // The fine window is clipped to the range asked for, so no period is sought beyond it.
    const double vensterBegin = std::max(eersteJaar, besteJaar - FijnVensterJaar);
    const double vensterEinde = std::min(laatsteJaar, besteJaar + FijnVensterJaar);

    // In orb at the very edge means that the entry itself was not seen; the edge then stands in as
    // the begin and the result carries a flag for it.
    const bool beginAfgekapt = inOrb(vensterBegin);
    std::optional<DateTimeOffset> begin;
    std::optional<DateTimeOffset> einde;
    if (beginAfgekapt) begin = PlusJaren(referentie, vensterBegin);
    double vorige = vensterBegin;
    bool vorigeInOrb = beginAfgekapt;
    for (double t = vensterBegin + FijnStapJaar; t <= vensterEinde && !ct_.stop_requested(); t += FijnStapJaar) {
        const bool nu = inOrb(t);
        if (nu != vorigeInOrb) {
            if (nu) {
                // The offset in orb goes first: here that is the new sample, at an exit the
                // previous one.
                const double grens = BisecteerTransitOrbGrens(lichaam, referentie, natal, hoek, orb, t, vorige);
                // Only the first entry sets the begin, while each exit overwrites the end. Spells
                // in orb from 40.1 to 40.6 and from 41.0 to 41.5 thus give one period from 40.1 to
                // 41.5.
                if (!begin) begin = PlusJaren(referentie, grens);
            } else {
                einde =
                    PlusJaren(referentie, BisecteerTransitOrbGrens(lichaam, referentie, natal, hoek, orb, vorige, t));
            }
        }
        vorige = t;
        vorigeInOrb = nu;
    }
    if (ct_.stop_requested()) return std::nullopt;
    const bool eindeAfgekapt = vorigeInOrb;
    // Uses the last offset sampled, not the end of the window, since the steps need not land on
    // that end exactly.
    if (eindeAfgekapt) einde = PlusJaren(referentie, vorige);

    const std::string rond = " rond " + Datum(PlusJaren(referentie, besteJaar));
    // Begin and end are both set or both empty: whoever enters the orb either leaves it again or
    // is still in it at the last sample. Without them, no fine sample was in orb.
    if (begin && einde) {
        if (beginAfgekapt || eindeAfgekapt || buitenDekking) {
            const char* onderwerp = beginAfgekapt && eindeAfgekapt ? "zowel de intreding als de uittreding vielen"
                                    : beginAfgekapt                ? "de intreding viel"
                                    : eindeAfgekapt                ? "de uittreding viel"
                                                                   : "een deel van het venster viel";
            logger_.Waarschuwing(kop() + rond + ": " + onderwerp + " op de rand van het fijne-scanvenster" +
                                 (buitenDekking ? " of buiten de ephemeride-dekking (1200-01-08 t/m 4199-12-31)" : "") +
                                 " — de periode kan breder zijn dan hier gerapporteerd.");
        }
        return OrbPeriode{*begin, *einde, beginAfgekapt, eindeAfgekapt};
    }
    if (buitenDekking)
        logger_.Waarschuwing(kop() + rond +
                             ": een deel van het fijne-scanvenster viel buiten de ephemeride-dekking — geen periode "
                             "gevonden.");
    return std::nullopt;
}

// Treats the target as a natal point with an angle of 0, so the distance is simply the separation
// from the target. It scans 2.5 years either side of `moment` with an orb of one degree.
std::optional<OrbPeriode> LevenslijnZoektochten::BerekenOrbEpisode(AstroPoint lichaam, const DateTimeOffset& moment,
                                                                   double doel) const
{
    ControleerAnnulering();
    return BerekenTransitAspectPeriode(lichaam, moment, doel, 0.0, -2.5, 2.5, 1.0);
}

// Walks through the ages in fixed steps until the signed distance to the target changes sign, then
// halves that step. Only the first passage in the range is returned.
std::optional<DateTimeOffset> LevenslijnZoektochten::BerekenExacteConjunctie(AstroPoint lichaam, double doel,
                                                                             const DateTimeOffset& geboorte,
                                                                             double eersteLeeftijd,
                                                                             double laatsteLeeftijd) const
{
    const auto afstand = [&](double leeftijd) -> std::optional<double> {
        const std::optional<double> lengte = ZoekLongitude(Posities(PlusJaren(geboorte, leeftijd), lichaam), lichaam);
        if (!lengte) return std::nullopt;
        // The distance is signed and runs from -180 up to 180: longitude 2 with target 358 gives
        // 4, and 358 with target 2 gives -4. The added 540 keeps the remainder positive.
        return std::fmod(*lengte - doel + 540.0, 360.0) - 180.0;
    };
    const auto kop = [&] {
        return "[Levenslijn] Exacte-conjunctiezoektocht voor " + NaamOfGetal(lichaam) + " (doel " + Getal(doel, "F2") +
               "°) rond geboorte " + Datum(geboorte);
    };

    std::optional<double> vorigeAfstand = afstand(eersteLeeftijd);
    if (!vorigeAfstand) {
        logger_.Waarschuwing(kop() + ": startpunt (" + Getal(eersteLeeftijd, "F1") +
                             "j) valt buiten de ephemeride-dekking — geen conjunctie gevonden.");
        return std::nullopt;
    }
    double vorige = eersteLeeftijd;
    // The small margin keeps the sample at the last age, which rounding in the repeated additions
    // could otherwise push just past the limit.
    for (double volgende = eersteLeeftijd + ConjunctieStapJaar;
         volgende <= laatsteLeeftijd + 1e-9 && !ct_.stop_requested(); volgende += ConjunctieStapJaar) {
        const std::optional<double> d = afstand(volgende);
        // A gap ends this search, unlike the orb scan, because a change of sign can only be judged
        // between neighbouring samples.
        if (!d) {
            logger_.Waarschuwing(kop() + ": sample op " + Getal(volgende, "F1") +
                                 "j valt buiten de ephemeride-dekking — zoektocht afgebroken, conjunctie mogelijk "
                                 "niet gevonden.");
            return std::nullopt;
        }
        // A jump of 90 degrees or more is the wrap at ±180, not a passage of the target.
        if (Teken(*d) != Teken(*vorigeAfstand) && std::fabs(*d - *vorigeAfstand) < 90.0) {
            double laag = vorige;
            double hoog = volgende;
            double laagAfstand = *vorigeAfstand;
            // The lower end keeps its own distance up to date, so the crossing stays between
            // `laag` and `hoog`. This also holds when either end lies exactly on the target.
            for (int i = 0; i < ConjunctieHalveringen; ++i) {
                const double midden = (laag + hoog) / 2.0;
                const std::optional<double> m = afstand(midden);
                if (!m) break;
                if (Teken(*m) == Teken(laagAfstand)) {
                    laag = midden;
                    laagAfstand = *m;
                } else {
                    hoog = midden;
                }
            }
            return PlusJaren(geboorte, (laag + hoog) / 2.0);
        }
        vorige = volgende;
        vorigeAfstand = d;
    }
    // Also reached after a stop, without a log line, so none does not prove that there is no
    // conjunction.
    return std::nullopt;
}

// The angle runs from the Sun forward to the Moon, from 0 up to 360: 0 is the new moon and 180 the
// full moon. With the Sun at 350 and the Moon at 20 it is 30.
std::optional<double> LevenslijnZoektochten::BerekenMaanZonHoek(const DateTimeOffset& geboorte, double leeftijd) const
{
    static constexpr AstroPoint punten[] = {AstroPoint::Zon, AstroPoint::Maan};
    // The phase of the progressed lunation is the same in every zodiac.
    const std::vector<PuntPositie> posities = ephemeris_.CalculateSecundaireProgressies(
        geboorte, leeftijd, punten, ZodiacSystem::Tropisch, static_cast<vdv::Ayanamsa>(0), 0.0, {});
    const std::optional<double> zon = ZoekLongitude(posities, AstroPoint::Zon);
    const std::optional<double> maan = ZoekLongitude(posities, AstroPoint::Maan);
    if (!zon || !maan) return std::nullopt;
    return std::fmod(*maan - *zon + 360.0, 360.0);
}

// Upper bounds in degrees a day, which let the orb scans skip samples. A value that is too high
// only costs extra requests; one that is too low would skip samples that matter and change the
// periods found.
std::optional<double> LevenslijnZoektochten::MaxDagbeweging(AstroPoint punt) noexcept
{
    // The heliocentric motion at perihelion plus the Earth's parallax (0.9856 / distance in
    // AU), rounded up with room to spare.
    switch (punt) {
    case AstroPoint::Zon:
        return 1.1;
    case AstroPoint::Maan:
        return 16.0;
    case AstroPoint::Mercurius:
        return 2.5;
    case AstroPoint::Venus:
        return 1.4;
    case AstroPoint::Mars:
        return 1.0;
    case AstroPoint::Jupiter:
        return 0.3;
    case AstroPoint::Saturnus:
        return 0.16;
    case AstroPoint::Uranus:
        return 0.08;
    case AstroPoint::Neptunus:
        return 0.05;
    case AstroPoint::Pluto:
        return 0.06;
    case AstroPoint::Chiron:
        return 0.2;
    case AstroPoint::Knoop:
        return 0.06;
    default:
        // No bound, as for the true node, means that the orb scans ask for every sample.
        return std::nullopt;
    }
}

// Tells whether `c` is met when going forward from `a` to `b`, across 0 if need be: from 350 to
// 20, 5 lies between, at 15 of the 30 degrees. The ends do not count, and nothing lies between two
// equal angles.
bool LevenslijnZoektochten::IsTussen(double a, double b, double c) noexcept
{
    const double d = std::fmod(b - a + 360.0, 360.0);
    const double e = std::fmod(c - a + 360.0, 360.0);
    return 0.0 < e && e < d;
}

// Expects the phase to move forward by less than a full circle from `laag` to `hoog`, with the
// target passed on the way.
double LevenslijnZoektochten::BisecteerFaseJaar(const DateTimeOffset& geboorte, double laag, double hoog,
                                                double hoekLaag, double doelHoek) const
{
    for (int i = 0; i < FaseHalveringen && !ct_.stop_requested(); ++i) {
        const double midden = (laag + hoog) / 2.0;
        const std::optional<double> hoek = BerekenMaanZonHoek(geboorte, midden);
        if (!hoek) break;
        // If the target was passed between the lower end and the middle, the upper end comes down.
        // With 355 at the lower end, 3 in the middle and target 0 that is so, hence a new moon
        // needs no special case. With 80, 86 and target 90 it is not, and the lower end moves up
        // together with its angle.
        if (IsTussen(hoekLaag, *hoek, doelHoek)) {
            hoog = midden;
        } else {
            laag = midden;
            hoekLaag = *hoek;
        }
    }
    return (laag + hoog) / 2.0;
}

} // namespace vdv
