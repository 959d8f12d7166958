// The chart screen's parts for their layout tests, as `KaartFabriek`: the settings side
// panel on default display settings, and the panels of the standard dashboard.
#include "core/rendering/DashboardLayoutRecept.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/weergave/ChartSettingsPanelViewModel.h"

#include <QVariantMap>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vdv {

class KaartFabriek : public QObject {
    Q_OBJECT
public:
    KaartFabriek(TestFabriek&, QObject* ouder) : QObject(ouder) {}

    // The chart settings panel on default display settings, with two fixed stars (Algol shown)
    // or none; `opgeslagen` counts its saves.
    Q_INVOKABLE QObject* chartSettingsPanel(bool metSterren)
    {
        opgeslagen_ = 0;
        std::optional<std::vector<VasteSterInstelling>> sterren;
        if (metSterren) sterren = std::vector<VasteSterInstelling>{{"Algol", "Algol", true}, {"Spica", "Spica", false}};
        return new ChartSettingsPanelViewModel(
            std::make_shared<ChartDisplaySettings>(), false, false,
            [this](std::function<void()> daarna) {
                ++opgeslagen_;
                if (daarna) daarna();
            },
            {}, {}, nullptr, std::nullopt, std::move(sterren));
    }
    Q_INVOKABLE int opgeslagen() const { return opgeslagen_; }
    // A panel's layout of the standard dashboard ("Wiel", "Metadata", ...), and a layout's
    // fields (modus, x, y, breedte, hoogte, zIndex) for a test to read.
    Q_INVOKABLE QVariant dashboardLayout(const QString& paneel) const
    {
        const DashboardZoneLayout d = DashboardLayoutRecept::Standaard();
        const std::pair<const char*, const std::optional<LosseObjectLayout>*> panelen[] = {
            {"Metadata", &d.Metadata},
            {"Aspectgrid", &d.Aspectgrid},
            {"Wiel", &d.Wiel},
            {"Planeetverdeling", &d.Planeetverdeling},
            {"Planeetposities", &d.Planeetposities},
            {"Polariteiten", &d.Polariteiten},
            {"Elementen", &d.Elementen},
            {"Modaliteiten", &d.Modaliteiten},
            {"Bedrijfsgegevens", &d.Bedrijfsgegevens}};
        for (const auto& [naam, layout] : panelen)
            if (paneel == QLatin1String(naam) && layout->has_value()) return QVariant::fromValue(**layout);
        return {};
    }
    Q_INVOKABLE QVariantMap layoutVelden(const QVariant& layout) const
    {
        if (!layout.canConvert<LosseObjectLayout>()) return {};
        const auto l = layout.value<LosseObjectLayout>();
        return {{"modus", static_cast<int>(l.Modus)},
                {"x", l.X},
                {"y", l.Y},
                {"breedte", l.Breedte},
                {"hoogte", l.Hoogte},
                {"zIndex", l.ZIndex}};
    }

private:
    int opgeslagen_ = 0;
};

namespace {
const TestFabriekRegistratie<KaartFabriek> registratie("KaartFabriek");
} // namespace

} // namespace vdv

#include "KaartFabriek.moc"
