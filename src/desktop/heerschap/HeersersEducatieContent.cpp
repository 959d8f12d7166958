#include "desktop/heerschap/HeersersEducatieContent.h"

#include <algorithm>

namespace vdv {

namespace {

constexpr int astroloogHeerschap[] = {0, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 20, 22, 24, 29};
constexpr int astroloogDigniteiten[] = {2, 3, 14, 15, 16, 19, 21, 23, 25, 26, 27};
constexpr int astroloogTijdsheren[] = {4, 30, 31, 32, 33, 34, 35, 36, 45, 46, 47};
constexpr int astroloogArchetypen[] = {37, 38, 39, 40, 41, 42, 43, 44};
constexpr int beginnerHeerschap[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 17};
constexpr int beginnerDigniteiten[] = {2, 12, 14, 16};
constexpr int beginnerTijdsheren[] = {18, 19, 26, 27};
constexpr int beginnerArchetypen[] = {20, 21, 22, 23, 24, 25};

// Two tables of one level as one, in number order.
std::vector<HeersersEducatieItem> SamenOpNummer(std::vector<HeersersEducatieItem> a,
                                                std::vector<HeersersEducatieItem> b)
{
    a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
    std::stable_sort(a.begin(), a.end(), [](const auto& x, const auto& y) { return x.Positie < y.Positie; });
    return a;
}

} // namespace

std::vector<HeersersEducatieItem> HeersersEducatieContent::Astroloog(std::string_view taal)
{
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

EducatieSecties HeersersEducatieContent::Filter(const std::vector<HeersersEducatieItem>& items,
                                                std::span<const int> posities)
{
    EducatieSecties uit;
    for (const HeersersEducatieItem& item : items)
        if (std::find(posities.begin(), posities.end(), item.Positie) != posities.end())
            uit.push_back({item.Titel, item.Tekst});
    return uit;
}

std::span<const int> HeersersEducatieContent::AstroloogHeerschapPosities()
{
    return astroloogHeerschap;
}
std::span<const int> HeersersEducatieContent::AstroloogDigniteitenPosities()
{
    return astroloogDigniteiten;
}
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

} // namespace vdv
