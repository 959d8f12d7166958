/*
 * Supplies the default lists for new settings, repairs settings read from a file, and answers
 * which points and which colour scheme are in use. VoerReparatiesUit runs six repairs on one
 * record in place; they share its optional lists and sub-records, and a required one that is unset
 * ends the run with an exception. The list repairs match stored entries against the default lists
 * by point or star name and append what is absent. The scheme repair and HuidigSchema both search
 * AlleSchemas, where the built-in schemes come before the user's own.
 */
#include "core/settings/AppSettings.h"

#include "core/base/Fouten.h"
#include "core/settings/HeersersPresets.h"
#include "core/text/Unicode.h"

#include <cmath>
#include <unordered_set>

namespace vdv {

namespace {

// A name of nothing but whitespace counts as unset, so the scheme repair and HuidigSchema agree on
// when no scheme has been chosen.
bool IsLeeg(const std::optional<std::string>& s)
{
    return !s || Trim(*s).empty();
}

// Ordinal comparison with upper and lower case alike.
std::string Vouw(std::string_view s)
{
    return NaarHoofdletters(s);
}

// Returns a reference into the optional, so a repair that writes through it changes the setting
// itself. The name only serves the error text.
template <class T> T& Vereist(std::optional<T>& lid, const char* naam)
{
    if (!lid) throw OngeldigeBewerkingFout(std::string("Instellingen: ") + naam + " ontbreekt");
    return *lid;
}

} // namespace

// The member defaults in the class copy from this reference, so the rulership bundles that start
// from one preset can be changed independently.
const HeersersInstellingen& AppSettings::KlassiekTraditioneel()
{
    return HeersersPresets::Definitie(HeersersPresetNaam::KlassiekTraditioneel);
}
const HeersersInstellingen& AppSettings::BrennanHellenistisch()
{
    return HeersersPresets::Definitie(HeersersPresetNaam::BrennanHellenistisch);
}
const HeersersInstellingen& AppSettings::EvolutionairPlutoCentrisch()
{
    return HeersersPresets::Definitie(HeersersPresetNaam::EvolutionairPlutoCentrisch);
}

AppSettings AppSettings::Standaard()
{
    AppSettings s;
    // With the flag set, MigreerTonenInTekening leaves these settings alone. The plain constructor
    // keeps it false, so a file without the key still gets that repair.
    s.TonenInTekeningGemigreerd = true;
    return s;
}

std::vector<PlaneetInstelling> AppSettings::MaakStandaardPlaneten()
{
    using P = AstroPoint;
    const std::pair<P, double> planeten[] = {{P::Zon, 18},     {P::Maan, 14},   {P::Mercurius, 10}, {P::Venus, 8},
                                             {P::Mars, 8},     {P::Jupiter, 6}, {P::Saturnus, 6},   {P::Uranus, 4},
                                             {P::Neptunus, 4}, {P::Pluto, 4}};
    std::vector<PlaneetInstelling> lijst;
    for (const auto& [punt, invloed] : planeten) lijst.emplace_back(punt, true, 100, invloed);
    return lijst;
}

// Inactive objects are listed too, and that matters: BerekentPunt computes a point that no list
// names, so leaving one out would switch its calculation on. MigreerObjecten also takes its
// additions from this list.
std::vector<PlaneetInstelling> AppSettings::MaakStandaardObjecten()
{
    using P = AstroPoint;
    struct Object {
        P punt;
        bool actief;
        double invloed;
    };
    const Object objecten[] = {
        {P::Knoop, true, 6},
        {P::Zuidknoop, true, 4},
        {P::Chiron, true, 0},
        {P::Pholus, false, 0},
        {P::Nessus, false, 0},
        {P::ZwarteMaanGemiddeld, true, 0},
        {P::ZwarteMaanGecorrigeerd, false, 0},
        {P::Priapus, false, 0},
        {P::WitteMaan, false, 0},
        {P::Ceres, true, 0},
        {P::Pallas, true, 0},
        {P::Juno, true, 0},
        {P::Vesta, true, 0},
        {P::Hygiea, false, 0},
        {P::Eros, false, 0},
        {P::Lilith, false, 0},
        {P::Eris, false, 0},
        {P::Haumea, false, 0},
        {P::Makemake, false, 0},
        {P::Ascendant, true, 18},
        {P::Descendant, true, 10},
        {P::Midhemel, true, 16},
        {P::ImumCoeli, true, 10},
        {P::Vertex, false, 0},
        {P::AntiVertex, false, 0},
        {P::EastPoint, false, 0},
        {P::ParsFortunae, true, 0},
        {P::NachtPars, false, 0},
        {P::Caduceuspunt, false, 0},
    };
    std::vector<PlaneetInstelling> lijst;
    for (const auto& o : objecten) lijst.emplace_back(o.punt, o.actief, 100, o.invloed);
    return lijst;
}

namespace {

struct StandaardAspect {
    AspectType type;
    double hoek;
    bool actief;
    double orb;
};

// One flag fills both GebruikAspect and TonenInTekening, so a default aspect that is not looked
// for is not drawn either.
std::vector<AspectInstelling> MaakAspecten(std::initializer_list<StandaardAspect> aspecten)
{
    std::vector<AspectInstelling> lijst;
    for (const auto& a : aspecten)
        lijst.emplace_back(a.type, a.actief, a.hoek, a.actief, PlaneetOrbs::Standaard(a.orb));
    return lijst;
}

} // namespace

std::vector<AspectInstelling> AppSettings::MaakStandaardMajeur()
{
    using A = AspectType;
    return MaakAspecten({{A::Conjunctie, 0, true, 7},
                         {A::Sextiel, 60, true, 6},
                         {A::Kwadrant, 90, true, 7},
                         {A::Trigon, 120, true, 7},
                         {A::Quincunx, 150, false, 3},
                         {A::Oppositie, 180, true, 7}});
}

std::vector<AspectInstelling> AppSettings::MaakStandaardMineur()
{
    using A = AspectType;
    // The septile's angle is the literal 51.43, not 360/7.
    return MaakAspecten({{A::Vigintiel, 18, false, 1},
                         {A::SemiSextiel, 30, false, 2},
                         {A::Deciel, 36, false, 2},
                         {A::Noviel, 40, false, 2},
                         {A::SemiKwadrant, 45, true, 2},
                         {A::Septiel, 51.43, false, 1},
                         {A::Quintiel, 72, false, 2},
                         {A::Tredeciel, 108, false, 2},
                         {A::SesquiKwadrant, 135, false, 2},
                         {A::BiQuintiel, 144, false, 2}});
}

std::vector<VasteSterInstelling> AppSettings::MaakStandaardVasteSterren()
{
    const std::pair<const char*, bool> sterren[] = {
        {"Aldebaran", true}, {"Regulus", true},     {"Antares", true},   {"Fomalhaut", false}, {"Sirius", true},
        {"Canopus", false},  {"Spica", true},       {"Arcturus", false}, {"Vega", false},      {"Capella", false},
        {"Rigel", false},    {"Betelgeuse", false}, {"Alcyone", true},   {"Algol", false},     {"Deneb Algedi", false},
    };
    std::vector<VasteSterInstelling> lijst;
    for (const auto& [naam, tonen] : sterren) lijst.emplace_back(naam, naam, tonen);
    return lijst;
}

// The set merges a point that occurs twice; one entry in use is enough, even if another entry for
// the same point is off.
std::set<AstroPoint> AppSettings::ActievePunten() const
{
    std::set<AstroPoint> punten;
    for (const auto* lijst : {&Planeten, &Objecten}) {
        if (!*lijst) continue;
        for (const auto& p : **lijst)
            if (p.GebruikPlaneet) punten.insert(p.Punt);
    }
    return punten;
}

bool AppSettings::BerekentPunt(AstroPoint punt) const
{
    switch (punt) {
    case AstroPoint::Zon:
    case AstroPoint::Maan:
    case AstroPoint::Knoop:
    case AstroPoint::NoordknoopWaar:
        return true;
    default:
        break;
    }
    // Remembers that a list holds the point switched off. The search goes on after such an entry,
    // because a later duplicate or the second list may still use the point.
    bool genoemd = false;
    for (const auto* lijst : {&Planeten, &Objecten}) {
        if (!*lijst) continue;
        for (const auto& p : **lijst) {
            if (p.Punt != punt) continue;
            if (p.GebruikPlaneet) return true;
            genoemd = true;
        }
    }
    // A point in neither list is computed. One that is listed but off, such as Pholus by default,
    // is computed only if the wheel shows it.
    if (!genoemd) return true;
    // The lookup comes first so that only a point with its own entry in the map can count as
    // shown; the answer of IsPuntZichtbaar alone is not enough.
    return WielWeergave && WielWeergave->PlanetVisible.Zoek(punt) != nullptr && WielWeergave->IsPuntZichtbaar(punt);
}

// The old key's value is taken over only while the proper member still has its default. With
// Placidus and an old value of another system, the old value wins; with any other system the
// member stays and the flag is raised. The old member is cleared either way, so a second run does
// nothing.
void AppSettings::MigreerInstellingTikfoutNamen()
{
    if (HuisSysteemOudeNaam) {
        if (HuisSysteem != HouseSystem::Placidus) {
            HuisSysteemDubbeleNaamGevonden = true;
        } else {
            HuisSysteem = *HuisSysteemOudeNaam;
        }
        HuisSysteemOudeNaam.reset();
    }
    if (ZodiacSysteemOudeNaam) {
        if (ZodiacSysteem != ZodiacSystem::Tropisch) {
            ZodiacSysteemDubbeleNaamGevonden = true;
        } else {
            ZodiacSysteem = *ZodiacSysteemOudeNaam;
        }
        ZodiacSysteemOudeNaam.reset();
    }
}

// Stored objects keep their order and choices; absent defaults go at the end. An object taken out
// of the list therefore returns at the next load, so switching one off must be done with its flag.
void AppSettings::MigreerObjecten()
{
    auto& objecten = Vereist(Objecten, "Objecten");
    std::set<AstroPoint> aanwezig;
    for (const auto& o : objecten) aanwezig.insert(o.Punt);
    for (auto& standaard : MaakStandaardObjecten())
        if (!aanwezig.contains(standaard.Punt)) objecten.push_back(std::move(standaard));
}

void AppSettings::MigreerTonenInTekening()
{
    if (TonenInTekeningGemigreerd) return;
    // Both lists are checked before the first entry changes, so an unset Objecten cannot leave
    // Planeten half migrated.
    for (auto* lijst : {&Vereist(Planeten, "Planeten"), &Vereist(Objecten, "Objecten")})
        for (auto& p : *lijst) p.TonenInTekening = p.GebruikPlaneet;
    TonenInTekeningGemigreerd = true;
}

// Runs only while no active scheme is named. Without a wheel scheme it picks the element colours,
// and a wheel scheme that bears a built-in name, ignoring case, selects that built-in. Any other
// wheel scheme is saved among the user's own under a free name and made active.
void AppSettings::MigreerKleurenschemas()
{
    if (!IsLeeg(ActiefSchemaNaam)) return;
    const auto& schema = Vereist(WielWeergave, "WielWeergave").Colors;
    if (!schema) {
        ActiefSchemaNaam = ColorScheme::ElementColors().Name;
        return;
    }
    for (const auto& ingebouwd : IngebouwdeSchemas()) {
        if (Vouw(ingebouwd->Name) == Vouw(schema->Name)) {
            ActiefSchemaNaam = ingebouwd->Name;
            return;
        }
    }
    std::string basis = schema->Name;
    if (Trim(basis).empty() || basis == "Aangepast") basis = "Mijn schema";

    // Names are folded because HuidigSchema also ignores case; two names differing only in case
    // would make the later scheme unreachable by name.
    std::unordered_set<std::string> namen;
    for (const auto& s : AlleSchemas())
        if (s) namen.insert(Vouw(s->Name));
    std::string kandidaat = basis;
    // Numbering starts at 2: if "mijn schema" is taken, "Mijn schema" becomes "Mijn schema (2)",
    // and if that is taken too, "Mijn schema (3)".
    for (int teller = 2; namen.contains(Vouw(kandidaat)); ++teller)
        kandidaat = basis + " (" + std::to_string(teller) + ")";

    // The user's list gets its own ColorScheme object, so renaming it and clearing IsIngebouwd
    // leaves the name and flag of the wheel's scheme as they were.
    auto kopie = std::make_shared<ColorScheme>(schema->Clone());
    kopie->Name = kandidaat;
    kopie->IsIngebouwd = false;
    Vereist(KleurenSchemas, "KleurenSchemas").push_back(std::move(kopie));
    ActiefSchemaNaam = kandidaat;
}

// Stars are matched on SwissEphNaam, ignoring case. VasteSterrenGemigreerd is set but not tested
// here, so stars added to the defaults later also reach files that were migrated before.
void AppSettings::MigreerVasteSterren()
{
    auto& sterren = Vereist(VasteSterren, "VasteSterren");
    std::unordered_set<std::string> aanwezig;
    for (const auto& s : sterren) aanwezig.insert(Vouw(s.SwissEphNaam));
    for (auto& standaard : MaakStandaardVasteSterren())
        if (!aanwezig.contains(Vouw(standaard.SwissEphNaam))) sterren.push_back(std::move(standaard));
    VasteSterrenGemigreerd = true;
}

void AppSettings::SaniteerEvolutionaireOrbs()
{
    // Zero, negative, infinite and NaN orbs are all refused. The finite test is needed for
    // positive infinity, which would pass the comparison with zero.
    auto geldig = [](double orb) { return std::isfinite(orb) && orb > 0; };
    for (auto* lid : {&Heersers, &HeersersHeerschap, &HeersersDigniteiten, &HeersersTijdsheren, &HeersersArchetypen}) {
        // Each bundle is repaired in a copy and put back whole. If a later bundle is unset, the
        // earlier ones have already been replaced when the exception leaves.
        HeersersInstellingen kopie = Vereist(*lid, "heersersinstellingen");
        // Older files may lack the evolutionary record altogether; it then repairs to the
        // default record instead of failing the whole load.
        EvolutionaireInstellingen evo = kopie.Evolutionair.value_or(EvolutionaireInstellingen{});
        const EvolutionaireInstellingen standaard;
        if (!geldig(evo.KnoopAsOrb)) evo.KnoopAsOrb = standaard.KnoopAsOrb;
        if (!geldig(evo.SkippedStepOrb)) evo.SkippedStepOrb = standaard.SkippedStepOrb;
        if (!geldig(evo.PlutoNaarKnoopOrb)) evo.PlutoNaarKnoopOrb = standaard.PlutoNaarKnoopOrb;
        if (!geldig(evo.PlutoNaarPlaneetOrb)) evo.PlutoNaarPlaneetOrb = standaard.PlutoNaarPlaneetOrb;
        if (!geldig(evo.PlutoVierkantKnopenOrb)) evo.PlutoVierkantKnopenOrb = standaard.PlutoVierkantKnopenOrb;
        kopie.Evolutionair = evo;
        *lid = std::move(kopie);
    }
}

// MigreerObjecten precedes MigreerTonenInTekening so that newly appended objects also get their
// drawing flag from GebruikPlaneet. An exception skips the remaining repairs but does not undo the
// earlier ones.
void AppSettings::VoerReparatiesUit()
{
    MigreerInstellingTikfoutNamen();
    MigreerObjecten();
    MigreerTonenInTekening();
    MigreerKleurenschemas();
    MigreerVasteSterren();
    SaniteerEvolutionaireOrbs();
}

AppSettings::SchemaLijst AppSettings::IngebouwdeSchemas()
{
    return {std::make_shared<ColorScheme>(ColorScheme::Neutral()), std::make_shared<ColorScheme>(ColorScheme::Light()),
            std::make_shared<ColorScheme>(ColorScheme::ElementColors()),
            std::make_shared<ColorScheme>(ColorScheme::ZwartWitLicht()),
            std::make_shared<ColorScheme>(ColorScheme::Print())};
}

// An entry of the user's list may be null and is passed on as it is, so callers test each pointer
// before using it.
AppSettings::SchemaLijst AppSettings::AlleSchemas() const
{
    if (!KleurenSchemas) throw OngeldigeBewerkingFout("Instellingen: KleurenSchemas ontbreekt");
    SchemaLijst alle = IngebouwdeSchemas();
    alle.insert(alle.end(), KleurenSchemas->begin(), KleurenSchemas->end());
    return alle;
}

// A user's scheme is returned as the shared object, so changing it changes the settings; a
// built-in scheme is a fresh object and changes to it are lost. When a name is set, an unset
// KleurenSchemas throws.
std::shared_ptr<ColorScheme> AppSettings::HuidigSchema() const
{
    if (!IsLeeg(ActiefSchemaNaam)) {
        const std::string gezocht = Vouw(*ActiefSchemaNaam);
        for (const auto& s : AlleSchemas())
            if (s && Vouw(s->Name) == gezocht) return s;
    }
    if (WielWeergave && WielWeergave->Colors) return WielWeergave->Colors;
    return std::make_shared<ColorScheme>(ColorScheme::ElementColors());
}

} // namespace vdv
