// The writing rules of the tables: the form of every text, what report and narrative texts
// name and never name, the year of the solar-return texts, the texts fixed word for word,
// and no text twice.

#include "Tabellen.h"
#include "Vormen.h"
#include "core/enums/Zodiac.h"
#include "core/text/Unicode.h"
#include "core/text/Utf8.h"

#include <regex>
#include <set>

namespace vdv::duidingtabellen {
namespace {

constexpr char32_t kNbsp = 0x00A0;

std::string Utf8(char32_t c)
{
    std::string s;
    VoegUtf8Toe(s, c);
    return s;
}

std::string Samen(const std::vector<std::string>& s)
{
    std::string uit;
    for (const auto& d : s) uit += (uit.empty() ? "" : " ") + d;
    return uit;
}

const std::array<std::string_view, 4> kTags = {"[b]", "[/b]", "[i]", "[/i]"};

std::string ZonderOpmaak(std::string_view tekst)
{
    std::string uit(tekst);
    for (std::string_view tag : kTags) {
        for (std::size_t p = uit.find(tag); p != std::string::npos; p = uit.find(tag, p)) uit.erase(p, tag.size());
    }
    return uit;
}

// The sentences of a text without its markup.
std::vector<std::string> Zinnen(std::string_view tekst)
{
    const std::u32string t = DecodeerUtf8(ZonderOpmaak(tekst));
    std::vector<std::string> uit;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char32_t c = t[i];
        if (c != U'.' && c != U'!' && c != U'?') continue;
        std::size_t j = i + 1;
        while (j < t.size() && (t[j] == U'"' || t[j] == U'\'' || t[j] == U')')) ++j;
        if (j >= t.size() || (t[j] != U' ' && t[j] != kNbsp)) continue;
        std::size_t k = j;
        while (k < t.size() && (t[k] == U' ' || t[k] == kNbsp)) ++k;
        if (k >= t.size() || IsLower(t[k])) continue;
        uit.push_back(EncodeerUtf8(t.substr(begin, j - begin)));
        begin = k;
        i = k - 1;
    }
    if (begin < t.size()) uit.push_back(EncodeerUtf8(t.substr(begin)));
    return uit;
}

// --- Dutch words ---------------------------------------------------------------------------

// How the report texts name a point (also the pair texts).
std::string NlPuntNaam(const std::string& punt)
{
    static const std::map<std::string, std::string> namen = {
        {"Knoop", "Noordknoop"},
        {"ZwarteMaanGemiddeld", "Zwarte Maan"},
        {"ZwarteMaanGecorrigeerd", "Gecorrigeerde Zwarte Maan"},
        {"WitteMaan", "Witte Maan"},
        {"ParsFortunae", "Gelukspunt"},
        {"NachtPars", "Geestespunt"},
    };
    const auto it = namen.find(punt);
    return it == namen.end() ? punt : it->second;
}

const std::array<std::string, 12> kNlTekens = {"Ram",          "Stier",    "Tweelingen", "Kreeft",
                                               "Leeuw",        "Maagd",    "Weegschaal", "Schorpioen",
                                               "Boogschutter", "Steenbok", "Waterman",   "Vissen"};
const std::array<std::string, 12> kNlRangtelwoorden = {"eerste",  "tweede",  "derde",   "vierde", "vijfde", "zesde",
                                                       "zevende", "achtste", "negende", "tiende", "elfde",  "twaalfde"};

// Whether the text holds the word (or words) as a whole: no letter or digit right before or after.
bool HeeftWoord(const std::string& tekst, const std::string& woord)
{
    const std::u32string t = DecodeerUtf8(tekst);
    const std::u32string w = DecodeerUtf8(woord);
    for (std::size_t p = t.find(w); p != std::u32string::npos; p = t.find(w, p + 1)) {
        const bool voor = p == 0 || !IsLetterOrDigit(t[p - 1]);
        const bool na = p + w.size() == t.size() || !IsLetterOrDigit(t[p + w.size()]);
        if (voor && na) return true;
    }
    return false;
}

// The houses a Dutch text names: "het vierde huis", "4e huis", "huis 4".
std::set<int> NlHuizen(const std::string& tekst)
{
    std::set<int> uit;
    for (int h = 0; h < 12; ++h) {
        std::string w = kNlRangtelwoorden[static_cast<std::size_t>(h)];
        const std::regex r("(^|[^A-Za-z])[" + std::string(1, static_cast<char>(w[0] - 'a' + 'A')) + w[0] + "]" +
                           w.substr(1) + "\\s+huis(?![A-Za-z])");
        if (std::regex_search(tekst, r)) uit.insert(h + 1);
    }
    static const std::regex cijfer1(R"((^|[^0-9])([0-9]{1,2})e\s+huis(?![A-Za-z]))");
    static const std::regex cijfer2(R"((^|[^A-Za-z])huis\s+([0-9]{1,2})(?![0-9]))");
    for (const auto* r : {&cijfer1, &cijfer2}) {
        for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), *r); it != std::sregex_iterator(); ++it)
            uit.insert(std::stoi((*it)[2].str()));
    }
    return uit;
}

std::set<int> NlTekens(const std::string& tekst)
{
    std::set<int> uit;
    for (int t = 0; t < 12; ++t)
        if (HeeftWoord(tekst, kNlTekens[static_cast<std::size_t>(t)])) uit.insert(t);
    return uit;
}

bool NlHeeftJaar(const std::string& tekst)
{
    static const std::regex jaar(
        R"((^|[^A-Za-z])([Dd]it (Solaar-)?jaar|[Hh]et komende jaar|[Dd]it (wordt )?een jaar|[Ee]en jaar (waarin|van|om|dat|met|vol|waar)|[Vv]an verjaardag tot verjaardag|[Tt]ot je volgende verjaardag|[Hh]et hele jaar|[Dd]eze twaalf maanden)(?![A-Za-z]))");
    return std::regex_search(tekst, jaar);
}

struct NlRegels {
    std::vector<std::string> Fouten;
    void Eis(bool goed, std::string tekst)
    {
        if (!goed) Fouten.push_back(std::move(tekst));
    }
};

std::string Lijst(const std::set<int>& s, bool tekens)
{
    std::string uit;
    for (int v : s)
        uit += (uit.empty() ? "" : ", ") + (tekens ? kNlTekens[static_cast<std::size_t>(v)] : std::to_string(v));
    return uit;
}

void NlInhoud(const TabelDefinitie& d, const std::vector<std::string>& sleutel, int deel, const std::string& tekst,
              NlRegels& r)
{
    const std::string kaal = ZonderOpmaak(tekst);
    const auto zinnen = Zinnen(tekst);
    const std::string eerste = zinnen.empty() ? std::string() : zinnen.front();
    bool zonneReturn = d.ZonneReturn;
    if (d.Aard == Soort::Kader) zonneReturn = sleutel[1] == "ZonneReturn";

    static const std::regex formeel(R"((^|[^A-Za-z])(u|uw|Uw|U)(?![A-Za-z]))");
    r.Eis(!std::regex_search(kaal, formeel), "Dutch speaks to the reader as je, never as u");

    // The solar-return term is spelled one way; the birth-chart texts never speak of the year.
    static const std::regex solaarVorm(R"([Ss][Oo][Ll][Aa][Aa][Rr][- ]?[Jj][Aa][Aa][Rr])");
    for (auto it = std::sregex_iterator(kaal.begin(), kaal.end(), solaarVorm); it != std::sregex_iterator(); ++it)
        r.Eis(it->str() == "Solaar-jaar", "the solar-return year is written Solaar-jaar, not " + it->str());
    const bool metJaar = d.Aard != Soort::Sabian;
    if (metJaar && zonneReturn) {
        r.Eis(NlHeeftJaar(kaal), "a solar-return text places itself in the year (dit Solaar-jaar, dit jaar, het "
                                 "komende jaar, een jaar waarin ...)");
    } else if (metJaar) {
        static const std::regex ditJaar(R"((^|[^A-Za-z])[Dd]it jaar(?![A-Za-z]))");
        r.Eis(kaal.find("Solaar") == std::string::npos && !std::regex_search(kaal, ditJaar),
              "a birth-chart text does not speak of the solar-return year (Solaar-jaar, dit jaar)");
    }

    switch (d.Aard) {
    case Soort::AspectPaar: {
        const std::string& a = sleutel[0];
        const std::string& b = sleutel[1];
        const std::string& soort = sleutel[2];
        if (!zonneReturn) {
            const std::string voor = kaal.substr(0, kaal.find(':'));
            r.Eis(HeeftWoord(voor, NlPuntNaam(a)) && HeeftWoord(voor, NlPuntNaam(b)),
                  "before its colon the text names " + NlPuntNaam(a) + " and " + NlPuntNaam(b));
        }
        if (soort == "Oppositie" && a != "Ascendant" && (b == "Ascendant" || b == "Midhemel")) {
            const std::string hoek = b == "Ascendant" ? "Descendant" : "IC";
            const std::string zin =
                zonneReturn ? "dus conjunct je " + hoek : "wat neerkomt op een conjunctie met je " + hoek;
            r.Eis(kaal.find(zin) != std::string::npos, "an opposition to the " + b + " says '" + zin + "'");
        }
        if (!zonneReturn && a == "Ascendant" && (soort == "Conjunctie" || soort == "Oppositie")) {
            r.Eis(kaal.find("hoge breedte") != std::string::npos,
                  "this stand of Ascendant and Midhemel is rare and occurs only at high latitudes (hoge "
                  "breedtegraden)");
            if (soort == "Oppositie")
                r.Eis(HeeftWoord(kaal, "IC"), "the opposition adds that the Ascendant then lies close to the IC");
        }
        break;
    }
    case Soort::HuisRapport: {
        const int huis = std::stoi(sleutel[1]);
        const auto huizen = NlHuizen(kaal);
        r.Eis(huizen.contains(huis),
              "a report text names its house: het " + kNlRangtelwoorden[static_cast<std::size_t>(huis - 1)] + " huis");
        std::set<int> ander = huizen;
        ander.erase(huis);
        r.Eis(ander.empty(), "names another house (" + Lijst(ander, false) + ")");
        const std::string naam = NlPuntNaam(sleutel[0]);
        r.Eis(HeeftWoord(kaal, naam), "a report text names its point: " + naam);
        if (zonneReturn) {
            r.Eis(HeeftWoord(eerste, naam) && NlHuizen(eerste).contains(huis) && NlHeeftJaar(eerste),
                  "the first sentence names the point, the house and the year");
        }
        break;
    }
    case Soort::HuisVerhaal: {
        const auto huizen = NlHuizen(kaal);
        r.Eis(huizen.empty(), "a narrative text never names the house (" + Lijst(huizen, false) + ")");
        break;
    }
    case Soort::TekenRapport: {
        const int teken = static_cast<int>(EnumUitNaam<Zodiac>(sleutel[1]).value_or(Zodiac::Ram));
        const auto tekens = NlTekens(kaal);
        const std::string naam = NlPuntNaam(sleutel[0]);
        r.Eis(tekens.contains(teken), "a report text names its sign: " + sleutel[1]);
        std::set<int> ander = tekens;
        ander.erase(teken);
        r.Eis(ander.empty(), "names another sign (" + Lijst(ander, true) + ")");
        r.Eis(HeeftWoord(kaal, naam), "a report text names its point: " + naam);
        if (zonneReturn)
            r.Eis(HeeftWoord(eerste, naam) && NlTekens(eerste).contains(teken),
                  "the first sentence names the point and the sign");
        break;
    }
    case Soort::TekenVerhaal: {
        const auto tekens = NlTekens(kaal);
        r.Eis(tekens.empty(), "a narrative text never names the sign (" + Lijst(tekens, true) + ")");
        break;
    }
    case Soort::Sabian:
    case Soort::Kader:
        (void)deel;
        break;
    }
}

// Lengths of the Dutch texts, in characters without markup.
std::pair<int, int> NlLengte(const TabelDefinitie& d, int deel)
{
    switch (d.Tabel) {
    case DuidingTabel::NatalAspectPairs:
        return {124, 461};
    case DuidingTabel::ReturnAspectPairs:
        return {93, 230};
    case DuidingTabel::NatalHouseReport:
    case DuidingTabel::NatalHouseNarrative:
        return {87, 480};
    case DuidingTabel::ReturnHouseReport:
        return {127, 357};
    case DuidingTabel::ReturnHouseNarrative:
        return {87, 375};
    case DuidingTabel::NatalSignReport:
        return {189, 563};
    case DuidingTabel::NatalSignNarrative:
        return {182, 426};
    case DuidingTabel::ReturnSignReport:
        return {118, 374};
    case DuidingTabel::ReturnSignNarrative:
        return {92, 335};
    case DuidingTabel::SabianSymbols:
        return deel == 0 ? std::pair{41, 166} : std::pair{118, 438};
    default:
        return {40, 400};
    }
}

// Markup: only the narrative tables carry it, exactly one span of the kind the row asks for.
void Opmaak(const TabelDefinitie& d, const Rij& rij, const std::string& tekst, std::vector<std::string>& fouten)
{
    const bool verhaal = d.Aard == Soort::HuisVerhaal || d.Aard == Soort::TekenVerhaal;
    const std::string soort = verhaal && rij.Vorm.count("opmaak") ? rij.Vorm.at("opmaak") : "-";
    std::vector<std::pair<std::size_t, std::string_view>> tags;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] != '[' && tekst[i] != ']') continue;
        bool tag = false;
        for (std::string_view t : kTags) {
            if (tekst.compare(i, t.size(), t) == 0) {
                tags.emplace_back(i, t);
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
    if (tags.size() != 2 || tags[0].second != open || tags[1].second != dicht) {
        fouten.push_back("this key carries exactly one " + open + " ... " + dicht + " span and no other tag");
        return;
    }
    const std::string binnen = tekst.substr(tags[0].first + open.size(), tags[1].first - tags[0].first - open.size());
    if (binnen.empty() || binnen.front() == ' ' || binnen.back() == ' ')
        fouten.push_back("the span holds words and begins and ends on them, not on a blank");
}

} // namespace

int TelZinnen(std::string_view tekst)
{
    return static_cast<int>(Zinnen(tekst).size());
}

std::vector<std::string> CelFouten(const Tabel& tabel, std::size_t index, int taal, int deel)
{
    std::vector<std::string> fouten;
    const TabelDefinitie& d = *tabel.Definitie;
    const Rij& rij = tabel.Rijen[index];
    const std::string& tekst = rij.Tekst[static_cast<std::size_t>(taal)][static_cast<std::size_t>(deel)];
    const bool frans = kDuidingTalen[static_cast<std::size_t>(taal)] == "fr";

    if (!IsGeldigeUtf8(tekst)) return {"the text is not valid UTF-8"};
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
            if (frans && (i == 0 || t[i - 1] != kNbsp))
                fouten.push_back(std::string("French puts a no-break space (U+00A0) before '") + static_cast<char>(c) +
                                 "'");
            if (!frans && i > 0 && (t[i - 1] == U' ' || t[i - 1] == kNbsp))
                fouten.push_back(std::string("no space before '") + static_cast<char>(c) + "'");
            break;
        case kNbsp:
            if (!frans || i + 1 >= t.size() || (t[i + 1] != U':' && t[i + 1] != U';' && t[i + 1] != U'?'))
                fouten.push_back("a no-break space stands only before a French ':', ';' or '?'");
            break;
        default:
            if (IsControl(c) || c == 0x202F || c == 0x200B) fouten.push_back("a control or invisible character");
        }
    }
    Opmaak(d, rij, tekst, fouten);
    std::string eind = tekst;
    for (std::string_view tag : {std::string_view("[/b]"), std::string_view("[/i]")})
        if (eind.size() >= tag.size() && eind.compare(eind.size() - tag.size(), tag.size(), tag) == 0)
            eind.resize(eind.size() - tag.size());
    if (eind.empty() || eind.back() != '.') fouten.push_back("the text ends with a full stop");

    // Sentences: as the row's form column says; a translation keeps the Dutch count.
    const int zinnen = TelZinnen(tekst);
    const bool beeld = d.Aard == Soort::Sabian && deel == 0;
    const auto bereik = beeld ? std::optional<ZinBereik>(ZinBereik{1, 1})
                              : LeesZinBereik(rij.Vorm.count("zinnen") ? rij.Vorm.at("zinnen") : "");
    if (bereik && (zinnen < bereik->Min || zinnen > bereik->Max)) {
        fouten.push_back(std::to_string(zinnen) + " sentences where the key takes " +
                         (bereik->Min == bereik->Max
                              ? std::to_string(bereik->Min)
                              : std::to_string(bereik->Min) + " to " + std::to_string(bereik->Max)));
    }
    const std::string& nl = rij.Tekst[0][static_cast<std::size_t>(deel)];
    if (taal != 0 && !nl.empty() && TelZinnen(nl) != zinnen)
        fouten.push_back(std::to_string(zinnen) + " sentences where the Dutch text has " +
                         std::to_string(TelZinnen(nl)));

    if (d.Aard == Soort::AspectPaar) {
        const auto dubbelepunten = static_cast<int>(std::count(tekst.begin(), tekst.end(), ':'));
        const int verwacht = rij.Vorm.count("dubbelepunt") ? (rij.Vorm.at("dubbelepunt") == "0" ? 0 : 1) : 1;
        if (dubbelepunten != verwacht)
            fouten.push_back(std::to_string(dubbelepunten) + " colons where the key takes " + std::to_string(verwacht));
    }

    if (taal == 0) {
        const auto [min, max] = NlLengte(d, deel);
        const auto lengte = static_cast<int>(DecodeerUtf8(ZonderOpmaak(tekst)).size());
        if (lengte < min || lengte > max)
            fouten.push_back(std::to_string(lengte) + " characters; this table's texts run from " +
                             std::to_string(min) + " to " + std::to_string(max));
        NlRegels r;
        NlInhoud(d, d.Sleutels[index], deel, tekst, r);
        fouten.insert(fouten.end(), r.Fouten.begin(), r.Fouten.end());
    }
    return fouten;
}

Uitslag Controleer(const std::vector<Tabel>& tabellen, const Referentie& referentie)
{
    Uitslag u;
    u.Fouten = referentie.Fouten;
    u.Volledig = true;
    std::map<std::string, std::string> gezien; // text -> where
    std::map<std::string, const Tabel*> perBestand;
    for (const Tabel& t : tabellen) {
        const TabelDefinitie& d = *t.Definitie;
        perBestand[d.Bestand] = &t;
        if (!t.Aanwezig) {
            u.Stand.push_back(d.Bestand + ": missing");
            u.Volledig = false;
            continue;
        }
        u.Fouten.insert(u.Fouten.end(), t.Fouten.begin(), t.Fouten.end());
        const auto vormen = ControleerVormen(t);
        u.Fouten.insert(u.Fouten.end(), vormen.begin(), vormen.end());
        for (int taal = 0; taal < 4; ++taal) {
            if (!t.Talen[static_cast<std::size_t>(taal)]) continue;
            const std::size_t cellen = t.Rijen.size() * d.Delen.size();
            std::size_t geschreven = 0;
            for (std::size_t i = 0; i < t.Rijen.size(); ++i) {
                for (int deel = 0; deel < static_cast<int>(d.Delen.size()); ++deel) {
                    const std::string& tekst =
                        t.Rijen[i].Tekst[static_cast<std::size_t>(taal)][static_cast<std::size_t>(deel)];
                    if (tekst.empty()) continue;
                    ++geschreven;
                    const std::string plaats = d.Bestand + ":" + std::to_string(t.Rijen[i].Regel);
                    const std::string wat = Samen(d.Sleutels[i]) + " (" + TekstKolom(d, taal, deel) + ")";
                    for (const auto& f : CelFouten(t, i, taal, deel)) u.Fouten.push_back({plaats, wat + ": " + f});
                    const auto [it, nieuw] = gezien.emplace(tekst, plaats + " " + wat);
                    if (!nieuw) u.Fouten.push_back({plaats, wat + ": the same text as " + it->second});
                }
            }
            u.Stand.push_back(d.Bestand + " " + std::string(kDuidingTalen[static_cast<std::size_t>(taal)]) + ": " +
                              std::to_string(geschreven) + " of " + std::to_string(cellen) + " written");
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
        if (!index || !kolom) {
            u.Fouten.push_back({plaats, "no key '" + v.Sleutel + "' or column " + v.Kolom + " in " + v.Bestand});
            continue;
        }
        if (!t.Aanwezig || !t.Talen[static_cast<std::size_t>(kolom->first)]) continue;
        const Rij& rij = t.Rijen[*index];
        const std::string& tekst =
            rij.Tekst[static_cast<std::size_t>(kolom->first)][static_cast<std::size_t>(kolom->second)];
        if (tekst.empty()) continue;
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
