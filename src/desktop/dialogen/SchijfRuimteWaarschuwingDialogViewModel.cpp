#include "desktop/dialogen/SchijfRuimteWaarschuwingDialogViewModel.h"

#include "core/format/Formatteer.h"

namespace vdv {

SchijfRuimteWaarschuwingDialogViewModel::SchijfRuimteWaarschuwingDialogViewModel(
    std::int64_t vrijeBytes, const std::string& schijfRoot, const std::string& titelTekst,
    const std::string& berichtPatroon, const std::string& sluitenTekst, QObject* ouder)
    : DialoogViewModel(QString::fromStdString("Sternwald \u2014 " + titelTekst), ouder),
      vrijeMegabytes_(vrijeBytes / 1'048'576), kop_(QString::fromStdString(titelTekst)),
      bericht_(QString::fromStdString(FormatteerTekst(berichtPatroon, vrijeMegabytes_, schijfRoot))),
      sluitenTekst_(QString::fromStdString(sluitenTekst))
{
}

} // namespace vdv

namespace vdv {

// STAND-IN until the catalogue lands: replaced by the current language's texts.
SchijfRuimteWaarschuwingDialogViewModel::SchijfRuimteWaarschuwingDialogViewModel(std::int64_t vrijeBytes,
                                                                                 const std::string& schijfRoot,
                                                                                 QObject* ouder)
    : SchijfRuimteWaarschuwingDialogViewModel(vrijeBytes, schijfRoot, "Weinig schijfruimte",
                                              "Er is nog {0} MB vrij op schijf {1}.", "Sluiten", ouder)
{
}

} // namespace vdv
