#pragma once

// What the look-at programs share: the application started as the program starts it, a line
// of output for each step, a window from a layout written in the program, and the picture of
// the window once it has been drawn.

#include "desktop/stijl/Lettertypen.h"
#include "desktop/stijl/Vensterstijl.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <cstdio>
#include <memory>
#include <string>

namespace vdv::testhulp {

namespace detail {
// The controls style has to be chosen before the application exists.
struct StijlGekozen {
    StijlGekozen() { Vensterstijl::Kies(); }
};
} // namespace detail

// The application with the program's controls style and its fonts.
class ProefApplicatie : private detail::StijlGekozen, public QGuiApplication {
public:
    ProefApplicatie(int& argc, char** argv) : QGuiApplication(argc, argv) { Lettertypen::Installeer(); }
};

inline void Meld(const std::string& tekst)
{
    std::printf("%s\n", tekst.c_str());
    std::fflush(stdout);
}

// The window that the layout `qml` (known as `url`) makes with `vm` as its required property
// `vm`; null, with the errors printed, when it cannot be made.
inline std::unique_ptr<QQuickWindow> MaakVenster(QQmlEngine& engine, const QByteArray& qml, const QUrl& url,
                                                 QObject* vm)
{
    QQmlComponent component(&engine);
    component.setData(qml, url);
    if (component.isError()) {
        Meld(component.errorString().toStdString());
        return nullptr;
    }
    std::unique_ptr<QObject> object(
        component.createWithInitialProperties({{QStringLiteral("vm"), QVariant::fromValue<QObject*>(vm)}}));
    std::unique_ptr<QQuickWindow> venster(qobject_cast<QQuickWindow*>(object.get()));
    if (!venster) {
        Meld(component.errorString().toStdString());
        return nullptr;
    }
    object.release();
    return venster;
}

// The item named `naam` in the item tree under `wortel`, or null. A tab page that is made
// when it is first shown (TabPagina) is no object child of the window, so findChild misses
// what is on it; and it exists only once the window has shown it.
inline QQuickItem* ZoekItem(QQuickItem* wortel, const QString& naam)
{
    if (wortel == nullptr) return nullptr;
    if (wortel->objectName() == naam) return wortel;
    for (QQuickItem* kind : wortel->childItems())
        if (QQuickItem* gevonden = ZoekItem(kind, naam)) return gevonden;
    return nullptr;
}

// Once the window has been drawn, saves it to `pad` and ends the program (1 when the
// picture could not be saved).
inline void BewaarNaTekenen(QQuickWindow* venster, const QString& pad)
{
    QTimer::singleShot(800, QCoreApplication::instance(), [venster, pad] {
        const bool ok = venster->grabWindow().save(pad);
        std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(pad));
        QCoreApplication::exit(ok ? 0 : 1);
    });
}

} // namespace vdv::testhulp
