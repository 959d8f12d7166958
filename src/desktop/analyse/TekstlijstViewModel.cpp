/*
 * Takes a chart's aspects through three stages: select what the wheel shows, drop the mirror
 * points as a background step, then fill the screen. From then on aspecten_ keeps the complete
 * list, and the filters, sort mode and language only decide how HerbouwAspectRijen derives from
 * it. Rows and plain text come out of the same pass, so screen and clipboard agree. Vul has to run
 * before rows or education texts are made, which toonAspectenKolommen_ records. Printing starts
 * from aspecten_ instead of the derived rows and gets its report from a function passed in.
 */
#include "desktop/analyse/TekstlijstViewModel.h"

#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/utilities/GraadNotatie.h"
#include "desktop/analyse/AspectenlijstEducatieContent.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/rapport/KaartRapportBron.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/astro/AstroTeksten.h"

#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

// The rank order of the aspect types; a type not listed ranks after all of them.
constexpr AspectType RangVolgorde[] = {
    AspectType::Conjunctie,     AspectType::Oppositie, AspectType::Trigon,      AspectType::Kwadrant,
    AspectType::Sextiel,        AspectType::Quincunx,  AspectType::SemiSextiel, AspectType::SemiKwadrant,
    AspectType::SesquiKwadrant, AspectType::Vigintiel, AspectType::Deciel,      AspectType::Noviel,
    AspectType::Septiel,        AspectType::Quintiel,  AspectType::Tredeciel,   AspectType::BiQuintiel,
};

// The plain text's columns, in characters; a longer text pushes the rest of its line on.
constexpr int BreedtePunt = 22;
constexpr int BreedteAspect = 20;
constexpr int BreedteOrb = 10;
constexpr int BreedteScheiding = 76;

} // namespace

// ---- Factory -----------------------------------------------------------------------------

TekstlijstViewModel::TekstlijstViewModel(Argumenten& a, ITaakUitvoerder& uitvoerder)
    : stappen_(uitvoerder), terugActie_(std::move(a.Terug)), basis_(a.Basis), maakRapport_(std::move(a.MaakRapport)),
      logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))), klembord_(a.Klembord),
      wielData_(std::move(a.WielData)), displaySettings_(std::move(a.DisplaySettings)),
      afdruk_(uitvoerder, std::move(a.PrintDialoog))
{
    // Replaces null with default settings, so DisplaySettings() has an object to return even when
    // the chart brought none.
    if (!displaySettings_) displaySettings_ = std::make_shared<const ChartDisplaySettings>();
    filters_ = new ObjectLijst(this);
    educatie_ = new ObjectLijst(this);
    NeemKolomKoppen();

    terug_ = new Command(
        [this](const QVariant&) {
            if (terugActie_) terugActie_();
        },
        this);
    // The condition reads state that changes elsewhere, so code that ends the loading or starts or
    // finishes a print calls VerversKanUitvoeren afterwards. Without that the button would keep
    // its old state.
    afdrukken_ =
        new Command([this](const QVariant&) { Afdrukken(); },
                    [this] { return maakRapport_ && afdruk_.KanAfdrukken() && !afdruk_.IsBezig() && !isBezig_; }, this);
    kopieer_ = new Command([this](const QVariant&) { Kopieer(); }, this);
}

TekstlijstViewModel::~TekstlijstViewModel() = default;

std::vector<Aspect> TekstlijstViewModel::AspectenVoorLijst(const std::vector<Aspect>& aspecten,
                                                           const std::set<AspectType>& aanAspecten,
                                                           const ChartDisplaySettings* wiel)
{
    // Both ends of an aspect must pass this test; without wheel settings each point passes and
    // only the type decides.
    const auto zichtbaar = [wiel](AstroPoint p) { return wiel == nullptr || wiel->IsPuntZichtbaar(p); };
    std::vector<Aspect> uit;
    for (const Aspect& a : aspecten)
        if (aanAspecten.contains(a.Type) && zichtbaar(a.PuntA) && zichtbaar(a.PuntB)) uit.push_back(a);
    return uit;
}

void TekstlijstViewModel::OpenAspectenlijst(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    const ChartStateCache& c = o.Cache;
    const auto chart = c.ActieveWiel();
    const ChartDisplaySettingsPtr wiel = chart ? chart->DisplaySettings : nullptr;
    const AspectConfiguration configuratie = AspectConfiguratieBouwer::Bouw(*o.Instellingen);
    Argumenten a;
    // Kept for printing the list, once the program prints.
    a.Basis = o.Venster.BasisGegevens();
    // A chart without calculated aspects gives an empty list, and the screen still opens.
    a.Aspecten = AspectenVoorLijst(c.ActieveAspecten() ? c.ActieveAspecten()->Vector() : std::vector<Aspect>{},
                                   configuratie.EnabledAspects, wiel.get());
    a.Terug = o.Terug;
    a.Logger = o.Diensten.GeefAlsEr<ISternwaldLogger>();
    a.PrintDialoog = o.Diensten.GeefAlsEr<IPrintDialoog>();
    // Runs when the user prints, long after this function has returned, so it captures the
    // services and settings themselves and not the opening. The wheel's environment is asked for
    // inside the body, which gives the report the one current at printing time.
    a.MaakRapport = [instellingen = o.Instellingen, ephemeris = o.Diensten.GeefAlsEr<IEphemerisService>(),
                     wiel = o.Diensten.GeefAlsEr<WielOmgevingPerTaal>(),
                     logger = a.Logger](PrintExportGegevens g, PrintExportOpties opties) {
        RapportOmgeving omgeving;
        omgeving.Logger = logger;
        if (wiel) omgeving.Wiel = wiel->Huidig()->Context();
        return KaartRapportBron::Maak(std::move(g), std::move(opties), *instellingen, ephemeris, std::move(omgeving));
    };
    a.PersoonNaam = c.ActievePersoonNaam();
    a.WielData = chart ? chart->RenderData : nullptr;
    a.DisplaySettings = wiel;
    MaakAspectenlijst(
        std::move(a), o.Uitvoerder,
        [gebouwd, wiel = o.Diensten.GeefAlsEr<WielOmgevingPerTaal>()](std::shared_ptr<TekstlijstViewModel> vm) {
            vm->VolgWielOmgeving(wiel);
            // The title is read before vm is moved into the result; after the move vm would be
            // null.
            const QString titel = vm->Titel();
            gebouwd(SchermMetTitel{std::move(vm), titel});
        },
        mislukt);
}

void TekstlijstViewModel::MaakAspectenlijst(Argumenten a, ITaakUitvoerder& uitvoerder, Klaar klaar,
                                            std::function<void(std::exception_ptr)> fout)
{
    // The person's name goes first, then the radix label, then an empty string. A person name that
    // is present but empty still wins over the label and leaves the title without a suffix.
    const std::string naam = a.PersoonNaam ? *a.PersoonNaam : a.Basis.Radix_ ? a.Basis.Radix_->Label : std::string();
    // The constructor moves several fields out of a, but leaves Aspecten alone, which the step
    // below still needs. The deleter uses deleteLater because the last reference may be dropped
    // during one of the object's own signals or callbacks; deletion then waits for the event loop.
    std::shared_ptr<TekstlijstViewModel> vm(new TekstlijstViewModel(a, uitvoerder),
                                            [](TekstlijstViewModel* p) { p->deleteLater(); });
    // The work gets its own copy of the aspects and touches nothing of the screen. The completion
    // callback holds vm, which keeps the screen alive until it has been filled and handed to
    // klaar.
    vm->stappen_.Voer<std::vector<Aspect>>(
        [aspecten = a.Aspecten](std::stop_token) {
            std::vector<Aspect> hoekig;
            hoekig.reserve(aspecten.size());
            for (const Aspect& x : aspecten)
                if (!x.IsSpiegelpunt()) hoekig.push_back(x);
            return hoekig;
        },
        [vm, naam, klaar = std::move(klaar)](std::vector<Aspect> hoekig) {
            vm->Vul(std::move(hoekig), naam);
            if (klaar) klaar(vm);
        },
        [fout = std::move(fout)](std::exception_ptr e) {
            if (fout) fout(e);
        });
}

// The order matters: toonAspectenKolommen_ must be true or HerbouwAspectRijen returns at once,
// naam_ must be set before the title is composed, and the filters must exist before the rows that
// consult them. isBezig_ is cleared before the print command is refreshed, since its condition
// reads it.
void TekstlijstViewModel::Vul(std::vector<Aspect> aspecten, const std::string& naam)
{
    aspecten_ = std::move(aspecten);
    toonAspectenKolommen_ = true;
    naam_ = naam;
    titel_ = SchermTitel();
    emit schermTitelChanged();
    BouwAspectFilters();
    HerbouwAspectRijen();
    emit toonAspectenKolommenChanged();
    isBezig_ = false;
    emit isBezigChanged();
    afdrukken_->VerversKanUitvoeren();
    VulEducatieIn();
}

// ---- Texts -------------------------------------------------------------------------------

QString TekstlijstViewModel::TitelNaamSuffix() const
{
    // An empty name gives no dash either, so the title is then just the menu text.
    return naam_.empty() ? QString() : QStringLiteral(" \u2014 ") + QTekst(naam_);
}

QString TekstlijstViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuAspectenlijst()) + TitelNaamSuffix();
}

// The order is that of the text columns; HerbouwAspectRijen picks the headings by index.
void TekstlijstViewModel::NeemKolomKoppen()
{
    const IAppStrings& t = Teksten();
    kolomKoppen_ = {QTekst(t.KolPuntA()), QTekst(t.KolPuntB()), QTekst(t.KolAspect()), QTekst(t.KolHoek())};
}

QString TekstlijstViewModel::FormatOrb(double orb)
{
    return QTekst(GraadNotatie::FormatteerBoog(orb));
}

int TekstlijstViewModel::SorteerRangVanType(AspectType type) noexcept
{
    // The distance from the start is the rank, so Conjunctie gives 0 and Kwadrant 3. A type that
    // is not found leaves the pointer at the end, which gives 16.
    const auto* it = std::find(std::begin(RangVolgorde), std::end(RangVolgorde), type);
    return static_cast<int>(it - std::begin(RangVolgorde));
}

void TekstlijstViewModel::OnLanguageChanged()
{
    statusRegel_.Vernieuw();
    if (toonAspectenKolommen_) {
        titel_ = SchermTitel();
        emit schermTitelChanged();
        NeemKolomKoppen();
        // Filter items hold their name as a constant, so a new language needs new items, and those
        // start out visible. The hidden types are remembered here and hidden again below.
        std::set<AspectType> verborgen;
        for (const auto* f : AspectFilters())
            if (!f->Zichtbaar()) verborgen.insert(f->Type());
        BouwAspectFilters();
        for (auto* f : AspectFilters())
            if (verborgen.contains(f->Type())) f->SetZichtbaar(false);
        // Hiding an item already rebuilds the rows through its signal, so two hidden types mean
        // three rebuilds in all. This last call is needed for the case where nothing was hidden.
        HerbouwAspectRijen();
    }
    VulEducatieIn();
}

// ---- Sorting and filters -------------------------------------------------------------------

void TekstlijstViewModel::SetSortering(AspectlijstSortering sortering)
{
    if (sortering == sortering_) return;
    sortering_ = sortering;
    // Rows are rebuilt before the signal, so a listener to sorteringChanged finds them in the new
    // order.
    HerbouwAspectRijen();
    emit sorteringChanged();
}

void TekstlijstViewModel::SetSorteringIsPlaneten(bool ja)
{
    if (ja) SetSortering(AspectlijstSortering::Planeten);
}

void TekstlijstViewModel::SetSorteringIsAspectType(bool ja)
{
    if (ja) SetSortering(AspectlijstSortering::AspectType);
}

void TekstlijstViewModel::BouwAspectFilters()
{
    const auto oud = AspectFilters();
    // Replaced items are cut off first, so that none of them can still trigger a rebuild. They
    // leave the list before deleteLater, which keeps them valid for whatever is still using them
    // until the event loop runs.
    for (auto* f : oud) disconnect(f, nullptr, this, nullptr);
    filters_->Wis();
    for (auto* f : oud) f->deleteLater();

    // Only types that occur in the list get a filter, each once: trigon, conjunction, trigon gives
    // two items, with conjunction first after sorting.
    std::vector<AspectType> typen;
    for (const Aspect& a : aspecten_)
        if (std::find(typen.begin(), typen.end(), a.Type) == typen.end()) typen.push_back(a.Type);
    std::sort(typen.begin(), typen.end(),
              [](AspectType x, AspectType y) { return SorteerRangVanType(x) < SorteerRangVanType(y); });

    const IAppStrings& t = Teksten();
    std::vector<AspectFilterItem*> nieuw;
    for (AspectType type : typen) {
        auto* f = new AspectFilterItem(type, QTekst(AstroTeksten::AspectNaam(type, t)),
                                       QTekst(AstroTeksten::AspectSymbool(type)), this);
        connect(f, &AspectFilterItem::zichtbaarChanged, this, &TekstlijstViewModel::HerbouwAspectRijen);
        nieuw.push_back(f);
    }
    filters_->Vervang(nieuw);
    emit toonAspectFilterChanged();
}

void TekstlijstViewModel::HerbouwAspectRijen()
{
    // Before Vul has run there is nothing to show, though a change of sort mode can already call
    // this.
    if (!toonAspectenKolommen_) return;
    std::set<AspectType> verborgen;
    for (const auto* f : AspectFilters())
        if (!f->Zichtbaar()) verborgen.insert(f->Type());

    std::vector<Aspect> getoond;
    for (const Aspect& a : aspecten_)
        if (!verborgen.contains(a.Type)) getoond.push_back(a);
    // Points compare by their enum number, not by their translated name, so the order is the same
    // in each language.
    const auto punten = [](const Aspect& a) { return std::pair(static_cast<int>(a.PuntA), static_cast<int>(a.PuntB)); };
    // Rank decides first here: a trigon (rank 2) between points 5 and 6 comes before a square
    // (rank 3) between points 0 and 1, while sorting by points puts the square first. The sort is
    // stable, so aspects with equal keys keep their order from aspecten_.
    if (sortering_ == AspectlijstSortering::AspectType) {
        std::stable_sort(getoond.begin(), getoond.end(), [&](const Aspect& x, const Aspect& y) {
            return std::tuple(SorteerRangVanType(x.Type), punten(x)) <
                   std::tuple(SorteerRangVanType(y.Type), punten(y));
        });
    } else {
        std::stable_sort(getoond.begin(), getoond.end(),
                         [&](const Aspect& x, const Aspect& y) { return punten(x) < punten(y); });
    }

    const QChar spatie = QLatin1Char(' ');
    QString tekst = QStringLiteral("\n");
    // The headings use the same widths and single spaces as the rows below. The orb is aligned
    // right: 12°20'42" has nine characters and gets one space in front to fill its ten.
    tekst += kolomKoppen_[0].leftJustified(BreedtePunt) + spatie + kolomKoppen_[1].leftJustified(BreedtePunt) + spatie +
             kolomKoppen_[2].leftJustified(BreedteAspect) + spatie + kolomKoppen_[3].rightJustified(BreedteOrb) +
             QLatin1Char('\n');
    tekst += QString(BreedteScheiding, QChar(0x2500)) + QLatin1Char('\n');

    const IAppStrings& t = Teksten();
    rijen_.clear();
    rijen_.reserve(getoond.size());
    for (const Aspect& a : getoond) {
        AspectenRijDisplay r;
        r.NaamA = QTekst(AstroTeksten::PuntNaam(a.PuntA, t));
        r.SymboolA = QTekst(AstroTeksten::PuntSymbool(a.PuntA));
        r.NaamB = QTekst(AstroTeksten::PuntNaam(a.PuntB, t));
        r.SymboolB = QTekst(AstroTeksten::PuntSymbool(a.PuntB));
        r.AspectNaam = QTekst(AstroTeksten::AspectNaam(a.Type, t));
        r.AspectSymbool = QTekst(AstroTeksten::AspectSymbool(a.Type));
        r.Orb = FormatOrb(a.Orb);
        r.Richting = a.IsApplying ? QStringLiteral("\u2197") : QStringLiteral("\u2198");
        // In the text the glyph follows the name, and padding applies to the two together. The
        // direction arrow is left out and shows only in the rows.
        tekst += (r.NaamA + spatie + r.SymboolA).leftJustified(BreedtePunt) + spatie +
                 (r.NaamB + spatie + r.SymboolB).leftJustified(BreedtePunt) + spatie +
                 (r.AspectNaam + spatie + r.AspectSymbool).leftJustified(BreedteAspect) + spatie +
                 r.Orb.rightJustified(BreedteOrb) + QLatin1Char('\n');
        rijen_.push_back(std::move(r));
    }
    // The QML list is replaced and announced on each rebuild, whereas inhoudChanged is sent only
    // if the text differs. Changing the sort mode of a single-row list therefore leaves the text
    // unannounced.
    aspectRijLijst_.Vervang(AspectRijenVoorQml());
    emit aspectRijenChanged();
    if (tekst != inhoud_) {
        inhoud_ = std::move(tekst);
        emit inhoudChanged();
    }
}

QVariantList TekstlijstViewModel::AspectRijenVoorQml() const
{
    QVariantList uit;
    uit.reserve(static_cast<qsizetype>(rijen_.size()));
    for (const auto& r : rijen_) uit.push_back(QVariant::fromValue(r));
    return uit;
}

// ---- Education panel -----------------------------------------------------------------------

void TekstlijstViewModel::VulEducatieIn()
{
    // The texts wait for Vul, which calls this at its end; a language change before that does
    // nothing here.
    if (!toonAspectenKolommen_) return;
    EducatieRij::Vul(*educatie_, AspectenlijstEducatieContent::Items(Teksten().TaalCode()));
}

// ---- Copy ----------------------------------------------------------------------------------

void TekstlijstViewModel::Afdrukken()
{
    // This method is public and can be called without the command, so the command's condition is
    // checked here too. It also ensures that maakRapport_ is set before it is called below.
    if (!afdrukken_->canExecute()) return;
    // Works on a copy, so basis_ stays unchanged for a next print. The report gets the whole of
    // aspecten_: types hidden by a filter are included, and the chosen sort order plays no part.
    PrintExportGegevens g = basis_;
    g.Aspecten = aspecten_;
    PrintExportOpties o;
    o.Aspecten = true;
    // Used for both ways of failing: an exception while the report function is being made, and an
    // error reported later by the print task.
    const auto mislukt = [this](std::exception_ptr fout) {
        MeldFout(*logger_, "[Aspect] Afdrukken mislukt", fout);
        afdrukken_->VerversKanUitvoeren();
    };
    std::function<pdf::PdfBytes()> bron;
    try {
        // This only yields the function that makes the PDF; that function is handed to the print
        // task.
        bron = maakRapport_(std::move(g), o);
    } catch (...) {
        mislukt(std::current_exception());
        return;
    }
    statusRegel_.Zet(QTekst(Teksten().StatusBezig()));
    afdruk_.Start(
        SchermTitel(), std::move(bron),
        [this](int paginas) {
            // A result of zero pages clears the busy text instead of claiming that something was
            // printed.
            statusRegel_.Zet(paginas > 0 ? QTekst(Teksten().StatusAfgedrukt()) : QString());
            afdrukken_->VerversKanUitvoeren();
        },
        mislukt);
    // Start has returned but its callbacks may come much later; refreshing now lets the command
    // take account of a running print.
    afdrukken_->VerversKanUitvoeren();
}

void TekstlijstViewModel::Kopieer()
{
    // Copies the text of the last rebuild, so unlike printing it follows the filters and the sort
    // mode.
    statusRegel_.Kopieer(inhoud_, klembord_);
}

} // namespace vdv
