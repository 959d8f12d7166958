/*
 * Holds the reading, lock testing and entry building that the person screens share, with no state
 * kept between calls. MaakMapItems uses one access object both to filter the folders and to mark
 * the locked ones.
 */
#include "desktop/weergave/PersonenLijsten.h"

#include "desktop/kit/QtTekst.h"
#include "desktop/weergave/MapSortering.h"

namespace vdv {

MappenEnPersonen MappenEnPersonen::Lees(IMapRepository& mappen, IPersonRepository& personen, std::stop_token ct)
{
    MappenEnPersonen u;
    u.Mappen = mappen.GetAll(ct);
    u.Personen = personen.GetAll(ct);
    std::erase(u.Mappen, nullptr);
    std::erase(u.Personen, nullptr);
    return u;
}

bool HeeftPincode(const PersoonMap& map)
{
    return map.PincodeHash.has_value() && !map.PincodeHash->empty();
}

bool IsVergrendeld(const PersoonMap& map, IBeveiligingSessie* sessie)
{
    return HeeftPincode(map) && sessie != nullptr && !sessie->IsOntgrendeld(map.Id);
}

void VraagPincode(AchtergrondStappen& stappen, std::shared_ptr<IPincodeDialogService> pincodes, const PersoonMap& map,
                  std::function<void(bool juist)> klaar, std::function<void(std::exception_ptr)> fout)
{
    auto kopie = std::make_shared<PersoonMap>(map);
    // The step holds the dialog service and the copy by shared pointer, so neither depends on the
    // caller's `map` still existing when the worker runs.
    stappen.Voer<bool>(
        [pincodes = std::move(pincodes), kopie](std::stop_token ct) { return pincodes->VerifieerPincode(*kopie, ct); },
        std::move(klaar), std::move(fout));
}

std::vector<MapItem*> MaakMapItems(const std::vector<std::shared_ptr<PersoonMap>>& alleMappen,
                                   MapToegankelijkheid& toegang, QObject* ouder)
{
    // Must come first: the filter and the locked flag below both query `toegang` by folder id and
    // have to answer for this list.
    toegang.Herbouw(alleMappen);
    std::vector<MapItem*> items;
    // Zichtbaar yields two levels at most, so the level passed on is 0 for a top folder and 1 for
    // a subfolder.
    for (const auto& map : MapSortering::Zichtbaar(alleMappen, toegang))
        items.push_back(
            new MapItem(map, map->ParentMapId ? 1 : 0, QTekst(map->Naam), ouder, !toegang.IsToegankelijk(map->Id)));
    return items;
}

} // namespace vdv
