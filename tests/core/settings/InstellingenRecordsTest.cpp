// The settings root and its smaller records: defaults, list-making, active points,
// clamping members, company lines, export records and full round trips.
#include "core/serialization/JsonVorm.h"
#include "core/serialization/VededuveziJsonContext.h"
#include "core/settings/AppSettings.h"
#include "core/settings/BackupBestand.h"
#include "core/settings/HeersersPresets.h"

#include <ctime>
#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

TEST(AppSettings, StandaardIsANewRecordEveryTime)
{
    auto a = AppSettings::Standaard();
    auto b = AppSettings::Standaard();
    // Only the factory sets this flag. A record made by the plain constructor counts as not yet
    // migrated, so the two are not interchangeable.
    EXPECT_TRUE(a.TonenInTekeningGemigreerd);
    EXPECT_FALSE(AppSettings().TonenInTekeningGemigreerd);
    // The planet list and the colours are reached through handles. If two default records shared
    // what lies behind them, clearing the list or changing the colour in one would show up in the
    // other.
    a.Planeten->clear();
    a.WielWeergave->Colors->Background = "#000000";
    EXPECT_EQ(b.Planeten->size(), 10u);
    EXPECT_EQ(b.WielWeergave->Colors->Background, "#1E1E2E");
}

TEST(AppSettings, DefaultLists)
{
    const auto objecten = AppSettings::MaakStandaardObjecten();
    ASSERT_EQ(objecten.size(), 29u);
    int actief = 0;
    for (const auto& o : objecten) {
        // In the default objects the drawing switch follows the use switch, so an object that is
        // not used is not drawn either.
        EXPECT_EQ(o.TonenInTekening, o.GebruikPlaneet);
        EXPECT_EQ(o.OrbReductie, 100);
        actief += o.GebruikPlaneet ? 1 : 0;
    }
    // These 13 are the objects that remain in the set of active points once the planets are gone,
    // as the test after the next one relies on.
    EXPECT_EQ(actief, 13);
    const auto mineur = AppSettings::MaakStandaardMineur();
    ASSERT_EQ(mineur.size(), 10u);
    // Index 5 is the sixth entry. Its angle is 360 / 7 = 51.428..., stored rounded to 51.43; the
    // comparison is exact, so a computed angle would not pass.
    EXPECT_EQ(mineur[5].Type, AspectType::Septiel);
    EXPECT_EQ(mineur[5].Hoek, 51.43);
    EXPECT_EQ(AppSettings::MaakStandaardMajeur()[1].GlobaleOrb(), 6);
    EXPECT_EQ(AppSettings::MaakStandaardVasteSterren().size(), 15u);
    EXPECT_EQ(AppSettings().ActueleTransitsPunten, AppSettings::StandaardActueleTransitsPunten());
}

TEST(AppSettings, ActivePoints)
{
    AppSettings s;
    // The active points come from both lists together: 10 planets and 13 active objects make 23.
    const auto punten = s.ActievePunten();
    EXPECT_EQ(punten.size(), 23u);
    EXPECT_TRUE(punten.contains(AstroPoint::ParsFortunae));
    EXPECT_FALSE(punten.contains(AstroPoint::Vertex));
    s.Planeten->clear();
    EXPECT_EQ(s.ActievePunten().size(), 13u);
    s.Planeten.reset(); // an unset list counts as empty
    EXPECT_EQ(s.ActievePunten().size(), 13u);
    // Duplicates count once.
    s.Objecten->push_back(PlaneetInstelling(AstroPoint::Knoop, true, 100, 0));
    // The node was already among the 13 active objects. The points are gathered in a set, so the
    // extra entry in the object list leaves the number as it was.
    EXPECT_EQ(s.ActievePunten().size(), 13u);
}

TEST(AppSettings, MisspelledKeyReadsIntoItsOwnMember)
{
    auto s = *VededuveziJsonContext::AppSettings().Lees(R"({"HuisSystemeem":"Koch","planeten":[]})");
    // Reading leaves the proper member at its constructor default and puts the value in the member
    // for the old key, so nothing is decided about it yet.
    EXPECT_EQ(s.HuisSysteem, HouseSystem::Placidus);
    EXPECT_EQ(s.HuisSysteemOudeNaam, HouseSystem::Koch);
    // The value moves over only in this separate step. Code that reads settings and skips it would
    // go on with Placidus although the text says Koch.
    s.VoerReparatiesUit();
    EXPECT_EQ(s.HuisSysteem, HouseSystem::Koch);
    EXPECT_TRUE(s.Planeten->empty()); // the planet list is never completed
}

TEST(PlaneetInstelling, ConstructionAndReading)
{
    const PlaneetInstelling mars(AstroPoint::Mars, false, 80, 8);
    EXPECT_FALSE(mars.GebruikPlaneet);
    // The constructor takes one switch and uses it for both: a planet that is not used is not
    // drawn.
    EXPECT_FALSE(mars.TonenInTekening);
    EXPECT_EQ(mars.OrbReductie, 80);
    EXPECT_EQ(mars.Invloed, 8);
    // Absent keys keep the constructor's defaults here, unlike the rulership sub-records, which
    // read them as zero values.
    const auto leeg = json::LeesTekst<PlaneetInstelling>("{}");
    EXPECT_EQ(leeg.Punt, AstroPoint::Zon);
    EXPECT_TRUE(leeg.GebruikPlaneet);
    EXPECT_EQ(leeg.OrbReductie, 100);
    // The orb percentage is taken as given, above 100 and below 0 alike. Code that calculates with
    // it cannot count on a range.
    EXPECT_EQ(json::LeesTekst<PlaneetInstelling>(R"({"orbReductie":150})").OrbReductie, 150);
    EXPECT_EQ(json::LeesTekst<PlaneetInstelling>(R"({"orbReductie":-5})").OrbReductie, -5);
    EXPECT_EQ(json::LeesTekst<PlaneetOrbs>("{}").Pluto, 7);
}

TEST(AspectInstelling, GlobalOrbFollowsTheSun)
{
    AspectInstelling a;
    EXPECT_EQ(a.GlobaleOrb(), 7);
    // The global orb has no storage of its own that could drift away: it is taken from the Sun's
    // orb each time, so changing that orb is enough to change it.
    a.Orbs->Zon = 4;
    EXPECT_EQ(a.GlobaleOrb(), 4);
    EXPECT_NE(json::SchrijfTekst(a).find(R"("globaleOrb":4})"), std::string::npos);

    // The written global orb is ignored on reading. The text says 9, but the Sun's orb is 5 and so
    // the result is 5; the Moon, absent from the text, keeps 7.
    const auto gelezen = json::LeesTekst<AspectInstelling>(R"({"globaleOrb":9,"orbs":{"zon":5}})");
    EXPECT_EQ(gelezen.GlobaleOrb(), 5);
    EXPECT_EQ(gelezen.Orbs->Maan, 7);
    EXPECT_NE(json::SchrijfTekst(gelezen).find(R"("globaleOrb":5})"), std::string::npos);

    const auto deels = json::LeesTekst<AspectInstelling>(R"({"type":"Sextiel","gebruikAspect":false})");
    // Reading does not carry one switch over to the other: the aspect is unused, but its absent
    // drawing switch keeps the default true.
    EXPECT_TRUE(deels.TonenInTekening);
    // The angle is not derived from the type. A sextile without an angle in the text has angle 0,
    // so a text has to give both.
    EXPECT_EQ(deels.Hoek, 0);
    EXPECT_EQ(deels.GlobaleOrb(), 7);

    const auto zonderOrbs = json::LeesTekst<AspectInstelling>(R"({"orbs":null})");
    EXPECT_FALSE(zonderOrbs.Orbs);
    // With the orbs unset there is no Sun's orb to follow, and the global orb falls back to 7.
    EXPECT_EQ(zonderOrbs.GlobaleOrb(), 7);
    // The orbs have a default of their own: written again, their absence says null.
    EXPECT_EQ(json::SchrijfTekst(zonderOrbs), R"({"type":"Conjunctie","gebruikAspect":true,"hoek":0,)"
                                              R"("tonenInTekening":true,"orbs":null,"globaleOrb":7})");
}

TEST(VasteSterInstelling, NamesAreKeptAsGiven)
{
    // The name goes in with its spaces and lower-case letters and has to come out the same; an
    // absent display name is an empty text.
    const auto s = json::LeesTekst<VasteSterInstelling>(R"({"swissEphNaam":" deneb algedi "})");
    EXPECT_EQ(s.SwissEphNaam, " deneb algedi ");
    EXPECT_EQ(s.Naam, "");
    EXPECT_FALSE(s.Tonen);
}

TEST(SmallRecords, EmptyObjectsGiveTheDefaults)
{
    const auto c = json::LeesTekst<ComposietInstellingen>("{}");
    EXPECT_EQ(c.OrbReductie, 40);
    EXPECT_TRUE(c.HerberekeningArabischeDelen);
    EXPECT_EQ(c.GewichtP1, 0.5);
    // Zero is accepted and not mistaken for "not given", which would have produced 40.
    EXPECT_EQ(json::LeesTekst<ComposietInstellingen>(R"({"orbReductie":0})").OrbReductie, 0);
    EXPECT_EQ(json::LeesTekst<SpiegelpuntInstellingen>("{}").Modus, SpiegelpuntModus::Geen);
    EXPECT_EQ(json::LeesTekst<SpiegelpuntInstellingen>(R"({"modus":"EigenTeken"})").Modus,
              SpiegelpuntModus::EigenTeken);
}

TEST(BackupInstellingen, ClampingAndDailyBackup)
{
    struct Geval {
        const char* json;
        int dagen;
    };
    // The number of days is held between 1 and 3650: 0 and -7 become 1, 5000 becomes 3650, and
    // values inside the range or on its edge stay.
    for (const Geval& g : {Geval{"0", 1}, Geval{"-7", 1}, Geval{"5000", 3650}, Geval{"3650", 3650}, Geval{"12", 12}}) {
        const auto b = json::LeesTekst<BackupInstellingen>(std::string(R"({"bewaarDagen":)") + g.json + "}");
        EXPECT_EQ(b.BewaarDagen, g.dagen) << g.json;
    }
    BackupInstellingen b;
    // The limits also hold on direct assignment, so the member cannot contain a value outside
    // them, whichever way it was set.
    b.BewaarDagen = 0;
    EXPECT_EQ(b.BewaarDagen, 1);

    // The current time is passed in, so the outcome does not depend on the clock of the machine.
    // No backup has been made yet, which by itself makes one necessary.
    const DateTime nu(2026, 12, 21, 9, 0, 0, 0, DateTimeKind::Local);
    EXPECT_TRUE(b.DagelijkseBackupNodig(nu));
    // Calendar days count, not hours. The last backup at 23:59 is only 9 hours and 1 minute before
    // 9:00, but it belongs to the day before, so a new one is due.
    b.LaatsteDagelijkse = DateTime(2026, 12, 20, 23, 59, 0, 0, DateTimeKind::Local);
    EXPECT_TRUE(b.DagelijkseBackupNodig(nu));
    b.LaatsteDagelijkse = DateTime(2026, 12, 21, 0, 1, 0, 0, DateTimeKind::Local);
    EXPECT_FALSE(b.DagelijkseBackupNodig(nu));
    b.DagelijkseBackup = false;
    // Clearing the last backup would make a new one due, so the switch that is off is the only
    // thing that can give false here.
    b.LaatsteDagelijkse.reset();
    EXPECT_FALSE(b.DagelijkseBackupNodig(nu));

    BackupInstellingen m;
    m.LaatsteAutomatischeBackupUtc = DateTime(2024, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    m.AangepasteLocatie = "/Volumes/Back-up";
    const std::string tekst = json::SchrijfTekst(m);
    EXPECT_NE(tekst.find(R"("laatsteAutomatischeBackupUtc":"2024-03-01T12:00:00Z")"), std::string::npos);
    const auto terug = json::LeesTekst<BackupInstellingen>(tekst);
    EXPECT_EQ(terug.AangepasteLocatie, m.AangepasteLocatie);
    EXPECT_EQ(terug.LaatsteAutomatischeBackupUtc->Kind(), DateTimeKind::Utc);

    const BackupBestand x{
        .Pad = "/a.db", .Tijdstip = DateTime(2025, 1, 1), .GrootteBytes = 10, .Reden = BackupReden::Dagelijks};
    auto y = x;
    // The clock value stays the same and only the kind changes; equality of backup records pays no
    // attention to the kind.
    y.Tijdstip = y.Tijdstip.SpecifyKind(DateTimeKind::Utc);
    EXPECT_EQ(x, y);
}

TEST(BedrijfsgegevensInstellingen, Lines)
{
    BedrijfsgegevensInstellingen b;
    EXPECT_TRUE(b.IsLeeg());
    EXPECT_FALSE(b.HeeftGegevens());

    b.Voornaam = "Ima";
    b.Achternaam = "Voorbeeld";
    // Name parts are joined with single spaces, and an unset part adds neither text nor a space.
    // The prefix set below therefore slips in between without further care.
    EXPECT_EQ(b.FormatteerRegels(), std::vector<std::string>{"Ima Voorbeeld"});
    b.Tussenvoegsel = "van";
    EXPECT_EQ(b.FormatteerRegels().front(), "Ima van Voorbeeld");

    BedrijfsgegevensInstellingen eu;
    eu.Postcode = "1234 AB";
    eu.Vestigingsplaats = "Amsterdam";
    // In the default notation the postcode comes before the town, and a state follows after a
    // comma.
    EXPECT_EQ(eu.FormatteerRegels(), std::vector<std::string>{"1234 AB Amsterdam"});
    eu.Staat = "NH";
    EXPECT_EQ(eu.FormatteerRegels(), std::vector<std::string>{"1234 AB Amsterdam, NH"});
    eu.Postcode = "";
    eu.Vestigingsplaats = std::nullopt; // unset counts as empty
    // The comma belongs to the join, not to the state: with nothing in front of it, the line is
    // just "NH".
    EXPECT_EQ(eu.FormatteerRegels(), std::vector<std::string>{"NH"});

    BedrijfsgegevensInstellingen vs;
    vs.VsAdresnotatie = true;
    vs.Vestigingsplaats = "Springfield";
    vs.Staat = "IL";
    vs.Postcode = "62701";
    // In the American notation the town comes first, then a comma, the state and the postcode.
    // Each part may be empty, and the comma and spaces next to it disappear along with it, as the
    // cases below show.
    EXPECT_EQ(vs.FormatteerRegels(), std::vector<std::string>{"Springfield, IL 62701"});
    vs.Postcode = "";
    EXPECT_EQ(vs.FormatteerRegels(), std::vector<std::string>{"Springfield, IL"});
    vs.Vestigingsplaats = "";
    vs.Staat = "";
    vs.Postcode = "62701";
    EXPECT_EQ(vs.FormatteerRegels(), std::vector<std::string>{"62701"});

    BedrijfsgegevensInstellingen tel;
    tel.TelefoonnummerLandcode = "+31";
    // A country code without a number is no telephone number, so it makes no line and the record
    // still counts as empty.
    EXPECT_TRUE(tel.IsLeeg());
    tel.TelefoonnummerNummer = "20 1234567";
    EXPECT_EQ(tel.FormatteerRegels(), std::vector<std::string>{"+31 20 1234567"});

    BedrijfsgegevensInstellingen straat;
    straat.StraatHuisnummer = "  Hoofd \t straat  1 ";
    straat.Land = "   ";
    // Runs of spaces and tabs shrink to one space and the ends are trimmed. A country of nothing
    // but spaces leaves no line at all.
    EXPECT_EQ(straat.FormatteerRegels(), std::vector<std::string>{"Hoofd straat 1"});
    straat.ToonAdres = false;
    // Emptiness is judged by what would be shown. The street is still stored, but with the address
    // switched off the record has nothing to show.
    EXPECT_TRUE(straat.IsLeeg());

    BedrijfsgegevensInstellingen lang;
    lang.Bedrijfsnaam = std::string(250, 'x');
    // A line longer than 200 characters is cut off at 200.
    EXPECT_EQ(lang.FormatteerRegels().front().size(), 200u);

    // The full order of the lines.
    BedrijfsgegevensInstellingen alles;
    alles.Voornaam = "A";
    alles.Bedrijfsnaam = "B";
    alles.StraatHuisnummer = "C";
    alles.Vestigingsplaats = "D";
    alles.Land = "E";
    alles.Website = "F";
    alles.Email = "G";
    alles.TelefoonnummerNummer = "H";
    EXPECT_EQ(alles.FormatteerRegels(), (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G", "H"}));

    // The point size is kept from 6 to 20, on reading as well as on assignment: 30 and 25 become
    // 20, and 3 becomes 6.
    EXPECT_EQ(json::LeesTekst<BedrijfsgegevensInstellingen>(R"({"puntGrootte":30})").PuntGrootte, 20);
    BedrijfsgegevensInstellingen p;
    p.PuntGrootte = 3;
    EXPECT_EQ(p.PuntGrootte, 6);
    p.PuntGrootte = 25;
    EXPECT_EQ(p.PuntGrootte, 20);

    BedrijfsgegevensInstellingen metNull = json::LeesTekst<BedrijfsgegevensInstellingen>(R"({"achternaam":null})");
    EXPECT_FALSE(metNull.Achternaam);
    // An unset name is written as an explicit null, and reading that null leaves it unset again,
    // so the state survives any number of round trips.
    EXPECT_NE(json::SchrijfTekst(metNull).find(R"("achternaam":null)"), std::string::npos);
    EXPECT_FALSE(json::LeesTekst<BedrijfsgegevensInstellingen>(json::SchrijfTekst(metNull)).Achternaam);
    EXPECT_TRUE(metNull.IsLeeg());
}

TEST(PrintExportInstellingen, ClampingAndDashboard)
{
    auto lees = [](const std::string& tekst) { return *VededuveziJsonContext::PrintExportInstellingen().Lees(tekst); };
    EXPECT_EQ(lees(R"({"wielGroottePt":100})").WielGroottePt, 150);
    // Sizes outside their range are moved to the nearest limit, not refused: the wheel goes from
    // 150 to 520, so 100 gives 150 and 600 gives 520.
    EXPECT_EQ(lees(R"({"wielGroottePt":600})").WielGroottePt, 520);
    EXPECT_EQ(lees(R"({"wielGroottePt":300})").WielGroottePt, 300);
    EXPECT_EQ(lees(R"({"symboolGrootte":4})").SymboolGrootte, 8.0f);
    EXPECT_EQ(lees(R"({"tekenGrootte":60})").TekenGrootte, 48.0f);
    EXPECT_EQ(lees(R"({"dashboardAspectgridGrootte":100})").DashboardAspectgridGrootte, 150.0f);
    EXPECT_EQ(lees(R"({"dashboardAspectgridGrootte":500})").DashboardAspectgridGrootte, 400.0f);

    const auto alleenWiel = lees(R"({"dashboard":{"wiel":{"modus":"Vast","x":0.5}}})");
    ASSERT_TRUE(alleenWiel.Dashboard);
    EXPECT_EQ(alleenWiel.Dashboard->Wiel, (LosseObjectLayout{.Modus = LayoutModus::Vast, .X = 0.5}));
    // A dashboard that names only one zone keeps the default layout for the others; it does not
    // leave them empty.
    EXPECT_EQ(alleenWiel.Dashboard->Bedrijfsgegevens, DashboardZoneLayout().Bedrijfsgegevens);

    PrintExportInstellingen p;
    p.KleurSchemaCode.reset();
    const std::string tekst = VededuveziJsonContext::PrintExportInstellingen().Schrijf(p);
    // Cleared, the colour scheme stays cleared: its key says null (left out, it would read
    // back as the default "print").
    EXPECT_NE(tekst.find(R"("kleurSchemaCode":null)"), std::string::npos);
    EXPECT_FALSE(lees(tekst).KleurSchemaCode);
    EXPECT_EQ(lees(R"({"wielGroottePt":300})").KleurSchemaCode, "print");
    // A default record is written with 30 keys. A member added to the record or dropped from the
    // writer changes this number.
    EXPECT_EQ(VededuveziJsonContext::PrintExportInstellingen().NaarBoom(PrintExportInstellingen()).size(), 30u);
    const auto metNull = lees(R"({"dashboard":{"metadata":null},"kleurSchemaCode":null})");
    // Null for a zone clears that zone, whereas leaving its key out would have kept the default.
    EXPECT_FALSE(metNull.Dashboard->Metadata);
    EXPECT_FALSE(metNull.KleurSchemaCode);
}

// Today's local midnight, from the C library directly.
std::string LokaleMiddernachtTekst(int dagenLater)
{
    std::time_t nu = std::time(nullptr);
    std::tm delen{};
    localtime_r(&nu, &delen);
    // The day may run past the end of the month, which mktime puts right: 28 January plus 7 is 35
    // January and becomes 4 February.
    delen.tm_mday += dagenLater;
    delen.tm_hour = delen.tm_min = delen.tm_sec = 0;
    // A negative value lets mktime work out whether summer time applies on the target day. With
    // today's setting kept, the result would be an hour off when the clock changes in between.
    delen.tm_isdst = -1;
    const std::time_t middernacht = std::mktime(&delen);
    std::tm m{};
    // The time is split up again to get the UTC offset that holds on the target day, which can
    // differ from today's.
    localtime_r(&middernacht, &m);
    char tekst[96];
    // The offset is turned into minutes, and the sign is written apart from the digits. For -12600
    // seconds this is -210 minutes; 210 / 60 = 3 and 210 % 60 = 30 then give -03:30.
    const int offset = static_cast<int>(m.tm_gmtoff / 60);
    std::snprintf(tekst, sizeof tekst, "%04d-%02d-%02dT00:00:00%c%02d:%02d", m.tm_year + 1900, m.tm_mon + 1, m.tm_mday,
                  offset < 0 ? '-' : '+', (offset < 0 ? -offset : offset) / 60, (offset < 0 ? -offset : offset) % 60);
    return tekst;
}

TEST(TransitsExportInstellingen, DefaultsAndReading)
{
    TransitsExportInstellingen t;
    const std::string tekst = json::SchrijfTekst(t);
    // The whole text is compared, so the order of the keys is fixed too. The period starts at
    // today's local midnight and ends at the one seven days later, in keeping with the default
    // "Week".
    const std::string verwacht =
        R"({"kleurSchemaCode":"print","wielGroottePt":350,"symboolGrootte":16,"tekenGrootte":26,)"
        R"("periodeKeuzeCode":"Week","vanDatum":")" +
        LokaleMiddernachtTekst(0) + R"(","totDatum":")" + LokaleMiddernachtTekst(7) +
        R"(","inclWiel":true,"inclDatumTijd":true,"inclGeboorteplaats":true,)"
        R"("inclKaartType":true,"actievePunten":[0,1,2,3,4,5,6,7,8,9,20,30],)"
        R"("toonBedrijfsgegevens":false})";
    EXPECT_EQ(tekst, verwacht);
    EXPECT_EQ(t.VanDatum.Kind(), DateTimeKind::Local);

    const auto gelezen = json::LeesTekst<TransitsExportInstellingen>(
        R"({"wielGroottePt":600,"symboolGrootte":30,"actievePunten":[0,102],"periodeKeuzeCode":null})");
    // The limits here are narrower than those of the print export: 600 becomes 500 instead of 520,
    // and a symbol size of 30 becomes 28.
    EXPECT_EQ(gelezen.WielGroottePt, 500);
    EXPECT_EQ(gelezen.SymboolGrootte, 28.0f);
    EXPECT_EQ(gelezen.ActievePunten, (std::vector<std::int32_t>{0, 102}));
    EXPECT_FALSE(gelezen.PeriodeKeuzeCode);
    EXPECT_EQ(json::LeesTekst<TransitsExportInstellingen>(R"({"wielGroottePt":100})").WielGroottePt, 150);
    // The active points are plain numbers in this record; a point given by name is refused with an
    // exception.
    EXPECT_THROW((void)json::LeesTekst<TransitsExportInstellingen>(R"({"actievePunten":["Zon"]})"), FormaatFout);
    // A round trip keeps the dates as local times.
    const auto terug = json::LeesTekst<TransitsExportInstellingen>(tekst);
    EXPECT_EQ(terug.VanDatum, t.VanDatum);
    EXPECT_EQ(terug.TotDatum.Kind(), DateTimeKind::Local);

    const auto tw =
        *VededuveziJsonContext::TweeWielenExportInstellingen().Lees(R"({"wielGroottePt":600,"symboolGrootte":30})");
    // This record has the same member names but does not limit them: 600 and 30 come through
    // unchanged.
    EXPECT_EQ(tw.WielGroottePt, 600);
    EXPECT_EQ(tw.SymboolGrootte, 30.0f);
    EXPECT_EQ(VededuveziJsonContext::TweeWielenExportInstellingen().Lees("{}")->WielGroottePt, 100 * 4);
}

// A settings record with something other than the default in every corner survives a
// write and a read; the second text equals the first.
TEST(AppSettings, FullRoundTrip)
{
    AppSettings s;
    s.TaalCode = "fr";
    s.HuisSysteem = HouseSystem::Sripati;
    s.ZonneboogHuizen = ZonneboogHuizenMethode::VanuitMc;
    s.GedirigeerdMc = GedirigeerdMcMethode::Klassiek;
    // The name holds UTF-8 bytes, angle brackets, an ampersand and quotes, all characters that a
    // JSON writer may escape. Reading must give back the same bytes.
    s.StandaardPlaatsnaam = "K\xC3\xB6ln <Dom> & \"Rhein\"";
    s.StandaardLatitude = 50.9375;
    s.StandaardLongitude = -6.9603;
    s.ZodiacSysteem = ZodiacSystem::Siderisch;
    s.Ayanamsa = Ayanamsa::Fagan_Bradley;
    // In doubles this sum is 0.30000000000000004 and not 0.3, so the writer has to put out enough
    // digits to restore the exact value.
    s.ZodiacOffset = 0.1 + 0.2;
    s.Spiegelpunten->Modus = SpiegelpuntModus::KreeftSteenbok;
    s.GebruikWareNode = true;
    (*s.Planeten)[3].Invloed = 2.75;
    // One default object is taken away, leaving 28, and reading must not add it again.
    s.Objecten->pop_back();
    (*s.MajeureAspecten)[0].Orbs->Venus = 9.5;
    s.VasteSterren->push_back(VasteSterInstelling("Achernar", "Achernar \xE2\x98\x85", true));
    s.Backup->BewaarDagen = 90;
    s.Backup->LaatsteDagelijkse = DateTime(2026, 12, 20, 22, 15, 0, 0, DateTimeKind::Local);
    s.LaatsteSchijfWaarschuwingUtc = DateTime(2026, 1, 2, 3, 4, 5, 678, DateTimeKind::Utc);
    s.Composiet->HarmonischeFactor = 5;
    s.TweeWielenExport->SymboolGrootte = 12.5f;
    s.TransitsExport->ActievePunten = std::vector<std::int32_t>{4, 99};
    s.ActueleTransitsPunten->push_back(50);
    s.PrintExport->Dashboard->Wiel = LosseObjectLayout{.Modus = LayoutModus::Vast, .X = 0.25, .ZIndex = 9};
    s.Bedrijfsgegevens->Bedrijfsnaam = "Sterrenwacht";
    // (An unset text would come back as the constructor's default: absent keys keep it.)
    auto bundel = HeersersPresets::Definitie(HeersersPresetNaam::VazudStrikteHoraire);
    bundel.Tijdsheren->SimulatieDatum = DateTime(2030, 5, 6, 7, 8, 9);
    // The preset holds a full bundle inside the active bundle, so writing and reading have to go
    // through the bundle type twice.
    bundel.AangepastePresets = Lijst<AangepastPreset>{
        AangepastPreset::Maak("Horair", HeersersPresets::Definitie(HeersersPresetNaam::VazudStrikteHoraire),
                              DateTime(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc))};
    s.Heersers = bundel;
    // Met returns a changed copy, so the result has to be assigned back or the change is lost.
    s.UurhoekLoten = s.UurhoekLoten->Met(ArabischLotSoort::Vijanden, LotTraditie::Hermes);
    s.Toegankelijkheid = ToegankelijkheidsInstellingen{.KleurenblindModus = KleurenblindModus::Tritanopia};
    s.WielWeergave->Layers->ZetVasteSterren(true);
    s.WielWeergave->OrbOverrides = GeordendeMap<AspectType, double>{{AspectType::Septiel, 1.5}};
    // The colour scheme is replaced before the next line adds sign colours; the other way round,
    // those colours would go with the old scheme.
    s.WielWeergave->Colors = std::make_shared<ColorScheme>(ColorScheme::ZwartWitLicht());
    s.WielWeergave->Colors->DierenriemTekenKleuren = ColorScheme::KleurMap{{"Vissen", "#0000FF"}};
    s.WielWeergave->Radii->Outer = 0.975f;
    s.KleurenSchemas->push_back(std::make_shared<ColorScheme>(ColorScheme::Print()));
    s.ActiefSchemaNaam = "Afdrukken";
    s.TonenInTekeningGemigreerd = true;

    const auto& toegang = VededuveziJsonContext::AppSettings();
    const std::string eerste = toegang.Schrijf(s);
    const auto terug = toegang.Lees(eerste);
    ASSERT_TRUE(terug);
    // The texts are compared, not the records: the bundle read back holds a new preset list and
    // would never equal the one written.
    EXPECT_EQ(toegang.Schrijf(*terug), eerste);
    // The time-lord settings contain no preset list, so these can be compared by value.
    EXPECT_EQ(terug->Heersers->Tijdsheren, bundel.Tijdsheren);
    EXPECT_EQ(terug->StandaardPlaatsnaam, s.StandaardPlaatsnaam);
    EXPECT_EQ(terug->ZodiacOffset, 0.1 + 0.2);
    // The kind is checked separately, because equality of times ignores it and the next line would
    // not notice its loss.
    EXPECT_EQ(terug->LaatsteSchijfWaarschuwingUtc->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(*terug->LaatsteSchijfWaarschuwingUtc, *s.LaatsteSchijfWaarschuwingUtc);
    EXPECT_EQ(terug->TweeWielenExport->SymboolGrootte, 12.5f);
    EXPECT_EQ(terug->WielWeergave->Radii->Outer, 0.975f);
    // Through a tree as well.
    EXPECT_EQ(toegang.Schrijf(*toegang.UitBoom(toegang.NaarBoom(s))), eerste);
}

} // namespace
} // namespace vdv
