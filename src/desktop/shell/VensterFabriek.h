#pragma once

// Builds the top-level windows of the program from their layouts in the QML module, each
// with its view model as the required property `vm`.

#include <QObject>
#include <QString>
#include <QStringList>

class QQmlEngine;
class QQuickWindow;

namespace vdv {

class VensterFabriek {
public:
    VensterFabriek() = delete;

    // The layout by its path in the module ("onderhoud/DatabaseHerstelWindow.qml"), with `vm` when one
    // is given. The window is the caller's (C++ ownership); nullptr when the layout does
    // not load or is no window, with the QML errors logged (and appended to `fouten`).
    static QQuickWindow* Maak(QQmlEngine& engine, const QString& layout, QObject* vm = nullptr,
                              QStringList* fouten = nullptr);
    // The same for a layout whose root is not a window of its own (a file dialog of Qt
    // Quick Dialogs); nullptr when it does not load.
    static QObject* MaakObject(QQmlEngine& engine, const QString& layout, QObject* vm = nullptr,
                               QStringList* fouten = nullptr);

    static QString Url(const QString& layout);
};

} // namespace vdv
