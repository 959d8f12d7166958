// Where the program's dialogs open: over the main window, and a dialog asked from an open
// dialog over that dialog, centred on it. A dialog that does not load or open is named to the
// user and closes unanswered; when the program ends the open dialogs close unanswered and a
// thread waiting for a picker is let go.
#include "desktop/shell/QmlDialogHost.h"

#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/BestandKiesDialogViewModel.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/diensten/DialogOwner.h"
#include "desktop/shell/DesktopPlatformService.h"
#include "desktop/support/Taal.h"
#include "desktop/support/Totdat.h"
#include "platform/linux/LinuxPlatformService.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace vdv {
namespace {

using testhulp::Totdat;

// The dialog on top: the modal window shown last and not yet hidden.
QQuickWindow* OpenVenster()
{
    return qobject_cast<QQuickWindow*>(QGuiApplication::modalWindow());
}

struct HoofdvensterVoorTest {
    QQuickWindow venster;
    HoofdvensterVoorTest()
    {
        venster.setGeometry(40, 30, 1200, 800);
        venster.show();
        DialogOwner::ZetHoofdvenster(&venster);
    }
    ~HoofdvensterVoorTest() { DialogOwner::ZetHoofdvenster(nullptr); }
};

TEST(QmlDialogHostTest, ADialogAskedFromADialogOpensOverItCentredOnIt)
{
    HoofdvensterVoorTest hoofd;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QmlDialogHost host(engine);

    bool eersteDicht = false;
    auto eerste = std::make_shared<BerichtDialogViewModel>(QStringLiteral("eerste"));
    host.Toon(eerste, [&] { eersteDicht = true; });
    QQuickWindow* boven = OpenVenster();
    ASSERT_NE(boven, nullptr);
    EXPECT_EQ(boven->transientParent(), &hoofd.venster);
    EXPECT_LE((boven->frameGeometry().center() - hoofd.venster.frameGeometry().center()).manhattanLength(), 2);

    // Moved aside, as a user may drag it: the second dialog follows the first, not the main window.
    boven->setPosition(700, 500);
    auto tweede = std::make_shared<BerichtDialogViewModel>(QStringLiteral("tweede"));
    host.Toon(tweede, {});
    QQuickWindow* vraag = OpenVenster();
    ASSERT_NE(vraag, nullptr);
    ASSERT_NE(vraag, boven);
    EXPECT_EQ(vraag->transientParent(), boven);
    EXPECT_LE((vraag->frameGeometry().center() - boven->frameGeometry().center()).manhattanLength(), 2);

    tweede->ok();
    QCoreApplication::processEvents();
    // With the question answered, the next one opens over the first dialog again, and once
    // that is closed too, over the main window.
    auto derde = std::make_shared<BerichtDialogViewModel>(QStringLiteral("derde"));
    host.Toon(derde, {});
    ASSERT_NE(OpenVenster(), nullptr);
    EXPECT_EQ(OpenVenster()->transientParent(), boven);
    derde->ok();
    eerste->ok();
    QCoreApplication::processEvents();
    EXPECT_TRUE(eersteDicht);
    auto vierde = std::make_shared<BerichtDialogViewModel>(QStringLiteral("vierde"));
    host.Toon(vierde, {});
    ASSERT_NE(OpenVenster(), nullptr);
    EXPECT_EQ(OpenVenster()->transientParent(), &hoofd.venster);
    vierde->ok();
    QCoreApplication::processEvents();
}

// A dialog of the start (the question over the splash) is kept above other windows as the
// splash is, or a window manager leaves the splash over it; over the main window it is not.
TEST(QmlDialogHostTest, ADialogOverTheSplashIsKeptOnTopAsTheSplashIs)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QmlDialogHost host(engine);
    for (const bool bovenaan : {true, false}) {
        SCOPED_TRACE(bovenaan ? "splash" : "main window");
        QQuickWindow eigenaar;
        eigenaar.setFlags(bovenaan ? Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                   : Qt::Window);
        eigenaar.setGeometry(40, 30, 800, 600);
        eigenaar.show();
        DialogOwner::ZetHoofdvenster(&eigenaar);
        auto melding = std::make_shared<BerichtDialogViewModel>(QStringLiteral("vraag"));
        host.Toon(melding, {});
        QQuickWindow* venster = OpenVenster();
        ASSERT_NE(venster, nullptr);
        EXPECT_EQ(venster->flags().testFlag(Qt::WindowStaysOnTopHint), bovenaan);
        melding->ok();
        QCoreApplication::processEvents();
        DialogOwner::ZetHoofdvenster(nullptr);
    }
}

// A dialog shows at the size its text needs, centred at that size: a window manager keeps a
// window that grows after it mapped at the size it mapped with, its text under its buttons.
// The texts are the restore's, naming a file deep in a folder tree: its failure and its question.
TEST(QmlDialogHostTest, ADialogShowsAtTheSizeItsTextNeeds)
{
    test::Taal taal("fr");
    const QString pad = QStringLiteral("/home/anne-marie/Documents/Praktijk Astrologie Amsterdam-Noord/Archief van "
                                       "alle backups/2026/decembre/vededuvezi_20261231_195927_Dagelijks.db");
    struct Geval {
        std::shared_ptr<DialoogViewModel> dialoog;
        const char* tekst;
        const char* knop;
    };
    const Geval gevallen[] = {
        {std::make_shared<BerichtDialogViewModel>(
             QStringLiteral("La restauration a échoué\nLa sauvegarde ") + pad +
             QStringLiteral(" ne peut pas être lue\u00a0: ce n'est pas une base de données de Sternwald. Rien n'a "
                            "été restauré.")),
         "BerichtText", "OkKnop"},
        {std::make_shared<BevestigDialogViewModel>(
             pad + QStringLiteral("\n\nVoulez-vous vraiment restaurer la base de données depuis ce fichier\u00a0? La "
                                  "base de données actuelle est d'abord enregistrée comme sauvegarde.")),
         "VraagText", "JaKnop"},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.tekst);
        HoofdvensterVoorTest hoofd;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QmlDialogHost host(engine);
        host.Toon(geval.dialoog, {});
        QQuickWindow* venster = OpenVenster();
        ASSERT_NE(venster, nullptr);
        const QRect getoond = venster->geometry();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster));
        venster->grabWindow(); // its first frame, layouts polished
        EXPECT_EQ(venster->geometry(), getoond);
        EXPECT_LE((venster->frameGeometry().center() - hoofd.venster.frameGeometry().center()).manhattanLength(), 2);
        auto* tekst = venster->findChild<QQuickItem*>(QString::fromLatin1(geval.tekst));
        auto* knop = venster->findChild<QQuickItem*>(QString::fromLatin1(geval.knop));
        ASSERT_NE(tekst, nullptr);
        ASSERT_NE(knop, nullptr);
        EXPECT_GE(tekst->property("lineCount").toInt(), 6);
        // Where its lines stand in the window: whole, above the buttons.
        const qreal hoogte = tekst->property("contentHeight").toReal();
        const QRectF vak = tekst->mapRectToScene(QRectF(0, (tekst->height() - hoogte) / 2, tekst->width(), hoogte));
        EXPECT_GE(vak.top(), 0);
        EXPECT_LE(vak.bottom(), knop->mapToScene(QPointF(0, 0)).y());
        if (auto* scroll = venster->findChild<QQuickItem*>(QStringLiteral("VraagScroll"))) {
            EXPECT_GE(scroll->height(), hoogte) << "the question scrolls";
        }
        host.Sluit();
        QCoreApplication::processEvents();
    }
}

// A window asked to close while a file picker is open over it (the window manager's request,
// which Qt drops and the program hands to the host) stays open, and so does every dialog: the
// picker comes to the front and its line says why, in the user's language. A window with no
// dialog over it is not the host's to keep.
TEST(QmlDialogHostTest, AWindowAskedToCloseUnderAPickerStaysAndThePickerComesToTheFrontSayingWhy)
{
    struct Geval {
        const char* taal;
        QString regel;
    };
    const Geval gevallen[] = {
        {"en", QStringLiteral("The window behind stays open while this file dialog is open: finish here or cancel "
                              "first.")},
        {"fr", QStringLiteral("La fenêtre derrière reste ouverte tant que cette boîte de dialogue de fichier est "
                              "ouverte\u00a0: terminez d'abord ici ou annulez.")},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.taal);
        test::Taal taal(geval.taal);
        HoofdvensterVoorTest hoofd;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QmlDialogHost host(engine);
        // A dialog over the main window (as the backup window is), and the picker it asks for.
        auto onder = std::make_shared<BerichtDialogViewModel>(QStringLiteral("onder"));
        host.Toon(onder, {});
        QQuickWindow* onderVenster = OpenVenster();
        ASSERT_NE(onderVenster, nullptr);
        auto kiezer = std::make_shared<BestandKiesDialogViewModel>(
            BestandKiesDialogViewModel::Opslaan, QStringLiteral("Opslaan"), std::vector<std::string>{"pdf"},
            QStringLiteral("Anna - Horoscoop.pdf"));
        host.Toon(kiezer, {});
        QQuickWindow* kiezerVenster = OpenVenster();
        ASSERT_NE(kiezerVenster, nullptr);
        ASSERT_NE(kiezerVenster, onderVenster);
        auto* regel = kiezerVenster->findChild<QQuickItem*>(QStringLiteral("SluitText"));
        ASSERT_NE(regel, nullptr);
        EXPECT_FALSE(regel->isVisible()) << "nothing to say before the user asks";

        for (QWindow* gevraagd : {static_cast<QWindow*>(&hoofd.venster), static_cast<QWindow*>(onderVenster)}) {
            SCOPED_TRACE(gevraagd == onderVenster ? "the dialog beneath" : "the main window");
            // Another window has the focus meanwhile, as after a click on the main window's title bar.
            hoofd.venster.requestActivate();
            QCoreApplication::processEvents();
            host.Sluitverzoek(*gevraagd);
            ASSERT_TRUE(Totdat([&] { return QGuiApplication::focusWindow() == kiezerVenster; }))
                << "the picker did not come to the front";
            EXPECT_TRUE(gevraagd->isVisible());
            EXPECT_TRUE(kiezerVenster->isVisible());
            EXPECT_FALSE(kiezer->IsGesloten());
            EXPECT_FALSE(onder->IsGesloten());
            EXPECT_TRUE(regel->isVisible());
            EXPECT_EQ(regel->property("text").toString(), geval.regel);
        }
        kiezer->sluit();
        onder->ok();
        QCoreApplication::processEvents();
        EXPECT_EQ(OpenVenster(), nullptr);
    }
}

class OntbrekendDialogViewModel final : public DialoogViewModel {
public:
    OntbrekendDialogViewModel() : DialoogViewModel(QStringLiteral("ontbrekend")) {}
    QString Layout() const override { return QStringLiteral("dialogen/BestaatNietDialog.qml"); }
};

// A file picker whose layout is not there.
class OntbrekendeKiezerViewModel final : public BestandKiesDialogViewModel {
public:
    OntbrekendeKiezerViewModel() : BestandKiesDialogViewModel(Opslaan, QStringLiteral("ontbrekend"), {"pdf"}) {}
    QString Layout() const override { return QStringLiteral("dialogen/BestaatNietKiezer.qml"); }
};

QString BerichtTekst(QQuickWindow* venster)
{
    if (venster == nullptr) return QStringLiteral("<geen venster>");
    auto* tekst = venster->findChild<QQuickItem*>(QStringLiteral("BerichtText"));
    return tekst == nullptr ? QStringLiteral("<geen bericht>") : tekst->property("text").toString();
}

// The work on a thread of its own; the future does not wait for it when a test gives up.
template <class F> auto OpWerker(F werk)
{
    std::packaged_task<std::invoke_result_t<F>()> taak(std::move(werk));
    auto uitkomst = taak.get_future();
    std::thread(std::move(taak)).detach();
    return uitkomst;
}

template <class T> bool Klaar(const std::future<T>& f)
{
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<DesktopPlatformService> Platform(const test::TijdelijkeMap& map)
{
    LinuxPlatformService::Systeem systeem;
    systeem.Home = map.Pad().string();
    systeem.Omgeving = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    systeem.ProgrammaMap = map / "bin";
    return std::make_shared<DesktopPlatformService>(
        std::make_shared<LinuxPlatformService>("Vededuvezi", "Sternwald", systeem));
}

// The host that shows and counts: the program's host, through which the test sees when the
// picker is up.
class TellendeHost final : public IDialogHost, public IDialogHostEinde {
public:
    explicit TellendeHost(QmlDialogHost& echt) : echt_(echt) {}
    void Toon(std::shared_ptr<DialoogViewModel> dialoog, std::function<void()> gesloten) override
    {
        ++Getoond;
        echt_.Toon(std::move(dialoog), std::move(gesloten));
    }
    void Sluit() override { echt_.Sluit(); }
    std::stop_token Einde() const override { return echt_.Einde(); }
    std::atomic<int> Getoond{0};

private:
    QmlDialogHost& echt_;
};

TEST(QmlDialogHostTest, ADialogThatDoesNotLoadIsNamedInTheUsersLanguageAndClosesUnanswered)
{
    struct Geval {
        const char* taal;
        bool kiezer;
        QString tekst;
    };
    const Geval gevallen[] = {
        {"nl", false, QStringLiteral("Er ging iets mis. Het logbestand bevat de details.")},
        {"en", false, QStringLiteral("Something went wrong. The log file holds the details.")},
        {"de", false, QStringLiteral("Etwas ist schiefgegangen. Die Protokolldatei enthält die Einzelheiten.")},
        {"fr", false, QStringLiteral("Une erreur s'est produite. Le fichier journal contient les détails.")},
        {"nl", true, QStringLiteral("Het bestandsvenster kon niet worden geopend. Het logbestand bevat de details.")},
        {"en", true, QStringLiteral("The file dialog could not be opened. The log file holds the details.")},
        {"de", true,
         QStringLiteral(
             "Der Dateiauswahldialog konnte nicht geöffnet werden. Die Protokolldatei enthält die Einzelheiten.")},
        {"fr", true,
         QStringLiteral("La fenêtre de sélection de fichier n'a pas pu être ouverte. Le fichier journal contient les "
                        "détails.")},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(std::string(geval.taal) + (geval.kiezer ? ", a file picker" : ", a dialog"));
        test::Taal taal(geval.taal);
        HoofdvensterVoorTest hoofd;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QmlDialogHost host(engine);
        bool gesloten = false;
        std::shared_ptr<DialoogViewModel> dialoog;
        if (geval.kiezer)
            dialoog = std::make_shared<OntbrekendeKiezerViewModel>();
        else
            dialoog = std::make_shared<OntbrekendDialogViewModel>();
        host.Toon(dialoog, [&] { gesloten = true; });
        EXPECT_TRUE(gesloten) << "the caller hears at once that there is no answer";
        QQuickWindow* melding = OpenVenster();
        ASSERT_NE(melding, nullptr);
        EXPECT_EQ(BerichtTekst(melding), geval.tekst);
        EXPECT_EQ(melding->transientParent(), &hoofd.venster);
        host.Sluit();
        QCoreApplication::processEvents();
        EXPECT_EQ(OpenVenster(), nullptr) << "the message closes with the program too";
    }
}

// The program ends while a worker waits for a save picker that nobody answers: closing the
// host lets the worker go with no file, and a picker asked after that shows nothing.
TEST(QmlDialogHostTest, AWorkerWaitingForAPickerThatIsNeverAnsweredIsLetGoWhenTheProgramEnds)
{
    test::TijdelijkeMap map;
    HoofdvensterVoorTest hoofd;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QmlDialogHost echt(engine);
    TellendeHost host(echt);
    auto platform = Platform(map);
    platform->ZetDialogHost(&host);

    auto keuze = OpWerker([platform] { return platform->PickSaveFile("Opslaan", "Kaart.pdf", {"pdf"}); });
    ASSERT_TRUE(Totdat([&] { return host.Getoond.load() == 1; }));
    // The picker is up (a message would stand in its place had it not opened), and the
    // worker waits.
    QCoreApplication::processEvents();
    ASSERT_NE(OpenVenster(), nullptr);
    EXPECT_NE(OpenVenster()->findChild<QQuickItem*>(QStringLiteral("NaamVeld")), nullptr)
        << BerichtTekst(OpenVenster()).toStdString();
    EXPECT_EQ(OpenVenster()->transientParent(), &hoofd.venster);
    EXPECT_FALSE(Klaar(keuze));

    host.Sluit();
    ASSERT_TRUE(Totdat([&] { return Klaar(keuze); })) << "the worker still waits";
    EXPECT_EQ(keuze.get(), std::nullopt);

    auto later = OpWerker([platform] { return platform->PickFile("Openen", {"db"}); });
    ASSERT_TRUE(Totdat([&] { return Klaar(later); }));
    EXPECT_EQ(later.get(), std::nullopt);
    EXPECT_EQ(host.Getoond.load(), 1);
    platform->ZetDialogHost(nullptr);
}

// The file dialog needs Qt.labs.folderlistmodel; without it the picker does not load. Run in
// a process of its own, whose engine finds every installed module but that one (a module
// another test has loaded stays known to the whole process): a worker waiting for the picker
// gets no file, and the user is told.
int KiezerZonderMaplijst()
{
    const auto fout = [](const std::string& tekst) {
        std::fprintf(stderr, "%s\n", tekst.c_str());
        return 1;
    };
    namespace fs = std::filesystem;
    test::TijdelijkeMap map;
    const fs::path systeem = QLibraryInfo::path(QLibraryInfo::QmlImportsPath).toStdString();
    // A mirror of the installed modules of links, without the one.
    const fs::path spiegel = map.Pad() / "qml";
    const auto spiegelMap = [&](const fs::path& relatief, const std::string& weglaten) {
        fs::create_directories(spiegel / relatief);
        for (const auto& e : fs::directory_iterator(systeem / relatief)) {
            const auto naam = e.path().filename().string();
            if (naam != weglaten) fs::create_directory_symlink(e.path(), spiegel / relatief / naam);
        }
    };
    spiegelMap("", "Qt");
    spiegelMap("Qt", "labs");
    spiegelMap("Qt/labs", "folderlistmodel");

    HoofdvensterVoorTest hoofd;
    QQmlEngine engine;
    QStringList paden;
    for (const QString& pad : engine.importPathList()) {
        if (QDir(pad) == QDir(QString::fromStdString(systeem.string())))
            paden.append(QString::fromStdString(spiegel.string()));
        else
            paden.append(pad);
    }
    paden.prepend(QStringLiteral("qrc:/qt/qml"));
    engine.setImportPathList(paden);
    QmlDialogHost host(engine);
    auto platform = Platform(map);
    platform->ZetDialogHost(&host);

    auto keuze = OpWerker([platform] { return platform->PickSaveFile("Opslaan", "Kaart.pdf", {"pdf"}); });
    if (!Totdat([&] { return Klaar(keuze); })) return fout("de werker wacht nog op de kiezer");
    if (keuze.get().has_value()) return fout("de werker kreeg een bestand");
    const QString melding = BerichtTekst(OpenVenster());
    const QString verwacht =
        QStringLiteral("Het bestandsvenster kon niet worden geopend. Het logbestand bevat de details.");
    if (melding != verwacht) return fout("melding: " + melding.toStdString());
    host.Sluit();
    platform->ZetDialogHost(nullptr);
    return 0;
}

TEST(QmlDialogHostTest, APickerThatDoesNotOpenLetsItsWaitingWorkerGoAndTellsTheUser)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child ends without the destructors of a half-torn-down Qt.
    EXPECT_EXIT(std::_Exit(KiezerZonderMaplijst()), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace vdv
