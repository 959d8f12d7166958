/*
 * Fixes the moment of the question and carries its text into the label and the chart. The text is
 * kept as typed and trimmed only where it is used, so blanks alone count as no question.
 */
#include "desktop/invoer/soorten/UurhoekSoort.h"

#include "desktop/invoer/soorten/SoortHulp.h"

namespace vdv {

UurhoekSoort::UurhoekSoort(Omgeving& omgeving, QObject* ouder) : HoroscoopSoort(ChartType::Horary, omgeving, ouder) {}

void UurhoekSoort::Begin()
{
    // The question is asked now.
    Scherm().ZetBerekendMoment(Scherm().Nu());
    // Reads back the moment set just above, so the order matters; 12:00 UTC in a zone two hours
    // ahead gives a wall clock of 14:00.
    Scherm().ZetWandklok(Scherm().Zone().NaarKaartTijd(*Scherm().BerekendMoment()).Wandklok);
}

void UurhoekSoort::setVraagTekst(const QString& t)
{
    if (t == vraag_) return;
    vraag_ = t;
    emit vraagTekstChanged();
    Scherm().HerzieLabel();
}

QString UurhoekSoort::LabelUitleg() const
{
    return QTekst(LocalizedViewModel::Teksten().LabelInfoLabelUurhoek());
}

QString UurhoekSoort::AutoLabel() const
{
    const auto& t = LocalizedViewModel::Teksten();
    if (!vraag_.trimmed().isEmpty())
        return QTekst(FormatteerTekst(t.LabelMetWaardeFormaat(), t.AutoLabelUurhoek(), StdTekst(vraag_.trimmed())));
    return QTekst(t.AutoLabelUurhoek()) + QStringLiteral(" ") + soorthulp::LabelDatum(Datum()) + QStringLiteral(" ") +
           QTekst(FormatteerDatum(Wandklok(), "HH:mm"));
}

void UurhoekSoort::VulKaart(Radix& kaart, const DateTimeOffset&) const
{
    // Without a question the chart's field is left untouched.
    if (!vraag_.trimmed().isEmpty()) kaart.Vraag = StdTekst(vraag_.trimmed());
}

} // namespace vdv
