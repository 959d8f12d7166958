/*
 * Builds the antiscia screen: a row of mirror points for each position of the chart, the mirror
 * contacts between points, and the explanations. Open gathers the chart data, has the aspect
 * engine calculate the contacts once, and moves everything into the view model. From then on the
 * rows are rebuilt from that stored data, on a language change or a switch of rulership, without
 * calculating the contacts again. Positions are kept in the chart's own zodiac, so the mirroring
 * has to convert to tropical and back.
 */
#include "desktop/getallen/AntiscionenViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/Fouten.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/IAspectEngine.h"
#include "core/utilities/GraadDelen.h"
#include "core/utilities/HoekWiskunde.h"
#include "core/values/Spiegelpunten.h"
#include "desktop/getallen/AntiscionenEducatieContent.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"

#include <cmath>
#include <vector>

namespace vdv {

namespace {

// Shown when the longitude cannot be split into a sign and degrees, and when the sign has no ruler
// in the chosen system.
const QString geenHeerser = QStringLiteral("\u2014");

// The ruler of the sign the rounded longitude shows, so the name goes with the glyph.
QString HeerserVan(double lengte, bool modern, const IAppStrings& t)
{
    const auto delen = GraadDelen::VanLengte(lengte);
    if (!delen) return geenHeerser;
    const auto heerser = modern ? EssentieleDigniteiten::ModerneHeerser(delen->Teken)
                                : EssentieleDigniteiten::TraditioneleHeerser(delen->Teken);
    return heerser ? QTekst(AstroTeksten::PuntNaam(*heerser, t)) : geenHeerser;
}

} // namespace

// Both checks throw before anything is built, so `gebouwd` is called only with a finished screen.
void AntiscionenViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!o.Cache.ActievePosities()) throw ArgumentNullFout("posities");

    Argumenten a;
    a.Naam = o.Cache.ActievePersoonNaam().value_or(kaart->Label);
    a.Posities = *o.Cache.ActievePosities();
    a.Terug = o.Terug;
    if (const auto chart = o.Cache.ActieveWiel()) {
        a.WielData = chart->RenderData;
        a.DisplaySettings = chart->DisplaySettings;
    }
    // The ayanamsa and offset the chart screen drew with; without a chart screen the chart
    // counts as tropical.
    if (a.DisplaySettings) {
        a.AyanamsaGraden = a.DisplaySettings->ActieveAyanamsaGraden;
        a.ZodiacOffset = a.DisplaySettings->ActieveZodiacOffset;
    }
    const SpiegelpuntModus modus =
        o.Instellingen && o.Instellingen->Spiegelpunten ? o.Instellingen->Spiegelpunten->Modus : SpiegelpuntModus::Geen;
    const bool siderisch = a.DisplaySettings && a.DisplaySettings->ActiefZodiacSysteem == ZodiacSystem::Siderisch;
    // With the mode off or no engine available the contact list stays empty and the screen still
    // opens. A tropical chart passes zeros, so a stored ayanamsa or offset cannot shift its
    // contacts.
    if (modus != SpiegelpuntModus::Geen)
        if (const auto engine = o.Diensten.GeefAlsEr<IAspectEngine>())
            a.Verbindingen = engine->CalculateSpiegelpunten(
                a.Posities.Vector(), modus, siderisch ? a.AyanamsaGraden : 0.0, siderisch ? a.ZodiacOffset : 0.0);
    auto vm = MaakScherm<AntiscionenViewModel>(std::move(a));
    vm->VolgWielOmgeving(o.Diensten.GeefAlsEr<WielOmgevingPerTaal>());
    // Read before the next line: the braced list is evaluated from left to right, so `vm` is
    // already moved from when the title's turn comes.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

AntiscionenViewModel::AntiscionenViewModel(Argumenten a, QObject* ouder)
    : WielViewModel(ouder), naam_(QTekst(a.Naam)), posities_(std::move(a.Posities)),
      contacten_(std::move(a.Verbindingen)), terug_(std::move(a.Terug)), wielData_(std::move(a.WielData)),
      displaySettings_(std::move(a.DisplaySettings)), ayanamsa_(a.AyanamsaGraden), offset_(a.ZodiacOffset),
      spiegelpunten_(new WaardeLijst(this)), verbindingen_(new WaardeLijst(this)), educatie_(new EducatieNiveaus(this))
{
    // The pointer is never null after this, which VulSpiegelpunten relies on when it reads the
    // zodiac system.
    if (!displaySettings_) displaySettings_ = std::make_shared<const ChartDisplaySettings>();
    terugCommand_ = new Command(
        [this](const QVariant&) {
            if (terug_) terug_();
        },
        this);
    VulSpiegelpunten();
    VulVerbindingen();
    VulEducatieIn();
}

AntiscionenViewModel::~AntiscionenViewModel() = default;

// Works from its arguments alone. Ayanamsa and offset count only when `siderisch` is true.
SpiegelpuntRij AntiscionenViewModel::MaakRij(const PuntPositie& p, bool modern, bool siderisch, double ayanamsa,
                                             double offset, const IAppStrings& t)
{
    SpiegelpuntRij r;
    r.Punt = p.Punt;
    r.PlaneetSymbool = QTekst(AstroTeksten::PuntSymbool(p.Punt));
    r.Planeet = QTekst(AstroTeksten::PuntNaam(p.Punt, t));
    const double lengte = p.Longitude;
    const GraadEnTeken positie = GraadOpmaak::GraadMinSecEnTeken(lengte);
    r.PositieGetal = QTekst(positie.Graad);
    r.PositieTeken = QTekst(positie.Teken);

    // Mirrored over the tropical axes, then shown in the chart's own zodiac. A longitude
    // without a value has no mirror points (NaN stays NaN through the arithmetic).
    const double tropisch = siderisch ? HoekWiskunde::Normaliseer360(lengte - offset + ayanamsa) : lengte;
    double antiscion = Spiegelpunten::Antiscion(tropisch);
    double contra = Spiegelpunten::ContraAntiscion(tropisch);
    // Undoes the shift made before mirroring. With ayanamsa 24 and offset 0, sidereal 10 becomes
    // tropical 34, its antiscion is 146, and that shows as 122. Mirroring the sidereal 10 directly
    // would give 170, wrong by twice the ayanamsa.
    if (siderisch) {
        antiscion = HoekWiskunde::Normaliseer360(antiscion + offset - ayanamsa);
        contra = HoekWiskunde::Normaliseer360(contra + offset - ayanamsa);
    }
    // Covers an infinite longitude as well as NaN: both mirror points take the input value itself,
    // whatever the arithmetic above made of it.
    if (!std::isfinite(lengte)) antiscion = contra = lengte;
    const GraadEnTeken a = GraadOpmaak::GraadMinSecEnTeken(antiscion);
    const GraadEnTeken c = GraadOpmaak::GraadMinSecEnTeken(contra);
    r.AntiscionGetal = QTekst(a.Graad);
    r.AntiscionTeken = QTekst(a.Teken);
    r.AntiscionHeerser = HeerserVan(antiscion, modern, t);
    r.ContraAntiscionGetal = QTekst(c.Graad);
    r.ContraAntiscionTeken = QTekst(c.Teken);
    r.ContraAntiscionHeerser = HeerserVan(contra, modern, t);
    return r;
}

void AntiscionenViewModel::VulSpiegelpunten()
{
    const IAppStrings& t = Teksten();
    const bool siderisch = displaySettings_->ActiefZodiacSysteem == ZodiacSystem::Siderisch;
    std::vector<SpiegelpuntRij> rijen;
    rijen.reserve(posities_.size());
    for (const PuntPositie& p : posities_)
        rijen.push_back(MaakRij(p, moderneHeersers_, siderisch, ayanamsa_, offset_, t));
    // The whole list is replaced, with the rows in the order of the positions.
    spiegelpunten_->Vervang(WaardeLijst::Van(rijen));
}

void AntiscionenViewModel::VulVerbindingen()
{
    const IAppStrings& t = Teksten();
    std::vector<SpiegelpuntVerbindingRij> rijen;
    for (const Aspect& a : contacten_) {
        // Other kinds of aspect in the list get no row.
        if (!a.IsSpiegelpunt()) continue;
        SpiegelpuntVerbindingRij r;
        r.PuntA = QTekst(AstroTeksten::PuntNaam(a.PuntA, t));
        r.PuntB = QTekst(AstroTeksten::PuntNaam(a.PuntB, t));
        r.Type = QTekst(a.Type == AspectType::Antiscion ? t.KolAntiscion() : t.KolContraAntiscion());
        // The sign of the orb is dropped, so an orb of -1.25 shows as 1.25°.
        r.Orb = QTekst(FormatteerGetal(std::fabs(a.Orb), "F2") + "\u00B0");
        rijen.push_back(std::move(r));
    }
    verbindingen_->Vervang(WaardeLijst::Van(rijen));
    // Sent after the list is replaced, so a listener that asks GeenVerbindingen gets the new
    // state.
    emit rijenChanged();
}

void AntiscionenViewModel::VulEducatieIn()
{
    const std::string taal(Teksten().TaalCode());
    educatie_->Vul(AntiscionenEducatieContent::Astroloog(taal), AntiscionenEducatieContent::Beginner(taal));
}

QString AntiscionenViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuAntiscionen()) + QStringLiteral(" \u2014 ") + naam_;
}

bool AntiscionenViewModel::GeenVerbindingen() const
{
    // Counts the rows shown, not the stored contacts, which may include aspects that were skipped.
    return verbindingen_->IsLeeg();
}

void AntiscionenViewModel::SetGebruikModerneHeersers(bool aan)
{
    // Setting the same value again neither rebuilds the rows nor sends a signal.
    if (aan == moderneHeersers_) return;
    moderneHeersers_ = aan;
    // Only the mirror point rows name rulers, so the contacts can stay as they are. The rows are
    // renewed before the signal goes out.
    VulSpiegelpunten();
    emit optiesChanged();
}

void AntiscionenViewModel::OnLanguageChanged()
{
    // The title is put together on each call and needs just the signal; the rows and explanations
    // hold finished text and must be filled again.
    emit schermTitelChanged();
    VulSpiegelpunten();
    VulVerbindingen();
    VulEducatieIn();
}

} // namespace vdv
