#include "services/locatiezoeker/DiscepoloLocatieScorer.h"

#include "core/base/Enum.h"
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/calculation/ComposietVertrouwen.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "services/ephemeris/HuissysteemVervangingBundel.h"
#include "services/locatiezoeker/AangroeiLijst.h"
#include "services/locatiezoeker/DiscepoloRegelset.h"

#include <array>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

namespace {

constexpr std::array<AstroPoint, 11> kReturnPunten = {AstroPoint::Zon,      AstroPoint::Maan,   AstroPoint::Mercurius,
                                                      AstroPoint::Venus,    AstroPoint::Mars,   AstroPoint::Jupiter,
                                                      AstroPoint::Saturnus, AstroPoint::Uranus, AstroPoint::Neptunus,
                                                      AstroPoint::Pluto,    AstroPoint::Chiron};

std::string Datum(const Radix& radix)
{
    return FormatteerDatum(radix.GeboorteTijdUtc, "yyyy-MM-dd", Cultuur::Invariant());
}

std::string Getal(int n)
{
    return FormatteerGetal(static_cast<std::int64_t>(n), {}, Cultuur::Huidig());
}

} // namespace

std::optional<NataleReceivers>
DiscepoloLocatieScorer::ExtractNatalePunten(const Radix& radix, IEphemerisService& ephemeris, ISternwaldLogger& logger,
                                            HouseSystem huizenSysteem, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                            double zodiacOffset, std::stop_token ct,
                                            std::vector<AstroPoint>* ontbrekend)
{
    const auto mist = [ontbrekend](std::initializer_list<AstroPoint> punten) {
        if (ontbrekend) ontbrekend->insert(ontbrekend->end(), punten.begin(), punten.end());
    };
    const Lijst<PuntPositie> opgeslagen = radix.Posities.has_value() ? *radix.Posities : Lijst<PuntPositie>();
    if (radix.Type == ChartType::Composiet) {
        const auto reden = ComposietVertrouwen::BepaalReden(radix, zodiac, ayanamsa, zodiacOffset);
        if (reden != ComposietVertrouwenReden::Vertrouwd) {
            logger.Fout("[Discepolo] Composietkaart niet vertrouwd (" + NaamOfGetal(reden) + ", geboorte " +
                        Datum(radix) +
                        ") — geen huizenberekening als terugval (die zou een andere, onjuiste hoek opleveren, zie "
                        "de toelichting bij ExtractNatalePuntenAsync).");
            mist({AstroPoint::Ascendant, AstroPoint::Midhemel, AstroPoint::Zon, AstroPoint::Maan});
            return std::nullopt;
        }
        PuntPositie zon;
        PuntPositie maan;
        const bool heeftZon = PuntPositieExtensions::TryFindByPunt(opgeslagen, AstroPoint::Zon, zon);
        const bool heeftMaan = PuntPositieExtensions::TryFindByPunt(opgeslagen, AstroPoint::Maan, maan);
        if (radix.Asc && radix.Mc && heeftZon && heeftMaan)
            return NataleReceivers{*radix.Asc, zon.Longitude, *radix.Mc, maan.Longitude};
        if (!radix.Asc) mist({AstroPoint::Ascendant});
        if (!radix.Mc) mist({AstroPoint::Midhemel});
        if (!heeftZon) mist({AstroPoint::Zon});
        if (!heeftMaan) mist({AstroPoint::Maan});
        logger.Fout("[Discepolo] Vertrouwde composietkaart mist opgeslagen Ascendant/MC/Zon/Maan (geboorte " +
                    Datum(radix) + ") — geen terugval.");
        return std::nullopt;
    }

    double asc = 0.0;
    double mc = 0.0;
    try {
        const HuizenResultaat h =
            ephemeris.CalculateHouses(radix.GeboorteTijdUtc, GeoLocation{radix.Latitude, radix.Longitude, radix.Hoogte},
                                      huizenSysteem, zodiac, ayanamsa, zodiacOffset, ct);
        asc = h.Asc;
        mc = h.Mc;
    } catch (const GeannuleerdFout&) {
        throw;
    } catch (...) {
        const auto fout = std::current_exception();
        logger.Fout("[Discepolo] Natale huizenberekening mislukt voor geboorte " + Datum(radix) + " op (" +
                        FormatteerGetal(radix.Latitude, "F4", Cultuur::Huidig()) + ", " +
                        FormatteerGetal(radix.Longitude, "F4", Cultuur::Huidig()) + "): " + FoutBericht(fout),
                    fout);
        mist({AstroPoint::Ascendant, AstroPoint::Midhemel});
        return std::nullopt;
    }

    std::optional<double> zon;
    std::optional<double> maan;
    for (const PuntPositie& p : opgeslagen) {
        if (p.Punt == AstroPoint::Zon) zon = p.Longitude;
        if (p.Punt == AstroPoint::Maan) maan = p.Longitude;
    }
    if (!zon || !maan) {
        const std::array<AstroPoint, 2> lichten = {AstroPoint::Zon, AstroPoint::Maan};
        const auto berekend =
            ephemeris.CalculatePositions(radix.GeboorteTijdUtc, lichten, zodiac, ayanamsa, zodiacOffset, ct);
        PuntPositie p;
        if (!zon && PuntPositieExtensions::TryFindByPunt(berekend, AstroPoint::Zon, p)) zon = p.Longitude;
        if (!maan && PuntPositieExtensions::TryFindByPunt(berekend, AstroPoint::Maan, p)) maan = p.Longitude;
    }
    if (zon && maan) return NataleReceivers{asc, *zon, mc, *maan};
    if (!zon) mist({AstroPoint::Zon});
    if (!maan) mist({AstroPoint::Maan});
    logger.Fout("[Discepolo] Natale Zon/Maan niet berekenbaar voor geboorte " + Datum(radix) + " (Zon " +
                (zon ? "ok" : "ontbreekt") + ", Maan " + (maan ? "ok" : "ontbreekt") + ") — geen verzonnen 0°-punt.");
    return std::nullopt;
}

LocatieZoekVerloop DiscepoloLocatieScorer::Zoek(const Radix& radix, const DateTimeOffset& moment, int soort,
                                                SolaarThema thema, HouseSystem huizenSysteem, int minInwoners,
                                                IGeoService& geo, IEphemerisService& ephemeris,
                                                ISternwaldLogger& logger, const Voortgang& voortgang,
                                                const ScoreOntvanger& ontvanger, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                double zodiacOffset, std::stop_token ct, const PlaatsVerdeler& verdeler,
                                                Plaatsen* plaatsen)
{
    const std::string prefix = soort == 1 ? "[Discepolo][LR]" : "[Discepolo][SR]";

    const std::vector<PuntPositie> posities =
        ephemeris.CalculatePositions(moment, kReturnPunten, zodiac, ayanamsa, zodiacOffset, ct);

    std::vector<AstroPoint> ontbrekend;
    const auto natal =
        ExtractNatalePunten(radix, ephemeris, logger, huizenSysteem, zodiac, ayanamsa, zodiacOffset, ct, &ontbrekend);
    if (!natal) {
        logger.Fout(prefix + " Natale Ascendant/MC niet berekenbaar voor geboorte " + Datum(radix) +
                    " — evaluatie afgebroken (geen verzonnen 0°-Ascendant; R4a/R13/R14/R16 zouden anders op "
                    "onjuiste waarden draaien).");
        return {LocatieZoekUitkomst::NatalePuntenOnberekenbaar, 0, 0, moment, Lijst<AstroPoint>(std::move(ontbrekend))};
    }

    // A missing places database is no empty list of places: it has an outcome of its own.
    if (!geo.IsBeschikbaar()) {
        logger.Waarschuwing(prefix + " Plaatsendatabase niet beschikbaar — geen steden te evalueren.");
        return {LocatieZoekUitkomst::GeenPlaatsenDatabase, 0, 0, moment, {}};
    }

    // The places: those an earlier run of this search read, or read now. While they are
    // read, the threads of `verdeler` judge those read so far; the total, and with it the
    // progress, is known once the last one is read.
    AangroeiLijst<GeoResultaat> gelezen;
    const bool lezen = plaatsen == nullptr || !plaatsen->Steden;
    AangroeiLijst<GeoResultaat>& steden = plaatsen == nullptr ? gelezen
                                          : plaatsen->Steden  ? *plaatsen->Steden
                                                              : plaatsen->Steden.emplace();

    // Inside the polar circles the library replaces Placidus and Koch by Porphyry: one line
    // for the whole run (with the count, the latitudes and the reason), not one per place.
    HuissysteemVervangingBundel vervangen;
    const auto meldVervangen = [&] {
        if (const auto samenvatting = vervangen.Samenvatting())
            logger.Waarschuwing(prefix + " Huissysteem " + *samenvatting);
    };
    // Each place is judged on its own, on any of the threads; its score goes to the
    // receiver on this thread in the places' order, as soon as every place before it is
    // done, so the receiver sees the same sequence whatever the number of threads. The
    // places and their scores only grow while the run goes, and no element moves: a thread
    // uses the places the run has told it are there.
    struct Plek {
        const GeoResultaat* Stad = nullptr;
        std::optional<LocatieScore> Score;
        std::atomic<bool> Gedaan{false};
    };
    AangroeiLijst<Plek> plekken;
    // A score is made on the thread that judges its place and freed there too once it has
    // been handed on (memory goes back fastest on the thread that took it; the caller's
    // thread would otherwise free every score, beside its reading and handing on).
    struct alignas(64) EigenScores {
        std::vector<std::size_t> Plekken;
        std::size_t Vrij = 0;
    };
    std::vector<EigenScores> perDraad(static_cast<std::size_t>(verdeler.Werkers()));
    std::atomic<std::size_t> doorgegevenTot{0};
    std::mutex bundelSlot;
    const auto werk = [&](std::size_t i, int draad) {
        EigenScores& mijn = perDraad[static_cast<std::size_t>(draad)];
        const std::size_t tot = doorgegevenTot.load(std::memory_order_acquire);
        while (mijn.Vrij < mijn.Plekken.size() && mijn.Plekken[mijn.Vrij] < tot)
            plekken[mijn.Plekken[mijn.Vrij++]].Score.reset();
        Plek* plek = &plekken[i];
        const GeoResultaat& stad = *plek->Stad;
        // Each thread bundles its own substitutions; the run's bundle takes them over.
        HuissysteemVervangingBundel eigen;
        try {
            const HuizenResultaat h = ephemeris.CalculateHouses(moment, GeoLocation{stad.Latitude, stad.Longitude, 0.0},
                                                                huizenSysteem, zodiac, ayanamsa, zodiacOffset, ct);
            std::vector<DiscepoloRegel> regels = DiscepoloRegelset::Evalueer(
                h.Huizen.Vector(), posities, thema, soort, h.Asc, h.Mc, natal->Asc, natal->Sun, natal->Mc, natal->Moon);
            int som = 0;
            for (const DiscepoloRegel& r : regels) som += r.Score;
            plek->Score = LocatieScore{stad, som, Lijst<DiscepoloRegel>(std::move(regels))};
        } catch (const GeannuleerdFout&) {
            // A stop that surfaces inside one place is the stop, not a failure of that place.
            throw;
        } catch (...) {
            logger.Fout(prefix + " Fout bij evaluatie van " + stad.Name, std::current_exception());
        }
        if (eigen.Aantal() > 0) {
            const std::lock_guard slot(bundelSlot);
            vervangen.Neem(eigen);
        }
        mijn.Plekken.push_back(i);
        plek->Gedaan.store(true, std::memory_order_release);
    };
    std::size_t doorgegeven = 0;
    const auto geefDoor = [&] {
        while (doorgegeven < plekken.Grootte() && plekken[doorgegeven].Gedaan.load(std::memory_order_acquire)) {
            Plek& plek = plekken[doorgegeven];
            if (plek.Score && ontvanger) ontvanger(*plek.Score);
            ++doorgegeven;
        }
        doorgegevenTot.store(doorgegeven, std::memory_order_release);
    };
    int totaal = 0;
    std::size_t gemeld = 0;
    const auto tussendoor = [&](std::size_t klaar) {
        if (klaar != gemeld) {
            gemeld = klaar;
            if (voortgang) voortgang(static_cast<int>(klaar), totaal);
        }
        geefDoor();
    };
    bool allesGelezen = false;
    bool geenDatabase = false;
    const auto aanvoer = [&](const PlaatsVerdeler::Beschikbaar& beschikbaar) {
        if (lezen) {
            geo.EnumereerSteden(
                [&](const GeoResultaat& stad) {
                    plekken.EmplaceBack().Stad = &steden.EmplaceBack(stad);
                    const bool verder = beschikbaar(plekken.Grootte());
                    geefDoor();
                    return verder && !ct.stop_requested();
                },
                minInwoners, ct);
            if (ct.stop_requested()) throw GeannuleerdFout();
            // A places database that failed to load lists no places; that is known only once asked.
            if (steden.Grootte() == 0 && !geo.IsBeschikbaar()) {
                geenDatabase = true;
                return;
            }
        } else {
            for (std::size_t i = 0; i < steden.Grootte(); ++i) plekken.EmplaceBack().Stad = &steden[i];
            beschikbaar(plekken.Grootte());
        }
        allesGelezen = true;
        totaal = static_cast<int>(plekken.Grootte());
        logger.Info(prefix + " " + Getal(totaal) + " steden te evalueren (min. populatie " + Getal(minInwoners) + ")");
    };
    const auto gestopt = [&] {
        // While the places are read there is no total yet: the places handed on so far.
        if (!allesGelezen && doorgegeven == 0)
            logger.Info(prefix + " Evaluatie gestopt vóór de eerste stad");
        else if (!allesGelezen)
            logger.Info(prefix + " Evaluatie gestopt tijdens het lezen van de steden, na " +
                        Getal(static_cast<int>(doorgegeven)) + " steden");
        else
            logger.Info(prefix + " Evaluatie gestopt na " + Getal(static_cast<int>(gemeld)) + "/" + Getal(totaal) +
                        " steden");
        meldVervangen();
    };
    try {
        verdeler.Voer(aanvoer, werk, tussendoor, ct);
    } catch (const GeannuleerdFout&) {
        gestopt();
        throw;
    }
    if (ct.stop_requested()) {
        gestopt();
        throw GeannuleerdFout();
    }
    if (geenDatabase) {
        if (plaatsen != nullptr) plaatsen->Steden.reset();
        logger.Waarschuwing(prefix + " Plaatsendatabase niet beschikbaar — geen steden te evalueren.");
        return {LocatieZoekUitkomst::GeenPlaatsenDatabase, 0, 0, moment, {}};
    }
    const int verwerkt = static_cast<int>(gemeld);

    meldVervangen();
    logger.Info(prefix + " Evaluatie voltooid: " + Getal(verwerkt) + "/" + Getal(totaal) + " steden verwerkt");
    return {LocatieZoekUitkomst::Voltooid, verwerkt, totaal, moment, {}};
}

} // namespace vdv
