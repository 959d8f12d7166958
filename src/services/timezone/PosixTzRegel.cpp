#include "services/timezone/PosixTzRegel.h"

#include "core/base/Fouten.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <climits>
#include <date/date.h>
#include <string>

namespace vdv {

namespace {

constexpr std::int64_t SecondenPerDag = 86'400;

// A cursor over the rule text; every reader throws FormaatFout on a malformed part.
class Lezer {
public:
    explicit Lezer(std::string_view tekst) : tekst_(tekst) {}

    bool Einde() const noexcept { return pos_ >= tekst_.size(); }
    char Kijk() const noexcept { return Einde() ? '\0' : tekst_[pos_]; }
    bool Neem(char c) noexcept
    {
        if (Kijk() != c) return false;
        ++pos_;
        return true;
    }

    [[noreturn]] void Fout(std::string_view wat) const
    {
        throw FormaatFout("Ongeldige POSIX-tijdzoneregel '" + std::string(tekst_) + "': " + std::string(wat));
    }

    // A zone name: three or more letters, or any text of letters, digits and signs in <>.
    std::string Naam()
    {
        std::string naam;
        if (Neem('<')) {
            while (!Einde() && Kijk() != '>') {
                const char c = Kijk();
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-') Fout("teken in naam");
                naam += c;
                ++pos_;
            }
            if (!Neem('>')) Fout("naam zonder '>'");
        } else {
            while (std::isalpha(static_cast<unsigned char>(Kijk()))) naam += tekst_[pos_++];
        }
        if (naam.size() < 3) Fout("naam korter dan drie tekens");
        return naam;
    }

    // [+-]hh[:mm[:ss]] as seconds; hours up to `maxUren`.
    std::int32_t Tijd(int maxUren)
    {
        int teken = 1;
        if (Neem('-')) {
            teken = -1;
        } else {
            Neem('+');
        }
        const int uren = Getal(1, 3);
        if (uren > maxUren) Fout("uren buiten bereik");
        int minuten = 0;
        int seconden = 0;
        if (Neem(':')) {
            minuten = Getal(2, 2);
            if (minuten > 59) Fout("minuten buiten bereik");
            if (Neem(':')) {
                seconden = Getal(2, 2);
                if (seconden > 59) Fout("seconden buiten bereik");
            }
        }
        return teken * (uren * 3600 + minuten * 60 + seconden);
    }

    int Getal(std::size_t minCijfers, std::size_t maxCijfers)
    {
        std::size_t n = 0;
        int waarde = 0;
        while (n < maxCijfers && std::isdigit(static_cast<unsigned char>(Kijk()))) {
            waarde = waarde * 10 + (tekst_[pos_++] - '0');
            ++n;
        }
        if (n < minCijfers) Fout("getal verwacht");
        return waarde;
    }

private:
    std::string_view tekst_;
    std::size_t pos_ = 0;
};

} // namespace

std::int64_t PosixTzRegel::Wissel::DagBeginLokaal(int jaar) const
{
    using namespace date;
    const auto y = year{jaar};
    sys_days dag;
    switch (SoortDag) {
    case Soort::Juliaans: {
        // Day 1..365 without 29 February: from March on a leap year is one day further.
        const int extra = (y.is_leap() && Dag >= 60) ? 1 : 0;
        dag = sys_days{y / January / 1} + days{Dag - 1 + extra};
        break;
    }
    case Soort::NulGebaseerd:
        dag = sys_days{y / January / 1} + days{Dag};
        break;
    case Soort::MaandWeekDag: {
        const auto maand = month{static_cast<unsigned>(Maand)};
        const auto wd = weekday{static_cast<unsigned>(Dag)};
        dag = Week == 5 ? sys_days{y / maand / wd[last]} : sys_days{y / maand / wd[static_cast<unsigned>(Week)]};
        break;
    }
    }
    return static_cast<std::int64_t>(dag.time_since_epoch().count()) * SecondenPerDag;
}

PosixTzRegel PosixTzRegel::Lees(std::string_view tekst)
{
    Lezer lezer(tekst);
    PosixTzRegel regel;
    regel.standaardAfkorting_ = lezer.Naam();
    // The text counts west of Greenwich; we keep east.
    regel.standaardOffset_ = -lezer.Tijd(24);
    if (lezer.Einde()) return regel;

    Zomer zomer;
    zomer.Afkorting = lezer.Naam();
    zomer.OffsetSeconden = regel.standaardOffset_ + 3600;
    if (lezer.Kijk() != ',') zomer.OffsetSeconden = -lezer.Tijd(24);

    // A summer-time name without dates has no defined rule in a zone file.
    if (!lezer.Neem(',')) lezer.Fout("zomertijd zonder wisseldata");
    const auto leesWissel = [&lezer]() {
        Wissel w;
        if (lezer.Neem('J')) {
            w.SoortDag = Wissel::Soort::Juliaans;
            w.Dag = lezer.Getal(1, 3);
            if (w.Dag < 1 || w.Dag > 365) lezer.Fout("Juliaanse dag buiten bereik");
        } else if (lezer.Neem('M')) {
            w.SoortDag = Wissel::Soort::MaandWeekDag;
            w.Maand = lezer.Getal(1, 2);
            if (!lezer.Neem('.')) lezer.Fout("'.' verwacht");
            w.Week = lezer.Getal(1, 1);
            if (!lezer.Neem('.')) lezer.Fout("'.' verwacht");
            w.Dag = lezer.Getal(1, 1);
            if (w.Maand < 1 || w.Maand > 12 || w.Week < 1 || w.Week > 5 || w.Dag > 6)
                lezer.Fout("Mm.w.d buiten bereik");
        } else {
            w.SoortDag = Wissel::Soort::NulGebaseerd;
            w.Dag = lezer.Getal(1, 3);
            if (w.Dag > 365) lezer.Fout("dag buiten bereik");
        }
        // Zone files may give times from -167 to 167 hours.
        if (lezer.Neem('/')) w.TijdSeconden = lezer.Tijd(167);
        return w;
    };
    zomer.Start = leesWissel();
    if (!lezer.Neem(',')) lezer.Fout("tweede wisseldatum verwacht");
    zomer.Eind = leesWissel();
    if (!lezer.Einde()) lezer.Fout("tekst na de regel");
    regel.zomer_ = std::move(zomer);
    return regel;
}

std::optional<PosixTzRegel> PosixTzRegel::UitTzifInhoud(std::string_view inhoud)
{
    if (inhoud.size() < 5 || inhoud.substr(0, 4) != "TZif" || inhoud[4] < '2') return std::nullopt;
    // The footer is "\n" rule "\n" at the very end; the rule holds no line feed, so the
    // second-last line feed of the file starts it.
    if (inhoud.back() != '\n') return std::nullopt;
    const std::size_t begin = inhoud.rfind('\n', inhoud.size() - 2);
    if (begin == std::string_view::npos) return std::nullopt;
    const std::string_view tekst = inhoud.substr(begin + 1, inhoud.size() - begin - 2);
    if (tekst.empty()) return std::nullopt;
    try {
        return Lees(tekst);
    } catch (const FormaatFout&) {
        return std::nullopt;
    }
}

PosixTzRegel::Interval PosixTzRegel::OpMoment(std::int64_t seconden) const
{
    if (!zomer_) return Interval{INT64_MIN, INT64_MAX, standaardOffset_, false, standaardAfkorting_};

    // The calendar arithmetic below holds for years well inside the date library's range
    // (and the day count inside an int). An instant beyond it is answered with the
    // stretch in force at the edge, stretched to the end of time on that side.
    if (seconden < MinSeconden || seconden > MaxSeconden) {
        const bool ervoor = seconden < MinSeconden;
        Interval rand = OpMoment(ervoor ? MinSeconden : MaxSeconden);
        (ervoor ? rand.Begin : rand.Einde) = ervoor ? INT64_MIN : INT64_MAX;
        return rand;
    }

    // The civil year by standard time; two years on either side cover changes near New
    // Year and rules whose dates run into the next or previous year, also rules whose
    // change of one year comes after the opposite change of the next: the last change
    // before the instant is then always among them, whichever neighbouring instant asks.
    const auto dagen = date::floor<date::days>(date::sys_seconds{std::chrono::seconds{seconden + standaardOffset_}});
    const int jaar = static_cast<int>(date::year_month_day{dagen}.year());

    struct Overgang {
        std::int64_t Moment;
        bool NaarZomer;
    };
    std::array<Overgang, 10> overgangen{};
    std::size_t n = 0;
    for (int j = jaar - 2; j <= jaar + 2; ++j) {
        // Each change is read on the clock that runs until it happens.
        overgangen[n++] = {zomer_->Start.DagBeginLokaal(j) + zomer_->Start.TijdSeconden - standaardOffset_, true};
        overgangen[n++] = {zomer_->Eind.DagBeginLokaal(j) + zomer_->Eind.TijdSeconden - zomer_->OffsetSeconden, false};
    }
    // At equal moments the return to standard time comes first, so a rule that ends summer
    // time at the instant it starts again (summer time all year) stays in summer time.
    std::sort(overgangen.begin(), overgangen.end(), [](const Overgang& a, const Overgang& b) {
        return a.Moment != b.Moment ? a.Moment < b.Moment : (!a.NaarZomer && b.NaarZomer);
    });

    std::int64_t begin = INT64_MIN;
    std::int64_t einde = INT64_MAX;
    bool zomertijd = !overgangen.front().NaarZomer; // the state before the first change
    for (const Overgang& o : overgangen) {
        if (o.Moment <= seconden) {
            begin = o.Moment;
            zomertijd = o.NaarZomer;
        } else {
            einde = o.Moment;
            break;
        }
    }
    if (zomertijd) return Interval{begin, einde, zomer_->OffsetSeconden, true, zomer_->Afkorting};
    return Interval{begin, einde, standaardOffset_, false, standaardAfkorting_};
}

} // namespace vdv
