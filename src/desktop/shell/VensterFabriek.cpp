/*
 * Loads a QML layout from the resources and returns its root object, owned by C++. Maak builds on
 * MaakObject and adds the test that the root is a window. Both report a failure in the log, in the
 * optional error list and by returning nullptr.
 */
#include "desktop/shell/VensterFabriek.h"

#include "platform/log/SternwaldLog.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrl>

namespace vdv {

QString VensterFabriek::Url(const QString& layout)
{
    return QStringLiteral("qrc:/qt/qml/Vededuvezi/") + layout;
}

QObject* VensterFabriek::MaakObject(QQmlEngine& engine, const QString& layout, QObject* vm, QStringList* fouten)
{
    QQmlComponent component(&engine, QUrl(Url(layout)));
    QVariantMap eigenschappen;
    if (vm != nullptr) {
        // Without this the QML engine's garbage collector could claim a view model that has no
        // parent.
        QQmlEngine::setObjectOwnership(vm, QQmlEngine::CppOwnership);
        eigenschappen.insert(QStringLiteral("vm"), QVariant::fromValue(vm));
    }
    // A layout that does not compile and one that fails during creation both end in the null
    // branch below.
    QObject* object = component.isReady() ? component.createWithInitialProperties(eigenschappen) : nullptr;
    if (object == nullptr) {
        QStringList meldingen;
        for (const QQmlError& e : component.errors()) meldingen.append(e.toString());
        // Guarantees at least one message, so a caller's list is never left unchanged after a
        // failure.
        if (meldingen.isEmpty()) meldingen.append(QStringLiteral("niet te maken"));
        SternwaldLog::Error(
            ("[Venster] " + layout + " niet geladen: " + meldingen.join(QStringLiteral("; "))).toStdString());
        if (fouten != nullptr) fouten->append(meldingen);
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

QQuickWindow* VensterFabriek::Maak(QQmlEngine& engine, const QString& layout, QObject* vm, QStringList* fouten)
{
    QObject* object = MaakObject(engine, layout, vm, fouten);
    auto* venster = qobject_cast<QQuickWindow*>(object);
    if (object != nullptr && venster == nullptr) {
        // The object already has C++ ownership and is not returned, so it has to be deleted here.
        delete object;
        SternwaldLog::Error(("[Venster] " + layout + " is geen venster").toStdString());
        if (fouten != nullptr) fouten->append(QStringLiteral("geen venster"));
    }
    return venster;
}

} // namespace vdv
