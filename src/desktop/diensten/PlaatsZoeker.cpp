/*
 * Turns typing and button presses into searches that run one at a time. Typing stores the text and
 * starts the single-shot timer, while the button goes straight on; both end in Zoek, which reads
 * the database on the worker pool and handles the answer or the error in two callbacks. Both
 * entries go through Cancel before they start something new. The flag knopBezig_ remembers that
 * the busy state was switched on by a button search and still has to be switched off.
 */
#include "desktop/diensten/PlaatsZoeker.h"

#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"

namespace vdv {

PlaatsZoeker::PlaatsZoeker(std::shared_ptr<IGeoService> geo, PlaatsSuggesties& suggesties, ITaakUitvoerder& uitvoerder,
                           StatusZetter status, BezigZetter bezig, TekstBron foutTekst, TekstBron nietBeschikbaarTekst,
                           std::shared_ptr<ISternwaldLogger> logger, Opties opties, QObject* ouder)
    : QObject(ouder), geo_(std::move(geo)), suggesties_(suggesties), status_(std::move(status)),
      bezig_(std::move(bezig)), foutTekst_(std::move(foutTekst)),
      nietBeschikbaarTekst_(std::move(nietBeschikbaarTekst)), logger_(std::move(logger)), opties_(opties),
      taak_(uitvoerder)
{
    // Replaces a null logger here, so the error path of Zoek can log without a check.
    logger_ = NullSternwaldLogger::OfNull(std::move(logger_));
    wacht_.setSingleShot(true);
    wacht_.setInterval(opties_.Debounce);
    // The timer carries no text: it searches for what the last keystroke left in wachtendeTekst_.
    connect(&wacht_, &QTimer::timeout, this, [this] { Zoek(wachtendeTekst_, false); });
}

PlaatsZoeker::~PlaatsZoeker() = default;

bool PlaatsZoeker::IsBeschikbaar() const
{
    return geo_ && geo_->IsBeschikbaar();
}

FoutTekst::Lid PlaatsZoeker::GeenPlaatsenTekst(IGeoService* geo)
{
    return geo != nullptr && geo->IsBeschadigd() ? &IAppStrings::FoutGeoDatabaseBeschadigd
                                                 : &IAppStrings::FoutGeoDatabaseNietGevonden;
}

QString PlaatsZoeker::NietBeschikbaar() const
{
    if (geo_ && geo_->IsBeschadigd()) return QTekst(LocalizedViewModel::Teksten().FoutGeoDatabaseBeschadigd());
    return nietBeschikbaarTekst_ ? nietBeschikbaarTekst_() : QString();
}

bool PlaatsZoeker::TeKort(const QString& tekst)
{
    return tekst.trimmed().isEmpty() || tekst.size() < 2;
}

void PlaatsZoeker::ZetStatus(std::optional<QString> tekst)
{
    if (status_) status_(std::move(tekst));
}

void PlaatsZoeker::Cancel()
{
    // Read first, because stopping the timer and the task changes the answer of IsBezig. Without a
    // search under way the status stays, so an earlier message is not wiped.
    const bool wasBezig = IsBezig();
    wacht_.stop();
    taak_.Annuleer();
    if (knopBezig_) {
        knopBezig_ = false;
        if (bezig_) bezig_(false);
    }
    // A search that is stopped only clears the status.
    if (wasBezig) ZetStatus(std::nullopt);
}

void PlaatsZoeker::OnZoektermChanged(const QString& tekst)
{
    // Comes before the length check, so that deleting the text down to one character also stops
    // the search for the longer text.
    Cancel();
    if (TeKort(tekst)) {
        suggesties_.Wis();
        return;
    }
    if (!IsBeschikbaar()) {
        // Typing says it as the button does: no places database, so no suggestions.
        if (nietBeschikbaarTekst_ && status_) ZetStatus(NietBeschikbaar());
        return;
    }
    wachtendeTekst_ = tekst;
    wacht_.start();
}

void PlaatsZoeker::ZoekKnop(const QString& tekst)
{
    if (TeKort(tekst)) return;
    if (!IsBeschikbaar()) {
        if (nietBeschikbaarTekst_ && status_) ZetStatus(NietBeschikbaar());
        return;
    }
    // Must come before knopBezig_ is set, since Cancel would switch the busy state straight off
    // again. A press with too short a text has returned above and leaves a current search running.
    Cancel();
    knopBezig_ = true;
    if (bezig_) bezig_(true);
    Zoek(tekst, true);
}

void PlaatsZoeker::Zoek(const QString& tekst, bool knop)
{
    const std::string vraag = StdTekst(tekst);
    const int maximum = opties_.Maximum;
    // Only a button search ends the busy state, and only while the flag is still set: after Cancel
    // has reported it, it is not reported a second time.
    auto einde = [this, knop] {
        if (knop && knopBezig_) {
            knopBezig_ = false;
            if (bezig_) bezig_(false);
        }
    };
    // The work gets its own copies of the service pointer, the text and the maximum, so the worker
    // thread does not touch this object.
    taak_.Start<std::vector<GeoResultaat>>(
        [geo = geo_, vraag, maximum](std::stop_token ct) {
            auto uitslag = geo->Search(vraag, maximum, ct);
            // Whatever a stopped search returned becomes a cancellation here, so it cannot pass
            // for an answer.
            if (ct.stop_requested()) throw GeannuleerdFout();
            return uitslag;
        },
        [this, einde](std::vector<GeoResultaat> plaatsen) {
            // A search that finds nothing says so: an empty list alone looks like no answer.
            // A places database that could not be loaded answers every search with nothing:
            // that is said as its own message, not as "no place found".
            std::optional<QString> status;
            if (plaatsen.empty()) {
                status = !IsBeschikbaar() && nietBeschikbaarTekst_
                             ? NietBeschikbaar()
                             : QTekst(LocalizedViewModel::Teksten().PlaatsGeenResultaten());
            }
            // Moves the list away, which is why the test for an empty answer stands above it.
            suggesties_.Vervang(std::move(plaatsen));
            ZetStatus(std::move(status));
            einde();
            emit suggestiesBijgewerkt();
        },
        [this, einde, knop](std::exception_ptr fout) {
            try {
                std::rethrow_exception(fout);
            } catch (const GeannuleerdFout&) {
                ZetStatus(std::nullopt);
            } catch (...) {
                // The database's own message is for the log; the user reads that the search failed.
                const std::string bericht = FoutBericht(fout);
                logger_->Fout((knop ? "[Geo] Zoek mislukt: " : "[Geo] Typeahead-zoek mislukt: ") + bericht);
                if (foutTekst_ && status_) ZetStatus(foutTekst_());
            }
            einde();
        });
}

} // namespace vdv
