/*
 * Searches the places for a solar return and turns the outcome into rows. Open gathers the
 * services and arguments and leaves the building of the screen to BouwNaGeboortetijd. StartZoeken
 * empties the list and gives the runner a worker function with captured values, plus callbacks for
 * progress, result and failure. The worker makes plain row contents; Klaar turns these into row
 * objects, which have this view model as their Qt parent and so must be made on its thread.
 * Evaluator, chart and settings are shared as pointers to const between screen and worker.
 */
#include "desktop/locatiezoeker/SolaarLocatieZoekerViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IGeoService.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/locatiezoeker/LocatieScoreRij.h"
#include "desktop/locatiezoeker/SolaarLocatieZoekerEducatieContent.h"
#include "desktop/weergave/EducatieRij.h"
#include "infrastructure/places/NullGeoService.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <algorithm>
#include <utility>

namespace vdv {

namespace {

std::string Getal(int n)
{
    return FormatteerGetal(static_cast<std::int64_t>(n), {}, Cultuur::Huidig());
}

// Runs in the initialiser of the base class, so the null checks come before anything else of the
// screen exists. It copies out of `a` and moves nothing, because the constructor still moves the
// evaluator, chart and settings out of `a` afterwards.
LocatieZoekerBasisViewModel::Opties BasisOpties(const SolaarLocatieZoekerViewModel::Argumenten& a)
{
    if (!a.Evaluator) throw ArgumentNullFout("evaluator");
    if (!a.Kaart) throw ArgumentNullFout("kaart");
    LocatieZoekerBasisViewModel::Opties o;
    // An empty name counts as no name, and both fall back on the chart's label. This reads through
    // a.Kaart, so the check on the chart has to stay above it.
    o.Naam = QTekst(a.Naam && !a.Naam->empty() ? *a.Naam : a.Kaart->Label);
    o.TijdOnbekend = a.TijdOnbekend;
    o.Jaar = a.Jaar;
    o.StandaardTop = SolaarLocatieZoekerViewModel::StandaardTopN;
    o.MaximumTop = 10000;
    o.Sluiten = a.Sluiten;
    o.Logger = a.Logger;
    o.LogTag = "[ActiveAstro]";
    o.Klok = a.Klok;
    return o;
}

} // namespace

// ---- Opening ---------------------------------------------------------------------------------

void SolaarLocatieZoekerViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    try {
        auto logger = o.Diensten.GeefAlsEr<ISternwaldLogger>();
        Argumenten a;
        // Without a places service the finder runs and says the places database is missing.
        std::shared_ptr<IGeoService> geo = o.Diensten.GeefAlsEr<IGeoService>();
        if (!geo) geo = std::make_shared<NullGeoService>();
        a.Evaluator = std::make_shared<const SolaarLocatieEvaluator>(o.Diensten.Geef<IEphemerisService>(),
                                                                     std::move(geo), logger, Verdeler(o.Uitvoerder));
        // A missing chart is passed on as null; BasisOpties refuses it when the screen is
        // constructed.
        a.Kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
        a.Naam = o.Cache.ActievePersoonNaam();
        a.Instellingen = o.Instellingen;
        a.HuisSysteem = o.Instellingen ? o.Instellingen->HuisSysteem : HouseSystem::Placidus;
        a.Sluiten = o.Terug;
        a.Logger = logger;
        // gebouwd and mislukt are passed without a move, since the catch below may still have to
        // call mislukt.
        BouwNaGeboortetijd<SolaarLocatieZoekerViewModel>(o, std::move(a), gebouwd, mislukt);
    } catch (...) {
        mislukt(std::current_exception());
    }
}

// ---- Construction ----------------------------------------------------------------------------

SolaarLocatieZoekerViewModel::SolaarLocatieZoekerViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : LocatieZoekerBasisViewModel(BasisOpties(a), uitvoerder, ouder), evaluator_(std::move(a.Evaluator)),
      kaart_(std::move(a.Kaart)), huisSysteem_(a.HuisSysteem),
      instellingen_(a.Instellingen ? std::move(a.Instellingen) : std::make_shared<const AppSettings>())
{
    resultaten_ = new ObjectLijst(this);
    // Called here because a virtual call made while the base constructor runs cannot reach this
    // class's override.
    VulEducatie(Teksten().TaalCode());
}

SolaarLocatieZoekerViewModel::~SolaarLocatieZoekerViewModel() = default;

// ---- Texts -----------------------------------------------------------------------------------

QString SolaarLocatieZoekerViewModel::SchermTitel() const
{
    return QTekst(Teksten().SolaarLocatieZoekerSchermTitel()) + QStringLiteral(" — ") + Naam();
}

void SolaarLocatieZoekerViewModel::VulEducatie(std::string_view taal)
{
    Educatie()->Vul(SolaarLocatieZoekerEducatieContent::Astroloog(taal),
                    SolaarLocatieZoekerEducatieContent::Beginner(taal));
}

std::string SolaarLocatieZoekerViewModel::VoortgangTekst(const StatusStand& status, const IAppStrings&) const
{
    return Getal(status.A) + " / " + Getal(status.B);
}

// A and B mean something else here than in VoortgangTekst: there they are places handled and
// places in total, here places scored and rows listed. With 12000 places scored and 500 kept, A is
// 12000 and B is 500.
std::string SolaarLocatieZoekerViewModel::KlaarTekst(const StatusStand& status, const IAppStrings& t) const
{
    return FormatteerTekst(t.SolaarLocatieZoekerStatusFormaat(), Getal(status.A), Getal(status.B));
}

void SolaarLocatieZoekerViewModel::OnLanguageChanged()
{
    LocatieZoekerBasisViewModel::OnLanguageChanged();
    // The rows rewrite their own texts, so a new language needs no new search and the row objects
    // stay the same.
    for (auto* rij : resultaten_->Als<LocatieScoreRij>()) rij->VernieuwTeksten(Teksten());
}

// ---- The search ------------------------------------------------------------------------------

void SolaarLocatieZoekerViewModel::StartZoeken()
{
    // The old rows go before the run starts, so a search that is stopped or fails leaves no rows
    // behind that belong to earlier options.
    VervangRijen({});
    // Never null: the constructor puts default settings in the place of a missing pointer.
    const AppSettings& s = *instellingen_;
    // The worker captures values and shared pointers, not this, so a change of year, theme or
    // limits during the search does not reach it. The address of the texts goes along so that
    // Klaar can tell whether the language has changed since.
    Taak().StartMetMeldingen<Uitslag, Stand>(
        [evaluator = evaluator_, kaart = kaart_, jaar = Jaar(), thema = Thema(), huizen = huisSysteem_,
         minInwoners = MinInwoners(), topN = Top(), zodiac = s.ZodiacSysteem, ayanamsa = s.Ayanamsa,
         offset = s.ZodiacOffset, teksten = &Teksten(),
         klok = VoortgangsKlok()](std::stop_token ct, const std::function<void(Stand)>& meld) {
            Uitslag u;
            BesteLocaties beste(topN);
            VoortgangsRem rem(klok);
            u.Verloop = evaluator->Zoek(
                *kaart, jaar, thema, huizen, minInwoners,
                [&](int verwerkt, int totaal) {
                    // Equal numbers mark the last report, which passes however soon it follows the
                    // one before, so the progress does not stop short of the end.
                    if (rem.Laat(verwerkt == totaal)) meld(Stand{verwerkt, totaal});
                },
                [&](const LocatieScore& score) {
                    // Counts every place with a score, also those that beste does not keep; the
                    // final status line gives both numbers.
                    ++u.Aantal;
                    beste.Voeg(score);
                },
                zodiac, ayanamsa, offset, ct);
            u.Rijen.reserve(beste.Scores().size());
            int rang = 0;
            for (const LocatieScore& score : beste.Scores()) {
                // The limit can run into thousands of rows, so a stop request is also heeded after
                // the evaluator is done. The exception ends the run without a result reaching
                // Klaar.
                if (ct.stop_requested()) throw GeannuleerdFout();
                u.Rijen.push_back(LocatieScoreRijInhoud::Van(score, ++rang, LocatieReturnSoort::Solaar, *teksten));
            }
            return u;
        },
        [this](Stand stand) {
            // A total of zero gives 0 percent instead of a division by zero. Starting with 100.0
            // keeps the sum in floating point: 250 of 1000 gives 25.0, where whole numbers divided
            // first would give 0.
            ZetVoortgang(stand.Totaal <= 0 ? 0.0 : 100.0 * stand.Verwerkt / stand.Totaal);
            ZetStatus(StatusSoort::Voortgang, stand.Verwerkt, stand.Totaal);
        },
        [this](Uitslag u) { Klaar(std::move(u)); }, [this](std::exception_ptr fout) { Mislukt(fout); });
}

void SolaarLocatieZoekerViewModel::Klaar(Uitslag u)
{
    // On true the outcome has been reported and the list stays empty, as StartZoeken left it; the
    // count of places must not overwrite that status.
    if (MeldUitkomstZonderPlaatsen(u.Verloop.Uitkomst, u.Verloop.OntbrekendePunten.Vector())) return;
    std::vector<LocatieScoreRij*> rijen;
    rijen.reserve(u.Rijen.size());
    for (LocatieScoreRijInhoud& inhoud : u.Rijen) {
        // The language switched while the search ran: the rows take the new one.
        const bool andereTaal = inhoud.Teksten != &Teksten();
        auto* rij = new LocatieScoreRij(std::move(inhoud), this);
        if (andereTaal) rij->VernieuwTeksten(Teksten());
        rijen.push_back(rij);
    }
    // Taken before the next line moves the vector away.
    const int aantal = static_cast<int>(rijen.size());
    VervangRijen(std::move(rijen));
    ZetStatus(StatusSoort::Klaar, u.Aantal, aantal);
    ZetVoortgang(100.0);
}

// The new rows enter the list before the old ones are let go, so the list never holds a row that
// is due for deletion. deleteLater waits for the event loop, which lets bindings still busy with
// an old row finish. A row that is in both sets is kept; an empty argument clears the list.
void SolaarLocatieZoekerViewModel::VervangRijen(std::vector<LocatieScoreRij*> rijen)
{
    const auto oud = resultaten_->Items();
    resultaten_->Vervang(rijen);
    for (QObject* o : oud)
        if (std::find(rijen.begin(), rijen.end(), o) == rijen.end()) o->deleteLater();
}

} // namespace vdv
