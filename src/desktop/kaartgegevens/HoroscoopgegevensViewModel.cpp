/*
 * Takes a snapshot of the active chart, has its astronomy worked out in the background, and turns
 * the kept numbers into the texts and table rows that the screen binds to. Open collects
 * everything in one Argumenten; the work reads copies of its input, and the continuation adds the
 * results and moves the whole into the constructor. From then on the numbers stay fixed: a
 * language switch runs only the two filling methods again, without the ephemeris. The constructor
 * also accepts a missing moment, wheel or name and fills the gap itself, so it can be used without
 * Open.
 */
#include "desktop/kaartgegevens/HoroscoopgegevensViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/Fouten.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Format.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/models/entiteiten/Radix.h"
#include "desktop/diensten/ChartFactory.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/kaartgegevens/HoroscoopgegevensEducatieContent.h"
#include "desktop/kaartgegevens/HuisRij.h"
#include "desktop/kaartgegevens/KaartgegevensOpmaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/weergave/DispositorViewModel.h"
#include "desktop/weergave/EducatieRij.h"
#include "desktop/weergave/GebeurtenisRijen.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"

#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

std::string TijdTekst(const DateTime& tijd)
{
    return DatumOpmaak::DatumTijd(tijd, true);
}

// Searches the full list of positions, so a point hidden in the wheel still shows its longitude
// here; a point that was not computed gives a dash.
QString LengteOfStreep(const std::vector<PuntPositie>& posities, AstroPoint punt)
{
    const auto p = PuntPositieExtensions::FindByPunt(posities, punt);
    return QTekst(p ? GraadOpmaak::LengteInTeken(p->Longitude) : std::string("\u2014"));
}

} // namespace

void HoroscoopgegevensViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!kaart) throw ArgumentNullFout("kaart");
    // These checks throw straight out of Open, before any step is started, and so do not pass
    // through mislukt.
    if (!o.Cache.ActievePosities() || !o.Cache.ActieveHuizen()) throw ArgumentNullFout("posities");
    // A copy: a later change of the zodiac, ayanamsa or house system does not reach a screen that
    // is already opening or open.
    const AppSettings instellingen = o.Instellingen ? *o.Instellingen : AppSettings{};

    Argumenten a;
    // The chart itself is copied too, so the worker thread never reads the Radix that the rest of
    // the program may be changing.
    a.Invoer.Kaart = std::make_shared<const Radix>(*kaart);
    a.Invoer.Posities = o.Cache.ActievePosities()->Vector();
    a.Invoer.Asc = o.Cache.ActieveAsc();
    a.Invoer.Mc = o.Cache.ActieveMc();
    a.Invoer.Zodiac = instellingen.ZodiacSysteem;
    a.Invoer.AyanamsaKeuze = instellingen.Ayanamsa;
    a.Invoer.ZodiacOffset = instellingen.ZodiacOffset;
    a.Invoer.Ephemeris = ChartFactory::Uit(o.Diensten).Ephemeris;
    a.Huizen = *o.Cache.ActieveHuizen();
    a.Naam = o.Cache.ActievePersoonNaam();
    a.HuisSysteem = instellingen.HuisSysteem;
    a.Terug = o.Terug;
    a.Tijdzones = KaartTijdzoneBron::Uit(o.Diensten);
    // Without an active wheel both pointers stay null: HeeftWiel is then false and the constructor
    // puts in default display settings.
    if (const auto chart = o.Cache.ActieveWiel()) {
        a.WielData = chart->RenderData;
        a.DisplaySettings = chart->DisplaySettings;
    }
    // Shared, because a std::function needs a copyable callable and the continuation, a const
    // lambda, must still be able to move the contents out.
    auto argumenten = std::make_shared<Argumenten>(std::move(a));
    struct Uitkomst {
        KaartgegevensAstronomie Astronomie;
        KaartTijd Tijd;
    };
    // The work captures copies of Invoer and Tijdzones instead of argumenten, which belongs to the
    // continuation alone once the step has started.
    o.Stappen.Voer<Uitkomst>(
        [invoer = argumenten->Invoer, tijdzones = argumenten->Tijdzones](std::stop_token stop) {
            return Uitkomst{KaartgegevensBerekening::Bereken(invoer, stop),
                            KaartTijdzoneBron::KaartMoment(*invoer.Kaart, tijdzones)};
        },
        [argumenten, gebouwd, wiel = o.Diensten.GeefAlsEr<WielOmgevingPerTaal>()](Uitkomst uitkomst) {
            // Tijd is filled in before construction, so the constructor does not work the moment
            // out again on the user-interface thread.
            argumenten->Astronomie = std::move(uitkomst.Astronomie);
            argumenten->Tijd = std::move(uitkomst.Tijd);
            // Leaves argumenten moved from, so this handler can build a screen only once.
            auto vm = MaakScherm<HoroscoopgegevensViewModel>(std::move(*argumenten));
            vm->VolgWielOmgeving(wiel);
            // Read before the next statement: a braced list is evaluated left to right, so there
            // vm would already have been given away.
            const QString titel = vm->SchermTitel();
            gebouwd(SchermMetTitel{std::move(vm), titel});
        },
        [mislukt](std::exception_ptr fout) { mislukt(fout); });
}

// The lists, the statistics, the explanations and the command get this object as their Qt parent,
// which deletes them; the raw pointers own nothing.
HoroscoopgegevensViewModel::HoroscoopgegevensViewModel(Argumenten a, QObject* ouder)
    : WielViewModel(ouder), invoer_(std::move(a.Invoer)), astronomie_(std::move(a.Astronomie)),
      cusps_(std::move(a.Huizen)), huisSysteem_(a.HuisSysteem), terug_(std::move(a.Terug)),
      wielData_(std::move(a.WielData)), displaySettings_(std::move(a.DisplaySettings)),
      planeten_(new WaardeLijst(this)), huizen_(new WaardeLijst(this)), statistiek_(new DispositorViewModel(this)),
      educatie_(new EducatieNiveaus(this))
{
    // Tests the member, since a.Invoer has been moved from by now. The next line dereferences the
    // chart, which is why tijd_ is set in the body and not in the initialiser list.
    if (!invoer_.Kaart) throw ArgumentNullFout("kaart");
    tijd_ = a.Tijd ? std::move(*a.Tijd) : KaartTijdzoneBron::KaartMoment(*invoer_.Kaart, a.Tijdzones);
    // Must come before VulTeksten, which dereferences the settings for each point.
    if (!displaySettings_) displaySettings_ = std::make_shared<const ChartDisplaySettings>();
    // Only a missing name falls back to the label; an empty one is kept. The text is set once and
    // does not follow the language.
    naam_ = QTekst(a.Naam ? *a.Naam : invoer_.Kaart->Label);
    terugCommand_ = new Command(
        [this](const QVariant&) {
            if (terug_) terug_();
        },
        this);
    VulTeksten();
    // Gets the positions unfiltered, including points that have no row in the table.
    statistiek_->Bereken(invoer_.Posities, cusps_.Vector(), invoer_.Asc, invoer_.Mc);
    VulEducatieIn();
}

HoroscoopgegevensViewModel::~HoroscoopgegevensViewModel() = default;

QString HoroscoopgegevensViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuHoroscoopgegevens()) + QStringLiteral(" \u2014 ") + naam_;
}

bool HoroscoopgegevensViewModel::IsZichtbaarInWiel(AstroPoint punt) const
{
    // Relies on the four angles having consecutive values in AstroPoint, from Ascendant to
    // ImumCoeli; a point inserted between them would lose its row too.
    const int waarde = static_cast<int>(punt);
    if (waarde >= static_cast<int>(AstroPoint::Ascendant) && waarde <= static_cast<int>(AstroPoint::ImumCoeli))
        return false;
    return displaySettings_->IsPuntZichtbaar(punt);
}

// Rebuilds every translated text and both tables from the kept numbers and signals once at the
// end, so that bindings never read a mix of two languages.
void HoroscoopgegevensViewModel::VulTeksten()
{
    using B = KaartgegevensBerekening;
    using O = KaartgegevensOpmaak;
    const IAppStrings& t = Teksten();
    const Radix& kaart = *invoer_.Kaart;
    const KaartgegevensAstronomie& a = astronomie_;
    const Cultuur& cultuur = Cultuur::Huidig();

    plaats_ = QTekst(PlaatsLabelLokalisatie::Vertaal(kaart.Plaatsnaam, kaart.Latitude, kaart.Longitude));
    horoscooptype_ = QTekst(AstroTeksten::ChartTypeNaam(kaart.Type, t));
    datumLokaal_ = QTekst(TijdTekst(tijd_.Wandklok) + " " + tijd_.Afkorting);
    gmt_ = QTekst(TijdTekst(tijd_.Utc()));
    breedtegraad_ = QTekst(GraadOpmaak::Breedtegraad(kaart.Latitude));
    lengtegraad_ = QTekst(GraadOpmaak::Lengtegraad(kaart.Longitude));
    huissysteem_ = QTekst(AstroTeksten::HuisSysteemNaam(huisSysteem_));
    // Sidereal time and RAMC are one angle in two units: a Greenwich time of 80° at 10° east gives
    // a RAMC of 90° and a sidereal time of 06:00:00.
    sterrentijd_ = QTekst(O::FormatUren(B::LokaleSterrentijdUren(a.GstGraden, kaart.Longitude)));
    ramc_ = QTekst(FormatteerGetal(B::Ramc(a.GstGraden, kaart.Longitude), "F10", cultuur));
    julianDay_ = QTekst(FormatteerGetal(a.JulianDag, "F8", cultuur));
    vertex_ = LengteOfStreep(invoer_.Posities, AstroPoint::Vertex);
    eastPoint_ = LengteOfStreep(invoer_.Posities, AstroPoint::EastPoint);

    std::vector<HuisCusp> cusps = cusps_.Vector();
    // Sorts a copy; cusps_ keeps the order in which it came, and that is what BepaalHuis and the
    // statistics receive.
    std::stable_sort(cusps.begin(), cusps.end(), [](const HuisCusp& x, const HuisCusp& y) { return x.Huis < y.Huis; });
    std::vector<HuisRij> huizen;
    huizen.reserve(cusps.size());
    for (const HuisCusp& c : cusps) {
        const auto [klassiek, modern] = O::HuisHeersers(c.Longitude);
        huizen.push_back(HuisRij{c.Huis, QTekst(O::FormatLengte(c.Longitude)), QTekst(O::TekenSymbool(c.Longitude)),
                                 QTekst(B::BerekITjing(c.Longitude)), QTekst(klassiek), QTekst(modern)});
    }

    // Points into invoer_.Posities, which must not change while these pointers are in use.
    std::vector<const PuntPositie*> zichtbaar;
    for (const PuntPositie& p : invoer_.Posities)
        if (IsZichtbaarInWiel(p.Punt)) zichtbaar.push_back(&p);
    // The row order follows the enum values, not the order in which the points were computed.
    std::stable_sort(zichtbaar.begin(), zichtbaar.end(), [](const PuntPositie* x, const PuntPositie* y) {
        return static_cast<int>(x->Punt) < static_cast<int>(y->Punt);
    });
    // The Sun sets the bounds: its own ecliptic latitude of a fraction of an arc-second can take
    // its declination a hair past the obliquity at a solstice, which is no out of bounds.
    const auto buitenGrenzen = [&](AstroPoint punt, double d) {
        // With an obliquity of 23.44°, a declination of -24.5° is marked and one of exactly 23.44°
        // is not. NaN compares false and so gets no mark.
        return punt != AstroPoint::Zon && std::abs(d) > a.Obliquiteit;
    };
    std::vector<PlanetRij> planeten;
    planeten.reserve(zichtbaar.size() + 2);
    for (const PuntPositie* p : zichtbaar) {
        // House 0 means that no cusp arc holds the longitude; the cell is then left empty.
        const int huis = B::BepaalHuis(cusps_.Vector(), p->Longitude);
        // Every position has its declination: Bereken works them out for the whole list.
        const double d = a.DeclinatieVan(p->Punt).value_or(std::nan(""));
        // Many neighbouring arguments are QStrings, so a swapped pair would still compile. The
        // ecliptic latitude borrows the declination's text form.
        planeten.emplace_back(p->Punt, QTekst(AstroTeksten::PuntWeergaveNaam(p->Punt, t)),
                              QTekst(AstroTeksten::PuntSymbool(p->Punt)), QTekst(O::FormatLengte(p->Longitude)),
                              QTekst(O::TekenSymbool(p->Longitude)), huis > 0 ? QString::number(huis) : QString(),
                              p->IsRetrograde() ? QStringLiteral("R") : QString(), QTekst(O::FormatDecl(d)),
                              buitenGrenzen(p->Punt, d), QTekst(O::FormatDecl(p->Latitude)),
                              QTekst(B::BerekITjing(p->Longitude)));
    }
    // Asks the display settings directly, because IsZichtbaarInWiel refuses the angles outright.
    // The house is a given text, and the retrograde and latitude cells stay empty.
    const auto hoek = [&](AstroPoint punt, const char* symbool, double lengte, double d, const char* huis) {
        if (!displaySettings_->IsPuntZichtbaar(punt)) return;
        planeten.emplace_back(punt, QTekst(AstroTeksten::PuntNaam(punt, t)), QString::fromLatin1(symbool),
                              QTekst(O::FormatLengte(lengte)), QTekst(O::TekenSymbool(lengte)),
                              QString::fromLatin1(huis), QString(), QTekst(O::FormatDecl(d)), buitenGrenzen(punt, d),
                              QString(), QTekst(B::BerekITjing(lengte)));
    };
    hoek(AstroPoint::Ascendant, "Asc", invoer_.Asc, a.DeclinatieAsc, "1");
    hoek(AstroPoint::Midhemel, "MC", invoer_.Mc, a.DeclinatieMc, "10");

    // The list objects stay the same and only their contents are replaced, since QML reads
    // planeten and huizen as CONSTANT properties.
    planeten_->Vervang(WaardeLijst::Van(planeten));
    huizen_->Vervang(WaardeLijst::Van(huizen));
    emit gegevensChanged();
}

void HoroscoopgegevensViewModel::OnLanguageChanged()
{
    VulTeksten();
    VulEducatieIn();
}

void HoroscoopgegevensViewModel::VulEducatieIn()
{
    const std::string_view taal = Teksten().TaalCode();
    educatie_->Vul(HoroscoopgegevensEducatieContent::Astroloog(taal), HoroscoopgegevensEducatieContent::Beginner(taal));
}

} // namespace vdv
