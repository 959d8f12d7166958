// Number formatting: a port of the runtime's number formatter onto a digit buffer.

#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

namespace {

// The value 0.d1 d2 d3 ... * 10^schaal; no leading zeros, so zero has no digits.
struct Getal {
    // ASCII digits. ZetUitDecimaleTekst and RondGetal drop trailing zeros as well, so 1500 is "15"
    // with schaal 4, and the writers fill in the missing zeros.
    std::string cijfers;
    // When positive, the number of digits before the decimal point; when negative, minus the
    // number of zeros between the point and the first digit. 0.0015 is "15" with schaal -2.
    int schaal = 0;
    bool negatief = false;
    // Set for digits that came from a double. RondGetal then keeps the minus sign of a value that
    // rounds to zero.
    bool drijvend = false;
};

void ZetUitDecimaleTekst(Getal& g, std::string_view s)
{
    // The sign is skipped because the callers set negatief themselves, from the sign bit or from a
    // flag.
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    std::string cijfers;
    int geheel = 0;
    bool voorbijPunt = false;
    int exponent = 0;
    std::size_t i = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.') {
            voorbijPunt = true;
        } else if (c >= '0' && c <= '9') {
            cijfers.push_back(c);
            // Counts the digits before the point. "1.2345e+03" gives digits "12345" and geheel 1,
            // and the exponent 3 makes schaal 4, which is 1234.5.
            if (!voorbijPunt) ++geheel;
        } else {
            break;
        }
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::string_view e = s.substr(i + 1);
        const bool neg = !e.empty() && e.front() == '-';
        if (!e.empty() && (e.front() == '-' || e.front() == '+')) e.remove_prefix(1);
        for (char c : e) exponent = exponent * 10 + (c - '0');
        if (neg) exponent = -exponent;
    }
    std::size_t voorloop = 0;
    while (voorloop < cijfers.size() && cijfers[voorloop] == '0') ++voorloop;
    cijfers.erase(0, voorloop);
    // Each leading zero removed moves the point one place: "0.050" starts with geheel 1, loses two
    // zeros and ends as "5" with schaal -1.
    geheel -= static_cast<int>(voorloop);
    while (!cijfers.empty() && cijfers.back() == '0') cijfers.pop_back();
    g.cijfers = std::move(cijfers);
    // A zero gets schaal 0 whatever its exponent, so the writers need not expect a stray scale
    // without digits.
    g.schaal = g.cijfers.empty() ? 0 : geheel + exponent;
}

// Exact digits of a double, rounded correctly (ties to even) by the standard library.
Getal DoubleVast(double v, int decimalen)
{
    Getal g;
    g.drijvend = true;
    g.negatief = std::signbit(v);
    // The largest double has 309 integer digits, so 330 leaves room for the sign and the point
    // besides the requested decimals.
    std::string buf(static_cast<std::size_t>(330 + decimalen), '\0');
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, decimalen);
    ZetUitDecimaleTekst(g, std::string_view(buf.data(), static_cast<std::size_t>(r.ptr - buf.data())));
    return g;
}

// Gives the value at a fixed number of significant digits, which must be at least 1 because
// to_chars is asked for one fewer behind the point. 1250 at two digits is an exact tie and becomes
// "12" with schaal 4, the even digit.
Getal DoubleSignificant(double v, int significant)
{
    Getal g;
    g.drijvend = true;
    g.negatief = std::signbit(v);
    std::string buf(static_cast<std::size_t>(40 + significant), '\0');
    const auto r =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific, significant - 1);
    ZetUitDecimaleTekst(g, std::string_view(buf.data(), static_cast<std::size_t>(r.ptr - buf.data())));
    return g;
}

Getal DoubleKortst(double v)
{
    Getal g;
    g.drijvend = true;
    g.negatief = std::signbit(v);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    ZetUitDecimaleTekst(g, std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
    return g;
}

Getal UitGeheel(bool negatief, std::uint64_t grootte)
{
    Getal g;
    // An integer zero never carries a sign, unlike a double, where negative zero keeps its sign
    // bit.
    g.negatief = negatief && grootte != 0;
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, grootte);
    ZetUitDecimaleTekst(g, std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
    return g;
}

// Cuts the digits at position `pos`; rounds half up unless the digits are already correct.
void RondGetal(Getal& g, int pos, bool alCorrect)
{
    // After the first loop, i is the smaller of pos and the digit count. A negative pos leaves i
    // at 0 and different from pos, so the digits are dropped without rounding up.
    int i = 0;
    const int n = static_cast<int>(g.cijfers.size());
    while (i < pos && i < n) ++i;
    // A 9 cannot be raised, so the cut moves left past the nines first: "1996" cut at 3 goes back
    // to the 1 and becomes "2", with schaal unchanged at 4, which is 2000.
    if (i == pos && !alCorrect && i < n && g.cijfers[static_cast<std::size_t>(i)] >= '5') {
        while (i > 0 && g.cijfers[static_cast<std::size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            ++g.cijfers[static_cast<std::size_t>(i - 1)];
        } else {
            // Nothing but nines, or a cut before the first digit, carries into a new leading
            // digit: 999 cut at 2 becomes "1" with schaal 4, and 0.5 cut at 0 becomes "1" with
            // schaal 1.
            ++g.schaal;
            g.cijfers[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && g.cijfers[static_cast<std::size_t>(i - 1)] == '0') --i;
    }
    if (i == 0) {
        // A double keeps its sign here, which is how -0.001 under "F2" comes out as "-0.00".
        if (!g.drijvend) g.negatief = false;
        g.schaal = 0;
    }
    g.cijfers.resize(static_cast<std::size_t>(i < 0 ? 0 : i));
}

void VoegGroepenToe(std::string& uit, std::string_view geheel, const Cultuur& c)
{
    const std::size_t groep = static_cast<std::size_t>(c.GroepGrootte());
    for (std::size_t i = 0; i < geheel.size(); ++i) {
        // A separator goes before a digit when the digits still to come are a multiple of the
        // group size: 1234567 with groups of 3 is split before the 2 and before the 5. A group
        // size of 0 turns grouping off, and testing it first avoids a division by zero.
        if (i > 0 && groep > 0 && (geheel.size() - i) % groep == 0) uit += c.GroepTeken();
        uit.push_back(geheel[i]);
    }
}

// Writes the digits without a sign; the callers place that. They must have cut the digits with
// RondGetal first, because digits beyond the requested decimals are left out here without
// rounding.
void SchrijfVast(std::string& uit, const Getal& g, int decimalen, bool groepen, const Cultuur& c)
{
    int pos = g.schaal;
    std::size_t d = 0;
    if (pos > 0) {
        std::string geheel;
        // Once the stored digits run out, zeros fill the places up to the point: "15" with schaal
        // 4 gives 1500.
        for (; pos > 0; --pos) geheel.push_back(d < g.cijfers.size() ? g.cijfers[d++] : '0');
        if (groepen) {
            VoegGroepenToe(uit, geheel, c);
        } else {
            uit += geheel;
        }
    } else {
        uit.push_back('0');
    }
    if (decimalen > 0) {
        uit += c.DecimaalTeken();
        if (pos < 0) {
            // Zeros between the point and the first digit use up decimals: 0.0015 at four decimals
            // takes two zeros and then "15". The minimum keeps a very small value from writing
            // more zeros than there are decimals.
            const int nullen = std::min(-pos, decimalen);
            uit.append(static_cast<std::size_t>(nullen), '0');
            decimalen -= nullen;
        }
        for (; decimalen > 0; --decimalen) uit.push_back(d < g.cijfers.size() ? g.cijfers[d++] : '0');
    }
}

// Writes an exponent padded to minCijfers digits, so 4 with a minimum of 3 becomes "E+004". A
// negative exponent shows its sign in every case, a positive one just when plusTeken is set.
void SchrijfExponent(std::string& uit, int waarde, char teken, int minCijfers, bool plusTeken, const Cultuur& c)
{
    uit.push_back(teken);
    if (waarde < 0) {
        uit += c.MinTeken();
        waarde = -waarde;
    } else if (plusTeken) {
        uit += c.PlusTeken();
    }
    std::string cijfers = std::to_string(waarde);
    if (static_cast<int>(cijfers.size()) < minCijfers)
        uit.append(static_cast<std::size_t>(minCijfers) - cijfers.size(), '0');
    uit += cijfers;
}

// Here cijfers counts all significant digits, the one before the point included: 1234.5 under "E3"
// arrives with 4 and gives "1.234E+003".
void SchrijfWetenschappelijk(std::string& uit, const Getal& g, int cijfers, char expTeken, const Cultuur& c)
{
    std::size_t d = 0;
    uit.push_back(d < g.cijfers.size() ? g.cijfers[d++] : '0');
    if (cijfers != 1) {
        uit += c.DecimaalTeken();
        for (int i = 1; i < cijfers; ++i) uit.push_back(d < g.cijfers.size() ? g.cijfers[d++] : '0');
    }
    // The stored form has its point before the first digit and the text has it behind, hence one
    // less. Zero gets exponent 0 instead of -1.
    const int e = g.cijfers.empty() ? 0 : g.schaal - 1;
    SchrijfExponent(uit, e, expTeken, 3, true, c);
}

void SchrijfAlgemeen(std::string& uit, const Getal& g, int maxCijfers, char expTeken, const Cultuur& c)
{
    int pos = g.schaal;
    bool wetenschappelijk = false;
    // 0.0001 has schaal -3 and is written out; 0.00001 has schaal -4 and becomes 1E-05. At the
    // upper end, 1E+15 has schaal 16 and passes a limit of 15.
    if (pos > maxCijfers || pos < -3) {
        // With pos at 1, the code below puts one digit before the point and the rest behind it.
        pos = 1;
        wetenschappelijk = true;
    }
    std::size_t d = 0;
    if (pos > 0) {
        for (; pos > 0; --pos) uit.push_back(d < g.cijfers.size() ? g.cijfers[d++] : '0');
    } else {
        uit.push_back('0');
    }
    // The point appears just when something follows it, so this form has no trailing zeros.
    if (d < g.cijfers.size() || pos < 0) {
        uit += c.DecimaalTeken();
        for (; pos < 0; ++pos) uit.push_back('0');
        while (d < g.cijfers.size()) uit.push_back(g.cijfers[d++]);
    }
    if (wetenschappelijk) SchrijfExponent(uit, g.schaal - 1, expTeken, 2, true, c);
}

void SchrijfProcent(std::string& uit, const Getal& g, int decimalen, const Cultuur& c)
{
    // "#" stands for the number, "-" and "%" for the culture's signs, and a blank is copied. The
    // culture's pattern numbers are used as indexes, so they must lie in 0 to 3 here and 0 to 2
    // for the negative patterns.
    static constexpr std::string_view Positief[] = {"# %", "#%", "%#", "% #"};
    static constexpr std::string_view Negatief[] = {"-# %", "-#%", "-%#"};
    const std::string_view patroon =
        g.negatief ? Negatief[c.ProcentNegatiefPatroon()] : Positief[c.ProcentPositiefPatroon()];
    for (char ch : patroon) {
        if (ch == '#') {
            // Percentages are grouped like "N".
            SchrijfVast(uit, g, decimalen, true, c);
        } else if (ch == '-') {
            uit += c.MinTeken();
        } else if (ch == '%') {
            uit += c.ProcentTeken();
        } else {
            uit.push_back(ch);
        }
    }
}

struct Standaard {
    char letter = 0;
    // -1 means that no precision was given; the formatters then fill in their own default.
    int precisie = -1;
};

// A standard format is one letter with an optional precision of up to 9 digits; anything
// else is a custom format.
bool IsStandaard(std::string_view f, Standaard& s)
{
    if (f.empty()) return false;
    const char l = f[0];
    if (!((l >= 'A' && l <= 'Z') || (l >= 'a' && l <= 'z'))) return false;
    if (f.size() == 1) {
        // The output is assigned just before returning true, so a format that turns out to be
        // custom leaves the caller's value untouched.
        s = {l, -1};
        return true;
    }
    // At most nine digits follow the letter, so the precision computed below fits an int.
    if (f.size() > 10) return false;
    int p = 0;
    for (char c : f.substr(1)) {
        if (c < '0' || c > '9') return false;
        p = p * 10 + (c - '0');
    }
    s = {l, p};
    return true;
}

// Also bounds the text buffers, whose size grows with the precision.
constexpr int MaxPrecisie = 999;

void ControleerPrecisie(int p)
{
    // "F1000" still counts as a standard format, so it ends in this exception and is not tried as
    // a custom one. The value -1 for no precision passes.
    if (p > MaxPrecisie) throw FormaatFout("De precisie van de getalnotatie is te groot.");
}

// Being noreturn, it lets the default branches of the two format switches end without a return
// value.
[[noreturn]] void OngeldigFormaat(std::string_view f)
{
    throw FormaatFout("Ongeldige getalnotatie: \"" + std::string(f) + "\".");
}

char Hoofdletter(char c) noexcept
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// StandaardUitGetal asks for the sign after RondGetal, since rounding an integer to zero clears
// it.
std::string MetTeken(const Getal& g, const Cultuur& c)
{
    return g.negatief ? std::string(c.MinTeken()) : std::string();
}

// "F", "N", "E", "G", "P" on a prepared digit buffer.
std::string StandaardUitGetal(Getal& g, char letter, int precisie, bool alCorrect, const Cultuur& c)
{
    std::string uit;
    switch (Hoofdletter(letter)) {
    case 'F': {
        if (precisie < 0) precisie = c.GetalDecimalen();
        // The digits before the point plus the decimals are what may stay: 1234.567 at two
        // decimals keeps 4 + 2 digits. With alCorrect set, the digits already have their final
        // rounding and this step just tidies trailing zeros.
        RondGetal(g, g.schaal + precisie, alCorrect);
        uit = MetTeken(g, c);
        SchrijfVast(uit, g, precisie, false, c);
        return uit;
    }
    case 'N': {
        if (precisie < 0) precisie = c.GetalDecimalen();
        RondGetal(g, g.schaal + precisie, alCorrect);
        uit = MetTeken(g, c);
        SchrijfVast(uit, g, precisie, true, c);
        return uit;
    }
    case 'E': {
        if (precisie < 0) precisie = 6;
        // The precision of "E" counts decimals, while the cut and the writer count all digits. The
        // integer 12350 under "E2" is therefore cut at 3, where the 5 rounds it up to 1.24E+004.
        ++precisie;
        RondGetal(g, precisie, alCorrect);
        uit = MetTeken(g, c);
        // The letter is passed as it was typed, so "e2" writes a small "e".
        SchrijfWetenschappelijk(uit, g, precisie, letter, c);
        return uit;
    }
    case 'P': {
        if (precisie < 0) precisie = c.ProcentDecimalen();
        // Raising the scale by two multiplies by 100 exactly, without floating-point arithmetic.
        // Zero has no digits and keeps scale 0.
        if (!g.cijfers.empty()) g.schaal += 2;
        RondGetal(g, g.schaal + precisie, alCorrect);
        SchrijfProcent(uit, g, precisie, c);
        return uit;
    }
    default:
        return uit;
    }
}

// The custom format: sections, digit placeholders, grouping, scaling, exponent, literals.
std::size_t ZoekSectie(std::string_view f, int sectie) noexcept
{
    // Returns the index where a section starts, not its number. A missing or empty section falls
    // back to 0, the start of the first one. In "+#;-#;0", section 1 starts at index 3 and section
    // 2 at index 6.
    if (sectie == 0) return 0;
    std::size_t i = 0;
    while (true) {
        if (i >= f.size()) return 0;
        const char ch = f[i++];
        switch (ch) {
        case '\'':
        case '"':
            // Skips to behind the closing quote, so a ";" inside quotes does not end a section.
            while (i < f.size() && f[i++] != ch) {
            }
            break;
        case '\\':
            if (i < f.size()) ++i;
            break;
        case ';':
            if (--sectie != 0) break;
            // A section followed at once by ";" or by the end of the text is empty and falls
            // through to the first.
            if (i < f.size() && f[i] != ';') return i;
            return 0;
        default:
            break;
        }
    }
}

// Takes three bytes, which is why the scans in Aangepast move on by 3 after a match.
constexpr std::string_view Promille = "\xE2\x80\xB0";

bool IsPromille(std::string_view f, std::size_t i) noexcept
{
    // The index must not lie beyond the end of the text, since substr would throw there; the
    // callers test that first. Near the end the view is shorter and does not match.
    return f.substr(i, 3) == Promille;
}

// Copies one (possibly multi-byte) character starting at f[i] and returns the next index.
std::size_t KopieerTeken(std::string& uit, std::string_view f, std::size_t i)
{
    std::size_t j = i + 1;
    while (j < f.size() && (static_cast<unsigned char>(f[j]) & 0xC0u) == 0x80u) ++j;
    uit.append(f.substr(i, j - i));
    return j;
}

// Works in two passes over one section. The first counts placeholders and collects scaling,
// grouping and exponent, then rounds the digits; the second walks the same characters again and
// writes the output. Both must step over quotes, escapes and exponents in the same way, or the
// counted positions no longer fit the placeholders being written.
std::string Aangepast(Getal& g, std::string_view f, const Cultuur& c)
{
    // These are counts of placeholders: decimaalPos is how many stand before the point,
    // eersteCijfer how many before the first "0", and laatsteCijfer how many up to and including
    // the last "0". The largest int means that no "0" was seen.
    int cijferAantal = 0, decimaalPos = -1, eersteCijfer = 0x7FFFFFFF, laatsteCijfer = 0, duizendPos = -1;
    int duizendAantal = 0, schaalAanpassing = 0;
    bool wetenschappelijk = false, duizendScheiding = false;

    // Zero takes the third section, a negative value the second and the rest the first, each
    // falling back to the first when missing.
    std::size_t sectie = ZoekSectie(f, g.cijfers.empty() ? 2 : (g.negatief ? 1 : 0));
    while (true) {
        // The counters are reset because a value that rounds to zero can send the loop through
        // another section. That happens at most once: the second time there are no digits and the
        // loop ends.
        cijferAantal = 0;
        decimaalPos = -1;
        eersteCijfer = 0x7FFFFFFF;
        laatsteCijfer = 0;
        wetenschappelijk = false;
        duizendPos = -1;
        duizendScheiding = false;
        schaalAanpassing = 0;
        std::size_t i = sectie;
        while (i < f.size() && f[i] != ';') {
            if (IsPromille(f, i)) {
                schaalAanpassing += 3;
                i += 3;
                continue;
            }
            const char ch = f[i++];
            switch (ch) {
            case '#':
                ++cijferAantal;
                break;
            case '0':
                if (eersteCijfer == 0x7FFFFFFF) eersteCijfer = cijferAantal;
                ++cijferAantal;
                laatsteCijfer = cijferAantal;
                break;
            case '.':
                if (decimaalPos < 0) decimaalPos = cijferAantal;
                break;
            case ',':
                if (cijferAantal > 0 && decimaalPos < 0) {
                    if (duizendPos >= 0) {
                        // Commas in a row at the same place are counted for scaling: "0,," reaches
                        // 2.
                        if (duizendPos == cijferAantal) {
                            ++duizendAantal;
                            break;
                        }
                        // A new comma further on proves that the earlier one stood between
                        // placeholders, which asks for grouping.
                        duizendScheiding = true;
                    }
                    duizendPos = cijferAantal;
                    duizendAantal = 1;
                }
                break;
            case '%':
                schaalAanpassing += 2;
                break;
            case '\'':
            case '"':
                while (i < f.size() && f[i++] != ch) {
                }
                break;
            case '\\':
                if (i < f.size()) ++i;
                break;
            case 'E':
            case 'e':
                // An "E" is an exponent just when a "0" follows, directly or after a sign. Its
                // zeros are skipped so that they do not count as placeholders.
                if ((i < f.size() && f[i] == '0') ||
                    (i + 1 < f.size() && (f[i] == '+' || f[i] == '-') && f[i + 1] == '0')) {
                    while (++i < f.size() && f[i] == '0') {
                    }
                    wetenschappelijk = true;
                }
                break;
            default:
                break;
            }
        }
        // Without a point, all placeholders belong to the integer part.
        if (decimaalPos < 0) decimaalPos = cijferAantal;
        if (duizendPos >= 0) {
            // Commas directly before the point scale by a thousand each: 12000000 under "0,," has
            // its scale lowered by 6 and prints 12. In "#,##0" the comma stands at 1 and the point
            // at 4, so it means grouping.
            if (duizendPos == decimaalPos) {
                schaalAanpassing -= duizendAantal * 3;
            } else {
                duizendScheiding = true;
            }
        }
        if (!g.cijfers.empty()) {
            g.schaal += schaalAanpassing;
            // The digits to keep are those before the point plus the decimal placeholders:
            // 1234.567 under "0.00" keeps 4 + 3 - 1 = 6 and becomes 1234.57. With an exponent, the
            // placeholders alone decide.
            const int pos = wetenschappelijk ? cijferAantal : g.schaal + cijferAantal - decimaalPos;
            RondGetal(g, pos, false);
            if (g.cijfers.empty()) {
                // Rounded to zero: the zero section applies when there is one.
                const std::size_t nul = ZoekSectie(f, 2);
                // Without a third section this index is 0, so a negative value leaves its own
                // section for the first: -0.001 under "0.00;(0.00)" prints 0.00.
                if (nul != sectie) {
                    sectie = nul;
                    continue;
                }
            }
        } else {
            g.schaal = 0;
        }
        break;
    }
    // A zero never gets a minus sign from a custom format, also when a negative value
    // rounded to it: "-0.00" or, with sections, "-+0.0" would be misleading.
    if (g.cijfers.empty()) g.negatief = false;

    // From here on, both bounds are positions relative to the point, with integer places counting
    // up from 1 and decimals going down from 0. "0.00" gives 1 and -2: a zero is forced from place
    // 1 through the second decimal.
    eersteCijfer = eersteCijfer < decimaalPos ? decimaalPos - eersteCijfer : 0;
    laatsteCijfer = laatsteCijfer > decimaalPos ? decimaalPos - laatsteCijfer : 0;
    int cijferPos = 0, aanpassing = 0;
    if (wetenschappelijk) {
        cijferPos = decimaalPos;
        aanpassing = 0;
    } else {
        // cijferPos is the place of the next digit, and aanpassing is how far the value's integer
        // digits exceed the placeholders: 1234.5 under "0.0" gives 4 and 3. When negative, it
        // counts placeholders that have no stored digit yet: 7 under "000" gives -2.
        cijferPos = g.schaal > decimaalPos ? g.schaal : decimaalPos;
        aanpassing = g.schaal - decimaalPos;
    }

    // Positions (counted from the decimal point) after which a group separator goes.
    std::vector<int> scheidingPos;
    if (duizendScheiding && c.GroepGrootte() > 0) {
        const int groep = c.GroepGrootte();
        // The number of integer digits the value really has; forced zeros can exceed it, as with 7
        // under "0,000", which is grouped too.
        const int totaal = cijferPos + (aanpassing < 0 ? aanpassing : 0);
        const int aantal = eersteCijfer > totaal ? eersteCijfer : totaal;
        for (int som = groep; aantal > som; som += groep) scheidingPos.push_back(som);
    }
    // The positions were stored from small to large, while digits are written from the left, so
    // they are used from the last one back.
    int scheidingTeller = static_cast<int>(scheidingPos.size()) - 1;

    std::string uit;
    // A separate negative section supplies its own sign, so the minus is added just when a
    // negative value uses the first section.
    if (g.negatief && sectie == 0) uit += c.MinTeken();
    bool decimaalGeschreven = false;
    std::size_t d = 0;
    auto volgendCijfer = [&]() -> char { return d < g.cijfers.size() ? g.cijfers[d] : '\0'; };
    auto groepNa = [&]() {
        // Runs after a digit is written and before cijferPos is lowered. For 1234 the boundary is
        // 3, so the separator follows the digit at place 4.
        if (duizendScheiding && cijferPos > 1 && scheidingTeller >= 0 &&
            cijferPos == scheidingPos[static_cast<std::size_t>(scheidingTeller)] + 1) {
            uit += c.GroepTeken();
            --scheidingTeller;
        }
    };

    std::size_t i = sectie;
    while (i < f.size() && f[i] != ';') {
        if (IsPromille(f, i)) {
            uit += c.PromilleTeken();
            i += 3;
            continue;
        }
        char ch = f[i];
        // The point also triggers this, so that 12.3 under ".00" still prints its integer digits.
        if (aanpassing > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: the extra ones come before the first.
            while (aanpassing > 0) {
                const char cijfer = volgendCijfer();
                uit.push_back(cijfer != '\0' ? cijfer : '0');
                if (cijfer != '\0') ++d;
                groepNa();
                --cijferPos;
                --aanpassing;
            }
        }
        switch (ch) {
        case '#':
        case '0': {
            ++i;
            char uitCijfer = '\0';
            // No stored digit belongs to this place yet. A zero is written at or to the right of
            // the first "0": 7 under "#00" skips "#" and gives 07. The same branch supplies the
            // zeros behind the point in 0.05.
            if (aanpassing < 0) {
                ++aanpassing;
                uitCijfer = cijferPos <= eersteCijfer ? '0' : '\0';
            } else {
                const char cijfer = volgendCijfer();
                if (cijfer != '\0') {
                    uitCijfer = cijfer;
                    ++d;
                } else {
                    // After the last stored digit, zeros continue just as far as the last "0" of
                    // the format: 1.5 under "0.0##" stays 1.5.
                    uitCijfer = cijferPos > laatsteCijfer ? '0' : '\0';
                }
            }
            if (uitCijfer != '\0') {
                uit.push_back(uitCijfer);
                groepNa();
            }
            --cijferPos;
            break;
        }
        case '.':
            ++i;
            if (cijferPos != 0 || decimaalGeschreven) break;
            // The point needs a forced decimal or a digit left to follow it, so 5 under "0.##"
            // prints without one.
            if (laatsteCijfer < 0 || (decimaalPos < cijferAantal && volgendCijfer() != '\0')) {
                uit += c.DecimaalTeken();
                decimaalGeschreven = true;
            }
            break;
        case '%':
            ++i;
            uit += c.ProcentTeken();
            break;
        case ',':
            ++i;
            // A comma writes nothing itself; the first pass has already turned it into grouping or
            // scaling.
            break;
        case '\'':
        case '"':
            ++i;
            while (i < f.size() && f[i] != ch) i = KopieerTeken(uit, f, i);
            if (i < f.size()) ++i;
            break;
        case '\\':
            ++i;
            if (i < f.size()) i = KopieerTeken(uit, f, i);
            break;
        case 'E':
        case 'e': {
            ++i;
            bool plus = false;
            int minimum = 0;
            if (wetenschappelijk) {
                if (i < f.size() && f[i] == '0') {
                    // This zero is counted here because the loop below steps past it first. After
                    // a sign, that step lands on the first zero, which the loop then counts.
                    ++minimum;
                } else if (i + 1 < f.size() && f[i] == '+' && f[i + 1] == '0') {
                    plus = true;
                } else if (i + 1 < f.size() && f[i] == '-' && f[i + 1] == '0') {
                } else {
                    uit.push_back(ch);
                    break;
                }
                while (++i < f.size() && f[i] == '0') ++minimum;
                if (minimum > 10) minimum = 10;
                // The exponent makes up for the digits placed before the point: 1234.5 under
                // "0.00E+0" has scale 4 and one such place, giving 1.23E+3.
                const int exp = g.cijfers.empty() ? 0 : g.schaal - decimaalPos;
                SchrijfExponent(uit, exp, ch, minimum, plus, c);
                // The exponent is written once; a later "E" is copied as text.
                wetenschappelijk = false;
            } else {
                uit.push_back(ch);
                if (i < f.size()) {
                    // The sign and zeros are copied along with the letter, since the first pass
                    // did not count those zeros as placeholders.
                    if (f[i] == '+' || f[i] == '-') uit.push_back(f[i++]);
                    while (i < f.size() && f[i] == '0') uit.push_back(f[i++]);
                }
            }
            break;
        }
        default:
            i = KopieerTeken(uit, f, i);
            break;
        }
    }
    return uit;
}

std::string SpeciaalDouble(double v, const Cultuur& c)
{
    // NaN is tested first because its comparison with zero is false and would choose minus
    // infinity.
    if (std::isnan(v)) return std::string(c.NaNTeken());
    return std::string(v > 0 ? c.PlusOneindigTeken() : c.MinOneindigTeken());
}

} // namespace

std::string FormatteerGetal(double v, std::string_view f, const Cultuur& c)
{
    // Comes before the format is examined, so NaN and the infinities give their symbol under any
    // format string, and the digit code sees finite values only.
    if (!std::isfinite(v)) return SpeciaalDouble(v, c);
    Standaard s;
    if (f.empty()) s = {'G', -1};
    if (f.empty() || IsStandaard(f, s)) {
        ControleerPrecisie(s.precisie);
        const char l = Hoofdletter(s.letter);
        switch (l) {
        case 'R':
        case 'G': {
            // "R" ignores a precision, and "G0" means the same as "G".
            const bool kortst = l == 'R' || s.precisie <= 0;
            Getal g = kortst ? DoubleKortst(v) : DoubleSignificant(v, s.precisie);
            // Round-trip texts switch to an exponent beyond 15 digits, as the runtime does.
            const int maxCijfers = kortst ? std::max(static_cast<int>(g.cijfers.size()), 15) : s.precisie;
            std::string uit = MetTeken(g, c);
            SchrijfAlgemeen(uit, g, maxCijfers, s.letter == 'g' || s.letter == 'r' ? 'e' : 'E', c);
            return uit;
        }
        case 'E': {
            const int p = s.precisie < 0 ? 6 : s.precisie;
            Getal g = DoubleSignificant(v, p + 1);
            return StandaardUitGetal(g, s.letter, p, true, c);
        }
        case 'F':
        case 'N': {
            const int p = s.precisie < 0 ? c.GetalDecimalen() : s.precisie;
            // to_chars rounds the binary value itself: 0.125 under "F2" is a tie and gives 0.12,
            // while the custom "0.00" gives 0.13.
            Getal g = DoubleVast(v, p);
            return StandaardUitGetal(g, s.letter, p, true, c);
        }
        case 'P': {
            const int p = s.precisie < 0 ? c.ProcentDecimalen() : s.precisie;
            // Two extra decimals make up for the later shift by 100: 0.12345 under "P1" is rounded
            // to 0.123 and then becomes 12.3 percent.
            Getal g = DoubleVast(v, p + 2);
            // The digits are exact for value*100 at p decimals; shift without rounding again.
            return StandaardUitGetal(g, s.letter, p, true, c);
        }
        case 'C':
            throw NietOndersteundFout("De valutanotatie \"C\" wordt niet ondersteund.");
        default:
            // "D" and "X" also end here, because they exist for integers only.
            OngeldigFormaat(f);
        }
    }
    // Custom formats work on 15 significant digits.
    Getal g = DoubleSignificant(v, 15);
    return Aangepast(g, f, c);
}

std::string FormatteerGetal(std::int64_t v, std::string_view f, const Cultuur& c)
{
    // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude does not
    // fit the signed type.
    const auto grootte = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    return formaat_detail::FormatteerGeheel(v < 0, grootte, 64, f, c);
}

namespace formaat_detail {

std::string FormatteerGeheel(bool negatief, std::uint64_t grootte, int bits, std::string_view f, const Cultuur& c)
{
    Standaard s;
    if (f.empty()) s = {'G', -1};
    if (f.empty() || IsStandaard(f, s)) {
        ControleerPrecisie(s.precisie);
        switch (Hoofdletter(s.letter)) {
        case 'G':
            if (s.precisie <= 0) {
                std::string uit = negatief ? std::string(c.MinTeken()) : std::string();
                return uit + std::to_string(grootte);
            } else {
                Getal g = UitGeheel(negatief, grootte);
                // Integers round half up here: 1250 under "G2" gives 1.3E+03, while the double
                // 1250.0 gives 1.2E+03.
                RondGetal(g, s.precisie, false);
                std::string uit = MetTeken(g, c);
                SchrijfAlgemeen(uit, g, s.precisie, s.letter == 'g' ? 'e' : 'E', c);
                return uit;
            }
        case 'D': {
            std::string cijfers = std::to_string(grootte);
            // The precision is a minimum that does not count the sign: -5 under "D3" gives -005,
            // and longer numbers are not cut.
            if (s.precisie > static_cast<int>(cijfers.size())) {
                cijfers.insert(0, static_cast<std::size_t>(s.precisie) - cijfers.size(), '0');
            }
            return (negatief ? std::string(c.MinTeken()) : std::string()) + cijfers;
        }
        case 'X': {
            // Negative values in two's complement of the type's width.
            std::uint64_t w = negatief ? 0 - grootte : grootte;
            // Keeps the low bits of the type's width, so -2 in 8 bits gives FE. A shift by 64
            // would be undefined, and a 64-bit value needs no mask.
            if (bits < 64) w &= (std::uint64_t{1} << bits) - 1;
            char buf[20];
            const auto r = std::to_chars(buf, buf + sizeof buf, w, 16);
            std::string cijfers(buf, static_cast<std::size_t>(r.ptr - buf));
            // to_chars writes small letters, so "x" needs no change.
            if (s.letter == 'X')
                for (auto& ch : cijfers) ch = Hoofdletter(ch);
            // Padding uses zeros for negative values too: -1 in 16 bits under "X8" gives 0000FFFF.
            if (s.precisie > static_cast<int>(cijfers.size())) {
                cijfers.insert(0, static_cast<std::size_t>(s.precisie) - cijfers.size(), '0');
            }
            return cijfers;
        }
        case 'F':
        case 'N':
        case 'E':
        case 'P': {
            Getal g = UitGeheel(negatief, grootte);
            // The digits are exact but not yet rounded, so RondGetal does the rounding. A
            // precision of -1 is replaced by the default inside the call.
            return StandaardUitGetal(g, s.letter, s.precisie, false, c);
        }
        case 'C':
            throw NietOndersteundFout("De valutanotatie \"C\" wordt niet ondersteund.");
        default:
            OngeldigFormaat(f);
        }
    }
    Getal g = UitGeheel(negatief, grootte);
    // Integers bring all their digits to the custom format, without the 15-digit limit of doubles.
    return Aangepast(g, f, c);
}

} // namespace formaat_detail

} // namespace vdv
