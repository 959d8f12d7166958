#pragma once

// The view model of a screen as the main window, the navigation service and the chart
// state cache hold it: shared, because a screen may be shown, kept in a cache slot and
// remembered for the way back at the same time. "Disposing" a screen ends its work and
// subscriptions (LocalizedViewModel::Dispose); the object itself goes when the last holder
// lets go, later, on the user-interface thread, so a binding that still reads it during
// the switch reads a living object.

#include "desktop/kit/LocalizedViewModel.h"

#include <QObject>
#include <memory>
#include <utility>

namespace vdv {

using Scherm = std::shared_ptr<QObject>;

// A new screen view model, owned by whoever holds it.
template <class T, class... Args> std::shared_ptr<T> MaakScherm(Args&&... args)
{
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](T* p) { p->deleteLater(); });
}

// Ends the screen's work when it is a view model (a plain object is simply let go).
inline void DisposeScherm(const Scherm& scherm)
{
    if (auto* vm = qobject_cast<LocalizedViewModel*>(scherm.get())) vm->Dispose();
}

} // namespace vdv
