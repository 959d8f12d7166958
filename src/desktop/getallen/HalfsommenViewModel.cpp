/*
 * Lists the chart's half-sums in three columns, with filters, a choice of order and a plain-text
 * copy. The figures are calculated once, in the constructor, and kept in halfsommen_; BerekenAlle
 * turns them into translated rows in alle_, and PasFilter selects, sorts and divides those over
 * the columns and lines. A filter or sort change needs only PasFilter, while a new language needs
 * BerekenAlle first. Copying reads the columns back, so it follows the filters.
 */
#include "desktop/getallen/HalfsommenViewModel.h"

#include "core/base/Fouten.h"
#include "core/calculation/HalfsomBerekenaar.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/getallen/HalfsommenEducatieContent.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vdv {

// The points offered to the calculation, as one list made at the first call; the returned
// reference stays valid while the program runs.
const std::vector<AstroPoint>& HalfsommenViewModel::HalfsomPunten()
{
    using A = AstroPoint;
    static const std::vector<AstroPoint> punten = {
        A::Zon,    A::Maan,         A::Mercurius,    A::Venus,     A::Mars,           A::Jupiter,   A::Saturnus,
        A::Uranus, A::Neptunus,     A::Pluto,        A::Knoop,     A::NoordknoopWaar, A::Zuidknoop, A::ZuidknoopWaar,
        A::Chiron, A::ParsFortunae, A::ParsSpiritus, A::Ascendant, A::Midhemel};
    return punten;
}

void HalfsommenViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!o.Cache.ActievePosities()) throw ArgumentNullFout("posities");
    Argumenten a;
    a.Naam = o.Cache.ActievePersoonNaam().value_or(kaart->Label);
    a.Posities = *o.Cache.ActievePosities();
    // Without settings the defaults decide which points are active. The conditional yields a
    // temporary AppSettings that ends with this statement, so the points have to be copied into
    // the arguments here.
    a.ActievePunten = (o.Instellingen ? *o.Instellingen : AppSettings{}).ActievePunten();
    a.Terug = o.Terug;
    if (const auto chart = o.Cache.ActieveWiel()) {
        a.WielData = chart->RenderData;
        a.DisplaySettings = chart->DisplaySettings;
    }
    auto vm = MaakScherm<HalfsommenViewModel>(std::move(a));
    vm->VolgWielOmgeving(o.Diensten.GeefAlsEr<WielOmgevingPerTaal>());
    // Taken before vm is moved from in the braces below, which are evaluated from left to right.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

// Posities and ActievePunten are not moved into members; the body reads them from the argument and
// keeps only the half-sums made from them.
HalfsommenViewModel::HalfsommenViewModel(Argumenten a, QObject* ouder)
    : WielViewModel(ouder), naam_(QTekst(a.Naam)), terug_(std::move(a.Terug)), wielData_(std::move(a.WielData)),
      displaySettings_(std::move(a.DisplaySettings)),
      klembord_(a.Klembord), kolommen_{new WaardeLijst(this), new WaardeLijst(this), new WaardeLijst(this)},
      regels_(new WaardeLijst(this)), educatie_(new ObjectLijst(this))
{
    if (!displaySettings_) displaySettings_ = std::make_shared<const ChartDisplaySettings>();
    terugCommand_ = new Command(
        [this](const QVariant&) {
            if (terug_) terug_();
        },
        this);
    kopieerCommand_ = new Command([this](const QVariant&) { Kopieer(); }, this);

    // Only the points the chart has with a value and the settings keep: a missing point is
    // left out, never taken as 0°.
    std::vector<PuntPositie> mee;
    for (const PuntPositie& p : a.Posities)
        if (std::isfinite(p.Longitude) && a.ActievePunten.contains(p.Punt)) mee.push_back(p);
    // The steps depend on each other: this fills halfsommen_, the member BerekenAlle makes rows of
    // it, and PasFilter shows those rows.
    halfsommen_ = HalfsomBerekenaar::BerekenAlle(mee, HalfsomPunten(), Orb);
    BerekenAlle();
    PasFilter();
    EducatieRij::Vul(*educatie_, HalfsommenEducatieContent::Items(Teksten().TaalCode()));
}

HalfsommenViewModel::~HalfsommenViewModel() = default;

// Positie stays a number beside its texts because sorting needs it. The label joins the occupying
// points: one at angle 0 and one at 90 read as "= X /90° Y", with their glyphs for X and Y. No
// occupiers gives an empty label.
HalfsomRij HalfsommenViewModel::MaakRij(const HalfsomData& h, const IAppStrings& t)
{
    HalfsomRij r;
    r.PuntA = h.PuntA;
    r.PuntB = h.PuntB;
    r.Positie = h.Positie;
    r.SymboolA = QTekst(AstroTeksten::PuntSymbool(h.PuntA));
    r.SymboolB = QTekst(AstroTeksten::PuntSymbool(h.PuntB));
    r.NaamA = QTekst(AstroTeksten::PuntNaam(h.PuntA, t));
    r.NaamB = QTekst(AstroTeksten::PuntNaam(h.PuntB, t));
    const GraadEnTeken graad = GraadOpmaak::GraadMinSecEnTeken(h.Positie);
    r.LengteTekst = QTekst(graad.Graad);
    r.TekenSymbool = QTekst(graad.Teken);
    r.PositieTekst = QTekst(GraadOpmaak::GraadMinSecMetTeken(h.Positie));
    r.IsEcht = h.IsEcht();
    QStringList bezetters;
    for (const auto& [punt, hoek] : h.Bezetting) {
        const QString glyph = QTekst(AstroTeksten::PuntSymbool(punt));
        bezetters << (hoek == 0 ? QStringLiteral("= ") + glyph
                                : QLatin1Char('/') + QString::number(hoek) + QStringLiteral("\u00B0 ") + glyph);
    }
    r.BezettingLabel = bezetters.join(QLatin1Char(' '));
    return r;
}

// Remakes alle_ only; the columns keep their old rows until PasFilter runs.
void HalfsommenViewModel::BerekenAlle()
{
    const IAppStrings& t = Teksten();
    std::vector<HalfsomRij> rijen;
    rijen.reserve(halfsommen_.size());
    for (const HalfsomData& h : halfsommen_) rijen.push_back(MaakRij(h, t));
    alle_ = std::move(rijen);
}

// The columns are consecutive slices of one sorted list, so joining them in order gives that list
// back.
std::vector<HalfsomRij> HalfsommenViewModel::Getoond() const
{
    std::vector<HalfsomRij> uit;
    for (int k = 0; k < 3; ++k) {
        const auto kolom = kolommen_[k]->Als<HalfsomRij>();
        uit.insert(uit.end(), kolom.begin(), kolom.end());
    }
    return uit;
}

// Starts from the full alle_ each time, so switching a filter off brings its rows back. With both
// filters on, a row must pass both.
void HalfsommenViewModel::PasFilter()
{
    std::vector<HalfsomRij> rijen;
    for (const HalfsomRij& r : alle_)
        if ((!alleenEchte_ || r.IsEcht) && (!alleenBezet_ || r.HeeftBezetting())) rijen.push_back(r);
    const auto opGraad = [](const HalfsomRij& a, const HalfsomRij& b) { return a.Positie < b.Positie; };
    // The sorts are stable: rows that compare equal stay in the order of alle_.
    switch (sortering_) {
    case Sortering::Graden:
        std::stable_sort(rijen.begin(), rijen.end(), opGraad);
        break;
    case Sortering::Bezetting:
        std::stable_sort(rijen.begin(), rijen.end(), [&](const HalfsomRij& a, const HalfsomRij& b) {
            // Occupied half-sums come first; within the occupied and the unoccupied group the
            // degrees decide.
            if (a.HeeftBezetting() != b.HeeftBezetting()) return a.HeeftBezetting();
            return opGraad(a, b);
        });
        break;
    case Sortering::Planeten:
        std::stable_sort(rijen.begin(), rijen.end(), [](const HalfsomRij& a, const HalfsomRij& b) {
            // Compares the enum numbers of the two points, first PuntA and then PuntB, so this
            // order is the same in every language.
            return std::pair(static_cast<int>(a.PuntA), static_cast<int>(a.PuntB)) <
                   std::pair(static_cast<int>(b.PuntA), static_cast<int>(b.PuntB));
        });
        break;
    }
    // Read down the first column, then the second, then the third.
    const std::size_t deel = (rijen.size() + 2) / 3;
    // The division by three rounds up: 10 rows give deel 4 and columns of 4, 4 and 2. The bounds
    // are cut to the row count, since with 4 rows deel is 2 and the third slice would otherwise
    // run from 4 to 6, past the end; now it is empty.
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t van = std::min(rijen.size(), k * deel);
        const std::size_t tot = std::min(rijen.size(), (k + 1) * deel);
        kolommen_[k]->Vervang(WaardeLijst::Van(
            std::vector<HalfsomRij>(rijen.begin() + static_cast<long>(van), rijen.begin() + static_cast<long>(tot))));
    }
    QList<QVariant> regels;
    regels.reserve(static_cast<qsizetype>(deel));
    for (std::size_t i = 0; i < deel; ++i) {
        HalfsomRegel r;
        r.Eerste = rijen[i];
        r.HeeftTweede = deel + i < rijen.size();
        if (r.HeeftTweede) r.Tweede = rijen[deel + i];
        r.HeeftDerde = 2 * deel + i < rijen.size();
        if (r.HeeftDerde) r.Derde = rijen[2 * deel + i];
        regels.push_back(QVariant::fromValue(r));
    }
    regels_->Vervang(std::move(regels));
}

QString HalfsommenViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuHalfsommen()) + QStringLiteral(" \u2014 ") + naam_;
}

void HalfsommenViewModel::SetAlleenEchte(bool aan)
{
    if (aan == alleenEchte_) return;
    alleenEchte_ = aan;
    // The columns are refilled before the signal, so a listener to filterChanged finds them up to
    // date.
    PasFilter();
    emit filterChanged();
}

void HalfsommenViewModel::SetAlleenBezet(bool aan)
{
    if (aan == alleenBezet_) return;
    alleenBezet_ = aan;
    PasFilter();
    emit filterChanged();
}

void HalfsommenViewModel::SetSortering(Sortering s)
{
    if (s == sortering_) return;
    sortering_ = s;
    PasFilter();
    emit filterChanged();
}

// False is ignored, here and in the two setters below: an order ends only when another is chosen.
void HalfsommenViewModel::SetSorteringIsPlaneten(bool aan)
{
    if (aan) SetSortering(Sortering::Planeten);
}

void HalfsommenViewModel::SetSorteringIsGraden(bool aan)
{
    if (aan) SetSortering(Sortering::Graden);
}

void HalfsommenViewModel::SetSorteringIsBezetting(bool aan)
{
    if (aan) SetSortering(Sortering::Bezetting);
}

void HalfsommenViewModel::OnLanguageChanged()
{
    emit schermTitelChanged();
    // Names are stored in the rows, so these are remade before PasFilter, which would otherwise
    // show the old language again. The half-sums hold no text and are not recalculated; filters
    // and order stay as set.
    BerekenAlle();
    PasFilter();
    EducatieRij::Vul(*educatie_, HalfsommenEducatieContent::Items(Teksten().TaalCode()));
    statusRegel_.Wis();
}

// Copies the rows that pass the filters, but by degrees whatever order the screen has; rows at the
// same degree keep their screen order. No rows gives an empty text.
QString HalfsommenViewModel::KopieerTekst() const
{
    std::vector<HalfsomRij> rijen = Getoond();
    std::stable_sort(rijen.begin(), rijen.end(),
                     [](const HalfsomRij& a, const HalfsomRij& b) { return a.Positie < b.Positie; });
    QStringList regels;
    for (const HalfsomRij& r : rijen)
        regels << r.Weergave() + QStringLiteral("  ") + r.LengteTekst + QLatin1Char(' ') + r.TekenSymbool;
    return regels.join(QLatin1Char('\n'));
}

void HalfsommenViewModel::Kopieer()
{
    statusRegel_.Kopieer(KopieerTekst(), klembord_);
}

} // namespace vdv
