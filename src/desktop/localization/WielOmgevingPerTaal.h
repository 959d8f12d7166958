#pragma once

// The wheel context of the current language: the fonts, logger and mode of a base context
// with the tooltip texts and number culture of the language LocalizationService holds.
// After a switch Huidig() is another WielOmgeving (one per language, made once), so a
// layout that binds `omgeving` to it gives its wheels the new texts; a context is never
// changed in place.

#include "desktop/controls/WielOmgeving.h"
#include "localization/LocalizationService.h"

#include <QObject>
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

} // namespace vdv
