/*
 * Drives the screen of a composite or Davison chart made from two released source charts. Bereken
 * runs the calculator in the background, Toon keeps the result in laatste_ and hemel_ and fills
 * the tables, and BouwRenderData gives the wheel its data. A changed option passes through
 * Gewijzigd, which stores it and repeats only the work that option calls for. Houses of a source
 * chart can be recomputed on their own. Saving, exporting, printing and copying work from the last
 * result; until there is one, the row and wheel builders return at once.
 */
#include "desktop/composiet/ComposietHoroscoopViewModel.h"

#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/entiteiten/Radix.h"
#include "core/utilities/GraadNotatie.h"
#include "desktop/composiet/ComposietEducatieContent.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/kit/BestandsNaam.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/rapport/KaartRapportBron.h"
#include "desktop/rapport/RapportSectieRijen.h"
#include "desktop/rapport/WielSchemaKeuze.h"
#include "desktop/weergave/HuisCuspRij.h"
#include "localization/astro/AstroTeksten.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

constexpr std::string_view Tag = "[Composiet]";

// Called from the constructor's initialiser list, so a missing proof or chart stops the
// construction with the given argument name.
std::shared_ptr<Radix> KaartVan(const ComposietHoroscoopViewModel::Bewijs& bewijs, const char* naam)
{
    if (!bewijs) throw ArgumentNullFout(naam);
    auto radix = bewijs->Kaart();
    if (!radix) throw ArgumentNullFout(naam);
    return radix;
}

// The owner's name goes before the chart's own label, which is used only when that name is empty.
QString Label(const ComposietHoroscoopViewModel::Bewijs& bewijs, const Radix& kaart)
{
    const std::string naam = bewijs->DragerNaam();
    return QTekst(naam.empty() ? kaart.Label : naam);
}

template <class T> QList<QVariant> AlsVarianten(const std::vector<T>& rijen)
{
    return WaardeLijst::Van(rijen);
}

// Pads on the right and never cuts: "Zon" at width 6 gets three spaces, while a text of 25
// characters at width 20 stays whole and pushes the next column along.
QString Vul(const QString& tekst, int breedte)
{
    return tekst.size() >= breedte ? tekst : tekst + QString(breedte - tekst.size(), QLatin1Char(' '));
}

// The setters cast the index straight to HouseSystem, so it is first compared with the values of
// the real members.
bool HouseSystemGeldig(int index)
{
    for (const auto& lid : LedenVan<HouseSystem>())
        if (static_cast<int>(lid.Waarde) == index) return true;
    return false;
}

} // namespace

// The calculator is asked for with Geef, the others with GeefAlsEr and may be absent: the
// ephemeris and settings are tested before use, and the constructor replaces a missing logger.
ComposietHoroscoopViewModel::Diensten ComposietHoroscoopViewModel::Diensten::Uit(const ServiceContainer& c)
{
    return {c.Geef<IComposietCalculator>(), c.GeefAlsEr<IEphemerisService>(), c.GeefAlsEr<AppSettingsService>(),
            c.GeefAlsEr<ISternwaldLogger>(), c.GeefAlsEr<IPrintDialoog>()};
}

// kaart1_ and kaart2_ are read from a_, so a_ has to stay declared before them in the class:
// members are initialised in the order of declaration, not in the order written here.
ComposietHoroscoopViewModel::ComposietHoroscoopViewModel(Argumenten argumenten, Diensten diensten,
                                                         ITaakUitvoerder& uitvoerder, QObject* ouder)
    : WielViewModel(ouder), a_(std::move(argumenten)), d_(std::move(diensten)), kaart1_(KaartVan(a_.Bron1, "bron1")),
      kaart2_(KaartVan(a_.Bron2, "bron2")), berekening_(uitvoerder), aspecten_(uitvoerder), huizen1_(uitvoerder),
      huizen2_(uitvoerder),
      opslag_(uitvoerder,
              [this](std::exception_ptr fout) { d_.Logger->Fout("[Composiet] Instelling opslaan mislukt", fout); }),
      posities1_(new WaardeLijst(this)), posities2_(new WaardeLijst(this)), resultPosities_(new WaardeLijst(this)),
      resultAspecten_(new WaardeLijst(this)), synastrie_(new WaardeLijst(this)), synastrieP1_(new WaardeLijst(this)),
      synastrieP2_(new WaardeLijst(this)), huizen_(new WaardeLijst(this)), heersers_(new WaardeLijst(this)),
      vergelijking_(new WaardeLijst(this)), educatie_(new EducatieNiveaus(this)), afdruk_(uitvoerder, d_.PrintDialoog)
{
    if (!d_.Calculator) throw ArgumentNullFout("calculator");
    if (!a_.Sluiten) throw ArgumentNullFout("sluiten");
    // From here on the failure paths can use the logger without a null test.
    d_.Logger = NullSternwaldLogger::OfNull(std::move(d_.Logger));
    label1_ = Label(a_.Bron1, *kaart1_);
    label2_ = Label(a_.Bron2, *kaart2_);
    o_ = a_.Opties;
    // Both source tables start with the system of the calculation. Toon later compares with
    // a_.HuisSysteem to see whether the user chose another one.
    huisSysteem1_ = a_.HuisSysteem;
    huisSysteem2_ = a_.HuisSysteem;
    displaySettings_ = std::make_shared<const ChartDisplaySettings>(a_.Weergave.ShallowCopy());

    // isBezig combines these four tasks, so a change in one of them sends the same signal and has
    // the buttons judged again.
    for (AchtergrondTaak* taak : {&berekening_, &aspecten_, &huizen1_, &huizen2_})
        taak->ZetBezigGewijzigd([this](bool) {
            emit isBezigChanged();
            VerversKanUitvoeren();
        });

    // Saving waits for a running calculation, as laatste_ would otherwise still be the chart of
    // the previous options.
    const auto kanNuOpslaan = [this] { return kanOpslaan() && !opslaanBezig_ && !isBezig() && laatste_.has_value(); };
    sluiten_ = new Command([this](const QVariant&) { a_.Sluiten(); }, this);
    opslaan1_ = new Command([this](const QVariant&) { Opslaan(1); }, kanNuOpslaan, this);
    opslaan2_ = new Command([this](const QVariant&) { Opslaan(2); }, kanNuOpslaan, this);
    exporteer_ = new Command([this](const QVariant&) { ExporteerCsv(); },
                             [this] { return kanExporteren() && !isBezig() && laatste_.has_value(); }, this);
    kopieer_ = new Command([this](const QVariant&) { Kopieer(); }, this);
    afdrukken_ =
        new Command([this](const QVariant&) { Afdrukken(); },
                    [this] { return afdruk_.KanAfdrukken() && !afdruk_.IsBezig() && !isBezig() && laatste_; }, this);
    open1_ = new Command(
        [this](const QVariant&) {
            if (a_.OpenBronkaart) a_.OpenBronkaart(kaart1_);
        },
        [this] { return kanOpenBronkaart(); }, this);
    open2_ = new Command(
        [this](const QVariant&) {
            if (a_.OpenBronkaart) a_.OpenBronkaart(kaart2_);
        },
        [this] { return kanOpenBronkaart(); }, this);
    VulEducatie();
}

ComposietHoroscoopViewModel::~ComposietHoroscoopViewModel() = default;

bool ComposietHoroscoopViewModel::isBezig() const noexcept
{
    // Saving and printing are not part of this; they have their own flags, which the command
    // conditions test separately.
    return berekening_.IsBezig() || aspecten_.IsBezig() || huizen1_.IsBezig() || huizen2_.IsBezig();
}

// ---- Texts --------------------------------------------------------------------------------

QString ComposietHoroscoopViewModel::naam() const
{
    const IAppStrings& t = Teksten();
    return label1_ + QStringLiteral(" + ") + label2_ + QStringLiteral(" (") +
           QTekst(a_.IsDavison ? t.KaartSoortCombine() : t.KaartSoortComposiet()) + QStringLiteral(")");
}

QString ComposietHoroscoopViewModel::kopTitel() const
{
    const IAppStrings& t = Teksten();
    return QTekst(a_.IsDavison ? t.TitelDavisonHoroscoop() : t.TitelComposietHoroscoop());
}

QString ComposietHoroscoopViewModel::methodeLabel() const
{
    const IAppStrings& t = Teksten();
    return QTekst(a_.IsDavison ? t.ComposietMethodeDavison() : t.ComposietMethodeMiddelpunten());
}

QString ComposietHoroscoopViewModel::opslaanBijLabel1() const
{
    return QTekst(FormatteerTekst(Teksten().OpslaanBijFormaat(), label1_.toStdString()));
}

QString ComposietHoroscoopViewModel::opslaanBijLabel2() const
{
    return QTekst(FormatteerTekst(Teksten().OpslaanBijFormaat(), label2_.toStdString()));
}

QString ComposietHoroscoopViewModel::gewichtP1Tekst() const
{
    return QTekst(FormatteerGetal(o_.GewichtP1, "F2"));
}

QStringList ComposietHoroscoopViewModel::huisSysteemNamen() const
{
    QStringList namen;
    // The setters read their index as the enum value, so a position in this list can serve as
    // index only while LedenVan gives the members by value from 0 without gaps.
    for (const auto& lid : LedenVan<HouseSystem>()) namen.push_back(QTekst(AstroTeksten::HuisSysteemNaam(lid.Waarde)));
    return namen;
}

QStringList ComposietHoroscoopViewModel::groepNamen() const
{
    const IAppStrings& t = Teksten();
    // Keep this in the group order of ComposietVerdeling, since the percentage lists below are
    // filled by group number alone: elements, then qualities, then polarities.
    return {QTekst(t.ElementVuur()),         QTekst(t.ElementAarde()),       QTekst(t.ElementLucht()),
            QTekst(t.ElementWater()),        QTekst(t.KwaliteitHoofd()),     QTekst(t.KwaliteitVast()),
            QTekst(t.KwaliteitBeweeglijk()), QTekst(t.PolariteitPositief()), QTekst(t.PolariteitNegatief())};
}

QStringList ComposietHoroscoopViewModel::resultaatProcent() const
{
    QStringList uit;
    // Without counted planets each group shows 0% and Procent is not asked.
    for (int g = 0; g < ComposietVerdeling::Groepen; ++g)
        uit.push_back(verdeling_.Planeten == 0 ? QStringLiteral("0%") : QTekst(verdeling_.Procent(g)));
    return uit;
}

QStringList ComposietHoroscoopViewModel::resultaatSymbolen() const
{
    QStringList uit;
    for (const std::string& s : verdeling_.Symbolen) uit.push_back(QTekst(s));
    return uit;
}

QStringList ComposietHoroscoopViewModel::p1Procent() const
{
    QStringList uit;
    for (int g = 0; g < ComposietVerdeling::Groepen; ++g) uit.push_back(QTekst(verdeling1_.Procent(g)));
    return uit;
}

QStringList ComposietHoroscoopViewModel::p2Procent() const
{
    QStringList uit;
    for (int g = 0; g < ComposietVerdeling::Groepen; ++g) uit.push_back(QTekst(verdeling2_.Procent(g)));
    return uit;
}

QString ComposietHoroscoopViewModel::davisonDatumTijd() const
{
    return laatste_ ? QTekst(laatste_->DavisonDatumTijd) : QString();
}

QString ComposietHoroscoopViewModel::davisonLocatie() const
{
    return laatste_ ? QTekst(laatste_->DavisonLocatie) : QString();
}

void ComposietHoroscoopViewModel::setGeselecteerdTabIndex(int index)
{
    if (index == tab_) return;
    tab_ = index;
    emit geselecteerdTabIndexChanged();
}

void ComposietHoroscoopViewModel::ZetStatus(QString tekst)
{
    if (tekst == status_) return;
    status_ = std::move(tekst);
    emit statusTekstChanged();
}

void ComposietHoroscoopViewModel::VerversKanUitvoeren()
{
    // The conditions of these four look at busy flags and at laatste_, so code that changes one of
    // those has to call this afterwards.
    for (Command* c : {opslaan1_, opslaan2_, exporteer_, afdrukken_})
        if (c) c->VerversKanUitvoeren();
}

void ComposietHoroscoopViewModel::VulEducatie()
{
    // The texts are fetched for the current language, so OnLanguageChanged has to call this again.
    const std::string taal(Teksten().TaalCode());
    educatie_->Vul(ComposietEducatieContent::Astroloog(taal), ComposietEducatieContent::Beginner(taal));
}

// ---- Options ------------------------------------------------------------------------------

void ComposietHoroscoopViewModel::setOrbReductie(int w)
{
    // Clamped before the comparison: 150 becomes 100, and when 100 was already set nothing is
    // stored or recomputed.
    w = std::clamp(w, 0, 100);
    if (w == o_.OrbReductie) return;
    o_.OrbReductie = w;
    Gewijzigd(LidOrb);
}

void ComposietHoroscoopViewModel::setGebruikMcMiddelpuntMethode(bool w)
{
    if (w == o_.GebruikMcMiddelpuntMethode) return;
    o_.GebruikMcMiddelpuntMethode = w;
    Gewijzigd(LidMc);
}

void ComposietHoroscoopViewModel::setGebruikGrootCirkelMiddelpunt(bool w)
{
    if (w == o_.GebruikGrootCirkelMiddelpunt) return;
    o_.GebruikGrootCirkelMiddelpunt = w;
    Gewijzigd(LidGrootCirkel);
}

void ComposietHoroscoopViewModel::setHerberekeningArabischeDelen(bool w)
{
    if (w == o_.HerberekeningArabischeDelen) return;
    o_.HerberekeningArabischeDelen = w;
    Gewijzigd(LidPars);
}

void ComposietHoroscoopViewModel::setToonMidpoints(bool w)
{
    if (w == o_.ToonMidpoints) return;
    o_.ToonMidpoints = w;
    Gewijzigd(LidMidpoints);
}

void ComposietHoroscoopViewModel::setAlleenMajeureAspecten(bool w)
{
    if (w == o_.AlleenMajeureAspectenSynastrie) return;
    o_.AlleenMajeureAspectenSynastrie = w;
    Gewijzigd(LidMajeur);
}

void ComposietHoroscoopViewModel::setToonBronkaartenInWiel(bool w)
{
    if (w == o_.ToonBronkaartenInWiel) return;
    o_.ToonBronkaartenInWiel = w;
    Gewijzigd(LidBronkaarten);
}

void ComposietHoroscoopViewModel::setHarmonischeFactor(int w)
{
    // Clamped first here too, so -3 counts as 0 and 20 as 12.
    w = std::clamp(w, 0, 12);
    if (w == o_.HarmonischeFactor) return;
    o_.HarmonischeFactor = w;
    Gewijzigd(LidHarmonisch);
}

void ComposietHoroscoopViewModel::setGewichtP1(double w)
{
    // NaN would pass through clamp and is unequal even to itself, so each call would count as a
    // change. Infinity is refused as well instead of becoming 0 or 1.
    if (!std::isfinite(w)) return;
    w = std::clamp(w, 0.0, 1.0);
    if (w == o_.GewichtP1) return;
    o_.GewichtP1 = w;
    Gewijzigd(LidGewicht);
}

// The common path of the option setters, called after the new value is in o_. It tells the
// listeners, queues the write and then starts the work that belongs to the option.
void ComposietHoroscoopViewModel::Gewijzigd(Lid lid)
{
    emit optiesChanged();
    // The bits add up and are not cleared after a write, so a later write repeats the earlier
    // changes. After the orb and then the weight, both bits are set and both members are written.
    gewijzigd_ |= lid;
    if (d_.Instellingen) {
        // The members the user changed on this screen, as they are when the write begins.
        opslag_.Schrijf([this] {
            // Copied before the background function is made, so that function does not read
            // members which a setter may be changing.
            const unsigned leden = gewijzigd_;
            const ComposietInstellingen nu = o_;
            return achtergrond::ZonderUitslag(
                [dienst = d_.Instellingen, leden, nu](std::stop_token ct) {
                    dienst->WerkBij(
                        [&](AppSettings& s) {
                            // Only marked members are put into the record as it is at that moment,
                            // so options changed elsewhere are kept. Writing o_ as a whole would
                            // put back the values this screen was opened with.
                            if (!s.Composiet) s.Composiet = ComposietInstellingen{};
                            ComposietInstellingen& c = *s.Composiet;
                            if (leden & LidOrb) c.OrbReductie = nu.OrbReductie;
                            if (leden & LidMc) c.GebruikMcMiddelpuntMethode = nu.GebruikMcMiddelpuntMethode;
                            if (leden & LidGrootCirkel)
                                c.GebruikGrootCirkelMiddelpunt = nu.GebruikGrootCirkelMiddelpunt;
                            if (leden & LidPars) c.HerberekeningArabischeDelen = nu.HerberekeningArabischeDelen;
                            if (leden & LidMidpoints) c.ToonMidpoints = nu.ToonMidpoints;
                            if (leden & LidMajeur) c.AlleenMajeureAspectenSynastrie = nu.AlleenMajeureAspectenSynastrie;
                            if (leden & LidBronkaarten) c.ToonBronkaartenInWiel = nu.ToonBronkaartenInWiel;
                            if (leden & LidHarmonisch) c.HarmonischeFactor = nu.HarmonischeFactor;
                            if (leden & LidGewicht) c.GewichtP1 = nu.GewichtP1;
                        },
                        ct);
                },
                [] {});
        });
    }
    if (!laatste_) return;
    // Orb and major aspects need only the aspects again, the source ring only new wheel data, and
    // the Arabic parts a full run for both kinds of chart.
    switch (lid) {
    case LidOrb:
    case LidMajeur:
        HerberekenAspecten();
        return;
    case LidBronkaarten:
        BouwRenderData();
        return;
    case LidPars:
        Herbereken();
        return;
    case LidMc:
    case LidMidpoints:
    case LidHarmonisch:
        // For a Davison chart these three are stored but start no calculation.
        if (!a_.IsDavison) Herbereken();
        return;
    case LidGrootCirkel:
    case LidGewicht:
        // The reverse of the case above: for a composite these two are only stored.
        if (a_.IsDavison) Herbereken();
        return;
    }
}

void ComposietHoroscoopViewModel::setHuisSysteemKaart1(int index)
{
    // An unknown value or the current one is dropped before the cast, so neither a signal nor a
    // calculation follows.
    if (!HouseSystemGeldig(index) || index == static_cast<int>(huisSysteem1_)) return;
    huisSysteem1_ = static_cast<HouseSystem>(index);
    emit huisSystemenChanged();
    // Only the table of this source chart is affected; the combined chart keeps the system it was
    // computed with.
    HertelHuizen(1);
}

void ComposietHoroscoopViewModel::setHuisSysteemKaart2(int index)
{
    if (!HouseSystemGeldig(index) || index == static_cast<int>(huisSysteem2_)) return;
    huisSysteem2_ = static_cast<HouseSystem>(index);
    emit huisSystemenChanged();
    HertelHuizen(2);
}

// ---- Computation --------------------------------------------------------------------------

ComposietBerekenOpties ComposietHoroscoopViewModel::BouwOpties() const
{
    ComposietBerekenOpties o;
    o.IsDavison = a_.IsDavison;
    o.GebruikWareNode = a_.GebruikWareNode;
    o.GebruikWareZwarteMaan = a_.GebruikWareZwarteMaan;
    // This is the system the screen was opened with, not huisSysteem1_ or huisSysteem2_, which
    // only renumber the houses in the source tables.
    o.HouseSystem = a_.HuisSysteem;
    o.GebruikMcMiddelpuntMethode = o_.GebruikMcMiddelpuntMethode;
    o.GebruikGrootCirkelMiddelpunt = o_.GebruikGrootCirkelMiddelpunt;
    o.HerberekeningArabischeDelen = o_.HerberekeningArabischeDelen;
    o.ToonMidpoints = o_.ToonMidpoints;
    o.HarmonischeFactor = o_.HarmonischeFactor;
    o.GewichtP1 = o_.GewichtP1;
    o.OrbReductie = o_.OrbReductie;
    o.AlleenMajeureAspecten = o_.AlleenMajeureAspectenSynastrie;
    return o;
}

// Starts a full run. The optional klaar gets nullptr after a success and the exception after a
// failure.
void ComposietHoroscoopViewModel::Bereken(Afgerond klaar)
{
    // A separate aspect run belongs to the previous result and would otherwise put its aspects
    // into the new one.
    aspecten_.Annuleer();
    // Options and settings are taken once, before the work starts, so a change during the run
    // cannot mix old and new values.
    const ComposietBerekenOpties opties = BouwOpties();
    const auto instellingen = d_.Instellingen ? d_.Instellingen->Huidig() : nullptr;
    // The work captures shared pointers and copies instead of this, so the worker does not depend
    // on the screen still being there.
    berekening_.Start<Uitkomst>(
        [calc = d_.Calculator, eph = d_.Ephemeris, k1 = kaart1_, k2 = kaart2_, opties, instellingen,
         bronnen = bronnen_](std::stop_token ct) {
            Uitkomst run;
            // This comes first because the obliquity and ayanamsa of the result need the time it
            // computes.
            run.Resultaat = calc->BerekenMetBronnen(*k1, *k2, opties, *bronnen, ct);
            Hemel& h = run.Lucht;
            if (instellingen) {
                h.Zodiac = instellingen->ZodiacSysteem;
                h.ZodiacOffset = instellingen->ZodiacOffset;
            }
            // Without an ephemeris service the obliquities and ayanamsas keep the initial values
            // of Hemel.
            if (eph) {
                h.Obliquiteit1 = eph->BerekenWareObliquiteit(k1->GeboorteTijdUtc, ct);
                h.Obliquiteit2 = eph->BerekenWareObliquiteit(k2->GeboorteTijdUtc, ct);
                h.ObliquiteitR = eph->BerekenWareObliquiteit(run.Resultaat.TijdBerekend, ct);
                // An ayanamsa is needed only for the sidereal zodiac. It shifts slowly with time,
                // so each source chart and the result get the value for their own moment.
                if (h.Zodiac == ZodiacSystem::Siderisch && instellingen) {
                    h.Ayanamsa1 = eph->BerekenAyanamsaGraden(k1->GeboorteTijdUtc, instellingen->Ayanamsa);
                    h.Ayanamsa2 = eph->BerekenAyanamsaGraden(k2->GeboorteTijdUtc, instellingen->Ayanamsa);
                    h.AyanamsaR = eph->BerekenAyanamsaGraden(run.Resultaat.TijdBerekend, instellingen->Ayanamsa);
                }
            }
            return run;
        },
        [this, klaar](Uitkomst run) {
            // The tables are filled before klaar runs, so the caller finds the new result in
            // place.
            Toon(std::move(run));
            if (klaar) klaar(nullptr);
        },
        [this, klaar](std::exception_ptr fout) {
            // Toon is not reached after a failure, so the previous result stays on the screen.
            MeldFout(*d_.Logger, "[Composiet] Berekening composiet/Davison mislukt", fout);
            if (klaar) klaar(fout);
        });
}

void ComposietHoroscoopViewModel::Herbereken()
{
    Bereken();
}

void ComposietHoroscoopViewModel::HerberekenAspecten()
{
    if (!laatste_ || berekening_.IsBezig()) {
        // A full run under way reads the options when it started; run again for the new ones.
        if (berekening_.IsBezig()) Bereken();
        return;
    }
    // The worker gets a copy, so laatste_ may be replaced while it runs.
    const ComposietResultaat r = *laatste_;
    aspecten_.Start<ComposietAspectenResultaat>(
        [calc = d_.Calculator, r, opties = BouwOpties()](std::stop_token) {
            return calc->HerberekenAspecten(r.Posities1.Vector(), r.Posities2.Vector(), r.ResultPosities.Vector(),
                                            r.ResultHuizen.Vector(), opties, r.ResultAsc, r.ResultMc);
        },
        [this](ComposietAspectenResultaat a) {
            if (!laatste_) return;
            // Only the aspects are swapped; positions and houses do not depend on these options.
            // The wheel draws aspects too, so its data is rebuilt afterwards.
            laatste_->Aspecten = std::move(a);
            ToonAspecten(laatste_->Aspecten);
            BouwRenderData();
        },
        [this](std::exception_ptr fout) { MeldFout(*d_.Logger, "[Composiet] Aspecten herberekenen mislukt", fout); });
}

void ComposietHoroscoopViewModel::HertelHuizen(int bron)
{
    if (!laatste_) return;
    // Each source chart has a task of its own, so a choice for one does not disturb a run for the
    // other.
    AchtergrondTaak& taak = bron == 1 ? huizen1_ : huizen2_;
    taak.Start<std::vector<HuisCusp>>(
        [calc = d_.Calculator, kaart = bron == 1 ? kaart1_ : kaart2_,
         systeem = bron == 1 ? huisSysteem1_ : huisSysteem2_](std::stop_token ct) {
            return calc->BerekenHuizen(*kaart, systeem, ct);
        },
        [this, bron](std::vector<HuisCusp> cusps) {
            // bron is 1 or 2 and the array counts from 0. The cusps are kept so that a change of
            // language can rebuild the table with the chosen house system.
            bronHuizen_[static_cast<std::size_t>(bron - 1)] = std::move(cusps);
            BouwBronRijen(bron, bronHuizen_[static_cast<std::size_t>(bron - 1)]);
        },
        [this](std::exception_ptr fout) { MeldFout(*d_.Logger, "[Composiet] Huisnummers herrekenen mislukt", fout); });
}

// Takes over a finished run. The order matters: compare with the old result, replace it, set the
// display settings, then build the tables and send the signals.
void ComposietHoroscoopViewModel::Toon(Uitkomst run)
{
    // An option changes the result only: a source table (and a house system the user chose
    // for it) stays as it is shown while its chart comes back the same.
    const auto zelfde = [&](const Lijst<PuntPositie>& oud, const Lijst<PuntPositie>& nieuw, const Lijst<HuisCusp>& oudH,
                            const Lijst<HuisCusp>& nieuwH, double oudObl, double nieuwObl, double oudAy,
                            double nieuwAy) {
        // The numbers are compared exactly, without a tolerance, so the smallest difference
        // rebuilds the table. Zodiac and offset count too, as the row texts are made with them.
        return oud.Vector() == nieuw.Vector() && oudH.Vector() == nieuwH.Vector() && oudObl == nieuwObl &&
               oudAy == nieuwAy && hemel_.Zodiac == run.Lucht.Zodiac && hemel_.ZodiacOffset == run.Lucht.ZodiacOffset;
    };
    const ComposietResultaat& n = run.Resultaat;
    const Hemel& h = run.Lucht;
    // Worked out before hemel_ and laatste_ are overwritten below. On the first run there is no
    // laatste_, so both are false and both source tables are built.
    const std::array<bool, 2> zelfdeBron{
        laatste_ && zelfde(laatste_->Posities1, n.Posities1, laatste_->Huizen1, n.Huizen1, hemel_.Obliquiteit1,
                           h.Obliquiteit1, hemel_.Ayanamsa1, h.Ayanamsa1),
        laatste_ && zelfde(laatste_->Posities2, n.Posities2, laatste_->Huizen2, n.Huizen2, hemel_.Obliquiteit2,
                           h.Obliquiteit2, hemel_.Ayanamsa2, h.Ayanamsa2)};
    hemel_ = run.Lucht;
    laatste_ = std::move(run.Resultaat);
    // laatste_ is already set here, which HertelHuizen needs in order to start. Until its answer
    // comes, the table shows the houses of the standard system.
    if (!zelfdeBron[0]) {
        bronHuizen_[0] = laatste_->Huizen1.Vector();
        // A source chart whose house system the user changed keeps it over a full computation.
        if (huisSysteem1_ != a_.HuisSysteem) HertelHuizen(1);
    }
    if (!zelfdeBron[1]) {
        bronHuizen_[1] = laatste_->Huizen2.Vector();
        if (huisSysteem2_ != a_.HuisSysteem) HertelHuizen(2);
    }

    // A new object instead of a change in place: the shown settings are shared as const and
    // someone may still hold the old ones. The ayanamsa is that of the result, not of a source
    // chart.
    auto weergave = std::make_shared<ChartDisplaySettings>(a_.Weergave.ShallowCopy());
    weergave->ActiefZodiacSysteem = hemel_.Zodiac;
    weergave->ActieveAyanamsaGraden = hemel_.AyanamsaR;
    weergave->ActieveZodiacOffset = hemel_.ZodiacOffset;
    displaySettings_ = std::move(weergave);
    emit displaySettingsChanged();

    // Counted from the full position lists, not from the table rows, so hiding a point on the
    // screen does not change the percentages.
    verdeling_ = ComposietVerdeling::Tel(laatste_->ResultPosities.Vector());
    verdeling1_ = ComposietVerdeling::Tel(laatste_->Posities1.Vector());
    verdeling2_ = ComposietVerdeling::Tel(laatste_->Posities2.Vector());
    emit statistiekChanged();

    if (!zelfdeBron[0]) BouwBronRijen(1, bronHuizen_[0]);
    if (!zelfdeBron[1]) BouwBronRijen(2, bronHuizen_[1]);
    BouwRijen();
    ZetFoutmelding(std::nullopt);
    // Sent after the tables are filled, so a listener that reads them at once sees the new rows.
    emit resultaatChanged();
    VerversKanUitvoeren();
}

// Tells whether a point belongs to the current calculation options. Of the mean and true variants
// only the chosen kind passes: with GebruikWareNode on, NoordknoopWaar passes and Knoop does not.
bool ComposietHoroscoopViewModel::IsBerekendPunt(AstroPoint p) const
{
    switch (p) {
    case AstroPoint::Knoop:
    case AstroPoint::Zuidknoop:
        return !a_.GebruikWareNode;
    case AstroPoint::NoordknoopWaar:
    case AstroPoint::ZuidknoopWaar:
        return a_.GebruikWareNode;
    case AstroPoint::ZwarteMaanGemiddeld:
        return !a_.GebruikWareZwarteMaan;
    case AstroPoint::ZwarteMaanWaar:
        return a_.GebruikWareZwarteMaan;
    case AstroPoint::Chiron:
    case AstroPoint::ZwarteMaanGecorrigeerd:
    case AstroPoint::Vertex:
    case AstroPoint::AntiVertex:
    case AstroPoint::Ceres:
    case AstroPoint::Pallas:
    case AstroPoint::Juno:
    case AstroPoint::Vesta:
    case AstroPoint::Ascendant:
    case AstroPoint::Descendant:
    case AstroPoint::Midhemel:
    case AstroPoint::ImumCoeli:
    case AstroPoint::ParsFortunae:
    case AstroPoint::ParsSpiritus:
        return true;
    case AstroPoint::MidpointZonMaan:
    case AstroPoint::MidpointVenusMars:
    case AstroPoint::MidpointJupiterSaturnus:
    case AstroPoint::MidpointMercuriusVenus:
    case AstroPoint::MidpointMaanChiron:
    case AstroPoint::Caduceuspunt:
        // These points follow the option, so switching it off also hides their rows and the
        // aspects to them.
        return o_.ToonMidpoints;
    default:
        // A member of AstroPoint without its own case ends here and stays hidden unless it counts
        // for the statistics.
        return ComposietVerdeling::IsStatistiekPunt(p);
    }
}

bool ComposietHoroscoopViewModel::IsWeergavePunt(AstroPoint p) const
{
    // Two filters have to agree: the options of the calculation and the visibility the user set.
    // The position tables and the aspect lists share this test.
    return IsBerekendPunt(p) && displaySettings_->IsPuntZichtbaar(p);
}

std::vector<PuntPositieRij> ComposietHoroscoopViewModel::Rijen(std::span<const PuntPositie> posities,
                                                               double obliquiteit, double ayanamsa,
                                                               std::span<const HuisCusp> huizen) const
{
    const IAppStrings& t = Teksten();
    const auto puntNaam = [&t](AstroPoint p) { return AstroTeksten::PuntNaam(p, t); };
    std::vector<PuntPositie> zichtbaar;
    for (const PuntPositie& p : posities)
        if (IsWeergavePunt(p.Punt)) zichtbaar.push_back(p);
    // The rows follow the order of the enum. The stable sort keeps the given order where a chart
    // lists a point twice.
    std::stable_sort(zichtbaar.begin(), zichtbaar.end(),
                     [](const PuntPositie& a, const PuntPositie& b) { return a.Punt < b.Punt; });
    std::vector<PuntPositieRij> rijen;
    rijen.reserve(zichtbaar.size());
    for (const PuntPositie& p : zichtbaar) {
        PuntPositieRij rij(p, puntNaam, nullptr, hemel_.Zodiac, obliquiteit, ayanamsa, hemel_.ZodiacOffset);
        // House numbers need cusps. BouwRijen passes an empty list for the combined chart, so its
        // rows keep the default house number.
        if (!huizen.empty()) rij.HuisNummer = HuisHeerschappij::BepaalHuis(huizen, nullptr, p.Longitude);
        rijen.push_back(std::move(rij));
    }
    return rijen;
}

// The cusps come from the caller because they may belong to a house system the user chose, which
// can differ from the houses in laatste_.
void ComposietHoroscoopViewModel::BouwBronRijen(int bron, std::span<const HuisCusp> cusps)
{
    if (!laatste_) return;
    if (bron == 1)
        posities1_->Vervang(
            AlsVarianten(Rijen(laatste_->Posities1.Vector(), hemel_.Obliquiteit1, hemel_.Ayanamsa1, cusps)));
    else
        posities2_->Vervang(
            AlsVarianten(Rijen(laatste_->Posities2.Vector(), hemel_.Obliquiteit2, hemel_.Ayanamsa2, cusps)));
}

void ComposietHoroscoopViewModel::ToonAspecten(const ComposietAspectenResultaat& a)
{
    const IAppStrings& t = Teksten();
    const auto puntNaam = [&t](AstroPoint p) { return AstroTeksten::PuntNaam(p, t); };
    const auto aspectNaam = [&t](AspectType at) { return AstroTeksten::AspectNaam(at, t); };
    const auto vul = [&](WaardeLijst* lijst, const Lijst<Aspect>& aspecten) {
        std::vector<AspectRij> rijen;
        for (const Aspect& x : aspecten) {
            // A type without an entry gives a null pointer and counts as visible; only an explicit
            // false hides it.
            const bool* zichtbaar = displaySettings_->AspectVisible.Zoek(x.Type);
            if (zichtbaar && !*zichtbaar) continue;
            // An aspect to a point none of the tables shows (the calculator relates every
            // point it knows, Priapus and the White Moon too) would only be noise here.
            if (!IsWeergavePunt(x.PuntA) || !IsWeergavePunt(x.PuntB)) continue;
            rijen.emplace_back(x, puntNaam, aspectNaam);
        }
        // The list is replaced even when no row is left, so old aspects do not stay behind.
        lijst->Vervang(AlsVarianten(rijen));
    };
    vul(resultAspecten_, a.ResultAspecten);
    vul(synastrie_, a.SynastrieAspecten);
    vul(synastrieP1_, a.SynastrieP1Composiet);
    vul(synastrieP2_, a.SynastrieP2Composiet);
}

// Builds the tables of the combined chart, its aspects and the wheel data from laatste_. It
// computes no chart, so a change of language can call it too.
void ComposietHoroscoopViewModel::BouwRijen()
{
    if (!laatste_) return;
    const ComposietResultaat& r = *laatste_;
    const IAppStrings& t = Teksten();
    resultPosities_->Vervang(AlsVarianten(Rijen(r.ResultPosities.Vector(), hemel_.ObliquiteitR, hemel_.AyanamsaR, {})));

    std::vector<HuisCusp> cusps = r.ResultHuizen.Vector();
    // A sorted copy, used for both the house rows and the rulers below, so that neither depends on
    // the order the calculator gave.
    std::stable_sort(cusps.begin(), cusps.end(), [](const HuisCusp& a, const HuisCusp& b) { return a.Huis < b.Huis; });
    std::vector<HuisCuspRij> huisRijen;
    for (const HuisCusp& c : cusps)
        huisRijen.emplace_back(c.Huis, QTekst(t.KolHuis()) + QLatin1Char(' ') + QString::number(c.Huis), QString(),
                               QString(), false, false, c.Longitude);
    huizen_->Vervang(AlsVarianten(huisRijen));

    std::vector<ComposietHeerserRij> heerserRijen;
    for (const HuisHeerser& h : HuisHeerschappij::BerekenHuisHeersers(cusps, r.ResultPosities.Vector(), true))
        heerserRijen.emplace_back(h);
    heersers_->Vervang(AlsVarianten(heerserRijen));

    // The comparison: every shown point of the result beside its place in each source
    // chart (the first, where a chart lists a point twice).
    const auto plaats = [](const Lijst<PuntPositie>& lijst, AstroPoint p) -> QString {
        for (const PuntPositie& x : lijst)
            if (x.Punt == p) return QTekst(GraadNotatie::FormatteerGraadInTeken(x.Longitude));
        // A point that a source chart does not have gets a dash instead of an empty cell.
        return QStringLiteral("\u2013");
    };
    std::vector<VergelijkingRij> vergelijk;
    // Reads the rows made above, so resultPosities_ has to be filled first. The comparison thereby
    // gets the same points in the same order as the result table.
    for (const QVariant& v : resultPosities_->Items()) {
        const auto rij = v.value<PuntPositieRij>();
        vergelijk.push_back(
            {rij.Punt, rij.PuntNaam, plaats(r.Posities1, rij.Punt), plaats(r.Posities2, rij.Punt), rij.LengteTekst});
    }
    vergelijking_->Vervang(AlsVarianten(vergelijk));

    ToonAspecten(r.Aspecten);
    BouwRenderData();
}

void ComposietHoroscoopViewModel::BouwRenderData()
{
    if (!laatste_) return;
    // A new object each time, because Rapport passes renderData_ on by pointer and a report under
    // way has to keep the data it was given.
    auto data = std::make_shared<ChartRenderData>();
    data->Posities = laatste_->ResultPosities;
    data->Huizen = laatste_->ResultHuizen;
    data->Aspecten = laatste_->Aspecten.ResultAspecten;
    data->Asc = laatste_->ResultAsc;
    data->Mc = laatste_->ResultMc;
    data->Label = StdTekst(methodeLabel());
    // Only the first source chart goes into the outer ring; the second stays out of the wheel
    // data.
    if (o_.ToonBronkaartenInWiel) {
        data->BuitenRingPosities = laatste_->Posities1;
        data->BuitenRingLabel = StdTekst(label1_);
    }
    renderData_ = std::move(data);
    emit renderDataChanged();
}

void ComposietHoroscoopViewModel::OnLanguageChanged()
{
    emit tekstenChanged();
    // Rows carry translated names as finished text, so they are built again, but nothing is
    // recalculated. bronHuizen_ keeps the chosen house systems.
    BouwBronRijen(1, bronHuizen_[0]);
    BouwBronRijen(2, bronHuizen_[1]);
    BouwRijen();
    VulEducatie();
}

void ComposietHoroscoopViewModel::Dispose(bool disposing)
{
    // Cancelled before the base class cleans up, since the answers of these tasks write into this
    // object.
    if (disposing)
        for (AchtergrondTaak* taak : {&berekening_, &aspecten_, &huizen1_, &huizen2_}) taak->Annuleer();
    WielViewModel::Dispose(disposing);
}

// ---- Actions ------------------------------------------------------------------------------

std::shared_ptr<Radix> ComposietHoroscoopViewModel::BouwOpTeSlaanKaart(int persoonId) const
{
    // Without a result there is no chart, and Opslaan then stops before it sets its flag.
    if (!laatste_) return nullptr;
    const ComposietResultaat& r = *laatste_;
    auto k = std::make_shared<Radix>();
    k->PersoonId = persoonId;
    k->Type = a_.IsDavison ? ChartType::Combine : ChartType::Composiet;
    k->Label = StdTekst(naam());
    k->GeboorteTijdUtc = r.TijdBerekend;
    // The computed time is already in UTC, so the chart is stored with that zone instead of the
    // zone of a source chart.
    k->TijdzoneId = "UTC";
    k->Latitude = r.LatBerekend;
    k->Longitude = r.LonBerekend;
    // Only a Davison chart takes over a computed height; a composite gets 0.
    k->Hoogte = a_.IsDavison ? r.HgtBerekend : 0.0;
    // A composite joins both place names: Utrecht and Gent give "Utrecht + Gent". A Davison chart
    // gets a translated label instead.
    k->Plaatsnaam = a_.IsDavison ? std::string(Teksten().LabelDavisonMiddelpunt())
                                 : kaart1_->Plaatsnaam + " + " + kaart2_->Plaatsnaam;
    // These are the values the calculation reports as used, not the current settings, which may
    // have changed since. They go into the general and the composite fields alike.
    k->ZodiacSysteem = r.ZodiacSysteemGebruikt;
    k->Ayanamsa = r.AyanamsaGebruikt;
    k->ComposietZodiacSysteem = r.ZodiacSysteemGebruikt;
    k->ComposietAyanamsa = r.AyanamsaGebruikt;
    k->ComposietZodiacOffset = r.ZodiacOffsetGebruikt;
    k->ComposietHarmonischeFactor = r.HarmonischeFactorGebruikt;
    k->Posities = r.ResultPosities;
    k->Huizen = r.ResultHuizen;
    k->Asc = r.ResultAsc;
    k->Mc = r.ResultMc;
    // A source chart with id 0 or lower gets no parent reference, so the link stays empty instead
    // of pointing to a row that does not exist.
    if (kaart1_->Id > 0) k->OuderRadix1Id = kaart1_->Id;
    if (kaart2_->Id > 0) k->OuderRadix2Id = kaart2_->Id;
    k->BerekendOp = DateTime::UtcNow();
    return k;
}

void ComposietHoroscoopViewModel::Opslaan(int bron)
{
    if (!a_.SlaOp || opslaanBezig_) return;
    // The chart is filed under the person of the chosen source chart; its content is the same for
    // both buttons.
    auto kaart = BouwOpTeSlaanKaart(bron == 1 ? kaart1_->PersoonId : kaart2_->PersoonId);
    if (!kaart) return;
    // Set before the call: if SlaOp answered at once, setting it afterwards would leave the flag
    // on and block further saving.
    opslaanBezig_ = true;
    VerversKanUitvoeren();
    // The answer may come after the screen has closed. The guarded pointer is then null and the
    // answer is dropped.
    const QPointer<ComposietHoroscoopViewModel> zelf(this);
    a_.SlaOp(kaart, [zelf](std::exception_ptr fout) {
        if (!zelf) return;
        zelf->opslaanBezig_ = false;
        zelf->VerversKanUitvoeren();
        // The window says where it went; a failure is this screen's.
        if (fout) zelf->MeldFout(*zelf->d_.Logger, "[Composiet] Opslaan composiet/Davison faalde", fout);
    });
}

QString ComposietHoroscoopViewModel::CsvBestandsNaam() const
{
    const IAppStrings& t = Teksten();
    return BestandsNaam::Voorstel({label1_, label2_},
                                  {QTekst(a_.IsDavison ? t.TitelDavisonHoroscoop() : t.TitelComposietHoroscoop())},
                                  QStringLiteral("csv"));
}

std::string ComposietHoroscoopViewModel::CsvInhoud() const
{
    const IAppStrings& t = Teksten();
    ComposietCsvInhoud c;
    c.Naam = StdTekst(naam());
    c.Methode = StdTekst(methodeLabel());
    c.IsDavison = a_.IsDavison;
    c.LabelDatumTijd = t.LabelDatumTijd();
    c.DavisonDatumTijd = StdTekst(davisonDatumTijd());
    c.LabelLocatie = t.LabelLocatie();
    c.DavisonLocatie = StdTekst(davisonLocatie());
    c.KolPunt = t.KolPunt();
    c.Label1 = StdTekst(label1_);
    c.Label2 = StdTekst(label2_);
    c.KolPositie = t.KolPositie();
    // Taken from the shown tables, so the file follows the visible points, the chosen house
    // systems and the language of the screen.
    c.Posities1 = posities1_->Als<PuntPositieRij>();
    c.Posities2 = posities2_->Als<PuntPositieRij>();
    c.Result = resultPosities_->Als<PuntPositieRij>();
    c.TabAspecten = t.TabAspecten();
    c.KolPuntA = t.KolPuntA();
    c.KolAspect = t.KolAspect();
    c.KolPuntB = t.KolPuntB();
    c.KolOrb = t.KolOrb();
    // Of the four aspect lists the file gets two: those within the combined chart and the synastry
    // between the sources.
    c.Aspecten = resultAspecten_->Als<AspectRij>();
    c.TabSynastrie = t.TabSynastrieAspecten();
    c.Synastrie = synastrie_->Als<AspectRij>();
    return ComposietCsv::Bouw(c);
}

void ComposietHoroscoopViewModel::ExporteerCsv()
{
    if (!a_.ExporteerCsv || !laatste_) return;
    const QPointer<ComposietHoroscoopViewModel> zelf(this);
    a_.ExporteerCsv(CsvBestandsNaam(), QTekst(CsvInhoud()), [zelf](const CsvUitkomst& u) {
        // A success without a path leaves the status line as it was; a success with a path and a
        // failure are both reported.
        if (zelf && !(u.Gelukt && !u.Pad)) zelf->ZetStatus(QTekst(u.Tekst(Teksten())));
    });
}

std::optional<std::function<pdf::PdfBytes()>> ComposietHoroscoopViewModel::Rapport() const
{
    // An empty answer means that there is no result yet. Otherwise the function returned builds
    // the PDF later from data gathered here.
    if (!laatste_) return std::nullopt;
    PrintExportGegevens g;
    // The chart for saving is reused as input for the report. Person id 0 will do, as it is not
    // stored here.
    g.Radix_ = BouwOpTeSlaanKaart(0);
    g.PersoonNaam = StdTekst(naam());
    g.GlobalHuisSysteem = a_.HuisSysteem;
    g.RenderData = renderData_;
    // The wheel in the colour scheme the chart export prints with (the print scheme unless the
    // user chose another there), not in the screen's colours, which may be light on dark.
    if (displaySettings_) {
        // Stays empty without stored export settings, which leaves the choice of scheme to
        // VoorAfdruk.
        std::optional<std::string> schema;
        if (d_.Instellingen)
            if (const auto s = d_.Instellingen->Huidig(); s && s->PrintExport) schema = s->PrintExport->KleurSchemaCode;
        g.WielInstellingen =
            std::make_shared<const ChartDisplaySettings>(WielSchemaKeuze::VoorAfdruk(*displaySettings_, schema));
    }
    auto rijen = std::make_shared<RapportSectieRijen>();
    VulRapportSectie(*rijen);
    g.SectieRijen = std::move(rijen);
    PrintExportOpties o;
    o.Wiel = false;
    o.Composiet = true;
    RapportOmgeving omgeving;
    omgeving.Logger = d_.Logger;
    // The wheel in the fonts the screen draws it with.
    if (wielOmgeving()) omgeving.Wiel = wielOmgeving()->Context();
    // The composite's rows are printed as shown; the report computes no positions of its own.
    return KaartRapportBron::Maak(std::move(g), o, AppSettings{}, nullptr, std::move(omgeving));
}

void ComposietHoroscoopViewModel::Afdrukken()
{
    // Tested again here, so a call that does not come from the button keeps to the same
    // conditions.
    if (!afdrukken_->canExecute()) return;
    // Serves both a failure while gathering the data and one while printing. It also clears the
    // status, which may still say that printing is busy.
    const auto mislukt = [this](std::exception_ptr fout) {
        MeldFout(*d_.Logger, "[Composiet] Afdrukken mislukt", fout);
        ZetStatus({});
        VerversKanUitvoeren();
    };
    std::optional<std::function<pdf::PdfBytes()>> bron;
    try {
        // Gathering can throw before the print task exists, so the exception is caught here and
        // shown like a print failure.
        bron = Rapport();
    } catch (...) {
        mislukt(std::current_exception());
        return;
    }
    if (!bron) return;
    ZetFoutmelding(std::nullopt);
    // Set before Start, so that the text of a quick answer is not overwritten by the busy text.
    ZetStatus(QTekst(Teksten().StatusBezig()));
    afdruk_.Start(
        SchermTitel(), std::move(*bron),
        [this](int paginas) {
            // With 0 pages nothing came out of the printer, so the busy text is cleared without
            // claiming a print.
            ZetStatus(paginas > 0 ? QTekst(Teksten().StatusAfgedrukt()) : QString());
            VerversKanUitvoeren();
        },
        mislukt);
    // The print task is busy now, which turns the button off; both callbacks refresh it again at
    // the end.
    VerversKanUitvoeren();
}

// Builds plain text from the shown rows, so hidden points and aspects are left out here as well.
QString ComposietHoroscoopViewModel::KlembordTekst() const
{
    const IAppStrings& t = Teksten();
    QString uit = naam() + QLatin1Char('\n') + methodeLabel() + QLatin1Char('\n');
    if (a_.IsDavison)
        uit += QTekst(t.LabelDatumTijd()) + QLatin1Char(' ') + davisonDatumTijd() + QLatin1Char('\n') +
               QTekst(t.LabelLocatie()) + QLatin1Char(' ') + davisonLocatie() + QLatin1Char('\n');
    uit += QLatin1Char('\n');
    // Three columns of 20 characters with a space after each put the position at character 64, as
    // long as no name is longer than its column.
    uit += Vul(QTekst(t.KolPunt()), 20) + QLatin1Char(' ') + Vul(label1_, 20) + QLatin1Char(' ') + Vul(label2_, 20) +
           QLatin1Char(' ') + QTekst(t.KolPositie()) + QLatin1Char('\n');
    uit += QString(80, QLatin1Char('-')) + QLatin1Char('\n');
    const auto r = resultPosities_->Als<PuntPositieRij>();
    const auto r1 = posities1_->Als<PuntPositieRij>();
    const auto r2 = posities2_->Als<PuntPositieRij>();
    // Searches the rows of a source table and gives an empty text when the point is absent, so the
    // padding keeps the columns in line.
    const auto zoek = [](const std::vector<PuntPositieRij>& l, AstroPoint p) {
        for (const auto& x : l)
            if (x.Punt == p) return x.LengteTekst;
        return QString();
    };
    for (const PuntPositieRij& x : r)
        uit += Vul(x.PuntNaam, 20) + QLatin1Char(' ') + Vul(zoek(r1, x.Punt), 20) + QLatin1Char(' ') +
               Vul(zoek(r2, x.Punt), 20) + QLatin1Char(' ') + x.LengteTekst + QLatin1Char('\n');
    if (!huizen_->IsLeeg()) {
        uit += QLatin1Char('\n') + QTekst(t.TabHuizen()) + QStringLiteral(":\n");
        for (const HuisCuspRij& h : huizen_->Als<HuisCuspRij>())
            uit += QStringLiteral("  ") + h.Label + QStringLiteral(": ") + h.Position + QLatin1Char('\n');
    }
    // With altijd the heading appears even above an empty list. That is used for the aspects of
    // the combined chart; an empty synastry list is left out with its heading.
    const auto aspecten = [&](const QString& titel, const WaardeLijst* lijst, bool altijd) {
        if (lijst->IsLeeg() && !altijd) return;
        uit += QLatin1Char('\n') + titel + QStringLiteral(":\n");
        for (const AspectRij& a : lijst->Als<AspectRij>())
            uit += QStringLiteral("  ") + a.PuntA + QLatin1Char(' ') + a.Type + QLatin1Char(' ') + a.PuntB +
                   QStringLiteral(" (") + QTekst(t.KolOrb()) + QLatin1Char(' ') + a.Orb + QStringLiteral(")\n");
    };
    aspecten(QTekst(t.TabAspecten()), resultAspecten_, true);
    aspecten(QTekst(t.TabSynastrieAspecten()), synastrie_, false);
    aspecten(QTekst(t.TabSynastrieP1Composiet()), synastrieP1_, false);
    aspecten(QTekst(t.TabSynastrieP2Composiet()), synastrieP2_, false);
    if (!heersers_->IsLeeg()) {
        uit += QLatin1Char('\n') + QTekst(t.TabHeersers()) + QStringLiteral(":\n");
        // The heading uses the widths 6, 14 and 14 of the rows below; change them together or the
        // columns shift.
        uit += QStringLiteral("  ") + Vul(QTekst(t.KolHuis()), 6) + QLatin1Char(' ') + Vul(QTekst(t.KolTeken()), 14) +
               QLatin1Char(' ') + Vul(QTekst(t.KolKlassiek()), 14) + QLatin1Char(' ') + QTekst(t.KolModern()) +
               QLatin1Char('\n');
        for (const ComposietHeerserRij& h : heersers_->Als<ComposietHeerserRij>())
            uit += QStringLiteral("  ") + Vul(h.Huis, 6) + QLatin1Char(' ') + Vul(h.Teken, 14) + QLatin1Char(' ') +
                   Vul(h.KlassiekNaam, 14) + QLatin1Char(' ') + h.ModernNaam + QLatin1Char('\n');
    }
    return uit;
}

void ComposietHoroscoopViewModel::Kopieer()
{
    // The result of copying may arrive after the screen has closed, hence the guarded pointer.
    // Only a success changes the status line.
    const QPointer<ComposietHoroscoopViewModel> zelf(this);
    ClipboardHelper::SetText(KlembordTekst(), [zelf](bool gelukt) {
        if (zelf && gelukt) zelf->ZetStatus(QTekst(Teksten().StatusGekopieerd()));
    });
}

} // namespace vdv
