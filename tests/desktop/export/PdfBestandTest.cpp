// Writing a report over the path the user chose: the file's permission bits and a symbolic
// link survive the replacement, and a failure names the chosen file and the system's reason,
// leaves an earlier file as it was and no temporary file behind. The failure's status text
// is checked in the four languages.

#include "desktop/rapport/PdfBestand.h"

#include "core/base/BestandOpslaanFout.h"
#include "desktop/rapport/ExportFoutTekst.h"
#include "localization/LocalizationService.h"
#include "pdf/PdfTestSupport.h"
#include "support/BestandGrootteGrens.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vdv {
namespace {

namespace fs = std::filesystem;
using pdf::test::TempFolder;

pdf::PdfBytes Bytes(const std::string& tekst)
{
    return pdf::PdfBytes(tekst.begin(), tekst.end());
}

std::string Inhoud(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

unsigned Modus(const fs::path& pad)
{
    struct stat s {};
    EXPECT_EQ(::stat(pad.c_str(), &s), 0) << pad;
    return s.st_mode & 07777;
}

// The folder holds exactly these names (no temporary file left beside them).
std::vector<std::string> Namen(const fs::path& map)
{
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(map)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

BestandOpslaanFout FoutVan(const fs::path& pad, const pdf::PdfBytes& bytes)
{
    try {
        PdfBestand::SchrijfAtomisch(pad, bytes);
    } catch (const BestandOpslaanFout& e) {
        return e;
    }
    ADD_FAILURE() << "no BestandOpslaanFout for " << pad;
    return BestandOpslaanFout("", 0);
}

TEST(PdfBestandTest, AReplacedFileKeepsItsModeAndALinkIsWrittenThrough)
{
    TempFolder map;
    // A private file (0600) and one that others may read (0644) are replaced in place.
    for (const unsigned modus : {0600u, 0644u, 0640u}) {
        const fs::path pad = map.Path() / ("rapport-" + std::to_string(modus) + ".pdf");
        std::ofstream(pad) << "oud";
        ASSERT_EQ(::chmod(pad.c_str(), modus), 0);
        PdfBestand::SchrijfAtomisch(pad, Bytes("nieuw"));
        EXPECT_EQ(Inhoud(pad), "nieuw");
        EXPECT_EQ(Modus(pad), modus);
    }
    // A link (relative, through a second link) stays a link; its target gets the bytes and
    // keeps its mode.
    fs::create_directory(map.Path() / "doel");
    const fs::path doel = map.Path() / "doel" / "echt.pdf";
    std::ofstream(doel) << "oud";
    ASSERT_EQ(::chmod(doel.c_str(), 0600), 0);
    fs::create_symlink("doel/echt.pdf", map.Path() / "tussen.pdf");
    fs::create_symlink(map.Path() / "tussen.pdf", map.Path() / "link.pdf");
    PdfBestand::SchrijfAtomisch(map.Path() / "link.pdf", Bytes("door de link"));
    EXPECT_TRUE(fs::is_symlink(map.Path() / "link.pdf"));
    EXPECT_TRUE(fs::is_symlink(map.Path() / "tussen.pdf"));
    EXPECT_EQ(Inhoud(doel), "door de link");
    EXPECT_EQ(Modus(doel), 0600u);
    EXPECT_EQ(Namen(map.Path() / "doel"), std::vector<std::string>{"echt.pdf"});
    // A link whose target is not there yet makes the target.
    fs::create_symlink("doel/nieuw.pdf", map.Path() / "los.pdf");
    PdfBestand::SchrijfAtomisch(map.Path() / "los.pdf", Bytes("eerst"));
    EXPECT_EQ(Inhoud(map.Path() / "doel" / "nieuw.pdf"), "eerst");
    EXPECT_TRUE(fs::is_symlink(map.Path() / "los.pdf"));
    // A file of the temporary name that the user keeps there is left alone.
    std::ofstream(map.Path() / "doel" / "echt.pdf.tmp") << "van de gebruiker";
    PdfBestand::SchrijfAtomisch(doel, Bytes("weer"));
    EXPECT_EQ(Inhoud(doel), "weer");
    EXPECT_EQ(Inhoud(map.Path() / "doel" / "echt.pdf.tmp"), "van de gebruiker");
}

TEST(PdfBestandTest, AFailureNamesTheChosenFileAndTheSystemsReason)
{
    TempFolder map;
    const fs::path ontbreekt = map.Path() / "nergens" / "rapport.pdf";
    const BestandOpslaanFout geenMap = FoutVan(ontbreekt, Bytes("x"));
    EXPECT_EQ(geenMap.Pad(), ontbreekt.string());
    EXPECT_EQ(geenMap.Reden(), OpslaanReden::MapOntbreekt);

    fs::create_directory(map.Path() / "map.pdf");
    EXPECT_EQ(FoutVan(map.Path() / "map.pdf", Bytes("x")).Reden(), OpslaanReden::IsMap);

    // A full disk: the process may write files of at most 100 bytes (EFBIG past that, as a
    // quota gives), so the temporary file cannot take the report.
    const fs::path pad = map.Path() / "rapport.pdf";
    std::ofstream(pad) << "vorige versie";
    const BestandOpslaanFout vol = [&] {
        const test::BestandGrootteGrens grens(100);
        return FoutVan(pad, pdf::PdfBytes(5000, 'x'));
    }();
    EXPECT_EQ(vol.Pad(), pad.string());
    EXPECT_EQ(vol.SysteemCode(), EFBIG);
    EXPECT_EQ(vol.Reden(), OpslaanReden::SchijfVol);
    EXPECT_EQ(Inhoud(pad), "vorige versie");
    EXPECT_EQ(Namen(map.Path()), (std::vector<std::string>{"map.pdf", "rapport.pdf"}));
    // The message for the log names the chosen file, never the temporary one.
    EXPECT_EQ(std::string(vol.what()).find(".tmp"), std::string::npos) << vol.what();
    EXPECT_NE(std::string(vol.what()).find(pad.string()), std::string::npos) << vol.what();
}

// What the user reads: the chosen file's name and the reason in the language of the screen.
TEST(PdfBestandTest, TheStatusTextNamesFileAndReasonInEachLanguage)
{
    const auto fout = std::make_exception_ptr(BestandOpslaanFout("/home/anna/Rapporten/Anna.pdf", ENOSPC));
    const auto alleenLezen = std::make_exception_ptr(BestandOpslaanFout("/media/cd/Anna.pdf", EROFS));
    const auto toegang = std::make_exception_ptr(BestandOpslaanFout("/srv/Anna.pdf", EACCES));
    const auto anders = std::make_exception_ptr(BestandOpslaanFout("/srv/Anna.pdf", EIO));
    const auto geenBestand = std::make_exception_ptr(std::runtime_error("Geen horoscoop om af te drukken."));
    struct Geval {
        const char* taal;
        std::string vol, alleenLezen, toegang, anders, gemaakt;
    };
    const Geval gevallen[] = {
        {"nl", "Anna.pdf kon niet worden opgeslagen: de schijf is vol.",
         "Anna.pdf kon niet worden opgeslagen: de map staat op een schijf die alleen gelezen kan worden.",
         "Anna.pdf kon niet worden opgeslagen: je mag in deze map niet schrijven.",
         "Anna.pdf kon niet worden opgeslagen: het systeem meldde fout 5.",
         "De PDF kon niet worden gemaakt. De oorzaak staat in het logbestand."},
        {"en", "Anna.pdf could not be saved: the disk is full.",
         "Anna.pdf could not be saved: the folder is on a read-only disk.",
         "Anna.pdf could not be saved: you are not allowed to write in this folder.",
         "Anna.pdf could not be saved: the system reported error 5.",
         "The PDF could not be made. The cause is in the log file."},
        {"de", "Anna.pdf konnte nicht gespeichert werden: der Datenträger ist voll.",
         "Anna.pdf konnte nicht gespeichert werden: der Ordner liegt auf einem schreibgeschützten Datenträger.",
         "Anna.pdf konnte nicht gespeichert werden: Sie dürfen in diesem Ordner nicht schreiben.",
         "Anna.pdf konnte nicht gespeichert werden: das System meldete Fehler 5.",
         "Das PDF konnte nicht erstellt werden. Die Ursache steht in der Protokolldatei."},
        {"fr", "Impossible d'enregistrer Anna.pdf\u00A0: le disque est plein.",
         "Impossible d'enregistrer Anna.pdf\u00A0: le dossier se trouve sur un disque en lecture seule.",
         "Impossible d'enregistrer Anna.pdf\u00A0: vous n'avez pas le droit d'écrire dans ce dossier.",
         "Impossible d'enregistrer Anna.pdf\u00A0: le système a signalé l'erreur 5.",
         "Le PDF n'a pas pu être créé. La cause figure dans le journal."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.taal);
        const IAppStrings& t = LocalizationService::StringsFor(g.taal);
        EXPECT_EQ(ExportFoutTekst::Van(fout, t), g.vol);
        EXPECT_EQ(ExportFoutTekst::Van(alleenLezen, t), g.alleenLezen);
        EXPECT_EQ(ExportFoutTekst::Van(toegang, t), g.toegang);
        EXPECT_EQ(ExportFoutTekst::Van(anders, t), g.anders);
        EXPECT_EQ(ExportFoutTekst::Van(geenBestand, t), g.gemaakt);
    }
    // A saved file whose report left characters out says which.
    OntbrekendeTekens ontbrekend;
    EXPECT_EQ(ExportFoutTekst::Opgeslagen("/tmp/Anna.pdf", &ontbrekend, LocalizationService::StringsFor("nl")),
              "PDF opgeslagen: /tmp/Anna.pdf");
    // French sets a no-break space before the colon.
    EXPECT_EQ(ExportFoutTekst::Opgeslagen("/tmp/Anna.pdf", &ontbrekend, LocalizationService::StringsFor("fr")),
              "PDF enregistr\u00e9\u00a0: /tmp/Anna.pdf");
    ontbrekend.Voeg(U'王');
    ontbrekend.Voeg(U'芳');
    ontbrekend.Voeg(U'王');
    EXPECT_EQ(ExportFoutTekst::Opgeslagen("/tmp/Anna.pdf", &ontbrekend, LocalizationService::StringsFor("de")),
              "PDF gespeichert: /tmp/Anna.pdf \u2014 Nicht gedruckt, keine Schrift enthält diese Zeichen: 王 芳");
}

} // namespace
} // namespace vdv
