#pragma once

// The wheel context of the current language: the fonts, logger and mode of a base context
// with the tooltip texts and number culture of the language LocalizationService holds.
// After a switch Huidig() is another WielOmgeving (one per language, made once), so a
// layout that binds `omgeving` to it gives its wheels the new texts; a context is never
// changed in place.

#include "desktop/controls/WielOmgeving.h"
#include "localization/LocalizationService.h"

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vdv {

class WielOmgevingPerTaal : public QObject {
    Q_OBJECT

public:
    explicit WielOmgevingPerTaal(std::shared_ptr<const WielContext> basis, QObject* ouder = nullptr);
    ~WielOmgevingPerTaal() override;

    WielOmgeving* Huidig() const noexcept { return huidig_; }

signals:
    void gewijzigd(vdv::WielOmgeving* huidig);

private:
    WielOmgeving* Voor(const IAppStrings& teksten, std::string_view taalCode);
    void Volg();

    std::shared_ptr<const WielContext> basis_;
    std::map<const IAppStrings*, WielOmgeving*> perTaal_;
    WielOmgeving* huidig_ = nullptr;
    LocalizationService::AbonnementId abonnement_ = 0;
};

// The wheel context of a screen that draws wheels, for its view model's `wielOmgeving`
// property: the program's WielOmgevingPerTaal when the opener hands it over (Volg), else one
// of its own over the default context. `gewijzigd` runs when the context changed (another
// language, another source). User-interface thread only.
class WielOmgevingVolger {
public:
    WielOmgevingVolger(QObject* eigenaar, std::function<void()> gewijzigd);
    ~WielOmgevingVolger();
    WielOmgevingVolger(const WielOmgevingVolger&) = delete;
    WielOmgevingVolger& operator=(const WielOmgevingVolger&) = delete;

    void Volg(std::shared_ptr<WielOmgevingPerTaal> bron);
    WielOmgeving* Huidig() const noexcept { return bron_->Huidig(); }

private:
    QObject* eigenaar_;
    std::function<void()> gewijzigd_;
    std::shared_ptr<WielOmgevingPerTaal> bron_;
    QMetaObject::Connection verbinding_;
};

} // namespace vdv
