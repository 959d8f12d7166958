#pragma once

// The register of the screens the main window shows, one row each: its view model, the
// command that opens it, how it opens, what it requires, the area tag of its errors and its
// factory. A screen's layout is named after its view model, View for ViewModel
// (NotitiesViewModel is shown by NotitiesView.qml, wherever it lies in the QML module): the
// row does not repeat it and no layout breaks the rule.
//
// How a screen opens (Opent):
//   MetEen  at once: its factory builds it on the user-interface thread and it is shown;
//           what it then loads itself reports a failure to the command's error handler.
//   NaLaden after loading: its factory builds it and waits for its loading; it is shown
//           when the loading succeeded, and a failure goes to the command's error handler.
//   Sectie  behind the busy mark and the access-proof check: the window is busy from the
//           factory's start until the screen is shown and its after-show step (NaTonen) has
//           ended; a chart proof that lapsed meanwhile discards the screen and the live
//           chart is shown. A screen that needs no chart is shown without that check.
// Its requirements (Vereist) are tested first, in the order of the enumeration; one that is
// not met ends the opening silently, apart from the two that say why (GeenComposiet,
// GeenHarmonischeComposiet). The back-to-chart callback a factory gets reopens the chart
// the screen was opened for (or, without one, shows the live chart of the moment of now).
//
// Beside the screens the register holds the modal dialogs a command opens over the window
// (DialoogRij): the factory builds the dialog's view model (a DialoogViewModel, whose
// Layout names its XxxDialog.qml), and the window shows it through its dialog host; the
// content area stays as it is.
//
// The register is also the content host's table of layouts (the QML singleton of the same
// name): a view model without a row shows nothing. The side bar's host has a table of its
// own, of one row.
//
// Lookups run on the user-interface thread.

#include "desktop/scherm/SchermOpening.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <span>
#include <string_view>

namespace vdv {

enum class Opent { MetEen, NaLaden, Sectie };

enum class Vereist : unsigned {
    Niets = 0,
    NietBezig = 1u << 0,       // the window is not busy
    Kaart = 1u << 1,           // an active chart with its record
    OpgeslagenKaart = 1u << 2, // the active chart is stored (an id above 0)
    Posities = 1u << 3,        // the active chart's positions
    Huizen = 1u << 4,          // its house cusps
    Aspecten = 1u << 5,        // its aspects
    // Not a composite chart: refused with the text that prognostics need the Davison chart.
    GeenComposiet = 1u << 6,
    // Not a composite of a harmonic factor other than 1: refused with that guard's text.
    GeenHarmonischeComposiet = 1u << 7,
};

constexpr Vereist operator|(Vereist a, Vereist b)
{
    return static_cast<Vereist>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Heeft(Vereist alle, Vereist een)
{
    return (static_cast<unsigned>(alle) & static_cast<unsigned>(een)) != 0;
}

struct SchermRij {
    const QMetaObject* ViewModel = nullptr;
    // The command that opens it (a row of the command table); empty for a screen another
    // command or screen opens.
    std::string_view Commando;
    Opent Hoe = Opent::MetEen;
    Vereist Vereisten = Vereist::Niets;
    // The area tag of the log line of a failed opening ("[Notities]").
    std::string_view Tag;
    // Builds the screen; null for a screen that is made elsewhere (the chart screen, by the
    // chart pipeline).
    SchermFabriek Maak = nullptr;
    // Sectie: runs once the screen is shown, still under the busy mark.
    SchermNaTonen NaTonen = nullptr;
    // The chart state cache's slot that keeps the newest screen of this kind (print and
    // export read it): the built screen goes into it before it is shown, which disposes
    // the one held before. None for a screen that is not kept.
    std::optional<ChartStateCache::Slot> Bewaar = std::nullopt;
};

struct DialoogRij {
    // The command that opens it (a row of the command table without a deed).
    std::string_view Commando;
    // The area tag of the log line of a failed opening ("[Backup]").
    std::string_view Tag;
    DialoogFabriek Maak = nullptr;
};

class SchermRegister : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The view-model types of the content host, in the order of the register.
    Q_PROPERTY(QStringList viewModelTypen READ viewModelTypen CONSTANT)

public:
    static std::span<const SchermRij> Rijen();
    // The side bar's view-model types.
    static std::span<const QMetaObject* const> Zijbalk();
    static std::span<const DialoogRij> Dialogen();
    // The row of the dialog a command opens; null for none.
    static const DialoogRij* DialoogVoorCommando(std::string_view commando);
    // The row of the screen a command opens; null for none.
    static const SchermRij* VoorCommando(std::string_view commando);
    static const SchermRij* VoorType(const QMetaObject& viewModel);
    // "NotitiesViewModel" for vdv::NotitiesViewModel.
    static QString TypeNaam(const QMetaObject& viewModel);
    static QString TypeNaam(const QObject* viewModel);
    // The layout a view-model type is shown by: "NotitiesView" for "NotitiesViewModel".
    static QString LayoutNaam(const QString& viewModelType);
    // The address of the module file `naam`.qml, empty when there is none.
    static QUrl ZoekLayout(const QString& naam);

    explicit SchermRegister(QObject* ouder = nullptr) : QObject(ouder) {}

    QStringList viewModelTypen() const;
    // The layout's address for a view model in the content host; empty for none, for a type
    // without a row and for a row whose layout is not in the module.
    Q_INVOKABLE QUrl layoutVoor(const QObject* viewModel) const;
    Q_INVOKABLE QUrl layoutVoorType(const QString& viewModelType) const;
    // The layout a registered type is shown by (empty without a row), whether built or not.
    Q_INVOKABLE QString layoutNaam(const QString& viewModelType) const;
    // A shared part's layout by its name (a panel a screen shows when it is built).
    Q_INVOKABLE QUrl layoutMetNaam(const QString& naam) const { return ZoekLayout(naam); }
    // The same for the side bar's host.
    Q_INVOKABLE QUrl zijbalkLayoutVoor(const QObject* viewModel) const;
};

} // namespace vdv
