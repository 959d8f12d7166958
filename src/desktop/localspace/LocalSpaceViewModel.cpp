/*
 * Holds the state behind the local-space screen and moves it between user, workers and exports. A
 * change of place goes through ZetActief to Herbereken, whose worker computes on copies and hands
 * its lists back to the members; SelecteerAzimut then derives the detail texts from those lists.
 * The background picture takes a similar road through its own task. An export first freezes the
 * compass into an image with KompasBeeld, and only that image travels on to the clipboard or to a
 * file. The constructor must have made the commands before a place or picture changes, since those
 * changes refresh them.
 */
#include "desktop/localspace/LocalSpaceViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/base/IsGeannuleerd.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/controls/KompasAchtergrond.h"
#include "desktop/controls/LocalSpaceKompasControl.h"
#include "desktop/dialogen/BestandKiesDialogViewModel.h"
#include "desktop/diensten/BestandOpener.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/diensten/ExportFoutSanering.h"
#include "desktop/kit/BestandsNaam.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/localspace/LocalSpaceEducatieContent.h"
#include "desktop/rapport/ExportBasisViewModel.h"
#include "desktop/rapport/ExportFoutTekst.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/rapport/PdfBestand.h"
#include "desktop/scherm/PlaatsInvoer.h"
#include "desktop/weergave/Converters.h"
#include "desktop/weergave/EducatieRij.h"
#include "infrastructure/places/NullGeoService.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"
#include "localization/plaatsen/Landnamen.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"
#include "localization/relocatie/LocalSpaceRichtingTeksten.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/localspace/LocalSpaceLijnBerekening.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <utility>

namespace vdv {

namespace {

constexpr const char* Tag = "[LocalSpace]";

// The outcome of one worker run, handed over as a whole, so that the directions and the lines on
// the screen come from the same run.
struct Berekening {
    GeoLocation Locatie;
    PuntAzimutLijst Azimuten;
    LocalSpaceLijnLijst Lijnen;
};

QByteArray NaarPng(const QImage& beeld)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // QImage::save reports a failure only by returning false. The throw takes it to the export's
    // failure callback before anything is written to the target.
    if (!beeld.save(&buffer, "PNG")) throw IoFout("PNG coderen mislukt");
    return png;
}

// QByteArray holds plain char, so the range is given as two unsigned pointers, start and start
// plus size. The end follows from the size, so zero bytes inside the PNG do not cut it short.
pdf::PdfBytes AlsBytes(const QByteArray& png)
{
    return pdf::PdfBytes(reinterpret_cast<const std::uint8_t*>(png.constData()),
                         reinterpret_cast<const std::uint8_t*>(png.constData()) + png.size());
}

} // namespace

// ---- Opening ---------------------------------------------------------------------------------

void LocalSpaceViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    // What is thrown in this block reaches the caller through `mislukt`. An opening without a
    // chart, for instance, passes a null chart on to the constructor, which refuses it with
    // ArgumentNullFout.
    try {
        Argumenten a;
        a.Ephemeris = o.Diensten.Geef<IEphemerisService>();
        a.Geo = o.Diensten.GeefAlsEr<IGeoService>();
        a.LijnBerekening = o.Diensten.GeefAlsEr<ILocalSpaceLijnBerekening>();
        // The constructor refuses a null line computation, so a container that has none registered
        // gets the standard one here.
        if (!a.LijnBerekening) a.LijnBerekening = std::make_shared<LocalSpaceLijnBerekening>();
        a.Kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
        if (o.Cache.ActievePosities()) a.Posities = *o.Cache.ActievePosities();
        a.Naam = o.Cache.ActievePersoonNaam();
        if (o.Instellingen) {
            a.Zodiac = o.Instellingen->ZodiacSysteem;
            a.Ayanamsa = o.Instellingen->Ayanamsa;
            a.ZodiacOffset = o.Instellingen->ZodiacOffset;
        }
        a.Sluiten = o.Terug;
        a.Dialogen = &o.Dialogen;
        a.Logger = o.Diensten.GeefAlsEr<ISternwaldLogger>();
        auto vm = MaakScherm<LocalSpaceViewModel>(std::move(a), o.Uitvoerder);
        vm->VolgWielOmgeving(o.Diensten.GeefAlsEr<WielOmgevingPerTaal>());
        // Must come before NaBerekening, which calls back at once when nothing runs: the other way
        // round the screen would appear without its directions. A chart without positions starts
        // no task, so its screen does open at once.
        vm->Herbereken();
        // Shown once the first directions are there (or their failure is on the screen).
        vm->NaBerekening([vm, gebouwd = std::move(gebouwd)](std::exception_ptr) mutable {
            // Read before the braces below, because vm is moved into the result there and could no
            // longer be asked for its title.
            const QString titel = vm->SchermTitel();
            gebouwd(SchermMetTitel{std::move(vm), titel});
        });
    } catch (...) {
        mislukt(std::current_exception());
    }
}

// ---- Construction ----------------------------------------------------------------------------

LocalSpaceViewModel::LocalSpaceViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : WielViewModel(ouder), ephemeris_(std::move(a.Ephemeris)), lijnBerekening_(std::move(a.LijnBerekening)),
      kaart_(std::move(a.Kaart)), posities_(std::move(a.Posities)), zodiac_(a.Zodiac), ayanamsa_(a.Ayanamsa),
      zodiacOffset_(a.ZodiacOffset), sluiten_(std::move(a.Sluiten)), dialogen_(a.Dialogen),
      logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))), klembord_(a.Klembord),
      openBestand_(a.OpenBestand ? std::move(a.OpenBestand)
                                 : [](const std::string& pad) { return BestandOpener::OpenBestand(pad); }),
      taak_(uitvoerder), beeldTaak_(uitvoerder), stappen_(uitvoerder)
{
    // The initialiser list has only moved these pointers. The checks stand before the first use,
    // as the chart is dereferenced just below.
    if (!ephemeris_) throw ArgumentNullFout("ephemeris");
    if (!lijnBerekening_) throw ArgumentNullFout("lijnBerekening");
    if (!kaart_) throw ArgumentNullFout("kaart");
    // An empty name counts as no name: both fall back to the label of the chart.
    naam_ = QTekst(a.Naam && !a.Naam->empty() ? *a.Naam : kaart_->Label);
    geboorteplaats_ = GeoLocation{kaart_->Latitude, kaart_->Longitude, kaart_->Hoogte, kaart_->Plaatsnaam};
    // Starting at the birth place makes IsGerelokaliseerd false, so the reset command begins
    // disabled.
    actief_ = geboorteplaats_;
    detailTekst_ = QTekst(Teksten().LocalSpaceKlikLijnHint());
    taak_.ZetBezigGewijzigd([this](bool) { emit isBezigChanged(); });

    MaakPlaatsInvoer(std::move(a.Geo), uitvoerder);

    educatie_ = new EducatieNiveaus(this);
    educatie_->Vul(LocalSpaceEducatieContent::Astroloog(Teksten().TaalCode()),
                   LocalSpaceEducatieContent::Beginner(Teksten().TaalCode()));

    // The commands must exist before a place can be chosen: KiesLocatie ends in ZetActief, which
    // calls reset_ without a null check.
    MaakCommandos();
}

void LocalSpaceViewModel::MaakPlaatsInvoer(std::shared_ptr<IGeoService> geo, ITaakUitvoerder& uitvoerder)
{
    PlaatsInvoer::Regels regels;
    // Without a places database the field still gets a service object to search with.
    regels.Geo = geo ? std::move(geo) : std::make_shared<NullGeoService>();
    regels.Logger = logger_;
    // The same message twice in a row is not announced again; an empty optional clears it, and
    // PlaatsMelding then gives an empty string.
    regels.Status = [this](std::optional<QString> tekst) {
        if (tekst == plaatsMelding_) return;
        plaatsMelding_ = std::move(tekst);
        emit plaatsMeldingChanged();
    };
    regels.ZoektBijTypen = false;
    regels.WistZoektermNaKeuze = true;
    // Asks for the language code at every call instead of capturing it, so a text made after a
    // language switch is in the new language.
    regels.Tekst = [](const GeoResultaat& p) { return PlaatsResultaatConverter::Convert(p, Teksten().TaalCode()); };
    plaats_ = new PlaatsInvoer(std::move(regels), uitvoerder, this);
    connect(plaats_, &PlaatsInvoer::gekozenChanged, this, [this] {
        // A language switch announces the same choice again: only a new place moves the view.
        if (plaats_->Plaats() && plaats_->Plaats() != gekozen_) KiesLocatie(plaats_->Plaats());
    });
}

void LocalSpaceViewModel::MaakCommandos()
{
    const auto altijd = [](auto werk, QObject* eigenaar) { return new Command(std::move(werk), eigenaar); };
    terug_ = altijd(
        [this](const QVariant&) {
            if (sluiten_) sluiten_();
        },
        this);
    // A missing or null parameter has to become -1 explicitly: QVariant::toInt would give 0, which
    // is the first line of the list.
    selecteer_ =
        altijd([this](const QVariant& p) { SelecteerAzimut(p.isValid() && !p.isNull() ? p.toInt() : -1); }, this);
    // The condition is a function of the active place, so whoever changes actief_ must also
    // refresh this command, as ZetActief does.
    reset_ = new Command([this](const QVariant&) { ResetNaarGeboorteplaats(); }, [this] { return IsGerelokaliseerd(); },
                         this);
    zoomIn_ = altijd([this](const QVariant&) { emit kaartZoomInGevraagd(); }, this);
    zoomUit_ = altijd([this](const QVariant&) { emit kaartZoomUitGevraagd(); }, this);
    naarLocatie_ = altijd([this](const QVariant&) { emit kaartNaarLocatieGevraagd(); }, this);
    kiesAchtergrond_ = altijd(
        [this](const QVariant&) {
            if (dialogen_ == nullptr) return;
            auto kiezer = std::make_shared<BestandKiesDialogViewModel>(
                BestandKiesDialogViewModel::Openen, QTekst(Teksten().LocalSpaceAchtergrondKiezen()),
                std::vector<std::string>{"png", "jpg", "jpeg", "bmp"});
            // The dialog may answer after the screen has gone. The QPointer is null by then and
            // the callback returns without touching the view model.
            QPointer<LocalSpaceViewModel> zelf(this);
            dialogen_->Toon(kiezer, [zelf, kiezer] {
                if (!zelf) return;
                const auto& pad = kiezer->Resultaat();
                // A cancelled dialog, or a path that is not an existing file, leaves the present
                // picture and its display as they are.
                if (!pad || !QFileInfo(QString::fromStdString(*pad)).isFile()) return;
                // The new picture starts at zoom 1, unturned and unshifted, not with the settings
                // made for the one before it.
                zelf->HerstelAchtergrondWeergave();
                zelf->ZetAchtergrondPad(*pad);
            });
        },
        this);
    // Looks at the path, not at the decoded image, so the picture's buttons already work while the
    // file is still being read.
    const auto metBeeld = [this] { return pad_.has_value(); };
    verwijderAchtergrond_ = new Command(
        [this](const QVariant&) {
            ZetAchtergrondPad(std::nullopt);
            HerstelAchtergrondWeergave();
        },
        metBeeld, this);
    draai_ = new Command([this](const QVariant&) { DraaiAchtergrond(); }, metBeeld, this);
    zoomInAchtergrond_ = new Command([this](const QVariant&) { ZoomInAchtergrond(); }, metBeeld, this);
    zoomUitAchtergrond_ = new Command([this](const QVariant&) { ZoomUitAchtergrond(); }, metBeeld, this);
    herstelAchtergrond_ = new Command([this](const QVariant&) { HerstelAchtergrondWeergave(); }, metBeeld, this);
    // Rests on exporteren_ and azimuten_. Code that changes either must call VerversExportCommands
    // afterwards, or the three buttons keep their old state.
    const auto magExporteren = [this] { return !exporteren_ && !azimuten_.empty(); };
    kopieer_ = new Command([this](const QVariant& p) { Exporteer(Export::Kopie, p); }, magExporteren, this);
    opslaan_ = new Command([this](const QVariant& p) { Exporteer(Export::Png, p); }, magExporteren, this);
    pdf_ = new Command([this](const QVariant& p) { Exporteer(Export::Pdf, p); }, magExporteren, this);
}

LocalSpaceViewModel::~LocalSpaceViewModel() = default;

void LocalSpaceViewModel::Dispose(bool disposing)
{
    // The guard keeps a second Dispose from cancelling again. A running export is not cancelled
    // here; its callbacks test their QPointer before they touch the view model.
    if (disposing && !IsDisposed()) {
        taak_.Annuleer();
        beeldTaak_.Annuleer();
        plaats_->Annuleer();
    }
    WielViewModel::Dispose(disposing);
}

// ---- Texts -----------------------------------------------------------------------------------

QString LocalSpaceViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuLocalSpace()) + QStringLiteral(" \u2014 ") + naam_;
}

QString LocalSpaceViewModel::GeboorteplaatsLabel() const
{
    // A birth place without a name is shown by its coordinates with two decimals, latitude first.
    if (!kaart_->Plaatsnaam.empty())
        return QTekst(PlaatsLabelLokalisatie::Vertaal(kaart_->Plaatsnaam, kaart_->Latitude, kaart_->Longitude));
    return QTekst(FormatteerTekst("{0:F2}°, {1:F2}°", kaart_->Latitude, kaart_->Longitude));
}

QString LocalSpaceViewModel::ActievePlaatsLabel() const
{
    // An empty gekozen_ means that the birth place is the active one. For a chosen place the
    // country follows in brackets, which are left out when it has none.
    if (!gekozen_) return GeboorteplaatsLabel();
    const QString naam = PlaatsResultaatConverter::Convert(*gekozen_, Teksten().TaalCode());
    if (gekozen_->Land.empty()) return naam;
    return naam + QStringLiteral(" (") + QTekst(Landnamen::Vertaal(gekozen_->Land)) + QStringLiteral(")");
}

bool LocalSpaceViewModel::IsGerelokaliseerd() const
{
    // The margin of a millionth of a degree is about 11 centimetres of latitude. Only the
    // coordinates count, so finding the birth place through the search does not make the view
    // relocated, even if the name is spelled differently.
    return std::fabs(actief_.Latitude - geboorteplaats_.Latitude) > 1e-6 ||
           std::fabs(actief_.Longitude - geboorteplaats_.Longitude) > 1e-6;
}

void LocalSpaceViewModel::OnLanguageChanged()
{
    emit tekstenChanged();
    // The place has not moved, but its label is translated and has locatieChanged as its
    // notification, so without this signal the old language would remain.
    emit locatieChanged();
    educatie_->Vul(LocalSpaceEducatieContent::Astroloog(Teksten().TaalCode()),
                   LocalSpaceEducatieContent::Beginner(Teksten().TaalCode()));
    // The selection's texts and a shown failure follow the language.
    SelecteerAzimut(geselecteerd_);
}

bool LocalSpaceViewModel::IsLocalSpacePunt(AstroPoint punt)
{
    // Compares the underlying numbers of the enum: 4 is shown, 10 is not. Renumbering AstroPoint
    // would silently change the selection here, and with it the points that Herbereken demands a
    // direction for.
    const int v = static_cast<int>(punt);
    return (v >= 0 && v <= 9) || v == 20 || (v >= 50 && v <= 53);
}

QString LocalSpaceViewModel::KardinaalRichting(double azimut)
{
    const auto namen = Teksten().Windrichtingen();
    // The index below runs from 0 to 15, so a list of names of another length gives a dash instead
    // of a read outside it. A non-finite azimuth cannot be converted to an integer and gets the
    // same dash.
    if (namen.size() != 16 || !std::isfinite(azimut)) return QStringLiteral("—");
    const auto i = static_cast<long long>(std::nearbyint(azimut / 22.5)); // halves to even
    // The remainder is taken twice because % keeps the sign in C++. An azimuth of 350 gives 15.56,
    // rounded to 16 and so index 0, north; -45 gives -2 and so index 14, north-west.
    const auto index = static_cast<std::size_t>(((i % 16) + 16) % 16);
    return QTekst(namen[index]);
}

// ---- The computation -------------------------------------------------------------------------

void LocalSpaceViewModel::Herbereken()
{
    // The positions are set only in the constructor, so a chart without them takes this path each
    // time and never starts a worker.
    if (posities_.empty()) {
        azimuten_ = {};
        lijnen_ = {};
        emit resultaatChanged();
        VerversExportCommands();
        return;
    }
    // Clears the failure of an earlier run before the new one starts, so it does not stay on the
    // screen beside a good result.
    ZetFoutmelding(std::nullopt);
    // The worker gets copies and shared pointers, not `this`: the user may change actief_ while it
    // computes. Only the two callbacks below touch members.
    taak_.Start<Berekening>(
        [eph = ephemeris_, lijnen = lijnBerekening_, moment = kaart_->GeboorteTijdUtc, locatie = actief_,
         posities = posities_, zodiac = zodiac_, ayanamsa = ayanamsa_, offset = zodiacOffset_](std::stop_token ct) {
            const auto alle = eph->BerekenAzimutten(moment, locatie, posities.Vector(), zodiac, ayanamsa, offset, ct);
            std::vector<PuntAzimut> getoond;
            for (const auto& a : alle)
                if (IsLocalSpacePunt(a.Punt) && std::isfinite(a.Azimut) && std::isfinite(a.Hoogte))
                    getoond.push_back(a);
            // A point of the chart without a direction fails the computation by name; it never
            // stands at north.
            std::vector<AstroPoint> ontbrekend;
            for (const auto& p : posities.Vector()) {
                // Only points this screen shows are required. Another point in the chart's
                // positions may lack a direction without failing the computation.
                if (!IsLocalSpacePunt(p.Punt)) continue;
                const bool gevonden =
                    std::any_of(getoond.begin(), getoond.end(), [&](const PuntAzimut& a) { return a.Punt == p.Punt; });
                if (!gevonden) ontbrekend.push_back(p.Punt);
            }
            if (!ontbrekend.empty()) throw OntbrekendePuntenFout(std::move(ontbrekend));
            Berekening b;
            b.Locatie = locatie;
            b.Azimuten = PuntAzimutLijst::Nieuw(std::move(getoond));
            // The lines are made from the filtered list, the same one that becomes azimuten_ and
            // that SelecteerAzimut indexes.
            b.Lijnen = lijnen->Bereken(b.Azimuten, locatie);
            return b;
        },
        [this](Berekening b) {
            azimuten_ = std::move(b.Azimuten);
            lijnen_ = std::move(b.Lijnen);
            emit resultaatChanged();
            // Has to follow the new lists, because an index chosen in the old list may mean
            // another point, or none, in the new one.
            SelecteerAzimut(-1);
            VerversExportCommands();
        },
        [this](std::exception_ptr fout) {
            // A cancelled run is no failure to report. It also leaves the lists alone, since a
            // newer run may be about to fill them.
            if (IsGeannuleerd(fout)) return;
            // The lists of the place before would stand under the new place.
            azimuten_ = {};
            lijnen_ = {};
            emit resultaatChanged();
            SelecteerAzimut(-1);
            VerversExportCommands();
            Fout("[LocalSpace] herberekening mislukt", fout, &AppTekstLeden::LocalSpaceBerekeningMislukt);
        });
}

void LocalSpaceViewModel::NaBerekening(std::function<void(std::exception_ptr)> klaar)
{
    taak_.NaAfloop(std::move(klaar));
}

void LocalSpaceViewModel::Fout(std::string_view regel, std::exception_ptr fout, FoutTekst::Lid tekst)
{
    logger_->Fout(regel, fout);
    // Written out again in the new language after a switch.
    ZetFoutmelding(FoutTekst::Van(fout, tekst));
}

// The one way to change the active place. The location and the search result behind it are set
// together before the signal, because the label reads gekozen_ while the reset condition and the
// map point read actief_.
void LocalSpaceViewModel::ZetActief(GeoLocation locatie, std::optional<GeoResultaat> gekozen)
{
    actief_ = std::move(locatie);
    gekozen_ = std::move(gekozen);
    emit locatieChanged();
    reset_->VerversKanUitvoeren();
    Herbereken();
}

void LocalSpaceViewModel::KiesLocatie(const std::optional<GeoResultaat>& plaats)
{
    if (!plaats) return;
    // A place from the search is computed at height 0.0; the birth place keeps the height stored
    // with its chart.
    ZetActief(GeoLocation{plaats->Latitude, plaats->Longitude, 0.0, plaats->Name}, plaats);
}

void LocalSpaceViewModel::ResetNaarGeboorteplaats()
{
    ZetActief(geboorteplaats_, std::nullopt);
}

// Derives the detail texts from the current list and language, and announces them even when the
// index is unchanged. That is why a language switch can call it with the present selection to have
// them rewritten.
void LocalSpaceViewModel::SelecteerAzimut(int index)
{
    const auto& lijst = azimuten_.Vector();
    // An index outside the list becomes -1, no selection: with 15 directions that holds for 15 as
    // well as for -3. The hint then takes the place of the description.
    if (index < 0 || static_cast<std::size_t>(index) >= lijst.size()) index = -1;
    geselecteerd_ = index;
    const auto& t = Teksten();
    if (index < 0) {
        detailKop_.clear();
        detailTekst_ = QTekst(t.LocalSpaceKlikLijnHint());
    } else {
        const PuntAzimut& a = lijst[static_cast<std::size_t>(index)];
        // The format writes no plus sign of its own, so it is added for heights from 0 up; a
        // negative height brings its minus. So 12.3 reads "+12.3°" with the text for above the
        // horizon, and exactly 0 counts as above.
        const std::string hoogte =
            a.Hoogte >= 0 ? FormatteerTekst("+{0:F1}° (", a.Hoogte) + std::string(t.LocalSpaceBovenHorizon()) + ")"
                          : FormatteerTekst("{0:F1}° (", a.Hoogte) + std::string(t.LocalSpaceOnderHorizon()) + ")";
        // Joins point, azimuth with compass name, and height. An azimuth of 137.0 gives 6.09,
        // rounded to index 6, so "137.0°" is followed by the name for south-east.
        detailKop_ = QTekst(AstroTeksten::PuntNaam(a.Punt, t) + "  ·  " + FormatteerTekst("{0:F1}° ", a.Azimut)) +
                     KardinaalRichting(a.Azimut) + QTekst("  ·  " + hoogte);
        detailTekst_ = QTekst(LocalSpaceRichtingTeksten::Omschrijving(a.Punt));
    }
    emit selectieChanged();
}

// ---- Display options -------------------------------------------------------------------------

void LocalSpaceViewModel::SetProjectie(int projectie)
{
    // Any value other than 1 becomes the flat map, so projectie_ holds only 0 or 1.
    projectie = projectie == 1 ? 1 : 0;
    if (projectie == projectie_) return;
    projectie_ = projectie;
    emit weergaveChanged();
}

void LocalSpaceViewModel::SetToonHulpringen(bool aan)
{
    if (aan == hulpringen_) return;
    hulpringen_ = aan;
    emit weergaveChanged();
}

void LocalSpaceViewModel::SetAantalKompasrichtingen(int n)
{
    // Only 8 and 16 exist: 8 or less gives 8, while 9 or 12 gives 16.
    n = n < 9 ? 8 : 16;
    if (n == richtingen_) return;
    richtingen_ = n;
    emit weergaveChanged();
}

// ---- The background picture ------------------------------------------------------------------

void LocalSpaceViewModel::ZetAchtergrondPad(std::optional<std::string> pad)
{
    // An empty path means no picture, so a filled pad_ always holds text and the decoder is not
    // started for nothing.
    if (pad && pad->empty()) pad.reset();
    pad_ = std::move(pad);
    // The old image goes at once, not when the new one is ready. Until decoding succeeds
    // HeeftAchtergrond is true while Achtergrond is null, and an export made in that time carries
    // no picture.
    beeld_.reset();
    emit achtergrondChanged();
    for (Command* c : {verwijderAchtergrond_, draai_, zoomInAchtergrond_, zoomUitAchtergrond_, herstelAchtergrond_})
        c->VerversKanUitvoeren();
    if (!pad_) {
        // Without this a decoding still under way could bring back the picture that was just
        // removed.
        beeldTaak_.Annuleer();
        return;
    }
    beeldTaak_.Start<KompasBeeldPtr>(
        [pad = *pad_](std::stop_token) {
            return std::make_shared<const QImage>(KompasAchtergrond::DecodeerGeschaald(pad));
        },
        [this](KompasBeeldPtr beeld) {
            beeld_ = std::move(beeld);
            emit achtergrondChanged();
        },
        [this](std::exception_ptr fout) {
            if (IsGeannuleerd(fout)) return;
            Fout("[LocalSpace] achtergrond laden mislukt", fout, &AppTekstLeden::LocalSpaceAchtergrondLadenMislukt);
        });
}

void LocalSpaceViewModel::ZetAchtergrondWeergave(double zoom, double offsetX, double offsetY, double rotatie)
{
    // Zoom, shift and turn all change through here, so a reset of the four gives one signal, and
    // an unchanged set gives none.
    if (zoom == zoom_ && offsetX == offsetX_ && offsetY == offsetY_ && rotatie == rotatie_) return;
    zoom_ = zoom;
    offsetX_ = offsetX;
    offsetY_ = offsetY;
    rotatie_ = rotatie;
    emit achtergrondWeergaveChanged();
}

void LocalSpaceViewModel::SetAchtergrondTransparantie(double v)
{
    // Tested before the clamp, because NaN compares false with both limits and would pass through
    // std::clamp unchanged.
    if (!std::isfinite(v)) return;
    v = std::clamp(v, 0.0, 1.0);
    if (v == transparantie_) return;
    transparantie_ = v;
    emit achtergrondWeergaveChanged();
}

void LocalSpaceViewModel::SetAchtergrondZoom(double v)
{
    // Zoom is ignored while there is no picture, and otherwise kept between MinAchtergrondZoom and
    // MaxAchtergrondZoom, whether it comes from a property or from the zoom steps.
    if (!pad_ || !std::isfinite(v)) return;
    ZetAchtergrondWeergave(std::clamp(v, MinAchtergrondZoom, MaxAchtergrondZoom), offsetX_, offsetY_, rotatie_);
}

void LocalSpaceViewModel::verschuifAchtergrond(double offsetX, double offsetY)
{
    // A finite shift is taken as given, without limits: it replaces the old offsets and is not
    // added to them.
    if (!pad_ || !std::isfinite(offsetX) || !std::isfinite(offsetY)) return;
    ZetAchtergrondWeergave(zoom_, offsetX, offsetY, rotatie_);
}

void LocalSpaceViewModel::DraaiAchtergrond()
{
    // Quarter turns that wrap round: 270 plus 90 gives 360, which fmod brings back to 0.
    ZetAchtergrondWeergave(zoom_, offsetX_, offsetY_, std::fmod(rotatie_ + 90.0, 360.0));
}

void LocalSpaceViewModel::ZoomInAchtergrond()
{
    // Steps multiply, so in and out cancel each other except at a limit: 9.5 times 1.15 is 10.925,
    // clamped to 10, and one step out from there gives about 8.7.
    SetAchtergrondZoom(zoom_ * AchtergrondZoomStap);
}

void LocalSpaceViewModel::ZoomUitAchtergrond()
{
    SetAchtergrondZoom(zoom_ / AchtergrondZoomStap);
}

void LocalSpaceViewModel::HerstelAchtergrondWeergave()
{
    // Goes past SetAchtergrondZoom, which refuses without a picture, because the remove command
    // calls this after the path is gone. The transparency is kept.
    ZetAchtergrondWeergave(1.0, 0.0, 0.0, 0.0);
}

// ---- Exports ---------------------------------------------------------------------------------

QImage LocalSpaceViewModel::KompasBeeld(QSizeF maat) const
{
    // Collects every setting the drawing needs in one value, so RenderPaneel works without the
    // view model or the control on the screen.
    KompasMomentopname b;
    b.Azimuten = azimuten_;
    b.ToonHulpringen = hulpringen_;
    b.Richtingen = richtingen_;
    b.Achtergrond = beeld_;
    b.Transparantie = transparantie_;
    b.Rotatie = rotatie_;
    b.Zoom = zoom_;
    b.OffsetX = offsetX_;
    b.OffsetY = offsetY_;
    b.Breedte = static_cast<float>(maat.width());
    b.Hoogte = static_cast<float>(maat.height());
    b.Kardinalen = LocalSpaceKompasControl::Kardinalen(Teksten());
    b.HeleGraden = [](double a) { return GraadOpmaak::HeleGraden(a); };
    // Before VolgWielOmgeving has supplied the surroundings there are no fonts to pass, and the
    // snapshot keeps its own default.
    if (auto* omgeving = wielOmgeving()) b.Lettertypen = omgeving->Context()->Lettertypen;
    return LocalSpaceKompasTekening::RenderPaneel(b);
}

void LocalSpaceViewModel::ZetExporteren(bool aan)
{
    if (aan == exporteren_) return;
    exporteren_ = aan;
    emit isExporterenChanged();
    // The export commands depend on this flag, so they are refreshed each time it changes.
    VerversExportCommands();
}

void LocalSpaceViewModel::VerversExportCommands()
{
    for (Command* c : {kopieer_, opslaan_, pdf_}) c->VerversKanUitvoeren();
}

void LocalSpaceViewModel::ZetStatus(QString tekst)
{
    if (tekst == status_) return;
    status_ = std::move(tekst);
    emit statusTekstChanged();
}

void LocalSpaceViewModel::Exporteer(Export soort, const QVariant& maatWaarde)
{
    const QSizeF maat = maatWaarde.toSizeF();
    // A parameter that holds no size converts to an invalid QSizeF of -1 by -1 and is refused
    // here. Written as "not greater than zero", the test also stops NaN.
    if (exporteren_ || !(maat.width() > 0) || !(maat.height() > 0)) return;
    // The picture of the moment of the click: a setting changed while the dialog is open
    // does not reach the file.
    const QImage beeld = KompasBeeld(maat);
    ZetStatus({});
    ZetFoutmelding(std::nullopt);
    QPointer<LocalSpaceViewModel> zelf(this);
    if (soort == Export::Kopie) {
        // Set before the clipboard is called, as the copy can end in two ways, the callback or the
        // catch below, and both switch it off again.
        ZetExporteren(true);
        try {
            ClipboardHelper::SetImage(
                beeld,
                [zelf](bool gelukt) {
                    if (!zelf) return;
                    zelf->ZetExporteren(false);
                    if (gelukt)
                        zelf->ZetStatus(QTekst(Teksten().StatusGekopieerd()));
                    else
                        zelf->ZetFoutmelding(FoutTekst(&AppTekstLeden::LocalSpaceKompasKlembordMislukt));
                },
                {}, klembord_ != nullptr ? klembord_ : ClipboardHelper::Get());
        } catch (...) {
            ZetExporteren(false);
            Fout("[LocalSpace] Kompas kopiëren mislukt", std::current_exception(),
                 &AppTekstLeden::LocalSpaceKompasKlembordMislukt);
        }
        return;
    }
    if (dialogen_ == nullptr) return;
    const bool isPdf = soort == Export::Pdf;
    const auto& t = Teksten();
    auto kiezer = std::make_shared<BestandKiesDialogViewModel>(
        BestandKiesDialogViewModel::Opslaan,
        QTekst(isPdf ? t.LocalSpaceKompasPdfTitel() : t.TitelSchermafdrukOpslaan()),
        std::vector<std::string>{isPdf ? "pdf" : "png"},
        BestandsNaam::Voorstel(naam_, QTekst(t.BestandsnaamKompas()),
                               isPdf ? QStringLiteral("pdf") : QStringLiteral("png")));
    // Busy from the moment the dialog opens, so no second export can start behind it. Each end of
    // this path has to clear the flag: a cancelled dialog, a written file and a failure.
    ZetExporteren(true);
    dialogen_->Toon(kiezer, [zelf, kiezer, beeld, isPdf] {
        if (!zelf) return;
        const auto pad = kiezer->Resultaat();
        if (!pad) {
            zelf->ZetExporteren(false);
            return;
        }
        const std::string regel =
            isPdf ? "[LocalSpace] Kompas PDF-export mislukt: " : "[LocalSpace] Kompas opslaan mislukt: ";
        // The worker uses only what it captured: the image, the path and the title, which is
        // converted here before the step starts. It does not reach back into the view model.
        zelf->stappen_.Voer(
            [beeld, pad = *pad, isPdf, titel = StdTekst(zelf->naam_)](std::stop_token) {
                // Both kinds start from the same PNG bytes: the PDF gets them as its picture, the
                // PNG file is exactly these bytes.
                const pdf::PdfBytes png = AlsBytes(NaarPng(beeld));
                if (isPdf)
                    ParvekPdfExportService::GenereerAfbeeldingPdf(pad, png, titel);
                else
                    PdfBestand::SchrijfAtomisch(std::filesystem::path(pad), png);
            },
            [zelf, pad = *pad, isPdf] {
                if (!zelf) return;
                zelf->ZetExporteren(false);
                zelf->ZetStatus(QTekst(FormatteerTekst(Teksten().LocalSpaceKompasOpgeslagen(), pad)));
                if (!isPdf) return;
                // The PDF has been written and reported as saved by now, so an exception while
                // opening it is only logged and does not turn the export into a failure on the
                // screen.
                try {
                    zelf->openBestand_(pad);
                } catch (...) {
                    zelf->logger_->Fout("[LocalSpace] PDF openen mislukt: " +
                                            ExportFoutSanering::SaneerExportFoutBericht(std::current_exception(), pad),
                                        nullptr);
                }
            },
            [zelf, pad = *pad, regel](std::exception_ptr fout) {
                if (!zelf) return;
                // Comes first, so the buttons are released before the failure is logged and shown,
                // and the user can try again.
                zelf->ZetExporteren(false);
                zelf->logger_->Fout(regel + ExportFoutSanering::SaneerExportFoutBericht(fout, pad), fout);
                // A file the system would not write is named with the system's reason.
                zelf->ZetFoutmelding(ExportFoutTekst::Als(fout, &AppTekstLeden::LocalSpaceKompasExportMislukt));
            });
    });
}

} // namespace vdv
