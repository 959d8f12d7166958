#pragma once

#include <QStringList>

class QQmlApplicationEngine;
class QObject;

namespace vdv {

// Loads the main window into the engine and returns its root object, or nullptr
// when the layout failed to load. QML warnings raised while loading are appended
// to `fouten` when it is given.
QObject* LaadHoofdvenster(QQmlApplicationEngine& engine, QStringList* fouten = nullptr);

} // namespace vdv
