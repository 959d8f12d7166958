/*
 * Builds the built-in schemes and picks the colours that depend on a scheme. Each factory starts
 * from the member defaults in the header and overrides only what differs, so a changed default
 * shows up in every scheme that does not set that member. Aspect and point colours pass through
 * two helpers that turn plain tables into keyed maps. The mini bar colours are chosen by name and
 * built-in flag together, so the names given here must stay equal to the ones the header compares
 * with.
 */
#include "core/settings/display/ColorScheme.h"

#include "core/text/Unicode.h"

namespace vdv {

namespace {

// The flag matters as much as the name: a user's scheme called "Licht" keeps IsIngebouwd false and
// gets the general mini colours, not the light ones.
ColorScheme Ingebouwd(std::string naam)
{
    ColorScheme s;
    s.Name = std::move(naam);
    s.IsIngebouwd = true;
    return s;
}

// The order is the link between names and colours: entry i names colour i in each table of 18.
// Index 2, "Kwadrant", takes "#FF0000" from the default table and index 10, "SemiKwadrant", takes
// "#FF8800". Inserting a name means shifting every table with it.
const char* const AspectNamen[] = {"Conjunctie",   "Sextiel",   "Kwadrant",       "Trigon",    "Quincunx",
                                   "Oppositie",    "Vigintiel", "SemiSextiel",    "Deciel",    "Noviel",
                                   "SemiKwadrant", "Septiel",   "Quintiel",       "Tredeciel", "SesquiKwadrant",
                                   "BiQuintiel",   "Antiscion", "ContraAntiscion"};

// The reference to an array of 18 rejects a table declared with another length, but a table
// declared [18] with fewer strings still compiles and ends in null pointers.
ColorScheme::KleurMap AspectKleuren(const char* const (&kleuren)[18])
{
    ColorScheme::KleurMap m;
    for (std::size_t i = 0; i < 18; ++i) m.Zet(AspectNamen[i], kleuren[i]);
    return m;
}

ColorScheme::KleurMap PuntKleuren(const char* planeten, const char* knoop, const char* chiron, const char* zwarteMaan)
{
    ColorScheme::KleurMap m;
    for (const char* p :
         {"Zon", "Maan", "Mercurius", "Venus", "Mars", "Jupiter", "Saturnus", "Uranus", "Neptunus", "Pluto"})
        m.Zet(p, planeten);
    m.Zet("Knoop", knoop);
    m.Zet("Chiron", chiron);
    m.Zet("ZwarteMaanGemiddeld", zwarteMaan);
    return m;
}

} // namespace

// Also the initialiser of AspectColors, so it runs for each default-constructed scheme, even one
// that replaces the map afterwards.
ColorScheme::KleurMap ColorScheme::DefaultAspectColors()
{
    static const char* const standaard[18] = {"#FFD700", "#006400", "#FF0000", "#00AA00", "#0066FF", "#8B0000",
                                              "#888888", "#888888", "#888888", "#888888", "#FF8800", "#888888",
                                              "#888888", "#888888", "#888888", "#888888", "#AAAAFF", "#FFAAAA"};
    return AspectKleuren(standaard);
}

ColorScheme ColorScheme::Neutral()
{
    ColorScheme s = Ingebouwd("Neutraal");
    s.RingStroke = "#FFFFFF";
    // With one colour for all four elements the mini element bars would look alike, so for this
    // scheme the MiniElementen members return the colours of ElementColors instead.
    s.Fire = s.Earth = s.Air = s.Water = "#1A3A6B";
    return s;
}

// PlanetColors stays empty and VasteSterKleur unset, so EffectiefVasteSter gives "#FFD700" here.
ColorScheme ColorScheme::Light()
{
    ColorScheme s = Ingebouwd("Licht");
    s.Background = "#F5F5F0";
    s.RingBackground = "#EEEEE8";
    s.RingStroke = "#AAAAAA";
    s.HouseStroke = "#888888";
    s.AscMcStroke = "#000000";
    s.Fire = "#FFD0B0";
    s.Earth = "#C8E8C0";
    s.Air = "#BDD4F8";
    s.Water = "#84BECE";
    s.TextPrimary = "#1A1A2E";
    s.TextSecondary = "#555566";
    return s;
}

ColorScheme ColorScheme::ElementColors()
{
    ColorScheme s = Ingebouwd("Element (levendig)");
    s.Fire = "#C04000";
    s.Earth = "#3A7A25";
    s.Air = "#5BA8D6";
    s.Water = "#0B3B6E";
    return s;
}

ColorScheme ColorScheme::ZwartWitLicht()
{
    ColorScheme s = Ingebouwd("Zwart-wit (licht)");
    s.Background = "#EBEBEB";
    s.RingBackground = "#DCDCDC";
    s.RingStroke = "#1C1C1C";
    s.HouseStroke = "#282828";
    s.AscMcStroke = "#101010";
    // Set explicitly because the fallback for fixed stars is a constant gold, not another colour
    // of this scheme.
    s.VasteSterKleur = "#2A2A2A";
    s.Fire = s.Earth = s.Air = s.Water = "#FFFFFF";
    s.TextPrimary = "#080808";
    s.TextSecondary = "#2A2A2A";
    s.BuitenRingKleur = "#282828";
    s.PatroonClusterKleur = "#404040";
    s.PatroonLeegteKleur = "#707070";
    s.PlanetColors = PuntKleuren("#101010", "#383838", "#202020", "#181818");
    static const char* const aspecten[18] = {"#1A1A1A", "#505050", "#111111", "#404040", "#707070", "#080808",
                                             "#686868", "#AAAAAA", "#787878", "#989898", "#888888", "#A0A0A0",
                                             "#B0B0B0", "#B8B8B8", "#AAAAAA", "#C0C0C0", "#606060", "#909090"};
    s.AspectColors = AspectKleuren(aspecten);
    return s;
}

// Neither IsZwartWit nor IsLicht matches this scheme, so its polarity and modality bars take the
// last colour given to MiniKleur.
ColorScheme ColorScheme::Print()
{
    ColorScheme s = Ingebouwd("Afdrukken");
    s.Background = "#FFFFFF";
    s.RingBackground = "#F6F6F6";
    s.RingStroke = "#2A2A2A";
    s.HouseStroke = "#3A3A3A";
    s.AscMcStroke = "#000000";
    s.VasteSterKleur = "#1A1A1A";
    s.Fire = "#FDE8D8";
    s.Earth = "#E4EFE0";
    s.Air = "#DCE8F8";
    s.Water = "#D4EEF2";
    s.TextPrimary = "#000000";
    s.TextSecondary = "#333333";
    s.BuitenRingKleur = "#555555";
    s.PatroonClusterKleur = "#333333";
    s.PatroonLeegteKleur = "#777777";
    s.PlanetColors = PuntKleuren("#1A1A1A", "#444444", "#1A1A1A", "#1A1A1A");
    static const char* const aspecten[18] = {"#000000", "#555555", "#222222", "#555555", "#888888", "#111111",
                                             "#999999", "#AAAAAA", "#999999", "#999999", "#888888", "#999999",
                                             "#999999", "#999999", "#AAAAAA", "#999999", "#666666", "#999999"};
    s.AspectColors = AspectKleuren(aspecten);
    return s;
}

std::string ColorScheme::TekenKleur(std::string_view tekenNaam, std::string_view elementFallback) const
{
    if (DierenriemTekenKleuren) {
        if (const std::string* eigen = DierenriemTekenKleuren->Zoek(std::string(tekenNaam))) {
            // Trim serves only the blank test; the entry is returned with its own spaces. An entry
            // of "  " gives the element colour, unlike the Effectief members, which return a blank
            // text as it is.
            if (!Trim(*eigen).empty()) return *eigen;
        }
    }
    return std::string(elementFallback);
}

std::string ColorScheme::MiniPolariteitPositief() const
{
    // Argument order, here and in the four members below: black-and-white, light, every other
    // scheme.
    return MiniKleur("#FFFFFF", "#FFD0A8", "#E67E22");
}
std::string ColorScheme::MiniPolariteitNegatief() const
{
    return MiniKleur("#FFFFFF", "#9EC8C8", "#16A085");
}
std::string ColorScheme::MiniModaliteitHoofd() const
{
    return MiniKleur("#FFFFFF", "#F0ACA8", "#E74C3C");
}
std::string ColorScheme::MiniModaliteitVast() const
{
    return MiniKleur("#FFFFFF", "#C8B0E8", "#9B59B6");
}
std::string ColorScheme::MiniModaliteitBeweeglijk() const
{
    return MiniKleur("#FFFFFF", "#A8D8B8", "#27AE60");
}

} // namespace vdv
