/*
 * Finds a return in a background task and lets the user step from one to another. OpGeboortekaart
 * starts the first search and the two commands start further ones from laatste_, the last return
 * accepted. ZoekReturn serves all three and is the one place that sets geboortekaart_ and
 * laatste_. When the screen has no ephemeris no search runs, and only an approximate date and time
 * are filled in.
 */
#include "desktop/invoer/soorten/ReturnSoort.h"

#include "core/enums/AstroPoint.h"
#include "desktop/invoer/NieuweHoroscoopViewModel.h"
#include "desktop/invoer/soorten/SoortHulp.h"
#include "services/chart/ReturnZoektocht.h"

namespace vdv {

ReturnSoort::ReturnSoort(ChartType type, Omgeving& omgeving, QObject* ouder)
    : HoroscoopSoort(type, omgeving, ouder), zoeken_(omgeving.Uitvoerder())
{
    // With this object as parent, Qt deletes both commands along with it.
    volgende_ = new Command(
        [this](const QVariant&) {
            // A step needs a return to step from, so the command does nothing until a search has
            // succeeded.
            if (!geboortekaart_ || !Scherm().Ephemeris() || !laatste_) return;
            ZoekReturn(geboortekaart_, ReturnZoektocht::VolgendeStart(Type(), *laatste_), false);
        },
        this);
    vorige_ = new Command(
        [this](const QVariant&) {
            if (!geboortekaart_ || !Scherm().Ephemeris() || !laatste_) return;
            // The last argument makes ZoekReturn refuse a result that is not earlier than
            // laatste_.
            ZoekReturn(geboortekaart_, ReturnZoektocht::VorigeStart(Type(), *laatste_), true);
        },
        this);
}

void ReturnSoort::OpGeboortekaart(const std::shared_ptr<Radix>& kaart)
{
    if (Scherm().Ephemeris()) return ZoekReturn(kaart, std::nullopt, false);
    const KaartTijd geboorte = KaartTijdzone::KaartTijdVanRadix(*kaart, Scherm().Tijdzones());
    // Today is read in the chart's own zone, as the date can differ there: 23:30 UTC is already
    // 01:30 the next day in a zone two hours ahead.
    const DateTime vandaag =
        KaartTijdzone::VoorRadix(*kaart, Scherm().Tijdzones()).NaarKaartTijd(Scherm().Nu()).Wandklok;
    StelBenaderingsDatumIn(geboorte, vandaag);
}

void ReturnSoort::StelBenaderingsDatumIn(const KaartTijd& lokaalGeboorte, const DateTime& vandaag)
{
    const DateTime& g = lokaalGeboorte.Wandklok;
    Scherm().Moment().setDatum(soorthulp::QDatum(ReturnZoektocht::BenaderdeDatum(Type(), g, vandaag)));
    // Seconds are dropped: a birth at 14:37:52 proposes 14:37.
    Scherm().Moment().setTijd(QTekst(FormatteerDatum(g, "HH:mm")));
}

void ReturnSoort::ZoekReturn(std::shared_ptr<Radix> kaart, std::optional<DateTimeOffset> vanaf, bool vorige)
{
    // Kept for the commands, which search again without being handed a chart.
    geboortekaart_ = kaart;
    const bool lunaar = IsLunaar();
    const auto& teksten = LocalizedViewModel::Teksten();
    Scherm().ZetStatus(vorige ? QTekst(teksten.StatusVorigeReturnBerekenen())
                              : QTekst(lunaar ? teksten.StatusExacteMaanpositieBerekenen()
                                              : teksten.StatusExacteZonpositieBerekenen()));
    Scherm().ZetIsBerekend(false);
    // Only the first search comes without a start; the steps bring theirs. It must be filled
    // before the task's captures dereference it.
    if (!vanaf)
        vanaf =
            ReturnZoektocht::EersteStart(Type(), Scherm().Nu(), KaartTijdzone::VoorRadix(*kaart, Scherm().Tijdzones()));
    const auto& s = Scherm().Instellingen();
    // Birth time, start and zodiac settings are copied, so a setting changed during the search
    // does not affect it.
    zoeken_.Start<ReturnZoektocht::Uitkomst>(
        [eph = Scherm().Ephemeris(), soort = Type(), geboorte = kaart->GeboorteTijdUtc, start = *vanaf,
         z = s.ZodiacSysteem, a = s.Ayanamsa, o = s.ZodiacOffset](std::stop_token ct) {
            return ReturnZoektocht::Zoek(*eph, soort, geboorte, start, z, a, o, ct);
        },
        [this, lunaar, vorige](ReturnZoektocht::Uitkomst g) {
            if (g.GeenGeboortepositie) return;
            // A step back starts before the return shown and could come upon that same return
            // again. Such a result is refused: laatste_ and the moment shown stay, and the status
            // says there is no earlier return.
            const bool goed = g.Moment && (!vorige || !laatste_ || ReturnZoektocht::IsEerder(*g.Moment, *laatste_));
            if (goed) {
                laatste_ = g.Moment;
                Scherm().ZetBerekendMoment(g.Moment);
                const double lon = g.Longitude;
                const DateTimeOffset moment = *g.Moment;
                // Longitude and moment are copied, but the builder also reaches the screen through
                // this object, which must therefore outlive it.
                Scherm().ZetStatusBouwer([this, lunaar, lon, moment] {
                    const auto& t = LocalizedViewModel::Teksten();
                    return QTekst(lunaar ? t.ReturnLabelMaanOp() : t.ReturnLabelZonOp()) + QStringLiteral(" ") +
                           NieuweHoroscoopViewModel::FormatGraden(lon) + QStringLiteral(" — ") +
                           Scherm().MomentTekst(moment);
                });
                Scherm().ToonBerekendMoment();
            } else {
                const auto& t = LocalizedViewModel::Teksten();
                Scherm().ZetStatus(vorige ? QTekst(t.StatusGeenEerdereReturn())
                                          : QTekst(t.StatusExactMomentNietGevonden()));
            }
            // Holds for a refused step too, since the return found before is still the one shown.
            Scherm().ZetIsBerekend(true);
            Scherm().HerzieLabel();
        },
        [this](std::exception_ptr fout) {
            // A failure leaves laatste_ alone, so the commands can still step from the last return
            // found.
            const auto& t = LocalizedViewModel::Teksten();
            Scherm().Logger().Fout("[NieuweHoroscoop] Geboortekaart laden mislukt", fout);
            Scherm().ZetFoutTekst(FoutTekst::Van(fout, &IAppStrings::FoutBijLaden));
            Scherm().ZetStatus(QTekst(t.StatusExactMomentNietGevonden()));
            Scherm().ZetIsBerekend(true);
        });
}

QString ReturnSoort::AutoLabel() const
{
    const auto& t = LocalizedViewModel::Teksten();
    const QDate d = Datum();
    // Only month and year count here, so day 1 merely serves to format the month's name.
    if (IsLunaar())
        return QTekst(t.AutoLabelLunaar()) + QStringLiteral(" ") +
               QTekst(FormatteerDatum(DateTime(d.year(), d.month(), 1), "MMMM")) + QStringLiteral(" %1").arg(d.year());
    // The year is added only once there is a natal chart; before that the label is the bare name.
    if (Scherm().Geboortekaart()) return QTekst(t.AutoLabelSolaar()) + QStringLiteral(" %1").arg(d.year());
    return QTekst(t.AutoLabelSolaar());
}

} // namespace vdv
