/*
 * Wires the persons management screen to the main window and to its three panels. Open gathers the
 * services, adds callbacks into the window, and hands the view model over once its first load
 * ended without error. The panels reach back into this object for services, background steps and
 * error reporting, while the load itself is the folder panel's work. Commands made by
 * StappenCommand refuse a second start while they run and report a failure through MeldFout.
 * Dispose cancels the shared steps and the panels' work before the base class continues.
 */
#include "desktop/personen/PersonenBeheerViewModel.h"

#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/VensterTitel.h"
#include "desktop/weergave/PersonenLijsten.h"
#include "services/composiet/IComposietCalculator.h"
#include "services/settings/AppSettingsService.h"

#include <QPointer>
#include <exception>
#include <string>

namespace vdv {

PersonenBeheerViewModel::Diensten PersonenBeheerViewModel::Diensten::Uit(const ServiceContainer& diensten,
                                                                         const BeveiligingsDiensten& beveiliging,
                                                                         ITaakUitvoerder& uitvoerder)
{
    Diensten d;
    static_cast<PersonenBronnen&>(d) = PersonenBronnen::Uit(diensten, beveiliging, uitvoerder);
    d.Logger = diensten.GeefAlsEr<ISternwaldLogger>();
    const auto composiet = diensten.GeefAlsEr<IComposietCalculator>();
    const auto instellingen = diensten.GeefAlsEr<AppSettingsService>();
    // Has to follow the copy of the base part, because the repair service takes d.Kaarten, which
    // that copy fills. Without the calculator or the settings, ComposietHerstel stays null.
    if (composiet && instellingen)
        d.ComposietHerstel = std::make_shared<ComposietHerstelService>(d.Kaarten, composiet, instellingen);
    return d;
}

void PersonenBeheerViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    Diensten d = Diensten::Uit(o.Diensten, o.Beveiliging, o.Uitvoerder);
    IHoofdvenster& venster = o.Venster;
    // This callback and the ones below hold the window by reference, so the window has to outlive
    // the view model.
    d.KaartPoort = [&venster](int radixId, std::function<void(Bewijs)> gekregen) {
        venster.VraagKaartToegangOpId(radixId, std::move(gekregen));
    };
    d.OnSluiten = [&venster] { venster.ToonPersonenLijst(); };
    // The birth data editor of a chart listed here, once its folders' PINs are answered; its
    // back action returns to this screen, loaded anew.
    d.OnBewerktRadix = [&venster](int radixId) {
        venster.VraagKaartToegangOpId(radixId, [&venster](Bewijs bewijs) {
            if (!bewijs) return;
            venster.Open("radixBewerkenCommand", std::move(bewijs),
                         [&venster] { venster.Open("personenBeheerCommand", nullptr, {}); });
        });
    };
    // Folders, PINs and persons changed here: the side bar lists them anew, and the chart on
    // screen goes when its folder is no longer open.
    d.OnMapGewijzigd = [&venster] {
        venster.HerlaadZijbalk({});
        venster.WisActieveKaartAlsNietMeerToegankelijk();
    };
    auto vm = MaakScherm<PersonenBeheerViewModel>(std::move(d));
    vm->Laad([vm, gebouwd, mislukt](std::exception_ptr fout) {
        if (fout) {
            DisposeScherm(vm); // built but never shown
            if (mislukt) mislukt(fout);
            return;
        }
        gebouwd(SchermMetTitel{vm, vm->SchermTitel()});
    });
}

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
    schermTitel_ = VensterTitel(QTekst(Teksten().PersonenBeheren()));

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

// Two panels signal here, but the property has one value. When the folders finish while the
// persons still load, isBezig stays true, equals laatstBezig_, and no signal goes out.
void PersonenBeheerViewModel::VerversBezig()
{
    const bool nu = isBezig();
    if (nu == laatstBezig_) return;
    laatstBezig_ = nu;
    emit isBezigChanged();
}

// The running flag and the pointer to the command sit in shared pointers: the lambda needs the
// command before it exists, and the end may come after the command is destroyed. `naam` is kept as
// a bare pointer until then, so it must point to text that lives as long, such as a literal. The
// command stays disabled until the operation calls its end callback, so that call is due after a
// failure too.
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
                         // The QPointer turns null when the view model is destroyed, so a late
                         // failure is not reported through a dead object.
                         if (f && levend) MeldFout(naam, f);
                     });
        },
        [loopt, voorwaarde = std::move(voorwaarde)] { return !*loopt && (!voorwaarde || voorwaarde()); }, ouder);
    *zelf = c;
    return c;
}

void PersonenBeheerViewModel::MeldFout(const char* operatie, std::exception_ptr fout)
{
    LocalizedViewModel::MeldFout(*log_, std::string("[Personen] ") + operatie + " mislukt", fout);
}

// The returned callback drops the error it receives and passes null on, so a write that succeeded
// is not reported as failed because the list could not be read again.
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
