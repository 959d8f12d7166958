// The rulership screen for its layout tests, as `HeerschapFabriek`: a chart worked by hand
// (the Sun in Leo, Venus in Aries and Mars in Taurus in mutual reception, the Moon in Aries
// disposed by Mars, Jupiter retrograde, Aries and Libra intercepted, Taurus and Scorpio
// duplicated), settings in
// a temporary folder, questions answered as the test says, a snapshot saved into a
// temporary folder.
#include "desktop/dialogen/BestandKiesDialogViewModel.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/heerschap/HeerschapViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/KaartOmgeving.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"
#include "services/settings/AppSettingsService.h"

#include <QImage>
#include <QSize>
#include <QTemporaryDir>
#include <QUrl>
#include <deque>
#include <memory>

namespace vdv {

class HeerschapFabriek : public QObject {
    Q_OBJECT
public:
    HeerschapFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    // `onderschept`: the cusps leave two signs without a cusp; else equal houses.
    Q_INVOKABLE QObject* scherm(bool onderschept)
    {
        auto& o = *omgevingen_.emplace_back(std::make_unique<Omgeving>());
        o.Kaarten.Instellingen->BewaarAangepastPreset("Eigen", HeersersInstellingen{});
        using A = AstroPoint;
        std::vector<HuisCusp> cusps;
        const std::vector<double> ongelijk{350, 35, 55, 80, 100, 130, 170, 215, 235, 260, 280, 310};
        for (int h = 1; h <= 12; ++h)
            cusps.push_back({h, onderschept ? ongelijk[h - 1] : std::fmod(350.0 + (h - 1) * 30.0, 360.0)});
        RulershipBaseViewModel::Argumenten a(std::nullopt);
        a.Kaart = o.Kaarten.Bewijs(o.Kaarten.Kaart("Vera"));
        a.Posities = std::vector<PuntPositie>{{A::Zon, 130},      {A::Maan, 15},       {A::Mercurius, 125},
                                              {A::Venus, 10},     {A::Mars, 40},       {A::Jupiter, 250, 0, 5, -0.05},
                                              {A::Saturnus, 290}, {A::Ascendant, 350}, {A::Midhemel, 260}};
        a.Huizen = cusps;
        a.Analyzer = std::make_shared<PlaneetPatroonAnalyzer>();
        a.Cache = &o.Cache;
        a.Instellingen = o.Kaarten.Instellingen;
        a.Dialogen = &o.Dialogen;
        o.Dialogen.Antwoord = [this](DialoogViewModel& d) {
            if (auto* vraag = dynamic_cast<BevestigDialogViewModel*>(&d)) {
                if (ja_)
                    vraag->ja();
                else
                    vraag->nee();
            }
            if (auto* kiezer = dynamic_cast<BestandKiesDialogViewModel*>(&d)) {
                voorgesteld_ = kiezer->voorgesteldeNaam();
                kiezer->kies(QUrl::fromLocalFile(map_.filePath(QStringLiteral("tabs.png"))));
            }
        };
        return new HeerschapViewModel(std::move(a), nullptr, std::nullopt, uitvoerder_);
    }
    // The answer to the questions from now on.
    Q_INVOKABLE void antwoord(bool ja) { ja_ = ja; }
    // The name the save picker suggested last ("" before), and the size of the PNG it was
    // answered with (invalid while there is none).
    Q_INVOKABLE QString voorgesteldeNaam() const { return voorgesteld_; }
    Q_INVOKABLE QSize pngGrootte() const { return QImage(map_.filePath(QStringLiteral("tabs.png"))).size(); }
    // The personal presets stored by the screen made last.
    Q_INVOKABLE int opgeslagenPresets() const
    {
        const auto& h = omgevingen_.back()->Kaarten.Instellingen->Huidig()->Heersers;
        return h && h->AangepastePresets ? static_cast<int>(h->AangepastePresets->size()) : 0;
    }

private:
    struct Omgeving {
        testhulp::KaartOmgeving Kaarten;
        ChartStateCache Cache;
        testhulp::GescripteDialogHost Dialogen;
    };
    ITaakUitvoerder& uitvoerder_;
    bool ja_ = false;
    QString voorgesteld_;
    QTemporaryDir map_;
    std::deque<std::unique_ptr<Omgeving>> omgevingen_;
};

namespace {
const TestFabriekRegistratie<HeerschapFabriek> registratie("HeerschapFabriek");
} // namespace

} // namespace vdv

#include "HeerschapFabriek.moc"
