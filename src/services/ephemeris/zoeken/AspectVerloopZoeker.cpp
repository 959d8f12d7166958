#include "services/ephemeris/zoeken/AspectVerloopZoeker.h"

#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/zoeken/Bemonsteraar.h"
#include "services/ephemeris/zoeken/MundaanAspectZoeker.h"
#include "services/ephemeris/zoeken/PerLichaamUitvoerder.h"
#include "services/ephemeris/zoeken/Steunpunten.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace vdv {

namespace {

constexpr double SecondenPerDag = 86400.0;
// How far past a closest approach a station is still looked for.
constexpr double StatieNaDichtstDagen = 30.0;
// Any minimum of the deviation is a candidate: the test's orb never rules one out.
constexpr double ElkeAfwijking = 1e9;

double Afwijking(double scheiding, double hoek) noexcept
{
    return std::fabs(std::fabs(scheiding) - hoek);
}

// What the questions need of one body, kept for the questions after it: its sign at `van`
// and its first station, searched as far as a question asks.
struct Lichaam {
    // Its longitude in the question's zodiac: that longitude minus the tropical one at `van`.
    double Verschuiving = 0.0;
    int Teken = 0;
    double Lengte = 0.0; // at `van`, in the question's zodiac

    bool KanStaan = true; // the Sun and the Moon never stand still
    DateTimeOffset StatieTot;
    double SnelheidTot = 0.0;
    std::optional<std::pair<DateTimeOffset, StatieType>> Statie;
};

class Volger {
public:
    Volger(Bemonsteraar& monster, const DateTimeOffset& van, const DateTimeOffset& tot, const std::stop_token& token)
        : m_(monster), van_(van), tot_(std::max(van, tot)), token_(token)
    {
    }

    AspectVerloop Beantwoord(const AspectVerloopVraag& v);

private:
    struct Paar {
        AstroPoint A;
        AstroPoint B;
        double Hoek;
    };

    // The separation lon B - lon A in (-180, 180] and the two longitudes, as estimates.
    struct Stand {
        Monster Scheiding;
        Monster A;
        Monster B;
    };

    Lichaam* Volg(AstroPoint p, double lengte);
    // The moment in (t0, t1] at which the body leaves the sign it stood in at `van`, its
    // estimated tropical longitudes at both ends given; none when it is in that sign at t1.
    std::optional<DateTimeOffset> Wissel(AstroPoint p, const Lichaam& l, const DateTimeOffset& t0, const Monster& l0,
                                         const DateTimeOffset& t1, const Monster& l1);
    std::optional<std::pair<DateTimeOffset, StatieType>> Statie(AstroPoint p, Lichaam& l, const DateTimeOffset& tot);

    Stand StandOp(const Paar& p, const DateTimeOffset& t)
    {
        const Monster la = m_.GeschatteLengte(p.A, t);
        const Monster lb = m_.GeschatteLengte(p.B, t);
        return Stand{Monster{ZoekPrimitieven::GetekendVerschil(lb.Waarde - la.Waarde), la.Fout + lb.Fout}, la, lb};
    }
    Monster Scheiding(const Paar& p, const DateTimeOffset& t) { return StandOp(p, t).Scheiding; }
    double ExacteScheiding(const Paar& p, const DateTimeOffset& t)
    {
        return ZoekPrimitieven::GetekendVerschil(m_.Longitude(p.B, t) - m_.Longitude(p.A, t));
    }
    double ExacteAfwijking(const Paar& p, const DateTimeOffset& t) { return Afwijking(ExacteScheiding(p, t), p.Hoek); }

    // The first minimum of the deviation after `van`, in the window that ends where either
    // body first leaves its sign (`einde` and `tekenwissel` are set then) or at the horizon;
    // and the deviation's largest value before it when it grows first.
    std::optional<DateTimeOffset> EersteMinimum(const Paar& p, const Lichaam& a, const Lichaam& b, bool nadert,
                                                DateTimeOffset& einde, std::optional<AstroPoint>& tekenwissel,
                                                std::optional<double>& grootste);

    Bemonsteraar& m_;
    DateTimeOffset van_;
    DateTimeOffset tot_;
    const std::stop_token& token_;
    std::map<AstroPoint, Lichaam> lichamen_;
    bool mislukt_ = false; // a failed sample in the question at hand
};

Lichaam* Volger::Volg(AstroPoint p, double lengte)
{
    if (const auto it = lichamen_.find(p); it != lichamen_.end()) return &it->second;
    const double tropisch = m_.Longitude(p, van_);
    if (!std::isfinite(tropisch) || !std::isfinite(lengte)) return nullptr;
    Lichaam l;
    l.Verschuiving = ZoekPrimitieven::GetekendVerschil(lengte - tropisch);
    const double eigen = HoekWiskunde::Normaliseer360(tropisch + l.Verschuiving);
    l.Teken = HoekWiskunde::TekenIndex(eigen).value_or(0);
    l.Lengte = eigen;
    l.KanStaan = p != AstroPoint::Zon && p != AstroPoint::Maan;
    l.StatieTot = van_;
    l.SnelheidTot = m_.Snelheid(p, van_);
    if (l.KanStaan && !std::isfinite(l.SnelheidTot)) return nullptr;
    return &lichamen_.emplace(p, l).first->second;
}

std::optional<DateTimeOffset> Volger::Wissel(AstroPoint p, const Lichaam& l, const DateTimeOffset& t0,
                                             const Monster& l0, const DateTimeOffset& t1, const Monster& l1)
{
    const auto eigen = [&l](double tropisch) { return HoekWiskunde::Normaliseer360(tropisch + l.Verschuiving); };
    const auto exact = [&](const DateTimeOffset& t) { return eigen(m_.Longitude(p, t)); };
    const auto schat = [&](const DateTimeOffset& t) {
        Monster s = m_.GeschatteLengte(p, t);
        s.Waarde = eigen(s.Waarde);
        return s;
    };
    // The sign at t1 where it is certain: the estimate further from a sign boundary than its
    // bound, or else the library's value.
    const auto zeker = [&](const Monster& tropisch, const DateTimeOffset& t) {
        const Monster s{eigen(tropisch.Waarde), tropisch.Fout};
        if (s.Fout == 0.0 || ZoekPrimitieven::BoogAfstand(s.Waarde, 30.0 * std::round(s.Waarde / 30.0)) > s.Fout)
            return s;
        return Monster{exact(t), 0.0};
    };
    const Monster s1 = zeker(l1, t1);
    const std::optional<int> teken = HoekWiskunde::TekenIndex(s1.Waarde);
    if (!teken || *teken == l.Teken) return std::nullopt;
    // Backwards into the previous sign, or forwards into the next.
    const Monster s0 = t0 == van_ ? Monster{l.Lengte, 0.0} : zeker(l0, t0);
    const auto richting = [](double a, double b) { return std::fmod(b - a + 540.0, 360.0); };
    double w = richting(s0.Waarde, s1.Waarde);
    const double fout = s0.Fout + s1.Fout;
    if (fout > 0.0 && !(std::fabs(w - 180.0) > fout && w > fout && 360.0 - w > fout))
        w = richting(exact(t0), exact(t1));
    const double doel = 30.0 * (w - 180.0 < 0.0 ? l.Teken : *teken);
    return ZoekPrimitieven::KruisingBisectie(schat, exact, t0, t1, doel, 30, TimeSpan::FromSeconds(1));
}

std::optional<std::pair<DateTimeOffset, StatieType>> Volger::Statie(AstroPoint p, Lichaam& l, const DateTimeOffset& tot)
{
    if (!l.KanStaan) return std::nullopt;
    if (l.Statie) return l.Statie->first <= tot ? l.Statie : std::nullopt;
    // The speed's sign, certain on the estimate or else the library's.
    const auto snelheid = [&](const DateTimeOffset& t) {
        const Monster v = m_.GeschatteSnelheid(p, t);
        return std::fabs(v.Waarde) > v.Fout ? v.Waarde : m_.Snelheid(p, t);
    };
    const TimeSpan stap = TimeSpan::FromHours(6);
    while (l.StatieTot < tot && !token_.stop_requested()) {
        const DateTimeOffset t = std::min(l.StatieTot + stap, tot);
        const double v = snelheid(t);
        if (l.SnelheidTot * v < 0.0) {
            DateTimeOffset t0 = l.StatieTot;
            DateTimeOffset t1 = t;
            double s0 = l.SnelheidTot;
            for (int i = 0; i < 20; ++i) {
                const DateTimeOffset m = ZoekPrimitieven::Midden(t0, t1);
                const double sm = snelheid(m);
                if (s0 * sm < 0.0) {
                    t1 = m;
                } else {
                    t0 = m;
                    s0 = sm;
                }
            }
            l.Statie = std::pair(ZoekPrimitieven::Midden(t0, t1),
                                 l.SnelheidTot > 0.0 ? StatieType::RetrogradeStation : StatieType::DirectStation);
            return l.Statie->first <= tot ? l.Statie : std::nullopt;
        }
        l.StatieTot = t;
        if (std::isfinite(v)) l.SnelheidTot = v;
    }
    return std::nullopt;
}

std::optional<DateTimeOffset> Volger::EersteMinimum(const Paar& p, const Lichaam& a, const Lichaam& b, bool nadert,
                                                    DateTimeOffset& einde, std::optional<AstroPoint>& tekenwissel,
                                                    std::optional<double>& grootste)
{
    const TimeSpan stap = MundaanAspectZoeker::Stap(p.A, p.B);
    const auto afwijking = [&p](const Monster& s) { return Monster{Afwijking(s.Waarde, p.Hoek), s.Fout}; };
    const auto beweging = [](const Monster& s0, const Monster& s1, const Monster& s2) {
        return Monster{std::max(std::fabs(ZoekPrimitieven::GetekendVerschil(s1.Waarde - s0.Waarde)),
                                std::fabs(ZoekPrimitieven::GetekendVerschil(s2.Waarde - s1.Waarde))),
                       std::max(s0.Fout + s1.Fout, s1.Fout + s2.Fout)};
    };
    // A local minimum (or maximum: the same test on the negated deviations) of the middle
    // of three samples, the open cases decided on the library's values.
    const auto extreem = [&](const DateTimeOffset& t0, const DateTimeOffset& t1, const DateTimeOffset& t2,
                             const Monster& s0, const Monster& s1, const Monster& s2, bool minimum) {
        const double teken = minimum ? 1.0 : -1.0;
        const auto kant = [teken](Monster d) {
            d.Waarde *= teken;
            return d;
        };
        const Beslissing k = ZoekPrimitieven::IsKandidaat(kant(afwijking(s0)), kant(afwijking(s1)), kant(afwijking(s2)),
                                                          ElkeAfwijking, beweging(s0, s1, s2));
        if (k != Beslissing::Onzeker) return k == Beslissing::Ja;
        const double x0 = ExacteScheiding(p, t0);
        const double x1 = ExacteScheiding(p, t1);
        const double x2 = ExacteScheiding(p, t2);
        return ZoekPrimitieven::IsKandidaat(teken * Afwijking(x0, p.Hoek), teken * Afwijking(x1, p.Hoek),
                                            teken * Afwijking(x2, p.Hoek), ElkeAfwijking,
                                            beweging(Monster{x0}, Monster{x1}, Monster{x2}).Waarde);
    };
    const auto minimiseer = [&](const DateTimeOffset& links, const DateTimeOffset& rechts, bool minimum) {
        const double teken = minimum ? 1.0 : -1.0;
        return ZoekPrimitieven::GoudenSnede(
            [&](const DateTimeOffset& x) {
                const Monster d = afwijking(Scheiding(p, x));
                return Monster{teken * d.Waarde, d.Fout};
            },
            [&](const DateTimeOffset& x) { return teken * ExacteAfwijking(p, x); }, links, rechts);
    };

    // The window ends where a body first leaves its sign, found between two samples; the
    // scan then goes on one step past it, so a minimum just inside its end is seen.
    DateTimeOffset laatste = einde;
    const auto kijkTekens = [&](const DateTimeOffset& t0, const Stand& v0, const DateTimeOffset& t1, const Stand& v1) {
        if (tekenwissel) return;
        std::optional<DateTimeOffset> wa = Wissel(p.A, a, t0, v0.A, t1, v1.A);
        std::optional<DateTimeOffset> wb = Wissel(p.B, b, t0, v0.B, t1, v1.B);
        if (!wa && !wb) return;
        const bool doorA = wa && (!wb || *wa <= *wb);
        einde = doorA ? *wa : *wb;
        tekenwissel = doorA ? p.A : p.B;
        laatste = einde + stap;
    };

    const Stand begin{Monster{ExacteScheiding(p, van_), 0.0}, Monster{m_.Longitude(p.A, van_), 0.0},
                      Monster{m_.Longitude(p.B, van_), 0.0}};
    DateTimeOffset vorige = van_;
    DateTimeOffset huidige = std::min(van_ + stap, laatste);
    Stand vHuidige = StandOp(p, huidige);
    Monster sVorige = begin.Scheiding;
    Monster sHuidige = vHuidige.Scheiding;
    if (std::isnan(sHuidige.Waarde)) {
        mislukt_ = true;
        return std::nullopt;
    }
    kijkTekens(vorige, begin, huidige, vHuidige);
    // The first turn may lie in the first step already: by the step's end the deviation
    // has stopped falling (a minimum) or rising (a maximum).
    const Monster d0 = afwijking(sVorige);
    const Monster d1 = afwijking(sHuidige);
    const Beslissing gedaald = ZoekPrimitieven::IsKleiner(d1, d0);
    const bool lager =
        gedaald == Beslissing::Onzeker ? ExacteAfwijking(p, huidige) < d0.Waarde : gedaald == Beslissing::Ja;
    if (nadert && !lager) {
        const DateTimeOffset t = minimiseer(vorige, huidige, true);
        return t <= einde ? std::optional(t) : std::nullopt;
    }
    bool gegroeid = nadert;
    if (!nadert && lager) {
        gegroeid = true;
        grootste = ExacteAfwijking(p, minimiseer(vorige, huidige, false));
    }
    while (huidige < laatste && !token_.stop_requested()) {
        const DateTimeOffset volgende = std::min(huidige + stap, laatste);
        const Stand vVolgende = StandOp(p, volgende);
        const Monster sVolgende = vVolgende.Scheiding;
        if (std::isnan(sVolgende.Waarde)) {
            mislukt_ = true;
            return std::nullopt;
        }
        kijkTekens(huidige, vHuidige, volgende, vVolgende);
        if (!gegroeid && extreem(vorige, huidige, volgende, sVorige, sHuidige, sVolgende, false)) {
            gegroeid = true;
            grootste = ExacteAfwijking(p, minimiseer(vorige, volgende, false));
        }
        if (extreem(vorige, huidige, volgende, sVorige, sHuidige, sVolgende, true)) {
            const DateTimeOffset t = minimiseer(vorige, volgende, true);
            return t <= einde ? std::optional(t) : std::nullopt;
        }
        vorige = huidige;
        huidige = volgende;
        vHuidige = vVolgende;
        sVorige = sHuidige;
        sHuidige = sVolgende;
    }
    return std::nullopt;
}

AspectVerloop Volger::Beantwoord(const AspectVerloopVraag& v)
{
    AspectVerloop uit;
    uit.PuntA = v.PuntA;
    uit.PuntB = v.PuntB;
    uit.Hoek = v.Hoek;
    uit.Einde = van_;
    if (!EphemerisService::IsBerekenbaarPunt(v.PuntA) || !EphemerisService::IsBerekenbaarPunt(v.PuntB) ||
        v.PuntA == v.PuntB)
        return uit;
    Lichaam* a = Volg(v.PuntA, v.LengteA);
    Lichaam* b = Volg(v.PuntB, v.LengteB);
    if (a == nullptr || b == nullptr) return uit;
    const Paar paar{v.PuntA, v.PuntB, v.Hoek};
    mislukt_ = false;

    const auto [la, va] = m_.LongitudeEnSnelheid(v.PuntA, van_);
    const auto [lb, vb] = m_.LongitudeEnSnelheid(v.PuntB, van_);
    if (!std::isfinite(la) || !std::isfinite(lb) || !std::isfinite(va) || !std::isfinite(vb)) return uit;
    uit.Einde = tot_;

    const double s0 = ZoekPrimitieven::GetekendVerschil(lb - la);
    uit.AfwijkingBegin = Afwijking(s0, v.Hoek);
    // d|s - hoek| / dt from the sides of the separation and its speed.
    const double helling = (std::fabs(s0) >= v.Hoek ? 1.0 : -1.0) * (s0 >= 0.0 ? 1.0 : -1.0) * (vb - va);
    uit.Nadert = helling < 0.0;

    const std::optional<DateTimeOffset> minimum =
        uit.AfwijkingBegin == 0.0
            ? std::optional(van_)
            : EersteMinimum(paar, *a, *b, uit.Nadert, uit.Einde, uit.Tekenwissel, uit.GrootsteAfwijking);
    if (token_.stop_requested()) return uit;
    DateTimeOffset moment = uit.Einde;
    if (minimum) {
        moment = *minimum;
        const auto [ma, mva] = m_.LongitudeEnSnelheid(v.PuntA, moment);
        const auto [mb, mvb] = m_.LongitudeEnSnelheid(v.PuntB, moment);
        uit.Afwijking = Afwijking(ZoekPrimitieven::GetekendVerschil(mb - ma), v.Hoek);
        // The minimiser ends within 30 seconds of the minimum: at a crossing the deviation
        // is then within what the separation moves in a minute.
        if (uit.Afwijking <= std::fabs(mvb - mva) * 60.0 / SecondenPerDag + 1e-5)
            uit.Exact = moment;
        else
            uit.Dichtst = moment;
    } else {
        uit.Afwijking = ExacteAfwijking(paar, uit.Einde);
    }
    if (mislukt_ || !std::isfinite(uit.Afwijking)) return uit;

    // A closest approach may end because one of the two slows into its station: the stations
    // are then looked for a while beyond it, within the window.
    const DateTimeOffset statieTot =
        uit.Dichtst ? std::min(uit.Einde, *uit.Dichtst + TimeSpan::FromDays(StatieNaDichtstDagen)) : moment;
    const auto statie = [&](AstroPoint p, Lichaam& l) -> std::optional<AspectVerloop::Statie> {
        const auto s = Statie(p, l, statieTot);
        if (!s) return std::nullopt;
        return AspectVerloop::Statie{s->first, s->second, ExacteAfwijking(paar, s->first)};
    };
    uit.StatieA = statie(v.PuntA, *a);
    uit.StatieB = statie(v.PuntB, *b);
    uit.Bekend = !token_.stop_requested();
    return uit;
}

} // namespace

std::vector<AspectVerloop> AspectVerloopZoeker::Zoek(std::span<const AspectVerloopVraag> vragen,
                                                     const DateTimeOffset& van, const DateTimeOffset& tot,
                                                     std::stop_token ct)
{
    if (vragen.empty()) return {};
    std::vector<AstroPoint> punten;
    for (const AspectVerloopVraag& v : vragen)
        for (const AstroPoint p : {v.PuntA, v.PuntB})
            if (EphemerisService::IsBerekenbaarPunt(p) && std::find(punten.begin(), punten.end(), p) == punten.end())
                punten.push_back(p);
    const std::vector<AstroPoint> voortgang(1, vragen.front().PuntA);
    const std::vector<std::vector<std::size_t>> groep(1, std::vector<std::size_t>{0});

    const std::function<std::vector<AspectVerloop>(std::size_t, std::stop_token)> scan = [&](std::size_t,
                                                                                             std::stop_token token) {
        EphemerisSessionPool::Lening entry(pool_);
        // One table of close nodes for every body the questions follow, from a day before
        // `van` to two past `tot`, filled as the questions ask for them, with nodes 6 hours
        // apart near the Sun (the scans sample there every few hours).
        std::optional<Steunpunten> basis;
        std::optional<Steunpunten> tabel;
        if (metSteunpunten_ && !punten.empty()) {
            const std::vector<int> nummers = Bemonsteraar::Lichamen(punten);
            basis.emplace(nummers, ZoekPrimitieven::TropischeVlaggen, -1, 0.0, HoekWiskunde::NaarJulianDag(van) - 1.0,
                          HoekWiskunde::NaarJulianDag(std::max(van, tot)) + 2.0, Steunpunten::Dichtheid::Fijn);
            tabel.emplace(*basis, nummers, true);
        }
        Bemonsteraar monster(*entry, ZoekPrimitieven::TropischeVlaggen, 0.0, logger_, tabel ? &*tabel : nullptr, true);
        Volger volger(monster, van, tot, token);
        std::vector<AspectVerloop> uit;
        uit.reserve(vragen.size());
        for (const AspectVerloopVraag& v : vragen) uit.push_back(volger.Beantwoord(v));
        return uit;
    };
    return PerLichaamUitvoerder::VoerGroepen<AspectVerloop>(pool_.Werkers(), voortgang, groep, 1, std::move(ct),
                                                            nullptr, scan);
}

} // namespace vdv
