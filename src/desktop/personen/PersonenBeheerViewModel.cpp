#include "desktop/personen/PersonenBeheerViewModel.h"

#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/personen/PersonenLijsten.h"

#include <QPointer>
#include <exception>
#include <string>

namespace vdv {

PersonenBeheerViewModel::PersonenBeheerViewModel(Diensten diensten, QObject* ouder)
    : LocalizedViewModel(ouder), d_(std::move(diensten)), log_(NullSternwaldLogger::OfNull(d_.Logger)),
      uitvoerder_(d_.UitvoerderOfPool()), stappen_(uitvoerder_), toegang_(d_.Sessie)
{
    if (!d_.Personen) throw ArgumentNullFout("persons");
    if (!d_.Kaarten) throw ArgumentNullFout("radix");
    if (!d_.Mappen) throw ArgumentNullFout("maps");
    if (!d_.PincodeDialogs) throw ArgumentNullFout("pincodeDialogs");
    if (!d_.Sessie) throw ArgumentNullFout("sessie");

    // The title keeps the language the screen was opened in.
    schermTitel_ = QStringLiteral("Sternwald — ") + QTekst(Teksten().PersonenBeheren());

    mappen_ = new MappenPaneelViewModel(*this, this);
    personen_ = new PersonenPaneelViewModel(*this, this);
    horoscopen_ = new HoroscopenPaneelViewModel(*this, this);
    connect(mappen_, &MappenPaneelViewModel::bezigChanged, this, &PersonenBeheerViewModel::VerversBezig);
    connect(personen_, &PersonenPaneelViewModel::bezigChanged, this, &PersonenBeheerViewModel::VerversBezig);
    cTerug_ = new Command([this](const QVariant&) { Terug(); }, this);
}

PersonenBeheerViewModel::~PersonenBeheerViewModel() = default;

void PersonenBeheerViewModel::Dispose(bool disposing)
{
    if (disposing) {
        stappen_.AnnuleerAlles();
        mappen_->Annuleer();
        personen_->Annuleer();
        horoscopen_->Annuleer();
    }
    LocalizedViewModel::Dispose(disposing);
}

void PersonenBeheerViewModel::Laad(Afgerond klaar)
{
    mappen_->Laad(std::move(klaar));
}

void PersonenBeheerViewModel::Terug()
{
    if (d_.OnSluiten) d_.OnSluiten();
}

bool PersonenBeheerViewModel::isBezig() const
{
    return mappen_->IsBezig() || personen_->IsBezig();
}

void PersonenBeheerViewModel::VerversBezig()
{
    const bool nu = isBezig();
    if (nu == laatstBezig_) return;
    laatstBezig_ = nu;
    emit isBezigChanged();
}

Command* PersonenBeheerViewModel::StappenCommand(QObject* ouder, const char* naam,
                                                 std::function<void(const QVariant&, Afgerond)> operatie,
                                                 Command::Voorwaarde voorwaarde)
{
    auto loopt = std::make_shared<bool>(false);
    auto zelf = std::make_shared<QPointer<Command>>();
    auto* c = new Command(
        [this, naam, operatie = std::move(operatie), loopt, zelf](const QVariant& p) {
            *loopt = true;
            if (*zelf) (*zelf)->VerversKanUitvoeren();
            operatie(p,
                     [this, naam, loopt, zelf, levend = QPointer<PersonenBeheerViewModel>(this)](std::exception_ptr f) {
                         *loopt = false;
                         if (*zelf) (*zelf)->VerversKanUitvoeren();
                         if (f && levend) MeldFout(naam, f);
                     });
        },
        [loopt, voorwaarde = std::move(voorwaarde)] { return !*loopt && (!voorwaarde || voorwaarde()); }, ouder);
    *zelf = c;
    return c;
}

std::string PersonenBeheerViewModel::FoutTekst(std::exception_ptr fout)
{
    try {
        if (fout) std::rethrow_exception(fout);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return {};
}

void PersonenBeheerViewModel::MeldFout(const char* operatie, std::exception_ptr fout)
{
    log_->Fout(std::string("[Personen] ") + operatie + " mislukt", fout);
    ZetFoutmelding(QTekst(Teksten().Fout()) + QStringLiteral(": ") + QTekst(FoutTekst(fout)));
}

void PersonenBeheerViewModel::ZetFoutmelding(std::optional<QString> tekst)
{
    if (tekst == foutmelding_) return;
    foutmelding_ = std::move(tekst);
    emit foutmeldingChanged();
}

PersonenBeheerViewModel::Afgerond PersonenBeheerViewModel::ZonderHerlaadFout(Afgerond gedaan)
{
    return [gedaan = std::move(gedaan)](std::exception_ptr) {
        if (gedaan) gedaan(nullptr);
    };
}

void PersonenBeheerViewModel::MeldGewijzigd()
{
    if (d_.OnMapGewijzigd) d_.OnMapGewijzigd();
}

void PersonenBeheerViewModel::OnLanguageChanged()
{
    mappen_->OpTaalGewijzigd();
    horoscopen_->OpTaalGewijzigd();
}

} // namespace vdv
