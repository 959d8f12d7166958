// The aspect and planet settings for their layout tests, as `AspectPlaneetFabriek`: each
// screen on a settings service of its own in a temporary folder (the defaults of a first
// start), the way back counted, and the service's writes made to fail on request.
#include "core/base/Fouten.h"
#include "desktop/instellingen/AspectInstellingenViewModel.h"
#include "desktop/instellingen/PlaneetInstellingenViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "services/settings/AppSettingsService.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"

#include <memory>

namespace vdv {

class AspectPlaneetFabriek : public QObject {
    Q_OBJECT
public:
    AspectPlaneetFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* aspecten()
    {
        NieuweInstellingen();
        return new AspectInstellingenViewModel(
            instellingen_, [this] { ++terug_; }, nullptr, uitvoerder_);
    }
    Q_INVOKABLE QObject* planeten()
    {
        NieuweInstellingen();
        return new PlaneetInstellingenViewModel(
            instellingen_, [this] { ++terug_; }, nullptr, uitvoerder_);
    }
    // How often the screen made last left.
    Q_INVOKABLE int terug() const { return terug_; }
    Q_INVOKABLE void schrijvenMislukt(bool mislukt)
    {
        if (mislukt)
            instellingen_->ZetVoorSchrijfHaak(
                [](const AppSettings&, std::stop_token) { throw IoFout("Geen ruimte meer op het apparaat"); });
        else
            instellingen_->ZetVoorSchrijfHaak({});
    }
    // What the settings hold now.
    Q_INVOKABLE double orb(const QString& aspect) const
    {
        const auto s = instellingen_->Huidig();
        for (const auto* lijst : {&*s->MajeureAspecten, &*s->MineureAspecten})
            for (const auto& a : *lijst)
                if (QString::fromStdString(NaamOfGetal(a.Type)) == aspect) return a.GlobaleOrb();
        return -1;
    }
    Q_INVOKABLE QString aspectKleur(const QString& aspect) const
    {
        const std::string* k = instellingen_->Huidig()->HuidigSchema()->AspectColors.Zoek(aspect.toStdString());
        return k ? QString::fromStdString(*k) : QString();
    }
    Q_INVOKABLE bool wareNode() const { return instellingen_->Huidig()->GebruikWareNode; }

private:
    void NieuweInstellingen()
    {
        map_ = std::make_unique<test::TijdelijkeMap>();
        instellingen_ = std::make_shared<AppSettingsService>(std::make_shared<test::TestPlatform>(map_->Pad()));
        terug_ = 0;
    }

    ITaakUitvoerder& uitvoerder_;
    std::shared_ptr<AppSettingsService> instellingen_;
    std::unique_ptr<test::TijdelijkeMap> map_;
    int terug_ = 0;
};

namespace {
const TestFabriekRegistratie<AspectPlaneetFabriek> registratie("AspectPlaneetFabriek");
} // namespace

} // namespace vdv

#include "AspectPlaneetFabriek.moc"
