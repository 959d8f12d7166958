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

// The main window's title for the title of the screen it shows: the program's name before
// it, unless the screen's title begins with it already ("Sternwald — Anna" of the chart
// screen); the program's name alone for none.
inline QString AlsVensterTitel(const QString& scherm)
{
    if (scherm.isEmpty()) return VensterTitel();
    if (scherm == VensterTitel() || scherm.startsWith(VensterTitel() + QStringLiteral(" \u2014 "))) return scherm;
    return VensterTitel(scherm);
}

} // namespace vdv
