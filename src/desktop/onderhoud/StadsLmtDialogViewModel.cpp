/*
 * Holds the texts and rows of the question, fixed at construction, and takes one answer. The
 * caller reads Antwoord after closing; it stays empty when neither button was used.
 */
#include "desktop/onderhoud/StadsLmtDialogViewModel.h"

#include "core/format/Formatteer.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/VensterTitel.h"

namespace vdv {

StadsLmtDialogViewModel::StadsLmtDialogViewModel(std::vector<StadsLmtRij> rijen, int verborgen, QObject* ouder)
    : DialoogViewModel(VensterTitel(QTekst(LocalizedViewModel::Teksten().StadsLmtTitel())), ouder),
      rijen_(new WaardeLijst(this))
{
    const IAppStrings& t = LocalizedViewModel::Teksten();
    kop_ = QTekst(t.StadsLmtTitel());
    uitleg_ = QTekst(t.StadsLmtUitleg());
    vraag_ = QTekst(t.StadsLmtHerberekenVraag());
    // With 0 the text stays empty, which is what heeftVerborgen tests.
    if (verborgen > 0) verborgenTekst_ = QTekst(FormatteerTekst(t.StadsLmtVerborgen(), verborgen));
    jaTekst_ = QTekst(t.StadsLmtHerberekenen());
    neeTekst_ = QTekst(t.StadsLmtLaten());
    rijen_->Vervang(WaardeLijst::Van(rijen));
}

void StadsLmtDialogViewModel::Beantwoord(bool ja)
{
    // A second click after closing cannot change the answer.
    if (IsGesloten()) return;
    // Set before closing, because the host's closing callback reads it.
    antwoord_ = ja;
    SluitMetAntwoord();
}

} // namespace vdv
