// The rules of the glossary, the history and the history's pictures.

#include "Controle.h"

#include "Catalogus.h"
#include "Termen.h"
#include "core/text/Utf8.h"
#include "core/text/ZoekVorm.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace vdv::naslag {
namespace {

// Indexed like kTalen: 0 is Dutch, 1 English, 2 German, 3 French. The order must stay in step with
// that table, since one language index picks from both. A heading counts as the sources heading
// only when its whole text equals the entry, capital included.
constexpr std::array<std::string_view, 4> kBronnenKop = {"Bronnen", "Sources", "Quellen", "Sources"};
// The words that open a cross-reference in running text, "(zie Witte Maan)", "(zie ook
// Priapus, Witte Maan)", and the word that joins its last two names.
constexpr std::array<std::string_view, 4> kZie = {"zie", "see", "siehe", "voir"};
constexpr std::array<std::string_view, 4> kZieOok = {"zie ook", "see also", "siehe auch", "voir aussi"};
// The spaces on both sides make the joining word match as a whole word: " en " is found in "Witte
// Maan en Zwarte Maan" but not inside a word that merely contains "en".
constexpr std::array<std::string_view, 4> kEn = {" en ", " and ", " und ", " et "};

// Gives the place of a fault as "bestand:regel", the form in which each fault tied to one line is
// reported.
std::string Plaats(const std::string& bestand, int regel)
{
    return bestand + ":" + std::to_string(regel);
}

// Alineas counts headings as well as body paragraphs, so a caller that wants the body paragraphs
// alone subtracts Koppen. Three headings, each with its text, give Alineas 6 and Koppen 3.
struct Telling {
    int Alineas = 0, Koppen = 0;
    bool BegintMetKop = false;
};

// Text without paragraphs gives zero counts and BegintMetKop false; the empty test must come
// before front(), which needs at least one element.
Telling Tel(std::string_view tekst)
{
    Telling t;
    const auto alineas = Alineas(tekst);
    t.Alineas = static_cast<int>(alineas.size());
    for (const Alinea& a : alineas) t.Koppen += a.IsKop ? 1 : 0;
    t.BegintMetKop = !alineas.empty() && alineas.front().IsKop;
    return t;
}

// The parts of the cross-references of a text, in order, split at commas: "(zie ook Priapus,
// Witte Maan en Zwarte Maan)" gives "Priapus" and "Witte Maan en Zwarte Maan", whose names
// Namen separates (a name may hold the joining word itself: "Combustie en cazimi").
std::vector<std::string> Verwijzingen(std::string_view tekst, std::size_t taal)
{
    std::vector<std::string> uit;
    // The search resumes one character after the opening bracket, not after the closing one, so a
    // reference nested in another remark, "(a remark (zie X))", is still found. A bracket that is
    // never closed ends the search, because no later one can be closed either.
    for (std::size_t p = tekst.find('('); p != std::string_view::npos; p = tekst.find('(', p + 1)) {
        const std::size_t eind = tekst.find(')', p);
        if (eind == std::string_view::npos) break;
        std::string_view binnen = tekst.substr(p + 1, eind - p - 1);
        // The longer opening is tried first: "zie ook Priapus" also begins with "zie ", and the
        // short form would leave "ook Priapus" as the name. The added space keeps a longer word
        // that only starts with "zie" from counting as a reference.
        if (binnen.starts_with(std::string(kZieOok[taal]) + " ")) {
            binnen.remove_prefix(kZieOok[taal].size() + 1);
        } else if (binnen.starts_with(std::string(kZie[taal]) + " ")) {
            binnen.remove_prefix(kZie[taal].size() + 1);
        } else {
            continue;
        }
        // For "Priapus, Witte Maan" (19 characters) the first part runs from 0 to 7, b becomes 9,
        // the second runs to 19, and b = 21 ends the loop. Because b may equal the size, a
        // trailing ", " gives an empty last part instead of being dropped silently.
        for (std::size_t b = 0; b <= binnen.size();) {
            std::size_t e = binnen.find(", ", b);
            if (e == std::string_view::npos) e = binnen.size();
            uit.emplace_back(binnen.substr(b, e - b));
            b = e + 2;
        }
    }
    return uit;
}

// The terms a part of a cross-reference names: the part itself when it is a term, else two or
// more terms joined by the language's word for "and"; none when it cannot be read so.
std::optional<std::vector<std::size_t>> Namen(const std::string& deel, std::size_t taal,
                                              const std::map<std::string, std::size_t>& termen)
{
    // The whole part is looked up before it is split, so a term that holds the joining word is
    // taken as one name. Terms are compared in their ZoekVorm, the same form the keys of termen
    // have.
    if (const auto it = termen.find(ZoekVorm(deel)); it != termen.end()) return std::vector<std::size_t>{it->second};
    const std::string en(kEn[taal]);
    // Each joining word is tried as the split point, and both sides must resolve, by recursion,
    // before the split is accepted. In "Combustie en cazimi en Witte Maan" the first split fails
    // if "Combustie" alone is no term, and the second gives the two terms. The recursion ends
    // because both sides are shorter than the part they come from.
    for (std::size_t p = deel.find(en); p != std::string::npos; p = deel.find(en, p + 1)) {
        const auto links = Namen(deel.substr(0, p), taal, termen);
        if (!links) continue;
        const auto rechts = Namen(deel.substr(p + en.size()), taal, termen);
        if (!rechts) continue;
        auto samen = *links;
        samen.insert(samen.end(), rechts->begin(), rechts->end());
        return samen;
    }
    return std::nullopt;
}

// The words whose full stop does not end a sentence, per language (compared without the stop).
// "v. Chr." and "av. J.-C." are not among them: before a capital they end one.
const std::set<std::u32string>& Afkortingen(std::string_view taal)
{
    // The lookup is exact, capitals included, and inner stops are kept: "o.a." is looked up as
    // "o.a". The lists are static, so they are built once and the returned reference stays valid.
    static const std::map<std::string_view, std::set<std::u32string>> lijsten = {
        {"nl", {U"ca", U"bijv", U"vert", U"blz", U"nr", U"dr", U"St", U"resp", U"enz", U"jh", U"o.a"}},
        {"en",
         {U"ca", U"Mr", U"Mrs", U"Dr", U"St", U"cf", U"vol", U"trans", U"ed", U"eds", U"no", U"pp", U"e.g", U"i.e",
          U"vs", U"Ch"}},
        {"de",
         {U"Jh", U"Jhs", U"bzw", U"ca", U"Dr", U"St", U"Hl", U"Nr", U"Bd", U"Übers", U"Hrsg", U"vgl", U"u.a", U"z.B",
          U"d.h", U"usw", U"S", U"hg"}},
        {"fr", {U"av", U"apr", U"St", U"env", U"trad", U"éd", U"M", U"Mme", U"cf", U"vol", U"ch", U"etc", U"p", U"s"}},
    };
    // A language without a list gets this empty set, so the caller needs no special case; there
    // the rules for abbreviations from the list simply never apply.
    static const std::set<std::u32string> geen;
    const auto it = lijsten.find(taal);
    return it == lijsten.end() ? geen : it->second;
}

// Capitals are A to Z, the accented Latin-1 capitals and the Greek ones. 0xD7 lies in the middle
// of the Latin-1 range but is the multiplication sign, hence the exception.
bool IsHoofdletter(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9);
}

// Covers plain and accented Latin letters up to U+024F and the Greek block, leaving out the
// multiplication and division signs. Digits are no letters here, which is why ZinnenVanAlinea
// tests for them separately.
bool IsLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x3FF);
}

// Counts the sentences of one paragraph by treating each '.', '!' and '?' as a possible end and
// then looking at what follows and, for a full stop, what precedes. In Dutch, "Dit duurt ca. 300
// jaar. Daarna niet" gives 2: the stop of "ca" is refused, that of "jaar" counts, and the open
// rest adds one. It works on code points, so that a quotation mark is one element.
int ZinnenVanAlinea(std::u32string_view a, std::string_view taal)
{
    const auto& afkortingen = Afkortingen(taal);
    int zinnen = 0;
    bool open = false; // text after the last sentence end
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char32_t c = a[i];
        // Blanks, the two no-break spaces included, do not open a sentence; otherwise a space left
        // after the last stop would count as one more.
        if (c != U'.' && c != U'!' && c != U'?') {
            if (c != U' ' && c != U'\n' && c != 0xA0 && c != 0x202F) open = true;
            continue;
        }
        // Closing marks after the stop belong to the sentence it ends.
        std::size_t j = i + 1;
        // The run is consumed whole, so "?!" or "..." ends one sentence and not two or three. The
        // no-break spaces are in the list because French puts one before a closing "»".
        while (j < a.size() &&
               (a[j] == U'.' || a[j] == U'!' || a[j] == U'?' || a[j] == U')' || a[j] == U'”' || a[j] == U'“' ||
                a[j] == U'»' || a[j] == 0xA0 || a[j] == 0x202F || a[j] == U'"' || a[j] == U'’'))
            ++j;
        // A stop ends a sentence at the end of the paragraph, or when a blank follows and then a
        // capital, an opening quotation mark or a digit. A stop inside a number such as "3.5" has
        // no blank after it, and a lower-case letter after the blank means the sentence goes on.
        bool eind = j >= a.size();
        if (!eind && (a[j] == U' ' || a[j] == U'\n')) {
            std::size_t k = j;
            while (k < a.size() && (a[k] == U' ' || a[k] == U'\n')) ++k;
            eind = k < a.size() && (IsHoofdletter(a[k]) || a[k] == U'„' || a[k] == U'“' || a[k] == U'«' ||
                                    a[k] == U'"' || (a[k] >= U'0' && a[k] <= U'9'));
        }
        // Only a full stop can belong to an abbreviation, an initial or an ordinal; '!' and '?'
        // keep the answer found above.
        if (eind && c == U'.') {
            // The word before the stop: letters, inner stops, hyphens and apostrophes ("e.g",
            // "J.-C", "Ptolemy's").
            std::size_t b = i;
            // Walks back from the stop to the start of the word. An inner mark is taken only when
            // a letter stands before it, so for "(e.g." the walk passes "g", "." and "e" and halts
            // at the bracket. The test b > 1 comes before the read of a[b - 2], which would
            // otherwise fall before the text.
            while (b > 0 && (IsLetter(a[b - 1]) ||
                             ((a[b - 1] == U'.' || a[b - 1] == U'-' || a[b - 1] == U'\'' || a[b - 1] == U'’') &&
                              b > 1 && IsLetter(a[b - 2]))))
                --b;
            const std::u32string woord(a.substr(b, i - b));
            // After the loop, i - cijfers is the number of digits directly before the stop. In
            // that case woord is empty, because a digit is no letter.
            std::size_t cijfers = i;
            while (cijfers > 0 && a[cijfers - 1] >= U'0' && a[cijfers - 1] <= U'9') --cijfers;
            // A single letter is an initial or part of an abbreviation ("J. Carteret", "z. B."),
            // except a roman numeral ("la maison X.").
            const bool losseLetter = b == 0 || !(IsLetter(a[b - 1]) || (a[b - 1] >= U'0' && a[b - 1] <= U'9'));
            const bool enkeleLetter = woord.size() == 1 && losseLetter &&
                                      !(taal == "fr" && (woord[0] == U'I' || woord[0] == U'V' || woord[0] == U'X'));
            // "am 14. März", "im 17. Jahrhundert": the next word says the number is an ordinal.
            static const std::set<std::u32string> naRangtelwoord = {
                U"Januar",       U"Februar",      U"März",        U"April",   U"Mai",      U"Juni",
                U"Juli",         U"August",       U"September",   U"Oktober", U"November", U"Dezember",
                U"Jahrhundert",  U"Jahrhunderts", U"Jahrtausend", U"Jahr",    U"Jahres",   U"Lebensjahr",
                U"Lebensjahres", U"Haus",         U"Hauses",      U"Zeichen", U"Zeichens", U"Grad",
                U"Buch",         U"Kapitel"};
            // Reads the word that follows the stop, from n up to ne, after any closing marks and
            // blanks. At the end of the paragraph it is empty and matches no word of the list.
            std::size_t n = j;
            while (n < a.size() && (a[n] == U' ' || a[n] == U'\n')) ++n;
            std::size_t ne = n;
            while (ne < a.size() && IsLetter(a[ne])) ++ne;
            // Only German writes its ordinals this way, and only numbers of one or two digits
            // count. "am 14. März" has two digits and a listed word, so the sentence goes on;
            // after a year of four digits the stop ends the sentence, even before a month.
            const bool rangtelwoord = taal == "de" && woord.empty() && i - cijfers >= 1 && i - cijfers <= 2 &&
                                      naRangtelwoord.count(std::u32string(a.substr(n, ne - n)));
            // A refused stop leaves open as it was. An abbreviation that closes the paragraph, "…
            // enz.", is therefore still counted as one sentence by the return below.
            if (enkeleLetter || afkortingen.count(woord) || rangtelwoord) eind = false;
        }
        if (eind) {
            ++zinnen;
            open = false;
            // Resumes after the closing marks, as ++i adds the one taken off here. Without the
            // jump, the quotation mark in "Klaar!”" would set open again and the text would count
            // as 2 sentences instead of 1.
            i = j - 1;
        }
    }
    // Text after the last counted end, such as a paragraph without a final stop, counts as one
    // sentence.
    return zinnen + (open ? 1 : 0);
}

// One run of all the rules over one Naslag. The steps called by Voer add faults and measures to u_
// and go on after a fault, so one run reports everything it can. For that reason, lookups in
// another language's list are guarded by a size test: a list of the wrong length has been reported
// but is still walked. The object keeps references to its arguments, which must outlive it.
class Controle {
public:
    Controle(const Naslag& n, const catalogus::Termenlijst& termen, const Grenzen& g) : n_(n), termen_(termen), g_(g)
    {
        // The faults already in the Naslag come first in the result, before those found here.
        u_.Fouten = n.Fouten;
    }

    // The order of the steps sets the order of the messages. The result is moved out of the
    // member, which leaves u_ emptied or unspecified, so an object serves for one call.
    Uitslag Voer()
    {
        Begrippen();
        Geschiedenis(n_.Astroloog, true);
        Geschiedenis(n_.Beginner, false);
        Tijdperken();
        Afbeeldingen();
        return std::move(u_);
    }

private:
    void Fout(const std::string& plaats, std::string tekst) { u_.Fouten.push_back({plaats, std::move(tekst)}); }

    // Runs the rules shared by all texts, TekstFouten, and puts before each message who it
    // concerns and in which language, since TekstFouten itself knows neither the place nor the
    // name.
    void Tekst(const std::string& plaats, std::string_view wie, std::string_view tekst, std::size_t taal,
               bool kopMetTekst = true)
    {
        for (const std::string& f : TekstFouten(tekst, kTalen[taal], termen_, kopMetTekst))
            Fout(plaats, std::string(wie) + " (" + std::string(kTalen[taal]) + "): " + f);
    }

    // A paragraph is a whole sentence: it never stops on a colon or a semicolon (a heading
    // ends with a colon, the text under it does not).
    void Afloop(const std::string& plaats, const std::string& wie, std::string_view tekst)
    {
        // The counterpart of the colon rule for topic headings in Begrippen. The message quotes at
        // most the last 60 bytes, enough to find the paragraph by its end.
        for (const Alinea& a : Alineas(tekst)) {
            if (!a.IsKop && !a.Tekst.empty() && (a.Tekst.back() == ':' || a.Tekst.back() == ';')) {
                const std::size_t begin = a.Tekst.size() > 60 ? a.Tekst.size() - 60 : 0;
                Fout(plaats, wie + ": a paragraph stops on '" + a.Tekst.back() + "': '…" + a.Tekst.substr(begin) + "'");
            }
        }
    }

    // Every language says what the English says: a text with more than a sentence fewer or
    // more has dropped or added something.
    void ZinnenAlsEngels(const std::string& plaats, const std::string& wie, std::string_view tekst,
                         std::string_view engels, std::size_t taal)
    {
        // Each text is counted with the abbreviations of its own language, the English one with
        // kTalen[1]. A difference equal to ZinnenSpeling still passes: with a margin of 1, 5
        // against 6 is accepted and 4 against 6 is reported.
        const int eigen = Zinnen(tekst, kTalen[taal]);
        const int en = Zinnen(engels, kTalen[1]);
        if (std::abs(eigen - en) > g_.ZinnenSpeling) {
            Fout(plaats, wie + " (" + std::string(kTalen[taal]) + "): " + std::to_string(eigen) +
                             " sentences, English has " + std::to_string(en));
        }
    }

    // Checks the glossary of the four languages. Terms and topics are matched by position, so term
    // i, topic j must be the same subject in each list. Dutch, index 0, must go first: its pass
    // fills verwijzingen_, with which the passes after it compare their cross-references.
    void Begrippen()
    {
        const auto& nl = n_.Begrippen[0];
        for (std::size_t t = 0; t < 4; ++t) {
            const auto& lijst = n_.Begrippen[t];
            const std::string taal(kTalen[t]);
            Maten& m = u_.PerTaal[t];
            m.Begrippen = static_cast<int>(lijst.size());
            if (static_cast<int>(lijst.size()) != g_.Begrippen) {
                Fout("begrippen/" + taal,
                     std::to_string(lijst.size()) + " terms, the glossary has " + std::to_string(g_.Begrippen));
            }
            // The map is filled completely before any topic is read, because a cross-reference may
            // name a term further on in the list. When a term stands twice, emplace keeps the
            // first index; the double is reported below.
            std::map<std::string, std::size_t> termen;
            for (std::size_t i = 0; i < lijst.size(); ++i) termen.emplace(ZoekVorm(lijst[i].Term), i);
            std::set<std::string> gezien;
            // Starts at the largest value so that std::min takes the first real length; it is set
            // back to 0 after the loop when the language has no topics.
            m.KortsteOnderwerp = std::string::npos;
            for (std::size_t i = 0; i < lijst.size(); ++i) {
                const Begrip& b = lijst[i];
                const std::string plaats = Plaats(b.Bestand, b.Regel);
                const std::string wie = "term " + std::to_string(i + 1) + " '" + b.Term + "'";
                if (b.Term.empty()) Fout(plaats, wie + ": no term");
                // Doubles are judged by ZoekVorm, not by spelling, since two terms with the same
                // search form could not be told apart in termen.
                if (!gezien.insert(ZoekVorm(b.Term)).second) Fout(plaats, wie + ": the term stands twice");
                Tekst(plaats, wie + " term", b.Term, t);
                if (b.Trefwoorden.size() < 2 || b.Trefwoorden.size() > 11) {
                    Fout(plaats, wie + ": " + std::to_string(b.Trefwoorden.size()) + " keywords, a term has 2 to 11");
                }
                // The set is new for each term: a keyword may not be repeated within a term, while
                // two terms may share one.
                std::set<std::string> woorden;
                for (const std::string& w : b.Trefwoorden) {
                    if (w.empty() || w.front() == ' ' || w.back() == ' ')
                        Fout(plaats, wie + ": an empty or padded keyword");
                    if (!woorden.insert(ZoekVorm(w)).second)
                        Fout(plaats, wie + ": the keyword '" + w + "' stands twice");
                }
                if (b.Onderwerpen.empty()) Fout(plaats, wie + ": no topic");
                // Null when this list is longer than the Dutch one; the comparisons with Dutch are
                // then left out, and the wrong number of terms has its own message.
                const Begrip* ander = i < nl.size() ? &nl[i] : nullptr;
                if (t > 0 && ander && ander->Onderwerpen.size() != b.Onderwerpen.size()) {
                    Fout(plaats, wie + ": " + std::to_string(b.Onderwerpen.size()) + " topics, Dutch has " +
                                     std::to_string(ander->Onderwerpen.size()));
                }
                for (std::size_t j = 0; j < b.Onderwerpen.size(); ++j) {
                    const Onderwerp& o = b.Onderwerpen[j];
                    const std::string op = Plaats(b.Bestand, o.Regel);
                    const std::string ow = wie + " topic " + std::to_string(j + 1);
                    ++m.Onderwerpen;
                    if (o.Titel.empty()) Fout(op, ow + ": no title");
                    Tekst(op, ow + " title", o.Titel, t);
                    Tekst(op, ow, o.Inhoud, t);
                    const Telling tel = Tel(o.Inhoud);
                    m.Alineas += tel.Alineas - tel.Koppen;
                    m.Koppen += tel.Koppen;
                    const std::size_t lengte = Lengte(o.Inhoud);
                    m.BegrippenTekens += lengte;
                    m.KortsteOnderwerp = std::min(m.KortsteOnderwerp, lengte);
                    m.LangsteOnderwerp = std::max(m.LangsteOnderwerp, lengte);
                    if (lengte < g_.OnderwerpMin || lengte > g_.OnderwerpMax) {
                        Fout(op, ow + ": " + std::to_string(lengte) + " characters, a topic has " +
                                     std::to_string(g_.OnderwerpMin) + " to " + std::to_string(g_.OnderwerpMax));
                    }
                    // A headed paragraph is its heading and its body: one paragraph of the topic.
                    const int blokken = tel.Alineas - tel.Koppen;
                    // Five paragraphs in all, two of them headings, make three blocks: two headed
                    // and one without a heading. Zero blocks is a fault too, which catches an
                    // empty topic and one that holds headings only.
                    if (blokken < 1 || blokken > 8 || tel.Koppen > 7) {
                        Fout(op, ow + ": " + std::to_string(blokken) + " paragraphs of which " +
                                     std::to_string(tel.Koppen) + " headed; a topic has 1 to 8, at most 7 headed");
                    }
                    for (const Alinea& a : Alineas(o.Inhoud)) {
                        if (a.IsKop && (a.Tekst.empty() || a.Tekst.back() != ':'))
                            Fout(op, ow + ": the heading '" + a.Tekst + "' does not end with a colon");
                    }
                    const bool kop = tel.BegintMetKop;
                    // BeginMetKop holds pairs of term and topic counted from 1, while i and j
                    // count from 0: the pair (3, 1) is compared at i = 2, j = 0. The rule works
                    // both ways, so a heading that is absent where the list asks for one is a
                    // fault as much as one that is not in the list.
                    const bool moet = std::find(g_.BeginMetKop.begin(), g_.BeginMetKop.end(),
                                                std::pair<int, int>(static_cast<int>(i + 1),
                                                                    static_cast<int>(j + 1))) != g_.BeginMetKop.end();
                    if (kop != moet) {
                        Fout(op, ow + (kop ? ": begins with a heading, which only the topics the glossary names do"
                                           : ": begins with a heading in the glossary's design, and here does not"));
                    }
                    // The order of paragraphs and headings is not compared, only their numbers. A
                    // topic that Dutch lacks is passed over, as the difference in the number of
                    // topics has been reported above.
                    if (t > 0 && ander && j < ander->Onderwerpen.size()) {
                        const Telling nlTel = Tel(ander->Onderwerpen[j].Inhoud);
                        if (nlTel.Alineas != tel.Alineas || nlTel.Koppen != tel.Koppen) {
                            Fout(op, ow + ": " + std::to_string(tel.Alineas) + " paragraphs (" +
                                         std::to_string(tel.Koppen) + " headed), Dutch has " +
                                         std::to_string(nlTel.Alineas) + " (" + std::to_string(nlTel.Koppen) + ")");
                        }
                    }
                    Afloop(op, ow, o.Inhoud);
                    // English is not compared with itself, and a topic without an English
                    // counterpart is skipped.
                    if (t != 1 && i < n_.Begrippen[1].size() && j < n_.Begrippen[1][i].Onderwerpen.size())
                        ZinnenAlsEngels(op, ow, o.Inhoud, n_.Begrippen[1][i].Onderwerpen[j].Inhoud, t);
                    // Cross-references: each names a term of the language, and every language
                    // refers to the same terms.
                    std::set<std::size_t> doelen;
                    // Collected as a set of positions, so the order of the references and their
                    // repetition make no difference. Positions can be compared between languages
                    // because the lists run parallel, while the names themselves differ. A
                    // reference that cannot be resolved adds nothing, so outside Dutch it may also
                    // lead to the message about other terms.
                    for (const std::string& deel : Verwijzingen(o.Inhoud, t)) {
                        const auto namen = Namen(deel, t, termen);
                        if (!namen) {
                            Fout(op, ow + ": the cross-reference '" + deel + "' names no term of the glossary");
                        } else {
                            doelen.insert(namen->begin(), namen->end());
                        }
                    }
                    if (t == 0) {
                        // Stored for each Dutch topic, even when it has no references: a
                        // translation that adds one then differs from an empty set and is
                        // reported.
                        verwijzingen_[{i, j}] = doelen;
                    } else if (const auto nlDoelen = verwijzingen_.find({i, j});
                               nlDoelen != verwijzingen_.end() && nlDoelen->second != doelen) {
                        Fout(op, ow + ": refers to other terms than the Dutch topic does");
                    }
                }
            }
            if (m.KortsteOnderwerp == std::string::npos) m.KortsteOnderwerp = 0;
            // The total is judged only when the number of terms is right. With terms too few or
            // too many it would be off for that reason alone, and the number has been reported
            // already.
            if (lijst.size() == static_cast<std::size_t>(g_.Begrippen) &&
                (m.BegrippenTekens < g_.BegrippenTotaalMin || m.BegrippenTekens > g_.BegrippenTotaalMax)) {
                Fout("begrippen/" + taal,
                     std::to_string(m.BegrippenTekens) + " characters in the topics, the glossary has " +
                         std::to_string(g_.BegrippenTotaalMin) + " to " + std::to_string(g_.BegrippenTotaalMax));
            }
        }
    }

    // Serves both levels: astroloog picks the limits, the fields of Maten that are filled and the
    // rules for headings and sources. As in the glossary, sections are matched between languages
    // by position, with Dutch at index 0 and English at index 1.
    void Geschiedenis(const std::array<std::vector<Sectie>, 4>& niveau, bool astroloog)
    {
        const std::string naam = astroloog ? "geschiedenis/astroloog/" : "geschiedenis/beginner/";
        const int verwacht = astroloog ? g_.AstroloogSecties : g_.BeginnerSecties;
        const auto& nl = niveau[0];
        for (std::size_t t = 0; t < 4; ++t) {
            const auto& lijst = niveau[t];
            Maten& m = u_.PerTaal[t];
            (astroloog ? m.AstroloogSecties : m.BeginnerSecties) = static_cast<int>(lijst.size());
            if (static_cast<int>(lijst.size()) != verwacht) {
                Fout(naam + std::string(kTalen[t]),
                     std::to_string(lijst.size()) + " sections, the level has " + std::to_string(verwacht));
            }
            // Titles must be unique because Afbeeldingen links a picture to its section by the
            // Dutch title; of two equal titles it could reach only the first.
            std::set<std::string> titels;
            int vorigTijdperk = 0;
            std::size_t tekens = 0;
            for (std::size_t i = 0; i < lijst.size(); ++i) {
                const Sectie& s = lijst[i];
                const std::string plaats = Plaats(s.Bestand, s.Regel);
                // Sections are numbered from 0 in the messages, as they are in Grenzen, whereas
                // terms and topics are numbered from 1.
                const std::string wie = "section " + std::to_string(i) + " '" + s.Titel + "'";
                if (s.Titel.empty()) Fout(plaats, wie + ": no title");
                if (!titels.insert(s.Titel).second) Fout(plaats, wie + ": the title stands twice");
                if (s.Tijdperk < vorigTijdperk)
                    Fout(plaats, wie + ": its era comes before the era of the section before");
                // Updated after a fault as well, so one step back is reported once: eras 2, 1, 1
                // give a message at the second section and none at the third.
                vorigTijdperk = s.Tijdperk;
                if (t > 0 && i < nl.size() && nl[i].Tijdperk != s.Tijdperk) {
                    Fout(plaats, wie + ": era " + std::to_string(s.Tijdperk) + ", the Dutch section is in era " +
                                     std::to_string(nl[i].Tijdperk));
                }
                Tekst(plaats, wie + " title", s.Titel, t);
                Tekst(plaats, wie, s.Tekst, t);
                Afloop(plaats, wie, s.Tekst);
                if (t != 1 && i < niveau[1].size()) ZinnenAlsEngels(plaats, wie, s.Tekst, niveau[1][i].Tekst, t);
                tekens += Lengte(s.Tekst);
                const auto alineas = Alineas(s.Tekst);
                const Telling tel = Tel(s.Tekst);
                (astroloog ? m.AstroloogAlineas : m.BeginnerAlineas) += tel.Alineas;
                (astroloog ? m.AstroloogKoppen : m.BeginnerKoppen) += tel.Koppen;
                // BeginnerBronnenSectie is an index from 0. It is the one beginner's section that
                // must list sources, where each astrologer's section must.
                const bool bronnenSectie = !astroloog && static_cast<int>(i) == g_.BeginnerBronnenSectie;
                const bool metBronnen = astroloog || bronnenSectie;
                // These limits include the closing sources heading and the paragraph of
                // references.
                if (astroloog && (tel.Alineas < 4 || tel.Alineas > 19 || tel.Koppen < 1 || tel.Koppen > 11)) {
                    Fout(plaats, wie + ": " + std::to_string(tel.Alineas) + " paragraphs, " +
                                     std::to_string(tel.Koppen) +
                                     " headings; an astrologer's section has 4 to 19 and 1 to 11");
                }
                if (!astroloog) {
                    // The sources heading and its paragraph are taken off before the 1 to 6 is
                    // judged. A sources section with 5 paragraphs has 3 of its own and must have
                    // exactly 1 heading; any other beginner's section takes off nothing and must
                    // have none.
                    const int eigen = metBronnen ? 2 : 0;
                    if (tel.Alineas - eigen < 1 || tel.Alineas - eigen > 6 || tel.Koppen != (metBronnen ? 1 : 0)) {
                        Fout(plaats, wie + ": " + std::to_string(tel.Alineas) + " paragraphs, " +
                                         std::to_string(tel.Koppen) +
                                         " headings; a beginner's section has 1 to 6 paragraphs without headings" +
                                         (bronnenSectie ? " and its sources" : ""));
                    }
                }
                if (metBronnen) {
                    // The size test comes first, because the index size() - 2 would wrap around
                    // for a shorter list. The sources heading must be the last paragraph but one,
                    // with plain text as the last.
                    const bool goed = alineas.size() >= 2 && alineas[alineas.size() - 2].IsKop &&
                                      alineas[alineas.size() - 2].Tekst == kBronnenKop[t] && !alineas.back().IsKop;
                    if (!goed) {
                        Fout(plaats, wie + ": ends with the heading '" + std::string(kBronnenKop[t]) +
                                         "' and one paragraph of references");
                    } else {
                        // References stand one to a line within a single paragraph, so 4 line
                        // breaks mean 5 references.
                        const auto regels =
                            std::count(alineas.back().Tekst.begin(), alineas.back().Tekst.end(), '\n') + 1;
                        if (regels < 2 || regels > 20)
                            Fout(plaats, wie + ": " + std::to_string(regels) + " references, a section lists 2 to 20");
                    }
                }
                // Looks for a sources heading that is not in its closing place. With six
                // paragraphs, a section with sources is searched at 0 to 3, where 4 is the
                // rightful place, and one without at 0 to 4. Writing a + 2 instead of size() - 2
                // keeps the unsigned sum from wrapping on short lists.
                for (std::size_t a = 0; a + 2 < alineas.size() || (a + 2 == alineas.size() && !metBronnen); ++a) {
                    if (alineas[a].IsKop && alineas[a].Tekst == kBronnenKop[t])
                        Fout(plaats, wie + ": the sources heading stands before the end");
                }
                if (t > 0 && i < nl.size()) {
                    const Telling nlTel = Tel(nl[i].Tekst);
                    if (nlTel.Alineas != tel.Alineas || nlTel.Koppen != tel.Koppen) {
                        Fout(plaats, wie + ": " + std::to_string(tel.Alineas) + " paragraphs (" +
                                         std::to_string(tel.Koppen) + " headings), Dutch has " +
                                         std::to_string(nlTel.Alineas) + " (" + std::to_string(nlTel.Koppen) + ")");
                    }
                }
            }
            (astroloog ? m.AstroloogTekens : m.BeginnerTekens) = tekens;
            const std::size_t min = astroloog ? g_.AstroloogTotaalMin : g_.BeginnerTotaalMin;
            const std::size_t max = astroloog ? g_.AstroloogTotaalMax : g_.BeginnerTotaalMax;
            // As with the glossary, the total is left out when the number of sections is wrong, so
            // one missing section does not give two messages.
            if (static_cast<int>(lijst.size()) == verwacht && (tekens < min || tekens > max)) {
                Fout(naam + std::string(kTalen[t]), std::to_string(tekens) + " characters, the level has " +
                                                        std::to_string(min) + " to " + std::to_string(max));
            }
            // Counts the different era numbers in use. An empty level is skipped, as it would only
            // repeat that there are no sections.
            std::set<int> tijdperken;
            for (const Sectie& s : lijst) tijdperken.insert(s.Tijdperk);
            if (!lijst.empty() && static_cast<int>(tijdperken.size()) != kTijdperken)
                Fout(naam + std::string(kTalen[t]), "not every era has a section");
        }
    }

    void Tijdperken()
    {
        if (static_cast<int>(n_.Tijdperken.size()) != kTijdperken)
            Fout("geschiedenis/tijdperken.tsv", std::to_string(n_.Tijdperken.size()) + " eras, the history has 7");
        for (const Vier& namen : n_.Tijdperken) {
            for (std::size_t t = 0; t < 4; ++t) {
                if (namen[t].empty())
                    Fout("geschiedenis/tijdperken.tsv", "an era without a name in " + std::string(kTalen[t]));
                Tekst("geschiedenis/tijdperken.tsv", "era '" + namen[t] + "'", namen[t], t);
            }
        }
    }

    // Checks the credits page texts, then each row of the image table, then the totals, and last
    // the placing in Verdeling. A row names its sections by their Dutch titles, while its captions
    // are checked in all four languages.
    void Afbeeldingen()
    {
        const std::string tabel = "afbeeldingen/afbeeldingen.tsv";
        // An empty text gets only the message that it is missing; the rules for texts run on those
        // that have content.
        const auto vierGevuld = [&](const Vier& v, const std::string& wat) {
            for (std::size_t t = 0; t < 4; ++t) {
                if (v[t].empty()) {
                    Fout("afbeeldingen/verantwoording.tsv", wat + ": no text in " + std::string(kTalen[t]));
                } else {
                    Tekst("afbeeldingen/verantwoording.tsv", wat, v[t], t);
                }
            }
        };
        vierGevuld(n_.VerantwoordingTitel, "titel");
        vierGevuld(n_.VerantwoordingKop, "kop");
        vierGevuld(n_.VerantwoordingInleiding, "inleiding");
        vierGevuld(n_.Tegoed, "tegoed");

        // From Dutch title to section index. Both maps are handed to Verdeling, which needs the
        // index to find the era and the order of a section.
        std::map<std::string, std::size_t> astroloog, beginner;
        for (std::size_t i = 0; i < n_.Astroloog[0].size(); ++i) astroloog.emplace(n_.Astroloog[0][i].Titel, i);
        for (std::size_t i = 0; i < n_.Beginner[0].size(); ++i) beginner.emplace(n_.Beginner[0][i].Titel, i);

        static const std::regex sleutel(R"(^[a-z][a-z0-9-]*$)");
        // At least one hyphen is required: "witte-maan.svg" fits, while "maan.svg" and
        // "witte--maan.svg" do not. Both patterns are static because compiling a regex is costly.
        static const std::regex bestand(R"(^[a-z][a-z0-9]*(-[a-z0-9]+)+\.svg$)");
        std::set<std::string> sleutels, bestanden, astroloogGekoppeld, beginnerGekoppeld;
        u_.Afbeeldingen = static_cast<int>(n_.Afbeeldingen.size());
        for (const Afbeelding& a : n_.Afbeeldingen) {
            const std::string plaats = Plaats(tabel, a.Regel);
            const std::string wie = "image '" + a.Sleutel + "'";
            if (!std::regex_match(a.Sleutel, sleutel)) Fout(plaats, wie + ": a key is a lower-case word");
            if (!sleutels.insert(a.Sleutel).second) Fout(plaats, wie + ": the key stands twice");
            if (!std::regex_match(a.Bestand, bestand))
                Fout(plaats, wie + ": the file '" + a.Bestand + "' is not named word-word.svg");
            if (!bestanden.insert(a.Bestand).second) Fout(plaats, wie + ": the file serves two images");
            Svg(plaats, wie, a);
            // Each image must belong to an astrologer's section, and a section takes one image.
            // Only titles that exist enter the set, so its size is the number of real sections
            // with an image and an unknown title does not raise it.
            if (!astroloog.count(a.AstroloogTitel)) {
                Fout(plaats, wie + ": no astrologer's section is titled '" + a.AstroloogTitel + "'");
            } else if (!astroloogGekoppeld.insert(a.AstroloogTitel).second) {
                Fout(plaats, wie + ": its astrologer's section has another image");
            }
            // An empty title means the image is not shown at the beginner's level, which is
            // allowed; a title that is filled in follows the same rules as the astrologer's.
            if (!a.BeginnerTitel.empty()) {
                if (!beginner.count(a.BeginnerTitel)) {
                    Fout(plaats, wie + ": no beginner's section is titled '" + a.BeginnerTitel + "'");
                } else if (!beginnerGekoppeld.insert(a.BeginnerTitel).second) {
                    Fout(plaats, wie + ": its beginner's section has another image");
                }
            }
            for (std::size_t t = 0; t < 4; ++t) {
                const std::string& b = a.Bijschrift[t];
                const std::size_t lengte = Lengte(b);
                Maten& m = u_.PerTaal[t];
                m.KortsteBijschrift = m.KortsteBijschrift == 0 ? lengte : std::min(m.KortsteBijschrift, lengte);
                m.LangsteBijschrift = std::max(m.LangsteBijschrift, lengte);
                if (lengte < g_.BijschriftMin || lengte > g_.BijschriftMax) {
                    Fout(plaats, wie + " (" + std::string(kTalen[t]) + "): a caption of " + std::to_string(lengte) +
                                     " characters, captions have " + std::to_string(g_.BijschriftMin) + " to " +
                                     std::to_string(g_.BijschriftMax));
                }
                // The space before the credit is part of the test, so the credit cannot be stuck
                // to the last word. Without a credit text there is nothing to compare, and its
                // absence is reported by vierGevuld.
                if (!n_.Tegoed[t].empty() && !b.ends_with(" " + n_.Tegoed[t]))
                    Fout(plaats, wie + " (" + std::string(kTalen[t]) + "): the caption does not end with its credit '" +
                                     n_.Tegoed[t] + "'");
                Tekst(plaats, wie + " caption", b, t);
            }
            if (a.Bijschrift[1] == a.Bijschrift[0]) Fout(plaats, wie + ": the English caption is the Dutch one");
        }
        u_.AstroloogMetAfbeelding = static_cast<int>(astroloogGekoppeld.size());
        u_.BeginnerMetAfbeelding = static_cast<int>(beginnerGekoppeld.size());
        if (u_.Afbeeldingen != g_.Afbeeldingen)
            Fout(tabel,
                 std::to_string(u_.Afbeeldingen) + " images, the history has " + std::to_string(g_.Afbeeldingen));
        if (u_.AstroloogMetAfbeelding != g_.AstroloogMetAfbeelding) {
            Fout(tabel, std::to_string(u_.AstroloogMetAfbeelding) +
                            " astrologer's sections with an image, the history has " +
                            std::to_string(g_.AstroloogMetAfbeelding));
        }
        if (u_.BeginnerMetAfbeelding != g_.BeginnerMetAfbeelding) {
            Fout(tabel, std::to_string(u_.BeginnerMetAfbeelding) +
                            " beginner's sections with an image, the history has " +
                            std::to_string(g_.BeginnerMetAfbeelding));
        }
        Verdeling(astroloog, beginner);
        // The reverse of the test in Svg: there a row has no drawing, here a drawing has no row.
        for (const std::string& svg : n_.SvgBestanden)
            if (!bestanden.count(svg)) Fout("afbeeldingen/" + svg, "no row of the image table shows it");
    }

    // Where the drawings stand: per era, which sections go without, and the order of the table.
    void Verdeling(const std::map<std::string, std::size_t>& astroloog,
                   const std::map<std::string, std::size_t>& beginner)
    {
        const std::string tabel = "afbeeldingen/afbeeldingen.tsv";
        // Applied once per level. An empty perTijdperk or zonder switches off the check it belongs
        // to.
        const auto perNiveau = [&](const std::vector<Sectie>& secties, const std::map<std::string, std::size_t>& index,
                                   bool isAstroloog, const std::vector<int>& perTijdperk,
                                   const std::vector<int>& zonder) {
            const std::string niveau = isAstroloog ? "astrologer's" : "beginner's";
            // A set of section indexes, so a section that two rows name counts once in the figures
            // per era.
            std::set<std::size_t> met;
            for (const Afbeelding& a : n_.Afbeeldingen) {
                const auto it = index.find(isAstroloog ? a.AstroloogTitel : a.BeginnerTitel);
                if (it != index.end()) met.insert(it->second);
            }
            if (!perTijdperk.empty()) {
                std::vector<int> telling(kTijdperken, 0);
                // The range is tested before counting, because an era outside 0 to kTijdperken - 1
                // would index beyond telling.
                for (std::size_t i : met)
                    if (secties[i].Tijdperk >= 0 && secties[i].Tijdperk < kTijdperken) ++telling[secties[i].Tijdperk];
                for (int t = 0; t < kTijdperken && t < static_cast<int>(perTijdperk.size()); ++t) {
                    if (telling[t] != perTijdperk[t]) {
                        Fout(tabel, "era " + std::to_string(t) + " has " + std::to_string(telling[t]) + " " + niveau +
                                        " sections with a drawing, the history has " + std::to_string(perTijdperk[t]));
                    }
                }
            }
            for (int i : zonder) {
                // An index found in met came from the map of titles and so is a valid position in
                // secties. A negative number becomes very large in the cast, is not found and does
                // no harm.
                if (met.count(static_cast<std::size_t>(i))) {
                    Fout(tabel, "the " + niveau + " section " + std::to_string(i) + " '" +
                                    secties[static_cast<std::size_t>(i)].Titel + "' has a drawing, it goes without");
                }
            }
        };
        perNiveau(n_.Astroloog[0], astroloog, true, g_.AstroloogAfbeeldingenPerTijdperk, g_.AstroloogZonderAfbeelding);
        perNiveau(n_.Beginner[0], beginner, false, g_.BeginnerAfbeeldingenPerTijdperk, g_.BeginnerZonderAfbeelding);

        // The order: the rows of the sections in section order, then those of AstroloogAchteraan.
        std::vector<int> verwacht, gevonden;
        std::set<int> achteraan(g_.AstroloogAchteraan.begin(), g_.AstroloogAchteraan.end());
        for (const Afbeelding& a : n_.Afbeeldingen) {
            const auto it = astroloog.find(a.AstroloogTitel);
            // With an unknown title there is no index to put in order, so the check stops for the
            // whole table. It also means that gevonden[r] matches row r of n_.Afbeeldingen
            // exactly, on which the message below relies.
            if (it == astroloog.end()) return; // reported above
            gevonden.push_back(static_cast<int>(it->second));
        }
        // Suppose the rows belong to sections 0, 5, 2, 3 and AstroloogAchteraan holds 5. The rest
        // sorted is 0, 2, 3, then 5 is added, giving 0, 2, 3, 5. Row 1 has 5 where 2 belongs, and
        // that row is reported.
        for (int i : gevonden)
            if (!achteraan.count(i)) verwacht.push_back(i);
        std::sort(verwacht.begin(), verwacht.end());
        for (int i : g_.AstroloogAchteraan)
            if (std::find(gevonden.begin(), gevonden.end(), i) != gevonden.end()) verwacht.push_back(i);
        std::string lijst;
        for (int i : g_.AstroloogAchteraan) lijst += (lijst.empty() ? "" : ", ") + std::to_string(i);
        // Both sizes bound the loop, since verwacht can be the shorter: a section from
        // AstroloogAchteraan that stands twice in the table is added once.
        for (std::size_t r = 0; r < gevonden.size() && r < verwacht.size(); ++r) {
            if (gevonden[r] != verwacht[r]) {
                Fout(Plaats(tabel, n_.Afbeeldingen[r].Regel),
                     "image '" + n_.Afbeeldingen[r].Sleutel + "' of section " + std::to_string(gevonden[r]) +
                         " stands where the drawing of section " + std::to_string(verwacht[r]) +
                         " belongs: the table follows the astrologer's sections, the drawings of sections " + lijst +
                         " last, in that order");
                // Only the first difference is reported, because one misplaced row shifts those
                // after it and would give a message for each.
                break;
            }
        }
    }

    // A picture is a drawing of the project: SVG with its own size, nothing it loads from
    // elsewhere, no embedded raster image.
    void Svg(const std::string& plaats, const std::string& wie, const Afbeelding& a)
    {
        const std::string& s = a.Svg;
        // Stops here because the tests below would each fail on empty text and bury the real
        // cause.
        if (s.empty()) {
            Fout(plaats, wie + ": the file '" + a.Bestand + "' is missing or empty");
            return;
        }
        const auto begin = s.find("<svg");
        if (begin == std::string::npos || s.find("</svg>") == std::string::npos)
            Fout(plaats, wie + ": not an SVG drawing");
        if (s.find("viewBox=\"") == std::string::npos) Fout(plaats, wie + ": the drawing has no viewBox");
        // The test looks for fixed pieces of text and does not parse the drawing. A reference
        // within the drawing, href="#…", is allowed, and the namespace xmlns="http…" is not caught
        // because the address must follow href or url(.
        if (s.find("<image") != std::string::npos || s.find("href=\"http") != std::string::npos ||
            s.find("href=\"data:") != std::string::npos || s.find("url(http") != std::string::npos) {
            Fout(plaats, wie + ": the drawing loads or embeds a picture from elsewhere");
        }
        if (!IsGeldigeUtf8(s)) Fout(plaats, wie + ": the drawing is not valid UTF-8");
    }

    const Naslag& n_;
    const catalogus::Termenlijst& termen_;
    const Grenzen& g_;
    Uitslag u_;
    // Keyed by term index and topic index, both from 0; the value holds the indexes of the terms
    // the Dutch topic refers to. Filled in the Dutch pass of Begrippen and only read in the passes
    // after it.
    std::map<std::pair<std::size_t, std::size_t>, std::set<std::size_t>> verwijzingen_;
};

} // namespace

// The rules that hold for a text whatever it is part of. The messages carry no place or language,
// which the caller adds. Each whitespace rule gives at most one message per text, however often it
// is broken.
std::vector<std::string> TekstFouten(std::string_view tekst, std::string_view taal,
                                     const catalogus::Termenlijst& termen, bool kopMetTekst)
{
    std::vector<std::string> f;
    if (tekst.find('\r') != std::string_view::npos) f.push_back("a carriage return");
    if (tekst.find('\t') != std::string_view::npos) f.push_back("a tab");
    if (tekst.find("\n\n\n") != std::string_view::npos) f.push_back("more than one empty line in a row");
    if (tekst.find("  ") != std::string_view::npos) f.push_back("two spaces in a row");
    // Blanks next to a line break are found by the two searches; the first and last character of
    // the text have no line break beside them and are tested apart.
    if (tekst.find(" \n") != std::string_view::npos || tekst.find("\n ") != std::string_view::npos ||
        (!tekst.empty() && (tekst.front() == ' ' || tekst.back() == ' '))) {
        f.push_back("a blank at the beginning or end of a line");
    }
    if (kopMetTekst) {
        // Cuts the text at empty lines; std::min turns "not found" into the end of the text, so
        // the last block is read too. A heading and its text share a block, so "#Maan:\nTekst"
        // passes, while in "#Maan:\n\nTekst" the heading is a block of one line and is reported.
        for (std::size_t p = 0; p < tekst.size();) {
            const std::size_t blokEind = std::min(tekst.find("\n\n", p), tekst.size());
            const std::string_view blok = tekst.substr(p, blokEind - p);
            if (!blok.empty() && blok.front() == '#' && blok.find('\n') == std::string_view::npos)
                f.push_back("the heading '" + std::string(blok.substr(1)) + "' has no text under it");
            p = blokEind + 2;
        }
    }
    for (auto& x : catalogus::TypografieFouten(tekst, taal, false)) f.push_back(std::move(x));
    for (auto& x : catalogus::TermFouten(termen, tekst, taal)) f.push_back(std::move(x));
    return f;
}

// Headings are not counted, and neither is the paragraph under a sources heading, whose stops
// after initials and years say nothing about the translation. Each paragraph is decoded first,
// because ZinnenVanAlinea compares whole characters and not UTF-8 bytes.
int Zinnen(std::string_view tekst, std::string_view taal)
{
    int zinnen = 0;
    bool bronnen = false;
    for (const Alinea& a : Alineas(tekst)) {
        if (a.IsKop) {
            // Matches the sources heading of any of the four languages, not only that of taal. The
            // flag covers just the next paragraph, so text after the references is counted again.
            bronnen = std::find(kBronnenKop.begin(), kBronnenKop.end(), a.Tekst) != kBronnenKop.end();
            continue;
        }
        if (!bronnen) zinnen += ZinnenVanAlinea(DecodeerUtf8(a.Tekst), taal);
        bronnen = false;
    }
    return zinnen;
}

// Makes a new Controle for each call, so nothing carries over from one check to the next, and the
// arguments need to live only until it returns.
Uitslag Controleer(const Naslag& naslag, const catalogus::Termenlijst& termen, const Grenzen& grenzen)
{
    return Controle(naslag, termen, grenzen).Voer();
}

} // namespace vdv::naslag
