#pragma once

// The backups a maintenance window lists, newest first, with the one the user chose for a
// restore. The rows are BackupRij values; the choice is a place in the list (-1 for none)
// that stays on the same backup when the list is filled again or a new backup comes in at
// the top. The texts follow the language through Hertekst.

#include "core/interfaces/IBackupService.h"
#include "core/settings/BackupBestand.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/WaardeLijst.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

class BackupLijst : public vdv::WaardeLijst {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list belongs to the view model that fills it.")
    Q_PROPERTY(int gekozen READ gekozen WRITE setGekozen NOTIFY gekozenChanged)
    Q_PROPERTY(bool heeftKeuze READ heeftKeuze NOTIFY gekozenChanged)

public:
    explicit BackupLijst(QObject* ouder = nullptr) : WaardeLijst(ouder) {}

    int gekozen() const noexcept { return gekozen_; }
    // A place outside the list clears the choice.
    void setGekozen(int index);
    bool heeftKeuze() const noexcept { return gekozen_ >= 0; }

    // Reads the backup service's list on the worker through `taak` and shows it; `mislukt`
    // gets the failure of the listing, and the list stays as it was. A new load (after the
    // backup folder changed) supersedes one still running: an older folder's list never
    // comes in after a newer one's.
    void Laad(AchtergrondTaak& taak, std::shared_ptr<IBackupService> backup,
              std::function<void(std::exception_ptr)> mislukt);
    // Once filled (an empty list then means that there are no backups).
    bool IsGeladen() const noexcept { return geladen_; }

    void Vul(std::vector<BackupBestand> backups);
    void VoegVooraanToe(BackupBestand backup);
    void Hertekst();

    std::optional<BackupBestand> Gekozen() const;
    const std::vector<BackupBestand>& Bestanden() const noexcept { return bestanden_; }

signals:
    void gekozenChanged();
    void geladen();

private:
    void Toon();

    std::vector<BackupBestand> bestanden_;
    int gekozen_ = -1;
    bool geladen_ = false;
};

} // namespace vdv
