/*
 * Turns a chart into prompt text in two stages. The constructor of Schrijver first rounds cusps
 * and points to whole minutes, gives the points their houses and sorts them; its Bouw then appends
 * the sections line by line to one text buffer. The later sections read only those rounded lists,
 * apart from the aspects, which come straight from the chart. The public functions at the end
 * supply the sort order, the house look-up and the cleaning of the question, and Schrijver calls
 * them too.
 */
#include "desktop/analyse/AiDuidingPrompt.h"

#include "core/base/Enum.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/calculation/HuisPlaatsing.h"
#include "core/format/Formatteer.h"
#include "core/utilities/GraadDelen.h"
#include "localization/IAppStrings.h"
#include "localization/astro/AstroTeksten.h"
#include "services/klassiek/DagNachtBepaling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace vdv {

namespace {

using A = AstroPoint;

// An angle gets house 0 in the constructor of Schrijver, so its line carries no "in house" part.
bool IsHoek(AstroPoint p) noexcept
{
    return p == A::Ascendant || p == A::Descendant || p == A::Midhemel || p == A::ImumCoeli;
}

// Numbers 0 to 9 are the points that count for the elements, the modalities, the angular planets
// and the stellia; asteroids, nodes and lots stay out of those tallies.
bool IsPlaneet(AstroPoint p) noexcept
{
    const int n = AlsGetal(p);
    return n >= 0 && n <= 9;
}

bool IsMajeur(AspectType t) noexcept
{
    return t == AspectType::Conjunctie || t == AspectType::Sextiel || t == AspectType::Kwadrant ||
           t == AspectType::Trigon || t == AspectType::Oppositie;
}

// Pads to two digits, so 7 gives "07" and 12 stays "12".
std::string Twee(int n)
{
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// "3°07'": degrees as many digits as they need, minutes two.
std::string GraadMinuut(int graden, int minuten)
{
    return std::to_string(graden) + "\u00B0" + Twee(minuten) + "'";
}

// The mark brings its own leading space, so a caller can put it straight after the name and a
// direct point leaves no double space.
std::string Retrograde(const PuntPositie& p)
{
    return p.IsRetrograde() ? " \u211E" : "";
}

// A point as the prompt sees it: its position rounded to whole minutes, its house.
struct Punt {
    PuntPositie Positie;
    LengteDelen Delen;
    // 0 means no house: an angle, or a longitude that no cusp matched.
    int Huis = 0;
};

// The separator goes only between parts, so one part comes back bare and an empty list gives an
// empty string.
std::string Samen(const std::vector<std::string>& delen, std::string_view tussen)
{
    std::string uit;
    for (std::size_t i = 0; i < delen.size(); ++i) {
        if (i > 0) uit += tussen;
        uit += delen[i];
    }
    return uit;
}

class Schrijver {
public:
    // The cusps must be ready before the points, since the house of a point is looked up among the
    // rounded cusps.
    Schrijver(const AiDuidingKaart& kaart, const IAppStrings& t) : kaart_(kaart), t_(t)
    {
        for (const HuisCusp& c : kaart.Huizen)
            if (const auto d = GraadDelen::VanLengte(c.Longitude, Boogprecisie::Minuut))
                cuspen_.push_back({c.Huis, *d, d->AlsLengte()});
        // The huiscuspen section prints the cusps in this order, whatever order the chart
        // supplied.
        std::stable_sort(cuspen_.begin(), cuspen_.end(), [](const Cusp& x, const Cusp& y) { return x.Huis < y.Huis; });
        std::vector<HuisCusp> afgerond;
        for (const Cusp& c : cuspen_) afgerond.push_back({c.Huis, c.Lengte});

        for (const PuntPositie& p : kaart.Posities) {
            const auto d = GraadDelen::VanLengte(p.Longitude, Boogprecisie::Minuut);
            if (!d) continue;
            // Both the longitude and the cusps are rounded here, so the house agrees with the
            // minutes that the prompt prints. Looking up the exact longitude could put a point on
            // the other side of a cusp than its printed position suggests.
            punten_.push_back({p, *d, IsHoek(p.Punt) ? 0 : AiDuidingPrompt::BepaalHuis(d->AlsLengte(), afgerond)});
        }
        // This order carries through to everything below: the list of planets, the ties between
        // angular planets in one house and the order in which signs first appear. Points of equal
        // rank keep the order of the chart.
        std::stable_sort(punten_.begin(), punten_.end(), [](const Punt& x, const Punt& y) {
            return AiDuidingPrompt::Rang(x.Positie.Punt) < AiDuidingPrompt::Rang(y.Positie.Punt);
        });
    }

    // Can be called once per object, because the text buffer is moved out at the end.
    std::string Bouw(const AiDuidingOpties& o)
    {
        Regel(t_.AiPromptInleiding());
        const std::string vraag = AiDuidingPrompt::SchoneVraag(o.Focusvraag);
        // A question of nothing but blanks comes back empty from SchoneVraag, and then neither the
        // blank line nor the label is written.
        if (!vraag.empty()) {
            Regel("");
            Regel(std::string(t_.AiPromptSpecifiekeVraag()) + " " + vraag);
        }
        Regel("");
        Regel(t_.AiPromptKopKaartgegevens());
        Regel(std::string(t_.AiPromptKaarttype()) + " " + AstroTeksten::ChartTypeNaam(kaart_.Type, t_));
        Regel(std::string(t_.AiPromptHuizensysteem()) + " " + AstroTeksten::HuisSysteemNaam(kaart_.HuisSysteem, t_));
        std::vector<PuntPositie> geldig;
        for (const Punt& p : punten_) geldig.push_back(p.Positie);
        // A sect given with the chart wins. Otherwise it is told from the positions that have a
        // longitude, without a horizon, and when that gives no answer the line reads as a night
        // chart.
        const bool dag =
            kaart_.IsDag ? *kaart_.IsDag : DagNachtBepaling::IsDagkaart(geldig, std::nullopt).value_or(false);
        Regel(std::string(t_.AiPromptSekte()) + " " +
              std::string(dag ? t_.AiPromptDaghoroscoop() : t_.AiPromptNachthoroscoop()));

        Regel("");
        Regel(t_.AiPromptKopPlaneetposities());
        for (const Punt& p : punten_) Regel(PuntRegel(p));

        if (o.MetStructuuroverzicht) {
            Regel("");
            Regel(t_.AiPromptKopStructuuroverzicht());
            Structuuroverzicht();
        }
        if (o.MetHuiscuspen && !cuspen_.empty()) {
            Regel("");
            Regel(t_.AiPromptHuiscuspen());
            for (const Cusp& c : cuspen_)
                Regel(FormatteerTekst(t_.HuisNummerFormaat(), c.Huis) + ": " +
                      AstroTeksten::TekenSymbool(c.Delen.Teken) + " " + AstroTeksten::TekenNaam(c.Delen.Teken, t_) +
                      " " + GraadMinuut(c.Delen.Graden, c.Delen.Minuten));
        }
        // The choice for applying or separating travels only through this call, so it has no
        // effect while the aspects are off.
        if (o.MetMajeureAspecten) Aspecten(o.MetToepassing);

        // Regel ends each line with a newline, so there is at least one to take off here,
        // whichever section came last.
        while (!tekst_.empty() &&
               (tekst_.back() == '\n' || tekst_.back() == ' ' || tekst_.back() == '\t' || tekst_.back() == '\r'))
            tekst_.pop_back();
        return std::move(tekst_);
    }

private:
    struct Cusp {
        int Huis = 0;
        LengteDelen Delen;
        double Lengte = 0.0; // rounded
    };

    // An empty argument gives the blank line that separates two sections.
    void Regel(std::string_view regel)
    {
        tekst_ += regel;
        tekst_ += '\n';
    }

    std::string Naam(AstroPoint p) const { return AstroTeksten::PuntNaam(p, t_); }

    // "3°07' Virgo in house 6" without the name.
    std::string Positie(const Punt& p) const
    {
        std::string uit =
            GraadMinuut(p.Delen.Graden, p.Delen.Minuten) + " " + AstroTeksten::TekenNaam(p.Delen.Teken, t_);
        if (p.Huis > 0) uit += " " + FormatteerTekst(t_.AiPromptInHuisFormaat(), p.Huis);
        return uit;
    }

    std::string PuntRegel(const Punt& p) const
    {
        return Naam(p.Positie.Punt) + Retrograde(p.Positie) + " " + Positie(p);
    }

    // Gives a pointer into punten_, which stays valid because the list no longer changes after the
    // constructor. Null means the point is not in the chart or has no usable longitude.
    const Punt* Zoek(AstroPoint punt) const
    {
        const auto it =
            std::find_if(punten_.begin(), punten_.end(), [punt](const Punt& p) { return p.Positie.Punt == punt; });
        return it == punten_.end() ? nullptr : &*it;
    }

    void Structuuroverzicht()
    {
        // The line needs the Ascendant, a traditional ruler for its sign and that ruler among the
        // points; if one of them is missing the line is left out.
        if (const Punt* asc = Zoek(A::Ascendant))
            if (const auto heerser = EssentieleDigniteiten::TraditioneleHeerser(asc->Delen.Teken))
                if (const Punt* h = Zoek(*heerser))
                    Regel(std::string(t_.AiPromptAscendantheerser()) + " " + PuntRegel(*h));

        std::vector<const Punt*> planeten;
        for (const Punt& p : punten_)
            if (IsPlaneet(p.Positie.Punt)) planeten.push_back(&p);
        if (!planeten.empty()) {
            std::array<int, 4> elementen{};
            std::array<int, 3> kwaliteiten{};
            for (const Punt* p : planeten) {
                const int teken = AlsGetal(p->Delen.Teken);
                // The remainder of the sign number picks the counter. A sign numbered 6 gives 6 %
                // 4 = 2, the third element (Lucht), and 6 % 3 = 0, the first modality (Hoofd).
                ++elementen[static_cast<std::size_t>(teken % 4)];
                ++kwaliteiten[static_cast<std::size_t>(teken % 3)];
            }
            // The names must stand in the order of the remainders above, since Telling pairs a
            // count with its name by index alone.
            const std::array<std::string, 4> elementNamen = {
                std::string(t_.MiniElementVuur()), std::string(t_.MiniElementAarde()),
                std::string(t_.MiniElementLucht()), std::string(t_.MiniElementWater())};
            const std::array<std::string, 3> kwaliteitNamen = {std::string(t_.AiPromptKwaliteitHoofd()),
                                                               std::string(t_.AiPromptKwaliteitVast()),
                                                               std::string(t_.AiPromptKwaliteitBeweeglijk())};
            Regel(std::string(t_.AiPromptDominanteElementen()) + " " + Telling(elementen, elementNamen));
            Regel(std::string(t_.AiPromptDominanteKwaliteit()) + " " + Telling(kwaliteiten, kwaliteitNamen));
        }

        std::vector<const Punt*> hoekig;
        for (const Punt* p : planeten)
            if (p->Huis == 1 || p->Huis == 4 || p->Huis == 7 || p->Huis == 10) hoekig.push_back(p);
        // Sorted by house; planets sharing a house keep their rank order because the sort is
        // stable.
        std::stable_sort(hoekig.begin(), hoekig.end(), [](const Punt* x, const Punt* y) { return x->Huis < y->Huis; });
        if (!hoekig.empty()) {
            std::vector<std::string> delen;
            for (const Punt* p : hoekig)
                delen.push_back(Naam(p->Positie.Punt) + " (" + FormatteerTekst(t_.HuisNummerFormaat(), p->Huis) + ")");
            Regel(std::string(t_.AiPromptHoekpuntsplaneten()) + " " + Samen(delen, ", "));
        }

        // The signs in the order they first hold a planet, each with its planets.
        std::vector<std::pair<Zodiac, std::vector<const Punt*>>> groepen;
        for (const Punt* p : planeten) {
            auto it =
                std::find_if(groepen.begin(), groepen.end(), [p](const auto& g) { return g.first == p->Delen.Teken; });
            if (it == groepen.end()) {
                groepen.push_back({p->Delen.Teken, {}});
                it = std::prev(groepen.end());
            }
            it->second.push_back(p);
        }
        // A stellium takes at least three planets in one sign, so smaller groups go before the
        // sorting and writing.
        std::erase_if(groepen, [](const auto& g) { return g.second.size() < 3; });
        // The fullest sign comes first. Signs with equally many planets stay in the order in which
        // they first appeared.
        std::stable_sort(groepen.begin(), groepen.end(),
                         [](const auto& x, const auto& y) { return x.second.size() > y.second.size(); });
        for (auto& [teken, leden] : groepen) {
            std::stable_sort(leden.begin(), leden.end(), [](const Punt* x, const Punt* y) {
                return AiDuidingPrompt::Rang(x->Positie.Punt) < AiDuidingPrompt::Rang(y->Positie.Punt);
            });
            std::vector<std::string> namen;
            for (const Punt* p : leden) namen.push_back(Naam(p->Positie.Punt));
            Regel(FormatteerTekst(t_.AiPromptStelliumFormaat(), AstroTeksten::InTeken(teken, t_)) + " " +
                  Samen(namen, ", "));
        }
    }

    // "Fire 4, Air 3": the counts above 0, highest first, equal counts in the table's order.
    template <std::size_t N>
    static std::string Telling(const std::array<int, N>& aantallen, const std::array<std::string, N>& namen)
    {
        // Sorts indices instead of counts, so that each count keeps its name. Counts {4, 0, 3, 3}
        // give the indices 0, 2, 3: the zero drops out and the two threes stay in table order.
        std::vector<std::size_t> volgorde;
        for (std::size_t i = 0; i < N; ++i)
            if (aantallen[i] > 0) volgorde.push_back(i);
        std::stable_sort(volgorde.begin(), volgorde.end(),
                         [&](std::size_t x, std::size_t y) { return aantallen[x] > aantallen[y]; });
        std::vector<std::string> delen;
        for (std::size_t i : volgorde) delen.push_back(namen[i] + " " + std::to_string(aantallen[i]));
        return Samen(delen, ", ");
    }

    void Aspecten(bool metToepassing)
    {
        std::vector<Aspect> majeur;
        // Filtering happens before the heading is written, so a chart without a usable major
        // aspect gets no empty section.
        for (const Aspect& a : kaart_.Aspecten)
            if (IsMajeur(a.Type) && GraadDelen::VanBoog(a.Orb, Boogprecisie::Minuut)) majeur.push_back(a);
        // Sorted by type and then by the plain number of the first point, not by Rang. Within one
        // type a node (10) thus precedes Chiron (20), while in the positions list Chiron has rank
        // 10 and the nodes start at 30.
        std::stable_sort(majeur.begin(), majeur.end(), [](const Aspect& x, const Aspect& y) {
            return std::pair(AlsGetal(x.Type), AlsGetal(x.PuntA)) < std::pair(AlsGetal(y.Type), AlsGetal(y.PuntA));
        });
        if (majeur.empty()) return;
        Regel("");
        Regel(t_.AiPromptMajeureAspecten());
        for (const Aspect& a : majeur) {
            // The orb is printed as a size without its sign. The dereference relies on the filter
            // above having removed aspects whose orb gives no value.
            const BoogDelen orb = *GraadDelen::VanBoog(std::fabs(a.Orb), Boogprecisie::Minuut);
            // The bracket opened here is closed when the line is written, so that the applying or
            // separating part can still go inside it.
            std::string regel = Naam(a.PuntA) + " " + AstroTeksten::AspectNaam(a.Type, t_) + " " + Naam(a.PuntB) +
                                " (" + std::string(t_.AiPromptOrb()) + " " + GraadMinuut(orb.Graden, orb.Minuten);
            if (metToepassing)
                regel += ", " + std::string(a.IsApplying ? t_.AiPromptToepassend() : t_.AiPromptScheidend());
            Regel(regel + ")");
        }
    }

    // Chart and texts are held by reference and must outlive this object, which Bouw below ensures
    // by using it as a temporary.
    const AiDuidingKaart& kaart_;
    const IAppStrings& t_;
    std::vector<Cusp> cuspen_;
    std::vector<Punt> punten_;
    std::string tekst_;
};

} // namespace

std::string AiDuidingPrompt::Bouw(const AiDuidingKaart& kaart, const AiDuidingOpties& opties,
                                  const IAppStrings& teksten)
{
    return Schrijver(kaart, teksten).Bouw(opties);
}

// The ranges do not overlap, and the gaps leave unnamed points at 55: after the lots, which end at
// 49 + (215 - 210) = 54, and before the midpoints, which start at 60. Pallas as 51 gets 13 + (51 -
// 50) = 14. A new range must stay clear of the ranks already used, or its points mix with others
// in the list.
int AiDuidingPrompt::Rang(AstroPoint punt) noexcept
{
    const int n = AlsGetal(punt);
    if (n >= 0 && n <= 9) return n;                  // the Sun to Pluto
    if (n >= 20 && n <= 22) return 10 + (n - 20);    // Chiron, Pholus, Nessus
    if (n >= 50 && n <= 53) return 13 + (n - 50);    // Ceres, Pallas, Juno, Vesta
    if (n == 60 || n == 61) return 17 + (n - 60);    // Hygiea, Eros
    if (n >= 70 && n <= 72) return 19 + (n - 70);    // Eris, Haumea, Makemake
    if (n >= 10 && n <= 13) return 30 + (n - 10);    // the nodes
    if (n >= 30 && n <= 34) return 34 + (n - 30);    // the Black Moons, Priapus, the White Moon
    if (n == 62) return 39;                          // the asteroid Lilith
    if (n >= 40 && n <= 42) return 40 + (n - 40);    // vertex, antivertex, east point
    if (n >= 200 && n <= 204) return 43 + (n - 200); // Fortune, Spirit, Hilarity, Occasion
    if (n == 216) return 48;                         // Virtue
    if (n >= 210 && n <= 215) return 49 + (n - 210); // love, family, career, health, spirituality, friendship
    if (n >= 300 && n <= 305) return 60 + (n - 300); // the midpoints and the caduceus point
    if (n >= 100 && n <= 103) return 90 + (n - 100); // the four angles
    return 55;
}

// Does no rounding itself; the caller must give longitude and cusps at the same precision.
int AiDuidingPrompt::BepaalHuis(double lengte, std::span<const HuisCusp> huizen)
{
    return HuisPlaatsing::HuisVan(huizen, lengte).value_or(0);
}

// Each character is replaced on its own and inner spaces are not merged. " a\r\nb\n" becomes " a
// b ", then begin = 1 and eind = 4 cut out four characters, "a  b".
std::string AiDuidingPrompt::SchoneVraag(std::string_view vraag)
{
    std::string uit(vraag);
    for (char& c : uit)
        if (c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f') c = ' ';
    const auto begin = uit.find_first_not_of(' ');
    // Only spaces, or nothing at all: returning here keeps npos out of the length calculation
    // below.
    if (begin == std::string::npos) return {};
    const auto eind = uit.find_last_not_of(' ');
    return uit.substr(begin, eind - begin + 1);
}

} // namespace vdv
