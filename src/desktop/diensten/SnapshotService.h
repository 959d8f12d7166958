#pragma once

// Saves a part of a screen as a PNG file the user chooses: the snapshot button of a screen
// saves the control named "HoofdTabs" of its layout, one pixel per unit whatever the
// screen's scaling, under a suggested name of the chart's name and the screen's name in the
// user's language ("Anna - Dignities.png", BestandsNaam).
//
// The rendering runs on the user-interface thread, the encoding and writing on the worker
// pool; the file is written beside the target and renamed over it, so a failed write keeps
// an earlier file. A message over the screen says where the image was saved, or why it was
// not (the system's reason: no permission, a read-only or full disk); failures are logged
// too. A cancelled picker writes nothing and says nothing.

#include "desktop/dialogen/IDialogHost.h"
#include "desktop/kit/ITaakUitvoerder.h"

#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <string>

class QQuickItem;

namespace vdv {

// A screen view model whose snapshot is named after the chart it shows (the rulership
// screens): the name in its title, none when it shows no chart.
class ISnapshotKaartNaam {
public:
    virtual ~ISnapshotKaartNaam() = default;
    virtual std::optional<QString> SnapshotKaartNaam() const = 0;
};

class SnapshotService {
public:
    // Whether a PNG was written (false: the control had no size), or the failure.
    using PngKlaar = std::function<void(bool geschreven, std::exception_ptr fout)>;

    SnapshotService() = delete;

    // The button's screen: the view model the layout holds as its `vm` property, found
    // from the button upwards. Its chart's name (ISnapshotKaartNaam), " - " and the screen's
    // name `soort`, ".png"; without a chart the screen's name alone.
    static QString VoorgesteldeNaam(const QQuickItem* knop, const QString& soort);
    static QString VoorgesteldeNaam(const std::optional<QString>& kaartNaam, const QString& soort);

    // The "HoofdTabs" control of the button's layout, or null.
    static QQuickItem* ZoekHoofdTabs(const QQuickItem* knop);

    // The snapshot button was clicked: asks where to save through the dialog host, then
    // saves "HoofdTabs" there. `klaar` runs on the user-interface thread when all is over
    // (also when nothing was done).
    static void MaakSnapshotViaKnop(QQuickItem* knop, const QString& soort, IDialogHost& host,
                                    ITaakUitvoerder& uitvoerder, std::function<void()> klaar = {});

    // Renders the control at its current size (each side truncated, at least 1 pixel, 96
    // dots per inch) and writes it as PNG to `pad` on the worker pool. `klaar` runs on the
    // user-interface thread.
    static void OpslaanAlsPng(QQuickItem* item, const std::string& pad, ITaakUitvoerder& uitvoerder, PngKlaar klaar);
};

} // namespace vdv
