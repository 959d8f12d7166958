/*
 * Keeps the state of one active chart; the setters that have a change signal compare first, store,
 * then emit, so a repeated value stays silent. StartLaden names a new chart, after which the
 * computed values come in through the setters, and Wis runs the same setters with empty values.
 * Replaced or cleared screens go through DisposeScherm, except after LaatLos or with the keep-once
 * flag. MaakBasisGegevens gathers the state into one record, while TerugkeerKaartStaat copies part
 * of it and can put it back.
 */
#include "desktop/diensten/ChartStateCache.h"

#include "core/base/Fouten.h"
#include "core/calculation/ElementAnalyse.h"
#include "core/calculation/PlaneetverdelingBerekenaar.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/diensten/TerugkeerSnapshot.h"
#include "desktop/kit/SchermFout.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <cmath>
#include <set>

namespace vdv {

namespace {

// NaN is unequal to itself, so with a plain comparison an angle that stays NaN would emit a change
// at each set.
bool ZelfdeHoek(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

const char* ChartStateCache::SlotNaam(Slot slot) noexcept
{
    // The names follow the order of Slot. A new slot needs its name at the same place and a higher
    // AantalSlots, which also sizes slots_; a missing name would be a null pointer, which the log
    // text in WisAfgeleideCaches cannot take.
    static constexpr const char* namen[AantalSlots] = {
        "LastProgressies",    "LastTransities",       "LastLevenslijn",         "LastHeerschap",
        "LastDigniteiten",    "LastTijdsheren",       "LastArchetypen",         "LastHalfsommen",
        "LastAspectPatronen", "LastAstrocartografie", "LastLunaarLocatieZoeker"};
    return namen[static_cast<std::size_t>(slot)];
}

ChartStateCache::ChartStateCache(std::shared_ptr<ISternwaldLogger> logger, QObject* ouder)
    : QObject(ouder), logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

ChartStateCache::~ChartStateCache() = default;

void ChartStateCache::ZetActieveKaart(Bewijs kaart)
{
    // Compares pointers, so another proof object counts as a change even when it is for the same
    // chart.
    if (kaart == actieveKaart_) return;
    actieveKaart_ = std::move(kaart);
    emit actieveKaartChanged();
    emit actieveRadixChanged();
}

void ChartStateCache::ZetActievePersoonNaam(std::optional<std::string> naam)
{
    if (naam == persoonNaam_) return;
    persoonNaam_ = std::move(naam);
    emit actievePersoonNaamChanged();
}

void ChartStateCache::ZetActieveChartVm(Scherm vm)
{
    if (vm == chartVm_) return;
    // The flag is used up only by a real change, since setting the same screen has returned above.
    // The cache then drops its own reference without disposing, so whoever set the flag must hold
    // the screen and see to its disposal.
    if (behoudEenmalig_) {
        behoudEenmalig_ = false;
    } else if (chartVm_) {
        DisposeScherm(chartVm_);
    }
    chartVm_ = std::move(vm);
    emit actieveChartVmChanged();
}

std::optional<KaartWiel> ChartStateCache::ActieveWiel() const
{
    // The cast gives null both for no screen and for a screen that offers no wheel, so one test
    // covers both.
    const auto* bron = dynamic_cast<const IKaartWielBron*>(chartVm_.get());
    if (bron == nullptr) return std::nullopt;
    return bron->Wiel();
}

void ChartStateCache::ZetActievePosities(std::optional<Lijst<PuntPositie>> p)
{
    if (p == posities_) return;
    posities_ = std::move(p);
    emit actievePositiesChanged();
}

void ChartStateCache::ZetActieveHuizen(std::optional<Lijst<HuisCusp>> h)
{
    if (h == huizen_) return;
    huizen_ = std::move(h);
    emit actieveHuizenChanged();
}

void ChartStateCache::ZetActieveAspecten(std::optional<Lijst<Aspect>> a)
{
    if (a == aspecten_) return;
    aspecten_ = std::move(a);
    emit actieveAspectenChanged();
}

void ChartStateCache::ZetActieveAsc(double w)
{
    if (ZelfdeHoek(w, asc_)) return;
    asc_ = w;
    emit actieveAscChanged();
}

void ChartStateCache::ZetActieveMc(double w)
{
    if (ZelfdeHoek(w, mc_)) return;
    mc_ = w;
    emit actieveMcChanged();
}

void ChartStateCache::ZetActieveHerkomst(PositieHerkomst h)
{
    if (h == herkomst_) return;
    herkomst_ = std::move(h);
    emit actieveHerkomstChanged();
}

void ChartStateCache::ZetHasActiveChart(bool w)
{
    if (w == hasActiveChart_) return;
    hasActiveChart_ = w;
    emit hasActiveChartChanged();
}

void ChartStateCache::ZetLabel(std::string label)
{
    if (label == label_) return;
    label_ = std::move(label);
    emit activeChartLabelChanged();
}

void ChartStateCache::ZetLast(Slot slot, Scherm scherm)
{
    Scherm& vak = slots_[static_cast<std::size_t>(slot)];
    // Storing the screen that is already there must not dispose it, as it stays in use.
    if (vak && vak != scherm) DisposeScherm(vak);
    vak = std::move(scherm);
}

// For a screen whose disposal passes to someone else: a later ZetLast, WisAfgeleideCaches or Wis
// finds the slot empty and leaves the screen alone.
void ChartStateCache::LaatLos(const Scherm& scherm)
{
    if (!scherm) return;
    for (Scherm& vak : slots_)
        if (vak == scherm) vak.reset();
}

int ChartStateCache::GetSchermTabIndex(const std::string& sleutel) const
{
    const auto it = tabs_.find(sleutel);
    return it != tabs_.end() ? it->second : 0;
}

void ChartStateCache::SelecteerPlaneet(std::optional<AstroPoint> planeet)
{
    if (planeet == planeet_) return;
    planeet_ = planeet;
    emit geselecteerdePlaneetVeranderd(planeet);
}

void ChartStateCache::StartLaden(Bewijs kaart)
{
    if (!kaart) throw ArgumentNullFout("kaart");
    // Read before the move below empties kaart. A lapsed proof gives null here, and the label then
    // becomes empty.
    const auto radix = kaart->Kaart();
    ZetActieveKaart(std::move(kaart));
    ZetHasActiveChart(true);
    ZetLabel(radix ? radix->Label : std::string());
}

void ChartStateCache::WisAfgeleideCaches()
{
    syzygy_.reset();
    for (std::size_t i = 0; i < AantalSlots; ++i) {
        // Taken out of the slot before disposing, so the slot is empty even if that throws, and
        // code that runs meanwhile no longer finds the screen through Last or BevatView. A failure
        // is logged per slot and the remaining slots are still cleared.
        Scherm scherm = std::move(slots_[i]);
        slots_[i].reset();
        if (!scherm) continue;
        try {
            DisposeScherm(scherm);
        } catch (...) {
            logger_->Fout(std::string("[Chart] WisAfgeleideCaches: Dispose van ") + SlotNaam(static_cast<Slot>(i)) +
                              " mislukt \u2014 veld staat alsnog op null",
                          std::current_exception());
        }
    }
}

bool ChartStateCache::BevatView(const QObject* view) const
{
    if (view == nullptr) return false;
    if (chartVm_ && chartVm_.get() == view) return true;
    for (const Scherm& s : slots_)
        if (s.get() == view) return true;
    return false;
}

void ChartStateCache::Wis()
{
    // The proof goes first, so listeners to the later signals already find no active radix. During
    // these first signals the positions, cusps and angles still hold their old values.
    ZetActieveKaart(nullptr);
    ZetActievePersoonNaam(std::nullopt);
    // The keep-once flag counts here too: when set, the chart screen is let go without being
    // disposed.
    ZetActieveChartVm(nullptr);
    ZetActievePosities(std::nullopt);
    ZetActieveHuizen(std::nullopt);
    ZetActieveAspecten(std::nullopt);
    ZetActieveAsc(0.0);
    ZetActieveMc(0.0);
    ZetActieveHerkomst(PositieHerkomst{});
    ZetActieveHorizon(std::nullopt);
    ZetHasActiveChart(false);
    ZetLabel(std::string());
    syzygy_.reset();
    for (Scherm& s : slots_) {
        if (s) DisposeScherm(s);
        s.reset();
    }
    SelecteerPlaneet(std::nullopt);
}

PrintExportGegevens ChartStateCache::MaakBasisGegevens(HouseSystem globaalHuisSysteem) const
{
    const auto radix = ActieveRadix();
    // A proof that has lapsed counts as no active chart, because ActieveRadix then gives null.
    if (!radix) throw SchermFout(SchermFoutSoort::GeenActieveKaart, "Geen actieve horoscoop.");
    // Named empty vectors let the references below bind without a copy when nothing was computed
    // yet.
    const std::vector<PuntPositie> leeg;
    const std::vector<PuntPositie>& posities = posities_ ? posities_->Vector() : leeg;
    const std::vector<HuisCusp> geenHuizen;
    const std::vector<HuisCusp>& huizen = huizen_ ? huizen_->Vector() : geenHuizen;

    // The points the chart screen counts in its statistics: those its map names as shown
    // (a point the map does not name is drawn, but not counted); every computed point when
    // there is no chart screen or its map is empty.
    const std::optional<KaartWiel> kaartWiel = ActieveWiel();
    const auto wiel = kaartWiel ? kaartWiel->DisplaySettings : nullptr;
    std::set<AstroPoint> filter;
    if (wiel && !wiel->PlanetVisible.empty()) {
        // With a map of A shown and B hidden, and positions for A, B and C, the filter is just A.
        // A filled map that shows nothing leaves the filter empty and does not fall back to the
        // computed points.
        for (const auto& [punt, zichtbaar] : wiel->PlanetVisible)
            if (zichtbaar) filter.insert(punt);
    } else {
        for (const PuntPositie& p : posities) filter.insert(p.Punt);
    }
    const auto paren =
        HuisHeerschappij::PuntenMetHuis(posities, huizen, [&filter](AstroPoint p) { return filter.contains(p); });

    PrintExportGegevens g;
    g.Radix_ = radix;
    // The label stands in only when no name was set; a name set to an empty text stays empty.
    g.PersoonNaam = persoonNaam_.value_or(radix->Label);
    if (posities_) g.Posities = *posities_;
    if (huizen_) g.Huizen = *huizen_;
    if (aspecten_) g.Aspecten = *aspecten_;
    g.Asc = asc_;
    g.Mc = mc_;
    g.Herkomst = herkomst_;
    g.GlobalHuisSysteem = globaalHuisSysteem;
    // The same wheel that gave the filter above, so the drawn wheel and the counts rest on one
    // reading of the chart screen.
    if (kaartWiel) {
        g.RenderData = kaartWiel->RenderData;
        g.WielInstellingen = kaartWiel->DisplaySettings;
    }
    g.AspectPatronen = Last(Slot::AspectPatronen);
    g.ElementenData = ElementAnalyse::TelElementen(posities, filter);
    g.ModaliteitenData = ElementAnalyse::TelModaliteiten(posities, filter);
    g.PolariteitenData = ElementAnalyse::TelPolariteiten(posities, filter);
    // Without a pair of point and house, Planeetverdeling keeps its default value.
    if (!paren.empty()) g.Planeetverdeling = PlaneetverdelingBerekenaar::Bereken(paren);
    return g;
}

TerugkeerKaartStaat TerugkeerKaartStaat::Vastleggen(const ChartStateCache& c)
{
    // The values are matched by position, so their order must follow the members of the struct.
    // Proof, name, label and slots are not taken, so the copy belongs with the chart that was
    // active at that moment.
    return {c.ActievePosities(), c.ActieveHuizen(),  c.ActieveAspecten(), c.ActieveAsc(),
            c.ActieveMc(),       c.ActieveChartVm(), c.ActieveHerkomst(), c.ActieveHorizon()};
}

void TerugkeerKaartStaat::HerstelIn(ChartStateCache& c) const
{
    c.ZetActievePosities(Posities);
    c.ZetActieveHuizen(Huizen);
    c.ZetActieveAspecten(Aspecten);
    c.ZetActieveAsc(Asc);
    c.ZetActieveMc(Mc);
    // This disposes the screen shown in the meantime, unless the keep-once flag is set. The stored
    // screen is itself still usable only if it was kept when it was replaced, which
    // BehoudActieveChartVmEenmalig arranges.
    c.ZetActieveChartVm(ChartVm);
    c.ZetActieveHerkomst(Herkomst);
    // The horizon has no signal of its own and comes last, so listeners to the signals above still
    // read the previous one.
    c.ZetActieveHorizon(Horizon);
}

} // namespace vdv
