/*
 * Manages the charts of the person selected on the management screen: listing, deleting, opening
 * for editing and repairing combined charts. It borrows its stores, step runner, access rules and
 * error reporting from that screen through s_. Deletion, and repair where needed, first raise a
 * question flag; the confirming command then runs the work as a background step, reports the
 * change and reloads the list. Choosing another chart withdraws open questions and the repair
 * message, so these always concern the current selection.
 */
#include "desktop/personen/beheer/HoroscopenPaneelViewModel.h"

#include "desktop/kit/QtTekst.h"
#include "desktop/personen/PersonenBeheerViewModel.h"
#include "desktop/weergave/PersonenLijsten.h"

#include <QPointer>

namespace vdv {

namespace {
// Deciding test for whether a chart can be repaired at all; both conditions about repair below
// rest on it.
bool IsGecombineerd(const KaartRij& rij)
{
    return rij.Type() == ChartType::Composiet || rij.Type() == ChartType::Combine;
}
} // namespace

// Takes the screen's uitvoerder_ at once, so the screen must have set it before it makes this
// panel, and must outlive the panel.
HoroscopenPaneelViewModel::HoroscopenPaneelViewModel(PersonenBeheerViewModel& scherm, QObject* ouder)
    : QObject(ouder), s_(scherm), laden_(scherm.uitvoerder_)
{
    // Wraps an action that is finished on return. Actions that may start background work go
    // through StappenCommand instead, which hands them an Afgerond to call at the end.
    const auto gewoon = [this](std::function<void()> f) { return new Command([f](const QVariant&) { f(); }, this); };
    cVraagVerwijderHoroscoop_ = gewoon([this] { VraagVerwijderHoroscoop(); });
    cAnnuleerVerwijdering_ = gewoon([this] { AnnuleerVerwijdering(); });
    cBevestigVerwijderingHoroscoop_ =
        s_.StappenCommand(this, "BevestigVerwijderingHoroscoop",
                          [this](const QVariant&, Afgerond k) { BevestigVerwijderingHoroscoop(std::move(k)); });
    cBewerktHoroscoop_ = gewoon([this] { BewerktHoroscoop(); });
    // The condition depends on the selected chart, so ZetGeselecteerdeHoroscoop has to refresh
    // this command.
    cHerstelComposiet_ = s_.StappenCommand(
        this, "HerstelComposiet", [this](const QVariant&, Afgerond k) { HerstelComposiet(std::move(k)); },
        [this] { return kanComposietHerstellen(); });
    cAnnuleerComposietHerstel_ = gewoon([this] { AnnuleerComposietHerstel(); });
    cBevestigComposietHerstelDoorgaan_ =
        s_.StappenCommand(this, "BevestigComposietHerstelDoorgaan",
                          [this](const QVariant&, Afgerond k) { BevestigComposietHerstelDoorgaan(std::move(k)); });
}

HoroscopenPaneelViewModel::~HoroscopenPaneelViewModel() = default;

void HoroscopenPaneelViewModel::OpPersoonGewijzigd()
{
    // An open question about deleting would otherwise carry over to the next person.
    ZetBevestigVerwijdering(false);
}

void HoroscopenPaneelViewModel::OpTaalGewijzigd()
{
    for (auto* rij : kaartRijen_) rij->VerversTaal();
    // The message is kept with its source, so it can be produced again in the new language; a
    // finished string could not.
    if (composietHerstelBron_) {
        QString tekst = composietHerstelBron_->Tekst();
        if (tekst != composietHerstelMelding_) {
            composietHerstelMelding_ = std::move(tekst);
            emit composietHerstelMeldingChanged();
        }
    }
}

void HoroscopenPaneelViewModel::ZetBevestigVerwijdering(bool waarde)
{
    if (waarde == bevestigVerwijdering_) return;
    bevestigVerwijdering_ = waarde;
    emit bevestigVerwijderingChanged();
    // Sent for either question flag, here and in ZetBevestigComposietHerstel, so bindings on the
    // action row follow both.
    emit horoscoopActierijZichtbaarChanged();
}

void HoroscopenPaneelViewModel::ZetBevestigComposietHerstel(bool waarde)
{
    if (waarde == bevestigComposietHerstel_) return;
    bevestigComposietHerstel_ = waarde;
    emit bevestigComposietHerstelChanged();
    emit horoscoopActierijZichtbaarChanged();
}

void HoroscopenPaneelViewModel::ZetComposietHerstelBevestigingsTekst(QString tekst)
{
    if (tekst == composietHerstelBevestigingsTekst_) return;
    composietHerstelBevestigingsTekst_ = std::move(tekst);
    emit composietHerstelBevestigingsTekstChanged();
}

void HoroscopenPaneelViewModel::ZetComposietHerstelBezig(bool waarde)
{
    if (waarde == composietHerstelBezig_) return;
    composietHerstelBezig_ = waarde;
    emit composietHerstelBezigChanged();
}

void HoroscopenPaneelViewModel::ZetComposietHerstelMelding(std::optional<vdv::FoutTekst> bron)
{
    std::optional<QString> tekst;
    // The text is taken before bron is moved from. The source is stored even when the text is the
    // same, so that a later change of language uses the latest one.
    if (bron) tekst = bron->Tekst();
    composietHerstelBron_ = std::move(bron);
    if (tekst == composietHerstelMelding_) return;
    composietHerstelMelding_ = std::move(tekst);
    emit composietHerstelMeldingChanged();
}

void HoroscopenPaneelViewModel::WisHoroscopen()
{
    // The selection points at one of the rows replaced below, so it is cleared first.
    ZetGeselecteerdeHoroscoop(nullptr);
    VervangRijen(horoscopenLijst_, kaartRijen_, std::vector<KaartRij*>{});
}

// Empties the list before reading, so the charts of the previous person are not shown under the
// new one. Without a person, a running read is cancelled and klaar is called at once.
void HoroscopenPaneelViewModel::LaadHoroscopen(Afgerond klaar)
{
    WisHoroscopen();
    auto persoon = s_.personen_->GeselecteerdePersoon();
    if (!persoon) {
        laden_.Annuleer();
        if (klaar) klaar(nullptr);
        return;
    }
    // Rebuilt from the current folders before the worker gets its copy.
    s_.toegang_.Herbouw(s_.mappen_->AlleMappen());
    laden_.Start<std::vector<KaartRij::Gegevens>>(
        [kaarten = s_.d_.Kaarten, personen = s_.d_.Personen, toegang = s_.toegang_,
         id = persoon->Id](std::stop_token ct) { return KaartRij::VanPersoon(id, kaarten, personen, toegang, ct); },
        [this](std::vector<KaartRij::Gegevens> gegevens) {
            std::vector<KaartRij*> rijen;
            for (auto& g : gegevens) rijen.push_back(new KaartRij(std::move(g), false, this));
            VervangRijen(horoscopenLijst_, kaartRijen_, std::move(rijen));
            // The selection itself has not changed here, but its index is looked up in the list
            // that was just replaced.
            emit geselecteerdeHoroscoopChanged();
        },
        [this](std::exception_ptr f) { s_.MeldFout("Horoscopen laden", f); });
    // Tied to the read started above. A fault is reported through MeldFout and also handed to
    // klaar.
    if (klaar) laden_.NaAfloop([klaar](std::exception_ptr f) { klaar(f); });
}

int HoroscopenPaneelViewModel::geselecteerdeHoroscoopIndex() const
{
    return horoscopenLijst_.indexOf(geselecteerdeHoroscoop_);
}

void HoroscopenPaneelViewModel::setGeselecteerdeHoroscoop(QObject* rij)
{
    ZetGeselecteerdeHoroscoop(qobject_cast<KaartRij*>(rij));
}

// Choosing the same chart again returns early and keeps an open question or message. For another
// chart these are cleared before the change is announced.
void HoroscopenPaneelViewModel::ZetGeselecteerdeHoroscoop(KaartRij* rij)
{
    if (rij == geselecteerdeHoroscoop_) return;
    geselecteerdeHoroscoop_ = rij;
    ZetBevestigVerwijdering(false);
    ZetComposietHerstelMelding(std::nullopt);
    ZetBevestigComposietHerstel(false);
    emit geselecteerdeHoroscoopChanged();
    // Comes after the new selection is stored, because kanComposietHerstellen reads it.
    cHerstelComposiet_->VerversKanUitvoeren();
}

bool HoroscopenPaneelViewModel::kanGeboortegegevensBewerken() const
{
    return s_.d_.OnBewerktRadix && geselecteerdeHoroscoop_ != nullptr &&
           geselecteerdeHoroscoop_->Type() == ChartType::Geboortekaart;
}

// True when no chart is chosen, so callers that need one must test for it themselves, as
// VraagVerwijderHoroscoop does.
bool HoroscopenPaneelViewModel::kanHoroscoopVerwijderen() const
{
    // A natal chart goes only with its person.
    return geselecteerdeHoroscoop_ == nullptr || geselecteerdeHoroscoop_->Type() != ChartType::Geboortekaart;
}

bool HoroscopenPaneelViewModel::kanComposietHerstellen() const
{
    return s_.d_.ComposietHerstel && s_.d_.KaartPoort && geselecteerdeHoroscoop_ != nullptr &&
           IsGecombineerd(*geselecteerdeHoroscoop_) && geselecteerdeHoroscoop_->HeeftBeideBronkaarten();
}

// Concerns missing source charts only. With both source charts present but no repair service, this
// and kanComposietHerstellen are both false.
bool HoroscopenPaneelViewModel::composietHerstellenOnmogelijk() const
{
    return geselecteerdeHoroscoop_ != nullptr && IsGecombineerd(*geselecteerdeHoroscoop_) &&
           !geselecteerdeHoroscoop_->HeeftBeideBronkaarten();
}

void HoroscopenPaneelViewModel::VraagVerwijderHoroscoop()
{
    if (geselecteerdeHoroscoop_ != nullptr && kanHoroscoopVerwijderen()) ZetBevestigVerwijdering(true);
}

void HoroscopenPaneelViewModel::AnnuleerVerwijdering()
{
    ZetBevestigVerwijdering(false);
}

void HoroscopenPaneelViewModel::BevestigVerwijderingHoroscoop(Afgerond klaar)
{
    const auto gedaan = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    // The question must still be open and the chart deletable when the confirmation arrives;
    // otherwise the command ends without a fault and nothing is deleted.
    if (geselecteerdeHoroscoop_ == nullptr || !bevestigVerwijdering_ || !kanHoroscoopVerwijderen())
        return gedaan(nullptr);
    // Copied now, since the selection may change while the step runs.
    const int id = geselecteerdeHoroscoop_->Id();
    // If the delete fails, the question and selection stay as they are and klaar gets the fault.
    s_.stappen_.Voer([kaarten = s_.d_.Kaarten, id](std::stop_token ct) { kaarten->Delete(id, ct); },
                     [this, gedaan] {
                         ZetBevestigVerwijdering(false);
                         ZetGeselecteerdeHoroscoop(nullptr);
                         // The side bar shows this person's charts too.
                         s_.MeldGewijzigd();
                         // gedaan travels with the reload, so klaar is called after the list has
                         // been read again.
                         LaadHoroscopen(PersonenBeheerViewModel::ZonderHerlaadFout(gedaan));
                     },
                     gedaan);
}

void HoroscopenPaneelViewModel::BewerktHoroscoop()
{
    // A shielded chart is not opened for editing; the call then simply does nothing.
    if (geselecteerdeHoroscoop_ == nullptr || !s_.d_.OnBewerktRadix || geselecteerdeHoroscoop_->IsAfgeschermd()) return;
    s_.d_.OnBewerktRadix(geselecteerdeHoroscoop_->Id());
}

void HoroscopenPaneelViewModel::HerstelComposiet(Afgerond klaar)
{
    if (geselecteerdeHoroscoop_ == nullptr || !kanComposietHerstellen()) {
        if (klaar) klaar(nullptr);
        return;
    }
    const auto factor = geselecteerdeHoroscoop_->ComposietHarmonischeFactor();
    // A known factor of 1 or less is repaired at once. A factor of 5 first raises the harmonic
    // question, and an unknown factor raises the question with its own text.
    if (factor && *factor <= 1) {
        VoerComposietHerstelUit(geselecteerdeHoroscoop_, std::move(klaar));
        return;
    }
    ZetComposietHerstelBevestigingsTekst(
        factor ? QTekst(LocalizedViewModel::Teksten().ComposietHarmonischHerstelBevestiging())
               : QTekst(LocalizedViewModel::Teksten().ComposietHarmonischOnbekendMelding()));
    ZetBevestigComposietHerstel(true);
    // The command ends here with the question open; the repair starts from
    // BevestigComposietHerstelDoorgaan.
    if (klaar) klaar(nullptr);
}

void HoroscopenPaneelViewModel::AnnuleerComposietHerstel()
{
    ZetBevestigComposietHerstel(false);
}

void HoroscopenPaneelViewModel::BevestigComposietHerstelDoorgaan(Afgerond klaar)
{
    // Read before the flag is cleared, so a confirmation without an open question, or a second
    // one, starts no repair.
    const bool gevraagd = bevestigComposietHerstel_;
    ZetBevestigComposietHerstel(false);
    if (!gevraagd || geselecteerdeHoroscoop_ == nullptr) {
        if (klaar) klaar(nullptr);
        return;
    }
    VoerComposietHerstelUit(geselecteerdeHoroscoop_, std::move(klaar));
}

void HoroscopenPaneelViewModel::VoerComposietHerstelUit(KaartRij* composiet, Afgerond klaar)
{
    if (!s_.d_.ComposietHerstel || !s_.d_.KaartPoort || composiet == nullptr) {
        if (klaar) klaar(nullptr);
        return;
    }
    // The row object may be replaced by a reload while the repair runs; the id stays usable.
    const int id = composiet->Id();
    ZetComposietHerstelBezig(true);
    // Common ending after the gate, the repair or the reload. A fault becomes the message and a
    // log entry, and klaar gets null because the fault has been dealt with here.
    const auto gedaan = [this, klaar](std::exception_ptr f) {
        if (f) {
            ZetComposietHerstelMelding(vdv::FoutTekst::Van(f));
            s_.log_->Fout("[Composiet] Herstel mislukt", f);
        }
        ZetComposietHerstelBezig(false);
        if (klaar) klaar(nullptr);
    };
    s_.d_.KaartPoort(id, [this, gedaan, id,
                          levend = QPointer<HoroscopenPaneelViewModel>(this)](PersonenBeheerViewModel::Bewijs bewijs) {
        // The gate may answer after the panel is gone. levend is tested first, because s_ is
        // itself reached through this panel; in that case klaar is not called.
        if (!levend || s_.IsDisposed()) return;
        // Without proof of access the repair ends quietly: busy goes off and no message is set.
        if (!bewijs) return gedaan(nullptr);
        s_.stappen_.Voer<ComposietHerstelResultaat>(
            [herstel = s_.d_.ComposietHerstel, bewijs](std::stop_token ct) { return herstel->Herstel(bewijs, ct); },
            [this, gedaan, id](ComposietHerstelResultaat r) {
                // A refused repair arrives as a result and not as an exception, so its message is
                // set here. Every reason other than GeenComposiet gets the text about a missing
                // parent chart.
                if (!r.Succes) {
                    ZetComposietHerstelMelding(vdv::FoutTekst(r.Fout == ComposietHerstelFout::GeenComposiet
                                                                  ? &IAppStrings::ComposietHerstelGeenComposiet
                                                                  : &IAppStrings::ComposietHerstelOuderOntbreekt));
                    return gedaan(nullptr);
                }
                s_.MeldGewijzigd();
                LaadHoroscopen([this, gedaan, id](std::exception_ptr) {
                    // The reload made new rows, so the repaired chart is found again by id. If it
                    // is not among them this stays null, and no chart is selected.
                    KaartRij* zelfde = nullptr;
                    for (auto* rij : kaartRijen_)
                        if (rij->Id() == id) zelfde = rij;
                    // Selecting clears the message, so it is set after.
                    ZetGeselecteerdeHoroscoop(zelfde);
                    ZetComposietHerstelMelding(vdv::FoutTekst(&IAppStrings::ComposietHersteldMelding));
                    // A failed reload is shown by the reload itself; the repair went through.
                    gedaan(nullptr);
                });
            },
            gedaan);
    });
}

} // namespace vdv
