/*
 * Turns each error in a batch of engine warnings into its own log line, over a connection that
 * ends with the engine, its context object.
 */
#include "desktop/shell/QmlMeldingen.h"

#include "core/interfaces/ISternwaldLogger.h"

#include <QList>
#include <QQmlEngine>
#include <QQmlError>

namespace vdv {

void QmlMeldingen::NaarLog(QQmlEngine& engine, ISternwaldLogger& logger)
{
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [&logger](const QList<QQmlError>& meldingen) {
        for (const QQmlError& m : meldingen) logger.Waarschuwing("[QML] " + m.toString().toStdString());
    });
}

} // namespace vdv
