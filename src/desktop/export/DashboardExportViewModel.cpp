/*
 * Keeps the choices for the statistics dashboard, supplies its page designer with wheel settings,
 * colours and texts, and turns the same choices into the preview and the exported PDF. A changed
 * choice is stored, drops the cached settings that depend on it, signals, and then asks for a new
 * preview. The caches are filled by const getters at the first read after a drop, so dropping has
 * to come before signalling. Work for the worker is handed over as a Dashboard held by value,
 * which later changes on the screen do not reach.
 */
#include "desktop/export/DashboardExportViewModel.h"

#include "core/base/FoutBericht.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/rendering/ChartRenderDataExtensions.h"
#include "core/rendering/DashboardLayoutRecept.h"
#include "core/rendering/KleurTekst.h"
#include "desktop/diensten/ExportFoutSanering.h"
#include "desktop/kit/BestandsNaam.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"

#include <QString>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

namespace vdv {

namespace {

QString HeleGetal(double waarde)
{
    // Halves round away from zero, so 12.5 reads "13". The number is written without group
    // separators, whatever the language.
    return QString::number(static_cast<long long>(std::llround(waarde)));
}

} // namespace

// One dashboard as the worker makes it: the data with the dashboard's wheel settings, and
// the choices of the moment it was asked for.
struct DashboardExportViewModel::Dashboard {
    PrintExportGegevens Gegevens;
    DashboardExportOpties Opties;
    RapportOmgeving Omgeving;

    // Bytes serves the preview and Schrijf the export. Both pass the same three members on, so a
    // new input of the page belongs in this struct to reach them both.
    pdf::PdfBytes Bytes() const { return ParvekPdfExportService::GenereerDashboardBytes(Gegevens, Opties, Omgeving); }
    void Schrijf(const std::string& pad) const
    {
        ParvekPdfExportService::GenereerDashboard(pad, Gegevens, Opties, Omgeving);
    }
};

// The zones and the three sizes are working copies taken from k_, which the base must have filled
// by then; k_.Dashboard is dereferenced and so has to be set. VulKeuzes carries the copies back.
DashboardExportViewModel::DashboardExportViewModel(PrintExportGegevens gegevens, std::function<void()> terug,
                                                   Diensten diensten, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : KaartExportBasis(std::move(gegevens), std::move(terug), std::move(diensten), uitvoerder, ouder),
      zones_(*k_.Dashboard), dashSymbool_(k_.DashboardSymboolGrootte), dashTeken_(k_.DashboardTekenGrootte),
      dashGrid_(k_.DashboardAspectgridGrootte), wiel_(this, [this] { emit wielOmgevingChanged(); })
{
    if (d_.Wielen) wiel_.Volg(d_.Wielen);
    MaakDashboardCommands();
    // Last, because the page is made from the zones, sizes and wheel settings prepared above.
    VraagVoorvertoning();
}

DashboardExportViewModel::~DashboardExportViewModel() = default;

QString DashboardExportViewModel::SchermTitel() const
{
    return QStringLiteral("Sternwald — ") + QTekst(Teksten().TitelExporteerStatistieken());
}

void DashboardExportViewModel::OnLanguageChanged()
{
    // LayoutKnopLabel looks its text up at each call, so the signal is enough to renew it.
    emit layoutKnopLabelChanged();
    KaartExportBasis::OnLanguageChanged();
}

// Brings the working copies back into the settings. The sizes pass through Begrens only here; the
// wheel settings are built from the fields as they were set.
void DashboardExportViewModel::VulKeuzes(PrintExportInstellingen& k) const
{
    k.Dashboard = HuidigeDashboardLayout();
    k.DashboardSymboolGrootte = static_cast<float>(SymboolMaat().Begrens(dashSymbool_));
    k.DashboardTekenGrootte = static_cast<float>(TekenMaat().Begrens(dashTeken_));
    k.DashboardAspectgridGrootte = static_cast<float>(AspectgridMaat().Begrens(dashGrid_));
}

void DashboardExportViewModel::OptiesGewijzigd()
{
    // The house rulers, the outer ring's size and the company details go into the wheel.
    InvalideerWielCache();
    // The base runs after the caches are dropped, so anything it has rebuilt reads the new
    // choices.
    KaartExportBasis::OptiesGewijzigd();
}

void DashboardExportViewModel::MaakDashboardCommands()
{
    // The step is captured by value because the command outlives this function; the parent given
    // to the command owns it. Each step reads its size when the command runs, not when it is made
    // here.
    const auto stap = [this](auto zet) { return new Command([zet](const QVariant&) { zet(); }, this); };
    dashSymboolGroter_ = stap([this] { SetDashboardSymboolGrootte(SymboolMaat().Groter(dashSymbool_)); });
    dashSymboolKleiner_ = stap([this] { SetDashboardSymboolGrootte(SymboolMaat().Kleiner(dashSymbool_)); });
    dashTekenGroter_ = stap([this] { SetDashboardTekenGrootte(TekenMaat().Groter(dashTeken_)); });
    dashTekenKleiner_ = stap([this] { SetDashboardTekenGrootte(TekenMaat().Kleiner(dashTeken_)); });
    dashGridGroter_ = stap([this] { SetDashboardAspectgridGrootte(AspectgridMaat().Groter(dashGrid_)); });
    dashGridKleiner_ = stap([this] { SetDashboardAspectgridGrootte(AspectgridMaat().Kleiner(dashGrid_)); });
    // The condition is read from editModus_, which cannot announce its own changes: SetIsEditModus
    // has to refresh this command after each switch.
    resetLayout_ =
        new Command([this](const QVariant&) { ResetDashboardLayout(); }, [this] { return editModus_; }, this);
}

// ---- Zones and edit mode ---------------------------------------------------------------------

void DashboardExportViewModel::ZetZone(std::optional<LosseObjectLayout>& zone, const LosseObjectLayout& layout,
                                       void (DashboardExportViewModel::*gewijzigd)())
{
    // A zone without a value counts as changed. An equal layout stops here, so a designer that
    // writes back what it has just been told starts no new round of signals.
    if (zone && *zone == layout) return;
    zone = layout;
    // The caller passes the signal of its own zone. It goes out after the store, so a listener
    // reads the new layout.
    emit(this->*gewijzigd)();
    // While the designer is open its page is the preview; the printed one follows when it closes.
    if (!editModus_) VraagVoorvertoning();
}

void DashboardExportViewModel::ResetDashboardLayout()
{
    // Each zone is dereferenced below, so the standard layout must fill all nine. Only the zones
    // go back; the symbol, sign and grid sizes stay as chosen.
    const DashboardZoneLayout s = DashboardLayoutRecept::Standaard();
    SetDashboardWielLayout(*s.Wiel);
    SetDashboardMetadataLayout(*s.Metadata);
    SetDashboardAspectgridLayout(*s.Aspectgrid);
    SetDashboardPlaneetverdelingLayout(*s.Planeetverdeling);
    SetDashboardPlaneetpositiesLayout(*s.Planeetposities);
    SetDashboardPolariteitenLayout(*s.Polariteiten);
    SetDashboardElementenLayout(*s.Elementen);
    SetDashboardModaliteitenLayout(*s.Modaliteiten);
    SetDashboardBedrijfsgegevensLayout(*s.Bedrijfsgegevens);
}

void DashboardExportViewModel::SetIsEditModus(bool aan)
{
    if (aan == editModus_) return;
    // Set before the signals, since the label, the reset command and ZetZone all read it. When the
    // designer closes and hands its zones back, ZetZone therefore already sees false and asks for
    // a preview for a zone that differs.
    editModus_ = aan;
    emit layoutKnopLabelChanged();
    resetLayout_->VerversKanUitvoeren();
    // The designer hands its zones back on this signal, before anything reads them.
    emit isEditModusChanged();
    if (!aan) VernieuwVoorvertoningNu(); // stores the zones with the other choices
}

QString DashboardExportViewModel::LayoutKnopLabel() const
{
    const IAppStrings& t = Teksten();
    return QTekst(editModus_ ? t.PdfLayoutOpslaanKnop() : t.PdfLayoutBewerkenKnop());
}

// ---- Choices ---------------------------------------------------------------------------------

void DashboardExportViewModel::DashboardGewijzigd(bool wiel)
{
    // Pass true when the wheel must be renewed. The drop precedes the signal below, because a
    // listener that reads a getter at once would otherwise get the old settings.
    if (wiel) InvalideerWielCache();
    emit dashboardOptiesChanged();
    VraagVoorvertoning();
}

void DashboardExportViewModel::SetInclDashboardAspecten(bool aan)
{
    if (aan == k_.InclDashboardAspecten) return;
    k_.InclDashboardAspecten = aan;
    // None of the three caches is built from this choice; what true adds is the
    // dashboardWielChanged signal that comes with dropping them.
    DashboardGewijzigd(true);
}

void DashboardExportViewModel::SetInclDashboardPercentages(bool aan)
{
    if (aan == k_.InclDashboardPercentages) return;
    k_.InclDashboardPercentages = aan;
    // The percentages travel in the page's options alone, so the cached wheel settings stay valid.
    DashboardGewijzigd(false);
}

void DashboardExportViewModel::SetDashboardSymboolGrootte(double grootte)
{
    // Narrowed before comparing, because the field is a float: 12.1 is kept as about 12.1000004,
    // and compared as a double the same 12.1 would look like a change each time.
    const auto g = static_cast<float>(grootte);
    if (g == dashSymbool_) return;
    dashSymbool_ = g;
    DashboardGewijzigd(true);
}

void DashboardExportViewModel::SetDashboardTekenGrootte(double grootte)
{
    const auto g = static_cast<float>(grootte);
    if (g == dashTeken_) return;
    dashTeken_ = g;
    DashboardGewijzigd(true);
}

void DashboardExportViewModel::SetDashboardAspectgridGrootte(double grootte)
{
    const auto g = static_cast<float>(grootte);
    if (g == dashGrid_) return;
    dashGrid_ = g;
    // The grid's zone is as wide as the grid on the page.
    LosseObjectLayout zone = *zones_.Aspectgrid;
    // The zone's width is a fraction of the page, the grid's size an absolute one. A grid half as
    // wide as the page gives 0.5, one wider than the page is held at 1.0. The rest of the zone is
    // kept, as it starts from a copy.
    zone.Breedte = std::clamp(static_cast<double>(g) / DashboardPaginaBreedte, 0.0, 1.0);
    SetDashboardAspectgridLayout(zone);
    DashboardGewijzigd(true);
}

QString DashboardExportViewModel::DashboardSymboolGrootteTekst() const
{
    return HeleGetal(dashSymbool_);
}

QString DashboardExportViewModel::DashboardTekenGrootteTekst() const
{
    return HeleGetal(dashTeken_);
}

QString DashboardExportViewModel::DashboardAspectgridGrootteTekst() const
{
    return HeleGetal(dashGrid_) + QStringLiteral(" pt");
}

void DashboardExportViewModel::SetWielKleurPreset(DashboardWielKleurPreset preset)
{
    if (preset == k_.WielKleurPreset) return;
    k_.WielKleurPreset = preset;
    DashboardGewijzigd(true);
}

void DashboardExportViewModel::SetStatistiekStijl(DashboardStatistiekStijl stijl)
{
    if (stijl == k_.StatistiekStijl) return;
    k_.StatistiekStijl = stijl;
    // Only the bars' colours depend on it.
    dashElementen_.reset();
    // Sent here because the call below passes false and so does not go through
    // InvalideerWielCache. The wheel's own settings keep their pointer.
    emit dashboardWielChanged();
    DashboardGewijzigd(false);
}

// ---- What the designer draws with ------------------------------------------------------------

void DashboardExportViewModel::InvalideerWielCache()
{
    // The pointers are let go, the objects behind them are not altered: a Dashboard already on the
    // worker keeps the settings it was made with.
    dashWiel_.reset();
    dashElementen_.reset();
    dashZonderAspecten_.reset();
    emit dashboardWielChanged();
}

ChartDisplaySettingsPtr DashboardExportViewModel::DashboardWielInstellingen() const
{
    // Built at the first read and then shared, so repeated reads give the same pointer until the
    // cache is dropped. There is no lock: the worker gets the finished pointer and must not call
    // this getter.
    if (!dashWiel_) dashWiel_ = std::make_shared<const ChartDisplaySettings>(BouwDashboardWielInstellingen());
    return dashWiel_;
}

ChartDisplaySettingsPtr DashboardExportViewModel::DashboardElementenInstellingen() const
{
    if (!dashElementen_)
        dashElementen_ = std::make_shared<const ChartDisplaySettings>(BouwDashboardElementenInstellingen());
    return dashElementen_;
}

ChartDisplaySettings DashboardExportViewModel::BouwDashboardWielInstellingen() const
{
    const ChartDisplaySettings basis = g_.WielInstellingen ? *g_.WielInstellingen : ChartDisplaySettings{};
    // The copy can share its Colors object with the user's settings. Each branch below therefore
    // puts a new scheme in its place and never writes into the old one, which would recolour the
    // other wheels too.
    ChartDisplaySettings uit = basis.ShallowCopy();
    // Taken before Colors is replaced, because two of the three branches carry something over from
    // the user's scheme.
    const ColorScheme huidig = uit.Colors ? *uit.Colors : ColorScheme{};
    switch (k_.WielKleurPreset) {
    case DashboardWielKleurPreset::HeldereKleuren:
        uit.Colors = std::make_shared<ColorScheme>(BouwHeldereKleurenSchema(huidig));
        break;
    case DashboardWielKleurPreset::ZwartWit:
        uit.Colors = std::make_shared<ColorScheme>(BouwDashboardZwartWitWielSchema());
        break;
    default:
        uit.Colors = std::make_shared<ColorScheme>(WielSchemaKeuze::PrintMetUserAspecten(huidig));
        break;
    }
    uit.SymbolSize = dashSymbool_;
    uit.ZodiacSignSize = dashTeken_;
    uit.MiniAspectGridGrootte = dashGrid_;
    // Without an outer ring, or with a size of 0 or less, the size from the user's settings stays.
    if (HeeftBuitenRing() && BuitenRingSymboolGrootte() > 0)
        uit.BuitenRingSymboolGrootte = static_cast<float>(BuitenRingSymboolGrootte());
    uit.ToonKlassiekeHuisheersers = k_.InclKlassiekeHeersersInHuizen;
    uit.ToonModerneHuisheersers = k_.InclModerneHeersersInHuizen;
    return uit;
}

ChartDisplaySettings DashboardExportViewModel::BouwDashboardElementenInstellingen() const
{
    // Built on top of the wheel's settings, so whatever drops those must drop these as well; the
    // reverse is not needed.
    ChartDisplaySettings uit = DashboardWielInstellingen()->ShallowCopy();
    // A clone, because the wheel's settings hold the same scheme: setting the bar colours in it
    // directly would change the wheel.
    ColorScheme kleuren = uit.Colors ? uit.Colors->Clone() : ColorScheme{};
    const bool grijs = k_.StatistiekStijl == DashboardStatistiekStijl::ZwartWit;
    // The greys climb in equal steps of 0x22, from 0x55 to 0xBB, so the four elements stay apart
    // without colour.
    kleuren.Fire = grijs ? "#555555" : "#D93C3C";
    kleuren.Earth = grijs ? "#777777" : "#6B9E52";
    kleuren.Air = grijs ? "#999999" : "#D4C43C";
    kleuren.Water = grijs ? "#BBBBBB" : "#3C7ED9";
    uit.Colors = std::make_shared<ColorScheme>(std::move(kleuren));
    return uit;
}

ColorScheme DashboardExportViewModel::BouwHeldereKleurenSchema(const ColorScheme& schema)
{
    // Starts from the print scheme; of the scheme passed in only the aspect colours survive.
    ColorScheme uit = ColorScheme::Print();
    uit.Fire = "#C04000";
    uit.Earth = "#3A7A25";
    uit.Air = "#5BA8D6";
    uit.Water = "#0B3B6E";
    uit.ZodiacSymboolKleur = "#FFFFFF";
    uit.AspectColors = schema.AspectColors;
    return uit;
}

ColorScheme DashboardExportViewModel::BouwDashboardZwartWitWielSchema()
{
    ColorScheme uit = ColorScheme::Print();
    // With all four elements white the signs are no longer told apart by colour; everything else
    // stays as the print scheme has it.
    uit.Fire = uit.Earth = uit.Air = uit.Water = "#FFFFFF";
    return uit;
}

QColor DashboardExportViewModel::ParseBrush(std::string_view kleur, int alpha)
{
    const auto argb = KleurTekst::Parse(kleur);
    // Unreadable text gives a fully transparent white, whatever alpha was asked for, so nothing is
    // painted.
    if (!argb) return QColor(255, 255, 255, 0);
    // The alpha in the text itself is ignored in favour of the parameter: "#D93C3C" with 200
    // becomes red 217, green 60, blue 60, alpha 200.
    return QColor(static_cast<int>((*argb >> 16) & 0xFF), static_cast<int>((*argb >> 8) & 0xFF),
                  static_cast<int>(*argb & 0xFF), alpha);
}

namespace {

QColor SchemaBrush(const ChartDisplaySettings& w, std::string ColorScheme::*kleur, int alpha)
{
    // The text may be a temporary here. It lives until the call returns, and ParseBrush keeps no
    // view of it.
    return DashboardExportViewModel::ParseBrush(w.Colors ? (*w.Colors).*kleur : std::string(), alpha);
}

} // namespace

QColor DashboardExportViewModel::DashboardAchtergrondKleur() const
{
    return SchemaBrush(*DashboardWielInstellingen(), &ColorScheme::RingBackground, 200);
}

QColor DashboardExportViewModel::DashboardRandKleur() const
{
    return SchemaBrush(*DashboardWielInstellingen(), &ColorScheme::RingStroke, 150);
}

QColor DashboardExportViewModel::DashboardTekstKleur() const
{
    return SchemaBrush(*DashboardWielInstellingen(), &ColorScheme::TextPrimary, 255);
}

QColor DashboardExportViewModel::DashboardGrijsKleur() const
{
    // The grey is the text colour at 160 of 255, about 63 percent, so it follows the colour preset
    // along with the text.
    return SchemaBrush(*DashboardWielInstellingen(), &ColorScheme::TextPrimary, 160);
}

// ---- What the designer shows -----------------------------------------------------------------

QVariant DashboardExportViewModel::DashboardRenderData() const
{
    return g_.RenderData ? QVariant::fromValue(g_.RenderData) : QVariant();
}

QVariant DashboardExportViewModel::DashboardEffectiefRenderData() const
{
    if (!g_.RenderData) return {};
    // With aspects shown the chart's own data is handed out. The copy without them is made only
    // when first needed and kept until InvalideerWielCache.
    if (k_.InclDashboardAspecten) return QVariant::fromValue(g_.RenderData);
    if (!dashZonderAspecten_)
        dashZonderAspecten_ =
            std::make_shared<const ChartRenderData>(ChartRenderDataExtensions::ZonderAspecten(*g_.RenderData));
    return QVariant::fromValue(*dashZonderAspecten_);
}

QVariant DashboardExportViewModel::DashboardPlaneetverdelingData() const
{
    return g_.Planeetverdeling ? QVariant::fromValue(*g_.Planeetverdeling) : QVariant();
}

QString DashboardExportViewModel::DashboardRadixLabel() const
{
    return g_.Radix_ ? QTekst(g_.Radix_->Label) : QString();
}

bool DashboardExportViewModel::DashboardHeeftRadixLabel() const
{
    // A label exactly equal to the person's name counts as none; a difference in capitals or
    // spaces is enough to count as a label.
    return g_.Radix_ && !g_.Radix_->Label.empty() && g_.Radix_->Label != g_.PersoonNaam;
}

QString DashboardExportViewModel::DashboardDatumTijd() const
{
    if (!g_.Radix_) return {};
    // The date follows the current culture, the time is fixed at 24 hours after two spaces: a
    // culture with "dd-MM-yyyy" gives the pattern "dd-MM-yyyy  HH:mm".
    return QTekst(KaartTijdzone::FormatteerLokaal(KaartTijdzone::KaartTijdVanRadix(*g_.Radix_, d_.Tijdzones),
                                                  DatumOpmaak::DatumPatroon(Cultuur::Huidig()) + "  HH:mm", nullptr,
                                                  " "));
}

QString DashboardExportViewModel::DashboardPlaatsnaam() const
{
    if (!g_.Radix_) return {};
    return QTekst(PlaatsLabelLokalisatie::Vertaal(g_.Radix_->Plaatsnaam, g_.Radix_->Latitude, g_.Radix_->Longitude));
}

QString DashboardExportViewModel::DashboardHuisSystemNaam() const
{
    return QTekst(AstroTeksten::HuisSysteemNaam(g_.GlobalHuisSysteem, Teksten()));
}

QString DashboardExportViewModel::DashboardBedrijfsgegevensVoorbeeldTekst() const
{
    // Without settings or company details the text is empty. Whether the details are shown at all
    // is not decided here but by DashboardBedrijfsgegevensZichtbaar.
    if (!d_.Instellingen) return {};
    const auto s = d_.Instellingen->Huidig();
    if (!s->Bedrijfsgegevens) return {};
    QStringList regels;
    for (const std::string& r : s->Bedrijfsgegevens->FormatteerRegels()) regels << QTekst(r);
    return regels.join(QLatin1Char('\n'));
}

// ---- The page --------------------------------------------------------------------------------

DashboardExportOpties DashboardExportViewModel::BouwDashboardOpties() const
{
    DashboardExportOpties o;
    o.InclAspectenInWiel = k_.InclDashboardAspecten;
    o.InclPercentages = k_.InclDashboardPercentages;
    o.InclDatumTijd = k_.InclDatumTijd;
    o.InclGeboorteplaats = k_.InclGeboorteplaats;
    o.InclKaartType = k_.InclKaartType;
    o.Layout = HuidigeDashboardLayout();
    o.StatistiekStijl = k_.StatistiekStijl;
    o.GrijstintenAspectGrid = GrijstintenAspectGrid();
    o.ToonBedrijfsgegevens = DashboardBedrijfsgegevensZichtbaar();
    // Handed over even when the details are hidden; ToonBedrijfsgegevens carries that choice
    // separately.
    if (d_.Instellingen) o.Bedrijf = d_.Instellingen->Huidig()->Bedrijfsgegevens;
    return o;
}

DashboardExportViewModel::Dashboard DashboardExportViewModel::MaakDashboard() const
{
    Dashboard d;
    // A copy, so letting the technique screens go and replacing the wheel settings below leaves g_
    // whole. BouwDashboardWielInstellingen starts from the settings in g_, which must remain the
    // user's own.
    d.Gegevens = g_;
    // The page needs none of the technique screens.
    d.Gegevens.LaatSchermenLos();
    d.Gegevens.WielInstellingen = DashboardWielInstellingen();
    d.Opties = BouwDashboardOpties();
    d.Omgeving = MaakOmgeving();
    return d;
}

ExportBasisViewModel::PdfBron DashboardExportViewModel::MaakVoorvertoningBron()
{
    // The dashboard is made now, in the caller's thread, and moves along with the function, which
    // holds no pointer to this object. The stop token is not looked at, so a page once begun is
    // finished.
    return [dashboard = MaakDashboard()](std::stop_token) { return dashboard.Bytes(); };
}

void DashboardExportViewModel::Exporteer()
{
    if (!KanNuExporteren()) return;
    const std::string naam = StdTekst(BestandsNaam::Voorstel(
        QTekst(g_.PersoonNaam), QTekst(Teksten().BestandsnaamStatistieken()), QStringLiteral("pdf")));
    // Shared by two holders: the page's environment, where the worker reaches it, and
    // VoerExportUit, which gets it as its last argument.
    auto ontbrekend = std::make_shared<OntbrekendeTekens>();
    // A new snapshot instead of the preview's bytes, so a choice whose preview is still pending is
    // already in the file.
    Dashboard dashboard = MaakDashboard();
    // Has to be set before the dashboard moves into the function below; afterwards the local one
    // is moved from.
    dashboard.Omgeving.Ontbrekend = ontbrekend;
    VoerExportUit(
        std::string(Teksten().MenuExporteerStatistieken()), naam,
        [dashboard = std::move(dashboard)](const std::string& pad) { dashboard.Schrijf(pad); },
        "[Pdf] Dashboard export", "[DashboardExport] export mislukt — ", std::move(ontbrekend));
}

} // namespace vdv
