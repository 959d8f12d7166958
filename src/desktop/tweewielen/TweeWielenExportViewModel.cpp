/*
 * Keeps the choices for a PDF page of two chart wheels, shows a preview of it and writes it to a
 * file the user picks. A changed choice emits optiesChanged, which requests a new preview; the
 * request for a preview also stores the choices in the settings. An export runs as a chain through
 * stappen_: pick a path, store the choices, make the file, report the result. Preview and export
 * take their input from the same builder methods, so a choice added there reaches both.
 */
#include "desktop/tweewielen/TweeWielenExportViewModel.h"

#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/serialization/VededuveziJsonContext.h"
#include "desktop/diensten/ExportFoutSanering.h"
#include "desktop/kit/BestandsNaam.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/rapport/ExportFoutTekst.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>

namespace vdv {

namespace {

// The position in this array is what schemaIndex_ holds, and wielSchemaNamen lists its names in
// the same order. A scheme added or moved here must be added or moved there too.
constexpr std::array<std::string_view, 5> schemaCodes{"print", "huidig", "licht", "neutraal", "zwartwit"};

// Gives the position of a stored code, so "licht" gives 2. A missing or unknown code gives 0,
// which is "print".
int SchemaIndex(const std::optional<std::string>& code)
{
    for (std::size_t i = 0; i < schemaCodes.size(); ++i)
        if (code && *code == schemaCodes[i]) return static_cast<int>(i);
    return 0;
}

TweeWielenExportInstellingen Opgeslagen(const AppSettingsService& instellingen)
{
    const auto s = instellingen.Huidig();
    return s->TweeWielenExport.value_or(TweeWielenExportInstellingen{});
}

bool HeeftBedrijf(const AppSettingsService& instellingen)
{
    const auto s = instellingen.Huidig();
    return s->Bedrijfsgegevens && s->Bedrijfsgegevens->HeeftGegevens();
}

// Rounds to the nearest whole number, halves away from zero: 12.5 is shown as 13. Only the text is
// rounded, the choice keeps its fraction.
QString ZonderDecimalen(double waarde)
{
    return QString::number(static_cast<long long>(std::llround(waarde)));
}

// A layer set of its own, without the listeners of the one it copies.
std::shared_ptr<LayerVisibility> EigenLagen(const std::shared_ptr<LayerVisibility>& bron)
{
    // The values are copied layer by layer through VDV_LAGEN, so a layer added to that list is
    // copied as well. Without a source the set keeps its defaults.
    auto lagen = std::make_shared<LayerVisibility>();
    if (!bron) return lagen;
#define VDV_KOPIEER_LAAG(Naam, standaard) lagen->Zet##Naam(bron->Naam());
    VDV_LAGEN(VDV_KOPIEER_LAAG)
#undef VDV_KOPIEER_LAAG
    return lagen;
}

} // namespace

std::span<const std::string_view> TweeWielenExportViewModel::SchemaCodes()
{
    return schemaCodes;
}

TweeWielenExportViewModel::TweeWielenExportViewModel(Argumenten argumenten,
                                                     std::shared_ptr<AppSettingsService> instellingen,
                                                     std::shared_ptr<ISternwaldLogger> logger,
                                                     ITaakUitvoerder& uitvoerder, QObject* ouder)
    : ExportBasisViewModel(uitvoerder, logger, "[PdfVoorvertoning] TweeWielenVoorvertoning mislukt", ouder),
      a_(std::move(argumenten)), instellingen_(std::move(instellingen)),
      logger_(NullSternwaldLogger::OfNull(std::move(logger))), stappen_(uitvoerder),
      k_(instellingen_ ? Opgeslagen(*instellingen_) : TweeWielenExportInstellingen{}),
      verschil_(k_, VededuveziJsonContext::TweeWielenExportInstellingen())
{
    // The initializer list runs before this check, which is why k_ tests instellingen_ for null
    // itself: otherwise a null would be dereferenced before this exception could be thrown.
    if (!instellingen_) throw ArgumentNullFout("instellingen");
    schemaIndex_ = SchemaIndex(k_.KleurSchemaCode);
    bedrijf_ = HeeftBedrijf(*instellingen_);
    // Company details that are not there cannot be shown, whatever was stored.
    if (!bedrijf_) k_.ToonBedrijfsgegevens = false;

    // The size commands go through the setters, so a step that leaves the value as it was emits
    // nothing and asks for no new preview.
    wielGroter_ = new Command([this](const QVariant&) { setWielGroottePt(WielMaat().Groter(k_.WielGroottePt)); }, this);
    wielKleiner_ =
        new Command([this](const QVariant&) { setWielGroottePt(WielMaat().Kleiner(k_.WielGroottePt)); }, this);
    symboolGroter_ =
        new Command([this](const QVariant&) { setSymboolGrootte(SymboolMaat().Groter(k_.SymboolGrootte)); }, this);
    symboolKleiner_ =
        new Command([this](const QVariant&) { setSymboolGrootte(SymboolMaat().Kleiner(k_.SymboolGrootte)); }, this);
    tekenGroter_ = new Command([this](const QVariant&) { setTekenGrootte(TekenMaat().Groter(k_.TekenGrootte)); }, this);
    tekenKleiner_ =
        new Command([this](const QVariant&) { setTekenGrootte(TekenMaat().Kleiner(k_.TekenGrootte)); }, this);
    // The condition depends on exportBezig_, so ZetExportBezig has to make the command evaluate it
    // again after each change.
    exporteer_ = new Command([this](const QVariant&) { ExporteerPdf(); },
                             [this] { return a_.Platform != nullptr && !exportBezig_; }, this);
    terug_ = new Command(
        [this](const QVariant&) {
            // SlaKeuzesOp calls its function after a failure too, so an error in storing the
            // choices does not keep the user on this screen.
            SlaKeuzesOp([this] {
                if (a_.OnTerug) a_.OnTerug();
            });
        },
        this);

    // Every change of a choice makes the page anew once the choices have come to rest.
    connect(this, &TweeWielenExportViewModel::optiesChanged, this, [this] { VraagVoorvertoning(); });
    // The first preview is asked for here, because no choice has changed yet to trigger one.
    VraagVoorvertoning();
}

TweeWielenExportViewModel::~TweeWielenExportViewModel() = default;

void TweeWielenExportViewModel::Dispose(bool disposing)
{
    // The callbacks of the steps hold this, so running steps are cancelled before the base class
    // is disposed.
    if (disposing) stappen_.AnnuleerAlles();
    ExportBasisViewModel::Dispose(disposing);
}

QString TweeWielenExportViewModel::SchermTitel() const
{
    return QStringLiteral("Sternwald — ") + QTekst(Teksten().TweeWielenExportTitel());
}

QStringList TweeWielenExportViewModel::wielSchemaNamen() const
{
    const IAppStrings& t = Teksten();
    return {QTekst(t.WielSchemaAfdrukken()), QTekst(t.WielSchemaHuidig()), QTekst(t.WielSchemaLicht()),
            QTekst(t.WielSchemaNeutraal()), QTekst(t.WielSchemaZwartWit())};
}

void TweeWielenExportViewModel::OnLanguageChanged()
{
    // The names follow the language; the chosen scheme stays the one of the same code.
    emit schermTitelChanged();
    if (status_.Vernieuw()) emit statusTekstChanged();
}

void TweeWielenExportViewModel::setWielSchemaIndex(int index)
{
    // An index outside 0 to 4, such as the -1 of a list without a selection, leaves the scheme as
    // it is.
    if (index < 0 || index >= static_cast<int>(schemaCodes.size()) || index == schemaIndex_) return;
    schemaIndex_ = index;
    emit optiesChanged();
}

// The setters take what they are given; only the steps keep to the bounds.
void TweeWielenExportViewModel::setWielGroottePt(int pt)
{
    if (pt == k_.WielGroottePt) return;
    k_.WielGroottePt = pt;
    emit optiesChanged();
}

void TweeWielenExportViewModel::setSymboolGrootte(double grootte)
{
    // Narrowed before the comparison: 10.1 as a double differs from 10.1 as a float, so without
    // this, setting the same size again would count as a change and start a preview.
    const auto g = static_cast<float>(grootte);
    if (g == k_.SymboolGrootte) return;
    k_.SymboolGrootte = g;
    emit optiesChanged();
}

void TweeWielenExportViewModel::setTekenGrootte(double grootte)
{
    const auto g = static_cast<float>(grootte);
    if (g == k_.TekenGrootte) return;
    k_.TekenGrootte = g;
    emit optiesChanged();
}

// Changes the given field in place and emits only when the value differs, so a switch set to its
// own value starts no preview.
void TweeWielenExportViewModel::Zet(bool& veld, bool waarde)
{
    if (veld == waarde) return;
    veld = waarde;
    emit optiesChanged();
}

QString TweeWielenExportViewModel::wielGrootteTekst() const
{
    return QString::number(k_.WielGroottePt) + QStringLiteral(" pt");
}

QString TweeWielenExportViewModel::symboolGrootteTekst() const
{
    return ZonderDecimalen(k_.SymboolGrootte);
}

QString TweeWielenExportViewModel::tekenGrootteTekst() const
{
    return ZonderDecimalen(k_.TekenGrootte);
}

// The scheme is chosen through schemaIndex_, and the setter leaves the code in k_ untouched. What
// is stored must therefore come from here and not from k_ directly.
TweeWielenExportInstellingen TweeWielenExportViewModel::Keuzes() const
{
    TweeWielenExportInstellingen k = k_;
    k.KleurSchemaCode = std::string(WielSchemaCode());
    return k;
}

// Stores the difference between the choices and the last confirmed state. The first function
// applies it to the settings, and only after success does Bevestig confirm it. A failure is logged
// as a warning and the difference stays unconfirmed. klaar may be empty; it is called after
// success and after failure, so what follows must not rely on the choices having been stored.
void TweeWielenExportViewModel::SlaKeuzesOp(std::function<void()> klaar)
{
    auto verschil = verschil_.Bouw(Keuzes());
    // Copied out first, because verschil itself is moved into the success callback in the same
    // call.
    const auto pas = verschil.Pas;
    stappen_.Voer(
        [instellingen = instellingen_, pas](std::stop_token ct) {
            instellingen->WerkBij(
                [&pas](AppSettings& a) {
                    // An empty result from pas leaves the stored choices untouched.
                    if (auto nieuw = pas(a.TweeWielenExport)) a.TweeWielenExport = std::move(nieuw);
                },
                ct);
        },
        [this, verschil = std::move(verschil), klaar] {
            verschil_.Bevestig(verschil);
            if (klaar) klaar();
        },
        [this, klaar](std::exception_ptr fout) {
            logger_->Waarschuwing("TweeWielenExport instellingen opslaan: " + FoutBericht(fout));
            if (klaar) klaar();
        });
}

TweeWielenExportOpties TweeWielenExportViewModel::BouwOpties() const
{
    TweeWielenExportOpties o;
    o.InclAspecten = k_.InclAspecten;
    o.InclHuisVerschillen = k_.InclHuisVerschillen;
    o.WielGroottePt = k_.WielGroottePt;
    o.SymboolGrootte = k_.SymboolGrootte;
    o.TekenGrootte = k_.TekenGrootte;
    o.InclDatumTijd = k_.InclDatumTijd;
    o.InclUtcTijd = k_.InclUtcTijd;
    o.InclGeboorteplaats = k_.InclGeboorteplaats;
    o.InclExacteLocatie = k_.InclExacteLocatie;
    o.InclKaartType = k_.InclKaartType;
    // bedrijf_ was determined in the constructor; the details themselves are read from the
    // settings at this moment, and only when they are to be shown.
    o.ToonBedrijfsgegevens = k_.ToonBedrijfsgegevens && bedrijf_;
    if (o.ToonBedrijfsgegevens) o.Bedrijf = instellingen_->Huidig()->Bedrijfsgegevens;
    return o;
}

ColorScheme TweeWielenExportViewModel::BouwSchema() const
{
    // Display settings without colours fall back on the colours of newly made ones.
    const ColorScheme huidig = a_.Weergave.Colors ? *a_.Weergave.Colors : ChartDisplaySettings().Colors->Clone();
    return WielSchemaKeuze::BouwSchema(WielSchemaCode(), huidig);
}

ChartDisplaySettings TweeWielenExportViewModel::KloonMetSchema(const ColorScheme& schema) const
{
    // The copy may share its colours and layers with the settings of the screen, so both are
    // replaced by objects of its own. Otherwise switching the planet degrees below would change
    // the wheels on the screen and wake their listeners.
    ChartDisplaySettings kopie = a_.Weergave.ShallowCopy();
    kopie.Colors = std::make_shared<ColorScheme>(schema);
    kopie.Layers = EigenLagen(a_.Weergave.Layers);
    kopie.Layers->ZetPlanetDegrees(k_.GraadBijPlaneet);
    return kopie;
}

TweeWielenGegevens TweeWielenExportViewModel::PaginaGegevens() const
{
    TweeWielenGegevens g;
    if (a_.KaartLinks) g.KaartLinks = a_.KaartLinks->Kaart();
    if (a_.KaartRechts) g.KaartRechts = a_.KaartRechts->Kaart();
    g.HuisSysteemLinks = a_.HuisSysteemLinks;
    g.HuisSysteemRechts = a_.HuisSysteemRechts;
    g.NaamLinks = a_.NaamLinks.toStdString();
    g.NaamRechts = a_.NaamRechts.toStdString();
    g.RenderDataLinks = a_.RenderDataLinks;
    g.RenderDataRechts = a_.RenderDataRechts;
    g.HuisVerschillen = a_.HuisVerschillen;
    g.HerkomstLinks = a_.HerkomstLinks;
    g.HerkomstRechts = a_.HerkomstRechts;
    return g;
}

QString TweeWielenExportViewModel::VoorgesteldeBestandsnaam() const
{
    return BestandsNaam::Voorstel({a_.NaamLinks, a_.NaamRechts}, {QTekst(Teksten().BestandsnaamTweeWielen())},
                                  QStringLiteral("pdf"));
}

RapportOmgeving TweeWielenExportViewModel::Omgeving() const
{
    // Teksten is left to the caller: preview and export each set it to the language of the moment.
    // Only the export adds Ontbrekend.
    RapportOmgeving o;
    o.Logger = logger_;
    o.Wiel = a_.Wiel;
    return o;
}

void TweeWielenExportViewModel::ZetStatus(QString tekst)
{
    if (status_.Zet(std::move(tekst))) emit statusTekstChanged();
}

void TweeWielenExportViewModel::ZetStatus(FoutTekst tekst)
{
    if (status_.Zet(std::move(tekst))) emit statusTekstChanged();
}

void TweeWielenExportViewModel::ZetExportBezig(bool bezig)
{
    if (bezig == exportBezig_) return;
    exportBezig_ = bezig;
    exporteer_->VerversKanUitvoeren();
    emit isBezigChanged();
}

ExportBasisViewModel::PdfBron TweeWielenExportViewModel::MaakVoorvertoningBron()
{
    // Both charts and both wheels are needed; if one is missing an empty source is returned.
    if (!a_.KaartLinks || !a_.KaartRechts || !a_.RenderDataLinks || !a_.RenderDataRechts) return {};
    // The inputs are taken here, on the user-interface thread; the worker reads only copies.
    auto weergave = std::make_shared<const ChartDisplaySettings>(KloonMetSchema(BouwSchema()));
    auto omgeving = Omgeving();
    // The texts of the language shown now, for the whole page.
    omgeving.Teksten = &Teksten();
    // The function does not hold this, so it reads no field that a setter could change meanwhile.
    // It ignores the stop token: once begun, the page is made to the end.
    return [gegevens = PaginaGegevens(), weergave, opties = BouwOpties(), omgeving](std::stop_token) {
        return ParvekPdfExportService::GenereerTweeWielenBytes(gegevens, *weergave, opties, omgeving);
    };
}

void TweeWielenExportViewModel::VoorvertoningGevraagd()
{
    SlaKeuzesOp();
}

void TweeWielenExportViewModel::ExporteerPdf()
{
    // Repeats the condition of the command, for calls that do not go through it.
    if (!a_.Platform || exportBezig_) return;
    const std::string titel(Teksten().TitelExporteerPdf());
    stappen_.Voer<std::optional<std::string>>(
        [platform = a_.Platform, titel, naam = VoorgesteldeBestandsnaam().toStdString()](std::stop_token) {
            return KiesPdfBestand(*platform, titel, naam);
        },
        [this](std::optional<std::string> pad) {
            // Without a path nothing is written, and the status and the busy state stay as they
            // were.
            if (pad) SchrijfPdf(std::move(*pad));
        },
        [this](std::exception_ptr fout) {
            logger_->Fout("[TweeWielenExport] opslagvenster mislukt", fout);
            ZetStatus(FoutTekst::Van(fout));
        });
}

// Sets the busy state at the start and clears it in both final callbacks. A new way out of this
// chain must clear it as well, or exporting stays disabled.
void TweeWielenExportViewModel::SchrijfPdf(std::string pad)
{
    ZetExportBezig(true);
    ZetStatus(QTekst(Teksten().StatusBezig()));
    // Measured from before the choices are stored, so the logged time includes that step.
    const auto begin = std::chrono::steady_clock::now();
    // The choices are written first; the page is made of what they were at the click.
    auto weergave = std::make_shared<const ChartDisplaySettings>(KloonMetSchema(BouwSchema()));
    auto omgeving = Omgeving();
    omgeving.Teksten = &Teksten();
    // Shared between the making of the page, which gets it through omgeving, and the success
    // callback, which passes it on for the status text.
    auto ontbrekend = std::make_shared<OntbrekendeTekens>();
    omgeving.Ontbrekend = ontbrekend;
    SlaKeuzesOp(
        [this, pad, begin, gegevens = PaginaGegevens(), weergave, opties = BouwOpties(), omgeving, ontbrekend]() {
            logger_->Info("[Pdf] Twee-wielen export gestart");
            stappen_.Voer<std::uintmax_t>(
                [pad, gegevens, weergave, opties, omgeving](std::stop_token) {
                    ParvekPdfExportService::GenereerTweeWielen(pad, gegevens, *weergave, opties, omgeving);
                    // Throws when the file is not there, so that case ends in the failure callback
                    // and not as a finished export.
                    return std::filesystem::file_size(pad);
                },
                [this, pad, begin, ontbrekend](std::uintmax_t grootte) {
                    const auto ms =
                        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
                    // Whole kilobytes, rounded down: 2047 bytes are logged as 1 KB.
                    logger_->Info("[Pdf] Twee-wielen export voltooid: " + std::to_string(grootte / 1024) + " KB, " +
                                  std::to_string(ms.count()) + " ms");
                    ZetStatus(QTekst(ExportFoutTekst::Opgeslagen(pad, ontbrekend.get(), Teksten())));
                    ZetExportBezig(false);
                },
                [this, pad](std::exception_ptr fout) {
                    ZetStatus(ExportFoutTekst::Als(fout));
                    logger_->Fout("[TweeWielenExport] export mislukt \u2014 " +
                                  ExportFoutSanering::SaneerExportFoutBericht(fout, pad));
                    ZetExportBezig(false);
                });
        });
}

} // namespace vdv
