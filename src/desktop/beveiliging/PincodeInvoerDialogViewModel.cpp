/*
 * Checks a folder's PIN through Controleer of the base class and reports the ending as one
 * Uitslag. bevestig compares the PIN on a worker and, when it is right but the stored hash is
 * outdated, makes a new hash in the same run. vergeten closes without a check and records that the
 * user asked for it. Resultaat joins these outcomes with the attempt figures of the base class;
 * the new hash is handed over there and not saved here.
 */
#include "desktop/beveiliging/PincodeInvoerDialogViewModel.h"

#include "core/format/Formatteer.h"
#include "core/security/PincodeHelper.h"
#include "desktop/beveiliging/GeheimeInvoer.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "platform/log/SternwaldLog.h"

namespace vdv {

// A folder without a stored hash gets an empty string in hash_, the value bevestig tests for.
PincodeInvoerDialogViewModel::PincodeInvoerDialogViewModel(const PersoonMap& map, bool masterIngesteld,
                                                           ITaakUitvoerder& uitvoerder, RegistreerFout registreer,
                                                           Klok nu, QObject* ouder)
    : PogingDialogViewModel(std::string(LocalizedViewModel::Teksten().PincodeMapVergrendeldTotFormaat()),
                            {map.PincodeMislukt, map.PincodeVergrendeldTot}, uitvoerder, std::move(registreer),
                            std::move(nu), ouder),
      mapId_(map.Id), hash_(map.PincodeHash.value_or(std::string())), masterIngesteld_(masterIngesteld),
      kop_(QTekst(FormatteerTekst(LocalizedViewModel::Teksten().PincodeBeveiligdeMapFormaat(), map.Naam))),
      instructie_(QTekst(LocalizedViewModel::Teksten().PincodeInvoerVraag())),
      vergetenTekst_(QTekst(LocalizedViewModel::Teksten().PincodeVergetenVraag()))
{
}

PincodeInvoerDialogViewModel::~PincodeInvoerDialogViewModel()
{
    WisInvoer(pincode_);
    // This hash was derived from the PIN, so it is wiped along with it.
    if (upgradeHash_) Cryptografie::WisTekst(*upgradeHash_);
}

void PincodeInvoerDialogViewModel::setPincode(const QString& pincode)
{
    const QString kort = pincode.left(4);
    // Compared after shortening: with "1234" in the box, "12345" is cut to the same text and no
    // signal follows.
    if (kort == pincode_) return;
    WisInvoer(pincode_);
    pincode_ = kort;
    emit pincodeChanged();
}

void PincodeInvoerDialogViewModel::WisPincode()
{
    if (pincode_.isEmpty()) return;
    WisInvoer(pincode_);
    emit pincodeChanged();
}

PincodeInvoerDialogViewModel::Uitslag PincodeInvoerDialogViewModel::Resultaat() const
{
    return {gelukt_, vergetenGeklikt_, FoutePogingen(), NietVastgelegd(), upgradeHash_};
}

void PincodeInvoerDialogViewModel::bevestig()
{
    // The box empties as the check starts: the PIN is not left in it while it runs.
    const bool gestart = Controleer(
        AlsGeheim(pincode_),
        [mapId = mapId_, hash = hash_](const std::string& pin) {
            Controle c;
            // A folder without a stored hash has nothing to protect.
            c.Juist = hash.empty() || PincodeHelper::Verifieer(mapId, pin, hash);
            // The plain PIN is at hand only during this check, so this is the moment to replace an
            // outdated hash. A wrong PIN leaves Extra unset, and so does a right one whose hash is
            // current.
            if (c.Juist && !hash.empty() && PincodeHelper::IsVerouderdeHash(hash))
                c.Extra = PincodeHelper::Hash(mapId, pin);
            return c;
        },
        [this](Controle c) {
            gelukt_ = true;
            // Stored before closing, so that Resultaat is complete once the dialog has closed.
            upgradeHash_ = std::move(c.Extra);
            SluitMetAntwoord();
        },
        [this] { ZetFout(QTekst(LocalizedViewModel::Teksten().FoutPincodeOnjuist())); },
        [](std::exception_ptr fout) { SternwaldLog::Error("PincodeInvoerDialog verificatie mislukt", fout); });
    // When no check was started, the typed PIN stays in the box.
    if (gestart) WisPincode();
}

void PincodeInvoerDialogViewModel::vergeten()
{
    // Without this guard, a click after closing would still set vergetenGeklikt_ and change what
    // Resultaat reports.
    if (IsGesloten()) return;
    vergetenGeklikt_ = true;
    WisPincode();
    SluitMetAntwoord();
}

} // namespace vdv
