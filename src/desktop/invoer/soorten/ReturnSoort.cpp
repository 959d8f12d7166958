#include "desktop/invoer/soorten/ReturnSoort.h"

#include "core/enums/AstroPoint.h"
#include "desktop/invoer/NieuweHoroscoopViewModel.h"
#include "desktop/invoer/soorten/SoortHulp.h"

#include <algorithm>
#include <array>

namespace vdv {

ReturnSoort::ReturnSoort(ChartType type, Omgeving& omgeving, QObject* ouder)
    : HoroscoopSoort(type, omgeving, ouder), zoeken_(omgeving.Uitvoerder())
{
    volgende_ = new Command(
        [this](const QVariant&) {
            if (!geboortekaart_ || !Scherm().Ephemeris() || !laatste_) return;
            const double stap = IsLunaar() ? 5.0 : 30.0;
            ZoekReturn(geboortekaart_, laatste_->AddDays(stap), false);
        },
        this);
    vorige_ = new Command(
        [this](const QVariant&) {
            if (!geboortekaart_ || !Scherm().Ephemeris() || !laatste_) return;
            // A lunar month is 27.3 days (sidereal): 45 days back lies between one and two.
            const double terug = IsLunaar() ? 45.0 : 400.0;
            ZoekReturn(geboortekaart_, laatste_->AddDays(-terug), true);
        },
        this);
}

void ReturnSoort::OpGeboortekaart(const std::shared_ptr<Radix>& kaart)
{
    if (Scherm().Ephemeris()) return ZoekReturn(kaart, std::nullopt, false);
    const KaartTijd geboorte = KaartTijdzone::KaartTijdVanRadix(*kaart, Scherm().Tijdzones());
    const DateTime vandaag =
        KaartTijdzone::VoorRadix(*kaart, Scherm().Tijdzones()).NaarKaartTijd(Scherm().Nu()).Wandklok;
    StelBenaderingsDatumIn(geboorte, soorthulp::QDatum(vandaag));
}

void ReturnSoort::StelBenaderingsDatumIn(const KaartTijd& lokaalGeboorte, const QDate& vandaag)
{
    const DateTime& g = lokaalGeboorte.Wandklok;
    QDate datum;
    if (!IsLunaar()) {
        datum = QDate(vandaag.year(), g.Month(), g.Day());
        if (datum.isValid() && vandaag < datum) datum = QDate(vandaag.year() - 1, g.Month(), g.Day());
        if (!datum.isValid()) datum = vandaag;
    } else {
        const auto inMaand = [&](QDate eerste) {
            return QDate(eerste.year(), eerste.month(), std::min(g.Day(), eerste.daysInMonth()));
        };
        const QDate eerste(vandaag.year(), vandaag.month(), 1);
        datum = inMaand(eerste);
        if (vandaag < datum) datum = inMaand(eerste.addMonths(-1));
    }
    Scherm().Moment().setDatum(datum);
    Scherm().Moment().setTijd(QTekst(FormatteerDatum(g, "HH:mm")));
}

void ReturnSoort::ZoekReturn(std::shared_ptr<Radix> kaart, std::optional<DateTimeOffset> vanaf, bool vorige)
{
    geboortekaart_ = kaart;
    const bool lunaar = IsLunaar();
    const auto& teksten = LocalizedViewModel::Teksten();
    Scherm().ZetStatus(vorige ? QTekst(teksten.StatusVorigeReturnBerekenen())
                              : QTekst(lunaar ? teksten.StatusExacteMaanpositieBerekenen()
                                              : teksten.StatusExacteZonpositieBerekenen()));
    Scherm().ZetIsBerekend(false);
    if (!vanaf) {
        if (lunaar) {
            vanaf = Scherm().Nu().AddDays(-30);
        } else {
            const auto zone = KaartTijdzone::VoorRadix(*kaart, Scherm().Tijdzones());
            const int jaar = zone.NaarKaartTijd(Scherm().Nu()).Wandklok.Year();
            vanaf = zone.NaarUtc(DateTime(jaar, 1, 1));
        }
    }
    struct Gevonden {
        bool Leeg = true;
        double Longitude = 0.0;
        std::optional<DateTimeOffset> Moment;
    };
    const AstroPoint punt = lunaar ? AstroPoint::Maan : AstroPoint::Zon;
    const auto& s = Scherm().Instellingen();
    zoeken_.Start<Gevonden>(
        [eph = Scherm().Ephemeris(), geboorte = kaart->GeboorteTijdUtc, start = *vanaf, punt, z = s.ZodiacSysteem,
         a = s.Ayanamsa, o = s.ZodiacOffset](std::stop_token ct) {
            Gevonden g;
            const std::array<AstroPoint, 1> punten{punt};
            const auto posities = eph->CalculatePositions(geboorte, punten, z, a, o, ct);
            if (posities.empty()) return g;
            g.Leeg = false;
            g.Longitude = posities.front().Longitude;
            g.Moment = eph->FindReturn(punt, g.Longitude, start, z, a, o, ct);
            return g;
        },
        [this, lunaar, vorige](Gevonden g) {
            if (g.Leeg) return;
            const bool goed = g.Moment && (!vorige || !laatste_ || (*laatste_ - *g.Moment) > TimeSpan::FromDays(1));
            if (goed) {
                laatste_ = g.Moment;
                Scherm().ZetBerekendMoment(g.Moment);
                const double lon = g.Longitude;
                const DateTimeOffset moment = *g.Moment;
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
            Scherm().ZetIsBerekend(true);
            Scherm().HerzieLabel();
        },
        [this](std::exception_ptr fout) {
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
    if (IsLunaar())
        return QTekst(t.AutoLabelLunaar()) + QStringLiteral(" ") +
               QTekst(FormatteerDatum(DateTime(d.year(), d.month(), 1), "MMMM")) + QStringLiteral(" %1").arg(d.year());
    if (Scherm().Geboortekaart()) return QTekst(t.AutoLabelSolaar()) + QStringLiteral(" %1").arg(d.year());
    return QTekst(t.AutoLabelSolaar());
}

} // namespace vdv
