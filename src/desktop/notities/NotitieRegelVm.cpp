/*
 * Keeps a note's texts and dates for one row of a list and derives the row's heading and date
 * texts from them. The heading is computed at each request, from the title or else from the text;
 * the date texts are stored and refreshed by HerlaadStrings. Werkbij takes over a changed note and
 * signals what differs, leaving the id and creation time as they were.
 */
#include "desktop/notities/NotitieRegelVm.h"

#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/utilities/TekstOpmaak.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/weergave/NotitieOpmaak.h"
#include "localization/LocalizationService.h"

namespace vdv {

namespace {

QString LokaleTijd(const DateTime& utc)
{
    // The value is marked as UTC first, so that the conversion starts from UTC whatever kind it
    // carried.
    return QTekst(DatumOpmaak::DatumTijd(DateTime::SpecifyKind(utc, DateTimeKind::Utc).ToLocalTime()));
}

bool IsLeeg(const QString& tekst)
{
    return tekst.trimmed().isEmpty();
}

} // namespace

NotitieRegelVm::NotitieRegelVm(const Notitie& notitie, QObject* ouder)
    : QObject(ouder), id_(notitie.Id), aangemaaktOp_(notitie.AangemaaktOp),
      laatstGewijzigdOp_(notitie.LaatstGewijzigdOp), markup_(QTekst(notitie.Tekst)), titel_(QTekst(notitie.Titel))
{
    HerlaadStrings();
}

QString NotitieRegelVm::KopTekst() const
{
    return MaakKopTekst(titel_, markup_);
}

QString NotitieRegelVm::MaakKopTekst(const QString& titel, const QString& markup)
{
    // A title of only spaces counts as none. A real title returns here and skips the shortening
    // below.
    if (!IsLeeg(titel)) return QTekst(TekstOpmaak::SchoonRegel(StdTekst(titel), MaxTitelKop));
    const QString t = QTekst(TekstOpmaak::SchoonRegel(StdTekst(NotitieOpmaak::NaarPlatteTekst(markup)), MaxTekstKop));
    if (t.size() <= KopLengte) return t;
    QString kop = t.left(KopLengte);
    const auto spatie = kop.lastIndexOf(u' ');
    // Cuts back to the last space, so a word is not broken, unless that would leave fewer than
    // MinAfbreekPositie characters. The ellipsis comes on top, so the result can reach KopLengte +
    // 1.
    if (spatie >= MinAfbreekPositie) kop.truncate(spatie);
    while (!kop.isEmpty() && kop.back().isSpace()) kop.chop(1);
    return kop + QChar(0x2026);
}

void NotitieRegelVm::SetIsUitgeklapt(bool uitgeklapt)
{
    if (uitgeklapt == uitgeklapt_) return;
    uitgeklapt_ = uitgeklapt;
    emit isUitgeklaptChanged();
}

void NotitieRegelVm::Werkbij(const Notitie& notitie)
{
    const QString markup = QTekst(notitie.Tekst);
    const QString titel = QTekst(notitie.Titel);
    laatstGewijzigdOp_ = notitie.LaatstGewijzigdOp;
    // Compared before the fields are overwritten. The heading's signal waits until both are new,
    // since it depends on both.
    const bool kop = markup != markup_ || titel != titel_;
    if (markup != markup_) {
        markup_ = markup;
        emit markupChanged();
    }
    if (titel != titel_) {
        titel_ = titel;
        emit titelChanged();
    }
    if (kop) emit kopTekstChanged();
    HerlaadStrings();
}

void NotitieRegelVm::HerlaadStrings()
{
    aangemaaktOpTekst_ = LokaleTijd(aangemaaktOp_);
    // A note without a change date gets an empty text.
    laatstBewerktTekst_ = laatstGewijzigdOp_ ? QTekst(LocalizationService::Instance().Strings().NotitieBewerkt()) +
                                                   QStringLiteral(": ") + LokaleTijd(*laatstGewijzigdOp_)
                                             : QString();
    emit datumTekstenChanged();
}

} // namespace vdv
