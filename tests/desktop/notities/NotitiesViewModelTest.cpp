// The notes screen: listing, writing, editing and deleting notes of one chart, the questions
// before input is thrown away, and leaving the screen while a note is being written.
#include "desktop/notities/NotitiesViewModel.h"

#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/QtAfdruk.h"
#include "desktop/support/Taal.h"
#include "support/GeheugenNotities.h"
#include "support/MetTijdzone.h"
#include "support/VastleggendeLogger.h"

#include <QSignalSpy>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace vdv {
namespace {

using test::GeheugenNotities;
using test::MetTijdzone;
using testhulp::GescripteDialogHost;
using testhulp::HandmatigeUitvoerder;
using testhulp::NepKlembord;

// Tests the notes view model against an in-memory repository, a scripted dialog host and an
// executor driven by hand. A test fills the repository, calls Open, and puts text in the editor or
// picks a row before it executes a command. A write stays pending until VoerUitEnLever, so the
// state in between can be checked as well. Questions are answered by the function in
// dialogen.Antwoord, which has to be set before the command that asks. The later tests cover the
// short heading of a row, the screen's own heading and a change of language.
void Ja(DialoogViewModel& d)
{
    // The cast is unchecked, so this answer fits only a question that really is a
    // BevestigDialogViewModel.
    static_cast<BevestigDialogViewModel&>(d).ja();
}
void Nee(DialoogViewModel& d)
{
    static_cast<BevestigDialogViewModel&>(d).nee();
}

DateTime Utc(int j, int m, int d, int u, int min)
{
    return DateTime(j, m, d, u, min, 0, 0, DateTimeKind::Utc);
}

// The view models get the executor, dialog host and clipboard from this fixture. Tests keep their
// view models as locals, so these are destroyed before the members they use.
class NotitiesViewModelTest : public ::testing::Test {
protected:
    // Declared first, so Dutch is set before the other members are built. A test that expects
    // other texts constructs a further Taal in its own body.
    test::Taal taal{"nl"};
    testhulp::KaartOmgeving omgeving;
    // Built from omgeving, which therefore has to stay declared above it.
    std::shared_ptr<Radix> kaart = omgeving.Kaart("Anna");
    std::shared_ptr<GeheugenNotities> repo = std::make_shared<GeheugenNotities>();
    std::shared_ptr<test::VastleggendeLogger> logger = std::make_shared<test::VastleggendeLogger>();
    HandmatigeUitvoerder uitvoerder;
    GescripteDialogHost dialogen;
    NepKlembord klembord;
    // Counts the close callbacks of all view models opened in one test, so the number runs on when
    // a test opens a second or third screen.
    int gesloten = 0;

    // Without arguments this opens the fixture's own chart. A birth chart is handed over only when
    // given, which lets a test compare a derived chart with and without one. The notes are read
    // through LeesNotities as part of the construction, so tests add their rows to repo before
    // calling this.
    std::unique_ptr<NotitiesViewModel> Open(std::shared_ptr<Radix> k = nullptr,
                                            std::shared_ptr<Radix> geboorte = nullptr)
    {
        if (!k) k = kaart;
        NotitiesViewModel::Argumenten a;
        a.Thema = omgeving.Bewijs(k);
        a.Repo = repo;
        a.OnClose = [this] { ++gesloten; };
        if (geboorte) a.PersoonGeboorteRadix = omgeving.Bewijs(geboorte);
        a.Logger = logger;
        return std::make_unique<NotitiesViewModel>(a, NotitiesViewModel::LeesNotities(*repo, k->Id), uitvoerder,
                                                   dialogen, &klembord);
    }

    // Compares the whole text of a log line, not a part of it, so the ids and the spacing in the
    // expected text have to match exactly.
    bool Gelogd(const std::string& tekst) const
    {
        for (const auto& r : logger->Regels()) {
            if (r.Tekst == tekst) return true;
        }
        return false;
    }
};

TEST_F(NotitiesViewModelTest, ToontDeNotitiesNieuwsteEerstEnKlaptDeVijfNieuwsteOpen)
{
    // The rows go in oldest first, on 1 to 5 January, so finding "notitie 5" at the top proves the
    // order is reversed.
    for (int i = 1; i <= 5; ++i) repo->Voeg(kaart->Id, "notitie " + std::to_string(i), "", Utc(2024, 1, i, 9, 0));
    // This is the newest note of all and would be on top if notes of other charts were let
    // through.
    repo->Voeg(kaart->Id + 1000, "van een andere kaart", "", Utc(2024, 2, 1, 9, 0));
    auto vm = Open();
    ASSERT_EQ(vm->Notities().size(), 5u);
    EXPECT_EQ(vm->Notities()[0]->Markup(), QStringLiteral("notitie 5"));
    EXPECT_TRUE(vm->HeeftNotities());
    for (auto* r : vm->Notities()) EXPECT_TRUE(r->IsUitgeklapt());

    // The spy starts after opening, so it counts just the change caused by the save: one signal
    // for the whole insertion.
    QSignalSpy lijst(vm.get(), &NotitiesViewModel::notitiesChanged);
    vm->SetEditorTekst(QStringLiteral("[b]nieuw[/b]"));
    vm->OpslaanCommand()->execute();
    uitvoerder.VoerUitEnLever();
    ASSERT_EQ(vm->Notities().size(), 6u);
    EXPECT_EQ(lijst.count(), 1);
    EXPECT_EQ(vm->NotitieLijst()->count(), 6);
    EXPECT_EQ(vm->Notities()[0]->Markup(), QStringLiteral("[b]nieuw[/b]"));
    EXPECT_TRUE(vm->Notities()[0]->IsUitgeklapt());
    EXPECT_TRUE(vm->Notities()[4]->IsUitgeklapt());
    // The new note moves every row down one place: index 4 now holds "notitie 2" and index 5 holds
    // "notitie 1", which was at index 4 before.
    EXPECT_FALSE(vm->Notities()[5]->IsUitgeklapt()) << "the formerly fifth note folds";
}

TEST_F(NotitiesViewModelTest, EenNotitieZonderTekstKanNietWordenOpgeslagen)
{
    auto vm = Open();
    EXPECT_FALSE(vm->HeeftNotities());
    // Whether a note has text is judged after the markup is taken away. "[b] [/b][i][/i]  " leaves
    // nothing but spaces and is refused, while "[b]x[/b]" leaves "x".
    const struct {
        const char* markup;
        bool kan;
    } gevallen[] = {
        {"", false},        {"   \n\t", false}, {"[b] [/b][i][/i]  ", false},
        {"[b]x[/b]", true}, {"\\[", true}, // an escaped bracket is text
    };
    for (const auto& g : gevallen) {
        vm->SetEditorTekst(QString::fromUtf8(g.markup));
        EXPECT_EQ(vm->OpslaanCommand()->canExecute(), g.kan) << g.markup;
    }
    vm->SetEditorTekst(QStringLiteral("[u] [/u]"));
    vm->SetEditorTitel(QStringLiteral("alleen een titel"));
    // Executes the command without asking canExecute first. The empty repository then shows that
    // nothing is written, and that a title does not make up for missing text.
    vm->OpslaanCommand()->execute();
    uitvoerder.VoerUitEnLever();
    EXPECT_TRUE(repo->rijen.empty());
}

TEST_F(NotitiesViewModelTest, ToevoegenSchrijftDeNotitieEnMaaktDeEditorLeeg)
{
    auto vm = Open();
    vm->SetEditorTekst(QStringLiteral("  [i]Maan[/i] in 7  "));
    vm->SetEditorTitel(QStringLiteral("  Transit  "));
    EXPECT_EQ(vm->OpslaanKnopTekst(), QStringLiteral("Toevoegen"));
    vm->OpslaanCommand()->execute();
    // The write has been handed to the executor but has not run yet, so this is the moment to
    // check the busy state.
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_FALSE(vm->OpslaanCommand()->canExecute()) << "one write at a time";
    uitvoerder.VoerUitEnLever();

    ASSERT_EQ(repo->rijen.size(), 1u);
    const auto& n = *repo->rijen.begin()->second;
    EXPECT_EQ(n.RadixId, kaart->Id);
    // The outer spaces are gone from text and title, while the tags and the spaces between words
    // are kept.
    EXPECT_EQ(n.Tekst, "[i]Maan[/i] in 7");
    EXPECT_EQ(n.Titel, "Transit");
    EXPECT_FALSE(n.LaatstGewijzigdOp.has_value());
    EXPECT_EQ(vm->EditorTekst(), QString());
    EXPECT_EQ(vm->EditorTitel(), QString());
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_TRUE(Gelogd("[Notities] Toegevoegd id=" + std::to_string(n.Id) + " radixId=" + std::to_string(kaart->Id)));
}

TEST_F(NotitiesViewModelTest, EenMisluktSchrijvenHoudtDeInvoer)
{
    auto vm = Open();
    vm->SetEditorTekst(QStringLiteral("belangrijk"));
    // Set after Open, so the notes are read normally and it is the write that fails.
    repo->faal = true;
    vm->OpslaanCommand()->execute();
    uitvoerder.VoerUitEnLever();
    EXPECT_EQ(vm->EditorTekst(), QStringLiteral("belangrijk"));
    EXPECT_FALSE(vm->HeeftNotities());
    // The command has to be available again after a failure, or the kept input could not be saved
    // by a second try.
    EXPECT_TRUE(vm->OpslaanCommand()->canExecute());
}

TEST_F(NotitiesViewModelTest, BewerkenHoudtHetAanmaakmomentEnZetHetWijzigmoment)
{
    // Replaces the fixture's Dutch for this test. The button text, the "Edited: " prefix and the
    // date with slashes below depend on it.
    test::Taal engels{"en"};
    // Fixes the local zone, so the expected 11:05 does not depend on the machine that runs the
    // test.
    MetTijdzone zone{"Europe/Amsterdam"};
    repo->Voeg(kaart->Id, "oud", "kop", Utc(2024, 1, 15, 10, 5));
    auto vm = Open();
    auto* regel = vm->Notities()[0];
    // 10:05 UTC is 11:05 in Amsterdam in winter (zdump: CET gmtoff=3600).
    EXPECT_EQ(regel->AangemaaktOpTekst(), QStringLiteral("15/01/2024 11:05"));
    EXPECT_FALSE(regel->HeeftBewerking());
    EXPECT_EQ(regel->LaatstBewerktTekst(), QString());

    // The command takes its row as a QObject pointer inside a QVariant, so the pointer has to be
    // converted to that base type first.
    vm->BewerkLadenCommand()->execute(QVariant::fromValue<QObject*>(regel));
    EXPECT_TRUE(vm->IsBewerkModus());
    EXPECT_EQ(vm->EditorTekst(), QStringLiteral("oud"));
    EXPECT_EQ(vm->EditorTitel(), QStringLiteral("kop"));
    EXPECT_EQ(vm->OpslaanKnopTekst(), QStringLiteral("Save"));

    vm->SetEditorTekst(QStringLiteral("[s]oud[/s] nieuw"));
    // Taken before the save as a lower bound. The comparison below allows equality, because two
    // clock readings close together can be the same.
    const DateTime voor = DateTime::UtcNow();
    vm->OpslaanCommand()->execute();
    uitvoerder.VoerUitEnLever();
    const auto& n = *repo->rijen.at(regel->Id());
    EXPECT_EQ(n.AangemaaktOp, Utc(2024, 1, 15, 10, 5));
    ASSERT_TRUE(n.LaatstGewijzigdOp.has_value());
    EXPECT_GE(*n.LaatstGewijzigdOp, voor);
    // The row pointer from before the save is used again here, so an edit has to update the
    // existing row object and not replace it.
    EXPECT_EQ(regel->Markup(), QStringLiteral("[s]oud[/s] nieuw"));
    EXPECT_TRUE(regel->HeeftBewerking());
    EXPECT_TRUE(regel->LaatstBewerktTekst().startsWith(QStringLiteral("Edited: ")));
    EXPECT_FALSE(vm->IsBewerkModus());
    EXPECT_EQ(vm->EditorTekst(), QString());
}

TEST_F(NotitiesViewModelTest, LadenOverOnopgeslagenInvoerVraagtEerst)
{
    repo->Voeg(kaart->Id, "eerste", "", Utc(2024, 1, 1, 9, 0));
    repo->Voeg(kaart->Id, "tweede", "", Utc(2024, 1, 2, 9, 0));
    auto vm = Open();
    // The newest note comes first, so index 0 is the one added last.
    auto* tweede = vm->Notities()[0];
    auto* eerste = vm->Notities()[1];

    // Loading the note that is already in the editor asks nothing.
    vm->BewerkLaden(tweede);
    vm->SetEditorTekst(QStringLiteral("tweede, gewijzigd"));
    vm->BewerkLaden(tweede);
    EXPECT_TRUE(dialogen.Getoond.empty());

    // A title alone is input too.
    vm->AnnuleerBewerken();
    vm->SetEditorTitel(QStringLiteral("alleen titel"));
    dialogen.Antwoord = Nee;
    vm->BewerkLaden(eerste);
    // This is the first question of the test: the two loads of the note already being edited added
    // none.
    ASSERT_EQ(dialogen.Getoond.size(), 1u);
    EXPECT_EQ(dialogen.Laatste<BevestigDialogViewModel>()->vraag(),
              QStringLiteral("Je hebt nog niet-opgeslagen invoer. Doorgaan en deze invoer verwerpen?"));
    EXPECT_EQ(vm->EditorTitel(), QStringLiteral("alleen titel"));
    EXPECT_FALSE(vm->IsBewerkModus());

    dialogen.Antwoord = Ja;
    vm->BewerkLaden(eerste);
    EXPECT_EQ(vm->EditorTekst(), QStringLiteral("eerste"));
    EXPECT_EQ(vm->BewerkId(), eerste->Id());

    // Without a window to ask over, the note loads.
    vm->SetEditorTekst(QStringLiteral("weer iets"));
    dialogen.HeeftEigenaar = false;
    vm->BewerkLaden(tweede);
    EXPECT_EQ(vm->EditorTekst(), QStringLiteral("tweede"));
}

TEST_F(NotitiesViewModelTest, VerwijderenNaBevestiging)
{
    repo->Voeg(kaart->Id, "weg", "", Utc(2024, 1, 1, 9, 0));
    repo->Voeg(kaart->Id, "blijft", "", Utc(2024, 1, 2, 9, 0));
    auto vm = Open();
    auto* weg = vm->Notities()[1];
    // Puts the note in the editor first, so that the end of the test can check that deleting it
    // also leaves edit mode.
    vm->BewerkLaden(weg);

    dialogen.Antwoord = Nee;
    vm->VerwijderenCommand()->execute(QVariant::fromValue<QObject*>(weg));
    uitvoerder.VoerUitEnLever();
    EXPECT_EQ(repo->verwijderd, 0);

    // Deleting is stricter than loading a note: when no question can be asked, loading goes ahead
    // but deleting does not.
    dialogen.HeeftEigenaar = false;
    vm->Verwijderen(weg);
    uitvoerder.VoerUitEnLever();
    EXPECT_EQ(repo->verwijderd, 0) << "without a window nothing is deleted";

    dialogen.HeeftEigenaar = true;
    dialogen.Antwoord = Ja;
    // The id is copied before the delete, because the row may no longer exist once the note has
    // been removed.
    const int id = weg->Id();
    vm->Verwijderen(weg);
    uitvoerder.VoerUitEnLever();
    EXPECT_EQ(repo->rijen.count(id), 0u);
    ASSERT_EQ(vm->Notities().size(), 1u);
    EXPECT_EQ(vm->Notities()[0]->Markup(), QStringLiteral("blijft"));
    EXPECT_FALSE(vm->IsBewerkModus()) << "the deleted note was in the editor";
    EXPECT_EQ(vm->EditorTekst(), QString());
    EXPECT_TRUE(Gelogd("[Notities] Verwijderd id=" + std::to_string(id) + " radixId=" + std::to_string(kaart->Id)));
}

TEST_F(NotitiesViewModelTest, SluitenWachtOpEenLopendeSchrijfactie)
{
    auto vm = Open();
    vm->SetEditorTekst(QStringLiteral("nog onderweg"));
    vm->OpslaanCommand()->execute();
    // Asks to leave while the write is still pending. The request is remembered: after delivery
    // the screen closes without a second command.
    vm->TerugCommand()->execute();
    EXPECT_EQ(gesloten, 0) << "the screen stays until the note is stored";

    uitvoerder.VoerUitEnLever();
    EXPECT_FALSE(repo->stopGevraagd) << "the write is not cancelled";
    ASSERT_EQ(repo->rijen.size(), 1u);
    EXPECT_EQ(repo->rijen.begin()->second->Tekst, "nog onderweg");
    EXPECT_EQ(gesloten, 1);
    EXPECT_TRUE(dialogen.Getoond.empty()) << "the stored note is no draft";
}

TEST_F(NotitiesViewModelTest, SluitenMetEenConceptVraagtEerst)
{
    repo->Voeg(kaart->Id, "bewaard", "titel", Utc(2024, 1, 1, 9, 0));
    auto vm = Open();

    // A note loaded and left as it is: nothing to lose.
    vm->BewerkLaden(vm->Notities()[0]);
    vm->Sluiten();
    // An unchanged note counts as no draft even though the editor is filled, so the screen closes
    // at once.
    EXPECT_EQ(gesloten, 1);
    EXPECT_TRUE(dialogen.Getoond.empty());

    // A fresh view model takes over, while gesloten and dialogen.Getoond keep counting from the
    // first one.
    auto tweede = Open();
    tweede->SetEditorTekst(QStringLiteral("half af"));
    dialogen.Antwoord = Nee;
    tweede->TerugCommand()->execute();
    EXPECT_EQ(dialogen.Getoond.size(), 1u);
    EXPECT_EQ(gesloten, 1);
    EXPECT_EQ(tweede->EditorTekst(), QStringLiteral("half af"));

    dialogen.Antwoord = Ja;
    tweede->TerugCommand()->execute();
    EXPECT_EQ(gesloten, 2);

    // A write that fails keeps its input, and leaving then asks about it.
    auto derde = Open();
    derde->SetEditorTekst(QStringLiteral("mislukt"));
    repo->faal = true;
    dialogen.Antwoord = Nee;
    derde->Opslaan();
    // Leaving is requested before the failure is known. Once it is delivered the input is still a
    // draft, so the third question appears, after the two of the previous screen. The answer no
    // keeps gesloten at 2.
    derde->Sluiten();
    uitvoerder.VoerUitEnLever();
    EXPECT_EQ(dialogen.Getoond.size(), 3u);
    EXPECT_EQ(gesloten, 2);
}

TEST_F(NotitiesViewModelTest, KopierenGeeftPlatteTekst)
{
    repo->Voeg(kaart->Id, "[b]Zon[/b] \\[conj\\] Maan", "", Utc(2024, 1, 1, 9, 0));
    auto vm = Open();
    vm->KopieerCommand()->execute(QVariant::fromValue<QObject*>(vm->Notities()[0]));
    // The tags disappear and the escaped opening bracket loses its backslash. A backslash before a
    // closing bracket is ordinary text and stays.
    EXPECT_EQ(klembord.Inhoud, QStringLiteral("Zon [conj\\] Maan"));
}

TEST(NotitieRegelVmTest, KopTekst)
{
    // Without a single space there is no word end to cut at, so the heading is the first 60
    // characters plus an ellipsis.
    const QString honderd(100, u'x');
    const QString metSpaties =
        QStringLiteral("Mars vierkant Saturnus geeft weerstand, maar ook volhardingskracht en adem");
    // A title of only spaces counts as no title, and the heading then comes from the text without
    // tags and with runs of white space made one space. A real title wins over the text and is cut
    // at 200 characters without an ellipsis. In the "kort " case the space is at position 4, so
    // the cut stays at 60: 5 characters plus 55 times y.
    const struct {
        QString titel;
        QString markup;
        QString verwacht;
    } gevallen[] = {
        {QStringLiteral("Titel"), QStringLiteral("tekst"), QStringLiteral("Titel")},
        {QStringLiteral("   "), QStringLiteral("[b]korte[/b]   tekst\n"), QStringLiteral("korte tekst")},
        {QString(), honderd, QString(60, u'x') + QChar(0x2026)},
        // The first 60 characters end inside "volhardingskracht"; the last space in them is
        // at 48, late enough to cut there.
        {QString(), metSpaties, QStringLiteral("Mars vierkant Saturnus geeft weerstand, maar ook") + QChar(0x2026)},
        // A space before position 30 does not count.
        {QString(), QStringLiteral("kort ") + QString(70, u'y'),
         QStringLiteral("kort ") + QString(55, u'y') + QChar(0x2026)},
        {QString(250, u't'), QString(), QString(200, u't')},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(NotitieRegelVm::MaakKopTekst(g.titel, g.markup), g.verwacht) << g.markup.toStdString();
}

TEST_F(NotitiesViewModelTest, KopVanHetSchermPerKaartsoort)
{
    auto geboorte = Open();
    EXPECT_EQ(geboorte->Naam(), QStringLiteral("Anna"));
    EXPECT_EQ(geboorte->SchermTitel(), QStringLiteral("Notities maken en beheren \u2014 Anna"));
    EXPECT_TRUE(geboorte->ToonGeboortedatum());
    EXPECT_FALSE(geboorte->ToonHoroscoopDatum());
    // 14:30 at +02:00 in Amsterdam in June, summer time.
    EXPECT_EQ(geboorte->Geboortedatum(), QStringLiteral("15-06-1990 14:30 CEST"));

    auto transit = omgeving.Kaarten->Maak(kaart->PersoonId);
    transit->Type = ChartType::Transit;
    transit->Label = "Transit";
    transit->GeboorteTijdUtc = DateTimeOffset(2024, 3, 1, 8, 0, 0, TimeSpan::FromHours(1));
    transit->TijdzoneId = "Europe/Amsterdam";
    // Opened without a birth chart, so the screen has just the transit's own moment to show.
    auto zonder = Open(transit);
    EXPECT_TRUE(zonder->ToonHoroscoopDatum());
    EXPECT_EQ(zonder->HoroscoopDatum(), QStringLiteral("01-03-2024 08:00 CET"));
    EXPECT_FALSE(zonder->ToonGeboortedatum());
    auto met = Open(transit, kaart);
    EXPECT_TRUE(met->ToonGeboortedatum());
    EXPECT_EQ(met->Geboortedatum(), QStringLiteral("15-06-1990 14:30 CEST"));
    // The arguments that Open fills in give no wheel, unlike the route through the main window.
    EXPECT_FALSE(met->HeeftWiel());
}

TEST_F(NotitiesViewModelTest, EenTaalwisselVertaaltKnopKaartsoortEnBewerkregels)
{
    repo->Voeg(kaart->Id, "x", "", Utc(2024, 1, 1, 9, 0));
    auto vm = Open();
    vm->SetEditorTekst(QStringLiteral("y"));
    vm->BewerkLaden(vm->Notities()[0]); // asks; no window answers, so it stays adding
    auto* regel = vm->Notities()[0];
    // A note built by hand gives the row a change moment directly, so its edited line can be
    // tested without a save.
    Notitie bewerkt;
    bewerkt.Id = regel->Id();
    bewerkt.Tekst = "x";
    bewerkt.LaatstGewijzigdOp = Utc(2024, 1, 2, 9, 0);
    regel->Werkbij(bewerkt);
    const QString typeNl = vm->Horoscooptype();
    EXPECT_TRUE(regel->LaatstBewerktTekst().startsWith(QStringLiteral("Bewerkt: ")));

    // The button text is announced through the signal of the edit id. A language change therefore
    // has to raise it although the id stays the same, or the button would keep its old text.
    QSignalSpy knop(vm.get(), &NotitiesViewModel::bewerkIdChanged);
    test::Taal duits{"de"};
    EXPECT_GE(knop.count(), 1);
    EXPECT_EQ(vm->OpslaanKnopTekst(), QStringLiteral("Hinzufügen"));
    EXPECT_TRUE(regel->LaatstBewerktTekst().startsWith(QStringLiteral("Bearbeitet: ")));
    // Compared with the Dutch text kept from before the switch, so the test does not depend on the
    // exact German word.
    EXPECT_NE(vm->Horoscooptype(), typeNl);
    EXPECT_EQ(vm->Notities().size(), 1u) << "nothing is read again";
}

TEST_F(NotitiesViewModelTest, EenBewijsZonderKaartWordtGeweigerd)
{
    // Thema is left unset while the repository is given, so the missing chart is what the
    // constructor refuses.
    NotitiesViewModel::Argumenten a;
    a.Repo = repo;
    EXPECT_THROW(NotitiesViewModel(a, {}, uitvoerder, dialogen), ArgumentNullFout);
}

} // namespace
} // namespace vdv
