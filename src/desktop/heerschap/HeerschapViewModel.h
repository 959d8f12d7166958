#pragma once

// The rulership screen of the active chart: the house rulers (classical and modern, the
// ruler's place and house, the decan ruler and the almuten of each cusp, a reading per
// house), the dispositor chains flattened into one row per point with their final
// dispositors or loop, the receptions grouped per planet pair (mutual and one-way, a reading
// each) with the reception network, the intercepted and duplicated signs, the ruler trees of
// the base, a reference date, the tradition history and the education panel.
//
// Everything is computed on the worker pool by the base's newest-wins runner; the rows are
// made on the user-interface thread from the current texts and swapped in whole. Without
// the sect (no Sun or no Ascendant) the house rulers stay empty; the chains, receptions and
// network are still shown. A failed run is logged as "[Heerschap] HerberekenAsync mislukt"
// and shown in the error line.

#include "core/enums/OrbStrictheid.h"
#include "core/models/technieken/PreNatalSyzygyResultaat.h"
#include "core/settings/ReceptieInstellingen.h"
#include "desktop/heerschap/RulershipOpening.h"
#include "desktop/rapport/IRapportSectie.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/weergave/EducatieRij.h"

#include <QVariantMap>

namespace vdv {

class EducatieNiveaus;
class IEphemerisService;

class HeerschapViewModel : public vdv::RulershipBaseViewModel, public IRapportSectie {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rulership screen is opened by the main window.")
    Q_PROPERTY(vdv::WaardeLijst* huisHeersers READ HuisHeersersLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* dispositor READ DispositorLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* gegroepeerdeWederzijdse READ WederzijdseLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* eenzijdigeRecepties READ EenzijdigeLijst CONSTANT)
    Q_PROPERTY(bool geenWederzijdse READ GeenWederzijdse NOTIFY rijenChanged)
    Q_PROPERTY(bool geenPartiele READ GeenPartiele NOTIFY rijenChanged)
    Q_PROPERTY(QString eindHeersersSamenvatting READ EindHeersersSamenvatting NOTIFY rijenChanged)
    Q_PROPERTY(vdv::WaardeLijst* onderschepteTekens READ OnderschepteTekensLijst CONSTANT)
    Q_PROPERTY(bool heeftOnderschepteTekens READ HeeftOnderschepteTekens NOTIFY onderschepteTekensChanged)
    Q_PROPERTY(vdv::ReceptieNetwerkPtr receptieNetwerk READ ReceptieNetwerk NOTIFY rijenChanged)
    Q_PROPERTY(
        bool toonReceptiesNetwerk READ ToonReceptiesNetwerk WRITE SetToonReceptiesNetwerk NOTIFY schermOptiesChanged)
    Q_PROPERTY(bool toonOnderschepteTekens READ ToonOnderschepteTekens WRITE SetToonOnderschepteTekens NOTIFY
                   schermOptiesChanged)
    // The index in `orbStrictheden` (strict, standard, loose).
    Q_PROPERTY(int orbStrictheidIndex READ OrbStrictheidIndex WRITE SetOrbStrictheidIndex NOTIFY schermOptiesChanged)
    Q_PROPERTY(QStringList orbStrictheden READ OrbStrictheden NOTIFY tekstenChanged)
    Q_PROPERTY(bool refranatieStrict READ RefranatieStrict WRITE SetRefranatieStrict NOTIFY schermOptiesChanged)
    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ Educatie CONSTANT)
    Q_PROPERTY(int geselecteerdeDispositorIndex READ GeselecteerdeDispositorIndex WRITE SetGeselecteerdeDispositorIndex
                   NOTIFY geselecteerdeDispositorChanged)

public:
    static constexpr int OnderschepteTekensTab = 4;

    using Diensten = RulershipDiensten;

    // `syzygy`: the chart's pre-natal syzygy for the almuten of the cusps (none: without it).
    HeerschapViewModel(Argumenten a, std::shared_ptr<IEphemerisService> ephemeris,
                       std::optional<PreNatalSyzygyResultaat> syzygy, ITaakUitvoerder& uitvoerder,
                       QObject* ouder = nullptr);
    ~HeerschapViewModel() override;

    using LocalizedViewModel::Dispose;
    // The rows of its section of the chart report, as it shows them now.
    void VulRapportSectie(RapportSectieRijen& rijen) const override;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    WaardeLijst* HuisHeersersLijst() const noexcept { return huisHeersers_; }
    WaardeLijst* DispositorLijst() const noexcept { return dispositor_; }
    WaardeLijst* WederzijdseLijst() const noexcept { return wederzijdse_; }
    WaardeLijst* EenzijdigeLijst() const noexcept { return eenzijdige_; }
    bool GeenWederzijdse() const;
    bool GeenPartiele() const;
    QString EindHeersersSamenvatting() const;
    WaardeLijst* OnderschepteTekensLijst() const noexcept { return onderschepteTekens_; }
    bool HeeftOnderschepteTekens() const;
    const ReceptieNetwerkPtr& ReceptieNetwerk() const noexcept { return netwerk_; }
    bool ToonReceptiesNetwerk() const noexcept { return toonNetwerk_; }
    void SetToonReceptiesNetwerk(bool aan);
    bool ToonOnderschepteTekens() const noexcept { return toonOnderschept_; }
    void SetToonOnderschepteTekens(bool aan);
    int OrbStrictheidIndex() const noexcept { return static_cast<int>(orbStrictheid_); }
    void SetOrbStrictheidIndex(int index);
    QStringList OrbStrictheden() const;
    bool RefranatieStrict() const noexcept { return refranatieStrict_; }
    void SetRefranatieStrict(bool aan);
    EducatieNiveaus* Educatie() const noexcept { return educatie_; }
    int GeselecteerdeDispositorIndex() const noexcept { return geselecteerdeDispositor_; }
    void SetGeselecteerdeDispositorIndex(int index);

    // The intercepted (no cusp) and the duplicated (two or more cusps) signs of the cusps,
    // from Aries to Pisces.
    const std::vector<int>& Onderschept() const noexcept { return onderschept_; }
    const std::vector<int>& Gedupliceerd() const noexcept { return gedupliceerd_; }

signals:
    void rijenChanged();
    void onderschepteTekensChanged();
    void schermOptiesChanged();
    void geselecteerdeDispositorChanged();

protected:
    QString TitelPrefix() const override;
    void Herbereken() override;
    void OnGeselecteerdePlaneetVeranderd(std::optional<AstroPoint> planeet) override;
    void OnLanguageChanged() override;

private:
    struct Uitkomst;
    void ToonUitkomst(Uitkomst uitkomst);
    void VulOnderschepteTekensIn();
    void VulEducatieIn();
    ReceptieInstellingen Recepties() const;

    std::shared_ptr<IEphemerisService> ephemeris_;
    std::optional<PreNatalSyzygyResultaat> syzygy_;
    std::vector<int> onderschept_;
    std::vector<int> gedupliceerd_;
    bool toonNetwerk_ = true;
    bool toonOnderschept_ = true;
    OrbStrictheid orbStrictheid_ = OrbStrictheid::Standaard;
    bool refranatieStrict_ = false;
    bool toonAntiscion_ = false;
    double antiscionOrb_ = 1.0;
    int geselecteerdeDispositor_ = -1;
    ReceptieNetwerkPtr netwerk_;

    WaardeLijst* huisHeersers_;
    WaardeLijst* dispositor_;
    WaardeLijst* wederzijdse_;
    WaardeLijst* eenzijdige_;
    WaardeLijst* onderschepteTekens_;
    EducatieNiveaus* educatie_;
};

} // namespace vdv
