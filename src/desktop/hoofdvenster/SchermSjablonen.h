#pragma once

// The templates of the main window's two content hosts: which layout shows a view model of
// which type. The screen host knows fifty view-model types, the side bar one. A layout is
// found by its file name anywhere in the QML module (each area keeps its screens in a folder
// of its own), so a template whose screen is not built yet has no layout and shows nothing:
//
//   Loader { source: SchermSjablonen.layoutVoor(vm.currentView) }
//
// Lookups run on the user-interface thread.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <span>
#include <string_view>

namespace vdv {

class SchermSjablonen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The view-model types of the screen host, in the order of its table.
    Q_PROPERTY(QStringList viewModelTypen READ viewModelTypen CONSTANT)

public:
    struct Sjabloon {
        std::string_view ViewModel;
        std::string_view Layout;
    };
    static std::span<const Sjabloon> Scherm();
    static std::span<const Sjabloon> Zijbalk();

    explicit SchermSjablonen(QObject* ouder = nullptr) : QObject(ouder) {}

    QStringList viewModelTypen() const;
    // The layout's address for a view model in the screen host; empty for none, for a type
    // without a row and for a row whose layout is not in the module.
    Q_INVOKABLE QUrl layoutVoor(const QObject* viewModel) const;
    Q_INVOKABLE QUrl layoutVoorType(const QString& viewModelType) const;
    // The layout name a type's row names (empty without a row), whether built or not.
    Q_INVOKABLE QString layoutNaam(const QString& viewModelType) const;
    // A shared part's layout by its name (a panel a screen shows when it is built).
    Q_INVOKABLE QUrl layoutMetNaam(const QString& naam) const { return ZoekLayout(naam); }
    // The same for the side bar's host.
    Q_INVOKABLE QUrl zijbalkLayoutVoor(const QObject* viewModel) const;

    // A view model's type name without its namespace ("ChartViewModel").
    static QString TypeNaam(const QObject* viewModel);
    // The address of the module file `naam`.qml, empty when there is none.
    static QUrl ZoekLayout(const QString& naam);
};

} // namespace vdv
