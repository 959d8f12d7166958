// The security dialogs on fakes for their layout tests, as `BeveiligingFabriek`: the PIN
// dialogs of a folder and the master-password dialogs, with their checks on the shared pool.
#include "core/models/entiteiten/PersoonMap.h"
#include "core/security/Base64.h"
#include "core/security/Cryptografie.h"
#include "core/security/PincodeHelper.h"
#include "desktop/beveiliging/MasterInstellenDialogViewModel.h"
#include "desktop/beveiliging/MasterResetDialogViewModel.h"
#include "desktop/beveiliging/MasterWachtwoordBeherenDialogViewModel.h"
#include "desktop/beveiliging/PincodeInstellenDialogViewModel.h"
#include "desktop/beveiliging/PincodeInvoerDialogViewModel.h"
#include "desktop/qml/TestFabriek.h"

#include <memory>
#include <string>

namespace vdv {

class BeveiligingFabriek : public QObject {
    Q_OBJECT
public:
    BeveiligingFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    // A new-PIN dialog for folder 7.
    Q_INVOKABLE QObject* pincodeInstellenDialog(bool zonderMaster)
    {
        return new PincodeInstellenDialogViewModel(7, zonderMaster, uitvoerder_);
    }
    Q_INVOKABLE bool nieuweHashVoor(QObject* vm, const QString& pin) const
    {
        auto* d = qobject_cast<PincodeInstellenDialogViewModel*>(vm);
        return d != nullptr && d->NieuweHash() && PincodeHelper::Verifieer(7, pin.toStdString(), *d->NieuweHash());
    }
    // The PIN entry of folder "Familie" (PIN 2468) with `mislukt` failures stored and a
    // lock-out that ends `seconden` from now (none for 0); wrong PINs are counted in memory.
    Q_INVOKABLE QObject* pincodeInvoerDialog(int mislukt, int seconden, bool master)
    {
        auto map = std::make_shared<PersoonMap>();
        map->Id = 12;
        map->Naam = "Familie";
        map->PincodeHash = TestFabriek::SnelleHash(12, "2468");
        map->PincodeMislukt = mislukt;
        if (seconden != 0) map->PincodeVergrendeldTot = DateTime::UtcNow().AddSeconds(seconden);
        return new PincodeInvoerDialogViewModel(*map, master, uitvoerder_, [map](std::stop_token) {
            map->RegistreerFoutePogingen(1, [](int n) { return PincodeHelper::BerekenVergrendelingTot(n); });
            return PogingDialogViewModel::FoutStand{map->PincodeMislukt, map->PincodeVergrendeldTot};
        });
    }
    Q_INVOKABLE bool pincodeGelukt(QObject* vm) const
    {
        auto* d = qobject_cast<PincodeInvoerDialogViewModel*>(vm);
        return d != nullptr && d->Resultaat().Gelukt;
    }
    Q_INVOKABLE int foutePogingen(QObject* vm) const
    {
        auto* d = qobject_cast<PogingDialogViewModel*>(vm);
        return d != nullptr ? d->FoutePogingen() : -1;
    }
    Q_INVOKABLE QObject* masterInstellenDialog() { return new MasterInstellenDialogViewModel; }
    // The management and reset dialogs of the master password "Het oude wachtwoord", with
    // `mislukt` failures stored.
    Q_INVOKABLE QObject* masterBeherenDialog(int mislukt)
    {
        return new MasterWachtwoordBeherenDialogViewModel(Master(mislukt), uitvoerder_, MasterTeller(mislukt));
    }
    Q_INVOKABLE QObject* masterResetDialog(int mislukt)
    {
        return new MasterResetDialogViewModel(Master(mislukt), uitvoerder_, MasterTeller(mislukt));
    }
    Q_INVOKABLE bool masterGelukt(QObject* vm) const
    {
        auto* d = qobject_cast<MasterResetDialogViewModel*>(vm);
        return d != nullptr && d->Gelukt();
    }

private:
    static BeveiligingInstellingen Master(int mislukt)
    {
        const auto salt = Cryptografie::WillekeurigeBytes(16);
        BeveiligingInstellingen b;
        b.MasterWachtwoordSalt = Base64::Codeer(salt);
        b.MasterWachtwoordHash = Base64::Codeer(Cryptografie::Pbkdf2Sha256("Het oude wachtwoord", salt, 1000, 32));
        b.Iteraties = 1000;
        b.MasterMislukt = mislukt;
        return b;
    }
    static PogingDialogViewModel::RegistreerFout MasterTeller(int mislukt)
    {
        auto teller = std::make_shared<int>(mislukt);
        return [teller](std::stop_token) {
            ++*teller;
            return PogingDialogViewModel::FoutStand{*teller, PincodeHelper::BerekenVergrendelingTot(*teller)};
        };
    }

    ITaakUitvoerder& uitvoerder_;
};

namespace {
const TestFabriekRegistratie<BeveiligingFabriek> registratie("BeveiligingFabriek");
} // namespace

} // namespace vdv

#include "BeveiligingFabriek.moc"
