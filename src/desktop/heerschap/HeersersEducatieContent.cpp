/*
 * Serves the numbered texts of the rulership screens: it reads tables by key and language, merges
 * the tables of one reading level and keeps the numbers a screen shows. A request runs from a
 * screen method to the level method, which picks one language and joins three tables through
 * SamenOpNummer, and then through Filter with that screen's list. The per-language methods are
 * thin calls on Tabel, where a key and a language code turn into entries. The number lists are
 * constant and are used both by the screen methods and by the methods that hand them out as spans.
 */
#include "desktop/heerschap/HeersersEducatieContent.h"

#include "desktop/weergave/EducatieTabellen.h"

#include <algorithm>
#include <array>
#include <stdexcept>

// The texts are the files of data/educatie/heerschap/ (see data/educatie/README.md): each
// table of a level and language one file, its entries numbered in their titles.

namespace vdv {

namespace {

// The four lists of a level share no number, so an entry appears on at most one screen. A number
// left out of its list is still merged into the level, but Filter then drops it without a message.
constexpr int astroloogHeerschap[] = {0, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 20, 22, 24, 29};
constexpr int astroloogDigniteiten[] = {2, 3, 14, 15, 16, 19, 21, 23, 25, 26, 27};
constexpr int astroloogTijdsheren[] = {4, 30, 31, 32, 33, 34, 35, 36, 45, 46, 47};
constexpr int astroloogArchetypen[] = {37, 38, 39, 40, 41, 42, 43, 44};
// Beginner numbers are a separate series: 12 is a dignities entry here, while in the astrologer
// lists it belongs to the rulership screen.
constexpr int beginnerHeerschap[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 17};
constexpr int beginnerDigniteiten[] = {2, 12, 14, 16};
constexpr int beginnerTijdsheren[] = {18, 19, 26, 27};
constexpr int beginnerArchetypen[] = {20, 21, 22, 23, 24, 25};

// The entries of a table of data/educatie/heerschap in one language.
std::vector<HeersersEducatieItem> Tabel(std::string_view sleutel, std::string_view taal)
{
    // The order counts: a code's place in this array is the index passed to Secties, so "nl" gives
    // 0 and "fr" gives 3.
    constexpr std::array<std::string_view, 4> talen = {"nl", "en", "de", "fr"};
    // A code outside the array would give 4, one past the last language. The callers in this file
    // pass only the four listed codes.
    const auto index = static_cast<std::size_t>(std::find(talen.begin(), talen.end(), taal) - talen.begin());
    // An unknown key stops here with an exception that names it, instead of showing up as an empty
    // screen.
    if (!educatietabellen::Bestaat(sleutel))
        throw std::out_of_range("geen educatietekst '" + std::string(sleutel) + "'");
    std::vector<HeersersEducatieItem> uit;
    // Title and text are copied into strings, so the returned items own their text.
    for (const educatietabellen::Sectie& s : educatietabellen::Secties(sleutel, index))
        uit.push_back({s.Nummer, std::string(s.Titel), std::string(s.Tekst)});
    return uit;
}

// Two tables of one level as one, in number order.
std::vector<HeersersEducatieItem> SamenOpNummer(std::vector<HeersersEducatieItem> a,
                                                std::vector<HeersersEducatieItem> b)
{
    // Both lists come in by value, so the strings of b can be moved rather than copied. Appending
    // {2, 3} to {0, 1, 4} gives 0, 1, 4, 2, 3, which the sort turns into 0 to 4.
    a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
    // Stable, so if both tables hold the same number, both entries stay and the one from a comes
    // first.
    std::stable_sort(a.begin(), a.end(), [](const auto& x, const auto& y) { return x.Positie < y.Positie; });
    return a;
}

} // namespace

// Nested merging: the general table takes in the dignities, and that result takes in the
// archetypes. On equal numbers the general table therefore comes first and the archetypes last.
std::vector<HeersersEducatieItem> HeersersEducatieContent::Astroloog(std::string_view taal)
{
    // The comparison is exact, and the Dutch return at the end doubles as the fallback, so an
    // unknown code never reaches Tabel.
    if (taal == "en")
        return SamenOpNummer(SamenOpNummer(AstroloogEn(), DigniteitenAstroloogEn()), ArchetypenAstroloogEn());
    if (taal == "de")
        return SamenOpNummer(SamenOpNummer(AstroloogDe(), DigniteitenAstroloogDe()), ArchetypenAstroloogDe());
    if (taal == "fr")
        return SamenOpNummer(SamenOpNummer(AstroloogFr(), DigniteitenAstroloogFr()), ArchetypenAstroloogFr());
    return SamenOpNummer(SamenOpNummer(AstroloogNl(), DigniteitenAstroloogNl()), ArchetypenAstroloogNl());
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::Beginner(std::string_view taal)
{
    if (taal == "en")
        return SamenOpNummer(SamenOpNummer(BeginnerEn(), DigniteitenBeginnerEn()), ArchetypenBeginnerEn());
    if (taal == "de")
        return SamenOpNummer(SamenOpNummer(BeginnerDe(), DigniteitenBeginnerDe()), ArchetypenBeginnerDe());
    if (taal == "fr")
        return SamenOpNummer(SamenOpNummer(BeginnerFr(), DigniteitenBeginnerFr()), ArchetypenBeginnerFr());
    return SamenOpNummer(SamenOpNummer(BeginnerNl(), DigniteitenBeginnerNl()), ArchetypenBeginnerNl());
}

// Walks the items, not the list, so the order of posities has no effect and a number repeated in
// it gives no second copy. Items 0, 1, 2, 3 with the list {3, 1, 9} give 1 and then 3; the 9
// matches nothing and is skipped.
EducatieSecties HeersersEducatieContent::Filter(const std::vector<HeersersEducatieItem>& items,
                                                std::span<const int> posities)
{
    EducatieSecties uit;
    for (const HeersersEducatieItem& item : items)
        if (std::find(posities.begin(), posities.end(), item.Positie) != posities.end())
            uit.push_back({item.Titel, item.Tekst});
    return uit;
}

// The span views an array with static storage, so a caller may keep it for as long as the program
// runs.
std::span<const int> HeersersEducatieContent::AstroloogHeerschapPosities()
{
    return astroloogHeerschap;
}
std::span<const int> HeersersEducatieContent::AstroloogDigniteitenPosities()
{
    return astroloogDigniteiten;
}
// The time lords have no ready-made screen method in this class; their texts come from passing
// this list to Filter together with the result of Astroloog.
std::span<const int> HeersersEducatieContent::AstroloogTijdsherenPosities()
{
    return astroloogTijdsheren;
}
std::span<const int> HeersersEducatieContent::AstroloogArchetypenPosities()
{
    return astroloogArchetypen;
}
std::span<const int> HeersersEducatieContent::BeginnerHeerschapPosities()
{
    return beginnerHeerschap;
}
std::span<const int> HeersersEducatieContent::BeginnerDigniteitenPosities()
{
    return beginnerDigniteiten;
}
std::span<const int> HeersersEducatieContent::BeginnerTijdsherenPosities()
{
    return beginnerTijdsheren;
}
std::span<const int> HeersersEducatieContent::BeginnerArchetypenPosities()
{
    return beginnerArchetypen;
}

// The whole level is loaded and merged before filtering, so an exception from any of its three
// tables also ends the request for this one screen.
EducatieSecties HeersersEducatieContent::AstroloogHeerschap(std::string_view taal)
{
    return Filter(Astroloog(taal), astroloogHeerschap);
}

EducatieSecties HeersersEducatieContent::BeginnerHeerschap(std::string_view taal)
{
    return Filter(Beginner(taal), beginnerHeerschap);
}

EducatieSecties HeersersEducatieContent::AstroloogDigniteiten(std::string_view taal)
{
    return Filter(Astroloog(taal), astroloogDigniteiten);
}

EducatieSecties HeersersEducatieContent::BeginnerDigniteiten(std::string_view taal)
{
    return Filter(Beginner(taal), beginnerDigniteiten);
}

EducatieSecties HeersersEducatieContent::AstroloogArchetypen(std::string_view taal)
{
    return Filter(Astroloog(taal), astroloogArchetypen);
}

EducatieSecties HeersersEducatieContent::BeginnerArchetypen(std::string_view taal)
{
    return Filter(Beginner(taal), beginnerArchetypen);
}

// The four language variants of a table share one key and differ only in the code they pass on.
std::vector<HeersersEducatieItem> HeersersEducatieContent::AstroloogNl()
{
    return Tabel("heerschap/astroloog", "nl");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::AstroloogEn()
{
    return Tabel("heerschap/astroloog", "en");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::AstroloogDe()
{
    return Tabel("heerschap/astroloog", "de");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::AstroloogFr()
{
    return Tabel("heerschap/astroloog", "fr");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::BeginnerNl()
{
    return Tabel("heerschap/beginner", "nl");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::BeginnerEn()
{
    return Tabel("heerschap/beginner", "en");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::BeginnerDe()
{
    return Tabel("heerschap/beginner", "de");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::BeginnerFr()
{
    return Tabel("heerschap/beginner", "fr");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenAstroloogNl()
{
    return Tabel("heerschap/digniteiten-astroloog", "nl");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenAstroloogEn()
{
    return Tabel("heerschap/digniteiten-astroloog", "en");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenAstroloogDe()
{
    return Tabel("heerschap/digniteiten-astroloog", "de");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenAstroloogFr()
{
    return Tabel("heerschap/digniteiten-astroloog", "fr");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenBeginnerNl()
{
    return Tabel("heerschap/digniteiten-beginner", "nl");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenBeginnerEn()
{
    return Tabel("heerschap/digniteiten-beginner", "en");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenBeginnerDe()
{
    return Tabel("heerschap/digniteiten-beginner", "de");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenBeginnerFr()
{
    return Tabel("heerschap/digniteiten-beginner", "fr");
}

// A separate key keeps these entries in their own table; their numbers alone decide where they
// land in the merged level.
std::vector<HeersersEducatieItem> HeersersEducatieContent::ArchetypenAstroloogNl()
{
    return Tabel("heerschap/archetypen-astroloog", "nl");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::ArchetypenAstroloogEn()
{
    return Tabel("heerschap/archetypen-astroloog", "en");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::ArchetypenAstroloogDe()
{
    return Tabel("heerschap/archetypen-astroloog", "de");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::ArchetypenAstroloogFr()
{
    return Tabel("heerschap/archetypen-astroloog", "fr");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::ArchetypenBeginnerNl()
{
    return Tabel("heerschap/archetypen-beginner", "nl");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::ArchetypenBeginnerEn()
{
    return Tabel("heerschap/archetypen-beginner", "en");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::ArchetypenBeginnerDe()
{
    return Tabel("heerschap/archetypen-beginner", "de");
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::ArchetypenBeginnerFr()
{
    return Tabel("heerschap/archetypen-beginner", "fr");
}

} // namespace vdv
