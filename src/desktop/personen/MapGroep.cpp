/*
 * Holds the open, unlocked and row state of one side bar group and signals an open or unlocked
 * change only when the value differs. The row maker given to ZetPersonen runs once, at the first
 * personen() after it.
 */
#include "desktop/personen/MapGroep.h"

#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/weergave/PersonenLijsten.h"

namespace vdv {

MapGroep::MapGroep(std::shared_ptr<PersoonMap> map, bool isSub, QObject* ouder)
    : QObject(ouder), map_(std::move(map)), isSub_(isSub)
{
}

std::optional<int> MapGroep::MapId() const
{
    if (!map_) return std::nullopt;
    return map_->Id;
}

QString MapGroep::naam() const
{
    if (!map_) return QTekst(LocalizedViewModel::Teksten().LabelGeenMap());
    return QTekst(map_->Naam);
}

bool MapGroep::hasPincode() const
{
    return map_ && HeeftPincode(*map_);
}

ObjectLijst* MapGroep::personen()
{
    if (maakRijen_) {
        // Taken out of the field before it runs, so a personen() call made during the build
        // returns the list instead of starting a second build.
        const auto maak = std::move(maakRijen_);
        maakRijen_ = nullptr;
        personen_.Vervang(maak());
    }
    return &personen_;
}

void MapGroep::ZetPersonen(std::function<std::vector<QObject*>()> maakRijen)
{
    maakRijen_ = std::move(maakRijen);
    if (!personen_.IsLeeg()) personen_.Wis();
}

void MapGroep::ZetOntgrendeld(bool ontgrendeld)
{
    if (ontgrendeld == isOntgrendeld_) return;
    isOntgrendeld_ = ontgrendeld;
    emit isOntgrendeldChanged();
}

void MapGroep::ZetOpen(bool open)
{
    if (open == isOpen_) return;
    isOpen_ = open;
    emit isOpenChanged();
}

} // namespace vdv
