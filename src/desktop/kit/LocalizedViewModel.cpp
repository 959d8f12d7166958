/*
 * Keeps a screen's error line and composed texts in step with the language, and ties both
 * subscriptions to the life of the view model. A language switch passes through the anchor shared
 * with the handler: StringsChanged first, then the error line, then OnLanguageChanged. MeldFout
 * logs a failure and hands its text to ToonFout, which by default ends in ZetFoutmelding; the
 * source kept there in foutBron_ is what VernieuwFoutmelding writes out again.
 */
#include "desktop/kit/LocalizedViewModel.h"

#include "desktop/kit/QtTekst.h"
#include "desktop/kit/StringsObject.h"
#include "desktop/kit/TijdWeergaveMelder.h"

namespace vdv {

LocalizedViewModel::LocalizedViewModel(QObject* ouder) : QObject(ouder), anker_(std::make_shared<Anker>(Anker{this}))
{
    std::weak_ptr<Anker> zwak = anker_;
    taalAbonnement_ = LocalizationService::Instance().AbonneerGewijzigd([zwak](std::string_view eigenschap) {
        if (eigenschap != "Strings") return;
        // The anchor is cleared when the view model goes: a handler of this notification
        // that disposed or destroyed it ends the notice here.
        auto anker = zwak.lock();
        if (!anker || anker->ViewModel == nullptr) return;
        emit anker->ViewModel->StringsChanged();
        if (anker->ViewModel != nullptr) anker->ViewModel->VernieuwFoutmelding();
        if (anker->ViewModel != nullptr) anker->ViewModel->OnLanguageChanged();
    });
    tijdVerbinding_ = connect(&TijdWeergaveMelder::Instance(), &TijdWeergaveMelder::Gewijzigd, this,
                              [this] { OnTijdWeergaveChanged(); });
}

void LocalizedViewModel::MeldFout(ISternwaldLogger& log, std::string_view regel, std::exception_ptr fout)
{
    MeldFout(log, regel, fout, FoutTekst::Algemeen());
}

void LocalizedViewModel::MeldFout(ISternwaldLogger& log, std::string_view regel, std::exception_ptr fout,
                                  FoutTekst anders)
{
    log.Fout(regel, fout);
    ToonFout(FoutTekst::Van(fout, std::move(anders)));
}

void LocalizedViewModel::ZetFoutmelding(std::optional<QString> tekst)
{
    // A source left behind would overwrite this plain text at the next language switch.
    foutBron_.reset();
    if (tekst == foutmelding_) return;
    foutmelding_ = std::move(tekst);
    emit foutmeldingChanged();
}

void LocalizedViewModel::ZetFoutmelding(FoutTekst tekst)
{
    QString uit = tekst.Tekst();
    // Stored even when the words shown stay equal: two failures can read the same now and differ
    // in the next language.
    foutBron_ = std::move(tekst);
    if (uit == foutmelding_) return;
    foutmelding_ = std::move(uit);
    emit foutmeldingChanged();
}

void LocalizedViewModel::VernieuwFoutmelding()
{
    if (!foutBron_) return;
    QString uit = foutBron_->Tekst();
    if (uit == foutmelding_) return;
    foutmelding_ = std::move(uit);
    emit foutmeldingChanged();
}

// Calls Opzeggen directly, because a derived override of Dispose(bool) can no longer be reached
// from a base destructor.
LocalizedViewModel::~LocalizedViewModel()
{
    Opzeggen();
}

StringsObject* LocalizedViewModel::Strings() const
{
    return &StringsObject::Gedeeld();
}

void LocalizedViewModel::Dispose()
{
    if (disposed_) return;
    // Set before the virtual call, so a Dispose reached from inside it returns at once.
    disposed_ = true;
    Dispose(true);
}

void LocalizedViewModel::ZetGetoond(bool getoond)
{
    if (getoond == getoond_) return;
    getoond_ = getoond;
    if (!disposed_) OnGetoondChanged();
}

void LocalizedViewModel::Dispose(bool disposing)
{
    if (disposing) Opzeggen();
}

void LocalizedViewModel::Opzeggen()
{
    if (anker_) {
        // A notification under way holds its own shared pointer, so only this null stops it. The
        // destructor after a Dispose finds no anchor and does not cancel the same id twice.
        anker_->ViewModel = nullptr;
        anker_.reset();
        LocalizationService::Instance().ZegGewijzigdOp(taalAbonnement_);
    }
    disconnect(tijdVerbinding_);
}

} // namespace vdv
