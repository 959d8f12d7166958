/*
 * Turns the age at a date into an arc and keeps status line, label and chart in step with the
 * chosen method. BerekenDatum settles the date and passes on to BerekenStatus, which does the sum
 * and hands the screen a builder for the text. The flag datumGetypt_ decides whether the date may
 * be replaced: typing sets it, choosing a year clears it. A change of method runs the same path
 * again when a natal chart is present.
 */
#include "desktop/invoer/soorten/PrimaireDirectieSoort.h"

#include "desktop/invoer/soorten/SoortHulp.h"

#include <cmath>

namespace vdv {

namespace {

// The Naibod key: the sun's mean daily motion in right ascension, degrees per year of life.
constexpr double NaibodSleutel = 0.9856472222222221;

} // namespace

PrimaireDirectieSoort::PrimaireDirectieSoort(Omgeving& omgeving, QObject* ouder)
    : DirectieSoort(ChartType::PrimaireDirectie, omgeving, ouder)
{
}

void PrimaireDirectieSoort::setPrimaireMethodeIndex(int index)
{
    // The range check keeps the cast below within the three methods the switches know. An
    // unchanged index is dropped, so it causes no signal and no new calculation.
    if (index < 0 || index > 2 || index == static_cast<int>(methode_)) return;
    // Stored before the signal, since the getters behind the notified properties read it.
    methode_ = static_cast<PrimaireDirectieMethode>(index);
    emit primaireMethodeChanged();
    if (const auto kaart = Scherm().Geboortekaart()) BerekenDatum(*kaart);
    Scherm().HerzieLabel();
}

QString PrimaireDirectieSoort::MethodeKort() const
{
    return KortVan(methode_);
}

QString PrimaireDirectieSoort::KortVan(PrimaireDirectieMethode methode)
{
    const auto& t = LocalizedViewModel::Teksten();
    switch (methode) {
    case PrimaireDirectieMethode::Placidus:
        return QTekst(t.ProgressiePlacidus());
    case PrimaireDirectieMethode::Regiomontanus:
        return QTekst(t.ProgressieRegiomontanus());
    default:
        return QTekst(t.ProgressiePtolemeisch());
    }
}

QStringList PrimaireDirectieSoort::methodeNamen() const
{
    // A name's place in this list is the index the setter casts to the enum, so the order must
    // follow the enum's values.
    return {KortVan(PrimaireDirectieMethode::Ptolemaeisch), KortVan(PrimaireDirectieMethode::Placidus),
            KortVan(PrimaireDirectieMethode::Regiomontanus)};
}

QString PrimaireDirectieSoort::methodeBeschrijving() const
{
    const auto& t = LocalizedViewModel::Teksten();
    switch (methode_) {
    case PrimaireDirectieMethode::Ptolemaeisch:
        return QTekst(t.ProgressieBeschrijvingPtolemeisch());
    case PrimaireDirectieMethode::Placidus:
        return QTekst(t.ProgressieBeschrijvingPlacidus());
    case PrimaireDirectieMethode::Regiomontanus:
        return QTekst(t.ProgressieBeschrijvingRegiomontanus());
    }
    // Reached only by a value outside the cases above. Without a default, a compiler can warn when
    // a method is added but has no description.
    return {};
}

QString PrimaireDirectieSoort::primaireDirectiesTitelActief() const
{
    return QTekst(LocalizedViewModel::Teksten().MenuPrimaireDirecties()) + QStringLiteral(" (") + MethodeKort() +
           QStringLiteral(")");
}

void PrimaireDirectieSoort::BerekenDatum(const Radix& kaart)
{
    // A typed date is kept and only its age and arc are worked out again; otherwise each call
    // moves the date to the present moment.
    if (!datumGetypt_) {
        Scherm().ZetBerekendMoment(Scherm().Nu());
        Scherm().ToonBerekendMoment();
    }
    BerekenStatus(kaart);
}

void PrimaireDirectieSoort::BerekenStatus(const Radix& kaart)
{
    try {
        const double leeftijd = LeeftijdJaren(kaart);
        // Converse directions turn the arc's sign. At age 40 the arc is 40 × 0.98565 = 39.43°, or
        // -39.43° when converse; the method has no part in it.
        const double boog = (isConversief() ? -1.0 : 1.0) * leeftijd * NaibodSleutel;
        const QDate datum = Datum();
        // Captures values only, and KortVan is static, so the builder does not lean on this
        // object. The texts are fetched inside it, which gives each call the language of that
        // moment.
        StatusBouwer bouwer = [methode = methode_, datum, leeftijd, boog] {
            const auto& t = LocalizedViewModel::Teksten();
            const QString boogTekst =
                (boog < 0 ? QStringLiteral("-") : QString()) + soorthulp::Getal(std::fabs(boog), "F2");
            return QTekst(t.MenuPrimaireDirecties()) + QStringLiteral(" (") + KortVan(methode) +
                   QStringLiteral(") → ") + soorthulp::Datumtekst(datum) + QStringLiteral(": ") +
                   QTekst(t.LabelLeeftijd()) + QStringLiteral(" ") + soorthulp::Getal(leeftijd, "F2") +
                   QStringLiteral(" — ") + boogTekst + QStringLiteral("° ") + QTekst(t.LabelRaKort());
        };
        // The builder's first call falls within the try, so a failure while making the text is
        // caught as well.
        Scherm().ZetStatus(bouwer(), bouwer);
        Scherm().HerzieLabel();
    } catch (const std::exception&) {
        // The pointer keeps the exception alive beyond this handler, as the builder below needs it
        // at each call.
        const std::exception_ptr fout = std::current_exception();
        Scherm().Logger().Fout("[NieuweHoroscoop] Primaire directies herberekenen mislukt", fout);
        // Rebuilt in the new language after a switch, as the status line it stands in.
        StatusBouwer bouwer = [fout] { return FoutTekst::Van(fout).Tekst(); };
        Scherm().ZetStatus(bouwer(), bouwer);
    }
}

QString PrimaireDirectieSoort::AutoLabel() const
{
    return QTekst(LocalizedViewModel::Teksten().AutoLabelPrimaireDirectie()) + QStringLiteral(" ") +
           soorthulp::LabelDatum(Datum()) + QStringLiteral(" (") + MethodeKort() + QStringLiteral(")") +
           ConversiefAchtervoegsel();
}

void PrimaireDirectieSoort::VulKaart(Radix& kaart, const DateTimeOffset& moment) const
{
    DirectieSoort::VulKaart(kaart, moment);
    // The name is dereferenced directly, so a method added to the enum must be known to NaamVan
    // too.
    kaart.DirectieMethode = std::string(*NaamVan(methode_));
}

} // namespace vdv
