// The answers of the common dialogs, their texts in the current language, and the file
// types of the pickers.
#include "desktop/dialogen/BestandKiesDialogViewModel.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/dialogen/NaamDialogViewModel.h"
#include "desktop/dialogen/SchijfRuimteWaarschuwingDialogViewModel.h"
#include "desktop/dialogen/TextInvoerDialogViewModel.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(DialoogViewModelTest, ConfirmationIsNoUnlessYesWasChosen)
{
    // The button texts below are compared literally, so the language is fixed before the dialog is
    // built.
    test::Taal taal("en");
    BevestigDialogViewModel nee(QStringLiteral("Notitie verwijderen?"));
    EXPECT_EQ(nee.jaTekst(), "Yes");
    EXPECT_EQ(nee.neeTekst(), "No");
    QSignalSpy gesloten(&nee, &DialoogViewModel::gesloten);
    // The first answer is final. Closing counts as no, and the ja() after it may neither turn that
    // into a yes nor send gesloten a second time, hence the count of 1.
    nee.sluit(); // the close control
    nee.ja();    // too late: the dialog is closed
    EXPECT_FALSE(nee.Bevestigd());
    EXPECT_EQ(gesloten.count(), 1);

    BevestigDialogViewModel ja(QStringLiteral("?"));
    ja.ja();
    EXPECT_TRUE(ja.Bevestigd());
}

TEST(DialoogViewModelTest, NameDialogKeepsARefusedNameOpenAndTrimsTheAcceptedOne)
{
    test::Taal taal("nl");
    int controles = 0;
    // The check returns an error text to refuse a name and nullopt to accept it. It sees the name
    // already trimmed: three blanks arrive here as an empty string, otherwise isEmpty() would be
    // false and the blanks would pass. The counter is captured by reference and so is declared
    // before the dialog that holds the check.
    NaamDialogViewModel d(QStringLiteral("Mijn schema"), [&](const QString& naam) -> std::optional<QString> {
        ++controles;
        if (naam.isEmpty()) return QStringLiteral("Geef een naam op.");
        return std::nullopt;
    });
    EXPECT_EQ(d.naam(), "Mijn schema");
    EXPECT_EQ(d.okTekst(), "OK");
    EXPECT_EQ(d.annuleerTekst(), "Annuleren");
    d.setNaam(QStringLiteral("   "));
    d.ok();
    EXPECT_FALSE(d.IsGesloten());
    EXPECT_EQ(d.foutmelding(), "Geef een naam op.");
    EXPECT_FALSE(d.Resultaat().has_value());
    d.setNaam(QStringLiteral("  Avond  "));
    d.ok();
    EXPECT_TRUE(d.IsGesloten());
    EXPECT_EQ(d.Resultaat(), std::optional<QString>(QStringLiteral("Avond")));
    // One check for each ok(): neither building the dialog nor setNaam() runs it.
    EXPECT_EQ(controles, 2);

    NaamDialogViewModel geannuleerd(QStringLiteral("x"));
    geannuleerd.annuleer();
    // Cancelling gives no result although the dialog held the name "x".
    EXPECT_FALSE(geannuleerd.Resultaat().has_value());
    // Without a check every name is taken, the empty one too.
    NaamDialogViewModel leeg;
    leeg.ok();
    // An accepted empty name is an optional holding an empty string, which a caller can tell apart
    // from the nullopt of a cancelled dialog.
    EXPECT_EQ(leeg.Resultaat(), std::optional<QString>(QString()));
}

TEST(DialoogViewModelTest, TextInputWaitsForMoreThanBlanksAndKeepsItsTextAfterCancelling)
{
    test::Taal taal("nl");
    TextInvoerDialogViewModel d(QStringLiteral("Naam van de preset:"), QStringLiteral("  "));
    // The same language gives "Annuleer" here and "Annuleren" in the name dialog, so the two do
    // not share one text.
    EXPECT_EQ(d.annuleerTekst(), "Annuleer");
    // The starting text is only blanks, so ok() leaves the dialog open and a later answer is still
    // possible.
    d.ok();
    EXPECT_FALSE(d.IsGesloten());
    d.setInvoer(QStringLiteral("  Klassiek "));
    d.annuleer();
    EXPECT_FALSE(d.Bevestigd());
    // The text comes back trimmed after a cancel as well, so text in Invoer() is no sign of
    // consent; Bevestigd() is what tells the two apart.
    EXPECT_EQ(d.Invoer(), "Klassiek");

    TextInvoerDialogViewModel ok(QStringLiteral("?"), QStringLiteral("x"));
    ok.ok();
    EXPECT_TRUE(ok.Bevestigd());
}

TEST(DialoogViewModelTest, DiskWarningInWholeMebibytesOfTheDiskInTheCurrentCulture)
{
    // 1,048,576 bytes to the mebibyte, rounded down.
    struct Geval {
        std::int64_t bytes;
        std::int64_t mb;
    };
    // Exactly 500 mebibytes give 500, one byte short of a mebibyte gives 0, and 1,572,864 bytes
    // (one and a half) give 1. No language is set yet: the texts are passed in, and numbers this
    // small have no thousands to group.
    for (const auto& g : {Geval{500LL * 1'048'576, 500}, Geval{1'048'575, 0}, Geval{1'048'576 * 3 / 2, 1}}) {
        SchijfRuimteWaarschuwingDialogViewModel d(g.bytes, "/", "Weinig schijfruimte", "Er is nog {0} MB vrij op {1}.",
                                                  "Sluiten");
        EXPECT_EQ(d.VrijeMegabytes(), g.mb);
        EXPECT_EQ(d.bericht(), QStringLiteral("Er is nog %1 MB vrij op /.").arg(g.mb));
        EXPECT_EQ(d.titel(), QString::fromUtf8("Sternwald \u2014 Weinig schijfruimte"));
    }
    // Thousands are grouped the way the culture writes them.
    test::Taal taal("de");
    // The LL suffix matters: 1,048,576 · 2048 = 2,147,483,648, one more than a 32-bit int can
    // hold. Divided back it is 2048 mebibytes, which N0 writes as "2.048" in German.
    SchijfRuimteWaarschuwingDialogViewModel d(1'048'576LL * 2048, "/home", "T", "{0:N0} MB", "S");
    EXPECT_EQ(d.bericht(), "2.048 MB");
    // With only the bytes and the disk given, the texts come from the current language, here still
    // German.
    SchijfRuimteWaarschuwingDialogViewModel huidig(0, "/");
    EXPECT_EQ(huidig.sluitenTekst(), QString::fromUtf8("Schließen"));
}

TEST(DialoogViewModelTest, FileTypesFromExtensions)
{
    using T = BestandKiesDialogViewModel::BestandsType;
    // Leading dots are dropped however many there are, and the name is the rest in capitals:
    // "..csv" becomes "CSV" with "*.csv". An empty extension still yields one type, with an empty
    // name and the pattern "*.".
    const std::vector<std::pair<std::string, T>> gevallen = {
        {".pdf", {"PDF", "*.pdf"}},
        {"..csv", {"CSV", "*.csv"}},
        {"png", {"PNG", "*.png"}},
        {"", {"", "*."}},
    };
    for (const auto& [extensie, verwacht] : gevallen) {
        const auto types = BestandKiesDialogViewModel::NaarFileTypes({extensie});
        ASSERT_EQ(types.size(), 1u);
        EXPECT_EQ(types[0], verwacht) << extensie;
    }
    BestandKiesDialogViewModel opslaan(BestandKiesDialogViewModel::Opslaan, QStringLiteral("Opslaan"), {"pdf", "png"},
                                       QStringLiteral("Kaart.pdf"));
    EXPECT_EQ(opslaan.filters(), (QStringList{QStringLiteral("PDF (*.pdf)"), QStringLiteral("PNG (*.png)")}));
    // The first extension in the list is the default one, so the order in which a caller passes
    // them counts.
    EXPECT_EQ(opslaan.standaardExtensie(), "pdf");
    // Without extensions there is no first one to take, and the default stays empty.
    BestandKiesDialogViewModel zonder(BestandKiesDialogViewModel::Opslaan, QStringLiteral("Opslaan"), {});
    EXPECT_TRUE(zonder.filters().isEmpty());
    EXPECT_TRUE(zonder.standaardExtensie().isEmpty());

    // A chosen item without a local path is no answer.
    BestandKiesDialogViewModel web(BestandKiesDialogViewModel::Openen, QStringLiteral("Open"), {"db"});
    web.kies(QUrl(QStringLiteral("https://example.org/a.db")));
    EXPECT_TRUE(web.IsGesloten());
    EXPECT_FALSE(web.Resultaat().has_value());
    BestandKiesDialogViewModel lokaal(BestandKiesDialogViewModel::Openen, QStringLiteral("Open"), {"db"});
    // The result is a plain path, not a URL: the blank in the name stays a blank.
    lokaal.kies(QUrl::fromLocalFile(QStringLiteral("/home/a/b c.db")));
    EXPECT_EQ(lokaal.Resultaat(), std::optional<std::string>("/home/a/b c.db"));
}

// A chosen name without its folder ("file:Kaart.pdf") lies in the folder the dialog shows, never
// in the program's working folder.
TEST(DialoogViewModelTest, ASavedFileNameWithoutItsFolderLiesInTheFolderTheDialogShows)
{
    const std::optional<std::string> geen;
    const struct {
        const char* naam;
        QUrl bestand;
        QUrl map;
        std::optional<std::string> verwacht;
    } gevallen[] = {
        {"kept name", QUrl(QStringLiteral("file:Anna Proef.pdf")),
         QUrl::fromLocalFile(QStringLiteral("/home/a/Documenten")), "/home/a/Documenten/Anna Proef.pdf"},
        {"whole path", QUrl::fromLocalFile(QStringLiteral("/tmp/x.pdf")),
         QUrl::fromLocalFile(QStringLiteral("/home/a")), "/tmp/x.pdf"},
        {"name in a sub folder", QUrl(QStringLiteral("file:sub/../y.pdf")),
         QUrl::fromLocalFile(QStringLiteral("/home/a")), "/home/a/y.pdf"},
        {"no folder", QUrl(QStringLiteral("file:z.pdf")), QUrl(), geen},
        {"folder not local", QUrl(QStringLiteral("file:z.pdf")), QUrl(QStringLiteral("https://example.org/")), geen},
    };
    for (const auto& g : gevallen) {
        BestandKiesDialogViewModel kiezer(BestandKiesDialogViewModel::Opslaan, QStringLiteral("Opslaan"), {"pdf"},
                                          QStringLiteral("Anna Proef.pdf"));
        // A relative name is joined to the folder and then tidied: "sub/../y.pdf" in /home/a
        // becomes /home/a/y.pdf. A whole path ignores the folder. Without a local folder to join
        // to, the dialog closes with no result.
        kiezer.kies(g.bestand, g.map);
        EXPECT_TRUE(kiezer.IsGesloten()) << g.naam;
        EXPECT_EQ(kiezer.Resultaat(), g.verwacht) << g.naam;
    }
}

// The dialog opens where the user keeps his files: the suggested file's folder, else the
// documents folder of the platform's rule (XDG_DOCUMENTS_DIR first), else home, whatever
// folder the program was started from.
TEST(DialoogViewModelTest, ThePickerOpensInTheSuggestedFilesFolderElseTheDocumentsFolder)
{
    test::TijdelijkeMap tmp;
    const QString home = QString::fromStdString(tmp / "home");
    const QString docs = QString::fromStdString(tmp / "docs");
    const QString kopie = QString::fromStdString(tmp / "kopie");
    // These three folders must exist, because a missing one is passed over; "weg" is never made,
    // which sends its rows on to the next choice.
    QDir().mkpath(home);
    QDir().mkpath(docs);
    QDir().mkpath(kopie);
    const struct {
        const char* naam;
        BestandKiesDialogViewModel::Soort soort;
        QString voorgesteld;
        QString documenten; // XDG_DOCUMENTS_DIR
        QString map;
    } gevallen[] = {
        {"a whole path", BestandKiesDialogViewModel::Opslaan, kopie + "/Anna.db", docs, kopie},
        {"a whole path in a missing folder", BestandKiesDialogViewModel::Opslaan, kopie + "/weg/Anna.db", docs, docs},
        {"a bare name", BestandKiesDialogViewModel::Opslaan, QStringLiteral("Anna Proef.pdf"), docs, docs},
        {"no suggestion", BestandKiesDialogViewModel::Openen, QString(), docs, docs},
        {"a folder", BestandKiesDialogViewModel::Map, QString(), docs, docs},
        {"no documents folder", BestandKiesDialogViewModel::Openen, QString(), docs + "/weg", home},
        {"a relative variable is no documents folder", BestandKiesDialogViewModel::Openen, QString(),
         QStringLiteral("docs"), home},
    };
    const QString werkMap = QDir::currentPath();
    // From here the relative value "docs" would point to a folder that exists, so its row shows
    // that it is refused for being relative and not for being missing.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(tmp.Pad().string())));
    for (const auto& g : gevallen) {
        BestandKiesDialogViewModel kiezer(g.soort, QStringLiteral("Kiezen"), {"pdf"}, g.voorgesteld);
        LinuxPlatformService::Systeem systeem;
        systeem.Home = home.toStdString();
        // The lookup stands in for the real environment, so the outcome does not depend on the
        // machine. The configuration folder points to a path that should not exist, keeping the
        // user's own settings out, and other variables read as unset. Each lambda owns its copy of
        // the value.
        systeem.Omgeving = [d = g.documenten.toStdString()](std::string_view n) -> std::optional<std::string> {
            if (n == "XDG_DOCUMENTS_DIR") return d;
            if (n == "XDG_CONFIG_HOME") return std::string("/nonexistent-config");
            return std::nullopt;
        };
        kiezer.ZetSysteem(systeem);
        EXPECT_EQ(kiezer.beginMap(), QUrl::fromLocalFile(g.map)) << g.naam;
    }
    // The working folder belongs to the whole process, so it is put back for later tests while tmp
    // still exists.
    QDir::setCurrent(werkMap);
}

} // namespace
} // namespace vdv
