// The dashboard of the chart export screen: its zones and edit mode, sizes, colour preset and
// statistics style, what the zone designer draws with, the preview and the export.

#include "core/base/FoutBericht.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/rendering/ChartRenderDataExtensions.h"
#include "core/rendering/DashboardLayoutRecept.h"
#include "core/rendering/KleurTekst.h"
#include "desktop/diensten/ExportFoutSanering.h"
#include "desktop/export/PrintExportViewModel.h"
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

// Rounds to the nearest whole number, with halves going away from zero, so 12.5 reads "13". The
// size texts below use it, so they can show a whole number while the stored size has a fraction.
QString HeleGetal(double waarde)
{
    return QString::number(static_cast<long long>(std::llround(waarde)));
}

// The right column and the company zone as the standard placed them before the zones were
// laid out clear of each other: a stored layout that still holds them all, as every screen
// that showed the dashboard stored it, takes the standard's present places for them.
void VervangVorigeStandaard(DashboardZoneLayout& layout)
{
    // The comparison is exact and needs all five zones to match. One zone that was moved even
    // slightly marks the layout as the user's own, and then none of the five is touched.
    const auto vrij = DashboardLayoutRecept::Pos;
    const bool vorige = layout.Planeetposities == vrij(0.733, 0.047, 0.234, 0.4, 2) &&
                        layout.Polariteiten == vrij(0.733, 0.461, 0.234, 0.118, 2) &&
                        layout.Elementen == vrij(0.733, 0.591, 0.234, 0.182, 2) &&
                        layout.Modaliteiten == vrij(0.733, 0.786, 0.234, 0.148, 2) &&
                        layout.Bedrijfsgegevens == vrij(0.63, 0.012, 0.34, 0.135, 3);
    if (!vorige) return;
    const DashboardZoneLayout nu = DashboardLayoutRecept::Standaard();
    layout.Planeetposities = nu.Planeetposities;
    layout.Polariteiten = nu.Polariteiten;
    layout.Elementen = nu.Elementen;
    layout.Modaliteiten = nu.Modaliteiten;
    layout.Bedrijfsgegevens = nu.Bedrijfsgegevens;
}

// A stored layout whose wheel covers this much of the page is taken for a broken one.
bool WielZoneTeGroot(const DashboardZoneLayout& layout)
{
    // Either measure is enough: a wheel 0.5 high but 0.6 wide already counts. LaadDashboard then
    // drops the whole stored layout, not just its wheel. A layout without a wheel zone passes and
    // gets the standard wheel place there.
    return layout.Wiel && (layout.Wiel->Hoogte >= 0.9 || layout.Wiel->Breedte >= 0.6);
}

} // namespace

// One dashboard as the worker makes it: the data with the dashboard's wheel settings, and
// the choices of the moment it was asked for.
struct PrintExportViewModel::Dashboard {
    PrintExportGegevens Gegevens;
    DashboardExportOpties Opties;
    RapportOmgeving Omgeving;

    // The preview takes the bytes and the export writes to a path. Both start from the same three
    // members, so the two pages follow the same data and choices.
    pdf::PdfBytes Bytes() const { return ParvekPdfExportService::GenereerDashboardBytes(Gegevens, Opties, Omgeving); }
    void Schrijf(const std::string& pad) const
    {
        ParvekPdfExportService::GenereerDashboard(pad, Gegevens, Opties, Omgeving);
    }
};

// Fills the zones and sizes straight into the fields, without signals or a preview request. With
// opgeslagen false the zones are the standard ones, but the three sizes still come from k_.
void PrintExportViewModel::LaadDashboard(bool opgeslagen)
{
    const DashboardZoneLayout standaard = DashboardLayoutRecept::Standaard();
    // The standard goes in first so that zones missing from the stored layout have a value.
    // SetDashboardAspectgridGrootte later dereferences its zone without a check and relies on
    // this.
    zones_ = standaard;
    if (opgeslagen && k_.Dashboard && !WielZoneTeGroot(*k_.Dashboard)) {
        // Zone by zone: a zone the file does not hold keeps its standard place.
        const DashboardZoneLayout& d = *k_.Dashboard;
        // The pairs hold pointers into zones_ and the stored layout, so the assignment in the loop
        // writes to the real zones and not to copies.
        for (auto [zone, bron] : {std::pair{&zones_.Wiel, &d.Wiel},
                                  {&zones_.Metadata, &d.Metadata},
                                  {&zones_.Aspectgrid, &d.Aspectgrid},
                                  {&zones_.Planeetverdeling, &d.Planeetverdeling},
                                  {&zones_.Planeetposities, &d.Planeetposities},
                                  {&zones_.Polariteiten, &d.Polariteiten},
                                  {&zones_.Elementen, &d.Elementen},
                                  {&zones_.Modaliteiten, &d.Modaliteiten},
                                  {&zones_.Bedrijfsgegevens, &d.Bedrijfsgegevens}})
            if (*bron) *zone = *bron;
        // Runs after the merge because it compares the complete set of zones. It changes zones_
        // only; the stored layout in k_ stays as it was read.
        VervangVorigeStandaard(zones_);
    }
    dashSymbool_ = k_.DashboardSymboolGrootte;
    dashTeken_ = k_.DashboardTekenGrootte;
    dashGrid_ = k_.DashboardAspectgridGrootte;
}

// The limits of the size steps are applied here and not in the setters. At a limit the step yields
// the present value again, which the setter ignores, so no signal or new preview follows.
void PrintExportViewModel::MaakDashboardCommands()
{
    dashSymboolGroter_ = new Command(
        [this](const QVariant&) { SetDashboardSymboolGrootte(std::min(dashSymbool_ + 1.0f, SymboolMax)); }, this);
    dashSymboolKleiner_ = new Command(
        [this](const QVariant&) { SetDashboardSymboolGrootte(std::max(dashSymbool_ - 1.0f, SymboolMin)); }, this);
    dashTekenGroter_ =
        new Command([this](const QVariant&) { SetDashboardTekenGrootte(std::min(dashTeken_ + 1.0f, TekenMax)); }, this);
    dashTekenKleiner_ =
        new Command([this](const QVariant&) { SetDashboardTekenGrootte(std::max(dashTeken_ - 1.0f, TekenMin)); }, this);
    dashGridGroter_ = new Command(
        [this](const QVariant&) {
            SetDashboardAspectgridGrootte(std::min(dashGrid_ + DashboardGridStap, DashboardGridMax));
        },
        this);
    dashGridKleiner_ = new Command(
        [this](const QVariant&) {
            SetDashboardAspectgridGrootte(std::max(dashGrid_ - DashboardGridStap, DashboardGridMin));
        },
        this);
    // Can only run in edit mode. SetIsEditModus has to refresh this command whenever the mode
    // changes, or its button would keep the old state.
    resetLayout_ =
        new Command([this](const QVariant&) { ResetDashboardLayout(); }, [this] { return editModus_; }, this);
    exporteerDashboard_ = new Command([this](const QVariant&) { ExporteerDashboard(); },
                                      [this] { return !bezig_ && d_.Platform != nullptr; }, this);
}

// ---- Zones and edit mode ---------------------------------------------------------------------

void PrintExportViewModel::ZetZone(std::optional<LosseObjectLayout>& zone, const LosseObjectLayout& layout,
                                   void (PrintExportViewModel::*gewijzigd)())
{
    // An unchanged place stops here, so handing a zone back as it was causes no signal and no
    // preview. An empty zone is always filled, whatever the new place is.
    if (zone && *zone == layout) return;
    zone = layout;
    // The caller passes the signal that belongs to its zone, so one method can serve all zones.
    // The zone is stored before the signal, so a listener reads the new place.
    emit(this->*gewijzigd)();
    // While the designer is open its page is the preview; the printed one follows when it closes.
    if (dashboard_ && !editModus_) VraagVoorvertoning();
}

// Goes through the setters instead of assigning zones_ as LaadDashboard does, so that an open
// designer hears of the moves. The symbol, sign and grid sizes are not reset here.
void PrintExportViewModel::ResetDashboardLayout()
{
    const DashboardZoneLayout s = DashboardLayoutRecept::Standaard();
    // The zones are dereferenced without a check: the standard layout must hold all nine of them.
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

void PrintExportViewModel::SetIsEditModus(bool aan)
{
    if (aan == editModus_) return;
    // Set before the signals, because the button label, the reset command and ZetZone all read it.
    // While the designer hands back its zones on closing, the mode is therefore already off.
    editModus_ = aan;
    emit layoutKnopLabelChanged();
    resetLayout_->VerversKanUitvoeren();
    // The designer hands its zones back on this signal, before anything reads them.
    emit isEditModusChanged();
    if (!aan) VernieuwVoorvertoningNu(); // stores the zones with the other choices
}

QString PrintExportViewModel::LayoutKnopLabel() const
{
    // The label names what a press will do, not the present state: save while editing, edit
    // otherwise.
    const IAppStrings& t = Teksten();
    return QTekst(editModus_ ? t.PdfLayoutOpslaanKnop() : t.PdfLayoutBewerkenKnop());
}

// ---- Choices ---------------------------------------------------------------------------------

void PrintExportViewModel::DashboardGewijzigd(bool wiel)
{
    // Pass true when the change affects the wheel or its settings. The caches must be emptied
    // before the signal below, or listeners would fetch the old settings again.
    if (wiel) InvalideerWielCache();
    emit dashboardOptiesChanged();
    if (dashboard_) VraagVoorvertoning();
}

void PrintExportViewModel::SetInclDashboardAspecten(bool aan)
{
    if (aan == k_.InclDashboardAspecten) return;
    k_.InclDashboardAspecten = aan;
    // The wheel settings do not depend on this choice, but DashboardEffectiefRenderData does.
    // Passing true sends dashboardWielChanged, which tells listeners to fetch the wheel's data
    // again.
    DashboardGewijzigd(true);
}

void PrintExportViewModel::SetInclDashboardPercentages(bool aan)
{
    if (aan == k_.InclDashboardPercentages) return;
    k_.InclDashboardPercentages = aan;
    // The percentages only reach the page through BouwDashboardOpties, so the cached wheel
    // settings can stay.
    DashboardGewijzigd(false);
}

void PrintExportViewModel::SetDashboardSymboolGrootte(double grootte)
{
    // Narrowed before comparing because the field is a float. A double 12.3 differs from the float
    // 12.3, so without this the same size would count as a change each time.
    const auto g = static_cast<float>(grootte);
    if (g == dashSymbool_) return;
    dashSymbool_ = g;
    DashboardGewijzigd(true);
}

void PrintExportViewModel::SetDashboardTekenGrootte(double grootte)
{
    const auto g = static_cast<float>(grootte);
    if (g == dashTeken_) return;
    dashTeken_ = g;
    DashboardGewijzigd(true);
}

void PrintExportViewModel::SetDashboardAspectgridGrootte(double grootte)
{
    const auto g = static_cast<float>(grootte);
    if (g == dashGrid_) return;
    dashGrid_ = g;
    // The grid's zone is as wide as the grid on the page.
    LosseObjectLayout zone = *zones_.Aspectgrid;
    // The size in points becomes a fraction of the page width: a grid half as wide as the page
    // gives 0.5, and one wider than the page is held at 1.0. The work is done on a copy because
    // ZetZone compares with the stored zone; changed in place, the two would be equal and no
    // signal would follow.
    zone.Breedte = std::clamp(static_cast<double>(g) / DashboardPaginaBreedte, 0.0, 1.0);
    SetDashboardAspectgridLayout(zone);
    DashboardGewijzigd(true);
}

QString PrintExportViewModel::DashboardSymboolGrootteTekst() const
{
    return HeleGetal(dashSymbool_);
}

QString PrintExportViewModel::DashboardTekenGrootteTekst() const
{
    return HeleGetal(dashTeken_);
}

QString PrintExportViewModel::DashboardAspectgridGrootteTekst() const
{
    return HeleGetal(dashGrid_) + QStringLiteral(" pt");
}

void PrintExportViewModel::SetWielKleurPreset(DashboardWielKleurPreset preset)
{
    if (preset == k_.WielKleurPreset) return;
    k_.WielKleurPreset = preset;
    DashboardGewijzigd(true);
}

void PrintExportViewModel::SetStatistiekStijl(DashboardStatistiekStijl stijl)
{
    if (stijl == k_.StatistiekStijl) return;
    k_.StatistiekStijl = stijl;
    // Only the bars' colours depend on it.
    dashElementen_.reset();
    // Sent by hand because DashboardGewijzigd(false) leaves the wheel caches alone and does not
    // send it. The wheel settings in dashWiel_ remain valid.
    emit dashboardWielChanged();
    DashboardGewijzigd(false);
}

// ---- What the designer draws with ------------------------------------------------------------

void PrintExportViewModel::InvalideerWielCache()
{
    // The element settings are built from the wheel settings, so the two must be dropped together.
    // The signal comes last, so a listener that asks for them at once gets newly built ones.
    dashWiel_.reset();
    dashElementen_.reset();
    dashZonderAspecten_.reset();
    emit dashboardWielChanged();
}

ChartDisplaySettingsPtr PrintExportViewModel::DashboardWielInstellingen() const
{
    // Built on first use and kept until InvalideerWielCache. A change to anything
    // BouwDashboardWielInstellingen reads needs that call, or the old settings stay in use.
    if (!dashWiel_) dashWiel_ = std::make_shared<const ChartDisplaySettings>(BouwDashboardWielInstellingen());
    return dashWiel_;
}

ChartDisplaySettingsPtr PrintExportViewModel::DashboardElementenInstellingen() const
{
    if (!dashElementen_)
        dashElementen_ = std::make_shared<const ChartDisplaySettings>(BouwDashboardElementenInstellingen());
    return dashElementen_;
}

ChartDisplaySettings PrintExportViewModel::BouwDashboardWielInstellingen() const
{
    const ChartDisplaySettings basis = g_.WielInstellingen ? *g_.WielInstellingen : ChartDisplaySettings{};
    // Works on a copy so that the chart's own settings keep their sizes and colours. The colour
    // scheme is replaced by a new object below and never edited in place, since a shallow copy may
    // share it.
    ChartDisplaySettings uit = basis.ShallowCopy();
    const ColorScheme huidig = uit.Colors ? *uit.Colors : ColorScheme{};
    // The presets differ in what they keep of the user's scheme: the bright one takes over its
    // aspect colours, black and white takes nothing from it, and the default passes it to
    // PrintMetUserAspecten.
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
    // Without an outer ring, or with a size of zero, the value from the underlying settings stays.
    if (HeeftBuitenRing() && buitenRing_ > 0) uit.BuitenRingSymboolGrootte = buitenRing_;
    uit.ToonKlassiekeHuisheersers = k_.InclKlassiekeHeersersInHuizen;
    uit.ToonModerneHuisheersers = k_.InclModerneHeersersInHuizen;
    return uit;
}

ChartDisplaySettings PrintExportViewModel::BouwDashboardElementenInstellingen() const
{
    ChartDisplaySettings uit = DashboardWielInstellingen()->ShallowCopy();
    // Cloned because the shallow copy may share its scheme with dashWiel_. Writing the bar colours
    // into a shared scheme would recolour the wheel too.
    ColorScheme kleuren = uit.Colors ? uit.Colors->Clone() : ColorScheme{};
    const bool grijs = k_.StatistiekStijl == DashboardStatistiekStijl::ZwartWit;
    // The greys climb in equal steps of 34, from 85 for fire through 119 and 153 to 187 for water,
    // so the four bars stay apart without colour.
    kleuren.Fire = grijs ? "#555555" : "#D93C3C";
    kleuren.Earth = grijs ? "#777777" : "#6B9E52";
    kleuren.Air = grijs ? "#999999" : "#D4C43C";
    kleuren.Water = grijs ? "#BBBBBB" : "#3C7ED9";
    uit.Colors = std::make_shared<ColorScheme>(std::move(kleuren));
    return uit;
}

ColorScheme PrintExportViewModel::BouwHeldereKleurenSchema(const ColorScheme& schema)
{
    // Starts from the print scheme and replaces the element colours, the sign symbols' colour and
    // the aspect colours. Only the last come from the given scheme.
    ColorScheme uit = ColorScheme::Print();
    uit.Fire = "#C04000";
    uit.Earth = "#3A7A25";
    uit.Air = "#5BA8D6";
    uit.Water = "#0B3B6E";
    uit.ZodiacSymboolKleur = "#FFFFFF";
    uit.AspectColors = schema.AspectColors;
    return uit;
}

ColorScheme PrintExportViewModel::BouwDashboardZwartWitWielSchema()
{
    ColorScheme uit = ColorScheme::Print();
    // All four elements become white, so the wheel no longer tells them apart by colour.
    // Everything else, the aspect colours included, stays as the print scheme has it.
    uit.Fire = uit.Earth = uit.Air = uit.Water = "#FFFFFF";
    return uit;
}

QColor PrintExportViewModel::ParseBrush(std::string_view kleur, int alpha)
{
    const auto argb = KleurTekst::Parse(kleur);
    // Text that is no colour gives a fully transparent white, whatever alpha was asked for, so
    // nothing shows instead of a wrong colour.
    if (!argb) return QColor(255, 255, 255, 0);
    // Takes the channels from the packed number: "#D93C3C" gives red 217, green 60 and blue 60.
    // Any alpha in the text is dropped in favour of the parameter.
    return QColor(static_cast<int>((*argb >> 16) & 0xFF), static_cast<int>((*argb >> 8) & 0xFF),
                  static_cast<int>(*argb & 0xFF), alpha);
}

namespace {

QColor SchemaBrush(const ChartDisplaySettings& w, std::string ColorScheme::*kleur, int alpha)
{
    // The temporary string lives until the call is done, which is long enough for the view
    // ParseBrush takes: the QColor it returns holds numbers only.
    return PrintExportViewModel::ParseBrush(w.Colors ? (*w.Colors).*kleur : std::string(), alpha);
}

} // namespace

QColor PrintExportViewModel::DashboardAchtergrondKleur() const
{
    return SchemaBrush(*DashboardWielInstellingen(), &ColorScheme::RingBackground, 200);
}

QColor PrintExportViewModel::DashboardRandKleur() const
{
    return SchemaBrush(*DashboardWielInstellingen(), &ColorScheme::RingStroke, 150);
}

QColor PrintExportViewModel::DashboardTekstKleur() const
{
    return SchemaBrush(*DashboardWielInstellingen(), &ColorScheme::TextPrimary, 255);
}

QColor PrintExportViewModel::DashboardGrijsKleur() const
{
    // Not a colour of its own but the text colour at 160 of 255, about 63 percent, so it follows
    // the chosen preset.
    return SchemaBrush(*DashboardWielInstellingen(), &ColorScheme::TextPrimary, 160);
}

// ---- What the designer shows -----------------------------------------------------------------

QVariant PrintExportViewModel::DashboardRenderData() const
{
    return g_.RenderData ? QVariant::fromValue(g_.RenderData) : QVariant();
}

QVariant PrintExportViewModel::DashboardEffectiefRenderData() const
{
    // With aspects on, this is the same data as DashboardRenderData. Otherwise a copy without
    // aspects is made once and kept until InvalideerWielCache, so new chart data needs that call
    // too.
    if (!g_.RenderData) return {};
    if (k_.InclDashboardAspecten) return QVariant::fromValue(g_.RenderData);
    if (!dashZonderAspecten_)
        dashZonderAspecten_ =
            std::make_shared<const ChartRenderData>(ChartRenderDataExtensions::ZonderAspecten(*g_.RenderData));
    return QVariant::fromValue(*dashZonderAspecten_);
}

QVariant PrintExportViewModel::DashboardPlaneetverdelingData() const
{
    return g_.Planeetverdeling ? QVariant::fromValue(*g_.Planeetverdeling) : QVariant();
}

QString PrintExportViewModel::DashboardRadixLabel() const
{
    return g_.Radix_ ? QTekst(g_.Radix_->Label) : QString();
}

bool PrintExportViewModel::DashboardHeeftRadixLabel() const
{
    // A label equal to the person's name is not shown, as it would only repeat it.
    return g_.Radix_ && !g_.Radix_->Label.empty() && g_.Radix_->Label != g_.PersoonNaam;
}

QString PrintExportViewModel::DashboardDatumTijd() const
{
    if (!g_.Radix_) return {};
    return QTekst(KaartTijdzone::FormatteerLokaal(KaartTijdzone::KaartTijdVanRadix(*g_.Radix_, d_.Tijdzones),
                                                  DatumOpmaak::DatumPatroon(Cultuur::Huidig()) + "  HH:mm", nullptr,
                                                  " "));
}

QString PrintExportViewModel::DashboardPlaatsnaam() const
{
    if (!g_.Radix_) return {};
    return QTekst(PlaatsLabelLokalisatie::Vertaal(g_.Radix_->Plaatsnaam, g_.Radix_->Latitude, g_.Radix_->Longitude));
}

QString PrintExportViewModel::DashboardHuisSystemNaam() const
{
    return QTekst(AstroTeksten::HuisSysteemNaam(g_.GlobalHuisSysteem, Teksten()));
}

QString PrintExportViewModel::DashboardBedrijfsgegevensVoorbeeldTekst() const
{
    if (!d_.Instellingen) return {};
    const auto s = d_.Instellingen->Huidig();
    // Does not look at the choice to print the company details: the sample text appears whenever
    // details are stored. BouwDashboardOpties does apply that choice to the page.
    if (!s->Bedrijfsgegevens) return {};
    QStringList regels;
    for (const std::string& r : s->Bedrijfsgegevens->FormatteerRegels()) regels << QTekst(r);
    return regels.join(QLatin1Char('\n'));
}

// ---- The page --------------------------------------------------------------------------------

DashboardExportOpties PrintExportViewModel::BouwDashboardOpties() const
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
    // Both the stored choice and bedrijf_ must be on. The details themselves are passed along
    // either way, so this flag has to be read before they are drawn.
    o.ToonBedrijfsgegevens = k_.ToonBedrijfsgegevens && bedrijf_;
    if (d_.Instellingen) o.Bedrijf = d_.Instellingen->Huidig()->Bedrijfsgegevens;
    return o;
}

PrintExportViewModel::Dashboard PrintExportViewModel::MaakDashboard() const
{
    Dashboard d;
    // A copy, so that letting go of the screens and swapping the wheel settings below leave the
    // view model's own data alone.
    d.Gegevens = g_;
    // The page needs none of the technique screens.
    d.Gegevens.LaatSchermenLos();
    d.Gegevens.WielInstellingen = DashboardWielInstellingen();
    d.Opties = BouwDashboardOpties();
    // Only a pointer is kept, so the texts must outlive every dashboard handed to a worker.
    d.Omgeving.Teksten = &Teksten();
    d.Omgeving.Logger = d_.Logger;
    d.Omgeving.Tijdzones = d_.Tijdzones;
    // Without a wheel service, or before it has a current wheel, the context keeps its initial
    // value.
    if (d_.Wielen && d_.Wielen->Huidig()) d.Omgeving.Wiel = d_.Wielen->Huidig()->Context();
    return d;
}

ExportBasisViewModel::PdfBron PrintExportViewModel::MaakDashboardBron() const
{
    // MaakDashboard runs here, when the source is made, and not when it is called, so the worker
    // reads no fields of the view model. The stop token is not used: a page once begun is
    // finished.
    return [dashboard = MaakDashboard()](std::stop_token) { return dashboard.Bytes(); };
}

void PrintExportViewModel::ExporteerDashboard()
{
    // Repeats the command's own condition, because this method can also be called directly.
    if (bezig_ || !d_.Platform) return;
    const std::string naam = MaakVeiligeBestanDsNaam(g_.PersoonNaam) + "_dashboard.pdf";
    // Shared by the page's environment and VoerExportUit, so what is collected during drawing can
    // be read afterwards. The preview sets no such collector.
    auto ontbrekend = std::make_shared<OntbrekendeTekens>();
    Dashboard dashboard = MaakDashboard();
    dashboard.Omgeving.Ontbrekend = ontbrekend;
    VoerExportUit(
        std::string(Teksten().TitelExporteerDashboard()), naam,
        [dashboard = std::move(dashboard)](const std::string& pad) { dashboard.Schrijf(pad); },
        "[Pdf] Dashboard export", "[DashboardExport] export mislukt — ", std::move(ontbrekend));
}

} // namespace vdv
