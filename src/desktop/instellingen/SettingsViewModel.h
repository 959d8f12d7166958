#pragma once

// The settings screen: the program-wide defaults of new charts. The house system, the
// houses of solar-arc directions, the directed MC, the zodiac (tropical, or sidereal with its
// ayanamsa and an offset), the Ophiuchus sign, the wheel layers a new chart shows, the
// Ebertin dial, two accessibility options, universal time beside local time, and the default
// place (searched in the places database or typed by hand).
//
// The screen edits its own copy of the values, read once from the settings when it is made.
// Nothing reaches the settings before Save, which stores every value of the form in one
// change of the settings service (on the worker pool) and then leaves the screen. A save
// that fails keeps the screen open with the edited values, logs the failure with
// "[Instellingen]" at error level and shows it in the error line. Values the form does not
// show are left as they are stored (the mirror-point mode, the house-cusp lines layer, the
// Ophiuchus flag outside the Ophiuchus mode). Cancel leaves without saving; the defaults
// button puts the values of the form back in the form only.
//
// The coordinates are what the user types; they are read on Save (a decimal comma or
// point, latitude -90..90, longitude -180..180) and a text that is no such number keeps
// the screen open with the coordinates message, storing nothing. A place chosen from the
// search fills the four place fields. User-interface thread only.

#include "core/enums/Ayanamsa.h"
#include "core/enums/GedirigeerdMcMethode.h"
#include "core/enums/HouseSystem.h"
#include "core/enums/KleurenblindModus.h"
#include "core/enums/ZodiacSystem.h"
#include "core/enums/ZonneboogHuizenMethode.h"
#include "core/interfaces/IGeoService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/settings/AppSettings.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/scherm/PlaatsInvoer.h"
#include "desktop/scherm/SchermOpening.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace vdv {

class AppSettingsService;
class ITaakUitvoerder;
class ServiceContainer;

class SettingsViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY tekstenChanged)

    // The choice lists with their names in the current language, and the chosen index.
    Q_PROPERTY(QStringList huisSystemen READ HuisSystemen NOTIFY tekstenChanged)
    Q_PROPERTY(int huisSysteemIndex READ HuisSysteemIndex WRITE SetHuisSysteemIndex NOTIFY huisSysteemChanged)
    Q_PROPERTY(QStringList zonneboogHuizenNamen READ ZonneboogHuizenNamen NOTIFY tekstenChanged)
    Q_PROPERTY(
        int zonneboogHuizenIndex READ ZonneboogHuizenIndex WRITE SetZonneboogHuizenIndex NOTIFY zonneboogHuizenChanged)
    Q_PROPERTY(QStringList gedirigeerdMcNamen READ GedirigeerdMcNamen NOTIFY tekstenChanged)
    Q_PROPERTY(int gedirigeerdMcIndex READ GedirigeerdMcIndex WRITE SetGedirigeerdMcIndex NOTIFY gedirigeerdMcChanged)
    // Tropical (false) or sidereal (true); the ayanamsa and offset rows show with sidereal.
    Q_PROPERTY(bool isSiderisch READ IsSiderisch WRITE SetIsSiderisch NOTIFY zodiacSysteemChanged)
    Q_PROPERTY(QStringList ayanamsaNamen READ AyanamsaNamen NOTIFY tekstenChanged)
    Q_PROPERTY(int ayanamsaIndex READ AyanamsaIndex WRITE SetAyanamsaIndex NOTIFY ayanamsaChanged)
    Q_PROPERTY(double zodiacOffset READ ZodiacOffset WRITE SetZodiacOffset NOTIFY zodiacOffsetChanged)
    // The limits and step of the offset box, in degrees.
    Q_PROPERTY(double zodiacOffsetVan READ ZodiacOffsetVan CONSTANT)
    Q_PROPERTY(double zodiacOffsetTot READ ZodiacOffsetTot CONSTANT)
    Q_PROPERTY(double zodiacOffsetStap READ ZodiacOffsetStap CONSTANT)
    // The program runs in Ophiuchus mode and the zodiac is sidereal.
    Q_PROPERTY(bool slangendragerBeschikbaar READ SlangendragerBeschikbaar NOTIFY zodiacSysteemChanged)
    Q_PROPERTY(bool toonOphiuchus READ ToonOphiuchus WRITE SetToonOphiuchus NOTIFY toonOphiuchusChanged)

    // The layer boxes in the order of the form (two columns, row by row): maps with `naam`
    // (the layer's name, for zetLaag), `tekst` and `tooltip` (empty for none).
    Q_PROPERTY(QVariantList laagRijen READ LaagRijen NOTIFY tekstenChanged)
    // Layer name to on/off, and layer name to whether its box can be used now.
    Q_PROPERTY(QVariantMap lagen READ Lagen NOTIFY lagenChanged)
    Q_PROPERTY(QVariantMap lagenActief READ LagenActief NOTIFY lagenChanged)

    Q_PROPERTY(bool ebertinschijf READ Ebertinschijf WRITE SetEbertinschijf NOTIFY ebertinschijfChanged)
    Q_PROPERTY(QStringList kleurenblindNamen READ KleurenblindNamen NOTIFY tekstenChanged)
    Q_PROPERTY(int kleurenblindIndex READ KleurenblindIndex WRITE SetKleurenblindIndex NOTIFY kleurenblindChanged)
    Q_PROPERTY(bool hoogContrast READ HoogContrast WRITE SetHoogContrast NOTIFY hoogContrastChanged)
    Q_PROPERTY(bool toonUtcTijd READ ToonUtcTijd WRITE SetToonUtcTijd NOTIFY toonUtcTijdChanged)

    // The place search; a chosen place fills the four fields below.
    Q_PROPERTY(vdv::PlaatsInvoer* plaats READ Plaats CONSTANT)
    Q_PROPERTY(
        QString standaardPlaatsnaam READ StandaardPlaatsnaam WRITE SetStandaardPlaatsnaam NOTIFY standaardPlaatsChanged)
    Q_PROPERTY(QString standaardLatitudeTekst READ StandaardLatitudeTekst WRITE SetStandaardLatitudeTekst NOTIFY
                   standaardPlaatsChanged)
    Q_PROPERTY(QString standaardLongitudeTekst READ StandaardLongitudeTekst WRITE SetStandaardLongitudeTekst NOTIFY
                   standaardPlaatsChanged)
    Q_PROPERTY(
        QString standaardTijdzoneId READ StandaardTijdzoneId WRITE SetStandaardTijdzoneId NOTIFY standaardPlaatsChanged)

    // A save is under way.
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    // Why the last save failed, beside the save button; empty after a save that succeeded
    // or was asked for again.
    Q_PROPERTY(QString opslaanFout READ OpslaanFout NOTIFY opslaanFoutChanged)

    Q_PROPERTY(vdv::Command* opslaanCommand READ OpslaanCommand CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* resetStandaardCommand READ ResetStandaardCommand CONSTANT)

public:
    // The layers in the order of the settings record.
    enum class Laag {
        ZodiacRing,
        ZodiacSymbols,
        DegreeMarkers,
        Houses,
        McIcAssen,
        AscDscAssen,
        HouseNumbers,
        Planets,
        PlanetDegrees,
        Aspects,
        AntisciaRing,
        AntisciaLines,
        ContraAntisciaRing,
        ContraAntisciaLines,
        HuiscuspLijnen,
        KreeftSteenbok,
        RamWeegschaal,
        VasteSterren,
    };
    static constexpr std::size_t AantalLagen = 18;

    struct Argumenten {
        std::shared_ptr<AppSettingsService> Instellingen; // required
        std::shared_ptr<IGeoService> Geo;                 // required (the null service: no places database)
        std::shared_ptr<ISternwaldLogger> Logger;         // null: the null logger
        bool SlangendragerModus = false;                  // the program was started with "/slangendrager"
        std::function<void()> OnClose;                    // leaves the screen
    };

    struct Diensten {
        std::shared_ptr<AppSettingsService> Instellingen;
        std::shared_ptr<IGeoService> Geo;
        std::shared_ptr<ISternwaldLogger> Logger;
        // The program's Ophiuchus mode ("/slangendrager"), from its start options.
        bool SlangendragerModus = false;

        static Diensten Uit(const ServiceContainer& diensten);
    };

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // No settings service fails with ArgumentNullFout "instellingen", no places service with
    // ArgumentNullFout "geo".
    SettingsViewModel(Argumenten argumenten, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~SettingsViewModel() override;

    using LocalizedViewModel::Dispose;

    // The house systems in the order of the list.
    static std::span<const HouseSystem> AlleHuissystemen();

    QString SchermTitel() const override;
    QStringList HuisSystemen() const;
    HouseSystem HuisSysteem() const noexcept { return huisSysteem_; }
    int HuisSysteemIndex() const;
    void SetHuisSysteem(HouseSystem h);
    void SetHuisSysteemIndex(int index);
    QStringList ZonneboogHuizenNamen() const;
    ZonneboogHuizenMethode ZonneboogHuizen() const noexcept { return zonneboogHuizen_; }
    int ZonneboogHuizenIndex() const noexcept { return static_cast<int>(zonneboogHuizen_); }
    void SetZonneboogHuizenIndex(int index);
    QStringList GedirigeerdMcNamen() const;
    GedirigeerdMcMethode GedirigeerdMc() const noexcept { return gedirigeerdMc_; }
    int GedirigeerdMcIndex() const noexcept { return static_cast<int>(gedirigeerdMc_); }
    void SetGedirigeerdMcIndex(int index);
    ZodiacSystem ZodiacSysteem() const noexcept { return zodiac_; }
    void SetZodiacSysteem(ZodiacSystem z);
    bool IsSiderisch() const noexcept { return zodiac_ == ZodiacSystem::Siderisch; }
    void SetIsSiderisch(bool siderisch);
    QStringList AyanamsaNamen() const;
    vdv::Ayanamsa Ayanamsa() const noexcept { return ayanamsa_; }
    int AyanamsaIndex() const;
    void SetAyanamsaIndex(int index);
    double ZodiacOffset() const noexcept { return zodiacOffset_; }
    void SetZodiacOffset(double graden);
    static constexpr double ZodiacOffsetVan() { return -30.0; }
    static constexpr double ZodiacOffsetTot() { return 30.0; }
    static constexpr double ZodiacOffsetStap() { return 0.1; }
    bool SlangendragerBeschikbaar() const noexcept { return slangendragerModus_ && IsSiderisch(); }
    bool ToonOphiuchus() const noexcept { return toonOphiuchus_; }
    void SetToonOphiuchus(bool toon);

    QVariantList LaagRijen() const;
    QVariantMap Lagen() const;
    QVariantMap LagenActief() const;
    bool LaagAan(Laag laag) const noexcept { return lagen_[static_cast<std::size_t>(laag)]; }
    void ZetLaag(Laag laag, bool aan);
    // By the layer's name ("Houses"); an unknown name changes nothing.
    Q_INVOKABLE void zetLaag(const QString& naam, bool aan);

    bool Ebertinschijf() const noexcept { return ebertinschijf_; }
    void SetEbertinschijf(bool aan);
    QStringList KleurenblindNamen() const;
    vdv::KleurenblindModus KleurenblindModus() const noexcept { return kleurenblind_; }
    int KleurenblindIndex() const noexcept { return static_cast<int>(kleurenblind_); }
    void SetKleurenblindIndex(int index);
    bool HoogContrast() const noexcept { return hoogContrast_; }
    void SetHoogContrast(bool aan);
    bool ToonUtcTijd() const noexcept { return toonUtcTijd_; }
    void SetToonUtcTijd(bool aan);

    PlaatsInvoer* Plaats() const noexcept { return plaats_; }
    QString StandaardPlaatsnaam() const { return plaatsnaam_; }
    void SetStandaardPlaatsnaam(const QString& t);
    QString StandaardLatitudeTekst() const { return latitudeTekst_; }
    void SetStandaardLatitudeTekst(const QString& t);
    QString StandaardLongitudeTekst() const { return longitudeTekst_; }
    void SetStandaardLongitudeTekst(const QString& t);
    QString StandaardTijdzoneId() const { return tijdzoneId_; }
    void SetStandaardTijdzoneId(const QString& t);

    bool IsBezig() const noexcept { return opslaanBezig_; }
    QString OpslaanFout() const { return opslaanFout_ ? opslaanFout_->Tekst() : QString(); }

    Command* OpslaanCommand() const { return opslaan_; }
    Command* TerugCommand() const { return terug_; }
    Command* ResetStandaardCommand() const { return reset_; }

signals:
    void tekstenChanged();
    void huisSysteemChanged();
    void zonneboogHuizenChanged();
    void gedirigeerdMcChanged();
    void zodiacSysteemChanged();
    void ayanamsaChanged();
    void zodiacOffsetChanged();
    void toonOphiuchusChanged();
    void lagenChanged();
    void ebertinschijfChanged();
    void kleurenblindChanged();
    void hoogContrastChanged();
    void toonUtcTijdChanged();
    void standaardPlaatsChanged();
    void isBezigChanged();
    void opslaanFoutChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    void LaadUit(const AppSettings& s);
    void NeemPlaatsOver(const GeoResultaat& plaats);
    void Opslaan();
    void ResetStandaard();
    void ZetOpslaanBezig(bool bezig);
    void ZetOpslaanFout(std::optional<FoutTekst> fout);

    std::shared_ptr<AppSettingsService> instellingen_;
    std::shared_ptr<ISternwaldLogger> logger_;
    bool slangendragerModus_ = false;
    std::function<void()> onClose_;
    AchtergrondStappen stappen_;

    HouseSystem huisSysteem_ = HouseSystem::Placidus;
    ZonneboogHuizenMethode zonneboogHuizen_ = ZonneboogHuizenMethode::Verschuiven;
    GedirigeerdMcMethode gedirigeerdMc_ = GedirigeerdMcMethode::MetDirectiemethode;
    ZodiacSystem zodiac_ = ZodiacSystem::Tropisch;
    vdv::Ayanamsa ayanamsa_ = vdv::Ayanamsa::Lahiri;
    double zodiacOffset_ = 0;
    bool toonOphiuchus_ = false;
    std::array<bool, AantalLagen> lagen_{};
    bool ebertinschijf_ = false;
    vdv::KleurenblindModus kleurenblind_ = vdv::KleurenblindModus::Geen;
    bool hoogContrast_ = false;
    bool toonUtcTijd_ = false;
    QString plaatsnaam_;
    QString latitudeTekst_;
    QString longitudeTekst_;
    QString tijdzoneId_;
    bool opslaanBezig_ = false;
    std::optional<FoutTekst> opslaanFout_;

    PlaatsInvoer* plaats_ = nullptr;
    Command* opslaan_ = nullptr;
    Command* terug_ = nullptr;
    Command* reset_ = nullptr;
};

} // namespace vdv
