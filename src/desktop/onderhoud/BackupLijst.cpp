/*
 * Keeps the backups and the chosen index, and rebuilds the rows whenever the backups change. Laad
 * hands the fetched list to Vul; VoegVooraanToe puts one backup in front. Both carry the choice
 * over and emit geladen last, so a listener finds rows and choice in step.
 */
#include "desktop/onderhoud/BackupLijst.h"

#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/onderhoud/BackupRij.h"

#include <algorithm>

namespace vdv {

void BackupLijst::setGekozen(int index)
{
    // With three backups, 3 or -2 becomes -1; an unchanged choice emits nothing.
    if (index < 0 || index >= static_cast<int>(bestanden_.size())) index = -1;
    if (index == gekozen_) return;
    gekozen_ = index;
    emit gekozenChanged();
}

void BackupLijst::Laad(AchtergrondTaak& taak, std::shared_ptr<IBackupService> backup,
                       std::function<void(std::exception_ptr)> mislukt)
{
    taak.Start<std::vector<BackupBestand>>([backup](std::stop_token) { return backup->LijstBackups(); },
                                           [this](std::vector<BackupBestand> lijst) { Vul(std::move(lijst)); },
                                           std::move(mislukt));
}

void BackupLijst::Vul(std::vector<BackupBestand> backups)
{
    // Copied before the list is replaced: the old index means nothing in the new list, so the
    // backup is found again by its path. If it is gone, the choice becomes -1.
    const std::optional<BackupBestand> was = Gekozen();
    bestanden_ = std::move(backups);
    int nieuw = -1;
    if (was) {
        const auto it = std::find_if(bestanden_.begin(), bestanden_.end(),
                                     [&](const BackupBestand& b) { return b.Pad == was->Pad; });
        if (it != bestanden_.end()) nieuw = static_cast<int>(it - bestanden_.begin());
    }
    Toon();
    geladen_ = true;
    if (nieuw != gekozen_) {
        gekozen_ = nieuw;
        emit gekozenChanged();
    }
    emit geladen();
}

void BackupLijst::VoegVooraanToe(BackupBestand backup)
{
    std::vector<BackupBestand> nieuw;
    nieuw.reserve(bestanden_.size() + 1);
    nieuw.push_back(std::move(backup));
    nieuw.insert(nieuw.end(), bestanden_.begin(), bestanden_.end());
    const int was = gekozen_;
    bestanden_ = std::move(nieuw);
    Toon();
    geladen_ = true;
    // The older backups moved down one place, so choice 2 becomes 3; -1 stays and needs no signal.
    if (was >= 0) {
        gekozen_ = was + 1;
        emit gekozenChanged();
    }
    emit geladen();
}

void BackupLijst::Hertekst()
{
    // Rows hold finished texts, so new texts need new rows; the choice is untouched.
    Toon();
}

std::optional<BackupBestand> BackupLijst::Gekozen() const
{
    if (gekozen_ < 0 || gekozen_ >= static_cast<int>(bestanden_.size())) return std::nullopt;
    return bestanden_[static_cast<std::size_t>(gekozen_)];
}

void BackupLijst::Toon()
{
    const IAppStrings& t = LocalizedViewModel::Teksten();
    std::vector<BackupRij> rijen;
    rijen.reserve(bestanden_.size());
    for (const BackupBestand& b : bestanden_) rijen.emplace_back(b, t);
    Vervang(Van(rijen));
}

} // namespace vdv
