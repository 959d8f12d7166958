#pragma once

// Whether the program is drawn light or dark: it follows the system's palette and changes
// with it while the program runs. QML reads it as Thema.donker; every window of the controls
// style sets its Universal theme from it, and the style's brushes switch on it.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace vdv {

class Thema : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool donker READ donker NOTIFY donkerChanged)

public:
    static Thema& Instance();
    static Thema* create(QQmlEngine*, QJSEngine*);

    bool donker() const noexcept { return donker_; }

    // The rule: a window colour darker than middle grey.
    static bool IsDonkerPalet(const class QPalette& palet);

signals:
    void donkerChanged();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    Thema();
    void Ververs();

    bool donker_ = false;
};

} // namespace vdv
