#pragma once

// The whole of the user's settings, saved as the settings file "instellingen.json": the
// defaults for new charts, the point, aspect and fixed-star lists, the options of the
// composite, export, backup and accessibility screens, the company details, the
// rulership settings of four screens, the wheel display and the user's colour schemes.
//
// A plain mutable class: every member public, the constructor sets the defaults, no
// member checks its value (the sub-records that clamp do so themselves). Members in
// declaration order are the members of the file, in that order.
//
// Reading starts from the constructor (not from Standaard), so an absent key keeps the
// constructor's default and a list or sub-record present in the file replaces the
// default whole. A list or sub-record that a file sets to null is read as unset; most
// repairs then fail, and the settings service falls back to Standaard.
//
// Copying an AppSettings copies its members; the wheel display's layers, scheme and
// radii and the user's colour schemes are shared objects and stay shared. A fully
// independent copy is a write to JSON and a read back.

#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/GedirigeerdMcMethode.h"
#include "core/enums/HouseSystem.h"
#include "core/enums/ZodiacSystem.h"
#include "core/enums/ZonneboogHuizenMethode.h"
#include "core/models/technieken/UurhoekLotTradities.h"
#include "core/serialization/ExterneRecordVelden.h"
#include "core/serialization/JsonVelden.h"
#include "core/settings/AspectInstelling.h"
#include "core/settings/BackupInstellingen.h"
#include "core/settings/BedrijfsgegevensInstellingen.h"
#include "core/settings/ComposietInstellingen.h"
#include "core/settings/HeersersInstellingen.h"
#include "core/settings/PlaneetInstelling.h"
#include "core/settings/PrintExportInstellingen.h"
#include "core/settings/SpiegelpuntInstellingen.h"
#include "core/settings/ToegankelijkheidsInstellingen.h"
#include "core/settings/TransitsExportInstellingen.h"
#include "core/settings/TweeWielenExportInstellingen.h"
#include "core/settings/VasteSterInstelling.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "core/settings/display/ColorScheme.h"
#include "core/time/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vdv {

class AppSettings {
public:
    using SchemaLijst = std::vector<std::shared_ptr<ColorScheme>>;

    std::int32_t SettingsVersie = 1;
    std::optional<std::string> TaalCode; // "nl", "en", "de" or "fr"; unset: not chosen
    HouseSystem HuisSysteem = HouseSystem::Placidus;
    ZonneboogHuizenMethode ZonneboogHuizen = ZonneboogHuizenMethode::Verschuiven;
    GedirigeerdMcMethode GedirigeerdMc = GedirigeerdMcMethode::MetDirectiemethode;
    std::optional<HouseSystem> HuisSysteemOudeNaam; // the misspelled key "HuisSystemeem" of older files
    bool HuisSysteemDubbeleNaamGevonden = false;    // in memory only: both keys held different choices
    std::optional<std::string> StandaardPlaatsnaam = std::string("Amsterdam, Nederland");
    double StandaardLatitude = 52.374; // degrees, north positive
    double StandaardLongitude = 4.898; // degrees, east positive
    std::optional<std::string> StandaardTijdzoneId = std::string("Europe/Amsterdam");
    ZodiacSystem ZodiacSysteem = ZodiacSystem::Tropisch;
    std::optional<ZodiacSystem> ZodiacSysteemOudeNaam; // the misspelled key "ZodiacSystemeem"
    bool ZodiacSysteemDubbeleNaamGevonden = false;
    vdv::Ayanamsa Ayanamsa = vdv::Ayanamsa::Lahiri;
    double ZodiacOffset = 0; // degrees
    std::optional<SpiegelpuntInstellingen> Spiegelpunten = SpiegelpuntInstellingen{};
    bool GebruikWareNode = false;
    bool GebruikWareZwarteMaan = false;
    bool Ebertinschijf = false;
    bool LevenslijnGebruikWareKnoop = false;
    std::optional<std::vector<PlaneetInstelling>> Planeten = MaakStandaardPlaneten();
    std::optional<std::vector<PlaneetInstelling>> Objecten = MaakStandaardObjecten();
    bool RekeningHoudenMetTeken = false;
    std::optional<std::vector<AspectInstelling>> MajeureAspecten = MaakStandaardMajeur();
    std::optional<std::vector<AspectInstelling>> MineureAspecten = MaakStandaardMineur();
    std::optional<std::vector<VasteSterInstelling>> VasteSterren = MaakStandaardVasteSterren();
    bool VasteSterrenGemigreerd = false;
    std::optional<BackupInstellingen> Backup = BackupInstellingen{};
    std::optional<DateTime> LaatsteSchijfWaarschuwingUtc;
    std::optional<ComposietInstellingen> Composiet = ComposietInstellingen{};
    std::optional<TweeWielenExportInstellingen> TweeWielenExport = TweeWielenExportInstellingen{};
    std::optional<TransitsExportInstellingen> TransitsExport = TransitsExportInstellingen{};
    // AstroPoint values as plain integers (written as numbers).
    std::optional<std::vector<std::int32_t>> ActueleTransitsPunten = StandaardActueleTransitsPunten();
    std::optional<PrintExportInstellingen> PrintExport = PrintExportInstellingen{};
    std::optional<BedrijfsgegevensInstellingen> Bedrijfsgegevens = BedrijfsgegevensInstellingen{};
    std::optional<HeersersInstellingen> Heersers = HeersersInstellingen{}; // also holds the custom presets
    std::optional<HeersersInstellingen> HeersersHeerschap = KlassiekTraditioneel();
    std::optional<HeersersInstellingen> HeersersDigniteiten = KlassiekTraditioneel();
    std::optional<HeersersInstellingen> HeersersTijdsheren = BrennanHellenistisch();
    std::optional<HeersersInstellingen> HeersersArchetypen = EvolutionairPlutoCentrisch();
    std::optional<UurhoekLotTradities> UurhoekLoten = UurhoekLotTradities{};
    std::optional<ToegankelijkheidsInstellingen> Toegankelijkheid = ToegankelijkheidsInstellingen{};
    std::optional<ChartDisplaySettings> WielWeergave = ChartDisplaySettings{};
    bool ToonUtcTijd = false;
    std::optional<SchemaLijst> KleurenSchemas = SchemaLijst{}; // the user's own schemes
    std::optional<std::string> ActiefSchemaNaam;
    // The base address of the world maps' tile server (https; a loopback address may use
    // http, for tests); the tile path z/x/y.png follows it. Unset: the public OpenStreetMap
    // tile server.
    std::optional<std::string> TegelServerAdres;
    bool TonenInTekeningGemigreerd = false;
    // The user was asked, once, whether the charts that earlier builds computed with a zone
    // city's mean time before the zone's first standard time are computed again with their
    // birthplace's own mean time (or there were none).
    bool StadsLmtGevraagd = false;

    // The settings of a first start and the fallback when the file cannot be read: the
    // constructor's defaults with TonenInTekeningGemigreerd true. A new record per call.
    static AppSettings Standaard();

    // Zon to Pluto, Chiron, ZwarteMaanGemiddeld (0 to 9, 20, 30): the same twelve points as
    // the transit export's defaults. Not a member.
    static std::vector<std::int32_t> StandaardActueleTransitsPunten()
    {
        return TransitsExportInstellingen::StandaardPunten();
    }

    // The default lists, new on every call.
    static std::vector<PlaneetInstelling> MaakStandaardPlaneten();
    static std::vector<PlaneetInstelling> MaakStandaardObjecten();
    static std::vector<AspectInstelling> MaakStandaardMajeur();
    static std::vector<AspectInstelling> MaakStandaardMineur();
    static std::vector<VasteSterInstelling> MaakStandaardVasteSterren();

    // The points of Planeten and then Objecten whose GebruikPlaneet is set. An unset
    // list counts as empty.
    std::set<AstroPoint> ActievePunten() const;

    // Whether a chart computes the point: the lists of planets and objects use it or do not name
    // it, or the wheel's map of shown points says it is shown. The lights and the nodes are always computed, as the
    // lots, the sect and the south nodes come from them. A point that is not computed needs no ephemeris file, so a
    // missing file of an unused point troubles nobody.
    bool BerekentPunt(AstroPoint punt) const;

    // The repairs after every load, in this order. Each changes the record in place and
    // leaves a repaired record unchanged; each throws OngeldigeBewerkingFout when a
    // member it needs is unset (the load then falls back to Standaard).
    void MigreerInstellingTikfoutNamen();
    void MigreerObjecten();
    void MigreerTonenInTekening();
    void MigreerKleurenschemas();
    void MigreerVasteSterren();
    void SaniteerEvolutionaireOrbs();
    // All six, in their fixed order.
    void VoerReparatiesUit();

    // Neutraal, Licht, Element (levendig), Zwart-wit (licht), Afdrukken: new objects.
    static SchemaLijst IngebouwdeSchemas();
    // The built-in schemes followed by the user's own (those objects themselves).
    SchemaLijst AlleSchemas() const;
    // The active scheme: the first of AlleSchemas named ActiefSchemaNaam (ignoring case),
    // else the wheel display's scheme, else a new Element (levendig).
    std::shared_ptr<ColorScheme> HuidigSchema() const;

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(SettingsVersie);
        VDV_JSON_VELD(TaalCode);
        v.Veld("HuisSysteem", r.HuisSysteem);
        VDV_JSON_VELD(ZonneboogHuizen);
        VDV_JSON_VELD(GedirigeerdMc);
        v.Veld("HuisSystemeem", r.HuisSysteemOudeNaam);
        // HuisSysteemDubbeleNaamGevonden: never stored.
        VDV_JSON_VELD(StandaardPlaatsnaam);
        VDV_JSON_VELD(StandaardLatitude);
        VDV_JSON_VELD(StandaardLongitude);
        VDV_JSON_VELD(StandaardTijdzoneId);
        VDV_JSON_VELD(TegelServerAdres);
        v.Veld("ZodiacSysteem", r.ZodiacSysteem);
        v.Veld("ZodiacSystemeem", r.ZodiacSysteemOudeNaam);
        // ZodiacSysteemDubbeleNaamGevonden: never stored.
        VDV_JSON_VELD(Ayanamsa);
        VDV_JSON_VELD(ZodiacOffset);
        VDV_JSON_VELD(Spiegelpunten);
        VDV_JSON_VELD(GebruikWareNode);
        VDV_JSON_VELD(GebruikWareZwarteMaan);
        VDV_JSON_VELD(Ebertinschijf);
        VDV_JSON_VELD(LevenslijnGebruikWareKnoop);
        VDV_JSON_VELD(Planeten);
        VDV_JSON_VELD(Objecten);
        VDV_JSON_VELD(RekeningHoudenMetTeken);
        VDV_JSON_VELD(MajeureAspecten);
        VDV_JSON_VELD(MineureAspecten);
        VDV_JSON_VELD(VasteSterren);
        VDV_JSON_VELD(VasteSterrenGemigreerd);
        VDV_JSON_VELD(Backup);
        VDV_JSON_VELD(LaatsteSchijfWaarschuwingUtc);
        VDV_JSON_VELD(Composiet);
        VDV_JSON_VELD(TweeWielenExport);
        VDV_JSON_VELD(TransitsExport);
        VDV_JSON_VELD(ActueleTransitsPunten);
        VDV_JSON_VELD(PrintExport);
        VDV_JSON_VELD(Bedrijfsgegevens);
        VDV_JSON_VELD(Heersers);
        VDV_JSON_VELD(HeersersHeerschap);
        VDV_JSON_VELD(HeersersDigniteiten);
        VDV_JSON_VELD(HeersersTijdsheren);
        VDV_JSON_VELD(HeersersArchetypen);
        VDV_JSON_VELD(UurhoekLoten);
        VDV_JSON_VELD(Toegankelijkheid);
        VDV_JSON_VELD(WielWeergave);
        VDV_JSON_VELD(ToonUtcTijd);
        VDV_JSON_VELD(KleurenSchemas);
        VDV_JSON_VELD(ActiefSchemaNaam);
        VDV_JSON_VELD(TonenInTekeningGemigreerd);
        VDV_JSON_VELD(StadsLmtGevraagd);
    }

private:
    static const HeersersInstellingen& KlassiekTraditioneel();
    static const HeersersInstellingen& BrennanHellenistisch();
    static const HeersersInstellingen& EvolutionairPlutoCentrisch();
};

} // namespace vdv
