#pragma once

// The screen on which the user keeps the user database in order: folders (create, create a
// subfolder, rename, delete, set or remove a PIN), the persons of the selected folder
// (rename, delete, move to another folder) and the charts of the selected person (delete,
// open the birth data editor, repair a composite or Davison chart).
//
// Every question is asked inline: a flag shows a panel with the question, and only its
// confirm command acts. The only windows are the PIN dialogs of the dialog service.
//
// Folders with a PIN are guarded on every way in and out:
// - selecting a folder the session has not unlocked asks its PIN first; refused, the
//   selection returns to the previous folder;
// - deleting a folder takes every folder below it at any depth with their persons, so the
//   warning counts the persons of all of them, and the PIN of every folder involved that
//   has one is asked (also when unlocked in this run) before anything is deleted;
// - a new PIN replaces an old one only after the old one was entered, and then locks the
//   folder, on this screen too: it shows its lock and its persons go from the list;
// - removing a PIN and deleting a person in a PIN folder ask the PIN again;
// - moving a person out of or into a locked folder asks that folder's PIN.
//
// The screen is three panels, each a view model of its own with its layout beside this
// one's: the folders (MappenPaneelViewModel), the persons of the selected folder
// (PersonenPaneelViewModel) and the charts of the selected person
// (HoroscopenPaneelViewModel). This view model holds what they share: the services, the
// writes and PIN questions on the worker pool, the one error line, the busy flag, the way
// back.
//
// The main window makes a new instance each time the screen opens, calls Laad and shows it
// when that has finished. Reading and writing the database and asking PINs run on the
// worker pool; everything else on the user-interface thread.

#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/diensten/PersonenBronnen.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/personen/beheer/HoroscopenPaneelViewModel.h"
#include "desktop/personen/beheer/MappenPaneelViewModel.h"
#include "desktop/personen/beheer/PersonenPaneelViewModel.h"
#include "desktop/scherm/SchermOpening.h"
#include "services/beveiliging/MapToegankelijkheid.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/composiet/ComposietHerstelService.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vdv {

class ITaakUitvoerder;

class PersonenBeheerViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The persons management screen is made by the main window.")
    Q_PROPERTY(QString schermTitel READ schermTitel CONSTANT)
    // A load of the folders or persons, or a new PIN, is under way.
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    // Why an action did not go through (the last top folder, a failed read or write).
    Q_PROPERTY(vdv::MappenPaneelViewModel* mappenPaneel READ mappenPaneel CONSTANT)
    Q_PROPERTY(vdv::PersonenPaneelViewModel* personenPaneel READ personenPaneel CONSTANT)
    Q_PROPERTY(vdv::HoroscopenPaneelViewModel* horoscopenPaneel READ horoscopenPaneel CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ terugCommand CONSTANT)

public:
    using Afgerond = std::function<void(std::exception_ptr fout)>;
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;

    struct Diensten : PersonenBronnen {
        // The access proof of a chart by id, asking the PINs of the folders involved; null
        // after a refusal. Answers on the user-interface thread. Without it no repair runs.
        std::function<void(int radixId, std::function<void(Bewijs)> klaar)> KaartPoort;
        // Leaves the screen.
        std::function<void()> OnSluiten;
        // Opens the birth data editor of that chart; may be absent.
        std::function<void(int radixId)> OnBewerktRadix;
        // Folders, PINs, persons or charts changed (the side bar reloads); may be absent.
        std::function<void()> OnMapGewijzigd;
        std::shared_ptr<ISternwaldLogger> Logger;                   // none: nothing is logged
        std::shared_ptr<IComposietHerstelService> ComposietHerstel; // may be absent

        // The stores, the logger and the composite repair of the program's services; the
        // callbacks are the opener's.
        static Diensten Uit(const ServiceContainer& diensten, const BeveiligingsDiensten& beveiliging,
                            ITaakUitvoerder& uitvoerder);
    };

    // Opens the screen once its folders and persons are loaded. Its back button returns to
    // the person list; a chart listed there opens in the birth data editor, whose back
    // button returns here; changed folders reload the side bar.
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    explicit PersonenBeheerViewModel(Diensten diensten, QObject* ouder = nullptr);
    ~PersonenBeheerViewModel() override;

    QString SchermTitel() const override { return schermTitel_; }
    QString schermTitel() const { return schermTitel_; }
    bool isBezig() const;
    MappenPaneelViewModel* mappenPaneel() const { return mappen_; }
    PersonenPaneelViewModel* personenPaneel() const { return personen_; }
    HoroscopenPaneelViewModel* horoscopenPaneel() const { return horoscopen_; }
    Command* terugCommand() const { return cTerug_; }

    // Loads the folders, selects the first accessible one and loads its persons; `klaar`
    // once they are listed, with the error when the folders could not be read.
    void Laad(Afgerond klaar = {});
    void Terug();

signals:
    void isBezigChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    friend class MappenPaneelViewModel;
    friend class PersonenPaneelViewModel;
    friend class HoroscopenPaneelViewModel;

    // A command whose operation runs in steps, owned by `ouder`; it refuses a new start
    // until the operation called its `gedaan`, whose error is shown.
    Command* StappenCommand(QObject* ouder, const char* naam,
                            std::function<void(const QVariant&, Afgerond gedaan)> operatie,
                            Command::Voorwaarde voorwaarde = {});
    // Logs the error of an operation and shows it in the error line.
    void MeldFout(const char* operatie, std::exception_ptr fout);
    // What a reload after a write should do once it is over. Whether it is, an operation's
    // `gedaan` hears from the write alone: a failed reload is shown by the reload.
    static Afgerond ZonderHerlaadFout(Afgerond gedaan);
    void MeldGewijzigd();
    void VerversBezig();

    Diensten d_;
    std::shared_ptr<ISternwaldLogger> log_;
    ITaakUitvoerder& uitvoerder_;
    // Writes, PIN questions and counts: each step hands back its own answer.
    AchtergrondStappen stappen_;
    MapToegankelijkheid toegang_;
    QString schermTitel_;
    bool laatstBezig_ = false;

    MappenPaneelViewModel* mappen_ = nullptr;
    PersonenPaneelViewModel* personen_ = nullptr;
    HoroscopenPaneelViewModel* horoscopen_ = nullptr;
    Command* cTerug_ = nullptr;
};

} // namespace vdv
