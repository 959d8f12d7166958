/*
 * Edits a working copy of the company details and writes it to the settings only through the save
 * command. The constructor fills gegevens_ from the current settings; the setters change that copy
 * and emit gegevensChanged, the one signal behind all the fields and the preview. Gegevens() joins
 * the copy with the separately held font size, and both voorbeeldTekst and Opslaan read it, so the
 * preview formats the same record that a save would store. Opslaan hands that record to stappen_,
 * whose callbacks either close the dialog or leave it open with an error text.
 */
#include "desktop/onderhoud/BedrijfsgegevensDialogViewModel.h"

#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/places/TelefoonLandnummers.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/VensterTitel.h"

#include <algorithm>

namespace vdv {

namespace {

// Called from the constructor's initialiser list, so a missing executor throws before stappen_ is
// built on it.
ITaakUitvoerder& UitvoerderVan(const BedrijfsgegevensDialogViewModel::Diensten& d)
{
    if (d.Uitvoerder == nullptr) throw ArgumentNullFout("uitvoerder");
    return *d.Uitvoerder;
}

// The decimal digits of the text as ASCII digits, at most `hoogstens`.
QString Cijfers(const QString& tekst, qsizetype hoogstens)
{
    // The limit counts digits kept, not characters read, so separators take up no room. Digits of
    // other scripts are converted by their value: "٣١" gives "31".
    QString uit;
    for (const QChar c : tekst) {
        if (uit.size() >= hoogstens) break;
        if (c.isDigit()) uit.append(QChar(u'0' + c.digitValue()));
    }
    return uit;
}

// "+31" for the user's country: the system's region when it names one the table of calling
// codes holds, else the country of the interface language (English as written in Britain).
QString LandcodeVoorbeeld(const QLocale& systeem)
{
    QString land;
    if (systeem.territory() != QLocale::AnyTerritory) land = QLocale::territoryToCode(systeem.territory());
    if (land.isEmpty() || !TelefoonLandnummers::Van(land.toStdString())) {
        const std::string_view taal = LocalizedViewModel::Teksten().TaalCode();
        land = taal == "nl"   ? QStringLiteral("NL")
               : taal == "de" ? QStringLiteral("DE")
               : taal == "fr" ? QStringLiteral("FR")
                              : QStringLiteral("GB");
    }
    // The lookup is repeated because land may have been replaced by the fallback. If the table has
    // no entry for that either, the result is empty and the box shows no example.
    const auto nummer = TelefoonLandnummers::Van(land.toStdString());
    return nummer ? QStringLiteral("+") + QString::fromLatin1(nummer->data(), static_cast<qsizetype>(nummer->size()))
                  : QString();
}

} // namespace

// The executor is kept as a bare address, so it must outlive the view model. Systeem is not set
// here and keeps its default, the system locale.
BedrijfsgegevensDialogViewModel::Diensten BedrijfsgegevensDialogViewModel::Diensten::Uit(const ServiceContainer& c,
                                                                                         ITaakUitvoerder& uitvoerder)
{
    Diensten d;
    d.Instellingen = c.Geef<AppSettingsService>();
    d.Logger = c.GeefAlsEr<ISternwaldLogger>();
    d.Uitvoerder = &uitvoerder;
    return d;
}

// The executor is read from d_ and not from the parameter, which has been moved from by then. This
// relies on d_ being declared before stappen_ in the class, since members are initialised in
// declaration order.
BedrijfsgegevensDialogViewModel::BedrijfsgegevensDialogViewModel(Diensten diensten, QObject* ouder)
    : DialoogViewModel(VensterTitel(QTekst(LocalizedViewModel::Teksten().BedrijfsgegevensDialoogTitel())), ouder),
      d_(std::move(diensten)), stappen_(UitvoerderVan(d_))
{
    if (!d_.Instellingen) throw ArgumentNullFout("instellingen");
    d_.Logger = NullSternwaldLogger::OfNull(d_.Logger);
    // Settings that hold no company details yet start the dialog with a default record.
    gegevens_ = d_.Instellingen->Huidig()->Bedrijfsgegevens.value_or(BedrijfsgegevensInstellingen{});
    puntGrootte_ = gegevens_.PuntGrootte;
    landcodeVoorbeeld_ = LandcodeVoorbeeld(d_.Systeem);
    opslaan_ = new Command([this](const QVariant&) { Opslaan(); }, [this] { return !opslaanBezig_; }, this);
    annuleer_ = new Command([this](const QVariant&) { sluit(); }, this);
}

// Defines the setters that the header declares. The two telephone parts are left out of the uses
// below because their setters normalise the text first. The parameter lid is not used here; it
// keeps the two-argument form of the header's lists.
#define VDV_TEKST_SETTER(lid, Veld)                                                                                    \
    void BedrijfsgegevensDialogViewModel::set##Veld(const QString& tekst)                                              \
    {                                                                                                                  \
        ZetTekst(gegevens_.Veld, tekst);                                                                               \
    }
#define VDV_VLAG_SETTER(lid, Veld)                                                                                     \
    void BedrijfsgegevensDialogViewModel::set##Veld(bool aan)                                                          \
    {                                                                                                                  \
        ZetVlag(gegevens_.Veld, aan);                                                                                  \
    }
// No flag needs special handling, so the header's whole list is expanded at once.
VDV_BEDRIJF_VLAGGEN(VDV_VLAG_SETTER)
#undef VDV_VLAG_SETTER

VDV_TEKST_SETTER(voornaam, Voornaam)
VDV_TEKST_SETTER(tussenvoegsel, Tussenvoegsel)
VDV_TEKST_SETTER(achternaam, Achternaam)
VDV_TEKST_SETTER(bedrijfsnaam, Bedrijfsnaam)
VDV_TEKST_SETTER(straatHuisnummer, StraatHuisnummer)
VDV_TEKST_SETTER(postcode, Postcode)
VDV_TEKST_SETTER(vestigingsplaats, Vestigingsplaats)
VDV_TEKST_SETTER(staat, Staat)
VDV_TEKST_SETTER(land, Land)
VDV_TEKST_SETTER(website, Website)
VDV_TEKST_SETTER(email, Email)
#undef VDV_TEKST_SETTER

void BedrijfsgegevensDialogViewModel::setTelefoonnummerLandcode(const QString& tekst)
{
    ZetTekst(gegevens_.TelefoonnummerLandcode, NormaliseerLandcode(tekst));
    // A field that showed the typed text takes the normalised one even when that is unchanged.
    emit gegevensChanged();
}

// Signals even when the stored digits stay the same: typing "06-" over "06" normalises to "06",
// ZetTekst returns early, and without the second signal the field would keep showing the dash.
void BedrijfsgegevensDialogViewModel::setTelefoonnummerNummer(const QString& tekst)
{
    ZetTekst(gegevens_.TelefoonnummerNummer, NormaliseerNummer(tekst));
    emit gegevensChanged();
}

// An unset field compares equal to empty text, so putting "" in it leaves it unset and sends no
// signal. Clearing a filled field stores an empty string, not an unset value. Text beyond
// maxLengte() is cut off before the comparison, so typing past the limit changes nothing.
void BedrijfsgegevensDialogViewModel::ZetTekst(std::optional<std::string>& veld, const QString& tekst)
{
    const std::string nieuw = StdTekst(tekst.left(maxLengte()));
    if (veld.value_or(std::string()) == nieuw) return;
    veld = nieuw;
    emit gegevensChanged();
}

void BedrijfsgegevensDialogViewModel::ZetVlag(bool& veld, bool aan)
{
    if (veld == aan) return;
    veld = aan;
    emit gegevensChanged();
}

// Accepts sizes outside puntGrootteOpties() too; puntGrootteIndex() is then -1.
void BedrijfsgegevensDialogViewModel::setPuntGrootte(int punten)
{
    if (punten == puntGrootte_) return;
    puntGrootte_ = punten;
    emit gegevensChanged();
}

QString BedrijfsgegevensDialogViewModel::NormaliseerLandcode(const QString& tekst)
{
    // Only a plus at the very start is removed, and Cijfers drops the other signs: "+31 6" becomes
    // "+316". Without digits the result is empty, so a lone "+" is not kept.
    const QString cijfers = Cijfers(tekst.startsWith(u'+') ? tekst.mid(1) : tekst, 3);
    return cijfers.isEmpty() ? QString() : QStringLiteral("+") + cijfers;
}

QString BedrijfsgegevensDialogViewModel::NormaliseerNummer(const QString& tekst)
{
    return Cijfers(tekst, 12);
}

BedrijfsgegevensInstellingen BedrijfsgegevensDialogViewModel::Gegevens() const
{
    // The size inside gegevens_ is the one read at the start; setPuntGrootte changes only
    // puntGrootte_, so it has to be copied in here.
    BedrijfsgegevensInstellingen g = gegevens_;
    g.PuntGrootte = puntGrootte_;
    return g;
}

QString BedrijfsgegevensDialogViewModel::voorbeeldTekst() const
{
    const std::vector<std::string> regels = Gegevens().FormatteerRegels();
    // With nothing to print the preview shows a dash instead of an empty area.
    if (regels.empty()) return QStringLiteral("\u2014");
    QStringList uit;
    for (const std::string& r : regels) uit << QTekst(r);
    return uit.join(u'\n');
}

// Takes a snapshot of the record first, so edits made while the save runs do not reach it. The
// flag must be set before VerversKanUitvoeren, because the command's condition reads it.
void BedrijfsgegevensDialogViewModel::Opslaan()
{
    if (opslaanBezig_) return;
    const BedrijfsgegevensInstellingen nieuw = Gegevens();
    opslaanBezig_ = true;
    emit opslaanBezigChanged();
    opslaan_->VerversKanUitvoeren();
    const auto klaar = [this] {
        opslaanBezig_ = false;
        emit opslaanBezigChanged();
        opslaan_->VerversKanUitvoeren();
    };
    // The work holds its own reference to the settings service and its own copy of the record, and
    // does not touch the view model. WerkBij changes only the company details within the settings.
    stappen_.Voer([instellingen = d_.Instellingen, nieuw](
                      std::stop_token) { instellingen->WerkBij([&](AppSettings& s) { s.Bedrijfsgegevens = nieuw; }); },
                  [this, klaar] {
                      klaar();
                      sluit();
                  },
                  [this, klaar](std::exception_ptr fout) {
                      klaar();
                      // The dialog stays with what was typed; the user may try again or cancel.
                      d_.Logger->Fout("[Bedrijfsgegevens] Bedrijfsgegevens opslaan mislukt", fout);
                      fout_ = QTekst(LocalizedViewModel::Teksten().BedrijfsgegevensOpslaanMislukt()) +
                              QStringLiteral("\n") + FoutTekst::Van(fout).Tekst();
                      emit foutmeldingChanged();
                  });
}

} // namespace vdv
