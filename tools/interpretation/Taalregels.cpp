// What the texts say, language by language: the words of the points, signs and houses, the
// phrases of the year, the opposite angles and the address.

#include "Taalregels.h"

#include "core/enums/Zodiac.h"
#include "core/text/Unicode.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace vdv::duidingtabellen {
namespace {

// The texts may join words with a no-break space, so Zinnen accepts it wherever it accepts a plain
// space. Without it, a sentence end followed by such a space would be missed.
constexpr char32_t kNbsp = 0x00A0;
// ZonderOpmaak removes exactly these four strings, matched literally and in lower case. Any other
// bracketed text stays in the text that the rules judge.
const std::array<std::string_view, 4> kTags = {"[b]", "[/b]", "[i]", "[/i]"};

// Whether the text names one of the forms: no letter or digit right before it, and right after it
// neither unless the language declines its names (then a form is the start of a word: "Löwe" for
// "im Löwen").
bool Noemt(const std::string& tekst, const std::vector<std::string>& vormen, bool stam)
{
    // Decoding to code points makes t[p - 1] and the position after a hit whole characters. On
    // UTF-8 bytes the neighbour of a hit could be half of an accented letter.
    const std::u32string t = DecodeerUtf8(tekst);
    for (const auto& vorm : vormen) {
        const std::u32string w = DecodeerUtf8(vorm);
        // The search goes on one position after a rejected hit, so a name inside a longer word
        // does not hide a later good one. In "Marsepein en Mars" the hit at 0 fails on the
        // following "e", and the one at 13 passes.
        for (std::size_t p = t.find(w); p != std::u32string::npos; p = t.find(w, p + 1)) {
            const bool voor = p == 0 || !IsLetterOrDigit(t[p - 1]);
            // The first two tests guard the index: t[p + w.size()] is read only when the form does
            // not end the text. The start of the word is checked even for declined languages.
            const bool na = stam || p + w.size() == t.size() || !IsLetterOrDigit(t[p + w.size()]);
            if (voor && na) return true;
        }
    }
    return false;
}

// Whether the text opens with one of the forms, as its first word or right after the first word
// ("Je Zon", "Your Sun", "Ihre Sonne", "Votre Soleil", "L'Ascendant").
bool OpentMet(const std::string& tekst, const std::vector<std::string>& vormen, bool stam)
{
    const std::u32string t = DecodeerUtf8(tekst);
    // Only two places count as an opening: position 0 and the character after the first space or
    // apostrophe. "Je Zon" gives 0 and 3, "L'Ascendant" gives 0 and 2.
    std::vector<std::size_t> begin = {0};
    const std::size_t eindeWoord = t.find_first_of(U" '");
    if (eindeWoord != std::u32string::npos) begin.push_back(eindeWoord + 1);
    for (const auto& vorm : vormen) {
        const std::u32string w = DecodeerUtf8(vorm);
        for (std::size_t p : begin) {
            // compare() clamps the length to what is left of the text, so a text shorter than the
            // form simply differs. A start equal to t.size(), after a lone word with a trailing
            // space, is also a valid argument.
            if (t.compare(p, w.size(), w) != 0) continue;
            if (stam || p + w.size() == t.size() || !IsLetterOrDigit(t[p + w.size()])) return true;
        }
    }
    return false;
}

// The messages show the first form as the name of a point, sign or angle, so the order within each
// list of forms matters. An empty list gives an empty string.
std::string Eerste(const std::vector<std::string>& vormen)
{
    return vormen.empty() ? std::string() : vormen.front();
}

// The words of one language.
struct Woorden {
    bool Stam = false;                                      // names are declined: a form matches the start of a word
    std::map<std::string, std::vector<std::string>> Punten; // by member name, as the report texts name them
    std::array<std::vector<std::string>, 12> Tekens;
    std::vector<std::regex> Huizen; // house 1 .. 12 as the report texts name them
    std::regex Jaar;                // a solar-return text holds one
    std::string JaarUitleg;
    std::regex GeenJaar;    // a birth-chart text holds none
    std::regex Aanspreking; // the address the language does not use
    // The explanation doubles as the switch: InhoudFouten runs the Aanspreking search only when
    // this is not empty. A language that sets one of the two must set the other.
    std::string AansprekingUitleg;
    // Words carried over from the Dutch that the language does not say so (none: the empty explanation).
    std::regex Leenvertaling;
    std::string LeenvertalingUitleg;
    // The forms of the return year's term, and the one that is right (none: every such form is wrong).
    std::optional<std::regex> Spelling;
    // A hit of Spelling must equal one of these in full, capitals and hyphens included.
    std::set<std::string> GoedeSpelling;
    std::string SpellingUitleg;
    std::vector<std::string> Descendant, Ic; // the opposite angles
    // This is searched as a literal piece of text, without word boundaries or declension, so it
    // must hold the exact inflected words the texts use.
    std::string HogeBreedte;                 // the rare stand of Ascendant and Midheaven
    bool HoofdletterNaDubbelepunt = false;   // German pair texts go on with a capital
};

// The pattern uses the default ECMAScript grammar and is case-sensitive, which is why the word
// lists spell out "[Dd]" and the like. An invalid pattern throws std::regex_error when the word
// lists are first built.
std::regex R(const std::string& patroon)
{
    return std::regex(patroon);
}

// "(^|not a letter)" + words + "(not a letter follows)".
std::regex Woord(const std::string& alternatieven)
{
    // ECMAScript has lookahead but no lookbehind, so the left boundary is a group that consumes
    // one character while the right one consumes nothing. The brackets around the alternatives
    // make both boundaries hold for each of them.
    return R("(^|[^A-Za-z])(" + alternatieven + ")(?![A-Za-z])");
}

// Builds one pattern per house, in house order, as Huizen turns index 0 into house 1. With
// "[Ee]erste" and the Dutch ending, the first matches "het eerste huis" but not "huisje". The word
// is inserted without brackets, so a bare "|" in it would split the whole pattern; an optional
// part such as "sieb(en)?t" is fine.
std::vector<std::regex> Rangtelwoorden(const std::array<std::string, 12>& woorden, const std::string& voor,
                                       const std::string& na)
{
    std::vector<std::regex> uit;
    for (const auto& w : woorden) uit.push_back(R("(^|[^A-Za-z])" + voor + w + na));
    return uit;
}

Woorden Nederlands()
{
    Woorden w;
    // The keys are the point names used in the table keys and are the same in the four languages.
    // They are looked up with at(), so a key missing from one language throws std::out_of_range as
    // soon as a rule asks for that point.
    w.Punten = {{"Zon", {"Zon"}},
                {"Maan", {"Maan"}},
                {"Mercurius", {"Mercurius"}},
                {"Venus", {"Venus"}},
                {"Mars", {"Mars"}},
                {"Jupiter", {"Jupiter"}},
                {"Saturnus", {"Saturnus"}},
                {"Uranus", {"Uranus"}},
                {"Neptunus", {"Neptunus"}},
                {"Pluto", {"Pluto"}},
                {"Knoop", {"Noordknoop"}},
                {"Chiron", {"Chiron"}},
                {"ZwarteMaanGemiddeld", {"Zwarte Maan"}},
                {"ZwarteMaanGecorrigeerd", {"Gecorrigeerde Zwarte Maan"}},
                {"WitteMaan", {"Witte Maan"}},
                {"Vertex", {"Vertex"}},
                {"Ceres", {"Ceres"}},
                {"Pallas", {"Pallas"}},
                {"Juno", {"Juno"}},
                {"Vesta", {"Vesta"}},
                {"Ascendant", {"Ascendant"}},
                {"Midhemel", {"Midhemel"}},
                {"ParsFortunae", {"Gelukspunt"}},
                {"NachtPars", {"Geestespunt"}}};
    // The order must follow the numeric values of Zodiac, from Ram at 0 to Vissen at 11, because a
    // sign's value is used directly as the index here.
    w.Tekens = {{{"Ram"},
                 {"Stier"},
                 {"Tweelingen"},
                 {"Kreeft"},
                 {"Leeuw"},
                 {"Maagd"},
                 {"Weegschaal"},
                 {"Schorpioen"},
                 {"Boogschutter"},
                 {"Steenbok"},
                 {"Waterman"},
                 {"Vissen"}}};
    w.Huizen = Rangtelwoorden({"[Ee]erste", "[Tt]weede", "[Dd]erde", "[Vv]ierde", "[Vv]ijfde", "[Zz]esde", "[Zz]evende",
                               "[Aa]chtste", "[Nn]egende", "[Tt]iende", "[Ee]lfde", "[Tt]waalfde"},
                              "", R"(\s+huis(?![A-Za-z]))");
    // A bare "een jaar" is not enough: it needs "dit" or "dit wordt" before it, or a word such as
    // "waarin" after it. "Een jaar waarin je groeit" places the text in the year, "na een jaar"
    // does not.
    w.Jaar = Woord("[Dd]it (solaar)?jaar|[Hh]et komende jaar|[Dd]it (wordt )?een jaar|[Ee]en jaar "
                   "(waarin|van|om|dat|met|vol|waar)|[Vv]an verjaardag tot verjaardag|[Tt]ot je volgende "
                   "verjaardag|[Hh]et hele jaar|[Dd]eze twaalf maanden");
    w.JaarUitleg = "dit solaarjaar, dit jaar, het komende jaar, een jaar waarin ...";
    // This covers fewer phrases than Jaar: "het hele jaar" satisfies a solar-return text, yet is
    // not refused in a birth-chart text.
    w.GeenJaar = R(R"(Solaar|(^|[^A-Za-z])[Dd]it jaar(?![A-Za-z]))");
    w.Aanspreking = Woord("u|uw|Uw|U");
    w.AansprekingUitleg = "Dutch speaks to the reader as je, never as u";
    // The pattern catches the term in any mix of capitals, joined, hyphenated or spaced. Only the
    // exact "solaarjaar" is then accepted, so "Solaarjaar" and "solaar-jaar" are both reported.
    w.Spelling = R("[Ss][Oo][Ll][Aa][Aa][Rr][- ]?[Jj][Aa][Aa][Rr]");
    w.GoedeSpelling = {"solaarjaar"};
    w.SpellingUitleg = "solaarjaar";
    w.Descendant = {"Descendant"};
    w.Ic = {"IC"};
    w.HogeBreedte = "hoge breedte";
    return w;
}

// Aanspreking and its explanation stay unset, because "you" makes no difference between formal and
// familiar. Stam stays false, so names must match as whole words.
Woorden Engels()
{
    Woorden w;
    // "rising" has to count as a form of the Ascendant: the opening that AscendantOpening demands
    // for fire and air signs, such as "With Leo rising", does not contain the word "Ascendant".
    // The two spellings of "corrected Black Moon" are needed because Noemt is case-sensitive.
    w.Punten = {{"Zon", {"Sun"}},
                {"Maan", {"Moon"}},
                {"Mercurius", {"Mercury"}},
                {"Venus", {"Venus"}},
                {"Mars", {"Mars"}},
                {"Jupiter", {"Jupiter"}},
                {"Saturnus", {"Saturn"}},
                {"Uranus", {"Uranus"}},
                {"Neptunus", {"Neptune"}},
                {"Pluto", {"Pluto"}},
                {"Knoop", {"North Node"}},
                {"Chiron", {"Chiron"}},
                {"ZwarteMaanGemiddeld", {"Black Moon"}},
                {"ZwarteMaanGecorrigeerd", {"corrected Black Moon", "Corrected Black Moon"}},
                {"WitteMaan", {"White Moon"}},
                {"Vertex", {"Vertex"}},
                {"Ceres", {"Ceres"}},
                {"Pallas", {"Pallas"}},
                {"Juno", {"Juno"}},
                {"Vesta", {"Vesta"}},
                {"Ascendant", {"Ascendant", "rising"}},
                {"Midhemel", {"Midheaven"}},
                {"ParsFortunae", {"Part of Fortune"}},
                {"NachtPars", {"Part of Spirit"}}};
    w.Tekens = {{{"Aries"},
                 {"Taurus"},
                 {"Gemini"},
                 {"Cancer"},
                 {"Leo"},
                 {"Virgo"},
                 {"Libra"},
                 {"Scorpio"},
                 {"Sagittarius"},
                 {"Capricorn"},
                 {"Aquarius"},
                 {"Pisces"}}};
    w.Huizen = Rangtelwoorden({"[Ff]irst", "[Ss]econd", "[Tt]hird", "[Ff]ourth", "[Ff]ifth", "[Ss]ixth", "[Ss]eventh",
                               "[Ee]ighth", "[Nn]inth", "[Tt]enth", "[Ee]leventh", "[Tt]welfth"},
                              "", R"(\s+house(?![A-Za-z]))");
    w.Jaar = Woord("[Tt]his (solar-return )?year|[Tt]his solar return|[Tt]he coming year|[Aa] year "
                   "(in which|of|to|that|with|for|when)|[Bb]irthday to birthday|[Uu]ntil your next "
                   "birthday|[Tt]hroughout the year|[Tt]hese twelve months");
    w.JaarUitleg = "this solar-return year, this year, this solar return, the coming year, a year in which ...";
    w.GeenJaar = R(R"([Ss]olar[- ]return|(^|[^A-Za-z])[Tt]his year(?![A-Za-z]))");
    // Finds the term with a space, a hyphen or nothing between its parts. "solar return year" is
    // therefore found and rejected, while "solar-return year" is found and accepted. "This solar
    // return" without "year" is not a hit.
    w.Spelling = R("[Ss]olar[ -]?[Rr]eturn[ -]?[Yy]ear");
    w.GoedeSpelling = {"solar-return year", "Solar-return year"};
    w.SpellingUitleg = "solar-return year";
    w.Descendant = {"Descendant"};
    w.Ic = {"IC"};
    w.HogeBreedte = "high latitude";
    // Dutch "vanzelf" and "schuren": things fit or connect "easily" in English, and planets chafe.
    w.Leenvertaling = R("(fit together|connect|match) of themselves|(^|[^A-Za-z])grind(s|ing)?(?![A-Za-z])");
    w.LeenvertalingUitleg = "English says 'do not fit together easily' and 'chafe', not 'of themselves' or 'grind'";
    return w;
}

Woorden Duits()
{
    Woorden w;
    // With this set, Noemt drops its check on the character after a form, so "Merkur" also finds
    // "Merkurs" and "Waage" finds "Waagen".
    w.Stam = true;
    // Stam only frees the end of a whole form. An ending inside a form, as in "Schwarze Mond" and
    // "Schwarzen Mond", has to be listed case by case.
    w.Punten = {{"Zon", {"Sonne"}},
                {"Maan", {"Mond"}},
                {"Mercurius", {"Merkur"}},
                {"Venus", {"Venus"}},
                {"Mars", {"Mars"}},
                {"Jupiter", {"Jupiter"}},
                {"Saturnus", {"Saturn"}},
                {"Uranus", {"Uranus"}},
                {"Neptunus", {"Neptun"}},
                {"Pluto", {"Pluto"}},
                {"Knoop", {"Mondknoten", "Nordknoten"}},
                {"Chiron", {"Chiron"}},
                {"ZwarteMaanGemiddeld", {"Schwarze Mond", "Schwarzen Mond", "Schwarzer Mond"}},
                {"ZwarteMaanGecorrigeerd",
                 {"korrigierte Schwarze Mond", "korrigierten Schwarzen Mond", "korrigierter Schwarzer Mond"}},
                {"WitteMaan", {"Weiße Mond", "Weißen Mond", "Weißer Mond"}},
                {"Vertex", {"Vertex"}},
                {"Ceres", {"Ceres"}},
                {"Pallas", {"Pallas"}},
                {"Juno", {"Juno"}},
                {"Vesta", {"Vesta"}},
                {"Ascendant", {"Aszendent"}},
                {"Midhemel", {"Medium Coeli", "MC"}},
                {"ParsFortunae", {"Glückspunkt"}},
                {"NachtPars", {"Geistpunkt"}}};
    // "Zwilling" is the singular so that, as the start of a word, it matches "Zwillinge" and
    // "Zwillingen" too. The messages show it in this short form.
    w.Tekens = {{{"Widder"},
                 {"Stier"},
                 {"Zwilling"},
                 {"Krebs"},
                 {"Löwe"},
                 {"Jungfrau"},
                 {"Waage"},
                 {"Skorpion"},
                 {"Schütze"},
                 {"Steinbock"},
                 {"Wassermann"},
                 {"Fische"}}};
    // The ordinals are stems and the shared ending supplies the declension: "acht" + "en" + "
    // Haus" matches "im achten Haus". The optional part in "sieb(en)?t" admits both "siebten" and
    // "siebenten".
    w.Huizen = Rangtelwoorden({"erst", "zweit", "dritt", "viert", "fünft", "sechst", "sieb(en)?t", "acht", "neunt",
                               "zehnt", "elft", "zwölft"},
                              "", R"((e|en|er|es|em)\s+Haus(es)?(?![A-Za-z]))");
    w.Jaar = Woord(
        "[Ii]n diesem (Solar)?[Jj]ahr|[Dd]ieses (Solar)?[Jj]ahr(es)?|Solarjahr|[Dd]ieses Solar(horoskop)?|[Ii]m "
        "kommenden Jahr|[Ee]in Jahr, in dem|[Vv]on Geburtstag zu Geburtstag|[Bb]is zum nächsten Geburtstag|[Dd]as "
        "kommende Jahr|[Dd]as ganze Jahr|[Dd]iese zwölf Monate");
    w.JaarUitleg = "in diesem Solarjahr, in diesem Jahr, dieses Solarhoroskop, im kommenden Jahr ...";
    // "Solar" has no word boundary, so compounds such as "Solarjahr" and "Solarhoroskop" are
    // refused in a birth-chart text as well.
    w.GeenJaar = R(R"(Solar|(^|[^A-Za-z])([Ii]n diesem|[Dd]ieses) Jahr(?![A-Za-z]))");
    // Woord matches whole words only, so each declined form is listed. A word such as "Deutung" or
    // "durch" is not a hit.
    w.Aanspreking = Woord("[Dd]u|[Dd]ich|[Dd]ir|[Dd]ein|[Dd]eine|[Dd]einen|[Dd]einer|[Dd]einem|[Dd]eines");
    w.AansprekingUitleg = "German speaks to the reader as Sie, never as du";
    // The pattern demands a hyphen or space between the parts, so the right "Solarjahr" is never a
    // hit. Each hit is an error, and GoedeSpelling can stay empty.
    w.Spelling = R("[Ss]olar[- ][Jj]ahr");
    w.SpellingUitleg = "Solarjahr";
    w.Descendant = {"Deszendent"};
    w.Ic = {"IC", "Imum Coeli"};
    w.HogeBreedte = "hohen Breiten";
    w.HoofdletterNaDubbelepunt = true;
    return w;
}

// No spelling rule and no loan-translation rule are set here, so InhoudFouten skips both for
// French.
Woorden Frans()
{
    Woorden w;
    // "Lune Noire" is also found within "Lune Noire corrigée". Naming the corrected point
    // therefore counts as naming the mean one too, but not the other way round.
    w.Punten = {{"Zon", {"Soleil"}},
                {"Maan", {"Lune"}},
                {"Mercurius", {"Mercure"}},
                {"Venus", {"Vénus"}},
                {"Mars", {"Mars"}},
                {"Jupiter", {"Jupiter"}},
                {"Saturnus", {"Saturne"}},
                {"Uranus", {"Uranus"}},
                {"Neptunus", {"Neptune"}},
                {"Pluto", {"Pluton"}},
                {"Knoop", {"Nœud Nord"}},
                {"Chiron", {"Chiron"}},
                {"ZwarteMaanGemiddeld", {"Lune Noire"}},
                {"ZwarteMaanGecorrigeerd", {"Lune Noire corrigée"}},
                {"WitteMaan", {"Lune Blanche"}},
                {"Vertex", {"Vertex"}},
                {"Ceres", {"Cérès"}},
                {"Pallas", {"Pallas"}},
                {"Juno", {"Junon"}},
                {"Vesta", {"Vesta"}},
                {"Ascendant", {"Ascendant"}},
                {"Midhemel", {"Milieu du Ciel"}},
                {"ParsFortunae", {"Part de Fortune"}},
                {"NachtPars", {"Part d'Esprit"}}};
    w.Tekens = {{{"Bélier"},
                 {"Taureau"},
                 {"Gémeaux"},
                 {"Cancer"},
                 {"Lion"},
                 {"Vierge"},
                 {"Balance"},
                 {"Scorpion"},
                 {"Sagittaire"},
                 {"Capricorne"},
                 {"Verseau"},
                 {"Poissons"}}};
    // The noun comes before the numeral here, so it goes in the leading part. The lookahead at the
    // end is essential: without it "maison VIII" would also match houses V, VI and VII, and be
    // reported as naming other houses.
    w.Huizen = Rangtelwoorden({"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"},
                              R"(maison\s+)", "(?![A-Za-z])");
    // The part "d'\\S+" stands for "d'" with any word joined to it, so "une année d'ouverture" is
    // accepted.
    w.Jaar = Woord(
        "[Cc]ette année|révolution solaire|[Ll]'année à venir|[Aa]u cours de l'année|[Dd]'un anniversaire à "
        "l'autre|prochain anniversaire|[Tt]out au long de l'année|[Uu]ne année (où|de|pour|d'\\S+)|[Pp]endant ces "
        "douze mois");
    w.JaarUitleg = "cette année, cette révolution solaire, l'année à venir, au cours de l'année ...";
    w.GeenJaar = R(R"(révolution solaire|(^|[^A-Za-z])[Cc]ette année)");
    w.Aanspreking = Woord("[Tt]u|[Tt]oi");
    w.AansprekingUitleg = "French speaks to the reader as vous, never as tu";
    w.Descendant = {"Descendant"};
    w.Ic = {"Fond du Ciel", "IC"};
    w.HogeBreedte = "hautes latitudes";
    return w;
}

const Woorden& WoordenVan(int taal)
{
    // Built once, on the first call, as compiling all these patterns is costly. The tables then
    // live until the program ends, so references into them stay valid. The order fixes the
    // language numbers: 0 Dutch, 1 English, 2 German, 3 French. The index is not checked, so taal
    // must be 0 to 3.
    static const std::array<Woorden, 4> alle = {Nederlands(), Engels(), Duits(), Frans()};
    return alle[static_cast<std::size_t>(taal)];
}

// Gathers all houses the text names, numbered from 1, so that a rule can ask both whether the
// right one is there and whether others are.
std::set<int> Huizen(const Woorden& w, const std::string& tekst)
{
    std::set<int> uit;
    for (std::size_t h = 0; h < w.Huizen.size(); ++h)
        if (std::regex_search(tekst, w.Huizen[h])) uit.insert(static_cast<int>(h) + 1);
    return uit;
}

// The sign counterpart of Huizen, but numbered from 0, as Zodiac values are. Lijst relies on that
// difference.
std::set<int> Tekens(const Woorden& w, const std::string& tekst)
{
    std::set<int> uit;
    for (std::size_t t = 0; t < w.Tekens.size(); ++t)
        if (Noemt(tekst, w.Tekens[t], w.Stam)) uit.insert(static_cast<int>(t));
    return uit;
}

// The narrative sign texts of these points never name them: they speak of the reader or of the
// area of life.
const std::vector<std::string> kVerhaalZonderPuntGeboorte = {"Ascendant", "Midhemel", "Vertex"};
// InhoudFouten uses these lists in two ways: a narrative sign text of a listed point may not name
// it, and a narrative house text may then open with the name, since the sign text before it did
// not give it. Adding a point changes both rules.
const std::vector<std::string> kVerhaalZonderPuntSolaar = {
    "Jupiter",      "Chiron",   "ZwarteMaanGemiddeld", "ZwarteMaanGecorrigeerd",
    "Vertex",       "Juno",     "Ascendant",           "Midhemel",
    "ParsFortunae", "NachtPars"};

// The birth-chart house texts of these points always name them.
const std::vector<std::string> kHuisRapportMetPunt = {"Knoop", "ZwarteMaanGecorrigeerd", "ParsFortunae", "NachtPars"};

// The opening of a birth-chart Ascendant text: the fire and air signs (even Zodiac values) in one
// form, the earth and water signs in the other.
std::string AscendantOpening(int taal, int teken, const std::string& naam)
{
    // Ram is 0 (fire), Stier 1 (earth), Tweelingen 2 (air), Kreeft 3 (water), and this repeats
    // around the circle, so the parity is enough.
    const bool vuurOfLucht = teken % 2 == 0;
    switch (taal) {
    case 1:
        // The fixed "A" fits because the odd signs, Taurus, Cancer, Virgo, Scorpio, Capricorn and
        // Pisces, all begin with a consonant.
        return vuurOfLucht ? "With " + naam + " rising" : "A " + naam + " Ascendant";
    case 2:
        // The second form leaves the sign out, so the opening only fixes the first two words and
        // the space after them. That the sign is named is still checked by the general rule for
        // sign reports.
        return vuurOfLucht ? "Mit Aszendent " + naam : "Der Aszendent ";
    case 3:
        return vuurOfLucht ? "Avec un Ascendant " + naam + "," : "L'Ascendant en " + naam;
    default:
        return vuurOfLucht ? "Met " + naam + " als Ascendant" : "De Ascendant in " + naam;
    }
}

// How many written texts of a whole table name their point, where the table fixes it.
constexpr int kHuisRapportGeboorteMetPunt = 229; // of the 264 Dutch birth-chart house reports
// TellingFouten compares with these numbers exactly. Rewriting a Dutch text so that it gains or
// loses the name of its point means changing the number along with it.
constexpr int kTekenVerhaalSolaarMetPunt = 143;  // of the 288 solar-return narrative sign texts

bool In(const std::vector<std::string>& lijst, const std::string& naam)
{
    return std::find(lijst.begin(), lijst.end(), naam) != lijst.end();
}

// Writes the set in ascending order for a message: {3, 7} becomes "3, 7" as houses, and {0, 4}
// becomes "Ram, Leeuw" as Dutch signs. An empty set gives an empty string.
std::string Lijst(const Woorden& w, const std::set<int>& s, bool tekens)
{
    std::string uit;
    for (int v : s)
        uit += (uit.empty() ? "" : ", ") + (tekens ? Eerste(w.Tekens[static_cast<std::size_t>(v)]) : std::to_string(v));
    return uit;
}

} // namespace

std::string ZonderOpmaak(std::string_view tekst)
{
    std::string uit(tekst);
    for (std::string_view tag : kTags) {
        // After an erase the rest of the text has moved up to p, so the search resumes at p
        // itself. Skipping ahead would miss the second tag in "[b][b]".
        for (std::size_t p = uit.find(tag); p != std::string::npos; p = uit.find(tag, p)) uit.erase(p, tag.size());
    }
    return uit;
}

// A sentence ends at a full stop, exclamation mark or question mark that is followed by a space
// and then by something other than a lower-case letter. "Zon. Maan." gives "Zon." and "Maan."; an
// abbreviation followed by a lower-case word does not split.
std::vector<std::string> Zinnen(std::string_view tekst)
{
    const std::u32string t = DecodeerUtf8(ZonderOpmaak(tekst));
    std::vector<std::string> uit;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char32_t c = t[i];
        if (c != U'.' && c != U'!' && c != U'?') continue;
        // Closing quotes and brackets right after the mark belong to the sentence that ends there.
        std::size_t j = i + 1;
        while (j < t.size() && (t[j] == U'"' || t[j] == U'\'' || t[j] == U')')) ++j;
        // No space means no sentence end: this skips the point in "3.5" and the first two of an
        // ellipsis. A mark at the very end also falls through here, and its sentence is added
        // after the loop.
        if (j >= t.size() || (t[j] != U' ' && t[j] != kNbsp)) continue;
        std::size_t k = j;
        while (k < t.size() && (t[k] == U' ' || t[k] == kNbsp)) ++k;
        if (k >= t.size() || IsLower(t[k])) continue;
        uit.push_back(EncodeerUtf8(t.substr(begin, j - begin)));
        begin = k;
        // The loop's own ++i then lands on k, the first character of the next sentence.
        i = k - 1;
    }
    // Adds the last sentence, or a whole text that has no closing mark. An empty text adds
    // nothing, so the result can be empty.
    if (begin < t.size()) uit.push_back(EncodeerUtf8(t.substr(begin)));
    return uit;
}

// Checks one cell of a table and returns all complaints, not just the first. Rules for the
// language come first, then those for the year, then those for the kind of table. The meaning of
// sleutel depends on that kind: point, point and aspect for pairs, point and house or sign for the
// others. An empty text is not exempt: in a solar-return table it already fails the year rule.
std::vector<std::string> InhoudFouten(const TabelDefinitie& d, const std::vector<std::string>& sleutel, int taal,
                                      int deel, const std::string& tekst)
{
    std::vector<std::string> fouten;
    // The message is an argument, so it is built even when the check passes. Whatever is used in
    // one, such as Eerste on an empty list or Lijst on an empty set, must therefore cope with
    // having nothing to show.
    auto eis = [&](bool goed, std::string wat) {
        if (!goed) fouten.push_back(std::move(wat));
    };
    const Woorden& w = WoordenVan(taal);
    const bool nl = taal == 0;
    // The phrase patterns and literal searches expect plain words in a row; a tag between two
    // words of a phrase would break the match.
    const std::string kaal = ZonderOpmaak(tekst);
    const auto zinnen = Zinnen(tekst);
    const std::string eerste = zinnen.empty() ? std::string() : zinnen.front();
    // A Kader table can hold rows for both kinds of chart, so there the second key decides. For
    // the other kinds the whole table is one or the other.
    const bool zonneReturn = d.Aard == Soort::Kader ? sleutel[1] == "ZonneReturn" : d.ZonneReturn;
    // The return type is spelled out so that the lambda gives a reference into the word table; a
    // deduced type would copy the list on each call.
    auto punt = [&](const std::string& naam) -> const std::vector<std::string>& { return w.Punten.at(naam); };

    if (!w.AansprekingUitleg.empty()) eis(!std::regex_search(kaal, w.Aanspreking), w.AansprekingUitleg);
    if (!w.LeenvertalingUitleg.empty()) eis(!std::regex_search(kaal, w.Leenvertaling), w.LeenvertalingUitleg);
    // The term of the return year is spelled one way in each language.
    if (w.Spelling) {
        // Walks through all hits, so a text that misspells the term twice gets two messages, each
        // quoting the spelling found.
        for (auto it = std::sregex_iterator(kaal.begin(), kaal.end(), *w.Spelling); it != std::sregex_iterator(); ++it)
            eis(w.GoedeSpelling.contains(it->str()),
                "the return year is written " + w.SpellingUitleg + ", not " + it->str());
    }
    // Sabian texts belong to a degree and not to a kind of chart, so neither year rule applies to
    // them.
    if (d.Aard != Soort::Sabian) {
        if (zonneReturn)
            eis(std::regex_search(kaal, w.Jaar),
                "a solar-return text places itself in the year (" + w.JaarUitleg + ")");
        else
            eis(!std::regex_search(kaal, w.GeenJaar), "a birth-chart text does not speak of the solar-return year");
    }

    switch (d.Aard) {
    case Soort::AspectPaar: {
        const std::string& a = sleutel[0];
        const std::string& b = sleutel[1];
        const std::string& soort = sleutel[2];
        const auto dubbelepunt = kaal.find(':');
        if (!zonneReturn) {
            // Without a colon, dubbelepunt is npos and substr returns the whole text. The two
            // names are then looked for anywhere in it.
            const std::string voor = kaal.substr(0, dubbelepunt);
            eis(Noemt(voor, punt(a), w.Stam) && Noemt(voor, punt(b), w.Stam),
                "before its colon the text names " + Eerste(punt(a)) + " and " + Eerste(punt(b)));
        }
        if (w.HoofdletterNaDubbelepunt && dubbelepunt != std::string::npos) {
            const std::u32string na = DecodeerUtf8(kaal.substr(dubbelepunt + 1));
            // Plain and no-break spaces after the colon are skipped before the capital is judged.
            // A text with nothing more after its colon passes.
            const auto eersteLetter = na.find_first_not_of(U" \u00A0");
            eis(eersteLetter == std::u32string::npos || IsUpper(na[eersteLetter]),
                "German goes on after the colon with a capital");
        }
        // An opposition to an angle is at the same time a conjunction with the angle across from
        // it: the Descendant for the Ascendant, the IC for the Midheaven. Pairs that start with
        // the Ascendant are left to the next rule.
        if (soort == "Oppositie" && a != "Ascendant" && (b == "Ascendant" || b == "Midhemel")) {
            const auto& hoek = b == "Ascendant" ? w.Descendant : w.Ic;
            if (nl) {
                // Dutch uses a fixed phrase, so the match is literal: a solar-return opposition to
                // the Ascendant must contain "dus conjunct je Descendant". The other languages
                // only have to name the angle.
                const std::string zin =
                    (zonneReturn ? "dus conjunct je " : "wat neerkomt op een conjunctie met je ") + Eerste(hoek);
                eis(kaal.find(zin) != std::string::npos, "an opposition to the " + b + " says '" + zin + "'");
            } else {
                eis(Noemt(kaal, hoek, w.Stam),
                    "an opposition to the " + b + " names the opposite angle, the " + Eerste(hoek));
            }
        }
        // Only the first point is tested; the message takes the second to be the Midheaven. The
        // rule thus relies on the Ascendant coming first in no other pair with these two aspects.
        if (!zonneReturn && a == "Ascendant" && (soort == "Conjunctie" || soort == "Oppositie")) {
            eis(kaal.find(w.HogeBreedte) != std::string::npos,
                "this stand of Ascendant and Midheaven is rare and occurs only at high latitudes (" + w.HogeBreedte +
                    ")");
            if (soort == "Oppositie")
                eis(Noemt(kaal, w.Ic, w.Stam), "the opposition adds that the Ascendant then lies close to the IC");
        }
        break;
    }
    case Soort::HuisRapport: {
        // The house key must be a number, as std::stoi throws on anything else.
        const int huis = std::stoi(sleutel[1]);
        const auto huizen = Huizen(w, kaal);
        eis(huizen.contains(huis), "a report text names its house (house " + std::to_string(huis) + ")");
        // The text's own house is taken out of a copy, so a missing house and a wrong extra house
        // give separate messages. A text that names only house 5 in the row of house 4 gets both.
        std::set<int> ander = huizen;
        ander.erase(huis);
        eis(ander.empty(), "names another house (" + Lijst(w, ander, false) + ")");
        // A birth-chart house text may paraphrase its point (the table's count of those that
        // name it is checked as a whole, TellingFouten), except in the rows of the node, the
        // corrected Black Moon and the lots; a solar-return one names it.
        if (zonneReturn || In(kHuisRapportMetPunt, sleutel[0]))
            eis(Noemt(kaal, punt(sleutel[0]), w.Stam), "a report text names its point: " + Eerste(punt(sleutel[0])));
        // Point, house and year must stand together in the first sentence; naming one of them
        // later in the text does not count here.
        if (zonneReturn)
            eis(Noemt(eerste, punt(sleutel[0]), w.Stam) && Huizen(w, eerste).contains(huis) &&
                    std::regex_search(eerste, w.Jaar),
                "the first sentence names the point, the house and the year");
        break;
    }
    case Soort::HuisVerhaal: {
        const auto huizen = Huizen(w, kaal);
        eis(huizen.empty(), "a narrative text never names the house (" + Lijst(w, huizen, false) + ")");
        // The narrative joins the sign text and the house text of a point into one paragraph, and
        // the sign text names the point (unless its point is one the sign texts never name): the
        // house text does not name it again straight away.
        if (!In(zonneReturn ? kVerhaalZonderPuntSolaar : kVerhaalZonderPuntGeboorte, sleutel[0]))
            eis(!OpentMet(kaal, punt(sleutel[0]), w.Stam),
                "a narrative house text follows the sign text, which names the point: it does not open with " +
                    Eerste(punt(sleutel[0])) + " again");
        break;
    }
    case Soort::TekenRapport: {
        // A key that is not a Zodiac name falls back to Ram, so its text would be judged as a text
        // about Ram.
        const int teken = static_cast<int>(EnumUitNaam<Zodiac>(sleutel[1]).value_or(Zodiac::Ram));
        const auto tekens = Tekens(w, kaal);
        eis(tekens.contains(teken),
            "a report text names its sign: " + Eerste(w.Tekens[static_cast<std::size_t>(teken)]));
        std::set<int> ander = tekens;
        ander.erase(teken);
        eis(ander.empty(), "names another sign (" + Lijst(w, ander, true) + ")");
        eis(Noemt(kaal, punt(sleutel[0]), w.Stam), "a report text names its point: " + Eerste(punt(sleutel[0])));
        // Unlike in the house reports, the year need not stand in the first sentence; the general
        // rule above accepts it anywhere in the text.
        if (zonneReturn)
            eis(Noemt(eerste, punt(sleutel[0]), w.Stam) && Tekens(w, eerste).contains(teken),
                "the first sentence names the point and the sign");
        if (!zonneReturn && sleutel[0] == "Ascendant") {
            // For sign 2 in English this is "With Gemini rising", for sign 1 "A Taurus Ascendant".
            // The text without tags must start with it to the letter, so changing AscendantOpening
            // affects all texts of that form.
            const std::string opening =
                AscendantOpening(taal, teken, Eerste(w.Tekens[static_cast<std::size_t>(teken)]));
            eis(kaal.starts_with(opening), "the Ascendant in a " +
                                               std::string(teken % 2 == 0 ? "fire or air" : "earth or water") +
                                               " sign begins '" + opening + "'");
        }
        break;
    }
    case Soort::TekenVerhaal: {
        const auto tekens = Tekens(w, kaal);
        eis(tekens.empty(), "a narrative text never names the sign (" + Lijst(w, tekens, true) + ")");
        // One English birth-chart Vertex text may name its point (TellingFouten counts it).
        const bool uitzondering = !zonneReturn && taal == 1 && sleutel[0] == "Vertex";
        // This is stricter than the rule for house narratives: the name is refused anywhere in the
        // text, not only at its opening. For points outside the list nothing is demanded here, and
        // TellingFouten compares the languages.
        if (In(zonneReturn ? kVerhaalZonderPuntSolaar : kVerhaalZonderPuntGeboorte, sleutel[0]) && !uitzondering)
            eis(!Noemt(kaal, punt(sleutel[0]), w.Stam),
                "a narrative text of this point speaks of its area of life and never names it (" +
                    Eerste(punt(sleutel[0])) + ")");
        break;
    }
    case Soort::Sabian:
    case Soort::Kader:
        (void)deel;
        break;
    }
    return fouten;
}

// Gives the smallest and largest length for a text of this table. taal picks from a list of four
// without a check, and deel matters only for the Sabian symbols.
std::pair<int, int> Lengte(const TabelDefinitie& d, int taal, int deel)
{
    // [nl, en, de, fr] where the languages differ.
    auto per = [&](std::array<std::pair<int, int>, 4> l) { return l[static_cast<std::size_t>(taal)]; };
    switch (d.Tabel) {
    case DuidingTabel::NatalAspectPairs:
        return per({{{124, 461}, {122, 420}, {138, 502}, {138, 504}}});
    case DuidingTabel::ReturnAspectPairs:
        return per({{{93, 230}, {101, 264}, {97, 273}, {102, 278}}});
    case DuidingTabel::NatalHouseReport:
    case DuidingTabel::NatalHouseNarrative:
        return {87, 480};
    case DuidingTabel::ReturnHouseReport:
        return {127, 357};
    case DuidingTabel::ReturnHouseNarrative:
        return {87, 375};
    case DuidingTabel::NatalSignReport:
        return per({{{189, 563}, {184, 536}, {205, 615}, {199, 628}}});
    case DuidingTabel::NatalSignNarrative:
        return per({{{182, 426}, {171, 417}, {187, 504}, {201, 486}}});
    case DuidingTabel::ReturnSignReport:
        return {118, 374};
    case DuidingTabel::ReturnSignNarrative:
        return {92, 335};
    case DuidingTabel::SabianSymbols:
        // The first part of a Sabian entry is the short one; other parts get the longer range.
        return deel == 0 ? std::pair{41, 166} : std::pair{118, 438};
    default:
        return {40, 400};
    }
}

// The same test that InhoudFouten applies, open to other code. An unknown point name throws, as
// the lookup uses at().
bool NoemtPunt(int taal, const std::string& punt, std::string_view tekst)
{
    const Woorden& w = WoordenVan(taal);
    return Noemt(ZonderOpmaak(tekst), w.Punten.at(punt), w.Stam);
}

// Holds the rules that a single text cannot break: how many texts of a table name their point, and
// whether the languages agree on which ones. Only the birth-chart house report and the two
// narrative sign tables have such rules; other tables, and absent ones, return no messages.
// Definitie is read first, so it must be set.
std::vector<Melding> TellingFouten(const Tabel& t)
{
    std::vector<Melding> fouten;
    const TabelDefinitie& d = *t.Definitie;
    const bool huisGeboorte = d.Tabel == DuidingTabel::NatalHouseReport;
    const bool tekenVerhaal =
        d.Tabel == DuidingTabel::NatalSignNarrative || d.Tabel == DuidingTabel::ReturnSignNarrative;
    if (!t.Aanwezig || (!huisGeboorte && !tekenVerhaal)) return fouten;
    // Only the first part of a cell is read. Rijen and d.Sleutels are used with the same index
    // throughout, so row i must belong to key i.
    auto tekst = [&](std::size_t i, int taal) -> const std::string& {
        return t.Rijen[i].Tekst[static_cast<std::size_t>(taal)][0];
    };
    auto plaats = [&](std::size_t i) { return d.Bestand + ":" + std::to_string(t.Rijen[i].Regel); };

    // The Dutch count, once every Dutch cell is written.
    const int verwacht = huisGeboorte                                   ? kHuisRapportGeboorteMetPunt
                         : d.Tabel == DuidingTabel::ReturnSignNarrative ? kTekenVerhaalSolaarMetPunt
                                                                        : -1;
    if (verwacht >= 0 && t.Talen[0]) {
        int geschreven = 0;
        int metPunt = 0;
        for (std::size_t i = 0; i < t.Rijen.size(); ++i) {
            if (tekst(i, 0).empty()) continue;
            ++geschreven;
            if (NoemtPunt(0, d.Sleutels[i][0], tekst(i, 0))) ++metPunt;
        }
        // The count is judged only once no Dutch cell is empty. With 263 of 264 house reports
        // written nothing is said, whatever the count; with all 264 written and 228 naming their
        // point, the table gets one message.
        if (geschreven == static_cast<int>(t.Rijen.size()) && metPunt != verwacht)
            fouten.push_back({d.Bestand, std::to_string(metPunt) + " of the " + std::to_string(geschreven) +
                                             " Dutch texts name their point; the table names it in " +
                                             std::to_string(verwacht) +
                                             " and speaks of it in other words in the rest"});
    }
    // The narrative sign texts name their point in the same keys in every language.
    if (d.Tabel == DuidingTabel::ReturnSignNarrative) {
        // Dutch, language 0, is the yardstick, so the loop starts at 1. A language that is not in
        // the table is skipped.
        for (int taal = 1; taal < 4; ++taal) {
            if (!t.Talen[static_cast<std::size_t>(taal)]) continue;
            for (std::size_t i = 0; i < t.Rijen.size(); ++i) {
                // A cell that is still empty in either language cannot be compared, so a
                // half-translated table gives no false differences.
                if (tekst(i, 0).empty() || tekst(i, taal).empty()) continue;
                const bool nl = NoemtPunt(0, d.Sleutels[i][0], tekst(i, 0));
                // Reported for both directions: a translation that names the point where the Dutch
                // does not, and one that leaves it out where the Dutch has it. Each message
                // carries the row's own line, unlike the totals, which concern the whole table.
                if (NoemtPunt(taal, d.Sleutels[i][0], tekst(i, taal)) != nl)
                    fouten.push_back({plaats(i), d.Sleutels[i][0] + " " + d.Sleutels[i][1] + " (" +
                                                     std::string(kDuidingTalen[static_cast<std::size_t>(taal)]) +
                                                     "): names its point where the Dutch text " +
                                                     (nl ? "does" : "does not")});
            }
        }
    }
    // Of the English birth-chart Vertex texts one names its point, no more.
    if (d.Tabel == DuidingTabel::NatalSignNarrative && t.Talen[1]) {
        // InhoudFouten lets each English birth-chart Vertex text through, since it sees one text
        // at a time and cannot tell which is the exception. This count is what keeps it to a
        // single one; none at all is accepted too.
        int metPunt = 0;
        for (std::size_t i = 0; i < t.Rijen.size(); ++i)
            if (d.Sleutels[i][0] == "Vertex" && !tekst(i, 1).empty() && NoemtPunt(1, "Vertex", tekst(i, 1))) ++metPunt;
        if (metPunt > 1)
            fouten.push_back({d.Bestand, std::to_string(metPunt) +
                                             " English Vertex texts name the Vertex; one may, the others speak of "
                                             "what befalls the reader"});
    }
    return fouten;
}

} // namespace vdv::duidingtabellen
