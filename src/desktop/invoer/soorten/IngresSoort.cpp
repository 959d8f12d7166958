/*
 * Finds the moment at which the Sun reaches the chosen season's point in the chosen year and
 * proposes it as the chart's moment. Changing season or year refreshes the label and starts Zoek,
 * which hands the search to the task runner. Its result comes back through one of two callbacks,
 * which fill the screen's moment and status or report that nothing was found.
 */
#include "desktop/invoer/soorten/IngresSoort.h"

#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"
#include "desktop/invoer/soorten/SoortHulp.h"
#include "localization/astro/AstroTeksten.h"

#include <algorithm>
#include <array>

namespace vdv {

namespace {

// The position in this array is the index the form uses, so seizoenNamen and the signs in
// SeizoenNaam must keep the same order: index 1 is Zomerpunt, the summer name and Kreeft.
constexpr std::array<IngresSeizoene, 4> Seizoenen = {IngresSeizoene::Lentepunt, IngresSeizoene::Zomerpunt,
                                                     IngresSeizoene::Herfstpunt, IngresSeizoene::Winterpunt};

} // namespace

IngresSoort::IngresSoort(Omgeving& omgeving, QObject* ouder)
    : HoroscoopSoort(ChartType::Ingres, omgeving, ouder), zoeken_(omgeving.Uitvoerder()), jaar_(DateTime::Now().Year())
{
}

QStringList IngresSoort::seizoenNamen() const
{
    const auto& t = LocalizedViewModel::Teksten();
    return {QTekst(t.AutoLabelLenteIngres()), QTekst(t.AutoLabelZomerIngres()), QTekst(t.AutoLabelHerfstIngres()),
            QTekst(t.AutoLabelWinterIngres())};
}

int IngresSoort::seizoenIndex() const
{
    const auto it = std::find(Seizoenen.begin(), Seizoenen.end(), seizoen_);
    // A season that is not in the array gives -1, no selection.
    return it == Seizoenen.end() ? -1 : static_cast<int>(it - Seizoenen.begin());
}

void IngresSoort::setSeizoenIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(Seizoenen.size())) return;
    const IngresSeizoene s = Seizoenen[static_cast<std::size_t>(index)];
    if (s == seizoen_) return;
    seizoen_ = s;
    emit seizoenChanged();
    Scherm().HerzieLabel();
    Zoek();
}

void IngresSoort::setIngresJaar(int jaar)
{
    // A refused year, such as 1899, keeps the old one and starts no search.
    if (jaar == jaar_ || !JaarGeldig(jaar)) return;
    jaar_ = jaar;
    emit ingresJaarChanged();
    Scherm().HerzieLabel();
    Zoek();
}

QString IngresSoort::SeizoenNaam() const
{
    static constexpr std::array<Zodiac, 4> tekens = {Zodiac::Ram, Zodiac::Kreeft, Zodiac::Weegschaal, Zodiac::Steenbok};
    const auto& t = LocalizedViewModel::Teksten();
    const auto it = std::find(Seizoenen.begin(), Seizoenen.end(), seizoen_);
    if (it == Seizoenen.end()) return QTekst(t.MenuIngres());
    return QTekst(t.HeaderSeizoen()) + QStringLiteral(": 0° ") +
           QTekst(AstroTeksten::TekenNaam(tekens[static_cast<std::size_t>(it - Seizoenen.begin())]));
}

void IngresSoort::Zoek()
{
    // Without an ephemeris the year and label still change, but status and moment stay as they
    // were.
    if (!Scherm().Ephemeris()) return;
    const int jaar = jaar_;
    Scherm().ZetStatus(SeizoenNaam() + QStringLiteral(" %1 ").arg(jaar) +
                       QTekst(LocalizedViewModel::Teksten().MessageBerekenen()));
    Scherm().ZetIsBerekend(false);
    const auto& s = Scherm().Instellingen();
    // The enum's own number is the target position given to the search, so renumbering
    // IngresSeizoene would change the moments found.
    const double doel = static_cast<double>(static_cast<int>(seizoen_));
    // The job gets copies of the year, target and zodiac settings, so it does not read the screen
    // while it runs, and its shared pointer keeps the ephemeris alive.
    zoeken_.Start<std::optional<DateTimeOffset>>(
        [eph = Scherm().Ephemeris(), jaar, doel, z = s.ZodiacSysteem, a = s.Ayanamsa,
         o = s.ZodiacOffset](std::stop_token ct) {
            // The search starts at 1 January 00:00 UTC of the chosen year; for 2026 that lies
            // before all four season points of that year.
            return eph->FindReturn(AstroPoint::Zon, doel, DateTimeOffset(jaar, 1, 1, 0, 0, 0, TimeSpan::Zero()), z, a,
                                   o, ct);
        },
        [this, jaar](std::optional<DateTimeOffset> moment) {
            if (moment) {
                Scherm().ZetBerekendMoment(moment);
                const DateTimeOffset m = *moment;
                // The moment is copied into the builder, while the season name and the moment's
                // text are made anew at each call.
                Scherm().ZetStatusBouwer(
                    [this, m] { return SeizoenNaam() + QStringLiteral(" — ") + Scherm().MomentTekst(m); });
                Scherm().ToonBerekendMoment();
            } else {
                // An empty result is no error: the status names the season and year searched, and
                // the error line is left alone.
                Scherm().ZetStatus(QTekst(LocalizedViewModel::Teksten().StatusExactMomentNietGevonden()) +
                                   QStringLiteral(": ") + SeizoenNaam() + QStringLiteral(" %1").arg(jaar));
            }
            Scherm().ZetIsBerekend(true);
            Scherm().HerzieLabel();
        },
        [this, jaar](std::exception_ptr fout) {
            const auto& t = LocalizedViewModel::Teksten();
            Scherm().Logger().Fout("[NieuweHoroscoop] Ingres-berekening mislukt", fout);
            Scherm().ZetFoutTekst(FoutTekst::Van(fout));
            Scherm().ZetStatus(QTekst(t.StatusExactMomentNietGevonden()) + QStringLiteral(": ") + SeizoenNaam() +
                               QStringLiteral(" %1").arg(jaar));
            // Set after a failure too, as after a result, because Zoek had put it to false at the
            // start.
            Scherm().ZetIsBerekend(true);
        });
}

QString IngresSoort::AutoLabel() const
{
    const auto& t = LocalizedViewModel::Teksten();
    QString basis;
    switch (seizoen_) {
    case IngresSeizoene::Lentepunt:
        basis = QTekst(t.AutoLabelLenteIngres());
        break;
    case IngresSeizoene::Zomerpunt:
        basis = QTekst(t.AutoLabelZomerIngres());
        break;
    case IngresSeizoene::Herfstpunt:
        basis = QTekst(t.AutoLabelHerfstIngres());
        break;
    case IngresSeizoene::Winterpunt:
        basis = QTekst(t.AutoLabelWinterIngres());
        break;
    default:
        // A season outside the four gets the general ingress name, still followed by the year.
        basis = QTekst(t.AutoLabelIngres());
    }
    return basis + QStringLiteral(" %1").arg(jaar_);
}

} // namespace vdv
