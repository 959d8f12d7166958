/*
 * Runs the search of a year's lunar returns on a worker and turns its messages into rows, a
 * progress bar and a status line. Open gathers the services and settings, and the finder is built
 * once the birth-time flag has been read. StartZoeken copies the inputs into the worker, which
 * sends back one message type for two things: a progress count or a judged return. Row texts are
 * set by VernieuwTeksten, when a row is made and again on a language switch.
 */
#include "desktop/locatiezoeker/LunaarLocatieZoekerViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IGeoService.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/locatiezoeker/LocatieScoreRij.h"
#include "desktop/locatiezoeker/LunaarLocatieZoekerEducatieContent.h"
#include "desktop/scherm/IHoofdvenster.h"
#include "desktop/weergave/Converters.h"
#include "desktop/weergave/EducatieRij.h"
#include "infrastructure/places/NullGeoService.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <algorithm>
#include <utility>

namespace vdv {

namespace {

// The culture is read at each call, so a status line built after a language switch gets its
// numbers in the new form.
std::string Getal(int n)
{
    return FormatteerGetal(static_cast<std::int64_t>(n), {}, Cultuur::Huidig());
}

// Runs in the initializer list before the constructor moves the members out of `a`, so it copies
// what the base needs. The null checks come first because the name below may be read from the
// chart.
LocatieZoekerBasisViewModel::Opties BasisOpties(const LunaarLocatieZoekerViewModel::Argumenten& a)
{
    if (!a.Evaluator) throw ArgumentNullFout("evaluator");
    if (!a.Kaart) throw ArgumentNullFout("kaart");
    LocatieZoekerBasisViewModel::Opties o;
    // An empty name counts as none and gives way to the chart's label.
    o.Naam = QTekst(a.Naam && !a.Naam->empty() ? *a.Naam : a.Kaart->Label);
    o.TijdOnbekend = a.TijdOnbekend;
    o.Jaar = a.Jaar;
    o.StandaardTop = 25;
    o.MaximumTop = 1000;
    o.Sluiten = a.Sluiten;
    o.Logger = a.Logger;
    o.LogTag = "[Discepolo][LR]";
    o.Klok = a.Klok;
    return o;
}

} // namespace

// ---- The rows --------------------------------------------------------------------------------

LunaarReturnRij::LunaarReturnRij(const LunaarReturnResultaat& resultaat, QObject* ouder)
    : QObject(ouder), resultaat_(resultaat), top_(new ObjectLijst(this))
{
    // Ranks start at 1 and follow the order of TopLocaties. The rows are children of this return
    // row and are deleted with it.
    std::vector<QObject*> rijen;
    int rang = 0;
    for (const LocatieScore& s : resultaat.TopLocaties)
        rijen.push_back(new LocatieScoreRij(s, ++rang, LocatieReturnSoort::Lunaar, this));
    top_->Vervang(rijen);
}

QString LunaarReturnRij::BesteLocatieTekst() const
{
    if (resultaat_.TopLocaties.empty()) return QStringLiteral("—");
    // Takes the first place as the best, so TopLocaties must arrive with the best in front.
    const LocatieScore& s = resultaat_.TopLocaties.front();
    const QString land = LandnaamConverter::Convert(QTekst(s.Locatie.Land)).toString();
    return QTekst(s.Locatie.Name) + QStringLiteral(" (") + land + QStringLiteral(") ") +
           LocatieScoreRij::MetTeken(s.TotaalScore);
}

void LunaarReturnRij::SetIsUitgeklapt(bool uit)
{
    // Setting the present value again emits nothing, so a binding that writes back does not set
    // off another round.
    if (uit == uitgeklapt_) return;
    uitgeklapt_ = uit;
    emit isUitgeklaptChanged();
}

QString LunaarReturnRij::MetNummer(const IAppStrings& teksten, int nummer)
{
    QString kop = QTekst(teksten.KolLrNummer());
    // A heading "LR #" with 3 gives "LR 3"; a heading "LR" without the sign gets the number after
    // a space and also gives "LR 3".
    return kop.contains(QLatin1Char('#')) ? kop.replace(QLatin1Char('#'), QString::number(nummer))
                                          : kop + QLatin1Char(' ') + QString::number(nummer);
}

// The constructor leaves the number and date empty, so this must run once before a row is shown.
// The place rows are renewed before the signal goes out.
void LunaarReturnRij::VernieuwTeksten(const IAppStrings& teksten)
{
    nummerTekst_ = MetNummer(teksten, resultaat_.Volgnummer);
    datumTekst_ = QTekst(DatumOpmaak::DatumTijd(resultaat_.MomentUtc.UtcDateTime()));
    for (auto* rij : top_->Als<LocatieScoreRij>()) rij->VernieuwTeksten(teksten);
    emit tekstenChanged();
}

// ---- Opening ---------------------------------------------------------------------------------

void LunaarLocatieZoekerViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    try {
        auto logger = o.Diensten.GeefAlsEr<ISternwaldLogger>();
        std::shared_ptr<IGeoService> geo = o.Diensten.GeefAlsEr<IGeoService>();
        if (!geo) geo = std::make_shared<NullGeoService>();
        Argumenten a;
        a.Evaluator = std::make_shared<const LunaarLocatieEvaluator>(o.Diensten.Geef<IEphemerisService>(),
                                                                     std::move(geo), logger, Verdeler(o.Uitvoerder));
        // Without a chart this stays null; BasisOpties then throws while the finder is being
        // built, and that failure ends at `mislukt`.
        a.Kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
        a.Naam = o.Cache.ActievePersoonNaam();
        a.Instellingen = o.Instellingen;
        a.HuisSysteem = o.Instellingen ? o.Instellingen->HuisSysteem : HouseSystem::Placidus;
        a.Sluiten = o.Terug;
        // The solar finder goes back where this one would.
        a.SolaarZoekerOpenen = [venster = &o.Venster, kaart = o.Kaart, terug = o.Terug] {
            // The callback keeps only the window's address, so the window must outlive the finder;
            // the chart is captured by value.
            venster->Open("toonSolaarLocatieZoekerCommand", kaart, terug);
        };
        a.Logger = logger;
        // `mislukt` is passed as a copy because the handler below still needs it if this call
        // throws.
        BouwNaGeboortetijd<LunaarLocatieZoekerViewModel>(o, std::move(a), gebouwd, mislukt);
    } catch (...) {
        mislukt(std::current_exception());
    }
}

// ---- Construction ----------------------------------------------------------------------------

LunaarLocatieZoekerViewModel::LunaarLocatieZoekerViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : LocatieZoekerBasisViewModel(BasisOpties(a), uitvoerder, ouder), evaluator_(std::move(a.Evaluator)),
      kaart_(std::move(a.Kaart)), huisSysteem_(a.HuisSysteem),
      instellingen_(a.Instellingen ? std::move(a.Instellingen) : std::make_shared<const AppSettings>()),
      solaarOpenen_(std::move(a.SolaarZoekerOpenen))
{
    returns_ = new ObjectLijst(this);
    solaar_ = new Command(
        [this](const QVariant&) {
            if (solaarOpenen_) solaarOpenen_();
        },
        this);
    // The base constructor cannot reach this class's override, so the first fill happens here.
    VulEducatie(Teksten().TaalCode());
}

LunaarLocatieZoekerViewModel::~LunaarLocatieZoekerViewModel() = default;

// ---- Texts -----------------------------------------------------------------------------------

QString LunaarLocatieZoekerViewModel::SchermTitel() const
{
    return QTekst(Teksten().LunaarLocatieZoekerSchermTitel()) + QStringLiteral(" — ") + Naam();
}

void LunaarLocatieZoekerViewModel::VulEducatie(std::string_view taal)
{
    // The astrologer's set goes first and the beginner's second; both have the same type.
    Educatie()->Vul(LunaarLocatieZoekerEducatieContent::Astroloog(taal),
                    LunaarLocatieZoekerEducatieContent::Beginner(taal));
}

std::string LunaarLocatieZoekerViewModel::VoortgangTekst(const StatusStand& status, const IAppStrings& t) const
{
    // A is the return's number, B the places judged and C the total: 3, 40 and 90 give "LR 3 — 40
    // / 90".
    return LunaarReturnRij::MetNummer(t, status.A).toStdString() + " — " + Getal(status.B) + " / " + Getal(status.C);
}

std::string LunaarLocatieZoekerViewModel::KlaarTekst(const StatusStand& status, const IAppStrings& t) const
{
    return FormatteerTekst(t.LunaarLocatieZoekerStatusFormaat(), Getal(status.A));
}

void LunaarLocatieZoekerViewModel::OnLanguageChanged()
{
    LocatieZoekerBasisViewModel::OnLanguageChanged();
    // Each return row passes the new texts on to its own place rows.
    for (auto* rij : returns_->Als<LunaarReturnRij>()) rij->VernieuwTeksten(Teksten());
}

// ---- The search ------------------------------------------------------------------------------

double LunaarLocatieZoekerViewModel::VoortgangVan(int volgnummer, int aantal, int verwerkt, int totaal)
{
    // Each return owns an equal share of the bar. Return 3 of 13 with 50 of 200 places judged
    // gives (2 + 0.25) / 13 * 100, about 17.3. No returns gives 0, and a return without places
    // stands at the start of its share.
    if (aantal <= 0) return 0.0;
    const double deel = totaal > 0 ? static_cast<double>(verwerkt) / totaal : 0.0;
    return std::clamp((volgnummer - 1 + deel) / aantal * 100.0, 0.0, 100.0);
}

void LunaarLocatieZoekerViewModel::StartZoeken()
{
    WisRijen();
    // Never null: the constructor puts default settings in place of missing ones.
    const AppSettings& s = *instellingen_;
    // The worker captures copies and not `this`, so options changed during a run do not affect it,
    // and the shared pointers keep evaluator and chart alive.
    Taak().StartMetMeldingen<LunaarZoekVerloop, Melding>(
        [evaluator = evaluator_, kaart = kaart_, jaar = Jaar(), thema = Thema(), huizen = huisSysteem_,
         minInwoners = MinInwoners(), top = Top(), zodiac = s.ZodiacSysteem, ayanamsa = s.Ayanamsa,
         offset = s.ZodiacOffset,
         klok = VoortgangsKlok()](std::stop_token ct, const std::function<void(Melding)>& meld) {
            VoortgangsRem rem(klok);
            return evaluator->ZoekJaar(
                *kaart, jaar, thema, huizen, minInwoners, top,
                [&](int k, int n, int verwerkt, int totaal) {
                    // The brake is told which report is the last: the final place of the final
                    // return.
                    if (rem.Laat(k == n && verwerkt == totaal)) meld(Melding{k, n, verwerkt, totaal, std::nullopt});
                },
                [&](const LunaarReturnResultaat& r) {
                    // Judged returns go round the brake, since a dropped message would lose a row.
                    meld(Melding{r.Volgnummer, 0, 0, 0, r});
                },
                zodiac, ayanamsa, offset, ct);
        },
        [this](Melding m) {
            // A result message carries zero counts; without the early return it would set the bar
            // back to 0.
            if (m.Resultaat) {
                auto* rij = new LunaarReturnRij(*m.Resultaat, this);
                // The texts are filled before the row enters the list, so it never appears blank.
                rij->VernieuwTeksten(Teksten());
                returns_->VoegToe(rij);
                return;
            }
            ZetVoortgang(VoortgangVan(m.Volgnummer, m.Aantal, m.Verwerkt, m.Totaal));
            ZetStatus(StatusSoort::Voortgang, m.Volgnummer, m.Verwerkt, m.Totaal);
        },
        [this](LunaarZoekVerloop v) {
            // A year without lunar returns (no natal Moon to return to) ends as a search of
            // none; the other outcomes without places have their own lines.
            if (v.Uitkomst != LocatieZoekUitkomst::GeenReturnGevonden &&
                MeldUitkomstZonderPlaatsen(v.Uitkomst, v.OntbrekendePunten.Vector()))
                return;
            // Counts the rows added by the message handler, so a year without returns reports 0.
            ZetStatus(StatusSoort::Klaar, static_cast<int>(returns_->Grootte()));
            ZetVoortgang(100.0);
        },
        [this](std::exception_ptr fout) { Mislukt(fout); });
}

void LunaarLocatieZoekerViewModel::WisRijen()
{
    // The pointers are copied before the list is emptied. deleteLater lets code still using a row
    // finish before the row goes.
    const auto oud = returns_->Items();
    returns_->Wis();
    for (QObject* o : oud) o->deleteLater();
}

} // namespace vdv
