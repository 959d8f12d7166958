/*
 * Computes the Arabic lots of a horary chart and packs each one into a record with its name, sign,
 * house and formula text. RelevantLot chooses one kind by house number and AanvullendePunten goes
 * through a fixed list; both leave the work to BerekenPunt, which resolves the tradition, runs the
 * formula and fills the record. A lot that cannot be computed comes back empty and not as an
 * error.
 */
#include "services/uurhoek/ArabischePuntenBerekenaar.h"

#include "services/klassiek/LotFormules.h"
#include "services/uurhoek/UurhoekHelpers.h"
#include "services/uurhoek/UurhoekOordeelStringsNl.h"
#include "services/uurhoek/UurhoekTekstOpmaak.h"

namespace vdv {

namespace {

// The stored names and formulas are Dutch whatever the interface language.
const UurhoekOordeelStringsNl& Nederlands()
{
    // The table is built at the first call and then shared; the language guarantees that this
    // happens once even when threads arrive together.
    static const UurhoekOordeelStringsNl nl;
    return nl;
}

} // namespace

std::optional<ArabischLot> ArabischePuntenBerekenaar::RelevantLot(int huis, std::span<const PuntPositie> posities,
                                                                  std::span<const HuisCusp> huizen, bool isDag,
                                                                  const std::optional<UurhoekLotTradities>& tradities,
                                                                  double ascendant)
{
    ArabischLotSoort soort{};
    switch (huis) {
    case 4:
        soort = ArabischLotSoort::Vader;
        break;
    case 5:
        soort = ArabischLotSoort::Kinderen;
        break;
    case 6:
        soort = ArabischLotSoort::Ziekte;
        break;
    case 7:
        soort = ArabischLotSoort::Huwelijk;
        break;
    case 8:
        soort = ArabischLotSoort::Dood;
        break;
    case 9:
        soort = ArabischLotSoort::Reis;
        break;
    case 10:
        soort = ArabischLotSoort::Carriere;
        break;
    case 11:
        soort = ArabischLotSoort::Vrienden;
        break;
    default:
        return std::nullopt;
    }
    return BerekenPunt(soort, posities, huizen, isDag, tradities, ascendant);
}

std::vector<ArabischLot>
ArabischePuntenBerekenaar::AanvullendePunten(std::span<const PuntPositie> posities, std::span<const HuisCusp> huizen,
                                             bool isDag, const std::optional<UurhoekLotTradities>& tradities,
                                             double ascendant)
{
    // The order of this array is the order of the returned lots.
    static constexpr ArabischLotSoort Soorten[] = {
        ArabischLotSoort::Geest,          ArabischLotSoort::HuwelijkManDavuvi, ArabischLotSoort::LiefdeAlBiruni,
        ArabischLotSoort::Geloof,         ArabischLotSoort::NoodzaakDavuvi,    ArabischLotSoort::ErosPaulus,
        ArabischLotSoort::NoodzaakPaulus, ArabischLotSoort::Vijanden};
    std::vector<ArabischLot> loten;
    // A lot that cannot be computed leaves no gap. If the fourth kind fails, the fifth takes its
    // place in the result, so callers must recognise a lot by its Soort and not by its index.
    for (const auto soort : Soorten)
        if (auto lot = BerekenPunt(soort, posities, huizen, isDag, tradities, ascendant)) loten.push_back(*lot);
    return loten;
}

std::optional<ArabischLot> ArabischePuntenBerekenaar::BerekenPunt(ArabischLotSoort soort,
                                                                  std::span<const PuntPositie> posities,
                                                                  std::span<const HuisCusp> huizen, bool isDag,
                                                                  const std::optional<UurhoekLotTradities>& tradities,
                                                                  double ascendant)
{
    // Without chosen traditions, a default UurhoekLotTradities decides which one applies to this
    // kind.
    const LotTraditie traditie = tradities.value_or(UurhoekLotTradities{}).Voor(soort);
    const auto uitkomst = LotFormules::BerekenUitkomst(soort, traditie, posities, huizen, isDag, ascendant);
    if (!uitkomst) return std::nullopt;
    ArabischLot lot;
    lot.Naam = Nederlands().LotNaam(soort);
    lot.Longitude = uitkomst->Longitude;
    lot.TekenNaam = UurhoekHelpers::TekenNaam(uitkomst->Longitude);
    // House 0 means that no house was found for the longitude; the lot itself is still returned.
    lot.Huis = UurhoekHelpers::HuisVan(huizen, uitkomst->Longitude).value_or(0);
    lot.Soort = soort;
    lot.IsNachtFormule = uitkomst->Omgekeerd;
    // The tradition comes from the definition the engine actually used and not from the one
    // requested above, so the record describes the real calculation.
    lot.Traditie = uitkomst->Definitie.Traditie;
    lot.Basis = uitkomst->Basis;
    lot.Plus = uitkomst->Plus;
    lot.Min = uitkomst->Min;
    lot.Bron = uitkomst->Bron;
    lot.IsTerugval = uitkomst->IsTerugval;
    // The formula text is built from the lot itself, so this has to stay after the other fields
    // are filled; a field set later would be missing from the text.
    lot.Formule = UurhoekTekstOpmaak::ArabischLotFormule(lot, Nederlands());
    return lot;
}

} // namespace vdv
