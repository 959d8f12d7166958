/*
 * Works out the proposed date and the status line of a solar arc. BerekenDatum settles the date
 * first and then calls BerekenStatus, which reads that date back for the age.
 */
#include "desktop/invoer/soorten/ZonneboogSoort.h"

#include "desktop/invoer/soorten/SoortHulp.h"
#include "localization/astro/AstroTeksten.h"

namespace vdv {

ZonneboogSoort::ZonneboogSoort(Omgeving& omgeving, QObject* ouder)
    : DirectieSoort(ChartType::SolaireArc, omgeving, ouder)
{
}

void ZonneboogSoort::BerekenDatum(const Radix& kaart)
{
    if (directieJaar() == HuidigJaar()) {
        Scherm().ZetBerekendMoment(Scherm().Nu());
        Scherm().ToonBerekendMoment();
    } else {
        const KaartTijd geboorte = KaartTijdzone::KaartTijdVanRadix(kaart, Scherm().Tijdzones());
        QDate d(directieJaar(), geboorte.Wandklok.Month(), geboorte.Wandklok.Day());
        // Someone born on 29 February has no such day in 2023, so the date becomes 1 January 2023;
        // the birth time is kept.
        if (!d.isValid()) d = QDate(directieJaar(), 1, 1);
        ZetJaarDatum(d, QTekst(FormatteerDatum(geboorte.Wandklok, "HH:mm")));
    }
    BerekenStatus(kaart);
}

void ZonneboogSoort::BerekenStatus(const Radix& kaart)
{
    const double leeftijd = LeeftijdJaren(kaart);
    const QDate datum = Datum();
    // The builder holds the date and age, not finished text, so running it again gives the line in
    // the language of that moment.
    StatusBouwer bouwer = [datum, leeftijd] {
        const auto& t = LocalizedViewModel::Teksten();
        // An age of 34.56 reads "34.56 (~34.6°)": one degree for each year.
        return QTekst(AstroTeksten::ChartTypeNaam(ChartType::SolaireArc)) + QStringLiteral(": ") +
               soorthulp::Datumtekst(datum) + QStringLiteral(" — ") + QTekst(t.LabelLeeftijd()) + QStringLiteral(" ") +
               soorthulp::Getal(leeftijd, "F2") + QStringLiteral(" (~") + soorthulp::Getal(leeftijd, "F1") +
               QStringLiteral("°)");
    };
    Scherm().ZetStatus(bouwer(), bouwer);
}

QString ZonneboogSoort::AutoLabel() const
{
    return QTekst(LocalizedViewModel::Teksten().AutoLabelZonneboog()) + QStringLiteral(" ") +
           QString::number(directieJaar()) + ConversiefAchtervoegsel();
}

} // namespace vdv
