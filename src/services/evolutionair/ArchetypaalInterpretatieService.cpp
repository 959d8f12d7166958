/*
 * Builds each text by joining fixed labels in four languages with phrases looked up through
 * ArchetypeFrasen. A public method first turns the language code into an index from 0 to 3 with
 * TaalIndex, and that one index then picks the label, the separator and the phrase column. Enum
 * values become row keys through their names; values outside a table are steered to a general key
 * or a general line before any array is indexed. The sign texts of Chiron, the Black Moon and the
 * Vertex share TekenTekst, while the other methods put their lines together themselves.
 */
#include "services/evolutionair/ArchetypaalInterpretatieService.h"

#include "core/base/Enum.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "services/evolutionair/ArchetypeFrasen.h"
#include "services/klassiek/KlassiekeInterpretatieService.h"

#include <array>

namespace vdv {

namespace {

// A string rather than a char, because U+00A0 takes more than one byte in UTF-8.
constexpr std::string_view Nbsp = "\u00a0";

// The pieces of the labels, per language (nl, en, de, fr).
using Vier = std::array<std::string_view, 4>;

// Index 3 is French. The no-break space keeps the colon from wrapping to a new line on its own.
std::string Sep(int t)
{
    return t == 3 ? std::string(Nbsp) + ": " : std::string(": ");
}

// The way back from TaalIndex, for the sign names, which are asked for by code and not by index.
// The array is read without a range check, so `t` must be 0 to 3; the same holds for every Vier in
// this file.
std::string_view Code(int t)
{
    static constexpr Vier codes = {"nl", "en", "de", "fr"};
    return codes[static_cast<std::size_t>(t)];
}

std::string Teken(Zodiac z, int t)
{
    return KlassiekeInterpretatieService::TekenNaam(z, Code(t));
}

// A label that ends in the language's "in" ("Pluto in ", "Pluton en ") followed by the sign:
// German puts the article with it ("Pluto im Skorpion", "Chiron in den Fischen").
std::string InTeken(std::string_view label, Zodiac z, int t)
{
    // Entry n belongs to the sign with number n, so this order has to follow the numbering of
    // Zodiac.
    static constexpr std::array<const char*, 12> duits = {
        "im Widder",    "im Stier",    "in den Zwillingen", "im Krebs",     "im Löwen",      "in der Jungfrau",
        "in der Waage", "im Skorpion", "im Schützen",       "im Steinbock", "im Wassermann", "in den Fischen"};
    // With t = 2, "Pluto in " has 9 characters; dropping the last 3 leaves "Pluto ", and "im
    // Skorpion" completes it. The dropped part is "in " without the space before it, which stays
    // as the word gap. Labels without " in ", such as "Vertex ", and signs outside 0 to 11 take
    // the plain join below.
    const int n = AlsGetal(z);
    if (t == 2 && label.ends_with(" in ") && n >= 0 && n < 12)
        return std::string(label.substr(0, label.size() - 3)) + duits[static_cast<std::size_t>(n)];
    return std::string(label) + Teken(z, t);
}

// The row key of a sign is its enum name, the same for all four languages. A number outside 0 to
// 11 gives "?", a key Tabellen does not list, so that the lookup moves on to the table's
// "Algemeen" row.
std::string TekenSleutel(Zodiac z)
{
    const int n = AlsGetal(z);
    if (n < 0 || n > 11) return "?";
    return std::string(NaamVan(z).value_or("?"));
}

// The leading space belongs to the label, so a text without a house has no stray space before its
// separator. House 8 in German gives " (Haus 8)"; the number itself is not checked.
std::string HuisLabel(int huis, int t)
{
    static constexpr Vier voor = {"(huis ", "(house ", "(Haus ", "(maison "};
    return " " + std::string(voor[static_cast<std::size_t>(t)]) + std::to_string(huis) + ")";
}

std::string HuisDeel(std::optional<int> huis, int t)
{
    return huis ? HuisLabel(*huis, t) : std::string();
}

// The house part of a text that names the house unless the birth time is unknown.
std::string HuisDeel(bool zonderHuizen, int huis, int t)
{
    return zonderHuizen ? std::string() : HuisLabel(huis, t);
}

// Copies the view into a string, so that callers can join phrases with +.
std::string Frase(std::string_view tabel, std::string_view sleutel, int deel, int t)
{
    return std::string(ArchetypeFrasen::Frase(tabel, sleutel, deel, t));
}

std::string TekenFrase(std::string_view tabel, Zodiac z, int deel, int t)
{
    return Frase(tabel, TekenSleutel(z), deel, t);
}

// A sign text of the shared form: label, sign, house, [variant], separator, phrase 1;
// then the second label and phrase 2.
std::string TekenTekst(std::string_view tabel, const Vier& a, const Vier& b, Zodiac teken, std::optional<int> huis,
                       std::string_view variant, bool metVariant, int t)
{
    // Both phrases come from the row of `teken`, part 1 for the first line and part 2 for the
    // second. Chiron in Vissen, house 12, German, starts as "Chiron in den Fischen (Haus 12): ".
    const auto i = static_cast<std::size_t>(t);
    std::string uit = InTeken(a[i], teken, t) + HuisDeel(huis, t);
    // The flag decides, not the text: an empty variant with `metVariant` set still prints " []".
    if (metVariant) uit += " [" + std::string(variant) + "]";
    uit += Sep(t) + TekenFrase(tabel, teken, 1, t) + "\n";
    // The second labels carry their own colon, and in French their own no-break space, so no Sep
    // follows here.
    uit += std::string(b[i]) + TekenFrase(tabel, teken, 2, t);
    return uit;
}

// The order of the two points matters: Jupiter with Saturnus finds a table, Saturnus with Jupiter
// gives nullopt and so the caller's general line. The name returned serves both as a table of
// phase texts and as a key in "PaarNaam", so it must be spelled as in Tabellen.
std::optional<std::string_view> FaseTabel(AstroPoint a, AstroPoint b) noexcept
{
    using P = AstroPoint;
    if (a == P::Jupiter && b == P::Saturnus) return "JupiterSaturnus";
    if (a == P::Jupiter && b == P::Pluto) return "JupiterPluto";
    if (a == P::Saturnus && b == P::Uranus) return "SaturnusUranus";
    if (a == P::Saturnus && b == P::Neptunus) return "SaturnusNeptunus";
    if (a == P::Saturnus && b == P::Pluto) return "SaturnusPluto";
    if (a == P::Uranus && b == P::Neptunus) return "UranusNeptunus";
    if (a == P::Uranus && b == P::Pluto) return "UranusPluto";
    return std::nullopt;
}

} // namespace

ArchetypaalInterpretatieService::ArchetypaalInterpretatieService(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

std::string ArchetypaalInterpretatieService::InterpreteerPlutoPolariteit(
    Zodiac plutoTeken, int plutoHuis, Zodiac polariteitsTeken, int polariteitsHuis, AstroPoint heerserPluto,
    AstroPoint heerserPolariteit, bool zonderHuizen, const PuntNaamFunctie& puntNaam, std::string_view taal,
    bool plutoRetrograde) const
{
    static constexpr Vier a = {"Pluto in ", "Pluto in ", "Pluto in ", "Pluton en "};
    static constexpr Vier b = {"Polariteit ", "Polarity ", "Polarität ", "Polarité "};
    static constexpr Vier d = {" (zielsverleden) · ", " (soul past) · ", " (Seelen-Vergangenheit) · ",
                               " (passé de l'âme) · "};
    static constexpr Vier e = {" (evolutionaire richting)", " (evolutionary direction)", " (evolutionäre Richtung)",
                               " (direction évolutive)"};
    const int t = ArchetypeFrasen::TaalIndex(taal);
    const auto i = static_cast<std::size_t>(t);
    // An empty `puntNaam` falls back on the enum name or number; calling an empty std::function
    // would throw.
    const auto naam = [&](AstroPoint p) { return puntNaam ? puntNaam(p) : NaamOfGetal(p); };
    const std::string c = t == 0   ? "Script-schrijvers: "
                          : t == 1 ? "Script-writers: "
                          : t == 2 ? "Skriptschreiber: "
                                   : "Auteurs du script" + std::string(Nbsp) + ": ";

    std::string uit = InTeken(a[i], plutoTeken, t) + HuisDeel(zonderHuizen, plutoHuis, t) + Sep(t) +
                      TekenFrase("PlutoTeken", plutoTeken, 1, t) + "\n";
    // The phrase is part 2 of Pluto's own sign row; `polariteitsTeken` supplies only the name
    // shown and is not checked against `plutoTeken`. This label does not end in "in", so Teken is
    // enough and no German article is needed.
    uit += std::string(b[i]) + Teken(polariteitsTeken, t) + HuisDeel(zonderHuizen, polariteitsHuis, t) + Sep(t) +
           TekenFrase("PlutoTeken", plutoTeken, 2, t) + "\n";
    uit += c + naam(heerserPluto) + std::string(d[i]) + naam(heerserPolariteit) + std::string(e[i]);
    // The line feed goes before the optional line, so the text ends without one in both cases.
    if (plutoRetrograde) uit += "\n" + Frase("PlutoRetrograde", "Tekst", 1, t);
    return uit;
}

std::string ArchetypaalInterpretatieService::InterpreteerMaansknoopAs(Zodiac zuidTeken, int zuidHuis, Zodiac noordTeken,
                                                                      int noordHuis, bool zonderHuizen,
                                                                      std::string_view taal) const
{
    static constexpr Vier a = {"Zuidknoop ", "South Node ", "Südknoten ", "Nœud Sud "};
    static constexpr Vier b = {"Noordknoop ", "North Node ", "Nordknoten ", "Nœud Nord "};
    const int t = ArchetypeFrasen::TaalIndex(taal);
    const auto i = static_cast<std::size_t>(t);
    // With the South Node in Stier and the North Node in Schorpioen, the second line names
    // Schorpioen but reads ("KnoopTeken", Stier, 2). Looking it up by `noordTeken` would fetch the
    // text that belongs to the reversed axis.
    return std::string(a[i]) + Teken(zuidTeken, t) + HuisDeel(zonderHuizen, zuidHuis, t) + Sep(t) +
           TekenFrase("KnoopTeken", zuidTeken, 1, t) + "\n" + std::string(b[i]) + Teken(noordTeken, t) +
           HuisDeel(zonderHuizen, noordHuis, t) + Sep(t) + TekenFrase("KnoopTeken", zuidTeken, 2, t);
}

std::string ArchetypaalInterpretatieService::InterpreteerChiron(Zodiac teken, std::optional<int> huis,
                                                                std::string_view taal) const
{
    // The " in " at the end of the German label is what makes InTeken choose the article form.
    static constexpr Vier a = {"Chiron in ", "Chiron in ", "Chiron in ", "Chiron en "};
    static constexpr Vier b = {
        "Helingsrichting: ", "Healing direction: ", "Heilungsweg: ", "Direction de guérison\u00a0: "};
    return TekenTekst("ChironTeken", a, b, teken, huis, {}, false, ArchetypeFrasen::TaalIndex(taal));
}

std::string ArchetypaalInterpretatieService::InterpreteerZwarteMaan(Zodiac teken, std::optional<int> huis,
                                                                    std::string_view variantLabel,
                                                                    std::string_view taal) const
{
    static constexpr Vier a = {"Zwarte Maan ", "Black Moon ", "Schwarzer Mond ", "Lune Noire "};
    static constexpr Vier b = {"Schaduwpatroon: ", "Shadow pattern: ", "Schattenmuster: ", "Schéma d'ombre\u00a0: "};
    return TekenTekst("ZwarteMaanTeken", a, b, teken, huis, variantLabel, true, ArchetypeFrasen::TaalIndex(taal));
}

std::string ArchetypaalInterpretatieService::InterpreteerVertex(Zodiac teken, std::optional<int> huis,
                                                                std::string_view taal) const
{
    static constexpr Vier a = {"Vertex ", "Vertex ", "Vertex ", "Vertex "};
    static constexpr Vier b = {"Evolutionaire uitnodiging: ", "Evolutionary invitation: ", "Evolutionäre Einladung: ",
                               "Invitation évolutive\u00a0: "};
    return TekenTekst("VertexTeken", a, b, teken, huis, {}, false, ArchetypeFrasen::TaalIndex(taal));
}

std::string ArchetypaalInterpretatieService::InterpreteerPlaneetKnoop(AstroPoint planeet, Zodiac teken,
                                                                      std::optional<int> huis,
                                                                      std::string_view taal) const
{
    const int t = ArchetypeFrasen::TaalIndex(taal);
    // A point without an enum name gets the key "?", and like any point without its own row it
    // receives the table's "Algemeen" phrase.
    const std::string sleutel(NaamVan(planeet).value_or("?"));
    return Teken(teken, t) + HuisDeel(huis, t) + Sep(t) + Frase("PlaneetKnoop", sleutel, 1, t) + "\n" +
           TekenFrase("TekenKleuring", teken, 1, t);
}

std::string ArchetypaalInterpretatieService::InterpreteerBuitenplaneetCyclus(AstroPoint planeetA, AstroPoint planeetB,
                                                                             WereldcyclusFase fase,
                                                                             std::string_view taal) const
{
    const int t = ArchetypeFrasen::TaalIndex(taal);
    const std::string faseNaam = NaamOfGetal(fase);
    if (const std::optional<std::string_view> tabel = FaseTabel(planeetA, planeetB)) {
        const int n = AlsGetal(fase);
        // Only phases 0 to 3 have a row in the pair tables, and Tabellen gives those tables no
        // "Algemeen" row to fall back on. Without this check another phase would look up a missing
        // key and yield an empty text; it gets the pair's name and the phase instead.
        if (n >= 0 && n <= 3) return Frase(*tabel, faseNaam, 1, t);
        return Frase("PaarNaam", *tabel, 1, t) + Sep(t) + faseNaam + ".";
    }
    static constexpr Vier g = {"Buitenplaneet-cyclus (", "Outer-planet cycle (", "Außenplanet-Zyklus (",
                               "Cycle de planètes lentes ("};
    static constexpr Vier h = {"): ", "): ", "): ", ")\u00a0: "};
    const auto i = static_cast<std::size_t>(t);
    // The planets and the phase appear here under their enum names, whatever the language.
    return std::string(g[i]) + NaamOfGetal(planeetA) + "–" + NaamOfGetal(planeetB) + std::string(h[i]) + faseNaam + ".";
}

std::string ArchetypaalInterpretatieService::InterpreteerPlutoProxy(WereldcyclusFase soort, std::string_view taal,
                                                                    double leeftijdJaren) const
{
    const int t = ArchetypeFrasen::TaalIndex(taal);
    const int n = AlsGetal(soort);
    // Kinds 1 to 5 have their own rows; 0 and everything outside the range share "Algemeen".
    const std::string sleutel = n >= 1 && n <= 5 ? NaamOfGetal(soort) : std::string("Algemeen");
    // The age stands between parts 1 and 2 of one row, and no spaces are added, so the phrases
    // must bring their own. An age of 41.28 shows as 41.3 or 41,3, depending on the culture.
    return Frase("Proxy", sleutel, 1, t) + FormatteerGetal(leeftijdJaren, "F1", Cultuur::Huidig()) +
           Frase("Proxy", sleutel, 2, t);
}

std::string ArchetypaalInterpretatieService::InterpreteerPlutoKnoopSignatuur(int signatuur,
                                                                             AspectTerminologie terminologie,
                                                                             std::string_view taal) const
{
    static constexpr std::array<std::string_view, 4> soorten = {"ConjunctGeneriek", "ConjunctNoordKnoop",
                                                                "ConjunctZuidKnoop", "VierkantKnoopAs"};
    const int t = ArchetypeFrasen::TaalIndex(taal);
    const bool bekend =
        terminologie == AspectTerminologie::Didactisch || terminologie == AspectTerminologie::GreenCanonisch;
    // Must come before `soorten` is indexed, since `signatuur` is a plain int from the caller.
    if (!bekend || signatuur < 0 || signatuur > 3) return Frase("Signatuur", "Algemeen", 1, t);
    // Didactisch with signature 2 gives "Didactisch.ConjunctZuidKnoop". Tabellen composes its keys
    // the same way, so a change of spelling has to be made in both places.
    const std::string sleutel =
        NaamOfGetal(terminologie) + "." + std::string(soorten[static_cast<std::size_t>(signatuur)]);
    return Frase("Signatuur", sleutel, 1, t);
}

std::string ArchetypaalInterpretatieService::InterpreteerPlutoAspect(AstroPoint punt, bool wassend, bool spanningsvol,
                                                                     std::string_view taal) const
{
    const int t = ArchetypeFrasen::TaalIndex(taal);
    const int n = AlsGetal(punt);
    // Points 0 to 8 and Chiron are the ten with their own row in "PlutoPaar"; Pluto itself and
    // other points take the general one.
    const bool inTabel = (n >= 0 && n <= 8) || punt == AstroPoint::Chiron;
    const std::string sleutel = inTabel ? std::string(NaamVan(punt).value_or("Algemeen")) : std::string("Algemeen");
    // Neither "CyclusHelft" nor "Spanning" lists an "Algemeen" row; the booleans can only choose
    // between the two keys each table has.
    return Frase("PlutoPaar", sleutel, 1, t) + "\n" + Frase("CyclusHelft", wassend ? "Wassend" : "Afnemend", 1, t) +
           " " + Frase("Spanning", spanningsvol ? "Spanningsvol" : "Ontspannen", 1, t);
}

std::string ArchetypaalInterpretatieService::InterpreteerLunatieType(LunatiePhase phase, std::string_view taal) const
{
    const int t = ArchetypeFrasen::TaalIndex(taal);
    const int n = AlsGetal(phase);
    if (n < 0 || n > 7) return Frase("LunatieType", "Algemeen", 1, t);
    const std::string sleutel = NaamOfGetal(phase);
    // Both parts come from the same key, one line each.
    return Frase("LunatieType", sleutel, 1, t) + "\n" + Frase("LunatieType", sleutel, 2, t);
}

} // namespace vdv
