// The rules of the catalogue: members per group, texts per language, placeholders and
// typography, and the texts that are fixed word for word.

#include "Catalogus.h"
#include "Termen.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace vdv::catalogus {
namespace {

// The only space the French rules accept beside a mark. The narrow U+202F counts as blank in
// IsWit, but before a French colon it is still reported.
constexpr char32_t kNbsp = 0x00A0;

// Looks at the character after a mark, for EindigtZin; the character before a mark is judged in
// TypografieFouten itself.
bool IsWit(char32_t c)
{
    return c == U' ' || c == kNbsp || c == U'\n' || c == U'\t' || c == 0x202F;
}

// Whether the mark at i ends a phrase (and is therefore punctuation, not part of "12:30",
// "http://" or "{0:F1}").
bool EindigtZin(const std::u32string& t, std::size_t i)
{
    // A mark at the very end counts as punctuation, and returning here keeps t[i + 1] within the
    // text. In "12:30" the next character is '3', so the colon is left alone; in "?!" the '!'
    // makes the '?' count as well.
    if (i + 1 == t.size()) return true;
    const char32_t n = t[i + 1];
    return IsWit(n) || n == U')' || n == U']' || n == U'»' || n == U'"' || n == U'\'' || n == U'“' || n == U'”' ||
           n == U'?' || n == U'!';
}

// The ranges of placeholders ("{0:F1}"), where a colon is no punctuation.
std::vector<bool> InPlaatshouder(const std::u32string& t)
{
    // One flag per character of t, so callers can index it with the same i. For "{0:F1}" all six
    // positions become true, braces included.
    std::vector<bool> in(t.size(), false);
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != U'{' || (i + 1 < t.size() && t[i + 1] == U'{')) continue;
        const auto eind = t.find(U'}', i);
        // With no closing brace left, no later range can close either, so the rest stays unmarked.
        // Plaatshouders is the one that reports the loose brace.
        if (eind == std::u32string::npos) break;
        for (std::size_t k = i; k <= eind; ++k) in[k] = true;
        i = eind;
    }
    return in;
}

std::string Utf8(char32_t c)
{
    std::string s;
    VoegUtf8Toe(s, c);
    return s;
}

// For messages only: "0" and "1:F1" become "{0} {1:F1}", and an empty list becomes "none" so that
// the sentence still reads.
std::string Lijst(const std::vector<std::string>& v)
{
    std::string s;
    for (const auto& x : v) {
        if (!s.empty()) s += " ";
        s += "{" + x + "}";
    }
    return s.empty() ? "none" : s;
}

// Whether a straight single quote opens a quotation: after the start, a space or an opening
// bracket and before a non-blank, with a straight quote later on the same line that follows a
// non-blank and is not followed by a letter. Dutch elisions ("'s nachts", "'t", "'n") and
// years ("'90") open nothing.
bool RechtEnkelAanhalingsteken(const std::u32string& t, const std::vector<bool>& inPh)
{
    // Letters and digits, with those beyond ASCII up to the punctuation block (not the no-break
    // space, « or », which follow a closing quote).
    const auto letter = [](char32_t c) {
        // 0xD7 and 0xF7 are the multiplication and division signs, which lie among the accented
        // letters but are not letters.
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
               (c >= 0xC0 && c < 0x2000 && c != 0xD7 && c != 0xF7);
    };
    const auto blank = [](char32_t c) { return c == U' ' || c == U'\n' || c == kNbsp; };
    // Stopping one short of the end keeps t[i + 1] valid; a quote in the last position cannot open
    // anything.
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != U'\'' || inPh[i]) continue;
        // A quote right after a letter is an apostrophe, as in "auto's", and is passed over here.
        if (i > 0 && !blank(t[i - 1]) && t[i - 1] != U'(' && t[i - 1] != U'[') continue;
        if (blank(t[i + 1]) || (t[i + 1] >= U'0' && t[i + 1] <= U'9')) continue;
        // The single letter must stand alone: in "'s nachts" a blank follows the s, so it is an
        // elision, while in "'test'" the t is followed by an e and the search for a closing quote
        // goes on.
        const bool elisie = (t[i + 1] == U's' || t[i + 1] == U't' || t[i + 1] == U'n' || t[i + 1] == U'k') &&
                            (i + 2 == t.size() || !letter(t[i + 2]));
        if (elisie) continue;
        // Starts two further on, so at least one character lies between the quotes, and stops at a
        // line break. In "'Jan's boek'" the second quote is followed by a letter and does not
        // close; the last one does.
        for (std::size_t j = i + 2; j < t.size() && t[j] != U'\n'; ++j) {
            if (t[j] == U'\'' && !blank(t[j - 1]) && (j + 1 == t.size() || !letter(t[j + 1]))) return true;
        }
    }
    return false;
}

} // namespace

// Scans bytes, which is enough because braces, digits, ':' and ',' are ASCII and never occur
// inside a longer UTF-8 sequence. Repeats are kept, and reden is written only on failure, so after
// a success it still holds whatever it held before.
std::optional<std::vector<std::string>> Plaatshouders(std::string_view tekst, std::string* reden)
{
    std::vector<std::string> uit;
    auto fout = [&](std::string r) -> std::optional<std::vector<std::string>> {
        if (reden) *reden = std::move(r);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c == '}') {
            // A doubled brace is a literal one; both characters are consumed so that the second is
            // not taken for a loose brace.
            if (i + 1 < tekst.size() && tekst[i + 1] == '}') {
                ++i;
                continue;
            }
            return fout("a loose '}' (write '}}' for a brace)");
        }
        if (c != '{') continue;
        if (i + 1 < tekst.size() && tekst[i + 1] == '{') {
            ++i;
            continue;
        }
        const auto eind = tekst.find('}', i);
        if (eind == std::string_view::npos) return fout("a loose '{' (write '{{' for a brace)");
        const std::string_view binnen = tekst.substr(i + 1, eind - i - 1);
        std::size_t k = 0;
        while (k < binnen.size() && binnen[k] >= '0' && binnen[k] <= '9') ++k;
        // One or two digits must come first: "{0}" and "{12}" pass, "{}", "{naam}" and "{123}" do
        // not.
        if (k == 0 || k > 2) return fout("'{" + std::string(binnen) + "}' is no numbered placeholder");
        const std::string_view rest = binnen.substr(k);
        // After the number only a format or a width may follow. For "{2,-8}" k is 1 and rest is
        // ",-8", which passes; "{1a}" is refused.
        if (!rest.empty() && rest[0] != ':' && rest[0] != ',') {
            return fout("'{" + std::string(binnen) + "}' is no numbered placeholder");
        }
        // The first '}' ended the search, so in "{0:{1}" the inner part is "0:{1"; the second '{'
        // shows that a brace was left open.
        if (rest.find_first_of("{") != std::string_view::npos) return fout("a '{' inside a placeholder");
        uit.emplace_back(binnen);
        // Continues after the closing brace, which the test for a loose '}' would otherwise
        // report.
        i = eind;
    }
    return uit;
}

std::vector<std::string> TypografieFouten(std::string_view tekst, std::string_view taal, bool drieStippenToegestaan)
{
    std::vector<std::string> f;
    // Returned alone, because every rule below works on the decoded characters.
    if (!IsGeldigeUtf8(tekst)) return {"not valid UTF-8"};
    const std::u32string t = DecodeerUtf8(tekst);
    if (!drieStippenToegestaan && tekst.find("...") != std::string_view::npos) {
        f.push_back("three full stops: write the ellipsis \u2026");
    }
    // Runs over the whole text, placeholders included, unlike the punctuation rules below, which
    // skip them.
    for (char32_t c : t) {
        if (c < 0x20 && c != U'\n' && c != U'\t') f.push_back("a control character");
        if (c == 0xFFFD) f.push_back("a replacement character U+FFFD");
    }
    const auto inPh = InPlaatshouder(t);
    const bool frans = taal == "fr";
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char32_t c = t[i];
        if (inPh[i]) continue;
        if (c == U':' || c == U';' || c == U'?' || c == U'!') {
            // A mark at position 0 has nothing before it, so the test also guards t[i - 1].
            if (!EindigtZin(t, i) || i == 0) continue;
            const char32_t v = t[i - 1];
            if (frans) {
                // In "Quoi ?!" the space before '?' is checked; the '!' then has '?' before it and
                // needs none of its own.
                if (v == U'?' || v == U'!') continue; // "?!" takes one space before the first mark
                if (v == U' ') {
                    f.push_back("a plain space before '" + Utf8(c) + "': French takes a no-break space (U+00A0)");
                } else if (v != kNbsp && v != U'\n') {
                    f.push_back("no no-break space (U+00A0) before '" + Utf8(c) + "'");
                }
            } else if (v == U' ' || v == kNbsp) {
                // Outside French a no-break space before the mark is as wrong as a plain one.
                f.push_back("a space before '" + Utf8(c) + "'");
            }
        }
        if (frans && c == U'«' && (i + 1 == t.size() || t[i + 1] != kNbsp)) {
            f.push_back("no no-break space (U+00A0) after '«'");
        }
        if (frans && c == U'»' && (i == 0 || t[i - 1] != kNbsp)) {
            f.push_back("no no-break space (U+00A0) before '»'");
        }
        // A straight double quote after a digit is the mark of arc seconds or inches.
        const bool rechtAanhalingsteken = c == U'"' && (i == 0 || t[i - 1] < U'0' || t[i - 1] > U'9');
        // German closes with “ (U+201C), so that character is accepted here and only ” is refused.
        if (taal == "de") {
            if (rechtAanhalingsteken) f.push_back("a straight double quote: German quotes „…“");
            if (c == U'”') f.push_back("'”' in German: German quotes „…“");
        } else if (rechtAanhalingsteken) {
            f.push_back(frans ? "a straight double quote: French quotes « … »"
                              : "a straight double quote: the texts quote with “…”");
        }
        if (frans && (c == U'“' || c == U'”')) f.push_back("'“' or '”' in French: French quotes « … »");
        if (c == U'\u2018' || c == U'\u2019') f.push_back("a curly apostrophe: the texts write the straight one (')");
        // A hyphen between spaces stands where a dash belongs; the texts write " — ".
        if (c == U'-' && i > 0 && i + 1 < t.size() && t[i - 1] == U' ' && t[i + 1] == U' ')
            f.push_back("a hyphen between spaces: a dash is written ' \u2014 '");
    }
    if (RechtEnkelAanhalingsteken(t, inPh)) {
        f.push_back(taal == "de"   ? "a straight single quote as a quotation mark: German quotes „…“"
                    : taal == "fr" ? "a straight single quote as a quotation mark: French quotes « … »"
                                   : "a straight single quote as a quotation mark: the texts quote with “…”");
    }
    if (taal == "nl") {
        // The interface speaks to the user as "je"; a formal "u" or "uw" is a text from elsewhere.
        const auto letter = [](char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c > 0x7F; };
        // Goes word by word: i jumps to the end of each word, so a "u" inside "uur" is never
        // looked at on its own.
        for (std::size_t i = 0; i < t.size();) {
            if (!letter(t[i]) || inPh[i]) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < t.size() && letter(t[j])) ++j;
            const std::u32string woord = t.substr(i, j - i);
            // Joined to a digit or a hyphen it is a unit or a prefix ("18u42m", "U-boot").
            const auto gebonden = [](char32_t c) { return c == U'-' || (c >= U'0' && c <= U'9'); };
            const bool los = (i == 0 || !gebonden(t[i - 1])) && (j == t.size() || !gebonden(t[j]));
            if (los && (woord == U"u" || woord == U"U" || woord == U"uw" || woord == U"Uw")) {
                std::string w;
                for (char32_t c : woord) w += Utf8(c);
                f.push_back("the formal '" + w + "': Dutch addresses the user as 'je'");
            }
            i = j;
        }
    }
    // Compares only the numbers of opening and closing marks: two „ against one “ gives a fault.
    if (taal == "de" && std::count(t.begin(), t.end(), U'„') != std::count(t.begin(), t.end(), U'“')) {
        f.push_back("German quotation marks „…“ do not pair up");
    }
    // unique drops only neighbours that are equal, hence the sort first. A text with three
    // straight double quotes gives one message, and the messages come in alphabetical order rather
    // than in text order.
    std::sort(f.begin(), f.end());
    f.erase(std::unique(f.begin(), f.end()), f.end());
    return f;
}

// Checks each file in two passes, first the members and their order, then the texts, and ends with
// the reference lists. Faults are gathered, never thrown, so one run shows them all. The maps hold
// pointers into catalogus and referentie, which must stay unchanged during the call.
ControleUitslag Controleer(const Catalogus& catalogus, const Referentie& referentie, const ControleOpties& opties)
{
    ControleUitslag u;
    u.Fouten = catalogus.Fouten;
    u.Fouten.insert(u.Fouten.end(), referentie.Fouten.begin(), referentie.Fouten.end());

    std::map<std::string, const ReferentieLid*> refLid;
    std::array<std::vector<const ReferentieLid*>, kGroepen> perGroep;
    for (const auto& l : referentie.Leden) {
        refLid.emplace(l.Lid, &l);
        // A reference member with a group outside 0 to 16 is kept out of the array but stays in
        // refLid, so its name is still known.
        if (l.Groep >= 0 && l.Groep < kGroepen) perGroep[static_cast<std::size_t>(l.Groep)].push_back(&l);
    }

    std::map<std::string, const Rij*> geschreven;
    for (const auto& b : catalogus.Bestanden) {
        ++u.AanwezigeGroepen;
        // The group number is used as an index, so each file handed in must have one from 0 to
        // kGroepen - 1.
        const auto& verwacht = perGroep[static_cast<std::size_t>(b.Groep)];
        std::set<std::string> inGroep;
        for (const auto* l : verwacht) inGroep.insert(l->Lid);
        std::set<std::string> hier;
        for (const auto& r : b.Rijen) {
            const std::string plaats = b.Naam + ":" + std::to_string(r.Regel);
            // geschreven covers all files, so a member repeated in another group is caught too.
            // The first row stays in the map; the repeat is not counted in Leden.
            if (!geschreven.emplace(r.Lid, &r).second) {
                u.Fouten.push_back({plaats, r.Lid + " is written twice"});
                continue;
            }
            hier.insert(r.Lid);
            ++u.Leden;
            const auto ref = refLid.find(r.Lid);
            // At most one of these three faults is given per row: an unknown name has no group to
            // compare, and a member in the wrong group is not also judged on its parameter list.
            if (ref == refLid.end()) {
                u.Fouten.push_back({plaats, r.Lid + " is no member of the interface"});
            } else if (ref->second->Groep != b.Groep) {
                // Two digits, as in the file names: group 1 is shown as "01".
                char g[8];
                std::snprintf(g, sizeof g, "%02d", ref->second->Groep);
                u.Fouten.push_back({plaats, r.Lid + " belongs to group " + g});
            } else if (ref->second->Hand != r.IsHand()) {
                u.Fouten.push_back({plaats, ref->second->Hand
                                                ? r.Lid + " has a body in C++: write it with its parameter list"
                                                : r.Lid + " is a plain text: write it without a parameter list"});
            }
        }
        // Runs only for files that are present. A group without a file gives no fault here; it
        // shows in AanwezigeGroepen and keeps Volledig false.
        for (const auto* l : verwacht) {
            if (!hier.count(l->Lid)) u.Fouten.push_back({b.Naam, l->Lid + " is missing"});
        }
        // The order, once every member is there.
        std::vector<std::string> volgorde;
        for (const auto& r : b.Rijen)
            if (inGroep.count(r.Lid)) volgorde.push_back(r.Lid);
        // Walks the expected and the written order side by side, passing over missing members so
        // that a gap is no order fault. With A, B, C expected and B, A, C written, the first step
        // finds B where A should be and reports that A comes before B. One report is enough, since
        // a single misplaced row shifts those after it.
        std::size_t k = 0;
        for (const auto* l : verwacht) {
            if (!hier.count(l->Lid)) continue;
            if (k < volgorde.size() && volgorde[k] != l->Lid) {
                u.Fouten.push_back({b.Naam, "out of order: " + l->Lid + " comes before " + volgorde[k]});
                break;
            }
            ++k;
        }

        for (const auto& r : b.Rijen) {
            const std::string plaats = b.Naam + ":" + std::to_string(r.Regel);
            // Gives the fixed text of this member in language t (an index into kTalen), or null
            // when the wording is free.
            auto vast = [&](int t) -> const std::string* {
                const auto it = referentie.Teksten.find({r.Lid, t});
                return it == referentie.Teksten.end() ? nullptr : &it->second;
            };
            const std::string* nlVast = vast(0);
            // If the fixed Dutch text has three full stops, the free texts of the same member in
            // the other languages may have them too.
            const bool drieStippen = nlVast && nlVast->find("...") != std::string::npos;
            std::string reden;
            // The Dutch placeholders are the measure for the other languages. If they cannot be
            // read the comparison is left out; the fault itself is reported when the loop below
            // comes to Dutch.
            const auto nlPh = Plaatshouders(r.Tekst[0], &reden);
            std::vector<std::string> nlSet;
            if (nlPh) {
                nlSet = *nlPh;
                // Order and repetition do not matter, so "{1} {0} {0}" matches "{0} {1}". The
                // format does count: "{0:F1}" and "{0}" differ.
                std::sort(nlSet.begin(), nlSet.end());
                nlSet.erase(std::unique(nlSet.begin(), nlSet.end()), nlSet.end());
            }
            for (int t = 0; t < 4; ++t) {
                const std::string taal(kTalen[static_cast<std::size_t>(t)]);
                const std::string wie = r.Lid + " (" + taal + ")";
                const std::string& rauw = r.Rauw[static_cast<std::size_t>(t)];
                const std::string& tekst = r.Tekst[static_cast<std::size_t>(t)];
                // An empty text is a fault only in a language marked as ready; either way the
                // other checks are skipped.
                if (tekst.empty()) {
                    if (opties.TaalKlaar[static_cast<std::size_t>(t)]) u.Fouten.push_back({plaats, wie + ": no text"});
                    continue;
                }
                // Tested on the cell as written, because an intended space is written as \s and
                // would look like a stray one once resolved.
                if (rauw.front() == ' ' || rauw.back() == ' ') {
                    u.Fouten.push_back({plaats, wie + ": begins or ends with a space (write \\s where one is meant)"});
                }
                const auto ph = Plaatshouders(tekst, &reden);
                if (!ph) {
                    u.Fouten.push_back({plaats, wie + ": " + reden});
                } else if (t > 0 && nlPh) {
                    auto set = *ph;
                    std::sort(set.begin(), set.end());
                    set.erase(std::unique(set.begin(), set.end()), set.end());
                    if (set != nlSet) {
                        u.Fouten.push_back(
                            {plaats, wie + ": placeholders " + Lijst(set) + ", Dutch has " + Lijst(nlSet)});
                    }
                }
                const std::string* v = vast(t);
                // A text that departs from its fixed wording gets only this message; its
                // typography and terms are not looked at until it matches.
                if (v && *v != tekst) {
                    u.Fouten.push_back({plaats, wie + ": must read \"" + *v + "\""});
                } else if (v) {
                    // A fixed text keeps its own wording and punctuation, but quotes as the language does.
                    for (const auto& f : TypografieFouten(tekst, taal, true))
                        if (f.find("straight single quote") != std::string::npos)
                            u.Fouten.push_back({plaats, wie + ": " + f});
                    if (opties.Termen) {
                        for (const auto& f : TermFouten(*opties.Termen, tekst, taal))
                            u.Fouten.push_back({plaats, wie + ": " + f});
                    }
                } else {
                    for (const auto& f : TypografieFouten(tekst, taal, drieStippen))
                        u.Fouten.push_back({plaats, wie + ": " + f});
                    if (opties.Termen) {
                        for (const auto& f : TermFouten(*opties.Termen, tekst, taal))
                            u.Fouten.push_back({plaats, wie + ": " + f});
                    }
                }
            }
        }
    }

    for (const auto& e : referentie.Elders) {
        const auto ref = refLid.find(e.Lid);
        if (ref == refLid.end()) {
            // The member must exist in the reference at all. Its absence from the catalogue is
            // reported only when its group has a file, so a catalogue still being filled is not
            // blamed for groups to come.
            u.Fouten.push_back({"referentie/elders.tsv", e.Naam + " stands for " + e.Lid + ", which is no member"});
        } else if (catalogus.Groep(ref->second->Groep) && !geschreven.count(e.Lid)) {
            u.Fouten.push_back({"referentie/elders.tsv", e.Naam + ": " + e.Lid + " is not in the catalogue"});
        }
    }
    for (const auto& [sleutel, tekst] : referentie.Teksten) {
        if (!refLid.count(sleutel.first)) {
            u.Fouten.push_back({"referentie/teksten.tsv", sleutel.first + " is no member"});
        }
    }

    // Worked out last, because it also requires that none of the checks above found a fault.
    u.Volledig =
        u.AanwezigeGroepen == kGroepen && u.Leden == static_cast<int>(referentie.Leden.size()) && u.Fouten.empty();
    return u;
}

} // namespace vdv::catalogus
