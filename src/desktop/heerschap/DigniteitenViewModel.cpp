/*
 * Drives the dignities screen: it holds the screen's options, runs the calculations and publishes
 * the result as lists of rows. Herbereken gathers options, chart data and cached values into one
 * task; the task returns an Uitkomst with raw results, and ToonUitkomst turns that into texts and
 * replaces the lists. The option setters share one pattern: ignore an unchanged value, store the
 * new one, signal it, then save it to the screen settings. The fields must be set before a run
 * starts, because Herbereken lays them over the settings it gets from the base class. The birth
 * day's sun moments are kept between runs, so later runs need not fetch them again.
 */
#include "desktop/heerschap/DigniteitenViewModel.h"

#include "core/calculation/EssentieleDigniteiten.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/settings/AppSettings.h"
#include "core/utilities/GraadNotatie.h"
#include "core/utilities/HoekWiskunde.h"
#include "core/values/GeoLocation.h"
#include "desktop/heerschap/DigniteitenRijen.h"
#include "desktop/heerschap/HeersersEducatieContent.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/Scherm.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/weergave/Converters.h"
#include "desktop/weergave/EducatieRij.h"
#include "desktop/weergave/HeerschapRijen.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/duiding/GezichtenTabel.h"
#include "services/klassiek/AccidenteleWaardigheidService.h"
#include "services/klassiek/AlmutenService.h"
#include "services/klassiek/DigniteitenService.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "services/klassiek/KlassiekeInterpretatieService.h"
#include "services/tijdsheren/ChronocratorService.h"

#include <algorithm>

namespace vdv {

namespace {

using DagMomenten = PlanetaireUrenBerekening::PlanetaireDagMomenten;

// One planet of the accidental table with its essential score and navamsa.
struct AccidenteelPunt {
    // A planet whose position cannot be found keeps the defaults below: a score of 0, shown as a
    // dash, and an empty navamsa cell.
    AccidenteleWaardigheid Waardigheid;
    int EssentieelScore = 0;
    std::optional<Zodiac> Navamsa;
};

// The significator labels of the almuten computations in the interface language.
QString SignificatorNaam(const std::string& label, const IAppStrings& t)
{
    // The labels are matched by their exact spelling, which must stay equal to what the almuten
    // services put in their results. An unknown label is shown as it came.
    if (label == "Asc") return QTekst(AstroTeksten::PuntNaam(AstroPoint::Ascendant, t));
    if (label == "Zon") return QTekst(AstroTeksten::PuntNaam(AstroPoint::Zon, t));
    if (label == "Maan") return QTekst(AstroTeksten::PuntNaam(AstroPoint::Maan, t));
    if (label == "MC") return QTekst(AstroTeksten::PuntNaam(AstroPoint::Midhemel, t));
    if (label == "Pars Fortunae") return QTekst(AstroTeksten::PuntNaam(AstroPoint::ParsFortunae, t));
    if (label == "Syzygy") return QTekst(t.ChartTypePrenataleSyzygie());
    return QTekst(label);
}

// "Mars:" and a line per contribution: "  Asc → Domicile +5". Empty without contributions.
QString AlmutenTooltip(AstroPoint planeet, const std::vector<ScoreBijdrage>& bijdragen, const IAppStrings& t)
{
    if (bijdragen.empty()) return {};
    QString uit = QTekst(AstroTeksten::PuntNaam(planeet, t)) + QStringLiteral(":\n");
    for (const ScoreBijdrage& b : bijdragen)
        uit += QStringLiteral("  ") + SignificatorNaam(b.SignificatorNaam, t) + QStringLiteral(" \u2192 ") +
               DigniteitLabel(b.DigniteitType, t) + QStringLiteral(" ") + GetekendeScore(b.Punten) +
               QStringLiteral("\n");
    // Removes the line break after the last contribution. The indents of the inner lines survive,
    // because the text starts with the planet's name.
    return uit.trimmed();
}

// The dignities and debilities a score is made of: "Exaltation + Term"; "—" for none.
QString ScoreDelen(const DignityScore& s, const IAppStrings& t)
{
    // The dignities come first and the two debilities last, whatever their share in the score.
    QStringList delen;
    if (s.IsEigenTeken) delen << DigniteitLabel(DigniteitType::Domicilie, t);
    if (s.IsExaltatie) delen << DigniteitLabel(DigniteitType::Verhoging, t);
    if (s.IsTripliciteit) delen << DigniteitLabel(DigniteitType::Tripliciteit, t);
    if (s.IsTerm) delen << DigniteitLabel(DigniteitType::Term, t);
    if (s.IsGezicht) delen << DigniteitLabel(DigniteitType::Gezicht, t);
    if (s.IsDetriment) delen << QTekst(t.KolVernietiging());
    if (s.IsVal) delen << QTekst(t.KolVal());
    return delen.isEmpty() ? QStringLiteral("\u2014") : delen.join(QStringLiteral(" + "));
}

// The lord's score at every significator that chose it, and the total:
// "Saturn:", "  Ascendant 2°♎ → Exaltation + Triplicity + Term +9", …, "  Σ +14".
QString LordBreakdown(const LordOfGenitureDetail& detail, const GenitureKandidaat& heer, const IAppStrings& t)
{
    QString uit = QTekst(AstroTeksten::PuntNaam(heer.Planeet, t)) + QStringLiteral(":\n");
    const auto& significatoren = detail.Significatoren.Vector();
    const auto& scores = heer.Scores.Vector();
    // The scores belong to the significators by position: score i was given at significator i. The
    // second bound stops the loop at the shorter list, so a candidate with fewer scores is not
    // read past its end.
    for (std::size_t i = 0; i < significatoren.size() && i < scores.size(); ++i) {
        uit += QStringLiteral("  ") + SignificatorNaam(significatoren[i].Naam, t) + QStringLiteral(" ") +
               QTekst(GraadNotatie::FormatteerGraadInTeken(significatoren[i].Longitude)) + QStringLiteral(" \u2192 ") +
               ScoreDelen(scores[i], t) + QStringLiteral(" ") + GetekendeScore(scores[i].Score) + QStringLiteral("\n");
    }
    // The total is the one the service worked out, not a sum made here, so it stays equal to the
    // score in the row.
    return uit + QStringLiteral("  \u03A3 ") + GetekendeScore(heer.Totaal);
}

} // namespace

// What one run hands back; the texts are made on the user-interface thread.
struct DigniteitenViewModel::Uitkomst {
    // A run that is stopped early returns this partly filled. The two shared pointers are null
    // until the run reaches them, and the lists are empty.
    GezichtSegmentenPtr Gezichten;
    // Filled only when the run fetched these moments itself; empty when it was handed the cached
    // ones.
    std::optional<DagMomenten> GeboorteDag;
    PlanetaireUrenPtr Uren;
    std::vector<HuisHeerserRijAlmuten> HuisRijen;
    std::vector<AlmutenCuspDetail> Cusps;
    std::vector<AccidenteelPunt> Accidenteel;
    std::optional<AlmutenScoreDetail> Figuris;
    LordOfGenitureDetail Lord;
    HierarchieUitkomst Hierarchie;
};

void DigniteitenViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    // The screen is not built here but by the factory passed along, which runs once the opening
    // data are there. The syzygy comes from those data, the ephemeris from the services.
    OpenRulershipScherm(o, std::move(gebouwd), std::move(mislukt),
                        [](Argumenten a, const RulershipDiensten& d, RulershipOpeningsGegevens g,
                           ITaakUitvoerder& uitvoerder) -> std::shared_ptr<RulershipBaseViewModel> {
                            return MaakScherm<DigniteitenViewModel>(std::move(a), d.Ephemeris, std::move(g.Syzygy),
                                                                    uitvoerder);
                        });
}

namespace {

// Today, for the reference day, by the same clock as the planetary hours.
RulershipBaseViewModel::Argumenten MetKlok(RulershipBaseViewModel::Argumenten a, const DigniteitenViewModel::Klok& klok)
{
    // A clock already present in the arguments is kept, and without a klok the arguments go
    // through unchanged.
    if (klok && !a.Nu) a.Nu = klok;
    return a;
}

} // namespace

// The base class is initialized first, so MetKlok still reads klok before it is moved into klok_
// further down. The faces and the hours start as empty vectors rather than null pointers, so they
// can be read before the first result is in. The lists have this object as their parent, and Qt
// deletes them with it.
DigniteitenViewModel::DigniteitenViewModel(Argumenten a, std::shared_ptr<IEphemerisService> ephemeris,
                                           std::optional<PreNatalSyzygyResultaat> syzygy, ITaakUitvoerder& uitvoerder,
                                           QObject* ouder, Klok klok)
    : RulershipBaseViewModel(MetKlok(std::move(a), klok), "Digniteiten", HierarchieLensModus::Almuten, uitvoerder,
                             ouder),
      ephemeris_(std::move(ephemeris)), syzygy_(std::move(syzygy)), klok_(std::move(klok)),
      gezichten_(std::make_shared<const std::vector<GezichtSegment>>()),
      uren_(std::make_shared<const std::vector<PlanetairUurSegment>>()), waardigheden_(new WaardeLijst(this)),
      accidenteel_(new WaardeLijst(this)), huisHeersers_(new WaardeLijst(this)), almutenPerCusp_(new WaardeLijst(this)),
      figuris_(new WaardeLijst(this)), lord_(new WaardeLijst(this)), educatie_(new EducatieNiveaus(this))
{
    // Read once, never written back.
    const HeersersInstellingen h = HuidigeSchermInstellingen();
    const AlmutenInstellingen almuten = h.Almuten.value_or(AlmutenInstellingen{});
    // Going through the index and back reduces the stored set to one of the three the screen
    // offers; any other value becomes IbnEzra5Punts.
    almutenSet_ = SetVoorIndex(IndexVoorSet(almuten.Set));
    ibnEzra_ = almuten.ToonIbnEzraBonusModifiers;
    toonAccidenteel_ = almuten.ToonAccidenteel;
    toonAlmutenPerCusp_ = almuten.ToonAlmutenPerCusp;
    toonLord_ = almuten.ToonLordOfGeniture;
    debilities_ = h.GebruikDebilities;
    weergave_ = h.Essentieel.value_or(EssentieeleInstellingen{}).Gezichten;
    lordTekst_ = QStringLiteral("\u2014");

    VulStromingsgeschiedenisIn();
    VulEducatieIn();
    // Comes last, because a calculation reads the option fields set above.
    TriggerHerberekening();
}

DigniteitenViewModel::~DigniteitenViewModel() = default;

QString DigniteitenViewModel::TitelPrefix() const
{
    return QTekst(Teksten().MenuDigniteiten());
}

void DigniteitenViewModel::OnLanguageChanged()
{
    // The stream history and the education texts were filled in the previous language and have to
    // be filled again.
    RulershipBaseViewModel::OnLanguageChanged();
    VulStromingsgeschiedenisIn();
    VulEducatieIn();
}

void DigniteitenViewModel::VulEducatieIn()
{
    // The education content is chosen by language code, not through IAppStrings, so the code is
    // asked for at each fill.
    const std::string taal = LocalizationService::Instance().LanguageCode();
    educatie_->Vul(HeersersEducatieContent::AstroloogDigniteiten(taal),
                   HeersersEducatieContent::BeginnerDigniteiten(taal));
}

DateTimeOffset DigniteitenViewModel::Nu() const
{
    // Without an injected clock the system time in UTC is used.
    return klok_ ? klok_() : DateTimeOffset::UtcNow();
}

// ---- The reference moment of the planetary hours ------------------------------------------------

DateTimeOffset DigniteitenViewModel::PlanetaireUrenPeilmoment() const
{
    const KaartTijdzone zone = Zone();
    const DateTimeOffset nu = Nu();
    const DateTime klok = zone.NaarKaartTijd(nu).Wandklok;
    const QDate datum = ReferentieDatum();
    // The comparison uses the calendar date in the chart's own zone, not in UTC. With a zone two
    // hours ahead, 23:00 UTC on the 4th is 01:00 on the 5th, so a reference date of the 5th counts
    // as today and the current moment is returned.
    if (klok.Year() == datum.year() && klok.Month() == datum.month() && klok.Day() == datum.day()) return nu;
    // Any other day has no current moment, so noon on the wall clock stands for it. In a zone two
    // hours ahead that is 10:00 UTC.
    return zone.NaarUtc(DateTime(datum.year(), datum.month(), datum.day(), 12, 0, 0));
}

QDateTime DigniteitenViewModel::PlanetaireUrenPeilmomentQt() const
{
    // Goes through whole milliseconds since the epoch, so any finer fraction of the moment is
    // dropped.
    return QDateTime::fromMSecsSinceEpoch(PlanetaireUrenPeilmoment().ToUnixTimeMilliseconds(), Qt::UTC);
}

// ---- The computation ---------------------------------------------------------------------

void DigniteitenViewModel::Herbereken()
{
    // Starts from the base class's settings and lays this screen's own fields over them, so the
    // run follows what the screen shows at this moment.
    HeersersInstellingen resolver = MaakResolver();
    resolver.GebruikDebilities = debilities_;
    AlmutenInstellingen almuten = resolver.Almuten.value_or(AlmutenInstellingen{});
    almuten.Set = almutenSet_;
    almuten.ToonIbnEzraBonusModifiers = ibnEzra_;
    // The changed copy has to go back into the resolver, since both are used: the house rulers
    // read the resolver, while the Figuris calculation gets almuten directly. Without this line
    // the two could work with different sets.
    resolver.Almuten = almuten;
    const EssentieeleInstellingen essentieel = resolver.Essentieel.value_or(EssentieeleInstellingen{});
    const Radix& radix = *Kaart()->Kaart();

    // The task receives everything it needs in its capture list and does not capture this, so a
    // later change on the screen cannot alter a run halfway. Only the second lambda, which takes
    // the result, touches the view model.
    StartBerekening<Uitkomst>(
        [posities = Posities(), huizen = Huizen(), resolver, almuten, essentieel, isDag = IsDagKaart(),
         isDagVoorLoten = IsDagVoorLoten(), sectBekend = !SectOnbekend(), syzygy = syzygy_,
         geboorte = radix.GeboorteTijdUtc, plaats = GeoLocation{radix.Latitude, radix.Longitude, radix.Hoogte, {}},
         ephemeris = ephemeris_, geboorteDag = geboorteDag_, peilmoment = PlanetaireUrenPeilmoment(),
         hierarchie = MaakHierarchieInvoer(), logger = Logger()](std::stop_token ct) {
            Uitkomst u;
            u.Gezichten = std::make_shared<const std::vector<GezichtSegment>>(
                GezichtenTabel::AlleSegmenten(essentieel.Decanaten));
            // Starts with the cached birth day, if there is one. The reference moment is
            // different: its sun moments are fetched in each run that has an ephemeris, because
            // the chosen day may have changed.
            std::optional<DagMomenten> dag = geboorteDag;
            std::vector<PlanetairUurSegment> uren;
            if (ephemeris) {
                if (!dag)
                    u.GeboorteDag = dag =
                        ChronocratorService::HaalPlanetaireDagMomenten(*ephemeris, geboorte, plaats, ct);
                // Checked between the two ephemeris requests, so a stopped run does not start the
                // second. The hours are still a null pointer on this way out.
                if (ct.stop_requested()) return u;
                uren = PlanetaireUrenBerekening::BerekenUren(
                    ChronocratorService::HaalPlanetaireDagMomenten(*ephemeris, peilmoment, plaats, ct),
                    plaats.Longitude);
            }
            // Without an ephemeris this is an empty vector, not a null pointer, so a completed run
            // hands over hours that can be read.
            u.Uren = std::make_shared<const std::vector<PlanetairUurSegment>>(std::move(uren));
            if (ct.stop_requested()) return u;

            const auto& p = posities.Vector();
            const auto& h = huizen.Vector();
            // These results depend on whether the chart is a day or a night chart. With an unknown
            // sect they are skipped and their tables stay empty; the faces, the planetary hours
            // and the hierarchy do not wait for it.
            if (sectBekend) {
                const DigniteitenService digniteiten(logger);
                u.HuisRijen = digniteiten.BerekenAlmutenHuisHeersers(p, h, isDag, resolver);
                u.Cusps = digniteiten.BerekenCuspScores(h, p, isDag, essentieel);

                const bool ptolemaeisch = essentieel.Termen == TermenSysteem::Ptolemaeisch;
                // Two flags stand for the decan system; with both false it is neither Modern nor
                // Indisch. The row constructor for the house rulers passes the choice in the same
                // way.
                const bool modern = essentieel.Decanaten == DecanatenSysteem::Modern;
                const bool indisch = essentieel.Decanaten == DecanatenSysteem::Indisch;
                for (const AccidenteleWaardigheid& w : AccidenteleWaardigheidService::BerekenVoorPlaneten(
                         p, h, isDag, ptolemaeisch, essentieel.GebruikPlaneetSpecifiekeVerbrandOrb, indisch, modern)) {
                    AccidenteelPunt a{.Waardigheid = w};
                    // A planet without a position still gets its row, with the default score and
                    // no navamsa.
                    if (const auto pos = PuntPositieExtensions::FindByPunt(p, w.Punt)) {
                        a.EssentieelScore = EssentieleDigniteiten::BerekenScore(w.Punt, isDag, modern, false,
                                                                                ptolemaeisch, indisch, pos->Longitude)
                                                .Score;
                        a.Navamsa = EssentieleDigniteiten::NavamsaTeken(pos->Longitude);
                    }
                    u.Accidenteel.push_back(a);
                }

                const AlmutenService almutenDienst(logger);
                // The flag from has_value says whether the longitude after it counts; 0.0 only
                // fills the place when there is no syzygy. The lots get their own day-or-night
                // value, separate from isDag. The last argument holds the sun moments of the
                // birth, not those of the reference day.
                u.Figuris = almutenDienst.BerekenFiguris(
                    p, h, isDag, isDagVoorLoten, almuten, essentieel, true, syzygy.has_value(),
                    syzygy ? syzygy->SignificatorLongitude : 0.0, geboorte, plaats.Latitude, plaats.Longitude, dag);
                u.Lord = almutenDienst.BerekenLordOfGenitureDetail(p, isDag, std::nullopt, essentieel);
            }
            if (ct.stop_requested()) return u;
            // Stands outside the sect condition, so the hierarchy is also there for a chart whose
            // sect is unknown.
            u.Hierarchie = BerekenHierarchie(hierarchie);
            return u;
        },
        [this](Uitkomst u) { ToonUitkomst(std::move(u)); });
}

namespace {

// The display steps of a run's result, each list made from the current texts.
struct RijBouwer {
    // Holds references only, so a builder must not outlive the texts, the service and the language
    // code it was made with. In ToonUitkomst these are the language service's texts and two locals
    // declared before it.
    const IAppStrings& t;
    const KlassiekeInterpretatieService& duiding;
    const std::string& taal;

    std::vector<HuisHeerserAlmutenDisplayRij> HuisRijen(const std::vector<HuisHeerserRijAlmuten>& rijen,
                                                        const std::vector<PuntPositie>& posities,
                                                        const std::vector<HuisCusp>& huizen,
                                                        DecanatenSysteem decanaten) const
    {
        std::vector<HuisHeerserAlmutenDisplayRij> uit;
        for (const HuisHeerserRijAlmuten& r : rijen) {
            HuisHeerserAlmutenDisplayRij rij(r, posities, decanaten, t);
            const auto pos =
                r.KlassiekHeerser ? PuntPositieExtensions::FindByPunt(posities, *r.KlassiekHeerser) : std::nullopt;
            // The reading joins the house that is ruled with the sign and the house where its
            // ruler stands, so it needs a known position. Without one the row is still added, with
            // an empty reading.
            if (pos)
                rij.Interpretatie = QTekst(duiding.InterpreteerHuisHeerser(
                    r.HuisNummer, *r.KlassiekHeerser,
                    static_cast<Zodiac>(HoekWiskunde::TekenIndex(pos->Longitude).value_or(0)),
                    HuisHeerschappij::BepaalHuis(huizen, nullptr, pos->Longitude), taal));
            uit.push_back(std::move(rij));
        }
        return uit;
    }

    std::vector<AccidenteelRij> AccidenteelRijen(const std::vector<AccidenteelPunt>& punten, bool isDag) const
    {
        std::vector<AccidenteelRij> uit;
        for (const AccidenteelPunt& a : punten) {
            const AccidenteleWaardigheid& w = a.Waardigheid;
            AccidenteelRij rij(w, t, a.EssentieelScore, a.Navamsa, isDag);
            // The reading is made from the same raw flags as the row's marks, not from the texts
            // in the cells.
            rij.Interpretatie = QTekst(duiding.InterpreteerHuisSoort(w.Punt, w.Huispositie, w.HuisNummer, w.IsCazimi,
                                                                     w.IsVerbrand, w.IsRetrograde, w.IsHayyiz,
                                                                     w.IsInVreugde, w.IsPeregrien, w.Score, taal));
            uit.push_back(std::move(rij));
        }
        return uit;
    }

    std::vector<AlmutenCuspDisplayRij> CuspRijen(const std::vector<AlmutenCuspDetail>& details) const
    {
        std::vector<AlmutenCuspDisplayRij> uit;
        for (const AlmutenCuspDetail& d : details) {
            AlmutenCuspDisplayRij rij(d, t);
            // A cusp without an almuten keeps its row: the name shows the dash and the reading
            // stays empty.
            if (d.AlmutenPunt)
                rij.Interpretatie =
                    QTekst(duiding.InterpreteerHuisAlmuten(d.HuisNummer, *d.AlmutenPunt, d.AlmutenScore, taal));
            uit.push_back(std::move(rij));
        }
        return uit;
    }

    // The candidates by falling score (equal scores in the service's order), the first with
    // its reading.
    std::vector<AlmutenScoreRij> FigurisRijen(const std::optional<AlmutenScoreDetail>& figuris) const
    {
        std::vector<AlmutenScoreRij> uit;
        if (!figuris) return uit;
        // Copied into a vector, because the score container itself cannot be put in order of
        // score. The stable sort below turns 7, 12, 12 into 12, 12, 7 and leaves the two twelves
        // in the order they came.
        std::vector<std::pair<AstroPoint, int>> volgorde(figuris->ScorePerKandidaat->begin(),
                                                         figuris->ScorePerKandidaat->end());
        std::stable_sort(volgorde.begin(), volgorde.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        for (const auto& [planeet, score] : volgorde) {
            const auto it = figuris->Bijdragen->find(planeet);
            // A candidate without an entry gets an empty list, for which AlmutenTooltip returns an
            // empty text.
            const std::vector<ScoreBijdrage> bijdragen =
                it != figuris->Bijdragen->end() ? it->second.Vector() : std::vector<ScoreBijdrage>{};
            AlmutenScoreRij rij(planeet, score, AlmutenTooltip(planeet, bijdragen, t), t);
            // True only for the first row, so with a shared highest score just one of the
            // candidates carries the reading.
            if (uit.empty()) rij.Interpretatie = QTekst(duiding.InterpreteerAlmutenFiguris(planeet, score, taal));
            uit.push_back(std::move(rij));
        }
        return uit;
    }

    // The significator of the pre-natal syzygy in one line; empty without the syzygy.
    QString SyzygyRegel(const std::optional<PreNatalSyzygyResultaat>& syzygy) const
    {
        if (!syzygy) return {};
        // Only NieuweManen reads as a new moon; any other type is shown as a full moon.
        const std::string soort(syzygy->Type != SyzygyType::NieuweManen ? t.LunatieVolleMaan() : t.LunatieNieuweMaan());
        // The source is a fixed label, matched by its spelling and then translated; a label other
        // than these two is shown as it is.
        const std::string bron = syzygy->SignificatorBron == "Maan"  ? AstroTeksten::PuntNaam(AstroPoint::Maan, t)
                                 : syzygy->SignificatorBron == "Zon" ? AstroTeksten::PuntNaam(AstroPoint::Zon, t)
                                                                     : syzygy->SignificatorBron;
        return QTekst(FormatteerTekst(
            Cultuur::Huidig(), t.PreNatalSyzygyRegelFormaat(),
            GraadNotatie::FormatteerGraadInTeken(syzygy->SignificatorLongitude), soort,
            FormatteerDatum(syzygy->Tijdstip, DatumOpmaak::VoluitPatroon(Cultuur::Huidig(), true)), bron));
    }
};

} // namespace

// Publishes one finished run. The texts are taken at this point and not when the run started, so a
// change of language in between is already followed.
void DigniteitenViewModel::ToonUitkomst(Uitkomst u)
{
    const IAppStrings& t = Teksten();
    const std::string taal = LocalizationService::Instance().LanguageCode();
    const KlassiekeInterpretatieService duiding;
    const RijBouwer weergave{t, duiding, taal};
    const EssentieeleInstellingen essentieel = MaakResolver().Essentieel.value_or(EssentieeleInstellingen{});

    std::vector<WaardigheidRij> tekens;
    // The sign table does not come from the run: it is built here from the current settings for
    // indices 0 to 11, and is therefore filled for an unknown sect as well.
    for (int i = 0; i < 12; ++i)
        tekens.emplace_back(static_cast<Zodiac>(i), GebruikModerneHeersers(), essentieel.Termen, t);
    const auto huisRijen = weergave.HuisRijen(u.HuisRijen, Posities().Vector(), Huizen().Vector(), GekozenDecanaten());

    std::vector<AlmutenScoreRij> lord;
    // Reset first, so a run without a lord does not leave the previous name standing.
    lordTekst_ = QStringLiteral("\u2014");
    if (u.Lord.Heer) {
        for (const GenitureKandidaat& k : u.Lord.Kandidaten) {
            // The service returns all its candidates; the screen shows only the one it chose as
            // lord.
            if (k.Planeet != *u.Lord.Heer) continue;
            lord.emplace_back(k.Planeet, k.Totaal, LordBreakdown(u.Lord, k, t), t);
            lordTekst_ = lord.back().Planeet;
        }
    }
    syzygyTekst_ = weergave.SyzygyRegel(syzygy_);

    // An empty value means the run used the cached moments, so it must not overwrite them. Without
    // this test each second run would clear the cache and the one after it would fetch again.
    if (u.GeboorteDag) geboorteDag_ = u.GeboorteDag;
    gezichten_ = std::move(u.Gezichten);
    uren_ = std::move(u.Uren);
    waardigheden_->Vervang(WaardeLijst::Van(tekens));
    huisHeersers_->Vervang(WaardeLijst::Van(huisRijen));
    accidenteel_->Vervang(WaardeLijst::Van(weergave.AccidenteelRijen(u.Accidenteel, IsDagKaart())));
    almutenPerCusp_->Vervang(WaardeLijst::Van(weergave.CuspRijen(u.Cusps)));
    figuris_->Vervang(WaardeLijst::Van(weergave.FigurisRijen(u.Figuris)));
    lord_->Vervang(WaardeLijst::Van(lord));
    ZetHierarchie(std::move(u.Hierarchie));
    // Sent after the lists, texts and pointers have all been replaced, so whoever reads them on
    // this signal sees one and the same run.
    emit rijenChanged();
}

// ---- The screen's own options -----------------------------------------------------------------

AlmutenSignificatorenSet DigniteitenViewModel::SetVoorIndex(int index) noexcept
{
    // An index outside the list falls back on the first set. IndexVoorSet is the reverse, and the
    // two must change together.
    if (index == 1) return AlmutenSignificatorenSet::Vazud5Punts;
    if (index == 2) return AlmutenSignificatorenSet::Modern7PuntsExperimenteel;
    return AlmutenSignificatorenSet::IbnEzra5Punts;
}

int DigniteitenViewModel::IndexVoorSet(AlmutenSignificatorenSet set) noexcept
{
    if (set == AlmutenSignificatorenSet::Vazud5Punts) return 1;
    if (set == AlmutenSignificatorenSet::Modern7PuntsExperimenteel) return 2;
    return 0;
}

QStringList DigniteitenViewModel::AlmutenSets() const
{
    const IAppStrings& t = Teksten();
    // The order is the index that SetVoorIndex translates: 0 Ibn Ezra, 1 Vazud, 2 Modern. Moving a
    // name without changing that method would select another set than the one shown.
    return {QTekst(t.DigniteitenAlmutenSetIbnEzra()), QTekst(t.DigniteitenAlmutenSetVazud()),
            QTekst(t.DigniteitenAlmutenSetModern())};
}

QStringList DigniteitenViewModel::GezichtenWeergaven() const
{
    QStringList uit;
    // The names follow the order in which LedenVan gives the enum's members.
    for (const auto& lid : LedenVan<GezichtenWeergave>())
        uit << GezichtenWeergaveNaamConverter::Convert(QVariant::fromValue(lid.Waarde));
    return uit;
}

void DigniteitenViewModel::SetGezichtenWeergaveIndex(int index)
{
    for (const auto& lid : LedenVan<GezichtenWeergave>()) {
        // The index is compared with the numeric value of the member, not with its place in the
        // list. The names in GezichtenWeergaven therefore match only while the values count up
        // from 0 in that same order. An unknown index or the current choice runs through the loop
        // without any effect.
        if (static_cast<int>(lid.Waarde) != index || lid.Waarde == weergave_) continue;
        weergave_ = lid.Waarde;
        emit schermOptiesChanged();
        // Only what is shown changes: no new computation.
        PersisteerSchermInstellingenZonderHerberekening([w = lid.Waarde](HeersersInstellingen h) {
            EssentieeleInstellingen e = h.Essentieel.value_or(EssentieeleInstellingen{});
            e.Gezichten = w;
            h.Essentieel = e;
            return h;
        });
        return;
    }
}

namespace {

HeersersInstellingen MetAlmuten(HeersersInstellingen h, const std::function<void(AlmutenInstellingen&)>& pas)
{
    // Changes one field of the stored almuten settings and keeps the others. When nothing is
    // stored yet, it starts from the defaults.
    AlmutenInstellingen a = h.Almuten.value_or(AlmutenInstellingen{});
    pas(a);
    h.Almuten = a;
    return h;
}

} // namespace

void DigniteitenViewModel::SetAlmutenSetIndex(int index)
{
    const AlmutenSignificatorenSet set = SetVoorIndex(index);
    // Compared after the translation, so an index out of range does nothing when the first set is
    // already chosen.
    if (set == almutenSet_) return;
    // Stored before the signal and the save, because a listener, and a calculation that follows,
    // read the field.
    almutenSet_ = set;
    emit schermOptiesChanged();
    PersisteerSchermInstellingen([set](HeersersInstellingen h) {
        return MetAlmuten(std::move(h), [set](AlmutenInstellingen& a) { a.Set = set; });
    });
}

void DigniteitenViewModel::VerbergTab(int tab)
{
    // The tab that goes away is not left selected.
    if (ActieveTabIndex() == tab) SetActieveTabIndex(0);
}

void DigniteitenViewModel::SetToonAccidenteel(bool aan)
{
    // Setting the same value again stops here, so it neither signals nor saves nor logs.
    if (aan == toonAccidenteel_) return;
    toonAccidenteel_ = aan;
    emit schermOptiesChanged();
    LogToggleChange("ToonAccidenteel", aan);
    // Switching off may move the selection to the first tab; switching on leaves the user where
    // they are.
    if (!aan) VerbergTab(AccidenteelTab);
    PersisteerSchermInstellingen([aan](HeersersInstellingen h) {
        return MetAlmuten(std::move(h), [aan](AlmutenInstellingen& a) { a.ToonAccidenteel = aan; });
    });
}

void DigniteitenViewModel::SetToonAlmutenPerCusp(bool aan)
{
    if (aan == toonAlmutenPerCusp_) return;
    toonAlmutenPerCusp_ = aan;
    emit schermOptiesChanged();
    LogToggleChange("ToonAlmutenPerCusp", aan);
    if (!aan) VerbergTab(AlmutenPerCuspTab);
    // The change is applied to the settings handed to the lambda, not to a copy made earlier, so
    // only this flag is replaced and other stored choices stay.
    PersisteerSchermInstellingen([aan](HeersersInstellingen h) {
        return MetAlmuten(std::move(h), [aan](AlmutenInstellingen& a) { a.ToonAlmutenPerCusp = aan; });
    });
}

void DigniteitenViewModel::SetToonLordOfGeniture(bool aan)
{
    if (aan == toonLord_) return;
    toonLord_ = aan;
    emit schermOptiesChanged();
    LogToggleChange("ToonLordOfGeniture", aan);
    // Hides the tab only; the lord is still calculated in each run with a known sect, whatever
    // this flag says.
    if (!aan) VerbergTab(LordOfGenitureTab);
    PersisteerSchermInstellingen([aan](HeersersInstellingen h) {
        return MetAlmuten(std::move(h), [aan](AlmutenInstellingen& a) { a.ToonLordOfGeniture = aan; });
    });
}

void DigniteitenViewModel::SetToonIbnEzraBonusModifiers(bool aan)
{
    if (aan == ibnEzra_) return;
    // Unlike the three tab switches this one alters the calculation: Herbereken puts the field
    // into the settings for the almuten services.
    ibnEzra_ = aan;
    emit schermOptiesChanged();
    PersisteerSchermInstellingen([aan](HeersersInstellingen h) {
        return MetAlmuten(std::move(h), [aan](AlmutenInstellingen& a) { a.ToonIbnEzraBonusModifiers = aan; });
    });
}

void DigniteitenViewModel::SetGebruikDebilities(bool aan)
{
    if (aan == debilities_) return;
    debilities_ = aan;
    emit schermOptiesChanged();
    PersisteerSchermInstellingen([aan](HeersersInstellingen h) {
        // This flag sits directly in the screen settings and not in the almuten part, so
        // MetAlmuten is not needed.
        h.GebruikDebilities = aan;
        return h;
    });
}

void DigniteitenViewModel::NaPresetGeladen(const HeersersInstellingen& h)
{
    // A preset brings its own almuten choices and faces display.
    const AlmutenInstellingen a = h.Almuten.value_or(AlmutenInstellingen{});
    // Written straight into the fields instead of through the setters, which would save and log
    // each value of the preset separately.
    almutenSet_ = a.Set;
    ibnEzra_ = a.ToonIbnEzraBonusModifiers;
    debilities_ = h.GebruikDebilities;
    weergave_ = h.Essentieel.value_or(EssentieeleInstellingen{}).Gezichten;
    // The old fields are compared with the preset before they are overwritten; when all three tab
    // flags agree, the selected tab needs no attention.
    if (toonAccidenteel_ != a.ToonAccidenteel || toonAlmutenPerCusp_ != a.ToonAlmutenPerCusp ||
        toonLord_ != a.ToonLordOfGeniture) {
        toonAccidenteel_ = a.ToonAccidenteel;
        toonAlmutenPerCusp_ = a.ToonAlmutenPerCusp;
        toonLord_ = a.ToonLordOfGeniture;
        // The new flags are all in place before a tab is given up, so a reaction to the changed
        // selection already sees the preset's values.
        if (!toonAccidenteel_) VerbergTab(AccidenteelTab);
        if (!toonAlmutenPerCusp_) VerbergTab(AlmutenPerCuspTab);
        if (!toonLord_) VerbergTab(LordOfGenitureTab);
    }
    // Sent once and unconditionally, since the set, the debilities or the faces display may have
    // changed even when the tab flags did not.
    emit schermOptiesChanged();
}

} // namespace vdv
