/*
 * Opening this kind fills only the education panels; the search waits until a natal chart arrives.
 * That chart first supplies the place, then its birth time goes to a background task, whose three
 * outcomes (found, nothing found, failure) report back through the screen. Texts are looked up at
 * the moment of use, so panels and status can be made again in another language.
 */
#include "desktop/invoer/soorten/PrenataalSoort.h"

#include "desktop/invoer/PrenataleEducatieContent.h"
#include "desktop/invoer/soorten/SoortHulp.h"
#include "localization/astro/AstroTeksten.h"

namespace vdv {

PrenataalSoort::PrenataalSoort(ChartType type, Omgeving& omgeving, QObject* ouder)
    : HoroscoopSoort(type, omgeving, ouder), berekening_(omgeving.Uitvoerder()), educatie_(new EducatieNiveaus(this))
{
}

// Two chart types are matched by name and the rest falls through to Syzygie, so a further type
// given to this class would be searched as a syzygy until it gets a line of its own.
PrenataleVariant PrenataalSoort::Variant() const noexcept
{
    if (Type() == ChartType::PrenatalLunatie) return PrenataleVariant::Lunatie;
    if (Type() == ChartType::PrenatalEclips) return PrenataleVariant::Eclips;
    return PrenataleVariant::Syzygie;
}

void PrenataalSoort::VulEducatieIn()
{
    const std::string_view taal = LocalizedViewModel::Teksten().TaalCode();
    educatie_->Vul(PrenataleEducatieContent::Astroloog(taal), PrenataleEducatieContent::Beginner(taal));
}

void PrenataalSoort::OpGeboortekaart(const std::shared_ptr<Radix>& kaart)
{
    Scherm().NeemGeboorteplaats(*kaart);
    BerekenMoment(*kaart);
}

void PrenataalSoort::BerekenMoment(const Radix& kaart)
{
    // Without the service nothing starts, and the status line keeps its text.
    if (!Scherm().Prenataal()) return;
    Scherm().ZetStatus(QTekst(AstroTeksten::ChartTypeNaam(Type())) + QStringLiteral(" ") +
                       QTekst(LocalizedViewModel::Teksten().MessageBerekenen()) + QStringLiteral("…"));
    // Lowered before the task starts and raised in each of the three outcomes below, also when
    // nothing was found: it tells that the search has ended, not that it succeeded.
    Scherm().ZetIsBerekend(false);
    // Service, variant and birth time are captured by value, so the work itself neither reads this
    // object nor needs the natal chart to stay alive.
    berekening_.Start<std::optional<PrenataalMomentResultaat>>(
        [dienst = Scherm().Prenataal(), variant = Variant(), geboorte = kaart.GeboorteTijdUtc](std::stop_token ct) {
            return dienst->BerekenMoment(variant, geboorte, ct);
        },
        [this](std::optional<PrenataalMomentResultaat> r) {
            // An empty result is an ordinary outcome, not an error: nothing is logged, no moment
            // is passed on and the label stays as it is.
            if (!r) {
                Scherm().ZetStatus(QTekst(LocalizedViewModel::Teksten().StatusExactMomentNietGevonden()));
                Scherm().ZetIsBerekend(true);
                return;
            }
            Scherm().ZetBerekendMoment(r->Moment);
            // The status builder can be called after this callback has returned, so it gets its
            // own copies of the result and the type.
            const PrenataalMomentResultaat uitslag = *r;
            const ChartType type = Type();
            Scherm().ZetStatusBouwer([this, uitslag, type] {
                const auto& t = LocalizedViewModel::Teksten();
                QString detail;
                // The eclipse chart is described by its class of eclipse, the other two by the
                // syzygy type, where whatever is not a full moon reads as a new moon.
                if (type == ChartType::PrenatalEclips) {
                    switch (uitslag.Eclips) {
                    case PrenataalEclipsKlasse::ZonsTotaal:
                        detail = QTekst(t.EclipsTypeZonTotaal());
                        break;
                    case PrenataalEclipsKlasse::ZonsRingvormig:
                        detail = QTekst(t.EclipsTypeZonRingvormig());
                        break;
                    case PrenataalEclipsKlasse::ZonsGedeeltelijk:
                        detail = QTekst(t.EclipsTypeZonGedeeltelijk());
                        break;
                    case PrenataalEclipsKlasse::MaansTotaal:
                        detail = QTekst(t.EclipsTypeMaanTotaal());
                        break;
                    case PrenataalEclipsKlasse::MaansGedeeltelijk:
                        detail = QTekst(t.EclipsTypeMaanGedeeltelijk());
                        break;
                    // A class without a text of its own falls back to the chart's name, so the
                    // dash below still has something before it.
                    default:
                        detail = QTekst(AstroTeksten::ChartTypeNaam(ChartType::PrenatalEclips));
                    }
                } else {
                    detail = QTekst(uitslag.Type == SyzygyType::VolleMaan ? t.MaanKwartaalVolleMaan()
                                                                          : t.MaanKwartaalNieuweMaan());
                }
                return detail + QStringLiteral(" — ") + Scherm().MomentTekst(uitslag.Moment);
            });
            Scherm().ToonBerekendMoment();
            Scherm().ZetIsBerekend(true);
            // Comes after the new moment is set and shown, because AutoLabel builds on Datum().
            Scherm().HerzieLabel();
        },
        [this](std::exception_ptr fout) {
            const auto& t = LocalizedViewModel::Teksten();
            Scherm().Logger().Fout("[NieuweHoroscoop] Prenatale berekening mislukt", fout);
            Scherm().ZetFoutTekst(FoutTekst::Van(fout));
            Scherm().ZetStatus(QTekst(t.StatusExactMomentNietGevonden()));
            Scherm().ZetIsBerekend(true);
        });
}

QString PrenataalSoort::AutoLabel() const
{
    return QTekst(AstroTeksten::ChartTypeNaam(Type())) + QStringLiteral(" ") + soorthulp::LabelDatum(Datum());
}

} // namespace vdv
