#pragma once

// The texts of the current language for QML: one property per text member of IAppStrings
// (Strings.HeaderLagen), the members that take arguments as methods, and the language code.
// It follows LocalizationService::Instance(): after a switch every property is notified at
// once, so every binding whose path starts with Strings reads its text again.
//
// One object serves the whole program (Gedeeld()); layouts reach it as the singleton
// Strings of the Vededuvezi module, view models hand out the same object. The module makes
// the singleton itself (create()), so it is there in every engine that imports the module,
// whenever that engine is made.

#include "catalogus/StringsObjectLeden.h"
#include "localization/IAppStrings.h"
#include "localization/LocalizationService.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <unordered_map>
#include <vector>

class QJSEngine;
class QQmlEngine;

namespace vdv {

class StringsObject final : public vdv::StringsObjectLeden {
    Q_OBJECT
    QML_NAMED_ELEMENT(Strings)
    QML_SINGLETON
    Q_PROPERTY(QString LanguageCode READ LanguageCode NOTIFY taalCodeGewijzigd)

public:
    // No default constructor: the module would then make an object of its own for each
    // engine instead of asking create().
    explicit StringsObject(QObject* parent);
    ~StringsObject() override;

    // The program's object; created on first use, on the thread that first asks (the
    // user-interface thread).
    static StringsObject& Gedeeld();
    // The singleton Strings of an engine: Gedeeld(), which stays the program's.
    static StringsObject* create(QQmlEngine*, QJSEngine*);

    QString LanguageCode() const;
    const IAppStrings& Teksten() const noexcept { return *strings_; }

    Q_INVOKABLE QString NieuweVoor(int chartType) const;
    Q_INVOKABLE QString RangtelwoordVoluitVoor(int n) const;
    Q_INVOKABLE QString LunaarEerste() const;
    Q_INVOKABLE QString GraadInTekenOpmaak(int graden, const QString& tekenNaam, int minuten, int seconden) const;
    Q_INVOKABLE QString TooltipWielPunt(const QString& naam, const QString& positie, const QString& markering,
                                        const QString& snelheid) const;
    Q_INVOKABLE QStringList Windrichtingen() const;
    Q_INVOKABLE QString HeersersAanbevolenHuisSysteemHint(const QString& aanbevolen, const QString& huidig) const;
    Q_INVOKABLE QString HeersersHuisSysteemGewijzigdMelding(const QString& huisSysteem) const;

signals:
    void taalCodeGewijzigd();

protected:
    QString Tekst(int index) const override;

private:
    void VolgService(std::string eigenschap);

    const IAppStrings* strings_;
    std::string taalCode_;
    // The texts of each language object once converted, so that a switch back costs nothing.
    mutable std::unordered_map<const IAppStrings*, std::vector<QString>> cache_;
    LocalizationService::AbonnementId abonnement_ = 0;
};

} // namespace vdv
