#include "desktop/dialogen/BerichtDialogViewModel.h"

namespace vdv {

BerichtDialogViewModel::BerichtDialogViewModel(QString bericht, QObject* ouder)
    : DialoogViewModel(QStringLiteral("Sternwald"), ouder), bericht_(std::move(bericht))
{
}

} // namespace vdv
