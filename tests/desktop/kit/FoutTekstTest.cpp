// The failures a user can meet reach the screen as their kind in the user's language, never
// as the engine's Dutch message, and a screen's error line reads again in the new language
// after a switch; the failure itself goes to the log with the screen's tag.
#include "desktop/kit/FoutTekst.h"

#include "core/base/BestandOpslaanFout.h"
#include "core/calculation/EfemerideBereikFout.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/SchermFout.h"
#include "desktop/support/Taal.h"
#include "services/backup/BackupService.h"
#include "services/backup/HerstelWeigering.h"
#include "services/settings/InstellingenOpslaanFout.h"
#include "services/settings/InstellingenTeGrootFout.h"
#include "support/VastleggendeLogger.h"

#include <QSignalSpy>
#include <cerrno>
#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

// One failure and the sentence it must give in Dutch and in English. A null fout is a case of its
// own and must read the same as a failure without a kind.
struct Geval {
    // Appears only in the output of a failed check, so that a loop over the table tells which case
    // went wrong.
    const char* wat;
    // An exception_ptr lets one table mix unrelated exception classes, and it keeps its exception
    // alive as long as the Geval exists.
    std::exception_ptr fout;
    // Compared with the result of QString::toStdString, which is UTF-8, so the curly quotes in the
    // time zone sentences match only if the compiler stores these literals as UTF-8 too.
    std::string nl;
    std::string en;
};

// The table is walked by two tests: one reads FoutTekst directly, the other goes through a screen.
// Details such as a file name or a moment are passed apart from the engine's message, and the
// expected sentences take over the details only. Many messages hold the word "intern", which shows
// up if a message leaks to the screen.
std::vector<Geval> Gevallen()
{
    // For refusals where the backup's content is the reason. Message and file name are the same
    // each time, so only the kind can account for the different sentences. A locked or missing
    // file is a HerstelIoFout and is written out in the table.
    const auto herstel = [](HerstelWeigering soort) {
        // make_exception_ptr copies its argument by static type, so the concrete class has to be
        // passed; through a base class reference it would be sliced. Beschadigd, for example,
        // gives "De backup oud.db is beschadigd", with the name from the list and nothing from the
        // message.
        return std::make_exception_ptr(HerstelGeweigerdFout(soort, "Herstel geweigerd: intern detail", {"oud.db"}));
    };
    // Each entry runs wat, fout, nl, en; the last two are both strings, so swapping them still
    // compiles. BestandOpslaanFout gets "/media/cd/x.db" with EROFS and the sentence names just
    // x.db and the read-only disk, while the settings sentences show the full path. The ephemeris
    // failure takes the moment asked for, then the start and end of the reach: 14:00 lies 27
    // minutes past the end at 13:33, and its date is written 31-12-5399 in Dutch and 31/12/5399 in
    // English.
    return {
        {"a point without a position", std::make_exception_ptr(OntbrekendePuntenFout({AstroPoint::Mercurius})),
         "Niet te berekenen voor dit moment: Mercurius", "Cannot be computed for this moment: Mercury"},
        {"two points", std::make_exception_ptr(OntbrekendePuntenFout({AstroPoint::Chiron, AstroPoint::Vertex})),
         "Niet te berekenen voor dit moment: Chiron, Vertex", "Cannot be computed for this moment: Chiron, Vertex"},
        {"the settings' temporary file",
         std::make_exception_ptr(InstellingenOpslaanFout(InstellingenOpslaanStap::NietAangemaakt,
                                                         "Tijdelijk instellingenbestand kon niet worden aangemaakt: /x",
                                                         {"/x/instellingen.json.tmp"})),
         "De instellingen konden niet worden opgeslagen: het tijdelijke bestand /x/instellingen.json.tmp kon niet "
         "worden aangemaakt.",
         "The settings could not be saved: the temporary file /x/instellingen.json.tmp could not be created."},
        {"the settings written badly",
         std::make_exception_ptr(
             InstellingenOpslaanFout(InstellingenOpslaanStap::NietGeschreven, "intern", {"/x/i.json.tmp"})),
         "De instellingen konden niet worden opgeslagen: het tijdelijke bestand /x/i.json.tmp kon niet worden "
         "geschreven.",
         "The settings could not be saved: the temporary file /x/i.json.tmp could not be written."},
        {"the settings read back differently",
         std::make_exception_ptr(
             InstellingenOpslaanFout(InstellingenOpslaanStap::WijktAf, "intern", {"/x/i.json.tmp"})),
         "De instellingen konden niet worden opgeslagen: het tijdelijke bestand /x/i.json.tmp klopte na het schrijven "
         "niet.",
         "The settings could not be saved: the temporary file /x/i.json.tmp did not match after writing."},
        {"settings too large", std::make_exception_ptr(InstellingenTeGrootFout("Instellingen te groot")),
         "De instellingen konden niet worden opgeslagen: ze zijn te groot.",
         "The settings could not be saved: they are too large."},
        {"a damaged backup", herstel(HerstelWeigering::Beschadigd),
         "De backup oud.db is beschadigd. Er is niets hersteld; kies een andere backup.",
         "The backup oud.db is damaged. Nothing was restored; choose another backup."},
        {"a backup too small", herstel(HerstelWeigering::TeKlein),
         "De backup oud.db is te klein om een database te zijn. Er is niets hersteld.",
         "The backup oud.db is too small to be a database. Nothing was restored."},
        {"no database at all", herstel(HerstelWeigering::Onleesbaar),
         "De backup oud.db is geen leesbare database. Er is niets hersteld.",
         "The backup oud.db is not a readable database. Nothing was restored."},
        {"another program's database", herstel(HerstelWeigering::VreemdeDatabase),
         "De backup oud.db is geen database van dit programma. Er is niets hersteld.",
         "The backup oud.db is not a database of this program. Nothing was restored."},
        {"a file the system would not write", std::make_exception_ptr(BestandOpslaanFout("/media/cd/x.db", EROFS)),
         "x.db kon niet worden opgeslagen: de map staat op een schijf die alleen gelezen kan worden.",
         "x.db could not be saved: the folder is on a read-only disk."},
        {"a counter at its limit", herstel(HerstelWeigering::TellerBuitenBereik),
         "De backup oud.db bevat een teller die aan zijn grens staat; daarna zou elke opslag mislukken. Er is niets "
         "hersteld.",
         "The backup oud.db holds a counter at its limit; every save after it would fail. Nothing was restored."},
        {"a chart without its person", herstel(HerstelWeigering::LosseVerwijzing),
         "De backup oud.db bevat gegevens die naar iets verwijzen dat er niet is (bijvoorbeeld een horoscoop zonder "
         "persoon). Er is niets hersteld.",
         "The backup oud.db holds data that refers to something that is not there (a chart without its person, for "
         "example). Nothing was restored."},
        {"a backup in use",
         std::make_exception_ptr(HerstelIoFout(HerstelWeigering::BackupVergrendeld, "intern", {"oud.db"})),
         "De backup oud.db is in gebruik door een ander programma. Sluit dat programma en probeer het opnieuw.",
         "The backup oud.db is in use by another program. Close that program and try again."},
        {"a backup gone",
         std::make_exception_ptr(HerstelIoFout(HerstelWeigering::BackupNietGevonden, "intern", {"oud.db"})),
         "De backup oud.db is niet gevonden.", "The backup oud.db was not found."},
        {"the database in use", std::make_exception_ptr(HerstelIoFout(HerstelWeigering::DatabaseVergrendeld, "intern")),
         "De database is in gebruik door een ander venster of programma. Sluit dat en probeer het opnieuw.",
         "The database is in use by another window or program. Close it and try again."},
        {"the old database not put back",
         std::make_exception_ptr(HerstelIoFout(HerstelWeigering::TerugzettenMislukt, "intern", {"/d/v.db.pre"})),
         "Het herstel is mislukt en de vorige database kon niet worden teruggezet. Die staat nu op: /d/v.db.pre",
         "The restore failed and the previous database could not be put back. It now stands at: /d/v.db.pre"},
        {"no safety backup", std::make_exception_ptr(VeiligheidsBackupMisluktFout("schijf vol")),
         "Herstel afgebroken: er kon geen veiligheidsbackup van de huidige database worden gemaakt. Er is niets "
         "hersteld; je huidige gegevens zijn ongewijzigd.",
         "Restore cancelled: a safety backup of the current database could not be made. Nothing was restored; your "
         "current data is unchanged."},
        {"the active chart changed",
         std::make_exception_ptr(
             SchermFout(SchermFoutSoort::ActieveKaartGewijzigd, "De actieve horoscoop is gewijzigd.")),
         "De actieve horoscoop is intussen gewijzigd. Probeer het opnieuw.",
         "The active chart changed in the meantime. Please try again."},
        {"no chart open",
         std::make_exception_ptr(SchermFout(SchermFoutSoort::GeenActieveKaart, "Geen actieve horoscoop.")),
         "Er is geen horoscoop geopend. Open eerst een horoscoop.", "No chart is open. Open a chart first."},
        {"an unknown time zone",
         std::make_exception_ptr(SchermFout(SchermFoutSoort::TijdzoneOnbekend,
                                            "Onbekende tijdzone 'Mars/Olympus' intern", {"Mars/Olympus"})),
         "De horoscoop kon niet worden opgeslagen: de tijdzone “Mars/Olympus” is onbekend.",
         "The chart could not be saved: the time zone “Mars/Olympus” is unknown."},
        // The moments in universal time with the year in astronomical numbering: -5401 is 5402 BC.
        {"a moment beyond the ephemeris files",
         std::make_exception_ptr(EfemerideBereikFout(EfemerideWeigering::BuitenBereik, "intern JD 3693370.0",
                                                     {"5399-12-31 14:00", "-5401-12-30 05:23", "5399-12-31 13:33"})),
         "De planeetstanden voor 31-12-5399 14:00 UT zijn niet te berekenen: de efemeridebestanden reiken van "
         "30-12-5402 v.Chr. 05:23 tot 31-12-5399 13:33 UT.",
         "The planetary positions for 31/12/5399 14:00 UT cannot be computed: the ephemeris files reach from "
         "30/12/5402 BC 05:23 to 31/12/5399 13:33 UT."},
        {"a failure without a kind", std::make_exception_ptr(IoFout("schijf kwijt")),
         "Er ging iets mis. Het logbestand bevat de details.", "Something went wrong. The log file holds the details."},
        {"no failure at all", nullptr, "Er ging iets mis. Het logbestand bevat de details.",
         "Something went wrong. The log file holds the details."},
    };
}

// Each failure is converted once and then read under four languages, so the sentence has to be
// looked up when Tekst() is called, not when Van runs.
TEST(FoutTekstTest, EachFailureReadsInTheLanguageAskedAndNeverAsTheEngineMessage)
{
    for (const Geval& g : Gevallen()) {
        // Made before the loop body sets a language: a text fixed at this point would fail at
        // least one of the two exact comparisons below. Van also has to accept the null pointer of
        // the last case.
        const FoutTekst tekst = FoutTekst::Van(g.fout);
        {
            // The braces end this Taal before the next one is made, so the two never overlap.
            test::Taal taal("nl");
            EXPECT_EQ(tekst.Tekst().toStdString(), g.nl) << g.wat;
        }
        {
            test::Taal taal("en");
            EXPECT_EQ(tekst.Tekst().toStdString(), g.en) << g.wat;
        }
        // For German and French no exact wording is pinned, only what the text may not be.
        for (const char* code : {"de", "fr"}) {
            test::Taal taal(code);
            const std::string uit = tekst.Tekst().toStdString();
            EXPECT_FALSE(uit.empty()) << g.wat << " " << code;
            // Catches a sentence that has no translation and falls back to Dutch.
            EXPECT_NE(uit, g.nl) << g.wat << " " << code;
            // This searches for the letters anywhere in the text, so a correct translation with a
            // word like "interne" would fail as well. It can find a leak only in the cases whose
            // engine message holds "intern".
            EXPECT_EQ(uit.find("intern"), std::string::npos) << g.wat << " " << code;
        }
    }
}

// The second argument of Van is a fallback, not an override: it replaces the general sentence, but
// a failure that has a kind keeps its own. It is a pointer to a member of IAppStrings and so
// carries no language itself.
TEST(FoutTekstTest, AScreenOwnSentenceStandsForAFailureWithoutAKind)
{
    test::Taal taal("en");
    EXPECT_EQ(FoutTekst::Van(std::make_exception_ptr(IoFout("schijf kwijt")), &IAppStrings::FoutKaartOpslaan)
                  .Tekst()
                  .toStdString(),
              "The chart could not be saved. The log file holds the details.");
    // The same fallback is given here, yet the sentence about the missing point wins; otherwise
    // the user would no longer see which point could not be computed.
    EXPECT_EQ(FoutTekst::Van(std::make_exception_ptr(OntbrekendePuntenFout({AstroPoint::Zon})),
                             &IAppStrings::FoutKaartOpslaan)
                  .Tekst()
                  .toStdString(),
              "Cannot be computed for this moment: Sun");
}

// The using declarations make these inherited members public, with every overload of each name, so
// the tests can call them from outside. Nothing is overridden: what is tested is the behaviour of
// the base class.
class Scherm final : public LocalizedViewModel {
public:
    using LocalizedViewModel::MeldFout;
    using LocalizedViewModel::ZetFoutmelding;
};

TEST(FoutTekstTest, TheErrorLineFollowsALanguageSwitchAndTheFailureIsLogged)
{
    // Logger and screen are new for each case, so the counts below start at zero.
    for (const Geval& g : Gevallen()) {
        test::Taal taal("nl");
        test::VastleggendeLogger log;
        Scherm scherm;
        scherm.MeldFout(log, "[Proef] Berekening mislukt", g.fout);
        EXPECT_EQ(scherm.foutmelding().toStdString(), g.nl) << g.wat;
        EXPECT_TRUE(scherm.heeftFoutmelding());
        const auto regels = log.Met("ERROR", "[Proef] Berekening mislukt");
        // An ASSERT because the next line reads regels[0], which must not happen on an empty
        // result. When it fails it ends the whole test, and the remaining cases are not run.
        ASSERT_EQ(regels.size(), 1u) << g.wat;
        // A null failure still gets its line in the log, only without an exception attached.
        EXPECT_EQ(regels[0].HeeftFout, g.fout != nullptr) << g.wat;

        // Created after MeldFout, so the signal for setting the line is not counted. The count of
        // 1 belongs to the switch to English and is read before the switch back.
        QSignalSpy gewijzigd(&scherm, &LocalizedViewModel::foutmeldingChanged);
        LocalizationService::Instance().SetLanguage("en");
        EXPECT_EQ(scherm.foutmelding().toStdString(), g.en) << g.wat;
        EXPECT_EQ(gewijzigd.count(), 1) << g.wat;
        // Going back to Dutch must give the first sentence again, which works only if the screen
        // keeps the failure's text in a form that can be read anew.
        LocalizationService::Instance().SetLanguage("nl");
        EXPECT_EQ(scherm.foutmelding().toStdString(), g.nl) << g.wat;
    }
}

TEST(FoutTekstTest, AFixedTextStaysAsItIsAndClearingEndsTheSwitch)
{
    test::Taal taal("nl");
    Scherm scherm;
    // A plain string has no other language to be read in, so the switch below must leave it alone.
    scherm.ZetFoutmelding(QStringLiteral("vast"));
    LocalizationService::Instance().SetLanguage("en");
    EXPECT_EQ(scherm.foutmelding(), QStringLiteral("vast"));
    // Takes the place of the fixed text and reads in English at once, since that is the language
    // by now.
    scherm.ZetFoutmelding(FoutTekst(&IAppStrings::FoutZieLogboek));
    EXPECT_EQ(scherm.foutmelding(), QStringLiteral("Something went wrong. The log file holds the details."));
    scherm.ZetFoutmelding(std::nullopt);
    // The switch after clearing is the point: a screen that still held the earlier FoutTekst would
    // fill its error line again here.
    LocalizationService::Instance().SetLanguage("de");
    EXPECT_FALSE(scherm.heeftFoutmelding());
}

} // namespace
} // namespace vdv
