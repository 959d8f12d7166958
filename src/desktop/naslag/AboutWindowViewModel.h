#pragma once

// The about window: the logo, the program's version, the copyright line, the sources of
// the place data with their credits, and the components the program ships with their
// licences. Its texts are those of the language current when it opens; the window does not
// follow a later switch.

#include "desktop/dialogen/DialoogViewModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace vdv {

class AchtergrondStappen;
class IDialogHost;
class IPlatformService;
class ISternwaldLogger;

class AboutWindowViewModel : public vdv::DialoogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The about window is opened by the main window.")
    // "v" and the program's version ("v0.1.0"); empty when the build does not know it.
    Q_PROPERTY(QString versieTekst READ versieTekst CONSTANT)
    Q_PROPERTY(QString copyrightTekst READ copyrightTekst CONSTANT)
    Q_PROPERTY(QString bronnenKop READ bronnenKop CONSTANT)
    Q_PROPERTY(QString bronnenTekst READ bronnenTekst CONSTANT)
    // The sources part shows only with a sources text.
    Q_PROPERTY(bool toonBronnen READ toonBronnen CONSTANT)
    Q_PROPERTY(QString licentiesKop READ licentiesKop CONSTANT)
    Q_PROPERTY(QString licentiesTekst READ licentiesTekst CONSTANT)
    Q_PROPERTY(QString okTekst READ okTekst CONSTANT)

public:
    // `bronnen`: the sources text (OverVensterTeksten::Bronvermelding); empty hides its part.
    explicit AboutWindowViewModel(QString bronnen = {}, QObject* ouder = nullptr);

    // Reads the places database's credit on the worker pool and then shows the window over
    // the main window; `klaar` once it is shown (with the error when the read failed).
    static void Toon(std::shared_ptr<IPlatformService> platform, std::shared_ptr<ISternwaldLogger> logger,
                     AchtergrondStappen& stappen, IDialogHost& host, std::function<void(std::exception_ptr)> klaar);

    // The window's title: the menu item's text without its trailing full stops.
    static QString Titel(const QString& menuTekst);
    // "v" and major.minor.patch, or empty for an empty version.
    static QString VersieTekst(const std::string& versie);

    QString Layout() const override { return QStringLiteral("naslag/AboutWindow.qml"); }
    QString versieTekst() const { return versie_; }
    QString copyrightTekst() const;
    QString bronnenKop() const { return bronnenKop_; }
    QString bronnenTekst() const { return bronnen_; }
    bool toonBronnen() const { return !bronnen_.isEmpty(); }
    QString licentiesKop() const { return licentiesKop_; }
    QString licentiesTekst() const { return licenties_; }
    QString okTekst() const { return QStringLiteral("OK"); }

    Q_INVOKABLE void ok() { SluitMetAntwoord(); }

private:
    QString versie_;
    QString bronnenKop_;
    QString bronnen_;
    QString licentiesKop_;
    QString licenties_;
};

} // namespace vdv
