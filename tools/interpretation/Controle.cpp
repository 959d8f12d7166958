// The writing rules of the tables: the form of every text, what report and narrative texts
// name and never name, the year of the solar-return texts, the texts fixed word for word,
// and no text twice.

#include "Taalregels.h"
#include "Tabellen.h"
#include "Vormen.h"
#include "core/text/Unicode.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <regex>
#include <set>

namespace vdv::duidingtabellen {
namespace {

// Holds each written cell of the tables against the writing rules and sums up how far the tables
// are filled. Controleer walks through tables, languages, rows and parts, and calls CelFouten for
// a cell that has text; CelFouten checks characters, markup, sentences and length, and leaves the
// markup to Opmaak. Controleer then compares the fixed texts and the tables declared complete with
// the reference, using the index by file name built in the first pass. Faults are collected rather
// than thrown, so one run shows them together.
constexpr char32_t kNbsp = 0x00A0;

std::string Utf8(char32_t c)
{
    std::string s;
    VoegUtf8Toe(s, c);
    return s;
}

// The single space between the parts matters: the keys of the fixed texts are compared with this
// joined form.
std::string Samen(const std::vector<std::string>& s)
{
    std::string uit;
    for (const auto& d : s) uit += (uit.empty() ? "" : " ") + d;
    return uit;
}

const std::array<std::string_view, 4> kTags = {"[b]", "[/b]", "[i]", "[/i]"};

// Markup: only the narrative tables carry it, exactly one span of the kind the row asks for.
void Opmaak(const TabelDefinitie& d, const Rij& rij, const std::string& tekst, std::vector<std::string>& fouten)
{
    const bool verhaal = d.Aard == Soort::HuisVerhaal || d.Aard == Soort::TekenVerhaal;
    // A narrative row without an "opmaak" value is treated like "-": no markup allowed.
    const std::string soort = verhaal && rij.Vorm.count("opmaak") ? rij.Vorm.at("opmaak") : "-";
    std::vector<std::pair<std::size_t, std::string_view>> tags;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] != '[' && tekst[i] != ']') continue;
        bool tag = false;
        for (std::string_view t : kTags) {
            if (tekst.compare(i, t.size(), t) == 0) {
                tags.emplace_back(i, t);
                // Moves to the tag's own closing bracket, and the loop's ++i steps past it.
                // Without this, that ']' would be taken for a stray bracket.
                i += t.size() - 1;
                tag = true;
                break;
            }
        }
        if (!tag) {
            fouten.push_back("a bracket that is no markup tag ([b] [/b] [i] [/i])");
            return;
        }
    }
    if (!verhaal) {
        if (!tags.empty()) fouten.push_back("report, pair, Sabian and framing texts carry no markup");
        return;
    }
    if (soort == "-") {
        if (!tags.empty()) fouten.push_back("this key carries no markup (opmaak -)");
        return;
    }
    const std::string open = "[" + soort + "]";
    const std::string dicht = "[/" + soort + "]";
    // The tags are in text order, so this also rejects a span that closes before it opens: in
    // "[/b]x[b]" the first tag is "[/b]".
    if (tags.size() != 2 || tags[0].second != open || tags[1].second != dicht) {
        fouten.push_back("this key carries exactly one " + open + " ... " + dicht + " span and no other tag");
        return;
    }
    // In "Zon [b]in Ram[/b]." the tags stand at 4 and 13, so the span starts at 4 + 3 = 7 and runs
    // 13 - 4 - 3 = 6 bytes: "in Ram".
    const std::string binnen = tekst.substr(tags[0].first + open.size(), tags[1].first - tags[0].first - open.size());
    if (binnen.empty() || binnen.front() == ' ' || binnen.back() == ' ')
        fouten.push_back("the span holds words and begins and ends on them, not on a blank");
}

} // namespace

int TelZinnen(std::string_view tekst)
{
    return static_cast<int>(Zinnen(tekst).size());
}

// The cell must hold text, since the first and last characters are read without a test; Controleer
// skips empty cells for that reason. The index serves both Rijen and Sleutels, so row and key must
// stand at the same position. Language 0 is Dutch, the measure for the translations.
std::vector<std::string> CelFouten(const Tabel& tabel, std::size_t index, int taal, int deel)
{
    std::vector<std::string> fouten;
    const TabelDefinitie& d = *tabel.Definitie;
    const Rij& rij = tabel.Rijen[index];
    const std::string& tekst = rij.Tekst[static_cast<std::size_t>(taal)][static_cast<std::size_t>(deel)];
    const bool frans = kDuidingTalen[static_cast<std::size_t>(taal)] == "fr";

    // Comes before the decoding and ends the check alone, as the rules below need readable
    // characters.
    if (!IsGeldigeUtf8(tekst)) return {"the text is not valid UTF-8"};
    // Works on code points, so that t[i - 1] and t[i + 1] are whole characters; U+00A0 takes two
    // bytes in tekst.
    const std::u32string t = DecodeerUtf8(tekst);
    if (t.front() == U' ' || t.back() == U' ' || tekst.find("  ") != std::string::npos)
        fouten.push_back("leading, trailing or doubled blanks");
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char32_t c = t[i];
        switch (c) {
        case U'{':
        case U'}':
            fouten.push_back("braces: the texts hold no placeholders");
            break;
        case 0x2018:
        case 0x2019:
        case 0x201A:
        case 0x201B:
        case 0x00B4:
        case U'`':
            fouten.push_back("a typographic apostrophe (" + Utf8(c) + "); write the straight '");
            break;
        case 0x201C:
        case 0x201D:
        case 0x201E:
        case 0x00AB:
        case 0x00BB:
        case 0x2039:
        case 0x203A:
            fouten.push_back("a typographic quotation mark (" + Utf8(c) + ")");
            break;
        case 0x2013:
        case 0x2014:
        case 0x2026:
            fouten.push_back("a typographic dash or ellipsis (" + Utf8(c) + ")");
            break;
        case U':':
        case U';':
        case U'?':
        case U'!':
            // An ordinary space does not satisfy this rule, nor does a mark at the very start of
            // the text.
            if (frans && (i == 0 || t[i - 1] != kNbsp))
                fouten.push_back(std::string("French puts a no-break space (U+00A0) before '") + static_cast<char>(c) +
                                 "'");
            if (!frans && i > 0 && (t[i - 1] == U' ' || t[i - 1] == kNbsp))
                fouten.push_back(std::string("no space before '") + static_cast<char>(c) + "'");
            break;
        case kNbsp:
            // The counterpart of the rule for the marks above: there the mark asks for the space,
            // here the space asks for the mark. Outside French the character is a fault wherever
            // it stands, so a Dutch text with one before ':' gets two messages.
            if (!frans || i + 1 >= t.size() ||
                (t[i + 1] != U':' && t[i + 1] != U';' && t[i + 1] != U'?' && t[i + 1] != U'!'))
                fouten.push_back("a no-break space stands only before a French ':', ';', '?' or '!'");
            break;
        default:
            if (IsControl(c) || c == 0x202F || c == 0x200B) fouten.push_back("a control or invisible character");
        }
    }
    // The plain-keyboard stand-ins of the forbidden dash, ellipsis and quotation marks, and
    // abbreviations with a full stop, which would also break the sentence count.
    if (tekst.find(" - ") != std::string::npos || tekst.find("--") != std::string::npos)
        fouten.push_back("a dash written with hyphens");
    if (tekst.find("...") != std::string::npos) fouten.push_back("an ellipsis written with full stops");
    if (tekst.find('"') != std::string::npos) fouten.push_back("a straight quotation mark");
    // The character before the abbreviation must not be a letter, so that word endings do not
    // match: "ca." is caught, "circa." is not. Static, so the pattern is built only once.
    static const std::regex afkorting(
        R"((^|[^A-Za-z])(([A-Za-z]\.){2}|(etc|bijv|enz|evt|resp|vgl|ca|cf|usw|bzw|Mr|Mrs|Dr|St|Nr|nr)\.|p\. ?ex\.))");
    if (std::regex_search(tekst, afkorting)) fouten.push_back("an abbreviation with a full stop");
    Opmaak(d, rij, tekst, fouten);
    // A closing tag at the end is taken off a copy first, so that "[b]Tekst.[/b]" counts as ending
    // with a full stop.
    std::string eind = tekst;
    for (std::string_view tag : {std::string_view("[/b]"), std::string_view("[/i]")})
        if (eind.size() >= tag.size() && eind.compare(eind.size() - tag.size(), tag.size(), tag) == 0)
            eind.resize(eind.size() - tag.size());
    if (eind.empty() || eind.back() != '.') fouten.push_back("the text ends with a full stop");

    // Sentences: as the row's form column says; a translation keeps the Dutch count.
    const int zinnen = TelZinnen(tekst);
    // The first part of a Sabian text takes exactly one sentence, whatever the row's form column
    // says.
    const bool beeld = d.Aard == Soort::Sabian && deel == 0;
    const auto bereik = beeld ? std::optional<ZinBereik>(ZinBereik{1, 1})
                              : LeesZinBereik(rij.Vorm.count("zinnen") ? rij.Vorm.at("zinnen") : "");
    // No range means no check on the number itself; the comparison with the Dutch text below still
    // applies.
    if (bereik && (zinnen < bereik->Min || zinnen > bereik->Max)) {
        fouten.push_back(std::to_string(zinnen) + " sentences where the key takes " +
                         (bereik->Min == bereik->Max
                              ? std::to_string(bereik->Min)
                              : std::to_string(bereik->Min) + " to " + std::to_string(bereik->Max)));
    }
    const std::string& nl = rij.Tekst[0][static_cast<std::size_t>(deel)];
    // Skipped while the Dutch cell is empty, so a translation may be written first.
    if (taal != 0 && !nl.empty() && TelZinnen(nl) != zinnen)
        fouten.push_back(std::to_string(zinnen) + " sentences where the Dutch text has " +
                         std::to_string(TelZinnen(nl)));

    if (d.Aard == Soort::AspectPaar) {
        const auto dubbelepunten = static_cast<int>(std::count(tekst.begin(), tekst.end(), ':'));
        // Only the value "0" forbids the colon; a missing column or another value asks for exactly
        // one.
        const int verwacht = rij.Vorm.count("dubbelepunt") ? (rij.Vorm.at("dubbelepunt") == "0" ? 0 : 1) : 1;
        if (dubbelepunten != verwacht)
            fouten.push_back(std::to_string(dubbelepunten) + " colons where the key takes " + std::to_string(verwacht));
    }

    const auto [min, max] = Lengte(d, taal, deel);
    // Measured in code points without markup: "é" counts as one and the tags as nothing.
    const auto lengte = static_cast<int>(DecodeerUtf8(ZonderOpmaak(tekst)).size());
    if (lengte < min || lengte > max)
        fouten.push_back(std::to_string(lengte) + " characters; this table's texts run from " + std::to_string(min) +
                         " to " + std::to_string(max));
    const auto inhoud = InhoudFouten(d, d.Sleutels[index], taal, deel, tekst);
    fouten.insert(fouten.end(), inhoud.begin(), inhoud.end());
    return fouten;
}

Uitslag Controleer(const std::vector<Tabel>& tabellen, const Referentie& referentie)
{
    Uitslag u;
    u.Fouten = referentie.Fouten;
    u.Volledig = true;
    // Shared by all tables, languages and parts, so a translation left equal to the Dutch text is
    // reported too.
    std::map<std::string, std::string> gezien; // text -> where
    std::map<std::string, const Tabel*> perBestand;
    for (const Tabel& t : tabellen) {
        const TabelDefinitie& d = *t.Definitie;
        // Entered before the test for presence, so that a fixed text of a missing table is passed
        // over later instead of being reported as an unknown table. The pointer refers to the
        // caller's vector, which outlives this call.
        perBestand[d.Bestand] = &t;
        if (!t.Aanwezig) {
            u.Stand.push_back(d.Bestand + ": missing");
            u.Volledig = false;
            continue;
        }
        u.Fouten.insert(u.Fouten.end(), t.Fouten.begin(), t.Fouten.end());
        const auto vormen = ControleerVormen(t);
        u.Fouten.insert(u.Fouten.end(), vormen.begin(), vormen.end());
        const auto tellingen = TellingFouten(t);
        u.Fouten.insert(u.Fouten.end(), tellingen.begin(), tellingen.end());
        for (int taal = 0; taal < 4; ++taal) {
            if (!t.Talen[static_cast<std::size_t>(taal)]) continue;
            const std::size_t cellen = t.Rijen.size() * d.Delen.size();
            std::size_t geschreven = 0;
            for (std::size_t i = 0; i < t.Rijen.size(); ++i) {
                for (int deel = 0; deel < static_cast<int>(d.Delen.size()); ++deel) {
                    const std::string& tekst =
                        t.Rijen[i].Tekst[static_cast<std::size_t>(taal)][static_cast<std::size_t>(deel)];
                    // An empty cell is not a fault here; it only lowers the count in Stand.
                    if (tekst.empty()) continue;
                    ++geschreven;
                    const std::string plaats = d.Bestand + ":" + std::to_string(t.Rijen[i].Regel);
                    const std::string wat = Samen(d.Sleutels[i]) + " (" + TekstKolom(d, taal, deel) + ")";
                    for (const auto& f : CelFouten(t, i, taal, deel)) u.Fouten.push_back({plaats, wat + ": " + f});
                    // The first place stays in the map, so a third copy also points to the first
                    // one.
                    const auto [it, nieuw] = gezien.emplace(tekst, plaats + " " + wat);
                    if (!nieuw) u.Fouten.push_back({plaats, wat + ": the same text as " + it->second});
                }
            }
            u.Stand.push_back(d.Bestand + " " + std::string(kDuidingTalen[static_cast<std::size_t>(taal)]) + ": " +
                              std::to_string(geschreven) + " of " + std::to_string(cellen) + " written");
            // At this point only Dutch cells decide; unwritten translations show in Stand but
            // leave Volledig as it is.
            if (taal == 0 && geschreven != cellen) u.Volledig = false;
        }
    }

    // The texts fixed word for word.
    for (const VasteTekst& v : referentie.Vast) {
        const std::string plaats = "reference/quoted.tsv:" + std::to_string(v.Regel);
        const auto bt = perBestand.find(v.Bestand);
        if (bt == perBestand.end()) {
            u.Fouten.push_back({plaats, "no table " + v.Bestand});
            continue;
        }
        const Tabel& t = *bt->second;
        const TabelDefinitie& d = *t.Definitie;
        std::optional<std::size_t> index;
        for (std::size_t i = 0; i < d.Sleutels.size(); ++i)
            if (Samen(d.Sleutels[i]) == v.Sleutel) index = i;
        std::optional<std::pair<int, int>> kolom;
        for (int taal = 0; taal < 4; ++taal)
            for (int deel = 0; deel < static_cast<int>(d.Delen.size()); ++deel)
                if (TekstKolom(d, taal, deel) == v.Kolom) kolom = std::pair{taal, deel};
        // A key or column the definition does not know is a fault of the reference, so it is
        // reported at the reference's own line.
        if (!index || !kolom) {
            u.Fouten.push_back({plaats, "no key '" + v.Sleutel + "' or column " + v.Kolom + " in " + v.Bestand});
            continue;
        }
        // Key and column are valid but there is nothing to compare yet, which is no fault; the
        // same goes for an empty cell below.
        if (!t.Aanwezig || !t.Talen[static_cast<std::size_t>(kolom->first)]) continue;
        const Rij& rij = t.Rijen[*index];
        const std::string& tekst =
            rij.Tekst[static_cast<std::size_t>(kolom->first)][static_cast<std::size_t>(kolom->second)];
        if (tekst.empty()) continue;
        // With AlleenBegin only the opening is fixed: "De Zon" accepts "De Zon staat hoog." but
        // not the shorter "De". Otherwise the whole cell must match byte for byte, markup
        // included.
        const bool goed = v.AlleenBegin ? tekst.compare(0, v.Tekst.size(), v.Tekst) == 0 : tekst == v.Tekst;
        if (!goed) {
            u.Fouten.push_back(
                {d.Bestand + ":" + std::to_string(rij.Regel),
                 v.Sleutel + " (" + v.Kolom +
                     "): " + (v.AlleenBegin ? "the text begins exactly with: " : "the text is fixed as: ") + v.Tekst});
        }
    }

    // The tables declared complete.
    for (const auto& [bestand, taal] : referentie.Volledig) {
        const auto bt = perBestand.find(bestand);
        const auto ti = std::find(kDuidingTalen.begin(), kDuidingTalen.end(), taal);
        if (bt == perBestand.end() || ti == kDuidingTalen.end()) {
            u.Fouten.push_back({"reference/complete.tsv", "no table " + bestand + " or language " + taal});
            continue;
        }
        const Tabel& t = *bt->second;
        const auto l = static_cast<std::size_t>(ti - kDuidingTalen.begin());
        // Counts cells, not rows. When the language is absent from the table each cell counts as
        // empty: 3 rows of 2 parts give 6.
        std::size_t leeg = 0;
        for (const Rij& r : t.Rijen)
            for (std::size_t deel = 0; deel < t.Definitie->Delen.size(); ++deel)
                if (!t.Talen[l] || r.Tekst[l][deel].empty()) ++leeg;
        if (leeg != 0)
            u.Fouten.push_back({bestand, std::to_string(leeg) + " cells of " + taal +
                                             " are empty in a table that is "
                                             "declared complete"});
    }
    return u;
}

} // namespace vdv::duidingtabellen
