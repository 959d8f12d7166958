/*
 * Holds the edits of a settings form in memory and writes them to the settings service in one
 * background change. The constructor loads the current settings into members, the setters change
 * those members and signal the change, and Opslaan checks the two coordinates, copies everything
 * into a Momentopname and lets SchrijfIn apply it to the stored record. Success closes the screen
 * through onClose_, while failure leaves the edits in place with an error line. The layer switches
 * share one array, indexed by Plek and described by the tables at the top, which also fix the
 * order of the choice lists. While a save runs, opslaanBezig_ disables all three commands.
 */
#include "desktop/instellingen/SettingsViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/utilities/GetalInvoer.h"
#include "desktop/diensten/StartOpties.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/scherm/InvoerHulp.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/plaatsen/Landnamen.h"
#include "services/settings/AppSettingsService.h"

#include <cmath>

namespace vdv {

namespace {

using L = SettingsViewModel::Laag;
using TekstLid = std::string_view (IAppStrings::*)() const;

// The position in this table is the index of the choice list: HuisSystemen, HuisSysteemIndex and
// SetHuisSysteemIndex all walk it. Reordering it moves names and values together, so the stored
// setting, which is the enum value, is unaffected.
constexpr HouseSystem huisSystemen[] = {
    HouseSystem::Placidus,      HouseSystem::Koch,      HouseSystem::WholeSign, HouseSystem::Equal,
    HouseSystem::Regiomontanus, HouseSystem::Campanus,  HouseSystem::Porphyry,  HouseSystem::Alcabitius,
    HouseSystem::Sripati,       HouseSystem::Morinus,   HouseSystem::Meridian,  HouseSystem::Azimuthal,
    HouseSystem::Polich_Page,   HouseSystem::Krusinski, HouseSystem::Pullen_SD, HouseSystem::Pullen_SR,
};

// One row per layer, tying the enum value to its name and its default. LaagRijen looks rows up by
// position, so a row must stand at the index that Plek gives for its layer; loading and saving use
// the Laag field and do not depend on the order.
struct LaagLid {
    L Laag;
    // Also the key by which the form reads a layer from the Lagen map and hands it back to
    // zetLaag, so both sides must spell it alike.
    const char* Naam; // the layer's property name in the settings record
    // Doubles as the starting value in the constructor, for when the settings hold no layers yet.
    bool Standaard;   // after the defaults button
};

// In the order of the settings record. HuiscuspLijnen has no box on the form, and the
// defaults button leaves it and the fixed stars as they are.
constexpr LaagLid laagLeden[] = {
    {L::ZodiacRing, "ZodiacRing", true},
    {L::ZodiacSymbols, "ZodiacSymbols", true},
    {L::DegreeMarkers, "DegreeMarkers", true},
    {L::Houses, "Houses", true},
    {L::McIcAssen, "McIcAssen", true},
    {L::AscDscAssen, "AscDscAssen", true},
    {L::HouseNumbers, "HouseNumbers", true},
    {L::Planets, "Planets", true},
    {L::PlanetDegrees, "PlanetDegrees", true},
    {L::Aspects, "Aspects", true},
    {L::AntisciaRing, "AntisciaRing", false},
    {L::AntisciaLines, "AntisciaLines", false},
    {L::ContraAntisciaRing, "ContraAntisciaRing", false},
    {L::ContraAntisciaLines, "ContraAntisciaLines", false},
    {L::HuiscuspLijnen, "HuiscuspLijnen", false},
    {L::KreeftSteenbok, "KreeftSteenbok", false},
    {L::RamWeegschaal, "RamWeegschaal", false},
    {L::VasteSterren, "VasteSterren", false},
};

// A box refers to its texts by member pointer, not by string, so LaagRijen fetches them in the
// language current at the time of the call.
struct LaagVinkvak {
    L Laag;
    TekstLid Tekst;
    TekstLid Tooltip; // null: none
};

// The boxes of the form, two columns filled row by row.
constexpr LaagVinkvak laagVinkvakken[] = {
    {L::ZodiacRing, &IAppStrings::LaagDierenriem, nullptr},
    {L::Planets, &IAppStrings::LaagPlaneten, nullptr},
    {L::ZodiacSymbols, &IAppStrings::LaagTekenSymbolen, nullptr},
    {L::PlanetDegrees, &IAppStrings::LaagGraadBijPlaneet, nullptr},
    {L::DegreeMarkers, &IAppStrings::LaagGraadStrepen, nullptr},
    {L::Aspects, &IAppStrings::LaagAspecten, nullptr},
    {L::Houses, &IAppStrings::LaagHuizen, nullptr},
    {L::ContraAntisciaRing, &IAppStrings::LaagContraAntisciaRing, nullptr},
    {L::HouseNumbers, &IAppStrings::LaagHuisnummers, nullptr},
    {L::ContraAntisciaLines, &IAppStrings::LaagContraAntisciaLijnen, nullptr},
    {L::AntisciaRing, &IAppStrings::LaagAntisciaRing, nullptr},
    {L::KreeftSteenbok, &IAppStrings::LayerKreeftSteenbok, nullptr},
    {L::AntisciaLines, &IAppStrings::LaagAntisciaLijnen, nullptr},
    {L::RamWeegschaal, &IAppStrings::LayerRamWeegschaal, nullptr},
    {L::VasteSterren, &IAppStrings::LaagVasteSterren, nullptr},
    {L::McIcAssen, &IAppStrings::LabelMcIc, &IAppStrings::TooltipMcIcAsAfhankelijk},
    {L::AscDscAssen, &IAppStrings::LabelAscDsc, nullptr},
};

// Runs parallel to ayanamsas below: entry i here names value i there. Add, remove or move entries
// in both at once, or the list shows one name and stores another.
constexpr TekstLid ayanamsaNamen[] = {
    &IAppStrings::AyanamsaLahiri,       &IAppStrings::AyanamsaRaman,  &IAppStrings::AyanamsaKrishnamurti,
    &IAppStrings::AyanamsaFaganBradley, &IAppStrings::AyanamsaDeLuce, &IAppStrings::AyanamsaUshaShashi,
};
constexpr vdv::Ayanamsa ayanamsas[] = {vdv::Ayanamsa::Lahiri,        vdv::Ayanamsa::Raman,  vdv::Ayanamsa::Krishnamurti,
                                       vdv::Ayanamsa::Fagan_Bradley, vdv::Ayanamsa::DeLuce, vdv::Ayanamsa::Usha_Shashi};

// There is no parallel value table here: SetKleurenblindIndex casts the list index straight to
// KleurenblindModus, so the names must stay in the order of the enum's values.
constexpr TekstLid kleurenblindNamen[] = {
    &IAppStrings::KleurenblindModusGeen,
    &IAppStrings::KleurenblindModusDeuteranopia,
    &IAppStrings::KleurenblindModusProtanopia,
    &IAppStrings::KleurenblindModusTritanopia,
};

// The one place where a layer becomes an index into lagen_. It does no range check, so the enum
// values must run from 0 to AantalLagen - 1.
std::size_t Plek(L laag)
{
    return static_cast<std::size_t>(laag);
}

// An exact, case-sensitive match over the table. An unknown name gives null, which zetLaag treats
// as nothing to do.
const LaagLid* LaagMetNaam(const QString& naam)
{
    for (const LaagLid& l : laagLeden)
        if (naam == QLatin1String(l.Naam)) return &l;
    return nullptr;
}

// Maps a layer to the getter of the same name on LayerVisibility.
bool LeesLaag(const LayerVisibility& v, L laag)
{
    switch (laag) {
// VDV_LAGEN expands this once per layer, so a layer added to that list gets its case here and in
// ZetLaagIn without further edits. The second macro argument is not used in either.
#define VDV_LEES(Naam, standaard)                                                                                      \
    case L::Naam:                                                                                                      \
        return v.Naam();
        VDV_LAGEN(VDV_LEES)
#undef VDV_LEES
    }
    // Reached only for a value that is none of the listed layers; it then counts as off.
    return false;
}

// The writing twin of LeesLaag: it calls Zet followed by the layer's name. A value outside the
// list changes nothing.
void ZetLaagIn(LayerVisibility& v, L laag, bool aan)
{
    switch (laag) {
#define VDV_ZET(Naam, standaard)                                                                                       \
    case L::Naam:                                                                                                      \
        v.Zet##Naam(aan);                                                                                              \
        return;
        VDV_LAGEN(VDV_ZET)
#undef VDV_ZET
    }
}

// Calls the text getter on the strings of the current language. The result is a copy made now, so
// the lists built from it must be asked for again after a language change.
QString Tekst(TekstLid lid)
{
    return QTekst((LocalizedViewModel::Teksten().*lid)());
}

// Six decimals, so that 4.5 gets five trailing zeros. Save parses this text back, so a stored
// coordinate with more decimals is rounded to six by loading and saving, even if the user never
// touched it.
QString Coordinaat(double graden)
{
    return QTekst(FormatteerTekst("{0:F6}", graden));
}

// A typed coordinate within its bounds (the bounds themselves allowed).
std::optional<double> LeesCoordinaat(const QString& tekst, double grens)
{
    // Text that does not parse and a number beyond the bound both give none; the caller cannot
    // tell them apart and shows one message for both. With a bound of 90, 90 and -90 pass and 90.5
    // does not.
    double w = 0;
    if (!GetalInvoer::ProbeerParse(StdTekst(tekst), w)) return std::nullopt;
    if (w < -grens || w > grens) return std::nullopt;
    return w;
}

// What Save writes: the values of the form at the moment it was pressed.
struct Momentopname {
    HouseSystem HuisSysteem;
    ZonneboogHuizenMethode ZonneboogHuizen;
    GedirigeerdMcMethode GedirigeerdMc;
    ZodiacSystem Zodiac;
    std::string Plaatsnaam;
    double Latitude;
    double Longitude;
    std::string TijdzoneId;
    vdv::Ayanamsa Ayanamsa;
    double ZodiacOffset;
    bool Ebertinschijf;
    bool ToonUtcTijd;
    ToegankelijkheidsInstellingen Toegankelijkheid;
    // Indexed by Plek, like lagen_, from which it is copied whole.
    std::array<bool, SettingsViewModel::AantalLagen> Lagen;
    std::optional<bool> ToonOphiuchus; // none: left as stored
};

// Runs inside the settings service's change, on the record it passes in. It assigns only what the
// form owns, so settings made on other screens keep the value they have in that record.
void SchrijfIn(AppSettings& s, const Momentopname& m)
{
    s.HuisSysteem = m.HuisSysteem;
    s.ZonneboogHuizen = m.ZonneboogHuizen;
    s.GedirigeerdMc = m.GedirigeerdMc;
    s.ZodiacSysteem = m.Zodiac;
    s.StandaardPlaatsnaam = m.Plaatsnaam;
    s.StandaardLatitude = m.Latitude;
    s.StandaardLongitude = m.Longitude;
    s.StandaardTijdzoneId = m.TijdzoneId;
    s.Ayanamsa = m.Ayanamsa;
    s.ZodiacOffset = m.ZodiacOffset;
    // The mirror-point mode is not on this form: it stays as stored.
    s.Ebertinschijf = m.Ebertinschijf;
    s.ToonUtcTijd = m.ToonUtcTijd;
    s.Toegankelijkheid = m.Toegankelijkheid;
    // Settings without a wheel display or without layers get default ones first, as both are
    // dereferenced below.
    if (!s.WielWeergave) s.WielWeergave = ChartDisplaySettings{};
    ChartDisplaySettings& w = *s.WielWeergave;
    if (!w.Layers) w.Layers = std::make_shared<LayerVisibility>();
    // Writes every layer, including HuiscuspLijnen, which has no box: it returns the value that
    // LaadUit read when the screen was built.
    for (const LaagLid& l : laagLeden) ZetLaagIn(*w.Layers, l.Laag, m.Lagen[Plek(l.Laag)]);
    if (m.ToonOphiuchus) w.ToonOphiuchus = *m.ToonOphiuchus;
    // The record holds this choice twice, at the top and in the wheel display. Both are written so
    // that they agree; LaadUit reads only the top one.
    w.Ebertinschijf = m.Ebertinschijf;
}

} // namespace

// ---- Opening ---------------------------------------------------------------------------------

SettingsViewModel::Diensten SettingsViewModel::Diensten::Uit(const ServiceContainer& diensten)
{
    // StartOpties may be absent from the container; the Ophiuchus mode is then off. A missing
    // logger is likewise allowed and replaced by one that discards.
    const auto start = diensten.GeefAlsEr<StartOpties>();
    return {diensten.Geef<AppSettingsService>(), diensten.Geef<IGeoService>(),
            NullSternwaldLogger::OfNull(diensten.GeefAlsEr<ISternwaldLogger>()), start && start->Slangendrager};
}

// Builds the screen at once and reports it through gebouwd before returning. The failure callback
// is left unnamed because it is not used: an exception from the constructor goes to the caller.
void SettingsViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const Diensten d = Diensten::Uit(o.Diensten);
    Argumenten a;
    a.Instellingen = d.Instellingen;
    a.Geo = d.Geo;
    a.Logger = d.Logger;
    a.SlangendragerModus = d.SlangendragerModus;
    a.OnClose = o.Terug;
    auto vm = MaakScherm<SettingsViewModel>(std::move(a), o.Uitvoerder);
    // Read before vm is moved into the result: members of a braced list are evaluated left to
    // right, so asking for the title there would use an empty pointer.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

// ---- Construction ----------------------------------------------------------------------------

SettingsViewModel::SettingsViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : LocalizedViewModel(ouder), instellingen_(std::move(a.Instellingen)),
      logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))), slangendragerModus_(a.SlangendragerModus),
      onClose_(std::move(a.OnClose)), stappen_(uitvoerder)
{
    // Both services are checked before first use. Geo is still in the argument struct here, since
    // the initialiser list moved only the other members; it is moved out further down, when
    // plaats_ is made.
    if (!instellingen_) throw ArgumentNullFout("instellingen");
    if (!a.Geo) throw ArgumentNullFout("geo");
    // The defaults go in first, because LaadUit overwrites the layers only if the settings have
    // them.
    for (const LaagLid& l : laagLeden) lagen_[Plek(l.Laag)] = l.Standaard;
    LaadUit(*instellingen_->Huidig());

    // The place search field, owned by this object as its Qt parent. Its status messages go to
    // this screen's error line, and its two text functions decide how a found place reads in the
    // suggestions.
    plaats_ = new PlaatsInvoer(PlaatsInvoer::Regels{
                                   .Geo = std::move(a.Geo),
                                   .Logger = logger_,
                                   .Status = [this](std::optional<QString> s) { ZetFoutmelding(std::move(s)); },
                                   .ZoektBijTypen = true,
                                   .WistZoektermNaKeuze = true,
                                   .Tekst = [](const GeoResultaat& p) { return InvoerHulp::PlaatsTekst(p, Teksten()); },
                                   .Detail = [](const GeoResultaat& p) { return InvoerHulp::PlaatsDetail(p); },
                               },
                               uitvoerder, this);
    // The signal reports a change of choice, which can also mean that no place is chosen any more;
    // only an actual place overwrites the four fields.
    connect(plaats_, &PlaatsInvoer::gekozenChanged, this, [this] {
        if (const auto& p = plaats_->Plaats()) NeemPlaatsOver(*p);
    });
    // Without a place database the screen still opens: the place, coordinates and time zone can be
    // typed by hand.
    if (!plaats_->IsDatabaseBeschikbaar()) ZetFoutmelding(FoutTekst(plaats_->GeenDatabaseTekst()));

    // All three commands ask the same flag whether they may run. Leaving and resetting are blocked
    // during a save too, so the form stays open, and is not reset, until the outcome is known.
    opslaan_ = new Command([this](const QVariant&) { Opslaan(); }, [this] { return !opslaanBezig_; }, this);
    terug_ = new Command(
        [this](const QVariant&) {
            if (onClose_) onClose_();
        },
        [this] { return !opslaanBezig_; }, this);
    reset_ = new Command([this](const QVariant&) { ResetStandaard(); }, [this] { return !opslaanBezig_; }, this);
}

SettingsViewModel::~SettingsViewModel() = default;

// Assigns the members directly and emits nothing, which suits the constructor, where no view is
// listening yet. A later reload through this method would need the change signals as well.
void SettingsViewModel::LaadUit(const AppSettings& s)
{
    huisSysteem_ = s.HuisSysteem;
    zonneboogHuizen_ = s.ZonneboogHuizen;
    gedirigeerdMc_ = s.GedirigeerdMc;
    zodiac_ = s.ZodiacSysteem;
    ayanamsa_ = s.Ayanamsa;
    zodiacOffset_ = s.ZodiacOffset;
    // A missing place name or time zone is shown as empty text. Save writes the text back as it
    // is, so a missing value becomes a present but empty one.
    plaatsnaam_ = QTekst(s.StandaardPlaatsnaam.value_or(std::string()));
    latitudeTekst_ = Coordinaat(s.StandaardLatitude);
    longitudeTekst_ = Coordinaat(s.StandaardLongitude);
    tijdzoneId_ = QTekst(s.StandaardTijdzoneId.value_or(std::string()));
    ebertinschijf_ = s.Ebertinschijf;
    toonUtcTijd_ = s.ToonUtcTijd;
    if (s.WielWeergave && s.WielWeergave->Layers)
        for (const LaagLid& l : laagLeden) lagen_[Plek(l.Laag)] = LeesLaag(*s.WielWeergave->Layers, l.Laag);
    // Outside the Ophiuchus mode this stays false whatever is stored. Opslaan knows this and
    // leaves the stored value alone in that case.
    toonOphiuchus_ = slangendragerModus_ && s.WielWeergave && s.WielWeergave->ToonOphiuchus;
    // Without stored accessibility settings both members keep the values they were initialised
    // with.
    if (s.Toegankelijkheid) {
        kleurenblind_ = s.Toegankelijkheid->KleurenblindModus;
        hoogContrast_ = s.Toegankelijkheid->HoogContrast;
    }
}

// ---- Values ----------------------------------------------------------------------------------

std::span<const HouseSystem> SettingsViewModel::AlleHuissystemen()
{
    return huisSystemen;
}

QString SettingsViewModel::SchermTitel() const
{
    return QTekst(Teksten().TitelHoroscoopInstellingen());
}

QStringList SettingsViewModel::HuisSystemen() const
{
    QStringList uit;
    for (HouseSystem h : huisSystemen) uit << QTekst(AstroTeksten::HuisSysteemNaam(h));
    return uit;
}

// Gives -1, no selection, if the current system is not in the table.
int SettingsViewModel::HuisSysteemIndex() const
{
    for (std::size_t i = 0; i < std::size(huisSystemen); ++i)
        if (huisSystemen[i] == huisSysteem_) return static_cast<int>(i);
    return -1;
}

// The pattern of all setters here: an equal value returns early, so a two-way binding that writes
// back what it just read does not start a loop of signals.
void SettingsViewModel::SetHuisSysteem(HouseSystem h)
{
    if (h == huisSysteem_) return;
    huisSysteem_ = h;
    emit huisSysteemChanged();
}

void SettingsViewModel::SetHuisSysteemIndex(int index)
{
    // Also absorbs the -1 that a choice list reports while it has no selection; the setting then
    // stays as it was.
    if (index < 0 || index >= static_cast<int>(std::size(huisSystemen))) return;
    SetHuisSysteem(huisSystemen[index]);
}

QStringList SettingsViewModel::ZonneboogHuizenNamen() const
{
    return {Tekst(&IAppStrings::ZonneboogHuizenVerschuiven), Tekst(&IAppStrings::ZonneboogHuizenVanuitMc)};
}

void SettingsViewModel::SetZonneboogHuizenIndex(int index)
{
    // The index is cast to the enum on the next line, so the names must stand in the order of the
    // enum's values. Anything but 0 and 1 has no name and is refused.
    if (index != 0 && index != 1) return;
    const auto m = static_cast<ZonneboogHuizenMethode>(index);
    if (m == zonneboogHuizen_) return;
    zonneboogHuizen_ = m;
    emit zonneboogHuizenChanged();
}

QStringList SettingsViewModel::GedirigeerdMcNamen() const
{
    return {Tekst(&IAppStrings::GedirigeerdMcMetDirectiemethode), Tekst(&IAppStrings::GedirigeerdMcKlassiek)};
}

void SettingsViewModel::SetGedirigeerdMcIndex(int index)
{
    if (index != 0 && index != 1) return;
    const auto m = static_cast<GedirigeerdMcMethode>(index);
    if (m == gedirigeerdMc_) return;
    gedirigeerdMc_ = m;
    emit gedirigeerdMcChanged();
}

void SettingsViewModel::SetZodiacSysteem(ZodiacSystem z)
{
    if (z == zodiac_) return;
    zodiac_ = z;
    emit zodiacSysteemChanged();
    // Ophiuchus is a sign of the sidereal zodiac only.
    if (z == ZodiacSystem::Tropisch) SetToonOphiuchus(false);
}

void SettingsViewModel::SetIsSiderisch(bool siderisch)
{
    SetZodiacSysteem(siderisch ? ZodiacSystem::Siderisch : ZodiacSystem::Tropisch);
}

QStringList SettingsViewModel::AyanamsaNamen() const
{
    QStringList uit;
    for (TekstLid lid : ayanamsaNamen) uit << Tekst(lid);
    return uit;
}

// Finds the position in ayanamsas, which is also the position of its name in AyanamsaNamen; -1 if
// the value is not offered.
int SettingsViewModel::AyanamsaIndex() const
{
    for (std::size_t i = 0; i < std::size(ayanamsas); ++i)
        if (ayanamsas[i] == ayanamsa_) return static_cast<int>(i);
    return -1;
}

void SettingsViewModel::SetAyanamsaIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(ayanamsas))) return;
    if (ayanamsas[index] == ayanamsa_) return;
    ayanamsa_ = ayanamsas[index];
    emit ayanamsaChanged();
}

void SettingsViewModel::SetZodiacOffset(double graden)
{
    // NaN needs the explicit check: it is unequal to everything, itself included, so the
    // comparison alone would store it and signal on every call.
    if (!std::isfinite(graden) || graden == zodiacOffset_) return;
    zodiacOffset_ = graden;
    emit zodiacOffsetChanged();
}

// Does not look at the zodiac. The pairing with the sidereal zodiac is kept by SetZodiacSysteem,
// which switches this off on going tropical, and once more by Opslaan.
void SettingsViewModel::SetToonOphiuchus(bool toon)
{
    if (toon == toonOphiuchus_) return;
    toonOphiuchus_ = toon;
    emit toonOphiuchusChanged();
}

// The fixed description of the boxes: name, text and tooltip, without their state. The state comes
// from Lagen and LagenActief under the same name, so ticking a box does not require new rows.
QVariantList SettingsViewModel::LaagRijen() const
{
    QVariantList uit;
    for (const LaagVinkvak& b : laagVinkvakken) {
        QVariantMap rij;
        // A lookup by position: the row for Houses reads laagLeden[3], which is right only while
        // Plek gives 3 for Houses.
        rij.insert(QStringLiteral("naam"), QLatin1String(laagLeden[Plek(b.Laag)].Naam));
        rij.insert(QStringLiteral("tekst"), Tekst(b.Tekst));
        rij.insert(QStringLiteral("tooltip"), b.Tooltip ? Tekst(b.Tooltip) : QString());
        uit << rij;
    }
    return uit;
}

QVariantMap SettingsViewModel::Lagen() const
{
    QVariantMap uit;
    for (const LaagLid& l : laagLeden) uit.insert(QLatin1String(l.Naam), lagen_[Plek(l.Laag)]);
    return uit;
}

// Tells which boxes can be operated, not which are ticked. With Houses off, McIcAssen is false
// here and every other layer true; its own tick in lagen_ is kept and counts again once Houses is
// back on.
QVariantMap SettingsViewModel::LagenActief() const
{
    QVariantMap uit;
    // MC and IC are the cusps of the 10th and 4th houses: they are drawn only with the houses.
    for (const LaagLid& l : laagLeden) uit.insert(QLatin1String(l.Naam), l.Laag != L::McIcAssen || LaagAan(L::Houses));
    return uit;
}

void SettingsViewModel::ZetLaag(Laag laag, bool aan)
{
    // A reference into the array, so the assignment below changes the stored layer itself.
    bool& waarde = lagen_[Plek(laag)];
    if (waarde == aan) return;
    waarde = aan;
    // One signal serves all layers, since the form reads them together as a map.
    emit lagenChanged();
}

void SettingsViewModel::zetLaag(const QString& naam, bool aan)
{
    if (const LaagLid* l = LaagMetNaam(naam)) ZetLaag(l->Laag, aan);
}

void SettingsViewModel::SetEbertinschijf(bool aan)
{
    if (aan == ebertinschijf_) return;
    ebertinschijf_ = aan;
    emit ebertinschijfChanged();
}

QStringList SettingsViewModel::KleurenblindNamen() const
{
    QStringList uit;
    for (TekstLid lid : kleurenblindNamen) uit << Tekst(lid);
    return uit;
}

void SettingsViewModel::SetKleurenblindIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kleurenblindNamen))) return;
    const auto m = static_cast<vdv::KleurenblindModus>(index);
    if (m == kleurenblind_) return;
    kleurenblind_ = m;
    emit kleurenblindChanged();
}

void SettingsViewModel::SetHoogContrast(bool aan)
{
    if (aan == hoogContrast_) return;
    hoogContrast_ = aan;
    emit hoogContrastChanged();
}

void SettingsViewModel::SetToonUtcTijd(bool aan)
{
    if (aan == toonUtcTijd_) return;
    toonUtcTijd_ = aan;
    emit toonUtcTijdChanged();
}

// Name, latitude, longitude and time zone share one change signal, so a change of one makes a view
// read all four again.
void SettingsViewModel::SetStandaardPlaatsnaam(const QString& t)
{
    if (t == plaatsnaam_) return;
    plaatsnaam_ = t;
    emit standaardPlaatsChanged();
}

// Kept as typed, even when it is not yet a number, so that half-finished input is not corrected
// under the user's hands. Only Opslaan parses it.
void SettingsViewModel::SetStandaardLatitudeTekst(const QString& t)
{
    if (t == latitudeTekst_) return;
    latitudeTekst_ = t;
    emit standaardPlaatsChanged();
}

void SettingsViewModel::SetStandaardLongitudeTekst(const QString& t)
{
    if (t == longitudeTekst_) return;
    longitudeTekst_ = t;
    emit standaardPlaatsChanged();
}

void SettingsViewModel::SetStandaardTijdzoneId(const QString& t)
{
    if (t == tijdzoneId_) return;
    tijdzoneId_ = t;
    emit standaardPlaatsChanged();
}

// Assigns the four members directly instead of through their setters. The single signal at the end
// then finds name, coordinates and time zone all of the same place, and no view sees a mixture.
void SettingsViewModel::NeemPlaatsOver(const GeoResultaat& p)
{
    plaatsnaam_ = QTekst(p.Name + ", " + Landnamen::Vertaal(p.Land));
    latitudeTekst_ = Coordinaat(p.Latitude);
    longitudeTekst_ = Coordinaat(p.Longitude);
    tijdzoneId_ = QTekst(p.TijdzoneId);
    emit standaardPlaatsChanged();
    plaats_->suggesties()->Wis();
    // A message about wrong coordinates no longer applies, because the chosen place has just
    // replaced them.
    ZetFoutmelding(std::nullopt);
}

// ---- Commands --------------------------------------------------------------------------------

void SettingsViewModel::ZetOpslaanBezig(bool bezig)
{
    if (bezig == opslaanBezig_) return;
    // The flag changes before the signal and the refreshes, because the commands' conditions read
    // it when they are asked again.
    opslaanBezig_ = bezig;
    emit isBezigChanged();
    opslaan_->VerversKanUitvoeren();
    terug_->VerversKanUitvoeren();
    reset_->VerversKanUitvoeren();
}

void SettingsViewModel::ZetOpslaanFout(std::optional<FoutTekst> fout)
{
    // Clearing what is already clear stays silent. A new error is announced even if it equals the
    // previous one, as the two are not compared.
    if (!fout && !opslaanFout_) return;
    opslaanFout_ = std::move(fout);
    emit opslaanFoutChanged();
}

void SettingsViewModel::Opslaan()
{
    // Holds a second save back even when the method is reached without the command's own condition
    // being asked.
    if (opslaanBezig_) return;
    const std::optional<double> lat = LeesCoordinaat(latitudeTekst_, 90.0);
    const std::optional<double> lon = LeesCoordinaat(longitudeTekst_, 180.0);
    // Nothing is written unless both coordinates are good: a latitude of 91 stops the whole save,
    // including the changes to layers and zodiac.
    if (!lat || !lon) {
        ZetFoutmelding(FoutTekst(&IAppStrings::FoutOngeldigeCoordinaten));
        return;
    }
    // Filled by position, so the order must match the members of Momentopname. Neighbours of the
    // same type, such as the two coordinates or the two flags, would swap without a compile error.
    Momentopname m{huisSysteem_,
                   zonneboogHuizen_,
                   gedirigeerdMc_,
                   zodiac_,
                   StdTekst(plaatsnaam_),
                   *lat,
                   *lon,
                   StdTekst(tijdzoneId_),
                   ayanamsa_,
                   zodiacOffset_,
                   ebertinschijf_,
                   toonUtcTijd_,
                   ToegankelijkheidsInstellingen{kleurenblind_, hoogContrast_},
                   lagen_,
                   std::nullopt};
    // Outside the Ophiuchus mode the box is not shown, so the stored choice is kept.
    if (slangendragerModus_) m.ToonOphiuchus = toonOphiuchus_ && IsSiderisch();
    // Messages of an earlier attempt go before the new one starts, so whatever is shown afterwards
    // belongs to this save.
    ZetFoutmelding(std::nullopt);
    ZetOpslaanFout(std::nullopt);
    ZetOpslaanBezig(true);
    // The work holds its own reference to the service and its own copy of the values, and does not
    // capture this object. The stop token is ignored: once the write has begun, it is not broken
    // off halfway.
    stappen_.Voer([instellingen = instellingen_,
                   m](std::stop_token) { instellingen->WerkBij([m](AppSettings& s) { SchrijfIn(s, m); }); },
                  [this] {
                      // The busy state ends before leaving, and onClose_ is the last call: it may
                      // take this screen down, so nothing of the object is used after it.
                      ZetOpslaanBezig(false);
                      if (onClose_) onClose_();
                  },
                  [this](std::exception_ptr fout) {
                      // The screen stays with the values as edited, so the user can try again.
                      ZetOpslaanBezig(false);
                      // The log gets the exception itself; the user gets a FoutTekst, which is
                      // held as a member so that it can be announced again in another language.
                      logger_->Fout("[Instellingen] Instellingen opslaan mislukt", fout);
                      ZetOpslaanFout(FoutTekst::Van(fout, &IAppStrings::InstellingenOpslaanMislukt));
                  });
}

// Changes the form only; the settings follow at Save. It goes through the setters so that each
// value that really changes is signalled. The default place and the ayanamsa are left as they are.
void SettingsViewModel::ResetStandaard()
{
    SetHuisSysteem(HouseSystem::Placidus);
    SetZonneboogHuizenIndex(static_cast<int>(ZonneboogHuizenMethode::Verschuiven));
    SetGedirigeerdMcIndex(static_cast<int>(GedirigeerdMcMethode::MetDirectiemethode));
    SetZodiacSysteem(ZodiacSystem::Tropisch);
    SetZodiacOffset(0);
    SetEbertinschijf(false);
    SetToonUtcTijd(false);
    for (const LaagLid& l : laagLeden)
        if (l.Laag != L::HuiscuspLijnen && l.Laag != L::VasteSterren) ZetLaag(l.Laag, l.Standaard);
    // Not superfluous after the switch to tropical above: if the zodiac was tropical already, that
    // setter returned early and did not touch Ophiuchus.
    SetToonOphiuchus(false);
    SetKleurenblindIndex(static_cast<int>(vdv::KleurenblindModus::Geen));
    SetHoogContrast(false);
}

// ---- Language and disposal -------------------------------------------------------------------

void SettingsViewModel::OnLanguageChanged()
{
    // The texts are announced first, so the lists already have their new names when the indexes
    // are told again below.
    emit tekstenChanged();
    // The error line has its own signal, which is needed only while there is an error to
    // translate.
    if (opslaanFout_) emit opslaanFoutChanged();
    // A choice list with new names may reset its selection: the chosen items are told again.
    emit huisSysteemChanged();
    emit zonneboogHuizenChanged();
    emit gedirigeerdMcChanged();
    emit ayanamsaChanged();
    emit kleurenblindChanged();
    plaats_->VerversTaal();
}

void SettingsViewModel::Dispose(bool disposing)
{
    if (disposing) {
        // Stops the place search and the background steps before the base class lets go, because
        // their callbacks use this object. As all of them run through plaats_ or stappen_, new
        // background work should do so too.
        plaats_->Annuleer();
        stappen_.AnnuleerAlles();
    }
    LocalizedViewModel::Dispose(disposing);
}

} // namespace vdv
