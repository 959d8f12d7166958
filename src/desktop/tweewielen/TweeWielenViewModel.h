#pragma once

// Two chart wheels side by side, each with its own person, chart and house system. The
// screen opens on the active chart in both wheels, the left one in the house system of the
// settings and the right one in Porphyry, so it first compares one chart under two house
// systems: the points that fall in another house on the right than on the left are listed
// as house differences. Either side takes another person's chart through the person picker
// laid over the screen; with two different charts the screen lists the synastry aspects
// between them (left point first) instead.
//
// Each side computes on its own newest-wins runner: a new chart or house system on one
// side stops only that side's running work. The first load computes both sides at once,
// the positions once when both show the same chart. A failed computation is shown and
// logged with "[TweeWielen]"; the side keeps its previous wheel. A point the ephemeris
// could not give is missing from the wheel rather than drawn at 0°.
//
// Each wheel draws with display settings of its own: the sidereal offset of a wheel is
// that of its own chart's moment.

#include "core/base/Lijst.h"
#include "core/enums/HouseSystem.h"
#include "core/interfaces/IAspectEngine.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PositieHerkomst.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/entiteiten/Persoon.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/diensten/PersonenBronnen.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/scherm/PersoonKiezerViewModel.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/WielViewModel.h"
#include "desktop/tweewielen/TweeWielenExportViewModel.h"
#include "desktop/weergave/HuisVerschilRij.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/settings/AppSettingsService.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace vdv {

class TweeWielenViewModel : public vdv::WielViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The two-wheel screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString naamLinks READ naamLinks NOTIFY kaartLinksChanged)
    Q_PROPERTY(QString naamRechts READ naamRechts NOTIFY kaartRechtsChanged)
    Q_PROPERTY(QString labelLinks READ labelLinks NOTIFY kaartLinksChanged)
    Q_PROPERTY(QString labelRechts READ labelRechts NOTIFY kaartRechtsChanged)
    // The side's person has no known birth time: its chart stands on 12:00 assumed.
    Q_PROPERTY(bool tijdOnbekendLinks READ tijdOnbekendLinks NOTIFY kaartLinksChanged)
    Q_PROPERTY(bool tijdOnbekendRechts READ tijdOnbekendRechts NOTIFY kaartRechtsChanged)
    Q_PROPERTY(vdv::ChartRenderDataPtr renderDataLinks READ RenderDataLinks NOTIFY renderDataLinksChanged)
    Q_PROPERTY(vdv::ChartRenderDataPtr renderDataRechts READ RenderDataRechts NOTIFY renderDataRechtsChanged)
    Q_PROPERTY(
        vdv::ChartDisplaySettingsPtr displaySettingsLinks READ DisplaySettingsLinks NOTIFY renderDataLinksChanged)
    Q_PROPERTY(
        vdv::ChartDisplaySettingsPtr displaySettingsRechts READ DisplaySettingsRechts NOTIFY renderDataRechtsChanged)
    // The house systems in numeric order, as names of the current language.
    Q_PROPERTY(QStringList huisSysteemNamen READ huisSysteemNamen NOTIFY schermTitelChanged)
    // Index into huisSysteemNamen (the HouseSystem's value).
    Q_PROPERTY(int huisSysteemLinks READ huisSysteemLinks WRITE setHuisSysteemLinks NOTIFY huisSysteemLinksChanged)
    Q_PROPERTY(int huisSysteemRechts READ huisSysteemRechts WRITE setHuisSysteemRechts NOTIFY huisSysteemRechtsChanged)
    // HuisVerschilRij rows.
    Q_PROPERTY(vdv::WaardeLijst* huisVerschillen READ huisVerschillen CONSTANT)
    Q_PROPERTY(bool toonHuisVerschillen READ toonHuisVerschillen NOTIFY huisVerschillenChanged)
    // AspectRij rows (glyphs): left point, aspect, right point.
    Q_PROPERTY(vdv::WaardeLijst* synastrieAspecten READ synastrieAspecten CONSTANT)
    Q_PROPERTY(bool toonSynastrieAspecten READ toonSynastrieAspecten NOTIFY synastrieAspectenChanged)
    Q_PROPERTY(vdv::PersoonKiezerViewModel* actievePersoonKiezer READ actievePersoonKiezer NOTIFY persoonKiezerChanged)
    Q_PROPERTY(bool persoonKiezerZichtbaar READ persoonKiezerZichtbaar NOTIFY persoonKiezerChanged)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    // The export screen shown in place of the wheels; none while the wheels show.
    Q_PROPERTY(vdv::TweeWielenExportViewModel* exportScherm READ exportScherm NOTIFY exportSchermChanged)

    Q_PROPERTY(vdv::Command* kiesAndereRadixLinksCommand READ kiesAndereRadixLinksCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kiesAndereRadixRechtsCommand READ kiesAndereRadixRechtsCommand CONSTANT)
    Q_PROPERTY(vdv::Command* afdrukkenCommand READ afdrukkenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ terugCommand CONSTANT)

public:
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;

    // What the screen takes from the program's services.
    struct Diensten : PersonenBronnen {
        std::shared_ptr<IEphemerisService> Ephemeris;
        std::shared_ptr<IAspectEngine> Aspecten;
        std::shared_ptr<AppSettingsService> Instellingen;
        std::shared_ptr<ISternwaldLogger> Logger;   // null: none
        std::shared_ptr<IPlatformService> Platform; // the export's save dialog; null: no export
        // The released chart of a chart id, after its PINs (null after a refusal).
        std::function<void(int radixId, std::function<void(Bewijs)> klaar)> LaadKaart;
        // Print: none shows the screen's own export screen in place of the wheels.
        std::function<void(TweeWielenViewModel&)> OnAfdrukken;
        std::function<void()> OnTerug;

        static Diensten Uit(const ServiceContainer& diensten, const BeveiligingsDiensten& beveiliging,
                            ITaakUitvoerder& uitvoerder);
    };

    // The 13 points of each wheel, in this order: Sun to Pluto, Chiron, the mean North
    // Node and the mean Black Moon.
    static std::span<const AstroPoint> Punten();

    // The factory of the register: the active chart's person (a stand-in with the chart's
    // display name when it has none), read in the background; computes nothing (NaTonen does).
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);
    // After it is shown: both wheels, under the window's busy mark.
    static void NaTonen(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar);

    // Missing services fail with ArgumentNullFout of theirs.
    TweeWielenViewModel(Diensten diensten, QObject* ouder = nullptr);
    ~TweeWielenViewModel() override;

    // Both sides show the chart of `kaart` (ArgumentNullFout "kaart" when null) for
    // `persoon`; both wheels are computed, `klaar` when they came to rest.
    void Laad(Bewijs kaart, std::shared_ptr<Persoon> persoon, std::function<void(std::exception_ptr)> klaar = {});

    QString SchermTitel() const override;
    QString naamLinks() const;
    QString naamRechts() const;
    QString labelLinks() const;
    QString labelRechts() const;
    bool tijdOnbekendLinks() const { return links_.Drager && links_.Drager->IsTijdOnbekend; }
    bool tijdOnbekendRechts() const { return rechts_.Drager && rechts_.Drager->IsTijdOnbekend; }
    ChartRenderDataPtr RenderDataLinks() const { return links_.RenderData; }
    ChartRenderDataPtr RenderDataRechts() const { return rechts_.RenderData; }
    ChartDisplaySettingsPtr DisplaySettingsLinks() const { return links_.Weergave; }
    ChartDisplaySettingsPtr DisplaySettingsRechts() const { return rechts_.Weergave; }
    QStringList huisSysteemNamen() const;
    int huisSysteemLinks() const { return static_cast<int>(links_.HuisSysteem); }
    void setHuisSysteemLinks(int waarde);
    int huisSysteemRechts() const { return static_cast<int>(rechts_.HuisSysteem); }
    void setHuisSysteemRechts(int waarde);
    HouseSystem HuisSysteemLinks() const { return links_.HuisSysteem; }
    HouseSystem HuisSysteemRechts() const { return rechts_.HuisSysteem; }
    WaardeLijst* huisVerschillen() { return &huisVerschillen_; }
    bool toonHuisVerschillen() const { return huisVerschillen_.count() > 0; }
    WaardeLijst* synastrieAspecten() { return &synastrieAspecten_; }
    bool toonSynastrieAspecten() const { return synastrieAspecten_.count() > 0; }
    PersoonKiezerViewModel* actievePersoonKiezer() const { return kiezer_.get(); }
    bool persoonKiezerZichtbaar() const { return kiezerZichtbaar_; }
    bool IsBezig() const;
    TweeWielenExportViewModel* exportScherm() const { return export_.get(); }

    Command* kiesAndereRadixLinksCommand() const { return kiesLinks_; }
    Command* kiesAndereRadixRechtsCommand() const { return kiesRechts_; }
    Command* afdrukkenCommand() const { return afdrukken_; }
    Command* terugCommand() const { return terug_; }

    // What the export and the tests read of each side.
    Bewijs KaartLinks() const { return links_.Kaart; }
    Bewijs KaartRechts() const { return rechts_.Kaart; }
    const std::shared_ptr<Persoon>& PersoonLinks() const { return links_.Drager; }
    const std::shared_ptr<Persoon>& PersoonRechts() const { return rechts_.Drager; }
    const PositieHerkomst& HerkomstLinks() const { return links_.Herkomst; }
    const PositieHerkomst& HerkomstRechts() const { return rechts_.Herkomst; }
    std::vector<HuisVerschilRij> HuisVerschillen() const { return huisVerschillen_.Als<HuisVerschilRij>(); }
    const std::vector<Aspect>& SynastrieAspecten() const { return synastrie_; }

    // One side takes another chart: its wheel is computed anew.
    void ZetKaart(bool links, std::shared_ptr<Persoon> persoon, Bewijs kaart);
    // Opens the picker over the screen for one side.
    void KiesAndereRadix(bool links);
    // The export of both wheels (each with its aspects) in place of them; nothing until both
    // sides have a chart and a wheel.
    void OpenExport();

signals:
    void schermTitelChanged();
    void kaartLinksChanged();
    void kaartRechtsChanged();
    void renderDataLinksChanged();
    void renderDataRechtsChanged();
    void huisSysteemLinksChanged();
    void huisSysteemRechtsChanged();
    void huisVerschillenChanged();
    void synastrieAspectenChanged();
    void persoonKiezerChanged();
    void isBezigChanged();
    void exportSchermChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    // What a run hands back for one side.
    struct Wiel {
        Lijst<PuntPositie> Posities;
        PositieHerkomst Herkomst;
        ChartRenderDataPtr RenderData;
        ChartDisplaySettingsPtr Weergave;
    };
    struct Zijde {
        explicit Zijde(ITaakUitvoerder& uitvoerder) : Taak(uitvoerder) {}
        std::shared_ptr<vdv::Persoon> Drager;
        Bewijs Kaart;
        HouseSystem HuisSysteem = HouseSystem::Placidus;
        Lijst<PuntPositie> Posities;
        PositieHerkomst Herkomst;
        ChartRenderDataPtr RenderData;
        ChartDisplaySettingsPtr Weergave;
        AchtergrondTaak Taak;
    };

    Zijde& Kant(bool links) { return links ? links_ : rechts_; }
    void ZetHuisSysteem(bool links, int waarde);
    // New positions and houses (or only houses) for one side.
    void BerekenZijde(bool links, bool posities);
    void BerekenBeide(std::function<void(std::exception_ptr)> klaar);
    void ToonWiel(bool links, Wiel wiel);
    void MeldRekenFout(std::string_view regel, std::exception_ptr fout);
    void BewerkVergelijking();
    void SluitKiezer();
    void VerversBezig();
    void SluitExport();

    Diensten d_;
    ITaakUitvoerder& uitvoerder_;
    // The display settings of the settings, for both wheels; each side draws a copy of it.
    ChartDisplaySettings weergave_;
    Zijde links_;
    Zijde rechts_;
    AchtergrondTaak beide_;
    bool wasBezig_ = false;
    WaardeLijst huisVerschillen_;
    WaardeLijst synastrieAspecten_;
    std::vector<Aspect> synastrie_;
    std::shared_ptr<PersoonKiezerViewModel> kiezer_;
    std::shared_ptr<TweeWielenExportViewModel> export_;
    AchtergrondStappen stappen_;
    bool kiezerZichtbaar_ = false;

    Command* kiesLinks_ = nullptr;
    Command* kiesRechts_ = nullptr;
    Command* afdrukken_ = nullptr;
    Command* terug_ = nullptr;
};

} // namespace vdv
