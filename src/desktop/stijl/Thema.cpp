/*
 * Holds one light-or-dark flag for the process, computed from the application palette at
 * construction and again on each palette change, with a signal only when it flips.
 */
#include "desktop/stijl/Thema.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

namespace vdv {

Thema::Thema()
{
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(this);
    Ververs();
}

Thema& Thema::Instance()
{
    static Thema* thema = new Thema; // lives as long as the application object
    return *thema;
}

Thema* Thema::create(QQmlEngine*, QJSEngine*)
{
    Thema* thema = &Instance();
    // The engine would otherwise own the singleton and delete the object that Instance() keeps
    // handing out.
    QQmlEngine::setObjectOwnership(thema, QQmlEngine::CppOwnership);
    return thema;
}

bool Thema::IsDonkerPalet(const QPalette& palet)
{
    return palet.color(QPalette::Window).lightness() < 128;
}

void Thema::Ververs()
{
    const bool donker = IsDonkerPalet(QGuiApplication::palette());
    if (donker == donker_) return;
    donker_ = donker;
    emit donkerChanged();
}

bool Thema::eventFilter(QObject* object, QEvent* event)
{
    // A filter on the application object sees the events of other objects too, hence the test on
    // the receiver.
    if (object == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) Ververs();
    return QObject::eventFilter(object, event);
}

} // namespace vdv
