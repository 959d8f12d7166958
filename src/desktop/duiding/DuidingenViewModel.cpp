/*
 * Makes and shows a written report on a chart, with a narrative on one chosen theme.
 * HerbouwDuiding makes both in a single background run, while HerbouwVerhaal remakes the narrative
 * alone, on a second task, from the report held. ZetRapport and ZetVerhaal turn results into rows,
 * and clear them when given null. A full run first cancels a narrative run, because both end in
 * the same narrative rows. Changing the theme or the rulers takes the short route where it can; a
 * change of language takes the full one.
 */
#include "desktop/duiding/DuidingenViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "desktop/beveiliging/BeveiligingsDiensten.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/duiding/DuidingenEducatieContent.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/weergave/Converters.h"
#include "desktop/weergave/EducatieRij.h"
#include "desktop/weergave/NotitieOpmaak.h"
#include "localization/astro/AstroTeksten.h"

#include <QStringList>
#include <string>

namespace vdv {

namespace {

// ThemaNamen and SetGeselecteerdThemaIndex cast 0 to 12 to DuidingThema, so its enumerators have
// to run consecutively from 0, and this number has to change along with them.
constexpr int AantalThemas = 13;

// Serves the report rows and the copied report and narrative; the narrative rows on screen keep
// their markup.
QString PlatteTekst(const std::string& markup)
{
    return NotitieOpmaak::NaarPlatteTekst(QTekst(markup));
}

// What the wheel's maps say: a point or aspect kind they name as hidden is hidden, one they
// do not name is shown (an empty map names none).
bool PuntZichtbaar(const ChartDisplaySettings& weergave, AstroPoint punt)
{
    const bool* zichtbaar = weergave.PlanetVisible.Zoek(punt);
    return zichtbaar == nullptr || *zichtbaar;
}

bool AspectZichtbaar(const ChartDisplaySettings& weergave, AspectType soort)
{
    const bool* zichtbaar = weergave.AspectVisible.Zoek(soort);
    return zichtbaar == nullptr || *zichtbaar;
}

} // namespace

DuidingenViewModel::Diensten DuidingenViewModel::Diensten::Uit(const ServiceContainer& diensten,
                                                               const BeveiligingsDiensten&)
{
    // The interpretation service is required and the logger is not: the constructor throws without
    // the first and replaces a missing second.
    return {diensten.Geef<IDuidingService>(), diensten.GeefAlsEr<ISternwaldLogger>()};
}

void DuidingenViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const Diensten d = Diensten::Uit(o.Diensten, o.Beveiliging);
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!kaart) throw ArgumentNullFout("kaart");
    // Positions and houses are both required, and the one exception stands for either being
    // absent.
    if (!o.Cache.ActievePosities() || !o.Cache.ActieveHuizen()) throw ArgumentNullFout("posities");

    Argumenten a;
    a.Naam = o.Cache.ActievePersoonNaam().value_or(kaart->Label);
    a.Posities = *o.Cache.ActievePosities();
    a.Huizen = *o.Cache.ActieveHuizen();
    // Missing aspects are no error, unlike missing positions: the list simply stays empty.
    if (o.Cache.ActieveAspecten()) a.Aspecten = *o.Cache.ActieveAspecten();
    // Without settings the house system and zodiac keep the initial values of Argumenten.
    if (o.Instellingen) {
        a.HuisSysteem = o.Instellingen->HuisSysteem;
        a.Zodiac = o.Instellingen->ZodiacSysteem;
    }
    a.KaartType = kaart->Type;
    a.Duiding = d.Duiding;
    a.Terug = o.Terug;
    if (const auto chart = o.Cache.ActieveWiel()) {
        a.WielData = chart->RenderData;
        a.DisplaySettings = chart->DisplaySettings;
        // Travels with the wheel's chart and is handed on to GenereerDuiding; without an active
        // wheel the initial value stands.
        a.HuizenTeruggevallen = chart->HuizenTeruggevallen;
    }
    a.Logger = d.Logger;
    auto vm = MaakScherm<DuidingenViewModel>(std::move(a), o.Uitvoerder);
    vm->VolgWielOmgeving(o.Diensten.GeefAlsEr<WielOmgevingPerTaal>());
    // Taken while vm still holds the screen, since the next line moves it away.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

DuidingenViewModel::DuidingenViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : WielViewModel(ouder), naam_(QTekst(a.Naam)), posities_(std::move(a.Posities)), huizen_(std::move(a.Huizen)),
      aspecten_(std::move(a.Aspecten)), huisSysteem_(a.HuisSysteem), kaartType_(a.KaartType), zodiac_(a.Zodiac),
      huizenTeruggevallen_(a.HuizenTeruggevallen), dienst_(std::move(a.Duiding)), terug_(std::move(a.Terug)),
      wielData_(std::move(a.WielData)), displaySettings_(std::move(a.DisplaySettings)),
      logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))), klembord_(a.Klembord),
      rapportRegels_(new WaardeLijst(this)), verhaalRegels_(new WaardeLijst(this)), educatie_(new ObjectLijst(this)),
      verhaalTaak_(uitvoerder), rapportTaak_(uitvoerder)
{
    // Checked before the first run is started, because the worker dereferences the service without
    // a test.
    if (!dienst_) throw ArgumentNullFout("duiding");
    if (!displaySettings_) displaySettings_ = std::make_shared<const ChartDisplaySettings>();
    terugCommand_ = new Command(
        [this](const QVariant&) {
            if (terug_) terug_();
        },
        this);
    // An unavailable report cannot be copied, even when the run itself succeeded.
    kopieerCommand_ =
        new Command([this](const QVariant&) { Kopieer(); }, [this] { return beschikbaar_ && !IsBezig(); }, this);
    // The report task drives the general busy state and the copy command; the narrative task below
    // has a signal of its own and leaves the command alone.
    rapportTaak_.ZetBezigGewijzigd([this](bool) {
        emit isBezigChanged();
        kopieerCommand_->VerversKanUitvoeren();
    });
    verhaalTaak_.ZetBezigGewijzigd([this](bool) { emit verhaalBezigChanged(); });
    // Has to follow the creation of the commands: it calls ZetRapport(nullptr) at once, which
    // dereferences kopieerCommand_.
    HerbouwDuiding();
    VulEducatieIn();
}

DuidingenViewModel::~DuidingenViewModel() = default;

// ---- The runs ------------------------------------------------------------------------------

// The report and the narrative of the current theme together, in the language of the moment
// the run starts; the rows of the previous run go at once.
void DuidingenViewModel::HerbouwDuiding()
{
    // A narrative still under way belongs to the report about to be dropped; left running, it
    // could fill the rows that are cleared here.
    verhaalTaak_.Annuleer();
    ZetRapport(nullptr);
    ZetVerhaal(nullptr);
    // The filters share ownership of the settings instead of capturing this, so they stay usable
    // on the worker whatever happens to the screen.
    const ChartDisplaySettingsPtr weergave = displaySettings_;
    IDuidingService::PuntFilter punten = [weergave](AstroPoint p) { return PuntZichtbaar(*weergave, p); };
    IDuidingService::AspectFilter aspecten = [weergave](AspectType t) { return AspectZichtbaar(*weergave, t); };
    rapportTaak_.Start<Uitkomst>(
        [dienst = dienst_, posities = posities_, huizen = huizen_, lijst = aspecten_, type = kaartType_,
         zodiac = zodiac_, taal = std::string(Teksten().TaalCode()), punten = std::move(punten),
         aspecten = std::move(aspecten), teruggevallen = huizenTeruggevallen_, thema = thema_,
         moderne = moderneHeersers_](std::stop_token) {
            Uitkomst u;
            u.Rapport = std::make_shared<const DuidingRapport>(
                dienst->GenereerDuiding(posities.Vector(), huizen.Vector(), lijst.Vector(), type, zodiac, taal, punten,
                                        aspecten, teruggevallen));
            // The narrative is built from the report just made, so the order of the two calls is
            // fixed, and a failure in either one loses both.
            u.Verhaal = dienst->GenereerVerhaal(*u.Rapport, posities.Vector(), huizen.Vector(), lijst.Vector(), thema,
                                                moderne, taal);
            return u;
        },
        [this](Uitkomst u) {
            ZetFoutmelding(std::nullopt);
            ZetRapport(std::move(u.Rapport));
            // ZetVerhaal copies the paragraphs, so the address of this local result need not
            // outlive the call.
            ZetVerhaal(&u.Verhaal);
        },
        [this](std::exception_ptr fout) { MeldFout(*logger_, "[Duidingen] Duiding maken mislukt", fout); });
}

// The narrative of the current theme and rulers from the report held. While the report is
// still being made that run is started again, so that it takes the new choice along.
void DuidingenViewModel::HerbouwVerhaal()
{
    if (IsBezig()) {
        HerbouwDuiding();
        return;
    }
    // After a failed run there is no report to tell from. The new choice is already stored by the
    // setter, so the next full run picks it up.
    if (!rapport_) return;
    ZetVerhaal(nullptr);
    // Capturing the shared pointer keeps this report alive for the worker, even if ZetRapport
    // replaces rapport_ in the meantime.
    verhaalTaak_.Start<DuidingVerhaal>(
        [dienst = dienst_, rapport = rapport_, posities = posities_, huizen = huizen_, lijst = aspecten_,
         taal = std::string(Teksten().TaalCode()), thema = thema_, moderne = moderneHeersers_](std::stop_token) {
            return dienst->GenereerVerhaal(*rapport, posities.Vector(), huizen.Vector(), lijst.Vector(), thema, moderne,
                                           taal);
        },
        [this](DuidingVerhaal v) {
            ZetFoutmelding(std::nullopt);
            ZetVerhaal(&v);
        },
        [this](std::exception_ptr fout) { MeldFout(*logger_, "[Duidingen] Verhaal maken mislukt", fout); });
}

// The report's rows, or none. The heads' words come from the current language, in which
// the report was made.
void DuidingenViewModel::ZetRapport(std::shared_ptr<const DuidingRapport> rapport)
{
    const IAppStrings& t = Teksten();
    rapport_ = std::move(rapport);
    // There are three cases: no report gives no rows and no reason, an unavailable report gives
    // its own reason or else the general text, and an available one gives rows.
    beschikbaar_ = rapport_ && rapport_->Beschikbaar;
    nietBeschikbaarTekst_.clear();
    if (rapport_ && !beschikbaar_)
        nietBeschikbaarTekst_ =
            QTekst(rapport_->RedenNietBeschikbaar.value_or(std::string(t.DuidingenNietBeschikbaar())));
    inleiding_.clear();
    secties_.clear();
    // Filled for an unavailable report as well, although the rows below are not.
    if (rapport_) {
        inleiding_.assign(rapport_->Inleiding.begin(), rapport_->Inleiding.end());
        for (const DuidingSectie& s : rapport_->Secties) secties_.push_back({BouwSectieTitel(s, t), s.Alineas});
    }
    std::vector<DuidingRegel> regels;
    // Each heading and each paragraph becomes a row of its own: an introduction of 2 paragraphs
    // and one section of 3 give 1 + 2 + 1 + 3 = 7 rows.
    if (beschikbaar_) {
        regels.push_back({DuidingRegel::Kop, QTekst(t.DuidingenKopInleiding()), false});
        const auto voegToe = [&regels](const DuidingAlinea& a) {
            regels.push_back({a.IsKop ? DuidingRegel::AlineaKop : DuidingRegel::Alinea, PlatteTekst(a.Tekst), false});
        };
        for (const DuidingAlinea& a : inleiding_) voegToe(a);
        for (const DuidingSectieDisplayRij& s : secties_) {
            regels.push_back({DuidingRegel::Kop, s.Titel, true});
            for (const DuidingAlinea& a : s.Alineas) voegToe(a);
        }
    }
    rapportRegels_->Vervang(WaardeLijst::Van(regels));
    emit rapportChanged();
    // beschikbaar_ may have changed above without the busy state changing, so the copy command has
    // to be asked again here.
    kopieerCommand_->VerversKanUitvoeren();
}

// A null pointer clears the rows. The paragraphs are also kept in verhaal_, from which
// KopieerTekst makes its plain text.
void DuidingenViewModel::ZetVerhaal(const DuidingVerhaal* verhaal)
{
    verhaal_.clear();
    std::vector<DuidingRegel> regels;
    if (verhaal) {
        verhaal_.assign(verhaal->Alineas.begin(), verhaal->Alineas.end());
        for (const DuidingAlinea& a : verhaal_)
            regels.push_back({a.IsKop ? DuidingRegel::AlineaKop : DuidingRegel::Alinea, QTekst(a.Tekst), false});
    }
    // Falls back to false while there is no narrative, so the flag never outlives the narrative it
    // came from.
    heersersRelevant_ = verhaal && verhaal->HeersersToggleRelevant;
    verhaalRegels_->Vervang(WaardeLijst::Van(regels));
    emit verhaalChanged();
}

// ---- Texts ---------------------------------------------------------------------------------

QString DuidingenViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuDuidingen()) + QStringLiteral(" \u2014 ") + naam_;
}

QString DuidingenViewModel::KaartContext() const
{
    // The names are looked up anew on each read, so nothing here has to be refreshed when the
    // language changes.
    return QTekst(AstroTeksten::ChartTypeNaam(kaartType_)) + QStringLiteral(" \u00B7 ") +
           QTekst(AstroTeksten::HuisSysteemNaam(huisSysteem_));
}

QStringList DuidingenViewModel::ThemaNamen() const
{
    QStringList uit;
    for (int i = 0; i < AantalThemas; ++i)
        uit << DuidingThemaNaamConverter::Naam(static_cast<DuidingThema>(i), Teksten());
    return uit;
}

QString DuidingenViewModel::BouwSectieTitel(const DuidingSectie& s, const IAppStrings& t)
{
    QString titel = QTekst(AstroTeksten::PuntNaam(s.Punt, t)) + QLatin1Char(' ') + QTekst(t.DuidingenVoorzetselIn()) +
                    QLatin1Char(' ') + QTekst(AstroTeksten::TekenNaam(s.Teken, t));
    // The house is optional and is left out with its separator when absent. With a format of
    // "House {0}" and house 5, the title ends in " · House 5".
    if (s.Huis)
        titel += QStringLiteral(" \u00B7 ") +
                 QTekst(t.HuisNummerFormaat()).replace(QStringLiteral("{0}"), QString::number(*s.Huis));
    return titel;
}

void DuidingenViewModel::VulEducatieIn()
{
    EducatieRij::Vul(*educatie_, DuidingenEducatieContent::Items(Teksten().TaalCode()));
}

void DuidingenViewModel::OnLanguageChanged()
{
    emit schermTitelChanged();
    // Relabelling the rows would not do: the paragraphs themselves come from the service in the
    // language passed to it, so the report and narrative are made again.
    HerbouwDuiding();
    VulEducatieIn();
    statusRegel_.Wis();
}

// ---- Options -------------------------------------------------------------------------------

void DuidingenViewModel::SetGeselecteerdThema(DuidingThema thema)
{
    if (thema == thema_) return;
    // Stored before HerbouwVerhaal, which captures the member when it starts its run; choosing the
    // current theme again starts nothing.
    thema_ = thema;
    HerbouwVerhaal();
    emit geselecteerdThemaChanged();
}

void DuidingenViewModel::SetGeselecteerdThemaIndex(int index)
{
    // An index outside 0 to 12 is ignored, not clamped: -1 or 13 leaves the current theme as it
    // is.
    if (index < 0 || index >= AantalThemas) return;
    SetGeselecteerdThema(static_cast<DuidingThema>(index));
}

void DuidingenViewModel::SetGebruikModerneHeersers(bool aan)
{
    if (aan == moderneHeersers_) return;
    moderneHeersers_ = aan;
    HerbouwVerhaal();
    emit gebruikModerneHeersersChanged();
}

void DuidingenViewModel::SetActieveTabIndex(int index)
{
    if (index == actieveTab_) return;
    // The value is stored without a range check; KopieerTekst treats any index it does not
    // recognise as the report tab.
    actieveTab_ = index;
    emit actieveTabIndexChanged();
}

bool DuidingenViewModel::IsPuntZichtbaar(AstroPoint punt) const
{
    return PuntZichtbaar(*displaySettings_, punt);
}

bool DuidingenViewModel::IsAspectZichtbaar(AspectType soort) const
{
    return AspectZichtbaar(*displaySettings_, soort);
}

// ---- Copy ----------------------------------------------------------------------------------

QString DuidingenViewModel::KopieerTekst() const
{
    // The text opens with the name. The empty strings added below turn into blank lines when the
    // parts are joined.
    QStringList regels{naam_};
    switch (actieveTab_) {
    case TabEducatie:
        for (const EducatieRij* rij : educatie_->Als<EducatieRij>()) {
            regels << QString() << rij->Titel();
            for (const EducatieAlinea& a : rij->Alineas()) regels << QTekst(a.Tekst);
        }
        break;
    case TabVerhaal:
        // Each narrative paragraph gets a blank line before it, whereas in a report section the
        // paragraphs follow their title directly.
        for (const DuidingAlinea& a : verhaal_) regels << QString() << PlatteTekst(a.Tekst);
        break;
    default:
        for (const DuidingAlinea& a : inleiding_) regels << QString() << PlatteTekst(a.Tekst);
        for (const DuidingSectieDisplayRij& s : secties_) {
            regels << QString() << s.Titel;
            for (const DuidingAlinea& a : s.Alineas) regels << PlatteTekst(a.Tekst);
        }
        break;
    }
    QString tekst = regels.join(QLatin1Char('\n'));
    // Trims white space from the end alone: a text ending in "abc", a space and a line break loses
    // its last 2 characters. With no content to add, the name remains.
    qsizetype eind = tekst.size();
    while (eind > 0 && tekst.at(eind - 1).isSpace()) --eind;
    tekst.truncate(eind);
    return tekst;
}

void DuidingenViewModel::Kopieer()
{
    statusRegel_.Kopieer(KopieerTekst(), klembord_);
}

} // namespace vdv
