#pragma once

// Asks for a folder's PIN and checks it against the stored hash (the current form and the
// old one). Enter checks; there is no OK button. A wrong PIN shows "Onjuiste pincode." and
// empties the box, until the lock-out rule locks the folder: then the dialog shows until
// when and accepts no PIN (it leaves that state only by being closed). The forgotten-PIN
// button is there only when a master password is set; pressing it closes the dialog.
// Whatever the box holds is checked as it is: an empty or short entry is a wrong PIN.
// The dialog writes nothing but the count of wrong PINs (through RegistreerFout); the PIN
// dialog service reads the answer when it closed.

#include "core/models/entiteiten/PersoonMap.h"
#include "desktop/beveiliging/PogingDialogViewModel.h"

#include <QtQml/qqmlregistration.h>
#include <optional>
#include <string>

namespace vdv {

class PincodeInvoerDialogViewModel : public vdv::PogingDialogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(QString kop READ kop CONSTANT)
    Q_PROPERTY(QString instructie READ instructie CONSTANT)
    Q_PROPERTY(QString pincode READ pincode WRITE setPincode NOTIFY pincodeChanged)
    Q_PROPERTY(bool vergetenZichtbaar READ vergetenZichtbaar CONSTANT)
    Q_PROPERTY(QString vergetenTekst READ vergetenTekst CONSTANT)

public:
    struct Uitslag {
        bool Gelukt = false;
        bool VergetenGeklikt = false;
        int FoutePogingen = 0;
        int NietVastgelegd = 0;
        // A hash of the right PIN in the current form, when the stored one had the old form.
        std::optional<std::string> UpgradeHash;
    };

    // `map` as the service read it: its id, name, hash, failure count and lock-out end.
    PincodeInvoerDialogViewModel(const PersoonMap& map, bool masterIngesteld, ITaakUitvoerder& uitvoerder,
                                 RegistreerFout registreer, Klok nu = {}, QObject* ouder = nullptr);
    ~PincodeInvoerDialogViewModel() override;

    QString Layout() const override { return QStringLiteral("beveiliging/PincodeInvoerDialog.qml"); }

    QString kop() const { return kop_; }
    QString instructie() const { return instructie_; }
    QString pincode() const { return pincode_; }
    // At most four characters are kept.
    void setPincode(const QString& pincode);
    bool vergetenZichtbaar() const noexcept { return masterIngesteld_; }
    QString vergetenTekst() const { return vergetenTekst_; }

    Uitslag Resultaat() const;

    // Enter in the box: checks the PIN unless a check runs or the folder is locked.
    Q_INVOKABLE void bevestig();
    Q_INVOKABLE void vergeten();

signals:
    void pincodeChanged();

private:
    void WisPincode();

    int mapId_;
    std::string hash_;
    bool masterIngesteld_;
    QString kop_;
    QString instructie_;
    QString vergetenTekst_;
    QString pincode_;
    bool gelukt_ = false;
    bool vergetenGeklikt_ = false;
    std::optional<std::string> upgradeHash_;
};

} // namespace vdv
