#pragma once

// The one place that knows the active chart: the access proof it was opened with, its
// computed positions, cusps, aspects and angles, its chart screen with the wheel it draws,
// and the screens already computed for it (kept in slots for print, export and the
// navigation's disposal rule). The chart screen is held as a screen; the screens opened
// over it take its wheel (ActieveWiel), never the chart screen itself.
// It owns those screens: a screen is disposed when its slot gets another one or when the
// chart is forgotten; the chart screen when another replaces it, unless the cache was told
// to keep it once. It also keeps the last chosen tab per screen and the planet selected in
// the rulership screens. User-interface thread only.

#include "core/enums/AstroPoint.h"
#include "core/enums/HouseSystem.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/KaartHorizon.h"
#include "core/models/chart/PositieHerkomst.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/PreNatalSyzygyResultaat.h"
#include "desktop/diensten/KaartWiel.h"
#include "desktop/diensten/PrintExportGegevens.h"
#include "desktop/kit/Scherm.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <QObject>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vdv {

class ChartStateCache : public QObject {
    Q_OBJECT
public:
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;

    // The cached screens, in the order in which they are cleared and disposed.
    enum class Slot {
        Progressies,
        Transities,
        Levenslijn,
        Heerschap,
        Digniteiten,
        Tijdsheren,
        Archetypen,
        Halfsommen,
        AspectPatronen,
        Astrocartografie,
        LunaarLocatieZoeker,
    };
    static constexpr std::size_t AantalSlots = 11;
    static const char* SlotNaam(Slot slot) noexcept;

    explicit ChartStateCache(std::shared_ptr<ISternwaldLogger> logger = nullptr, QObject* ouder = nullptr);
    ~ChartStateCache() override;

    const Bewijs& ActieveKaart() const noexcept { return actieveKaart_; }
    // The proof's chart; null without a proof and once the proof has lapsed.
    std::shared_ptr<Radix> ActieveRadix() const { return actieveKaart_ ? actieveKaart_->Kaart() : nullptr; }
    const std::optional<std::string>& ActievePersoonNaam() const noexcept { return persoonNaam_; }
    void ZetActievePersoonNaam(std::optional<std::string> naam);
    // The chart screen; only the main window, which made it, reads it as that screen.
    const Scherm& ActieveChartVm() const noexcept { return chartVm_; }
    // The old chart screen is disposed unless the keep-once flag was set (which this clears).
    // Its wheel is what the screen offers as an IKaartWielBron.
    void ZetActieveChartVm(Scherm vm);
    // The chart screen's wheel as it is now; none without a chart screen.
    std::optional<KaartWiel> ActieveWiel() const;
    const std::optional<Lijst<PuntPositie>>& ActievePosities() const noexcept { return posities_; }
    void ZetActievePosities(std::optional<Lijst<PuntPositie>> p);
    const std::optional<Lijst<HuisCusp>>& ActieveHuizen() const noexcept { return huizen_; }
    void ZetActieveHuizen(std::optional<Lijst<HuisCusp>> h);
    const std::optional<Lijst<Aspect>>& ActieveAspecten() const noexcept { return aspecten_; }
    void ZetActieveAspecten(std::optional<Lijst<Aspect>> a);
    double ActieveAsc() const noexcept { return asc_; }
    void ZetActieveAsc(double w);
    double ActieveMc() const noexcept { return mc_; }
    void ZetActieveMc(double w);
    const PositieHerkomst& ActieveHerkomst() const noexcept { return herkomst_; }
    void ZetActieveHerkomst(PositieHerkomst h);
    // The sky of the active chart, which its sect needs beyond the polar circles; none for a
    // chart without a sky of its own.
    const std::optional<KaartHorizon>& ActieveHorizon() const noexcept { return horizon_; }
    void ZetActieveHorizon(std::optional<KaartHorizon> h) noexcept { horizon_ = h; }
    bool HasActiveChart() const noexcept { return hasActiveChart_; }
    const std::string& ActiveChartLabel() const noexcept { return label_; }

    const Scherm& Last(Slot slot) const noexcept { return slots_[static_cast<std::size_t>(slot)]; }
    // The screen held there before is disposed. Callers store only a screen they have just built.
    void ZetLast(Slot slot, Scherm scherm);
    // The slot that holds `scherm` holds nothing from now on; the screen is not disposed.
    void LaatLos(const Scherm& scherm);
    const std::optional<PreNatalSyzygyResultaat>& LastSyzygy() const noexcept { return syzygy_; }
    void ZetLastSyzygy(std::optional<PreNatalSyzygyResultaat> s) { syzygy_ = std::move(s); }

    void SetSchermTabIndex(const std::string& sleutel, int index) { tabs_[sleutel] = index; }
    int GetSchermTabIndex(const std::string& sleutel) const;
    const std::optional<AstroPoint>& GeselecteerdePlaneet() const noexcept { return planeet_; }
    void SelecteerPlaneet(std::optional<AstroPoint> planeet);

    // Names the chart as active; its computed members still hold the previous chart's values.
    void StartLaden(Bewijs kaart);
    void BehoudActieveChartVmEenmalig(bool behoud) noexcept { behoudEenmalig_ = behoud; }
    bool BehoudtActieveChartVmEenmalig() const noexcept { return behoudEenmalig_; }
    // Forgets the derived screens (the chart stays).
    void WisAfgeleideCaches();
    void ZetAspecten(Lijst<Aspect> aspecten) { ZetActieveAspecten(std::move(aspecten)); }
    // The chart screen or a cached screen holds this one.
    bool BevatView(const QObject* view) const;
    // Forgets everything about the active chart; the tab indices stay.
    void Wis();
    // The base record of print and export; requires an active chart.
    PrintExportGegevens MaakBasisGegevens(HouseSystem globaalHuisSysteem) const;

signals:
    void actieveKaartChanged();
    void actieveRadixChanged();
    void actievePersoonNaamChanged();
    void actieveChartVmChanged();
    void actievePositiesChanged();
    void actieveHuizenChanged();
    void actieveAspectenChanged();
    void actieveAscChanged();
    void actieveMcChanged();
    void actieveHerkomstChanged();
    void hasActiveChartChanged();
    void activeChartLabelChanged();
    void geselecteerdePlaneetVeranderd(std::optional<vdv::AstroPoint> planeet);

private:
    void ZetActieveKaart(Bewijs kaart);
    void ZetHasActiveChart(bool w);
    void ZetLabel(std::string label);

    std::shared_ptr<ISternwaldLogger> logger_;
    Bewijs actieveKaart_;
    std::optional<std::string> persoonNaam_;
    Scherm chartVm_;
    bool behoudEenmalig_ = false;
    std::optional<Lijst<PuntPositie>> posities_;
    std::optional<Lijst<HuisCusp>> huizen_;
    std::optional<Lijst<Aspect>> aspecten_;
    double asc_ = 0.0;
    double mc_ = 0.0;
    PositieHerkomst herkomst_;
    std::optional<KaartHorizon> horizon_;
    bool hasActiveChart_ = false;
    std::string label_;
    std::array<Scherm, AantalSlots> slots_;
    std::optional<PreNatalSyzygyResultaat> syzygy_;
    std::map<std::string, int> tabs_;
    std::optional<AstroPoint> planeet_;
};

} // namespace vdv
