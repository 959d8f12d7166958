// The directions table of the progressions screen: the primary directions of the chosen
// method from 0 to 120 years, their filters, the selection that follows the age, showing a
// row on the wheel, the copy and the CSV export.
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/base/IsGeannuleerd.h"
#include "core/enums/GedirigeerdMcMethode.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/values/GeoLocation.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/diensten/CsvCel.h"
#include "desktop/kit/BestandsNaam.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/progressies/ProgressiesViewModel.h"
#include "desktop/weergave/PrimaireDirectieWeergaveRij.h"
#include "localization/astro/AstroTeksten.h"

#include <QPointer>
#include <cmath>

namespace vdv {

// ---- The computation -------------------------------------------------------------------------

void ProgressiesViewModel::BerekenDirectieTabel()
{
    // Without the directions tab nothing is calculated and the existing rows and status stay as
    // they are.
    if (!ToonDirectieTabblad()) return;
    ZetDirectieStatus(DirectieStatusSoort::Bezig);
    const AppSettings& s = *instellingen_;
    // The work captures copies of the members, for ephemeris_ and radix_ the pointers, and not the
    // view model itself. A method or setting changed during the run therefore does not mix into
    // its request.
    tabel_.Start<PrimaireDirectieTabelResultaat>(
        [ephemeris = ephemeris_, radix = radix_, natal = radixPosities_, huisSysteem = huisSysteem_, methode = methode_,
         zodiac = s.ZodiacSysteem, ayanamsa = s.Ayanamsa, offset = s.ZodiacOffset](std::stop_token ct) {
            const GeoLocation plaats{radix->Latitude, radix->Longitude, 0.0, {}};
            // The houses are calculated only for their Armc, which the request below needs; the
            // cusps are not used.
            const HuizenResultaat h =
                ephemeris->CalculateHouses(radix->GeboorteTijdUtc, plaats, huisSysteem, zodiac, ayanamsa, offset, ct);
            PrimaireDirectieTabelVerzoek v;
            v.GeboorteTijdUtc = radix->GeboorteTijdUtc;
            v.Posities = natal;
            v.Armc = h.Armc;
            v.Breedtegraad = radix->Latitude;
            v.Methode = methode;
            v.MaxLeeftijd = DirectieTabelMaxLeeftijd;
            v.Zodiac = zodiac;
            v.Ayanamsa = ayanamsa;
            v.ZodiacOffset = offset;
            return ephemeris->CalculatePrimaireDirecties(v, ct);
        },
        [this](PrimaireDirectieTabelResultaat r) {
            // The raw rows and their flag must be set before PasDirectieFilterToe, which returns
            // at once while heeftDirectieRuw_ is false. The argument true asks for the row nearest
            // to the current age.
            directieRuw_ = r.Rijen.Vector();
            heeftDirectieRuw_ = true;
            directieCircumpolair_ = r.CircumpolairOvergeslagen;
            emit directieTekstenChanged();
            PasDirectieFilterToe(true);
        },
        [this](std::exception_ptr e) {
            // A cancelled run is no failure: it touches neither the rows nor the status.
            if (IsGeannuleerd(e)) return;
            logger_->Fout("[Progressies][Directietabel] Berekening mislukt", e);
            // WisDirectieTabel ends by setting the status to Leeg, so the error status has to
            // follow it. directieFout_ is set before that status because DirectieStatus makes its
            // text from it.
            WisDirectieTabel();
            directieFout_ = e;
            ZetDirectieStatus(DirectieStatusSoort::Fout);
        });
}

// ---- Filters ---------------------------------------------------------------------------------

bool ProgressiesViewModel::PastInDirectieFilter(const PrimaireDirectieRij& rij) const
{
    // Both bounds count as inside: with 20 to 30 a direction at exactly 30 passes. When Van is
    // greater than Tot nothing passes.
    if (rij.Leeftijd < filter_.Van || rij.Leeftijd > filter_.Tot) return false;
    // OokPlaneten decides for every significator without a switch of its own. The five cases below
    // replace that value, so the Sun follows filter_.Zon alone, while Mars as significator passes
    // only with OokPlaneten.
    bool significator = filter_.OokPlaneten;
    switch (rij.SignificatorPunt) {
    case AstroPoint::Zon:
        significator = filter_.Zon;
        break;
    case AstroPoint::Maan:
        significator = filter_.Maan;
        break;
    case AstroPoint::Ascendant:
        significator = filter_.Ascendant;
        break;
    case AstroPoint::Midhemel:
        significator = filter_.Midhemel;
        break;
    case AstroPoint::ParsFortunae:
        significator = filter_.Gelukspunt;
        break;
    default:
        break;
    }
    if (!significator) return false;
    // The test goes by the numeric order of AstroPoint: every promissor numbered above Saturnus
    // drops out. Renumbering that enum changes this filter.
    if (filter_.Klassiek && static_cast<int>(rij.PromissorPunt) > static_cast<int>(AstroPoint::Saturnus)) return false;
    if (filter_.Hoofdaspecten && rij.AspectType != AspectType::Conjunctie && rij.AspectType != AspectType::Oppositie)
        return false;
    // 1 keeps the direct and 2 the converse directions; any other value lets both through.
    if (filter_.Richting == 1 && rij.Richting != DirectieRichting::Direct) return false;
    if (filter_.Richting == 2 && rij.Richting != DirectieRichting::Convers) return false;
    return true;
}

void ProgressiesViewModel::PasDirectieFilterToe(bool kiesNabije)
{
    // The flag tells a result without rows from no result at all. In the second case the status
    // must not claim that the filter hid everything.
    if (!heeftDirectieRuw_) return;
    directieGefilterd_.clear();
    // Null pointers are dropped here, because BouwDirectieRijen and SelecteerNabijeDirectie
    // dereference each filtered entry without a test.
    for (const auto& rij : directieRuw_)
        if (rij && PastInDirectieFilter(*rij)) directieGefilterd_.push_back(rij);
    BouwDirectieRijen(kiesNabije, true);
    // Set after the rows are built: the Klaar text takes its number from directieRijen_, which
    // would otherwise still hold the previous rows.
    ZetDirectieStatus(directieGefilterd_.empty() ? DirectieStatusSoort::GeenRijenInFilter : DirectieStatusSoort::Klaar);
}

template <class T> void ProgressiesViewModel::ZetFilter(T& veld, T waarde)
{
    // An unchanged value stops here, so a control that writes back what it just read causes no new
    // filtering.
    if (veld == waarde) return;
    veld = waarde;
    emit directieFilterChanged();
    PasDirectieFilterToe(false);
}

void ProgressiesViewModel::SetDirectieLeeftijdVan(double jaren)
{
    // NaN is unequal even to itself, so ZetFilter would treat it as a change each time, and the
    // age test would let every row through because both comparisons with it are false.
    if (std::isfinite(jaren)) ZetFilter(filter_.Van, jaren);
}
void ProgressiesViewModel::SetDirectieLeeftijdTot(double jaren)
{
    if (std::isfinite(jaren)) ZetFilter(filter_.Tot, jaren);
}
void ProgressiesViewModel::SetDirectieSigAscendant(bool ja)
{
    ZetFilter(filter_.Ascendant, ja);
}
void ProgressiesViewModel::SetDirectieSigMidhemel(bool ja)
{
    ZetFilter(filter_.Midhemel, ja);
}
void ProgressiesViewModel::SetDirectieSigZon(bool ja)
{
    ZetFilter(filter_.Zon, ja);
}
void ProgressiesViewModel::SetDirectieSigMaan(bool ja)
{
    ZetFilter(filter_.Maan, ja);
}
void ProgressiesViewModel::SetDirectieSigGelukspunt(bool ja)
{
    ZetFilter(filter_.Gelukspunt, ja);
}
void ProgressiesViewModel::SetDirectieOokPlaneten(bool ja)
{
    ZetFilter(filter_.OokPlaneten, ja);
}
void ProgressiesViewModel::SetDirectieAlleenKlassiekePlaneten(bool ja)
{
    ZetFilter(filter_.Klassiek, ja);
}
void ProgressiesViewModel::SetDirectieAlleenHoofdaspecten(bool ja)
{
    ZetFilter(filter_.Hoofdaspecten, ja);
}
void ProgressiesViewModel::SetDirectieRichtingIndex(int index)
{
    ZetFilter(filter_.Richting, index);
}

// ---- Rows and selection ----------------------------------------------------------------------

QString ProgressiesViewModel::DirectieDatumTekst(double leeftijd) const
{
    // The age in years becomes days through one fixed year length and is added to the birth moment
    // in UTC. Only then is it turned into the chart's own time, so the date shown is the local
    // one.
    const DateTimeOffset moment = radix_->GeboorteTijdUtc.AddDays(leeftijd * DirectieJaarlengteDagen);
    return QTekst(DatumOpmaak::Datum(zone_.NaarKaartTijd(moment).Wandklok));
}

void ProgressiesViewModel::BouwDirectieRijen(bool kiesNabije, bool zelfSelecteren)
{
    const std::shared_ptr<const PrimaireDirectieRij> vorige = GeselecteerdeDirectieRij();
    const IAppStrings& t = Teksten();
    QList<QVariant> rijen;
    rijen.reserve(static_cast<qsizetype>(directieGefilterd_.size()));
    int selectie = -1;
    for (std::size_t i = 0; i < directieGefilterd_.size(); ++i) {
        const auto& rij = directieGefilterd_[i];
        if (rij == vorige && selectie < 0) selectie = static_cast<int>(i);
        rijen.push_back(QVariant::fromValue(PrimaireDirectieWeergaveRij(*rij, DirectieDatumTekst(rij->Leeftijd), t)));
    }
    // The list is replaced before the index changes and its signal goes out, so a listener that
    // looks up the selected row finds it among the new rows.
    directieRijen_->Vervang(std::move(rijen));
    geselecteerdeDirectie_ = selectie;
    emit geselecteerdeDirectieChanged();
    toonOpWiel_->VerversKanUitvoeren();
    // A row is chosen automatically only while the directions tab is active, and then only on
    // request or when nothing is selected.
    if (zelfSelecteren && IsDirectieTabActief() && (kiesNabije || geselecteerdeDirectie_ < 0))
        SelecteerNabijeDirectie();
    emit directieRijenChanged();
}

std::shared_ptr<const PrimaireDirectieRij> ProgressiesViewModel::GeselecteerdeDirectieRij() const
{
    // The index is checked against the filtered rows and not the raw ones. The result shares
    // ownership, so a caller can keep the row after the lists are cleared.
    if (geselecteerdeDirectie_ < 0 || geselecteerdeDirectie_ >= static_cast<int>(directieGefilterd_.size()))
        return nullptr;
    return directieGefilterd_[static_cast<std::size_t>(geselecteerdeDirectie_)];
}

void ProgressiesViewModel::SelecteerNabijeDirectie()
{
    selectieAchterLeeftijd_ = false;
    int beste = -1;
    double afstand = 0.0;
    for (std::size_t i = 0; i < directieGefilterd_.size(); ++i) {
        const double d = std::fabs(directieGefilterd_[i]->Leeftijd - leeftijd_);
        // Only a strictly smaller distance wins, so of two equally near rows the first in the list
        // is taken.
        if (beste < 0 || d < afstand) {
            beste = static_cast<int>(i);
            afstand = d;
        }
    }
    if (beste >= 0) {
        const auto huidig = GeselecteerdeDirectieRij();
        // A selected row that is just as near stays. At age 30 with rows at 28 and 32 the search
        // finds 28, but a selected 32 is also 2 years away, and 2 > 2 is false.
        if (!huidig || std::fabs(huidig->Leeftijd - leeftijd_) > afstand) SetGeselecteerdeDirectieIndex(beste);
    }
    // The counter goes up even when the selection did not change or the table is empty, so each
    // call gives listeners a fresh signal.
    ++scrollTeller_;
    emit directieScrollTellerChanged();
}

void ProgressiesViewModel::SetGeselecteerdeDirectieIndex(int index)
{
    // Any index outside the filtered rows means no selection. The comparison comes after this, so
    // an invalid index with nothing selected sends no signal.
    if (index < -1 || index >= static_cast<int>(directieGefilterd_.size())) index = -1;
    if (index == geselecteerdeDirectie_) return;
    geselecteerdeDirectie_ = index;
    emit geselecteerdeDirectieChanged();
    toonOpWiel_->VerversKanUitvoeren();
    // The remark about the differing wheel belongs to the row in wielToelichtingRij_ and goes when
    // another row is chosen. The test needs the new index, so it comes after the assignment.
    if (directieStatus_ == DirectieStatusSoort::WielWijktAf && GeselecteerdeDirectieRij() != wielToelichtingRij_)
        HerstelDirectieStatus();
    VerversWielMarkering();
}

// ---- Status ----------------------------------------------------------------------------------

void ProgressiesViewModel::ZetDirectieStatus(DirectieStatusSoort soort)
{
    directieStatus_ = soort;
    // Sent even when the kind stays the same, because its text can still change: a filter that
    // takes the table from 40 rows to 12 leaves the kind at Klaar.
    emit directieStatusChanged();
}

void ProgressiesViewModel::HerstelDirectieStatus()
{
    // Gives the same outcome as the end of PasDirectieFilterToe, so dropping a passing message
    // returns to the count or to the notice that no row fits the filter.
    ZetDirectieStatus(directieGefilterd_.empty() ? DirectieStatusSoort::GeenRijenInFilter : DirectieStatusSoort::Klaar);
}

QString ProgressiesViewModel::DirectieStatus() const
{
    // Only the kind of status is stored; the text is made at each reading, so it appears in the
    // language of that moment.
    const IAppStrings& t = Teksten();
    switch (directieStatus_) {
    case DirectieStatusSoort::Leeg:
        return {};
    case DirectieStatusSoort::Bezig:
        return QTekst(t.MessageBerekenen());
    case DirectieStatusSoort::Klaar:
        return QTekst(FormatteerTekst(t.DirectieAantalFormaat(), static_cast<int>(directieRijen_->count())));
    case DirectieStatusSoort::Fout:
        return QTekst(FoutTekst::Van(directieFout_).In(t));
    case DirectieStatusSoort::GeenRijenInFilter:
        return QTekst(t.DirectieGeenResultaten());
    case DirectieStatusSoort::WielWijktAf:
        return QTekst(t.DirectieAfwijkendeRekenwijzeMelding());
    case DirectieStatusSoort::Opgeslagen:
    case DirectieStatusSoort::OpslaanMislukt:
        return QTekst(directieCsv_.Tekst(t));
    }
    return {};
}

void ProgressiesViewModel::WisDirectieTabel()
{
    // The fields are emptied before this method sends its first own signal, so no listener finds
    // an index beside rows that are gone. With heeftDirectieRuw_ false, later filter changes build
    // nothing until a new result arrives.
    directieRuw_.clear();
    heeftDirectieRuw_ = false;
    directieGefilterd_.clear();
    directieCircumpolair_ = 0;
    wielToelichtingRij_ = nullptr;
    geselecteerdeDirectie_ = -1;
    directieRijen_->Wis();
    emit geselecteerdeDirectieChanged();
    toonOpWiel_->VerversKanUitvoeren();
    emit directieRijenChanged();
    emit directieTekstenChanged();
    ZetDirectieStatus(DirectieStatusSoort::Leeg);
}

// ---- Texts -----------------------------------------------------------------------------------

QString ProgressiesViewModel::DirectieNotitie() const
{
    if (directieCircumpolair_ <= 0) return {};
    return QTekst(FormatteerTekst(Teksten().DirectieNietBerekenbaarFormaat(), directieCircumpolair_));
}

QString ProgressiesViewModel::DirectieMethodeTekst() const
{
    const IAppStrings& t = Teksten();
    std::string_view methode;
    switch (methode_) {
    case PrimaireDirectieMethode::Ptolemaeisch:
        methode = t.DirectieMethodeTekstPtolemeisch();
        break;
    case PrimaireDirectieMethode::Placidus:
        methode = t.DirectieMethodeTekstPlacidus();
        break;
    case PrimaireDirectieMethode::Regiomontanus:
        methode = t.DirectieMethodeTekstRegiomontanus();
        break;
    }
    return QTekst(methode) + QLatin1Char(' ') + QTekst(t.DirectieRichtingUitleg());
}

QString ProgressiesViewModel::DirectiePlacidusConversTekst() const
{
    return QTekst(Teksten().DirectiePlacidusConversNoot());
}

QString ProgressiesViewModel::DirectieWaarschuwing() const
{
    return geboortetijdOnbekend_ ? QTekst(Teksten().DirectieGeboortetijdWaarschuwing()) : QString();
}

QString ProgressiesViewModel::DirectieNaamAscendant() const
{
    return QTekst(AstroTeksten::PuntNaam(AstroPoint::Ascendant, Teksten()));
}
QString ProgressiesViewModel::DirectieNaamMidhemel() const
{
    return QTekst(AstroTeksten::PuntNaam(AstroPoint::Midhemel, Teksten()));
}
QString ProgressiesViewModel::DirectieNaamZon() const
{
    return QTekst(AstroTeksten::PuntNaam(AstroPoint::Zon, Teksten()));
}
QString ProgressiesViewModel::DirectieNaamMaan() const
{
    return QTekst(AstroTeksten::PuntNaam(AstroPoint::Maan, Teksten()));
}
QString ProgressiesViewModel::DirectieNaamGelukspunt() const
{
    return QTekst(AstroTeksten::PuntNaam(AstroPoint::ParsFortunae, Teksten()));
}

QString ProgressiesViewModel::MethodeNaam() const
{
    const IAppStrings& t = Teksten();
    switch (methode_) {
    case PrimaireDirectieMethode::Ptolemaeisch:
        return QTekst(t.ProgressiePtolemeisch());
    case PrimaireDirectieMethode::Placidus:
        return QTekst(t.ProgressiePlacidus());
    case PrimaireDirectieMethode::Regiomontanus:
        return QTekst(t.ProgressieRegiomontanus());
    }
    return {};
}

// ---- Show on the wheel -----------------------------------------------------------------------

bool ProgressiesViewModel::WielToontHetContactExact(const PrimaireDirectieRij& rij) const
{
    // The wheel counts as exact only for the Ascendant or Midheaven as significator, and then only
    // under the Ptolemaic method or the classical directed Midheaven. The Sun as significator
    // gives false under every method.
    if (rij.SignificatorPunt != AstroPoint::Ascendant && rij.SignificatorPunt != AstroPoint::Midhemel) return false;
    return methode_ == PrimaireDirectieMethode::Ptolemaeisch ||
           instellingen_->GedirigeerdMc == GedirigeerdMcMethode::Klassiek;
}

// Moves the wheel to the age of the selected row and adds a remark when the wheel does not show
// that contact exactly. Without a selection it does nothing.
void ProgressiesViewModel::ToonDirectieOpWiel()
{
    // The local pointer keeps the row alive and fixed, whatever the setters below do to the age or
    // the selection.
    const auto rij = GeselecteerdeDirectieRij();
    if (!rij) return;
    SetIsConversief(false);
    // The cap keeps a row that lies a fraction past the table's last age from pushing the wheel
    // beyond it.
    SetLeeftijdJaren(std::min(rij->Leeftijd, DirectieTabelMaxLeeftijd));
    // Judged after the age is set, so that the remark or its removal is the last word on the
    // status.
    if (!WielToontHetContactExact(*rij)) {
        wielToelichtingRij_ = rij;
        ZetDirectieStatus(DirectieStatusSoort::WielWijktAf);
    } else if (directieStatus_ == DirectieStatusSoort::WielWijktAf) {
        HerstelDirectieStatus();
    }
}

// ---- Copy and export -------------------------------------------------------------------------

QString ProgressiesViewModel::DirectieTabelTekst(char scheiding) const
{
    const IAppStrings& t = Teksten();
    std::string tekst;
    // Joins the cells of one line with the separator and ends it with a line feed. CsvCel::Veilig
    // receives the same separator, so each cell is prepared for the format being written, tab or
    // semicolon.
    const auto regel = [&tekst, scheiding](std::initializer_list<std::string> cellen) {
        bool eerste = true;
        for (const std::string& c : cellen) {
            if (!eerste) tekst += scheiding;
            tekst += CsvCel::Veilig(c, scheiding);
            eerste = false;
        }
        tekst += '\n';
    };
    regel({std::string(t.TabDirectietabel()), naam_.toStdString()});
    regel({MethodeNaam().toStdString()});
    // The bounds are written as whole years: a lower bound of 30.4 reads 30, although the filter
    // itself works with 30.4.
    regel({std::string(t.LabelLeeftijd()) + " " + FormatteerGetal(filter_.Van, "F0") + " - " +
           FormatteerGetal(filter_.Tot, "F0")});
    tekst += '\n';
    // These seven headings and the seven cells of each row below must keep the same order. The
    // rows come from directieRijen_, so the text holds only what passed the filter.
    regel({std::string(t.KolLeeftijd()), std::string(t.KolDatum()), std::string(t.KolPromissor()),
           std::string(t.KolAspect()), std::string(t.KolSignificator()), std::string(t.KolRichting()),
           std::string(t.KolBoog())});
    for (const PrimaireDirectieWeergaveRij& r : directieRijen_->Als<PrimaireDirectieWeergaveRij>())
        regel({r.LeeftijdTekst.toStdString(), r.DatumTekst.toStdString(), r.PromissorTekst.toStdString(),
               r.AspectTekst.toStdString(), r.SignificatorTekst.toStdString(), r.RichtingTekst.toStdString(),
               r.BoogGetalTekst.toStdString()});
    return QTekst(tekst);
}

QString ProgressiesViewModel::DirectieExportNaam() const
{
    return BestandsNaam::Voorstel({naam_}, {QTekst(Teksten().TabDirectietabel()), MethodeNaam()},
                                  QStringLiteral("csv"));
}

void ProgressiesViewModel::KopieerDirectieTabel()
{
    // The clipboard may answer after the screen has closed; the QPointer is then null and the
    // result is dropped.
    QPointer<ProgressiesViewModel> zelf(this);
    ClipboardHelper::SetText(
        DirectieTabelTekst('\t'),
        [zelf](bool gelukt) {
            if (zelf) zelf->ZetStatus({gelukt ? StatusSoort::Gekopieerd : StatusSoort::Mislukt});
        },
        {}, klembord_ != nullptr ? klembord_ : ClipboardHelper::Get());
}

void ProgressiesViewModel::ExporteerDirectieTabelCsv()
{
    // Without an export function the command does nothing and the status stays.
    if (!exporteerCsv_) return;
    QPointer<ProgressiesViewModel> zelf(this);
    exporteerCsv_(DirectieExportNaam(), DirectieTabelTekst(';'), [zelf](CsvUitkomst u) {
        // A success without a path means that nothing was written to report, so the earlier status
        // remains.
        if (!zelf || (u.Gelukt && !u.Pad)) return;
        // Read before u is moved into directieCsv_. That assignment in turn precedes the status,
        // because the text for both outcomes is made from directieCsv_.
        const bool gelukt = u.Gelukt;
        zelf->directieCsv_ = std::move(u);
        zelf->ZetDirectieStatus(gelukt ? DirectieStatusSoort::Opgeslagen : DirectieStatusSoort::OpslaanMislukt);
    });
}

} // namespace vdv
