#pragma once

// What the person screens (the side bar, the picker and the management screen) do alike
// with the folders and persons they list: reading them, telling a locked folder, the
// folder entries of a choice list and replacing the rows a list shows.

#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "core/models/entiteiten/Persoon.h"
#include "core/models/entiteiten/PersoonMap.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/weergave/MapItem.h"
#include "services/beveiliging/MapToegankelijkheid.h"

#include <QObject>
#include <QVariant>
#include <exception>
#include <functional>
#include <memory>
#include <stop_token>
#include <utility>
#include <vector>

namespace vdv {

// Every folder and every person as stored, without empty entries. Blocks: on the worker
// pool.
struct MappenEnPersonen {
    std::vector<std::shared_ptr<PersoonMap>> Mappen;
    std::vector<std::shared_ptr<Persoon>> Personen;

    static MappenEnPersonen Lees(IMapRepository& mappen, IPersonRepository& personen, std::stop_token ct);
};

// The folder has a PIN of its own (an empty hash is none).
bool HeeftPincode(const PersoonMap& map);

// The folder has a PIN of its own that the session has not unlocked; without a session
// nothing is locked.
bool IsVergrendeld(const PersoonMap& map, IBeveiligingSessie* sessie);

// Asks the folder's PIN as a step on the worker pool; `klaar` hears whether it was right.
// The dialog service counts failed attempts on the folder it is given while the screen
// reads its own on this thread, so the dialog gets a copy of its own.
void VraagPincode(AchtergrondStappen& stappen, std::shared_ptr<IPincodeDialogService> pincodes, const PersoonMap& map,
                  std::function<void(bool juist)> klaar, std::function<void(std::exception_ptr)> fout);

// The entries of a folder choice list, owned by `ouder`: the folders in display order,
// without those hidden below a locked folder. `toegang` is rebuilt over `alleMappen` first.
std::vector<MapItem*> MaakMapItems(const std::vector<std::shared_ptr<PersoonMap>>& alleMappen,
                                   MapToegankelijkheid& toegang, QObject* ouder);

// The list shows the new rows and the view model owns them; the old rows go once the view
// has let go of them.
template <class T> void VervangRijen(ObjectLijst& lijst, std::vector<T*>& eigen, std::vector<T*> nieuw)
{
    auto oud = std::move(eigen);
    eigen = std::move(nieuw);
    lijst.Vervang(eigen);
    for (T* o : oud) o->deleteLater();
}

// A command's parameter as the row it names; null for anything else.
template <class T> T* ParameterAls(const QVariant& parameter)
{
    return qobject_cast<T*>(parameter.value<QObject*>());
}

} // namespace vdv
