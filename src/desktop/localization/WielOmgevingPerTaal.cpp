/*
 * Keeps one wheel context per language and tells its users when the current one changes. A
 * "Strings" notice from LocalizationService leads to Volg, which fetches or makes the context and
 * emits gewijzigd. WielOmgevingVolger passes that signal, or a change of source, on to its owner's
 * callback.
 */
#include "desktop/localization/WielOmgevingPerTaal.h"

#include "localization/astro/WielTekstenVoorTaal.h"

#include <QMetaObject>
#include <QPointer>

namespace vdv {

WielOmgevingPerTaal::WielOmgevingPerTaal(std::shared_ptr<const WielContext> basis, QObject* ouder)
    : QObject(ouder), basis_(basis ? std::move(basis) : std::make_shared<const WielContext>())
{
    const LocalizationService& service = LocalizationService::Instance();
    huidig_ = Voor(service.Strings(), service.LanguageCode());
    QPointer<WielOmgevingPerTaal> zelf(this);
    abonnement_ = LocalizationService::Instance().AbonneerGewijzigd([zelf](std::string_view eigenschap) {
        if (eigenschap != "Strings" || !zelf) return;
        // Runs at once on this object's own thread, queued from another; Qt drops a queued call
        // once the object is gone.
        QMetaObject::invokeMethod(
            zelf.data(),
            [zelf] {
                if (zelf) zelf->Volg();
            },
            Qt::AutoConnection);
    });
}

WielOmgevingPerTaal::~WielOmgevingPerTaal()
{
    LocalizationService::Instance().ZegGewijzigdOp(abonnement_);
}

WielOmgeving* WielOmgevingPerTaal::Voor(const IAppStrings& teksten, std::string_view taalCode)
{
    // A reference into the map: a new key starts as null and the assignment below fills it.
    auto& omgeving = perTaal_[&teksten];
    if (omgeving == nullptr) {
        auto context = std::make_shared<WielContext>(*basis_);
        context->Teksten = std::make_shared<const WielTeksten>(WielTekstenVoorTaal(teksten));
        context->Getallen = &LocalizationService::CultureFor(taalCode);
        omgeving = new WielOmgeving(std::move(context), this);
    }
    return omgeving;
}

void WielOmgevingPerTaal::Volg()
{
    const LocalizationService& service = LocalizationService::Instance();
    WielOmgeving* nieuw = Voor(service.Strings(), service.LanguageCode());
    if (nieuw == huidig_) return;
    huidig_ = nieuw;
    emit gewijzigd(huidig_);
}

WielOmgevingVolger::WielOmgevingVolger(QObject* eigenaar, std::function<void()> gewijzigd)
    : eigenaar_(eigenaar), gewijzigd_(std::move(gewijzigd))
{
    // Gives bron_ a source from the start, as Huidig() dereferences it unchecked; with no previous
    // context, the callback stays silent.
    Volg(nullptr);
}

WielOmgevingVolger::~WielOmgevingVolger()
{
    // The connection hangs on eigenaar_, which may outlive this object, while the lambda captures
    // this.
    QObject::disconnect(verbinding_);
}

void WielOmgevingVolger::Volg(std::shared_ptr<WielOmgevingPerTaal> bron)
{
    if (!bron) bron = std::make_shared<WielOmgevingPerTaal>(nullptr);
    if (bron == bron_) return;
    const WielOmgeving* vorig = bron_ ? bron_->Huidig() : nullptr;
    QObject::disconnect(verbinding_);
    bron_ = std::move(bron);
    verbinding_ = QObject::connect(bron_.get(), &WielOmgevingPerTaal::gewijzigd, eigenaar_, [this] {
        if (gewijzigd_) gewijzigd_();
    });
    // vorig may dangle by now, so only its address is compared.
    if (vorig != nullptr && vorig != bron_->Huidig() && gewijzigd_) gewijzigd_();
}

} // namespace vdv
