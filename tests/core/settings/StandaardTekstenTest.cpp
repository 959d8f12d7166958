// The JSON text of every default settings record, written out by hand from the member
// tables (keys by the key rule, in declaration order, unset members left out).
#include "core/serialization/JsonVorm.h"
#include "core/settings/AppSettings.h"
#include "core/settings/HeersersPresets.h"

#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

using json::SchrijfTekst;

// Each value in this text follows its colon directly and is a single digit, and the aspect helper
// in SettingsRoot depends on that: it finds ":7" and swaps the one character after the colon.
// Reformatting the text, for instance with a space after the colon, would make that loop find
// nothing.
const std::string Orbs7 =
    R"({"zon":7,"maan":7,"mercurius":7,"venus":7,"mars":7,"jupiter":7,"saturnus":7,"uranus":7,"neptunus":7,"pluto":7})";

// Adjacent raw literals join into one string, so the comma that ends a piece is the JSON separator
// and no line break enters the text. SettingsRoot derives a variant by searching for
// "GeestEnFortuin", which occurs once, as the value of zrLots; "LotVanGeest" and "LotVanFortuin"
// do not match it.
const std::string Tijdsheren =
    R"({"profecties":"Jaar","profectiesHuisSysteem":"WholeSignTraditioneel","chronocratorsGeboorte":true,)"
    R"("chronocratorsHuidig":true,"zrBron":"LotVanGeest","zrTonen":true,"zrNiveauDiepte":3,"zrlbOpL3L4":false,)"
    R"("zrLots":"GeestEnFortuin","decennialsTonen":false,"decennialsKlok":"DavuviDertigDagen","firdariaTonen":false,)"
    R"("agesOfManTonen":false,"quartersOfMoonTonen":false,"sectLightOverride":"Auto","toonSekteTab":true,)"
    R"("toonSectAggregaatScore":false,"circumambulatieTonen":false,)"
    R"("circumambulatieLoslaters":["Ascendant","Zon","Maan","LotVanFortuin"],"circumambulatieGrenzen":"Egyptisch",)"
    R"("circumambulatieSleutel":"Ptolemeisch","circumambulatieCoordinaat":"InZodiaco",)"
    R"("circumambulatieStralen":"Zodiakaal","circumambulatieToonPartners":true,"circumambulatieModus":"Thema",)"
    R"("circumambulatieZodiak":"Tropisch","circumambulatieToonGenesteRonden":false,"circumambulatieMaxLeeftijd":90})";

// The order of the values matters beyond the comparison itself, because SettingsRoot edits a copy
// by first match. The first "false" must stay that of gebruikModerneHeersers, and "Klassiek" with
// both its quotes matches only decanaten, since planetenSet continues as "Klassieke7".
const std::string Essentieel =
    R"({"gebruikModerneHeersers":false,"decanaten":"Klassiek","termen":"Egyptisch","tripliciteit":"Dorotheaans",)"
    R"("gebruikPlaneetSpecifiekeVerbrandOrb":false,"aspectOrb":"Vast","vazudOrbKolom":"VazudEigen",)"
    R"("planetenSet":"Klassieke7","gezichten":"Beide"})";

const std::string Almuten =
    R"({"set":"IbnEzra5Punts","toonScoreDetail":true,"toonIbnEzraBonusModifiers":false,"toonAccidenteel":true,)"
    R"("toonAlmutenPerCusp":true,"toonLordOfGeniture":true,"oppositieRegel":"IbnEzraBonatti"})";

const std::string Recepties =
    R"({"toonEenzijdig":true,"toonAntiscion":false,"toonSterkteScore":true,"toonNetwerkGraph":true,)"
    R"("toonOnderschepteTekens":true,"orbStrictheid":"Standaard","antiscionOrb":1})";

const std::string Lens =
    R"({"defaultHeerschap":"Klassiek","defaultDigniteiten":"Almuten","defaultTijdsheren":"Hellenistisch",)"
    R"("defaultArchetypen":"Evolutionair","heatMap":"Geen"})";

// Whole numbers are written without a fraction, although an orb such as knoopAsOrb can also hold
// fractions: 10 appears as 10, not 10.0. The orbs 10, 10, 8 and 8 are also the values that
// SaniteerEvolutionaireOrbs is expected to put back, so a changed default touches the repair tests
// as well.
const std::string Evolutionair =
    R"({"toonPlutoPolariteit":true,"toonMaansknoopAsEvolutionair":true,"toonSkippedSteps":true,)"
    R"("toonWondVerlangen":true,"toonPlanetenKnopen":false,"knoopAsOrb":10,"skippedStepOrb":10,)"
    R"("plutoNaarKnoopOrb":8,"plutoNaarPlaneetOrb":6,"plutoVierkantKnopenOrb":8,"tripliciteitLevensduurJaren":90,)"
    R"("gebruikModerneKnoopHeersers":true,"planetenKnopen":"GeldigeBaanknopen","toonGenerationeleLagen":true,)"
    R"("toonSaturnReturnInfo":true,"zwarteMaanVariant":"Gemiddeld","maansknoopKnoopVariant":"Gemiddeld",)"
    R"("skippedStepTerminologie":"Didactisch","plutoVierkantModus":"Forrest8Graden","toonPlutoNaarAscMc":true,)"
    R"("toonMinorAspecten":true,"toonZudoziWereldcycli":true,"zudoziHorizonJaren":20,)"
    R"("toonPlutoReturnProxies":true,"toonRudhyarLunatie":true})";

// The first six arguments follow the order of the keys in the text. All seven parameters are plain
// strings, so the compiler accepts two swapped arguments and only the text comparison shows it.
// The first six are complete JSON objects, while schakelaars is a bare run of members.
std::string Bundel(const std::string& essentieel, const std::string& almuten, const std::string& tijdsheren,
                   const std::string& recepties, const std::string& lens, const std::string& evolutionair,
                   const std::string& schakelaars)
{
    // The separators around schakelaars are added here, so that argument must have no braces and
    // no comma at either end. The preset list is fixed as empty, which means this helper can only
    // describe bundles without presets of the user's own.
    return R"({"essentieel":)" + essentieel + R"(,"almuten":)" + almuten + R"(,"tijdsheren":)" + tijdsheren +
           R"(,"recepties":)" + recepties + R"(,"lens":)" + lens + R"(,"evolutionair":)" + evolutionair + "," +
           schakelaars + R"(,"aangepastePresets":[]})";
}

// These six members have no braces because they sit directly in the bundle object, between
// evolutionair and aangepastePresets, and not in an object of their own.
const std::string StandaardSchakelaars =
    R"("gebruikSectGewichten":true,"refranatieStrict":false,"voCAlleenPlaneten":true,)"
    R"("overwegingenBlokkerenNiet":true,"gebruikDebilities":true,"buitenplanetenAlsHeersers":false)";

const std::string Lagen =
    R"({"zodiacRing":true,"zodiacSymbols":true,"degreeMarkers":true,"houses":true,"mcIcAssen":true,)"
    R"("ascDscAssen":true,"houseNumbers":true,"planets":true,"planetDegrees":false,"aspects":true,)"
    R"("antisciaRing":false,"antisciaLines":false,"contraAntisciaRing":false,"contraAntisciaLines":false,)"
    R"("huiscuspLijnen":true,"kreeftSteenbok":false,"ramWeegschaal":false,"vasteSterren":false})";

// Fractions are expected in their shortest form: 0.6 and not 0.60, and 1 for a whole radius. A
// writer with a fixed number of decimals would fail here even if the values were right.
const std::string Stralen =
    R"({"outer":1,"zodiacInner":0.82,"houseOuter":0.82,"houseInner":0.68,"planetRing":0.6,"antisciaRing":0.54,)"
    R"("contraAntisciaRing":0.5,"aspectInner":0.48,"outerRingTick":1.04,"outerPlanetRing":1.12,"outerRingOuter":1.2})";

// The keys of this map are aspect names and keep their capital, unlike member names such as
// "ringStroke". The order also differs from the visibility map in WielWeergave: here Sextiel
// follows Conjunctie directly, there Vigintiel comes second. The two lists therefore cannot be
// generated from one shared order.
const std::string StandaardAspectKleuren =
    R"({"Conjunctie":"#FFD700","Sextiel":"#006400","Kwadrant":"#FF0000","Trigon":"#00AA00","Quincunx":"#0066FF",)"
    R"("Oppositie":"#8B0000","Vigintiel":"#888888","SemiSextiel":"#888888","Deciel":"#888888","Noviel":"#888888",)"
    R"("SemiKwadrant":"#FF8800","Septiel":"#888888","Quintiel":"#888888","Tredeciel":"#888888",)"
    R"("SesquiKwadrant":"#888888","BiQuintiel":"#888888","Antiscion":"#AAAAFF","ContraAntiscion":"#FFAAAA"})";

// The constructor's scheme with another name and element colours.
std::string Schema(const std::string& naam, const std::string& vuur, const std::string& aarde, const std::string& lucht,
                   const std::string& water, const std::string& ringStroke = "#4A4A6A")
{
    // Only the name, the four element colours and the ring stroke vary; every other colour is the
    // same for each scheme compared here. An empty planetColors map is still written, as {}. There
    // is no key for IsIngebouwd, so the text does not tell a built-in scheme from a user's own.
    return R"({"name":")" + naam + R"(","background":"#1E1E2E","ringBackground":"#2A2A3E","ringStroke":")" +
           ringStroke + R"(","houseStroke":"#5A5A7A","ascMcStroke":"#FFFFFF","fire":")" + vuur + R"(","earth":")" +
           aarde + R"(","air":")" + lucht + R"(","water":")" + water +
           R"(","textPrimary":"#E8E8F0","textSecondary":"#9090B0","buitenRingKleur":"#7EB8E0",)"
           R"("patroonClusterKleur":"#FFD700","patroonLeegteKleur":"#66AAFF","planetColors":{},"aspectColors":)" +
           StandaardAspectKleuren + "}";
}

// The fixed layout with an all-zero rectangle. WielWeergave inserts it six times, once for each
// movable part of the wheel view. Zone writes the same six keys with mode "Vrij", so a new layout
// member has to be added in both places.
const std::string Layout = R"({"modus":"Vast","x":0,"y":0,"breedte":0,"hoogte":0,"zIndex":0})";

// Builds the expected text of a default ChartDisplaySettings from Lagen, Stralen, Layout and
// Schema, with the two visibility maps made here. SettingsRoot uses the same result as the value
// of wielWeergave, so a change of a display default is made once and checked in both tests.
std::string WielWeergave()
{
    // Point map: 41 points, true for values 0..10, 20 and 30.
    const char* punten[] = {"Zon",
                            "Maan",
                            "Mercurius",
                            "Venus",
                            "Mars",
                            "Jupiter",
                            "Saturnus",
                            "Uranus",
                            "Neptunus",
                            "Pluto",
                            "Knoop",
                            "NoordknoopWaar",
                            "Zuidknoop",
                            "ZuidknoopWaar",
                            "Chiron",
                            "Pholus",
                            "Nessus",
                            "ZwarteMaanGemiddeld",
                            "ZwarteMaanWaar",
                            "ZwarteMaanGecorrigeerd",
                            "Priapus",
                            "WitteMaan",
                            "Vertex",
                            "AntiVertex",
                            "EastPoint",
                            "Ceres",
                            "Pallas",
                            "Juno",
                            "Vesta",
                            "Hygiea",
                            "Eros",
                            "Lilith",
                            "Eris",
                            "Haumea",
                            "Makemake",
                            "Ascendant",
                            "Descendant",
                            "Midhemel",
                            "ImumCoeli",
                            "ParsFortunae",
                            "NachtPars"};
    std::string planeten = "{";
    // The bound must equal the number of names in the array. A name added without raising 41 would
    // silently be left out of the expected text, and a bound that is too high would read past the
    // end of the array.
    for (int i = 0; i < 41; ++i) {
        const std::string naam = punten[i];
        // The index equals the value of the point only for the first eleven names, Zon to Knoop.
        // After that they part: Chiron stands at index 14 and ZwarteMaanGemiddeld at 17, while
        // their values are 20 and 30. These two are therefore matched by name. In all 13 of the 41
        // points are visible.
        const bool zichtbaar = i <= 10 || naam == "Chiron" || naam == "ZwarteMaanGemiddeld";
        // The comma goes before each entry except the first, so no trailing comma is left to
        // remove. The brackets around the quoted name make it a std::string first; the comma is a
        // bare character pointer and could not be joined to another literal with a plus sign.
        planeten += (i ? "," : "") + ("\"" + naam + "\":") + (zichtbaar ? "true" : "false");
    }
    planeten += "}";
    // Aspect map in ascending order of value; the five major aspects true.
    const std::string aspecten =
        R"({"Conjunctie":true,"Vigintiel":false,"SemiSextiel":false,"Deciel":false,"Noviel":false,)"
        R"("SemiKwadrant":false,"Septiel":false,"Sextiel":true,"Quintiel":false,"Kwadrant":true,"Tredeciel":false,)"
        R"("Trigon":true,"SesquiKwadrant":false,"BiQuintiel":false,"Quincunx":false,"Antiscion":false,)"
        R"("ContraAntiscion":false,"Oppositie":true})";
    // The wheel's own scheme is "Element (levendig)" and not the "Neutraal" of a
    // default-constructed ColorScheme. It keeps that constructor's ring stroke, hence the omitted
    // last argument of Schema.
    return R"({"layers":)" + Lagen + R"(,"planetVisible":)" + planeten + R"(,"colors":)" +
           Schema("Element (levendig)", "#C04000", "#3A7A25", "#5BA8D6", "#0B3B6E") + R"(,"aspectVisible":)" +
           aspecten + R"(,"radii":)" + Stralen +
           R"(,"symbolSize":20,"buitenRingSymboolGrootte":0,"zodiacSignSize":40,"ascOnLeft":true,)"
           R"("toonModerneHuisheersers":false,"toonKlassiekeHuisheersers":false,"orbReductie":100,)"
           R"("ebertinschijf":false,"huisringDikte":0.41,"huiscuspLijnDikte":1,"huisKleurAlsAscMc":false,)"
           R"("huisringBuitenste":0.5,"toonOphiuchus":false,"toonMiniAspectGrid":false,"miniAspectGridGrootte":300,)"
           R"("toonElementenStaaf":false,"toonModaliteitenStaaf":false,"toonPolariteitenStaaf":false,)"
           R"("toonPlaneetverdelingMini":false,"schaalTitelsMee":false,"planeetverdelingMiniVerticaal":false,)"
           R"("toonMiniPaneelPercentages":false,"wielLayout":)" +
           Layout + R"(,"gridLayout":)" + Layout + R"(,"elementenLayout":)" + Layout + R"(,"modaliteitenLayout":)" +
           Layout + R"(,"polariteitenLayout":)" + Layout + R"(,"planeetverdelingMiniLayout":)" + Layout +
           R"(,"layoutSnapAan":false})";
}

// The four measures come in as text, so the expected decimals are exactly those written at the
// call. Formatting a double with std::to_string would give "0.033000" where the JSON has 0.033.
// The z-index is an integer and has no such problem.
std::string Zone(const char* x, const char* y, const char* b, const char* h, int z)
{
    return std::string(R"({"modus":"Vrij","x":)") + x + R"(,"y":)" + y + R"(,"breedte":)" + b + R"(,"hoogte":)" + h +
           R"(,"zIndex":)" + std::to_string(z) + "}";
}

// The zones do not overlap and stay within 0 to 1, which is worth keeping when one is moved. In
// the middle column wiel ends at 0 + 0.66 = 0.66, planeetverdeling runs from 0.678 to 0.794 and
// bedrijfsgegevens starts at 0.81. The right column ends at 0.733 + 0.234 = 0.967.
const std::string Dashboard =
    R"({"metadata":)" + Zone("0.033", "0.047", "0.22", "0.151", 2) + R"(,"aspectgrid":)" +
    Zone("0.033", "0.211", "0.22", "0.744", 2) + R"(,"wiel":)" + Zone("0.261", "0", "0.46", "0.66", 0) +
    R"(,"planeetverdeling":)" + Zone("0.399", "0.678", "0.196", "0.116", 2) + R"(,"planeetposities":)" +
    Zone("0.733", "0.03", "0.234", "0.46", 2) + R"(,"polariteiten":)" + Zone("0.733", "0.5", "0.234", "0.1", 2) +
    R"(,"elementen":)" + Zone("0.733", "0.61", "0.234", "0.17", 2) + R"(,"modaliteiten":)" +
    Zone("0.733", "0.79", "0.234", "0.145", 2) + R"(,"bedrijfsgegevens":)" + Zone("0.261", "0.81", "0.46", "0.15", 3) +
    "}";

// Dashboard is built at start-up by calls to Zone, and this string copies it during its own
// initialisation. Globals in one source file are initialised in the order of their definition, so
// Dashboard must stay above this one; the other way round it would be read before it is
// constructed.
const std::string PrintExport =
    R"({"kleurSchemaCode":"print","wielGroottePt":480,"symboolGrootte":16,"tekenGrootte":26,"inclWiel":true,)"
    R"("inclAspectenInWiel":true,"inclPosities":true,"inclDatumTijd":true,"inclUtcTijd":false,)"
    R"("inclGeboorteplaats":true,"inclExacteLocatie":false,"inclKaartType":true,"inclAspecten":true,)"
    R"("inclHuizen":true,"inclKlassiekeHeersersInHuizen":false,"inclModerneHeersersInHuizen":false,)"
    R"("graadBijPlaneet":false,"inclStatistieken":true,"inclStatistiekenElement":true,)"
    R"("inclStatistiekenKwaliteit":true,"inclStatistiekenPolariteit":true,"toonBedrijfsgegevens":false,)"
    R"("inclDashboardAspecten":true,"inclDashboardPercentages":false,"dashboard":)" +
    Dashboard +
    R"(,"dashboardSymboolGrootte":16,"dashboardTekenGrootte":26,"dashboardAspectgridGrootte":185,)"
    R"("wielKleurPreset":"Pastel","statistiekStijl":"Kleur"})";

// Shares many keys with PrintExport but not their order: inclAspecten comes second here and after
// inclKaartType there. The text comparison is sensitive to order, so no common piece is factored
// out.
const std::string TweeWielen =
    R"({"kleurSchemaCode":"print","inclAspecten":true,"inclHuisVerschillen":true,"wielGroottePt":400,)"
    R"("symboolGrootte":16,"tekenGrootte":26,"inclDatumTijd":true,"inclUtcTijd":false,"inclGeboorteplaats":true,)"
    R"("inclExacteLocatie":false,"inclKaartType":true,"graadBijPlaneet":false,"toonBedrijfsgegevens":false})";

// Empty strings are written as "" and not dropped. Only unset members are left out, and a text
// that is empty counts as set. The display flags are written as true even though there is nothing
// yet to display.
const std::string Bedrijf =
    R"({"voornaam":"","tussenvoegsel":"","achternaam":"","bedrijfsnaam":"","straatHuisnummer":"","postcode":"",)"
    R"("vestigingsplaats":"","staat":"","land":"","website":"","email":"","telefoonnummerLandcode":"",)"
    R"("telefoonnummerNummer":"","toonNaam":true,"toonBedrijfsnaam":true,"toonAdres":true,"toonPlaats":true,)"
    R"("toonLand":true,"toonWebsite":true,"toonEmail":true,"toonTelefoonnummer":true,"vsAdresnotatie":false,)"
    R"("puntGrootte":10})";

// Each check compares the complete text, so a renamed key, a moved member, an extra member or
// another number format fails as surely as a changed default.
TEST(StandaardTeksten, SmallRecords)
{
    EXPECT_EQ(SchrijfTekst(PlaneetInstelling()),
              R"({"punt":"Zon","gebruikPlaneet":true,"tonenInTekening":true,"orbReductie":100,"invloed":0})");
    // The default constructor and Standaard(7) should describe the same record; the next check
    // passes 3 to show that the argument reaches all ten planets.
    EXPECT_EQ(SchrijfTekst(PlaneetOrbs()), Orbs7);
    EXPECT_EQ(SchrijfTekst(PlaneetOrbs::Standaard(3)),
              R"({"zon":3,"maan":3,"mercurius":3,"venus":3,"mars":3,"jupiter":3,"saturnus":3,"uranus":3,)"
              R"("neptunus":3,"pluto":3})");
    EXPECT_EQ(SchrijfTekst(AspectInstelling()), R"({"type":"Conjunctie","gebruikAspect":true,"hoek":0,)"
                                                R"("tonenInTekening":true,"orbs":)" +
                                                    Orbs7 + R"(,"globaleOrb":7})");
    EXPECT_EQ(SchrijfTekst(VasteSterInstelling()), R"({"swissEphNaam":"","naam":"","tonen":false})");
    EXPECT_EQ(SchrijfTekst(SpiegelpuntInstellingen()), R"({"modus":"Geen"})");
    EXPECT_EQ(SchrijfTekst(ComposietInstellingen()),
              R"({"orbReductie":40,"gebruikMcMiddelpuntMethode":false,"gebruikGrootCirkelMiddelpunt":false,)"
              R"("herberekeningArabischeDelen":true,"toonMidpoints":false,"alleenMajeureAspectenSynastrie":false,)"
              R"("toonBronkaartenInWiel":false,"harmonischeFactor":0,"gewichtP1":0.5})");
    EXPECT_EQ(SchrijfTekst(BackupInstellingen()),
              R"({"bewaarDagen":30,"backupBijAfsluiten":true,"dagelijkseBackup":true})");
    EXPECT_EQ(SchrijfTekst(ToegankelijkheidsInstellingen()), R"({"kleurenblindModus":"Geen","hoogContrast":false})");
    EXPECT_EQ(SchrijfTekst(BedrijfsgegevensInstellingen()), Bedrijf);
    EXPECT_EQ(SchrijfTekst(UurhoekLotTradities()),
              R"({"gelukspunt":"Vazud","kinderen":"ArabischLatijns","huwelijk":"ArabischLatijns",)"
              R"("reis":"ArabischLatijns","vrienden":"ArabischLatijns","vijanden":"ArabischLatijns"})");
    EXPECT_EQ(SchrijfTekst(LosseObjectLayout()), Layout);
    EXPECT_EQ(SchrijfTekst(WheelRadii()), Stralen);
    EXPECT_EQ(SchrijfTekst(LayerVisibility()), Lagen);
    EXPECT_EQ(SchrijfTekst(PrintExportInstellingen()), PrintExport);
    EXPECT_EQ(SchrijfTekst(TweeWielenExportInstellingen()), TweeWielen);
}

// The parts are compared before the bundle that contains them. EXPECT_EQ lets the test go on after
// a failure, so a changed default is reported first for its own small record and then again in the
// long bundle text.
TEST(StandaardTeksten, RulershipRecords)
{
    EXPECT_EQ(SchrijfTekst(TijdsherenInstellingen()), Tijdsheren);
    EXPECT_EQ(SchrijfTekst(EssentieeleInstellingen()), Essentieel);
    EXPECT_EQ(SchrijfTekst(AlmutenInstellingen()), Almuten);
    EXPECT_EQ(SchrijfTekst(ReceptieInstellingen()), Recepties);
    EXPECT_EQ(SchrijfTekst(LensInstellingen()), Lens);
    EXPECT_EQ(SchrijfTekst(EvolutionaireInstellingen()), Evolutionair);
    EXPECT_EQ(SchrijfTekst(HeersersInstellingen()),
              Bundel(Essentieel, Almuten, Tijdsheren, Recepties, Lens, Evolutionair, StandaardSchakelaars));
}

TEST(StandaardTeksten, DisplayRecords)
{
    // Two schemes carry the name "Neutraal" and are not equal. The constructor gives four
    // different element colours and the ring stroke #4A4A6A; Neutral() uses #1A3A6B for all four
    // elements and a white ring stroke.
    EXPECT_EQ(SchrijfTekst(ColorScheme()), Schema("Neutraal", "#8B2500", "#2D5A1B", "#1A3A6B", "#1A4A5A"));
    EXPECT_EQ(SchrijfTekst(ColorScheme::Neutral()),
              Schema("Neutraal", "#1A3A6B", "#1A3A6B", "#1A3A6B", "#1A3A6B", "#FFFFFF"));
    EXPECT_EQ(SchrijfTekst(ChartDisplaySettings()), WielWeergave());
}

// The whole settings file of a new record, assembled from the parts above and the
// default lists of the root record.
TEST(StandaardTeksten, SettingsRoot)
{
    // One flag fills both gebruikPlaneet and tonenInTekening, which works because the two agree in
    // every default row. A default that is active but hidden would need a second parameter.
    // orbReductie is 100 in every row.
    auto planeet = [](const char* punt, bool actief, int invloed) {
        const std::string a = actief ? "true" : "false";
        return std::string(R"({"punt":")") + punt + R"(","gebruikPlaneet":)" + a + R"(,"tonenInTekening":)" + a +
               R"(,"orbReductie":100,"invloed":)" + std::to_string(invloed) + "}";
    };
    std::string planeten = "[" + planeet("Zon", true, 18) + "," + planeet("Maan", true, 14) + "," +
                           planeet("Mercurius", true, 10) + "," + planeet("Venus", true, 8) + "," +
                           planeet("Mars", true, 8) + "," + planeet("Jupiter", true, 6) + "," +
                           planeet("Saturnus", true, 6) + "," + planeet("Uranus", true, 4) + "," +
                           planeet("Neptunus", true, 4) + "," + planeet("Pluto", true, 4) + "]";
    // The order and the 29 rows are tied to MissingDefaultObjectsAreAppended. Its fixture already
    // has Knoop, so 29 - 1 = 28 rows are appended, from Zuidknoop to Caduceuspunt. An influence of
    // 0 is not the same as -1: Chiron is active with influence 0, Pholus is inactive.
    const std::pair<const char*, int> objecten[] = {{"Knoop", 6},
                                                    {"Zuidknoop", 4},
                                                    {"Chiron", 0},
                                                    {"Pholus", -1},
                                                    {"Nessus", -1},
                                                    {"ZwarteMaanGemiddeld", 0},
                                                    {"ZwarteMaanGecorrigeerd", -1},
                                                    {"Priapus", -1},
                                                    {"WitteMaan", -1},
                                                    {"Ceres", 0},
                                                    {"Pallas", 0},
                                                    {"Juno", 0},
                                                    {"Vesta", 0},
                                                    {"Hygiea", -1},
                                                    {"Eros", -1},
                                                    {"Lilith", -1},
                                                    {"Eris", -1},
                                                    {"Haumea", -1},
                                                    {"Makemake", -1},
                                                    {"Ascendant", 18},
                                                    {"Descendant", 10},
                                                    {"Midhemel", 16},
                                                    {"ImumCoeli", 10},
                                                    {"Vertex", -1},
                                                    {"AntiVertex", -1},
                                                    {"EastPoint", -1},
                                                    {"ParsFortunae", 0},
                                                    {"NachtPars", -1},
                                                    {"Caduceuspunt", -1}}; // -1: inactive, influence 0
    std::string objectTekst = "[";
    // The text starts as "[", so a size above 1 means that an entry has been written and a comma
    // is due. The marker -1 is turned into an inactive row with influence 0 and never reaches the
    // JSON itself.
    for (const auto& [punt, invloed] : objecten)
        objectTekst += (objectTekst.size() > 1 ? "," : "") + planeet(punt, invloed >= 0, invloed < 0 ? 0 : invloed);
    objectTekst += "]";

    // The angle and the orb are passed as text so that 51.43 appears exactly as written. The orb
    // is used twice, for each of the ten planets and for globaleOrb, because the default lists
    // give an aspect one orb throughout.
    auto aspect = [](const char* type, bool actief, const char* hoek, const char* orb) {
        const std::string a = actief ? "true" : "false";
        std::string orbs = Orbs7;
        // Replaces the digit after each colon: with orb "3", "zon":7 becomes "zon":3. The search
        // resumes at p + 1, past the colon just handled. Starting again at p would never end for
        // orb "7", since the replaced text still matches there.
        for (std::size_t p = orbs.find(":7"); p != std::string::npos; p = orbs.find(":7", p + 1))
            orbs.replace(p + 1, 1, orb);
        return std::string(R"({"type":")") + type + R"(","gebruikAspect":)" + a + R"(,"hoek":)" + hoek +
               R"(,"tonenInTekening":)" + a + R"(,"orbs":)" + orbs + R"(,"globaleOrb":)" + orb + "}";
    };
    // Quincunx is in this list but inactive, with orb 3 where the active ones have 6 or 7. The
    // five active rows are the same five that aspectVisible in WielWeergave sets to true.
    const std::string majeur = "[" + aspect("Conjunctie", true, "0", "7") + "," + aspect("Sextiel", true, "60", "6") +
                               "," + aspect("Kwadrant", true, "90", "7") + "," + aspect("Trigon", true, "120", "7") +
                               "," + aspect("Quincunx", false, "150", "3") + "," +
                               aspect("Oppositie", true, "180", "7") + "]";
    // SemiKwadrant is the only active row here, yet the wheel's visibility map has it as false.
    // The two defaults are separate and must not be derived from each other.
    const std::string mineur =
        "[" + aspect("Vigintiel", false, "18", "1") + "," + aspect("SemiSextiel", false, "30", "2") + "," +
        aspect("Deciel", false, "36", "2") + "," + aspect("Noviel", false, "40", "2") + "," +
        aspect("SemiKwadrant", true, "45", "2") + "," + aspect("Septiel", false, "51.43", "1") + "," +
        aspect("Quintiel", false, "72", "2") + "," + aspect("Tredeciel", false, "108", "2") + "," +
        aspect("SesquiKwadrant", false, "135", "2") + "," + aspect("BiQuintiel", false, "144", "2") + "]";

    std::string sterren = "[";
    // The order is the one in which MigreerVasteSterren appends what a file lacks: its test
    // expects Regulus right after a lone Aldebaran, Deneb Algedi last and 15 stars in all.
    for (const char* ster : {"Aldebaran", "Regulus", "Antares", "Fomalhaut", "Sirius", "Canopus", "Spica", "Arcturus",
                             "Vega", "Capella", "Rigel", "Betelgeuse", "Alcyone", "Algol", "Deneb Algedi"}) {
        const std::string s = ster;
        const bool tonen =
            s == "Aldebaran" || s == "Regulus" || s == "Antares" || s == "Sirius" || s == "Spica" || s == "Alcyone";
        sterren += (sterren.size() > 1 ? "," : "") + (R"({"swissEphNaam":")" + s + R"(","naam":")" + s +
                                                      R"(","tonen":)" + (tonen ? "true" : "false") + "}");
    }
    sterren += "]";

    // The almuten part is spelled out again but equals Almuten character for character, so this
    // bundle has the same text as a default HeersersInstellingen. It serves for both
    // heersersHeerschap and heersersDigniteiten.
    const std::string klassiek =
        Bundel(Essentieel,
               R"({"set":"IbnEzra5Punts","toonScoreDetail":true,"toonIbnEzraBonusModifiers":false,)"
               R"("toonAccidenteel":true,"toonAlmutenPerCusp":true,"toonLordOfGeniture":true,)"
               R"("oppositieRegel":"IbnEzraBonatti"})",
               Tijdsheren, Recepties, Lens, Evolutionair, StandaardSchakelaars);
    std::string brennanTijdsheren = Tijdsheren;
    // The 14 is the length of "GeestEnFortuin" and must change with the search text. If the text
    // were no longer found, replace would get npos as its position and throw std::out_of_range, so
    // an outdated search fails the test and does not pass unnoticed.
    brennanTijdsheren.replace(brennanTijdsheren.find("GeestEnFortuin"), 14, "AlleVier");
    const std::string brennan =
        Bundel(Essentieel, Almuten, brennanTijdsheren, Recepties, Lens, Evolutionair, StandaardSchakelaars);
    std::string evoEssentieel = Essentieel;
    // Changes gebruikModerneHeersers, because that is the first "false" in the text. The second
    // one belongs to gebruikPlaneetSpecifiekeVerbrandOrb and stays as it is. The lengths in the
    // replacements below include the quotes where the search text has them, such as 8 + 2 = 10 for
    // "Klassiek".
    evoEssentieel.replace(evoEssentieel.find("false"), 5, "true");
    evoEssentieel.replace(evoEssentieel.find("\"Klassiek\""), 10, "\"Modern\"");
    evoEssentieel.replace(evoEssentieel.find("\"Egyptisch\""), 11, "\"Ptolemaeisch\"");
    evoEssentieel.replace(evoEssentieel.find("Klassieke7"), 10, "Plus3Buitenplaneten");
    std::string evoAlmuten = Almuten;
    evoAlmuten.replace(evoAlmuten.find("IbnEzra5Punts"), 13, "Modern7PuntsExperimenteel");
    std::string evoEvolutionair = Evolutionair;
    evoEvolutionair.replace(evoEvolutionair.find(R"("toonPlanetenKnopen":false)"), 26, R"("toonPlanetenKnopen":true)");
    std::string evoSchakelaars = StandaardSchakelaars;
    // The search takes the whole key with its value, since "false" alone would first hit
    // refranatieStrict. The length 33 is 27 for the quoted key, 1 for the colon and 5 for the
    // value.
    evoSchakelaars.replace(evoSchakelaars.find(R"("buitenplanetenAlsHeersers":false)"), 33,
                           R"("buitenplanetenAlsHeersers":true)");
    const std::string evolutionair =
        Bundel(evoEssentieel, evoAlmuten, Tijdsheren, Recepties, Lens, evoEvolutionair, evoSchakelaars);

    // A plainly constructed record on which no repair has run. That is why both migration flags
    // are expected as false and no active scheme name appears: the member is still unset and is
    // left out.
    AppSettings standaard;
    const std::string tekst = SchrijfTekst(standaard);
    // The transit export carries today's local dates; it has its own test.
    const std::string transitsSleutel = R"("transitsExport":)";
    const auto transitsBegin = tekst.find(transitsSleutel);
    ASSERT_NE(transitsBegin, std::string::npos);
    // The end is found by the key that follows, with its comma, so the cut does not depend on what
    // the transit record contains. A member inserted between the two keys would be cut out with it
    // and go unchecked. The assertions stop the test before npos can reach substr.
    const auto transitsEinde = tekst.find(R"(,"actueleTransitsPunten")", transitsBegin);
    ASSERT_NE(transitsEinde, std::string::npos);
    // Puts an empty object in place of the record. The tail starts at the comma before
    // actueleTransitsPunten, so the result reads "transitsExport":{} followed directly by that
    // comma, as in the expected text.
    const std::string zonderTransits =
        tekst.substr(0, transitsBegin) + transitsSleutel + "{}" + tekst.substr(transitsEinde);

    // HuisSysteem and ZodiacSysteem keep their capital where the other root keys start in lower
    // case. The points in actueleTransitsPunten are written as numbers, while an entry in planeten
    // or objecten names its point. ComposietInstellingen is written by the serializer itself; its
    // text is checked in SmallRecords.
    const std::string verwacht =
        R"({"settingsVersie":1,"HuisSysteem":"Placidus","zonneboogHuizen":"Verschuiven",)"
        R"("gedirigeerdMc":"MetDirectiemethode","standaardPlaatsnaam":"Amsterdam, Nederland",)"
        R"("standaardLatitude":52.374,"standaardLongitude":4.898,"standaardTijdzoneId":"Europe/Amsterdam",)"
        R"("ZodiacSysteem":"Tropisch","ayanamsa":"Lahiri","zodiacOffset":0,"spiegelpunten":{"modus":"Geen"},)"
        R"("gebruikWareNode":false,"gebruikWareZwarteMaan":false,"ebertinschijf":false,)"
        R"("levenslijnGebruikWareKnoop":false,"planeten":)" +
        planeten + R"(,"objecten":)" + objectTekst + R"(,"rekeningHoudenMetTeken":false,"majeureAspecten":)" + majeur +
        R"(,"mineureAspecten":)" + mineur + R"(,"vasteSterren":)" + sterren +
        R"(,"vasteSterrenGemigreerd":false,"backup":{"bewaarDagen":30,"backupBijAfsluiten":true,)"
        R"("dagelijkseBackup":true},"composiet":)" +
        SchrijfTekst(ComposietInstellingen()) + R"(,"tweeWielenExport":)" + TweeWielen +
        R"(,"transitsExport":{},"actueleTransitsPunten":[0,1,2,3,4,5,6,7,8,9,20,30],"printExport":)" + PrintExport +
        R"(,"bedrijfsgegevens":)" + Bedrijf + R"(,"heersers":)" +
        Bundel(Essentieel, Almuten, Tijdsheren, Recepties, Lens, Evolutionair, StandaardSchakelaars) +
        R"(,"heersersHeerschap":)" + klassiek + R"(,"heersersDigniteiten":)" + klassiek + R"(,"heersersTijdsheren":)" +
        brennan + R"(,"heersersArchetypen":)" + evolutionair +
        R"(,"uurhoekLoten":{"gelukspunt":"Vazud","kinderen":"ArabischLatijns","huwelijk":"ArabischLatijns",)"
        R"("reis":"ArabischLatijns","vrienden":"ArabischLatijns","vijanden":"ArabischLatijns"},)"
        R"("toegankelijkheid":{"kleurenblindModus":"Geen","hoogContrast":false},"wielWeergave":)" +
        WielWeergave() +
        R"(,"toonUtcTijd":false,"kleurenSchemas":[],"tonenInTekeningGemigreerd":false,"stadsLmtGevraagd":false})";
    EXPECT_EQ(zonderTransits, verwacht);
    // Checks the full text, including the transit record that was cut out above, for being a
    // single line.
    EXPECT_EQ(tekst.find('\n'), std::string::npos);
}

} // namespace
} // namespace vdv
