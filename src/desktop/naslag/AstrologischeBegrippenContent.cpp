/*
 * Turns the compiled-in term tables into records that own their strings. The lists come from Bouw,
 * which copies a half-open range of one language's table: Dutch in one go, the other languages in
 * blocks that Delen joins in table order. Nothing is kept between calls, so a caller may change or
 * move what it gets.
 */
#include "desktop/naslag/AstrologischeBegrippenContent.h"

#include "desktop/naslag/NaslagTabellen.h"

#include <algorithm>

namespace vdv {

namespace {

// The value selects the language's table in naslagtabellen::Begrippen, so these numbers have to
// agree with the order used there.
enum Taal : std::size_t { Nl = 0, En = 1, De = 2, Fr = 3 };

// The terms `van` up to `tot` (exclusive) of the language's table, as records of their own.
std::vector<Begrip> Bouw(Taal taal, std::size_t van, std::size_t tot)
{
    const auto tabel = naslagtabellen::Begrippen(taal);
    // Cutting the end keeps the loop inside a shorter table: with 80 terms, the fourth block asks
    // for positions 63 up to 84 and gets the last 17. It also lets callers pass the largest
    // std::size_t for "up to the end".
    tot = std::min(tot, tabel.size());
    std::vector<Begrip> uit;
    for (std::size_t i = van; i < tot; ++i) {
        const naslagtabellen::Begrip& b = tabel[i];
        Begrip begrip{std::string(b.Term), {}, {}};
        for (std::string_view w : b.Trefwoorden) begrip.Trefwoorden.emplace_back(w);
        for (const naslagtabellen::Onderwerp& o : b.Onderwerpen)
            begrip.Onderwerpen.push_back({std::string(o.Titel), std::string(o.Inhoud)});
        uit.push_back(std::move(begrip));
    }
    return uit;
}

std::vector<Begrip> Deel(Taal taal, std::size_t deel)
{
    const std::size_t n = AstrologischeBegrippenContent::TermenPerDeel;
    // Blocks count from 1, table positions from 0: block 2 runs from position 21 up to 42, the
    // terms 22 to 42. `deel` must be at least 1, since 0 would wrap the unsigned subtraction.
    return Bouw(taal, (deel - 1) * n, deel * n);
}

// A language's whole list: its four blocks one after the other.
std::vector<Begrip> Delen(Taal taal)
{
    std::vector<Begrip> uit;
    for (std::size_t deel = 1; deel <= 4; ++deel) {
        auto blok = Deel(taal, deel);
        // The block is a temporary, so its strings are moved rather than copied a second time.
        uit.insert(uit.end(), std::make_move_iterator(blok.begin()), std::make_move_iterator(blok.end()));
    }
    // Whatever a longer table holds beyond the fourth block is kept, so no term is lost.
    auto rest = Bouw(taal, 4 * AstrologischeBegrippenContent::TermenPerDeel, static_cast<std::size_t>(-1));
    // With 84 terms or fewer the rest is empty and this adds nothing.
    uit.insert(uit.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    return uit;
}

} // namespace

std::optional<std::vector<Begrip>> AstrologischeBegrippenContent::VoorTaal(std::string_view taal)
{
    if (taal == "nl") return ItemsNl();
    if (taal == "en") return ItemsEn();
    if (taal == "de") return ItemsDe();
    if (taal == "fr") return ItemsFr();
    return std::nullopt;
}

std::vector<Begrip> AstrologischeBegrippenContent::Items(std::string_view taal)
{
    // The codes are compared exactly, so "en-US" also ends at the Dutch list. The conditional
    // builds that list only when it is needed, where value_or would build it on every call.
    auto items = VoorTaal(taal);
    return items ? std::move(*items) : ItemsNl();
}

std::vector<Begrip> AstrologischeBegrippenContent::ItemsNl()
{
    return Bouw(Nl, 0, static_cast<std::size_t>(-1));
}
std::vector<Begrip> AstrologischeBegrippenContent::ItemsEn()
{
    return Delen(En);
}
std::vector<Begrip> AstrologischeBegrippenContent::ItemsDe()
{
    return Delen(De);
}
std::vector<Begrip> AstrologischeBegrippenContent::ItemsFr()
{
    return Delen(Fr);
}

std::vector<Begrip> AstrologischeBegrippenContent::ItemsEnDeel1()
{
    return Deel(En, 1);
}
std::vector<Begrip> AstrologischeBegrippenContent::ItemsEnDeel2()
{
    return Deel(En, 2);
}
std::vector<Begrip> AstrologischeBegrippenContent::ItemsEnDeel3()
{
    return Deel(En, 3);
}
std::vector<Begrip> AstrologischeBegrippenContent::ItemsEnDeel4()
{
    return Deel(En, 4);
}
std::vector<Begrip> AstrologischeBegrippenContent::ItemsDeDeel1()
{
    return Deel(De, 1);
}
std::vector<Begrip> AstrologischeBegrippenContent::ItemsDeDeel2()
{
    return Deel(De, 2);
}
std::vector<Begrip> AstrologischeBegrippenContent::ItemsDeDeel3()
{
    return Deel(De, 3);
}
std::vector<Begrip> AstrologischeBegrippenContent::ItemsDeDeel4()
{
    return Deel(De, 4);
}
std::vector<Begrip> AstrologischeBegrippenContent::ItemsFrDeel1()
{
    return Deel(Fr, 1);
}
std::vector<Begrip> AstrologischeBegrippenContent::ItemsFrDeel2()
{
    return Deel(Fr, 2);
}
std::vector<Begrip> AstrologischeBegrippenContent::ItemsFrDeel3()
{
    return Deel(Fr, 3);
}
std::vector<Begrip> AstrologischeBegrippenContent::ItemsFrDeel4()
{
    return Deel(Fr, 4);
}

} // namespace vdv
