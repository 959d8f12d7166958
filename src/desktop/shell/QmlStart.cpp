/*
 * Loads the main layout and gathers the warnings of that load alone, through a connection that
 * exists only around the load call.
 */
#include "desktop/shell/QmlStart.h"

#include <QQmlApplicationEngine>
#include <QQmlError>
#include <QUrl>

namespace vdv {

QObject* LaadHoofdvenster(QQmlApplicationEngine& engine, QStringList* fouten)
{
    QMetaObject::Connection verbinding;
    if (fouten != nullptr) {
        verbinding = QObject::connect(&engine, &QQmlApplicationEngine::warnings, &engine,
                                      [fouten](const QList<QQmlError>& waarschuwingen) {
                                          for (const QQmlError& w : waarschuwingen) fouten->append(w.toString());
                                      });
    }
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Vededuvezi/Main.qml")));
    // The lambda holds the caller's pointer, which may be gone when the engine warns later;
    // without a list there is no connection to end.
    if (verbinding) QObject::disconnect(verbinding);
    return engine.rootObjects().isEmpty() ? nullptr : engine.rootObjects().constFirst();
}

} // namespace vdv
