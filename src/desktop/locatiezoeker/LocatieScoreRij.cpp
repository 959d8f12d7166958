/*
 * Turns one scored place into a row for QML, with signed point totals, short coordinates, a
 * compact population and a list of its rules. A row is made either straight from a score or from
 * the plain contents that LocatieScoreRijInhoud::Van prepares beforehand. Both constructors add up
 * the rule points through TelRegels, but only the second fills the rule list. VernieuwTeksten
 * rebuilds that list in another language from the score and return kind the row keeps.
 */
#include "desktop/locatiezoeker/LocatieScoreRij.h"

#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/weergave/Converters.h"
#include "localization/IAppStrings.h"
#include "localization/relocatie/DiscepoloRegelTeksten.h"

#include <cmath>
#include <utility>
#include <vector>

namespace vdv {

RegelBreakdownRij RegelBreakdownRij::Van(const DiscepoloRegel& regel, const IAppStrings& teksten,
                                         LocatieReturnSoort soort)
{
    RegelBreakdownRij r;
    r.Id = QTekst(regel.Id);
    r.Score = regel.Score;
    r.ScoreDisplay = LocatieScoreRij::MetTeken(regel.Score);
    // Caught per rule, so one text that cannot be made does not cost the place its whole list.
    try {
        r.Omschrijving = QTekst(DiscepoloRegelTeksten::Omschrijving(regel.Tekst, teksten, soort));
    } catch (...) {
        // A kind the texts do not know: the rule set's own working text.
        r.Omschrijving = QTekst(regel.Omschrijving);
    }
    return r;
}

namespace {

// Serves both the contents made beforehand and the later language change, so the rules keep the
// order of ToegepasteRegels either way.
QList<QVariant> RegelRijen(const LocatieScore& score, const IAppStrings& teksten, LocatieReturnSoort soort)
{
    std::vector<RegelBreakdownRij> rijen;
    rijen.reserve(score.ToegepasteRegels.size());
    for (const DiscepoloRegel& r : score.ToegepasteRegels) rijen.push_back(RegelBreakdownRij::Van(r, teksten, soort));
    return WaardeLijst::Van(rijen);
}

} // namespace

LocatieScoreRijInhoud LocatieScoreRijInhoud::Van(const LocatieScore& score, int rang, LocatieReturnSoort soort,
                                                 const IAppStrings& teksten)
{
    LocatieScoreRijInhoud inhoud;
    inhoud.Score = score;
    inhoud.Rang = rang;
    inhoud.Soort = soort;
    inhoud.Stad = QTekst(score.Locatie.PlaatsMetRegio());
    inhoud.LatLon = LocatieScoreRij::FormatLatLon(score.Locatie.Latitude, score.Locatie.Longitude);
    inhoud.Regels = RegelRijen(score, teksten, soort);
    // Borrowed, not owned: the texts must outlive any use of this pointer.
    inhoud.Teksten = &teksten;
    return inhoud;
}

// No texts are passed in, so this puts no rules in regels_; VernieuwTeksten does that.
LocatieScoreRij::LocatieScoreRij(const LocatieScore& score, int rang, LocatieReturnSoort soort, QObject* ouder)
    : QObject(ouder), score_(score), rang_(rang), soort_(soort), regels_(new WaardeLijst(this))
{
    stad_ = QTekst(score.Locatie.PlaatsMetRegio());
    latLon_ = FormatLatLon(score.Locatie.Latitude, score.Locatie.Longitude);
    TelRegels();
}

LocatieScoreRij::LocatieScoreRij(LocatieScoreRijInhoud inhoud, QObject* ouder)
    : QObject(ouder), score_(std::move(inhoud.Score)), rang_(inhoud.Rang), soort_(inhoud.Soort),
      stad_(std::move(inhoud.Stad)), latLon_(std::move(inhoud.LatLon)), regels_(new WaardeLijst(this))
{
    // Counts from score_, because inhoud.Score has already been moved away.
    TelRegels();
    regels_->Vervang(std::move(inhoud.Regels));
}

// Adds to fields that start at zero, so it must run once per row; a second call would double the
// totals. Rule scores 12, 0, -13 and 5 give +17 from two rules and -13 from one, while the zero
// counts on neither side.
void LocatieScoreRij::TelRegels()
{
    for (const DiscepoloRegel& r : score_.ToegepasteRegels) {
        if (r.Score > 0) {
            positief_ += r.Score;
            ++aantalPositief_;
        } else if (r.Score < 0) {
            negatief_ += r.Score;
            ++aantalNegatief_;
        }
    }
}

QString LocatieScoreRij::Land() const
{
    // Converted on each read and not stored, so tekstenChanged is enough to make a binding fetch
    // the name again.
    return LandnaamConverter::Convert(QTekst(score_.Locatie.Land)).toString();
}

QString LocatieScoreRij::InwonersTekst() const
{
    return FormatInwoners(score_.Locatie.Inwoners);
}

QString LocatieScoreRij::MetTeken(int getal)
{
    const QString tekst = QTekst(FormatteerGetal(static_cast<std::int64_t>(getal), {}, Cultuur::Huidig()));
    return getal >= 0 ? QStringLiteral("+") + tekst : tekst;
}

QString LocatieScoreRij::ScoreDisplay() const
{
    return MetTeken(score_.TotaalScore);
}

QString LocatieScoreRij::PositieveScoreDisplay() const
{
    // TelRegels adds only scores above zero here, so 0 means that no favourable rule applied, and
    // a dash shows instead of "+0".
    return positief_ == 0 ? QStringLiteral("—") : MetTeken(positief_);
}

QString LocatieScoreRij::NegatieveScoreDisplay() const
{
    return negatief_ == 0 ? QStringLiteral("—") : MetTeken(negatief_);
}

QString LocatieScoreRij::RegelTelling() const
{
    return QStringLiteral("%1+/%2\u2212").arg(aantalPositief_).arg(aantalNegatief_);
}

QString LocatieScoreRij::ToegepasteRegels() const
{
    if (score_.ToegepasteRegels.empty()) return QStringLiteral("—");
    QStringList ids;
    for (const DiscepoloRegel& r : score_.ToegepasteRegels) ids << QTekst(r.Id);
    return ids.join(QStringLiteral(", "));
}

void LocatieScoreRij::SetIsUitgeklapt(bool uit)
{
    if (uit == uitgeklapt_) return;
    uitgeklapt_ = uit;
    emit isUitgeklaptChanged();
}

void LocatieScoreRij::VernieuwTeksten(const IAppStrings& teksten)
{
    // Replaces the contents and keeps the list object, because the regels property is CONSTANT and
    // bindings hold on to that pointer.
    regels_->Vervang(RegelRijen(score_, teksten, soort_));
    emit tekstenChanged();
}

QString LocatieScoreRij::FormatLatLon(double latitude, double longitude)
{
    const auto deel = [](double waarde, QChar plus, QChar min) {
        // Truncating to whole minutes before splitting means the minutes can never reach 60. For
        // 52.3676 this gives 3142, so 3142 / 60 = 52 degrees and 3142 % 60 = 22 minutes. The sign
        // is dropped here and returns as the letter, taken from the original value.
        const auto m = static_cast<long long>(std::fabs(waarde) * 60.0);
        return QStringLiteral("%1°%2'%3")
            .arg(m / 60)
            .arg(m % 60, 2, 10, QLatin1Char('0'))
            .arg(waarde >= 0 ? plus : min);
    };
    return deel(latitude, QLatin1Char('N'), QLatin1Char('S')) + QLatin1Char(' ') +
           deel(longitude, QLatin1Char('E'), QLatin1Char('W'));
}

QString LocatieScoreRij::FormatInwoners(int inwoners)
{
    // The thresholds are exclusive: 1234567 is shown in millions with one decimal, 30000 as 30k,
    // and 9999 is still written out in full.
    if (inwoners > 999999)
        return QTekst(FormatteerGetal(static_cast<double>(inwoners) / 1000000.0, "F1", Cultuur::Huidig())) +
               QLatin1Char('M');
    if (inwoners > 9999)
        return QTekst(FormatteerGetal(static_cast<double>(inwoners) / 1000.0, "F0", Cultuur::Huidig())) +
               QLatin1Char('k');
    return QString::number(inwoners);
}

} // namespace vdv
