#include "desktop/shell/GeblokkeerdVenster.h"

#include <QGuiApplication>
#include <QWindow>

namespace vdv {

QWindow* GeblokkeerdVenster::Door(const QWindow& venster)
{
    QWindow* boven = QGuiApplication::modalWindow();
    if (boven == nullptr || boven == &venster || boven->isAncestorOf(&venster, QWindow::IncludeTransients))
        return nullptr;
    if (boven->modality() != Qt::WindowModal) return boven;
    // Window-modal: only the windows it stands on (its parents and transient parents).
    return venster.isAncestorOf(boven, QWindow::IncludeTransients) ? boven : nullptr;
}

} // namespace vdv
