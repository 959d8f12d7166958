/*
 * Turns a free byte count and a disk root into the finished texts of the warning, all made once at
 * construction. The short constructor fetches the texts of the current language and delegates to
 * the long one, which does the formatting.
 */
#include "desktop/dialogen/SchijfRuimteWaarschuwingDialogViewModel.h"

#include "core/format/Formatteer.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/VensterTitel.h"

namespace vdv {

SchijfRuimteWaarschuwingDialogViewModel::SchijfRuimteWaarschuwingDialogViewModel(std::int64_t vrijeBytes,
                                                                                 const std::string& schijfRoot,
                                                                                 QObject* ouder)
    : SchijfRuimteWaarschuwingDialogViewModel(
          vrijeBytes, schijfRoot, std::string(LocalizedViewModel::Teksten().SchijfRuimteWaarschuwingTitel()),
          std::string(LocalizedViewModel::Teksten().SchijfRuimteWaarschuwingTekst()),
          std::string(LocalizedViewModel::Teksten().Sluiten()), ouder)
{
}

// The division drops the remainder: 157'286'399 bytes, one short of 150 times 1'048'576, gives
// 149. The message is filled from vrijeMegabytes_, so that member must stay declared before
// bericht_.
SchijfRuimteWaarschuwingDialogViewModel::SchijfRuimteWaarschuwingDialogViewModel(
    std::int64_t vrijeBytes, const std::string& schijfRoot, const std::string& titelTekst,
    const std::string& berichtPatroon, const std::string& sluitenTekst, QObject* ouder)
    : DialoogViewModel(VensterTitel(QString::fromStdString(titelTekst)), ouder),
      vrijeMegabytes_(vrijeBytes / 1'048'576), schijf_(schijfRoot), kop_(QString::fromStdString(titelTekst)),
      bericht_(QString::fromStdString(FormatteerTekst(berichtPatroon, vrijeMegabytes_, schijfRoot))),
      sluitenTekst_(QString::fromStdString(sluitenTekst))
{
}

} // namespace vdv
