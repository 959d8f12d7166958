/*
 * Builds a message dialog around one text, with the title that VensterTitel gives.
 */
#include "desktop/dialogen/BerichtDialogViewModel.h"

#include "desktop/kit/VensterTitel.h"

namespace vdv {

BerichtDialogViewModel::BerichtDialogViewModel(QString bericht, QObject* ouder)
    : DialoogViewModel(VensterTitel(), ouder), bericht_(std::move(bericht))
{
}

} // namespace vdv
