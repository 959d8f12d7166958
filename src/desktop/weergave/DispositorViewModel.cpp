/*
 * Counts the points of a chart into nine overlapping groups, once by sign and once by house, and
 * signals just the published values that changed. Bereken stores a chart's positions, cusps and
 * angles; BerekenStatistieken picks the points to count, tallies them for each of the two sets and
 * hands each tally to Publiceer, which compares it with the stored arrays. The option setters
 * recount the stored chart through HerberekeenStatistieken, which does nothing until Bereken has
 * run. The group order ties together the Groep enum, the signal table and the arrays behind the
 * getters, so all of them must change together.
 */
#include "desktop/weergave/DispositorViewModel.h"

#include "core/calculation/HuisPlaatsing.h"
#include "core/calculation/PointCatalog.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "desktop/kit/QtTekst.h"

#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

using Melding = void (DispositorViewModel::*)();

// The change signal of each published property: [set][group][Waarde, Pct, Symb].
const std::array<std::array<std::array<Melding, 3>, 9>, 2>& Meldingen()
{
    // A position here must match the array position its getter reads. With two entries swapped, a
    // changed value would notify the wrong property and leave the right binding showing old data.
    static const std::array<std::array<std::array<Melding, 3>, 9>, 2> tabel{
        {{{{&DispositorViewModel::vuurWaardeChanged, &DispositorViewModel::vuurPctChanged,
            &DispositorViewModel::vuurSymbChanged},
           {&DispositorViewModel::aardeWaardeChanged, &DispositorViewModel::aardePctChanged,
            &DispositorViewModel::aardeSymbChanged},
           {&DispositorViewModel::luchtWaardeChanged, &DispositorViewModel::luchtPctChanged,
            &DispositorViewModel::luchtSymbChanged},
           {&DispositorViewModel::waterWaardeChanged, &DispositorViewModel::waterPctChanged,
            &DispositorViewModel::waterSymbChanged},
           {&DispositorViewModel::hoofdWaardeChanged, &DispositorViewModel::hoofdPctChanged,
            &DispositorViewModel::hoofdSymbChanged},
           {&DispositorViewModel::vastWaardeChanged, &DispositorViewModel::vastPctChanged,
            &DispositorViewModel::vastSymbChanged},
           {&DispositorViewModel::beweeglijkWaardeChanged, &DispositorViewModel::beweeglijkPctChanged,
            &DispositorViewModel::beweeglijkSymbChanged},
           {&DispositorViewModel::positiefWaardeChanged, &DispositorViewModel::positiefPctChanged,
            &DispositorViewModel::positiefSymbChanged},
           {&DispositorViewModel::negatiefWaardeChanged, &DispositorViewModel::negatiefPctChanged,
            &DispositorViewModel::negatiefSymbChanged}}},
         {{{&DispositorViewModel::vuurWaardeOChanged, &DispositorViewModel::vuurPctOChanged,
            &DispositorViewModel::vuurSymbOChanged},
           {&DispositorViewModel::aardeWaardeOChanged, &DispositorViewModel::aardePctOChanged,
            &DispositorViewModel::aardeSymbOChanged},
           {&DispositorViewModel::luchtWaardeOChanged, &DispositorViewModel::luchtPctOChanged,
            &DispositorViewModel::luchtSymbOChanged},
           {&DispositorViewModel::waterWaardeOChanged, &DispositorViewModel::waterPctOChanged,
            &DispositorViewModel::waterSymbOChanged},
           {&DispositorViewModel::hoofdWaardeOChanged, &DispositorViewModel::hoofdPctOChanged,
            &DispositorViewModel::hoofdSymbOChanged},
           {&DispositorViewModel::vastWaardeOChanged, &DispositorViewModel::vastPctOChanged,
            &DispositorViewModel::vastSymbOChanged},
           {&DispositorViewModel::beweeglijkWaardeOChanged, &DispositorViewModel::beweeglijkPctOChanged,
            &DispositorViewModel::beweeglijkSymbOChanged},
           {&DispositorViewModel::positiefWaardeOChanged, &DispositorViewModel::positiefPctOChanged,
            &DispositorViewModel::positiefSymbOChanged},
           {&DispositorViewModel::negatiefWaardeOChanged, &DispositorViewModel::negatiefPctOChanged,
            &DispositorViewModel::negatiefSymbOChanged}}}}};
    return tabel;
}

// The order carries meaning: the four elements and the three modalities each sit in a row, so a
// remainder added to Vuur or Hoofd gives the group. These values also index the signal table and
// the stored arrays.
enum Groep { Vuur, Aarde, Lucht, Water, Hoofd, Vast, Beweeglijk, Positief, Negatief };

// NaN is unequal to itself, so without the second test a stored NaN would look changed on each
// comparison.
bool ZelfdeWaarde(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

DispositorViewModel::DispositorViewModel(QObject* ouder) : QObject(ouder)
{
    // Gives bindings a valid text before the first chart, matching the zero fractions; a group
    // that then counts nothing sends no percentage signal.
    for (auto& set : pct_) set.fill(QStringLiteral("0%"));
}

// An unchanged value returns early, without a recount or a signal. Otherwise the recount comes
// before the option's own signal, so a directly connected handler already reads the new
// statistics. The other two setters keep the same order.
void DispositorViewModel::setIncludeAscMc(bool waarde)
{
    if (includeAscMc_ == waarde) return;
    includeAscMc_ = waarde;
    HerberekeenStatistieken();
    emit includeAscMcChanged();
}

void DispositorViewModel::setIncludeChiron(bool waarde)
{
    if (includeChiron_ == waarde) return;
    includeChiron_ = waarde;
    HerberekeenStatistieken();
    emit includeChironChanged();
}

void DispositorViewModel::setIncludeKnoop(bool waarde)
{
    if (includeKnoop_ == waarde) return;
    includeKnoop_ = waarde;
    HerberekeenStatistieken();
    emit includeKnoopChanged();
}

void DispositorViewModel::Bereken(std::vector<PuntPositie> posities, std::vector<HuisCusp> huizen, double asc,
                                  double mc)
{
    // Both optionals are filled before counting, because BerekenStatistieken dereferences them
    // without a check.
    posities_ = std::move(posities);
    huizen_ = std::move(huizen);
    asc_ = asc;
    mc_ = mc;
    BerekenStatistieken();
}

void DispositorViewModel::HerberekeenStatistieken()
{
    if (posities_ && huizen_) BerekenStatistieken();
}

int DispositorViewModel::BepaalHuis(std::span<const HuisCusp> huizen, double lengte)
{
    return HuisPlaatsing::HuisVan(huizen, lengte).value_or(0);
}

std::string DispositorViewModel::PuntSymbool(AstroPoint punt)
{
    const auto* def = PointCatalog::Zoek(punt);
    // A placeholder keeps one glyph per counted point, so the row of symbols still agrees with the
    // count.
    if (def == nullptr || def->Symbol.empty()) return "?";
    return def->Symbol;
}

void DispositorViewModel::BerekenStatistieken()
{
    const std::vector<PuntPositie>& alle = *posities_;
    std::vector<PuntPositie> punten;
    for (const PuntPositie& p : alle)
        if (IsStatistiekPunt(p.Punt)) punten.push_back(p);
    if (includeAscMc_) {
        // The angles come from the values given to Bereken, not from the position list. Counting
        // reads only the point and its longitude, so the remaining fields can be zero.
        punten.push_back(PuntPositie{AstroPoint::Ascendant, asc_, 0.0, 0.0, 0.0});
        punten.push_back(PuntPositie{AstroPoint::Midhemel, mc_, 0.0, 0.0, 0.0});
    }
    if (includeChiron_)
        if (const auto chiron = PuntPositieExtensions::FindByPunt(alle, AstroPoint::Chiron)) punten.push_back(*chiron);
    if (includeKnoop_) {
        // Whichever node variant the chart computed; the mean one first.
        auto noord = PuntPositieExtensions::FindByPunt(alle, AstroPoint::Knoop);
        if (!noord) noord = PuntPositieExtensions::FindByPunt(alle, AstroPoint::NoordknoopWaar);
        auto zuid = PuntPositieExtensions::FindByPunt(alle, AstroPoint::Zuidknoop);
        // Each node falls back on its own, and one found in neither variant is left out without
        // affecting the other.
        if (!zuid) zuid = PuntPositieExtensions::FindByPunt(alle, AstroPoint::ZuidknoopWaar);
        if (noord) punten.push_back(*noord);
        if (zuid) punten.push_back(*zuid);
    }

    std::array<int, 9> telling{};
    std::array<std::vector<std::string>, 9> glyphs;
    // Holds the tables by reference, so the same lambda serves the house pass after they are
    // reset. Count and glyph are added together and cannot drift apart.
    const auto tel = [&](int groep, const std::string& g) {
        ++telling[static_cast<std::size_t>(groep)];
        glyphs[static_cast<std::size_t>(groep)].push_back(g);
    };
    for (const PuntPositie& p : punten) {
        // The double remainder keeps the index within 0 to 11. Longitude 125 gives 125 / 30 =
        // 4.17, so s = 4: remainder 0 by four is Vuur, remainder 1 by three is Vast, and even is
        // Positief.
        const int s = ((static_cast<int>(p.Longitude / 30.0) % 12) + 12) % 12;
        const std::string g = PuntSymbool(p.Punt);
        tel(Vuur + s % 4, g);
        tel(Hoofd + s % 3, g);
        tel(s % 2 == 0 ? Positief : Negatief, g);
    }
    // Each point lands in exactly one element, so these four counts add up to the number of
    // points. The minimum of 1 prevents a division by zero when there are none.
    Publiceer(0, telling, glyphs, std::max(1, telling[Vuur] + telling[Aarde] + telling[Lucht] + telling[Water]));

    telling = {};
    glyphs = {};
    for (const PuntPositie& p : punten) {
        // A point outside every house is in the total but in no group.
        const int h = BepaalHuis(*huizen_, p.Longitude);
        // Also rejects the 0 that BepaalHuis returns when no house holds the point. House 8 gives
        // 7 % 4 = 3, Water, and 7 % 3 = 1, Vast; being even, it is Negatief.
        if (h < 1 || h > 12) continue;
        const std::string g = PuntSymbool(p.Punt);
        tel(Vuur + (h - 1) % 4, g);
        tel(Hoofd + (h - 1) % 3, g);
        tel(h % 2 == 1 ? Positief : Negatief, g);
    }
    // Divides by all the points rather than by the placed ones: with 10 points of which 8 have a
    // house, the four element fractions add up to 0.8.
    Publiceer(1, telling, glyphs, std::max(1, static_cast<int>(punten.size())));
}

// Stores and signals one set, 0 for signs and 1 for houses. The caller must pass a total of at
// least 1, since both the fraction and the percentage divide by it. All fractions are handled
// before the first text, so a handler of a fraction signal can still read the previous percentage
// and glyphs.
void DispositorViewModel::Publiceer(int set, const std::array<int, 9>& telling,
                                    const std::array<std::vector<std::string>, 9>& glyphs, int totaal)
{
    const auto s = static_cast<std::size_t>(set);
    for (std::size_t g = 0; g < 9; ++g) {
        const double w = static_cast<double>(telling[g]) / totaal;
        if (ZelfdeWaarde(waarde_[s][g], w)) continue;
        // Stored before the signal, because a handler reads the value back through the getter.
        waarde_[s][g] = w;
        emit(this->*Meldingen()[s][g][0])();
    }
    for (std::size_t g = 0; g < 9; ++g) {
        // Integer division drops the remainder: 3 of 11 gives 300 / 11 = "27%", so the percentages
        // of a set's elements may add up to less than 100.
        const QString pct = QString::number(telling[g] * 100 / totaal) + QStringLiteral("%");
        if (pct_[s][g] != pct) {
            pct_[s][g] = pct;
            emit(this->*Meldingen()[s][g][1])();
        }
        std::string rij;
        for (const std::string& glyph : glyphs[g]) {
            // A space goes only between glyphs, so an empty group yields an empty text.
            if (!rij.empty()) rij += ' ';
            rij += glyph;
        }
        const QString symb = QTekst(rij);
        if (symb_[s][g] != symb) {
            symb_[s][g] = symb;
            emit(this->*Meldingen()[s][g][2])();
        }
    }
}

} // namespace vdv
