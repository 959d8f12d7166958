#include "desktop/tweewielen/TweeWielenExportViewModel.h"

#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/serialization/VededuveziJsonContext.h"
#include "desktop/kit/QtTekst.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vdv {

namespace {

constexpr std::array<std::string_view, 5> schemaCodes{"print", "huidig", "licht", "neutraal", "zwartwit"};

constexpr int wielMin = 150, wielMax = 400, wielStap = 5;
constexpr double symboolMin = 8, symboolMax = 28, tekenMin = 10, tekenMax = 48;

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

QString ZonderDecimalen(double waarde)
{
    return QString::number(static_cast<long long>(std::llround(waarde)));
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
    : ExportBasisViewModel(ouder), a_(std::move(argumenten)), instellingen_(std::move(instellingen)),
      logger_(NullSternwaldLogger::OfNull(std::move(logger))), stappen_(uitvoerder),
      k_(instellingen_ ? Opgeslagen(*instellingen_) : TweeWielenExportInstellingen{}),
      verschil_(k_, VededuveziJsonContext::TweeWielenExportInstellingen())
{
    if (!instellingen_) throw ArgumentNullFout("instellingen");
    schemaIndex_ = SchemaIndex(k_.KleurSchemaCode);
    bedrijf_ = HeeftBedrijf(*instellingen_);
    // Company details that are not there cannot be shown, whatever was stored.
    if (!bedrijf_) k_.ToonBedrijfsgegevens = false;

    wielGroter_ = new Command(
        [this](const QVariant&) { setWielGroottePt(std::min(k_.WielGroottePt + wielStap, wielMax)); }, this);
    wielKleiner_ = new Command(
        [this](const QVariant&) { setWielGroottePt(std::max(k_.WielGroottePt - wielStap, wielMin)); }, this);
    symboolGroter_ = new Command(
        [this](const QVariant&) { setSymboolGrootte(std::min(k_.SymboolGrootte + 1.0, symboolMax)); }, this);
    symboolKleiner_ = new Command(
        [this](const QVariant&) { setSymboolGrootte(std::max(k_.SymboolGrootte - 1.0, symboolMin)); }, this);
    tekenGroter_ =
        new Command([this](const QVariant&) { setTekenGrootte(std::min(k_.TekenGrootte + 1.0, tekenMax)); }, this);
    tekenKleiner_ =
        new Command([this](const QVariant&) { setTekenGrootte(std::max(k_.TekenGrootte - 1.0, tekenMin)); }, this);
    // The page is not drawn yet.
    exporteer_ = new Command([](const QVariant&) {}, [] { return false; }, this);
    terug_ = new Command(
        [this](const QVariant&) {
            SlaKeuzesOp([this] {
                if (a_.OnTerug) a_.OnTerug();
            });
        },
        this);
}

TweeWielenExportViewModel::~TweeWielenExportViewModel() = default;

void TweeWielenExportViewModel::Dispose(bool disposing)
{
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
}

void TweeWielenExportViewModel::setWielSchemaIndex(int index)
{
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

TweeWielenExportInstellingen TweeWielenExportViewModel::Keuzes() const
{
    TweeWielenExportInstellingen k = k_;
    k.KleurSchemaCode = std::string(WielSchemaCode());
    return k;
}

void TweeWielenExportViewModel::SlaKeuzesOp(std::function<void()> klaar)
{
    auto verschil = verschil_.Bouw(Keuzes());
    const auto pas = verschil.Pas;
    stappen_.Voer(
        [instellingen = instellingen_, pas](std::stop_token ct) {
            instellingen->WerkBij(
                [&pas](AppSettings& a) {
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

} // namespace vdv
