/*
 * Turns a chart's positions and aspects into the rows of a square table and derives the legend,
 * the education rows and the copy text beside it. Open takes the data from the screen cache, and
 * the constructor stores it and fills the lists. A language switch runs the same fill methods
 * again on the stored positions and aspects, so nothing is fetched twice. Column heads and cells
 * come from one sorted list of points, which keeps a cell's column number in step with its head.
 * KopieerTekst reads the finished rows and heads, so it depends on VulRijen having run.
 */
#include "desktop/aspectraster/AspectGridViewModel.h"

#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"
#include "desktop/aspectraster/AspectGridEducatieContent.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/astro/AstroTeksten.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace vdv {

namespace {

// The copy text's fields, in characters; a longer text pushes the rest of its line on.
constexpr int BreedteNaam = 20;
// A one-character glyph with an orb such as 10,5° fills the six characters exactly.
constexpr int BreedteCel = 6;

// AspectCel::HeeftAspect compares with the same character; if only one of the two changes, the
// diagonal counts as an aspect.
const QString diagonaal = QStringLiteral("\u2022");

} // namespace

QString AspectCel::KleurTekst() const
{
    return AspectGridViewModel::KleurTekst(Kleur);
}

QVariantList AspectGridRij::CellenLijst() const
{
    QVariantList uit;
    uit.reserve(static_cast<qsizetype>(Cellen.size()));
    for (const AspectCel& c : Cellen) uit.push_back(QVariant::fromValue(c));
    return uit;
}

// Leaving cells out shifts their place in this list, so a layout has to place them by Kolom and
// not by their index here.
QVariantList AspectGridRij::GevuldeCellen() const
{
    QVariantList uit;
    for (const AspectCel& c : Cellen)
        if (!c.Symbool.isEmpty()) uit.push_back(QVariant::fromValue(c));
    return uit;
}

// A missing chart, missing positions or missing aspects leave this method as an exception; the
// failure callback is not used.
void AspectGridViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!o.Cache.ActievePosities()) throw ArgumentNullFout("posities");
    if (!o.Cache.ActieveAspecten()) throw ArgumentNullFout("aspecten");
    Argumenten a;
    a.Naam = o.Cache.ActievePersoonNaam().value_or(kaart->Label);
    a.Posities = *o.Cache.ActievePosities();
    a.Aspecten = *o.Cache.ActieveAspecten();
    a.Terug = o.Terug;
    // Without an active wheel both pointers stay null: HeeftWiel then gives false and the
    // constructor puts in default display settings.
    if (const auto chart = o.Cache.ActieveWiel()) {
        a.WielData = chart->RenderData;
        a.DisplaySettings = chart->DisplaySettings;
    }
    auto vm = MaakScherm<AspectGridViewModel>(std::move(a));
    vm->VolgWielOmgeving(o.Diensten.GeefAlsEr<WielOmgevingPerTaal>());
    // The title is read before the move, because the braces below are evaluated from left to right
    // and vm is already empty when the second value is taken.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

AspectGridViewModel::AspectGridViewModel(Argumenten a, QObject* ouder)
    : WielViewModel(ouder), naam_(QTekst(a.Naam)), posities_(std::move(a.Posities)), aspecten_(std::move(a.Aspecten)),
      terug_(std::move(a.Terug)), wielData_(std::move(a.WielData)), displaySettings_(std::move(a.DisplaySettings)),
      klembord_(a.Klembord), rijen_(new WaardeLijst(this)), legenda_(new WaardeLijst(this)),
      educatie_(new ObjectLijst(this))
{
    if (!displaySettings_) displaySettings_ = std::make_shared<const ChartDisplaySettings>();
    terugCommand_ = new Command(
        [this](const QVariant&) {
            if (terug_) terug_();
        },
        this);
    kopieerCommand_ = new Command([this](const QVariant&) { Kopieer(); }, this);
    VulRijen();
    VulLegenda();
    EducatieRij::Vul(*educatie_, AspectGridEducatieContent::Items(Teksten().TaalCode()));
}

AspectGridViewModel::~AspectGridViewModel() = default;

// The values 0 to 13 are taken as one block, so a change in the numbering of AstroPoint changes
// which points the grid shows.
bool AspectGridViewModel::IsGridPunt(AstroPoint punt) noexcept
{
    const int w = static_cast<int>(punt);
    return (w >= 0 && w <= 13) || punt == AstroPoint::Chiron || punt == AstroPoint::ZwarteMaanGemiddeld ||
           punt == AstroPoint::ZwarteMaanWaar || punt == AstroPoint::Ascendant || punt == AstroPoint::Midhemel;
}

// An aspect type without a case of its own counts as minor, so a newly added type gets the minor
// tint until it is listed here.
AspectKleur AspectGridViewModel::KleurVanAspect(AspectType type) noexcept
{
    switch (type) {
    case AspectType::Conjunctie:
        return AspectKleur::Conjunctie;
    case AspectType::Sextiel:
    case AspectType::Trigon:
        return AspectKleur::Harmonie;
    case AspectType::Kwadrant:
    case AspectType::Oppositie:
        return AspectKleur::Spanning;
    case AspectType::Quincunx:
        return AspectKleur::Quincunx;
    default:
        return AspectKleur::Mineur;
    }
}

// Light tints over the table's background: a quarter opaque, the minor aspects an eighth.
QString AspectGridViewModel::KleurTekst(AspectKleur kleur)
{
    switch (kleur) {
    case AspectKleur::Conjunctie:
        return QStringLiteral("#40FFDC32");
    case AspectKleur::Spanning:
        return QStringLiteral("#40FF5050");
    case AspectKleur::Harmonie:
        return QStringLiteral("#4050C850");
    case AspectKleur::Quincunx:
        return QStringLiteral("#40FF8800");
    case AspectKleur::Mineur:
        return QStringLiteral("#209696FF");
    case AspectKleur::Geen:
        break;
    }
    // Reached for Geen and also for a value outside the enum, so an unknown family gets no tint.
    return QStringLiteral("#00FFFFFF");
}

void AspectGridViewModel::VulRijen()
{
    const IAppStrings& t = Teksten();
    std::vector<PuntPositie> punten;
    for (const PuntPositie& p : posities_)
        if (IsGridPunt(p.Punt)) punten.push_back(p);
    // The numeric value of the point sets the order of rows and columns; equal points keep the
    // order of the chart's list.
    std::stable_sort(punten.begin(), punten.end(), [](const PuntPositie& a, const PuntPositie& b) {
        return static_cast<int>(a.Punt) < static_cast<int>(b.Punt);
    });

    // The first aspect of a pair wins, whichever way round it names the points.
    std::map<std::pair<AstroPoint, AstroPoint>, const Aspect*> opPaar;
    // Each aspect is entered under both orders of its points, so a cell needs one lookup whichever
    // point is the row. The map holds pointers into aspecten_, which must not change while the
    // rows are made.
    for (const Aspect& a : aspecten_) {
        if (a.IsSpiegelpunt()) continue;
        opPaar.try_emplace({a.PuntA, a.PuntB}, &a);
        opPaar.try_emplace({a.PuntB, a.PuntA}, &a);
    }

    QStringList koppen;
    std::vector<AspectGridRij> rijen;
    for (const PuntPositie& p : punten) koppen << QTekst(AstroTeksten::PuntSymbool(p.Punt));
    for (std::size_t i = 0; i < punten.size(); ++i) {
        AspectGridRij rij;
        rij.PuntNaam = QTekst(AstroTeksten::PuntNaam(punten[i].Punt, t));
        rij.PuntSymbool = QTekst(AstroTeksten::PuntSymbool(punten[i].Punt));
        for (std::size_t j = 0; j < punten.size(); ++j) {
            AspectCel cel;
            cel.Kolom = static_cast<int>(j);
            if (j == i) {
                cel.Symbool = diagonaal;
            } else if (j < i) {
                // Only columns before the diagonal are looked up: with three points the last row
                // can have aspects in columns 0 and 1 and has its dot in column 2, while the first
                // row has only a dot.
                if (const auto it = opPaar.find({punten[i].Punt, punten[j].Punt}); it != opPaar.end()) {
                    const Aspect& a = *it->second;
                    cel.Symbool = QTekst(AstroTeksten::AspectSymbool(a.Type));
                    // The sign of the orb is dropped: -2.34 is shown as 2.3 with the language's
                    // decimal sign.
                    cel.Orb = QTekst(FormatteerGetal(std::fabs(a.Orb), "F1") + "\u00B0");
                    cel.Kleur = KleurVanAspect(a.Type);
                }
            }
            rij.Cellen.push_back(std::move(cel));
        }
        rijen.push_back(std::move(rij));
    }
    // Heads and rows are both replaced before the signal, since rijenChanged is also what
    // announces the new column heads.
    kolomKoppen_ = std::move(koppen);
    rijen_->Vervang(WaardeLijst::Van(rijen));
    emit rijenChanged();
}

void AspectGridViewModel::VulLegenda()
{
    const IAppStrings& t = Teksten();
    const std::pair<AspectKleur, std::string_view> paren[] = {
        {AspectKleur::Conjunctie, t.AspectConjunctie()}, {AspectKleur::Harmonie, t.KleurHarmonieus()},
        {AspectKleur::Spanning, t.KleurGespannen()},     {AspectKleur::Quincunx, t.AspectInconjunctie()},
        {AspectKleur::Mineur, t.AspectMineur()},
    };
    std::vector<AspectKleurLegenda> legenda;
    for (const auto& [kleur, tekst] : paren) legenda.push_back({KleurTekst(kleur), QTekst(tekst)});
    legenda_->Vervang(WaardeLijst::Van(legenda));
}

QString AspectGridViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuAspectenGrid()) + QStringLiteral(" \u2014 ") + naam_;
}

// Names and legend texts are stored as finished strings, so they are made anew here; the status
// line is cleared instead, since its message may be in the previous language.
void AspectGridViewModel::OnLanguageChanged()
{
    emit schermTitelChanged();
    VulRijen();
    VulLegenda();
    EducatieRij::Vul(*educatie_, AspectGridEducatieContent::Items(Teksten().TaalCode()));
    statusRegel_.Wis();
}

// Without overlong texts a line has 20 characters plus 7 for each column, so with three points 41
// before the line feed.
QString AspectGridViewModel::KopieerTekst() const
{
    QString tekst = QString(BreedteNaam, QLatin1Char(' '));
    for (const QString& kop : kolomKoppen_) tekst += QLatin1Char(' ') + kop.rightJustified(BreedteCel);
    tekst += QLatin1Char('\n');
    for (const AspectGridRij& r : rijen_->Als<AspectGridRij>()) {
        tekst += r.PuntNaam.rightJustified(BreedteNaam);
        for (const AspectCel& c : r.Cellen) tekst += QLatin1Char(' ') + (c.Symbool + c.Orb).rightJustified(BreedteCel);
        tekst += QLatin1Char('\n');
    }
    return tekst;
}

void AspectGridViewModel::Kopieer()
{
    statusRegel_.Kopieer(KopieerTekst(), klembord_);
}

} // namespace vdv
