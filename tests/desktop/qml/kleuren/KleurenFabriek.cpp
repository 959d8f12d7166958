// The colour scheme editor for its layout tests, as `KleurenFabriek`: a settings service in a
// folder of its own with the user's schemes "Rood" (active, background #101010) and "Groen";
// the name prompt answers what the test set, the question yes, and the messages are kept.
#include "core/settings/AppSettings.h"
#include "desktop/kleuren/KleurenAanpassenViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "services/settings/AppSettingsService.h"
#include "support/TestPlatform.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace vdv {

class KleurenFabriek : public QObject {
    Q_OBJECT
public:
    KleurenFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* scherm()
    {
        map_ = std::make_unique<QTemporaryDir>();
        instellingen_ =
            std::make_shared<AppSettingsService>(std::make_shared<test::TestPlatform>(map_->path().toStdString()));
        instellingen_->WerkBij([](AppSettings& s) {
            auto rood = std::make_shared<ColorScheme>(ColorScheme::Neutral());
            rood->Name = "Rood";
            rood->IsIngebouwd = false;
            rood->Background = "#101010";
            auto groen = std::make_shared<ColorScheme>(rood->Clone());
            groen->Name = "Groen";
            s.KleurenSchemas = AppSettings::SchemaLijst{rood, groen};
            s.ActiefSchemaNaam = "Rood";
        });
        terug_ = 0;
        KleurenAanpassenViewModel::Argumenten a;
        a.Instellingen = instellingen_;
        a.Terug = [this] { ++terug_; };
        a.Naam = [this](const QString&, KleurenAanpassenViewModel::NaamCheck,
                        std::function<void(std::optional<QString>)> antwoord) {
            antwoord(naam_.isEmpty() ? std::nullopt : std::optional<QString>(naam_));
        };
        a.Vraag = [](const QString&, std::function<void(bool)> antwoord) { antwoord(true); };
        return new KleurenAanpassenViewModel(std::move(a), uitvoerder_);
    }
    // What the name prompt answers next ("" for cancel).
    Q_INVOKABLE void zetNaam(const QString& naam) { naam_ = naam; }
    Q_INVOKABLE int terugGeroepen() const { return terug_; }
    // The stored background of the user's scheme at that place, and the active name.
    Q_INVOKABLE QString opgeslagenAchtergrond(int index) const
    {
        const auto s = instellingen_->Huidig();
        return QString::fromStdString(s->KleurenSchemas->at(static_cast<std::size_t>(index))->Background);
    }
    Q_INVOKABLE QString actiefSchema() const
    {
        return QString::fromStdString(instellingen_->Huidig()->ActiefSchemaNaam.value_or(""));
    }

private:
    ITaakUitvoerder& uitvoerder_;
    std::unique_ptr<QTemporaryDir> map_;
    std::shared_ptr<AppSettingsService> instellingen_;
    QString naam_;
    int terug_ = 0;
};

namespace {
const TestFabriekRegistratie<KleurenFabriek> registratie("KleurenFabriek");
} // namespace

} // namespace vdv

#include "KleurenFabriek.moc"
