#pragma once

// The title of the program's windows and dialogs: the program's name, and after a dash the
// screen's own title ("Sternwald — Personen beheren").

#include <QString>

namespace vdv {

inline QString VensterTitel()
{
    return QStringLiteral("Sternwald");
}

inline QString VensterTitel(const QString& scherm)
{
    return VensterTitel() + QStringLiteral(" \u2014 ") + scherm;
}

} // namespace vdv
