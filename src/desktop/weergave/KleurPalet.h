#pragma once

// The swatches a colour chooser offers: five rows of eight, from the wheel's usual aspect
// colours through the full hues to greys. A choice becomes "#RRGGBB"; what the palette
// lacks is typed as a hex text beside it.

#include <QStringList>

namespace vdv {

inline QStringList KleurPalet()
{
    return {
        // The default aspect colours and their neighbours.
        QStringLiteral("#FFD700"),
        QStringLiteral("#006400"),
        QStringLiteral("#FF0000"),
        QStringLiteral("#00AA00"),
        QStringLiteral("#0066FF"),
        QStringLiteral("#8B0000"),
        QStringLiteral("#FF8800"),
        QStringLiteral("#888888"),
        // Full hues.
        QStringLiteral("#E6194B"),
        QStringLiteral("#F58231"),
        QStringLiteral("#FFE119"),
        QStringLiteral("#3CB44B"),
        QStringLiteral("#42D4F4"),
        QStringLiteral("#4363D8"),
        QStringLiteral("#911EB4"),
        QStringLiteral("#F032E6"),
        // Deep shades.
        QStringLiteral("#800000"),
        QStringLiteral("#9A6324"),
        QStringLiteral("#808000"),
        QStringLiteral("#005A32"),
        QStringLiteral("#008080"),
        QStringLiteral("#000075"),
        QStringLiteral("#4B0082"),
        QStringLiteral("#6D1A5E"),
        // Pale tints.
        QStringLiteral("#FABED4"),
        QStringLiteral("#FFD8B1"),
        QStringLiteral("#FFFAC8"),
        QStringLiteral("#AAFFC3"),
        QStringLiteral("#BDEBFF"),
        QStringLiteral("#AAAAFF"),
        QStringLiteral("#DCBEFF"),
        QStringLiteral("#FFAAAA"),
        // Greys.
        QStringLiteral("#000000"),
        QStringLiteral("#303030"),
        QStringLiteral("#505050"),
        QStringLiteral("#707070"),
        QStringLiteral("#A0A0A0"),
        QStringLiteral("#C0C0C0"),
        QStringLiteral("#E0E0E0"),
        QStringLiteral("#FFFFFF"),
    };
}

} // namespace vdv
